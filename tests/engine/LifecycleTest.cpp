/*
 * Pins down the order in which the engine calls component hooks, from awake to quit. Components
 * append "label:hook" lines to one journal, and the tests run frames, change or destroy objects
 * and compare the journal with the exact sequence expected. Tests often clear the journal after a
 * first frame, so that only the step under test is compared.
 */
#include <algorithm>

#include "EngineFixture.h"

using namespace testing_support;
using engine::GameObject;

namespace {

// The journal without the per-frame noise of fixed and late updates.
Journal calls(const Journal& journal) {
    Journal kept;
    for (const auto& entry : journal)
        if (!entry.ends_with(":fixed") && !entry.ends_with(":late")) kept.push_back(entry);
    return kept;
}

// Creates an object with a recorder in its update, once.
class Spawner : public engine::Behaviour<Spawner> {
public:
    explicit Spawner(Journal* journal) : journal_(journal) {}
    void update() override {
        // Update runs every frame, so without this flag another object would be made each time.
        if (spawned_) return;
        spawned_ = true;
        GameObject& made = gameObject().world().createObject("made");
        made.addComponent<Recorder>(journal_, "made");
        // Written after the recorder is added, so its place in the journal shows that awake and
        // enable ran inside addComponent, not later in the frame.
        journal_->push_back("spawner:spawned");
    }

private:
    Journal* journal_;
    bool spawned_ = false;
};

// Per-frame hooks declared in several ways: the world calls each pass only for classes with a hook for
// it, and must find the hook wherever the class has it.
class UpdatingBase : public engine::Component {
public:
    void update() override { journal->push_back(label + ":update"); }
    // Must be set before the first frame runs, because update writes through it without a check.
    Journal* journal = nullptr;
    std::string label;
};
// Its update comes from the base it sits on.
class InheritsUpdate : public engine::Behaviour<InheritsUpdate, UpdatingBase> {};
// Its late update is private, out of the world's sight at compile time.
class PrivateLate : public engine::Behaviour<PrivateLate> {
public:
    explicit PrivateLate(Journal* journal) : journal_(journal) {}

private:
    // A virtual call through the base class still reaches a private override; only code that looks
    // for the hook by name from outside is denied it.
    void lateUpdate() override { journal_->push_back("private:late"); }
    Journal* journal_;
};
class FixedOnly : public engine::Behaviour<FixedOnly> {
public:
    explicit FixedOnly(Journal* journal) : journal_(journal) {}
    void fixedUpdate() override { journal_->push_back("fixed-only:fixed"); }

private:
    Journal* journal_;
};
// No per-frame hook at all.
class Idle : public engine::Behaviour<Idle> {};

class LifecycleTest : public EngineTest {
protected:
    // The engine goes first: its teardown still reports to the journal.
    ~LifecycleTest() override { engine_.reset(); }
    // Members of this class are destroyed before those of the base, so without the reset above the
    // engine would outlive the journal its recorders write to.
    Journal journal;

    // Registers a scene with one recorder per label, in the order given, and loads it at once. The
    // captured list only refers to the caller's array, which is gone after this call, so the scene
    // can't be loaded again later.
    void buildScene(std::initializer_list<const char*> labels) {
        eng().scenes().registerScene({"Scene", {}, [this, labels](engine::World& w) {
                                          for (const char* label : labels)
                                              w.createObject(label).addComponent<Recorder>(&journal, label);
                                      }});
        eng().scenes().loadNow(0);
    }
};

TEST_F(LifecycleTest, SceneObjectsAllAwakeAndEnableBeforeAnyStartAndStartBeforeFirstUpdate) {
    buildScene({"a", "b"});
    // Loading alone brings awake and enable, object by object; start waits for the first frame.
    EXPECT_EQ(journal, (Journal{"a:awake", "a:enable", "b:awake", "b:enable"}));
    frames(1);
    EXPECT_EQ(calls(journal), (Journal{"a:awake", "a:enable", "b:awake", "b:enable", "a:start", "b:start",
                                       "a:update", "b:update"}));
}

TEST_F(LifecycleTest, PhasesRunInFrameOrder) {
    buildScene({"a"});
    frames(1);
    // Drops the first frame's entries, which include awake, enable and start.
    journal.clear();
    frames(1);
    // 1/60 s at a 1/120 s fixed step: two fixed steps before update, then late update.
    EXPECT_EQ(journal, (Journal{"a:fixed", "a:fixed", "a:update", "a:late"}));
}

TEST_F(LifecycleTest, EachPassReachesEveryHookAClassHasInCreationOrder) {
    buildScene({"a"});
    GameObject& o = world().createObject("mixed");
    o.addComponent<Idle>();
    auto& inherits = o.addComponent<InheritsUpdate>();
    inherits.journal = &journal;
    inherits.label = "inherits";
    o.addComponent<PrivateLate>(&journal);
    o.addComponent<FixedOnly>(&journal);
    auto& last = world().createObject("b").addComponent<Recorder>(&journal, "b");
    frames(1);
    journal.clear();
    frames(1);
    // Each pass visits all objects before the next pass begins. The fixed pass comes twice per
    // 1/60 s frame, so its three entries repeat as a group, while Idle adds nothing.
    EXPECT_EQ(journal, (Journal{"a:fixed", "fixed-only:fixed", "b:fixed", "a:fixed", "fixed-only:fixed", "b:fixed",
                                "a:update", "inherits:update", "b:update", "a:late", "private:late", "b:late"}));

    // Gone from every pass once destroyed; the others go on as before.
    world().destroy(inherits);
    world().destroy(*o.getComponent<FixedOnly>());
    // Destruction takes effect at the end of a frame, so this one completes it and the next is
    // compared.
    frames(1);
    journal.clear();
    frames(1);
    EXPECT_EQ(journal, (Journal{"a:fixed", "b:fixed", "a:fixed", "b:fixed", "a:update", "b:update", "a:late",
                                "private:late", "b:late"}));
    // The phases form a bit mask: Idle overrides no per-frame hook and has no bit set, while
    // Recorder overrides all three.
    EXPECT_EQ(engine::framePhasesOf<Idle>(), 0u);
    EXPECT_EQ(last.framePhases(), static_cast<unsigned>(engine::kEveryFramePhase));
}

TEST_F(LifecycleTest, ObjectCreatedMidFrameAwakesAtOnceAndStartsBeforeItsFirstUpdateNextFrame) {
    eng().scenes().registerScene({"Scene", {}, [this](engine::World& w) {
                                      w.createObject("spawner").addComponent<Spawner>(&journal);
                                  }});
    eng().scenes().loadNow(0);
    frames(1);
    // The new object gets no start or update in the frame that made it, although the update pass
    // was still running.
    EXPECT_EQ(calls(journal), (Journal{"made:awake", "made:enable", "spawner:spawned"}));
    journal.clear();
    frames(1);
    EXPECT_EQ(calls(journal), (Journal{"made:start", "made:update"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationAndDisableEndsUpdates) {
    buildScene({});
    GameObject& parent = world().createObject("parent");
    // Switched off before the child is added, so the recorder is never live and even its awake is
    // held back.
    parent.setActive(false);
    GameObject& child = world().createObject("child", &parent);
    child.addComponent<Recorder>(&journal, "c");
    frames(2);
    EXPECT_TRUE(journal.empty());

    parent.setActive(true);
    // Activation calls the waiting hooks directly, with no frame in between.
    EXPECT_EQ(journal, (Journal{"c:awake", "c:enable"}));
    frames(1);
    EXPECT_EQ(calls(journal), (Journal{"c:awake", "c:enable", "c:start", "c:update"}));

    journal.clear();
    parent.setActive(false);
    frames(1);
    EXPECT_EQ(journal, (Journal{"c:disable"}));
    // The parent's state reaches the child through the hierarchy only; the child's own flag is
    // untouched, which is why it comes back with the parent.
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());

    journal.clear();
    parent.setActive(true);
    frames(1);
    // Awake and start run once only.
    EXPECT_EQ(calls(journal), (Journal{"c:enable", "c:update"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButNeitherEnablesNorStartsUntilEnabled) {
    buildScene({});
    GameObject& o = world().createObject("o");
    // Outside a batch, addComponent would call awake and enable before setEnabled(false) could
    // take effect. The batch holds them back until endBatch, which then finds the component
    // disabled and calls awake alone.
    world().beginBatch();
    auto& r = o.addComponent<Recorder>(&journal, "r");
    r.setEnabled(false);
    world().endBatch();
    frames(1);
    EXPECT_EQ(journal, (Journal{"r:awake"}));
    r.setEnabled(true);
    frames(1);
    EXPECT_EQ(calls(journal), (Journal{"r:awake", "r:enable", "r:start", "r:update"}));
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrame) {
    buildScene({"a", "b"});
    frames(1);
    auto* a = world().find("a");
    // A Ref turns empty once its target is gone, where the plain pointer would dangle.
    engine::Ref<GameObject> ref(a);
    engine::Ref<Recorder> component(a->getComponent<Recorder>());
    journal.clear();

    world().destroy(*a);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    EXPECT_EQ(world().find("a"), nullptr) << "but no longer found";
    frames(1);
    // The doomed object misses the update of this frame, and its disable and destroy follow the
    // updates of the others.
    EXPECT_EQ(calls(journal), (Journal{"b:update", "a:disable", "a:destroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(component);
    EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsChildrenAndAComponentAlone) {
    buildScene({});
    GameObject& parent = world().createObject("parent");
    GameObject& child = world().createObject("child", &parent);
    child.addComponent<Recorder>(&journal, "child");
    auto& lone = parent.addComponent<Recorder>(&journal, "lone");
    engine::Ref<GameObject> childRef(child);
    engine::Ref<GameObject> parentRef(parent);
    frames(1);
    // Destroying a component leaves its object and the object's children in place.
    world().destroy(lone);
    frames(1);
    EXPECT_TRUE(parentRef);
    EXPECT_EQ(parent.getComponent<Recorder>(), nullptr);
    world().destroy(parent);
    frames(1);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    // The child was never destroyed by name, so this entry can only come from its parent's
    // destruction.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "child:destroy"), journal.end());
}

TEST_F(LifecycleTest, QuitReachesEveryComponentOnce) {
    buildScene({"a", "b"});
    frames(1);
    journal.clear();
    eng().shutdown();
    // The second call must add nothing to the journal.
    eng().shutdown();
    EXPECT_EQ(journal, (Journal{"a:quit", "b:quit"}));
}

}  // namespace

/*
 * Checks how scenes are registered, loaded, reloaded and prepared, by running frames and reading
 * what the callbacks left behind. SceneTest registers two scenes whose preparation steps and
 * builds count into the fixture, so a test can tell how often each ran. Tests start with loadNow,
 * which switches at once; other loads are requests that need at least one frame before their
 * result shows. Keeper shares a static pointer between scenes and tests, which the fixture clears
 * at the end.
 */
#include "EngineFixture.h"

using namespace testing_support;
using engine::GameObject;

namespace {

// Lives for the whole run; a second one of its kind finds the first and removes itself.
class Keeper : public engine::Behaviour<Keeper> {
public:
    static inline Keeper* instance = nullptr;
    int counter = 0;
    bool duplicate = false;
    void awake() override {
        if (instance && instance != this) {
            duplicate = true;
            // The duplicate leaves before claiming the pointer or asking to be kept, so the first
            // keeper stays the registered one.
            gameObject().world().destroy(gameObject());
            return;
        }
        instance = this;
        gameObject().world().keepAcrossScenes(gameObject());
    }
    void onDestroy() override {
        // A duplicate is destroyed too, and without this check it would clear the pointer to the
        // keeper that is still alive.
        if (instance == this) instance = nullptr;
    }
};

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        // Registration order gives the indexes the tests use: Menu is 0, Driving is 1.
        for (const char* name : {"Menu", "Driving"}) {
            eng().scenes().registerScene({name,
                                          [this](engine::ScenePreparation& prep) {
                                              // Ten steps per load, so a full preparation adds
                                              // exactly 10 to the counter.
                                              for (int i = 0; i < 10; ++i) prep.addStep([this] { ++prepared; });
                                          },
                                          [this, name](engine::World& w) {
                                              ++builds;
                                              w.createObject(std::string(name) + " root");
                                              w.createObject("keeper").addComponent<Keeper>();
                                          }});
        }
    }
    // The pointer is static and outlives the fixture; left set, it would make the next test's
    // first keeper take itself for a duplicate.
    ~SceneTest() override { Keeper::instance = nullptr; }
    int prepared = 0;
    int builds = 0;
};

TEST_F(SceneTest, LoadByNameOrIndexTakesEffectAfterTheFrame) {
    eng().scenes().loadNow(0);
    EXPECT_EQ(eng().scenes().activeName(), "Menu");
    ASSERT_TRUE(engine::Scenes::load("Driving"));
    // The request was accepted, yet the old scene and its objects stay until the frame has run.
    EXPECT_EQ(eng().scenes().activeName(), "Menu");
    EXPECT_NE(world().find("Menu root"), nullptr);
    frames(1);
    EXPECT_EQ(eng().scenes().activeName(), "Driving");
    EXPECT_EQ(world().find("Menu root"), nullptr);
    EXPECT_NE(world().find("Driving root"), nullptr);
    ASSERT_TRUE(engine::Scenes::load(0));
    frames(1);
    EXPECT_EQ(engine::Scenes::activeIndex(), 0);

    LogCapture log;
    // Each refused load logs one line, hence two in all; with two scenes registered, index 7 is
    // out of range.
    EXPECT_FALSE(engine::Scenes::load("Nowhere"));
    EXPECT_FALSE(engine::Scenes::load(7));
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(SceneTest, ReloadBuildsTheSceneAfresh) {
    eng().scenes().loadNow(1);
    GameObject* before = world().find("Driving root");
    // The Ref turns false once its object is destroyed, whereas the raw pointer would dangle and a
    // new object could reuse its address.
    engine::Ref<GameObject> ref(before);
    engine::Scenes::reload();
    frames(1);
    EXPECT_FALSE(ref);
    EXPECT_NE(world().find("Driving root"), nullptr);
    EXPECT_EQ(builds, 2);
}

TEST_F(SceneTest, HeldBackgroundLoadStopsAt09AndActivatesOnlyWhenLetThrough) {
    eng().scenes().loadNow(0);
    // Loading Menu ran its own ten steps into the same counter, so it starts again here.
    prepared = 0;
    auto load = engine::Scenes::loadAsync("Driving");
    ASSERT_TRUE(load);
    load->setAllowSceneActivation(false);
    float last = 0;
    // Thirty frames leave room to spare for ten steps. Preparation fills only the first 0.9 of
    // progress: 5 steps done reads 0.45, all 10 read 0.9.
    for (int i = 0; i < 30; ++i) {
        frames(1);
        EXPECT_GE(load->progress(), last);
        last = load->progress();
        // Progress is the share of real preparation done.
        EXPECT_NEAR(load->progress(), 0.9f * prepared / 10.0f, 1e-6);
    }
    EXPECT_EQ(prepared, 10);
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(eng().scenes().activeName(), "Menu");

    load->setAllowSceneActivation(true);
    frames(1);
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(eng().scenes().activeName(), "Driving");
    EXPECT_EQ(prepared, 10) << "preparation runs once";
}

TEST_F(SceneTest, AKeptObjectSurvivesSceneChangesWithItsStateAndASecondOneDefersToIt) {
    eng().scenes().loadNow(0);
    Keeper* first = Keeper::instance;
    ASSERT_NE(first, nullptr);
    // A value other than the default 0, so a freshly built keeper could not pass for this one.
    first->counter = 42;
    engine::Scenes::load("Driving");
    frames(2);
    EXPECT_EQ(Keeper::instance, first);
    EXPECT_EQ(first->counter, 42);
    // The driving scene made a keeper of its own, which saw the first and went away.
    EXPECT_EQ(world().findObjectsOfType<Keeper>(), std::vector<Keeper*>{first});
    EXPECT_TRUE(first->gameObject().survivesSceneChange());
}

}  // namespace

namespace {

// What a scene's preparation makes reaches its build through the load, by a background load and by a
// plain one alike, and each load makes its own.
class ScenePreparationTest : public EngineTest {};

TEST_F(ScenePreparationTest, TheValueAPreparationMakesIsTheOneItsBuildReceives) {
    engine::Engine& engine = eng();
    struct Made {
        int load = 0;
        bool stepsRan = false;
    };
    int loads = 0;
    std::vector<std::pair<int, bool>> built;
    engine.scenes().registerScene({"Prepared",
                                   [&loads](engine::ScenePreparation& prep) {
                                       // Each load numbers its own value, 1 then 2 then 3, so a
                                       // value left over from an earlier load would show.
                                       Made& made = prep.make<Made>(Made{++loads, false});
                                       // The step writes through the reference into the value held
                                       // by the preparation, which is the one the build reads.
                                       prep.addStep([&made] { made.stepsRan = true; });
                                   },
                                   {},
                                   [&built](engine::World&, engine::ScenePreparation& prep) {
                                       const Made* made = prep.made<Made>();
                                       // A missing value would be recorded as {0, false}, which
                                       // matches none of the expected pairs.
                                       built.emplace_back(made ? made->load : 0, made && made->stepsRan);
                                       EXPECT_EQ(prep.made<int>(), nullptr) << "a value of another type is none";
                                   }});
    engine.scenes().loadNow(0);
    auto async = engine.scenes().loadAsync(0);
    while (!async->isDone()) frames(1);
    engine.scenes().reload();
    frames(1);
    EXPECT_EQ(built, (std::vector<std::pair<int, bool>>{{1, true}, {2, true}, {3, true}}));
}

}  // namespace

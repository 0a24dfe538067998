// An engine made and dropped while another runs (a tool, a preview, a test inside a test) leaves the
// outer engine as it was: its objects and references, its copies, its log file.

#include <fstream>
#include <iterator>
#include <string>

#include "EngineFixture.h"
#include "TempDir.h"

using namespace testing_support;
using engine::GameObject;
using engine::Ref;

namespace {

// The plain case: copying it copies its reference and nothing else.
class Partnered : public engine::Behaviour<Partnered> {
public:
    Ref<GameObject> partner;
};

// Copying it copies another tree first (the object table and the list of copied references are the
// process's, not a world's).
class CopiesAlong : public engine::Behaviour<CopiesAlong> {
public:
    Ref<GameObject> partner;
    // Borrowed, and null until a test sets it, so adding the component to a template starts no
    // second copy.
    const GameObject* alongTemplate = nullptr;
    GameObject* alongCopy = nullptr;

    CopiesAlong() = default;
    // partner is copied before the body runs, so the outer copy already has a reference waiting to
    // be pointed into its own tree when the second copy starts. alongCopy is left out of the
    // initialisers and stays null unless this very copy makes one.
    CopiesAlong(const CopiesAlong& other)
        : Behaviour(other), partner(other.partner), alongTemplate(other.alongTemplate) {
        if (alongTemplate) alongCopy = &alongTemplate->world().instantiate(*alongTemplate);
    }
};

// A root with a child it names.
template <class Holder>
Holder& makePair(engine::World& world, const std::string& name, bool asTemplate) {
    // The child hangs under the root, so in a template it belongs to the copied tree, and a copy's
    // partner must then name the copied child.
    GameObject& root = asTemplate ? world.createTemplate(name) : world.createObject(name);
    GameObject& child = world.createObject(name + " child", &root);
    Holder& holder = root.addComponent<Holder>();
    holder.partner = &child;
    return holder;
}

// The fixed step moves the clock by kFrame a frame whatever the machine's speed. Only the log test
// passes a folder.
std::unique_ptr<engine::Engine> makeEngine(const std::filesystem::path& dataDir = {}) {
    engine::EngineConfig config;
    config.clockSource = std::make_unique<engine::FixedStepClockSource>(kFrame);
    config.dataDir = dataDir;
    return std::make_unique<engine::Engine>(std::move(config));
}

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class NestedEngineTest : public EngineTest {};

// The inner engine churns through objects while the outer pair is alive, and the outer pair is
// then checked by pointer, id, name and count.
TEST_F(NestedEngineTest, LeavesTheOuterObjectsAndTheirReferencesAsTheyWere) {
    Partnered& outer = makePair<Partnered>(world(), "outer", false);
    GameObject* child = outer.partner.get();
    const engine::ObjectId outerId = outer.id();
    {
        auto inner = makeEngine();
        for (int i = 0; i < 200; ++i) {
            Partnered& made = makePair<Partnered>(inner->world(), "inner", false);
            // Every odd pass destroys its pair, so 100 of the 200 go and the inner world has both
            // freed and occupied slots when it is dropped.
            if (i % 2) inner->world().destroy(made.gameObject());
        }
        inner->runFrames(2);
    }
    EXPECT_EQ(outer.partner.get(), child);
    EXPECT_EQ(engine::ObjectTable::resolve(outerId), &outer);
    EXPECT_EQ(world().find("outer child"), child);
    // Just the outer root and its child: nothing made in the inner world is counted here.
    EXPECT_EQ(world().objectCount(), 2u);
    frames(2);
    // Slots the inner engine freed are taken again with a new generation: never the outer's ids.
    GameObject& later = world().createObject("later");
    EXPECT_NE(later.id(), outerId);
    EXPECT_NE(later.id(), child->id());
    // The outer reference must still notice the end of its target, not merely keep an old pointer.
    world().destroy(*child);
    frames(1);
    EXPECT_FALSE(outer.partner);
}

// Copying the outer template runs the CopiesAlong copy constructor, which copies the inner
// template in the other world before the outer copy is finished.
TEST_F(NestedEngineTest, ACopyMadeWhileAnotherIsUnderWayKeepsEachCopysReferencesInItsOwnTree) {
    auto inner = makeEngine();
    Partnered& innerTemplate = makePair<Partnered>(inner->world(), "inner", true);
    CopiesAlong& outerTemplate = makePair<CopiesAlong>(world(), "outer", true);
    outerTemplate.alongTemplate = &innerTemplate.gameObject();

    GameObject& outerCopy = world().instantiate(outerTemplate.gameObject());
    auto* copied = outerCopy.getComponent<CopiesAlong>();
    ASSERT_NE(copied, nullptr);
    // Fails if the second copy dropped or took over the references the first one had pending.
    EXPECT_EQ(copied->partner.get(), outerCopy.findChild("outer child"));
    ASSERT_NE(copied->alongCopy, nullptr);
    auto* along = copied->alongCopy->getComponent<Partnered>();
    EXPECT_EQ(along->partner.get(), copied->alongCopy->findChild("inner child"));
}

// It uses no fixture, because both engines here need a data folder of their own.
TEST(NestedEngineLogTest, TheOuterEnginesLogFileIsWrittenAgainAfterTheInnerOneIsDropped) {
    TempDir outerDir, innerDir;
    auto outer = makeEngine(outerDir.path());
    engine::Log::info("outer before");
    {
        auto inner = makeEngine(innerDir.path());
        engine::Log::info("inner line");
    }
    engine::Log::info("outer after");
    // Both engines are gone before the files are read, so the checks see finished logs.
    outer.reset();
    const std::string outerLog = contentsOf(outerDir.path() / "engine.log");
    const std::string innerLog = contentsOf(innerDir.path() / "engine.log");
    EXPECT_NE(outerLog.find("outer before"), std::string::npos) << outerLog;
    EXPECT_NE(outerLog.find("outer after"), std::string::npos) << outerLog;
    // Each line must be in one file only, so a log that wrote to both folders would fail too.
    EXPECT_EQ(outerLog.find("inner line"), std::string::npos) << outerLog;
    EXPECT_NE(innerLog.find("inner line"), std::string::npos) << innerLog;
    EXPECT_EQ(innerLog.find("outer after"), std::string::npos) << innerLog;
}

}  // namespace

/*
 * Checks how objects are copied from templates, referred to, looked up and placed in the world.
 * The fixture loads an empty scene, and makeTemplate builds the small tree that the copy tests
 * instantiate, with references that lead inside the tree and one that leads out. Destroying is
 * followed by a frame before its effect is checked, while instantiating and changing the active
 * state show at once. Poses are compared within a small tolerance, since they pass through
 * rotations.
 */
#include <cmath>

#include "EngineFixture.h"

using namespace testing_support;
using engine::GameObject;
using engine::Ref;
using engine::Vec3;

namespace {

// A piece of track: references to its own markers and to something outside it.
class Piece : public engine::Behaviour<Piece> {
public:
    Ref<GameObject> startpoint;
    Ref<GameObject> endpoint;
    Ref<GameObject> outside;
    // References inside a container have to be pointed into the copy just like the plain members.
    std::vector<Ref<GameObject>> markers;
    // Names a component rather than an object, so both kinds of target are covered.
    Ref<Piece> self;
    // Copied along with the rest. A template's count stays 0, so a copy that reads 1 was woken
    // exactly once.
    int awakeCalls = 0;
    void awake() override { ++awakeCalls; }
};

class Marker : public engine::Behaviour<Marker> {};

// Compares each axis on its own, so a failure tells which one is off.
void expectNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

class ObjectTest : public EngineTest {
protected:
    ObjectTest() {
        // The scene has nothing in it, so the tests see only the objects they make themselves.
        eng().scenes().registerScene({"Scene", {}, {}});
        eng().scenes().loadNow(0);
    }

    // A template: root with a Piece, two marker children; the piece also names an outside object.
    GameObject& makeTemplate(GameObject& outsider) {
        GameObject& root = world().createTemplate("piece");
        GameObject& start = world().createObject("start", &root);
        GameObject& end = world().createObject("end", &root);
        // The offset along the local Z axis shows in the pose tests whether a copy's children turn
        // with its root.
        end.transform().setLocalPosition({0, 0, 10});
        auto& piece = root.addComponent<Piece>();
        piece.startpoint = &start;
        piece.endpoint = &end;
        piece.outside = &outsider;
        piece.markers = {Ref<GameObject>(&start), Ref<GameObject>(&end)};
        piece.self = &piece;
        return root;
    }
};

// A reference is redirected only if its target lies in the copied tree; the outsider is not part
// of it and stays shared by template and copy.
TEST_F(ObjectTest, ACopysInternalReferencesPointIntoTheCopyAndOutsideOnesStay) {
    GameObject& outsider = world().createObject("outsider");
    GameObject& tmpl = makeTemplate(outsider);
    GameObject& copy = world().instantiate(tmpl);

    auto* piece = copy.getComponent<Piece>();
    ASSERT_NE(piece, nullptr);
    // Children keep their order in the copy: start is child 0 and end is child 1.
    EXPECT_EQ(piece->startpoint.get(), copy.child(0));
    EXPECT_EQ(piece->endpoint.get(), copy.child(1));
    EXPECT_EQ(piece->markers[0].get(), copy.child(0));
    EXPECT_EQ(piece->markers[1].get(), copy.child(1));
    EXPECT_EQ(piece->self.get(), piece);
    EXPECT_EQ(piece->outside.get(), &outsider);
    // The template keeps its own.
    EXPECT_EQ(tmpl.getComponent<Piece>()->startpoint.get(), tmpl.child(0));
}

TEST_F(ObjectTest, TemplatesGetNoCallbacksAndAreNotFoundWhileCopiesAre) {
    GameObject& outsider = world().createObject("outsider");
    GameObject& tmpl = makeTemplate(outsider);
    // Gives the template a frame in which a wrongly scheduled awake would show.
    frames(1);
    EXPECT_EQ(tmpl.getComponent<Piece>()->awakeCalls, 0);
    EXPECT_EQ(world().findObjectOfType<Piece>(), nullptr);
    EXPECT_EQ(world().find("piece"), nullptr);
    GameObject& copy = world().instantiate(tmpl);
    // No frame runs in between, so awake is called within instantiate.
    EXPECT_EQ(copy.getComponent<Piece>()->awakeCalls, 1);
    EXPECT_EQ(world().findObjectOfType<Piece>(), copy.getComponent<Piece>());
}

TEST_F(ObjectTest, ACopyTakesTheTemplatesPoseAtThatMomentOnly) {
    GameObject& outsider = world().createObject("outsider");
    GameObject& tmpl = makeTemplate(outsider);
    tmpl.transform().setPosition({5, 0, 0});
    tmpl.transform().setEulerAngles({0, 90, 0});
    GameObject& first = world().instantiate(tmpl);
    // Moved after the first copy was made, which must not follow.
    tmpl.transform().setPosition({-5, 0, 0});
    expectNear(first.transform().position(), {5, 0, 0});
    EXPECT_NEAR(first.transform().eulerAngles().y, 90, 1e-3);
    // The end marker 10 m ahead, turned to +X by the heading of 90.
    expectNear(first.child(1)->transform().position(), {15, 0, 0});
    // A pose passed in replaces the template's. The heading of 180 turns the end marker's +10 on Z
    // into -10, so it stands at 3 - 10 = -7.
    GameObject& second = world().instantiate(tmpl, {1, 2, 3}, engine::quatFromEuler({0, 180, 0}));
    expectNear(second.transform().position(), {1, 2, 3});
    expectNear(second.child(1)->transform().position(), {1, 2, -7});
}

// The template's position counts as an offset from the new parent: (10, 0, 0) plus (0, 1, 0) gives
// (10, 1, 0).
TEST_F(ObjectTest, ACopyUnderAParentKeepsTheLocalPose) {
    GameObject& outsider = world().createObject("outsider");
    GameObject& tmpl = makeTemplate(outsider);
    tmpl.transform().setPosition({0, 1, 0});
    GameObject& parent = world().createObject("parent");
    parent.transform().setPosition({10, 0, 0});
    GameObject& copy = world().instantiate(tmpl, parent);
    EXPECT_EQ(copy.parent(), &parent);
    expectNear(copy.transform().position(), {10, 1, 0});
}

TEST_F(ObjectTest, ADestroyedTargetReadsAsEmptyAndItsSlotNeverAliases) {
    GameObject& target = world().createObject("target");
    Ref<GameObject> ref(target);
    // The reference is checked after a frame has passed, when the object is gone.
    world().destroy(target);
    frames(1);
    EXPECT_FALSE(ref);
    // A new object may reuse the slot but not the generation.
    GameObject& next = world().createObject("next");
    EXPECT_FALSE(ref);
    EXPECT_NE(ref.get(), &next);
}

TEST_F(ObjectTest, LookupByTypeFindsActiveObjectsInCreationOrder) {
    GameObject& a = world().createObject("a");
    GameObject& b = world().createObject("b");
    GameObject& c = world().createObject("c");
    auto& ma = a.addComponent<Marker>();
    b.addComponent<Marker>();
    auto& mc = c.addComponent<Marker>();
    // An inactive object drops out of lookups by type and by name, though it still exists and
    // keeps its component.
    b.setActive(false);
    EXPECT_EQ(world().findObjectOfType<Marker>(), &ma);
    EXPECT_EQ(world().findObjectsOfType<Marker>(), (std::vector<Marker*>{&ma, &mc}));
    // With a and b both inactive, the first match moves on to c.
    a.setActive(false);
    EXPECT_EQ(world().findObjectOfType<Marker>(), &mc);
    EXPECT_EQ(world().find("b"), nullptr);
}

// The component sits at one end of a three-level chain, so the searches up and down must pass
// through mid, which has none.
TEST_F(ObjectTest, ComponentLookupsOnTheObjectItsParentsAndChildren) {
    GameObject& root = world().createObject("root");
    GameObject& mid = world().createObject("mid", &root);
    GameObject& leaf = world().createObject("leaf", &mid);
    auto& atRoot = root.addComponent<Piece>();
    auto& atLeaf = leaf.addComponent<Marker>();
    EXPECT_EQ(leaf.getComponentInParent<Piece>(), &atRoot);
    EXPECT_EQ(root.getComponentInChildren<Marker>(), &atLeaf);
    // A plain lookup stays on the object itself and does not look at the leaf below.
    EXPECT_EQ(mid.getComponent<Marker>(), nullptr);
    EXPECT_EQ(root.findDescendant("leaf"), &leaf);
    EXPECT_EQ(atLeaf.typeName(), "Marker");
}

// The parent's heading of 90 turns the child's 2 along Z into 2 along X, and the parent's own 1
// makes 3.
TEST_F(ObjectTest, WorldPoseFollowsTheParentChainAndReparentingKeepsIt) {
    GameObject& parent = world().createObject("parent");
    GameObject& child = world().createObject("child", &parent);
    parent.transform().setPosition({1, 0, 0});
    parent.transform().setEulerAngles({0, 90, 0});
    child.transform().setLocalPosition({0, 0, 2});
    expectNear(child.transform().position(), {3, 0, 0});
    expectNear(child.transform().forward(), {1, 0, 0});
    EXPECT_NEAR(child.transform().eulerAngles().y, 90, 1e-3);

    // By default the world pose is kept, and the local pose is worked out anew.
    child.setParent(nullptr);
    expectNear(child.transform().position(), {3, 0, 0});
    EXPECT_NEAR(child.transform().eulerAngles().y, 90, 1e-3);
    // With false the local numbers are kept instead: (3, 0, 0) is now read in the parent's turned
    // frame, so the child moves in the world.
    child.setParent(&parent, false);
    expectNear(child.transform().localPosition(), {3, 0, 0});
}

// Angles out of range come back a whole turn away: -90 + 360 = 270, 450 - 360 = 90 and -10 + 360 =
// 350. The case with three different angles would show axes swapped or applied in another order.
TEST_F(ObjectTest, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vec3 in, out;
    };
    for (const Case& c : {Case{{0, -90, 0}, {0, 270, 0}}, Case{{0, 450, 0}, {0, 90, 0}}, Case{{10, 20, 30}, {10, 20, 30}},
                          Case{{-10, 0, 0}, {350, 0, 0}}}) {
        const Vec3 e = engine::eulerFromQuat(engine::quatFromEuler(c.in));
        expectNear(e, c.out);
    }
}

}  // namespace

/*
 * Checks how a parent and its child convert between local and world poses, and how hierarchy,
 * sibling order, layer and version number react to changes. Test cases start from a fresh world
 * holding the two linked objects, move one of them and read the result through the other. Expected
 * values are worked out by hand, so a wrong order of scale, turn and shift shows up as a wrong
 * number.
 */
#include "engine/scene/scene_object.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"

namespace mortwake {
namespace {

void ExpectNear(const Vec3& expected, const Vec3& actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-4f);
    EXPECT_NEAR(expected.y, actual.y, 1e-4f);
    EXPECT_NEAR(expected.z, actual.z, 1e-4f);
}

class SceneObjectTest : public ::testing::Test {
protected:
    // Declared first: members are initialised in order, and both references below are made from
    // this world.
    World world;
    SceneObject& parent = world.CreateObject("Parent");
    SceneObject& child = parent.AddChild("Child");
};

TEST_F(SceneObjectTest, WorldPoseComposesParentPoses) {
    parent.SetLocalPosition({1, 2, 3});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale(Vec3(2));
    child.SetLocalPosition({0, 0, 1});
    // Local z 1 is scaled to 2, turned onto +x and then shifted: (2, 0, 0) + (1, 2, 3) = (3, 2,
    // 3).
    ExpectNear({3, 2, 3}, child.Position());  // Forward of a parent turned right is +x.
    ExpectNear({1, 0, 0}, child.Forward());
    ExpectNear({0, 90, 0}, child.EulerAngles());
    ExpectNear({0, 0, 1}, child.InverseTransformPoint(child.TransformPoint({0, 0, 1})) - Vec3(0, 0, 0));

    // Now backwards: the world offset from the parent is (0, 0, 4), which is x -4 once the turn is
    // undone and -2 once the scale is divided out.
    child.SetPosition({1, 2, 7});
    ExpectNear({-2, 0, 0}, child.LocalPosition());
    // No turn in the world under a parent at 90 degrees needs a local turn of -90, read back as
    // 270.
    child.SetRotation(Quat(1, 0, 0, 0));
    ExpectNear({0, 270, 0}, child.LocalEulerAngles());
}

TEST_F(SceneObjectTest, AZeroRotationActsAsIdentityInTheWorldToo) {
    parent.SetLocalEulerAngles({0, 90, 0});
    child.SetLocalEulerAngles({10, 20, 30});
    // Four zeros are not a rotation. SetRotation takes them as identity in the world, so the local
    // angle becomes 270 and not 0.
    child.SetRotation(Quat(0, 0, 0, 0));
    ExpectNear({0, 0, 0}, child.EulerAngles());
    ExpectNear({0, 270, 0}, child.LocalEulerAngles());

    child.SetPose({0, 0, 0}, Quat(0, 0, 0, 0));
    ExpectNear({0, 0, 0}, child.EulerAngles());
    // Set locally, the same zeros mean identity relative to the parent, whose 90 degrees then show
    // in the world.
    child.SetLocalRotation(Quat(0, 0, 0, 0));
    ExpectNear({0, 90, 0}, child.EulerAngles());
}

TEST_F(SceneObjectTest, ReparentingKeepsTheWorldOrTheLocalPose) {
    parent.SetLocalPosition({5, 0, 0});
    SceneObject& other = world.CreateObject("Other");
    other.SetLocalPosition({0, 0, 10});
    other.SetLocalEulerAngles({0, 180, 0});
    child.SetLocalPosition({1, 0, 0});

    // With true the world pose stays. The offset from other is (6, 0, -10), and undoing its half
    // turn flips x and z to (-6, 0, 10).
    child.SetParent(&other, true);
    ExpectNear({6, 0, 0}, child.Position());
    ExpectNear({-6, 0, 10}, child.LocalPosition());
    ExpectNear({0, 0, 0}, child.EulerAngles());

    // With false the local numbers stay and the world pose follows from the new parent: 5 - 6 =
    // -1.
    child.SetParent(&parent, false);
    ExpectNear({-6, 0, 10}, child.LocalPosition());
    ExpectNear({-1, 0, 10}, child.Position());

    EXPECT_EQ(&child, parent.Child(0));
    other.SetParent(&child);  // Fine: other is not above child.
    child.SetParent(&other);  // Refused: other is inside child now.
    EXPECT_EQ(child.Parent(), &parent);
}

TEST_F(SceneObjectTest, TransformVersionChangesWhenAnAncestorMoves) {
    uint64_t seen = child.TransformVersion();
    EXPECT_EQ(seen, child.TransformVersion()) << "reading it changes nothing";
    parent.SetLocalPosition({1, 0, 0});
    uint64_t moved = child.TransformVersion();
    EXPECT_NE(seen, moved);
    // Two moves of the parent between two reads of a grandchild still show.
    SceneObject& grandchild = child.AddChild("Grandchild");
    uint64_t before = grandchild.TransformVersion();
    parent.SetLocalPosition({2, 0, 0});
    EXPECT_NE(before, grandchild.TransformVersion());
    before = grandchild.TransformVersion();
    // The child is read between these two moves while the grandchild is not. The second move must
    // still reach the grandchild's version and position.
    parent.SetLocalPosition({3, 0, 0});
    (void)child.Position();
    parent.SetLocalPosition({4, 0, 0});
    EXPECT_NE(before, grandchild.TransformVersion());
    ExpectNear({4, 0, 0}, grandchild.Position());
}

TEST_F(SceneObjectTest, SiblingOrderCanBeChanged) {
    SceneObject& b = parent.AddChild("B");
    SceneObject& c = parent.AddChild("C");
    auto names = [&] {
        std::string joined;
        for (const auto& each : parent.Children()) joined += each->Name() + " ";
        return joined;
    };
    c.SetSiblingIndex(0);
    EXPECT_EQ(names(), "C Child B ");
    c.SetAsLastSibling();
    EXPECT_EQ(names(), "Child B C ");
    // An index past the end is cut to the last place, here 2 of three children.
    b.SetSiblingIndex(99);
    EXPECT_EQ(names(), "Child C B ");
    EXPECT_EQ(b.SiblingIndex(), 2);
    EXPECT_EQ(parent.Child(3), nullptr);
}

TEST_F(SceneObjectTest, LayersOutsideTheRangeAreRefused) {
    // 31 is the highest layer accepted. The two refused calls leave it in place rather than
    // clamping or resetting it.
    parent.SetLayer(31);
    parent.SetLayer(32);
    parent.SetLayer(-1);
    EXPECT_EQ(parent.Layer(), 31);
}

}  // namespace
}  // namespace mortwake

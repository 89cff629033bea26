/*
 * Checks the TransformExtension helpers for activity, placement, interpolation and distance on a
 * parent and child pair, and shows that they tolerate null and destroyed transforms. Placement
 * cases sit in one table and start from the same child position, and each result is compared in
 * world space.
 */
#include "core/scene/TransformExtension.h"

#include <functional>
#include <string>

#include "tests/support/MotorTest.h"

using Motor::Vector3;
using Tarnwick::Skarvo::Client::TransformExtension;

namespace {

class TransformExtensionTest : public MotorTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        parent = Motor::GameObject::Create("parent");
        // The offset keeps world and local results apart: local (1, 2, 3) on the child is world
        // (101, 2, 3), so a helper that confuses the two fails.
        parent->transform()->SetPosition({100, 0, 0});
        child = Motor::GameObject::Create("child");
        child->transform()->SetParent(parent->transform(), false);
    }
    Motor::GameObject* parent = nullptr;
    Motor::GameObject* child = nullptr;
};

// Compares each axis with a small tolerance, since interpolated floats need not be exact. `what`
// names the table case that failed.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

} // namespace

TEST_F(TransformExtensionTest, ActivityFollowsTheHierarchy) {
    Motor::Transform* t = child->transform();
    EXPECT_TRUE(TransformExtension::IsActive(t));
    TransformExtension::SetActive(parent->transform(), false);
    EXPECT_FALSE(TransformExtension::IsActive(t)) << "own flag on, parent off";
    EXPECT_TRUE(child->activeSelf()) << "children's own flags are untouched";
    TransformExtension::SetActive(parent->transform(), true);
    // Switching off works downwards only: the child goes inactive and the parent stays active.
    TransformExtension::SetActive(t, false);
    EXPECT_FALSE(TransformExtension::IsActive(t));
    EXPECT_TRUE(TransformExtension::IsActive(parent->transform()));
}

TEST_F(TransformExtensionTest, PlacementOnALiveTarget) {
    struct Case {
        const char* name;
        std::function<void(Motor::Transform*)> operation;
        // The expected world position, also for operations that set a local one.
        Vector3 world;
    };
    // Half way between these points is x = 5 in world space, but 105 when they are taken as local
    // points under the parent.
    const Vector3 a(0, 0, 0), b(10, 0, 0);
    const Case cases[] = {
        {"SetPosition",
         [](Motor::Transform* t) {
             TransformExtension::SetPosition(t, {1, 2, 3});
         },
         {1, 2, 3}},
        {"SetLocalPositon",
         [](Motor::Transform* t) {
             TransformExtension::SetLocalPositon(t, {1, 2, 3});
         },
         {101, 2, 3}},
        {"Lerp half",
         [&](Motor::Transform* t) { TransformExtension::LerpPosition(t, a, b, 0.5f); },
         {5, 0, 0}},
        {"Lerp 1.5 clamps", [&](Motor::Transform* t) { TransformExtension::LerpPosition(t, a, b, 1.5f); }, b},
        {"Lerp -1 clamps", [&](Motor::Transform* t) { TransformExtension::LerpPosition(t, a, b, -1.0f); }, a},
        {"Lerp from current",
         [&](Motor::Transform* t) {
             // Without a start point the helper begins at the current world position: a quarter of
             // the way from (100, 0, 0) to (100, 10, 0) is y = 2.5.
             TransformExtension::LerpPosition(t, {100, 10, 0}, 0.25f);
         },
         {100, 2.5f, 0}},
        {"LerpLocalPostion",
         [&](Motor::Transform* t) { TransformExtension::LerpLocalPostion(t, a, b, 0.5f); },
         {105, 0, 0}},
        {"MoveToPosition 3",
         [&](Motor::Transform* t) { TransformExtension::MoveToPosition(t, a, b, 3.0f); },
         {3, 0, 0}},
        {"MoveToPosition 20",
         [&](Motor::Transform* t) { TransformExtension::MoveToPosition(t, a, b, 20.0f); }, b},
        {"MoveToPosition same point",
         [&](Motor::Transform* t) { TransformExtension::MoveToPosition(t, b, b, 0.0f); }, b},
    };
    // MoveToPosition takes a distance, not a fraction: 3 along the 10 units from `a` to `b` gives
    // x = 3, while 20 stops at `b`. Equal end points give that point, although there is no
    // direction to move in.
    for (const Case& c : cases) {
        // Without this reset, "Lerp from current" would start where the case before it ended.
        child->transform()->SetLocalPosition({0, 0, 0}); // world (100, 0, 0)
        c.operation(child->transform());
        ExpectNear(child->transform()->position(), c.world, c.name);
    }
    child->transform()->SetLocalPosition({0, 0, 0});
    // The offset from (100, 0, 0) is (0, 3, 4), which has length 5.
    EXPECT_FLOAT_EQ(TransformExtension::Distance(child->transform(), {100, 3, 4}), 5.0f);
}

TEST_F(TransformExtensionTest, MissingAndDestroyedTargetsAreIgnored) {
    // The handle outlives the object; a raw pointer kept across the flush would dangle.
    Motor::Ref<Motor::Transform> kept = child->transform();
    Motor::Object::Destroy(child);
    Motor::Runtime::FlushDestroyed(); // the memory is gone; only the handle is left
    for (Motor::Transform* target : {static_cast<Motor::Transform*>(nullptr), kept.Get()}) {
        EXPECT_NO_THROW(TransformExtension::SetActive(target, false));
        EXPECT_FALSE(TransformExtension::IsActive(target));
        EXPECT_NO_THROW(TransformExtension::SetPosition(target, {1, 1, 1}));
        EXPECT_NO_THROW(TransformExtension::SetLocalPositon(target, {1, 1, 1}));
        EXPECT_NO_THROW(TransformExtension::LerpPosition(target, {1, 1, 1}, 0.5f));
        EXPECT_NO_THROW(TransformExtension::LerpPosition(target, {}, {1, 1, 1}, 0.5f));
        EXPECT_NO_THROW(TransformExtension::LerpLocalPostion(target, {}, {1, 1, 1}, 0.5f));
        EXPECT_NO_THROW(TransformExtension::MoveToPosition(target, {}, {1, 1, 1}, 0.5f));
        // A distance of 0 is the answer for a missing target, so callers cannot tell it from a
        // target standing exactly on the point.
        EXPECT_EQ(TransformExtension::Distance(target, {3, 4, 0}), 0.0f);
    }

    // Destroyed but not yet released (the rest of the frame): still ignored.
    Motor::Object::Destroy(parent);
    // The transform can still be read before the flush, so an unchanged position shows that the
    // setter skipped it.
    const Vector3 before = parent->transform()->position();
    TransformExtension::SetPosition(parent->transform(), {0, 0, 0});
    EXPECT_EQ(parent->transform()->position(), before);
    EXPECT_FALSE(TransformExtension::IsActive(parent->transform()));
}

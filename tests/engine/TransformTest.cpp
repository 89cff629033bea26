/*
 * Checks how transforms place objects through a parent chain: world and local conversion,
 * reparenting, sibling order, lookup by path and turning toward a target. The tests build small
 * hierarchies with Make, change them through the Transform methods and compare the results with
 * values that can be worked out by hand. World values are compared within a small tolerance, but
 * the shortcut for moved parents must match the matrices exactly. Refused operations are counted
 * through the error log that the base fixture collects.
 */
#include <vector>

#include "tests/support/MotorTest.h"

namespace {

using namespace Motor;

class TransformTest : public MotorTest::EngineTest {
protected:
    // Attaches the new object without keeping its world placement, so its local values stay as
    // created. With no parent the object is a root.
    Transform* Make(const char* name, Transform* parent = nullptr) {
        Transform* t = GameObject::Create(name)->transform();
        if (parent != nullptr) t->SetParent(parent, false);
        return t;
    }
};

// Compares component by component within 0.0001. Angles are compared as plain numbers, so 270 and
// -90 count as different although they are the same turn.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(TransformTest, WorldPlacementComposesThroughTheParentChain) {
    Transform* parent = Make("parent");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    Transform* child = Make("child", parent);
    child->SetLocalPosition({0, 0, 1});

    // The local (0, 0, 1) is scaled to (0, 0, 2), turned 90 degrees about y to (2, 0, 0), then
    // moved by the parent's (10, 0, 0). Scale, rotation and position must apply in that order.
    ExpectNear(child->position(), {12, 0, 0});
    ExpectNear(child->forward(), {1, 0, 0});
    ExpectNear(child->lossyScale(), {2, 2, 2});
    ExpectNear(parent->TransformPoint({0, 1, 1}), {12, 2, 0});
    ExpectNear(parent->InverseTransformPoint({12, 2, 0}), {0, 1, 1});
    // A direction takes the rotation but neither position nor scale, so its length stays 1 under a
    // parent scaled by 2.
    ExpectNear(parent->TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(parent->InverseTransformDirection({1, 0, 0}), {0, 0, 1});

    child->SetPosition({10, 5, 0});
    // The offset from the parent is (0, 5, 0). The turn about y leaves it alone and the scale of 2
    // halves it.
    ExpectNear(child->localPosition(), {0, 2.5f, 0});
    child->SetRotation(Quaternion::identity);
    ExpectNear(child->eulerAngles(), {0, 0, 0});
    // To face the world's way under a parent turned by 90, the child must turn by -90, which is
    // reported as 270.
    ExpectNear(child->localEulerAngles(), {0, 270, 0});
    ExpectNear(child->localToWorldMatrix().MultiplyPoint3x4(Vector3::zero), {10, 5, 0});
}

// A chain of merely moved parents takes a shortcut: it must give what the matrices give, and a rotated or
// scaled ancestor anywhere up the chain (not only the direct parent) must still be honoured.
TEST_F(TransformTest, SetPositionUnderMovedParentsAgreesWithTheMatrices) {
    struct Case {
        const char* name;
        Quaternion rootRotation;
        Vector3 rootScale;
    };
    // The fractional positions used below make float rounding show, so a shortcut that adds or
    // subtracts in another order than the matrices can be told from one that agrees.
    const Case cases[] = {
        {"moved only", Quaternion::identity, {1, 1, 1}},
        {"rotated root", Quaternion::Euler(0, 90, 0), {1, 1, 1}},
        {"scaled root", Quaternion::identity, {2, 1, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* root = Make("root");
        root->SetLocalPosition({-599.5f, 0.25f, 13.0f});
        root->SetLocalRotation(c.rootRotation);
        root->SetLocalScale(c.rootScale);
        // The direct parent is merely moved in all three cases. Looking at it alone would take the
        // shortcut under the rotated or scaled root too and give a wrong local position.
        Transform* middle = Make("middle", root);
        middle->SetLocalPosition({0.1f, 0, -7.3f});
        Transform* leaf = Make("leaf", middle);
        const Vector3 target(37.3f, 1.7f, -402.9f);
        leaf->SetPosition(target);
        const Vector3 expected = middle->worldToLocalMatrix().MultiplyPoint3x4(target);
        // Exact equality, not a tolerance: the shortcut may not differ from the matrix result even
        // in the last bit.
        EXPECT_EQ(leaf->localPosition().x, expected.x);
        EXPECT_EQ(leaf->localPosition().y, expected.y);
        EXPECT_EQ(leaf->localPosition().z, expected.z);
        ExpectNear(leaf->position(), target);
    }
}

TEST_F(TransformTest, ReparentingKeepsWorldOrLocalPlacement) {
    Transform* from = Make("from");
    Transform* to = Make("to");
    to->SetLocalPosition({5, 0, 0});
    to->SetLocalScale({2, 4, 1});
    to->SetLocalRotation(Quaternion::Euler(0, 0, 90));

    Transform* kept = Make("kept", from);
    kept->SetLocalPosition({1, 1, 1});
    // Keeps the world placement by default, so the local one is recomputed. The offset (-4, 1, 1)
    // from the new parent, turned back by 90 degrees and divided by its scale, becomes (0.5, 1,
    // 1).
    kept->SetParent(to);
    ExpectNear(kept->position(), {1, 1, 1});
    ExpectNear(kept->eulerAngles(), {0, 0, 0});
    ExpectNear(kept->lossyScale(), {1, 1, 1});

    Transform* local = Make("local", from);
    local->SetLocalPosition({1, 1, 1});
    // With false the local numbers stay and the world placement changes instead: (1, 1, 1) now
    // lies at (1, 2, 1) in the world.
    local->SetParent(to, false);
    ExpectNear(local->localPosition(), {1, 1, 1});
    EXPECT_EQ(to->childCount(), 2);
    EXPECT_EQ(from->childCount(), 0);
}

TEST_F(TransformTest, CyclesAndDestroyedParentsAreRefused) {
    Transform* a = Make("a");
    Transform* b = Make("b", a);
    // An object under itself and a parent under its own child would both make a loop that a walk
    // up the chain could not leave. The hierarchy must stay as it was.
    b->SetParent(b);
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
    Transform* dead = Make("dead");
    // The destroyed object has not been flushed yet, so its transform can still be passed as a
    // parent and has to be turned down.
    Object::Destroy(dead->gameObject());
    b->SetParent(dead);
    EXPECT_EQ(b->parent(), a);
    // One error for each of the three refused calls.
    EXPECT_EQ(log.Messages(LogType::Error).size(), 3u);
}

TEST_F(TransformTest, SiblingOrderCanBeRearranged) {
    Transform* p = Make("p");
    Transform* a = Make("a", p);
    Transform* b = Make("b", p);
    Transform* c = Make("c", p);
    // Reads the children afresh through GetChild at each call, so it shows the order after the
    // latest move.
    auto order = [&] {
        std::vector<Transform*> out;
        for (int i = 0; i < p->childCount(); ++i)
            out.push_back(p->GetChild(i));
        return out;
    };
    c->SetAsFirstSibling();
    EXPECT_EQ(order(), (std::vector<Transform*>{c, a, b}));
    c->SetAsLastSibling();
    EXPECT_EQ(order(), (std::vector<Transform*>{a, b, c}));
    // The index is the place after the move: from a, b, c the object a goes between b and c.
    a->SetSiblingIndex(1);
    EXPECT_EQ(order(), (std::vector<Transform*>{b, a, c}));
    // An index past the end is clamped to the last place, whereas GetChild with a bad index
    // throws.
    a->SetSiblingIndex(99);
    EXPECT_EQ(a->GetSiblingIndex(), 2);
    EXPECT_THROW(p->GetChild(3), std::out_of_range);

    Transform* r1 = Make("r1");
    Transform* r2 = Make("r2");
    r2->SetAsFirstSibling();
    EXPECT_EQ(r2->GetSiblingIndex(), 0) << "roots are ordered too";
    EXPECT_EQ(GameObject::Find("r1"), r1->gameObject());
}

TEST_F(TransformTest, PathFindWalksDirectChildNamesIncludingInactiveOnes) {
    Transform* root = Make("root");
    Transform* icon1 = Make("Icon", root); // no "Label" below it
    Transform* icon2 = Make("Icon", root);
    Transform* label = Make("Label", icon2);
    Transform* deep = Make("Deep", label);
    icon2->gameObject()->SetActive(false);
    // Two children share the name, and the first in sibling order is returned.
    EXPECT_EQ(root->Find("Icon"), icon1);
    // The first "Icon" matches the first step but has no "Label", so the search must go on to the
    // second instead of giving up. That one is inactive and is still found.
    EXPECT_EQ(root->Find("Icon/Label"), label) << "a later sibling of the same name completes the path";
    EXPECT_EQ(root->Find("Icon/Label/Deep"), deep);
    EXPECT_EQ(root->Find("Label"), nullptr) << "only direct children";
    EXPECT_EQ(root->Find("Icon/Missing"), nullptr);
    EXPECT_EQ(root->Find(""), nullptr);
}

TEST_F(TransformTest, LookAtTurnsForwardTowardTheTarget) {
    Transform* t = Make("t");
    t->SetPosition({1, 0, 1});
    t->LookAt(Vector3(1, 0, 11));
    ExpectNear(t->forward(), {0, 0, 1});
    // From (1, 0, 1) to (-9, 0, 1) the offset is (-10, 0, 0), which normalizes to -x; the up
    // direction stays level.
    t->LookAt(Vector3(-9, 0, 1));
    ExpectNear(t->forward(), {-1, 0, 0});
    ExpectNear(t->up(), {0, 1, 0});
    Transform* target = Make("target");
    target->SetPosition({1, 10, 1});
    t->LookAt(target);
    // The target is straight above, in line with the usual up direction. Forward is still defined
    // there, and it is the one axis checked.
    ExpectNear(t->forward(), {0, 1, 0});
    Quaternion before = t->rotation();
    t->LookAt(t->position()); // no direction: unchanged
    EXPECT_EQ(t->rotation(), before);
}

} // namespace

/*
 * Checks how Object clones, finds and marks objects in the scene. Most tests start from the small
 * tree of BuildTree, clone it or part of it with Instantiate, and compare the copy with the
 * original. The component classes each stand for one way of being cloned: by copy construction,
 * not at all, or through their own Clone. Payload also counts its Awake calls, which tells when a
 * copy came to life.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/MotorTest.h"

namespace {

using namespace Motor;

// The awakes count is copied like any other field, so a live copy of a component that woke once
// stands at 2.
class Payload : public Behaviour {
public:
    std::vector<int> values{1, 2, 3};
    std::shared_ptr<int> shared = std::make_shared<int>(5);
    int awakes = 0;
    void Awake() override { ++awakes; }
};

// With its copy constructor deleted and no Clone of its own, this component makes any tree that
// holds it impossible to instantiate.
class Unclonable : public Behaviour {
public:
    Unclonable() = default;
    Unclonable(const Unclonable&) = delete;
};

class CustomClone : public Behaviour {
public:
    int generation = 0;
    // Raises the number instead of copying it, so a test can tell this path from a plain copy.
    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<CustomClone>();
        copy->generation = generation + 1;
        return copy;
    }
};

class ObjectTest : public MotorTest::EngineTest {
protected:
    // root (Payload, tag "Enemy", layer 8) -> [a (inactive, RectTransform), b -> [c]]
    GameObject* BuildTree() {
        GameObject* root = GameObject::Create("root");
        root->SetTag("Enemy");
        root->SetLayer(8);
        root->transform()->SetLocalPosition({1, 2, 3});
        root->transform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));
        // A fourth value sets this instance apart from a freshly made Payload, so a copy that was
        // only default-constructed would be noticed.
        root->AddComponent<Payload>()->values.push_back(4);
        GameObject* a = GameObject::CreateUI("a");
        static_cast<RectTransform*>(a->transform())->SetSizeDelta({30, 40});
        // Passing false keeps the child's local placement. Otherwise it would be adjusted to
        // cancel out the root's position and rotation.
        a->transform()->SetParent(root->transform(), false);
        a->SetActive(false);
        GameObject* b = GameObject::Create("b");
        b->transform()->SetParent(root->transform(), false);
        b->transform()->SetLocalPosition({0, 0, 5});
        GameObject* c = GameObject::Create("c");
        c->transform()->SetParent(b->transform(), false);
        c->AddComponent<Payload>();
        return root;
    }
};

TEST_F(ObjectTest, InstantiateDeepCopiesTheTreeWithPlacementAndComponents) {
    GameObject* original = BuildTree();
    GameObject* copy = Object::Instantiate(original);

    EXPECT_EQ(copy->name(), "root(Clone)");
    EXPECT_EQ(copy->tag(), "Enemy");
    EXPECT_EQ(copy->layer(), 8);
    EXPECT_EQ(copy->transform()->position(), Vector3(1, 2, 3));
    ASSERT_EQ(copy->transform()->childCount(), 2);
    Transform* a = copy->transform()->GetChild(0);
    EXPECT_EQ(a->name(), "a");
    EXPECT_FALSE(a->gameObject()->activeSelf());
    auto* rect = dynamic_cast<RectTransform*>(a);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->sizeDelta(), Vector2(30, 40));
    // c sits at b's place, (0, 0, 5) under the root. The turn of 90 degrees about y makes that (5,
    // 0, 0), and the root's position (1, 2, 3) brings it to (6, 2, 3).
    Transform* c = copy->transform()->Find("b/c");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->position(), Vector3(6, 2, 3)) << "the child's local offset is turned by the root's rotation";

    auto* payload = copy->GetComponent<Payload>();
    ASSERT_NE(payload, nullptr);
    EXPECT_NE(payload, original->GetComponent<Payload>());
    EXPECT_EQ(payload->values, (std::vector<int>{1, 2, 3, 4}));
    // Emptying the copy's list must leave the four values of the original in place.
    payload->values.clear();
    EXPECT_EQ(original->GetComponent<Payload>()->values.size(), 4u) << "a deep copy, not shared";
    EXPECT_EQ(payload->gameObject(), copy);
    EXPECT_EQ(payload->awakes, 2) << "fields are copied as they stand, then the copy runs its own Awake";
    EXPECT_EQ(c->GetComponent<Payload>()->awakes, 2);
    EXPECT_EQ(copy->GetComponentsInChildren<Payload>(true).size(), 2u);
}

TEST_F(ObjectTest, InstantiateOfAComponentReturnsTheMatchingComponentOfTheCopy) {
    GameObject* original = BuildTree();
    Payload* source = original->transform()->Find("b/c")->GetComponent<Payload>();
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetLocalPosition({100, 0, 0});

    Payload* copy = Object::Instantiate(source, parent->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->gameObject()->name(), "c(Clone)");
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(copy->transform()->localPosition(), Vector3::zero) << "keeps the original's local placement";

    // With true the copy keeps its world position instead, whatever the offset of its new parent.
    Payload* stays = Object::Instantiate(source, parent->transform(), true);
    EXPECT_EQ(stays->transform()->position(), source->transform()->position());
}

TEST_F(ObjectTest, InstantiateUnderAnInactiveParentDefersAwake) {
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    Payload* copy = Object::Instantiate(BuildTree()->GetComponent<Payload>(), hidden->transform());
    EXPECT_EQ(copy->awakes, 1) << "the original's count, copied";
    // Activating the parent is what lets the copy's own Awake run, and it adds one to the copied
    // count.
    hidden->SetActive(true);
    EXPECT_EQ(copy->awakes, 2);
}

TEST_F(ObjectTest, InstantiateRefusesBadInputsBeforeCreatingAnything) {
    GameObject* go = GameObject::Create("a");
    GameObject::Create("child")->transform()->SetParent(go->transform());
    // The component that cannot be copied sits on a child, so the whole tree has to be examined
    // before the first object is made. The unchanged object count proves that no half-built copy
    // stays behind.
    go->transform()->GetChild(0)->gameObject()->AddComponent<Unclonable>();
    std::size_t before = Runtime::objectCount();
    EXPECT_THROW(Object::Instantiate(go), std::logic_error);
    EXPECT_EQ(Runtime::objectCount(), before);

    EXPECT_THROW(Object::Instantiate(static_cast<GameObject*>(nullptr)), std::invalid_argument);
    GameObject* dead = GameObject::Create("dead");
    // No frame passes after this, so a destroyed object must be refused at once, both as the
    // source and as the parent.
    Object::Destroy(dead);
    EXPECT_THROW(Object::Instantiate(dead), std::invalid_argument);
    EXPECT_THROW(Object::Instantiate(GameObject::Create("x"), dead->transform()), std::invalid_argument);
}

TEST_F(ObjectTest, AComponentMayProvideItsOwnClone) {
    GameObject* go = GameObject::Create("a");
    // The generation goes from 3 to 4 only if Clone was used; a plain copy would give 3.
    go->AddComponent<CustomClone>()->generation = 3;
    EXPECT_EQ(Object::Instantiate(go)->GetComponent<CustomClone>()->generation, 4);
}

TEST_F(ObjectTest, DontDestroyOnLoadMarksTheRootOfTheHierarchy) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(root->transform());
    // Any object of the hierarchy may be passed, here a child's transform, but the mark goes to
    // the topmost ancestor. Null is ignored.
    Object::DontDestroyOnLoad(child->transform());
    EXPECT_TRUE(root->dontDestroyOnLoad());
    EXPECT_FALSE(child->dontDestroyOnLoad());
    Object::DontDestroyOnLoad(nullptr);
}

TEST_F(ObjectTest, FindObjectsOfTypeWalksTheScene) {
    GameObject* tree = BuildTree();
    Payload* first = tree->GetComponent<Payload>();
    EXPECT_EQ(Object::FindObjectsOfType<Payload>().size(), 2u);
    EXPECT_EQ(Object::FindObjectOfType<Payload>(), first);
    // This also hides the Payload on c, which is active itself but has an inactive ancestor.
    // Passing true brings both back.
    tree->SetActive(false);
    EXPECT_TRUE(Object::FindObjectsOfType<Payload>().empty());
    EXPECT_EQ(Object::FindObjectsOfType<Payload>(true).size(), 2u);
    // The four are root, a, b and c, since the fixture started from an empty runtime.
    EXPECT_EQ(Object::FindObjectsOfType<GameObject>(true).size(), 4u);
}

TEST_F(ObjectTest, InstanceIdsAreUniqueAndNamesOfComponentsAreTheirObjects) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = Object::Instantiate(a);
    EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
    EXPECT_NE(a->transform()->GetInstanceID(), b->transform()->GetInstanceID());
    // A component has no name of its own, so renaming the transform renames the object.
    a->transform()->SetName("renamed");
    EXPECT_EQ(a->name(), "renamed");
}

} // namespace

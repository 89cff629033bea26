/*
 * Checks how game objects find components and each other, how activity and destruction pass down
 * the hierarchy, and what survives when a transform is replaced. Tagged components carry a label,
 * so a lookup's result can be compared as a list of strings, order included. The trees are built
 * with Child, whose call order fixes the sibling order that the expectations rely on. Destroy
 * takes effect on lookups at once, yet the tests go on reading destroyed objects through plain
 * pointers; they do so before any Runtime::Tick, since the frame is what releases them.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/MotorTest.h"

namespace {

using namespace Motor;

class Tagged : public Behaviour {
public:
    explicit Tagged(std::string label = {}) : label(std::move(label)) {}
    std::string label;
};
// Adds nothing to its base; it exists so that a lookup for Tagged has a derived type to match.
class Special : public Tagged {
public:
    using Tagged::Tagged;
};

std::vector<std::string> Labels(const std::vector<Tagged*>& found) {
    std::vector<std::string> out;
    for (Tagged* t : found)
        out.push_back(t->label);
    return out;
}

class GameObjectTest : public MotorTest::EngineTest {
protected:
    GameObject* Child(GameObject* parent, const char* name) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetParent(parent->transform(), false);
        return g;
    }
};

TEST_F(GameObjectTest, LookupsMatchThroughInheritanceInAddOrder) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Tagged>("plain");
    go->AddComponent<Special>("special");
    EXPECT_EQ(go->GetComponent<Tagged>()->label, "plain");
    EXPECT_EQ(go->GetComponent<Special>()->label, "special");
    EXPECT_EQ(Labels(go->GetComponents<Tagged>()), (std::vector<std::string>{"plain", "special"}));
    EXPECT_EQ(go->GetComponent<Camera>(), nullptr);
    EXPECT_EQ(go->GetComponent<Component>(), go->transform()) << "the transform comes first";
    // Finds the existing Special and adds nothing, so the count stays at 3: transform, "plain" and
    // "special". The Animator below is not there yet and makes it 4.
    EXPECT_EQ(go->GetOrAddComponent<Special>()->label, "special");
    EXPECT_EQ(go->componentCount(), 3);
    EXPECT_NE(go->GetOrAddComponent<Animator>(), nullptr);
    EXPECT_EQ(go->componentCount(), 4);
}

TEST_F(GameObjectTest, ChildrenLookupsFollowHierarchyOrderAndSkipInactiveUnlessAsked) {
    // root -> [a -> [a1], b (inactive) -> [b1], c]
    GameObject* root = GameObject::Create("root");
    GameObject* a = Child(root, "a");
    GameObject* a1 = Child(a, "a1");
    GameObject* b = Child(root, "b");
    GameObject* b1 = Child(b, "b1");
    GameObject* c = Child(root, "c");
    // Components are added in an order unlike the tree's, so the expected parent-before-children
    // order can come only from the hierarchy and not from the order of adding.
    for (GameObject* g : {c, b1, b, a1, a, root})
        g->AddComponent<Tagged>(g->name());
    // Switching off b also hides b1, whose own flag is still on.
    b->SetActive(false);

    EXPECT_EQ(Labels(root->GetComponentsInChildren<Tagged>()),
              (std::vector<std::string>{"root", "a", "a1", "c"}));
    EXPECT_EQ(Labels(root->GetComponentsInChildren<Tagged>(true)),
              (std::vector<std::string>{"root", "a", "a1", "b", "b1", "c"}));
    EXPECT_EQ(b->GetComponentInChildren<Tagged>(), nullptr);
    EXPECT_EQ(b->GetComponentInChildren<Tagged>(true)->label, "b");
    EXPECT_EQ(a->GetComponentInChildren<Tagged>()->label, "a") << "the object itself comes first";

    EXPECT_EQ(a1->GetComponentInParent<Tagged>()->label, "a1");
    // The lookup right after this already passes over the destroyed component and climbs from a1
    // to a, without waiting for the frame's end.
    Object::Destroy(a1->GetComponent<Tagged>());
    EXPECT_EQ(a1->GetComponentInParent<Tagged>()->label, "a");
    // The climb starts at b1, inactive through its parent, passes b, which is off itself, and ends
    // at root.
    EXPECT_EQ(b1->GetComponentInParent<Tagged>()->label, "root") << "inactive objects are skipped";
    EXPECT_EQ(b1->GetComponentInParent<Tagged>(true)->label, "b1");
    EXPECT_EQ(b1->transform()->GetComponentInParent<Tagged>(true)->label, "b1")
        << "components forward lookups";
}

TEST_F(GameObjectTest, SceneWideFindSeesOnlyLiveActiveObjects) {
    GameObject* first = GameObject::Create("first");
    GameObject* target = Child(first, "target");
    GameObject* other = GameObject::Create("second");
    GameObject* later = Child(other, "target");
    EXPECT_EQ(GameObject::Find("target"), target);
    target->SetActive(false);
    EXPECT_EQ(GameObject::Find("target"), later);
    // Turns off the parent only; `later` drops out of the search because an ancestor is inactive.
    other->SetActive(false);
    EXPECT_EQ(GameObject::Find("target"), nullptr);
    other->SetActive(true);
    Object::Destroy(later);
    EXPECT_EQ(GameObject::Find("target"), nullptr) << "destroyed objects are detached at once";
    EXPECT_EQ(GameObject::Find("first"), first);
}

TEST_F(GameObjectTest, ActivityOfAChildFollowsItsAncestors) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = Child(root, "child");
    root->SetActive(false);
    // The object's own flag and its effective state are separate: the parent's change leaves the
    // first alone and alters only the second.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    root->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
    Object::Destroy(root);
    EXPECT_FALSE(child->activeInHierarchy());
    child->SetActive(false); // ignored on a destroyed object
    // Still true from before, which shows that the call above changed nothing.
    EXPECT_TRUE(child->activeSelf());
}

TEST_F(GameObjectTest, LayersTagsAndMisuse) {
    GameObject* go = GameObject::Create("a");
    EXPECT_EQ(go->tag(), "Untagged");
    go->SetTag("MainCamera");
    EXPECT_TRUE(go->CompareTag("MainCamera"));
    EXPECT_TRUE(go->transform()->CompareTag("MainCamera"));
    go->SetLayer(31);
    EXPECT_EQ(go->layer(), 31);
    // Layers run from 0 to 31; both neighbours of that range throw.
    EXPECT_THROW(go->SetLayer(32), std::out_of_range);
    EXPECT_THROW(go->SetLayer(-1), std::out_of_range);
    // An object has exactly one transform, present from creation, so a second plain one is
    // refused. A RectTransform is accepted, as it takes the old one's place.
    EXPECT_THROW(go->AddComponent<Transform>(), std::logic_error);
    EXPECT_THROW(go->GetComponentAtIndex(5), std::out_of_range);
    Object::Destroy(go);
    EXPECT_THROW(go->AddComponent<Tagged>(), std::logic_error);
}

TEST_F(GameObjectTest, AddingARectTransformReplacesThePlainOneInPlace) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* before = Child(parent, "before");
    GameObject* go = Child(parent, "go");
    Child(parent, "after");
    GameObject* kid = Child(go, "kid");
    go->transform()->SetLocalPosition({1, 2, 3});
    // A Ref can tell that its object was destroyed, which a plain pointer could not; it turns
    // false as soon as the replacement is made.
    Ref<Transform> old = go->transform();

    RectTransform* rect = go->AddComponent<RectTransform>();
    EXPECT_EQ(go->transform(), rect);
    EXPECT_FALSE(old);
    EXPECT_EQ(rect->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(rect->parent(), parent->transform());
    // Index 1 of 0 to 2: the new transform takes over the old slot between "before" and "after"
    // and is not appended as the last child.
    EXPECT_EQ(rect->GetSiblingIndex(), 1);
    EXPECT_EQ(kid->transform()->parent(), rect);
    // The path is walked from the parent down, so this checks the links to the children as well as
    // the parent pointers checked above.
    EXPECT_EQ(parent->transform()->Find("go/kid"), kid->transform());
    EXPECT_EQ(go->AddComponent<RectTransform>(), rect) << "already one";
    EXPECT_EQ(before->transform()->GetSiblingIndex(), 0);
    Runtime::Tick(0.0f); // the old transform is released with the frame
}

} // namespace

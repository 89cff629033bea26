#include "core/scene/MonoObject.h"

#include <string>
#include <vector>

#include "tests/support/MotorTest.h"

namespace {

using Motor::GameObject;
using Motor::Transform;

class Probe : public MonoObject {
public:
    std::vector<std::string>* enables = nullptr;
    void OnEnable() override {
        if (enables != nullptr) enables->push_back(name());
    }
};
class Marker : public Motor::Behaviour {};
class OtherMarker : public Motor::Behaviour {};

GameObject* Child(GameObject* parent, const std::string& name) {
    GameObject* child = GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

// root (Probe)
//   Panel
//     Icon          <- grandchild found by the subtree search
//   Hidden (inactive)
//     Deep
//   Icon            <- direct child found by the path lookup
class MonoObjectTest : public MotorTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = GameObject::Create("root");
        probe = root->AddComponent<Probe>();
        panel = Child(root, "Panel");
        panelIcon = Child(panel, "Icon");
        hidden = Child(root, "Hidden");
        deep = Child(hidden, "Deep");
        hidden->SetActive(false);
        icon = Child(root, "Icon");
    }

    GameObject *root = nullptr, *panel = nullptr, *panelIcon = nullptr, *hidden = nullptr, *deep = nullptr,
               *icon = nullptr;
    Probe* probe = nullptr;
};

} // namespace

TEST_F(MonoObjectTest, FindChildTriesThePathFirstThenTheSubtree) {
    EXPECT_EQ(probe->FindChild("Icon"), icon->transform()) << "direct child beats the earlier grandchild";
    EXPECT_EQ(probe->FindDeepChild("Icon"), panelIcon->transform()) << "subtree order: Panel's child first";
    EXPECT_EQ(probe->FindChild("Panel/Icon"), panelIcon->transform());
    EXPECT_EQ(probe->FindChild("Icon", panel->transform()), panelIcon->transform());
    EXPECT_EQ(probe->FindChild("Deep"), deep->transform()) << "inactive objects are searched";
    EXPECT_EQ(probe->FindChild("root"), root->transform()) << "the start object itself is in the subtree";
    EXPECT_EQ(probe->FindChild("Panel/Missing"), nullptr);
    EXPECT_EQ(probe->FindChild("icon"), nullptr) << "names compare exactly";
    EXPECT_EQ(probe->FindDeepChild("Nothing", deep->transform()), nullptr);
}

TEST_F(MonoObjectTest, ComponentLookupsIncludeInactiveObjectsAndUseTheOwnTransformByDefault) {
    Marker* onDeep = deep->AddComponent<Marker>();
    Marker* onIcon = icon->AddComponent<Marker>();
    EXPECT_EQ(probe->FindChild<Marker>(), onDeep) << "hierarchy order: Hidden comes before the last Icon";
    EXPECT_EQ(probe->FindChildren<Marker>(), (std::vector<Marker*>{onDeep, onIcon}));
    EXPECT_EQ(probe->FindChild<Marker>("Icon"), onIcon);
    EXPECT_EQ(probe->FindChild<Marker>("Panel"), nullptr) << "the child exists but has no Marker";
    EXPECT_THROW(probe->FindChild<Marker>("Missing"), Motor::MissingReferenceException);
    EXPECT_EQ(probe->FindComponent<Probe>(), probe);
    EXPECT_EQ(probe->FindComponent<Marker>(), nullptr);
    EXPECT_EQ(probe->FindComponent<Marker>(icon->transform()), onIcon);

    Marker* attached = probe->AttachComponent<Marker>(panel->transform());
    EXPECT_EQ(attached->gameObject(), panel);
    EXPECT_EQ(probe->AttachComponent<Marker>(panel->transform()), attached) << "added only once";
}

TEST_F(MonoObjectTest, FindInParentStartsAtTheParentWhileTheEngineLookupIncludesSelf) {
    Marker* onRoot = root->AddComponent<Marker>();
    Marker* onPanel = panel->AddComponent<Marker>();
    EXPECT_EQ(probe->FindInParent<Marker>(panel->transform()), onRoot);
    EXPECT_EQ(probe->FindComponentInParent<Marker>(panel->transform()), onPanel);
    EXPECT_EQ(probe->FindInParent<Marker>(panelIcon->transform()), onPanel);
    EXPECT_EQ(probe->FindInParent<Marker>(), nullptr) << "the root has no parent";
    EXPECT_EQ(probe->FindInParent<OtherMarker>(panelIcon->transform()), nullptr);
    EXPECT_EQ(probe->FindInParent<Marker>(deep->transform()), onRoot) << "through an inactive parent";
}

TEST_F(MonoObjectTest, ActiveSelfIsWrittenOnlyWhenItChanges) {
    std::vector<std::string> enables;
    Probe* child = panel->AddComponent<Probe>();
    child->enables = &enables;
    child->SetActiveSelf(true);
    EXPECT_TRUE(enables.empty());
    child->SetActive(false);
    EXPECT_FALSE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    child->SetActive(true);
    EXPECT_EQ(enables, (std::vector<std::string>{"Panel"}));

    root->SetActive(false);
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
}

TEST_F(MonoObjectTest, PlacementParentingAndClone) {
    root->transform()->SetPosition({10, 0, 0});
    Probe* child = panel->AddComponent<Probe>();
    child->SetLocalPosition({1, 2, 3});
    EXPECT_EQ(child->Position(), Motor::Vector3(11, 2, 3));
    child->SetPosition({0, 0, 0});
    EXPECT_EQ(child->LocalPosition(), Motor::Vector3(-10, 0, 0));

    child->SetParent(nullptr); // keeps the world position
    EXPECT_EQ(child->LocalPosition(), Motor::Vector3(0, 0, 0));
    child->SetParent(root->transform(), false); // keeps the local position
    EXPECT_EQ(child->Position(), Motor::Vector3(10, 0, 0));

    GameObject* copy = probe->Clone();
    EXPECT_EQ(copy->name(), "root(Clone)");
    EXPECT_EQ(copy->transform()->parent(), nullptr);
    EXPECT_NE(copy->GetComponent<Probe>(), nullptr);
    EXPECT_NE(copy->transform()->Find("Panel/Icon"), nullptr);
}

TEST_F(MonoObjectTest, TheDestroyHookRunsWhenTheEngineDestroysTheComponent) {
    int hooks = 0;
    class Counting : public MonoObject {
    public:
        int* hooks = nullptr;
        void Destroy() override { ++*hooks; }
    };
    auto* counting = panel->AddComponent<Counting>();
    counting->hooks = &hooks;
    Motor::Object::DestroyImmediate(panel);
    EXPECT_EQ(hooks, 1);
}

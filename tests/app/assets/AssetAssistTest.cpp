/*
 * Object lookup, copying and reuse are tested here, from finding transforms by name to pools and a
 * loader that spreads its copies over frames. Templates come from short JSON texts, either parsed
 * directly or registered under a resource path, so no asset files are needed. The two pools differ
 * in order: the generic one hands out the object returned last, the scene one the object returned
 * first. The loader tests also check how many frames the copying takes and which template entries
 * are kept.
 */
#include "app/assets/AssetAssist.h"

#include "app/assets/AssetBundleStatusDesc.h"
#include "app/assets/AssetTypes.h"
#include "app/assets/FixedObjectLoader.h"
#include "app/assets/PoolManager.h"
#include "app/assets/Pooling.h"
#include "app/assets/PrefabGUID.h"
#include "engine/Ref.h"
#include "tests/app/AppTest.h"

namespace {

using namespace Tarnwick::Skarvo::Client;
using Motor::GameObject;
using Motor::Transform;

class AssetAssistTest : public AppTest::AppTest {
protected:
    // Without a parent the object is a root; with one it keeps its local position, because
    // SetParent is told not to preserve the world position.
    static Transform* Make(const char* name, Transform* parent = nullptr) {
        GameObject* g = GameObject::Create(name);
        if (parent != nullptr) g->transform()->SetParent(parent, false);
        return g->transform();
    }
};

TEST_F(AssetAssistTest, FindObjectPrefersNearMatchesAndEarlierSubtrees) {
    Transform* root = Make("root");
    Transform* a = Make("A", root);
    Transform* b = Make("B", root);
    Transform* deepB = Make("B", a);
    Transform* c1 = Make("C", Make("x", a));
    Transform* c2 = Make("C", b);
    // Direct children are compared before any subtree is entered, so the B beside A wins over the
    // B inside it although A comes first.
    EXPECT_EQ(AssetAssist::FindObject("B", root), b);
    EXPECT_NE(AssetAssist::FindObject("B", root), deepB);
    // This is not a search level by level. The C under B is nearer to the root, but A's subtree is
    // searched through first and holds the other C.
    EXPECT_EQ(AssetAssist::FindObject("C", root), c1);
    EXPECT_EQ(AssetAssist::FindObjects("C", root), (std::vector<Transform*>{c1, c2}));
    // The starting transform counts as a match for its own name.
    EXPECT_EQ(AssetAssist::FindObject("root", root), root);
    EXPECT_EQ(AssetAssist::FindObject("nothing", root), nullptr);
    EXPECT_TRUE(AssetAssist::FindObjects("nothing", root).empty());
    // Without a parent: anywhere, inactive objects included.
    c1->gameObject()->SetActive(false);
    EXPECT_EQ(AssetAssist::FindObject("C"), c1);
}

TEST_F(AssetAssistTest, InstantiateCopiesUnderTheParentAndLocalizes) {
    std::vector<std::string> localized;
    AssetAssist::SetLocalizer([&](Transform* t) { localized.push_back(t->name()); });
    Motor::Resources::AddText("UI_Prefabs/Event/Event_Item",
                              R"({"name": "Event_Item", "position": [1, 0, 0]})");
    Transform* parent = Make("Content");
    // The parent stands at 100 so that the two kinds of position differ: the copy must keep the
    // template's (1, 0, 0) as its local position instead of as a world position.
    parent->SetPosition({100, 0, 0});
    Transform* copy = AssetAssist::Instantiate("UI_Prefabs/Event/Event_Item", parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_EQ(copy->localPosition(), Motor::Vector3(1, 0, 0));
    auto* mono = AssetAssist::Instantiate<MonoObject>("UI_Prefabs/Event/Event_Item", parent);
    ASSERT_NE(mono, nullptr);
    EXPECT_EQ(localized.size(), 3u); // once for the plain copy, twice for the typed one
    // An unknown path gives null in both the plain and the typed form, so callers have to test the
    // result.
    EXPECT_EQ(AssetAssist::Instantiate("UI_Prefabs/Event/Missing", parent), nullptr);
    EXPECT_EQ(AssetAssist::Instantiate<MonoObject>("UI_Prefabs/Event/Missing", parent), nullptr);
    // The localizer is shared by all callers and captures a local list by reference, so it must be
    // removed before that list goes out of scope.
    AssetAssist::SetLocalizer(nullptr);
}

TEST_F(AssetAssistTest, CreateInstanceLandsInTheActiveSceneOrUnderTheParent) {
    Motor::Scene scene = Motor::SceneManager::CreateScene("Target");
    Motor::SceneManager::SetActiveScene(scene);
    Transform* loose = AssetAssist::CreateInstance("Loose");
    EXPECT_EQ(loose->gameObject()->sceneHandle(), scene.handle);
    Transform* child = AssetAssist::CreateInstance("Child", loose);
    EXPECT_EQ(child->parent(), loose);
    EXPECT_NE(AssetAssist::CreateInstance<MonoObject>("WithComponent"), nullptr);
    // The cast gives the null pointer a type, which the compiler needs to choose an overload. A
    // null source is answered with null.
    EXPECT_EQ(AssetAssist::AttachComponent<MonoObject>(static_cast<GameObject*>(nullptr)), nullptr);
    EXPECT_EQ(AssetAssist::Clone(static_cast<const GameObject*>(nullptr)), nullptr);
    Transform* clone = AssetAssist::Clone(child, loose);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->parent(), loose);
}

// ---- pools ----

struct Item : IPoolingObject {
    // Counts of the two notifications, by which the test sees that a move in or out is reported
    // exactly once.
    int out = 0;
    int in = 0;
    void OutofPool() override { ++out; }
    void IntoPool() override { ++in; }
};

TEST(PoolingTest, StackOrderAndUseListFollowTheCalls) {
    Pooling<Item> pool;
    int made = 0;
    auto create = [&] {
        ++made;
        return std::make_shared<Item>();
    };
    // Three items are created and stacked; the request for none that follows adds nothing, so the
    // creator has run three times.
    pool.Ready(3, create);
    pool.Ready(0, create);
    EXPECT_EQ(made, 3);
    auto last = pool.Stack().back();
    auto first = pool.Pop(create);
    EXPECT_EQ(first, last); // the last created comes out first
    // Filling the pool already counts as going in, so an item has one entry and one exit after its
    // first use.
    EXPECT_EQ(first->in, 1);
    EXPECT_EQ(first->out, 1);
    auto second = pool.Pop(create);
    EXPECT_EQ(pool.UsingPool, (std::vector<std::shared_ptr<Item>>{first, second}));

    pool.Push(first);
    // The item is in the stack already, so the second call changes nothing. Without that check it
    // could be handed out to two users at once.
    pool.Push(first);
    EXPECT_EQ(first->in, 2); // once more, not twice
    EXPECT_EQ(pool.UsingPool.size(), 1u);

    auto third = pool.Pop(create);
    EXPECT_EQ(third, first);
    // The use list is now second, then third, since third was taken out after it. Returning them
    // in that order leaves third on top.
    pool.PushAll();
    EXPECT_TRUE(pool.UsingPool.empty());
    EXPECT_EQ(pool.Stack().back(), third); // the later one in hand-out order is on top

    auto stranger = std::make_shared<Item>();
    pool.Push(stranger); // never handed out: adopted all the same
    EXPECT_EQ(pool.Stack().back(), stranger);

    auto used = pool.Pop(create);
    // The item popped here is the stranger. Remove takes it off the use list without stacking it,
    // so the pool gives it up entirely.
    pool.Remove(used);
    EXPECT_TRUE(pool.UsingPool.empty());
    EXPECT_NE(pool.Stack().back(), used);
}

TEST(PrefabGUIDTest, EqualByGuidText) {
    PrefabGUID a("abc"), b("abc"), c("abd");
    EXPECT_EQ(a, b);
    // Equal identifiers need equal hashes, or a hashed lookup would miss a key that was built
    // separately from the same text.
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_FALSE(a == c);
    EXPECT_EQ(a.GetAssetPath(), "");
}

TEST_F(AssetAssistTest, PoolManagerReusesHiddenCopiesAndResetsReturnedOnes) {
    Transform* templ = Make("Row");
    auto* pool = GameObject::Create("Pool")->AddComponent<PoolManager>();
    Transform* list = Make("List");
    // A pull before a template is set returns null and logs an error.
    EXPECT_EQ(pool->PullObject(list), nullptr);
    EXPECT_TRUE(log.Contains(Tarnwick::Skarvo::LogLevel::Error,
                             "====== Error - PoolManager::PullObject - Not Setup Manager - (Prefab NULL)"));
    pool->SetupPool(templ);

    Transform* one = pool->PullObject(list);
    Transform* two = pool->PullObject(list);
    EXPECT_EQ(one->name(), "Row(Clone)");
    EXPECT_EQ(one->parent(), list);
    // Changed on purpose, so that the scale of 1 seen after the return proves a reset.
    one->SetLocalScale({3, 3, 3});
    pool->ReturnObject(one);
    pool->ReturnObject(two);
    // Returned objects are renamed, hidden and kept as children of the pool, which is how they are
    // counted.
    EXPECT_EQ(pool->Count(), 2);
    EXPECT_EQ(one->name(), "[Return Object]");
    EXPECT_FALSE(one->gameObject()->activeSelf());
    EXPECT_EQ(one->localScale(), Motor::Vector3::one);

    EXPECT_EQ(pool->PullObject(list), one); // the first child comes back first
    EXPECT_TRUE(one->gameObject()->activeSelf());
    // Reuse makes the object active again but does not restore its name, so a caller that depends
    // on the name has to set it.
    EXPECT_EQ(one->name(), "[Return Object]");
    EXPECT_EQ(pool->PullObject(list), two);
    // Both returned objects are out again, so the pool has to make a new copy from the template.
    Transform* fresh = pool->PullObject(list);
    EXPECT_NE(fresh, one);
    EXPECT_NE(fresh, two);

    Transform* stranger = Make("Stranger");
    // An object the pool did not create is taken in like any other and raises the count from 0 to
    // 1.
    pool->ReturnObject(stranger);
    EXPECT_EQ(pool->Count(), 1);
}

TEST_F(AssetAssistTest, FixedObjectLoaderCopiesOnePerFrame) {
    auto* loader = GameObject::Create("Loader")->AddComponent<FixedObjectLoader>();
    auto tree = Motor::Prefab::Parse(R"({"name": "Tree"})", "t");
    auto rock = Motor::Prefab::Parse(R"({"name": "Rock"})", "r");
    EXPECT_FALSE(loader->Has(tree));
    loader->InsertLoadedPrefabs(tree);
    loader->InsertLoadedPrefabs(rock);
    // Tree is inserted twice and stays twice in the list, so three copies are expected and not
    // two.
    loader->InsertLoadedPrefabs(tree);
    // This Rock was parsed separately, so the match does not depend on being the same prefab
    // object.
    EXPECT_TRUE(loader->Has(Motor::Prefab::Parse(R"({"name": "Rock"})", "other")));

    bool finished = false;
    struct Waiter : Motor::Behaviour {
        // The pointers are passed as parameters because a coroutine keeps its parameters while it
        // is suspended.
        Motor::Routine Run(FixedObjectLoader* l, bool* done) {
            co_await l->LoadPrefabs();
            *done = true;
        }
    };
    auto* waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
    waiter->StartCoroutine(waiter->Run(loader, &finished));
    // Starting the coroutine runs it up to its first wait, so one copy exists before any frame has
    // passed. Two more frames bring the rest, and the waiter resumes only in the frame after the
    // third copy.
    EXPECT_EQ(loader->transform()->childCount(), 1);
    Frames(1);
    EXPECT_EQ(loader->transform()->childCount(), 2);
    Frames(1);
    EXPECT_EQ(loader->transform()->childCount(), 3);
    EXPECT_FALSE(finished);
    Frames(1);
    EXPECT_TRUE(finished);
    EXPECT_EQ(loader->transform()->GetChild(0)->name(), "Tree(Clone)");

    // This way makes all three copies in one call and adds them behind the earlier ones, giving 6.
    // Their names lack the "(Clone)" ending of the stepwise copies.
    loader->CreatePrefabs();
    EXPECT_EQ(loader->transform()->childCount(), 6);
    EXPECT_EQ(loader->transform()->GetChild(3)->name(), "Tree");
    loader->CleareLoadedPrefabs();
    EXPECT_FALSE(loader->Has(tree));
}

TEST(AssetBundleStatusDescTest, MessagesByKind) {
    EXPECT_EQ(AssetBundleStatusDesc::GetFastDownloadDesc(0.5f, 10).GetMessage(), "Downloading...");
    EXPECT_EQ(AssetBundleStatusDesc::GetConnectingDesc(0).GetMessage(), "Connecting...");
    EXPECT_EQ(AssetBundleStatusDesc::GetLoadDesc(0).GetMessage(), "Loading...");
    // A status text is passed through unchanged, an empty one included, whereas the other kinds
    // have fixed messages.
    EXPECT_EQ(AssetBundleStatusDesc::GetStatusDesc("").GetMessage(), "");
    EXPECT_EQ(AssetBundleStatusDesc::GetStatusDesc("Patch 3").GetMessage(), "Patch 3");
    auto desc = AssetBundleStatusDesc::GetLoadDesc(0.2f);
    // Raises the progress from 0.2 to the full 1.
    desc.MakeProgressHighest();
    EXPECT_EQ(desc.Progress, 1.0f);
}

// A scene template that names the loader gets it with its templates, written in place or named by path; an
// entry that is no template, or a path that names none, is left out.
TEST_F(AssetAssistTest, ASceneTemplateNamingTheFixedObjectLoaderGetsItWithItsTemplates) {
    // The loader's type must be registered before the scene is parsed and instantiated, or its
    // name in the template would mean nothing.
    AssetTypes::Register();
    Motor::Resources::AddText("UI_Prefabs/Props/Bush", R"({"name": "Bush"})");
    // Of the five entries the number 7 and the path without a template drop out. The remaining
    // three close up in their order, so Bush is at index 1 below.
    auto scene = Motor::Prefab::Parse(R"({"name": "Scene", "children": [{"name": "Fixed", "components": [
        {"type": "FixedObjectLoader", "fields": {"LoadedPrefabs": [{"name": "Tree"}, 7, "UI_Prefabs/Props/Bush",
         "UI_Prefabs/Props/None", {"name": "Rock"}]}}]}]})",
                                      "scene");
    ASSERT_TRUE(scene);
    GameObject* made = scene->Instantiate();
    made->SetActive(true);
    // The argument includes inactive objects in the search.
    auto* loader = made->GetComponentInChildren<FixedObjectLoader>(true);
    ASSERT_NE(loader, nullptr) << "the type is known to templates";
    ASSERT_TRUE(loader->LoadedPrefabs);
    ASSERT_EQ(loader->LoadedPrefabs->size(), 3u);
    loader->CreatePrefabs();
    ASSERT_EQ(loader->transform()->childCount(), 3);
    EXPECT_EQ(loader->transform()->GetChild(0)->name(), "Tree");
    EXPECT_EQ(loader->transform()->GetChild(1)->name(), "Bush");
    EXPECT_EQ(loader->transform()->GetChild(2)->name(), "Rock");
}

} // namespace

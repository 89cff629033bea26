/*
 * Checks how screens find and wrap the engine components below them, how they block input and go
 * grey, and how layers and binders keep track of UI objects. The screen tests share one root node
 * with a Screen on it and hang their own children below it before they call a Find method. The
 * popup tests at the end use small stand-alone popups and the binder template, without that root.
 */
#include "core/scene/UIMonoObject.h"

#include "app/scenes/UILayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Toggle.h"
#include "tests/ui/UITest.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/LabelButton.h"
#include "ui/controls/Toggle.h"
#include "ui/controls/UIBinder.h"
#include "ui/controls/UIBlocking.h"
#include "ui/controls/UICanvasObject.h"
#include "ui/controls/UINonBlockComponent.h"
#include "ui/effects/UIEffectGrayScale.h"

namespace {

using namespace Tarnwick::Skarvo::Client;

// Adds nothing to its base, but gives the tests a distinct type, which the binder test needs as a
// key.
class Screen : public UIMonoObject {};

class UIMonoObjectTest : public UITest::UITest {
protected:
    void SetUp() override {
        // Must come first: it resets the runtime, and the nodes built below have to belong to the
        // runtime after that reset.
        UITest::SetUp();
        root = Node("Screen");
        screen = root->AddComponent<Screen>();
    }
    Motor::GameObject* root = nullptr;
    Screen* screen = nullptr;
};

TEST_F(UIMonoObjectTest, FindGivesTheSameWrapperOnceBoundAndNullForMissingParts) {
    Motor::GameObject* title = Node("Title", root->transform());
    title->AddComponent<Motor::Text>()->SetText("hello");
    Label* first = screen->FindLabel("Title", nullptr);
    ASSERT_NE(first, nullptr);
    // The first call puts a wrapper on the child and later calls return that one, so handlers and
    // state held by a wrapper survive repeated lookups.
    EXPECT_EQ(screen->FindLabel("Title", nullptr), first);
    EXPECT_EQ(first->Text(), "hello");
    EXPECT_EQ(screen->FindLabel("Missing", nullptr), nullptr);
    Node("Plain", root->transform());
    EXPECT_EQ(screen->FindLabel("Plain", nullptr), nullptr) << "a child without a text";
    Motor::GameObject* deep = Node("Deep", Node("Holder", root->transform())->transform());
    deep->AddComponent<Motor::Text>();
    EXPECT_NE(screen->FindLabel("Deep", nullptr), nullptr) << "found by name anywhere below";

    Motor::GameObject* ok = Node("Ok", root->transform());
    ok->AddComponent<Motor::Button>();
    // FindButton asks for the base type Button, so this LabelButton satisfies it and no second
    // wrapper is added to the node.
    auto* caption = ok->AddComponent<LabelButton>();
    EXPECT_EQ(screen->FindButton("Ok"), caption) << "a derived wrapper already there counts";
}

TEST_F(UIMonoObjectTest, FindToggleFallsBackToTheOwnToggleAndFindLabelsKeepsEmptyEntries) {
    root->AddComponent<Motor::Toggle>();
    // No child has this name, but the screen's own node carries a Toggle, so that one is wrapped
    // instead of returning null.
    Toggle* own = screen->FindToggle("NoSuchChild");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->gameObject(), root);

    for (const char* n : {"Row", "Row", "Row"})
        Node(n, root->transform());
    // Only the rows at index 0 and 2 get a text. The result keeps a null at index 1, so positions
    // in the list still match the rows and callers must check each entry.
    root->transform()->GetChild(0)->gameObject()->AddComponent<Motor::Text>();
    root->transform()->GetChild(2)->gameObject()->AddComponent<Motor::Text>();
    auto labels = screen->FindLabels("Row", root->transform());
    ASSERT_TRUE(labels.has_value());
    ASSERT_EQ(labels->size(), 3u);
    EXPECT_NE((*labels)[0], nullptr);
    EXPECT_EQ((*labels)[1], nullptr);
    EXPECT_NE((*labels)[2], nullptr);
    // No match at all gives an empty optional, not an empty list, whereas FindButtons below
    // returns a plain list of size 0.
    EXPECT_FALSE(screen->FindLabels("Nothing", root->transform()).has_value());
    EXPECT_EQ(screen->FindButtons(root->transform()).size(), 0u);
}

TEST_F(UIMonoObjectTest, CanvasSortingOrders) {
    auto* canvas = root->AddComponent<Motor::Canvas>();
    canvas->SetSortingOrder(7);
    auto* object = root->AddComponent<UICanvasObject>();
    // SortingOrder reads only the cached canvas and does not look for one; UICanvas() fills that
    // cache.
    EXPECT_EQ(object->SortingOrder(), 0) << "nothing cached yet";
    object->UICanvas();
    EXPECT_EQ(object->SortingOrder(), 7);

    Motor::Canvas* other = MakeCanvas("Other", 7);
    // Upper means one above the other canvas: 7 + 1 = 8.
    object->SetUpperSortingOrder(other);
    EXPECT_EQ(canvas->sortingOrder(), 8);
    // One above 3 would be 4, less than the current 8, so the order stays.
    other->SetSortingOrder(3);
    object->SetUpperSortingOrder(other);
    EXPECT_EQ(canvas->sortingOrder(), 8) << "never lowered";
    other->SetSortingOrder(8);
    // Under means one below: 8 - 1 = 7. The null that follows leaves the order alone.
    object->SetUnderSortingOrder(other);
    EXPECT_EQ(canvas->sortingOrder(), 7);
    object->SetUnderSortingOrder(nullptr);
    EXPECT_EQ(canvas->sortingOrder(), 7);
    // Destroy drops the cached canvas, so the order reads as 0 again although the Motor::Canvas
    // was set to 7.
    object->Destroy();
    EXPECT_EQ(object->SortingOrder(), 0);
}

TEST_F(UIMonoObjectTest, BlockingSkipsUnblockableSubtreesAndMasksAndRestoresRecordedHits) {
    Motor::Canvas* canvas = MakeCanvas("Canvas");
    root->transform()->SetParent(canvas->transform(), false);
    auto* back = root->AddComponent<Motor::Image>();
    Motor::GameObject* deaf = Node("Deaf", root->transform());
    auto* deafImage = deaf->AddComponent<Motor::Image>();
    // Already deaf before the block, so this value has to be recorded; setting all targets to true
    // on release would make it catch input.
    deafImage->raycastTarget = false;
    Motor::GameObject* masked = Node("Masked", root->transform());
    masked->AddComponent<Motor::Image>();
    masked->AddComponent<Motor::Mask>();
    Motor::GameObject* free = Node("Free", root->transform());
    free->AddComponent<UINonBlockComponent>();
    Motor::GameObject* freeButton = Node("FreeButton", free->transform());
    auto* freeImage = freeButton->AddComponent<Motor::Image>();

    screen->SetIsEnabled(false);
    EXPECT_FALSE(screen->IsEnabled());
    EXPECT_FALSE(back->raycastTarget);
    EXPECT_TRUE(freeImage->raycastTarget) << "under UINonBlockComponent";
    // The two items are the images on the root and on Deaf. The subtree under Free is skipped as
    // well, which is why its button keeps its raycast target.
    EXPECT_EQ(screen->Blocking()->blockingItems.size(), 2u) << "the masked part is not collected";
    EXPECT_NE(back->material()->shader()->name(), "UI/Default") << "blocked parts go grey";
    EXPECT_FALSE(Motor::EventSystem::RaycastAll({0, 0}).empty()) << "the free button is still hit";

    screen->SetIsEnabled(true);
    EXPECT_TRUE(screen->IsEnabled());
    EXPECT_TRUE(back->raycastTarget);
    EXPECT_FALSE(deafImage->raycastTarget) << "back to what it was when collected";
    EXPECT_EQ(back->material()->shader()->name(), "UI/Default");

    screen->SetIsGrayScaled(true);
    EXPECT_TRUE(screen->IsGrayScaled());
    EXPECT_TRUE(back->raycastTarget) << "grey alone keeps input";
    // Blocking and unblocking share the material with the grey look, so a full cycle ends on the
    // default shader, whatever SetIsGrayScaled set before.
    screen->SetIsEnabled(false);
    screen->SetIsEnabled(true);
    EXPECT_EQ(back->material()->shader()->name(), "UI/Default")
        << "unblocking removes a grey look set before";
}

TEST_F(UIMonoObjectTest, ClonesDoNotKeepReferencesIntoTheOriginal) {
    Motor::GameObject* title = Node("Title", root->transform());
    title->AddComponent<Motor::Text>()->SetText("one");
    auto* button = root->AddComponent<Motor::Button>();
    auto* wrapper = screen->FindButton();
    int clicks = 0;
    wrapper->Click.Add([&](void*, Tarnwick::Skarvo::EventArgs<>&) { ++clicks; });
    screen->FindLabel("Title", nullptr);
    // The copy is made after the button and label wrappers were bound, because only then are there
    // references that a copy could carry over.
    Motor::GameObject* copy = Motor::Object::Instantiate(root, nullptr, false);
    auto* copiedButton = copy->GetComponent<Motor::Button>();
    ASSERT_NE(copiedButton, button);
    copiedButton->onClick.Invoke();
    EXPECT_EQ(clicks, 0) << "the copy's button does not click the original's wrapper";
    button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIMonoObjectTest, LayerRaisesMinimizedBeforeItTurnsInactive) {
    auto* layer = Node("Main")->AddComponent<UILayer>();
    EXPECT_TRUE(layer->Activate);
    std::vector<bool> seen;
    // Both handlers store Activate as it is while the event runs. Minimized sees true and Restored
    // sees false, so each event is raised before the flag changes.
    layer->Minimized.Add([&](void*, Tarnwick::Skarvo::EventArgs<>&) { seen.push_back(layer->Activate); });
    layer->Restored.Add([&](void*, Tarnwick::Skarvo::EventArgs<>&) { seen.push_back(layer->Activate); });
    layer->Minimize();
    EXPECT_FALSE(layer->Activate);
    layer->Restore();
    EXPECT_TRUE(layer->Activate);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    // This child has no UICanvasObject, so the list below holds the panel alone.
    Node("NoCanvas", layer->transform());
    auto* panel = Node("Panel", layer->transform())->AddComponent<UICanvasObject>();
    EXPECT_EQ(layer->GetUICanvasObjects(), (std::vector<UICanvasObject*>{panel}));
}

TEST_F(UIMonoObjectTest, BinderKeepsTheFirstBindingPerType) {
    UIBinder<UIMonoObject> binder;
    auto* a = Node("A")->AddComponent<Screen>();
    auto* b = Node("B")->AddComponent<Screen>();
    // The key is the static type of the argument, here Screen. The second Screen is refused and
    // the first stays bound.
    EXPECT_TRUE(binder.Add(a));
    EXPECT_FALSE(binder.Add(b));
    EXPECT_EQ(binder.Get<Screen>(), a);
    EXPECT_EQ(binder.Get<UICanvasObject>(), nullptr);
    // Naming the type explicitly binds b under UIMonoObject, a different key from Screen, so it
    // does not collide with a.
    EXPECT_TRUE(binder.Add<UIMonoObject>(b));
    EXPECT_EQ(binder.Get<UIMonoObject>(), b);
    // The binder still has its entry for Screen, but Get must not hand out the destroyed object,
    // so callers see null.
    Motor::Object::DestroyImmediate(a->gameObject());
    EXPECT_EQ(binder.Get<Screen>(), nullptr) << "a destroyed screen reads as none";
}

} // namespace

#include "ui/controls/PopupUIBinder.h"

namespace {

using namespace Tarnwick::Skarvo::Client;

// Supplies what the binder uses of a popup, IsOpen and ClosePopupMenu, and counts the closes.
struct FakePopup : UIMonoObject {
    bool IsOpen = false;
    int closes = 0;
    void ClosePopupMenu() {
        ++closes;
        IsOpen = false;
    }
};
// A type of its own, since a binder keeps one binding per type and both popups have to be in it.
struct OtherPopup : FakePopup {};

class PopupUIBinderTest : public UITest::UITest {};

TEST_F(PopupUIBinderTest, ChecksActsAndClosesOnlyOpenPopups) {
    BasicPopupUIBinder<FakePopup> binder;
    auto* open = Motor::GameObject::CreateUI("Open")->AddComponent<FakePopup>();
    auto* closed = Motor::GameObject::CreateUI("Closed")->AddComponent<OtherPopup>();
    open->IsOpen = true;
    binder.Add(open);
    binder.Add(closed);
    int asked = 0;
    // True as soon as one popup matches. Only the upper limit of two questions is checked, so the
    // search may stop at the first match or ask both.
    EXPECT_TRUE(binder.Check([&](FakePopup& p) {
        ++asked;
        return p.IsOpen;
    }));
    EXPECT_FALSE(binder.Check([](FakePopup& p) { return p.closes > 0; }));
    int acted = 0;
    // The condition picks the closed popup alone, so the action runs once.
    binder.ConditionalAction([](FakePopup& p) { return !p.IsOpen; }, [&](FakePopup&) { ++acted; });
    EXPECT_EQ(acted, 1);
    binder.Close();
    EXPECT_EQ(open->closes, 1);
    EXPECT_EQ(closed->closes, 0) << "a closed popup is left alone";
    EXPECT_EQ(binder.Get<OtherPopup>(), closed);
    EXPECT_LE(asked, 2);
}

} // namespace

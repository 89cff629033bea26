/*
 * Tests UI that belongs to a scene model or a screen position: a context menu that closes on
 * Escape, a two-button menu that goes with a click, and a canvas that sets reusable badges above
 * slots. Slot serves as the model and as the source of the building key. Badge carries the use
 * flag that lets the canvas give it to another slot.
 */
#include "app/scenes/Model.h"
#include "engine/ui/Text.h"
#include "tests/ui/popups/PopupTest.h"
#include "ui/popups/UIContextMenu.h"
#include "ui/popups/UIFreeCanvas.h"
#include "ui/popups/UITooltipMenu.h"

namespace {

using namespace PopupTest;

// Has both bases so that the menu can match it by pointer and by building key; a plain Model has
// no key to compare.
class Slot : public Tarnwick::Skarvo::Client::Scenes::Model, public IBuildingKeyModel {
public:
    int32_t key = 0;
    int32_t BuildingKey() const override { return key; }
    Tarnwick::Skarvo::Client::Scenes::Model* BuildingModel() { return this; }
};

class Badge : public UIMonoObject {
public:
    bool IsUse() const { return inUse; }
    void SetActive(bool active) override {
        UIMonoObject::SetActive(active);
        // The use flag follows the active state, so hiding a badge is what frees it. slot and
        // onClick keep their old values until the next Show.
        inUse = active;
    }
    void Show(Slot* target, std::function<void(Slot*)> action) {
        slot = target;
        onClick = std::move(action);
    }
    Slot* TargetObject() const { return slot; }
    bool inUse = false;
    Slot* slot = nullptr;
    std::function<void(Slot*)> onClick;
};

class FreeCanvas : public UIFreeCanvas<Badge, Slot> {};
class RingMenu : public UIContextMenu {};

class MenusTest : public ::PopupTest::PopupTest {};

TEST_F(MenusTest, ContextMenusShowOverTheirModelAndHideOnEscape) {
    Motor::GameObject* g = Node("Menu");
    g->AddComponent<Motor::Canvas>();
    auto* menu = g->AddComponent<RingMenu>();
    ASSERT_NE(menu->Parent.Get(), nullptr);
    EXPECT_EQ(menu->Parent.Get()->name(), "[ContextRoot]");
    EXPECT_EQ(menu->UICanvas()->sortingOrder(), -5);
    EXPECT_FALSE(g->activeSelf()) << "hidden after creation";

    Slot* slot = Node("Slot")->AddComponent<Slot>();
    slot->key = 42;
    // Setting a model also shows the menu and registers the first escape action, so the extra Show
    // below makes two.
    menu->SetCurrentStructureModel(slot);
    EXPECT_TRUE(menu->IsShow);
    EXPECT_TRUE(g->activeSelf());
    EXPECT_TRUE(menu->EqualsModel(slot));
    EXPECT_TRUE(menu->EqualsModel(42));
    EXPECT_FALSE(menu->EqualsModel(41));
    EXPECT_EQ(menu->Parent.Get()->anchoredPosition(), Motor::Vector2()) << "no world camera: the centre";

    // Show twice: two escape actions; Hide takes the second, the first hides the hidden menu again.
    menu->Show();
    EXPECT_EQ(escapes.size(), 2u);
    menu->Hide(true);
    EXPECT_EQ(escapes.size(), 1u);
    EXPECT_TRUE(menu->EqualsModel(slot)) << "Hide(true) keeps the target";
    Escape();
    EXPECT_FALSE(menu->IsShow);
    EXPECT_FALSE(menu->EqualsModel(slot)) << "the escape's hide clears";
    // Escape runs the action without taking it off the list. Taking it off is part of hiding a
    // menu that is shown, and this one was already hidden, so one entry remains.
    EXPECT_EQ(escapes.size(), 1u) << "nothing more to remove for a hidden menu";

    auto* plain = Node("Plain")->AddComponent<Tarnwick::Skarvo::Client::Scenes::Model>();
    menu->SetCurrentStructureModel(plain);
    EXPECT_FALSE(menu->EqualsModel(42)) << "neither a slot nor a building";
    // A null model is accepted and hides the menu.
    menu->SetCurrentStructureModel(nullptr);
    EXPECT_FALSE(g->activeSelf());
}

TEST_F(MenusTest, TheTwoButtonMenuGoesWithAnyButton) {
    const std::string menuTemplate =
        R"({"name": "Tooltip_Menu_2set", "ui": true, "components": [{"type": "Canvas"}],
        "children": [)" +
        ButtonNode("01_btn") + "," + ButtonNode("02_btn") + "," + ButtonNode("entire_blank_btn") +
        R"(, {"name": "Menu", "ui": true}]})";
    Motor::Resources::AddText(UITooltipMenu::AssetPath, menuTemplate);
    int left = 0, right = 0;
    // Loads a new menu each time, because a click destroys the one it was made on.
    auto open = [&] {
        UITooltipMenu* menu = UI()->LoadUI<UITooltipMenu>(UITooltipMenu::AssetPath);
        menu->Init(
            "Remove", "Strengthen", [&] { ++left; }, [&] { ++right; }, Motor::Vector3(10, 20, 0));
        return menu;
    };
    UITooltipMenu* menu = open();
    EXPECT_EQ(menu->FindChild("Menu")->position(), Motor::Vector3(10, 20, 0));
    EXPECT_EQ(menu->FindChild("01_btn/Text")->gameObject()->GetComponent<Motor::Text>()->text(), "Remove");
    // The Ref turns null when its object is destroyed, while the raw menu pointer must not be used
    // after the click.
    Motor::Ref<UITooltipMenu> ref(menu);
    menu->FindButton("entire_blank_btn")->MGUIButton()->onClick.Invoke();
    EXPECT_FALSE(ref.Get() != nullptr) << "destroyed";
    EXPECT_EQ(left + right, 0) << "the blank button runs neither action";
    menu = open();
    ref = menu;
    menu->FindButton("02_btn")->MGUIButton()->onClick.Invoke();
    EXPECT_EQ(right, 1);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(MenusTest, TheFreeCanvasReusesABadgeNoLongerInUse) {
    Motor::GameObject* g = Node("FreeCanvas");
    Node("Frame", g->transform());
    auto* canvas = g->AddComponent<FreeCanvas>();
    // Frame serves as the pattern for the badges, so it must not appear as a badge itself.
    EXPECT_FALSE(canvas->FindChild("Frame")->gameObject()->activeSelf()) << "the template is hidden";
    Slot* a = Node("A")->AddComponent<Slot>();
    Slot* b = Node("B")->AddComponent<Slot>();
    Slot* clicked = nullptr;
    canvas->SetClickAction([&](Slot* s) { clicked = s; });
    canvas->Show(a);
    canvas->RemoveFreeConstruction(a);
    EXPECT_EQ(canvas->UseCount(), 0);
    canvas->Show(b);
    EXPECT_EQ(canvas->IconCount(), 1u) << "the same badge serves B";
    EXPECT_EQ(canvas->UseCount(), 1);
    // B still holds the first badge, so A cannot get it back and a second one is made.
    canvas->Show(a);
    EXPECT_EQ(canvas->IconCount(), 2u);
    canvas->RemoveFreeConstruction(Node("C")->AddComponent<Slot>());
    EXPECT_EQ(canvas->UseCount(), 2) << "no badge for that slot: nothing";
    // Stands in for the camera projection and returns the world position unchanged: B at (5, 7)
    // projects to (5, 7), and the offset of 100 makes the badge's position (5, 107).
    canvas->SetWorldToScreenPosAction([](Motor::Vector3 w, Motor::Vector2) { return w; });
    b->transform()->SetPosition({5, 7, 0});
    canvas->UpdateTargetModel();
    Badge* forB = nullptr;
    // The canvas now has two badges, so the one for B is picked out by its target.
    for (Badge* badge : canvas->FindChildren<Badge>())
        if (badge->TargetObject() == b) forB = badge;
    ASSERT_NE(forB, nullptr);
    EXPECT_EQ(forB->RectTransform()->anchoredPosition(), Motor::Vector2(5, 107)) << "100 above its building";
    forB->onClick(forB->TargetObject());
    EXPECT_EQ(clicked, b) << "the badge calls the canvas's action with its slot";
}

} // namespace

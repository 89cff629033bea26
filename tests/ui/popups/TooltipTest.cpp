/*
 * Follows a tooltip from a click on a widget to its closing. A presenter finds the content on its
 * own node or an ancestor, picks the tooltip for its kind and attaches it; the tooltip binds the
 * content, places its panel within the screen and lets go at the next touch, on Detach or when the
 * widget is destroyed. Touches are scripted frame by frame, so the order of MouseDown, Frames and
 * input.Next() matters. The last case covers auto-ordered panels, the popup binder and the icon
 * finders.
 */
#include "ui/popups/Tooltip.h"
#include "engine/Screen.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/ui/popups/PopupTest.h"
#include "ui/effects/UIPrefabInstantiator.h"
#include "ui/popups/AutoOrderController.h"
#include "ui/popups/PopupUIBinder.h"
#include "ui/popups/TooltipPresenter.h"

namespace {

using namespace PopupTest;

// A widget that is its own content and anchor. Setting id to 0 turns it into one that ItemTip
// refuses to show.
class Cell : public MonoObject, public ITooltipContent {
public:
    int id = 1;
    std::pair<std::optional<std::string>, std::optional<std::string>> GetNameDescTuple() override {
        return {"name", std::nullopt};
    }
    Motor::Transform* GetAnchorTransform() override { return transform(); }
    int32_t GetID() override { return id; }
};

class ItemTip : public Tooltip {
public:
    void Awake() override {
        Tooltip::Awake();
        // Must be set before the tooltip is placed, as the panel is what gets moved and measured.
        TooltipPanel = dynamic_cast<Motor::RectTransform*>(FindChild("Panel"));
    }
    void SetLocation() override { PlaceInsideScreen(GetBestAnchorWorldPosition()); }
    // False makes the tooltip stay hidden and unattached, which the case with id 0 relies on.
    bool BindContent() override { return Content() != nullptr && Content()->GetID() > 0; }
};
// A type of its own, so that the hero skill tooltip is a separate instance from the item tooltip.
class SkillTip : public ItemTip {};

// Runs an action once, in the next frame's updates (where the event system delivers clicks).
class InFrame : public MonoObject {
public:
    std::function<void()> action;
    void Update() override {
        // The action is emptied before it runs, so later frames find nothing left to do.
        if (action) std::exchange(action, nullptr)();
    }
};

class TooltipTest : public ::PopupTest::PopupTest {
protected:
    void SetUp() override {
        ::PopupTest::PopupTest::SetUp();
        // The common easel covers the screen: world points are screen pixels, 0 to 1080 and 0 to 1920.
        Motor::Screen::SetResolution(1080, 1920);
        Frames(1, 0.02f);
        const char* tip = R"({"name": "Tooltip", "ui": true, "components": [{"type": "Canvas"}],
                              "children": [{"name": "Panel", "ui": true}]})";
        Motor::Resources::AddText("UI_Prefabs/Common/Tooltip_Icon", tip);
        Motor::Resources::AddText("UI_Prefabs/Hero/Tooltip_01_Skill", tip);
        // The types are set before the loop below first asks for the tooltips.
        UI()->SetItemTooltipType<ItemTip>();
        UI()->SetHeroSkillTooltipType<SkillTip>();
        for (Tooltip* t : {UI()->ItemTooltip(), UI()->HeroSkillTooltip()}) {
            // A known size makes the edge sums checkable: the panel reaches 150 to each side and
            // 100 up and down from its middle.
            t->TooltipPanel.Get()->SetSizeDelta(Motor::Vector2(300, 200));
        }
    }
    // A widget 100 × 100 at a world point, with a presenter of a kind.
    static TooltipPresenter* Widget(Motor::Vector3 at, TooltipContentTypes kind, Cell** cell = nullptr) {
        Motor::GameObject* g = Node("Cell");
        // Half of this height, 50, is how far the tooltip is raised above the widget's position.
        Rect(g)->SetSizeDelta(Motor::Vector2(100, 100));
        g->transform()->SetPosition(at);
        Cell* c = g->AddComponent<Cell>();
        if (cell != nullptr) *cell = c;
        auto* presenter = g->AddComponent<TooltipPresenter>();
        presenter->ContentType = kind;
        return presenter;
    }
    // Calls the presenter directly, without a touch in the input script. A case that needs touch
    // and click in one frame runs this from InFrame.
    static void Click(TooltipPresenter* p) {
        Motor::PointerEventData click;
        p->OnPointerClick(click);
    }
    static Motor::Rect PanelRect(Tooltip* t) {
        return Motor::RectTransformUtility::WorldRect(*t->TooltipPanel.Get());
    }

    Motor::InputScript input;
};

TEST_F(TooltipTest, OneTooltipPerKindMovesToTheClickedWidget) {
    Cell* first = nullptr;
    Cell* second = nullptr;
    TooltipPresenter* a = Widget({0, 0, 0}, TooltipContentTypes::Item, &first);
    TooltipPresenter* b = Widget({100, 100, 0}, TooltipContentTypes::Item, &second);
    Click(a);
    Tooltip* item = UI()->ItemTooltip();
    EXPECT_TRUE(item->Attached);
    EXPECT_EQ(item->Content(), first);
    Click(b);
    EXPECT_EQ(item->Content(), second) << "the single item tooltip moves to the second widget";
    // The widget stands at y 100 and half its height is 50. The panel then reaches down to 50,
    // still on the screen, so no clamping hides the raise.
    EXPECT_FLOAT_EQ(item->TooltipPanel.Get()->position().y, 150.0f) << "raised by half the anchor's height";

    TooltipPresenter* skill = Widget({0, 0, 0}, TooltipContentTypes::HeroSkill);
    TooltipPresenter* gear = Widget({0, 0, 0}, TooltipContentTypes::EquipmentItem);
    EXPECT_EQ(skill->GetTooltip(), UI()->HeroSkillTooltip());
    // Equipment shares the item tooltip; the kinds do not map one to one to instances.
    EXPECT_EQ(gear->GetTooltip(), UI()->ItemTooltip());
    EXPECT_NE(UI()->ItemTooltip(), UI()->HeroSkillTooltip());
}

TEST_F(TooltipTest, TooltipsStayInsideTheScreenAtItsEdges) {
    struct Case {
        Motor::Vector3 at;
        // Each edge case would overflow if the panel were simply centred: at x 1070 it would reach
        // 1220 on a screen 1080 wide, at x 5 it would start at -145.
        const char* where;
    } cases[] = {{{1070, 960, 0}, "right"}, {{5, 960, 0}, "left"}, {{540, 1900, 0}, "top"},
                 {{540, 0, 0}, "bottom"},   {{0, 0, 0}, "corner"}, {{540, 960, 0}, "middle"}};
    for (const Case& c : cases) {
        TooltipPresenter* p = Widget(c.at, TooltipContentTypes::Item);
        Click(p);
        const Motor::Rect r = PanelRect(UI()->ItemTooltip());
        EXPECT_GE(r.xMin(), -0.01f) << c.where;
        EXPECT_LE(r.xMax(), 1080.0f + 0.01f) << c.where;
        EXPECT_GE(r.yMin(), -0.01f) << c.where;
        EXPECT_LE(r.yMax(), 1920.0f + 0.01f) << c.where;
        // The panel is shifted back inside, not made narrower.
        EXPECT_FLOAT_EQ(r.width, 300.0f) << c.where;
    }
    // In the middle the panel is where the anchor is; it follows a widget that moves.
    Cell* cell = nullptr;
    TooltipPresenter* p = Widget({540, 960, 0}, TooltipContentTypes::Item, &cell);
    Click(p);
    cell->transform()->SetPosition({340, 660, 0});
    Frames(1, 0.02f);
    // At x 340 the panel starts at 190, clear of the left edge, so its position equals the
    // widget's exactly.
    EXPECT_FLOAT_EQ(UI()->ItemTooltip()->TooltipPanel.Get()->position().x, 340.0f);
}

TEST_F(TooltipTest, TheNextTouchClosesItAndAfterDetachNothingChanges) {
    TooltipPresenter* p = Widget({0, 0, 0}, TooltipContentTypes::Item);
    input.MouseDown(0); // the touch that opened it belongs to the frame that delivers the click
    // The click has to happen inside the frame that also sees the touch; clicking before Frames
    // would not test whether the tooltip tells its opening touch from the next one.
    Node("Frame")->AddComponent<InFrame>()->action = [p] { Click(p); };
    Frames(1, 0.02f);
    input.Next();
    Tooltip* tip = UI()->ItemTooltip();
    EXPECT_TRUE(tip->Attached) << "the opening touch does not close it";
    input.MouseUp(0);
    Frames(1, 0.02f);
    input.Next();
    // A release is not a touch and leaves the tooltip open.
    EXPECT_TRUE(tip->Attached);
    // Open already, it moves to another widget on that widget's touch and stays open for it.
    Cell* other = nullptr;
    TooltipPresenter* q = Widget({200, 200, 0}, TooltipContentTypes::Item, &other);
    input.MouseDown(0);
    Node("Frame")->AddComponent<InFrame>()->action = [q] { Click(q); };
    Frames(1, 0.02f);
    input.Next();
    EXPECT_TRUE(tip->Attached) << "the touch that opened it again does not close it";
    EXPECT_EQ(tip->Content(), other);
    input.MouseUp(0);
    Frames(1, 0.02f);
    input.Next();
    // This touch comes without a click on a widget, so now the tooltip closes, drops its content
    // and hides.
    input.MouseDown(0);
    Frames(1, 0.02f);
    input.Next();
    EXPECT_FALSE(tip->Attached);
    EXPECT_EQ(tip->Content(), nullptr);
    EXPECT_FALSE(tip->ActiveSelf());

    Click(p);
    tip->Detach();
    // After an explicit Detach the next touch finds nothing to close and must not bring the
    // tooltip back.
    input.MouseDown(0);
    Frames(1, 0.02f);
    input.Next();
    EXPECT_FALSE(tip->Attached);
    EXPECT_FALSE(tip->ActiveSelf());

    // A content the tooltip cannot show leaves it hidden.
    Cell* cell = nullptr;
    TooltipPresenter* empty = Widget({0, 0, 0}, TooltipContentTypes::Item, &cell);
    cell->id = 0;
    Click(empty);
    EXPECT_FALSE(tip->ActiveSelf());
    EXPECT_FALSE(tip->Attached);
}

// The tooltips outlive scenes: a widget gone with its scene while its tooltip is open leaves the tooltip
// closed and pointing at nothing.
TEST_F(TooltipTest, AWidgetGoneWhileItsTooltipIsOpenClosesIt) {
    Cell* cell = nullptr;
    TooltipPresenter* p = Widget({540, 960, 0}, TooltipContentTypes::Item, &cell);
    Click(p);
    Tooltip* tip = UI()->ItemTooltip();
    ASSERT_TRUE(tip->Attached);
    Motor::Object::Destroy(cell->gameObject());
    // Two frames give the destruction and the tooltip's own check time to happen.
    Frames(2, 0.02f);
    EXPECT_EQ(tip->Content(), nullptr);
    EXPECT_FALSE(tip->Attached);
    EXPECT_FALSE(tip->ActiveSelf());

    // A content that is no widget is not taken.
    struct Loose : ITooltipContent {
        std::pair<std::optional<std::string>, std::optional<std::string>> GetNameDescTuple() override {
            return {};
        }
        Motor::Transform* GetAnchorTransform() override { return nullptr; }
        int32_t GetID() override { return 1; }
    } loose;
    // Its ID of 1 would pass ItemTip's check, so the refusal comes from Loose being no component
    // whose end the tooltip could notice.
    tip->Attach(&loose, TooltipContentTypes::Item);
    EXPECT_FALSE(tip->Attached);
    EXPECT_EQ(tip->Content(), nullptr);
}

TEST_F(TooltipTest, ContentOnAnAncestorIsFoundOnceAndKept) {
    Motor::GameObject* parent = Node("Parent");
    Cell* onParent = parent->AddComponent<Cell>();
    Motor::GameObject* child = Node("Child", parent->transform());
    auto* presenter = child->AddComponent<TooltipPresenter>();
    Click(presenter);
    EXPECT_EQ(UI()->ItemTooltip()->Content(), onParent);
    // A nearer content added after the first click is ignored, because the presenter does not
    // search again once it has found one.
    child->AddComponent<Cell>();
    Click(presenter);
    EXPECT_EQ(UI()->ItemTooltip()->Content(), onParent) << "the found content is kept";

    auto* lonely = Node("Lonely")->AddComponent<TooltipPresenter>();
    Click(lonely);
    // A failed search is not remembered: each click searches again and logs its own warning, hence
    // 2 below.
    Click(lonely);
    const auto warnings = log.Messages(LogLevel::Warning);
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "ITooltipContent is not found."), 2);
}

// Two types rather than two instances of one, because the binder holds one popup per type.
class Menu : public PopupMenuBase {};
class OtherMenu : public PopupMenuBase {};
class TestIcon : public UIMonoObject {
public:
    int touched = 0;
};

TEST_F(TooltipTest, AutoOrderedPanelsBindersAndIconFinds) {
    Motor::GameObject* panel = Node("Panel");
    panel->AddComponent<Motor::Canvas>();
    // Inactive while the controller is added, so that the activation below is what opens it.
    panel->SetActive(false);
    auto* auto_ = panel->AddComponent<AutoOrderController>();
    panel->SetActive(true);
    EXPECT_TRUE(auto_->IsOpen);
    EXPECT_EQ(UI()->MainLayerHideRequest().Count(), 1);
    Escape(); // closing hides the panel, which shows the main layer again
    EXPECT_FALSE(auto_->IsOpen);
    EXPECT_EQ(UI()->MainLayerHideRequest().Count(), 0);
    EXPECT_TRUE(escapes.empty());

    PopupUIBinder binder;
    auto* open = Node("A")->AddComponent<Menu>();
    auto* closed = Node("B")->AddComponent<OtherMenu>();
    open->OpenPopupMenu();
    int closedCallback = 0;
    // Would count if Close() reached a popup that is not open.
    closed->Callback = [&] { ++closedCallback; };
    EXPECT_TRUE(binder.Add(open));
    EXPECT_TRUE(binder.Add(closed));
    // The explicit type argument asks for the place of Menu, which is taken, so the call is
    // refused and Get still returns the first popup.
    EXPECT_FALSE(binder.Add<Menu>(closed)) << "a type is bound once";
    EXPECT_EQ(binder.Get<Menu>(), open);
    EXPECT_EQ(binder.Get<AutoOrderController>(), nullptr);
    EXPECT_TRUE(binder.Check([](PopupMenuBase& p) { return p.IsOpen; }));
    binder.Close();
    EXPECT_FALSE(open->IsOpen);
    EXPECT_EQ(closedCallback, 0) << "closed popups are left alone";

    Motor::GameObject* host = Node("Icon_Link");
    auto* icon = host->AddComponent<TestIcon>();
    // Marks the instance, so an icon made anew in its place would show 0.
    icon->touched = 7;
    auto* holder = Node("Holder")->AddComponent<UIMonoObject>();
    EXPECT_EQ(holder->FindCommonIcon<TestIcon>(host->transform()), icon) << "the one already there";
    EXPECT_EQ(icon->touched, 7);
    // The fresh node has no icon, so one is made instead of null being returned.
    EXPECT_NE(holder->FindEquipmentIcon<TestIcon>(Node("Fresh")->transform()), nullptr);
    // The casts choose between the overloads, which a bare nullptr could not do; both answer null
    // for a missing host.
    EXPECT_EQ(holder->FindCommonIcon<TestIcon>(static_cast<Motor::Transform*>(nullptr)), nullptr);
    EXPECT_EQ(holder->FindCommonIcon<TestIcon>(static_cast<UIPrefabInstantiator*>(nullptr)), nullptr);
}

} // namespace

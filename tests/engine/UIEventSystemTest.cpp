/*
 * Drives the UI with made-up pointer, wheel and text input and checks which objects react and how
 * they change. A pointer call goes to the EventSystem, which raycasts the canvases, takes the
 * topmost hit and looks upward from it for a handler; typed text and the wheel pass through the
 * input module's Update. The tests share a fixture that creates the event system and helpers for a
 * canvas and its images. Positions are measured from the canvas centre. Later tests cover toggles,
 * sliders, input fields, scroll views, layout groups, meshes and the type registry.
 */
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/LayoutElement.h"
#include "engine/Runtime.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UITypes.h"
#include "tests/support/MotorTest.h"

namespace {

using namespace Motor;

// A handler that records the pointer events it receives.
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    std::vector<std::string> events;
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData&) override { events.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};

// Takes no press and no drag, so a drag that starts on it passes on to a drag handler further up.
class ClickOnly : public Behaviour, public IPointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

class UIEventSystemTest : public MotorTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The tests call this system's pointer methods directly, so no frames have to run between
        // a press and its release.
        system = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }

    // A root canvas of 1080 x 1920 centred on the origin.
    static Canvas* MakeCanvas(const char* name, int order) {
        GameObject* g = GameObject::CreateUI(name);
        auto* rt = static_cast<RectTransform*>(g->transform());
        // The canvas spans -540 to 540 across and -960 to 960 up and down, and points given to the
        // event system use the same coordinates.
        rt->SetSizeDelta(Vector2(1080, 1920));
        auto* c = g->AddComponent<Canvas>();
        c->SetSortingOrder(order);
        return c;
    }
    // A child rectangle of the given size at an offset from its parent's centre, with an image.
    static Image* MakeImage(const char* name, Transform* parent, Vector2 size, Vector2 at = {}) {
        GameObject* g = GameObject::CreateUI(name);
        // Attached without keeping the world placement, so the offset set below counts from the
        // parent's centre. A later sibling lies above an earlier one, which makes the order of
        // calls the drawing order.
        g->transform()->SetParent(parent, false);
        auto* rt = static_cast<RectTransform*>(g->transform());
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(at);
        return g->AddComponent<Image>();
    }
    // Keeps the order of the hits, since the tests compare topmost first.
    static std::vector<std::string> Names(const std::vector<RaycastResult>& hits) {
        std::vector<std::string> names;
        for (const auto& h : hits)
            names.push_back(h.gameObject->name());
        return names;
    }

    // Belongs to its game object, not to the fixture, and is made anew for each test.
    EventSystem* system = nullptr;
};

TEST_F(UIEventSystemTest, HitsEveryElementUnderThePointTopmostFirst) {
    Canvas* low = MakeCanvas("Low", 0);
    Canvas* high = MakeCanvas("High", 5);
    MakeImage("LowBack", low->transform(), {400, 400});
    MakeImage("LowFront", low->transform(), {200, 200});
    MakeImage("HighPanel", high->transform(), {100, 100});
    // A nested canvas without its own sorting draws at its parent's order; with override at its own.
    Image* nestedHost = MakeImage("NestedHost", low->transform(), {50, 50});
    auto* nested = nestedHost->gameObject()->AddComponent<Canvas>();
    // Without the override this canvas would sort with "Low" at order 0 and come after
    // "HighPanel".
    nested->overrideSorting = true;
    nested->SetSortingOrder(9);
    MakeImage("Far", high->transform(), {100, 100}, {300, 0});

    // At the centre the five-image setup gives four hits. Canvas order decides first: 9, then 5,
    // then 0. Within "Low" the later sibling comes first.
    EXPECT_EQ(Names(EventSystem::RaycastAll({0, 0})),
              (std::vector<std::string>{"NestedHost", "HighPanel", "LowFront", "LowBack"}));
    // "LowBack" reaches 200 to the side, "LowFront" 100 and the other centred images less, so one
    // hit is left.
    EXPECT_EQ(Names(EventSystem::RaycastAll({150, 0})), (std::vector<std::string>{"LowBack"}));
    // "Far" covers 250 to 350 across and 50 up and down, beyond the 200 that "LowBack" reaches.
    EXPECT_EQ(Names(EventSystem::RaycastAll({300, 40})), (std::vector<std::string>{"Far"}));
}

TEST_F(UIEventSystemTest, MasksDisabledElementsRaycastTargetsAndGroupsKeepHitsAway) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    Image* viewport = MakeImage("Viewport", canvas->transform(), {100, 100});
    viewport->gameObject()->AddComponent<Mask>();
    Image* inside = MakeImage("Inside", viewport->transform(), {400, 40});
    // The point lies in "Inside", which reaches 200 to the side, but the masked viewport around it
    // ends at 50.
    EXPECT_EQ(Names(EventSystem::RaycastAll({150, 0})), (std::vector<std::string>{})) << "cut by the mask";
    // A child is drawn over its parent, so it comes first.
    EXPECT_EQ(Names(EventSystem::RaycastAll({20, 0})), (std::vector<std::string>{"Inside", "Viewport"}));

    inside->raycastTarget = false;
    EXPECT_EQ(Names(EventSystem::RaycastAll({20, 0})), (std::vector<std::string>{"Viewport"}));
    inside->raycastTarget = true;
    inside->SetEnabled(false);
    EXPECT_EQ(Names(EventSystem::RaycastAll({20, 0})), (std::vector<std::string>{"Viewport"}));
    inside->SetEnabled(true);
    auto* group = viewport->gameObject()->AddComponent<CanvasGroup>();
    // Set on the viewport, the group also covers the image below it, so both hits go away at once.
    group->blocksRaycasts = false;
    EXPECT_TRUE(EventSystem::RaycastAll({20, 0}).empty());
    group->blocksRaycasts = true;
    viewport->gameObject()->SetActive(false);
    EXPECT_TRUE(EventSystem::RaycastAll({20, 0}).empty());
    viewport->gameObject()->SetActive(true);
    canvas->SetEnabled(false);
    EXPECT_TRUE(EventSystem::RaycastAll({20, 0}).empty()) << "outside every enabled canvas";
}

TEST_F(UIEventSystemTest, ScaledAndMovedRectanglesAreHitWhereTheyAre) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    Image* panel = MakeImage("Panel", canvas->transform(), {100, 100}, {200, 100});
    panel->transform()->SetLocalScale(Vector3(2, 2, 1));
    // Scaled by 2 about its centre at (200, 100) the panel covers 100 to 300 across and 0 to 200
    // upward. Without the scale it would end at (250, 150) and this point would miss.
    EXPECT_TRUE(panel->Raycast({290, 190}));
    EXPECT_FALSE(panel->Raycast({310, 100}));
    // Anchored to the top-right corner of the canvas.
    auto* rt = panel->rectTransform();
    rt->SetLocalScale(Vector3(1, 1, 1));
    rt->SetAnchorMin({1, 1});
    rt->SetAnchorMax({1, 1});
    rt->SetPivot({1, 1});
    rt->SetAnchoredPosition({0, 0});
    // With anchors and pivot at the top-right, the panel's corner sits on the canvas corner (540,
    // 960). It now covers 440 to 540 across and 860 to 960 upward.
    EXPECT_TRUE(panel->Raycast({535, 955}));
    EXPECT_FALSE(panel->Raycast({400, 955}));
}

TEST_F(UIEventSystemTest, ClicksBubbleToTheNearestHandlerAndNeedTheReleaseOverIt) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    Image* panel = MakeImage("Button", canvas->transform(), {200, 200});
    auto* button = panel->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    MakeImage("Icon", panel->transform(), {50, 50}); // the icon on top has no handler of its own

    // The hit is the icon, which has no handler, so press and click go up to the button. Moving by
    // (5, 5) before the release keeps the pointer over it.
    system->PointerDown(0, {0, 0});
    system->PointerUp(0, {5, 5});
    EXPECT_EQ(clicks, 1);
    system->PointerDown(0, {0, 0});
    system->PointerUp(0, {500, 500}); // released elsewhere
    EXPECT_EQ(clicks, 1);
    // A button that is not interactable still lies under the point but must not report the click.
    button->SetInteractable(false);
    system->PointerDown(0, {0, 0});
    system->PointerUp(0, {0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIEventSystemTest, APressSelectsTheObjectThatTookItAndAPressOnNothingClearsIt) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    Image* panel = MakeImage("Button", canvas->transform(), {200, 200});
    panel->gameObject()->AddComponent<Button>();
    MakeImage("Icon", panel->transform(), {50, 50});
    MakeImage("Plain", canvas->transform(), {100, 100}, {400, 400}); // takes no press

    system->PointerDown(0, {0, 0});
    system->PointerUp(0, {0, 0});
    EXPECT_EQ(system->currentSelectedGameObject(), panel->gameObject()) << "the button under its icon";
    // The plain image is hit, but neither it nor anything above it takes the press, so the
    // selection is cleared as if nothing had been there.
    system->PointerDown(0, {400, 400});
    system->PointerUp(0, {400, 400});
    EXPECT_EQ(system->currentSelectedGameObject(), nullptr);
    system->PointerDown(0, {0, 0});
    // Destroyed while it is both pressed and selected. The system must then answer null and not
    // hand out the address of a freed object.
    Object::DestroyImmediate(panel->gameObject());
    EXPECT_EQ(system->currentSelectedGameObject(), nullptr) << "a destroyed object is no selection";
}

// Takes drags but no presses, like a list whose rows handle the clicks themselves.
class DragOnly : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    std::vector<std::string> events;
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData&) override { events.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};

TEST_F(UIEventSystemTest, DragGoesToTheDragHandlerAndLetsGoOfAnotherPressedObject) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    Image* list = MakeImage("List", canvas->transform(), {400, 400});
    auto* listEvents = list->gameObject()->AddComponent<DragOnly>();
    Image* row = MakeImage("Row", list->transform(), {300, 50});
    auto* rowEvents = row->gameObject()->AddComponent<Recorder>();

    system->PointerDown(0, {0, 0});
    // A move of 5 does not start a drag, while the moves of 30 and 20 below do.
    system->PointerMove(0, {0, 5}); // under the threshold
    EXPECT_TRUE(listEvents->events.empty());
    system->PointerMove(0, {0, 30});
    system->PointerUp(0, {0, 30});
    // The row takes drags too, so it keeps them (the nearest drag handler upward).
    EXPECT_EQ(rowEvents->events, (std::vector<std::string>{"down", "begin", "drag", "up", "end"}))
        << "released outside the row: no click";
    EXPECT_TRUE(listEvents->events.empty());

    // A row that only clicks lets the list take the drag, and loses its press.
    rowEvents->SetEnabled(false);
    auto* clicks = row->gameObject()->AddComponent<ClickOnly>();
    system->PointerDown(0, {0, 0});
    system->PointerMove(0, {0, 20});
    // Released back over the row, where a plain press would count as a click. The drag that began
    // in between has cancelled it.
    system->PointerUp(0, {0, 0});
    EXPECT_EQ(clicks->clicks, 0) << "a drag cancels the click of the pressed row";
    EXPECT_EQ(listEvents->events, (std::vector<std::string>{"begin", "drag", "end"}));
    // The next gesture starts fresh: the cancelled click leaves nothing behind.
    system->PointerDown(0, {0, 0});
    system->PointerUp(0, {0, 0});
    EXPECT_EQ(clicks->clicks, 1);
}

// Writes what it hears into a log that outlives it.
class Witness : public Behaviour,
                public IPointerDownHandler,
                public IPointerUpHandler,
                public IPointerClickHandler,
                public IBeginDragHandler,
                public IDragHandler,
                public IEndDragHandler {
public:
    // Must be set before the first event, because the handlers write through it without a check.
    // The list lives in the test, so what was heard can still be read after the component is
    // freed.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(PointerEventData&) override { log->push_back(name() + " down"); }
    void OnPointerUp(PointerEventData&) override { log->push_back(name() + " up"); }
    void OnPointerClick(PointerEventData&) override { log->push_back(name() + " click"); }
    void OnBeginDrag(PointerEventData&) override { log->push_back(name() + " begin"); }
    void OnDrag(PointerEventData&) override { log->push_back(name() + " drag"); }
    void OnEndDrag(PointerEventData&) override { log->push_back(name() + " end"); }
};

// A screen closed (and freed at the end of its frame) while a finger is still down on it: the rest of the
// gesture reaches nothing that is gone, and the next screen under the same point works.
TEST_F(UIEventSystemTest, AScreenDestroyedWhilePressedOrDraggedHearsNothingMore) {
    std::vector<std::string> log;
    auto screen = [&](const char* name) {
        Canvas* canvas = MakeCanvas(name, 0);
        Image* panel = MakeImage(name, canvas->transform(), {400, 400});
        // The log is attached here, before any pointer event can reach the new screen.
        panel->gameObject()->AddComponent<Witness>()->log = &log;
        return canvas->gameObject();
    };
    struct Case {
        const char* what;
        bool drag;
    };
    for (const Case& c : {Case{"pressed", false}, Case{"dragged", true}}) {
        log.clear();
        GameObject* first = screen("First");
        system->PointerDown(0, {0, 0});
        // A move of 40 is past the threshold, so in the second case a drag is under way when the
        // screen goes.
        if (c.drag) system->PointerMove(0, {0, 40});
        Object::Destroy(first);
        // Destroy alone leaves the object until the flush. Flushing here frees it between the
        // press and the release, which is the state the test needs.
        Runtime::FlushDestroyed();
        GameObject* second = screen("Second");
        // Neither the old nor the new screen may hear this move or release: the first is gone, and
        // the second lies under the point but took no press.
        system->PointerMove(0, {0, 60});
        system->PointerUp(0, {0, 0});
        const std::vector<std::string> before =
            c.drag ? std::vector<std::string>{"First down", "First begin", "First drag"}
                   : std::vector<std::string>{"First down"};
        EXPECT_EQ(log, before) << c.what << ": the second screen was never pressed";
        log.clear();
        // A complete gesture on the second screen shows that the system kept no leftover from the
        // broken one.
        system->PointerDown(0, {0, 0});
        system->PointerUp(0, {0, 0});
        EXPECT_EQ(log, (std::vector<std::string>{"Second down", "Second up", "Second click"})) << c.what;
        // Removed and flushed so that the next case starts with its own first screen alone under
        // the point.
        Object::Destroy(second);
        Runtime::FlushDestroyed();
    }
}

TEST_F(UIEventSystemTest, CountedBlockingStopsInputAndASurplusReleaseIsIgnored) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    auto* clicks =
        MakeImage("Panel", canvas->transform(), {100, 100})->gameObject()->AddComponent<ClickOnly>();
    system->Block();
    system->Block();
    // Two blocks and one release leave a count of one, so the click below must still be dropped.
    system->Unblock();
    system->PointerDown(0, {0, 0});
    system->PointerUp(0, {0, 0});
    EXPECT_EQ(clicks->clicks, 0);
    system->Unblock();
    system->Unblock(); // surplus
    EXPECT_FALSE(system->isBlocked());
    // If the surplus release had taken the count to -1, this call would bring it back to 0 and
    // input would not be blocked.
    system->Block();
    EXPECT_TRUE(system->isBlocked()) << "the surplus release left no credit";
    system->Unblock();
    system->PointerDown(0, {0, 0});
    system->PointerUp(0, {0, 0});
    EXPECT_EQ(clicks->clicks, 1);
}

TEST_F(UIEventSystemTest, TogglesInAGroupKeepOneOn) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    Image* a = MakeImage("A", canvas->transform(), {100, 100}, {-200, 0});
    Image* b = MakeImage("B", canvas->transform(), {100, 100}, {200, 0});
    Image* mark = MakeImage("Check", a->transform(), {20, 20});
    auto* ta = a->gameObject()->AddComponent<Toggle>();
    auto* tb = b->gameObject()->AddComponent<Toggle>();
    // The graphic shows the state through its alpha: 1 while the toggle is on and 0 while it is
    // off.
    ta->SetGraphic(mark);
    ta->SetGroup(group);
    tb->SetGroup(group);
    std::vector<bool> reports;
    ta->onValueChanged.AddListener([&](bool on) { reports.push_back(on); });
    ta->SetIsOn(true);
    EXPECT_EQ(mark->canvasAlpha(), 1.0f);
    // Turning b on through a click makes the group turn a off, which hides its mark and reports
    // false to its listener.
    system->PointerDown(0, {200, 0});
    system->PointerUp(0, {200, 0});
    EXPECT_TRUE(tb->isOn());
    EXPECT_FALSE(ta->isOn());
    EXPECT_EQ(mark->canvasAlpha(), 0.0f);
    system->PointerDown(0, {200, 0}); // clicking the one that is on keeps it on
    system->PointerUp(0, {200, 0});
    EXPECT_TRUE(tb->isOn());
    // One report per change: on by code, off through the group. The second click on b changes
    // nothing for a.
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
}

TEST_F(UIEventSystemTest, SliderClampsAndFollowsThePointer) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    Image* track = MakeImage("Track", canvas->transform(), {200, 20});
    auto* slider = track->gameObject()->AddComponent<Slider>();
    Image* fill = MakeImage("Fill", track->transform(), {0, 0});
    slider->SetFillRect(fill->rectTransform());
    slider->SetMaxValue(10);
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    // Clamped to the maximum of 10 and reported as 10.
    slider->SetValue(20);
    slider->SetValue(20); // unchanged: not reported
    EXPECT_EQ(slider->value(), 10);
    EXPECT_FLOAT_EQ(fill->rectTransform()->anchorMax().x, 1.0f);
    // The track runs from -100 to 100, so -50 is a quarter along and gives 2.5 of 10. The press
    // itself sets the value, before any drag.
    system->PointerDown(0, {-50, 0}); // a quarter along the track
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    system->PointerMove(0, {-45, 0});
    EXPECT_FLOAT_EQ(slider->value(), 2.5f) << "under the drag threshold no drag has begun";
    // Far beyond the track's end the value stops at 10.
    system->PointerMove(0, {500, 0});
    system->PointerUp(0, {500, 0});
    // Three changes in all: the first clamped set, the press and the drag. The repeated set and
    // the small move add none.
    EXPECT_EQ(values, (std::vector<float>{10.0f, 2.5f, 10.0f}));
    // Lowering the maximum pulls the current value of 10 down with it.
    slider->SetMaxValue(1);
    EXPECT_EQ(slider->value(), 1.0f);
    // From right to left the fill grows from the right end and a press counts from there.
    slider->rightToLeft = true;
    slider->SetValue(0.25f);
    // A value of 0.25 fills the last quarter, from 0.75 to 1, by moving the fill's left anchor.
    EXPECT_FLOAT_EQ(fill->rectTransform()->anchorMin().x, 0.75f);
    EXPECT_FLOAT_EQ(fill->rectTransform()->anchorMax().x, 1.0f);
    system->PointerDown(0, {-50, 0}); // a quarter along from the left: three quarters from the right
    system->PointerUp(0, {-50, 0});
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
}

TEST_F(UIEventSystemTest, ASliderOfARangeOfOneValueDrawsItsValueFull) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    Image* track = MakeImage("Track", canvas->transform(), {200, 20});
    auto* slider = track->gameObject()->AddComponent<Slider>();
    Image* fill = MakeImage("Fill", track->transform(), {0, 0});
    slider->SetFillRect(fill->rectTransform());
    struct Case {
        float min, max, value, filled;
    };
    // With minimum and maximum equal, the usual fraction would be 0 divided by 0. The slider then
    // counts as full when its value is above zero and as empty at zero.
    for (const Case c : {Case{1, 1, 1, 1.0f}, Case{0, 0, 0, 0.0f}, Case{5, 5, 5, 1.0f}}) {
        // From the second case to the third the minimum is briefly above the maximum, 5 against 0.
        // The result is read after the three setters have run.
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetValue(c.value);
        EXPECT_FLOAT_EQ(slider->normalizedValue(), c.filled) << c.value << "/" << c.max;
        EXPECT_FLOAT_EQ(fill->rectTransform()->anchorMax().x, c.filled) << c.value << "/" << c.max;
    }
}

TEST_F(UIEventSystemTest, InputFieldTypesThroughValidatorsAndTheLimit) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    auto* field =
        MakeImage("Field", canvas->transform(), {200, 50})->gameObject()->AddComponent<InputField>();
    field->characterLimit = 4;
    // A validator returns the character to insert, or 0 to drop it; this one lets digits through.
    field->onValidateInput.push_back(
        [](const std::string&, int, char32_t c) -> char32_t { return c >= U'0' && c <= U'9' ? c : 0; });
    std::vector<std::string> changes;
    field->onValueChanged.AddListener([&](const std::string& t) { changes.push_back(t); });
    field->TypeText("1");
    EXPECT_TRUE(field->text().empty()) << "not focused";
    system->PointerDown(0, {0, 0});
    system->PointerUp(0, {0, 0});
    ASSERT_TRUE(field->isFocused());
    // The "a" is dropped by the validator and does not use up the limit, so 1, 2, 3 and 4 get in
    // and the 5 is one too many.
    field->TypeText("1a2345");
    EXPECT_EQ(field->text(), "1234");
    // A backspace character removes the last character instead of being typed, and it does so
    // without going through as a digit.
    field->TypeText("\b");
    EXPECT_EQ(field->text(), "123");
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& t) { ended = t; });
    field->DeactivateInputField();
    EXPECT_EQ(ended, "123");
    // A change is reported per character: four typed digits and one removal. The dropped "a" and
    // "5" report nothing.
    EXPECT_EQ(changes.size(), 5u);
}

// The frame's typed text goes to the one focused field: a tap on another field takes the focus (and ends
// the first one's edit), a field that is disabled keeps none, and nothing goes anywhere while input is
// blocked or no field is focused.
TEST_F(UIEventSystemTest, TypedTextGoesToTheOneFocusedField) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    auto* first = MakeImage("First", canvas->transform(), {200, 50}, {0, 100})
                      ->gameObject()
                      ->AddComponent<InputField>();
    auto* second = MakeImage("Second", canvas->transform(), {200, 50}, {0, -100})
                       ->gameObject()
                       ->AddComponent<InputField>();
    auto* module = system->gameObject()->AddComponent<StandaloneInputModule>();
    // Plays one frame of typing: the text is put in as the platform would leave it, the module
    // hands it on, and the end of the frame clears it.
    auto type = [&](const std::string& text) {
        Input::inputString = text;
        module->Update();
        Input::EndFrame();
    };
    auto tap = [&](Vector2 at) {
        system->PointerDown(0, at);
        system->PointerUp(0, at);
    };
    // With no field focused the text is dropped, not held back for the field that gets the focus
    // later.
    type("lost");
    EXPECT_EQ(InputField::Focused(), nullptr);
    tap({0, 100});
    type("ab");
    std::string ended;
    first->onEndEdit.AddListener([&](const std::string& t) { ended = t; });
    // The tap on the second field moves the focus, and on the way the first field reports its
    // finished text.
    tap({0, -100});
    EXPECT_EQ(ended, "ab");
    EXPECT_FALSE(first->isFocused());
    EXPECT_EQ(InputField::Focused(), second);
    // Read in order: c is typed, the backspace removes it, d is typed. The field ends with "d".
    type("c\bd");
    system->Block();
    // Text typed while blocked is lost; it must not turn up after the release.
    type("x");
    system->Unblock();
    EXPECT_EQ(first->text(), "ab");
    EXPECT_EQ(second->text(), "d");
    EXPECT_TRUE(Input::inputString.empty()) << "the frame's end clears the typed text";
    second->gameObject()->SetActive(false);
    EXPECT_EQ(InputField::Focused(), nullptr);
    // Switching the object on again does not give the focus back, so the "e" below goes nowhere.
    second->gameObject()->SetActive(true);
    type("e");
    EXPECT_EQ(second->text(), "d");
}

TEST_F(UIEventSystemTest, ScrollRectKeepsItsContentInsideTheViewport) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    Image* view = MakeImage("View", canvas->transform(), {200, 200});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    Image* content = MakeImage("Content", view->transform(), {200, 600});
    auto* c = content->rectTransform();
    // Anchored along the view's top edge with the pivot at the top, so a y of 0 shows the start of
    // the content and a larger y shows what lies further down.
    c->SetAnchorMin({0, 1});
    c->SetAnchorMax({1, 1});
    c->SetPivot({0.5f, 1});
    // Across the stretched anchors the width delta is 0, which means as wide as the view. It is
    // set after the anchors because the same numbers mean another size under other anchors.
    c->SetSizeDelta({0, 600});
    scroll->SetContent(c);
    system->PointerDown(0, {0, 0});
    system->PointerMove(0, {0, 150});
    system->PointerUp(0, {0, 150});
    // The content follows the full 150 of the drag, with nothing taken off for the threshold.
    EXPECT_FLOAT_EQ(c->anchoredPosition().y, 150.0f);
    scroll->Scroll({50, 1000});
    // The content is 600 high in a view of 200, so y can go from 0 to 400.
    EXPECT_FLOAT_EQ(c->anchoredPosition().y, 400.0f) << "stops at the bottom edge";
    EXPECT_FLOAT_EQ(c->anchoredPosition().x, 0.0f) << "not horizontal";
    // Vertically 0 stands for the bottom and 1 for the top.
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0.0f);
    scroll->Scroll({0, -5000});
    EXPECT_FLOAT_EQ(c->anchoredPosition().y, 0.0f);
}

// The mouse wheel over a list scrolls that list (a notch away from the user shows more of its start) and
// tells the caller the wheel was over the UI; over nothing it scrolls nothing and says so, and a blocked
// system takes no wheel.
TEST_F(UIEventSystemTest, TheWheelScrollsTheListUnderTheMouse) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    Image* view = MakeImage("View", canvas->transform(), {200, 200});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    Image* row = MakeImage("Row", view->transform(), {200, 600});
    auto* c = row->rectTransform();
    c->SetAnchorMin({0, 1});
    c->SetAnchorMax({1, 1});
    c->SetPivot({0.5f, 1});
    c->SetSizeDelta({0, 600});
    scroll->SetContent(c);
    auto* module = system->gameObject()->AddComponent<StandaloneInputModule>();
    // Plays one frame with the mouse at the given point and the wheel turned by the given notches;
    // a negative number is towards the user.
    auto wheel = [&](Vector2 at, float notches) {
        Input::mousePosition = Vector3(at.x, at.y, 0);
        Input::mouseScrollDelta = Vector2(0, notches * Input::kWheelNotch);
        module->Update();
        Input::EndFrame();
    };
    // The hit is the row inside the view, and the wheel goes up from it to the scroll view.
    wheel({0, 50}, -2); // towards the user: down the list, over a row of it
    EXPECT_FLOAT_EQ(c->anchoredPosition().y, 2 * scroll->wheelStep);
    wheel({0, 0}, 1);
    EXPECT_FLOAT_EQ(c->anchoredPosition().y, scroll->wheelStep);
    wheel({0, 0}, 10);
    EXPECT_FLOAT_EQ(c->anchoredPosition().y, 0.0f) << "stops at the top";
    // The view reaches 100 to the side, so at 400 there is no list under the mouse.
    wheel({400, 0}, -1); // beside the list
    EXPECT_FLOAT_EQ(c->anchoredPosition().y, 0.0f);
    // Asked directly, the system also scrolls, so this call moves the list by one step from the
    // top.
    EXPECT_TRUE(system->Scroll({0, 0}, {0, -Input::kWheelNotch})) << "over the list";
    EXPECT_FALSE(system->Scroll({400, 0}, {0, -Input::kWheelNotch})) << "over nothing";
    system->Block();
    EXPECT_FALSE(system->Scroll({0, 0}, {0, -Input::kWheelNotch}));
    system->Unblock();
    // Still the one step from the first direct call: neither the wheel over nothing nor the
    // blocked one moved the list.
    EXPECT_FLOAT_EQ(c->anchoredPosition().y, scroll->wheelStep);
}

TEST_F(UIEventSystemTest, ScrollIntoViewMovesAHorizontalStripTheLeastToShowARow) {
    // A 200-wide view over eight 100-wide rows (800 in all), the strip's left edge at the view's.
    Canvas* canvas = MakeCanvas("Canvas", 0);
    Image* view = MakeImage("View", canvas->transform(), {200, 100});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->vertical = false;
    Image* content = MakeImage("Content", view->transform(), {800, 0});
    auto* c = content->rectTransform();
    c->SetAnchorMin({0, 0});
    c->SetAnchorMax({0, 1});
    // Anchor and pivot at the left edge: an x of 0 shows the strip's start, and a negative x moves
    // it left to show later rows. It can go down to 200 - 800 = -600.
    c->SetPivot({0, 0.5f});
    scroll->SetContent(c);
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 8; ++i) {
        auto* row = MakeImage("Row", content->transform(), {100, 100}, {i * 100.0f, 0})->rectTransform();
        // Measured from the strip's left edge, row i covers i x 100 to i x 100 + 100.
        row->SetAnchorMin({0, 0.5f});
        row->SetAnchorMax({0, 0.5f});
        row->SetPivot({0, 0.5f});
        rows.push_back(row);
    }
    struct Case {
        float from;
        int row;
        float to;
    };
    // At an offset x the view shows the strip from -x to -x + 200. Row 5 covers 500 to 600, so
    // from 0 the least move puts 600 at the right edge: x = -400. At -400 the view shows 400 to
    // 600, which already holds row 4.
    const Case cases[] = {
        {0, 5, -400},    // past the right edge: ends at it
        {-400, 0, 0},    // past the left edge: starts at it
        {0, 1, 0},       // already shown: no move
        {-400, 4, -400}, // the row just inside at the left
        {0, 7, -600},    // the last row: the strip's end at the view's
    };
    for (const Case& test : cases) {
        c->SetAnchoredPosition({test.from, 0});
        std::vector<float> reported;
        // The list of reports lives for one pass of the loop, so the listener of the pass before
        // must go before anything is reported again.
        scroll->onValueChanged.RemoveAllListeners();
        scroll->onValueChanged.AddListener([&](Vector2 at) { reported.push_back(at.x); });
        scroll->ScrollIntoView(*rows[static_cast<std::size_t>(test.row)]);
        EXPECT_FLOAT_EQ(c->anchoredPosition().x, test.to) << "row " << test.row << " from " << test.from;
        EXPECT_FLOAT_EQ(c->anchoredPosition().y, 0.0f) << "not vertical";
        // One report per call, even in the cases where the strip does not move.
        ASSERT_EQ(reported.size(), 1u);
        // The position is given as a fraction of the 600 that can be scrolled, so an x of -400
        // reports two thirds.
        EXPECT_FLOAT_EQ(reported[0], -test.to / 600.0f);
    }
}

TEST_F(UIEventSystemTest, LayoutGroupsPlaceChildrenAndFittersSizeToThem) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    GameObject* box = GameObject::CreateUI("Box");
    box->transform()->SetParent(canvas->transform(), false);
    auto* group = box->AddComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    // The sums below show 5 at the left and 20 above and below the children.
    group->padding = {5, 5, 20, 20};
    auto* fitter = box->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Image* a = MakeImage("A", box->transform(), {100, 30});
    Image* b = MakeImage("B", box->transform(), {100, 50});
    Text* label = MakeImage("Skip", box->transform(), {1, 1})->gameObject()->AddComponent<Text>();
    (void)label;
    // If it counted, this child would add its height of 1 and one more gap of 10.
    box->transform()->GetChild(2)->gameObject()->SetActive(false); // inactive children take no room
    // Lays the box out at once, since no frame runs here that would do it.
    LayoutRebuilder::ForceRebuildLayoutImmediate(static_cast<RectTransform*>(box->transform()));
    EXPECT_FLOAT_EQ(RectTransformUtility::Size(*static_cast<RectTransform*>(box->transform())).y,
                    20 + 30 + 10 + 50 + 20);
    // Positions are those of the centred pivots, measured down from the top: A is 20 + 15 down,
    // and B follows A's 30 and the gap, then half its own 50.
    EXPECT_FLOAT_EQ(a->rectTransform()->anchoredPosition().y, -(20 + 15));
    EXPECT_FLOAT_EQ(b->rectTransform()->anchoredPosition().y, -(20 + 30 + 10 + 25));
    EXPECT_FLOAT_EQ(a->rectTransform()->anchoredPosition().x, 5 + 50);
}

// A child stretched across the group (a list's row) keeps its width when the group places it, and a group
// that controls the width writes it.
TEST_F(UIEventSystemTest, AStretchedChildKeepsItsWidthInAGroup) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    GameObject* box = GameObject::CreateUI("Box");
    box->transform()->SetParent(canvas->transform(), false);
    static_cast<RectTransform*>(box->transform())->SetSizeDelta(Vector2(300, 400));
    auto* group = box->AddComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    RectTransform* rows[2];
    for (RectTransform*& row : rows) {
        // A width of -20 is a difference from the parent once the anchors below stretch the row
        // across it: 300 - 20 = 280. Reading it as a width when placing the row would spoil it.
        row = MakeImage("Row", box->transform(), {-20, 40})->rectTransform();
        row->SetAnchorMin(Vector2(0, 1));
        row->SetAnchorMax(Vector2(1, 1));
    }
    group->SetLayout();
    for (RectTransform* row : rows)
        EXPECT_FLOAT_EQ(RectTransformUtility::Size(*row).x, 280);
    // The distance from one row to the next is the row height of 40 and the gap of 10, downward.
    EXPECT_FLOAT_EQ(rows[1]->anchoredPosition().y - rows[0]->anchoredPosition().y, -(40 + 10));
    group->childControlWidth = true;
    // The group now sets the width itself and takes the preferred 120 instead of the stretched
    // 280.
    rows[0]->gameObject()->AddComponent<LayoutElement>()->preferredWidth = 120;
    group->SetLayout();
    EXPECT_FLOAT_EQ(RectTransformUtility::Size(*rows[0]).x, 120);
}

TEST_F(UIEventSystemTest, TextAndFilledImageMeshes) {
    Canvas* canvas = MakeCanvas("Canvas", 0);
    Image* img = MakeImage("Gauge", canvas->transform(), {100, 10});
    img->type = Image::Type::Filled;
    img->SetFillAmount(0.25f);
    VertexHelper vh;
    img->PopulateMesh(vh);
    // A filled image is still one quad of four vertices, cut off at the fill and not hidden in
    // part.
    ASSERT_EQ(vh.currentVertCount(), 4);
    // A quarter of the 100 width, from the left edge at -50, puts the quad's right side at -25.
    EXPECT_FLOAT_EQ(vh.vertices()[2].position.x, -50 + 25);
    auto* text = MakeImage("Host", canvas->transform(), {100, 20})->gameObject();
    text->GetComponent<Image>()->SetEnabled(false);
    GameObject* tg = GameObject::CreateUI("Text");
    tg->transform()->SetParent(text->transform(), false);
    auto* t = tg->AddComponent<Text>();
    t->SetText("<color=#F31005FF>a b</color>");
    // The helper still holds the image's four vertices. The count of 8 below shows that the text
    // starts afresh and does not add to them.
    t->PopulateMesh(vh);
    EXPECT_EQ(vh.currentVertCount(), 8) << "two visible characters, the blank and the tags take no quad";
    // Two triangles, six indices, for each of the two quads.
    EXPECT_EQ(vh.currentIndexCount(), 12);
    // The blank has no quad but does have a width, so three characters of 7 are counted; the tags
    // add nothing.
    EXPECT_FLOAT_EQ(t->preferredWidth(), 3 * 7.0f);
}

TEST_F(UIEventSystemTest, TemplatesCanNameTheUIComponents) {
    RegisterUITypes();
    const TypeInfo* canvas = TypeRegistry::Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    GameObject* g = GameObject::CreateUI("C");
    // Adds the component by its registered type alone and returns it as the base class, the way a
    // template does without knowing the C++ type.
    Component* c = canvas->add(*g);
    // The number comes in as a 64-bit integer and the setter converts it; the returned bool tells
    // whether the field took it.
    ASSERT_TRUE(canvas->FindField("sortingOrder")->set(*c, FieldValue{std::int64_t{7}}));
    EXPECT_EQ(static_cast<Canvas*>(c)->sortingOrder(), 7);
    for (const char* name : {"Text", "Image", "Button", "Toggle", "ToggleGroup", "Slider", "InputField",
                             "ScrollRect", "Mask", "HorizontalLayoutGroup", "VerticalLayoutGroup",
                             "ContentSizeFitter", "CanvasGroup", "EventSystem", "CanvasScaler"})
        EXPECT_NE(TypeRegistry::Find(name), nullptr) << name;
    const TypeInfo* text = TypeRegistry::Find("Text");
    Component* tc = text->add(*g);
    // Holds when the number is refused or when 1 has become UpperCenter; it fails if the number is
    // accepted as another alignment.
    EXPECT_FALSE(text->FindField("alignment")->set(*tc, FieldValue{std::int64_t{1}}) &&
                 static_cast<Text*>(tc)->alignment != TextAnchor::UpperCenter);
    // The registry is shared by the process, so it is emptied for the tests that run after this
    // one.
    TypeRegistry::Clear();
}

} // namespace

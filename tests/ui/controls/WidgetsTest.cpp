/*
 * Drives the widget wrappers from both sides: through their own setters, and through the engine
 * component beneath, as a user's click or typing would. Most tests build a node tree, add the
 * engine parts and then the wrapper, and record what its events report. The sound list of the
 * fixture shows whether a sound came before or after a handler. Where slider, text field and
 * buttons change each other, the tests also check that this settles.
 */
#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/ui/UITest.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/InputField.h"
#include "ui/controls/Label.h"
#include "ui/controls/LabelSlider.h"
#include "ui/controls/OnOffToggle.h"
#include "ui/controls/PressButton.h"
#include "ui/controls/SlideImage.h"
#include "ui/controls/Slider.h"
#include "ui/controls/TimerButton.h"
#include "ui/controls/UIAmountSlider.h"
#include "ui/controls/UIFold.h"
#include "ui/controls/UILabels.h"
#include "ui/effects/CultureNumber.h"

namespace {

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Client;

class WidgetsTest : public UITest::UITest {};

TEST_F(WidgetsTest, LabelTextsPercentagesAndAnchors) {
    Motor::GameObject* g = Node("Label");
    Motor::GameObject* inner = Node("Text", g->transform());
    auto* text = inner->AddComponent<Motor::Text>();
    text->SetText("kept");
    auto* label = g->AddComponent<Label>();
    // The text exists, but the label has not looked for it; the first setter below finds it on the
    // child node.
    EXPECT_EQ(label->Text(), std::nullopt) << "no lookup yet";
    // A permillage is shown as a percentage with two decimals, so 125 / 10 gives 12.50% and -5
    // gives -0.50%. Zero is the exception and has no decimals.
    const std::pair<int, const char*> cases[] = {
        {0, "0%"}, {1000, "100.00%"}, {-5, "-0.50%"}, {125, "12.50%"}, {3, "0.30%"}};
    for (auto [permille, shown] : cases) {
        label->SetPermillage(permille);
        EXPECT_EQ(label->Text(), shown) << permille;
    }
    label->SetTextFromParameters({"Lv", 3, "/", 10});
    EXPECT_EQ(text->text(), "Lv3/10");
    label->SetTextFromStringFormat("{0} of {1}", {2, 5});
    EXPECT_EQ(text->text(), "2 of 5");
    label->SetTextAnchor("Right");
    EXPECT_EQ(text->alignment, Motor::TextAnchor::MiddleRight);
    // Neither the lower-case name nor a missing one matches an anchor, so each logs one warning
    // and the alignment keeps its last value.
    label->SetTextAnchor("center");
    label->SetTextAnchor(std::nullopt);
    EXPECT_EQ(text->alignment, Motor::TextAnchor::MiddleRight);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SetTextAnchor : TextAnchor is not match"));
}

TEST_F(WidgetsTest, ButtonClicksRunHandlersThenTheSound) {
    Motor::GameObject* g = Node("Ok");
    auto* engineButton = g->AddComponent<Motor::Button>();
    g->AddComponent<Motor::Image>();
    auto* button = g->AddComponent<Button>();
    int first = 0, second = 0, replaced = 0;
    button->Click.Add([&](void*, EventArgs<>&) { ++first; });
    button->Click.Add([&](void*, EventArgs<>&) { ++second; });
    std::vector<std::size_t> soundsBefore;
    // SetAction replaces the handlers added so far, so neither counter above moves on the click.
    button->SetAction([&](void* sender, EventArgs<>&) {
        EXPECT_EQ(sender, button);
        // Stores how many sounds were played when the handler ran: 0 here means the click sound
        // came later.
        soundsBefore.push_back(sounds.size());
        ++replaced;
    });
    button->soundName = "UI_Confirm";
    engineButton->onClick.Invoke();
    EXPECT_EQ(first + second, 0);
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(sounds, (std::vector<std::string>{"UI_Confirm"}));
    EXPECT_EQ(soundsBefore, (std::vector<std::size_t>{0})) << "handlers run before the sound";
    // Grey changes the sound, not the click: the handler still runs, and UI_Error is played in
    // place of the button's own sound.
    button->SetIsGrayScaled(true);
    engineButton->onClick.Invoke();
    EXPECT_EQ(replaced, 2) << "grey buttons still run their handlers";
    EXPECT_EQ(sounds.back(), "UI_Error");
    // Without a sound name nothing is played, not even the error sound, though the button is still
    // grey.
    button->soundName.reset();
    sounds.clear();
    engineButton->onClick.Invoke();
    EXPECT_EQ(replaced, 3);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(WidgetsTest, PressButtonRunsPressAndReleaseThroughTheEventSystem) {
    Node("EventSystem")->AddComponent<Motor::EventSystem>();
    Motor::Canvas* canvas = MakeCanvas("Canvas");
    Motor::GameObject* g = Node("Hold", canvas->transform());
    // The press goes through a raycast, so the node needs a graphic that can be hit; the button
    // alone would not receive it.
    g->AddComponent<Motor::Image>();
    g->AddComponent<Motor::Button>();
    auto* button = g->AddComponent<PressButton>();
    std::vector<std::string> seen;
    button->SetPressFunction([&] { seen.push_back("press"); });
    button->SetReleaseFunc([&] { seen.push_back("release"); });
    button->SetAction([&](void*, EventArgs<>&) { seen.push_back("click"); });
    // Press and release use the same pointer id and position, so they also form a click, which is
    // reported after the release.
    Motor::EventSystem::current()->PointerDown(0, {0, 0});
    Motor::EventSystem::current()->PointerUp(0, {0, 0});
    EXPECT_EQ(seen, (std::vector<std::string>{"press", "release", "click"}));
}

TEST_F(WidgetsTest, TimerButtonChangesNothingWhileHidden) {
    Motor::GameObject* g = Node("Build");
    g->AddComponent<Motor::Button>();
    Motor::GameObject* timer = Node("timer", g->transform());
    auto* time = Node("Text", timer->transform())->AddComponent<Motor::Text>();
    auto* button = g->AddComponent<TimerButton>();
    // The timer node is active already, yet this reads false until SetTimeString has worked the
    // state out.
    EXPECT_FALSE(button->IsActiveTimer()) << "not computed yet";
    button->SetTimeString("00:01:00");
    EXPECT_EQ(time->text(), "00:01:00");
    EXPECT_TRUE(button->IsActiveTimer());
    g->SetActive(false);
    // Set while the button is inactive, so the text is dropped, not stored for later: after
    // reactivation the old time is still shown.
    button->SetTimeString("00:00:59");
    g->SetActive(true);
    EXPECT_EQ(time->text(), "00:01:00");
}

TEST_F(WidgetsTest, SliderValueFillAndBounds) {
    Motor::GameObject* g = Node("Slider");
    auto* engine = g->AddComponent<Motor::Slider>();
    Motor::GameObject* fill = Node("Fill", g->transform());
    engine->SetFillRect(Rect(fill));
    engine->SetMaxValue(10);
    auto* slider = g->AddComponent<Slider>();
    std::vector<float> changes;
    slider->Change.Add([&](void*, EventArgs<float>& e) { changes.push_back(e.Value()); });
    // Below the minimum of 0, so the value stays 0. Nothing changed, hence there is no entry for
    // it in the list of changes, but the fill is hidden.
    slider->SetValue(-1);
    EXPECT_FALSE(fill->activeSelf());
    EXPECT_EQ(slider->Value(), 0);
    slider->SetValue(0.5f);
    EXPECT_TRUE(fill->activeSelf());
    slider->SetValue(0);
    EXPECT_FALSE(fill->activeSelf());
    slider->SetValue(5);
    // A new maximum also moves the value to it, from 5 to 20, and this is reported as a change.
    slider->SetMaxValue(20);
    EXPECT_EQ(slider->Value(), 20);
    // Negative bounds become 0. The value follows the maximum from 20 down to 0 and is reported;
    // the minimum was 0 before, so setting it adds nothing.
    slider->SetMaxValue(-3);
    EXPECT_EQ(slider->MaxValue(), 0);
    slider->SetMinValue(-3);
    EXPECT_EQ(slider->MinValue(), 0);
    EXPECT_EQ(changes, (std::vector<float>{0.5f, 0.0f, 5.0f, 20.0f, 0.0f}));
    // Reports the current value again though it did not change, which makes the sixth entry.
    slider->ForceUpdate();
    EXPECT_EQ(changes.back(), 0.0f);
    EXPECT_EQ(changes.size(), 6u);
}

TEST_F(WidgetsTest, LabelSliderShowsValueOverMaximum) {
    Motor::GameObject* g = Node("Amount");
    auto* engine = g->AddComponent<Motor::Slider>();
    engine->SetMaxValue(10);
    auto* caption = Node("Text", g->transform())->AddComponent<Motor::Text>();
    auto* slider = g->AddComponent<LabelSlider>();
    slider->SetValue(3);
    // Whole values are written without decimals, so 3 of 10 reads 3/10, while 2.5 keeps its
    // fraction.
    slider->UpdateAmountText();
    EXPECT_EQ(caption->text(), "3/10");
    slider->SetValue(2.5f);
    slider->UpdateAmountText();
    EXPECT_EQ(slider->Text(), "2.5/10");
}

TEST_F(WidgetsTest, AmountSliderPicksTruncatedAmountsAndClampsTypedNumbers) {
    Motor::GameObject* g = Node("Picker");
    auto* engine = Node("Slider", g->transform())->AddComponent<Motor::Slider>();
    engine->SetMaxValue(100);
    Node("btn", Node("Plus", g->transform())->transform())->AddComponent<Motor::Button>();
    Node("btn", Node("Minus", g->transform())->transform())->AddComponent<Motor::Button>();
    auto* field = Node("InputField", g->transform())->AddComponent<Motor::InputField>();
    auto* max = Node("Max", g->transform())->AddComponent<Motor::Text>();
    // Added after its parts: the picker gets no references from the test and has to find slider,
    // buttons and texts in the tree below it.
    auto* picker = g->AddComponent<UIAmountSlider>();
    std::vector<int32_t> heard;
    picker->SetValueChangedEvent([&](void*, EventArgs<int32_t>& e) { heard.push_back(e.Value()); });

    // The amount is cut off, not rounded: 2.9 gives 2, and the field shows the amount instead of
    // the raw slider value.
    engine->SetValue(2.9f);
    EXPECT_EQ(picker->Amount(), 2);
    EXPECT_EQ(field->text(), "2");
    // The amount jumps to the new maximum. The separator in the expected text comes from
    // CultureNumber, so the check does not depend on one culture.
    picker->SetMax(1500);
    EXPECT_EQ(max->text(), "/" + std::string("1") + CultureNumber::GroupSeparator() + "500");
    EXPECT_EQ(picker->Amount(), 1500);
    picker->IncreaseAmount();
    EXPECT_EQ(picker->Amount(), 1500) << "plus at the maximum stays there";
    picker->SetMax(30);
    heard.clear();
    // Typed text goes through the clamp: 50 becomes 30. The slider stands at 30 and has no change
    // to report, so the field must be corrected without its help.
    field->SetText("50");
    EXPECT_EQ(picker->Amount(), 30);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), 30) << "the last call carries the clamped amount";
    EXPECT_EQ(field->text(), "30") << "the slider was already there";
    field->SetText("-4");
    EXPECT_EQ(heard.back(), 0);
    EXPECT_EQ(field->text(), "0");
    // An empty field holds no number, so an error is logged and the amount remains at 0.
    field->SetText("");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't insert text without data"));
    EXPECT_EQ(picker->Amount(), 0);
}

// A count of 0 or less with the template's minimum of 1 leaves no amount: the slider and its field used to
// set each other for ever (min, then max, then min ...) until the stack ran out.
TEST_F(WidgetsTest, AmountSliderWithNoAmountToPickSettlesAtTheMaximumWithItsButtonsDisabled) {
    Motor::GameObject* g = Node("Picker");
    auto* engine = Node("Slider", g->transform())->AddComponent<Motor::Slider>();
    auto* plus = Node("btn", Node("Plus", g->transform())->transform())->AddComponent<Motor::Button>();
    auto* minus = Node("btn", Node("Minus", g->transform())->transform())->AddComponent<Motor::Button>();
    auto* toMax = Node("Btn_Max", g->transform())->AddComponent<Motor::Button>();
    auto* field = Node("InputField", g->transform())->AddComponent<Motor::InputField>();
    auto* picker = g->AddComponent<UIAmountSlider>();
    std::vector<int32_t> heard;
    picker->SetValueChangedEvent([&](void*, EventArgs<int32_t>& e) { heard.push_back(e.Value()); });
    // Has to come before the counts below: with a minimum of 1, a maximum of 0 or less leaves no
    // valid amount.
    picker->SetMin(1);
    // All three counts end the same way, with an amount of 0. INT32_MIN also covers arithmetic on
    // the lowest value, where subtracting 1 would overflow.
    for (const int32_t count : {0, -1, INT32_MIN}) {
        heard.clear();
        picker->SetMax(count);
        // Tries each way to move the amount, by value, by both buttons' methods and by typing;
        // none may lead away from 0.
        picker->SetValue(3.0f, true);
        picker->IncreaseAmount();
        picker->DecreaseAmount();
        field->SetText("7");
        EXPECT_EQ(picker->Amount(), 0) << count;
        EXPECT_FALSE(picker->HasRange()) << count;
        // The element type is spelled out because the list mixes Button and Slider pointers, from
        // which no common type would be deduced.
        for (Motor::Selectable* disabled :
             std::initializer_list<Motor::Selectable*>{plus, minus, toMax, engine})
            EXPECT_FALSE(disabled->IsInteractable()) << count;
        // Five calls were made since the list was cleared, so fewer than ten reports means that
        // slider and field stop answering each other.
        EXPECT_LT(heard.size(), 10u) << count;
    }
    // A maximum of 5 over the minimum of 1 opens the range again: the amount goes to 5 and the
    // controls come back to life.
    picker->SetMax(5);
    EXPECT_EQ(picker->Amount(), 5);
    EXPECT_TRUE(plus->IsInteractable());
    EXPECT_TRUE(engine->IsInteractable());
    field->SetText("0");
    EXPECT_EQ(picker->Amount(), 1) << "an open range clamps to its minimum again";
}

TEST_F(WidgetsTest, OnOffToggleSwapsMarksThenReportsThenPlaysTheSound) {
    Motor::GameObject* g = Node("Switch");
    auto* engine = g->AddComponent<Motor::Toggle>();
    Motor::GameObject* check = Node("Check", g->transform());
    engine->SetGraphic(check->AddComponent<Motor::Image>());
    Motor::GameObject* off = Node("Off", g->transform());
    struct Host : UIMonoObject {};
    auto* host = g->AddComponent<Host>();
    auto* toggle = host->FindToggle<OnOffToggle>(g->transform());
    ASSERT_NE(toggle, nullptr);
    std::vector<std::string> seen;
    // The number of sounds at this moment goes into the entry, so off:0 shows that the report came
    // before the sound.
    toggle->TurnOff.Add([&](void*, EventArgs<>&) { seen.push_back("off:" + std::to_string(sounds.size())); });
    toggle->OnValueChanged.Add(
        [&](void*, EventArgs<bool>& e) { seen.push_back(e.Value() ? "on" : "false"); });
    engine->SetIsOn(true);
    EXPECT_TRUE(check->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    // Turning the toggle on has already left entries in both lists; without clearing them the
    // exact comparisons below would fail.
    seen.clear();
    sounds.clear();
    toggle->SetIsOn(false);
    EXPECT_FALSE(check->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    EXPECT_EQ(seen, (std::vector<std::string>{"off:0", "false"}));
    EXPECT_EQ(sounds, (std::vector<std::string>{"UI_Select"}));
    // Looking the toggle up again must not subscribe to the engine toggle twice. One further
    // change then adds one sound, 1 + 1 = 2, where a double subscription would give 3.
    host->FindToggle<OnOffToggle>(g->transform());
    toggle->SetIsOn(true);
    EXPECT_EQ(sounds.size(), 2u) << "finding it again does not double the reports";
}

TEST_F(WidgetsTest, OnOffToggleShowsOnlyTheLookOfItsStateOnceBound) {
    // A template carries both looks active; binding leaves the one of the toggle's state, silently.
    for (const bool on : {false, true}) {
        Motor::GameObject* g = Node("Tab");
        auto* engine = g->AddComponent<Motor::Toggle>();
        Motor::GameObject* check = Node("On", g->transform());
        engine->SetGraphic(check->AddComponent<Motor::Image>());
        Motor::GameObject* off = Node("Off", g->transform());
        // Set before the wrapper exists, so binding has to read the state itself; no change event
        // will tell it.
        engine->SetIsOn(on);
        struct Host : UIMonoObject {};
        sounds.clear();
        auto* toggle = g->AddComponent<Host>()->FindToggle<OnOffToggle>(g->transform());
        ASSERT_NE(toggle, nullptr);
        EXPECT_EQ(check->activeSelf(), on) << on;
        EXPECT_EQ(off->activeSelf(), !on) << on;
        EXPECT_TRUE(sounds.empty()) << on;
    }
}

TEST_F(WidgetsTest, ImagesRefuseMissingSpritesAndSlideImagesFill) {
    Motor::GameObject* g = Node("Gauge");
    auto* engine = g->AddComponent<Motor::Image>();
    auto sprite = std::make_shared<const Motor::Sprite>("s", nullptr, Motor::Rect());
    auto* image = g->AddComponent<SlideImage>();
    image->SetImage(sprite);
    // A null sprite is refused with an error and the image keeps the one it had.
    image->SetImage(nullptr);
    EXPECT_EQ(engine->sprite(), sprite);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "====== Error - Image::SetImage - sprite Image Resource NULL"));
    // A maximum of 0 gives an empty gauge instead of a division by zero; with 4 the fill is 1 / 4
    // = 0.25.
    image->SetValue(3, 0);
    EXPECT_EQ(engine->fillAmount(), 0.0f);
    image->SetValue(1, 4);
    EXPECT_EQ(engine->fillAmount(), 0.25f);
}

TEST_F(WidgetsTest, UILabelsSetWhatTheyHaveAndStopAtAMissingLabel) {
    auto* labels = Node("Labels")->AddComponent<UILabels>();
    auto* first = Node("1")->AddComponent<Motor::Text>();
    auto* third = Node("3")->AddComponent<Motor::Text>();
    // The second label stays null on purpose, so that the two calls below meet a gap in the
    // middle.
    labels->_first = first;
    labels->_third = third;
    // With an empty text for the missing label the call goes on, and the third label gets its c.
    labels->SetLabels("a", "", "c");
    EXPECT_EQ(first->text(), "a");
    EXPECT_EQ(third->text(), "c");
    // Now the missing label should show y. The call logs the error and stops there, after the
    // first label has become x, so the third keeps its old c.
    labels->SetLabels("x", "y", "z");
    EXPECT_EQ(first->text(), "x");
    EXPECT_EQ(third->text(), "c");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "====== Error - UILabels::SetLabels - second label NULL"));
}

TEST_F(WidgetsTest, InputFieldWrapperForwardsChangesAndLogsAMissingField) {
    Motor::GameObject* g = Node("Name");
    auto* engine = g->AddComponent<Motor::InputField>();
    Motor::GameObject* hint = Node("Placeholder", g->transform());
    engine->SetPlaceholder(hint->AddComponent<Motor::Text>());
    auto* field = g->AddComponent<InputField>();
    std::vector<std::string> typed;
    field->SetChangeEvent([&](void*, EventArgs<std::string>& e) { typed.push_back(e.Value()); });
    field->SetHint("your name");
    EXPECT_EQ(field->Hint(), "your name");
    field->SetLimit(3);
    engine->ActivateInputField();
    // The characters arrive one at a time and each accepted one raises a change. The limit of 3
    // drops the d, so there is no fourth entry.
    engine->TypeText("abcd");
    EXPECT_EQ(field->Text(), "abc");
    EXPECT_EQ(typed, (std::vector<std::string>{"a", "ab", "abc"}));

    // Without an engine field the wrapper has no text to give, and adding a validator logs an
    // error that ends with the name of the node.
    auto* bare = Node("Bare")->AddComponent<InputField>();
    EXPECT_EQ(bare->Text(), std::nullopt);
    bare->AddValidateInputEvent([](const std::string&, int, char32_t c) { return c; });
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Faild Not Found Input Filed => Bare"));
}

TEST_F(WidgetsTest, FoldGrowsToItsOpenHeight) {
    Motor::GameObject* g = Node("Fold");
    auto* fold = g->AddComponent<UIFold>();
    Rect(g)->SetSizeDelta({300, 0});
    // Takes the current height of the node as the open height, so it has to follow each change of
    // size; here that height is 0.
    fold->SetContentsSize();
    fold->OnClickFold();
    Frames(1, 0.02f);
    EXPECT_FALSE(fold->Folding()) << "an open height of 0 ends in the first frame";

    Rect(g)->SetSizeDelta({300, 100});
    fold->SetContentsSize();
    fold->OnClickFold();
    int frames = 0;
    // Each frame of 0.03 seconds adds 0.3 to the fold's time, starting at 0. It first passes 1 at
    // 1.2, and the limit of 100 frames ends the loop should the fold never finish.
    while (fold->Folding() && frames < 100) {
        Frames(1, 0.03f);
        ++frames;
    }
    EXPECT_FLOAT_EQ(Rect(g)->sizeDelta().y, 100.0f);
    EXPECT_EQ(frames, 5) << "time steps 0, .3, .6, .9, 1.2: full height in the fifth frame";
}

} // namespace

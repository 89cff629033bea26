/*
 * Checks that the amount of a slider popup, the typed text, the unit caption and the price on the
 * OK button stay in step. Each case opens the popup through Open(), changes the amount by
 * SetAmount, by typing or by a new maximum, and then reads the labels or runs OK. The slider
 * itself is not part of the popup template: a placeholder in it names the slider's prefab, so both
 * resources must be registered before the first opening.
 */
#include "tests/ui/popups/PopupTest.h"
#include <vector>

#include "engine/ui/InputField.h"
#include "ui/controls/InputField.h"
#include "ui/controls/UIAmountSlider.h"
#include "ui/popups/UITextSliderPopup.h"

namespace {

using namespace PopupTest;

class TextSliderPopupTest : public ::PopupTest::PopupTest {
protected:
    void SetUp() override {
        ::PopupTest::PopupTest::SetUp();
        // Registered under the path that the placeholder's PrefabPath gives below; the two texts
        // must match or the popup has no slider.
        Motor::Resources::AddText("UI_Prefabs/Common/AmountSlider", R"({"name": "AmountSlider", "ui": true,
            "children": [{"name": "Slider", "ui": true, "components": [{"type": "Slider"}]},
                         {"name": "InputField", "ui": true, "components": [{"type": "InputField"}]}]})");
        Motor::Resources::AddText(UITextSliderPopup::AssetPath,
                                  PopupTemplate("Popup_AmountSlide", R"(,
            {"name": "Group", "ui": true, "children": [{"name": "Popup_Bg", "ui": true, "children": [
              {"name": "02_Contents", "ui": true, "children": [
                {"name": "Picker", "ui": true, "components": [{"type": "UIPrefabInstantiator",
                  "fields": {"PrefabPath": "UI_Prefabs/Common/AmountSlider"}}]},
                {"name": "Num", "ui": true, "children": [)" + TextNode("Text_Num") +
                                                                         "]}, " + TextNode("Text") +
                                                                         "]}]}]}"));
    }
    // The maximum is fixed at 10 and the false after the 5 asks for the maximum as the default, so
    // a popup from here starts at 10. The 5 is the figure after the slash in the unit caption.
    UITextSliderPopup* Open(int min, int perUnit, int cashPerUnit, PopupFactor::OkHandler ok = nullptr) {
        return static_cast<UITextSliderPopup*>(UI()->CreateTextSliderPopup(
            "Amount", min, 10, std::string("Buy"), std::string("How many?"), perUnit, 5, false, nullptr,
            cashPerUnit, nullptr, 0, std::move(ok), nullptr, nullptr));
    }
};

TEST_F(TextSliderPopupTest, TheUnitCaptionAndTheButtonFollowTheAmount) {
    UITextSliderPopup* popup = Open(1, 100, 1500);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->AmountSlider(), nullptr) << "made by the placeholder under the contents";
    EXPECT_EQ(popup->Amount(), 10) << "the default amount is the maximum";
    popup->SetAmount(3);
    // 3 times 100 per unit is 300, written without a thousands separator; the price below, 3 times
    // 1500, gets one.
    EXPECT_EQ(popup->UnitLabel()->Text(), "300/5");
    EXPECT_EQ(LabelText(popup, "03_Amount/Text"), "4,500");
    EXPECT_EQ(LabelText(popup, "Group/Popup_Bg/02_Contents/Text"), "How many?");
    EXPECT_TRUE(popup->UnitBlock()->gameObject()->activeSelf());

    // The same kind of popup set up again, now with one per unit, so the caption block shown
    // before must be switched off.
    popup = Open(1, 1, 0);
    EXPECT_FALSE(popup->UnitBlock()->gameObject()->activeSelf()) << "one per unit: no unit caption";
}

TEST_F(TextSliderPopupTest, ATypedAmountPastTheMaximumIsPricedAsTheMaximumOkBuys) {
    std::vector<int32_t> bought;
    UITextSliderPopup* popup = Open(1, 100, 1500, [&](void*, EventArgs<CommonPopupBase*>& e) {
        // The handler receives the popup as its base type; the cast holds because this handler is
        // only given to a slider popup.
        bought.push_back(static_cast<UISliderPopupBase*>(e.Value())->Amount());
    });
    ASSERT_NE(popup->AmountSlider()->Field(), nullptr);
    Motor::InputField* field = popup->AmountSlider()->Field()->MGUIInputField();
    field->SetText("50"); // as typed
    // 50 is cut to the maximum of 10 in the field too, so caption (10 times 100) and price (10
    // times 1500) match what OK hands over.
    EXPECT_EQ(field->text(), "10");
    EXPECT_EQ(popup->UnitLabel()->Text(), "1000/5");
    EXPECT_EQ(LabelText(popup, "03_Amount/Text"), "15,000");
    popup->InvokeOkCallback();
    EXPECT_EQ(bought, std::vector<int32_t>{10});
}

// A new maximum moves the amount to it, in the count field as well.
TEST_F(TextSliderPopupTest, ANewMaximumWritesTheCountField) {
    UITextSliderPopup* popup = Open(1, 1, 0);
    ASSERT_NE(popup->AmountSlider()->Field(), nullptr);
    Motor::InputField* field = popup->AmountSlider()->Field()->MGUIInputField();
    ASSERT_EQ(field->text(), "10");
    popup->AmountSlider()->SetMax(6);
    // The amount was 10, above the new maximum of 6, so it is pulled down to 6.
    EXPECT_EQ(popup->Amount(), 6);
    EXPECT_EQ(field->text(), "6");
    // A field the player emptied shows the amount again once the maximum is set, the same one as well.
    field->SetText("");
    // Setting an unchanged maximum must still write the field; an early return on an equal value
    // would leave it empty.
    popup->AmountSlider()->SetMax(6);
    EXPECT_EQ(field->text(), "6");
}

TEST_F(TextSliderPopupTest, NoAmountNoOk) {
    int oks = 0;
    // The minimum is 0 here, or SetAmount(0) could not bring the amount to nothing.
    UITextSliderPopup* popup = Open(0, 1, 10, [&](void*, EventArgs<CommonPopupBase*>& e) {
        ++oks;
        EXPECT_EQ(static_cast<UISliderPopupBase*>(e.Value())->Amount(), 4) << "the handler reads the popup";
    });
    popup->SetAmount(0);
    EXPECT_TRUE(popup->OkAmountButton()->IsGrayScaled());
    // At 0 the OK is refused as a whole: no handler runs and the popup stays open.
    popup->InvokeOkCallback();
    EXPECT_EQ(oks, 0);
    EXPECT_TRUE(popup->IsOpen);
    popup->SetAmount(4);
    EXPECT_FALSE(popup->OkAmountButton()->IsGrayScaled());
    // The handler runs before the popup closes, so it can still read the amount of 4 from it.
    popup->InvokeOkCallback();
    EXPECT_EQ(oks, 1);
    EXPECT_FALSE(popup->IsOpen);
}

} // namespace

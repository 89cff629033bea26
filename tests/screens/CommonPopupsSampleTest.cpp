// The common popups from the sample content: the basic popup and the amount slider popup are built from
// their templates, find every node they bind, and close through their buttons like a player's tap.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/Reward.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "tests/screens/WidgetFixture.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/ToastMessage.h"
#include "ui/popups/UIManager.h"
#include "ui/popups/UISliderPopupBase.h"
#include "ui/popups/UITextSliderPopup.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

class CommonPopupsSampleTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        AddSampleTemplate("UI_Prefabs/Common/Popup_Basic");
        AddSampleTemplate(Client::UITextSliderPopup::AssetPath);
        AddSampleTemplate("UI_Prefabs/Common/AmountSlider");
        AddSampleTemplate("UI_Prefabs/Common/Popup_NameTextField");
        AddSampleTemplate("UI_Prefabs/Common/Popup_Reward");
        AddSampleTemplate("UI_Prefabs/Common/Popup_RewardDesc");
        AddSampleTemplate("UI_Prefabs/Common/ItemBuy_ContentItem");
        AddSampleTemplate("UI_Prefabs/Academy/Popup_Academy_Skill_GetNow");
        AddSampleTemplate(Client::ToastMessage::AssetPath);
        UI().ResetPopupTable();
    }
    void TearDown() override {
        UI().ResetPopupTable();
        WidgetFixture::TearDown();
    }

    // Each common popup's kind and its opening.
    std::vector<std::pair<std::string, std::function<Client::CommonPopupBase*()>>> CommonPopups() {
        const auto reward = std::make_shared<Model::Reward>();
        return {
            {"basic",
             [this] {
                 return UI().CreateBasicPopup("ItemBuyFail", std::string("Title"), std::string("Go?"));
             }},
            // The bail's question with its gold price on the confirm button, raised again by its own
            // refusal ("Not enough Gold.") while it stays open.
            {"basic with a price",
             [this] {
                 return UI().CreateBasicPopup("PayBail", std::nullopt,
                                              std::string("Pay 1500 gold to free Brenna?"), 1500);
             }},
            {"amount slider",
             [this] {
                 return UI().CreateTextSliderPopup("ItemUseMulti", 1, 5, std::nullopt,
                                                   std::string("How many?"), 1, 0, true, nullptr, 0, nullptr,
                                                   0, nullptr, nullptr, nullptr);
             }},
            {"name",
             [this] {
                 return UI().CreateInputTextPopup("ItemBuyFail", 0, nullptr, nullptr, nullptr, nullptr);
             }},
            {"reward",
             [this, reward] {
                 return UI().CreateRewardPopup("ItemBuyFail", reward, "", nullptr, nullptr, nullptr);
             }},
            {"reward and description",
             [this, reward] { return UI().CreateRewardDescPopup("ItemBuyFail", reward, "Found", nullptr); }},
            {"instant",
             [this] {
                 return UI().CreateInstantPopup("ItemBuyFail", std::string("Now?"), std::string("Go?"),
                                                nullptr, 10, 0, nullptr, nullptr, nullptr, nullptr);
             }},
        };
    }
};

// Each row of the sample popup table that the item and speed-up screens open exists, and the error popup
// shows its message and closes with its confirm button.
TEST_F(CommonPopupsSampleTest, TheBasicPopupShowsItsTextsAndClosesOnConfirm) {
    for (const char* id :
         {"ExceptionError", "Accelbuilding", "ItemUseOne", "ItemUseMulti", "ItemBuyMulti", "ItemBuyFail",
          "ShieldHeroPrisoner", "ItemBuyOneUse", "CastleSkinBuy", "ItemSingleBuy"})
        EXPECT_NE(UI().GetPopup(id), nullptr) << id;
    int confirmed = 0;
    Client::CommonPopupBase* popup =
        UI().CreateBasicPopup("ItemBuyFail", std::string("Title"), std::string("Not enough gold"), 0, nullptr,
                              [&](void*, EventArgs<Client::CommonPopupBase*>&) { ++confirmed; });
    ASSERT_NE(popup, nullptr);
    Frame();
    EXPECT_TRUE(popup->gameObject()->activeInHierarchy());
    EXPECT_EQ(TextOf(popup, "02_Contents/Text"), "Not enough gold");
    EXPECT_EQ(TextOf(popup, "Normal/Text"), "Title");
    Tap("02_Confirm");
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(popup->gameObject()->activeInHierarchy());
}

// Without its cancel button the OK stands midway between the two buttons' places; with it, at its own.
TEST_F(CommonPopupsSampleTest, ALoneOkStandsInTheMiddle) {
    const auto x = [](Client::CommonPopupBase* popup, const char* name) {
        return static_cast<Motor::RectTransform*>(popup->FindChild(name))->anchoredPosition().x;
    };
    Client::CommonPopupBase* lone = UI().CreateUnmanagedBasicPopup(
        std::string("Warning"), std::string("Go?"), "OK", std::string(), nullptr, nullptr, nullptr, true);
    ASSERT_NE(lone, nullptr);
    EXPECT_FALSE(lone->NoButton()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(x(lone, "02_Confirm"), 0.0f);
    Tap("02_Confirm");
    Client::CommonPopupBase* both = UI().CreateUnmanagedBasicPopup(
        std::string("Warning"), std::string("Go?"), "OK", std::string("No"), nullptr, nullptr, nullptr, true);
    ASSERT_EQ(both, lone) << "the same cached popup";
    EXPECT_TRUE(both->NoButton()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(x(both, "02_Confirm"), 200.0f);
    EXPECT_FLOAT_EQ(x(both, "01_Cancel"), -200.0f);
}

TEST_F(CommonPopupsSampleTest, TheAmountSliderPopupBindsItsPickerAndCountsFromOne) {
    int32_t chosen = 0;
    auto* popup = UI().CreateTextSliderPopup(
        "ItemUseMulti", 1, 5, std::nullopt, std::string("How many?"), 1, 0, true, nullptr, 0, nullptr, 0,
        [&](void*, EventArgs<Client::CommonPopupBase*>& e) {
            if (auto* slider = dynamic_cast<Client::UISliderPopupBase*>(e.Value())) chosen = slider->Amount();
        },
        nullptr, nullptr);
    ASSERT_NE(popup, nullptr);
    Frame();
    EXPECT_EQ(TextOf(popup, "02_Contents/Text"), "How many?");
    Tap("02_Confirm");
    EXPECT_EQ(chosen, 1);
}

// A common popup covers the screen: a tap anywhere around its panel lands on its dimmed background, which
// closes it, and reaches nothing of the screen under it (a button filling the screen here).
TEST_F(CommonPopupsSampleTest, ATapAroundThePanelClosesThePopupAndReachesNothingBeneath) {
    AddTemplate("UI_Prefabs/Test/Beneath",
                R"({"name": "Beneath", "ui": true, "rect": {"fill": true}, "components": [{"type": "Canvas"},
                    {"type": "Image", "fields": {"color": [0.2, 0.4, 0.2, 1]}}, {"type": "Button"}]})");
    Motor::GameObject* beneath = Load("UI_Prefabs/Test/Beneath");
    ASSERT_NE(beneath, nullptr);
    int reached = 0;
    beneath->GetComponent<Motor::Button>()->onClick.AddListener([&] { ++reached; });
    const auto popups = CommonPopups();
    const float w = static_cast<float>(ScreenWidth), h = static_cast<float>(ScreenHeight);
    for (const auto& [kind, open] : popups)
        for (const Motor::Vector2 at : {Motor::Vector2(20, 20), Motor::Vector2(w - 20, h - 20),
                                        Motor::Vector2(w / 2, 20), Motor::Vector2(20, h / 2)}) {
            Client::CommonPopupBase* popup = open();
            ASSERT_NE(popup, nullptr) << kind;
            Frame();
            ASSERT_TRUE(popup->IsOpen) << kind;
            const auto hits = Motor::EventSystem::RaycastAll(at);
            ASSERT_FALSE(hits.empty()) << kind << ": nothing at (" << at.x << ", " << at.y << ")";
            EXPECT_TRUE(hits.front().gameObject->transform()->IsChildOf(popup->transform()))
                << kind << ": " << hits.front().gameObject->name() << " is first at (" << at.x << ", " << at.y
                << ")";
            TapAt(at);
            EXPECT_EQ(reached, 0) << kind << ": a tap at (" << at.x << ", " << at.y
                                  << ") reached the screen beneath";
            EXPECT_FALSE(popup->IsOpen) << kind << ": a tap on the dimmed background leaves it open";
            reached = 0;
        }
}

// A toast raised over a common popup (a purchase's, a level reached by the step before) leaves its title,
// every text it reads (its message, its amount, its rewards' names) and every control a player taps or types
// in (close, confirm, cancel, the name's field, the amount's slider) in sight.
TEST_F(CommonPopupsSampleTest, AToastOverAPopupLeavesItsTitleTextsAndControlsInSight) {
    Client::ToastMessage* toast = UI().Toast();
    ASSERT_NE(toast, nullptr);
    auto* banner = dynamic_cast<Motor::RectTransform*>(toast->transform()->Find("Group_Toast"));
    ASSERT_NE(banner, nullptr);
    for (const auto& [kind, open] : CommonPopups()) {
        Client::CommonPopupBase* popup = open();
        ASSERT_NE(popup, nullptr) << kind;
        toast->Show(1.0f, "Shared with the alliance");
        Frame();
        ASSERT_TRUE(banner->gameObject()->activeInHierarchy()) << kind;
        const Motor::Rect over = Motor::RectTransformUtility::WorldRect(*banner);
        std::vector<Motor::Transform*> kept;
        for (const char* title : {"Normal", "Warning"})
            if (Motor::Transform* node = popup->transform()->Find(title)) kept.push_back(node);
        for (Motor::Selectable* control : popup->transform()->GetComponentsInChildren<Motor::Selectable>())
            kept.push_back(control->transform());
        for (Motor::Text* text : popup->transform()->GetComponentsInChildren<Motor::Text>())
            if (!text->text().empty()) kept.push_back(text->transform());
        for (Motor::Transform* node : kept) {
            auto* rect = dynamic_cast<Motor::RectTransform*>(node);
            if (rect == nullptr || !node->gameObject()->activeInHierarchy()) continue;
            EXPECT_FALSE(Motor::RectTransformUtility::WorldRect(*rect).Overlaps(over))
                << kind << ": the toast covers " << node->name();
        }
        popup->Close();
        Frame();
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

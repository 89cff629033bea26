// Taking a gem from a captive: only installed gems are offered, the first is chosen at once, the chance
// follows the gem's rank and the player's bonus, and the confirm asks the server with the captive and slot.
#include <memory>
#include <string>

#include "data/MagicValue.h"
#include "engine/GameObject.h"
#include "heroes/forge/JailGemExtraction.h"
#include "hud/ScreenOpeners.h"
#include "model/common/Gem.h"
#include "model/user/Captive.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserJailComponent.h"
#include "net/connection/Routes.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/ScreenFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::JailGemExtractionPopup;

// Ticks in one second, for arithmetic on DateTime and TimeSpan, which are built from ticks here.
constexpr int64_t Second = 10'000'000;

class JailGemExtractionScreenTest : public ScreenFixture {
protected:
    // A captive in the jail whose hero has an installed gem in slot 1 and a damaged one in slot 3, ready
    // for an attempt.
    std::shared_ptr<Model::Captive> Captive() {
        // Both templates must be registered before a test loads or opens the popup, so each test
        // calls Captive() first.
        AddSampleTemplate(JailGemExtractionPopup::AssetPath);
        AddSampleTemplate(Client::JailGemListItem::AssetPath);
        auto& user = *Hub().CurrentUser();
        // The user's time is set from the same clock as the times below, so "past" and "future"
        // agree between them.
        user.SetNow(Clock());
        auto hero = std::make_shared<Model::Hero>(7010001, 10, 5, 0, nullptr);
        hero->SetStatus(Model::HeroStatus::Captured);
        // One day short of the largest DateTime: far beyond the test's clock, yet adding up to a
        // day does not overflow.
        hero->SetAvailableTime(DateTime(DateTime::MaxValue.Ticks() - TimeSpan::TicksPerDay));
        hero->AddGem(1990101, 1);
        hero->AddGem(1990102, 3);
        // The state is written straight into the gem's field, which needs the gem already in slot
        // 3. Slot 2 stays empty, so the popup meets an installed gem, a gap and a damaged gem.
        FieldOf<Model::GemState>(*hero->Gems()[3], "state") = Model::GemState::Damaged;
        // The start lies 7200 seconds (two hours) back and the span is 86400 seconds (one day), so
        // 22 hours of it remain.
        auto captive = std::make_shared<Model::Captive>(55, 1, "Owner", std::nullopt, 7, hero,
                                                        DateTime(Clock().Ticks() - 7200 * Second),
                                                        TimeSpan(86400 * Second), 0);
        // One second in the past, so the waiting time is over without moving the clock.
        captive->SetGemExtractionTime(DateTime(Clock().Ticks() - Second));
        user.Jail().Add(captive);
        return captive;
    }
    // The argument true is meant to count hidden popups too, which the check after closing relies
    // on.
    static std::size_t Popups() {
        return Motor::Object::FindObjectsOfType<JailGemExtractionPopup>(true).size();
    }
};

TEST_F(JailGemExtractionScreenTest, OnlyInstalledGemsAreOfferedAndTheFirstIsChosen) {
    const auto captive = Captive();
    auto* popup = UI().LoadUI<JailGemExtractionPopup>(JailGemExtractionPopup::AssetPath,
                                                      CurrentScene().PopupLayer()->transform());
    ASSERT_NE(popup, nullptr);
    popup->OpenPopupMenu();
    popup->Init(captive, nullptr);
    // Only slot 1 gives a row, and it is selected although the test has tapped nothing.
    ASSERT_EQ(popup->Rows().size(), 1u);
    ASSERT_NE(popup->Selected(), nullptr);
    EXPECT_EQ(popup->Selected()->SlotIndex, 1);

    // Without a bonus the chance is (base − rank × interval) ÷ 10 percent.
    const float base = static_cast<float>(Model::MagicValue::Get("magic.InitValue.GemExtractionBase"));
    const float interval =
        static_cast<float>(Model::MagicValue::Get("magic.InitValue.GemExtractionInterval"));
    const Model::Gem gem(1990101, Model::GemState::Installed);
    // The factor 1 is the rank expected for this gem. Values are in tenths of a percent: with a
    // base of 500 and an interval of 50, for example, the chance is 45 percent, and a bonus of 50
    // lifts it to 50.
    EXPECT_FLOAT_EQ(JailGemExtractionPopup::ChancePercent(gem, 0), (base - 1 * interval) / 10.0f);
    EXPECT_FLOAT_EQ(JailGemExtractionPopup::ChancePercent(gem, 50), (base - 1 * interval) / 10.0f + 5.0f);

    popup->OnConfirm();
    const auto sent = Requests().To(Routes::Jail::ExtractGem);
    ASSERT_EQ(sent.size(), 1u);
    // The captive's id goes first as 64 bits, then the slot as 32 bits; the slot is the gem's own
    // index, not its row in the list.
    EXPECT_EQ(sent[0].Arg<int64_t>(0), captive->CaptiveID());
    EXPECT_EQ(sent[0].Arg<int32_t>(1), 1);
    EXPECT_FALSE(popup->IsOpen) << "closed without waiting for the answer";
}

TEST_F(JailGemExtractionScreenTest, EachAttemptMakesItsPopupAndClosingItRemovesIt) {
    const auto captive = Captive();
    // The opener has to be registered before Open can find this screen by its key.
    Client::RegisterJailGemExtraction();
    // The opener receives only this text, "55" here, and not the captive itself.
    const std::string id = std::to_string(captive->CaptiveID());
    // The lambdas capture nothing, so they convert to plain function pointers; `how` labels a
    // failure with the way of closing.
    const struct {
        const char* how;
        void (*close)(JailGemExtractionPopup&);
    } closings[] = {
        {"cancelled", [](JailGemExtractionPopup& popup) { popup.OnKeyEscape(); }},
        {"confirmed", [](JailGemExtractionPopup& popup) { popup.OnConfirm(); }},
    };
    for (const auto& closing : closings) {
        ASSERT_TRUE(Client::ScreenOpeners::Current().Open(Client::JailGemExtractionScreen, id));
        Frame();
        auto* popup = Motor::Object::FindObjectOfType<JailGemExtractionPopup>();
        ASSERT_NE(popup, nullptr) << closing.how;
        EXPECT_TRUE(popup->IsOpen);
        EXPECT_EQ(Popups(), 1u) << closing.how;
        closing.close(*popup);
        // The removal gets a frame to take effect before the count. From here on `popup` may point
        // to a destroyed object, so each round looks it up afresh.
        Frame();
        EXPECT_EQ(Popups(), 0u) << closing.how << ": no hidden popup is left behind";
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

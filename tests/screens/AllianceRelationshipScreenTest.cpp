// The relationship popup headless on the screen fixture with its sample template: the current relation
// chosen and coloured, breaking a union asked first (declining chooses Union again), the daily limit, and
// the answers of a union request.

#include <cstdint>
#include <memory>
#include <string>

#include "alliance/UIAllianceDiplomacyPopup.h"
#include "alliance/UIAllianceRelationshipPopup.h"
#include "controllers/AllianceController.h"
#include "core/TimeHelper.h"
#include "data/Translator.h"
#include "hud/widgets/AllianceFlagPreset.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceDiplomacyComponent.h"
#include "model/alliance/AllianceLeaflet.h"
#include "model/alliance/AllianceMember.h"
#include "model/user/UserAllianceComponent.h"
#include "net/connection/Routes.h"
#include "tests/screens/AllianceMembership.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/SampleTables.h"
#include "tests/support/ScreenFixture.h"
#include "ui/controls/Label.h"
#include "ui/controls/Toggle.h"
#include "ui/popups/CommonPopupBase.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// Runs at static initialisation, before the tests start, and hands the environment over to
// GoogleTest, which deletes it. The name is local to this file through the unnamed namespace.
[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::UIAllianceRelationshipPopup;
using Trait = Model::AllianceDiplomacyTrait;

// Relations are added to `alliance` before Popup() is called, as the popup picks its chosen toggle
// on opening. The toggles' order is 0 Union, 1 Friendly, 2 Enemy, 3 Neutral.
class AllianceRelationshipScreenTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        AddSampleTemplate(UIAllianceRelationshipPopup::Path);
        // The questions asked here are real popups taken from the UI's stack, so the common
        // popup's template is needed besides the screen's own.
        AddSampleTemplate("UI_Prefabs/Common/Popup_Basic");
        // Reset here and again in TearDown, so that one test's popup table does not carry over
        // into the next.
        UI().ResetPopupTable();
        alliance = JoinSampleAlliance(Hub(), Model::AllianceMemberGrade::Master);
        // JoinSampleAlliance sets the player's grade but not this separate field, so it is written
        // here to agree with it.
        FieldOf<int32_t>(alliance->Member(), "masterUserID") = Hub().CurrentUser()->ID();
        // The other side is known by its leaflet alone, with no relation to the player's alliance
        // until a test adds one. Its ID must differ from the sample alliance's 77.
        other = std::make_shared<Model::AllianceLeaflet>();
        other->AllianceID = 88;
        other->AllianceName = "Owls";
        other->AllianceShortName = "OWL";
    }
    void TearDown() override {
        UI().ResetPopupTable();
        ScreenFixture::TearDown();
    }
    // The frame after OpenPopup lets the popup finish drawing before a test reads its labels and
    // toggles.
    UIAllianceRelationshipPopup* Popup() {
        auto* popup = Open<UIAllianceRelationshipPopup>(UIAllianceRelationshipPopup::Path);
        popup->SetGame(Hub());
        popup->OpenPopup(other);
        Frame();
        return popup;
    }
    // The relation line: the other alliance's short name and the relation's title.
    static std::string StatusLine(const std::string& shortName, Trait relation) {
        // Built from the same text keys as the screen's line, so the test checks which name and
        // relation are put in and does not depend on the wording.
        return Localization::Translator::Get(
            "UITextAllianceDiplomacyStatus",
            {shortName, Localization::Translator::Get(
                            Client::AllianceDiplomacyTraitExtensions::GetTitleTextKey(relation))});
    }
    std::shared_ptr<Model::Alliance> alliance;
    std::shared_ptr<Model::AllianceLeaflet> other;
};

TEST_F(AllianceRelationshipScreenTest, WithoutARelationNeutralIsChosenAndConfirmingSendsNothing) {
    auto* popup = Popup();
    EXPECT_EQ(popup->Selected(), Trait::Neutral);
    EXPECT_TRUE(popup->ToggleAt(3)->IsOn());
    // "#FFCC00FF" comes to red 1, green 204/255 = 0.8 and blue 0. The tolerance of 0.001 is
    // smaller than one colour step of 1/255, about 0.004, so a neighbouring shade fails.
    const Motor::Color gold = *Client::UIAllianceFlagPreset::TryParseHtmlColor("#FFCC00FF");
    const Motor::Color neutral = popup->ToggleLabel(3)->GetColor();
    EXPECT_NEAR(neutral.r, gold.r, 1e-3);
    EXPECT_NEAR(neutral.g, gold.g, 1e-3);
    EXPECT_NEAR(neutral.b, gold.b, 1e-3);
    EXPECT_EQ(popup->DescriptionLabel()->Text().value_or(""),
              Localization::Translator::Get("UITextAllianceRelationshipDescNeutral"));
    EXPECT_EQ(popup->RelationLabel()->Text().value_or(""), StatusLine("OWL", Trait::Neutral));
    Requests().Clear();
    popup->OnConfirmButtonClicked();
    EXPECT_FALSE(popup->IsOpen);
    EXPECT_TRUE(Requests().Calls().empty());
}

// The message a common popup shows.
std::string Message(Client::CommonPopupBase& popup) {
    // A popup without a text factor, or with no message set, gives an empty string, so the
    // comparison fails without a null dereference.
    const auto* text = popup.GetFactor<Client::PopupTextFactor>();
    return text != nullptr && text->Message ? *text->Message : std::string();
}

TEST_F(AllianceRelationshipScreenTest, BreakingAUnionAsksAndDecliningChoosesUnionAgain) {
    // The copy differs from `other` in its short name only, OWV against OWL, which shows whether
    // the line reads the stored relation or the leaflet the popup was opened with.
    Model::AllianceLeaflet leaflet = *other;
    leaflet.AllianceShortName = "OWV";
    alliance->Diplomacy().AddDiplomacy(leaflet, Trait::Union);
    auto* popup = Popup();
    EXPECT_EQ(popup->Selected(), Trait::Union);
    // The line names the alliance as the relation's record holds it.
    EXPECT_EQ(popup->RelationLabel()->Text().value_or(""), StatusLine("OWV", Trait::Union));
    popup->ToggleAt(2)->SetIsOn(true); // Enemy
    auto* question = UI().StackTop();
    ASSERT_NE(question, nullptr) << "UnionTerminate asked";
    EXPECT_EQ(Message(*question), "Break the union with Owls?");
    // Closing without the OK callback is the refusal: the choice must jump back from Enemy to
    // Union, in the value and in both toggles.
    question->Close();
    EXPECT_EQ(popup->Selected(), Trait::Union);
    EXPECT_TRUE(popup->ToggleAt(0)->IsOn());
    EXPECT_FALSE(popup->ToggleAt(2)->IsOn());

    popup->ToggleAt(2)->SetIsOn(true);
    question = UI().StackTop();
    ASSERT_NE(question, nullptr);
    // Agreeing this time lets Enemy stand, but still sends nothing; confirming then brings a
    // second question, and its OK sends the request.
    question->InvokeOkCallback();
    Frame();
    EXPECT_EQ(popup->Selected(), Trait::Enemy);
    Requests().Clear();
    popup->OnConfirmButtonClicked();
    question = UI().StackTop();
    ASSERT_NE(question, nullptr) << "EnemyDeclare asked";
    EXPECT_EQ(Message(*question), "Declare Owls an enemy?");
    EXPECT_TRUE(Requests().Calls().empty()) << "nothing before the declaration is confirmed";
    question->InvokeOkCallback();
    EXPECT_EQ(Requests().To(Routes::AllianceDiplomacy::SetEnemy).size(), 1u);
}

TEST_F(AllianceRelationshipScreenTest, TheDailyLimitAndTheAnswersOfAUnionRequest) {
    auto& diplomacy = alliance->Diplomacy();
    // The count is one per day, so the last change is dated now to make the full count apply to
    // today.
    diplomacy.SetLastRelationshipTime(TimeHelper::Now());
    diplomacy.SetDailyRelationshipCount(
        Model::AllianceComponents::AllianceDiplomacyComponent::ChangeMaxCount());
    auto* popup = Popup();
    popup->ToggleAt(1)->SetIsOn(true); // Friendly
    Requests().Clear();
    popup->OnConfirmButtonClicked();
    EXPECT_TRUE(Requests().Calls().empty()) << "no change left today";
    EXPECT_TRUE(popup->IsOpen);

    diplomacy.SetDailyRelationshipCount(0);
    popup->ToggleAt(0)->SetIsOn(true); // Union
    // The same refusal twice shows that the popup can be confirmed again after an answer. The
    // requests are not cleared in between, so the count is 1 and then 2.
    for (int attempt = 0; attempt < 2; ++attempt) {
        popup->OnConfirmButtonClicked();
        const auto calls = Requests().To(Routes::AllianceDiplomacy::RequestUnion);
        ASSERT_EQ(calls.size(), static_cast<size_t>(attempt + 1));
        Requests().Reply(calls.back(), int32_t{1}); // AlreadyRequested
        Frame();
        ASSERT_FALSE(Presented().toasts.empty());
        EXPECT_EQ(Presented().toasts.back().first, Model::ToastTrait::UnionAlreadyApplied);
        EXPECT_TRUE(popup->IsOpen);
    }
    // The third request is the last on the record, so the success is given to it. Now the popup
    // closes, which it did not do after the two refusals.
    popup->OnConfirmButtonClicked();
    Requests().Reply(Requests().To(Routes::AllianceDiplomacy::RequestUnion).back(), int32_t{0}); // Success
    Frame();
    EXPECT_EQ(Presented().toasts.back().first, Model::ToastTrait::UnionApplied);
    EXPECT_FALSE(popup->IsOpen);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

#include "model/records/Mail.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/records/ScoutReport.h"
#include "model/user/User.h"
#include "tests/support/UserBuilder.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model::Mails;

namespace {

std::shared_ptr<Mail> System(std::optional<std::string> title) {
    auto mail = std::make_shared<Mail>(MailCategory::System, 1, DateTime(2026, 1, 1), nullptr);
    mail->Content()->SetSystemNotice(
        std::make_shared<SystemNotice>(std::move(title), "Body", std::nullopt, std::nullopt));
    return mail;
}

} // namespace

TEST(MailTest, HuntAndDungeonMailsExpireAfterADayOthersAfterFourWeeks) {
    const DateTime sent(2026, 1, 1, 8, 0, 0);
    for (const auto category : {MailCategory::Hunt, MailCategory::Dungeon}) {
        EXPECT_EQ(Mail(category, 1, sent, nullptr).ExpireTime(), DateTime(2026, 1, 2, 8, 0, 0));
    }
    for (const auto category : {MailCategory::Battle, MailCategory::Scout, MailCategory::Alliance,
                                MailCategory::Event, MailCategory::Message, MailCategory::System}) {
        EXPECT_EQ(Mail(category, 1, sent, nullptr).ExpireTime(), DateTime(2026, 1, 29, 8, 0, 0));
    }
    const Mail noReward(MailCategory::System, 1, sent, nullptr);
    EXPECT_EQ(noReward.Reward(), nullptr);
    const Mail sender(MailCategory::Message, 7, 9400003, 1, sent, nullptr);
    EXPECT_EQ(sender.SenderID(), 7);
    EXPECT_EQ(sender.IconIndex(), 9400003);
}

TEST(MailTest, ContentTraitFollowsTitleOrFilledSlot) {
    struct Case {
        std::optional<std::string> title;
        MailContentTrait trait;
    };
    for (const Case& c :
         {Case{"BiddingSuccess", MailContentTrait::Auction},
          Case{"UITextReportTitleAppointments", MailContentTrait::ThroneTitle},
          Case{"UITextReportTitleRevokedAppointments", MailContentTrait::ThroneTitle},
          Case{"UITextMailTitleKingsGift", MailContentTrait::ThroneGift},
          Case{"biddingsuccess", MailContentTrait::None}, Case{std::nullopt, MailContentTrait::None}}) {
        EXPECT_EQ(System(c.title)->GetContentTrait(), c.trait) << c.title.value_or("(absent)");
    }
    // A System mail without any notice is shown as a plain one rather than failing.
    EXPECT_EQ(Mail(MailCategory::System, 1, DateTime(), nullptr).GetContentTrait(), MailContentTrait::None);

    Mail alliance(MailCategory::Alliance, 1, DateTime(), nullptr);
    EXPECT_EQ(alliance.GetContentTrait(), MailContentTrait::None);
    alliance.Content()->SetAllianceInvitationNotice(std::make_shared<AllianceInvitationNotice>());
    EXPECT_EQ(alliance.GetContentTrait(), MailContentTrait::AllianceInvitation);
    alliance.Content()->SetAllianceStatusMessage(std::make_shared<SystemNotice>());
    EXPECT_EQ(alliance.GetContentTrait(), MailContentTrait::AllianceStatus);
    EXPECT_EQ(System("BiddingSuccess")->BattleReport(), nullptr);
    EXPECT_EQ(Mail().ScoutReport(), nullptr);
}

TEST(MailTest, NoticeArgumentsAreTranslatedIntoACopy) {
    SystemNotice notice("T", "C", SystemNotice::TextList{"Text_Wood", "x"}, SystemNotice::TextList{});
    EXPECT_TRUE(notice.ContentArgumentList().empty());
    EXPECT_EQ(notice.TitleArgumentList(), (SystemNotice::TextList{"Wood", "x"}));
    EXPECT_EQ(notice.TitleArgumentList(), (SystemNotice::TextList{"Wood", "x"}));
    EXPECT_EQ(*notice.StoredTitleArguments(), (SystemNotice::TextList{"Text_Wood", "x"}));
    const SystemNotice absent("T", "C", std::nullopt, std::nullopt);
    EXPECT_TRUE(absent.TitleArgumentList().empty());
}

TEST(MailTest, FactoriesFillOneSlot) {
    const auto status =
        Mail::CreateAllianceStatusMessage(3, 4, 5, "T", "C", nullptr, SystemNotice::TextList{"a"});
    EXPECT_EQ(status->Category(), MailCategory::Alliance);
    EXPECT_EQ(status->AllianceStatusMessage()->StoredTitleArguments(), nullptr);
    EXPECT_EQ(*status->AllianceStatusMessage()->StoredContentArguments(), SystemNotice::TextList{"a"});
    const auto system = Mail::CreateSystemMessage(1, 2, 3, "T", "C", std::make_shared<Model::Reward>(),
                                                  std::nullopt, std::nullopt, true);
    EXPECT_TRUE(system->IsRewardReceived());
    EXPECT_NE(system->Reward(), nullptr);
    const auto hunt =
        Mail::CreateHuntingReport(1, DateTime(2026, 1, 1), 99, nullptr, Model::World::Coordinate(3, 4), 12);
    EXPECT_EQ(hunt->HuntingReport()->RewardExp(), 12);
    EXPECT_EQ(hunt->ExpireTime(), DateTime(2026, 1, 2));
    BattleReport report(5, DateTime(), true, 0, 100, 50);
    const auto battle = Mail::CreateBattleReport(1, DateTime(), report);
    EXPECT_EQ(battle->BattleReport()->DefenderHP(), 50);
    EXPECT_NE(battle->BattleReport().get(), &report);
}

TEST(MailTest, ScoutReportTotalsAndNames) {
    ScoutReport city;
    city.scoutedCity = std::make_shared<ScoutedCity>();
    city.scoutedCity->troops->Set(1, 100);
    city.scoutedCity->troops->Set(2, 50);
    for (const int32_t troops : {30, 20}) {
        auto user = std::make_shared<ScoutedUser>();
        user->troops->Set(1, troops);
        city.scoutedCity->reinforcements->push_back(user);
    }
    EXPECT_EQ(city.TotalTroopCount(), 200);
    ScoutReport plantation;
    for (const int32_t troops : {10, 15}) {
        auto user = std::make_shared<ScoutedUser>();
        user->troops->Set(3, troops);
        plantation.scoutedUsers->push_back(user);
    }
    EXPECT_EQ(plantation.TotalTroopCount(), 25);

    ScoutedCity named;
    named.level = 12;
    named.name = "N";
    named.allianceID = 345;
    EXPECT_EQ(named.GetLevelName(), "Lv.12[345]N");
    named.allianceID = 0;
    EXPECT_EQ(named.GetLevelName(), "Lv.12 N");

    ScoutModifierValue value(150);
    EXPECT_EQ(value.Total(), 150);
    EXPECT_EQ(value[ScoutModifierTrait::Common], 150);
    EXPECT_EQ(value[ScoutModifierTrait::Research], 0);
    value.AddValue(ScoutModifierTrait::Research, 25);
    EXPECT_EQ(value.Total(), 175);
}

TEST(MailTest, APlayerWithoutBuffsListsNone) {
    auto user = Testing::UserBuilder().Build();
    ScoutModifierMap defaults;
    ScoutModifierMap additional;
    defaults.Set(Model::ModifierTrait::None, 1);
    ScoutedUser::CreateBuffData(*user, defaults, additional);
    for (const auto& [trait, value] : defaults)
        EXPECT_GT(value, 0);
    EXPECT_TRUE(additional.IsEmpty());
}

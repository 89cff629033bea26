/*
 * Builds mails of different categories and checks their expiry, the kind of content they announce
 * and the reports they carry. A mail has a content object with one slot per kind of notice or
 * report; the factories fill a slot, and the accessors and the content trait read it back. Scout
 * reports are the largest part: they are assembled from marches, tiles or a whole player, so those
 * tests set up the live objects first and then compare the report with them. Null entries and
 * absent texts are tried as well, because the mails and reports must still be readable with them.
 */
#include "model/records/Mail.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceFlagComponent.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/records/ScoutReport.h"
#include "model/user/Hero.h"
#include "model/user/PlayerInfo.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/March.h"
#include "model/world/ThronePostTileDetail.h"
#include "model/world/Tile.h"
#include "tests/support/UserBuilder.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model::Mails;

namespace {

// An empty optional produces a notice whose title is absent, which is a different case from a mail
// that has no notice at all.
std::shared_ptr<Mail> System(std::optional<std::string> title) {
    auto mail = std::make_shared<Mail>(MailCategory::System, 1, DateTime(2026, 1, 1), nullptr);
    mail->Content()->SetSystemNotice(
        std::make_shared<SystemNotice>(std::move(title), "Body", std::nullopt, std::nullopt));
    return mail;
}

} // namespace

// The lifetime is added to the send time and keeps the hour: 1 January 08:00 gives 2 January 08:00
// for the short categories and 1 + 28 = 29 January 08:00 for the others.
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
    // The longer constructor takes the sender and the icon between the category and the receiver,
    // so the order of these integers is easy to mix up.
    const Mail sender(MailCategory::Message, 7, 9400003, 1, sent, nullptr);
    EXPECT_EQ(sender.SenderID(), 7);
    EXPECT_EQ(sender.IconIndex(), 9400003);
}

// A System mail is classified by its notice title, compared exactly and with regard to case, so
// "biddingsuccess" yields None. An Alliance mail is classified by which slot is filled instead.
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
    // The invitation was set earlier on the same mail and nothing here clears it by hand; once the
    // status message is set, the status decides the trait.
    EXPECT_EQ(alliance.GetContentTrait(), MailContentTrait::AllianceStatus);
    // Asking for a slot that holds nothing gives null, even on a default-built mail, so callers
    // can test the result instead of checking the category first.
    EXPECT_EQ(System("BiddingSuccess")->BattleReport(), nullptr);
    EXPECT_EQ(Mail().ScoutReport(), nullptr);
}

TEST(MailTest, NoticeArgumentsAreTranslatedIntoACopy) {
    SystemNotice notice("T", "C", SystemNotice::TextList{"Text_Wood", "x"}, SystemNotice::TextList{});
    // An empty list and an absent one read the same through this accessor; only the stored form
    // can tell them apart.
    EXPECT_TRUE(notice.ContentArgumentList().empty());
    EXPECT_EQ(notice.TitleArgumentList(), (SystemNotice::TextList{"Wood", "x"}));
    // The second read must match the first, which holds only if translation leaves the stored
    // "Text_Wood" key untouched.
    EXPECT_EQ(notice.TitleArgumentList(), (SystemNotice::TextList{"Wood", "x"}));
    EXPECT_EQ(*notice.StoredTitleArguments(), (SystemNotice::TextList{"Text_Wood", "x"}));
    const SystemNotice absent("T", "C", std::nullopt, std::nullopt);
    EXPECT_TRUE(absent.TitleArgumentList().empty());
}

TEST(MailTest, FactoriesFillOneSlot) {
    const auto status =
        Mail::CreateAllianceStatusMessage(3, 4, 5, "T", "C", nullptr, SystemNotice::TextList{"a"});
    EXPECT_EQ(status->Category(), MailCategory::Alliance);
    // Title arguments passed as null stay null in storage and are not turned into an empty list.
    EXPECT_EQ(status->AllianceStatusMessage()->StoredTitleArguments(), nullptr);
    EXPECT_EQ(*status->AllianceStatusMessage()->StoredContentArguments(), SystemNotice::TextList{"a"});
    const auto system = Mail::CreateSystemMessage(1, 2, 3, "T", "C", std::make_shared<Model::Reward>(),
                                                  std::nullopt, std::nullopt, true);
    EXPECT_TRUE(system->IsRewardReceived());
    EXPECT_NE(system->Reward(), nullptr);
    const auto hunt =
        Mail::CreateHuntingReport(1, DateTime(2026, 1, 1), 99, nullptr, Model::World::Coordinate(3, 4), 12);
    EXPECT_EQ(hunt->HuntingReport()->RewardExp(), 12);
    // The hunting factory sets the Hunt category, so the one-day lifetime applies: sent on 1
    // January, expired on 2 January.
    EXPECT_EQ(hunt->ExpireTime(), DateTime(2026, 1, 2));
    BattleReport report(5, DateTime(), true, 0, 100, 50);
    const auto battle = Mail::CreateBattleReport(1, DateTime(), report);
    EXPECT_EQ(battle->BattleReport()->DefenderHP(), 50);
    // The mail holds its own copy of the report, so the local object passed in does not have to
    // outlive it.
    EXPECT_NE(battle->BattleReport().get(), &report);
}

// A city report adds the garrison and the reinforcements: 100 + 50 + 30 + 20 = 200. Without a
// scouted city the total comes from the listed users: 10 + 15 = 25.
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
    // The alliance ID stands in brackets between level and name; with ID 0 a single space takes
    // its place.
    EXPECT_EQ(named.GetLevelName(), "Lv.12[345]N");
    named.allianceID = 0;
    EXPECT_EQ(named.GetLevelName(), "Lv.12 N");

    // The constructor books its value under Common. A trait without a value reads as 0, and the
    // total is the sum over traits: 150 + 25 = 175.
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
    // A default may be listed only with a value above 0, so a zero entry written for an unmodified
    // trait would fail here.
    for (const auto& [trait, value] : defaults)
        EXPECT_GT(value, 0);
    EXPECT_TRUE(additional.IsEmpty());
}

TEST(MailTest, ScoutReportsOfAPlantationAndAThronePost) {
    using Model::World::March;
    // Makes a reinforcing march for one user, with the name that the report will show. The status
    // matters for the throne post, whose report filters on it.
    const auto makeMarch = [](int32_t userID, int32_t troops, const char* name) {
        auto march = std::make_shared<March>();
        // The user ID is widened before the shift, because shifting a 32-bit integer by 32 is
        // undefined.
        march->SetID((int64_t{userID} << 32) | 1);
        march->SetDestination({5, 6});
        march->SetStatus(Model::World::MarchStatus::Reinforcing);
        march->troops->Add(1001, troops);
        auto appearance = std::make_shared<Model::UserAppearance>();
        appearance->name = name;
        appearance->allianceID = 40;
        march->SetUserAppearance(appearance);
        return march;
    };
    const auto first = Testing::UserBuilder().WithID(11).Build();
    const auto second = Testing::UserBuilder().WithID(12).Build();
    const std::vector<std::shared_ptr<March>> marches{makeMarch(11, 10, "A"), makeMarch(12, 15, "B")};

    // The users are passed in the opposite order to the marches, so the checks below show which of
    // the two lists sets the order of the report.
    const auto mail =
        Mail::CreatePlantationScoutReport(3, DateTime(2026, 1, 1), 4, 700, marches, {second, first}, 1, 2, 3);
    const auto& report = *mail->ScoutReport();
    EXPECT_EQ(mail->Category(), MailCategory::Scout);
    EXPECT_EQ(report.ScoutType(), ScoutMailType::Plantation);
    // No coordinate is passed to the factory; the report takes it from the marches' destination.
    EXPECT_EQ(report.Coordinate(), Model::World::Coordinate(5, 6));
    // The first march decides the representative: user 11, although user 12 comes first in the
    // user list.
    EXPECT_EQ(report.RepresentativeID(), 11);
    ASSERT_EQ(report.ScoutedUsers()->size(), 2u);
    EXPECT_EQ((*report.ScoutedUsers())[1]->Name(), "B");
    EXPECT_EQ(report.TotalTroopCount(), 25);
    EXPECT_EQ(report.FlagMarkID(), 3);
    // Every march's user must be among those given.
    EXPECT_THROW(ScoutReport(4, 700, marches, {first}, 0, 0, 0), std::invalid_argument);

    // A throne post lists only the marches that are reinforcing it.
    Model::World::Tile post({9, 9}, Model::TileTrait::ThronePost);
    post.thronePost = std::make_shared<Model::World::TileDetails::ThronePostTileDetail>();
    post.thronePost->AddReinforcement(marches[0]);
    auto returning = makeMarch(12, 99, "C");
    returning->SetStatus(Model::World::MarchStatus::Withdrawing);
    // The tile accepts a withdrawing march, so the filtering has to happen when the report is
    // made.
    post.thronePost->AddReinforcement(returning);
    Dictionary<int32_t, std::shared_ptr<Model::User>> users;
    // Only user 11 is in the map. The march of user 12 is filtered out by its status and needs no
    // entry.
    users.Add(11, first);
    Model::AllianceComponents::AllianceFlagComponent flag;
    const auto throne = Mail::CreateThronePostScoutReport(post, *second, *marches[1], users, flag);
    EXPECT_EQ(throne->ReceiverID(), 12);
    EXPECT_EQ(throne->ScoutReport()->ScoutType(), ScoutMailType::ThronePost);
    // The total is 10 and not 109, because the 99 withdrawing troops are left out.
    EXPECT_EQ(throne->ScoutReport()->TotalTroopCount(), 10);
}

TEST(MailTest, ScoutReportOfACity) {
    const auto owner = Testing::UserBuilder().WithID(21).Build();
    owner->General().SetName("N");
    const auto troops = owner->Army().Troops();
    // The expected total is summed from the troops the builder gave the player, so the test does
    // not depend on a fixed starting army.
    int32_t held = 0;
    for (const auto& [troopID, count] : troops)
        held += count;
    // Adds a hero of the given family and status to the owner. Setting the status alone is not
    // enough for the captured one, hence the far availability time.
    const auto home = [&](int32_t family, Model::HeroStatus status) {
        auto hero = std::make_shared<Model::Hero>(family, 1, 1, 0, owner.get());
        hero->status = status;
        hero->availableTime = DateTime::MaxValue; // a captured hero stays captured
        owner->Hero().Add(hero);
    };
    home(1001, Model::HeroStatus::Normal);
    home(1002, Model::HeroStatus::Marching);
    home(1003, Model::HeroStatus::Captured);
    owner->Inventory().Resource().SetFood(1'000'000);

    const auto mail = Mail::CreateUserCityScoutReport(5, DateTime(2026, 1, 1), 9, *owner, {});
    const auto& report = *mail->ScoutReport();
    EXPECT_EQ(report.ScoutType(), ScoutMailType::UserCity);
    EXPECT_EQ(report.RepresentativeID(), 21);
    const auto& city = *report.ScoutedCity();
    EXPECT_EQ(city.Name(), "N");
    EXPECT_EQ(report.TotalTroopCount(), held);
    ASSERT_EQ(city.Heroes()->size(), 1u); // only the hero at home is shown
    EXPECT_EQ(city.Heroes()->front()->FamilyID(), 1001);
    // The list and the count follow different rules: the marching hero is counted but not listed,
    // and the captured one is neither.
    EXPECT_EQ(city.AvailableHeroCount(), 2); // at home or marching
    // Held food beyond the protected amount can be plundered; nothing below 0.
    const int32_t kept = owner->Status().GetFinalValue(Model::ModifierTrait::ProtectFoodValue);
    EXPECT_GE(city.Resource()->food, 1'000'000 - kept);
    EXPECT_GE(city.Resource()->iron, 0);
}

// The server may send a map entry without its record (a building slot, a hero, a member): the set-up, the
// scouted city and the player card pass over it.
TEST(MailTest, EntriesWithoutTheirRecordArePassedOver) {
    // Loaded is used in place of Build so that the null entries are in place before Setup runs;
    // otherwise Setup would not meet them.
    const auto owner = Testing::UserBuilder().WithID(23).Loaded();
    owner->City().productionBuildings->Add(101, nullptr);
    owner->Hero().heroes->Add(1001, nullptr);
    owner->Army().reinforcements->Add(5, nullptr);
    owner->Setup();

    const auto mail = Mail::CreateUserCityScoutReport(5, DateTime(2026, 1, 1), 9, *owner, {});
    const auto& city = *mail->ScoutReport()->ScoutedCity();
    EXPECT_EQ(city.Heroes()->size(), 0u);
    EXPECT_GE(city.Resource()->food, 0);

    Model::Alliance alliance;
    // The null record is stored under the card owner's own ID, so the lookup finds a key without a
    // member and the position stays absent.
    alliance.Member().members->Add(23, nullptr);
    const Model::PlayerInfo card(*owner, &alliance);
    EXPECT_EQ(card.Position(), std::nullopt);
}

// The notice combines both players: names from each, castle and watchtower levels from the scout,
// and the city location from the target, who also receives the mail. Levels and location are
// compared with the live players, so changes to the builder's defaults do not break the test.
TEST(MailTest, TheNoticeOfBeingScouted) {
    const auto scout = Testing::UserBuilder().WithID(31).Build();
    scout->General().SetName("Scout");
    const auto target = Testing::UserBuilder().WithID(32).Build();
    target->General().SetName("Target");
    const auto mail = Mail::CreateScoutedReport(32, DateTime(2026, 1, 1), *scout, *target);
    EXPECT_EQ(mail->Category(), MailCategory::Scout);
    const auto& notice = *mail->ScoutedReport();
    EXPECT_EQ(notice.ScoutUserName(), "Scout");
    EXPECT_EQ(notice.ScoutedUserName(), "Target");
    EXPECT_EQ(notice.ScoutUserLevel(), scout->City().CastleLevel());
    EXPECT_EQ(notice.ScoutUserWatchTowerLv(),
              scout->City().GetCurrentLevel(Model::BuildingTrait::Watchtower));
    EXPECT_EQ(notice.ScoutedUserCoordinate(), target->World().CityLocation());
}

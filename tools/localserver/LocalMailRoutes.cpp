#include "tools/localserver/LocalMailRoutes.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "core/ExceptionCode.h"
#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "data/Reward.h"
#include "model/common/UserAppearance.h"
#include "model/records/BattleReport.h"
#include "model/records/BattleUser.h"
#include "model/records/BattleUserGroup.h"
#include "model/records/Mail.h"
#include "model/records/MailNotices.h"
#include "model/records/ScoutReport.h"
#include "model/user/GatheringReport.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/BattleResult.h"
#include "model/world/DungeonEncounterLog.h"
#include "net/codec/MailCodecs.h"
#include "net/connection/Routes.h"
#include "net/connection/WireValue.h"
#include "tools/localserver/LocalBattleLogs.h"
#include "tools/localserver/LocalChatService.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalRouteValues.h"

namespace Tarnwick::Skarvo::Tools {

namespace {

using Model::Mails::Mail;
using Model::Mails::MailCategory;
using Model::Mails::MailStatus;
using RouteValues::Arg;
using RouteValues::Body;
using MailPtr = std::shared_ptr<Mail>;
using MailList = std::vector<MailPtr>;

// A fighter of a sample battle as its report counts him: his look (the lord's own when the server has him,
// else a sample one at a place of his id) and his troops, losses and heroes as the battle's log plays them.
std::shared_ptr<Model::Mails::BattleUser> Fighter(int32_t id, const Model::User* lord, std::string name,
                                                  int32_t level, const BattleTally& tally, int32_t food) {
    using TroopMap = Model::Mails::BattleUser::TroopMap;
    auto user = lord ? std::make_shared<Model::Mails::BattleUser>(*lord)
                     : std::make_shared<Model::Mails::BattleUser>();
    if (!lord) {
        user->userID = id;
        user->castleLevel = level;
        user->iconIndex = 1;
        user->coordinate = Model::World::Coordinate(100 + id % 50, 120 + id % 40);
    }
    user->name = std::move(name);
    user->totalTroops = std::make_shared<TroopMap>();
    user->wounded = std::make_shared<TroopMap>();
    user->dead = std::make_shared<TroopMap>();
    user->killed = std::make_shared<TroopMap>();
    user->heroes = std::make_shared<Model::Mails::BattleUser::HeroMap>();
    if (const auto side = tally.sides.find(id); side != tally.sides.end()) {
        // Every troop the user fought with has its wounded and dead entry, 0 for a kind he lost none of: a
        // report's reader looks each of them up.
        for (const auto& [troop, count] : side->second.placed) {
            user->totalTroops->Set(troop, count);
            user->wounded->Set(troop, 0);
            user->dead->Set(troop, 0);
        }
        for (const auto& [troop, count] : side->second.Wounded())
            user->wounded->Set(troop, count);
        for (const auto& [troop, count] : side->second.Dead())
            user->dead->Set(troop, count);
        // What his formations felled of the enemy, as the report's Killed column reads it.
        for (const auto& [troop, count] : side->second.felled)
            user->killed->Set(troop, count);
        for (const auto& hero : side->second.heroes)
            if (hero && !user->heroes->ContainsKey(hero->FamilyID()))
                user->heroes->Add(hero->FamilyID(), hero);
    }
    user->resource = std::make_shared<Model::Resource>(food, food / 2, food / 10, 0);
    user->spirit = 1200;
    return user;
}

// A sample battle's log as the player fought it, counted side by side; empty when there is no such battle.
BattleTally SampleTally(int64_t battleID, int32_t userID, const std::string& name) {
    const auto log = SampleLogFor(battleID, userID, name);
    return log ? TallyOf(*log) : BattleTally();
}

// The sample battles' reports for the player `me` (his look the lord's when the server has him), counted off
// the battles their replays play: what a report says of a side (troops, losses, survivors, power) its replay
// shows. Only these reports carry the sample battles' ids (real battles are numbered after them), which
// marks them as the sample's in a kept game.
constexpr int32_t SampleLordLevel = 8;
// The sample battle was fought this long before its box was made; its defender bled for this long after.
const TimeSpan SampleBattleAge = TimeSpan::FromMinutes(30);
const TimeSpan SampleDefenderBleeding = TimeSpan::FromMinutes(50);

// A battle the player won as attacker, Corvin beside him, against Rook.
std::shared_ptr<Model::Mails::BattleReport> SampleBattleReport(int32_t me, const Model::User* lord,
                                                               DateTime fought, DateTime bleedingEnd) {
    const std::string myName = FighterName(lord, me);
    const BattleTally tally = SampleTally(SampleBattleID, me, myName);
    auto attacker = std::make_shared<Model::Mails::BattleUserGroup>(me, true);
    auto defender = std::make_shared<Model::Mails::BattleUserGroup>(SampleBattleDefenderID, false);
    for (const auto& [id, side] : tally.sides) {
        const bool mine = id == me;
        (side.attacker ? attacker : defender)
            ->Add(Fighter(id, mine ? lord : nullptr, side.name.value_or(std::string()),
                          mine ? SampleLordLevel : 7, tally, mine ? 12345 : 0));
    }
    auto report = std::make_shared<Model::Mails::BattleReport>(SampleBattleID, fought, tally.AttackersWon(),
                                                               attacker, defender, 0, 5000, 3200);
    report->defenderBleedingEndTime = bleedingEnd;
    return report;
}

// A hell gate cleared at `fought`: the gate's dead and the challenger's losses as its battle plays them.
std::shared_ptr<Model::Mails::HellGateReport> SampleHellGateReport(int32_t me, const Model::User* lord,
                                                                   DateTime fought) {
    const std::string myName = FighterName(lord, me);
    const auto log = SampleLogFor(SampleHellGateBattleID, me, myName);
    if (!log) return std::make_shared<Model::Mails::HellGateReport>();
    auto hell = FoughtHellGateReport(SampleHellGateBattleID, *log, SampleHellGateID, 6600201,
                                     Model::World::Coordinate(210, 190), me, lord, {}, fought);
    hell->firstKillUserIDs = std::make_shared<std::vector<int32_t>>(1, me);
    return hell;
}

// A hunt won at `fought`, first kill: the hunter's troops and losses as the hunt plays them.
std::shared_ptr<Model::Mails::HuntingReport> SampleHuntingReport(int32_t me, const Model::User* lord,
                                                                 DateTime fought) {
    const BattleTally tally = SampleTally(SampleHuntBattleID, me, FighterName(lord, me));
    auto result = std::make_shared<Model::World::BattleResult>(
        me, SampleHuntMonsterID, 0, Model::World::BattleTargetTrait{}, tally.AttackersWon(), true, false,
        false, std::string("Greenwood"));
    result->SetFirstKill(true);
    result->SetEventTime(fought);
    if (const auto side = tally.sides.find(me); side != tally.sides.end()) {
        for (const auto& [troop, count] : side->second.placed)
            result->totalTroops->Set(troop, count);
        for (const auto& [troop, count] : side->second.Wounded())
            result->wounded->Set(troop, count);
        for (const auto& [troop, count] : side->second.Dead())
            result->dead->Set(troop, count);
    }
    result->items = std::make_shared<Model::World::BattleResult::CountMap>();
    result->items->Set(1700001, 12);
    result->items->Set(1400001, 1);
    auto hunting = std::make_shared<Model::Mails::HuntingReport>();
    hunting->battleID = SampleHuntBattleID;
    hunting->battleResult = result;
    hunting->coordinate = Model::World::Coordinate(140, 133);
    return hunting;
}

// One player's box: every mail by id.
struct Box {
    std::map<int64_t, MailPtr> mails;
};

bool RewardWaiting(const Mail& mail) {
    return mail.Reward() && !mail.IsRewardReceived();
}

// The reports a box lets go first when it is full: those the game writes by itself, any number of times.
bool IsReport(const Mail& mail) {
    switch (mail.Category()) {
    case MailCategory::Battle:
    case MailCategory::Scout:
    case MailCategory::Hunt:
    case MailCategory::Dungeon:
        return true;
    default:
        return false;
    }
}

class MailStore {
public:
    MailStore(LocalGameServer& server, bool sampleBoxes) : server(server), sampleBoxes(sampleBoxes) {}

    // The player's box, for a route that may change it (the next save encodes the boxes again), and for
    // one that only reads it.
    template <class F> auto With(int32_t userID, F action) {
        const auto lord = LordOfNewBox(userID);
        std::lock_guard lock(mutex);
        ++changes;
        return action(BoxOf(userID, lord.get()));
    }
    template <class F> auto Look(int32_t userID, F action) {
        const auto lord = LordOfNewBox(userID);
        std::lock_guard lock(mutex);
        return action(static_cast<const Box&>(BoxOf(userID, lord.get())));
    }
    uint64_t Changes() {
        std::lock_guard lock(mutex);
        return changes;
    }
    // When the player's sample battle was fought, as his box's report of it tells.
    std::optional<DateTime> SampleBattleTime(int32_t userID) {
        return Look(userID, [](const Box& box) -> std::optional<DateTime> {
            for (const auto& [id, mail] : box.mails)
                if (mail && mail->content && mail->content->battleReport &&
                    mail->content->battleReport->BattleID() == SampleBattleID)
                    return mail->content->battleReport->BattleTime();
            return std::nullopt;
        });
    }
    // A new mail in the player's box, sent now.
    void Deliver(int32_t userID, MailCategory category, const std::function<void(Mail&)>& fill) {
        const auto lord = LordOfNewBox(userID);
        std::lock_guard lock(mutex);
        ++changes;
        Box& box = BoxOf(userID, lord.get());
        MailPtr mail = Make(box, category, userID, TimeHelper::UtcNow());
        if (fill) fill(*mail);
        BoundMailBox(box.mails);
    }

private:
    // The server's copy of a player whose box is still to be filled (his sample reports name him), looked up
    // outside the box's lock; null once his box is there.
    std::shared_ptr<Model::User> LordOfNewBox(int32_t userID) {
        {
            std::lock_guard lock(mutex);
            if (boxes.contains(userID)) return nullptr;
        }
        return server.Player(userID);
    }

    Box& BoxOf(int32_t userID, const Model::User* lord) {
        auto found = boxes.find(userID);
        if (found != boxes.end()) return found->second;
        Box& box = boxes[userID];
        Fill(box, userID, lord);
        ++changes;
        return box;
    }

    MailPtr Make(Box& box, MailCategory category, int32_t receiver, DateTime sent,
                 std::shared_ptr<const Model::Reward> reward = nullptr) {
        auto mail = std::make_shared<Mail>(category, receiver, sent, std::move(reward));
        mail->id = nextID++;
        mail->senderName = std::string("Skarvo");
        box.mails[mail->id] = mail;
        if (LocalChatService* chat = server.Chat()) chat->AddMail(mail);
        return mail;
    }

    // A new box: the welcome notice with its supplies, sent as the box is made, and, in a box of the sample
    // (the returning player's, who played before), the mails of his past: an event notice, the sample
    // battles' reports, each sent at the moment its battle was fought and telling that moment, a dungeon
    // march, scouts, alliance news and an invitation, and an old notice.
    void Fill(Box& box, int32_t me, const Model::User* lord) {
        const DateTime now = TimeHelper::UtcNow();
        const auto ago = [now](TimeSpan age) { return now - age; };
        auto reward = std::make_shared<Model::Reward>(
            50, 100, std::make_shared<Model::Resource>(5000, 5000, 0, 0), 1400001, 2);
        auto welcome =
            Make(box, MailCategory::System, me, sampleBoxes ? ago(TimeSpan::FromMinutes(5)) : now, reward);
        welcome->content->systemNotice = std::make_shared<Model::Mails::SystemNotice>(
            std::string("Mail_Welcome_Title"), std::string("Mail_Welcome_Body"), std::nullopt,
            std::vector<std::string>{"lord"});
        if (!sampleBoxes) return;
        auto festival =
            Make(box, MailCategory::Event, me, ago(TimeSpan::FromHours(3)),
                 std::make_shared<Model::Reward>(0, 20, std::make_shared<Model::Resource>(), 0, 0));
        festival->content->systemNotice = std::make_shared<Model::Mails::SystemNotice>(
            std::string("Mail_Event_Title"), std::string("Mail_Event_Body"), std::nullopt, std::nullopt);
        // The sample battles' reports.
        const DateTime fought = ago(SampleBattleAge);
        auto battle = Make(box, MailCategory::Battle, me, fought);
        battle->content->battleReport = SampleBattleReport(me, lord, fought, fought + SampleDefenderBleeding);
        const DateTime cleared = ago(TimeSpan::FromHours(2));
        auto gate = Make(box, MailCategory::Battle, me, cleared);
        gate->content->hellGateReport = SampleHellGateReport(me, lord, cleared);
        const DateTime hunted = ago(TimeSpan::FromMinutes(12));
        auto hunt = Make(box, MailCategory::Hunt, me, hunted);
        hunt->content->huntingReport = SampleHuntingReport(me, lord, hunted);
        // A dungeon march: two fights, two monsters, a boss drop last.
        auto dungeon = Make(box, MailCategory::Dungeon, me, ago(TimeSpan::FromHours(5)));
        auto logs = std::make_shared<Model::Mails::DungeonReport::LogList>();
        logs->push_back(std::make_shared<Model::World::DungeonEncounterLog>(std::string("ABC"),
                                                                            std::string("Rook"), true));
        logs->push_back(std::make_shared<Model::World::DungeonEncounterLog>(6600001, 1400001, 2));
        logs->push_back(
            std::make_shared<Model::World::DungeonEncounterLog>(std::string(""), std::string("Wren"), false));
        logs->push_back(std::make_shared<Model::World::DungeonEncounterLog>(6610001, 1400002, 1));
        dungeon->content->dungeonReport =
            std::make_shared<Model::Mails::DungeonReport>(6500001, Model::World::Coordinate(300, 310), logs);
        // A scout of a city at reveal level 8 with a reinforcement, and two scouted-by notices of one lord.
        auto scout = Make(box, MailCategory::Scout, me, ago(TimeSpan::FromMinutes(40)));
        auto city = std::make_shared<Model::Mails::ScoutedCity>();
        city->name = std::string("Rook");
        city->level = 7;
        city->iconIndex = 1;
        city->hp = 800;
        city->resource = std::make_shared<Model::Resource>(20000, 15000, 3000, 200);
        city->troops->Set(4010101, 1200);
        city->troops->Set(4010301, 300);
        city->availableHeroCount = 3;
        auto ally = std::make_shared<Model::Mails::ScoutedUser>();
        ally->name = std::string("Wren");
        ally->level = 5;
        ally->troops->Set(4010101, 400);
        city->reinforcements->push_back(ally);
        auto report = std::make_shared<Model::Mails::ScoutReport>();
        report->watchableLevel = 8;
        report->coordinate = Model::World::Coordinate(150, 160);
        report->scoutedCity = city;
        report->scoutType = Model::Mails::ScoutMailType::UserCity;
        scout->content->scoutReport = report;
        for (int i = 0; i < 2; ++i) {
            auto scouted = Make(box, MailCategory::Scout, me, ago(TimeSpan::FromMinutes(7 + 50 * i)));
            auto by = std::make_shared<Model::Mails::ScoutedReport>();
            by->scoutUserName = std::string("Marten");
            by->scoutUserLevel = 9;
            by->scoutUserWatchTowerLv = 4;
            by->scoutUserCoordinate = Model::World::Coordinate(170, 171);
            by->scoutedUserName = std::string("You");
            by->scoutedUserCoordinate = Model::World::Coordinate(150, 150);
            scouted->content->scoutedReport = by;
        }
        // An alliance's news and an alliance's invitation.
        auto news = Make(box, MailCategory::Alliance, me, ago(TimeSpan::FromDays(1)));
        news->content->allianceStatusMessage = std::make_shared<Model::Mails::SystemNotice>(
            std::string("Mail_AllianceStatus_Title"), std::string("Mail_AllianceStatus_Body"), std::nullopt,
            std::vector<std::string>{"Wren"});
        auto invite = Make(box, MailCategory::Alliance, me, ago(TimeSpan::FromHours(9)));
        auto notice = std::make_shared<Model::Mails::AllianceInvitationNotice>();
        notice->allianceID = 77;
        notice->allianceName = std::string("Iron Wolves");
        notice->allianceShortName = std::string("IWF");
        notice->power = 123456;
        notice->memberCount = 12;
        notice->maxMemberCount = 30;
        notice->masterName = std::string("Marten");
        notice->masterLevel = 9;
        invite->content->allianceInvitationNotice = notice;
        // An old notice, past the clean-up's one-week mark.
        auto old = Make(box, MailCategory::System, me, ago(TimeSpan::FromDays(9)));
        old->receiverStatus = MailStatus::Read;
        old->content->systemNotice = std::make_shared<Model::Mails::SystemNotice>(
            std::string("Mail_Event_Title"), std::string("Mail_Event_Body"), std::nullopt, std::nullopt);
    }

public:
    // A kept game's sample reports (the reports of the sample battles, known by their ids) brought up to
    // what the sample reports now, the mails that hold them (ids, times, read marks) as kept; every other
    // mail, each of the player's own reports among them, stays as it was kept.
    void RefreshSampleReports() {
        std::vector<int32_t> owners;
        {
            std::lock_guard lock(mutex);
            for (const auto& [userID, box] : boxes)
                owners.push_back(userID);
        }
        for (const int32_t me : owners) {
            const auto lord = server.Player(me);
            std::lock_guard lock(mutex);
            const auto box = boxes.find(me);
            if (box == boxes.end()) continue;
            ++changes;
            for (const auto& [id, mail] : box->second.mails) {
                if (!mail || !mail->content) continue;
                Model::Mails::MailContent& content = *mail->content;
                // A sample battle was fought when its mail was sent.
                const DateTime fought = mail->SendTime();
                if (const auto& old = content.battleReport; old && old->BattleID() == SampleBattleID)
                    content.battleReport =
                        SampleBattleReport(me, lord.get(), fought, old->DefenderBleedingEndTime());
                if (content.hellGateReport && content.hellGateReport->BattleID() == SampleHellGateBattleID)
                    content.hellGateReport = SampleHellGateReport(me, lord.get(), fought);
                if (content.huntingReport && content.huntingReport->BattleID() == SampleHuntBattleID)
                    content.huntingReport = SampleHuntingReport(me, lord.get(), fought);
            }
        }
    }

    // The boxes in the game file: whose boxes there are, every mail (each names its receiver) and the
    // next mail id.
    KeptRecords Save() {
        std::lock_guard lock(mutex);
        std::vector<int32_t> owners;
        MailList all;
        for (const auto& [userID, box] : boxes) {
            owners.push_back(userID);
            for (const auto& [id, mail] : box.mails)
                all.push_back(mail);
        }
        return {{"boxes", Body(owners)}, {"mails", Body(all)}, {"next", Body(nextID)}};
    }
    std::function<void()> Read(const KeptRecords& records) {
        namespace Wire = Model::Net;
        std::map<int32_t, Box> read;
        if (const auto owners = records.find("boxes"); owners != records.end())
            for (const int32_t userID : Wire::TopLevel<std::vector<int32_t>>::Read(owners->second))
                read[userID];
        MailList all;
        if (const auto mails = records.find("mails"); mails != records.end())
            all = Wire::TopLevel<MailList>::Read(mails->second);
        for (const auto& mail : all)
            if (mail) read[mail->ReceiverID()].mails[mail->id] = mail;
        const auto next = records.find("next");
        const int64_t nextRead = next == records.end() ? 0 : Wire::TopLevel<int64_t>::Read(next->second);
        return [this, read = std::move(read), all = std::move(all), nextRead] {
            std::lock_guard lock(mutex);
            boxes = read;
            ++changes;
            nextID = std::max(nextID, nextRead);
            if (LocalChatService* chat = server.Chat())
                for (const auto& mail : all)
                    if (mail) chat->AddMail(mail);
        };
    }

private:
    LocalGameServer& server;
    const bool sampleBoxes;
    std::mutex mutex;
    std::map<int32_t, Box> boxes;
    int64_t nextID = 1001;
    // Counts what may have changed a box (the game file encodes the boxes again only then).
    uint64_t changes = 0;
};

MailList Listed(const Box& box, std::optional<MailCategory> category, bool unreadOnly) {
    MailList list;
    for (const auto& [id, mail] : box.mails) {
        if (category && mail->Category() != *category) continue;
        if (unreadOnly && mail->ReceiverStatus() != MailStatus::None) continue;
        list.push_back(mail);
    }
    return list;
}

} // namespace

void BoundMailBox(std::map<int64_t, std::shared_ptr<Model::Mails::Mail>>& mails) {
    while (mails.size() > MaxMailsPerBox) {
        auto oldest = mails.end();
        for (auto it = mails.begin(); it != mails.end(); ++it) {
            if (!it->second || RewardWaiting(*it->second)) continue;
            if (IsReport(*it->second)) {
                oldest = it;
                break;
            }
            if (oldest == mails.end()) oldest = it;
        }
        if (oldest == mails.end()) return;
        mails.erase(oldest);
    }
}

std::shared_ptr<Model::Mails::BattleReport> FoughtBattleReport(
    int64_t battleID, const Model::World::BattleLog& log, int32_t leaderID, int32_t me,
    const Model::User* lord, DateTime fought, const std::function<const Model::User*(int32_t)>& lordOf,
    const Model::UserAppearance* defenderLook, std::optional<Model::World::Coordinate> defenderAt) {
    const BattleTally tally = TallyOf(log);
    int32_t defenderID = 0;
    for (const auto& [id, side] : tally.sides)
        if (!side.attacker) defenderID = id;
    auto attacker = std::make_shared<Model::Mails::BattleUserGroup>(leaderID, true);
    auto defender = std::make_shared<Model::Mails::BattleUserGroup>(defenderID, false);
    for (const auto& [id, side] : tally.sides) {
        const bool mine = id == me;
        const Model::User* fighterLord = mine ? lord : lordOf ? lordOf(id) : nullptr;
        auto fighter =
            Fighter(id, fighterLord, side.name.value_or(std::string()), mine ? SampleLordLevel : 7, tally, 0);
        if (!side.attacker && defenderLook && defenderLook->userID == id) {
            fighter->castleLevel = defenderLook->GetCastleLevel(fought);
            fighter->iconIndex = defenderLook->LordIconIndex();
            if (defenderAt) fighter->coordinate = *defenderAt;
        }
        (side.attacker ? attacker : defender)->Add(fighter);
    }
    return std::make_shared<Model::Mails::BattleReport>(battleID, fought, tally.AttackersWon(), attacker,
                                                        defender, 0, 0, 0);
}

std::shared_ptr<Model::Mails::HellGateReport>
FoughtHellGateReport(int64_t battleID, const Model::World::BattleLog& log, int32_t hellGateID,
                     int32_t tileFamilyID, Model::World::Coordinate at, int32_t leaderID,
                     const Model::User* leader, const std::vector<const Model::User*>& members,
                     DateTime fought) {
    const BattleTally tally = TallyOf(log);
    auto hell = std::make_shared<Model::Mails::HellGateReport>();
    hell->battleID = battleID;
    hell->battleTime = fought;
    hell->attackerWon = tally.AttackersWon();
    hell->tileFamilyID = tileFamilyID;
    hell->hellGateCoordinate = at;
    // Each challenger with the gate's troops his formations felled.
    const auto credited = [&](std::shared_ptr<Model::Mails::BattleUser> fighter) {
        if (const auto side = tally.sides.find(fighter->userID); side != tally.sides.end())
            for (const auto& [troop, count] : side->second.felled)
                fighter->killed->Set(troop, count);
        return fighter;
    };
    hell->challenger = std::make_shared<Model::Mails::BattleUserGroup>(
        credited(Fighter(leaderID, leader, FighterName(leader, leaderID), SampleLordLevel, tally, 0)), true);
    for (const Model::User* member : members)
        if (member && member->ID() != leaderID && !hell->challenger->Users()->ContainsKey(member->ID()))
            hell->challenger->Add(credited(
                Fighter(member->ID(), member, FighterName(member, member->ID()), SampleLordLevel, tally, 0)));
    // A challenger the server has no player of (a member standing by at the leader's city) fought as well.
    for (const auto& [id, side] : tally.sides)
        if (side.attacker && !hell->challenger->Users()->ContainsKey(id))
            hell->challenger->Add(
                credited(Fighter(id, nullptr, side.name.value_or(std::string()), SampleLordLevel, tally, 0)));
    hell->dead = std::make_shared<Model::Mails::HellGateReport::TroopMap>();
    if (const auto side = tally.sides.find(hellGateID); side != tally.sides.end())
        for (const auto& [troop, count] : side->second.fallen)
            hell->dead->Set(troop, count);
    // The troops the gate killed: every challenger's dead.
    std::map<int32_t, int32_t> killed;
    for (const auto& [id, user] : *hell->challenger->Users())
        if (user && user->dead)
            for (const auto& [troop, count] : *user->dead)
                killed[troop] += count;
    hell->killed = std::make_shared<Model::Mails::HellGateReport::TroopMap>();
    for (const auto& [troop, count] : killed)
        hell->killed->Set(troop, count);
    return hell;
}

void SetUpMailPlayer(Model::User& user) {
    // His box tells of a cleared hell gate and a won first hunt, each a first kill: he has taken both, so
    // the gate and the monster no longer offer their first-kill rewards.
    if (user.World().IsHellGateFirstClear(SampleHellGateID))
        user.World().IncreaseHellGateClearCount(SampleHellGateID);
    if (user.World().IsMonsterFirstKill(SampleHuntMonsterID))
        user.World().IncreaseMonsterKillCount(SampleHuntMonsterID);
    auto& reports = *user.World().gatheringReports;
    const int64_t now = user.DetailTime();
    const struct {
        int32_t tile;
        Model::World::Coordinate at;
        int64_t ago;
        Model::Resource haul;
        int32_t gold;
    } hauls[] = {
        {6600001, Model::World::Coordinate(120, 131), 3 * 3600 * 1000, Model::Resource(12345, 0, 0, 0), 0},
        // A gold mine's haul is gold, a sawmill's wood: each report's tile gathers what it brought.
        {6600041, Model::World::Coordinate(124, 128), 25 * 60 * 1000, Model::Resource(0, 0, 0, 0), 40},
        {6600011, Model::World::Coordinate(118, 140), 8 * 1000, Model::Resource(0, 0, 0, 0), 0},
    };
    int32_t number = user.World().reportCounter;
    for (const auto& haul : hauls) {
        auto resource = std::make_shared<Model::Resource>(haul.haul);
        if (haul.gold == 0 && haul.haul.Food() == 0)
            resource = std::make_shared<Model::Resource>(0, 4000, 0, 0);
        reports.Set(number++, std::make_shared<Model::GatheringReport>(haul.tile, haul.at, now - haul.ago,
                                                                       resource, haul.gold));
    }
    user.World().reportCounter = number;
}

MailPost InstallMailRoutes(LocalGameServer& server, bool sampleBoxes, SampleBattleTimes* sampleBattles) {
    auto store = std::make_shared<MailStore>(server, sampleBoxes);
    if (sampleBattles)
        *sampleBattles = [weak = std::weak_ptr<MailStore>(store)](int32_t userID) -> std::optional<DateTime> {
            const auto kept = weak.lock();
            return kept ? kept->SampleBattleTime(userID) : std::nullopt;
        };
    server.KeepPart("mail", {[store] { return store->Save(); },
                             [store](const KeptRecords& records) { return store->Read(records); },
                             [store] { return store->Changes(); }});
    server.AfterRestore([store] { store->RefreshSampleReports(); });
    namespace Mails = Routes::Mail;
    server.SetRoute(Mails::GetCategoryUnreadCounts, [store](const ReceivedRequest& request) {
        return store->Look(request.UserID, [](const Box& box) {
            std::map<MailCategory, int32_t> counts;
            for (const auto& [id, mail] : box.mails)
                if (mail->ReceiverStatus() == MailStatus::None) ++counts[mail->Category()];
            std::vector<std::shared_ptr<Model::Mails::UnreadMailCategory>> rows;
            for (const auto& [category, count] : counts) {
                auto row = std::make_shared<Model::Mails::UnreadMailCategory>();
                row->MailCategory = category;
                row->Count = count;
                rows.push_back(row);
            }
            return ServerReply::Value(Body(rows));
        });
    });
    server.SetRoute(Mails::GetList, [store](const ReceivedRequest& request) {
        const auto category = Arg<int32_t>(request, 0);
        if (!category || *category <= 0 || *category > static_cast<int32_t>(MailCategory::System))
            return ServerReply::Value(Body(MailList()));
        return store->Look(request.UserID, [&](const Box& box) {
            return ServerReply::Value(Body(Listed(box, static_cast<MailCategory>(*category), false)));
        });
    });
    server.SetRoute(Mails::GetUnreadList, [store](const ReceivedRequest& request) {
        return store->Look(request.UserID, [](const Box& box) {
            return ServerReply::Value(Body(Listed(box, std::nullopt, true)));
        });
    });
    server.SetRoute(Mails::Read, [store](const ReceivedRequest& request) {
        const auto id = Arg<int64_t>(request, 0);
        return store->With(request.UserID, [&](Box& box) {
            const auto found = id ? box.mails.find(*id) : box.mails.end();
            if (found == box.mails.end() || !found->second) return RouteValues::Refused(ExceptionCode::Mail);
            found->second->receiverStatus = MailStatus::Read;
            return ServerReply::Value(Body(found->second));
        });
    });
    // Reads every listed mail; the rewards still to be taken are the player's.
    server.SetRoute(Mails::ReadList, [store, &server](const ReceivedRequest& request) {
        const auto ids = Arg<std::vector<int64_t>>(request, 0).value_or(std::vector<int64_t>());
        const auto player = server.Player(request.UserID);
        return store->With(request.UserID, [&](Box& box) {
            for (const int64_t id : ids) {
                const auto found = box.mails.find(id);
                if (found == box.mails.end()) continue;
                Mail& mail = *found->second;
                mail.receiverStatus = MailStatus::Read;
                if (!RewardWaiting(mail)) continue;
                mail.isRewardReceived = true;
                if (player) player->Inventory().Reward(mail.Reward());
            }
            return ServerReply::Value(Body(true));
        });
    });
    // One reward, once: a taken one is refused.
    server.SetRoute(Mails::AcquireReward, [store, &server](const ReceivedRequest& request) {
        const auto id = Arg<int64_t>(request, 0);
        const auto player = server.Player(request.UserID);
        return store->With(request.UserID, [&](Box& box) {
            const auto found = id ? box.mails.find(*id) : box.mails.end();
            if (found == box.mails.end() || !found->second->Reward())
                return RouteValues::Refused(ExceptionCode::MailTriedToAcquireEmptyReward);
            Mail& mail = *found->second;
            if (mail.IsRewardReceived())
                return RouteValues::Refused(ExceptionCode::MailAlreadyReceivedReward);
            mail.isRewardReceived = true;
            mail.receiverStatus = MailStatus::Read;
            if (player) player->Inventory().Reward(mail.Reward());
            return ServerReply::Value(Body(true));
        });
    });
    auto remove = [](Box& box, int64_t id) {
        const auto found = box.mails.find(id);
        if (found != box.mails.end() && !RewardWaiting(*found->second)) box.mails.erase(found);
    };
    // One mail, gone; a mail whose reward is still to be taken stays, refused as the box refuses it, and a
    // mail the box no longer holds is gone already.
    server.SetRoute(Mails::Delete, [store](const ReceivedRequest& request) {
        const auto id = Arg<int64_t>(request, 0);
        if (!id) return RouteValues::Refused(ExceptionCode::NetInvalidPacket);
        return store->With(request.UserID, [&](Box& box) {
            const auto found = box.mails.find(*id);
            if (found == box.mails.end()) return ServerReply::None();
            if (RewardWaiting(*found->second)) return RouteValues::Refused(ExceptionCode::Mail);
            box.mails.erase(found);
            return ServerReply::None();
        });
    });
    server.SetRoute(Mails::DeleteList, [store, remove](const ReceivedRequest& request) {
        const auto ids = Arg<std::vector<int64_t>>(request, 0).value_or(std::vector<int64_t>());
        store->With(request.UserID, [&](Box& box) {
            for (const int64_t id : ids)
                remove(box, id);
        });
        return ServerReply::None();
    });
    server.SetRoute(Mails::DeleteByWeek, [store](const ReceivedRequest& request) {
        const auto week = Arg<int32_t>(request, 0);
        if (!week || *week < 0 || *week > Mail::MaxDeleteWeeks)
            return RouteValues::Refused(ExceptionCode::NetInvalidPacket);
        const DateTime cutOff = TimeHelper::UtcNow() - TimeSpan::FromDays(7 * static_cast<int64_t>(*week));
        store->With(request.UserID, [&](Box& box) {
            for (auto it = box.mails.begin(); it != box.mails.end();)
                if (it->second->SendTime() < cutOff && !RewardWaiting(*it->second))
                    it = box.mails.erase(it);
                else
                    ++it;
        });
        return ServerReply::None();
    });
    // An invitation answered, either way, is gone from the box.
    auto answerInvitation = [store](const ReceivedRequest& request) {
        const auto mailID = Arg<int64_t>(request, 1);
        if (mailID)
            store->With(request.UserID, [&](Box& box) {
                const auto found = box.mails.find(*mailID);
                if (found != box.mails.end() && found->second->AllianceInvitationNotice())
                    box.mails.erase(found);
            });
        return ServerReply::None();
    };
    server.SetRoute(Routes::Alliance::ApproveInvitation, answerInvitation);
    server.SetRoute(Routes::Alliance::RefuseInvitation, answerInvitation);
    server.SetRoute(Routes::World::ClearGatherReports, [&server](const ReceivedRequest& request) {
        if (const auto player = server.Player(request.UserID)) player->World().ClearGatherReports();
        return ServerReply::None();
    });
    return [store, &server](int32_t userID, MailCategory category, const std::function<void(Mail&)>& fill) {
        store->Deliver(userID, category, fill);
        server.PushNoticeTo(userID, std::string(Notices::Mail::NewMail.Name), {});
    };
}

} // namespace Tarnwick::Skarvo::Tools

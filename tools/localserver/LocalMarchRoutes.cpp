#include "tools/localserver/LocalMarchRoutes.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "core/TimeHelper.h"
#include "data/BuildingTrait.h"
#include "data/Item.h"
#include "data/ModifierTrait.h"
#include "data/PlantationTraitExtension.h"
#include "data/Reward.h"
#include "data/TileFamily.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceBattleLog.h"
#include "model/alliance/AllianceMarchInfo.h"
#include "model/alliance/AllianceMarchRates.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceWorldComponent.h"
#include "model/common/UserAppearance.h"
#include "model/records/BattleReport.h"
#include "model/records/Mail.h"
#include "model/records/MailContent.h"
#include "model/records/ScoutReport.h"
#include "model/user/GameStatistics.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserAppearanceExtension.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/AreaHistory.h"
#include "model/world/BattleResult.h"
#include "model/world/DungeonEncounterLog.h"
#include "model/world/DungeonTileDetail.h"
#include "model/world/HeroAppearance.h"
#include "model/world/March.h"
#include "model/world/MarchAppearance.h"
#include "model/world/MarchExtraData.h"
#include "model/world/MarchParameter.h"
#include "model/world/MarchResultParameter.h"
#include "model/world/MarchTroopInfo.h"
#include "model/world/MonsterTileDetail.h"
#include "model/world/PlantationTileDetail.h"
#include "model/world/Tile.h"
#include "model/world/WarRally.h"
#include "model/world/WarRallyParticipant.h"
#include "model/world/WorldMap.h"
#include "net/codec/AllianceCodecs.h"
#include "net/codec/BattleLogCodecs.h"
#include "net/codec/ReportCodecs.h"
#include "net/codec/WorldMarchCodecs.h"
#include "net/codec/WorldMarchContracts.h"
#include "net/codec/WorldTileCodecs.h"
#include "net/connection/Routes.h"
#include "tools/localserver/LocalBattleLogs.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalRouteValues.h"
#include "tools/localserver/LocalWorldAreas.h"

namespace Tarnwick::Skarvo::Tools {

namespace {

using RouteValues::Arg;
using RouteValues::Body;
using RouteValues::Refused;
using MarchPtr = std::shared_ptr<Model::World::March>;

// A fighter's troops as his battle's tally counts them, set on his result: placed, wounded and dead.
void BookTroops(Model::World::BattleResult& result, const BattleTally::Side& side) {
    for (const auto& [troopID, count] : side.placed)
        result.totalTroops->Set(troopID, count);
    for (const auto& [troopID, count] : side.Wounded())
        result.wounded->Set(troopID, count);
    for (const auto& [troopID, count] : side.Dead())
        result.dead->Set(troopID, count);
}

// The server's copy of the player keeps the clock of its login: routes that time a march bring it to now.
void Tick(Model::User& player) {
    const DateTime now = TimeHelper::UtcNow();
    if (player.Now() < now) player.SetNow(now);
}

// The tile of the sample world at `at`, as the player's joined area shows it, the ally beside his castle of
// the alliance `allyAlliance` that holds her; null for an empty tile.
std::shared_ptr<Model::World::Tile> SampleTileAt(const Model::User& player, Model::World::Coordinate at,
                                                 int32_t allyAlliance = 0) {
    using Model::World::WorldMap;
    if (at.X < 0 || at.Y < 0 || at.X >= WorldMap::Width || at.Y >= WorldMap::Height) return nullptr;
    const int32_t area = WorldMap::GetAreaIndex(at);
    const Model::UserAppearance owner = Model::UserAppearanceExtension::From(player);
    const auto history = LocalWorldAreas::Area(area, 1, &owner, player.World().CityLocation(), false, false,
                                               nullptr, allyAlliance);
    if (!history || !history->Whole()) return nullptr;
    for (const auto& tile : *history->Whole())
        if (tile && tile->Coordinate() == at) return tile;
    return nullptr;
}

// The sample world's sites yield at this many times their families' hourly speed (an hour's yield in ten
// seconds), so that a first gathering brings something home within a minute.
constexpr int32_t SampleGatheringPace = 360;

// A dungeon march explores the sample dungeon this long before it comes home (the tables' stay is an hour).
constexpr int32_t SampleExplorationSeconds = 10;

// The marches on their way: each one's next turn waits for its end time on the server's thread. A march
// retimed (called back, sped up) gets a new turn, and the older one, when it comes, does nothing.
class MarchRuns : public std::enable_shared_from_this<MarchRuns> {
public:
    MarchRuns(LocalGameServer& server, MailPost mail, std::shared_ptr<LocalBattleRecords> battles,
              AllianceOfMember alliances)
        : server(server), mail(std::move(mail)), battles(std::move(battles)),
          alliances(std::move(alliances)) {}

    // The alliance that holds the ally beside a castle (0: none). Not under the alliances' lock.
    int32_t AllyAlliance() const {
        int32_t id = 0;
        if (alliances)
            alliances(LocalWorldAreas::AllyID,
                      [&](Model::Alliance* alliance) { id = alliance != nullptr ? alliance->ID() : 0; });
        return id;
    }

    // The march's next turn, at its end time.
    void Follow(int32_t userID, int64_t marchID) {
        const auto player = server.Player(userID);
        const MarchPtr march = player ? player->World().GetMarch(marchID) : nullptr;
        if (!march) {
            turns.erase(marchID);
            return;
        }
        Show(*player, *march);
        const int64_t turn = ++turns[marchID];
        const auto wait = march->EndTime() - TimeHelper::UtcNow();
        const auto delay = std::chrono::milliseconds(
            std::max<int64_t>(0, static_cast<int64_t>(wait.TotalMilliseconds())) + 20);
        server.After(
            delay, [self = shared_from_this(), userID, marchID, turn] { self->Turn(userID, marchID, turn); });
    }

    // A gathering march called back: it takes what it has gathered so far and withdraws.
    MarchPtr Leave(int32_t userID, int64_t marchID) {
        const auto player = server.Player(userID);
        const MarchPtr march = player ? player->World().GetMarch(marchID) : nullptr;
        if (!march) return nullptr;
        Tick(*player);
        if (march->Status() == Model::World::MarchStatus::Gathering) TakeGathered(*march, player->Now());
        march->Withdraw(*player, player->Now());
        gatherings.erase(marchID);
        Follow(userID, marchID);
        return march;
    }

    // A march of a game back from its file: a gathering gets its site's pace again as its arrival set it
    // (the sample site is as it was), counted from the start of its stay; then the march takes its turns on.
    void Resume(Model::User& player, const MarchPtr& march) {
        // The load's room is the server's own reckoning (the record carries no capacity): counted again
        // from the player's modifiers, as the march's start counted it.
        march->Setup(player, march->UserAppearance());
        if (march->Status() == Model::World::MarchStatus::Gathering && !gatherings.count(march->ID())) {
            const auto tile = SampleTileAt(player, march->Destination());
            const auto family = tile ? tile->Family() : nullptr;
            if (family && tile->Plantation()) {
                const int32_t weight =
                    std::max(1, Model::PlantationTraitExtension::GetWeight(family->PlantationTrait()));
                const int32_t amount =
                    std::min(march->RemainCapacity() / weight, tile->Plantation()->RemainingAmount());
                const int32_t speed = family->GatheringSpeed() * SampleGatheringPace;
                if (amount > 0 && speed > 0)
                    gatherings[march->ID()] = {family->PlantationTrait(), speed, amount,
                                               march->EndTime() - TimeHelper::EstimateTime(amount, speed, 0)};
            }
        }
        Follow(player.ID(), march->ID());
    }

    // Every march on its way to one session that has just joined map areas (it keeps those of its areas).
    void ShowAll(std::size_t session) {
        for (const auto& player : server.ReadPlayers())
            for (const auto& [id, march] : player->World().Marches())
                if (march)
                    if (const auto appearance = AppearanceOf(*player, *march))
                        server.PushNoticeToSession(
                            session, std::string(Notices::World::UpdateWorldMarch.Name), {Body(appearance)});
    }

    // A march the model's rules allow, set up with the player's alliance's rates as his client sets it up:
    // made on the server's copy of the player, answered with it. A refused march changes nothing.
    ServerReply Begin(Model::User& player, Model::World::Coordinate destination,
                      const Model::World::MarchParameter& parameter) {
        const int32_t allyAlliance = AllyAlliance();
        ServerReply reply = Refused(ExceptionCode::MarchInvalidID);
        MarchPtr march;
        const auto begin = [&](const Model::Alliance* alliance) {
            try {
                Tick(player);
                player.World().CheckMarch(parameter);
                march = player.World().PrepareMarch(Model::AllianceRates(alliance), destination, parameter);
            } catch (const SkarvoException& refused) {
                reply = ServerReply::Error(static_cast<int32_t>(refused.Code()));
            }
        };
        if (alliances)
            alliances(player.ID(), begin);
        else
            begin(nullptr);
        if (!march) return reply;
        // Kept here as the client keeps it once answered: an attack or a scout ends his own shield.
        player.World().DropShieldForMarch(march->Trait());
        // A march on a castle carries the look of the castle's lord: the client names him by it.
        if (const auto tile = SampleTileAt(player, destination, allyAlliance); tile && tile->UserCity())
            march->SetUserAppearance(tile->UserCity()->UserAppearance());
        Follow(player.ID(), march->ID());
        return ServerReply::Value(Body(std::make_shared<Model::World::MarchResultParameter>(march, 0)));
    }

    // ---- Rallies ----

    // Declares the player's rally on the tile at `destination`: the host's march waits at home for the
    // chosen time; the rally and the march are the alliance's, told to every member.
    ServerReply Declare(Model::User& player, Model::World::Coordinate destination,
                        const Model::World::MarchParameter& parameter, TimeSpan recruitment) {
        if (!alliances) return Refused(ExceptionCode::AllianceInvalidID);
        ServerReply reply = Refused(ExceptionCode::AllianceInvalidID);
        const int32_t allyAlliance = AllyAlliance();
        alliances(player.ID(), [&](Model::Alliance* alliance) {
            if (alliance == nullptr) return;
            if (!player.City().Unlocked(Model::BuildingTrait::HolyObelisk)) {
                reply = Refused(ExceptionCode::AllianceRallyNoObelisk);
                return;
            }
            // A rally goes against another alliance's castle or a hell gate (for the gate's torches).
            const auto tile = SampleTileAt(player, destination, allyAlliance);
            const bool gate = tile && tile->Trait() == Model::TileTrait::HellGate;
            if (!tile || (!gate && (tile->Trait() != Model::TileTrait::UserCity || !tile->UserCity() ||
                                    tile->UserCity()->UserAppearance()->AllianceID() == alliance->ID()))) {
                reply = Refused(ExceptionCode::MarchInvalidID);
                return;
            }
            if (parameter.Trait() !=
                (gate ? Model::World::MarchTrait::AttackHellGate : Model::World::MarchTrait::AttackUser)) {
                reply = Refused(ExceptionCode::MarchInvalidTrait);
                return;
            }
            // A rally's march is set up, checked and paid for by the player's own rules, with his
            // alliance's rates and limits, as his client sets it up.
            const int32_t torches = Model::World::WarRally::TorchCost(tile->FamilyID());
            try {
                Tick(player);
                player.World().CheckMarch(parameter);
                player.World().CheckRallyTorches(torches);
                MarchPtr march = player.World().PrepareRally(Model::AllianceRates(alliance), destination,
                                                             parameter, recruitment);
                std::shared_ptr<Model::World::WarRally> rally;
                std::shared_ptr<Model::AllianceMarchInfo> info;
                AsOwner(player, *march, [&] {
                    rally = std::make_shared<Model::World::WarRally>(player, march, *tile, march->EndTime(),
                                                                     Model::AllianceRallyLimits(*alliance));
                    march->SetRally(rally);
                    info = std::make_shared<Model::AllianceMarchInfo>(*march, *tile, 0);
                });
                // The march names the castle's lord, as an attack's does.
                if (!gate) march->SetUserAppearance(tile->UserCity()->UserAppearance());
                player.World().SpendOnRally(torches);
                alliance->World().DeclareRally(rally);
                alliance->World().UpdateMemberMarch(info);
                Tell(*alliance, std::string(Notices::Alliance::DeclareRally.Name), {Body(rally)});
                Tell(*alliance, std::string(Notices::Alliance::UpdateMemberMarch.Name), {Body(info)});
                JoinResident(*alliance, player, *rally);
                reply = ServerReply::Value(Body(march));
                Follow(player.ID(), march->ID());
            } catch (const SkarvoException& refused) {
                reply = ServerReply::Error(static_cast<int32_t>(refused.Code()));
            }
        });
        return reply;
    }

    // The alliance's first resident (a member who never logs in, by user id) stands by at the host's city
    // and joins a rally as it is declared, with a company of the host's first troop (as much as the rally
    // has room for): a declared rally has a second member, whom the host may send home. He has no march of
    // his own on this server: the rally's entry is all there is of his troops.
    void JoinResident(Model::Alliance& alliance, const Model::User& host, Model::World::WarRally& rally) {
        constexpr int32_t ResidentCompany = 150;
        const MarchPtr hostMarch = host.World().GetMarch(rally.HostMarchID());
        const int32_t room = rally.MaxTroopCount() - rally.TotalTroopCount();
        if (!hostMarch || hostMarch->Troops().Count() == 0 || room <= 0 ||
            rally.Participants().Count() >= rally.MaxParticipantCount())
            return;
        std::shared_ptr<Model::AllianceMember> resident;
        for (const auto& [userID, member] : alliance.Member().Members())
            if (member && userID != host.ID() && !server.Player(userID)) {
                resident = member;
                break;
            }
        if (!resident) return;
        auto participant = std::make_shared<Model::World::WarRallyParticipant>();
        participant->SetMarchID(Model::World::March::GetMarchID(
            resident->UserID(), static_cast<int32_t>(rally.HostMarchID() & 0x7fffffff)));
        participant->SetName(resident->UserName());
        participant->SetCastleLevel(resident->CastleLevel());
        participant->SetPortrait(resident->IconIndex());
        const int32_t count = std::min(ResidentCompany, room);
        participant->troops->Set(hostMarch->Troops().begin()->first, count);
        participant->SetTroopCount(count);
        participant->SetArrivalTime(host.Now());
        rally.Join(participant);
        Tell(alliance, std::string(Notices::Alliance::JoinRally.Name),
             {Body(rally.HostMarchID()), Body(participant)});
    }

    // A member's march joins the rally of the host march `rallyID`: it marches to the host's city and waits
    // there for the departure.
    ServerReply Join(Model::User& player, int64_t rallyID, const Model::World::MarchParameter& parameter) {
        if (!alliances) return Refused(ExceptionCode::AllianceInvalidID);
        ServerReply reply = Refused(ExceptionCode::AllianceInvalidID);
        alliances(player.ID(), [&](Model::Alliance* alliance) {
            if (alliance == nullptr) return;
            if (!player.City().Unlocked(Model::BuildingTrait::HolyObelisk)) {
                reply = Refused(ExceptionCode::AllianceRallyNoObelisk);
                return;
            }
            Tick(player);
            const auto rally = RallyOf(*alliance, rallyID);
            const auto host = rally ? server.Player(rally->HostUserID()) : nullptr;
            int32_t troops = 0;
            for (const auto& [id, count] : parameter.Troops())
                troops += count;
            if (parameter.Trait() != Model::World::MarchTrait::JoinRally) {
                reply = Refused(ExceptionCode::MarchInvalidTrait);
                return;
            }
            // The rally's own refusals, which the client tells apart from an alliance's join: gone or left,
            // joined already, then full or without room for the troops.
            const bool open = rally && host && player.Now() < rally->DepartureTime();
            if (open && rally->Participants().ContainsKey(player.ID())) {
                reply = Refused(ExceptionCode::AllianceRallyAlreadyJoin);
                return;
            }
            if (!open || rally->Participants().Count() >= rally->MaxParticipantCount() ||
                rally->TotalTroopCount() + troops > rally->MaxTroopCount()) {
                reply = Refused(ExceptionCode::AllianceRallyInvalidID);
                return;
            }
            const int32_t torches = Model::World::WarRally::TorchCost(rally->TargetTileID());
            try {
                player.World().CheckMarch(parameter);
                player.World().CheckRallyTorches(torches);
                MarchPtr march =
                    player.World().PrepareMarch(Model::AllianceRates(alliance), rally->Origin(), parameter);
                march->SetRallyHostMarchID(rallyID);
                march->SetRally(rally);
                const auto city = Model::World::Tile::CreateUserCity(
                    rally->Origin(),
                    std::make_shared<Model::UserAppearance>(Model::UserAppearanceExtension::From(*host)));
                std::shared_ptr<Model::World::WarRallyParticipant> participant;
                std::shared_ptr<Model::AllianceMarchInfo> info;
                AsOwner(player, *march, [&] {
                    participant = std::make_shared<Model::World::WarRallyParticipant>(*march);
                    info = std::make_shared<Model::AllianceMarchInfo>(*march, *city, 0);
                });
                ForEachCopy(*alliance, *host, rallyID,
                            [&](Model::World::WarRally& copy) { copy.Join(participant); });
                player.World().SpendOnRally(torches);
                alliance->World().UpdateMemberMarch(info);
                Tell(*alliance, std::string(Notices::Alliance::JoinRally.Name),
                     {Body(rallyID), Body(participant)});
                Tell(*alliance, std::string(Notices::Alliance::UpdateMemberMarch.Name), {Body(info)});
                reply = ServerReply::Value(Body(march));
                Follow(player.ID(), march->ID());
            } catch (const SkarvoException& refused) {
                reply = ServerReply::Error(static_cast<int32_t>(refused.Code()));
            }
        });
        return reply;
    }

    // `userID`'s march leaves the rally `rallyID` while it gathers and goes home: the member's own leave, or
    // the host sending a member home (`by` the host). The host cannot leave his own rally (he disbands it).
    ServerReply Leave(int32_t by, int64_t rallyID, int32_t userID) {
        if (!alliances) return Refused(ExceptionCode::AllianceInvalidID);
        ServerReply reply = Refused(ExceptionCode::MarchShortenInvalidStatus);
        alliances(by, [&](Model::Alliance* alliance) {
            if (alliance == nullptr) {
                reply = Refused(ExceptionCode::AllianceInvalidID);
                return;
            }
            const auto rally = RallyOf(*alliance, rallyID);
            const auto player = server.Player(userID);
            const auto host = rally ? server.Player(rally->HostUserID()) : nullptr;
            if (rally && by != userID && by != rally->HostUserID()) {
                reply = Refused(ExceptionCode::AllianceAccessDenied);
                return;
            }
            if (!rally || !host || userID == rally->HostUserID() ||
                !rally->Participants().ContainsKey(userID))
                return;
            // A resident's troops are the rally's entry alone (he is no player of this server): timed by the
            // host's clock.
            Model::User& clock = player ? *player : *host;
            Tick(clock);
            if (!(clock.Now() < rally->DepartureTime())) return;
            const int64_t marchID = rally->Participants()[userID]->MarchID();
            ForEachCopy(*alliance, *host, rallyID, [&](Model::World::WarRally& copy) { copy.Leave(userID); });
            Tell(*alliance, std::string(Notices::Alliance::LeaveRally.Name), {Body(rallyID), Body(userID)});
            if (const MarchPtr march = player ? player->World().GetMarch(marchID) : nullptr) {
                // On the way it turns round; waiting at the rally it comes home from the host's city.
                if (march->Status() == Model::World::MarchStatus::Marching)
                    march->WithdrawMarching(*player, player->Now());
                else
                    march->WithdrawRallying(*player, rally->Origin(), player->Now());
                Push(userID, march);
                Follow(userID, marchID);
            }
            RemoveMemberMarch(*alliance, marchID);
            reply = ServerReply::None();
        });
        return reply;
    }

    // The host calls off his gathering rally: its troops never left the city, so his march is back at
    // once (told as an instant return, which also ends its row in the client's march list: a plain
    // return leaves the row of a march that never withdrew); the members' marches go home.
    ServerReply Disband(Model::User& player, int64_t rallyID) {
        const MarchPtr march = player.World().GetMarch(rallyID);
        Tick(player);
        if (!march || !march->IsRallyHost() || march->Status() != Model::World::MarchStatus::Preparing)
            return Refused(ExceptionCode::MarchShortenInvalidStatus);
        std::vector<int32_t> members;
        if (alliances)
            alliances(player.ID(), [&](Model::Alliance* alliance) {
                if (alliance == nullptr) return;
                if (const auto rally = RallyOf(*alliance, rallyID))
                    for (const auto& [userID, participant] : rally->Participants())
                        if (userID != player.ID() && participant) members.push_back(userID);
            });
        for (const int32_t member : members)
            Leave(player.ID(), rallyID, member);
        try {
            player.World().ReturnMarch(rallyID);
        } catch (const SkarvoException& refused) {
            return ServerReply::Error(static_cast<int32_t>(refused.Code()));
        }
        turns.erase(rallyID);
        // The march as it came home: back at its own city this moment, no longer the rally's.
        const DateTime now = player.Now();
        const auto home = std::make_shared<Model::World::March>(*march);
        home->SetStatus(Model::World::MarchStatus::Withdrawing);
        home->SetDestination(march->Origin());
        home->SetRallyHostMarchID(0);
        home->SetRally(nullptr);
        home->SetUpdateTime(now);
        home->SetShortenTime(TimeSpan::Zero);
        home->SetOriginalEndTime(now);
        home->SetProgress(1.0);
        server.PushNoticeTo(player.ID(), std::string(Notices::World::InstantReturnMarch.Name),
                            {Body(home), std::nullopt});
        if (alliances)
            alliances(player.ID(), [&](Model::Alliance* alliance) {
                if (alliance != nullptr) RemoveMemberMarch(*alliance, rallyID);
            });
        return ServerReply::None();
    }

    // The march as its owner's: its appearance for `make`, then its own again.
    static void AsOwner(const Model::User& player, Model::World::March& march,
                        const std::function<void()>& make) {
        const auto named = march.UserAppearance();
        march.Setup(std::make_shared<Model::UserAppearance>(Model::UserAppearanceExtension::From(player)));
        try {
            make();
        } catch (...) {
            march.Setup(named);
            throw;
        }
        march.Setup(named);
    }
    static std::shared_ptr<Model::World::WarRally> RallyOf(Model::Alliance& alliance, int64_t rallyID) {
        std::shared_ptr<Model::World::WarRally> rally;
        return alliance.World().CurrentRallies().TryGetValue(rallyID, rally) ? rally : nullptr;
    }
    // Every record of the rally the server holds: the alliance's, its member-march entry's and the host
    // march's (one object unless read back from the game file).
    static void ForEachCopy(Model::Alliance& alliance, Model::User& host, int64_t rallyID,
                            const std::function<void(Model::World::WarRally&)>& change) {
        std::vector<Model::World::WarRally*> seen;
        auto once = [&](const std::shared_ptr<Model::World::WarRally>& copy) {
            if (!copy || std::find(seen.begin(), seen.end(), copy.get()) != seen.end()) return;
            seen.push_back(copy.get());
            change(*copy);
        };
        once(RallyOf(alliance, rallyID));
        std::shared_ptr<Model::AllianceMarchInfo> info;
        if (alliance.World().CurrentMarches().TryGetValue(rallyID, info) && info) once(info->Rally);
        if (const MarchPtr march = host.World().GetMarch(rallyID)) once(march->Rally());
    }
    // Every member of the alliance hears it.
    void Tell(Model::Alliance& alliance, const std::string& notice, const std::vector<ValueBody>& args) {
        for (const auto& [userID, member] : alliance.Member().Members())
            server.PushNoticeTo(userID, notice, args);
    }
    void RemoveMemberMarch(Model::Alliance& alliance, int64_t marchID) {
        if (!alliance.World().HasMemberMarch(marchID)) return;
        alliance.World().RemoveMemberMarch(marchID);
        Tell(alliance, std::string(Notices::Alliance::RemoveMemberMarch.Name), {Body(marchID)});
    }
    void UpdateMemberMarch(Model::Alliance& alliance, const Model::User& owner, Model::World::March& march,
                           const Model::World::Tile& tile) {
        std::shared_ptr<Model::AllianceMarchInfo> info;
        AsOwner(owner, march, [&] { info = std::make_shared<Model::AllianceMarchInfo>(march, tile, 0); });
        alliance.World().UpdateMemberMarch(info);
        Tell(alliance, std::string(Notices::Alliance::UpdateMemberMarch.Name), {Body(info)});
    }

    // A member's march reached the host's city: it waits there until the departure (when the rally still
    // gathers).
    bool WaitAtRally(Model::User& player, const MarchPtr& march) {
        bool waits = false;
        if (!alliances) return false;
        alliances(player.ID(), [&](Model::Alliance* alliance) {
            const auto rally = alliance ? RallyOf(*alliance, march->RallyHostMarchID()) : nullptr;
            if (!rally || !(player.Now() < rally->DepartureTime())) return;
            march->Stay(march->TileFamilyID(), Model::World::MarchStatus::Preparing, rally->DepartureTime());
            march->SetRallyHostMarchID(rally->HostMarchID());
            march->SetRally(rally);
            Push(player.ID(), march);
            waits = true;
        });
        return waits;
    }

    // A waiting member's march whose rally set off without it or is gone: home from the host's city.
    void LeaveRallyHome(Model::User& player, const MarchPtr& march, DateTime now) {
        march->WithdrawRallying(player, march->Origin(), now);
        Push(player.ID(), march);
    }

    // The rally sets off: the host's march, then each waiting member's behind it to the same target, all
    // arriving together.
    void Depart(Model::User& player, const MarchPtr& march) {
        const DateTime now = player.Now();
        const auto target = SampleTileAt(player, march->Destination(), AllyAlliance());
        const DateTime arrival = now + Model::World::March::CalculateMarchTime(
                                           march->Origin(), march->Destination(), march->Speed());
        // A hell gate's rally sets off as the gate's attack, any other as a castle's.
        const auto trait = march->Trait() == Model::World::MarchTrait::AttackHellGate
                               ? Model::World::MarchTrait::AttackHellGate
                               : Model::World::MarchTrait::AttackUser;
        march->Start(trait, march->Origin(), march->Destination(), arrival);
        // Counted on the copies as the clients count a rally's march setting off.
        player.Statistics().Increase(Model::GameStatistics::DeclareRally, 1);
        Push(player.ID(), march);
        if (!alliances) return;
        alliances(player.ID(), [&](Model::Alliance* alliance) {
            if (alliance == nullptr) return;
            const auto rally = RallyOf(*alliance, march->ID());
            if (!rally) return;
            march->SetRally(rally);
            if (target) UpdateMemberMarch(*alliance, player, *march, *target);
            for (const auto& [userID, participant] : rally->Participants()) {
                const auto member = userID != player.ID() && participant ? server.Player(userID) : nullptr;
                const MarchPtr joined = member ? member->World().GetMarch(participant->MarchID()) : nullptr;
                if (!joined || joined->Status() != Model::World::MarchStatus::Preparing) continue;
                joined->Start(trait, rally->Origin(), rally->Destination(), arrival);
                member->Statistics().Increase(Model::GameStatistics::JoinRally, 1);
                Push(userID, joined);
                Follow(userID, joined->ID());
            }
        });
    }

    // The rally reached its target and its marches turn home: they leave the alliance's picture, the rally
    // with its host's.
    void EndRally(int32_t userID, int64_t rallyID, int64_t marchID) {
        if (!alliances) return;
        alliances(userID, [&](Model::Alliance* alliance) {
            if (alliance == nullptr) return;
            RemoveMemberMarch(*alliance, marchID);
            if (rallyID == marchID) RemoveMemberMarch(*alliance, rallyID);
        });
    }

private:
    struct Gathering {
        Model::PlantationTrait trait = Model::PlantationTrait::Invalid;
        int32_t speed = 0;
        int32_t assigned = 0;
        DateTime since;
    };

    void Turn(int32_t userID, int64_t marchID, int64_t turn) {
        const auto at = turns.find(marchID);
        if (at == turns.end() || at->second != turn) return;
        const auto player = server.Player(userID);
        const MarchPtr march = player ? player->World().GetMarch(marchID) : nullptr;
        if (!march) {
            turns.erase(marchID);
            gatherings.erase(marchID);
            return;
        }
        Tick(*player);
        const DateTime now = player->Now();
        if (now < march->EndTime()) return Follow(userID, marchID);
        using Model::World::MarchStatus;
        switch (march->Status()) {
        case MarchStatus::Marching:
            Arrive(*player, march);
            break;
        case MarchStatus::Gathering:
            TakeGathered(*march, now);
            gatherings.erase(marchID);
            march->Withdraw(*player, now);
            Push(userID, march);
            break;
        case MarchStatus::Preparing:
            // A host's waiting time is over: the rally sets off. A member's march waiting at the host's
            // city whose rally is gone goes home.
            if (march->IsRallyHost())
                Depart(*player, march);
            else
                LeaveRallyHome(*player, march, now);
            break;
        case MarchStatus::Withdrawing: {
            const auto extra = march->ExtraData();
            player->World().ReturnMarch(marchID);
            // The gathering's report waits in the player's world state (not in the mail box) until the
            // client shows it and clears them all.
            if (march->Trait() == Model::World::MarchTrait::Gathering)
                player->World().AddGatherReport(*march);
            turns.erase(marchID);
            server.PushNoticeTo(userID, std::string(Notices::World::ReturnMarch.Name),
                                {Body(marchID), Body(extra)});
            return;
        }
        case MarchStatus::Exploring:
            ReportExploration(*player, *march, now);
            march->Withdraw(*player, now);
            Push(userID, march);
            break;
        default:
            march->Withdraw(*player, now);
            Push(userID, march);
            break;
        }
        Follow(userID, marchID);
    }

    // The march as every player watching the map sees it, on every session a player is logged in on (each
    // client keeps those of the areas it watches; one still logging in has no map yet): sent at each change
    // of its way. It carries its owner's look, whichever lord the march itself names.
    void Show(const Model::User& player, Model::World::March& march) {
        if (const auto appearance = AppearanceOf(player, march))
            server.PushNoticeToPlayers(std::string(Notices::World::UpdateWorldMarch.Name),
                                       {Body(appearance)});
    }
    static std::shared_ptr<Model::World::MarchAppearance> AppearanceOf(const Model::User& player,
                                                                       Model::World::March& march) {
        const auto named = march.UserAppearance();
        march.Setup(std::make_shared<Model::UserAppearance>(Model::UserAppearanceExtension::From(player)));
        std::shared_ptr<Model::World::MarchAppearance> appearance;
        try {
            appearance = std::make_shared<Model::World::MarchAppearance>(march);
        } catch (const std::exception&) {
            // A troop without its row: the march goes on unseen.
        }
        march.Setup(named);
        return appearance;
    }

    void Push(int32_t userID, const MarchPtr& march) {
        server.PushNoticeTo(userID, std::string(Notices::World::UpdateMarch.Name), {Body(march)});
    }

    // What the march does where it arrived; a march that has nothing to do there withdraws.
    void Arrive(Model::User& player, const MarchPtr& march) {
        using Model::World::MarchTrait;
        const DateTime now = player.Now();
        const auto tile = SampleTileAt(player, march->Destination());
        const auto family = tile ? tile->Family() : nullptr;
        if (march->Trait() == MarchTrait::Gathering && family && tile->Plantation()) {
            // The site gives what the load can carry, up to what it holds.
            const int32_t weight =
                std::max(1, Model::PlantationTraitExtension::GetWeight(family->PlantationTrait()));
            const int32_t amount =
                std::min(march->RemainCapacity() / weight, tile->Plantation()->RemainingAmount());
            const int32_t speed = family->GatheringSpeed() * SampleGatheringPace;
            if (amount > 0 && speed > 0) {
                gatherings[march->ID()] = {family->PlantationTrait(), speed, amount, now};
                march->Stay(family->ID(), Model::World::MarchStatus::Gathering,
                            now + TimeHelper::EstimateTime(amount, speed, 0));
                Push(player.ID(), march);
                return;
            }
        } else if (march->Trait() == MarchTrait::AttackMonster && family && tile->Monster()) {
            Hunt(player, *march, *tile, family->MonsterID());
        } else if (march->Trait() == MarchTrait::Dungeon && tile && tile->Dungeon()) {
            // The heroes explore for a while; the end of the stay sends them home.
            march->Stay(*tile, Model::World::MarchStatus::Exploring,
                        now + TimeSpan::FromSeconds(SampleExplorationSeconds));
            Push(player.ID(), march);
            return;
        } else if (march->Trait() == MarchTrait::AttackUser && march->IsRallyHost()) {
            FightRally(player, march);
        } else if (march->Trait() == MarchTrait::AttackHellGate && march->IsRallyHost() && family &&
                   family->Trait() == Model::TileTrait::HellGate) {
            FightHellGate(player, march, *family);
        } else if (march->Trait() == MarchTrait::ScoutUser) {
            Scout(player, *march);
        } else if (march->Trait() == MarchTrait::JoinRally && WaitAtRally(player, march)) {
            return;
        }
        const int64_t rallyID = march->RallyHostMarchID();
        march->Withdraw(player, now);
        Push(player.ID(), march);
        // A rally that reached its target is over: its marches are no longer the alliance's.
        if (rallyID != 0) EndRally(player.ID(), rallyID, march->ID());
    }

    void TakeGathered(Model::World::March& march, DateTime now) {
        const auto found = gatherings.find(march.ID());
        if (found == gatherings.end()) return;
        const Gathering& gathering = found->second;
        const int32_t amount =
            std::min(gathering.assigned, TimeHelper::GetRatedValue(gathering.since, now, gathering.speed, 0));
        if (amount > 0) march.AddGatheredResource(gathering.trait, amount);
    }

    // The monster falls to the march, which loses nothing: the battle is recorded for its replay, the result
    // (the player's, counted off that battle) is applied, and the hunting report lands in the box with the
    // monster's sure drops.
    void Hunt(Model::User& player, Model::World::March& march, const Model::World::Tile& tile,
              int32_t monsterID) {
        std::vector<std::pair<int32_t, int32_t>> troops;
        for (const auto& [troopID, count] : march.Troops())
            troops.emplace_back(troopID, count);
        const std::string hunter = FighterName(&player, player.ID());
        const int64_t battleID = battles->Record(
            [&](int64_t id) { return HuntBattleLog(id, player.ID(), hunter, troops, monsterID); });
        const auto log = battles->Find(battleID);
        const BattleTally tally = log ? TallyOf(*log) : BattleTally();
        const auto side = tally.sides.find(player.ID());
        auto result = std::make_shared<Model::World::BattleResult>(player.ID(), monsterID, march.ID(),
                                                                   Model::World::BattleTargetTrait::Monster,
                                                                   true, true, false, false);
        if (side != tally.sides.end()) BookTroops(*result, side->second);
        result->items = std::make_shared<Model::World::BattleResult::CountMap>();
        for (const auto& [itemID, count] : tile.Monster()->FixedItems())
            result->items->Set(itemID, count);
        try {
            player.World().ApplyBattleResult(*result);
        } catch (const std::exception&) {
            // A result the server's copy cannot take (a drop it has no row of) is still the player's.
        }
        server.PushNoticeTo(player.ID(), std::string(Notices::World::ProcessAfterBattle.Name),
                            {Body(result)});
        const Model::World::Coordinate at = march.Destination();
        mail(player.ID(), Model::Mails::MailCategory::Hunt, [&](Model::Mails::Mail& report) {
            auto hunting = std::make_shared<Model::Mails::HuntingReport>();
            hunting->battleID = battleID;
            hunting->battleResult = result;
            hunting->coordinate = at;
            report.content->huntingReport = hunting;
        });
    }

    // A castle's garrison as the sample world has it: what a scout finds there and what a rally fights.
    static constexpr int32_t GarrisonTroop = 4010101, GarrisonTroops = 300;

    // One of a rally's fighters: the player of this server and his march that went (none for a member who
    // only stands by at the host's city), and his side in the battle.
    struct Challenger {
        std::shared_ptr<Model::User> kept;
        Model::User* player = nullptr;
        MarchPtr march;
        BattleForce force;
    };

    // The rally's fighters: the host with his march's troops, then each member whose march set off with
    // the rally (a march that did not is on its way home and fights nothing); a member the server has no
    // player of fights with the troops the rally lists for him.
    std::vector<Challenger> ChallengersOf(Model::User& host, const MarchPtr& hostMarch) {
        const auto forceOf = [](int32_t id, const std::optional<std::string>& name, auto troops) {
            BattleForce force{id, name, {}};
            for (const auto& [troopID, count] : troops)
                force.troops.emplace_back(troopID, count);
            return force;
        };
        // The heroes who lead a force, as they marched (a copy: the record keeps them as they fought).
        const auto lead = [](BattleForce& force, const Model::World::HeroAppearance* hero) {
            if (hero == nullptr || hero->FamilyID() == 0) return;
            auto fought =
                std::make_shared<Model::Hero>(hero->FamilyID(), hero->Level(), hero->Rank(), 0, nullptr);
            fought->SetLevel(hero->Level());
            force.heroes.push_back(std::move(fought));
        };
        const auto marchedBy = [&lead](BattleForce force, const Model::World::March& march) {
            for (const auto& hero : march.Heroes())
                lead(force, hero.get());
            return force;
        };
        std::vector<Challenger> challengers;
        challengers.push_back(
            {nullptr, &host, hostMarch,
             marchedBy(forceOf(host.ID(), FighterName(&host, host.ID()), hostMarch->Troops()), *hostMarch)});
        const auto& rally = hostMarch->Rally();
        if (!rally) return challengers;
        for (const auto& [userID, participant] : rally->Participants()) {
            if (userID == host.ID() || !participant) continue;
            auto member = server.Player(userID);
            if (!member) {
                BattleForce force =
                    forceOf(userID, participant->Name().value_or(FighterName(nullptr, userID)),
                            participant->Troops());
                for (const auto& [heroID, hero] : participant->Heroes())
                    lead(force, hero.get());
                challengers.push_back({nullptr, nullptr, nullptr, std::move(force)});
                continue;
            }
            const MarchPtr joined = member->World().GetMarch(participant->MarchID());
            if (!joined || joined->Trait() != hostMarch->Trait()) continue;
            Model::User* lord = member.get();
            challengers.push_back(
                {std::move(member), lord, joined,
                 marchedBy(forceOf(userID, FighterName(lord, userID), joined->Troops()), *joined)});
        }
        return challengers;
    }

    static std::vector<BattleForce> ForcesOf(const std::vector<Challenger>& challengers) {
        std::vector<BattleForce> forces;
        for (const auto& challenger : challengers)
            forces.push_back(challenger.force);
        return forces;
    }

    // What the battle did to a challenger who is a player here, on the server's copy of him and then on his
    // client's: his march loses its fallen troops, and his result books his troops, wounded, dead and what he
    // felled by the model's rules. A member's march is told again (the host's goes home after the battle).
    void BookBattle(const Challenger& challenger, const BattleTally& tally,
                    const std::shared_ptr<Model::World::BattleResult>& result, int64_t hostMarchID) {
        if (challenger.player == nullptr || !challenger.march) return;
        Model::User& player = *challenger.player;
        result->SetEventTime(player.Now());
        if (const auto side = tally.sides.find(player.ID()); side != tally.sides.end()) {
            BookTroops(*result, side->second);
            for (const auto& [troopID, count] : side->second.felled)
                result->killed->Set(troopID, count);
            for (const auto& [troopID, count] : side->second.fallen)
                challenger.march->RemoveTroop(troopID, count);
        }
        try {
            player.World().ApplyBattleResult(*result);
        } catch (const std::exception&) {
            // A result the server's copy cannot take (a drop it has no row of) is still the player's.
        }
        // (One still on its way is told as it turns home: told now, it would count as setting off again.)
        if (challenger.march->ID() != hostMarchID &&
            challenger.march->Status() != Model::World::MarchStatus::Marching)
            Push(player.ID(), challenger.march);
        server.PushNoticeTo(player.ID(), std::string(Notices::World::ProcessAfterBattle.Name),
                            {Body(result)});
    }

    // The rally reached the castle it set off for and fights its garrison by the sample battle's rules (every
    // fighter's own troops in it): the battle is recorded for its replay, each fighter who is a player of
    // this server books his losses and gets its report, and the alliance's war history gets its row.
    void FightRally(Model::User& player, const MarchPtr& march) {
        const auto tile = SampleTileAt(player, march->Destination(), AllyAlliance());
        const auto lord =
            tile && tile->UserCity() ? tile->UserCity()->UserAppearance() : march->UserAppearance();
        const int32_t defenderID = lord ? lord->userID : SampleBattleDefenderID;
        const BattleForce garrison{defenderID,
                                   lord && lord->name ? *lord->name : FighterName(nullptr, defenderID),
                                   {{GarrisonTroop, GarrisonTroops}}};
        const auto challengers = ChallengersOf(player, march);
        const int64_t battleID = battles->Record(
            [&](int64_t id) { return SampleRulesBattleLog(id, ForcesOf(challengers), garrison); });
        const auto log = battles->Find(battleID);
        if (!log) return;
        const BattleTally tally = TallyOf(*log);
        const DateTime now = player.Now();
        const auto lordOf = [&challengers](int32_t id) -> const Model::User* {
            for (const auto& challenger : challengers)
                if (challenger.force.id == id) return challenger.player;
            return nullptr;
        };
        for (const auto& challenger : challengers) {
            if (challenger.player == nullptr) continue;
            const int32_t userID = challenger.player->ID();
            const auto result = std::make_shared<Model::World::BattleResult>(
                userID, defenderID, challenger.march->ID(), Model::World::BattleTargetTrait::User,
                tally.AttackersWon(), true, false, true);
            BookBattle(challenger, tally, result, march->ID());
            mail(userID, Model::Mails::MailCategory::Battle, [&](Model::Mails::Mail& report) {
                // Dated by the battle as it was recorded.
                auto battle = FoughtBattleReport(battleID, *log, player.ID(), userID, challenger.player,
                                                 log->BattleTime(), lordOf, lord.get(), march->Destination());
                // His dragon's spirit as his result gained it.
                if (const auto me = battle->GetUser(userID)) {
                    me->SetSpirit(result->Spirit());
                    me->SetSpiritMaximum(result->SpiritMaximum());
                }
                report.content->battleReport = battle;
            });
        }
        if (!alliances) return;
        alliances(player.ID(), [&](Model::Alliance* alliance) {
            if (alliance == nullptr) return;
            if (auto row = HistoryRowOf(*log, battleID, player.ID(), now))
                alliance->World().AddBattleLog(std::move(row));
        });
    }

    // The rally reached the hell gate it set off for and fights the defenders the gate's table lists by the
    // sample battle's rules (every fighter's own troops in it): the battle is recorded for its replay; each
    // fighter who is a player of this server books his losses and the gate's score (his share of the gate's
    // base score, by the defenders he felled), and on a victory the gate's reward (its first-kill reward too
    // when he never cleared it before, which counts his clear); each gets the hell gate's report with every
    // fighter among its challengers, and the alliance's war history gets its row.
    void FightHellGate(Model::User& player, const MarchPtr& march, const Model::TileFamily& family) {
        const int32_t gateID = family.HellGateID();
        const auto gate = Model::HellGate::Get(gateID);
        if (!gate) return;
        BattleForce defenders{gateID, std::nullopt, {}};
        int64_t gateTroops = 0;
        for (const auto& troop : gate->Troops())
            if (troop && troop->TroopCount() > 0) {
                defenders.troops.emplace_back(troop->TroopID(), troop->TroopCount());
                gateTroops += troop->TroopCount();
            }
        const auto challengers = ChallengersOf(player, march);
        const int64_t battleID = battles->Record(
            [&](int64_t id) { return SampleRulesBattleLog(id, ForcesOf(challengers), defenders); });
        const auto log = battles->Find(battleID);
        if (!log) return;
        const BattleTally tally = TallyOf(*log);
        const DateTime now = player.Now();
        std::vector<const Model::User*> beside;
        for (const auto& challenger : challengers)
            if (challenger.player != nullptr && challenger.player != &player)
                beside.push_back(challenger.player);
        const auto report = FoughtHellGateReport(battleID, *log, gateID, family.ID(), march->Destination(),
                                                 player.ID(), &player, beside, now);
        const bool won = report->AttackerWon();
        report->firstKillUserIDs = std::make_shared<std::vector<int32_t>>();
        const auto addItems = [](Model::World::BattleResult& result,
                                 const std::shared_ptr<const Model::Reward>& reward) {
            if (!reward) return;
            for (const auto& [itemID, count] : reward->Items()) {
                const int32_t* held = result.items->TryGet(itemID);
                result.items->Set(itemID, (held ? *held : 0) + count);
            }
        };
        for (const auto& challenger : challengers) {
            if (challenger.player == nullptr) continue;
            Model::User& fighter = *challenger.player;
            auto result = std::make_shared<Model::World::BattleResult>(
                fighter.ID(), gateID, challenger.march->ID(), Model::World::BattleTargetTrait::HellGate, won,
                true, false, false);
            result->SetFirstKill(won && fighter.World().IsHellGateFirstClear(gateID));
            if (result->FirstKill()) report->firstKillUserIDs->push_back(fighter.ID());
            int64_t felled = 0;
            if (const auto side = tally.sides.find(fighter.ID()); side != tally.sides.end())
                for (const auto& [troopID, count] : side->second.felled)
                    felled += count;
            result->HellgateLevel = gate->Level();
            result->HellgateScore =
                gateTroops > 0
                    ? static_cast<int32_t>(gate->BaseScore() * std::min(felled, gateTroops) / gateTroops)
                    : 0;
            if (won) {
                if (result->FirstKill()) addItems(*result, gate->FirstKillReward());
                addItems(*result, gate->BaseReward());
            }
            BookBattle(challenger, tally, result, march->ID());
            // His dragon's spirit as his result gained it.
            if (const auto me = report->GetUser(fighter.ID())) {
                me->SetSpirit(result->Spirit());
                me->SetSpiritMaximum(result->SpiritMaximum());
            }
        }
        for (const auto& challenger : challengers) {
            if (challenger.player == nullptr) continue;
            mail(challenger.player->ID(), Model::Mails::MailCategory::Battle, [&](Model::Mails::Mail& sent) {
                sent.content->hellGateReport = std::make_shared<Model::Mails::HellGateReport>(*report);
            });
        }
        if (!alliances) return;
        const std::string gateName = "Lv." + std::to_string(gate->Level()) + " " + std::string(gate->Name());
        alliances(player.ID(), [&](Model::Alliance* alliance) {
            if (alliance == nullptr) return;
            alliance->World().AddBattleLog(std::make_shared<Model::AllianceBattleLog>(
                battleID, now, true, won, FighterName(&player, player.ID()), std::nullopt, gateName));
        });
    }

    // The heroes' stay in the dungeon is over: they met the dungeon's first monster and won (the sample's
    // exploration holds that one encounter, which brings nothing), and the dungeon's report lands in the box
    // with the march's encounters.
    void ReportExploration(Model::User& player, Model::World::March& march, DateTime now) {
        const auto tile = SampleTileAt(player, march.Destination());
        if (!tile || !tile->Dungeon()) return;
        if (!march.ExtraData()) march.SetExtraData(std::make_shared<Model::World::MarchExtraData>());
        for (const auto& [monsterID, count] : tile->Dungeon()->Monsters())
            if (count > 0) {
                march.ExtraData()->AddDungeonEncounter(
                    now, std::make_shared<Model::World::DungeonEncounterLog>(monsterID, 0, 0));
                break;
            }
        mail(player.ID(), Model::Mails::MailCategory::Dungeon, [&](Model::Mails::Mail& report) {
            report.content->dungeonReport = std::make_shared<Model::Mails::DungeonReport>(*tile, march);
        });
    }

    // The scouted castle as the scout saw it, named for the lord who stands there (the march carries his look
    // from its start); the neighbour's when neither tells of one.
    void Scout(Model::User& player, const Model::World::March& march) {
        const Model::World::Coordinate at = march.Destination();
        const auto tile = SampleTileAt(player, at, AllyAlliance());
        std::shared_ptr<Model::UserAppearance> lord =
            tile && tile->UserCity() ? tile->UserCity()->UserAppearance() : march.UserAppearance();
        if (!lord) lord = LocalWorldAreas::Neighbour(Model::UserAppearanceExtension::From(player), false);
        mail(player.ID(), Model::Mails::MailCategory::Scout, [&](Model::Mails::Mail& report) {
            auto city = std::make_shared<Model::Mails::ScoutedCity>();
            city->name = lord->name;
            city->level = lord->castleLevel;
            city->iconIndex = 1;
            city->hp = 600;
            city->resource = std::make_shared<Model::Resource>(8000, 6000, 1000, 0);
            city->troops->Set(GarrisonTroop, GarrisonTroops);
            auto scout = std::make_shared<Model::Mails::ScoutReport>();
            scout->watchableLevel = 1;
            scout->coordinate = at;
            scout->scoutedCity = city;
            scout->scoutType = Model::Mails::ScoutMailType::UserCity;
            report.content->scoutReport = scout;
        });
        // Counted on the copy as the client counts it on the notice.
        player.Statistics().Increase(Model::GameStatistics::Scouted, 1);
        server.PushNoticeTo(player.ID(), std::string(Notices::World::ScoutSucceed.Name), {});
    }

    LocalGameServer& server;
    MailPost mail;
    std::shared_ptr<LocalBattleRecords> battles;
    AllianceOfMember alliances;
    std::map<int64_t, int64_t> turns;
    std::map<int64_t, Gathering> gatherings;
};

} // namespace

void InstallMarchRoutes(LocalGameServer& server, MailPost mail, AllianceOfMember alliances) {
    LocalGameServer* host = &server;
    auto battles = std::make_shared<LocalBattleRecords>();
    auto runs = std::make_shared<MarchRuns>(server, std::move(mail), battles, std::move(alliances));
    // The marches of a game back from its file go on from where the server's clock has them now.
    server.AfterRestore([host, runs] {
        for (const auto& player : host->Players())
            for (const auto& [id, march] : player->World().Marches())
                if (march) runs->Resume(*player, march);
    });

    // A session joining map areas is shown the marches on their way besides the areas themselves.
    server.SetRoute(Routes::World::JoinArea,
                    [runs, joined = server.Handler(std::string(Routes::World::JoinArea.Name))](
                        const ReceivedRequest& request) {
                        ServerReply reply = joined ? joined(request) : ServerReply::None();
                        runs->ShowAll(request.Session);
                        return reply;
                    });

    // A recorded battle by its id: the sample battle, the sample hell gate's and the sample hunt's (fought by
    // the asking player, as his sample reports tell them) or one this server played (a hunt); else no log
    // (the replay then stays closed).
    server.SetRoute(Routes::World::GetBattleLog, [battles, host](const ReceivedRequest& request) {
        const auto id = Arg<int64_t>(request, 0);
        if (!id) return ServerReply::Empty();
        std::shared_ptr<Model::World::BattleLog> log;
        if (*id == SampleBattleID || *id == SampleHellGateBattleID || *id == SampleHuntBattleID) {
            const auto player = host->Player(request.UserID);
            log = SampleLogFor(*id, request.UserID, FighterName(player.get(), request.UserID));
        } else {
            log = battles->Find(*id);
        }
        return log ? ServerReply::Value(Body(log)) : ServerReply::Empty();
    });

    server.SetRoute(Routes::World::BeginMarch, [host, runs](const ReceivedRequest& request) {
        const auto destination = Arg<Model::World::Coordinate>(request, 0);
        const auto parameter = Arg<std::shared_ptr<Model::World::MarchParameter>>(request, 1);
        const auto player = host->Player(request.UserID);
        if (!player || !destination || !parameter || !*parameter)
            return Refused(ExceptionCode::MarchInvalidID);
        return runs->Begin(*player, *destination, **parameter);
    });

    // A rally the player leads: its waiting time by the index of the four choices.
    server.SetRoute(Routes::World::DeclareRally, [host, runs](const ReceivedRequest& request) {
        const auto destination = Arg<Model::World::Coordinate>(request, 0);
        const auto parameter = Arg<std::shared_ptr<Model::World::MarchParameter>>(request, 1);
        const auto index = Arg<int32_t>(request, 2);
        const auto player = host->Player(request.UserID);
        const auto& durations = Model::World::WarRally::RecruitmentDuration();
        if (!player || !destination || !parameter || !*parameter || !index || *index < 0 ||
            *index >= static_cast<int32_t>(durations.size()))
            return Refused(ExceptionCode::MarchInvalidID);
        return runs->Declare(*player, *destination, **parameter, durations[static_cast<std::size_t>(*index)]);
    });

    // The host calls off his gathering rally.
    server.SetRoute(Routes::World::DisbandRally, [host, runs](const ReceivedRequest& request) {
        const auto marchID = Arg<int64_t>(request, 0);
        const auto player = host->Player(request.UserID);
        if (!player || !marchID) return Refused(ExceptionCode::MarchShortenInvalidStatus);
        return runs->Disband(*player, *marchID);
    });

    // A member joins a rally of his alliance with a march to the host's city.
    server.SetRoute(Routes::World::JoinRally, [host, runs](const ReceivedRequest& request) {
        const auto rallyID = Arg<int64_t>(request, 0);
        const auto parameter = Arg<std::shared_ptr<Model::World::MarchParameter>>(request, 1);
        const auto player = host->Player(request.UserID);
        if (!player || !rallyID || !parameter || !*parameter)
            return Refused(ExceptionCode::AllianceRallyInvalidID);
        return runs->Join(*player, *rallyID, **parameter);
    });

    // A member leaves a gathering rally; its host sends a waiting member home.
    server.SetRoute(Routes::World::LeaveRally, [runs](const ReceivedRequest& request) {
        const auto rallyID = Arg<int64_t>(request, 0);
        if (!rallyID) return Refused(ExceptionCode::MarchShortenInvalidStatus);
        return runs->Leave(request.UserID, *rallyID, request.UserID);
    });
    server.SetRoute(Routes::World::KickRally, [runs](const ReceivedRequest& request) {
        const auto rallyID = Arg<int64_t>(request, 0);
        const auto target = Arg<int32_t>(request, 1);
        if (!rallyID || !target) return Refused(ExceptionCode::MarchShortenInvalidStatus);
        return runs->Leave(request.UserID, *rallyID, *target);
    });

    // The troops of one of the player's marches (others' marches are not kept here).
    server.SetRoute(Routes::World::GetMarchTroopInfo, [host](const ReceivedRequest& request) {
        const auto marchID = Arg<int64_t>(request, 0);
        const auto player = host->Player(request.UserID);
        const MarchPtr march = player && marchID ? player->World().GetMarch(*marchID) : nullptr;
        if (!march || !march->UserAppearance()) return ServerReply::Empty();
        return ServerReply::Value(
            Body(std::make_shared<Model::World::MarchTroopInfo>(*march, std::string())));
    });

    // An item used on a target: a speed-up on one of the player's marches shortens it by the item's rate and
    // the march comes back as a march update; any other use changes nothing here.
    server.SetRoute(Routes::Item::BuyAndUse, [host, runs](const ReceivedRequest& request) {
        const auto itemID = Arg<int32_t>(request, 0);
        const auto target = Arg<int64_t>(request, 2);
        const auto player = host->Player(request.UserID);
        const auto item = itemID ? Model::Item::Get(*itemID) : nullptr;
        if (!player || !item || !target) return ServerReply::None();
        if (item->ModifierTrait() != Model::ModifierTrait::ShortenMarchRate) return ServerReply::None();
        const MarchPtr march = player->World().GetMarch(*target);
        if (!march) return Refused(ExceptionCode::MarchInvalidID);
        if (player->Inventory().GetItemCount(*itemID) > 0) player->Inventory().RemoveItem(*itemID, 1);
        Tick(*player);
        march->Shorten(item->ModifierValue(), player->Now());
        runs->Follow(request.UserID, *target);
        host->PushNoticeToSession(request.Session, std::string(Notices::World::UpdateMarch.Name),
                                  {Body(march)});
        return ServerReply::None();
    });

    // A staying march called back: a gathering takes what it has gathered so far; the march withdraws
    // from where it stays and is answered on its way home (no march: the client keeps its own).
    server.SetRoute(Routes::World::Leave, [runs](const ReceivedRequest& request) {
        const auto marchID = Arg<int64_t>(request, 0);
        const MarchPtr march = marchID ? runs->Leave(request.UserID, *marchID) : nullptr;
        return march ? ServerReply::Value(Body(march)) : ServerReply::Empty();
    });
}

void SetUpMarchSpeedUpPlayer(Model::User& user) {
    constexpr int32_t SpeedUpsOfAKind = 3;
    if (const auto items = Model::Item::Get(Model::ModifierTrait::ShortenMarchRate))
        for (const auto& item : *items)
            if (item) user.Inventory().AddItem(item->ID(), SpeedUpsOfAKind);
}

} // namespace Tarnwick::Skarvo::Tools

/*
 * Keeps the player's marches, reinforcements, rallies, city moves and auto-hunts in step with the
 * server. Commands check their conditions on the local copy and then send a request; some change
 * the local copy at once, others wait for the answer. Notices from the server come in through the
 * update and return methods, which change the user's components first and then tell listeners,
 * scenes and toasts. A monster march that returns is handed to the auto-hunt, which searches for
 * the next tile and goes back through BeginMarch, so a hunt runs as a loop of answers and returns.
 */
#include "controllers/WorldController.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/scenes/SceneHelper.h"
#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "data/DungeonMonster.h"
#include "data/MagicValue.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceMarchRates.h"
#include "model/common/SimpleQueue.h"
#include "model/user/CityJobSteps.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserVipComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/BattleResult.h"
#include "model/world/MarchAppearance.h"
#include "model/world/MarchResultParameter.h"
#include "model/world/Tile.h"

namespace Tarnwick::Skarvo::Client::Controller {

using Model::ToastTrait;
using Model::World::Coordinate;
using Model::World::March;
using Model::World::MarchStatus;
using Model::World::MarchTrait;
using Model::World::WorldMap;

namespace {
// An id without a row gives an empty name, so a toast can still be built for it.
std::string TileFamilyName(int32_t id) {
    const auto row = Model::TileFamily::Get(id);
    return row ? row->Name() : std::string();
}
// A march without an appearance, or with one that has no name, gives an empty string.
std::string OtherPartyName(const March& march) {
    return march.UserAppearance() ? march.UserAppearance()->Name().value_or(std::string()) : std::string();
}
} // namespace

// ---- Marches ----

void WorldController::BeginMarch(Coordinate destination,
                                 std::shared_ptr<Model::World::MarchParameter> parameter,
                                 MarchCallback callback) {
    // Both refusals, the missing parameter here and CheckMarch below, throw before a request
    // exists, so a march refused locally never reaches the server.
    if (!parameter) throw ArgumentException("A march needs its parameter");
    User().World().CheckMarch(*parameter);
    auto request = Wire::Request(game.Net(), Routes::World::BeginMarch, destination, parameter);
    Wire::OnComplete<std::shared_ptr<Model::World::MarchResultParameter>>(
        request, [this, destination, parameter, callback = Wire::Caller(request, callback)](
                     std::shared_ptr<Model::World::MarchResultParameter> result) {
            // The player is looked up again when the answer comes; a reference taken at the call
            // could outlive its object.
            auto& user = User();
            // The march is prepared only once the server has answered, so a request that fails
            // leaves no local march. It runs ahead of the test for an empty result.
            const auto prepared = user.World().PrepareMarch(
                Model::AllianceRates(game.CurrentAlliance().get()), destination, *parameter);
            if (!result || !result->March) return;
            const auto march = result->March;
            // The server's march stands for the one prepared here; numbered otherwise, the prepared record
            // would stay out for ever beside it.
            if (prepared && prepared->ID() != march->ID()) user.World().ForgetMarch(prepared->ID());
            // From here the server's march is the one in use: it is stored and announced before
            // the callback runs, so the callback can look it up by id.
            UpdateMarch(march);
            SceneHelper::March::UpdateMarch(march->ID());
            if (callback) callback(march);
            user.World().DropShieldForMarch(march->Trait());
            // Only a scouting march is announced at departure here; UpdateMarch gives the arrival
            // toasts of the other traits.
            if (march->Trait() == MarchTrait::ScoutUser)
                Toast(ToastTrait::ScoutMarch, OtherPartyName(*march));
            // A MonsterID of 0 or less means there is no monster hunt to record.
            if (result->MonsterID > 0) user.Statistics().StartHuntMonsterID(result->MonsterID);
        });
}

// Takes in a new state of one of the player's own marches. The toasts come first, then the stored
// march is replaced, and only then are listeners and the scene told, so whatever they read from
// the world component is already the new state.
void WorldController::UpdateMarch(const MarchPtr& march) {
    if (!march) return;
    auto& user = User();
    // While marching or withdrawing the troops are on the road, so there is no arrival to
    // announce. In any other status the trait picks the toast: monsters, gathering and dungeons
    // name the tile family, attacks on users and scouting name the other party.
    if (march->Status() != MarchStatus::Marching && march->Status() != MarchStatus::Withdrawing) {
        switch (march->Trait()) {
        case MarchTrait::AttackMonster:
            Toast(ToastTrait::BattleArrive, TileFamilyName(march->TileFamilyID()));
            break;
        case MarchTrait::AttackUser:
            Toast(ToastTrait::BattleArrive, OtherPartyName(*march));
            break;
        case MarchTrait::ScoutUser:
            Toast(ToastTrait::ScoutArrive, OtherPartyName(*march));
            break;
        case MarchTrait::Gathering:
            Toast(ToastTrait::CollectArrive, TileFamilyName(march->TileFamilyID()));
            break;
        case MarchTrait::Dungeon:
            Toast(ToastTrait::DungeonArrive, TileFamilyName(march->TileFamilyID()));
            break;
        // The remaining traits, among them JoinRally, give no arrival toast.
        default:
            break;
        }
    }
    if (march->Trait() == MarchTrait::ScoutUser && march->ShortenTime().Ticks() == 0 &&
        march->Destination() == user.World().CityLocation())
        Toast(ToastTrait::ScoutArrive, OtherPartyName(*march));
    user.World().UpdateMarch(march);
    // A dungeon march that turns back has finished its expedition, so the dungeon content is
    // closed.
    if (march->Trait() == MarchTrait::Dungeon && march->Status() == MarchStatus::Withdrawing)
        SceneHelper::Content::EndExpeditionDungeon();
    UpdateMarchHandler.Raise(march);
    // Counts a rally once it sets off: marching, progress exactly 0 and no shortened time. A later
    // update with progress 0.3, or one after a speed-up, does not count it again. The host scores
    // a declared rally, the other members a joined one.
    if (march->Rally() && march->Status() == MarchStatus::Marching && march->Progress() == 0.0 &&
        march->ShortenTime().Ticks() == 0)
        user.Statistics().Increase(
            march->IsRallyHost() ? Model::GameStatistics::DeclareRally : Model::GameStatistics::JoinRally, 1);
    SceneHelper::March::UpdateMarch(march->ID());
}

// Every appearance goes into the holder, but it is drawn only if at least one of the areas
// AddMarch returns is subscribed. An empty list of areas also ends here, since none_of is true for
// it.
void WorldController::UpdateWorldMarch(const std::shared_ptr<Model::World::MarchAppearance>& appearance) {
    if (!appearance) return;
    const auto areas = marchHolder->AddMarch(appearance, User().Now());
    if (std::none_of(areas.begin(), areas.end(), [this](int32_t area) { return IsSubscribed(area); })) return;
    if (appearance->Trait == MarchTrait::AttackUser && game.Presenter().TrackingEvent)
        game.Presenter().TrackingEvent("PVP MATCH INITIATED");
    showingMarches->Set(appearance->ID, appearance);
}

// Applies the march history of one area, then rebuilds what is shown from the holder. Apply has to
// run first, as UpdateMarches draws on what the holder has by then; both use the same instant, so
// no march can expire between them.
void WorldController::UpdateWorldMarches(const std::shared_ptr<Model::World::MarchHistory>& history) {
    if (!history) return;
    const DateTime now = TimeHelper::UtcNow();
    marchHolder->Apply(*history, now);
    marchHolder->UpdateMarches(history->AreaID, *showingMarches, now);
}

// Takes the march off the map only; the holder is not touched.
void WorldController::RemoveMarchApearance(int64_t marchID) {
    showingMarches->Remove(marchID);
}

void WorldController::ReturnMarch(int64_t marchID,
                                  const std::shared_ptr<Model::World::MarchExtraData>& extraData) {
    ProcessAfterReturn(marchID, extraData);
    SceneHelper::March::UpdateMarch(marchID);
}

// Closes a returned march: the march is finished in the world component, then the trait decides
// the toast and any further step. An id the player does not hold is ignored, so a repeated notice
// for a march already gone does nothing.
void WorldController::ProcessAfterReturn(int64_t marchID,
                                         const std::shared_ptr<Model::World::MarchExtraData>& extraData) {
    auto& user = User();
    const auto march = user.World().GetMarch(marchID);
    if (!march) return;
    // The extra data is attached before ReturnMarch runs, so it is there for the return. The local
    // pointer keeps the march alive for the switch below, whatever ReturnMarch does with the
    // stored one.
    march->SetExtraData(extraData);
    user.World().ReturnMarch(marchID);
    SceneHelper::Content::UpdateResource();
    switch (march->Trait()) {
    case MarchTrait::AttackMonster:
        Toast(ToastTrait::BattleReturn);
        // Runs after ReturnMarch, because the next hunt reads the player's troops and hero
        // statuses as they stand after the return. The 0 is not used: the monster kind comes from
        // the registration.
        TryAutoHunt(0, marchID);
        break;
    case MarchTrait::AttackUser:
        Toast(ToastTrait::BattleReturn);
        break;
    case MarchTrait::ScoutUser:
        Toast(ToastTrait::ScoutReturn);
        break;
    case MarchTrait::Gathering:
        // The report is added before the icon is attached, so the icon never appears ahead of its
        // report.
        user.World().AddGatherReport(*march);
        if (game.Presenter().AttachGatherReportIcon) game.Presenter().AttachGatherReportIcon();
        Toast(ToastTrait::CollectReturn);
        break;
    case MarchTrait::Dungeon: {
        const auto heroes = march->Heroes();
        // Names the first hero, or nobody when the march has no heroes or the first entry is null.
        Toast(ToastTrait::HeroReturn, heroes.Count() > 0 && heroes[0] ? heroes[0]->Name() : std::string());
        break;
    }
    default:
        break;
    }
}

// Handles a march that comes home without a journey, by running the normal update and the normal
// return one after the other.
void WorldController::InstantReturnMarch(const MarchPtr& march,
                                         const std::shared_ptr<Model::World::MarchExtraData>& extraData) {
    if (!march) return;
    march->SetExtraData(extraData);
    // Must come before ProcessAfterReturn, which finds the march by its id and gives up when the
    // world component does not hold it.
    UpdateMarch(march);
    ProcessAfterReturn(march->ID(), extraData);
    SceneHelper::March::InstantReturnMarch(march->ID());
    // No troops left means the march was wiped out. Scouting and dungeon marches are left out, so
    // a count of 0 there raises no such notice.
    if (march->TotalTroopCount() == 0 && march->Trait() != MarchTrait::ScoutUser &&
        march->Trait() != MarchTrait::Dungeon)
        Toast(ToastTrait::AnnihilateMarch);
}

// Calls back a march that is staying somewhere. For an unknown march, or one on the road, nothing
// is sent and the action is not called.
void WorldController::Leave(int64_t marchID, std::function<void()> action) {
    const auto march = User().World().GetMarch(marchID);
    if (!march || !Model::World::MarchStatusExtension::IsStaying(march->Status())) return;
    auto request = Wire::Request(game.Net(), Routes::World::Leave, marchID);
    Wire::OnComplete<MarchPtr>(request, [this, marchID, action](MarchPtr answer) {
        // An empty answer leaves the stored march as it is, but the action and the scene update
        // still follow.
        if (answer) User().World().UpdateMarch(answer);
        if (action) action();
        SceneHelper::March::UpdateMarch(marchID);
    });
}

// Changes the player's own copy at once and then tells the server, without waiting for an answer.
void WorldController::SendBack(int64_t marchID) {
    Model::SendBackReinforcement(User(), marchID);
    Wire::Send(game.Net(), Routes::World::SendBack, marchID);
}

void WorldController::AddReinforcement(const MarchPtr& march) {
    if (!march) return;
    User().Army().AddReinforcement(march);
    UpdateReinforcementHandler.Raise(march);
}

void WorldController::UpdateReinforcement(const MarchPtr& march) {
    if (!march) return;
    User().Army().UpdateReinforcement(march);
    UpdateReinforcementHandler.Raise(march);
}

// The march is fetched before it is removed, since listeners are handed the march itself and could
// not look it up afterwards. An unknown id raises no event.
void WorldController::LeaveReinforcement(int64_t marchID) {
    auto& army = User().Army();
    MarchPtr removed;
    if (!army.Reinforcements().TryGetValue(marchID, removed)) return;
    army.RemoveReinforcement(marchID);
    UpdateReinforcementHandler.Raise(removed);
}

void WorldController::ProcessCityAttacked() {
    User().Army().PrepareCityDefender();
}

// The auto-hunt is settled first, then the world component takes the result, and the resource and
// profile displays are refreshed last so that they show the new values.
void WorldController::ProcessAfterBattle(const std::shared_ptr<Model::World::BattleResult>& result) {
    if (!result) return;
    ApplyBattleResult(*result);
    User().World().ApplyBattleResult(*result);
    SceneHelper::Content::UpdateResource();
    SceneHelper::Content::UpdateProfile();
}

// A hunt ends with its first defeat by a monster: the registration goes now, so the later return
// of the same march finds none and starts no new hunt. A won fight, or a fight against another
// kind of target, leaves it in place.
void WorldController::ApplyBattleResult(const Model::World::BattleResult& result) {
    if (result.TargetTrait() == Model::World::BattleTargetTrait::Monster && !result.Won() &&
        autoHuntMarchs->ContainsKey(result.MarchID()))
        StopAutoHunt(result.MarchID());
}

// The statistic and the reward are independent: an unknown monster is not counted, yet its item is
// still added. An itemID of 0 means no reward.
void WorldController::ProcessWonMonster(int32_t monsterID, int32_t itemID, int32_t itemCount) {
    auto& user = User();
    if (const auto monster = Model::DungeonMonster::Get(monsterID))
        user.Statistics().Increase(monster->Trait() == Model::DungeonMonsterTrait::Boss
                                       ? Model::GameStatistics::HuntDungeonBoss
                                       : Model::GameStatistics::HuntDungeonMonster,
                                   1);
    if (itemID != 0) user.Inventory().AddItem(itemID, itemCount);
}

void WorldController::OnScoutSucceed() {
    User().Statistics().Increase(Model::GameStatistics::Scouted, 1);
}

// The bleeding is reset at the time of the event, not at the time the notice arrives. The location
// is set directly instead of through CityMoved, so the presenter's MoveCityComplete is not called.
void WorldController::ProcessBanished(Coordinate coordinate, DateTime eventTime) {
    auto& user = User();
    user.General().ResetBleeding(eventTime);
    user.World().SetCityLocation(coordinate);
    if (game.Presenter().CreateBasicPopup) game.Presenter().CreateBasicPopup("SubDormantUserReturn", {});
}

void WorldController::ShownBanishedPopup() {
    Wire::Send(game.Net(), Routes::City::ShownBanishedPopup);
}

void WorldController::UpdateMarchExtraData(int64_t marchID, std::function<void()> afterProcess) {
    auto request = Wire::Request(game.Net(), Routes::World::GetMarchExtraData, marchID);
    Wire::OnComplete<std::shared_ptr<Model::World::MarchExtraData>>(
        request, [this, marchID, afterProcess](std::shared_ptr<Model::World::MarchExtraData> data) {
            if (!data) return;
            // The march is looked up only when the answer comes, as it may have ended in the
            // meantime. In that case, or without data, afterProcess is not called.
            const auto march = User().World().GetMarch(marchID);
            if (!march) return;
            march->SetExtraData(data);
            if (afterProcess) afterProcess();
        });
}

void WorldController::ClearGatherReports() {
    User().World().ClearGatherReports();
    Wire::Send(game.Net(), Routes::World::ClearGatherReports);
}

// More than a query: when no troops are free it also shows the toast, so callers need no message
// of their own.
bool WorldController::AvailalbleMarching() {
    if (User().Army().AvailalbleMarchingTroopsCount() > 0) return true;
    Toast(ToastTrait::NoAvailableMarch);
    return false;
}

// ---- Rallies ----

std::shared_ptr<Model::Alliance> WorldController::RequireAlliance() const {
    // The caller gets its own shared pointer, and the rally requests capture it, so the alliance
    // stays alive until the answer even if the player leaves it.
    const auto& alliance = game.CurrentAlliance();
    if (!alliance) throw SkarvoException(ExceptionCode::AllianceNotMember);
    return alliance;
}

// Asked for when declaring or joining a rally; leaving, kicking and disbanding work without it.
void WorldController::RequireObelisk() const {
    if (!User().City().Unlocked(Model::BuildingTrait::HolyObelisk))
        throw SkarvoException(ExceptionCode::AllianceRallyNoObelisk);
}

void WorldController::DeclareRally(Coordinate destination,
                                   std::shared_ptr<Model::World::MarchParameter> parameter,
                                   int32_t timeLimitIndex) {
    if (!parameter) throw ArgumentException("A rally needs its march parameter");
    // The time limit index is the caller's: outside 0..3 nothing is checked further and nothing sent.
    const auto& durations = Model::World::WarRally::RecruitmentDuration();
    // Tested before the index is used below; a negative index would otherwise turn into a huge one
    // in the cast to size_t.
    if (timeLimitIndex < 0 || timeLimitIndex >= static_cast<int32_t>(durations.size()))
        throw ArgumentOutOfRangeException("Rally time limit index " + std::to_string(timeLimitIndex));
    const auto alliance = RequireAlliance();
    RequireObelisk();
    const TimeSpan recruitment = durations[static_cast<std::size_t>(timeLimitIndex)];
    auto& user = User();
    user.World().CheckMarch(*parameter);
    // The torches of a hell gate are checked before the server is asked, so an accepted rally is never
    // refused here afterwards; they are taken once the server has accepted.
    const auto* target = map->operator[](destination).get();
    // A destination with no tile in the local map counts as costing no torches.
    user.World().CheckRallyTorches(target ? Model::World::WarRally::TorchCost(target->FamilyID()) : 0);
    auto request =
        Wire::Request(game.Net(), Routes::World::DeclareRally, destination, parameter, timeLimitIndex);
    Wire::OnComplete<MarchPtr>(request, [this, alliance, destination, parameter,
                                         recruitment](MarchPtr answer) {
        auto& user = User();
        // Prepared first, so that the server's march, when there is one, is applied last and its
        // values stand.
        user.World().PrepareRally(Model::AllianceRates(alliance.get()), destination, *parameter, recruitment);
        if (!answer) return;
        user.World().UpdateMarch(answer);
        // The price follows the target named in the server's answer, not the local tile checked
        // before; an answer without a rally costs 0.
        user.World().SpendOnRally(
            answer->Rally() ? Model::World::WarRally::TorchCost(answer->Rally()->TargetTileID()) : 0);
        SceneHelper::March::UpdateMarch(answer->ID());
    });
}

void WorldController::JoinRally(int64_t rallyMarchID,
                                std::shared_ptr<Model::World::MarchParameter> parameter) {
    // Joining has its own trait, and any other is refused before the alliance or the rally is
    // looked at.
    if (!parameter || parameter->Trait() != MarchTrait::JoinRally)
        throw SkarvoException(ExceptionCode::MarchInvalidTrait);
    const auto alliance = RequireAlliance();
    RequireObelisk();
    auto& user = User();
    std::shared_ptr<Model::World::WarRally> rally;
    // The rally must still be open: at the very moment of departure it is already too late, since
    // the time now has to be strictly earlier.
    if (!alliance->World().CurrentRallies().TryGetValue(rallyMarchID, rally) || !rally ||
        !(user.Now() < rally->DepartureTime()))
        throw SkarvoException(ExceptionCode::AllianceRallyInvalidID);
    // A player can be in a rally only once, so a second join stops here before anything is paid.
    if (rally->Participants().ContainsKey(user.ID()))
        throw SkarvoException(ExceptionCode::AllianceRallyAlreadyJoin);
    const int32_t torches = Model::World::WarRally::TorchCost(rally->TargetTileID());
    user.World().CheckRallyTorches(torches);
    // The march check runs before anything is spent, so a refused march costs no torch and no shield.
    user.World().CheckMarch(*parameter);
    // Spent ahead of the answer; a join the server refuses gives the torches or the shield back, so the
    // player's copy stays the server's, which spends them by the same rule only on a join it keeps.
    const auto spent = user.World().SpendOnRally(torches);
    // Members gather at the host's city, so the joining march is prepared towards the rally's
    // origin and not towards its target.
    const Coordinate hostCity = rally->Origin();
    auto request = Wire::Request(game.Net(), Routes::World::JoinRally, rallyMarchID, parameter);
    request->AddExceptionOccur([this, spent, spender = std::weak_ptr(game.CurrentUser())](
                                   Model::Net::NetRequest&, const SkarvoException& error) {
        // Given back to the player who spent them, unless another login has replaced him since.
        const auto player = spender.lock();
        // Compares the objects, not the ids: the weak pointer neither keeps a replaced player
        // alive nor lets the refund reach his successor.
        if (player && player == game.CurrentUser()) {
            player->World().GiveBack(spent);
            SceneHelper::Content::UpdateResource();
        }
        // The error code goes to the game's general handling whether or not anything was given
        // back.
        game.ProcessServerException(error.Code());
    });
    Wire::OnComplete<MarchPtr>(request, [this, alliance, hostCity, parameter](MarchPtr answer) {
        auto& user = User();
        user.World().PrepareMarch(Model::AllianceRates(alliance.get()), hostCity, *parameter);
        if (!answer) return;
        user.World().UpdateMarch(answer);
        SceneHelper::March::UpdateMarch(answer->ID());
    });
}

void WorldController::LeaveRally(int64_t rallyMarchID) {
    const auto alliance = RequireAlliance();
    std::shared_ptr<Model::World::WarRally> rally;
    if (!alliance->World().CurrentRallies().TryGetValue(rallyMarchID, rally) || !rally)
        throw SkarvoException(ExceptionCode::AllianceRallyInvalidID);
    // The player leaves the local rally before the server is told; a rally that is not in the
    // alliance's list is refused and nothing is sent.
    rally->Leave(User().ID());
    Wire::Send(game.Net(), Routes::World::LeaveRally, rallyMarchID);
}

void WorldController::KickRally(int64_t rallyMarchID, int32_t targetUserID) {
    RequireAlliance();
    const auto march = User().World().GetMarch(rallyMarchID);
    // Members can be removed only by the host and only while the rally is still gathering; once it
    // has set off the status is no longer Preparing.
    if (!march || !march->IsRallyHost() || march->Status() != MarchStatus::Preparing)
        throw SkarvoException(ExceptionCode::AllianceRallyInvalidID);
    Wire::Send(game.Net(), Routes::World::KickRally, rallyMarchID, targetUserID);
}

void WorldController::DisbandRally(int64_t rallyMarchID) {
    RequireAlliance();
    const auto march = User().World().GetMarch(rallyMarchID);
    // As with kicking, a rally that has set off can no longer be changed.
    if (!march || march->Status() != MarchStatus::Preparing)
        throw SkarvoException(ExceptionCode::AllianceRallyInvalidID);
    Wire::Send(game.Net(), Routes::World::DisbandRally, rallyMarchID);
}

// ---- City moves ----

void WorldController::MoveCity(Coordinate coordinate) {
    // The city moves, and the teleport is paid, when the server confirms it ("World/MoveCity"): a refused
    // move leaves it where it was and costs nothing. The server pays it on its copy by the same rule.
    Wire::Send(game.Net(), Routes::World::MoveCity, coordinate);
    // Only the latest request is remembered; a second move sent before the first is confirmed
    // replaces it. The flag picks the price later: false for the city teleport, true for the
    // territory teleport.
    sentMove = SentMove{coordinate, false};
}

void WorldController::MoveCityOnAllianceTerritory(Coordinate coordinate) {
    Wire::Send(game.Net(), Routes::World::MoveCityOnAllianceTerritory, coordinate);
    sentMove = SentMove{coordinate, true};
}

// Completes a move, paying only for one this client asked for. With (10, 20) sent, a confirmation
// of (10, 20) pays; one of (11, 20) moves the city but pays nothing.
void WorldController::MoveCityComplete(Coordinate coordinate) {
    // Taken out and cleared in one step, whether or not the coordinates match, so a repeated
    // confirmation cannot pay twice.
    const auto sent = std::exchange(sentMove, std::nullopt);
    if (game.CurrentUser() && sent && sent->location == coordinate) {
        auto& inventory = User().Inventory();
        const auto& price = sent->territory ? Model::UserComponents::UserInventoryComponent::TerritoryTeleport
                                            : Model::UserComponents::UserInventoryComponent::CityTeleport;
        // Guarded so that a player who can no longer meet the price still has his city moved.
        if (inventory.CanPayTeleport(price)) inventory.PayTeleport(price);
    }
    CityMoved(coordinate);
}

void WorldController::CityMoved(Coordinate coordinate) {
    // Without a logged-in user there is no city to place, but the presenter is still told.
    if (game.CurrentUser()) User().World().SetCityLocation(coordinate);
    if (game.Presenter().MoveCityComplete) game.Presenter().MoveCityComplete(coordinate);
}

void WorldController::MovedCityRandomly(Coordinate coordinate) {
    // Moved by the server, for nothing.
    CityMoved(coordinate);
}

// ---- Auto-hunt ----

void WorldController::AddAutoHunt(int64_t marchID, std::shared_ptr<AutoHunt> registration) {
    autoHuntMarchs->Set(marchID, std::move(registration));
}

// Silent when nothing is registered, so the toast appears only for a hunt that was really stopped.
void WorldController::StopAutoHunt(int64_t marchID) {
    if (!autoHuntMarchs->Remove(marchID)) return;
    Toast(ToastTrait::AutoHuntingStop);
}

// Decides whether the same march can hunt again, checking stamina, then heroes, then the VIP
// unlock. The first failure shows its toast and returns false, so the caller adds no message.
// Stamina exactly equal to the required value is enough.
bool WorldController::CheckAutoHuntingMarch(const Model::World::MarchParameter& parameter) {
    auto& user = User();
    if (user.General().CurrentStamina() < Model::MagicValue::Get("magic.InitValue.HuntingStamina")) {
        Toast(ToastTrait::AutoHuntingStopNoStamina);
        return false;
    }
    for (const int32_t heroID : parameter.HeroIds()) {
        const auto hero = user.Hero().Get(heroID);
        // One hero who is missing or busy ends the check; the march is not sent with the remaining
        // heroes.
        if (!hero || hero->Status() != Model::HeroStatus::Normal) {
            Toast(ToastTrait::AutoHuntingStop);
            return false;
        }
    }
    if (!user.Vip().IsEnabledBuff(Model::ModifierTrait::UnlockAutoHunting)) {
        Toast(ToastTrait::AutoHuntingStop);
        return false;
    }
    return true;
}

// Starts the next hunt of a returned march with the troops still at hand. Without a registration
// it does nothing and says nothing, which is the normal case for a monster march sent by hand.
void WorldController::TryAutoHunt(int32_t, int64_t marchID) {
    std::shared_ptr<AutoHunt> registration;
    if (!autoHuntMarchs->TryGetValue(marchID, registration) || !registration || !registration->MarchParameter)
        return;
    auto& user = User();
    if (!user.Vip().IsActive()) {
        Toast(ToastTrait::AutoHuntingStop);
        return;
    }
    const auto& asked = *registration->MarchParameter;
    if (!CheckAutoHuntingMarch(asked)) return;
    if (!Model::TileFamily::Get(registration->TileFamilyID)) {
        Toast(ToastTrait::AutoHuntingStopNoMonster);
        return;
    }
    auto troops = std::make_shared<Model::World::MarchParameter::TroopMap>();
    // Summed in 64 bits, as several 32-bit troop counts together could overflow.
    int64_t total = 0;
    const auto held = user.Army().Troops();
    for (const auto& [troopID, count] : asked.Troops()) {
        const int32_t* have = held.TryGet(troopID);
        if (!have || *have <= 0) continue;
        // Losses shrink the march instead of ending the hunt: with 500 asked and 300 left, 300 go.
        // Kinds with none left are dropped from the new parameter.
        const int32_t taken = std::min(count, *have);
        if (taken <= 0) continue;
        troops->Set(troopID, taken);
        total += taken;
    }
    // An empty march is pointless, and one above the limit for these heroes is not cut down to
    // size: both end here. With a limit of 1000, a total of 1000 passes and 1001 does not.
    if (total == 0 || total > user.World().GetMaxMarchTroopCount(asked.HeroIds())) {
        Toast(ToastTrait::AutoHuntingStop);
        return;
    }
    auto heroes = std::make_shared<Model::World::MarchParameter::HeroIdList>();
    for (const int32_t heroID : asked.HeroIds())
        heroes->Add(heroID);
    // A new parameter is built, so the registered one keeps its troop counts until a march has
    // really been sent.
    auto next = std::make_shared<Model::World::MarchParameter>(asked.Trait(), troops, heroes);
    auto request = Wire::Request(game.Net(), Routes::World::FindTile, registration->TileFamilyID,
                                 std::optional<std::vector<int32_t>>());
    Wire::OnComplete<Coordinate>(request, [this, registration, next](Coordinate found) {
        // The server found no tile of this kind, which it reports with the invalid coordinate.
        if (found == Coordinate::Invalid()) {
            Toast(ToastTrait::AutoHuntingStopNoMonster);
            return;
        }
        BeginMarch(found, next, [this, registration, next](MarchPtr march) {
            if (!march) return;
            // The reduced troops become the next request, so after a round with 300 instead of 500
            // the hunt asks for 300 from then on. Storing it under the new march's id lets that
            // march's return find it and carry on the loop.
            registration->MarchParameter = next;
            AddAutoHunt(march->ID(), registration);
        });
    });
}

} // namespace Tarnwick::Skarvo::Client::Controller

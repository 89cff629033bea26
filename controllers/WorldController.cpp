#include "controllers/WorldController.h"

#include <algorithm>
#include <cstring>

#include <zlib.h>

#include "app/scenes/SceneHelper.h"
#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "core/Logger.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "core/scene/Scheduler.h"
#include "data/DungeonMonster.h"
#include "data/HellGate.h"
#include "data/Item.h"
#include "data/MagicValue.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceWorldComponent.h"
#include "model/common/UserAppearance.h"
#include "model/user/Hero.h"
#include "model/user/PlayerInfo.h"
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
#include "model/world/AreaHistory.h"
#include "model/world/AreaSubscription.h"
#include "model/world/BattleLog.h"
#include "model/world/BattleResult.h"
#include "model/world/DungeonEncounterLog.h"
#include "model/world/HeroAppearance.h"
#include "model/world/March.h"
#include "model/world/MarchAppearance.h"
#include "model/world/MarchExtraData.h"
#include "model/world/MarchHistory.h"
#include "model/world/MarchResultParameter.h"
#include "model/world/MarchTroopInfo.h"
#include "model/world/Tile.h"
#include "model/world/WarRally.h"

namespace Tarnwick::Skarvo::Client::Controller {

using Model::ToastTrait;
using Model::World::Coordinate;
using Model::World::March;
using Model::World::MarchStatus;
using Model::World::MarchTrait;
using Model::World::WorldMap;

WorldController::WorldController(GameController& game)
    : game(game), map(std::make_unique<WorldMap>()),
      marchHolder(std::make_unique<Model::World::MarchHolder>()),
      showingMarches(std::make_shared<Model::World::MarchHolder::ShownMarches>()),
      alerts(std::make_shared<SortedDictionary<int64_t, std::shared_ptr<Model::MarchAlert>>>()),
      autoHuntMarchs(std::make_shared<SortedDictionary<int64_t, std::shared_ptr<AutoHunt>>>()) {
    using namespace Model::World;
    auto& net = game.Net();
    Wire::Register(net, Notices::World::UpdateArea, [this](auto h) { UpdateArea(h); });
    Wire::Register(net, Notices::World::CityAttacked,
                   std::function<void()>([this] { ProcessCityAttacked(); }));
    Wire::Register(net, Notices::World::ProcessAfterBattle, [this](auto r) { ProcessAfterBattle(r); });
    Wire::Register(net, Notices::World::UpdateMarch, [this](auto m) { UpdateMarch(m); });
    Wire::Register(net, Notices::World::UpdateTile, [this](Coordinate c, auto t) { UpdateTile(c, t); });
    Wire::Register(net, Notices::World::UpdateWorldMarch, [this](auto a) { UpdateWorldMarch(a); });
    Wire::Register(net, Notices::World::UpdateWorldMarches, [this](auto h) { UpdateWorldMarches(h); });
    Wire::Register(net, Notices::World::AlertIncomingMarch, [this](auto a) { AlertIncomingMarch(a); });
    Wire::Register(net, Notices::World::RemoveIncomingMarch, [this](int64_t id) { RemoveIncomingMarch(id); });
    Wire::Register(net, Notices::World::ReturnMarch, [this](int64_t id, auto e) { ReturnMarch(id, e); });
    Wire::Register(net, Notices::World::InstantReturnMarch,
                   [this](auto m, auto e) { InstantReturnMarch(m, e); });
    Wire::Register(net, Notices::World::MoveCity, [this](Coordinate c) { MoveCityComplete(c); });
    Wire::Register(net, Notices::World::MovedCityRandomly, [this](Coordinate c) { MovedCityRandomly(c); });
    Wire::Register(net, Notices::World::ScoutSucceed, std::function<void()>([this] { OnScoutSucceed(); }));
    Wire::Register(net, Notices::World::AddReinforcement, [this](auto m) { AddReinforcement(m); });
    Wire::Register(net, Notices::World::UpdateReinforcement, [this](auto m) { UpdateReinforcement(m); });
    Wire::Register(net, Notices::World::LeaveReinforcement, [this](int64_t id) { LeaveReinforcement(id); });
    Wire::Register(net, Notices::World::WonDungeonMonster,
                   [this](int32_t m, int32_t i, int32_t c) { ProcessWonMonster(m, i, c); });
    Wire::Register(net, Notices::World::Banished,
                   [this](Coordinate c, DateTime t) { ProcessBanished(c, t); });
}

Model::User& WorldController::User() const {
    return game.LoggedInUser();
}

void WorldController::Toast(ToastTrait kind, const std::string& target) {
    auto& presenter = game.Presenter();
    if (presenter.ShowToast)
        presenter.ShowToast(kind, target, std::string(), 0);
    else
        Logger::Info("Toast {0} {1}", {FormatArg(static_cast<int32_t>(kind)), FormatArg(target)});
}

namespace {
std::string TileFamilyName(int32_t id) {
    const auto row = Model::TileFamily::Get(id);
    return row ? row->Name() : std::string();
}
std::string OtherPartyName(const March& march) {
    return march.UserAppearance() ? march.UserAppearance()->Name().value_or(std::string()) : std::string();
}
// The alliance's share of a march modifier: the total of that trait in its status.
Model::World::March::AllianceStatus AllianceRates(const std::shared_ptr<Model::Alliance>& alliance) {
    if (!alliance) return {};
    return [alliance](Model::ModifierTrait trait) { return alliance->Status()[trait]; };
}
} // namespace

// ---- Area subscription ----

void WorldController::SetWorldCenter(int32_t x, int32_t y) {
    const int32_t block = WorldMap::GetSubscriptionAreaID(x, y);
    if (block == subscriptionAreaID) return;
    if (block == nextSubscriptionAreaID) {
        if (TimeHelper::UtcNow() < nextSynchTime) return;
        subscriptionAreaID = block;
        Wire::Send(game.Net(), Routes::World::JoinArea, GetSubscriptions(block));
        *showingMarches = marchHolder->GetMarches(block);
        return;
    }
    nextSubscriptionAreaID = block;
    nextSynchTime = DateTime(TimeHelper::UtcNow().Ticks() + SynchDelayTicks);
}

int32_t WorldController::AreaVersion(int32_t areaID) const {
    const int32_t* version = areaVersions.TryGet(areaID);
    return version ? *version : 0;
}

std::shared_ptr<Model::World::AreaSubscription> WorldController::GetSubscription(int32_t areaID) const {
    auto subscription = std::make_shared<Model::World::AreaSubscription>();
    subscription->SetID(areaID);
    subscription->SetTileVersion(AreaVersion(areaID));
    subscription->SetMarchVersion(marchHolder->GetVersion(areaID));
    return subscription;
}

std::vector<std::shared_ptr<Model::World::AreaSubscription>>
WorldController::GetSubscriptions(int32_t topLeft) const {
    if (topLeft == -1) return {};
    return {GetSubscription(topLeft), GetSubscription(topLeft + 1),
            GetSubscription(topLeft + WorldMap::AreaMaxWidth),
            GetSubscription(topLeft + WorldMap::AreaMaxWidth + 1)};
}

bool WorldController::IsSubscribed(int32_t areaID) const {
    if (subscriptionAreaID == -1) return false;
    const int32_t s = subscriptionAreaID;
    return areaID == s || areaID == s + 1 || areaID == s + WorldMap::AreaMaxWidth ||
           areaID == s + WorldMap::AreaMaxWidth + 1;
}

void WorldController::StopSynchronize() {
    subscriptionAreaID = -1;
    nextSubscriptionAreaID = -1;
    Wire::Send(game.Net(), Routes::World::LeaveArea);
}

// ---- Tiles ----

void WorldController::UpdateArea(const std::shared_ptr<Model::World::AreaHistory>& history) {
    if (!history) return;
    if (!WorldMap::ValidArea(history->AreaID()))
        throw ArgumentException("Area id outside the map: " + std::to_string(history->AreaID()));
    // The map checks the whole history before it changes a cell; the version follows only what applied.
    map->Apply(history);
    areaVersions.Set(history->AreaID(), history->Version());
}

void WorldController::UpdateTile(Coordinate coordinate, const std::shared_ptr<Model::World::Tile>& tile) {
    if (!WorldMap::Valid(coordinate))
        throw ArgumentException("Tile outside the map: " + std::to_string(coordinate.X) + ", " +
                                std::to_string(coordinate.Y));
    const int32_t area = WorldMap::GetAreaIndex(coordinate);
    if (tile) tile->Setup();
    map->Set(coordinate, tile);
    areaVersions.Set(area, AreaVersion(area) + 1);
    Logger::Info("UpdateTile");
    UpdateAfterTileChanged(coordinate, tile);
}

void WorldController::UpdateAfterTileChanged(Coordinate coordinate,
                                             const std::shared_ptr<Model::World::Tile>& tile) {
    if (game.Presenter().UpdateAfterTileChanged) game.Presenter().UpdateAfterTileChanged(coordinate, tile);
}

void WorldController::ForceUpdateTile(const std::shared_ptr<Model::World::Tile>& tile) {
    if (tile) UpdateTile(tile->Coordinate(), tile);
}

void WorldController::UpdateWorldModel() {
    if (game.Presenter().UpdateWorldModel) game.Presenter().UpdateWorldModel();
}

// ---- Fixed tiles ----

void WorldController::GetFixedWorldTiles(const std::string& serverIdentifier) {
    fixedTiles.clear();
    auto request = Wire::Request(game.Net(), Routes::World::GetFixedWorldTile);
    Wire::OnComplete<std::vector<uint8_t>>(request, [this, serverIdentifier](std::vector<uint8_t> data) {
        ProcessWorldTiles(serverIdentifier, data);
    });
}

namespace {
// Inflates one gzip stream, at most `cap` bytes; a damaged or truncated stream throws after handing out
// what was inflated so far.
class GzipInts {
public:
    static constexpr std::size_t Cap = 64u << 20;
    explicit GzipInts(const std::vector<uint8_t>& data) {
        std::memset(&stream, 0, sizeof stream);
        if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) throw InvalidOperationException("No gzip stream");
        stream.next_in = const_cast<Bytef*>(data.data());
        stream.avail_in = static_cast<uInt>(data.size());
    }
    ~GzipInts() { inflateEnd(&stream); }
    GzipInts(const GzipInts&) = delete;
    GzipInts& operator=(const GzipInts&) = delete;

    int32_t Next() {
        uint8_t bytes[4];
        for (uint8_t& byte : bytes)
            byte = NextByte();
        return static_cast<int32_t>(static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                                    static_cast<uint32_t>(bytes[2]) << 16 |
                                    static_cast<uint32_t>(bytes[3]) << 24);
    }

private:
    uint8_t NextByte() {
        if (position == buffer.size()) Fill();
        return buffer[position++];
    }
    void Fill() {
        if (finished) throw InvalidOperationException("The fixed tiles end before their last group");
        buffer.resize(16384);
        stream.next_out = buffer.data();
        stream.avail_out = static_cast<uInt>(buffer.size());
        const int status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            throw InvalidOperationException("The fixed tiles are not a gzip stream");
        buffer.resize(buffer.size() - stream.avail_out);
        position = 0;
        total += buffer.size();
        if (total > Cap) throw InvalidOperationException("The fixed tiles are too large");
        if (status == Z_STREAM_END) finished = true;
        if (buffer.empty()) {
            if (finished || stream.avail_in == 0)
                throw InvalidOperationException("The fixed tiles end before their last group");
            Fill();
        }
    }

    z_stream stream;
    std::vector<uint8_t> buffer;
    std::size_t position = 0;
    std::size_t total = 0;
    bool finished = false;
};
} // namespace

void WorldController::ProcessWorldTiles(const std::string&, const std::vector<uint8_t>& data) {
    ReadFixedTiles(data, fixedTiles);
    std::stable_sort(fixedTiles.begin(), fixedTiles.end(), [](const FixedTile& a, const FixedTile& b) {
        return a.first.Y != b.first.Y ? a.first.Y < b.first.Y : a.first.X < b.first.X;
    });
}

void WorldController::ReadFixedTiles(const std::vector<uint8_t>& data, std::vector<FixedTile>& fixedTiles) {
    GzipInts reader(data);
    constexpr int32_t tileCount = WorldMap::Width * WorldMap::Height;
    for (;;) {
        const int32_t familyID = reader.Next();
        if (familyID == 0) break;
        const int32_t count = reader.Next();
        if (count < 0 || count > tileCount)
            throw InvalidOperationException("Fixed tile count out of range: " + std::to_string(count));
        const auto family = Model::TileFamily::Get(familyID);
        for (int32_t i = 0; i < count; ++i) {
            const int32_t tileID = reader.Next();
            if (tileID < 0 || tileID >= tileCount)
                throw InvalidOperationException("Fixed tile id outside the map: " + std::to_string(tileID));
            fixedTiles.emplace_back(Coordinate(tileID % WorldMap::Width, tileID / WorldMap::Width), family);
        }
    }
}

// ---- Finder ----

void WorldController::FindWorldObject(int32_t targetID, std::vector<int32_t> findHistory,
                                      CoordinateCallback callback) {
    if (!User().Vip().IsActive()) throw SkarvoException(ExceptionCode::CityBuffTimeOut);
    if (Model::TileFamily::Get(targetID))
        FindTile(targetID, std::move(findHistory), std::move(callback));
    else if (Model::Item::Get(targetID))
        FindMonsterReward(targetID, std::move(findHistory), std::move(callback));
}

void WorldController::FindTile(int32_t tileFamilyID, std::vector<int32_t> findHistory,
                               CoordinateCallback callback) {
    if (!Model::TileFamily::Get(tileFamilyID)) throw SkarvoException(ExceptionCode::WorldInvalidTileFamilyID);
    auto request = Wire::Request(game.Net(), Routes::World::FindTile, tileFamilyID, std::move(findHistory));
    Wire::OnComplete<Coordinate>(request, [callback = Wire::Caller(request, callback)](Coordinate found) {
        if (callback) callback(found);
    });
}

void WorldController::FindMonsterReward(int32_t itemID, std::vector<int32_t> findHistory,
                                        CoordinateCallback callback) {
    if (!Model::Item::Get(itemID)) throw SkarvoException(ExceptionCode::WorldInvalidItemID);
    auto request =
        Wire::Request(game.Net(), Routes::World::FindMonsterReward, itemID, std::move(findHistory));
    Wire::OnComplete<Coordinate>(request, [callback = Wire::Caller(request, callback)](Coordinate found) {
        if (callback) callback(found);
    });
}

// ---- Marches ----

void WorldController::BeginMarch(Coordinate destination,
                                 std::shared_ptr<Model::World::MarchParameter> parameter,
                                 MarchCallback callback) {
    if (!parameter) throw ArgumentException("A march needs its parameter");
    User().World().CheckMarch(*parameter);
    auto request = Wire::Request(game.Net(), Routes::World::BeginMarch, destination, parameter);
    Wire::OnComplete<std::shared_ptr<Model::World::MarchResultParameter>>(
        request, [this, destination, parameter, callback = Wire::Caller(request, callback)](
                     std::shared_ptr<Model::World::MarchResultParameter> result) {
            auto& user = User();
            user.World().PrepareMarch(AllianceRates(game.CurrentAlliance()), destination, *parameter);
            if (!result || !result->March) return;
            const auto march = result->March;
            UpdateMarch(march);
            SceneHelper::March::UpdateMarch(march->ID());
            if (callback) callback(march);
            if (march->Trait() == MarchTrait::AttackUser || march->Trait() == MarchTrait::ScoutUser) {
                user.Buff().RemoveShield();
                if (march->Trait() == MarchTrait::ScoutUser)
                    Toast(ToastTrait::ScoutMarch, OtherPartyName(*march));
            }
            if (result->MonsterID > 0) user.Statistics().StartHuntMonsterID(result->MonsterID);
        });
}

void WorldController::UpdateMarch(const MarchPtr& march) {
    if (!march) return;
    auto& user = User();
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
        default:
            break;
        }
    }
    if (march->Trait() == MarchTrait::ScoutUser && march->ShortenTime().Ticks() == 0 &&
        march->Destination() == user.World().CityLocation())
        Toast(ToastTrait::ScoutArrive, OtherPartyName(*march));
    user.World().UpdateMarch(march);
    if (march->Trait() == MarchTrait::Dungeon && march->Status() == MarchStatus::Withdrawing)
        SceneHelper::Content::EndExpeditionDungeon();
    UpdateMarchHandler.Raise(march);
    if (march->Rally() && march->Status() == MarchStatus::Marching && march->Progress() == 0.0 &&
        march->ShortenTime().Ticks() == 0)
        user.Statistics().Increase(
            march->IsRallyHost() ? Model::GameStatistics::DeclareRally : Model::GameStatistics::JoinRally, 1);
    SceneHelper::March::UpdateMarch(march->ID());
}

void WorldController::UpdateWorldMarch(const std::shared_ptr<Model::World::MarchAppearance>& appearance) {
    if (!appearance) return;
    const auto areas = marchHolder->AddMarch(appearance, User().Now());
    if (std::none_of(areas.begin(), areas.end(), [this](int32_t area) { return IsSubscribed(area); })) return;
    if (appearance->Trait == MarchTrait::AttackUser && game.Presenter().TrackingEvent)
        game.Presenter().TrackingEvent("PVP MATCH INITIATED");
    showingMarches->Set(appearance->ID, appearance);
}

void WorldController::UpdateWorldMarches(const std::shared_ptr<Model::World::MarchHistory>& history) {
    if (!history) return;
    const DateTime now = TimeHelper::UtcNow();
    marchHolder->Apply(*history, now);
    marchHolder->UpdateMarches(history->AreaID, *showingMarches, now);
}

void WorldController::RemoveMarchApearance(int64_t marchID) {
    showingMarches->Remove(marchID);
}

void WorldController::ReturnMarch(int64_t marchID,
                                  const std::shared_ptr<Model::World::MarchExtraData>& extraData) {
    ProcessAfterReturn(marchID, extraData);
    SceneHelper::March::UpdateMarch(marchID);
}

void WorldController::ProcessAfterReturn(int64_t marchID,
                                         const std::shared_ptr<Model::World::MarchExtraData>& extraData) {
    auto& user = User();
    const auto march = user.World().GetMarch(marchID);
    if (!march) return;
    march->SetExtraData(extraData);
    user.World().ReturnMarch(marchID);
    SceneHelper::Content::UpdateResource();
    switch (march->Trait()) {
    case MarchTrait::AttackMonster:
        Toast(ToastTrait::BattleReturn);
        TryAutoHunt(0, marchID);
        break;
    case MarchTrait::AttackUser:
        Toast(ToastTrait::BattleReturn);
        break;
    case MarchTrait::ScoutUser:
        Toast(ToastTrait::ScoutReturn);
        break;
    case MarchTrait::Gathering:
        user.World().AddGatherReport(*march);
        if (game.Presenter().AttachGatherReportIcon) game.Presenter().AttachGatherReportIcon();
        Toast(ToastTrait::CollectReturn);
        break;
    case MarchTrait::Dungeon: {
        const auto heroes = march->Heroes();
        Toast(ToastTrait::HeroReturn, heroes.Count() > 0 && heroes[0] ? heroes[0]->Name() : std::string());
        break;
    }
    default:
        break;
    }
}

void WorldController::InstantReturnMarch(const MarchPtr& march,
                                         const std::shared_ptr<Model::World::MarchExtraData>& extraData) {
    if (!march) return;
    march->SetExtraData(extraData);
    UpdateMarch(march);
    ProcessAfterReturn(march->ID(), extraData);
    SceneHelper::March::InstantReturnMarch(march->ID());
    if (march->TotalTroopCount() == 0 && march->Trait() != MarchTrait::ScoutUser &&
        march->Trait() != MarchTrait::Dungeon)
        Toast(ToastTrait::AnnihilateMarch);
}

void WorldController::Leave(int64_t marchID, std::function<void()> action) {
    const auto march = User().World().GetMarch(marchID);
    if (!march || !Model::World::MarchStatusExtension::IsStaying(march->Status())) return;
    auto request = Wire::Request(game.Net(), Routes::World::Leave, marchID);
    Wire::OnComplete<MarchPtr>(request, [this, marchID, action](MarchPtr answer) {
        if (answer) User().World().UpdateMarch(answer);
        if (action) action();
        SceneHelper::March::UpdateMarch(marchID);
    });
}

void WorldController::SendBack(int64_t marchID) {
    auto& army = User().Army();
    if (!army.Reinforcements().ContainsKey(marchID)) throw SkarvoException(ExceptionCode::MarchInvalidID);
    army.RemoveReinforcement(marchID);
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

void WorldController::ProcessAfterBattle(const std::shared_ptr<Model::World::BattleResult>& result) {
    if (!result) return;
    ApplyBattleResult(*result);
    User().World().ApplyBattleResult(*result);
    SceneHelper::Content::UpdateResource();
    SceneHelper::Content::UpdateProfile();
}

void WorldController::ApplyBattleResult(const Model::World::BattleResult& result) {
    if (result.TargetTrait() == Model::World::BattleTargetTrait::Monster && !result.Won() &&
        autoHuntMarchs->ContainsKey(result.MarchID()))
        StopAutoHunt(result.MarchID());
}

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

bool WorldController::AvailalbleMarching() {
    if (User().Army().AvailalbleMarchingTroopsCount() > 0) return true;
    Toast(ToastTrait::NoAvailableMarch);
    return false;
}

// ---- Rallies ----

std::shared_ptr<Model::Alliance> WorldController::RequireAlliance() const {
    const auto& alliance = game.CurrentAlliance();
    if (!alliance) throw SkarvoException(ExceptionCode::AllianceNotMember);
    return alliance;
}

void WorldController::RequireObelisk() const {
    if (!User().City().Unlocked(Model::BuildingTrait::HolyObelisk))
        throw SkarvoException(ExceptionCode::AllianceRallyNoObelisk);
}

int32_t WorldController::TorchCost(int32_t tileFamilyID) {
    const auto family = Model::TileFamily::Get(tileFamilyID);
    if (!family || family->Trait() != Model::TileTrait::HellGate) return 0;
    const auto gate = Model::HellGate::Get(family->HellGateID());
    return gate ? gate->TicketCount() : 0;
}

void WorldController::RemoveRunningShield() {
    auto& user = User();
    if (user.Now() < user.Buff().GetShieldTime()) user.Buff().RemoveShield();
}

void WorldController::DeclareRally(Coordinate destination,
                                   std::shared_ptr<Model::World::MarchParameter> parameter,
                                   int32_t timeLimitIndex) {
    if (!parameter) throw ArgumentException("A rally needs its march parameter");
    // The time limit index is the caller's: outside 0..3 nothing is checked further and nothing sent.
    const auto& durations = Model::World::WarRally::RecruitmentDuration();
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
    const int32_t cost = target ? TorchCost(target->FamilyID()) : 0;
    if (cost > 0 && user.Inventory().GetSubCurrency(Model::ItemCurrencyTrait::Torch) < cost)
        throw SkarvoException(ExceptionCode::AllianceRallyInsufficientTorch);
    auto request =
        Wire::Request(game.Net(), Routes::World::DeclareRally, destination, parameter, timeLimitIndex);
    Wire::OnComplete<MarchPtr>(
        request, [this, alliance, destination, parameter, recruitment](MarchPtr answer) {
            auto& user = User();
            user.World().PrepareRally(AllianceRates(alliance), destination, *parameter, recruitment);
            if (!answer) return;
            user.World().UpdateMarch(answer);
            const int32_t torches = answer->Rally() ? TorchCost(answer->Rally()->TargetTileID()) : 0;
            if (torches > 0) {
                if (user.Inventory().GetSubCurrency(Model::ItemCurrencyTrait::Torch) < torches)
                    throw SkarvoException(ExceptionCode::AllianceRallyInsufficientTorch);
                user.Inventory().AddSubCurrency(Model::ItemCurrencyTrait::Torch, -torches);
            } else {
                RemoveRunningShield();
            }
            SceneHelper::March::UpdateMarch(answer->ID());
        });
}

void WorldController::JoinRally(int64_t rallyMarchID,
                                std::shared_ptr<Model::World::MarchParameter> parameter) {
    if (!parameter || parameter->Trait() != MarchTrait::JoinRally)
        throw SkarvoException(ExceptionCode::MarchInvalidTrait);
    const auto alliance = RequireAlliance();
    RequireObelisk();
    auto& user = User();
    std::shared_ptr<Model::World::WarRally> rally;
    if (!alliance->World().CurrentRallies().TryGetValue(rallyMarchID, rally) || !rally ||
        !(user.Now() < rally->DepartureTime()))
        throw SkarvoException(ExceptionCode::AllianceRallyInvalidID);
    if (rally->Participants().ContainsKey(user.ID()))
        throw SkarvoException(ExceptionCode::AllianceRallyAlreadyJoin);
    const int32_t torches = TorchCost(rally->TargetTileID());
    if (torches > 0 && user.Inventory().GetSubCurrency(Model::ItemCurrencyTrait::Torch) < torches)
        throw SkarvoException(ExceptionCode::AllianceRallyInsufficientTorch);
    // The march check runs before anything is spent, so a refused march costs no torch and no shield.
    user.World().CheckMarch(*parameter);
    if (torches > 0)
        user.Inventory().AddSubCurrency(Model::ItemCurrencyTrait::Torch, -torches);
    else
        RemoveRunningShield();
    const Coordinate hostCity = rally->Origin();
    auto request = Wire::Request(game.Net(), Routes::World::JoinRally, rallyMarchID, parameter);
    Wire::OnComplete<MarchPtr>(request, [this, alliance, hostCity, parameter](MarchPtr answer) {
        auto& user = User();
        user.World().PrepareMarch(AllianceRates(alliance), hostCity, *parameter);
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
    rally->Leave(User().ID());
    Wire::Send(game.Net(), Routes::World::LeaveRally, rallyMarchID);
}

void WorldController::KickRally(int64_t rallyMarchID, int32_t targetUserID) {
    RequireAlliance();
    const auto march = User().World().GetMarch(rallyMarchID);
    if (!march || !march->IsRallyHost() || march->Status() != MarchStatus::Preparing)
        throw SkarvoException(ExceptionCode::AllianceRallyInvalidID);
    Wire::Send(game.Net(), Routes::World::KickRally, rallyMarchID, targetUserID);
}

void WorldController::DisbandRally(int64_t rallyMarchID) {
    RequireAlliance();
    const auto march = User().World().GetMarch(rallyMarchID);
    if (!march || march->Status() != MarchStatus::Preparing)
        throw SkarvoException(ExceptionCode::AllianceRallyInvalidID);
    Wire::Send(game.Net(), Routes::World::DisbandRally, rallyMarchID);
}

// ---- City moves ----

void WorldController::MoveCity(Coordinate coordinate) {
    // The city moves when the server confirms it ("World/MoveCity"): a refused move leaves it where it was.
    Wire::Send(game.Net(), Routes::World::MoveCity, coordinate);
}

void WorldController::MoveCityOnAllianceTerritory(Coordinate coordinate) {
    Wire::Send(game.Net(), Routes::World::MoveCityOnAllianceTerritory, coordinate);
}

void WorldController::MoveCityComplete(Coordinate coordinate) {
    if (game.CurrentUser()) User().World().SetCityLocation(coordinate);
    if (game.Presenter().MoveCityComplete) game.Presenter().MoveCityComplete(coordinate);
}

void WorldController::MovedCityRandomly(Coordinate coordinate) {
    User().World().SetCityLocation(coordinate);
    MoveCityComplete(coordinate);
}

// ---- Auto-hunt ----

void WorldController::AddAutoHunt(int64_t marchID, std::shared_ptr<AutoHunt> registration) {
    autoHuntMarchs->Set(marchID, std::move(registration));
}

void WorldController::StopAutoHunt(int64_t marchID) {
    if (!autoHuntMarchs->Remove(marchID)) return;
    Toast(ToastTrait::AutoHuntingStop);
}

bool WorldController::CheckAutoHuntingMarch(const Model::World::MarchParameter& parameter) {
    auto& user = User();
    if (user.General().CurrentStamina() < Model::MagicValue::Get("magic.InitValue.HuntingStamina")) {
        Toast(ToastTrait::AutoHuntingStopNoStamina);
        return false;
    }
    for (const int32_t heroID : parameter.HeroIds()) {
        const auto hero = user.Hero().Get(heroID);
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
    int64_t total = 0;
    const auto held = user.Army().Troops();
    for (const auto& [troopID, count] : asked.Troops()) {
        const int32_t* have = held.TryGet(troopID);
        if (!have || *have <= 0) continue;
        const int32_t taken = std::min(count, *have);
        if (taken <= 0) continue;
        troops->Set(troopID, taken);
        total += taken;
    }
    if (total == 0 || total > user.World().GetMaxMarchTroopCount(asked.HeroIds())) {
        Toast(ToastTrait::AutoHuntingStop);
        return;
    }
    auto heroes = std::make_shared<Model::World::MarchParameter::HeroIdList>();
    for (const int32_t heroID : asked.HeroIds())
        heroes->Add(heroID);
    auto next = std::make_shared<Model::World::MarchParameter>(asked.Trait(), troops, heroes);
    auto request = Wire::Request(game.Net(), Routes::World::FindTile, registration->TileFamilyID,
                                 std::optional<std::vector<int32_t>>());
    Wire::OnComplete<Coordinate>(request, [this, registration, next](Coordinate found) {
        if (found == Coordinate::Invalid()) {
            Toast(ToastTrait::AutoHuntingStopNoMonster);
            return;
        }
        BeginMarch(found, next, [this, registration, next](MarchPtr march) {
            if (!march) return;
            registration->MarchParameter = next;
            AddAutoHunt(march->ID(), registration);
        });
    });
}

// ---- Queries ----

void WorldController::GetBattleLog(int64_t battleID,
                                   std::function<void(std::shared_ptr<Model::World::BattleLog>)> callback) {
    auto request = Wire::Request(game.Net(), Routes::World::GetBattleLog, battleID);
    Wire::OnComplete<std::shared_ptr<Model::World::BattleLog>>(
        request, [callback = Wire::Caller(request, callback)](auto log) {
            if (callback) callback(log);
        });
}

void WorldController::GetUserAppearance(
    Coordinate coordinate, std::function<void(std::shared_ptr<Model::UserAppearance>)> afterProcess) {
    auto request = Wire::Request(game.Net(), Routes::World::GetUserAppearance, coordinate);
    Wire::OnComplete<std::shared_ptr<Model::UserAppearance>>(request, [afterProcess](auto appearance) {
        if (appearance && afterProcess) afterProcess(appearance);
    });
}

void WorldController::GetUserPlayerInfo(
    Coordinate coordinate, std::function<void(std::shared_ptr<Model::PlayerInfo>)> afterProcess) {
    auto request = Wire::Request(game.Net(), Routes::World::GetUserPlayerInfo, coordinate);
    Wire::OnComplete<std::shared_ptr<Model::PlayerInfo>>(request, [afterProcess](auto info) {
        if (afterProcess) afterProcess(info);
    });
}

void WorldController::GetUserPlayerInfo(
    int32_t userID, std::function<void(std::shared_ptr<Model::PlayerInfo>)> afterProcess) {
    auto request = Wire::Request(game.Net(), Routes::World::GetUserPlayerInfoFromUserID, userID);
    Wire::OnComplete<std::shared_ptr<Model::PlayerInfo>>(request, [afterProcess](auto info) {
        if (afterProcess) afterProcess(info);
    });
}

void WorldController::GetDungeonEncounterLog(
    int64_t marchID,
    std::function<void(std::shared_ptr<std::vector<std::shared_ptr<Model::World::DungeonEncounterLog>>>)>
        callback) {
    using Logs = std::vector<std::shared_ptr<Model::World::DungeonEncounterLog>>;
    auto request = Wire::Request(game.Net(), Routes::World::GetEncounterLog, marchID);
    Wire::OnComplete<std::shared_ptr<Logs>>(
        request, [callback = Wire::Caller(request, callback)](std::shared_ptr<Logs> logs) {
            if (callback) callback(logs);
        });
}

void WorldController::GetMarchTroopInfo(
    int64_t marchID, std::function<void(std::shared_ptr<Model::World::MarchTroopInfo>)> callback) {
    auto request = Wire::Request(game.Net(), Routes::World::GetMarchTroopInfo, marchID);
    Wire::OnComplete<std::shared_ptr<Model::World::MarchTroopInfo>>(
        request, [callback = Wire::Caller(request, callback)](auto info) {
            if (callback) callback(info);
        });
}

// ---- Incoming-march alerts ----

bool WorldController::ValidAlert(const Model::MarchAlert& alert) const {
    const auto& user = game.CurrentUser();
    if (!user) return false;
    return !user->World().IsIgnoreAlert(alert.MarchID) && !(alert.EndTime < user->Now());
}

void WorldController::StartAlertQueue(const std::shared_ptr<Model::MarchAlert>& alert) {
    auto& scheduler = game.TaskScheduler();
    if (const int32_t* previous = alertTasks.TryGet(alert->MarchID)) scheduler.Remove(*previous);
    const int64_t marchID = alert->MarchID;
    const int32_t key = scheduler.Add(alert->EndTime, [this, marchID] {
        alertTasks.Remove(marchID);
        SceneHelper::IncomingMarch::FinishAlert(marchID);
        UpdateHudAlert();
    });
    alertTasks.Set(marchID, key);
}

void WorldController::AddAlert(const std::vector<std::shared_ptr<Model::MarchAlert>>& list) {
    for (const auto& alert : list) {
        if (!alert) continue;
        alerts->Set(alert->MarchID, alert);
        StartAlertQueue(alert);
    }
}

void WorldController::AlertIncomingMarch(const std::shared_ptr<Model::MarchAlert>& alert) {
    if (!alert) return;
    alerts->Set(alert->MarchID, alert);
    StartAlertQueue(alert);
    SceneHelper::IncomingMarch::StartAlert(alert);
    UpdateHudAlert();
}

void WorldController::RemoveIncomingMarch(int64_t marchID) {
    alerts->Remove(marchID);
    SceneHelper::IncomingMarch::FinishAlert(marchID);
    UpdateHudAlert();
}

void WorldController::IgnoreMarchAlert(int64_t marchID) {
    auto& user = User();
    user.World().AddIgnoreAlert(marchID, user.Now());
    Wire::Send(game.Net(), Routes::World::IgnoreMarchAlert, marchID);
}

void WorldController::UpdateHudAlert() {
    if (game.Presenter().UpdateAlert) game.Presenter().UpdateAlert();
}

int32_t WorldController::ValidAlertCount() const {
    int32_t count = 0;
    for (const auto& [id, alert] : *alerts)
        if (alert && ValidAlert(*alert)) ++count;
    return count;
}

int32_t WorldController::GuardCastle() const {
    int32_t count = 0;
    for (const auto& [id, alert] : *alerts)
        if (alert && ValidAlert(*alert) &&
            (alert->Trait == Model::MarchAlertTrait::War || alert->Trait == Model::MarchAlertTrait::Attack))
            ++count;
    return count;
}

Model::MarchAlertTrait WorldController::GetAlertMaximum() const {
    auto best = Model::MarchAlertTrait::None;
    for (const auto& [id, alert] : *alerts)
        if (alert && ValidAlert(*alert) && static_cast<int32_t>(alert->Trait) < static_cast<int32_t>(best))
            best = alert->Trait;
    return best;
}

} // namespace Tarnwick::Skarvo::Client::Controller

/*
 * Presents a player's castle on the map: its name, menu, size class, and the shield, fog and
 * bleeding effects with their end times. InitializeTile binds the tile, then records the level and
 * king state that CheckChangedAsset later compares with. Coroutines watch the end times, hiding an
 * effect or asking through WorldTileRefresh for the tile to be refreshed when a skin runs out.
 * Each binding raises a counter, by which a late answer about an alliance's name is recognised and
 * dropped.
 */
#include "world/objects/UserCastleModel.h"

#include "app/assets/AssetAssist.h"
#include "controllers/AlliancePreferences.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "controllers/ThroneController.h"
#include "core/TimeHelper.h"
#include "data/CityProperty.h"
#include "engine/GameObject.h"
#include "engine/Waits.h"
#include "engine/physics/BoxCollider.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceGeneralComponent.h"
#include "model/common/UserAppearance.h"
#include "model/user/User.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/Tile.h"

namespace Tarnwick::Skarvo::Client {

namespace {

Skarvo::Model::User* Player() {
    Controller::GameController* game = Controller::RunningGame();
    return game != nullptr ? game->CurrentUser().get() : nullptr;
}

DateTime ModelNow() {
    Skarvo::Model::User* user = Player();
    return user != nullptr ? user->Now() : DateTime();
}

// The pattern must contain "{0}": replace throws for the position find gives when there is none.
// Only the first one is filled.
std::string Fill(const char* pattern, const std::string& value) {
    std::string text(pattern);
    text.replace(text.find("{0}"), 3, value);
    return text;
}

} // namespace

// Returned by reference so that the world's code can assign it. It is empty until then, which is
// why WatchSkin tests it before the call.
std::function<void(const std::shared_ptr<Skarvo::Model::World::Tile>&)>& WorldTileRefresh::Hook() {
    static std::function<void(const std::shared_ptr<Skarvo::Model::World::Tile>&)> hook;
    return hook;
}

void UserCastleModel::Awake() {
    TileModel::Awake();
    RefreshBoxCollider();
}

int32_t UserCastleModel::Level() const {
    if (!tile) return 0;
    auto settler = tile->Settler();
    return settler ? settler->GetCastleLevel(ModelNow()) : 0;
}

// A prefab name set on the object goes before the one of its level's row.
std::string UserCastleModel::PrefabName() const {
    if (!prefabName.empty()) return prefabName;
    auto row = Skarvo::Model::CityProperty::Get(Level());
    return row ? row->PrefabName() : std::string();
}

int32_t UserCastleModel::TileHudSize() const {
    auto row = Skarvo::Model::CityProperty::Get(Level());
    return row ? row->HudSizeRate() : TileModel::TileHudSize();
}

int32_t UserCastleModel::AllianceID() const {
    if (!tile) return 0;
    auto settler = tile->Settler();
    return settler ? settler->AllianceID() : 0;
}

std::shared_ptr<Skarvo::Model::UserAppearance> UserCastleModel::GetUserAppearance() const {
    if (!tile || !tile->UserCity()) return nullptr;
    return tile->UserCity()->UserAppearance();
}

bool UserCastleModel::Appointed() const {
    if (!tile || !tile->Settled()) return false;
    auto settler = tile->Settler();
    return settler && settler->ThroneTitleID() != 0;
}

void UserCastleModel::SetCastleName(const std::string& allianceShortName, const std::string& userName) {
    castleName = "[" + allianceShortName + "] " + userName;
}

void UserCastleModel::RefreshBoxCollider() {
    ApplyWorldLayerCollider();
}

bool UserCastleModel::OwnerIsKing() const {
    Controller::GameController* game = Controller::RunningGame();
    return tile && game != nullptr && game->WarOfThrone().IsKing(tile->OccupiedUserID());
}

// The player's own kingship is asked first, then the castle owner's title, then the plain menus.
// "Own" goes by the location. "Same" is left out for the own castle and needs a nonzero alliance,
// since two players without one would otherwise match on 0.
int32_t UserCastleModel::GetContextID() const {
    Controller::GameController* game = Controller::RunningGame();
    Skarvo::Model::User* user = Player();
    const bool own = user != nullptr && location == user->World().CityLocation();
    const auto& alliance = game != nullptr ? game->CurrentAlliance() : nullptr;
    const bool same = !own && alliance && alliance->ID() != 0 && alliance->ID() == AllianceID();
    const bool king = game != nullptr && game->WarOfThrone().CurrentUserIsKing();
    if (king) return own ? 1320001 : same ? 1321002 : 1321003;
    if (Appointed()) return own ? 1321011 : same ? 1321012 : 1321013;
    return own ? 1320001 : same ? 1320002 : 1320003;
}

// Compares the bound tile with the incoming one, so it must be asked before the new tile is bound.
// True only for a castle shown in battle whose bleeding end has moved later.
bool UserCastleModel::NeedExplosion(const TilePtr& newTile) const {
    if (!tile || !tile->BattleInfo()) return false;
    auto current = GetUserAppearance();
    if (!current || !newTile || !newTile->UserCity()) return false;
    auto next = newTile->UserCity()->UserAppearance();
    return next && next->BleedingEndTime() > current->BleedingEndTime();
}

// The first test wins: a skin or a king's castle takes "_Large" even at a level that would
// otherwise be "_Small".
std::string UserCastleModel::FxSizeTag(int32_t castleLevel, bool hasSkin, bool king) {
    if (castleLevel > cityMediumSizeMaxLevel || hasSkin || king) return "_Large";
    if (castleLevel <= citySmallSizeMaxLevel) return "_Small";
    return "_Medium";
}

std::string UserCastleModel::FxSizeTag() const {
    return FxSizeTag(Level(), HasSkin, OwnerIsKing());
}

void UserCastleModel::InitializeTile(Coordinate coordinate, TilePtr tileData) {
    TileModel::InitializeTile(coordinate, std::move(tileData));
    // Raised before the name request below, which stores the new number. If the object is bound
    // again before the answer comes, the numbers differ and the old tile's name is not written
    // over the new one.
    ++binding;
    auto settler = tile ? tile->Settler() : nullptr;
    const std::string userName = settler && settler->Name() ? *settler->Name() : std::string();
    Skarvo::Model::User* user = Player();
    Controller::GameController* game = Controller::RunningGame();
    if (settler == nullptr || settler->AllianceID() < 1) {
        castleName = userName;
    } else if (user != nullptr && settler->UserID() == user->ID() && game != nullptr &&
               game->CurrentAlliance()) {
        const auto& shortName = game->CurrentAlliance()->General().ShortName();
        SetCastleName(shortName ? *shortName : std::string(), userName);
    } else if (AlliancePreferences* cache = AlliancePreferences::Instance()) {
        Motor::Ref<UserCastleModel> self(this);
        const uint64_t asked = binding;
        cache->RequestShortName(settler->AllianceID(), [self, asked, userName](const std::string& shortName) {
            if (UserCastleModel* castle = self.Get(); castle != nullptr && castle->binding == asked)
                castle->SetCastleName(shortName, userName);
        });
    }
    oldLevel = Level();
    IsKingCastle = OwnerIsKing();
    // Must run before the skin watch starts: it stops all coroutines of this object and would end
    // that watch as well.
    InitializeEffect();
    auto appearance = GetUserAppearance();
    if (appearance && appearance->CastleSkinID() != 0 &&
        appearance->CastleSkinEndTime() > TimeHelper::Now() && isActiveAndEnabled())
        StartCoroutine(WatchSkin(appearance->CastleSkinEndTime()));
}

// Makes the effect on first use and keeps it in the slot. Later calls only switch it on again, so
// the pattern and size tag are read just when the slot is empty. Null when the asset cannot be
// made.
Motor::GameObject* UserCastleModel::ShowEffect(Motor::Ref<Motor::GameObject>& slot, const char* pattern) {
    if (slot.Get() == nullptr) {
        Motor::Transform* made = AssetAssist::Instantiate(Fill(pattern, FxSizeTag()), transform());
        if (made == nullptr) return nullptr;
        slot = made->gameObject();
    }
    slot->SetActive(true);
    return slot.Get();
}

void UserCastleModel::InitializeEffect() {
    auto appearance = GetUserAppearance();
    if (!appearance) return;
    for (auto* effect : {shieldEffect.Get(), fogEffect.Get(), bleedingEffect.Get()})
        if (effect != nullptr) effect->SetActive(false);
    // Ends the watches of the former data. If a shield was extended from 12:10 to 12:30, the old
    // watch would otherwise hide it at 12:10.
    StopAllCoroutines();
    const DateTime now = ModelNow();
    const bool watch = isActiveAndEnabled();
    // Shield and fog exclude each other, and the shield wins: with both running only the shield is
    // shown. Bleeding is tested on its own and can appear with either.
    if (now < appearance->ShieldEndTime) {
        if (ShowEffect(shieldEffect, ShieldPath) != nullptr && watch)
            StartCoroutine(WatchEnd(shieldEffect, appearance->ShieldEndTime));
    } else if (now < appearance->FogEndTime) {
        if (ShowEffect(fogEffect, FogPath) != nullptr && watch)
            StartCoroutine(WatchEnd(fogEffect, appearance->FogEndTime));
    }
    if (now < appearance->BleedingEndTime()) {
        if (ShowEffect(bleedingEffect, FirePath) != nullptr && watch)
            StartCoroutine(WatchEnd(bleedingEffect, appearance->BleedingEndTime()));
    }
}

// Takes the Ref and the time by value because the coroutine outlives the call that starts it. The
// time is checked once a second, so the effect can stay about a second past its end.
Motor::Routine UserCastleModel::WatchEnd(Motor::Ref<Motor::GameObject> effect, DateTime end) {
    while (ModelNow() < end)
        co_await Motor::WaitForSeconds(1.0f);
    if (Motor::GameObject* shown = effect.Get()) shown->SetActive(false);
}

Motor::Routine UserCastleModel::WatchSkin(DateTime end) {
    while (end >= TimeHelper::Now())
        co_await Motor::WaitForEndOfFrame{};
    if (auto& refresh = WorldTileRefresh::Hook()) refresh(Tile());
}

// Answering also updates the stored state: a change of king or an expired skin is reported once,
// and the next call with the same data no longer finds it.
bool UserCastleModel::CheckChangedAsset(const TilePtr& updated) {
    Controller::GameController* game = Controller::RunningGame();
    const bool king = updated && game != nullptr && game->WarOfThrone().IsKing(updated->OccupiedUserID());
    if (king != IsKingCastle) {
        IsKingCastle = king;
        return true;
    }
    // A castle that stays the king's needs no new object for a skin or level change, so those
    // tests are skipped.
    if (king) return false;
    auto appearance = updated && updated->UserCity() ? updated->UserCity()->UserAppearance() : nullptr;
    if (appearance && appearance->CastleSkinEndTime() < TimeHelper::Now() && HasSkin) {
        HasSkin = false;
        return true;
    }
    return oldLevel != Level();
}

} // namespace Tarnwick::Skarvo::Client

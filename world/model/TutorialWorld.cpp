/*
 * Supplies a map object that answers from a tile family, a troop tally built from march
 * parameters, and a timer that passes from marching to gathering. Without a family, the object's
 * name and level come from the current player, looked up anew at each call. The timer has no clock
 * of its own: callers pass the time in, Start and Update change its state, and Ratio only reads
 * it.
 */
#include "world/model/TutorialWorld.h"

#include <algorithm>

#include "controllers/GameController.h"
#include "core/TimeSpan.h"
#include "data/TileFamily.h"
#include "data/Troop.h"
#include "data/TroopCategory.h"
#include "engine/Transform.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/world/MarchParameter.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// Verify is asked before Instance is touched. The result is a borrowed pointer and is null without
// a controller or a user, so callers must test it.
const Skarvo::Model::User* Player() {
    using Controller::GameController;
    return GameController::Verify() ? GameController::Instance()->CurrentUser().get() : nullptr;
}

} // namespace

std::int32_t TutorialWorldModel::ID() const {
    return tileData ? tileData->ID() : 0;
}

// The reference is to a member that the next call rewrites; without family and user it is empty.
const std::string& TutorialWorldModel::Name() const {
    if (tileData) {
        name = tileData->Name();
        return name;
    }
    const Skarvo::Model::User* user = Player();
    name = user != nullptr ? user->General().Name().value_or("") : "";
    return name;
}

std::int32_t TutorialWorldModel::Level() const {
    if (tileData) return tileData->Level();
    const Skarvo::Model::User* user = Player();
    return user != nullptr ? user->City().CastleLevel() : 0;
}

std::int32_t TutorialWorldModel::ResourceAmount() const {
    return tileData ? tileData->ResourceAmount() : 0;
}

std::int32_t TutorialWorldModel::ResourceLoad() const {
    return tileData ? tileData->ResourceLoad() : 0;
}

// A null family is accepted and returns Name and Level to the player's values.
void TutorialWorldModel::UpdateTileData(std::shared_ptr<const Skarvo::Model::TileFamily> family) {
    tileData = std::move(family);
    const Motor::Vector3 at = transform()->position();
    const Coordinate coordinate(ConvertTileIndexX(at.x), ConvertTileIndexY(at.z));
    SetLocation(coordinate);
    SetTileIndex(coordinate.X, coordinate.Y);
}

// For size 2, half is 599, so tile 600 lands at 1. Unlike TileModel's SetTileIndex, this does not
// rename the object.
void TutorialWorldModel::SetTileIndex(std::int32_t x, std::int32_t y) {
    const float half = 600.0f - static_cast<float>(Size()) / 2.0f;
    transform()->SetPosition(
        Motor::Vector3(static_cast<float>(x) - half, 0.0f, static_cast<float>(y) - half));
}

TutorialMarchAppearance::TutorialMarchAppearance(const Skarvo::Model::World::MarchParameter& parameter) {
    using Skarvo::Model::Troop;
    using Skarvo::Model::TroopCategory;
    for (const auto& [troopID, count] : parameter.Troops()) {
        const auto troop = Troop::Get(troopID);
        // An unknown troop ID affects neither the speed nor the counts.
        if (!troop) continue;
        // The slowest troop sets the pace, and 0 means none so far: speeds 12, 8 and 10 leave 8.
        if (Speed == 0 || troop->MoveSpeed() < Speed) Speed = troop->MoveSpeed();
        // An odd tier counts as the "even" figure, as on the world map.
        const bool oddTier = troop->Tier() % 2 != 0;
        switch (troop->Category()) {
        case TroopCategory::Infantry:
            (oddTier ? EvenInfantryCount : OddInfantryCount) += count;
            break;
        case TroopCategory::Cavalry:
            (oddTier ? EvenCavalryCount : OddCavalryCount) += count;
            break;
        case TroopCategory::Gunner:
            (oddTier ? EvenGunnerCount : OddGunnerCount) += count;
            break;
        case TroopCategory::Mages:
            (oddTier ? EvenMagesCount : OddMagesCount) += count;
            break;
        case TroopCategory::Dragon:
            DragonCount += count;
            break;
        // A troop of any other category is counted nowhere, though its speed has already been
        // considered.
        default:
            break;
        }
    }
}

// Restarts the march from any state, gathering included.
void TutorialGatheringMarch::Start(DateTime now) {
    state = State::Marching;
    startTime = now;
    endTime = now + TimeSpan::FromSeconds(MarchSeconds);
}

// Both phases reuse startTime and endTime, so this is the progress of the current one: 4 s into a
// 10 s phase gives 0.4. A clock earlier than startTime is clamped to 0.
float TutorialGatheringMarch::Ratio(DateTime now) const {
    if (state == State::None) return 0.0f;
    if (now >= endTime) return 1.0f;
    const double total = static_cast<double>(endTime.Ticks() - startTime.Ticks());
    const double done = static_cast<double>(now.Ticks() - startTime.Ticks());
    return total <= 0 ? 1.0f : static_cast<float>(std::clamp(done / total, 0.0, 1.0));
}

TutorialGatheringMarch::State TutorialGatheringMarch::Update(DateTime now) {
    if (state == State::Marching && Ratio(now) >= 1.0f) {
        state = State::Gathering;
        // Gathering counts from now and not from the march's end, so a late call does not shorten
        // it. Update never leaves this state; only Start does.
        startTime = now;
        endTime = now + TimeSpan::FromSeconds(GatheringSeconds);
    }
    return state;
}

} // namespace Tarnwick::Skarvo::Client

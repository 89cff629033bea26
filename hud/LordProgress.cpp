/*
 * Derives the lord's level, experience and stamina from the logged-in user and the lord level
 * table. A level row's `LordXP` is the total at which that level begins, so progress within a
 * level is a difference of totals.
 */
#include "hud/LordProgress.h"

#include "controllers/GameController.h"
#include "data/MagicValue.h"
#include "data/Prerequisite.h"
#include "model/user/User.h"
#include "model/user/UserGeneralComponent.h"

namespace Tarnwick::Skarvo::Client {

namespace {

const Model::User& Lord() {
    return Controller::GameController::Instance()->LoggedInUser();
}

// A missing row or prerequisite counts as 0, so such a level is taken to start at no experience.
int32_t LordXP(const std::shared_ptr<const Model::Player>& row) {
    return row != nullptr && row->Prerequisite() != nullptr ? row->Prerequisite()->LordXP() : 0;
}

} // namespace

std::shared_ptr<const Model::Player> PlayerFactor::data() const {
    return Model::Player::Get(Lord().General().Level());
}

int32_t PlayerFactor::Level() const {
    const auto row = data();
    return row != nullptr ? row->Level() : Lord().General().Level();
}

int32_t PlayerFactor::TotalExp() const {
    return Lord().General().Exp();
}

int32_t PlayerFactor::CurrentExp() const {
    return TotalExp() - LordXP(data());
}

// If level 3 starts at 100 and level 4 at 250, a total of 180 reads as 80 of 150.
int32_t PlayerFactor::CurrentMaxExp() const {
    const int32_t level = Level();
    const auto& max = Model::Player::MaxData();
    if (max == nullptr || level >= max->Level()) return 0;
    return LordXP(Model::Player::Get(level + 1)) - LordXP(data());
}

int32_t PlayerFactor::Stamina() const {
    return Lord().General().CurrentStamina();
}

int32_t PlayerFactor::MaxStamina() const {
    return Model::MagicValue::Get("magic.InitValue.MaxStamina");
}

int32_t PlayerFactor::HardMaxStamina() const {
    return Model::MagicValue::Get("magic.InitValue.HardMaxStamina");
}

} // namespace Tarnwick::Skarvo::Client

/*
 * Applies the starting values of a game world and keeps its highest-value records, which only ever
 * rise through UpdateHighestValue.
 */
#include "model/records/GameStates.h"

#include <utility>

namespace Tarnwick::Skarvo::Model {

GameStates::GameStates(int32_t serverID, std::string uniqueIdentifier)
    : serverID(serverID), uniqueIdentifier(std::move(uniqueIdentifier)) {
    SetDefault();
}

void GameStates::SetDefault() {
    serverName = std::string();
    kingGender = true;
    flagID = 5800012;
    taxRate = 10;
}

bool GameStates::UpdateHighestValue(GameStateHighestValueTrait trait, int32_t value) {
    const auto found = highestValues.find(trait);
    // An equal value is refused too: with 12 stored, 12 returns false and 13 replaces it. A trait
    // without a record takes any value, even a negative one.
    if (found != highestValues.end() && found->second >= value) return false;
    highestValues[trait] = value;
    return true;
}

} // namespace Tarnwick::Skarvo::Model

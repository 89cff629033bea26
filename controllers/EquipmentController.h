#pragma once

// The equipment controller: the forge's timed craft (and the tutorial's free first craft), its shortening
// for gold and its collection, reinforcing an item with other items as materials, equipping and unequipping
// on the current preset and choosing the preset. The collection and the reinforcement wait for the server's
// record of the resulting item; the other actions send without waiting.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/CraftMaterial.h"
#include "data/EquipmentSlot.h"

namespace Tarnwick::Skarvo::Model {
class Cost;
class EquipmentItem;
class User;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class EquipmentController {
public:
    explicit EquipmentController(GameController& game) : game(game) {}
    EquipmentController(const EquipmentController&) = delete;
    EquipmentController& operator=(const EquipmentController&) = delete;

    GameController& Game() const { return game; }

    void StartCraft(int32_t recipeID, const std::vector<Model::CraftMaterial>& ingredients);
    void StartCraftFirstEquipment();
    void Shorten(int32_t buildingKeyID);
    void CompleteCraft(int32_t buildingKeyID);
    void Reinforce(int32_t equipmentID, const std::vector<int32_t>& materials,
                   std::function<void(std::optional<int32_t>)> callback);
    void Equip(Model::EquipmentSlot equipmentSlot, int32_t equipmentID);
    void UnEquip(Model::EquipmentSlot equipmentSlot);
    void SetPreset(int32_t presetNumber);

    // Plays a short UI effect sound (the sound manager unless replaced).
    std::function<void(std::string_view)> PlayEffect;

private:
    Model::User& User() const;
    void StartQueue(int32_t recipeID, std::shared_ptr<const Model::Cost> cost, int32_t speedBoost,
                    const std::vector<Model::CraftMaterial>& ingredients);
    void LocalPush(int32_t recipeID, int32_t seconds);

    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller

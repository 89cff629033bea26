#pragma once

// The six pages of the developer test panel. Each sends its "qa/" request with NetController.Send (no answer
// awaited) and either applies the same change to the local model at once, refreshing the resource displays,
// or restarts the client so that the next login brings the server's state. Every add is skipped when the
// amount held is already within the amount to add of 2,147,483,647, so that the 32-bit amounts never
// overflow.

#include <cstdint>
#include <memory>
#include <vector>

#include "devpanel/DoodleUI.h"

namespace Tarnwick::Skarvo::Model {
class Building;
class Item;
class AllianceBuilding;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client::DevPanel {

// Whether `amount` more on `held` would pass 2,147,483,647 (or reach it).
bool WouldOverflow(int32_t held, int32_t amount);

class CashDoodleContent : public DoodleUI::Content {
public:
    static constexpr int32_t addAmount = 100'000'000;
    CashDoodleContent();
};

class ResourceDoodleContent : public DoodleUI::Content {
public:
    static constexpr int32_t addAmount = 10'000'000;
    ResourceDoodleContent();
};

class BuffDoodleContent : public DoodleUI::Content {
public:
    BuffDoodleContent();
};

class BuildingDoodleContent : public DoodleUI::Content {
public:
    static constexpr int32_t castleID = 1100100;
    BuildingDoodleContent();
    const std::vector<int32_t>& BuildingKeys() const { return buildingKeys; }

private:
    // How deep a chain of requirements the panel follows before it gives up on a level.
    static constexpr int MaxRequirementDepth = 8;

    void UpgradeBuilding(int32_t key);
    // One level up as the city's rules allow (the next level there is, what it requires held), the
    // buildings it requires raised first; false when the level could not be taken.
    bool Raise(int32_t key, int depth);
    void LevelUp(int32_t key);
    std::vector<int32_t> buildingKeys;
};

class ItemDoodleContent : public DoodleUI::Content {
public:
    static constexpr int32_t addAmount = 10'000;
    static constexpr int32_t ItemIDs[] = {1690000, 1690001, 1690002, 1690003, 1690004, 1690005,
                                          1690007, 1690008, 1660101, 1660003, 1650203};
    static constexpr int32_t PremadeEquipmentItemIDs[] = {1691000, 1691001, 1691002};
    ItemDoodleContent();

private:
    std::vector<std::shared_ptr<const Model::Item>> items;
    std::vector<std::shared_ptr<const Model::Item>> premadeEquipmentItems;
};

class AllianceDoodleContent : public DoodleUI::Content {
public:
    AllianceDoodleContent();
    void Activate() override { Rebuild(); }
    // The rows again from the alliance as it is now.
    void Rebuild();

private:
    void AddCapitalRows(const Model::AllianceBuilding& building);
    void AddAddonRows(const Model::AllianceBuilding& building);
    void AddCapitalFill(int32_t level);
    void AddFill(std::shared_ptr<const Model::AllianceBuilding> target, std::string caption);
    void Fill(const Model::AllianceBuilding& building);
    std::string CapitalCaption(int32_t level) const;
    std::string AddonCaption(const Model::AllianceBuilding& building) const;
    bool Ready(const Model::AllianceBuilding& building) const;
};

} // namespace Tarnwick::Skarvo::Client::DevPanel

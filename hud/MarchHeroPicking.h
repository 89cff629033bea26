#pragma once

// The march hero picker as the march composer sees it: the hero screens register the picker, the world's
// composer opens it for one slot and takes the chosen hero back through the request's callback. Features
// never include each other; this is their meeting point. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hud/InstalledOpener.h"
#include "model/world/Coordinate.h"

namespace Tarnwick::Skarvo::Model::World {
class MarchParameter;
}

namespace Tarnwick::Skarvo::Client {

struct MarchHeroPickRequest {
    // Heroes already placed (the one being changed included): not offered.
    std::vector<int32_t> ExcludedHeroIDs;
    // Whether heroes that cannot march now are offered as selectable.
    bool ShowMarchingHero = false;
    // Called once with the chosen hero's family id; the picker then closes.
    std::function<void(int32_t heroFamilyID)> Confirm;
};

class MarchHeroPicking : public InstalledOpener<MarchHeroPickRequest> {
public:
    using Picker = Opener;
    static bool HasPicker() { return IsInstalled(); }
};

// The dungeon's hero picker as the world map sees it: the hero screens register it, a dungeon's menu opens
// it for the dungeon and takes the exploring march's order back.
struct DungeonHeroPickRequest {
    std::string TargetName;
    Model::World::Coordinate Location;
    std::int32_t DungeonID = 0;
    // Called with the order of the march that explores the dungeon (its target, destination and parameter).
    std::function<void(const std::string& targetName, Model::World::Coordinate destination,
                       std::shared_ptr<Model::World::MarchParameter> parameter)>
        Confirm;
};

class DungeonHeroPicking : public InstalledOpener<DungeonHeroPickRequest> {
public:
    using Picker = Opener;
    static bool HasPicker() { return IsInstalled(); }
};

} // namespace Tarnwick::Skarvo::Client

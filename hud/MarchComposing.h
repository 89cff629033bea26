#pragma once

// The world's march composer as the other features see it: the client's composition root installs the
// opener, and a screen outside the world (the alliance war screens) asks it to compose a march to a target
// or a rally join, and sends what the player confirms. Features never include each other; this is their
// meeting point. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "hud/InstalledOpener.h"
#include "model/world/Coordinate.h"
#include "model/world/MarchTrait.h"

namespace Tarnwick::Skarvo::Model::World {
class MarchParameter;
}

namespace Tarnwick::Skarvo::Client {

struct MarchComposeRequest {
    std::string TargetName;
    Model::World::Coordinate Destination;
    Model::World::MarchTrait Trait = Model::World::MarchTrait::Invalid;
    int32_t TileFamilyID = 0;
    // A rally join: the composer limits the troops to the rally's room (`MaxTroopCount`); `Trait` unused.
    bool JoinRally = false;
    int32_t MaxTroopCount = 0;
    // Called with the composed march when the player confirms.
    std::function<void(std::shared_ptr<Model::World::MarchParameter>)> Confirm;
};

class MarchComposing : public InstalledOpener<MarchComposeRequest> {
public:
    using Composer = Opener;
    static bool HasComposer() { return IsInstalled(); }
};

} // namespace Tarnwick::Skarvo::Client

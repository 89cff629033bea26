#pragma once

// The world's march composer as the other features see it: the client's composition root installs the
// opener, and a screen outside the world (the alliance war screens) asks it to compose a march to a target
// or a rally join, and sends what the player confirms. Features never include each other; this is their
// meeting point. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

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

class MarchComposing {
public:
    using Composer = std::function<void(MarchComposeRequest)>;
    // Installs the opener; null removes it.
    static void Register(Composer composer) { Installed() = std::move(composer); }
    static bool HasComposer() { return static_cast<bool>(Installed()); }
    // False (nothing opened) without an opener.
    static bool Open(MarchComposeRequest request) {
        if (!Installed()) return false;
        Installed()(std::move(request));
        return true;
    }

private:
    static Composer& Installed() {
        static Composer composer;
        return composer;
    }
};

} // namespace Tarnwick::Skarvo::Client

#pragma once

// The world's small march popups as the other features see them: a march's troops and heroes, and the
// speed-up items of one march. The client's composition root installs the openers (the current HUD scene's
// popups: the world scene's own, the city's made under its popup layer); a screen outside the world (the
// alliance's member list) asks for them here. Without an opener nothing opens. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/DateTime.h"
#include "model/world/MarchTrait.h"

namespace Tarnwick::Skarvo::Model::World {
class HeroAppearance;
}

namespace Tarnwick::Skarvo::Client {

struct MarchTroopDetails {
    std::string AllianceShortName;
    std::string UserName;
    std::vector<std::shared_ptr<Model::World::HeroAppearance>> Heroes;
    std::map<int32_t, int32_t> Troops;
};

class MarchDetails {
public:
    using TroopOpener = std::function<void(const MarchTroopDetails&)>;
    // A speed-up of a march of the player's alliance (his own, or a participant of a rally he leads).
    using SpeedUpOpener = std::function<void(int64_t marchID, DateTime endTime, Model::World::MarchStatus)>;

    // Installs the openers; null removes them.
    static void Register(TroopOpener troops, SpeedUpOpener speedUp) {
        Troops() = std::move(troops);
        SpeedUp() = std::move(speedUp);
    }
    // False (nothing opened) without an opener.
    static bool OpenTroops(const MarchTroopDetails& details) {
        if (!Troops()) return false;
        Troops()(details);
        return true;
    }
    static bool OpenSpeedUp(int64_t marchID, DateTime endTime, Model::World::MarchStatus status) {
        if (!SpeedUp()) return false;
        SpeedUp()(marchID, endTime, status);
        return true;
    }

private:
    static TroopOpener& Troops() {
        static TroopOpener opener;
        return opener;
    }
    static SpeedUpOpener& SpeedUp() {
        static SpeedUpOpener opener;
        return opener;
    }
};

} // namespace Tarnwick::Skarvo::Client

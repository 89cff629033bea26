/*
 * Replaces three tables with a small linked set of rows: a tile family points to a hell gate, and
 * the gate's troops point to troop rows. The constructor does all the work, and the member it
 * fills undoes it on destruction, so a test keeps the object alive for as long as it looks these
 * rows up.
 */
#pragma once

// Troop, tile-family and hell-gate rows of known power for the report tests; the sample tables come back
// when the holder goes.

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "data/EnemyTroop.h"
#include "data/HellGate.h"
#include "data/TileFamily.h"
#include "data/Troop.h"
#include "data/TroopFamily.h"
#include "tests/support/ModelTesting.h"

namespace Tarnwick::Skarvo::Testing {

class ReportTables {
public:
    // Troop A (power 3), B (power 1), C (power 157); hell gate 77 behind tile family 500.
    static constexpr int32_t A = 2201001;
    static constexpr int32_t B = 2202001;
    static constexpr int32_t C = 2203001;
    static constexpr int32_t GateFamily = 500;

    // The gate's troops are split between A and B, with B taking the odd one: 12000 gives 6000 and
    // 6000, while 7 gives 3 and 4, so the total is kept.
    explicit ReportTables(int32_t gateTroops = 12000) {
        using TierList = std::optional<std::vector<std::shared_ptr<const Model::Troop>>>;
        // Builds a family with a single tier that holds a single troop.
        const auto family = [](int32_t id, int32_t troopID, int32_t power) {
            auto troop = std::make_shared<Model::Troop>();
            troop->id = troopID;
            troop->tier = 1;
            troop->power = power;
            auto row = std::make_shared<Model::TroopFamily>();
            row->id = id;
            row->tierTroops = TierList::value_type{troop};
            return row;
        };
        tables.Replace<Model::TroopFamily, Model::Troop>(
            "Troop", {family(2201000, A, 3), family(2202000, B, 1), family(2203000, C, 157)});
        auto gate = std::make_shared<Model::HellGate>();
        gate->id = 77;
        gate->troops = {std::make_shared<Model::EnemyTroop>(A, gateTroops / 2),
                        std::make_shared<Model::EnemyTroop>(B, gateTroops - gateTroops / 2)};
        tables.Replace<Model::HellGate>("HellGate", {gate});
        auto tile = std::make_shared<Model::TileFamily>();
        tile->id = GateFamily;
        // Must equal the gate's id above, since this number is the link from tile to gate.
        tile->hellGateID = 77;
        tables.Replace<Model::TileFamily>("Tile", {tile});
    }

private:
    ScopedTables tables;
};

} // namespace Tarnwick::Skarvo::Testing

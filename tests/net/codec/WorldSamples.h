/*
 * Builds every record from index numbers alone, with no clock or random source, so a repeated call
 * gives the same contents in newly made objects. SampleWholeArea walks the 400 cells and attaches
 * what each tile kind needs, calling SampleOwner for the lords and SampleMarch for the gathering
 * parties. SampleMarchHistory strings SampleMarch results together under the same area number.
 * Nothing is kept between calls, so their order does not matter.
 */
#pragma once

// A busy area of the world map for the codec's tests and benchmark: 400 tiles of every kind with their
// details, battles and gatherings, and the marches crossing it.

#include <cstdint>
#include <memory>
#include <string>

#include "model/common/UserAppearance.h"
#include "model/world/AreaHistory.h"
#include "model/world/DungeonTileDetail.h"
#include "model/world/ElitePlantationTileDetail.h"
#include "model/world/HellGateTileDetail.h"
#include "model/world/MarchAppearance.h"
#include "model/world/MarchGathering.h"
#include "model/world/MarchHistory.h"
#include "model/world/MonsterTileDetail.h"
#include "model/world/PlantationTileDetail.h"
#include "model/world/ThronePostTileDetail.h"
#include "model/world/Tile.h"
#include "model/world/TileBattleInfo.h"
#include "model/world/UserCityTileDetail.h"

namespace Tarnwick::Skarvo::Net::Testing {

// Remainders keep the fields in small ranges while neighbouring users still differ. User 5008 gets
// icon 4, lord level 18, castle level 9, alliance 3 and power 165,104.
inline std::shared_ptr<Model::UserAppearance> SampleOwner(int32_t userID) {
    auto owner = std::make_shared<Model::UserAppearance>();
    owner->userID = userID;
    owner->lordIconIndex = userID % 12;
    owner->name = "Lord " + std::to_string(userID);
    owner->lordLevel = 10 + userID % 40;
    owner->castleLevel = 1 + userID % 25;
    owner->allianceID = userID % 7;
    owner->power = 100'000 + userID * 13;
    return owner;
}

inline std::shared_ptr<Model::World::MarchAppearance> SampleMarch(int32_t index) {
    using namespace Model::World;
    auto march = std::make_shared<MarchAppearance>();
    // The upper 32 bits hold 1000 + index and the lower 32 hold index + 1, so index 4 gives 1004
    // above and 5 below. The widening to int64_t must come before the shift, because a 32-bit int
    // cannot be shifted by 32.
    march->ID = (int64_t{1000 + index} << 32) | (index + 1);
    march->AllianceID = index % 7;
    // Adding 1 keeps the trait in 1 to 10 and the status in 1 to 8. The cycles differ in length,
    // so the pairings vary: index 9 has trait 10 with status 2.
    march->Trait = static_cast<MarchTrait>(1 + index % 10);
    march->Status = static_cast<MarchStatus>(1 + index % 8);
    // Origin and destination mirror each other within the area. Index 45 goes from (25, 22) to
    // (34, 37). Each axis adds up to 59, an odd number, so the two ends can never coincide.
    march->Origin = Coordinate(20 + index % 20, 20 + index / 20 % 20);
    march->Destination = Coordinate(39 - index % 20, 39 - index / 20 % 20);
    march->UpdateTime = DateTime(2018, 5, 6, 7, 8, 9).AddSeconds(index);
    march->EndTime = march->UpdateTime.AddSeconds(600 + index);
    march->ExpireTime = march->EndTime.AddSeconds(10);
    march->Speed = 1.25f + static_cast<float>(index % 4);
    // The remainder is taken first and 10.0 forces a floating-point division, giving 0.0 to 0.9;
    // index 17 yields 0.7.
    march->Progress = index % 10 / 10.0;
    march->Name = "Lord " + std::to_string(1000 + index);
    march->LordIconIndex = index % 12;
    march->EvenInfantryCount = 100 + index;
    march->EvenCavalryCount = 50 + index;
    march->OddGunnerCount = 25 + index;
    march->DragonCount = index % 2;
    march->ResourceCapacity = 12'000 + index * 10;
    return march;
}

// Area 61: x and y from 20 to 39, one tile on each cell, the kinds taking turns.
inline std::shared_ptr<Model::World::AreaHistory> SampleWholeArea() {
    using namespace Model::World;
    using namespace Model::World::TileDetails;
    auto area = std::make_shared<AreaHistory>();
    area->areaID = 61;
    area->version = 12;
    area->whole = std::make_shared<AreaHistory::TileList>();
    for (int32_t i = 0; i < 400; ++i) {
        auto tile = std::make_shared<Tile>();
        // Cells are filled row by row, x running fastest: tile 45 lands on (25, 22).
        tile->location = Coordinate(20 + i % 20, 20 + i / 20);
        const DateTime time = DateTime(2018, 5, 6).AddSeconds(i);
        // Eight kinds over 400 tiles make 50 of each. A row of 20 is not a multiple of 8, so the
        // next row starts four kinds further on.
        switch (i % 8) {
        case 0: {
            tile->trait = Model::TileTrait::UserCity;
            tile->userCity = std::make_shared<UserCityTileDetail>();
            tile->userCity->userAppearance = SampleOwner(5000 + i);
            tile->userCity->updateTime = time;
            break;
        }
        case 1: {
            tile->trait = Model::TileTrait::NormalResource;
            tile->plantation = std::make_shared<PlantationTileDetail>();
            tile->plantation->gatheredAmount = i * 3;
            tile->plantation->updateTime = time;
            tile->plantation->remainResetTime = -1;
            // Among the plantation indexes 1, 9, 17 and so on, this picks 9, 33, 57 up to 393. So
            // 17 plantations have a gathering and 33 leave it unset, covering both shapes.
            if (i % 3 == 0) {
                auto gathering = std::make_shared<MarchGathering>();
                gathering->GatheredAmount = i;
                gathering->AssignedAmount = 2 * i;
                gathering->GatheringCapacity = 5000;
                gathering->ItemBuffEndTime = time;
                gathering->MarchFilledTime = time.AddSeconds(60);
                gathering->GatheringEndTime = time.AddSeconds(120);
                gathering->MarchAppearance = SampleMarch(i);
                tile->plantation->gathering = gathering;
            }
            break;
        }
        case 2: {
            tile->trait = Model::TileTrait::NormalMonster;
            tile->monster = std::make_shared<MonsterTileDetail>();
            tile->monster->updateTime = time.Ticks();
            tile->monster->remainVanishTime = 3600;
            // The map is used without being created here, so this relies on the detail's
            // constructor having made it. The dungeon's maps, the elite plantation's gatherings
            // and the retreated users depend on theirs in the same way.
            tile->monster->fixedItems->Add(101, 1);
            tile->monster->fixedItems->Add(102, 2);
            break;
        }
        case 3: {
            tile->trait = Model::TileTrait::Dungeon;
            tile->dungeon = std::make_shared<DungeonTileDetail>();
            tile->dungeon->bossMonsterID = 900 + i;
            tile->dungeon->monsters->Add(1, 10);
            tile->dungeon->monsters->Add(2, 5);
            tile->dungeon->bossReward->Add(77, 1);
            tile->dungeon->exploringUserCount = i % 4;
            break;
        }
        case 4: {
            tile->trait = Model::TileTrait::HellGate;
            tile->hellGate = std::make_shared<HellGateTileDetail>();
            tile->hellGate->updateTime = time;
            tile->hellGate->resetEndTime = DateTime::MaxValue;
            tile->hellGate->attackerAppearance = SampleOwner(7000 + i);
            break;
        }
        case 5: {
            tile->trait = Model::TileTrait::EliteResource;
            tile->elitePlantation = std::make_shared<ElitePlantationTileDetail>();
            tile->elitePlantation->gatheredAmount = 100;
            tile->elitePlantation->assignedAmount = 400;
            tile->elitePlantation->updateTime = time;
            tile->elitePlantation->gatheringEndTime = time.AddSeconds(900);
            // The keys 8000 and 8001 must differ for both entries to stand. On tile 5 they carry
            // marches 5 and 6.
            for (int32_t user = 0; user < 2; ++user) {
                auto gathering = std::make_shared<MarchGathering>();
                gathering->GatheredAmount = user;
                gathering->MarchAppearance = SampleMarch(i + user);
                tile->elitePlantation->gatherings->Add(8000 + user, gathering);
            }
            break;
        }
        case 6: {
            tile->trait = Model::TileTrait::ThronePost;
            tile->thronePost = std::make_shared<ThronePostTileDetail>();
            tile->thronePost->conqueredAllianceID = 3;
            break;
        }
        default:
            // An empty cell of the map with a battle going on next to it.
            tile->battleInfo = std::make_shared<TileBattleInfo>();
            tile->battleInfo->StartTime = time;
            tile->battleInfo->EndTime = time.AddSeconds(10);
            tile->battleInfo->AttackerAppearance = SampleOwner(9000 + i);
            // Both count lists have to exist before the loop below adds to them.
            tile->battleInfo->AttackerCounts = std::make_shared<TileBattleInfo::CountList>();
            tile->battleInfo->DefenderCounts = std::make_shared<TileBattleInfo::CountList>();
            // One count per second for each side: 1000, 950, 900 against 800, 760, 720. Both
            // series reach 0 at second 20, so a longer span would run into negative counts.
            for (int32_t second = 0; second < TileBattleInfo::CountSpan; ++second) {
                tile->battleInfo->AttackerCounts->Add(1000 - second * 50);
                tile->battleInfo->DefenderCounts->Add(800 - second * 40);
            }
            tile->battleInfo->RetreatedUserIds->Add(9001);
            break;
        }
        area->whole->Add(tile);
    }
    return area;
}

inline std::shared_ptr<Model::World::MarchHistory> SampleMarchHistory(int32_t count) {
    auto history = std::make_shared<Model::World::MarchHistory>();
    history->AreaID = 61;
    history->Version = 40;
    history->Overwrite = true;
    // Marches 0 to count - 1 are added; a count of zero or less leaves the list as constructed.
    // Beyond 400 the routes repeat, but the IDs stay distinct.
    for (int32_t i = 0; i < count; ++i)
        history->Marches.push_back(SampleMarch(i));
    return history;
}

} // namespace Tarnwick::Skarvo::Net::Testing

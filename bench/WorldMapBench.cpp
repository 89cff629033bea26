// World map costs: applying a whole area (400 city tiles with their details) and a diff of 10 tiles, and
// the position of 10,000 marches at one instant (one frame's work for the world view).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "core/DateTime.h"
#include "core/TimeSpan.h"
#include "model/common/UserAppearance.h"
#include "model/world/AreaHistory.h"
#include "model/world/Coordinate.h"
#include "model/world/March.h"
#include "model/world/Tile.h"
#include "model/world/WorldMap.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using namespace Tarnwick::Skarvo::Model::World;

namespace {

// Measures three costs of the world map model without any drawing: a full area update, a small
// diff, and the positions of marches in flight. The inputs are built before the timed loops, so
// the loops hold only Apply or the position calculation. Both Apply benchmarks use the same
// history object in every iteration, so after the first one they measure writing over cells that
// already have the same content. The items processed are tiles in the first two and marches in the
// third.
constexpr int32_t kArea = 61 + 60 * 20; // away from the edges
constexpr int64_t kStart = 637'000'000'000'000'000;

// A city tile as the codec leaves it: its detail filled, not linked yet.
std::shared_ptr<Tile> City(int32_t x, int32_t y, int32_t userID) {
    auto owner = std::make_shared<UserAppearance>();
    owner->userID = userID;
    owner->name = "Player";
    auto tile = std::make_shared<Tile>(Coordinate(x, y), TileTrait::UserCity);
    tile->userCity = std::make_shared<TileDetails::UserCityTileDetail>(nullptr, owner);
    return tile;
}

// Areas are numbered row by row: the remainder gives the column and the quotient the row, each
// scaled by the area's size in tiles. An ID equal to AreaMaxWidth is therefore the first area of
// the second row, with X = 0 and Y = AreaTileHeight.
Coordinate AreaCorner(int32_t areaID) {
    return Coordinate(areaID % WorldMap::AreaMaxWidth * WorldMap::AreaTileWidth,
                      areaID / WorldMap::AreaMaxWidth * WorldMap::AreaTileHeight);
}

void BM_ApplyWholeArea(benchmark::State& state) {
    auto map = std::make_unique<WorldMap>();
    const Coordinate corner = AreaCorner(kArea);
    auto tiles = std::make_shared<AreaHistory::TileList>();
    for (int32_t y = 0; y < WorldMap::AreaTileHeight; ++y) {
        for (int32_t x = 0; x < WorldMap::AreaTileWidth; ++x)
            tiles->Add(City(corner.X + x, corner.Y + y, y * 20 + x + 1));
    }
    const auto history = std::make_shared<AreaHistory>(kArea, 1, tiles);
    for (auto _ : state) {
        map->Apply(history);
        // Reads a cell back so that the effect of Apply is observed.
        benchmark::DoNotOptimize((*map)[corner]);
    }
    state.SetItemsProcessed(state.iterations() * tiles->Count());
}
BENCHMARK(BM_ApplyWholeArea)->Unit(benchmark::kMicrosecond);

void BM_ApplyDiffOfTenTiles(benchmark::State& state) {
    auto map = std::make_unique<WorldMap>();
    const Coordinate corner = AreaCorner(kArea);
    auto diff = std::make_shared<AreaHistory::TileDiff>();
    for (int32_t i = 0; i < 10; ++i) {
        // Steps two cells right and one down, from (0, 0) to (18, 9) relative to the corner, so no
        // two entries share a cell.
        const Coordinate at(corner.X + i * 2, corner.Y + i);
        // Every other cell is cleared, the rest get a city.
        diff->Set(at, i % 2 == 0 ? City(at.X, at.Y, i + 1) : nullptr);
    }
    const auto history = std::make_shared<AreaHistory>(kArea, 2, diff);
    for (auto _ : state) {
        map->Apply(history);
        benchmark::DoNotOptimize((*map)[corner]);
    }
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_ApplyDiffOfTenTiles)->Unit(benchmark::kMicrosecond);

void BM_PositionOfTenThousandMarches(benchmark::State& state) {
    // The fixed seed gives the same marches on every run with a given standard library, which
    // keeps results comparable.
    std::mt19937 random(7);
    std::uniform_int_distribution<int32_t> cell(0, WorldMap::Width - 1);
    // The shortest march lasts 60 seconds, so at the instant measured, 45 seconds after the start,
    // none has reached its original end time.
    std::uniform_int_distribution<int64_t> seconds(60, 3600);
    std::vector<std::shared_ptr<March>> marches;
    marches.reserve(10'000);
    const DateTime start(kStart);
    for (int32_t i = 0; i < 10'000; ++i) {
        auto march = std::make_shared<March>();
        march->SetOrigin(Coordinate(cell(random), cell(random)));
        march->SetDestination(Coordinate(cell(random), cell(random)));
        march->SetUpdateTime(start);
        march->SetOriginalEndTime(start + TimeSpan::FromSeconds(seconds(random)));
        // Shortenings run from 0 to 29 seconds in turn, so the progress calculation sees marches
        // with and without one.
        march->SetShortenTime(TimeSpan::FromSeconds(i % 30));
        marches.push_back(std::move(march));
    }
    // Sized up front, so that the timed loop writes results without allocating.
    std::vector<Coordinate> positions(marches.size());
    const DateTime now = start + TimeSpan::FromSeconds(45);
    for (auto _ : state) {
        for (std::size_t i = 0; i < marches.size(); ++i) {
            const March& march = *marches[i];
            positions[i] =
                March::CalculateMovedCoordinate(march.Origin(), march.Destination(), march.GetProgress(now));
        }
        // Exposing the buffer and then clobbering memory makes the compiler carry out the writes,
        // although nothing reads the positions.
        benchmark::DoNotOptimize(positions.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(marches.size()));
}
BENCHMARK(BM_PositionOfTenThousandMarches)->Unit(benchmark::kMicrosecond);

} // namespace

// The per-area march store with 10,000 marches over the 3,600 areas: filing a march notice (a newer copy
// replacing the old one in every area its path crosses), collecting the marches of one 2 x 2 block, and one
// area's expiry sweep. Each touches only the areas concerned, so its cost does not grow with the number of
// marches on the map (compare the 1,000 and 10,000 runs).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "core/DateTime.h"
#include "core/TimeSpan.h"
#include "model/world/Coordinate.h"
#include "model/world/MarchAppearance.h"
#include "model/world/MarchHistory.h"
#include "model/world/MarchHolder.h"
#include "model/world/WorldMap.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model::World;

namespace {

constexpr int64_t kStart = 637'000'000'000'000'000;

// Marches from anywhere on the map to a tile up to 100 cells away; every other one expires 5 s in.
std::vector<std::shared_ptr<MarchAppearance>> Marches(int32_t count) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int32_t> cell(0, WorldMap::Width - 1);
    std::uniform_int_distribution<int32_t> step(-100, 100);
    const DateTime start(kStart);
    std::vector<std::shared_ptr<MarchAppearance>> marches;
    marches.reserve(static_cast<std::size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        auto march = std::make_shared<MarchAppearance>();
        march->ID = (int64_t{1000 + i} << 32) | 1;
        march->Trait = MarchTrait::AttackMonster;
        march->Origin = Coordinate(cell(random), cell(random));
        march->Destination = Coordinate(std::clamp(march->Origin.X + step(random), 0, WorldMap::Width - 1),
                                        std::clamp(march->Origin.Y + step(random), 0, WorldMap::Height - 1));
        march->UpdateTime = start;
        march->EndTime = start + TimeSpan::FromMinutes(10);
        march->ExpireTime = i % 2 == 0 ? start + TimeSpan::FromSeconds(5) : march->EndTime;
        marches.push_back(std::move(march));
    }
    return marches;
}

std::unique_ptr<MarchHolder> Filled(const std::vector<std::shared_ptr<MarchAppearance>>& marches,
                                    DateTime now) {
    auto holder = std::make_unique<MarchHolder>();
    for (const auto& march : marches)
        holder->AddMarch(march, now);
    return holder;
}

void BM_MarchStoreAddByNotice(benchmark::State& state) {
    const auto marches = Marches(static_cast<int32_t>(state.range(0)));
    const DateTime now(kStart);
    auto holder = Filled(marches, now);
    // Newer copies of the same marches, as the server's notices bring them.
    std::vector<std::shared_ptr<MarchAppearance>> notices;
    for (const auto& march : marches) {
        auto newer = std::make_shared<MarchAppearance>(*march);
        newer->UpdateTime = now + TimeSpan::FromSeconds(1);
        notices.push_back(std::move(newer));
    }
    std::size_t next = 0;
    int64_t areas = 0;
    for (auto _ : state) {
        const auto filed = holder->AddMarch(notices[next], now);
        areas += static_cast<int64_t>(filed.size());
        next = next + 1 == notices.size() ? 0 : next + 1;
        benchmark::DoNotOptimize(filed.data());
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["areas/notice"] =
        benchmark::Counter(static_cast<double>(areas) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_MarchStoreAddByNotice)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kNanosecond);

void BM_MarchStoreBlock(benchmark::State& state) {
    const auto marches = Marches(static_cast<int32_t>(state.range(0)));
    auto holder = Filled(marches, DateTime(kStart));
    std::vector<int32_t> blocks;
    for (int32_t y = 0; y < WorldMap::AreaMaxHeight - 1; y += 7)
        for (int32_t x = 0; x < WorldMap::AreaMaxWidth - 1; x += 5)
            blocks.push_back(x + WorldMap::AreaMaxWidth * y);
    std::size_t next = 0;
    int64_t shown = 0;
    for (auto _ : state) {
        const auto block = holder->GetMarches(blocks[next]);
        shown += block.Count();
        next = next + 1 == blocks.size() ? 0 : next + 1;
        benchmark::DoNotOptimize(&block);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["marches/block"] =
        benchmark::Counter(static_cast<double>(shown) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_MarchStoreBlock)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kNanosecond);

void BM_MarchStoreSweepOneArea(benchmark::State& state) {
    const auto marches = Marches(static_cast<int32_t>(state.range(0)));
    const DateTime start(kStart);
    auto holder = Filled(marches, start);
    // Each iteration sweeps the next area, 10 s after that area's last sweep; the first round of sweeps
    // drops the half that expired.
    int64_t iteration = 0;
    for (auto _ : state) {
        const int32_t areaID = static_cast<int32_t>(iteration % WorldMap::AreaMaxCount);
        const DateTime now = start + TimeSpan::FromSeconds(10 * (iteration / WorldMap::AreaMaxCount + 1));
        holder->Apply(MarchHistory{areaID, holder->GetVersion(areaID), false, {}}, now);
        ++iteration;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MarchStoreSweepOneArea)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kNanosecond);

} // namespace

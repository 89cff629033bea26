// The territory outline of one alliance with a capital and 100 flags: the whole layer refresh (grouping the
// sites into areas, covering their tiles and walking the outline) and the outline walk alone.
#include <benchmark/benchmark.h>

#include <vector>

#include "world/territory/AllianceTerritory.h"

using namespace Tarnwick::Skarvo;

namespace {

const DateTime Now = DateTime(2026, 12, 29, 12, 0, 0);
int sites[101];

// The capital at (600, 600) and a 10 x 10 grid of flags around it, five tiles apart (each touching its
// neighbours), on the connected territory.
std::vector<Client::TerritoryMember> Sites() {
    std::vector<Client::TerritoryMember> members;
    Client::TerritoryMember capital;
    capital.Object = &sites[0];
    capital.Trait = Model::AllianceBuildingTrait::Capital;
    capital.Location = {600, 600};
    capital.IsTileObject = true;
    capital.OnTerritory = true;
    members.push_back(capital);
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j) {
            Client::TerritoryMember flag = capital;
            flag.Object = &sites[1 + i * 10 + j];
            flag.Trait = Model::AllianceBuildingTrait::Flag;
            flag.Location = {578 + 5 * i, 578 + 5 * j};
            members.push_back(flag);
        }
    return members;
}

void BM_TerritoryRefresh(benchmark::State& state) {
    Client::AllianceTerritory territory(7);
    for (const auto& member : Sites())
        territory.Add(member);
    for (auto _ : state) {
        territory.Refresh(Now, "World_prefab/AllianceTerritory");
        benchmark::DoNotOptimize(territory.Areas().front().Area.Vectors().data());
    }
    state.counters["areas"] = static_cast<double>(territory.Areas().size());
    state.counters["vertices"] = static_cast<double>(territory.Areas().front().Area.Vectors().size());
}
BENCHMARK(BM_TerritoryRefresh)->Unit(benchmark::kMicrosecond);

void BM_TerritoryOutlineWalk(benchmark::State& state) {
    Client::AllianceArea area;
    const auto members = Sites();
    for (const auto& member : members)
        area.Add(member, Now);
    for (auto _ : state) {
        // A change marks the outline for recomputation on its next read.
        area.Remove(members.back().Object);
        area.Add(members.back(), Now);
        benchmark::DoNotOptimize(area.Vectors().data());
    }
    state.counters["tiles"] = static_cast<double>(area.Factors().size());
}
BENCHMARK(BM_TerritoryOutlineWalk)->Unit(benchmark::kMicrosecond);

} // namespace

// Reading a long flat list: a template with up to 199,000 children (under its 200,000-object bound) and a
// table text of as many rows, both read with the depth bound (and, for tables, the repeated-name check).
// The figures grow in step with the count: the fitted complexity is O(N), and 199,000 children parse in
// well under a second in the release build.

#include <benchmark/benchmark.h>

#include <string>

#include "data/TableJson.h"
#include "engine/Prefab.h"

namespace {

std::string FlatTemplate(int children) {
    std::string text = R"({"name": "Root", "children": [)";
    for (int i = 0; i < children; ++i) {
        if (i != 0) text += ',';
        text += R"({"name": "Child)" + std::to_string(i) + R"(", "position": [1, 2, 0]})";
    }
    return text + "]}";
}

std::string FlatRows(int rows) {
    std::string text = "[";
    for (int i = 0; i < rows; ++i) {
        if (i != 0) text += ',';
        text += R"({"ID": )" + std::to_string(i) + R"(, "Key": "Row", "Value": 3})";
    }
    return text + "]";
}

void BM_TemplateFlatChildren(benchmark::State& state) {
    const std::string text = FlatTemplate(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto prefab = Motor::Prefab::Parse(text, "UI_Prefabs/Bench/Flat");
        if (!prefab) state.SkipWithError("the template was refused");
        benchmark::DoNotOptimize(prefab);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TemplateFlatChildren)
    ->RangeMultiplier(4)
    ->Range(3'000, 192'000)
    ->Arg(199'000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void BM_TableTextFlatRows(benchmark::State& state) {
    const std::string text = FlatRows(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Tarnwick::Skarvo::Model::TableJson::Parse(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TableTextFlatRows)
    ->RangeMultiplier(4)
    ->Range(3'000, 192'000)
    ->Arg(199'000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace

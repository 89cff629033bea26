// Reading a long flat list: a template with up to 199,000 children (under its 200,000-object bound), a
// table text of as many rows and a text of one object with as many names, read with the depth bound (and,
// for tables, the repeated-name check, a set per object: N log N for one object of N names). The figures
// grow in step with the count.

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

std::string FlatObject(int names) {
    std::string text = "{";
    for (int i = 0; i < names; ++i) {
        if (i != 0) text += ',';
        text += R"("Key)" + std::to_string(i) + R"(": )" + std::to_string(i);
    }
    return text + "}";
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

namespace {

// One object of many names (the form of a configuration text).
void BM_TableTextFlatObject(benchmark::State& state) {
    const std::string text = FlatObject(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Tarnwick::Skarvo::Model::TableJson::Parse(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TableTextFlatObject)
    ->RangeMultiplier(4)
    ->Range(3'000, 192'000)
    ->Complexity(benchmark::oNLogN)
    ->Unit(benchmark::kMillisecond);

} // namespace

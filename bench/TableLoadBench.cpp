// Loading a design table the way the start-up load does (inflate, parse every row, build the id index),
// beside a bare zlib inflate of the same file in the same run: a generated flat 100,000-row item table and
// a 100,000-row building table with nested records. Goals, in a fresh process (see driver/): load_per_inflate
// <= 2 for the flat table and <= 2.5 for the nested one, peak memory <= 2x the decompressed content. In
// this long-running process the allocator's free lists and touched pages are warm, so the ratios here are a
// lower bound of the fresh-process ones. memory_per_content is the heap the loaded table keeps, over the
// decompressed content's size.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <malloc.h>
#include <zlib.h>

#include "bench/TableSamples.h"
#include "data/DataHolder.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;

namespace {

const Bench::SampleTable& Flat() {
    static const Bench::SampleTable table = Bench::FlatItemTable();
    return table;
}

const Bench::SampleTable& Nested() {
    static const Bench::SampleTable table = Bench::NestedBuildingTable();
    return table;
}

// zlib alone, into a buffer of the known size.
void Inflate(const Bench::SampleTable& table, std::vector<uint8_t>& out) {
    z_stream stream{};
    inflateInit2(&stream, 15 + 16);
    stream.next_in = const_cast<Bytef*>(table.gzip.data());
    stream.avail_in = static_cast<uInt>(table.gzip.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
}

// Heap bytes in use now (small allocations and mapped blocks alike).
double HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

double SecondsOf(auto&& action, int repeats) {
    double best = 1e30;
    for (int i = 0; i < repeats; ++i) {
        const auto start = std::chrono::steady_clock::now();
        action();
        best =
            std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

void RunInflate(benchmark::State& state, const Bench::SampleTable& table) {
    std::vector<uint8_t> out(table.contentSize);
    for (auto _ : state) {
        Inflate(table, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * table.contentSize));
}

template <class T> void RunLoad(benchmark::State& state, const Bench::SampleTable& table) {
    std::vector<uint8_t> out(table.contentSize);
    const double inflateSeconds = SecondsOf([&] { Inflate(table, out); }, 10);

    double loadSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto rows = TableFile::Read<T>(T::TypeName, table.gzip);
        auto holder = DataHolder<T>::Create(std::move(rows), [](const T& row) { return row.id; });
        benchmark::DoNotOptimize(holder.get());
        loadSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // What the loaded table keeps (rows, texts, index and whatever content it holds on to), measured once
    // beside the timed runs.
    const double before = HeapInUse();
    double kept = 0;
    {
        auto rows = TableFile::Read<T>(T::TypeName, table.gzip);
        auto holder = DataHolder<T>::Create(std::move(rows), [](const T& row) { return row.id; });
        kept = HeapInUse() - before;
        benchmark::DoNotOptimize(holder.get());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * Bench::SampleRows);
    state.counters["memory_per_content"] = kept / static_cast<double>(table.contentSize);
    state.counters["load_per_inflate"] =
        loadSeconds / static_cast<double>(state.iterations()) / inflateSeconds;
    state.counters["gzip_bytes"] = static_cast<double>(table.gzip.size());
    state.counters["content_bytes"] = static_cast<double>(table.contentSize);
}

void BM_FlatInflate(benchmark::State& state) {
    RunInflate(state, Flat());
}
void BM_FlatLoad(benchmark::State& state) {
    RunLoad<Item>(state, Flat());
}
void BM_NestedInflate(benchmark::State& state) {
    RunInflate(state, Nested());
}
void BM_NestedLoad(benchmark::State& state) {
    RunLoad<Building>(state, Nested());
}

} // namespace

BENCHMARK(BM_FlatInflate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlatLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NestedInflate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NestedLoad)->Unit(benchmark::kMillisecond);

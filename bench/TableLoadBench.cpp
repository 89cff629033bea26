// Loading a design table: a generated 50,000-row item table (19 fields, six of them texts) read the way
// the start-up load reads it (inflate, parse every row, build the id index), against a bare zlib inflate
// of the same file. Goal: the parsing adds at most half again to the inflate time
// (load_per_inflate <= 1.5).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <zlib.h>

#include "data/DataHolder.h"
#include "data/Item.h"
#include "data/TableFile.h"

using namespace Tarnwick::Skarvo::Model;

namespace {

constexpr int RowCount = 50000;

struct Table {
    std::vector<uint8_t> gzip;
    std::size_t contentSize = 0;
};

const Table& Generated() {
    static const Table table = [] {
        std::vector<std::shared_ptr<Item>> rows;
        rows.reserve(RowCount);
        for (int i = 0; i < RowCount; ++i) {
            auto item = std::make_shared<Item>();
            item->id = 1500000 + i;
            item->name = TranslatedText::FromKey("Item_Name_" + std::to_string(item->id));
            item->desc = TranslatedText::FromKey("Item_Desc_" + std::to_string(item->id));
            item->icon = "Item_Icon_" + std::to_string(i % 400);
            item->trait = static_cast<ItemTrait>(i % 19);
            item->stackable = 999;
            item->usable = i % 2;
            item->cash = 10 + i % 500;
            item->modifierTrait = static_cast<ModifierTrait>(i % 270);
            item->modifierValue = (i * 37) % 10000;
            item->modifierDuration = (i % 8) * 3600;
            item->bgGrade = i % 5;
            item->amountText = std::to_string(i % 100) + "m";
            item->purchasable = i % 3 == 0;
            rows.push_back(item);
        }
        Table built;
        built.contentSize = TableFile::WriteContent(rows).size();
        built.gzip = TableFile::Write(rows);
        return built;
    }();
    return table;
}

// zlib alone, into a buffer of the known size.
void Inflate(const Table& table, std::vector<uint8_t>& out) {
    z_stream stream{};
    inflateInit2(&stream, 15 + 16);
    stream.next_in = const_cast<Bytef*>(table.gzip.data());
    stream.avail_in = static_cast<uInt>(table.gzip.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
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

void BM_TableInflate(benchmark::State& state) {
    const Table& table = Generated();
    std::vector<uint8_t> out(table.contentSize);
    for (auto _ : state) {
        Inflate(table, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * table.contentSize));
}

void BM_TableLoad(benchmark::State& state) {
    const Table& table = Generated();
    std::vector<uint8_t> out(table.contentSize);
    const double inflateSeconds = SecondsOf([&] { Inflate(table, out); }, 20);

    double loadSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto rows = TableFile::Read<Item>("Item", table.gzip);
        auto holder = DataHolder<Item>::Create(std::move(rows), [](const Item& item) { return item.id; });
        benchmark::DoNotOptimize(holder.get());
        loadSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * RowCount);
    state.counters["rows_per_second"] = benchmark::Counter(
        static_cast<double>(RowCount) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["load_per_inflate"] =
        loadSeconds / static_cast<double>(state.iterations()) / inflateSeconds;
    state.counters["gzip_bytes"] = static_cast<double>(table.gzip.size());
}

} // namespace

BENCHMARK(BM_TableInflate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableLoad)->Unit(benchmark::kMillisecond);

// The world codec beside the code that protoc generates for the same messages: decoding the pushes of one
// busy area, its whole tile list (400 tiles of every kind, with details, battles and gatherings) and its
// marches (200 appearances), in MB/s of body. Encoding is measured too, for the same bytes.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "model/world/AreaHistory.h"
#include "model/world/MarchHistory.h"
#include "net/codec/SkarvoSerializer.h"
#include "net/codec/WorldMarchCodecs.h"
#include "net/codec/WorldTileCodecs.h"
#include "tests/net/codec/WorldSamples.h"
#include "tests/net/codec/mirror/WorldMirror.pb.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Net;

namespace {

// Times both directions over one pair of bodies, with SkarvoSerializer on one side and the
// generated mirror classes on the other. The bodies are written once by SkarvoSerializer and
// shared: the decoders read them, and the generated encoder parses them before its loop to obtain
// messages with the same content. The codec's encoder serializes the sample records directly.
// Throughput counts the tile and march bodies together, so the four rates can be compared.
struct AreaBodies {
    std::vector<uint8_t> tiles;
    std::vector<uint8_t> marches;
    std::size_t Size() const { return tiles.size() + marches.size(); }
};

const AreaBodies& Bodies() {
    // Built on the first call and kept until the program exits, so the returned reference stays
    // valid and the sample is not serialized again for later benchmarks. Callers fetch it before
    // their loops, which keeps this cost out of the timing.
    static const AreaBodies bodies{SkarvoSerializer::SerializeRecord(*Testing::SampleWholeArea()),
                                   SkarvoSerializer::SerializeRecord(*Testing::SampleMarchHistory(200))};
    return bodies;
}

void WorldArea_Decode_Codec(benchmark::State& state) {
    const auto& bodies = Bodies();
    for (auto _ : state) {
        auto tiles = SkarvoSerializer::DeserializeRecord<Model::World::AreaHistory>(bodies.tiles);
        auto marches = SkarvoSerializer::DeserializeRecord<Model::World::MarchHistory>(bodies.marches);
        // Without these two calls the compiler could drop a decode whose result is never read.
        benchmark::DoNotOptimize(tiles);
        benchmark::DoNotOptimize(marches);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bodies.Size()));
}

void WorldArea_Decode_Generated(benchmark::State& state) {
    const auto& bodies = Bodies();
    for (auto _ : state) {
        // Declared inside the loop so that an iteration starts from empty messages and also pays
        // for destroying them, instead of reusing memory from the iteration before.
        skarvo::mirror::world::AreaHistory tiles;
        skarvo::mirror::world::MarchHistory marches;
        tiles.ParseFromArray(bodies.tiles.data(), static_cast<int>(bodies.tiles.size()));
        marches.ParseFromArray(bodies.marches.data(), static_cast<int>(bodies.marches.size()));
        benchmark::DoNotOptimize(tiles);
        benchmark::DoNotOptimize(marches);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bodies.Size()));
}

void WorldArea_Encode_Codec(benchmark::State& state) {
    const auto tiles = Testing::SampleWholeArea();
    const auto marches = Testing::SampleMarchHistory(200);
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto tileBody = SkarvoSerializer::SerializeRecord(*tiles);
        auto marchBody = SkarvoSerializer::SerializeRecord(*marches);
        // The records do not change, so the last iteration's size stands for them all when it is
        // multiplied by the iteration count below.
        bytes = tileBody.size() + marchBody.size();
        benchmark::DoNotOptimize(tileBody);
        benchmark::DoNotOptimize(marchBody);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void WorldArea_Encode_Generated(benchmark::State& state) {
    const auto& bodies = Bodies();
    skarvo::mirror::world::AreaHistory tiles;
    skarvo::mirror::world::MarchHistory marches;
    // Parsed once, ahead of the loop, so that only serialization is timed.
    tiles.ParseFromArray(bodies.tiles.data(), static_cast<int>(bodies.tiles.size()));
    marches.ParseFromArray(bodies.marches.data(), static_cast<int>(bodies.marches.size()));
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string tileBody = tiles.SerializeAsString();
        std::string marchBody = marches.SerializeAsString();
        bytes = tileBody.size() + marchBody.size();
        benchmark::DoNotOptimize(tileBody);
        benchmark::DoNotOptimize(marchBody);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

} // namespace

BENCHMARK(WorldArea_Decode_Codec);
BENCHMARK(WorldArea_Decode_Generated);
BENCHMARK(WorldArea_Encode_Codec);
BENCHMARK(WorldArea_Encode_Generated);

#pragma once

// The timing loops the codec benchmarks share: a writer timed over and over on one value, a reader over
// one body, both reporting the body's bytes per second.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace Tarnwick::Skarvo::Bench {

// `write()` gives the body; the bytes of the last one count.
template <class Write> void TimeWriting(benchmark::State& state, Write&& write) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto body = write();
        bytes = body.size();
        benchmark::DoNotOptimize(body);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

// `read(body)` gives what was read.
template <class Read>
void TimeReading(benchmark::State& state, const std::vector<uint8_t>& body, Read&& read) {
    for (auto _ : state) {
        auto value = read(body);
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}

} // namespace Tarnwick::Skarvo::Bench

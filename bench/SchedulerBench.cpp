// Scheduler costs with 100,000 pending tasks: adding, firing a batch of due tasks, and the idle frame update.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "core/IModelClock.h"
#include "core/SchedulingMinHeap.h"
#include "core/TimeHelper.h"
#include "core/scene/Scheduler.h"

using namespace Tarnwick::Skarvo;

namespace {

constexpr int kPending = 100'000;
constexpr int kBatch = 1'000;
constexpr int64_t kStart = 637'000'000'000'000'000;
constexpr int64_t kDay = TimeSpan::TicksPerDay;

int64_t clockTicks = kStart;

class BenchUser : public IModelClock {
public:
    DateTime GetNow() const override { return now; }
    void SetNow(DateTime value) override { now = value; }
    DateTime now;
};

// A scheduler with a pinned clock and kPending tasks spread over the next 30 days.
std::unique_ptr<Scheduler> MakeLoadedScheduler() {
    clockTicks = kStart;
    TimeHelper::SetUtcClock([] { return DateTime(clockTicks); });
    auto scheduler = std::make_unique<Scheduler>();
    scheduler->SetUserAndStart(std::make_shared<BenchUser>());
    std::mt19937_64 random(42);
    std::uniform_int_distribution<int64_t> offset(kDay, 30 * kDay);
    for (int i = 0; i < kPending; ++i)
        scheduler->Add(kStart + offset(random), [] {});
    return scheduler;
}

void BM_SchedulerAdd(benchmark::State& state) {
    auto scheduler = MakeLoadedScheduler();
    std::mt19937_64 random(7);
    std::uniform_int_distribution<int64_t> offset(kDay, 30 * kDay);
    std::vector<int32_t> keys(kBatch);
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i)
            keys[i] = scheduler->Add(kStart + offset(random), [] {});
        state.PauseTiming();
        for (int32_t key : keys)
            scheduler->Remove(key);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_SchedulerAdd);

void BM_SchedulerFireBatch(benchmark::State& state) {
    auto scheduler = MakeLoadedScheduler();
    int64_t fired = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < kBatch; ++i)
            scheduler->Add(clockTicks + i, [&fired] { ++fired; });
        clockTicks += kBatch + Scheduler::UpdateFrequency + 1;
        state.ResumeTiming();
        scheduler->Update();
    }
    benchmark::DoNotOptimize(fired);
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_SchedulerFireBatch);

void BM_SchedulerIdleUpdate(benchmark::State& state) {
    auto scheduler = MakeLoadedScheduler();
    for (auto _ : state) {
        clockTicks += Scheduler::UpdateFrequency + 1; // a check runs every frame, and finds nothing due
        scheduler->Update();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SchedulerIdleUpdate);

// Finding a free end after a run of consecutive taken ticks walks the run once.
void BM_PushableKeyAfterLongRun(benchmark::State& state) {
    SchedulingMinHeap heap;
    const auto run = state.range(0);
    for (int64_t i = 0; i < run; ++i)
        heap.Push(kStart + i, std::make_shared<Task>());
    for (auto _ : state)
        benchmark::DoNotOptimize(heap.GetPushableKey(kStart));
    state.SetItemsProcessed(state.iterations());
    state.SetComplexityN(run);
}
BENCHMARK(BM_PushableKeyAfterLongRun)->RangeMultiplier(10)->Range(10, kPending)->Complexity(benchmark::oN);

} // namespace

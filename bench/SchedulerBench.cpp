// Scheduler costs with 100,000 pending tasks, beside a plain priority queue with lazy deletion doing the
// same work in the same run: adding, removing, firing a batch of due tasks, many adds at one end time, and
// the idle frame update. Goals: add and remove within 10x of the queue, firing within 3x, 16,000 adds at
// one end time in milliseconds, the idle frame independent of the number pending.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <functional>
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

// The baseline: a binary min-heap of (end ticks, key) with callbacks by key; a removal only drops the
// callback, and the stale entry is skipped when it reaches the top or swept out once stale entries
// outnumber live ones. It keeps no unique end times.
class LazyQueue {
public:
    int32_t Add(int64_t endTicks, std::function<void()> action) {
        const auto key = static_cast<int32_t>(actions.size());
        actions.push_back(std::move(action));
        heap.push_back({endTicks, key});
        std::push_heap(heap.begin(), heap.end(), std::greater<>{});
        return key;
    }
    void Remove(int32_t key) {
        actions[key] = nullptr;
        ++stale;
        if (stale > heap.size() - stale + 64) {
            std::erase_if(heap, [this](const Entry& entry) { return !actions[entry.second]; });
            std::make_heap(heap.begin(), heap.end(), std::greater<>{});
            stale = 0;
        }
    }
    void Fire(int64_t now) {
        while (!heap.empty() && heap.front().first < now) {
            const int32_t key = heap.front().second;
            std::pop_heap(heap.begin(), heap.end(), std::greater<>{});
            heap.pop_back();
            if (!actions[key]) {
                --stale;
                continue;
            }
            const std::function<void()> action = std::move(actions[key]);
            actions[key] = nullptr;
            action();
        }
    }

private:
    using Entry = std::pair<int64_t, int32_t>;
    std::vector<Entry> heap;
    std::vector<std::function<void()>> actions;
    std::size_t stale = 0;
};

std::uniform_int_distribution<int64_t> SpreadOverAMonth() {
    return std::uniform_int_distribution<int64_t>(kDay, 30 * kDay);
}

// A scheduler with a pinned clock and kPending tasks spread over the next 30 days.
std::unique_ptr<Scheduler> MakeLoadedScheduler() {
    clockTicks = kStart;
    TimeHelper::SetUtcClock([] { return DateTime(clockTicks); });
    auto scheduler = std::make_unique<Scheduler>();
    scheduler->SetUserAndStart(std::make_shared<BenchUser>());
    std::mt19937_64 random(42);
    auto offset = SpreadOverAMonth();
    for (int i = 0; i < kPending; ++i)
        scheduler->Add(kStart + offset(random), [] {});
    return scheduler;
}

std::unique_ptr<LazyQueue> MakeLoadedQueue() {
    clockTicks = kStart;
    auto queue = std::make_unique<LazyQueue>();
    std::mt19937_64 random(42);
    auto offset = SpreadOverAMonth();
    for (int i = 0; i < kPending; ++i)
        queue->Add(kStart + offset(random), [] {});
    return queue;
}

// Adds a batch; the batch is removed again outside the timing.
void BM_SchedulerAdd(benchmark::State& state) {
    auto scheduler = MakeLoadedScheduler();
    std::mt19937_64 random(7);
    auto offset = SpreadOverAMonth();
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

void BM_QueueAdd(benchmark::State& state) {
    auto queue = MakeLoadedQueue();
    std::mt19937_64 random(7);
    auto offset = SpreadOverAMonth();
    std::vector<int32_t> keys(kBatch);
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i)
            keys[i] = queue->Add(kStart + offset(random), [] {});
        state.PauseTiming();
        for (int32_t key : keys)
            queue->Remove(key);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_QueueAdd);

// Removes a batch added outside the timing.
void BM_SchedulerRemove(benchmark::State& state) {
    auto scheduler = MakeLoadedScheduler();
    std::mt19937_64 random(7);
    auto offset = SpreadOverAMonth();
    std::vector<int32_t> keys(kBatch);
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < kBatch; ++i)
            keys[i] = scheduler->Add(kStart + offset(random), [] {});
        state.ResumeTiming();
        for (int32_t key : keys)
            scheduler->Remove(key);
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_SchedulerRemove);

void BM_QueueRemove(benchmark::State& state) {
    auto queue = MakeLoadedQueue();
    std::mt19937_64 random(7);
    auto offset = SpreadOverAMonth();
    std::vector<int32_t> keys(kBatch);
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < kBatch; ++i)
            keys[i] = queue->Add(kStart + offset(random), [] {});
        state.ResumeTiming();
        for (int32_t key : keys)
            queue->Remove(key);
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_QueueRemove);

// Fires a batch of due tasks, added outside the timing, in one frame.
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

void BM_QueueFireBatch(benchmark::State& state) {
    auto queue = MakeLoadedQueue();
    int64_t fired = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < kBatch; ++i)
            queue->Add(clockTicks + i, [&fired] { ++fired; });
        clockTicks += kBatch + Scheduler::UpdateFrequency + 1;
        state.ResumeTiming();
        queue->Fire(clockTicks);
    }
    benchmark::DoNotOptimize(fired);
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_QueueFireBatch);

// N adds at one end time: each lands on the first free tick after the ones before it.
void BM_SchedulerAddsAtOneEnd(benchmark::State& state) {
    const auto count = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        auto scheduler = MakeLoadedScheduler();
        state.ResumeTiming();
        for (int64_t i = 0; i < count; ++i)
            scheduler->Add(kStart + kDay / 2, [] {});
        state.PauseTiming();
        scheduler.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetComplexityN(count);
}
BENCHMARK(BM_SchedulerAddsAtOneEnd)
    ->Arg(1'000)
    ->Arg(4'000)
    ->Arg(16'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_SchedulerIdleUpdate(benchmark::State& state) {
    auto scheduler = MakeLoadedScheduler();
    for (auto _ : state) {
        clockTicks += Scheduler::UpdateFrequency + 1; // a check runs every frame, and finds nothing due
        scheduler->Update();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SchedulerIdleUpdate);

// Finding a free end after a run of consecutive taken ticks.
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
BENCHMARK(BM_PushableKeyAfterLongRun)->RangeMultiplier(10)->Range(10, kPending)->Complexity();

} // namespace

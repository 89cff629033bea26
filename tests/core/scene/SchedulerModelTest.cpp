/*
 * Runs the real Scheduler and a slow, simple Model side by side through 20,000 random operations
 * and stops at the first difference. Each step applies one operation to both, then compares the
 * task count and the end ticks of one random key; steps that advance the clock also compare which
 * keys fired and in what order. Both sides number their tasks from 1, so keys can be compared
 * directly.
 */
#include "core/scene/Scheduler.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

#include "core/TimeHelper.h"

using namespace Tarnwick::Skarvo;

namespace {

class ModelUser : public IModelClock {
public:
    DateTime GetNow() const override { return now; }
    void SetNow(DateTime value) override { now = value; }
    DateTime now;
};

// The scheduler's observable rules written plainly: unique end ticks found by walking, keys from 1,
// firing earliest first.
struct Model {
    // The two maps mirror each other: each live task has one entry in both, so every change has to
    // update both.
    std::map<int64_t, int32_t> byEnd;
    std::map<int32_t, int64_t> byKey;
    int32_t nextKey = 0;

    int64_t Free(int64_t ticks) const {
        while (byEnd.contains(ticks))
            ++ticks;
        return ticks;
    }
    int32_t Add(int64_t ticks) {
        const int64_t end = Free(ticks);
        byEnd[end] = ++nextKey;
        byKey[nextKey] = end;
        return nextKey;
    }
    void Remove(int32_t key) {
        const auto it = byKey.find(key);
        if (it == byKey.end()) return;
        byEnd.erase(it->second);
        byKey.erase(it);
    }
    void Move(int32_t key, int64_t by) {
        const auto it = byKey.find(key);
        if (it == byKey.end()) return;
        // The free tick is sought while the old entry is still in place, so a task's own tick
        // counts as taken: moving an end of 100 by 0 gives 101.
        const int64_t end = Free(it->second + by);
        byEnd.erase(it->second);
        byEnd[end] = key;
        it->second = end;
    }
    std::vector<int32_t> Fire(int64_t now) {
        std::vector<int32_t> keys;
        // Strictly earlier: a task ending exactly at now stays for a later check.
        while (!byEnd.empty() && byEnd.begin()->first < now) {
            keys.push_back(byEnd.begin()->second);
            byKey.erase(byEnd.begin()->second);
            byEnd.erase(byEnd.begin());
        }
        return keys;
    }
};

} // namespace

// Random adds clustered on a few end times, removals, moves and frames, checked against the plain model:
// the same keys, the same end ticks and the same firing order.
TEST(SchedulerModelTest, AgreesWithThePlainRulesOverRandomOperations) {
    constexpr int64_t kStart = 637'000'000'000'000'000;
    int64_t clock = kStart;
    TimeHelper::SetUtcClock([&clock] { return DateTime(clock); });
    // With no latency the scheduler's time equals clock, the value passed to model.Fire.
    TimeHelper::SetLatency(TimeSpan::Zero);
    Scheduler scheduler;
    scheduler.SetUserAndStart(std::make_shared<ModelUser>());
    Model model;
    std::vector<int32_t> fired;
    std::vector<int32_t> keys;
    std::mt19937_64 random(11);
    std::uniform_int_distribution<int> action(0, 99);
    std::uniform_int_distribution<int64_t> cluster(0, 5);

    for (int step = 0; step < 20'000; ++step) {
        const int roll = action(random);
        // Of 100 rolls, 55 add, 20 remove, 15 move and 10 advance the clock; with no keys yet, the
        // remove and move rolls advance it as well.
        if (roll < 55) {
            // Ends on a handful of times near the clock, so runs of taken ticks form and dissolve.
            const int64_t end = clock + cluster(random) * 3 * TimeSpan::TicksPerSecond + cluster(random);
            // The key is unknown until Add returns, so the callback captures the index at which it
            // is about to be stored.
            const int32_t key =
                scheduler.Add(end, [&fired, &keys, n = keys.size()] { fired.push_back(keys[n]); });
            keys.push_back(key);
            ASSERT_EQ(key, model.Add(end));
        } else if (roll < 75 && !keys.empty()) {
            // Fired and removed keys stay in the list, so dead keys are picked too and both sides
            // must ignore them.
            const int32_t key = keys[random() % keys.size()];
            scheduler.Remove(key);
            model.Remove(key);
        } else if (roll < 90 && !keys.empty()) {
            const int32_t key = keys[random() % keys.size()];
            const int32_t seconds = static_cast<int32_t>(cluster(random));
            if (roll % 2 == 0) {
                scheduler.Increase(key, seconds);
                model.Move(key, seconds * TimeSpan::TicksPerSecond);
            } else {
                scheduler.Reduce(key, seconds);
                model.Move(key, -seconds * TimeSpan::TicksPerSecond);
            }
        } else {
            // One second is well past the 16 ms check interval, so each of these updates really
            // performs a check.
            clock += TimeSpan::TicksPerSecond;
            fired.clear();
            scheduler.Update();
            ASSERT_EQ(fired, model.Fire(clock)) << "step " << step;
        }
        ASSERT_EQ(scheduler.Count(), static_cast<int32_t>(model.byKey.size()));
        if (!keys.empty()) {
            const int32_t key = keys[random() % keys.size()];
            const auto it = model.byKey.find(key);
            ASSERT_EQ(scheduler.GetEndTicks(key), it == model.byKey.end() ? INT64_MIN : it->second);
        }
    }
    TimeHelper::ResetUtcClock();
}

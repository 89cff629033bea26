#include "core/SchedulingMinHeap.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Tarnwick::Skarvo;

namespace {

std::shared_ptr<Task> MakeTask(int32_t key) {
    auto task = std::make_shared<Task>();
    task->Key = key;
    task->Parameter = key * 10;
    return task;
}

} // namespace

TEST(SchedulingMinHeapTest, EmptyHeap) {
    SchedulingMinHeap heap;
    EXPECT_EQ(heap.Count(), 0);
    EXPECT_EQ(heap.GetMinimum(), INT64_MAX);
    EXPECT_EQ(heap.Peek().first, 0);
    EXPECT_EQ(heap.Peek().second, nullptr);
    EXPECT_EQ(heap.PopValue(), nullptr);
    EXPECT_EQ(heap.GetPushableKey(5), 5);
}

TEST(SchedulingMinHeapTest, OrdersByEndTicksAndKeepsKeysUnique) {
    SchedulingMinHeap heap;
    heap.Push(30, MakeTask(1));
    heap.Push(10, MakeTask(2));
    heap.Push(20, MakeTask(3));
    heap.Push(10, MakeTask(4)); // taken: ignored
    EXPECT_EQ(heap.Count(), 3);
    EXPECT_EQ(heap.GetMinimum(), 10);
    EXPECT_EQ(heap.Peek().second->Key, 2);
    EXPECT_EQ(heap.PopValue()->Key, 2);
    EXPECT_EQ(heap.PopValue()->Key, 3);
    heap.Pop(30);
    heap.Pop(99); // absent: nothing
    EXPECT_EQ(heap.Count(), 0);
}

TEST(SchedulingMinHeapTest, PushableKeySkipsARunOfTakenTicks) {
    SchedulingMinHeap heap;
    for (int64_t t = 100; t < 105; ++t)
        heap.Push(t, MakeTask(static_cast<int32_t>(t)));
    heap.Push(106, MakeTask(106));
    EXPECT_EQ(heap.GetPushableKey(99), 99);
    EXPECT_EQ(heap.GetPushableKey(100), 105);
    EXPECT_EQ(heap.GetPushableKey(103), 105);
    EXPECT_EQ(heap.GetPushableKey(106), 107);

    heap.Push(INT64_MAX, MakeTask(1));
    EXPECT_THROW(heap.GetPushableKey(INT64_MAX), std::overflow_error);
}

TEST(SchedulingMinHeapTest, ReplaceKeyMovesAShallowCopy) {
    SchedulingMinHeap heap;
    const auto original = MakeTask(7);
    heap.Push(10, original);
    heap.Push(20, MakeTask(8));

    heap.ReplaceKey(10, 20); // target taken: nothing
    heap.ReplaceKey(11, 30); // source absent: nothing
    EXPECT_EQ(heap.Peek().second, original);

    heap.ReplaceKey(10, 15);
    EXPECT_FALSE(heap.Contains(10));
    const auto moved = heap.Peek();
    EXPECT_EQ(moved.first, 15);
    EXPECT_NE(moved.second, original);
    EXPECT_EQ(moved.second->Key, 7);
    EXPECT_EQ(std::any_cast<int>(moved.second->Parameter), 70);

    heap.Clear();
    EXPECT_EQ(heap.Count(), 0);
}

#include "core/scene/ModelEvent.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "tests/support/MotorTest.h"

using Tarnwick::Skarvo::Client::ModelEvent;

namespace {
using ModelEventTest = MotorTest::EngineTest;
} // namespace

TEST_F(ModelEventTest, InvokeRunsTheListenersInOrderOverASnapshot) {
    auto* model = Motor::GameObject::Create("Tap")->AddComponent<ModelEvent>();
    std::vector<int> calls;
    ModelEvent::ClickEvents::Listener second = [&calls] { calls.push_back(2); };
    ModelEvent::ClickEvents::Listener late = [&calls] { calls.push_back(9); };
    ModelEvent::ClickEvents& events = model->OnClickEvents;
    events.AddListener([&] {
        calls.push_back(1);
        events.RemoveListener(second); // seen from the next Invoke on
        events.AddListener(late);
    });
    events.AddListener(second);
    events.AddListener(nullptr);
    EXPECT_EQ(events.Count(), 2);

    events.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    calls.clear();
    events.Invoke(); // the changes made during the first Invoke now show
    EXPECT_EQ(calls, (std::vector<int>{1, 9}));
    events.RemoveAllListeners();
    events.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 9}));
}

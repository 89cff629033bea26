#include <functional>
#include <string>
#include <vector>

#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "core/SafeEvent.h"
#include "core/Subscription.h"
#include "core/scene/MonoObject.h"
#include "engine/Object.h"
#include "tests/support/MotorTest.h"

namespace {

using Motor::GameObject;
using Tarnwick::Skarvo::EventArgs;
using Tarnwick::Skarvo::EventHandler;
using Tarnwick::Skarvo::SafeEvent;

// Events that outlive every screen, as the hub's and the controllers' do.
struct Hub {
    SafeEvent<int> changed;
    EventHandler<EventArgs<int>> finished;
};

class Panel : public MonoObject {
public:
    void Listen(Hub& hub, std::vector<std::string>& log) {
        Subscribe(hub.changed, [this, &log](int v) {
            log.push_back(name() + " changed " + std::to_string(v));
            if (onChanged) onChanged();
        });
        Subscribe(hub.finished, [this, &log](void*, EventArgs<int>& args) {
            log.push_back(name() + " finished " + std::to_string(args.Value()));
        });
    }
    std::function<void()> onChanged;
};

class MonoObjectSubscribeTest : public MotorTest::EngineTest {
protected:
    Panel* Make(const char* name) {
        Panel* panel = GameObject::Create(name)->AddComponent<Panel>();
        panel->Listen(hub, log);
        return panel;
    }
    void RaiseBoth(int v) {
        hub.changed.Raise(v);
        EventArgs<int> args(v);
        hub.finished.Invoke(nullptr, args);
    }
    Hub hub;
    std::vector<std::string> log;
};

TEST_F(MonoObjectSubscribeTest, ADestroyedObjectIsSkippedAtOnceAndItsSubscriptionsEndWithIt) {
    Panel* kept = Make("kept");
    Panel* gone = Make("gone");
    RaiseBoth(1);
    EXPECT_EQ(log.size(), 4u);

    // Destroy is deferred to the end of the frame, yet from now on the events pass it by.
    log.clear();
    Motor::Object::Destroy(gone->gameObject());
    RaiseBoth(2);
    EXPECT_EQ(log, (std::vector<std::string>{"kept changed 2", "kept finished 2"}));
    Frames(1);
    EXPECT_EQ(hub.changed.Count(), 1);
    EXPECT_EQ(hub.finished.Count(), 1);
    EXPECT_EQ(kept->SubscriptionCount(), 2u);
    kept->Unsubscribe();
    EXPECT_EQ(hub.changed.Count(), 0);
    EXPECT_FALSE(hub.finished);
}

TEST_F(MonoObjectSubscribeTest, AnObjectDestroyedByAnEarlierSubscriberOfTheSameRaiseIsNotReached) {
    for (const bool immediate : {false, true}) {
        hub.changed.Clear();
        log.clear();
        Panel* closing = Make("closing");
        Panel* closed = Make("closed");
        closing->onChanged = [closed, immediate] {
            if (immediate)
                Motor::Object::DestroyImmediate(closed->gameObject());
            else
                Motor::Object::Destroy(closed->gameObject());
        };
        hub.changed.Raise(3);
        EXPECT_EQ(log, (std::vector<std::string>{"closing changed 3"}))
            << (immediate ? "immediate" : "deferred");
        Frames(1);
        Motor::Object::DestroyImmediate(closing->gameObject());
    }
}

TEST_F(MonoObjectSubscribeTest, ACloneStartsWithoutItsOriginalsSubscriptions) {
    Panel* original = Make("original");
    GameObject* copy = original->Clone();
    Panel* clone = copy->GetComponent<Panel>();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->SubscriptionCount(), 0u);
    Motor::Object::DestroyImmediate(original->gameObject());
    Frames(1);
    log.clear();
    RaiseBoth(4);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(hub.changed.Count(), 0);
}

} // namespace

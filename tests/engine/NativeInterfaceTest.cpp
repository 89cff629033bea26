/*
 * Checks the two directions of the native bridge. Calls go out by class name to registered
 * NativeClass objects, while messages come in through a queue that Runtime::Tick delivers to the
 * receivers on the named object. Both the registry and the queue are global, so the fixture resets
 * them around each test.
 */
#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/IMessageReceiver.h"
#include "engine/NativeException.h"
#include "engine/NativeInterface.h"
#include "engine/NativeMessages.h"
#include "engine/Runtime.h"

using namespace Motor;

namespace {
// Each method name drives one path: "Throw" fails during delivery, an unknown name is declined
// with false, and the text "again" sends a further message while the queue is being delivered.
struct Receiver final : Behaviour, IMessageReceiver {
    std::vector<std::string> texts;
    bool ReceiveMessage(std::string_view method, const std::string& text) override {
        if (method == "Throw") throw std::runtime_error("receiver failed");
        if (method != "OnText") return false;
        texts.push_back(text);
        if (text == "again") NativeMessages::Send("Target", "OnText", "later");
        return true;
    }
};

class Echo final : public NativeClass {
public:
    Echo() : NativeClass("demo.Echo") {}
    NativeValue CallStatic(std::string_view method, const NativeArgs& args) override {
        if (method == "twice") return args.at(0).ToInt() * 2;
        // The base class handles every other name, and the tests expect it to throw
        // NativeException.
        return NativeClass::CallStatic(method, args);
    }
};

class NativeInterfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        NativeInterface::Reset();
        Debug::SetConsoleOutput(false);
    }
    void TearDown() override {
        NativeInterface::Reset();
        Runtime::Reset();
    }
};
} // namespace

TEST_F(NativeInterfaceTest, ClassesAreReachedByNameAndUnknownNamesFail) {
    EXPECT_FALSE(NativeInterface::IsAvailable());
    NativeInterface::RegisterClass("demo.Echo", std::make_shared<Echo>());
    EXPECT_EQ(NativeInterface::CallStatic("demo.Echo", "twice", {int32_t{21}}).ToInt(), 42);
    EXPECT_THROW(NativeInterface::CallStatic("demo.Echo", "other"), NativeException);
    // Echo offers static calls only, so creating an instance of it fails.
    EXPECT_THROW(NativeInterface::New("demo.Echo"), NativeException);
    EXPECT_THROW(NativeInterface::CallStatic("demo.Missing", "x"), NativeException);
    NativeInterface::SetCurrentActivity(std::make_shared<NativeArray>());
    EXPECT_TRUE(NativeInterface::IsAvailable());
    EXPECT_EQ(NativeInterface::CurrentActivity()->GetField("length").ToInt(), 0);
}

TEST_F(NativeInterfaceTest, MessagesArriveOnTheNextFrameInOrderAndNeverSpinWithinOne) {
    GameObject* object = GameObject::Create("Target");
    auto* receiver = object->AddComponent<Receiver>();
    NativeMessages::Send("Target", "OnText", "one");
    NativeMessages::Send("Nobody", "OnText", "lost");
    NativeMessages::Send("Target", "Unknown", "lost");
    // The receiver throws on this one, yet "again", queued behind it, must still arrive in the
    // same frame.
    NativeMessages::Send("Target", "Throw", "x");
    NativeMessages::Send("Target", "OnText", "again");
    EXPECT_TRUE(receiver->texts.empty());
    Runtime::Tick(0.1f);
    EXPECT_EQ(receiver->texts, (std::vector<std::string>{"one", "again"}));
    EXPECT_EQ(NativeMessages::PendingCount(), 1u)
        << "a message sent during delivery waits for the next frame";
    Runtime::Tick(0.1f);
    EXPECT_EQ(receiver->texts.back(), "later");
}

TEST_F(NativeInterfaceTest, RunnablesAndValueConversions) {
    int runs = 0;
    auto runnable = std::make_shared<NativeRunnable>([&] { ++runs; });
    NativeValue held(runnable);
    held.ToObject()->Call("run", {});
    EXPECT_EQ(runs, 1);
    EXPECT_THROW(NativeValue(std::string("x")).ToInt(), std::invalid_argument);
    // 2 to the power of 40 does not fit 32 bits and must be refused, not cut down. Text is not
    // parsed as a number either, and an empty value converts to a null object.
    EXPECT_THROW(NativeValue(int64_t{1} << 40).ToInt(), std::out_of_range);
    EXPECT_EQ(NativeValue().ToObject(), nullptr);
}

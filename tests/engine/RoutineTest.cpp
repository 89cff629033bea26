/*
 * Runs small coroutines on a behaviour and compares the events they write, many stamped with the
 * frame number, with the exact frame in which each wait should end. StartCoroutine runs a body up
 * to its first wait; Frames or Runtime::Tick then moves time on and resumes what is due. The
 * routines write through pointers to the test's own variables, which therefore have to outlive
 * them. Sentinel objects count released coroutine frames, and the fixture's log shows the
 * exceptions that escaped.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/RoutineTrace.h"
#include "tests/support/MotorTest.h"

namespace {

using namespace Motor;
using Events = std::vector<std::string>;

// Has no behaviour of its own; it only gives routines an owner.
class Host : public Behaviour {};

// Counts its own destruction, to see that routine frames are released.
struct Sentinel {
    explicit Sentinel(int* destroyed) : destroyed(destroyed) {}
    // Not copyable, so one sentinel adds exactly one to the counter.
    Sentinel(const Sentinel&) = delete;
    ~Sentinel() { ++*destroyed; }
    int* destroyed;
};

// Joins the event and the current frame: "next" written in frame 2 becomes "next@2". Expected
// lists count from frame 0, the state before a test's first tick.
std::string Stamp(const char* what) {
    return std::string(what) + "@" + std::to_string(Time::frameCount());
}

// Writes "begin" inside StartCoroutine itself, then one "next" for each of the following count
// frames.
Routine NextFrames(Events* events, int count) {
    events->push_back(Stamp("begin"));
    for (int i = 0; i < count; ++i) {
        co_await WaitForNextFrame();
        events->push_back(Stamp("next"));
    }
}

Routine WaitFrames(Events* events, int n) {
    co_await WaitForFrames(n);
    events->push_back(Stamp("frames"));
}

Routine Seconds(Events* events, float seconds) {
    co_await WaitForSeconds(seconds);
    events->push_back(Stamp("seconds"));
}

Routine Realtime(Events* events, float seconds) {
    co_await WaitForSecondsRealtime(seconds);
    events->push_back(Stamp("realtime"));
}

Routine Until(Events* events, const bool* flag) {
    // Reads the flag through the pointer at every check, so a test can change it between frames.
    // The lambda is a local of the coroutine and lives in its frame across both waits.
    const auto set = [flag] { return *flag; };
    co_await WaitUntil(set);
    events->push_back(Stamp("until"));
    co_await WaitWhile(set);
    events->push_back(Stamp("while"));
}

// Never finishes by itself, so its sentinel is destroyed only when the suspended frame is.
Routine Forever(int* destroyed) {
    Sentinel sentinel(destroyed);
    for (;;)
        co_await WaitForNextFrame();
}

class RoutineTest : public MotorTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    // Made anew for each test; not to be used after a test destroys its object and ticks.
    Host* host = nullptr;
    Events events;
};

TEST_F(RoutineTest, BodyRunsAtOnceUpToItsFirstWaitThenOncePerFrame) {
    Coroutine c = host->StartCoroutine(NextFrames(&events, 2));
    EXPECT_TRUE(c);
    EXPECT_EQ(events, (Events{"begin@0"}));
    // The body ends in frame 2, right after its second "next"; the third frame shows that nothing
    // more comes.
    Frames(3);
    EXPECT_EQ(events, (Events{"begin@0", "next@1", "next@2"}));
    EXPECT_FALSE(c.IsRunning());
}

TEST_F(RoutineTest, FrameWaitsCountFollowingFramesAndZeroDoesNotSuspend) {
    // A wait for 0 frames goes straight on, so the event is written before StartCoroutine returns.
    host->StartCoroutine(WaitFrames(&events, 0));
    EXPECT_EQ(events, (Events{"frames@0"}));
    events.clear();
    host->StartCoroutine(WaitFrames(&events, 3));
    host->StartCoroutine(WaitFrames(&events, 1));
    Frames(4);
    // The shorter wait ends first although it was started second.
    EXPECT_EQ(events, (Events{"frames@1", "frames@3"}));
}

TEST_F(RoutineTest, SecondsFollowScaledTimeAndRealtimeIgnoresTheScale) {
    Time::SetTimeScale(0.5f);
    host->StartCoroutine(Seconds(&events, 1.0f));
    host->StartCoroutine(Realtime(&events, 1.0f));
    // Four ticks of 0.25 make the 1 s of real time, eight of 0.125 the 1 s of game time. These
    // steps are exact in binary, so no rounding moves the expected frames.
    for (int frame = 1; frame <= 8; ++frame)
        Runtime::Tick(0.25f); // 0.125 s of game time each
    EXPECT_EQ(events, (Events{"realtime@4", "seconds@8"}));
}

TEST_F(RoutineTest, ScaledSecondsNeverPassAtTimeScaleZero) {
    Time::SetTimeScale(0.0f);
    host->StartCoroutine(Seconds(&events, 0.5f));
    host->StartCoroutine(Realtime(&events, 0.5f));
    // Real time reaches 0.5 s after two ticks; the other eight show that the scaled wait stays
    // put.
    Frames(10, 0.25f);
    EXPECT_EQ(events, (Events{"realtime@2"}));
}

// Unlike a wait for 0 frames, a wait for 0 seconds does suspend.
TEST_F(RoutineTest, ZeroSecondsWaitsOneFrame) {
    host->StartCoroutine(Seconds(&events, 0.0f));
    EXPECT_TRUE(events.empty());
    Frames(1);
    EXPECT_EQ(events, (Events{"seconds@1"}));
}

TEST_F(RoutineTest, ConditionsAreCheckedFromTheNextFrameOn) {
    bool flag = true;
    host->StartCoroutine(Until(&events, &flag));
    EXPECT_TRUE(events.empty()) << "not checked in the frame of the wait";
    Frames(1);
    EXPECT_EQ(events, (Events{"until@1"}));
    // WaitWhile began in frame 1 and sees a true flag in frames 2 and 3, so it holds until the
    // flag is cleared before frame 4.
    Frames(2);
    EXPECT_EQ(events, (Events{"until@1"}));
    flag = false;
    Frames(1);
    EXPECT_EQ(events, (Events{"until@1", "while@4"}));
}

// Writes down each phase of a frame, so that the order of the events shows where routines resume
// between them.
class PhaseProbe : public Behaviour {
public:
    explicit PhaseProbe(Events* events) : events_(events) {}
    void Update() override {
        events_->push_back(Stamp("Update"));
        // Starts the routines in the first frame only; otherwise each Update would add two more.
        if (Time::frameCount() == 1) {
            StartCoroutine(EndOfFrame(events_));
            StartCoroutine(NextFrames(events_, 1));
        }
    }
    void LateUpdate() override { events_->push_back(Stamp("LateUpdate")); }

private:
    // Static, so the coroutine frame holds a copy of the pointer and no reference to the probe.
    static Routine EndOfFrame(Events* events) {
        co_await WaitForEndOfFrame();
        events->push_back(Stamp("endOfFrame"));
        // Awaited during the end-of-frame phase itself, this must last until the next frame's
        // phase and not resume again in the same one.
        co_await WaitForEndOfFrame();
        events->push_back(Stamp("endOfFrame"));
    }
    Events* events_;
};

TEST_F(RoutineTest, RoutinesResumeAfterUpdateAndEndOfFrameAfterLateUpdate) {
    GameObject::Create("probe")->AddComponent<PhaseProbe>(&events);
    Frames(2);
    // "begin@1" comes before "LateUpdate@1" because StartCoroutine runs the body inside Update.
    EXPECT_EQ(events, (Events{"Update@1", "begin@1", "LateUpdate@1", "endOfFrame@1", "Update@2", "next@2",
                              "LateUpdate@2", "endOfFrame@2"}));
}

TEST_F(RoutineTest, EndOfFrameAwaitedOutsideAFrameMeansTheNextFrame) {
    struct Local {
        static Routine Run(Events* events) {
            co_await WaitForEndOfFrame();
            events->push_back(Stamp("endOfFrame"));
        }
    };
    host->StartCoroutine(Local::Run(&events));
    Frames(1);
    EXPECT_EQ(events, (Events{"endOfFrame@1"}));
}

Routine Child(Events* events, bool fail) {
    events->push_back(Stamp("child begin"));
    // The wait comes before the throw, so the exception is raised in a resumed child and has to
    // find its way to the waiting parent.
    co_await WaitForFrames(2);
    if (fail) throw std::runtime_error("child failed");
    events->push_back(Stamp("child end"));
}

Routine Parent(Events* events, bool fail) {
    events->push_back(Stamp("parent begin"));
    try {
        co_await Child(events, fail);
    } catch (const std::runtime_error& e) {
        events->push_back(std::string("caught ") + e.what());
    }
    events->push_back(Stamp("parent end"));
    co_await Child(events, false); // a second nested run, to see the first frame was let go cleanly
}

TEST_F(RoutineTest, NestedRoutineRunsOnTheSameOwnerAndTheParentContinuesRightAfter) {
    Coroutine c = host->StartCoroutine(Parent(&events, false));
    EXPECT_EQ(events, (Events{"parent begin@0", "child begin@0"}));
    Frames(2);
    // The child's end, the parent's next lines and the second child's start all fall in frame 2:
    // finishing a nested routine costs no extra frame.
    EXPECT_EQ(events,
              (Events{"parent begin@0", "child begin@0", "child end@2", "parent end@2", "child begin@2"}));
    // The second child waits from frame 2 to frame 4, and the parent ends with it.
    Frames(2);
    EXPECT_FALSE(c.IsRunning());
}

TEST_F(RoutineTest, AnExceptionInANestedRoutineReachesTheParent) {
    host->StartCoroutine(Parent(&events, true));
    Frames(2);
    EXPECT_EQ(events, (Events{"parent begin@0", "child begin@0", "caught child failed", "parent end@2",
                              "child begin@2"}));
    // The parent caught the exception, so it counts as handled and is not logged.
    EXPECT_TRUE(log.Messages(LogType::Exception).empty());
}

Routine FailAtOnce() {
    throw std::invalid_argument("There must be at least two points.");
    // Never reached, but it makes the function a coroutine. Without it the throw would happen in
    // the plain call, before StartCoroutine is entered.
    co_return;
}

TEST_F(RoutineTest, AnExceptionEscapingARoutineEndsItAndIsLogged) {
    Coroutine c = host->StartCoroutine(FailAtOnce());
    // The handle is true because the start was accepted, even though the routine has already
    // ended.
    EXPECT_TRUE(c);
    EXPECT_FALSE(c.IsRunning());
    EXPECT_EQ(log.Messages(LogType::Exception),
              (std::vector<std::string>{"invalid_argument: There must be at least two points."}));
}

TEST_F(RoutineTest, StopByHandleReleasesTheFrameAndOtherRoutinesGoOn) {
    int destroyed = 0;
    Coroutine forever = host->StartCoroutine(Forever(&destroyed));
    Coroutine counting = host->StartCoroutine(NextFrames(&events, 10));
    Frames(1);
    host->StopCoroutine(forever);
    // No tick lies between the stop and this check: the frame is released by StopCoroutine itself.
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(forever.IsRunning());
    host->StopCoroutine(forever); // stopping twice is harmless
    Frames(2);
    // "begin@0" and one "next" for each of frames 1 to 3 make four.
    EXPECT_EQ(events.size(), 4u);
    EXPECT_TRUE(counting.IsRunning());

    Host* other = GameObject::Create("other")->AddComponent<Host>();
    other->StopCoroutine(counting); // not its routine
    EXPECT_TRUE(counting.IsRunning());
    host->StopAllCoroutines();
    EXPECT_FALSE(counting.IsRunning());
}

// Takes the handle by pointer, as it does not exist until StartCoroutine returns. The first wait
// lets the caller store it before it is read.
Routine StopsItself(Host* host, Coroutine* self, Events* events) {
    co_await WaitForNextFrame();
    // The body is still executing here, so stopping must not free its frame under it; the routine
    // ends at its next wait.
    host->StopCoroutine(*self);
    events->push_back("after stop"); // runs on up to the next wait
    co_await WaitForNextFrame();
    events->push_back("never");
}

Routine DestroysItsOwner(Host* host, Events* events, int* destroyed) {
    Sentinel sentinel(destroyed);
    co_await WaitForNextFrame();
    Object::Destroy(host->gameObject());
    // The host may still be read here, since a destroyed object keeps its memory until the frame
    // ends.
    events->push_back(host->IsDestroyed() ? "owner dead" : "owner alive");
    co_await WaitForNextFrame();
    events->push_back("never");
}

TEST_F(RoutineTest, ARoutineMayStopItselfOrDestroyItsOwner) {
    Coroutine self;
    self = host->StartCoroutine(StopsItself(host, &self, &events));
    Frames(3);
    EXPECT_EQ(events, (Events{"after stop"}));
    EXPECT_FALSE(self.IsRunning());

    events.clear();
    int destroyed = 0;
    Host* doomed = GameObject::Create("doomed")->AddComponent<Host>();
    doomed->StartCoroutine(DestroysItsOwner(doomed, &events, &destroyed));
    Frames(3);
    EXPECT_EQ(events, (Events{"owner dead"}));
    // The frame was in use when its owner died, yet it must be released, and only once.
    EXPECT_EQ(destroyed, 1);
}

TEST_F(RoutineTest, StartIsRefusedOnAnInactiveOrDisabledBehaviourAndTheRoutineNeverRuns) {
    int destroyed = 0;
    host->gameObject()->SetActive(false);
    Coroutine c = host->StartCoroutine(Forever(&destroyed));
    EXPECT_FALSE(c);
    EXPECT_FALSE(c.IsRunning());
    host->gameObject()->SetActive(true);
    host->SetEnabled(false);
    // Making the Routine does not run its body; the refused start leaves even "begin" unwritten.
    EXPECT_FALSE(host->StartCoroutine(NextFrames(&events, 1)));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(destroyed, 0) << "the body never ran, so the sentinel was never made";
}

TEST_F(RoutineTest, DestroyingTheOwnerReleasesEveryFrameIncludingNestedOnes) {
    struct Local {
        static Routine Outer(int* destroyed) {
            Sentinel sentinel(destroyed);
            co_await Forever(destroyed);
        }
    };
    int destroyed = 0;
    host->StartCoroutine(Local::Outer(&destroyed));
    host->StartCoroutine(Forever(&destroyed));
    Frames(1);
    Object::Destroy(host->gameObject());
    // Three sentinels: the one in Outer, the one in the Forever it awaits, and the one in the
    // separate Forever.
    EXPECT_EQ(destroyed, 3);
    // A tick after the release shows that no freed frame is resumed.
    Frames(1);
}

// Takes the shared pointer by value, so the coroutine frame keeps the operation alive while it
// waits.
Routine AwaitOperation(Events* events, std::shared_ptr<AsyncOperation> operation) {
    co_await operation;
    events->push_back(Stamp("loaded"));
}

TEST_F(RoutineTest, AsyncOperationResumesInTheFirstFrameAfterItIsDone) {
    auto operation = std::make_shared<AsyncOperation>();
    host->StartCoroutine(AwaitOperation(&events, operation));
    Frames(2);
    operation->SetProgress(0.5f);
    EXPECT_FLOAT_EQ(operation->progress(), 0.5f);
    EXPECT_TRUE(events.empty());
    // Completed between frames 2 and 3, so the waiting routine goes on in frame 3.
    operation->Complete();
    Frames(1);
    EXPECT_EQ(events, (Events{"loaded@3"}));

    events.clear();
    host->StartCoroutine(AwaitOperation(&events, nullptr));
    EXPECT_EQ(events, (Events{"loaded@3"})) << "a null operation does not suspend";
}

Routine ThrowingCondition(Events* events) {
    // The return type is written out because a body that only throws would be deduced as void,
    // which is no condition.
    const auto bad = []() -> bool { throw std::runtime_error("bad condition"); };
    co_await WaitUntil(bad);
    events->push_back("never");
}

TEST_F(RoutineTest, AConditionThatThrowsEndsTheRoutine) {
    Coroutine c = host->StartCoroutine(ThrowingCondition(&events));
    // The condition is first called in frame 1, so the exception comes from the check and not from
    // StartCoroutine.
    Frames(2);
    EXPECT_FALSE(c.IsRunning());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(log.Messages(LogType::Exception), (std::vector<std::string>{"runtime_error: bad condition"}));
}

// The trace names each wait as it begins, with the routine's owner; a listener that throws changes nothing
// for the routine, and once removed nothing more is reported.
Routine Mixed(Events* events, const bool* flag) {
    co_await WaitForNextFrame();
    co_await WaitForEndOfFrame();
    // Zero seconds still suspend, so this wait shows up in the trace too.
    co_await WaitForSecondsRealtime(0.0f);
    const auto set = [flag] { return *flag; };
    co_await WaitUntil(set);
    events->push_back(Stamp("done"));
}

TEST_F(RoutineTest, TheTraceReportsEachWaitWithItsOwner) {
    Events waits;
    RoutineTrace::SetListener([&](const Behaviour& owner, std::string_view wait) {
        waits.push_back((&owner == host ? "host " : "other ") + std::string(wait));
        // Thrown on the second report, the end-of-frame wait; the two waits reported after it show
        // that the routine and the listener both carry on.
        if (waits.size() == 2) throw std::runtime_error("listener");
    });
    bool flag = false;
    host->StartCoroutine(Mixed(&events, &flag));
    // The flag stays false, so after these frames the routine is still held by its last wait.
    Frames(4);
    EXPECT_EQ(waits,
              (Events{"host next frame", "host end of frame", "host realtime seconds", "host condition"}));
    // An empty function removes the listener. Its lambda refers to locals of this test, so it must
    // not stay installed after they are gone.
    RoutineTrace::SetListener({});
    flag = true;
    host->StartCoroutine(NextFrames(&events, 1));
    Frames(2);
    // Both routines resume in frame 5, the one started earlier first.
    EXPECT_EQ(events, (Events{"begin@4", "done@5", "next@5"}));
    // The wait inside NextFrames began after the listener was removed, so the count stays at four.
    EXPECT_EQ(waits.size(), 4u);
}

} // namespace

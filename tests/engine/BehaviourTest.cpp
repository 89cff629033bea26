/*
 * Drives small behaviours through the engine's frame loop and checks which hooks run, in what
 * order and when. The recorders in a test append to one event log owned by the fixture; the test
 * acts on objects, steps the runtime and then takes the log, so each expectation covers just what
 * happened since the last take. Hooks caused by adding, enabling or activating show up without a
 * tick, while Start, the update hooks and deferred destruction need one. Step length matters: a
 * tick of 0.02 brings a FixedUpdate, a tick of 0 brings none.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/MotorTest.h"

namespace {

using namespace Motor;
using Events = std::vector<std::string>;

// Logs every hook as "<id>.<hook>".
class Recorder : public Behaviour {
public:
    // The log is borrowed, not owned, so it must outlive the recorder. The id tells recorders
    // apart when several share one log.
    Recorder(Events* events, std::string id) : events_(events), id_(std::move(id)) {}
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void FixedUpdate() override { Add("FixedUpdate"); }
    void Update() override { Add("Update"); }
    void LateUpdate() override { Add("LateUpdate"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }

private:
    void Add(const char* hook) { events_->push_back(id_ + "." + hook); }
    Events* events_;
    std::string id_;
};

// The count rises after the wait, so starting the routine adds nothing and each frame that resumes
// it adds one: two frames give 2. The loop has no exit, so a routine that is no longer running was
// stopped from outside.
Routine CountFrames(int* count) {
    for (;;) {
        co_await WaitForNextFrame();
        ++*count;
    }
}

class BehaviourTest : public MotorTest::EngineTest {
protected:
    Events events;
    // Hands over the log and leaves it empty, so a hook already checked cannot satisfy or spoil a
    // later expectation. Called without using the result, it discards setup noise.
    Events Take() { return std::exchange(events, {}); }
};

TEST_F(BehaviourTest, HooksRunInEngineOrderAcrossFrames) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>(&events, "r");
    EXPECT_EQ(Take(), (Events{"r.Awake", "r.OnEnable"}));

    Runtime::Tick(0.02f);
    EXPECT_EQ(Take(), (Events{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    // The second tick shows that Start belongs to the first one alone.
    Runtime::Tick(0.02f);
    EXPECT_EQ(Take(), (Events{"r.FixedUpdate", "r.Update", "r.LateUpdate"}));

    Object::Destroy(go);
    EXPECT_TRUE(Take().empty()) << "OnDisable/OnDestroy wait for the end of the frame";
    // The object was marked before this tick, so it gets no further update hooks, just its two
    // closing ones, and is gone from the object count afterwards.
    Runtime::Tick(0.02f);
    EXPECT_EQ(Take(), (Events{"r.OnDisable", "r.OnDestroy"}));
    EXPECT_EQ(Runtime::objectCount(), 0u);
}

TEST_F(BehaviourTest, AwakeWaitsForTheFirstActivationAndParentsGoFirst) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(parent->transform());
    parent->SetActive(false);
    // The child's recorder is added before the parent's, so the parent-first order below comes
    // from the hierarchy and not from the order of creation.
    child->AddComponent<Recorder>(&events, "child");
    parent->AddComponent<Recorder>(&events, "parent");
    EXPECT_TRUE(Take().empty());

    parent->SetActive(true);
    EXPECT_EQ(Take(), (Events{"parent.Awake", "parent.OnEnable", "child.Awake", "child.OnEnable"}));
    // A phase finishes for all objects before the next begins: both Starts, then both Updates,
    // then both LateUpdates. A zero step leaves FixedUpdate out.
    Runtime::Tick(0.0f);
    EXPECT_EQ(Take(), (Events{"parent.Start", "child.Start", "parent.Update", "child.Update",
                              "parent.LateUpdate", "child.LateUpdate"}));
}

// Switches another object off when it is enabled: an activity change inside an activity change.
class Switcher : public Behaviour {
public:
    explicit Switcher(GameObject* target) : target_(target) {}
    void OnEnable() override { target_->SetActive(false); }

private:
    GameObject* target_;
};

TEST_F(BehaviourTest, AnActivityChangeInsideAHookLeavesTheOuterOneWhole) {
    GameObject* other = GameObject::Create("other");
    GameObject* otherChild = GameObject::Create("otherChild");
    otherChild->transform()->SetParent(other->transform());
    otherChild->AddComponent<Recorder>(&events, "otherChild");
    GameObject* parent = GameObject::Create("parent");
    // Inactive before the switcher is added, so that its OnEnable waits for the activation under
    // test instead of firing here.
    parent->SetActive(false);
    parent->AddComponent<Switcher>(other);
    for (const char* name : {"a", "b"}) {
        GameObject* child = GameObject::Create(name);
        // Parented before the recorder is added; under an inactive parent the recorder stays
        // silent, and its Awake is still due when the parent is switched on.
        child->transform()->SetParent(parent->transform());
        child->AddComponent<Recorder>(&events, name);
    }
    // Drops the Awake and OnEnable that otherChild logged when its recorder was added to an active
    // object.
    Take();

    // The switcher's hook runs first and turns the other tree off; the parent's own children still wake.
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Events{"otherChild.OnDisable", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    EXPECT_FALSE(otherChild->activeInHierarchy());
}

TEST_F(BehaviourTest, StartWaitsUntilTheBehaviourIsEnabled) {
    GameObject* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>(&events, "r");
    // Awake and OnEnable have already run inside AddComponent, so disabling now adds OnDisable but
    // holds Start back through the next tick.
    r->SetEnabled(false);
    Runtime::Tick(0.0f);
    EXPECT_EQ(Take(), (Events{"r.Awake", "r.OnEnable", "r.OnDisable"}));

    r->SetEnabled(true);
    Runtime::Tick(0.0f);
    EXPECT_EQ(Take(), (Events{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
    // Off and on again with no tick between still logs both hooks, yet does not make Start due a
    // second time.
    r->SetEnabled(false);
    r->SetEnabled(true);
    Runtime::Tick(0.0f);
    EXPECT_EQ(Take(), (Events{"r.OnDisable", "r.OnEnable", "r.Update", "r.LateUpdate"})) << "Start runs once";
}

TEST_F(BehaviourTest, DeactivatingAParentStopsUpdatesAndRoutinesForGood) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(parent->transform());
    auto* r = child->AddComponent<Recorder>(&events, "r");
    int frames = 0;
    // The routine belongs to the recorder on the child, so the test can see whether switching off
    // the parent reaches it.
    Coroutine routine = r->StartCoroutine(CountFrames(&frames));
    Frames(2);
    EXPECT_EQ(frames, 2);
    Take();

    parent->SetActive(false);
    EXPECT_EQ(Take(), (Events{"r.OnDisable"}));
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag is untouched; it is inactive only through its parent, which is why
    // reactivating the parent is enough to bring it back.
    EXPECT_TRUE(child->activeSelf());
    Frames(3);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(frames, 2);

    parent->SetActive(true);
    Frames(2);
    EXPECT_EQ(Take(), (Events{"r.OnEnable", "r.FixedUpdate", "r.Update", "r.LateUpdate", "r.FixedUpdate",
                              "r.Update", "r.LateUpdate"}));
    EXPECT_EQ(frames, 2) << "a stopped routine is not resumed by reactivation";
}

TEST_F(BehaviourTest, DisablingTheBehaviourStopsItsRoutines) {
    auto* r = GameObject::Create("a")->AddComponent<Recorder>(&events, "r");
    int frames = 0;
    Coroutine routine = r->StartCoroutine(CountFrames(&frames));
    Runtime::Tick(0.0f);
    // Disabled and enabled between two ticks: no frame passes while it is off, and the routine is
    // stopped all the same. The count stays at the 1 from the first tick.
    r->SetEnabled(false);
    r->SetEnabled(true);
    Frames(2);
    EXPECT_EQ(frames, 1);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(BehaviourTest, ReparentingUnderAnInactiveParentDisables) {
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>(&events, "r");
    Take();
    // Neither object has its own active flag changed here; the move alone changes the effective
    // state. Moving back to the root enables again without a second Awake.
    go->transform()->SetParent(hidden->transform());
    EXPECT_EQ(Take(), (Events{"r.OnDisable"}));
    go->transform()->SetParent(nullptr);
    EXPECT_EQ(Take(), (Events{"r.OnEnable"}));
}

class Thrower : public Behaviour {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(BehaviourTest, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    GameObject* go = GameObject::Create("a");
    // Added before the recorder on the same object, so the recorder's Update and LateUpdate show
    // that the throw ends just the hook that raised it.
    go->AddComponent<Thrower>();
    go->AddComponent<Recorder>(&events, "r");
    Runtime::Tick(0.0f);
    EXPECT_EQ(log.Messages(LogType::Exception), (std::vector<std::string>{"runtime_error: boom"}));
    EXPECT_EQ(Take(), (Events{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

class SelfDestroyer : public Behaviour {
public:
    explicit SelfDestroyer(Events* events) : events_(events) {}
    void Update() override {
        // OnDestroy runs inside this call, which is why it is logged ahead of "dead". The object
        // is still counted out by the end of the same tick.
        Object::DestroyImmediate(gameObject());
        // Memory stays valid until the end of the frame, so the rest of this hook is safe.
        events_->push_back(IsDestroyed() ? "dead" : "alive");
    }
    void OnDestroy() override { events_->push_back("OnDestroy"); }

private:
    Events* events_;
};

TEST_F(BehaviourTest, DestroyImmediateRunsCallbacksAtOnceAndKeepsMemoryUntilTheFrameEnds) {
    GameObject::Create("a")->AddComponent<SelfDestroyer>(&events);
    Runtime::Tick(0.0f);
    EXPECT_EQ(Take(), (Events{"OnDestroy", "dead"}));
    EXPECT_EQ(Runtime::objectCount(), 0u);
}

TEST_F(BehaviourTest, DestroyingAComponentAloneLeavesItsObject) {
    GameObject* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>(&events, "r");
    Ref<Recorder> ref = r;
    Object::Destroy(r);
    // The reference reads as empty right after Destroy, before any tick has passed.
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr) << "detached at once";
    Runtime::Tick(0.0f);
    // No Start in the log: the component was destroyed before its first tick.
    EXPECT_EQ(Take(), (Events{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_TRUE(IsAlive(go));
    // A transform cannot be removed from its object on its own; the request is refused with an
    // exception.
    EXPECT_THROW(Object::Destroy(go->transform()), std::logic_error);
}

class Drawer : public Behaviour {
public:
    void OnDrawGizmos() override {
        // The colour is changed between the two shapes so the test can tell that each command
        // keeps the colour set when it was drawn.
        Gizmos::color = Color::green;
        Gizmos::DrawWireSphere({1, 2, 3}, 1.0f);
        Gizmos::color = Color::red;
        Gizmos::DrawLine({0, 0, 0}, {5, 0, 0});
    }
};

TEST_F(BehaviourTest, GizmosAreRecordedOnlyWhileRecordingAndNeverByTheRuntime) {
    auto* d = GameObject::Create("a")->AddComponent<Drawer>();
    Frames(2);
    // Called by hand, since ticking does not run this hook. With recording off the two draws leave
    // no command.
    d->OnDrawGizmos();
    EXPECT_TRUE(Gizmos::commands().empty());

    Gizmos::SetRecording(true);
    // Recording is on now, so an empty list after this frame shows that the runtime itself did not
    // call the hook.
    Frames(1);
    EXPECT_TRUE(Gizmos::commands().empty());
    d->OnDrawGizmos();
    ASSERT_EQ(Gizmos::commands().size(), 2u);
    const GizmoCommand& sphere = Gizmos::commands()[0];
    EXPECT_EQ(sphere.kind, GizmoCommand::Kind::WireSphere);
    EXPECT_EQ(sphere.color, Color::green);
    EXPECT_EQ(sphere.a, Vector3(1, 2, 3));
    EXPECT_EQ(sphere.radius, 1.0f);
    EXPECT_EQ(Gizmos::commands()[1].kind, GizmoCommand::Kind::Line);
    EXPECT_EQ(Gizmos::commands()[1].color, Color::red);
}

} // namespace

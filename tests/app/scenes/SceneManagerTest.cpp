#include "app/scenes/SceneManager.h"

#include "app/scenes/SceneHelper.h"
#include "app/scenes/SceneServices.h"
#include "engine/Ref.h"
#include "model/world/Coordinate.h"
#include "tests/app/AppTest.h"

namespace {

using namespace Tarnwick::Skarvo::Client;
using Tarnwick::Skarvo::LogLevel;

// Shared by all scenes, popups and hooks below; the fixture empties it before each test.
std::vector<std::string> events;

// A scene that becomes ready at the end of its start sequence and records its hooks.
template <const char* Tag> class RecordingScene : public Scene {
public:
    // The co_return makes this a coroutine, so the body runs when the routine is stepped. Until
    // then the scene exists but is not ready.
    Motor::Routine StartSequence() override {
        ReadyToHandler = true;
        ++starts;
        co_return;
    }
    static inline int starts = 0; // start sequences run, of every scene of this kind
    // The base class leaves first, so the event is recorded once its work is done.
    void Exit() override {
        Scene::Exit();
        events.push_back(std::string(Tag) + ".Exit");
    }
    void SetUnder() override { events.push_back(std::string(Tag) + ".SetUnder"); }
    void Restore() override { events.push_back(std::string(Tag) + ".Restore"); }
};

// A string literal cannot be a template argument, so each tag is a named array with static
// storage. Different arrays also give each kind of scene its own start counter.
constexpr char kTitle[] = "Title";
constexpr char kCity[] = "City";
constexpr char kWorld[] = "World";
constexpr char kMinimap[] = "Minimap";
constexpr char kReplay[] = "Replay";

// The manager reports scenes by their class name, here "TitleScene", while the recorded events use
// the shorter tag "Title".
class TitleScene : public RecordingScene<kTitle> {};
class BattleReplayScene : public RecordingScene<kReplay> {};
// Stands for a scene that takes content updates and hosts dialogues. The empty overrides are there
// to satisfy the interface; the others count or record the calls that tests look at.
class CityScene : public RecordingScene<kCity>,
                  public Controller::IContentControlHandler,
                  public IDialogueHost {
public:
    int resourceUpdates = 0;
    int dialoguesOpened = 0;
    void OpenDialogueUI(const std::shared_ptr<const Tarnwick::Skarvo::Model::Dialogue>&) override {
        ++dialoguesOpened;
    }
    void UpdateResource() override { ++resourceUpdates; }
    void UpdateProfile() override {}
    void UpdatedVIP() override {}
    void UpdateAllianceMember() override {}
    void LeaveAlliance(std::int32_t id) override {
        events.push_back("City.LeaveAlliance " + std::to_string(id));
    }
    void CheckJailCollector() override {}
    void AttachItemCraft() override {}
    void OnCompleteItemCraft(void*, Tarnwick::Skarvo::EventArgs<>&) override {}
    void EndExpeditionDungeon() override {}
    void MoveToWorldWithCoordinate(Tarnwick::Skarvo::Model::World::Coordinate) override {}
    void UpdateAllianceResearch(std::int32_t) override {}
    void UpdateDiplomacies(std::int32_t) override {}
    void UpdateUnion() override {}
    void UpdatePackage() override {}
    void UpdateCityBuff() override {}
    void ChangedChatChannel(Tarnwick::Skarvo::Model::Chatting::ChatChannelTrait) override {}
};
// Handles marches just as the minimap does, so a test can lay one over the other and see both
// being reached.
class WorldScene : public RecordingScene<kWorld>, public Controller::IMarchHandler {
public:
    void InstantMarchQueue(std::int64_t) override {}
    void OnUpdateCarryThroneFlag(Motor::Transform*, bool) override {}
    void UpdateMarch(std::int64_t id) override {
        events.push_back("World.UpdateMarch " + std::to_string(id));
    }
};
class MinimapScene : public RecordingScene<kMinimap>, public Controller::IMarchHandler {
public:
    void InstantMarchQueue(std::int64_t) override {}
    void OnUpdateCarryThroneFlag(Motor::Transform*, bool) override {}
    void UpdateMarch(std::int64_t id) override {
        events.push_back("Minimap.UpdateMarch " + std::to_string(id));
    }
};

// A popup of the world scene that handles marches and the flag preset.
class MarchPopup : public MonoObject,
                   public Controller::IMarchHandler,
                   public Controller::IAllianceFlagPresetHandler {
public:
    void InstantMarchQueue(std::int64_t) override {}
    void OnUpdateCarryThroneFlag(Motor::Transform*, bool) override {}
    void UpdateMarch(std::int64_t id) override {
        // Throws before recording, so a failing popup leaves no event of its own.
        if (throws) throw std::runtime_error("popup failed");
        events.push_back(name() + ".UpdateMarch " + std::to_string(id));
    }
    void ChangedFlagPreset() override { events.push_back(name() + ".ChangedFlagPreset"); }
    bool throws = false;
};

class SceneManagerTest : public AppTest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        events.clear();
        SceneServices& s = SceneServices::Current();
        // Starts from empty services so that no hook of an earlier test survives, then fills in
        // those the tests observe.
        s = SceneServices{};
        s.StopAllSound = [] { events.push_back("StopAllSound"); };
        s.CloseAllPopup = [] { events.push_back("CloseAllPopup"); };
        s.RequestShowLoading = [] { events.push_back("ShowLoading"); };
        s.RequestHideLoading = [] { events.push_back("HideLoading"); };
        s.CalcLoadingProgress = [](float p) {
            // Other progress values are left out to keep the expected lists short.
            if (p == 0.9f) events.push_back("Progress 0.9");
        };
        s.ClearEscapeActions = [] { events.push_back("ClearEscapeActions"); };
        s.ClearCommonPopups = [] { events.push_back("ClearCommonPopups"); };
        s.RequestCollection = [] { events.push_back("Collect"); };
        // The hook reads the fixture's member, so a test can change the reported memory between
        // two scene changes.
        s.TotalMemory = [this] { return memory; };
    }
    void TearDown() override {
        // The memory hook holds a pointer to this fixture and must not outlive it.
        SceneServices::Current() = SceneServices{};
        AppTest::TearDown();
    }
    static SceneManager* Manager() { return SceneManager::Instance(); }
    // Runs a change to T to its end.
    template <class T> void ChangeTo(std::function<void()> onCompleted = nullptr) {
        Manager()->ChangeScene<T>(std::move(onCompleted));
        Run();
    }
    // Steps until the change has ended, at most 20 frames, then runs one more and closes the
    // stretch with "--", which is why the expected lists end in it.
    void Run() {
        for (int i = 0; i < 20 && Manager()->IsChanging(); ++i)
            Frames(1);
        Frames(1); // the new scene's start sequence
        events.push_back("--");
    }
    // Searching from the back finds the last mark, and base() points just behind it: in {a, mark,
    // b} the result is {b}. Without the mark the whole list is returned.
    std::vector<std::string> Since(const std::string& mark) {
        auto it = std::find(events.rbegin(), events.rend(), mark);
        return std::vector<std::string>(it.base(), events.end());
    }
    std::int64_t memory = 100;
};

TEST_F(SceneManagerTest, TheFirstChangeShowsNoLoadingScreenAndLaterOnesDo) {
    ChangeTo<TitleScene>([] { events.push_back("onCompleted"); });
    // The first memory reading of 100 counts as a new high, so this change asks for a collection.
    // No scene existed before, so there is no Exit either.
    EXPECT_EQ(events, (std::vector<std::string>{"StopAllSound", "CloseAllPopup", "ClearEscapeActions",
                                                "ClearCommonPopups", "Collect", "onCompleted", "--"}));
    ASSERT_TRUE(Manager()->SceneIs<TitleScene>());
    // Still true after a finished change, because no class other than the title has been current.
    EXPECT_TRUE(Manager()->IsFirstSceneChange());
    EXPECT_EQ(Motor::SceneManager::GetActiveScene().name(), "TitleScene");
    EXPECT_EQ(Manager()->CurrentScene()->Name, "TitleScene");

    // A restart to the title before any other class was current: still the first change.
    events.clear();
    ChangeTo<TitleScene>();
    EXPECT_EQ(std::count(events.begin(), events.end(), "ShowLoading"), 0);
    // The old title leaves directly after the sound and popups are stopped, in the place where
    // later changes first show the loading screen.
    EXPECT_EQ(events[2], "Title.Exit");

    events.clear();
    memory = 50; // below the high mark: no collection
    ChangeTo<CityScene>([] { events.push_back("onCompleted"); });
    // The loading screen covers the screen before the old scene leaves and goes away after the
    // completion callback has run.
    EXPECT_EQ(events, (std::vector<std::string>{"StopAllSound", "CloseAllPopup", "ShowLoading", "Title.Exit",
                                                "ClearEscapeActions", "ClearCommonPopups", "onCompleted",
                                                "Progress 0.9", "HideLoading", "--"}));
    EXPECT_FALSE(Manager()->IsFirstSceneChange());
    EXPECT_EQ(Manager()->PreviousSceneType()->name, "TitleScene");
    EXPECT_EQ(Motor::SceneManager::sceneCount(), 1); // the placeholder is gone again
    // The lower reading of 50 does not pull the high mark down.
    EXPECT_EQ(Manager()->MaxMemory(), 100);
}

TEST_F(SceneManagerTest, PreviousSceneSurvivesASameClassChangeAndBringsTheReplayBack) {
    ChangeTo<TitleScene>();
    // No previous class yet: refused with a warning instead of changing to nothing.
    Manager()->ChangePreviousScene();
    EXPECT_FALSE(Manager()->IsChanging());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "There is no previous scene to change back to."));
    ChangeTo<CityScene>();
    // The reference empties itself when its scene is destroyed, which tells a rebuilt city from
    // one that was kept.
    Motor::Ref<Scene> firstCity(Manager()->CurrentScene());
    ChangeTo<CityScene>();
    EXPECT_FALSE(firstCity); // rebuilt
    ASSERT_TRUE(Manager()->SceneIs<CityScene>());
    // Changing from city to city does not count as a new class, so the title stays the previous
    // one and the way back is not lost.
    EXPECT_EQ(Manager()->PreviousSceneType()->name, "TitleScene");
    ChangeTo<BattleReplayScene>();
    EXPECT_EQ(Manager()->PreviousSceneType()->name, "CityScene");
    Manager()->ChangePreviousScene();
    Run();
    EXPECT_TRUE(Manager()->SceneIs<CityScene>());
    // The replay is not entered as the previous scene on the way back. If it were, another change
    // back would lead into the replay again.
    EXPECT_EQ(Manager()->PreviousSceneType()->name, "CityScene");
}

TEST_F(SceneManagerTest, OverlaysCoverTheBaseAndAreLeftByTheNextChange) {
    // An overlay needs a scene to lie on, so this is refused with a warning.
    Manager()->LoadOverlayScene<MinimapScene>();
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "If there is no current scene, this function is not available."));

    ChangeTo<WorldScene>();
    auto* world = Manager()->CurrentScene();
    auto* popupObject = Motor::GameObject::Create("WorldPopup");
    popupObject->transform()->SetParent(world->PopupLayer()->transform(), false);
    popupObject->AddComponent<MarchPopup>();
    popupObject->SetActive(false); // closed popups still count

    Manager()->LoadOverlayScene<MinimapScene>();
    // The base has order 0 and the first overlay lies one above it.
    EXPECT_EQ(Manager()->CurrentScene()->LayerOrder, 1);
    EXPECT_TRUE(Manager()->SceneIs<MinimapScene>());
    Frames(1); // the minimap's start sequence makes it ready

    events.clear();
    SceneHelper::March::UpdateMarch(7);
    // The top scene is reached first, then the one it covers, then that scene's popups, even when
    // they are inactive.
    EXPECT_EQ(events, (std::vector<std::string>{"Minimap.UpdateMarch 7", "World.UpdateMarch 7",
                                                "WorldPopup.UpdateMarch 7"}));
    // Remove without an overlay does nothing; with one it restores the base.
    events.clear();
    ChangeTo<WorldScene>();
    // The overlay is taken off first, which restores the world, and only then does the world
    // itself leave. The common popups are cleared once for each of the two steps.
    EXPECT_EQ(Since("CloseAllPopup"),
              (std::vector<std::string>{"ShowLoading", "ClearCommonPopups", "Minimap.Exit", "World.Restore",
                                        "World.Exit", "ClearEscapeActions", "ClearCommonPopups",
                                        "Progress 0.9", "HideLoading", "--"}));
    EXPECT_TRUE(Manager()->UnderScenes().empty());
    // No overlay is left here, so the base scene must survive the call.
    Manager()->RemoveOverlayScene();
    EXPECT_TRUE(Manager()->SceneIs<WorldScene>());
}

// A change to another scene asked for over an overlay (a restart from the minimap) makes the scene asked
// for, not the one the overlay covered.
TEST_F(SceneManagerTest, AChangeOverAnOverlayMakesTheSceneAskedFor) {
    ChangeTo<WorldScene>();
    Manager()->LoadOverlayScene<MinimapScene>();
    Frames(1);
    events.clear();
    ChangeTo<TitleScene>();
    EXPECT_TRUE(Manager()->SceneIs<TitleScene>());
    EXPECT_TRUE(Manager()->UnderScenes().empty());
    EXPECT_EQ(Since("CloseAllPopup"),
              (std::vector<std::string>{"ShowLoading", "ClearCommonPopups", "Minimap.Exit", "World.Restore",
                                        "World.Exit", "ClearEscapeActions", "ClearCommonPopups",
                                        "Progress 0.9", "HideLoading", "--"}));
}

// An overlay asked for again while the one just removed still unloads its engine scene waits for that,
// then lives on an object of its own; a change of the base scene in between drops it.
TEST_F(SceneManagerTest, AnOverlayReopenedAtOnceWaitsForTheOldOneToUnload) {
    ChangeTo<WorldScene>();
    Scene* world = Manager()->CurrentScene();
    Manager()->LoadOverlayScene<MinimapScene>();
    Frames(1);
    Motor::Ref<Scene> first(Manager()->CurrentScene());
    Manager()->RemoveOverlayScene();
    // The removed overlay is still unloading in this frame, so the request is kept waiting and the
    // world stays current.
    Manager()->LoadOverlayScene<MinimapScene>();
    Manager()->LoadOverlayScene<MinimapScene>(); // a second tap while it waits: still one overlay
    EXPECT_EQ(Manager()->CurrentScene(), world);
    EXPECT_TRUE(Manager()->IsOverlayWaiting());
    for (int i = 0; i < 10 && Manager()->IsOverlayWaiting(); ++i)
        Frames(1);
    // The old overlay has to be gone by the time the new one stands.
    EXPECT_FALSE(first);
    ASSERT_TRUE(Manager()->SceneIs<MinimapScene>());
    Motor::Ref<Scene> second(Manager()->CurrentScene());
    // Extra frames give a late unload of the old scene the chance to take the new overlay with it,
    // which must not happen.
    Frames(5);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->ReadyToHandler);
    // One covered scene means one overlay, so the second tap was not queued behind the first.
    EXPECT_EQ(Manager()->UnderScenes().size(), 1u);

    Manager()->RemoveOverlayScene();
    Manager()->LoadOverlayScene<MinimapScene>();
    // The waiting overlay belonged to the world; it must not appear over the city that replaces
    // it.
    ChangeTo<CityScene>();
    Frames(5);
    EXPECT_TRUE(Manager()->SceneIs<CityScene>());
    EXPECT_FALSE(Manager()->IsOverlayWaiting());
    EXPECT_TRUE(Manager()->UnderScenes().empty());
}

// The restart's change to the title while the login's change to the city is still under way: one title
// scene, no city, the old scene left once and the loading screen released as often as it was asked for.
TEST_F(SceneManagerTest, AChangeAskedForDuringAnotherReplacesIt) {
    ChangeTo<WorldScene>();
    // The second change arrives at once, after one frame or after two, to catch the first one at
    // different stages.
    for (int framesBetween : {0, 1, 2}) {
        ChangeTo<BattleReplayScene>();
        // The counters are static and keep growing from pass to pass, so the checks compare
        // differences.
        const int titles = TitleScene::starts, cities = CityScene::starts;
        events.push_back("mark");
        Manager()->ChangeScene<CityScene>();
        Frames(framesBetween);
        Manager()->ChangeScene<TitleScene>();
        Run();
        const auto seen = Since("mark");
        EXPECT_TRUE(Manager()->SceneIs<TitleScene>()) << framesBetween;
        EXPECT_EQ(TitleScene::starts - titles, 1) << framesBetween;
        EXPECT_EQ(CityScene::starts - cities, 0) << framesBetween;
        EXPECT_EQ(std::count(seen.begin(), seen.end(), "Replay.Exit"), 1) << framesBetween;
        // How many requests are made may depend on the stage that was interrupted, so the two
        // counts are compared with each other and not with a fixed number.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), "ShowLoading"),
                  std::count(seen.begin(), seen.end(), "HideLoading"))
            << framesBetween;
        EXPECT_FALSE(Manager()->IsChanging());
    }
}

TEST_F(SceneManagerTest, FanOutReachesOnlyReadyScenesAndStopsAtAThrowingHandler) {
    Manager()->ChangeScene<CityScene>();
    // Stops as soon as the change has ended, without the extra frame that Run adds, so the start
    // sequence may still be pending.
    for (int i = 0; i < 20 && Manager()->IsChanging(); ++i)
        Frames(1);
    auto* city = dynamic_cast<CityScene*>(Manager()->CurrentScene());
    ASSERT_NE(city, nullptr);
    // Created but its start sequence has not run: not ready, nothing reaches it.
    if (!city->ReadyToHandler) {
        SceneHelper::Content::UpdateResource();
        EXPECT_EQ(city->resourceUpdates, 0);
        // The cast refuses a scene that is not ready even though its class matches, while
        // CurrentScene above already returned it.
        EXPECT_EQ(Manager()->SceneCast<CityScene>(), nullptr);
    }
    Frames(1);
    SceneHelper::Content::UpdateResource();
    // Exactly one: an update sent before the scene was ready is dropped, not saved up for later.
    EXPECT_EQ(city->resourceUpdates, 1);
    SceneHelper::Content::LeavAlliance(5);
    EXPECT_EQ(events.back(), "City.LeaveAlliance 5");
    EXPECT_EQ(Manager()->SceneCast<CityScene>(), city);

    // Popups: none created yet reaches nothing; a closed one is reached.
    events.clear();
    SceneHelper::AllianceFlagPreset::Changed();
    EXPECT_TRUE(events.empty());
    for (const char* name : {"P1", "P2"}) {
        auto* g = Motor::GameObject::Create(name);
        g->transform()->SetParent(city->PopupLayer()->transform(), false);
        g->AddComponent<MarchPopup>();
        g->SetActive(false);
    }
    SceneHelper::AllianceFlagPreset::Changed();
    // Popups are reached in the order in which they lie in the layer, here the order they were
    // added.
    EXPECT_EQ(events, (std::vector<std::string>{"P1.ChangedFlagPreset", "P2.ChangedFlagPreset"}));

    events.clear();
    city->PopupLayer()->transform()->GetChild(0)->GetComponent<MarchPopup>()->throws = true;
    // The exception passes through the fan-out to the caller and ends the round at the popup that
    // threw.
    EXPECT_THROW(SceneHelper::March::UpdateMarch(1), std::runtime_error);
    EXPECT_TRUE(events.empty());                // P2 was not reached
    SceneHelper::IncomingMarch::FinishAlert(3); // no implementer anywhere
}

TEST_F(SceneManagerTest, DialoguesOpenOnlyInAReadyHostScene) {
    // Opening a dialogue with no scene at all must be harmless.
    SceneHelper::OpenDialogueUI(nullptr); // no scene yet
    Manager()->ChangeScene<CityScene>();
    for (int i = 0; i < 20 && Manager()->IsChanging(); ++i)
        Frames(1);
    auto* city = dynamic_cast<CityScene*>(Manager()->CurrentScene());
    ASSERT_NE(city, nullptr);
    if (!city->ReadyToHandler) {
        SceneHelper::OpenDialogueUI(nullptr);
        EXPECT_EQ(city->dialoguesOpened, 0);
    }
    Frames(1);
    SceneHelper::OpenDialogueUI(nullptr);
    // The two earlier calls were dropped, so the host sees one dialogue.
    EXPECT_EQ(city->dialoguesOpened, 1);

    // The battle replay hosts no dialogues: nothing happens there.
    Manager()->ChangeScene<BattleReplayScene>();
    for (int i = 0; i < 20 && Manager()->IsChanging(); ++i)
        Frames(1);
    Frames(1);
    // The replay is ready here, so what keeps the dialogue away below is the missing host
    // interface and not the ready flag.
    ASSERT_NE(Manager()->SceneCast<BattleReplayScene>(), nullptr);
    SceneHelper::OpenDialogueUI(nullptr);
}

TEST_F(SceneManagerTest, LazyPopupsAndSceneCreation) {
    // An object named like the scene is taken over.
    auto* existing = Motor::GameObject::Create("CityScene");
    auto* city = Scene::Create<CityScene>(0);
    EXPECT_EQ(city->gameObject(), existing);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Created CityScene."));
    ASSERT_NE(city->MainLayer(), nullptr);
    EXPECT_EQ(city->Easel->transform()->name(), "[Easel]");
    EXPECT_EQ(city->MainLayer()->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(city->PopupLayer()->name(), "[PopupLayer]");

    int made = 0;
    // Replaces the loading of popups with one that counts, and names each object after the
    // requested path so the path can be checked.
    SceneServices::Current().LoadPopupUI = [&](std::string_view, std::string_view path,
                                               Motor::Transform* layer) {
        ++made;
        auto* g = Motor::GameObject::Create(std::string(path));
        g->transform()->SetParent(layer, false);
        return static_cast<Motor::Component*>(g->AddComponent<MarchPopup>());
    };
    std::string key;
    // The lookup writes the popup's class name into key even though no popup of that class is
    // defined.
    EXPECT_TRUE(city->ExistPopupLazy<MarchPopup>(key) == false);
    EXPECT_EQ(key, "MarchPopup");
    ASSERT_TRUE(city->GetPopupLazy("UIAbilityDetailPopup"));
    // A key can be defined once; the second attempt returns false and logs an error.
    EXPECT_FALSE(city->DefineLazyPopup("UIAbilityDetailPopup", [] { return nullptr; }));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Defined a Lazy<UIAbilityDetailPopup> already ."));

    // The purchase popup is not made by a resource refresh.
    city->Scene::UpdateResource();
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(city->PurchasePopup->IsValueCreated());
    // Asking for the value is what builds the popup, so the count moves from 0 to 1 here.
    ASSERT_NE(city->PurchasePopup->Value(), nullptr);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(city->PurchasePopup->Value()->name(), "UI_Prefabs/Common/Resource_Gain");

    // Main-layer events show and hide the layer.
    city->MainLayer()->RaiseMinimized();
    EXPECT_FALSE(city->MainLayer()->gameObject()->activeSelf());
    city->MainLayer()->RaiseRestored();
    EXPECT_TRUE(city->MainLayer()->gameObject()->activeSelf());

    city->Exit();
    // Leaving the scene also drops its lazy popups, so the lookup comes back empty.
    EXPECT_FALSE(city->GetPopupLazy("UIPurchasePopup"));
}

TEST_F(SceneManagerTest, TutorialMapLoadSendsEachFunnelOnce) {
    std::vector<std::string> funnels;
    SceneServices::Current().SendFunnel = [&](std::string_view step) { funnels.emplace_back(step); };
    // Gives the load a map scene to find, with one object in it.
    Motor::SceneManager::RegisterBuiltinScene("WorldMap",
                                              [](Motor::Scene) { Motor::GameObject::Create("Terrain"); });
    // Spreads the load over several frames so that it passes through the halfway point instead of
    // jumping to the end.
    Motor::SceneManager::SetLoadFrames(4);
    auto* scene = Scene::Create<WorldScene>(0);
    bool done = false;
    // The load is a coroutine and needs an active object to run it. The flag is a local of the
    // test, so the routine must finish before the test returns.
    struct Runner : Motor::Behaviour {
        Motor::Routine Run(Scene* s, bool* flag) {
            co_await s->LoadTutorialSceneAsset();
            *flag = true;
        }
    };
    auto* runner = Motor::GameObject::Create("Runner")->AddComponent<Runner>();
    runner->StartCoroutine(runner->Run(scene, &done));
    Frames(8);
    EXPECT_TRUE(done);
    // One step is sent at the start and one at the halfway mark. The frames that follow the mark
    // must not send the second again.
    EXPECT_EQ(funnels, (std::vector<std::string>{"worldmap loading", "worldmap loading50"}));
    EXPECT_EQ(Motor::SceneManager::GetActiveScene().name(), "WorldMap");
    // The load length is static and would slow the scene changes of later tests.
    Motor::SceneManager::SetLoadFrames(1);
}

} // namespace

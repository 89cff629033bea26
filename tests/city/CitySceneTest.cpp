// The city scene over the sample content: its start on the sample "Bg_City" with the player's buildings,
// the HUD and the bubble canvas; the building effects of the start; the scene events that reach it once it
// is ready; a training's collector end to end through the real queue manager; the wounded-troops watcher.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/assets/AssetAssist.h"
#include "app/assets/FixedObjectLoader.h"
#include "app/scenes/SceneHelper.h"
#include "app/scenes/SceneManager.h"
#include "app/scenes/UILayer.h"
#include "city/buildings/CityBuildingEffect.h"
#include "city/buildings/CityQueueAccess.h"
#include "city/buildings/QueueBuildingKinds.h"
#include "city/buildings/SlotModels.h"
#include "city/happenings/CityHappenings.h"
#include "city/happenings/CitySpecialEffects.h"
#include "city/queues/CityCollectors.h"
#include "city/scene/CityScene.h"
#include "city/scene/NotificationHasWonder.h"
#include "city/screens/CityBuildingScreens.h"
#include "city/screens/UICityHUD.h"
#include "core/Subscription.h"
#include "core/scene/Bridge.h"
#include "core/scene/SimpleEventManager.h"
#include "data/Cost.h"
#include "data/Guidance.h"
#include "data/Quest.h"
#include "engine/Animator.h"
#include "engine/Prefab.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "hud/GuidanceGoal.h"
#include "hud/HudScreenFactories.h"
#include "hud/HudScreens.h"
#include "hud/UIBaseHUD.h"
#include "hud/bubbles/BubbleIndicator.h"
#include "model/user/CityQueue.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserQuestComponent.h"
#include "model/user/UserWorldComponent.h"
#include "net/connection/Routes.h"
#include "tests/city/CityQueueFixture.h"
#include "tests/city/SampleCity.h"
#include "tests/support/ModelTesting.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::BubbleKey;
using Client::BubbleTypes;
using Client::BuildingModel;
using Client::CityScene;
using Fx = Client::BuildingModel::FxTypes;

// Each constant is a building's base ID, and the level is added to it: Castle + 2 is 1100102, the
// castle at level 2, and Barrack + 1 is 1110101, the barracks at level 1.
constexpr std::int32_t Castle = 1100100;
constexpr std::int32_t Academy = 1101300;
constexpr std::int32_t TradingPort = 1010300;
constexpr std::int32_t Barrack = 1110100; // the sample barracks, on a City slot
constexpr std::int32_t Farm = 1120100;
constexpr std::int32_t Infantry = 2201001; // 10 seconds a troop

// The fixture prepares the content and the player's buildings but does not start the scene. Each
// test first changes the user, the templates, the screen factories or the tables as it needs, then
// starts the city, so that the start itself meets those changes. Until then city is null.
class CitySceneTest : public CityQueueFixture {
protected:
    void SetUp() override {
        CityQueueFixture::SetUp();
        // A fatal assertion inside a called function ends only that function, so the set-up asks
        // after each step whether to go on. Without this it would build on a half-made fixture.
        if (HasFatalFailure()) return;
        SampleCity::Install(SampleContentDir());
        if (HasFatalFailure()) return;
        // The source is global and its function holds this fixture's address, which is why
        // TearDown has to take it back before the fixture goes.
        Client::Scenes::Model::SetCurrentUserSource([this] { return Hub().CurrentUser(); });
        // The keys are 500 plus the slot number, so 511 in the tests below is the building on slot
        // 11. Slots 12 and 22 stay empty here, and some tests rely on that.
        Place(1, 501, Castle + 2);
        Place(2, 502, Academy + 1);
        Place(4, 504, TradingPort + 1);
        Place(11, 511, Barrack + 1);
        Place(21, 521, Farm + 1);
    }
    // The factories, the way to the world map and the user source are global and would carry over
    // into the next test. What a test puts there may also refer to its own locals or to this
    // fixture, so all three are emptied first and the base fixture is torn down last.
    void TearDown() override {
        Client::HudScreenFactories::Current().Clear();
        CityScene::ChangeToWorld() = nullptr;
        Client::Scenes::Model::SetCurrentUserSource(nullptr);
        CityQueueFixture::TearDown();
    }

    // Placing again on the same slot with the same key changes that building's level, which is how
    // a test lowers the castle while the city runs.
    void Place(std::int32_t slotID, std::int32_t key, std::int32_t buildingID) {
        SampleCity::Place(*user, slotID, key, buildingID);
    }
    // The start is given Frame as the step it repeats. The result is also kept in city, which the
    // other helpers here read, so they may be called only after this one or after a test has set
    // city itself.
    CityScene* StartCity() {
        city = SampleCity::Start([this] { Frame(); });
        return city;
    }
    // The city's citizen's line once shown: it waits for its interval while the HUD is away, and shows as
    // soon as the HUD is back.
    Client::UIRandomDialogue* ShownCitizensLine() {
        EventArgs<> none;
        city->OnMainLayerMinimized(nullptr, none);
        // A frame counts as a thirtieth of a second, and the loop runs one second beyond the
        // interval: an interval of 5 would take 180 frames. The wait is then surely over, and only
        // the minimized layer still holds the line back.
        for (int frames = (Client::UIRandomDialogue::IntervalTime() + 1) * 30; frames > 0; --frames)
            Frame();
        city->OnMainLayerRestored(nullptr, none);
        for (int frames = 3; frames > 0; --frames)
            Frame();
        // This can be null when no dialogue was made, so callers check the pointer and Showing()
        // before they use it.
        return city->RandomDialogue();
    }
    // Null means that there is no such slot or that the slot has no model. A free building place
    // is a different case: it has a model, of the type EmptyBuildingModel.
    BuildingModel* ModelOn(std::int32_t slotID) const {
        Client::SlotModel* slot = (*city->Slots())[slotID];
        return slot != nullptr ? slot->GetBuildingModel() : nullptr;
    }

    CityScene* city = nullptr;
};

TEST_F(CitySceneTest, TheStartShowsEveryBuildingOnItsSlotAtItsLevelUnderTheHudAndItsBubbles) {
    // The event manager is shared and may already hold events, so the test takes the count before
    // the start and later expects exactly one more.
    const std::size_t eventsBefore = Client::SimpleEventManager::Instance()->Events().size();
    StartCity();
    // Assertions that fail inside StartCity do not stop the test by themselves. This check does,
    // before city is dereferenced, and the other tests that call StartCity repeat it for the same
    // reason.
    ASSERT_FALSE(HasFailure());

    Client::SlotModels* slots = city->Slots();
    ASSERT_NE(slots, nullptr) << "the slots of Bg_City";
    EXPECT_EQ(Client::SlotModels::Instance(), slots);
    const std::vector<std::pair<std::int32_t, std::int32_t>> standing = {
        {1, Castle + 2}, {2, Academy + 1}, {4, TradingPort + 1}, {11, Barrack + 1}, {21, Farm + 1}};
    // Both the slot and the level are checked, since the level is part of the ID: slot 1 must
    // carry 1100102, not just some castle.
    for (const auto& [slotID, id] : standing) {
        BuildingModel* model = ModelOn(slotID);
        ASSERT_NE(model, nullptr) << slotID;
        ASSERT_TRUE(model->Building()) << slotID;
        EXPECT_EQ(model->Building()->ID(), id) << "slot " << slotID << " at its level";
    }
    EXPECT_NE(dynamic_cast<Client::EmptyBuildingModel*>(ModelOn(12)), nullptr) << "an empty slot";

    // The HUD on the main layer, the bubble canvas sorted under it, the collectors on that canvas.
    Client::UIBaseHUD* hud = city->HUD();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->transform()->parent(), city->MainLayer()->transform());
    Client::BubbleIndicator* bubbles = city->Bubbles();
    ASSERT_NE(bubbles, nullptr);
    ASSERT_NE(bubbles->UICanvas(), nullptr);
    ASSERT_NE(hud->UICanvas(), nullptr);
    EXPECT_LT(bubbles->UICanvas()->sortingOrder(), hud->UICanvas()->sortingOrder());
    EXPECT_NE(city->Collectors(), nullptr);
    EXPECT_NE(city->Hooks(), nullptr);
    EXPECT_EQ(static_cast<Client::UIBaseHUD*>(city->CityHUD()), hud) << "the city's own HUD";
    // The five ring menus, by entry count less two; the 3-entry one in use.
    ASSERT_EQ(city->ContextMenus().size(), 5u);
    for (const auto& menu : city->ContextMenus())
        EXPECT_NE(menu.Get(), nullptr);
    // The index is the entry count less two, so the menu with 3 entries is at index 1.
    EXPECT_EQ(city->BuildingContextMenu.Get(), city->ContextMenus()[1].Get());

    // The buildings file their jobs with the manager, which is their queue access.
    EXPECT_EQ(Client::CityQueueAccess::Current(), Client::CityQueueManager::Instance());
    EXPECT_EQ(Client::SimpleEventManager::Instance()->Events().size(), eventsBefore + 1)
        << "the wounded-troops watcher";
    // The scene events reach the city now.
    EXPECT_EQ(Client::SceneManager::Instance()->GetHandlers<Client::Controller::ICollectorHandler>().front(),
              static_cast<Client::Controller::ICollectorHandler*>(city));
}

TEST_F(CitySceneTest, TheStartGivesQueueBuildingsTheEffectOfTheirQueue) {
    // One barracks trains (its job is adopted at the start), another stands idle.
    Place(12, 512, Barrack + 1);
    // The training is filed under key 511, the barracks on slot 11, before the scene exists.
    // Nothing in this test starts it through the queue manager, so the effect on slot 11 can only
    // come from the start having taken up the user's stored queue.
    user->Army().AddTraining(
        511, std::make_shared<Model::CityQueue>(1, Infantry, 10, user->Time(),
                                                std::make_shared<Model::Cost>(600, 0, 0, 0, 0), 0, false));
    StartCity();
    ASSERT_FALSE(HasFailure());
    // A missing model and a model without an effect both give nullopt. An empty optional compares
    // unequal to every effect type, so a missing effect shows up as a failed expectation and not
    // as a null access.
    auto effectOf = [&](std::int32_t slotID) -> std::optional<Fx> {
        BuildingModel* model = ModelOn(slotID);
        if (model == nullptr || model->CurrentEffect() == nullptr) return std::nullopt;
        return model->CurrentEffect()->Type();
    };
    EXPECT_EQ(effectOf(11), Fx::QueueStart) << "the training barracks";
    EXPECT_EQ(effectOf(12), Fx::QueueEmpty) << "the idle barracks";
    EXPECT_EQ(effectOf(21), std::nullopt) << "a farm has no queue effect";

    // Locks follow the castle's level; an empty slot is never locked.
    BuildingModel* port = ModelOn(4);
    ASSERT_NE(port, nullptr);
    EXPECT_FALSE(city->IsLockedBuilding(*port));
    // The castle drops from level 2 to level 1 with no restart of the scene, so the same port
    // model must now give the other answer: the lock is worked out from the user's present castle
    // and not kept from the start.
    Place(1, 501, Castle + 1);
    EXPECT_TRUE(city->IsLockedBuilding(*port)) << "the port unlocks at castle level 2";
    ASSERT_NE(dynamic_cast<Client::EmptyBuildingModel*>(ModelOn(22)), nullptr);
    EXPECT_FALSE(city->IsLockedBuilding(*ModelOn(22)));
}

TEST_F(CitySceneTest, AFinishedTrainingWaitsUnderItsCollectorWhoseTapCollectsTheTroops) {
    StartCity();
    ASSERT_FALSE(HasFailure());
    auto* barracks = dynamic_cast<Client::QueueBuildingModel*>(ModelOn(11));
    ASSERT_NE(barracks, nullptr);
    Client::CityQueueManager::Instance()->StartTraining(barracks, Infantry, 3); // 30 seconds
    ASSERT_TRUE(barracks->IsQueueing());
    // Three troops at 10 seconds each take 30 seconds; one second more puts the clock past the
    // end.
    Pass(31);

    EXPECT_FALSE(barracks->IsQueueing()) << "finished, waiting for its collection";
    // A finished job has two sides: the barracks no longer counts as queueing, while the manager
    // keeps the entry under the building's key until the troops are collected. The collector
    // depends on that entry, and it is gone only after the tap below.
    ASSERT_NE(Client::CityQueueManager::Instance()->GetProcessor(511), nullptr) << "the entry stays";
    Client::UIBubble* collector =
        city->Bubbles()->Find(BubbleKey{barracks->OwnSlotModel(), BubbleTypes::Functional});
    ASSERT_NE(collector, nullptr) << "the collector over the barracks' slot";

    // The requests recorded so far are dropped, so the list compared below holds only what the tap
    // sends: one request and no other.
    front->Clear();
    // The count is taken before the tap and compared as a difference, so the test does not depend
    // on how many troops the sample user owns.
    const std::int32_t before = user->Army().GetTroopCount(Infantry);
    city->Bubbles()->InvokeCallback(collector);
    EXPECT_EQ(Routes(), std::vector<std::string>{std::string(Routes::Training::CompleteTraining.Name)});
    EXPECT_EQ(user->Army().GetTroopCount(Infantry), before + 3);
    EXPECT_EQ(Client::CityQueueManager::Instance()->GetProcessor(511), nullptr);
}

// The sample quests: 2000001 to 2000003 open at once, their show orders 1 to 3.
class CitySceneTipTest : public CitySceneTest {
protected:
    // Call this before StartCity. Of the three quests, 2000001 is barred from the tip, and 2000002
    // and 2000003 share show order 2, so the stored order decides between them. The tip is
    // therefore 2000002 first, and 2000003 once that one is gone.
    void WithTipQuests() {
        std::vector<std::shared_ptr<Model::Quest>> rows;
        for (const int32_t id : {2000001, 2000002, 2000003}) {
            // The row is copied before it is changed, so the quest that Get hands out keeps its
            // own flag and order.
            auto row = std::make_shared<Model::Quest>(*Model::Quest::Get(id));
            rows.push_back(row);
        }
        rows[0]->SetExposeTip(false); // the first by show order never shows in the tip
        rows[2]->SetShowOrder(2);     // the same order as 2000002, stored after it
        // The changed rows go into the table before the user's main quests are added, so the
        // quests are added against the new tip flag and show orders.
        tables.Extend<Model::Quest>("Quest", rows);
        user->Quest().AddMainQuests();
    }
    // As a member of the fixture this lives through the whole test and its TearDown, so the
    // changed rows stay in place for as long as the city may look at them.
    ScopedTables tables;
};

TEST_F(CitySceneTipTest, TheTipShowsTheFirstTipQuestByShowOrder) {
    WithTipQuests();
    StartCity();
    ASSERT_FALSE(HasFailure());
    Client::UICityHUD* hud = city->CityHUD();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->CurrentQuestFactor(), nullptr);
    EXPECT_EQ(hud->CurrentQuestFactor()->Desc, Model::Quest::Get(2000002)->Desc());
    EXPECT_EQ(hud->CurrentQuestFactor()->MaxCount, Model::Quest::Get(2000002)->Value());
}

TEST_F(CitySceneTipTest, DuringTheTutorialTheTipStaysHidden) {
    WithTipQuests();
    // The phase is set before the start, so the start's own update of the tip already runs under
    // the tutorial.
    user->General().SetTutorialPhase(3);
    StartCity();
    ASSERT_FALSE(HasFailure());
    Client::UICityHUD* hud = city->CityHUD();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->CurrentQuestFactor(), nullptr);
    // Asking for an update directly shows that the tutorial really holds the tip back, and not
    // merely that nobody has updated it yet.
    city->UpdateTip();
    EXPECT_EQ(hud->CurrentQuestFactor(), nullptr) << "nothing while the tutorial runs";
    // The group may be missing from the HUD, and then the empty quest factor above is the whole
    // check.
    if (Motor::GameObject* tip = hud->GroupTip()) {
        EXPECT_FALSE(tip->activeSelf());
    }
}

// The quest binder as the city reaches it: a claimable watcher whose values the test sets, and the quest
// screens' completions raised by the test.
class ScriptedQuestBind : public MonoObject, public Client::HudScreens::IQuestUIBind {
public:
    class Watcher : public Client::ISimpleExpireEvent {
    public:
        bool IsLoop() override { return true; }
        // The values a test sets are compared with those last reported, and the callback runs only
        // on a difference. From 0 and false, setting count to 3 calls changed(0, 3, false) once;
        // the next pass finds nothing new and returns false.
        bool UpdateExpire() override {
            if (count == reportedCount && daily == reportedDaily) return false;
            // The trait tells which value moved: 0 for the count alone, 1 for the daily flag
            // alone, 2 for both. The early return above has ruled out the case where neither did.
            const int32_t trait = count != reportedCount && daily != reportedDaily ? 2
                                  : count != reportedCount                         ? 0
                                                                                   : 1;
            // The values are noted before the callback runs, so a pass started from within it
            // would not report the same change again.
            reportedCount = count;
            reportedDaily = daily;
            changed(trait, count, daily);
            return true;
        }
        RewardableChanged changed;
        int32_t count = 0, reportedCount = 0;
        bool daily = false, reportedDaily = false;
    };

    void SetupMainPopup() override {}
    void SetupDailyPopup() override {}
    std::shared_ptr<Client::ISimpleExpireEvent> MakeRewardableEvent(RewardableChanged changed) override {
        // The binder shares the watcher with the caller, so a test can change its values later. A
        // second call would replace it, and the test would then reach only the newer one.
        watcher = std::make_shared<Watcher>();
        watcher->changed = std::move(changed);
        // The opening state is reported at once, marked as both values changed. It equals the
        // watcher's initial reported values, 0 and false, so the first pass after it stays silent.
        watcher->changed(2, 0, false);
        return watcher;
    }
    Subscription SubscribeCompleteQuest(std::function<void()> completed) override {
        // The event passes a sender and arguments that the caller's function does not take, so a
        // small wrapper drops them. The function is moved into the wrapper's capture by copy, and
        // the returned subscription stands for that one registration.
        return CompleteQuest.Subscribe([completed](void*, EventArgs<>&) { completed(); });
    }
    // The handlers run inside this call, so a test can look at their result straight away without
    // a frame in between.
    void Complete() {
        EventArgs<> args;
        CompleteQuest(this, args);
    }
    std::shared_ptr<Watcher> watcher;
    EventHandler<> CompleteQuest;
};

TEST_F(CitySceneTipTest, TheQuestBadgeFollowsTheClaimableQuestsAndACompletionMovesTheTipOn) {
    // The factory is registered under the type's name before the start, because the start already
    // asks the quest binder for its watcher.
    Client::HudScreenFactories::Current().Register(
        "QuestUIBind", [](const Client::HudScreenLoad& load) -> Motor::Component* {
            return Client::AssetAssist::CreateInstance<ScriptedQuestBind>("QuestUIBind", load.parent);
        });
    WithTipQuests();
    StartCity();
    ASSERT_FALSE(HasFailure());
    // Value() gives the screen the city holds. The cast yields null if that is not the scripted
    // binder, for instance when the name registered above no longer matches the one the city asks
    // for.
    auto* bind = dynamic_cast<ScriptedQuestBind*>(city->QuestUI->Value());
    ASSERT_NE(bind, nullptr);
    ASSERT_NE(bind->watcher, nullptr) << "the start inserts the claimable watcher";
    Client::UICityHUD* hud = city->CityHUD();
    ASSERT_NE(hud, nullptr);
    // The path follows the sample HUD's hierarchy name by name. Renaming or moving one of these
    // nodes makes Find return null, and the assertion below reports it.
    Motor::Transform* badge =
        hud->transform()->Find("Group_Bottom/Group_Common/Group_Menu/01_btn/Num_Count/Text");
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->gameObject()->activeSelf()) << "nothing to claim";

    // Setting the value does nothing by itself. The next frame runs the watcher, which sees 3
    // against the reported 0 and calls back into the HUD.
    bind->watcher->count = 3;
    Frame();
    EXPECT_TRUE(badge->gameObject()->activeSelf()) << "three quests to claim";
    bind->watcher->count = 0;
    Frame();
    EXPECT_FALSE(badge->gameObject()->activeSelf());

    // The tip's quest claimed on the quest screen: the tip moves on to the next tip quest.
    ASSERT_NE(hud->CurrentQuestFactor(), nullptr);
    EXPECT_EQ(hud->CurrentQuestFactor()->Desc, Model::Quest::Get(2000002)->Desc());
    // The quest leaves the user's list before the completion is raised, because the tip is chosen
    // anew from the quests that remain. In the other order 2000002 would still be there to be
    // chosen.
    user->Quest().mainQuests->Remove(2000002);
    bind->Complete();
    ASSERT_NE(hud->CurrentQuestFactor(), nullptr);
    EXPECT_EQ(hud->CurrentQuestFactor()->Desc, Model::Quest::Get(2000003)->Desc());
}

TEST_F(CitySceneTest, AHidingPopupSwitchesTheMainLayersCanvasesAndTheLordsLevelUpQueuesItsShow) {
    StartCity();
    ASSERT_FALSE(HasFailure());
    Motor::Canvas* hud = city->HUD()->UICanvas();
    Motor::Canvas* bubbles = city->Bubbles()->UICanvas();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(bubbles, nullptr);
    EventArgs<> none;
    // The layer's handlers are called directly with no sender, so no popup has to be opened to
    // hide and restore the main layer.
    city->OnMainLayerMinimized(nullptr, none);
    EXPECT_FALSE(hud->enabled());
    EXPECT_FALSE(bubbles->enabled());
    city->OnMainLayerRestored(nullptr, none);
    EXPECT_TRUE(hud->enabled());
    EXPECT_TRUE(bubbles->enabled());

    ASSERT_NE(city->SceneFx(), nullptr) << "made by the start";
    // The start may have queued the castle's show (its shown level lags); an unknown trigger adds nothing.
    const std::size_t before = city->SceneFx()->ProcessList().size();
    city->OnHudSceneFxTrigger(static_cast<CityScene::HudSceneFxTrigger>(7));
    EXPECT_EQ(city->SceneFx()->ProcessList().size(), before) << "an unknown trigger does nothing";
    city->OnHudSceneFxTrigger(CityScene::HudSceneFxTrigger::LevelUpLord);
    city->OnHudSceneFxTrigger(CityScene::HudSceneFxTrigger::LevelUpLord);
    // A show can be waiting in the list or already be the one in progress, so both places are
    // counted. Looking at the list alone would miss a show that has been taken up.
    const std::size_t queued =
        city->SceneFx()->ProcessList().size() + (city->SceneFx()->ProcessingEffect() ? 1 : 0);
    EXPECT_EQ(queued, 1u) << "one lord show, queued once";
}

TEST_F(CitySceneTest, AReturningBanishedPlayerIsToldOnceAndTheServerThatItWasShown) {
    AddSampleTemplate("UI_Prefabs/Common/Popup_Basic");
    UI().ResetPopupTable();
    // The banishment is set before the start, since the notice belongs to the start of the scene.
    user->General().SetBanishedTime(now);
    StartCity();
    ASSERT_FALSE(HasFailure());
    // The start puts the time back to MinValue. That mark is what makes the second call to
    // ShowBanishedNotice further down send nothing.
    EXPECT_EQ(user->General().BanishedTime(), DateTime::MinValue);
    Client::CommonPopupBase* top = UI().StackTop();
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(top->Factor() && top->Factor()->popupData);
    EXPECT_EQ(top->Factor()->popupData->ID(), "SubDormantUserReturn");
    // Only this one route is counted, because the start may send other requests that do not matter
    // here.
    const auto shown = [this] {
        const auto routes = Routes();
        return std::count(routes.begin(), routes.end(), std::string("City/ShownBanishedPopup"));
    };
    EXPECT_EQ(shown(), 1);
    city->ShowBanishedNotice();
    Frame();
    EXPECT_EQ(shown(), 1) << "told once per banishment";
}

TEST_F(CitySceneTest, ARandomDialogueWaitsForTheHudAndTheNextFollowsItsSlideOutAfterThePause) {
    Motor::RegisterAnimatorType();
    AddSampleTemplate(Client::UIRandomDialogue::AssetPath);
    Client::CityBuildingScreens::Register(Client::HudScreenFactories::Current());
    StartCity();
    ASSERT_FALSE(HasFailure());
    // Seconds become frames at 30 a second. The added half rounds to the nearest frame, so 0.1
    // gives 3 and 0.4 gives 12 even when the product falls a hair short of a whole number.
    const auto runSeconds = [this](double seconds) {
        for (int frames = static_cast<int>(seconds * 30.0 + 0.5); frames > 0; --frames)
            Frame();
    };
    const auto showing = [this] {
        return city->RandomDialogue() != nullptr && city->RandomDialogue()->Showing();
    };
    const int interval = Client::UIRandomDialogue::IntervalTime();
    const int duration = Client::UIRandomDialogue::DurationTime();
    // The test later runs for the interval less one second, which is a real wait only when the
    // interval is longer than a second.
    ASSERT_GT(interval, 1);
    EventArgs<> none;
    city->OnMainLayerMinimized(nullptr, none);
    // The whole interval goes by with the HUD hidden, so time no longer holds the line back. That
    // is why a tenth of a second is enough after the HUD returns.
    runSeconds(interval + 1.0);
    EXPECT_FALSE(showing()) << "not while the HUD is hidden";
    city->OnMainLayerRestored(nullptr, none);
    runSeconds(0.1);
    ASSERT_TRUE(showing()) << "once the HUD is back";
    const std::string line = city->RandomDialogue()->Text();
    EXPECT_TRUE(line == "Fine weather for the harvest!" ||
                line == "Did you see the dragon fly over the walls?" || line == "The market is busy today.")
        << line;
    // Over a citizen at the screen's edge the bubble moves in, whole on the screen; in the top corner, under
    // the HUD's top bar, it has no clear place and is out of sight until its speaker walks back.
    Client::UIRandomDialogue* dialogue = city->RandomDialogue();
    for (const auto& [edge, seen] :
         {std::pair(Motor::Vector3(5000, 0, 0), true), std::pair(Motor::Vector3(-5000, 5000, 0), false)}) {
        // The position is copied into the function, which the dialogue keeps calling after this
        // turn of the loop has ended. The speaker's real place is ignored, so the test alone
        // decides where the line would stand.
        dialogue->WorldToCanvas = [at = edge](Motor::Vector3) { return at; };
        Frame();
        // The bubble's parent serves as the screen area. If the bubble is missing, the canvas
        // stays null too, so the single assertion below covers both.
        auto* bubble = dynamic_cast<Motor::RectTransform*>(dialogue->transform()->Find("Box"));
        auto* canvas = bubble != nullptr ? dynamic_cast<Motor::RectTransform*>(bubble->parent()) : nullptr;
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(bubble->gameObject()->activeInHierarchy(), seen) << "at " << edge.x << "," << edge.y;
        if (!seen) continue;
        const Motor::Rect drawn = Motor::RectTransformUtility::WorldRect(*bubble);
        const Motor::Rect screen = Motor::RectTransformUtility::WorldRect(*canvas);
        // Half a unit is allowed on each side for rounding in the floating-point layout.
        EXPECT_TRUE(drawn.xMin() >= screen.xMin() - 0.5f && drawn.xMax() <= screen.xMax() + 0.5f &&
                    drawn.yMin() >= screen.yMin() - 0.5f && drawn.yMax() <= screen.yMax() + 0.5f)
            << "the bubble stands past the screen's edge at " << edge.x << "," << edge.y;
    }
    // Back at the clear place at the edge, where it slides in again.
    dialogue->WorldToCanvas = [](Motor::Vector3) { return Motor::Vector3(5000, 0, 0); };
    Frame();
    Frame();

    // The sample bubble slides out (its clip "RoamerTalk_Out") and is hidden at the end of the slide.
    Motor::Transform* box = city->RandomDialogue()->transform()->Find("Box");
    auto* slide = box != nullptr ? box->GetComponent<Motor::Animator>() : nullptr;
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->currentStateName(), "RoamerTalk_In");
    // The loop ends as soon as the slide-out begins, so the checks after it are timed from that
    // moment. The frame limit, one second beyond the duration, keeps a line that never leaves from
    // hanging the test.
    for (int frames = (duration + 1) * 30; frames > 0 && slide->currentStateName() != "RoamerTalk_Out";
         --frames)
        Frame();
    EXPECT_TRUE(showing()) << "still up while it slides out";
    EXPECT_EQ(slide->currentStateName(), "RoamerTalk_Out");
    runSeconds(0.4);
    EXPECT_FALSE(showing()) << "hidden at the end of its slide-out";
    // With the 0.4 seconds above, this reaches 0.6 seconds short of the interval, counted from the
    // slide-out. For an interval of 10 that is 9.4 seconds, and the 1.5 seconds that follow make
    // it 10.9.
    runSeconds(interval - 1.0);
    EXPECT_FALSE(showing()) << "the pause runs from the slide-out";
    runSeconds(1.5);
    EXPECT_TRUE(showing()) << "the next one";
    runSeconds(1.0);
    EXPECT_TRUE(showing()) << "the next one stays up: the last slide-out's trigger is gone";
    EXPECT_EQ(slide->currentStateName(), "RoamerTalk_In");
}

// A citizen's line over a speaker off the screen's edge stands inside the screen, and steps off a place it
// is told to stand clear of (the HUD's buttons) rather than stand behind it.
TEST_F(CitySceneTest, ACitizensLineStandsInsideTheScreenAndClearOfTheHud) {
    Motor::RegisterAnimatorType();
    AddSampleTemplate(Client::UIRandomDialogue::AssetPath);
    Client::CityBuildingScreens::Register(Client::HudScreenFactories::Current());
    StartCity();
    ASSERT_FALSE(HasFailure());
    Client::UIRandomDialogue* dialogue = ShownCitizensLine();
    ASSERT_TRUE(dialogue != nullptr && dialogue->Showing());
    auto* box = dynamic_cast<Motor::RectTransform*>(dialogue->Box());
    ASSERT_NE(box, nullptr);
    const Motor::Rect screen = Motor::RectTransformUtility::WorldRect(*dialogue->RectTransform());
    // The city's own HUD aside (its buttons stand where the sample puts them).
    ASSERT_TRUE(dialogue->ClearOf) << "the city gives the line its HUD to stand clear of";
    dialogue->ClearOf = nullptr;
    dialogue->WorldToCanvas = [](Motor::Vector3) { return Motor::Vector3(-5000.0f, 0.0f, 0.0f); };
    Motor::GameObject* speaker = Motor::GameObject::Create("Citizen");
    // The test shows a line of its own over its own speaker, so it depends neither on the citizens
    // walking about nor on which line was picked at random.
    dialogue->Show(speaker->transform(), "The market is busy today.");
    Frame();
    const Motor::Rect edge = Motor::RectTransformUtility::WorldRect(*box);
    // The margin is a share of the screen's width: a share of 0.02 on a width of 1000 would ask
    // for 20 units.
    const float margin = Client::UIRandomDialogue::EdgeMargin * screen.width;
    EXPECT_NEAR(edge.xMin(), screen.xMin() + margin, 1.0f)
        << "inside the screen's edge by a margin, neither past it nor flush with it";
    dialogue->WorldToCanvas = [](Motor::Vector3) { return Motor::Vector3(5000.0f, 0.0f, 0.0f); };
    Frame();
    EXPECT_NEAR(Motor::RectTransformUtility::WorldRect(*box).xMax(), screen.xMax() - margin, 1.0f)
        << "the right edge the same";
    // The speaker goes back to the left, because the column below is built from the place the box
    // took there.
    dialogue->WorldToCanvas = [](Motor::Vector3) { return Motor::Vector3(-5000.0f, 0.0f, 0.0f); };
    Frame();
    // The column starts at the screen's left edge, is 0.3 of the box wide and twice as high, with
    // the same vertical middle. For a box from 100 to 140 it runs from 80 to 160, so a small step
    // up or down does not clear it.
    const Motor::Rect column(screen.x, edge.y - 0.5f * edge.height, 0.3f * edge.width, 2.0f * edge.height);
    dialogue->ClearOf = [column] { return std::vector<Motor::Rect>{column}; };
    Frame();
    const Motor::Rect beside = Motor::RectTransformUtility::WorldRect(*box);
    EXPECT_FALSE(beside.Overlaps(column));
    EXPECT_GE(beside.xMin(), screen.xMin() - 1.0f);
    EXPECT_LE(beside.xMax(), screen.xMax() + 1.0f);
}

// A citizen's line whose speaker stands under a happening's icon steps beside the icon, where the icon
// printed over its words.
TEST_F(CitySceneTest, ACitizensLineStandsClearOfAHappeningsIcon) {
    Motor::RegisterAnimatorType();
    AddSampleTemplate(Client::UIRandomDialogue::AssetPath);
    AddSampleTemplate(Client::UIHappeningCanvas::AssetPath);
    Client::CityBuildingScreens::Register(Client::HudScreenFactories::Current());
    StartCity();
    ASSERT_FALSE(HasFailure());
    Client::UIRandomDialogue* dialogue = ShownCitizensLine();
    ASSERT_TRUE(dialogue != nullptr && dialogue->Showing());
    auto* box = dynamic_cast<Motor::RectTransform*>(dialogue->Box());
    ASSERT_NE(box, nullptr);
    ASSERT_NE(city->Happenings(), nullptr);
    Client::UIHappeningCanvas* happenings = city->Happenings()->GetHappeningCanvas();
    ASSERT_NE(happenings, nullptr);
    // The icon stands over the castle on slot 1. Its tap does nothing, as only its place matters
    // here.
    happenings->Attach(ModelOn(1), Model::ControlTrait::repeat, [] {});
    Client::UIHappeningIcon* icon = happenings->IconOf(ModelOn(1), Model::ControlTrait::repeat);
    ASSERT_NE(icon, nullptr);
    Frame();
    ASSERT_TRUE(icon->gameObject()->activeInHierarchy());
    // The area is read after a frame has run, so that the icon has been laid out over its
    // building.
    const Motor::Rect iconArea = Motor::RectTransformUtility::WorldRect(*icon->RectTransform());

    // The speaker's place put where the line's middle falls on the icon's, the city's own places to stand
    // clear of kept.
    const auto cityClearOf = dialogue->ClearOf;
    // With nothing to stand clear of, the line stays exactly where it is put. That is needed to
    // measure it and then to lay it over the icon on purpose.
    dialogue->ClearOf = nullptr;
    Motor::GameObject* speaker = Motor::GameObject::Create("Citizen");
    Motor::Vector3 at;
    // The position is captured by reference, so assigning to it later moves the speaker without
    // installing a new function.
    dialogue->WorldToCanvas = [&at](Motor::Vector3) { return at; };
    dialogue->Show(speaker->transform(), "Did you see the dragon fly over the walls?");
    Frame();
    const Motor::Rect origin = Motor::RectTransformUtility::WorldRect(*box);
    ASSERT_GT(origin.width, 0.0f);
    // These factors turn world distances into the canvas's own units. A box 300 units wide that
    // measures 150 in the world gives 2, so a gap of 40 between the middles becomes a shift of 80.
    const float unitsX = box->sizeDelta().x * box->localScale().x / origin.width;
    const float unitsY = box->sizeDelta().y * box->localScale().y / origin.height;
    at = Motor::Vector3((iconArea.center().x - origin.center().x) * unitsX,
                        (iconArea.center().y - origin.center().y) * unitsY, 0.0f);
    Frame();
    // The overlap is a precondition: if the line missed the icon anyway, the check after the
    // city's places are restored would prove nothing.
    ASSERT_TRUE(Motor::RectTransformUtility::WorldRect(*box).Overlaps(iconArea)) << "the line over the icon";
    dialogue->ClearOf = cityClearOf;
    Frame();
    ASSERT_FALSE(dialogue->Covered());
    EXPECT_FALSE(Motor::RectTransformUtility::WorldRect(*box).Overlaps(iconArea))
        << "the line beside the icon, not under it";
}

TEST_F(CitySceneTest, TheStartWaitsForTheScenesFixedDecoration) {
    auto* loader = Motor::GameObject::Create("FixedObjects")->AddComponent<FixedObjectLoader>();
    // The prefabs are handed to the loader before the scene starts, each as a minimal text such as
    // {"name": "Rock"}. The loader has no part in StartCity beyond being in the scene, so its
    // three children show that the city waited for it.
    for (const char* name : {"Rock", "Fence", "Well"})
        loader->InsertLoadedPrefabs(Motor::Prefab::Parse(std::string(R"({"name": ")") + name + "\"}", name));
    StartCity();
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(city->ReadyToHandler);
    EXPECT_EQ(loader->transform()->childCount(), 3) << "every fixed object is made before the city opens";
}

TEST_F(CitySceneTest, TheWaysOutLeaveTheirValuesInTheBridgeForTheWorldMap) {
    std::vector<bool> changes; // true: the tutorial's world
    // The function records into a local of this test, so it must not outlive the test; it is
    // emptied further down, and again by TearDown.
    CityScene::ChangeToWorld() = [&](bool tutorial) { changes.push_back(tutorial); };
    StartCity();
    ASSERT_FALSE(HasFailure());
    Client::Bridge& bridge = Client::SceneManager::Instance()->Bridge;
    user->World().SetCityLocation(Model::World::Coordinate(10, 20));

    // The HUD's world button: the tutorial's world while the tutorial runs.
    EventArgs<> none;
    city->HUD()->ClickMoveToWorldButton(nullptr, none);
    // Phase 3 counts as a running tutorial, so the same button now asks for the tutorial's world
    // and the second entry is true.
    user->General().SetTutorialPhase(3);
    city->HUD()->ClickMoveToWorldButton(nullptr, none);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    user->General().SetTutorialPhase(8);

    // A camera move and a moved city: the newer value replaces the older.
    EventArgs<Model::World::Coordinate> first(Model::World::Coordinate(1, 2)),
        second(Model::World::Coordinate(3, 4));
    city->OnWorldCameraMove(first);
    city->OnWorldCameraMove(second);
    // Both moves write under one key, so a single value comes back, and it is the later one.
    Client::BridgeValue camera = bridge.Return(Client::BridgeTrait::CacheWorldCamraMoveCoordinate);
    ASSERT_NE(camera.Get<Model::World::Coordinate>(), nullptr);
    EXPECT_EQ(camera.Get<Model::World::Coordinate>()->ToString(), "(3, 4)");
    city->MoveCityComplete(Model::World::Coordinate(5, 6));
    Client::BridgeValue moved = bridge.Return(Client::BridgeTrait::MovedRandomUserCastle);
    ASSERT_NE(moved.Get<Model::World::Coordinate>(), nullptr);
    EXPECT_EQ(moved.Get<Model::World::Coordinate>()->ToString(), "(5, 6)");
    // Five changes in all: two from the button, two from the camera moves and one from the moved
    // city.
    EXPECT_EQ(changes.size(), 5u);
    CityScene::ChangeToWorld() = nullptr;

    // Without a world map to go to, the city stays and nothing fails.
    city->OnClickMoveToWorld();
    EXPECT_EQ(changes.size(), 5u);
}

// A guidance pointing at a named target at step 4 of goal 31's quest 500.
class StandInCityGuidance : public Motor::Behaviour, public Client::HudScreens::IGuidanceProcessor {
public:
    void StartGuidance(void*, std::int32_t, std::int32_t, std::int32_t) override {}
    void Check(Motor::Component*) override {}
    void UpdateLastInputTime() override {}
    void FingerCallNow() override {}
    void SetHudGuidanceTracker(Client::GuidanceTracker*) override {}
    void CheckGuide() override {}
    bool GuidanceActive() const override { return true; }
    // Goal, quest and step are fixed at 31, 500 and 4, so the only thing a test varies is the
    // target's name. The value handed over must then read 31,500,5.
    std::int32_t GuidanceGoalValue() const override { return 31; }
    std::int32_t GuidanceQuestKey() const override { return 500; }
    std::int32_t GuidanceStep() const override { return 4; }
    std::string CurrentTargetName() const override { return target; }
    WorldObjectHint HintWorldObject(std::int32_t, std::int32_t) const override { return {}; }
    // This is empty until a test fills it, and can be changed between clicks while the city runs.
    std::string target;
};

TEST_F(CitySceneTest, TheWorldButtonAGuidancePointsAtHandsTheGuidancesNextStepToTheWorldMap) {
    Client::HudScreenFactories::Current().Register(
        "GuidanceProcessor", [](const Client::HudScreenLoad& load) -> Motor::Component* {
            return load.parent->gameObject()->AddComponent<StandInCityGuidance>();
        });
    CityScene::ChangeToWorld() = [](bool) {};
    user->General().SetTutorialPhase(8);
    StartCity();
    ASSERT_FALSE(HasFailure());
    auto* guidance = dynamic_cast<StandInCityGuidance*>(city->GuidanceProcessor());
    ASSERT_NE(guidance, nullptr);
    Client::Bridge& bridge = Client::SceneManager::Instance()->Bridge;
    EventArgs<> none;

    // The name is built by the same function as the guidance's own target names, so the test does
    // not spell out their format.
    guidance->target = Model::GuidanceTarget::GetName(Model::GuidanceTargetTrait::Button, "Quest");
    city->HUD()->ClickMoveToWorldButton(nullptr, none);
    EXPECT_FALSE(bridge.Exist(Client::BridgeTrait::GuidanceStep)) << "a guidance elsewhere stays in the city";

    guidance->target = Model::GuidanceTarget::GetName(Model::GuidanceTargetTrait::Button, "World");
    city->HUD()->ClickMoveToWorldButton(nullptr, none);
    // The click on the matching target leaves the goal in the bridge with the step moved on by
    // one, from 4 to 5, while goal and quest stay as they were.
    Client::BridgeValue handed = bridge.Return(Client::BridgeTrait::GuidanceStep);
    ASSERT_NE(handed.Get<Client::GuidanceGoal>(), nullptr);
    EXPECT_EQ(handed.Get<Client::GuidanceGoal>()->ToString(), "31,500,5") << "the step after the button's";
}

// The alliance screens' binder as the city's refreshes reach it.
class RecordingAllianceBind : public MonoObject, public Client::HudScreens::IAllianceUIBind {
public:
    void RequestUI() override {}
    void OpenGift() override {}
    void OpenGift(std::int32_t) override {}
    void ReceiveGift(std::int32_t) override {}
    void UpdateTerritory() override {}
    void UpdateAllianceMember() override {}
    void UpdateAllianceSupportList() override {}
    bool IsOpenAllianceUI() const override { return false; }
    void CloseWhenOpen() override {}
    std::int32_t NotifyCount() const override { return 0; }
    // Only the calls the refresh test is about are recorded, in the order they arrive, and this
    // one with its argument. OnUpdateDiplomacies takes none, so the 77 passed to the city does not
    // show in the list.
    void UpdateResearch(std::int32_t id) override { calls.push_back("research " + std::to_string(id)); }
    void OnUpdateUnion() override { calls.emplace_back("union"); }
    void OnUpdateDiplomacies() override { calls.emplace_back("diplomacies"); }
    void SupportAll() override { calls.emplace_back("support all"); }
    void RequestAllianceSimpleList(const std::vector<std::int32_t>&) override {
        calls.emplace_back("simple list");
    }
    std::vector<std::string> calls;
};

TEST_F(CitySceneTest, ScreensAreMadeOnFirstUseAndRefreshesNeverMakeThem) {
    // The record keeps its own strings for the type and path, so it stays readable after the load
    // request it was taken from is gone.
    struct Made {
        std::string type, path;
        Motor::Transform* parent;
        Client::HudScreenLoadKind kind;
    };
    std::vector<Made> made;
    auto& factories = Client::HudScreenFactories::Current();
    for (const char* type : {"UIBuildingInfo", "UICastleLevelUpPopup"})
        factories.Register(type, [&made](const Client::HudScreenLoad& load) -> Motor::Component* {
            // One factory serves both screens and takes the type from the request, so the order of
            // the entries in made is the order in which the screens were first used.
            made.push_back({std::string(load.popupType), std::string(load.path), load.parent, load.kind});
            return Client::AssetAssist::CreateInstance<MonoObject>(std::string(load.popupType), load.parent);
        });
    factories.Register("AllianceUIBind", [](const Client::HudScreenLoad& load) -> Motor::Component* {
        return Client::AssetAssist::CreateInstance<RecordingAllianceBind>("AllianceUIBind", load.parent);
    });
    StartCity();
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(made.empty()) << "nothing is made by the start";
    EXPECT_NE(city->GetPopupLazy("UIPopupAcademyUpgrade"), nullptr) << "a table entry";
    EXPECT_EQ(city->GetPopupLazy("UIBuildingInfo"), nullptr) << "a field only";

    ASSERT_NE(city->BuildingInfo, nullptr);
    Motor::Component* info = city->BuildingInfo->Value();
    ASSERT_NE(info, nullptr);
    // The second access must return the same component without running the factory again, so made
    // still has one entry.
    EXPECT_EQ(city->BuildingInfo->Value(), info);
    ASSERT_EQ(made.size(), 1u) << "made once";
    EXPECT_EQ(made[0].path, "UI_Prefabs/Building/Building_Common/Building_Info");
    EXPECT_EQ(made[0].parent, city->PopupLayer()->transform());
    EXPECT_EQ(made[0].kind, Client::HudScreenLoadKind::Popup);
    Motor::Component* show = city->CastleLevelUpPopup->Value();
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(made[1].kind, Client::HudScreenLoadKind::UI);
    EXPECT_FALSE(show->gameObject()->activeSelf()) << "deactivated at once";

    // The alliance refreshes reach only a binder that was made.
    city->UpdateUnion();
    // IsValueCreated asks without making the screen; reading Value() here would create it and
    // spoil the check.
    EXPECT_FALSE(city->AllianceUI->IsValueCreated());
    // This first use makes the binder. The refresh sent before it is not made up for later, so the
    // recorded calls begin with the research.
    auto* bind = dynamic_cast<RecordingAllianceBind*>(city->AllianceUI->Value());
    ASSERT_NE(bind, nullptr);
    city->UpdateAllianceResearch(5);
    city->UpdateUnion();
    city->UpdateDiplomacies(77);
    EXPECT_EQ(bind->calls, (std::vector<std::string>{"research 5", "union", "diplomacies"}));
}

TEST_F(CitySceneTest, SceneEventsWaitForTheReadyCity) {
    // The scene is made by hand and not with StartCity, because the test has to look at it after a
    // single frame, while it is still getting ready.
    city = Client::Scene::Create<CityScene>(0);
    Client::SceneManager::Instance()->SetCurrentScene(city);
    Frame();
    ASSERT_FALSE(city->ReadyToHandler);
    // Not ready: the fan-out passes the city by.
    EXPECT_TRUE(Client::SceneManager::Instance()
                    ->GetHandlers<Client::Controller::IConstructionControlHandler>()
                    .empty());
    // The wait is limited to 100 frames, so a city that never becomes ready fails the assertion
    // below and does not hang the test.
    for (int frame = 0; frame < 100 && !city->ReadyToHandler; ++frame)
        Frame();
    ASSERT_TRUE(city->ReadyToHandler);

    BuildingModel* barracks = ModelOn(11);
    ASSERT_NE(barracks, nullptr);
    // No job was started for this barracks, so its new effect comes from the event alone, found by
    // the building key 511.
    Client::SceneHelper::Construction::QueueStart(511);
    ASSERT_NE(barracks->CurrentEffect(), nullptr);
    EXPECT_EQ(barracks->CurrentEffect()->Type(), Fx::QueueStart);
    // A key the city does not show changes nothing.
    Client::SceneHelper::Construction::QueueFinish(999);
    EXPECT_EQ(barracks->CurrentEffect()->Type(), Fx::QueueStart);
}

TEST(NotificationHasWonderTest, AttachesOnEveryNewWoundedCountAndRetriesARefusal) {
    std::int32_t wounded = 0;
    std::vector<bool> answers;
    int calls = 0;
    Client::NotificationHasWonder watcher(
        [&] {
            // Each attempt takes the next prepared answer from the front, and with none left it
            // accepts. A row that lists no answers therefore means that an attempt, if there is
            // one, succeeds.
            const bool answer = answers.empty() ? true : answers.front();
            if (!answers.empty()) answers.erase(answers.begin());
            ++calls;
            return answer;
        },
        [&] { return wounded; });
    EXPECT_TRUE(watcher.IsLoop());
    struct Case {
        std::int32_t wounded;
        std::vector<bool> answers;
        int calls; // total so far
        std::int32_t noted;
    };
    const Case cases[] = {
        {0, {}, 0, 0},      // none wounded: nothing
        {5, {false}, 1, 0}, // refused: not noted
        {5, {}, 2, 5},      // tried again, noted
        {5, {}, 2, 5},      // the same count: nothing
        {3, {}, 3, 3},      // fewer, but another count
        {0, {}, 3, 3},      // healed: nothing
    };
    // One watcher goes through all the rows, so each row builds on the one before and their order
    // matters. A refusal at 5 raises the calls to 1 and leaves the noted count at 0, which is why
    // the next row with 5 tries again and brings them to 2 and 5.
    for (const Case& c : cases) {
        wounded = c.wounded;
        answers = c.answers;
        // The result is false in each row, even when the attempt succeeds, so success can be read
        // only from the calls and the noted count.
        EXPECT_FALSE(watcher.UpdateExpire());
        EXPECT_EQ(calls, c.calls) << "at " << c.wounded;
        EXPECT_EQ(watcher.NotedCount(), c.noted) << "at " << c.wounded;
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

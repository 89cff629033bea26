// The city's queue hooks and collectors over a stand-in of the city scene: the queue effects, level tags
// and context menu; the collectors' bubbles and their taps; and the jail's one pending check.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/Model.h"
#include "city/queues/CityCollectors.h"
#include "city/queues/CityQueueHooks.h"
#include "city/queues/ICityQueueSite.h"
#include "core/TimeHelper.h"
#include "data/DataLoader.h"
#include "data/VipLevelData.h"
#include "engine/GameObject.h"
#include "hud/bubbles/BubbleIndicator.h"
#include "model/user/Captive.h"
#include "model/user/Hero.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserAuctionComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserJailComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserVipComponent.h"
#include "net/connection/Routes.h"
#include "platform/FunnelManager.h"
#include "tests/city/CityQueueFixture.h"
#include "tests/support/ModelTesting.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::BubbleIndicator;
using Client::BubbleKey;
using Client::BubbleTypes;
using Client::CityBuildingKind;
using Client::QueueEffect;
using Strings = std::vector<std::string>;

// Calls the hooks and the collectors directly against a Site that answers lookups from its maps
// and writes the commands it watches, in order, to one list of calls. A test fills the maps,
// raises an event or attaches a collector, compares the list and clears it before the next step.
// Bubbles are found by slot model plus bubble type, and InvokeCallback plays the tap. A tap that
// completes a queue goes through Site to the real manager and on to the recording front, so one
// test can check both ends. Time moves through Pass, which also runs the scheduler.
constexpr int32_t Infantry = 2201001;
constexpr int32_t Barracks = 1020001;
constexpr int32_t Jail = 1020009;
constexpr int32_t Plain = 1020010; // a building without a queue progress effect
constexpr int32_t Ship = 1020011;
constexpr int32_t Advisor = 1020012;
constexpr int32_t Clinic = 1020013;

// Keeps each effect it is given instead of just the latest, so setting the same effect twice shows
// as two entries.
class Building : public Client::IQueueHookBuilding {
public:
    explicit Building(bool effect) : effect(effect) {}
    bool HasQueueProgressEffect() const override { return effect; }
    void SetQueueEffect(QueueEffect value) override { effects.push_back(value); }
    bool effect;
    std::vector<QueueEffect> effects;
};

// The city scene as the hooks and collectors see it.
class Site : public Client::ICityQueueSite {
public:
    // Null stands for a building the city does not show. The pointer leads into the map, whose
    // nodes stay where they are when other keys are added.
    Client::IQueueHookBuilding* FindBuilding(int32_t key) override {
        const auto found = buildings.find(key);
        return found != buildings.end() ? &found->second : nullptr;
    }
    Client::Scenes::Model* FindBuildingSlot(int32_t key) override {
        const auto found = slots.find(key);
        return found != slots.end() ? found->second : nullptr;
    }
    // A kind that the test did not register gives key 0. No slot is stored under 0, so such a
    // building is absent for the slot lookup too.
    int32_t FindBuildingKey(CityBuildingKind kind) override {
        const auto found = kinds.find(kind);
        return found != kinds.end() ? found->second : 0;
    }
    // Logged first and then passed to the real manager, so a tap changes the queue and sends its
    // route as it would in the city.
    void CompleteQueue(int32_t key) override {
        calls.push_back("CompleteQueue " + std::to_string(key));
        Client::CityQueueManager::Instance()->CompleteQueue(key);
    }
    void UpdateLevelTag() override { calls.emplace_back("UpdateLevelTag"); }
    // One menu at most is open, named by its building key; 0 means that it is closed.
    bool ContextMenuShows(int32_t key) override { return menuOn == key; }
    // Closing resets the key, so a later event on the same building no longer finds the menu open
    // and the log holds one hide.
    void HideContextMenu() override {
        calls.emplace_back("HideContextMenu");
        menuOn = 0;
    }
    void UpdateCityForest() override { calls.emplace_back("UpdateCityForest"); }
    void NotifyCastleCompleted() override { calls.emplace_back("NotifyCastleCompleted"); }
    void LevelUpCastle() override { calls.emplace_back("LevelUpCastle"); }
    void OpenJail() override { calls.emplace_back("OpenJail"); }
    void CompleteWakeupBuilding(int32_t troopID) override {
        calls.push_back("Wakeup " + std::to_string(troopID));
    }
    void UpdateProfile() override { calls.emplace_back("UpdateProfile"); }
    void ReloadClinicEffect() override { calls.emplace_back("ReloadClinicEffect"); }
    void OpenMainQuest() override { calls.emplace_back("OpenMainQuest"); }
    void OpenClinic() override { calls.emplace_back("OpenClinic"); }
    // The slot the gold flies from is dropped; the tests compare the amount alone.
    void FlyGold(Client::Scenes::Model*, int32_t gold) override {
        calls.push_back("FlyGold " + std::to_string(gold));
    }
    // The side effects on the scene's own screens and figures are not what these tests watch.
    void OfferTrainingCollection(int32_t, const std::function<void()>&) override {}
    void MarkCureComplete() override {}
    void PlayWakeupAnimation() override {}
    bool HasCureCompleteTroops() override { return false; }
    // Runs the completion at once, so whatever follows the animation happens within the same call.
    void DestroySoulstone(int32_t, const std::function<void()>& complete) override { complete(); }
    void OpenGatherReport() override { calls.emplace_back("OpenGatherReport"); }
    void OpenDailyQuest() override { calls.emplace_back("OpenDailyQuest"); }
    void OpenAllianceGift() override { calls.emplace_back("OpenAllianceGift"); }
    void OpenNomination() override { calls.emplace_back("OpenNomination"); }

    // Buildings and slots are separate on purpose: Plain has a building but no slot, while Jail,
    // Ship, Advisor and Clinic have a slot but no building.
    std::map<int32_t, Building> buildings;
    std::map<int32_t, Client::Scenes::Model*> slots;
    std::map<CityBuildingKind, int32_t> kinds;
    int32_t menuOn = 0;
    Strings calls;
};

class CityQueueHooksTest : public CityQueueFixture {
protected:
    void SetUp() override {
        CityQueueFixture::SetUp();
        // A fatal assertion in the base set-up ends that function alone, so the failure has to be
        // asked for here before its objects are used.
        if (HasFatalFailure()) return;
        AddSampleTemplate(BubbleIndicator::AssetPath);
        indicator = Open<BubbleIndicator>(BubbleIndicator::AssetPath);
        // Fatal, because the indicator is dereferenced below to build the collectors.
        ASSERT_NE(indicator, nullptr);
        site.buildings.emplace(Barracks, Building(true));
        site.buildings.emplace(Plain, Building(false));
        for (const int32_t key : {Barracks, Jail, Ship, Advisor, Clinic})
            site.slots[key] = Motor::GameObject::Create("Slot " + std::to_string(key))
                                  ->AddComponent<Client::Scenes::Model>();
        collectors = std::make_unique<Client::CityCollectors>(site, *indicator);
    }
    void TearDown() override {
        // The collectors go first, while the screen, the user and the scheduler they worked with
        // are still there.
        collectors.reset();
        CityQueueFixture::TearDown();
    }
    // Puts a captive in the user's jail whose extraction falls due the given seconds after the
    // fixture's current time. It tells no collector, so a test has to call CheckJailCollector
    // itself.
    std::shared_ptr<Model::Captive> Captive(int32_t owner, int32_t extractionInSeconds) {
        auto captive = std::make_shared<Model::Captive>(owner, 0, std::nullopt, std::nullopt, 5, nullptr, now,
                                                        TimeSpan::FromTicks(TimeSpan::TicksPerDay), 0);
        captive->SetGemExtractionTime(now.AddSeconds(extractionInSeconds));
        user->Jail().Add(captive);
        return captive;
    }

    Site site;
    BubbleIndicator* indicator = nullptr;
    std::unique_ptr<Client::CityCollectors> collectors;
};

TEST_F(CityQueueHooksTest, QueueEventsSetTheEffectOfBuildingsThatHaveOne) {
    Client::CityQueueHooks hooks(site);
    hooks.QueueStart(999);
    hooks.QueueFinish(999);
    EXPECT_TRUE(site.calls.empty()) << "a building the city does not show changes nothing";

    // Plain is found but has no progress effect, so its effect list stays empty while the start
    // still refreshes the tags.
    hooks.QueueStart(Plain);
    EXPECT_TRUE(site.buildings.at(Plain).effects.empty());
    EXPECT_EQ(Strings{"UpdateLevelTag"}, site.calls) << "the level tags are refreshed all the same";

    site.calls.clear();
    // With the menu open on Plain, the events of Barracks must leave it open. The start adds the
    // one tag refresh and the finish adds no call at all.
    site.menuOn = Plain;
    hooks.QueueStart(Barracks);
    hooks.QueueFinish(Barracks);
    EXPECT_EQ(Strings{"UpdateLevelTag"}, site.calls) << "the menu shows another building";
    site.menuOn = Barracks;
    hooks.QueueFinish(Barracks);
    hooks.QueueComplete(Barracks);
    hooks.QueueCancel(Barracks);
    // Two finishes were raised, so the finish effect stands twice. The cancel puts the building
    // back to the empty effect.
    EXPECT_EQ(
        (std::vector<QueueEffect>{QueueEffect::QueueStart, QueueEffect::QueueFinish, QueueEffect::QueueFinish,
                                  QueueEffect::QueueComplete, QueueEffect::QueueEmpty}),
        site.buildings.at(Barracks).effects);
    // The tag refresh is still the one from the start: finish, complete and cancel add none. The
    // menu closes once over the three events, since hiding it resets menuOn.
    EXPECT_EQ((Strings{"UpdateLevelTag", "HideContextMenu"}), site.calls);
}

TEST_F(CityQueueHooksTest, ACompletedCastleSendsItsFunnelStepAndShowsTheLevelUp) {
    Client::CityQueueHooks hooks(site);
    site.menuOn = Barracks;
    hooks.Complete(Plain, false);
    EXPECT_EQ(Strings{"UpdateLevelTag"}, site.calls) << "the menu is compared by building key";

    site.calls.clear();
    // The castle flag adds the forest, the notification and the level-up ahead of the two steps
    // that follow for other buildings too. The order is compared as well.
    hooks.Complete(Barracks, true);
    EXPECT_EQ((Strings{"UpdateCityForest", "NotifyCastleCompleted", "LevelUpCastle", "UpdateLevelTag",
                       "HideContextMenu"}),
              site.calls);
    // Searched through the whole list, so steps sent earlier do not matter. At castle level 1 the
    // text would be "Castle 1Lv".
    const auto& sent = Client::FunnelManager::Instance().SentFunnels();
    const std::string step = "Castle " + std::to_string(user->City().CastleLevel()) + "Lv";
    EXPECT_NE(std::find(sent.begin(), sent.end(), step), sent.end());

    site.calls.clear();
    hooks.CompletedWakeup();
    EXPECT_EQ((Strings{"Wakeup " + std::to_string(user->City().WakeupTroopID()), "UpdateProfile"}),
              site.calls);
    site.calls.clear();
    // The clinic's effect is reloaded when there are wounded troops; one is enough, as the second
    // call shows.
    hooks.UpdateHealModelFx();
    EXPECT_TRUE(site.calls.empty()) << "no wounded troops";
    user->Army().AddWoundedTroops(Infantry, 1);
    hooks.UpdateHealModelFx();
    EXPECT_EQ(Strings{"ReloadClinicEffect"}, site.calls);

    // Level 4 stands for the levels without an event. EXPECT_STREQ accepts a null expectation and
    // then passes only if the result is null too.
    const struct {
        int32_t level;
        const char* event;
    } table[] = {
        {3, "CONTENT COMPLETE 1"}, {4, nullptr}, {5, "CONTENT COMPLETE 2"}, {10, "CONTENT COMPLETE 3"}};
    for (const auto& row : table)
        EXPECT_STREQ(row.event, Client::CityQueueHooks::CastleAdsEvent(row.level)) << row.level;
}

TEST_F(CityQueueHooksTest, TheTrainingCollectorGoesOnTheBuildingAndItsTapCollects) {
    ViewLog view(Barracks);
    // Ten troops of 10 seconds end after 100, so the 101 seconds below leave a finished job
    // waiting for its collection.
    manager->StartTraining(&view, Infantry, 10);
    Pass(101);
    // The finish event went to the recorder in the popup layer, not to these collectors, so no
    // bubble exists until the test attaches one. The key 1020008 has no slot and adds none.
    collectors->AttachTrainingCollector(Barracks + 7); // not in the city: nothing
    EXPECT_TRUE(indicator->Bubbles().empty());
    collectors->AttachTrainingCollector(Barracks);
    auto* bubble = indicator->Find({site.slots.at(Barracks), BubbleTypes::Functional});
    ASSERT_NE(bubble, nullptr);
    // Drops the route of the start, so that the single call counted below is the one the tap
    // sends.
    front->Clear();
    // The tap runs through the site's CompleteQueue to the manager, which sends the completion;
    // the bubble then hides.
    indicator->InvokeCallback(bubble);
    EXPECT_EQ(Strings{"CompleteQueue 1020001"}, site.calls);
    ASSERT_EQ(1u, front->Calls().size());
    EXPECT_EQ(Routes::Training::CompleteTraining.Name, front->Last().route);
    EXPECT_TRUE(bubble->IsHide());
}

TEST_F(CityQueueHooksTest, TheJailKeepsOneCheckAtTheEarliestExtraction) {
    // The jail is looked up by its kind, so the key must be registered before the first check.
    site.kinds[CityBuildingKind::Jail] = Jail;
    Captive(501, 600);
    Captive(502, 300);
    // Counted relative to what is already scheduled, so other tasks in the scheduler do not
    // disturb the test.
    const int32_t before = TaskScheduler().Count();
    collectors->CheckJailCollector();
    collectors->CheckJailCollector();
    collectors->CheckJailCollector();
    EXPECT_EQ(before + 1, TaskScheduler().Count()) << "one pending check, however often it runs";
    // Of the extractions at 600 and 300 seconds the earlier one sets the check, although its
    // captive was added second.
    EXPECT_EQ(now.AddSeconds(300).Ticks(), TaskScheduler().GetEndTicks(collectors->JailCheckTask()));
    // A new captive shows its bubble; its tap opens the jail.
    auto* bubble = indicator->Find({site.slots.at(Jail), BubbleTypes::None});
    ASSERT_NE(bubble, nullptr);
    EXPECT_FALSE(bubble->IsHide());
    indicator->InvokeCallback(bubble);
    EXPECT_EQ(Strings{"OpenJail"}, site.calls);

    // The check fires at 300 seconds. The other captive is due at 600, which is 600 - 301 = 299
    // seconds from the clock that Pass has just moved.
    Pass(301);
    EXPECT_EQ(before + 1, TaskScheduler().Count());
    EXPECT_EQ(now.AddSeconds(299).Ticks(), TaskScheduler().GetEndTicks(collectors->JailCheckTask()))
        << "the check ran and waits for the next extraction";

    // The jail is emptied without telling the collectors, so the next check has to drop the
    // pending task and hide the bubble.
    user->Jail().Clear();
    collectors->CheckJailCollector();
    EXPECT_EQ(before, TaskScheduler().Count()) << "no captive: no check";
    EXPECT_TRUE(bubble->IsHide());
}

TEST_F(CityQueueHooksTest, TheCityStartShowsWhatWaitsAndTheShipsTapTakesTheGold) {
    site.kinds[CityBuildingKind::TradingShip] = Ship;
    site.kinds[CityBuildingKind::Advisor] = Advisor;
    site.kinds[CityBuildingKind::Clinic] = Clinic;
    ViewLog view(Barracks);
    manager->StartTraining(&view, Infantry, 10);
    Pass(101);
    user->Auction().returnedCash = 300;
    // Read before the tap, so the returned cash can be checked as a difference.
    const int32_t gold = user->Inventory().Gold();
    collectors->LoadCollectIcon();
    auto* ship = indicator->Find({site.slots.at(Ship), BubbleTypes::Notify});
    ASSERT_NE(ship, nullptr);
    // The job's entry was already waiting when the icons were loaded, so the collector comes from
    // the queue's state and not from an event.
    EXPECT_NE(indicator->Find({site.slots.at(Barracks), BubbleTypes::Functional}), nullptr)
        << "the finished training's collector";
    // The clinic has both a kind and a slot here, so the missing bubble means that there is
    // nothing to collect, not that the building was not found.
    EXPECT_EQ(nullptr, indicator->Find({site.slots.at(Clinic), BubbleTypes::Functional})) << "nothing healed";

    front->Clear();
    indicator->InvokeCallback(ship);
    ASSERT_EQ(1u, front->Calls().size());
    EXPECT_EQ(Routes::Auction::RetrieveCash.Name, front->Last().route);
    // The amount sent, the gold added and the gold shown flying must all be the same 300.
    EXPECT_EQ(300, front->Last().Arg<int32_t>(0));
    EXPECT_EQ(gold + 300, user->Inventory().Gold());
    EXPECT_TRUE(ship->IsHide()) << "the ship's tap hides its notify bubble itself";
    EXPECT_EQ(Strings{"FlyGold 300"}, site.calls);

    // The quests' bubble follows the count; the wounded bubble waits while a healing runs.
    collectors->CheckQuestBubbles(2);
    auto* quest = indicator->Find({site.slots.at(Advisor), BubbleTypes::HoldingSecond});
    ASSERT_NE(quest, nullptr);
    // A count of zero hides the bubble but does not destroy it, so the pointer found above can
    // still be asked.
    collectors->CheckQuestBubbles(0);
    EXPECT_TRUE(quest->IsHide());
    // The result is true while no healing runs, even with no wounded troops yet. Once the
    // treatment below has started, the same call gives false.
    EXPECT_TRUE(collectors->AttachNotificationHasWounderCollector());
    user->Army().AddWoundedTroops(Infantry, 5);
    Client::CityQueueManager::TroopMap troops;
    troops.Add(Infantry, 5);
    ViewLog clinic(Clinic);
    indicator->DetachImmediately({site.slots.at(Clinic), BubbleTypes::Functional});
    manager->StartTreatment(&clinic, &troops);
    EXPECT_FALSE(collectors->AttachNotificationHasWounderCollector());
    EXPECT_TRUE(indicator->Find({site.slots.at(Clinic), BubbleTypes::Functional})->IsHide());
}

TEST_F(CityQueueHooksTest, TheNominationBubbleNeedsAHeroAndAnOpenSeat) {
    constexpr int32_t Hall = 1020014;
    constexpr int32_t Aldric = 1401001; // a sample hero family
    // The set-up makes no slot for the hall. It must exist before the key below is built, because
    // at() throws for a key it does not hold.
    site.slots[Hall] = Motor::GameObject::Create("Hall")->AddComponent<Client::Scenes::Model>();
    site.kinds[CityBuildingKind::HallOfHero] = Hall;
    const BubbleKey key{site.slots.at(Hall), BubbleTypes::Notify};
    ScopedTables tables;
    // The status value set below belongs to this modifier, so its row goes into the table first.
    tables.Extend<Model::Modifier>(
        "Modifier", {ModifierRow(Model::ModifierTrait::UnlockCouncilSlotValue, Model::CalculateUnit::Value)});
    // The value 5 opens five council seats, numbered 0 to 4 in the loop further down.
    user->Status().UpdateValue(Model::ModifierTrait::UnlockCouncilSlotValue, 1, 5);
    collectors->RefreshEmptyNominationBubble();
    EXPECT_EQ(nullptr, indicator->Find(key)) << "no hero to nominate";

    auto hero = std::make_shared<Model::Hero>(Aldric, 1, 1, 0, user.get());
    // The hero has to be available for a seat; the status is set by hand because no game flow
    // created this hero.
    hero->status = Model::HeroStatus::Normal;
    user->Hero().Add(hero);
    collectors->RefreshEmptyNominationBubble();
    ASSERT_NE(nullptr, indicator->Find(key));
    EXPECT_FALSE(indicator->Find(key)->IsHide());

    // Five seats taken of five: no bubble, though the hero could be nominated.
    for (int32_t seat = 0; seat < 5; ++seat)
        user->Hero().SetNomination(900 + seat, seat);
    // The seats went to the ids 900 to 904, none of them the user's hero, so he is still without a
    // seat and the full council alone hides the bubble.
    collectors->RefreshEmptyNominationBubble();
    EXPECT_TRUE(indicator->Find(key)->IsHide());

    // The membership's final seat makes a sixth: open again.
    auto levels = Model::DataLoader::Load<Model::VipLevelData>("VipLevel");
    // Only the rows of level 1 are changed, the level the user is given below; the others go back
    // into the table as they were loaded.
    for (auto& level : levels) {
        if (level->level != 1) continue;
        auto unlock = std::make_shared<Model::VipModifier>();
        FieldOf<Model::ModifierTrait>(*unlock, "ModifierTrait") =
            Model::ModifierTrait::UnlockFinalCouncilSlot;
        FieldOf<int32_t>(*unlock, "ModifierValue") = 1;
        // The list is optional. An empty one is made only where it is missing, so modifiers that
        // the level already has are kept.
        if (!level->vipLevelTrait) level->vipLevelTrait.emplace();
        level->vipLevelTrait->push_back(unlock);
    }
    // The changed rows must be in the table before the refresh reads the membership. Five seats
    // plus the final one make six, with five taken.
    tables.Replace<Model::VipLevelData>("VipLevel", levels);
    user->Vip().SetLevel(1);
    collectors->RefreshEmptyNominationBubble();
    EXPECT_FALSE(indicator->Find(key)->IsHide()) << "the final seat is free";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

/*
 * Stands one building at a time in a small city and checks what its model does with the jobs the
 * player already holds. A test first puts a queue into the player's or city's state, then calls
 * Standing, which places the building, builds the slots and returns the model. The starts the
 * model asks for are recorded in `queues`, and the job names shown on its gauge in `gauge`. A
 * start with target 0 means that a stored job was adopted. Since the building takes up its job
 * while it is being set up, the state has to be in place before Standing is called.
 */
#include <memory>
#include <string>
#include <vector>

#include "city/buildings/CityBuildingEffect.h"
#include "city/buildings/QueueBuildingKinds.h"
#include "city/buildings/SlotModels.h"
#include "core/SkarvoException.h"
#include "data/Translator.h"
#include "model/user/CityQueue.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserTreatmentComponent.h"
#include "tests/city/CityModelsFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::SlotModel;
using Client::SlotModels;
using Fx = Client::BuildingModel::FxTypes;

// Sample families standing in for the kinds the factory makes by family id.
constexpr std::int32_t Academy = 1101300;
constexpr std::int32_t Clinic = 1101100;
constexpr std::int32_t Wakeup = 1102400;
constexpr std::int32_t Soulstone = 1102300;
constexpr std::int32_t CastleWall = 1100600;
constexpr std::int32_t Forge = 1101400;
constexpr std::int32_t Infantry1 = 4010101;

class QueueBuildingKindsTest : public CityModelsFixture {
protected:
    void SetUp() override {
        CityModelsFixture::SetUp();
        if (HasFatalFailure()) return;
        WithLevels(Academy, 3, 0, Clinic);
        WithLevels(Academy, 3, 0, Wakeup);
        WithLevels(Academy, 3, 0, Soulstone);
        WithLevels(Academy, 3, 0, CastleWall);
        WithLevels(Academy, 3, 0, Forge);
        // A fixed delay of 1 second makes the idle effect predictable: a wait of 1.1 seconds is
        // enough to see it. The source is static, so TearDown has to reset it for other tests.
        Client::CityBuildingFxQueueEmpty::DelaySource() = [] { return 1.0f; };
    }
    void TearDown() override {
        Client::CityBuildingFxQueueEmpty::DelaySource() = nullptr;
        CityModelsFixture::TearDown();
    }
    // Runs whole frames until the time is covered, so a wait may overshoot by up to about one
    // frame; the waits in the tests keep a wider margin than that.
    void Seconds(float seconds) {
        for (float t = 0; t < seconds; t += FrameSeconds)
            Frame();
    }
    // The job starts at the player's present time and has no cost attached.
    std::shared_ptr<Model::CityQueue> Queue(std::int32_t target) {
        return std::make_shared<Model::CityQueue>(9, target, 1, Player().Time(), nullptr, 0, false);
    }
    // Returns null when the factory made another kind of model, so callers assert on the result
    // first. `slots` is overwritten here; a test that calls this twice destroys the old city
    // before the second call.
    template <class T> T* Standing(std::int32_t buildingID, std::int32_t key = 77) {
        Place(2, key, buildingID);
        slots = MakeCity({2});
        slots->SetSummaryAction([this](SlotModel*, const std::string& name) { gauge.push_back(name); },
                                [](SlotModel*) {});
        return dynamic_cast<T*>((*slots)[2]->GetBuildingModel());
    }

    SlotModels* slots = nullptr;
    std::vector<std::string> gauge;
};

TEST_F(QueueBuildingKindsTest, TheWakeupBuildingStartsOnlyAfterTheTutorialAndAdoptsARunningWakeup) {
    struct Case {
        const char* what;
        int tutorialPhase;
        bool running;
        std::vector<std::int32_t> targets; // of the wake-up starts
    };
    const std::vector<Case> cases = {
        {"tutorial not finished", 3, false, {}},
        {"no wake-up running: a new one", 8, false, {1}},
        {"a wake-up running: adopted", 8, true, {0}},
    };
    for (const auto& c : cases) {
        // The recorders are shared by the passes, so leftovers of one case would be counted in the
        // next.
        queues.starts.clear();
        gauge.clear();
        Player().General().SetTutorialPhase(c.tutorialPhase);
        // Null also removes the queue a former case stored. The running queue has target 1 while
        // its adoption is recorded with target 0, so the two cannot be confused.
        FieldOf<std::shared_ptr<Model::CityQueue>>(City(), "wakeupQueue") = c.running ? Queue(1) : nullptr;
        auto* wakeup = Standing<Client::WakeupModel>(Wakeup + 1);
        ASSERT_NE(wakeup, nullptr) << c.what;
        std::vector<std::int32_t> targets;
        for (const auto& start : queues.starts)
            if (start.kind == "wakeup") targets.push_back(start.target);
        EXPECT_EQ(targets, c.targets) << c.what;
        // With no expected start the gauge must stay empty; with one start it gets exactly one
        // name.
        EXPECT_EQ(gauge.size(), c.targets.size()) << c.what << ": the gauge shows only with a job";
        EXPECT_NE(wakeup->AnimatorAssist(), nullptr);
        EXPECT_EQ(ExceptionCode::CityInvalidBuildingKey, CodeOf([&] { wakeup->GetSupportMessage(0); }));
        // Destroyed at once, not at the end of a frame, because the next pass builds a new city in
        // the same slot.
        Motor::Object::DestroyImmediate(slots->gameObject());
        queues.jobs.clear();
    }
}

TEST_F(QueueBuildingKindsTest, TheClinicKeepsItsHealedFlagBrieflyAndIdlesOnWoundedTroops) {
    Player().Army().AddWoundedTroops(Infantry1, 5);
    FieldOf<std::shared_ptr<Model::CityQueue>>(Player().Treatment(), "queue") = Queue(0);
    auto* clinic = Standing<Client::ClinicModel>(Clinic + 1);
    ASSERT_NE(clinic, nullptr);
    ASSERT_EQ(queues.starts.size(), 1u);
    EXPECT_EQ(queues.starts[0].kind, "treatment");

    // The bubble raises the flag; it stays while the timer is stopped and falls 0.3 s after collection.
    clinic->HasCureCompleteTroops = true;
    // A full second is well past the 0.3 second limit, which shows that raising the flag does not
    // start the timer.
    Seconds(1.0f);
    EXPECT_TRUE(clinic->HasCureCompleteTroops);
    clinic->CompleteQueue();
    EXPECT_EQ(queues.completed, std::vector<std::int32_t>{77});
    // 0.2 seconds are short of the 0.3 and the next 0.2 make 0.4, so the two checks lie on either
    // side of the limit.
    Seconds(0.2f);
    EXPECT_TRUE(clinic->HasCureCompleteTroops);
    Seconds(0.2f);
    EXPECT_FALSE(clinic->HasCureCompleteTroops);

    // Idle with wounded troops waiting: the healing idle effect; healed and reloaded: the row's own.
    clinic->ChangeEffect(Fx::QueueEmpty);
    Seconds(1.1f);
    EXPECT_EQ(clinic->CurrentEffect()->Key(), "QueueVacantHealing");
    // The effect depends on the wounded troops at the time it is loaded, so after removing them it
    // takes a reload and another delay to change.
    Player().Army().RemoveWoundedTroops(Infantry1, 5);
    clinic->ReloadCurrentEffect();
    Seconds(1.1f);
    EXPECT_EQ(clinic->CurrentEffect()->Key(), "Fx_QueueEmpty");
    // The healing effect must also be switched off, or both would be visible together.
    EXPECT_FALSE(clinic->PullEffect("QueueVacantHealing")->ActiveSelf());
}

TEST_F(QueueBuildingKindsTest, TheSoulstoneDiesOutOfTheDirectoryAndTheCastleWallHasNoParade) {
    Player().Hero().StartEventQueue(Queue(0));
    auto* soulstone = Standing<Client::SoulstoneModel>(Soulstone + 1);
    ASSERT_NE(soulstone, nullptr);
    ASSERT_EQ(queues.starts.size(), 1u);
    EXPECT_EQ(queues.starts[0].kind, "summon");
    EXPECT_EQ(queues.starts[0].target, 0);

    int destroyed = 0;
    soulstone->Destroyed.Add([&](Client::Scenes::Model*) { ++destroyed; });
    soulstone->DestroySelf();
    EXPECT_EQ(destroyed, 1);
    // The game object can still be reached after DestroySelf but is inactive; the slot itself is
    // emptied by RemoveSoulstone below.
    EXPECT_FALSE(soulstone->gameObject()->activeSelf());
    slots->RemoveSoulstone();
    EXPECT_EQ((*slots)[2], nullptr);
    EXPECT_TRUE(slots->All().empty());
    EXPECT_EQ(slots->FindSlotModel<Client::SoulstoneModel>(), nullptr);
    slots->RemoveSoulstone(); // none left: nothing happens

    // Counts a call to any of the three movement methods, so no way of starting a parade goes
    // unnoticed.
    struct Parade : MonoObject, Client::ITroopParadePath {
        int calls = 0;
        void StartMovement(Model::TroopCategory, std::int32_t, std::int32_t) override { ++calls; }
        void StartMovement() override { ++calls; }
        void InsertMovementModelCount(Model::TroopCategory, std::int32_t, std::int32_t) override { ++calls; }
    };
    Motor::Object::DestroyImmediate(slots->gameObject());
    auto* wall = Standing<Client::CastleWallModel>(CastleWall + 1, 78);
    ASSERT_NE(wall, nullptr);
    // A real path is attached to the slot, so the count of 0 comes from the wall's own behaviour
    // and not from having nowhere to march.
    auto* parade = Motor::GameObject::Create("Parade")->AddComponent<Parade>();
    (*slots)[2]->SetReviewPath(parade);
    wall->StartReviewTroops(Infantry1, 10);
    EXPECT_EQ(parade->calls, 0);
    EXPECT_EQ(wall->TroopTrait(), Model::TroopTrait::Golem);
    EXPECT_EQ(wall->SliderMaxModifier(), Model::ModifierTrait::TrainGolemCountValue);
}

TEST_F(QueueBuildingKindsTest, TheForgeAdoptsAStoredCraftAndNamesItsJob) {
    // No craft stored: nothing is started.
    auto* forge = Standing<Client::ForgeModel>(Forge + 1);
    ASSERT_NE(forge, nullptr);
    EXPECT_TRUE(queues.starts.empty());
    EXPECT_TRUE(gauge.empty());
    Motor::Object::DestroyImmediate(slots->gameObject());

    // The stored queue carries the recipe id 2610201 as its target, while the start is recorded
    // with 0: the id stays with the queue and is not requested again.
    Player().Equipment().SetCraft(Queue(2610201), nullptr);
    forge = Standing<Client::ForgeModel>(Forge + 1);
    ASSERT_NE(forge, nullptr);
    ASSERT_EQ(1u, queues.starts.size());
    EXPECT_EQ("craft", queues.starts[0].kind);
    EXPECT_EQ(0, queues.starts[0].target) << "adopted, not requested";
    EXPECT_EQ(1, queues.setInvokers);
    // The expected text goes through the translator too, so the check does not depend on the
    // language loaded.
    EXPECT_EQ(std::vector<std::string>{Localization::Translator::Get("$$대장간")}, gauge)
        << "the crafting label";
    EXPECT_EQ(Localization::Translator::Get("$$즉시 완료"), forge->GetShortenName(0, 0));
    EXPECT_EQ(Localization::Translator::Get("$$골드를 사용하여 즉시완료 하시겠습니까?"),
              forge->GetShortenDesc(0, 0));
    // A forge has no name for a demolition job and throws, whereas the support message for a
    // recipe id must give some text.
    EXPECT_EQ(ExceptionCode::CityInvalidBuildingKey, CodeOf([&] { forge->GetDemolitionQueueingName(); }));
    EXPECT_FALSE(forge->GetSupportMessage(2610201).empty());
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

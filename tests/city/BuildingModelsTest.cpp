/*
 * Places buildings in a sample city, changes the player's data around them and checks what the
 * building models then show: level tags, effects, job gauges and the castle's look. A model is
 * reached through its slot after MakeCity. Several changes to city data appear on a model once a
 * refresh such as SetupNameTag, UpdateLevelTag or UpdateBuildingModel is called, so the tests pair
 * the two steps. Two clocks are in play: engine frames drive the delays of effects, while the
 * model clock is moved by hand to let a skin run out. The closing tests cover table lookups and
 * type mappings that need no city.
 */
#include <memory>
#include <string>
#include <vector>

#include "app/animation/AnimationTypes.h"
#include "city/buildings/CastleModel.h"
#include "city/buildings/CityBuildingEffect.h"
#include "city/buildings/QueueBuildingKinds.h"
#include "city/buildings/ResourceSlotRises.h"
#include "city/buildings/SlotModels.h"
#include "core/LogLevel.h"
#include "core/SkarvoException.h"
#include "data/CastleSkin.h"
#include "data/CityProperty.h"
#include "data/Troop.h"
#include "engine/ui/Text.h"
#include "model/user/CityQueue.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserSkinComponent.h"
#include "tests/city/CityModelsFixture.h"
#include "tests/support/LogCapture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::BuildingModel;
using Client::BuildingModelState;
using Client::SlotModel;
using Client::SlotModels;
using Fx = Client::BuildingModel::FxTypes;

// Family ids: adding a level gives the id of that building, so Castle + 9 is 1100109, the castle
// at level 9.
constexpr std::int32_t Castle = 1100100;
constexpr std::int32_t Academy = 1101300;
constexpr std::int32_t TradingPort = 1010300;
constexpr std::int32_t Barrack = 1110100; // the barracks' family id makes a BarrackModel
constexpr std::int32_t SkinFamily = 8800100;

class BuildingModelsTest : public CityModelsFixture {
protected:
    void SetUp() override {
        CityModelsFixture::SetUp();
        // The effects' templates carry their particle systems, as in the client.
        Client::AnimationTypes::Register();
        // The idle effect takes its waiting time from this source. A fixed 1.5 s lets the tests
        // step to just before and just after the moment it shows.
        Client::CityBuildingFxQueueEmpty::DelaySource() = [] { return 1.5f; };
    }
    // The delay source is static and outlives the fixture, so it is cleared here, or the fixed
    // delay would carry over into later tests.
    void TearDown() override {
        Client::CityBuildingFxQueueEmpty::DelaySource() = nullptr;
        CityModelsFixture::TearDown();
    }
    // Engine frames for `seconds` of the engine's clock (the model clock stays).
    void Seconds(float seconds) {
        // Runs whole frames until the time is used up, so it may overshoot by part of a frame. The
        // waits in the tests leave a margin of about 0.1 s or more around a deadline for this
        // reason.
        for (float t = 0; t < seconds; t += FrameSeconds)
            Frame();
    }
    // Adds to what the player already holds, enough that cost is no longer what blocks an upgrade.
    void Rich() {
        Player().Inventory().IncreaseResource(Model::Resource{100000000, 100000000, 100000000, 100000000});
    }
    // Registers a job in the city under the building's key, the same key that RemoveQueue takes to
    // drop it again.
    std::shared_ptr<Model::CityQueue> Construction(std::int32_t key) {
        auto queue = std::make_shared<Model::CityQueue>(key, key, Player().Time(), nullptr, 0);
        City().AddQueue(queue);
        return queue;
    }
    // Passing true searches inactive children as well, so the text of a hidden tag can be read.
    static std::string TagText(Motor::Transform* tag) {
        auto* text = tag != nullptr ? tag->GetComponentInChildren<Motor::Text>(true) : nullptr;
        return text != nullptr ? text->text() : "<no text>";
    }
    // Tests the tag's own switch and not its ancestors'. A tag that does not exist counts as
    // hidden.
    static bool Shown(Motor::Transform* tag) { return tag != nullptr && tag->gameObject()->activeSelf(); }
    // The key of the effect shown now, or "-" when none is.
    static std::string ShownFx(const BuildingModel& model) {
        // An effect can be current and still show nothing: it may have no object, or one that is
        // hidden. Type() and this helper together tell a waiting idle effect, type QueueEmpty and
        // "-", from a visible one.
        const auto* effect = model.CurrentEffect();
        if (effect == nullptr || effect->Fx() == nullptr || !effect->Fx()->ActiveSelf()) return "-";
        return effect->Key();
    }
};

TEST_F(BuildingModelsTest, TheLevelTagFollowsTheUnlockLevelTheQueuesTheCostAndTheNextLevel) {
    // Gives the castle rows up to level 10 and the port rows up to level 5. The port's last
    // argument is the castle level that unlocks it.
    WithLevels(Castle, 10);
    WithLevels(TradingPort, 5, 10);
    Rich();
    Place(1, 11, Castle + 9);
    Place(4, 14, TradingPort + 3);
    SlotModels* slots = MakeCity({1, 4});
    BuildingModel* port = (*slots)[4]->GetBuildingModel();

    // The resources are already plentiful here, so the lock must come from the castle's level and
    // take precedence over a payable upgrade.
    EXPECT_EQ(port->State(), BuildingModelState::Lock) << "unlocked at castle 10, the city is at 9";
    EXPECT_TRUE(Shown(port->LockedLevelTag()));
    EXPECT_FALSE(Shown(port->UnlockedLevelTag()));
    EXPECT_FALSE(Shown(port->LevelUpTag()));

    City().SetBuilding(11, Castle + 10);
    port->SetupNameTag();
    EXPECT_EQ(port->State(), BuildingModelState::Upgradable);
    EXPECT_TRUE(Shown(port->LevelUpTag()));
    // The level-up tag carries the level the port has now, 3, not the level it would reach.
    EXPECT_EQ(TagText(port->LevelUpTag()), "3");
    EXPECT_FALSE(Shown(port->LockedLevelTag()));

    // Two construction jobs fill the queues: no building shows the level-up tag.
    Construction(11);
    Construction(14);
    // Refreshes through the slots, not through the port, since a change in the queues concerns all
    // buildings and not just the one that got the job.
    slots->UpdateLevelTag();
    EXPECT_EQ(port->State(), BuildingModelState::Default);
    EXPECT_TRUE(Shown(port->UnlockedLevelTag()));
    EXPECT_FALSE(Shown(port->LevelUpTag()));
    // The castle's own job, key 11, keeps running, so one of the two queues is free again.
    City().RemoveQueue(14);
    port->SetupNameTag();
    EXPECT_EQ(port->State(), BuildingModelState::Upgradable) << "one job left: the tag is back";

    // Not payable, or at the top level: no level-up.
    Player().Inventory().Resource() = Model::Resource{};
    port->SetupNameTag();
    EXPECT_EQ(port->State(), BuildingModelState::Default);
    // The store is filled again before the top level is tried. Left empty, it would give Default
    // by itself and hide whether the missing level 6 does so.
    Rich();
    City().SetBuilding(14, TradingPort + 5);
    port->SetupNameTag();
    EXPECT_EQ(port->State(), BuildingModelState::Default) << "nothing above the top level";
    EXPECT_EQ(TagText(port->UnlockedLevelTag()), "5");
}

TEST_F(BuildingModelsTest, TheAllianceHelpTextOfABuildingWithoutItsRowIsEmpty) {
    Place(1, 11, Castle + 1);
    Place(4, 14, TradingPort + 3);
    SlotModels* slots = MakeCity({1, 4});
    // A job whose target is the building's own key, as for a construction. The help text then
    // needs the building's table row.
    queues.Job(11, 11);
    queues.Job(14, 14);
    EXPECT_NE((*slots)[4]->GetSupportMessage(0), "");
    // A building id the tables do not know (a newer level than the client's tables hold).
    City().SetBuilding(11, Castle + 99);
    // Confirms the premise of the next check: the id really has no row. Such a building gives an
    // empty text, where a key that no building has, tried below, raises an exception.
    ASSERT_FALSE(Model::Building::Get(Castle + 99));
    EXPECT_EQ((*slots)[1]->GetSupportMessage(0), "");
    EXPECT_EQ(ExceptionCode::CityInvalidBuildingKey, CodeOf([&] {
                  // The job now points at key 12, which was never placed.
                  queues.Job(11, 12);
                  (*slots)[1]->GetSupportMessage(0);
              }))
        << "a key without a building";
}

TEST_F(BuildingModelsTest, EffectsComeFromThePoolAndAChangeDropsThePendingStepOfTheOld) {
    Place(2, 21, Academy + 1); // progress, idle and completion effects
    Place(1, 22, Castle + 1);  // no queue effects at all
    SlotModels* slots = MakeCity({1, 2});
    BuildingModel* academy = (*slots)[2]->GetBuildingModel();

    academy->ChangeEffect(Fx::QueueStart);
    // Kept so that the second start can be compared with it: the same pointer means the object was
    // reused and not made again.
    MonoObject* progress = academy->CurrentEffect()->Fx();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(ShownFx(*academy), "Fx_QueueProgress");
    academy->ChangeEffect(Fx::QueueStart);
    EXPECT_EQ(academy->CurrentEffect()->Fx(), progress) << "the second start takes the pooled object";
    EXPECT_TRUE(progress->ActiveSelf());

    // The idle effect waits its delay; an upgrade starting meanwhile ends it, so it never shows.
    academy->ChangeEffect(Fx::QueueEmpty);
    EXPECT_FALSE(progress->ActiveSelf()) << "the ended effect went back to the pool hidden";
    academy->ChangeEffect(Fx::Constructing);
    EXPECT_EQ(ShownFx(*academy), "Scaffold_Medium");
    // Longer than the idle effect's 1.5 s delay. Had its pending step survived the change to
    // Constructing, it would have shown by now.
    Seconds(2.0f);
    EXPECT_EQ(academy->CurrentEffect()->Type(), Fx::Constructing);
    EXPECT_EQ(academy->PullEffect("Fx_QueueEmpty"), nullptr) << "the idle effect was never made";

    // Done: the burst, then the idle effect one second later, after its own delay.
    academy->ChangeEffect(Fx::Constructed);
    EXPECT_EQ(ShownFx(*academy), "BuildFinishGeneral");
    {
        // A building unlocked by the castle's level-up waits the burst's particles out before its story:
        // the burst's template carries its particle system.
        LogCapture burst;
        EXPECT_GT(academy->GetCurrentFxLength(), 0.0f);
        EXPECT_FALSE(burst.Contains(LogLevel::Info, "Not found ParticalSystem Component"));
    }
    // Just past the one second after the burst: idle is now the current type, but its own 1.5 s
    // delay has only begun, so nothing is visible yet.
    Seconds(1.1f);
    EXPECT_EQ(academy->CurrentEffect()->Type(), Fx::QueueEmpty);
    EXPECT_EQ(ShownFx(*academy), "-");
    // Carries the idle effect past its 1.5 s delay, so its object now shows.
    Seconds(1.6f);
    EXPECT_EQ(ShownFx(*academy), "Fx_QueueEmpty");

    // A completion with an effect falls back to idle after 3 s; without one it stays, showing nothing.
    academy->ChangeEffect(Fx::QueueComplete);
    EXPECT_EQ(ShownFx(*academy), "Fx_QueueComplete");
    // Just over the 3 s a visible completion lasts. The castle below waits 3.5 s and must still be
    // at QueueComplete, since with no effect to end there is no fall back to idle.
    Seconds(3.1f);
    EXPECT_EQ(academy->CurrentEffect()->Type(), Fx::QueueEmpty);
    BuildingModel* castle = (*slots)[1]->GetBuildingModel();
    castle->ChangeEffect(Fx::QueueComplete);
    Seconds(3.5f);
    EXPECT_EQ(castle->CurrentEffect()->Type(), Fx::QueueComplete);
    EXPECT_EQ(ShownFx(*castle), "-");

    // A building that goes away drops its pending steps with it.
    castle->ChangeEffect(Fx::Constructed);
    City().ClearBuilding(22);
    (*slots)[1]->UpdateBuildingModel();
    // Outlasts the one-second step that Constructed had pending on the removed castle. There is no
    // expectation here: the check is that the frames run without that step touching a model that
    // is gone.
    Seconds(1.5f);

    LogCapture log;
    // The harvest effect has its own entry point beside the queue effects. Another type passed to
    // it is logged and ignored, so no harvest effect comes into being.
    academy->ChangeHarvestEffect(Fx::QueueStart);
    EXPECT_EQ(academy->HarvestEffect(), nullptr);
    EXPECT_TRUE(
        log.Contains(LogLevel::Info, "ChangeHarvestFx is for the exclusive use of FxTypes.ReadyHarvest."));
    // A type value that has no effect of its own yields null, which a caller has to expect.
    EXPECT_EQ(Client::CityBuildingEffect::Get(static_cast<Fx>(8)), nullptr);
}

TEST_F(BuildingModelsTest, ATrainingBuildingReattachesItsJobNamesItAndParadesTheNewTroops) {
    const auto odd = Model::Troop::Get(4010101);  // tier 1
    const auto even = Model::Troop::Get(4010102); // tier 2
    ASSERT_TRUE(odd && even);
    Place(11, 31, Barrack + 1);
    // The training is entered in the player's army and in the job manager before the city is made,
    // so the barracks find it already running, as after a login in the middle of a job.
    Player().Army().AddTraining(
        31, std::make_shared<Model::CityQueue>(5, odd->ID(), 120, Player().Time(), nullptr, 0, false));
    queues.Job(31, odd->ID(), 120);
    SlotModels* slots = MakeCity({11, 12});
    auto* barrack = dynamic_cast<Client::BarrackModel*>((*slots)[11]->GetBuildingModel());
    ASSERT_NE(barrack, nullptr);

    std::vector<std::string> gauge;
    int hidden = 0;
    // Setting the callbacks is what attaches the running job: the name callback fires at once with
    // the troop's name and count.
    slots->SetSummaryAction([&](SlotModel*, const std::string& name) { gauge.push_back(name); },
                            [&](SlotModel*) { ++hidden; });
    ASSERT_EQ(queues.starts.size(), 1u);
    EXPECT_EQ(queues.starts[0].kind, "training");
    EXPECT_EQ(queues.starts[0].target, 0) << "the running job is adopted, not requested again";
    ASSERT_EQ(gauge.size(), 1u);
    EXPECT_EQ(gauge[0], odd->Name() + "(120)");
    EXPECT_TRUE(barrack->IsWorking());
    EXPECT_TRUE(barrack->IsQueueing());

    barrack->SetSummaryAction([&](SlotModel*, const std::string&) { gauge.push_back("again"); },
                              [&](SlotModel*) {});
    EXPECT_EQ(queues.starts.size(), 1u) << "a second call re-attaches nothing";

    // The steps have an order: finishing leaves the gauge up, CompleteQueue asks the manager to
    // collect, and ProcessAfterComplete hides the gauge and ends the working state.
    barrack->ProcessAfterFinish();
    EXPECT_EQ(hidden, 0) << "a finished job keeps its gauge until collected";
    EXPECT_TRUE(barrack->IsWorking());
    barrack->CompleteQueue();
    EXPECT_EQ(queues.completed, std::vector<std::int32_t>{31});
    barrack->ProcessAfterComplete();
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(barrack->IsWorking());

    // The parade starts with the binary tier; a troop without a row, or no path, does nothing.
    struct Parade : MonoObject, Client::ITroopParadePath {
        std::vector<std::vector<int>> starts;
        // Records category, reduced tier and count as plain numbers. The other two members are
        // empty, so a call to them would leave no entry.
        void StartMovement(Model::TroopCategory c, std::int32_t tier, std::int32_t count) override {
            starts.push_back({static_cast<int>(c), tier, count});
        }
        void StartMovement() override {}
        void InsertMovementModelCount(Model::TroopCategory, std::int32_t, std::int32_t) override {}
    };
    // No review path is set yet, so this call must leave no trace and must not fail.
    barrack->StartReviewTroops(odd->ID(), 5);
    auto* parade = Motor::GameObject::Create("Parade")->AddComponent<Parade>();
    (*slots)[11]->SetReviewPath(parade);
    barrack->StartReviewTroops(odd->ID(), 5);
    barrack->StartReviewTroops(even->ID(), 7);
    barrack->StartReviewTroops(999, 1);
    // Of four calls, two arrive. The tier is passed as its remainder by 2: tier 1 gives 1 and tier
    // 2 gives 0. The call before the path was set and the one for troop 999 are dropped.
    const std::vector<std::vector<int>> expected = {{1, 1, 5}, {1, 0, 7}};
    EXPECT_EQ(parade->starts, expected);

    // No demolition was set up here, and asking for its name raises an exception instead of
    // returning an empty text.
    EXPECT_EQ(ExceptionCode::CityInvalidBuildingKey, CodeOf([&] { barrack->GetDemolitionQueueingName(); }));
}

TEST_F(BuildingModelsTest, TheCastleGoesBackToItsOwnLookAtTheEndOfTheFrameAfterItsSkinRanOut) {
    Place(1, 41, Castle + 1);
    // The skin is activated before the city is made, so the castle comes up wearing it. The end
    // time is read back from the player and not worked out again here.
    Player().Skin().ActivateCastleSkin(SkinFamily, 60);
    const DateTime end = *Player().Skin().CastleSkins().TryGet(SkinFamily);
    SlotModels* slots = MakeCity({1});
    auto* castle = dynamic_cast<Client::CastleModel*>((*slots)[1]->GetBuildingModel());
    ASSERT_NE(castle, nullptr);
    const auto skin = Model::CastleSkin::Get(Player().Skin().ActiveCastleSkinID());
    ASSERT_TRUE(skin);
    EXPECT_EQ(castle->PrefabName(), skin->CityPrefabName());
    Motor::Transform* skinLook = castle->SkinModel();
    ASSERT_NE(skinLook, nullptr);
    // A raw pointer cannot tell whether its object still exists. This reference turns false once
    // the look is destroyed, which the check after the skin's end relies on.
    const Motor::Ref<Motor::Transform> skinRef(skinLook);
    EXPECT_EQ(castle->UpgradeScaffold(), skin->UpgrdeScaffold());
    EXPECT_NE(castle->UnlockedLevelTag(), nullptr);
    EXPECT_EQ(castle->UnlockedLevelTag()->parent()->parent()->parent(), skinLook)
        << "the tag sits on the look";

    // The skin screen hides a running skin's look and shows it again: the pooled look comes back.
    castle->DisappearSkin();
    EXPECT_FALSE(skinLook->gameObject()->activeSelf());
    // The pool is keyed by skin family. Hiding the look puts it there and stops the watch for the
    // skin's end, and AppearSkin takes the same object back and resumes the watch.
    EXPECT_EQ(castle->PooledSkin(SkinFamily), skinLook);
    EXPECT_FALSE(castle->IsWatchingSkin());
    castle->AppearSkin();
    EXPECT_EQ(castle->SkinModel(), skinLook);
    EXPECT_TRUE(skinLook->gameObject()->activeSelf());
    EXPECT_TRUE(castle->IsWatchingSkin());

    Frame();
    EXPECT_EQ(castle->SkinModel(), skinLook) << "the skin still runs";
    // One second past the end, in ticks. The engine frame that follows is where the castle notices
    // and changes its look.
    Clock() = DateTime(end.Ticks() + 10'000'000);
    Frame();
    EXPECT_EQ(castle->PrefabName(), "Castle");
    EXPECT_NE(castle->SkinModel(), skinLook);
    EXPECT_TRUE(castle->SkinModel()->gameObject()->activeSelf());
    EXPECT_TRUE(skinRef) << "the pooled look stays for a later skin of its family";
    EXPECT_FALSE(skinLook->gameObject()->activeSelf());
    // The change reaches the player's data as well as the model, so a castle built later would not
    // start with the ended skin.
    EXPECT_EQ(Player().Skin().ActiveCastleSkinID(), 0) << "the skin is off";
    EXPECT_FALSE(castle->IsWatchingSkin());
    EXPECT_EQ(castle->UpgradeScaffold(), Model::Building::Get(Castle + 1)->UpgradeScaffold());

    // The skin screen hides the look and shows it again; the own look is made anew, not piled up.
    castle->DisappearSkin();
    castle->AppearSkin();
    Frame();
    int looks = 0;
    // Counts direct children, shown or hidden, whose names begin with "Castle"; rfind with
    // position 0 is a prefix test.
    for (int i = 0; i < castle->transform()->childCount(); ++i)
        looks += castle->transform()->GetChild(i)->name().rfind("Castle", 0) == 0 ? 1 : 0;
    EXPECT_EQ(looks, 2) << "the own look shown and the pooled skin look: the own look is not piled up";
}

TEST_F(BuildingModelsTest, TheCastlePreviewReadsHundredthsAndNeedsASlotForItsTarget) {
    // The constant is in hundredths of a degree: 4500 / 100 = 45. This castle is created without a
    // slot, so its angle can be read but it has no preview target.
    tables.Constants({{"magic.initValue.CastleSkinCameraAngle", 4500}});
    auto* castle = Motor::GameObject::Create("[Buildings]")->AddComponent<Client::CastleModel>();
    EXPECT_FLOAT_EQ(castle->PreviewAngle(), 45.0f);
    EXPECT_EQ(castle->PreviewTarget(), nullptr);
}

TEST_F(BuildingModelsTest, CoveredResourceSlotRisesGetTheirForestTemplatesInOrder) {
    std::vector<std::shared_ptr<Model::CityProperty>> rows;
    // Pairs of castle level and resource slots. Level 2 repeats the 2 slots of level 1, which
    // makes a level without a rise.
    for (const auto& [level, slots] : std::vector<std::pair<int, int>>{{1, 2}, {2, 2}, {3, 4}, {4, 6}}) {
        auto row = std::make_shared<Model::CityProperty>();
        FieldOf<int32_t>(*row, "ID") = level;
        FieldOf<int32_t>(*row, "ResourceSlot") = slots;
        rows.push_back(row);
    }
    // Replaces the whole table instead of extending it, so no sample row can add a rise of its
    // own.
    tables.Replace<Model::CityProperty>("City", rows);
    // For castle level 1 with 2 slots open, the rises to 4 and to 6 remain covered, and they take
    // templates 0 and 1 in that order. With 4 open, below, the rise to 6 is left.
    const auto covered = Client::ResourceSlotRises::Covered(1, 2);
    ASSERT_EQ(covered.size(), 2u) << "the rise to 2 is open, the repeated 2 is no rise";
    EXPECT_EQ(covered[0].Property->ResourceSlot(), 4);
    EXPECT_EQ(covered[0].TemplateIndex, 0);
    EXPECT_EQ(covered[1].Property->ResourceSlot(), 6);
    EXPECT_EQ(covered[1].TemplateIndex, 1);
    EXPECT_EQ(Client::ResourceSlotRises::Covered(1, 4).size(), 1u);
    EXPECT_TRUE(Client::ResourceSlotRises::Covered(9, 2).empty()) << "no row for the castle's level";
}

TEST_F(BuildingModelsTest, ResourceTypesMapToTheirAmountModifiersAndBack) {
    using Client::ResourceTypeExtensions;
    // Neither direction fails on a value without a partner: resource type 0 gives None, and a
    // modifier that stands for no resource gives type 0.
    EXPECT_EQ(ResourceTypeExtensions::ToModifierTrait(static_cast<Model::ResourceType>(0)),
              Model::ModifierTrait::None);
    EXPECT_EQ(ResourceTypeExtensions::ToModifierTrait(Model::ResourceType::Mana),
              Model::ModifierTrait::AddManaValue);
    EXPECT_EQ(ResourceTypeExtensions::ToResourceType(Model::ModifierTrait::AddFoodValue),
              Model::ResourceType::Food);
    EXPECT_EQ(static_cast<int>(ResourceTypeExtensions::ToResourceType(static_cast<Model::ModifierTrait>(67))),
              0);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

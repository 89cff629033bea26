// The city's life: the parade and its arrival paths, the lord and its flights, the forest dragon's flight,
// the happenings' gestures and places, the level-up shows' queue, the forests' taps and the day light.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/animation/AnimationAssist.h"
#include "app/sound/SoundManager.h"
#include "city/actors/CityLord.h"
#include "city/actors/CityRandom.h"
#include "city/actors/TroopArrivalPaths.h"
#include "city/actors/TroopReview.h"
#include "city/actors/VelkaranDirection.h"
#include "city/happenings/CityEnvironmentLight.h"
#include "city/happenings/CityForest.h"
#include "city/happenings/CityHappenings.h"
#include "city/happenings/CitySpecialEffects.h"
#include "data/CityProperty.h"
#include "data/Happening.h"
#include "data/SoundData.h"
#include "data/Troop.h"
#include "engine/Animator.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "hud/HudSceneFx.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "tests/city/CityModelsFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MotorTest.h"
#include "tests/support/ScriptedRandom.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::CityLord;
using Model::TroopCategory;
using Motor::Vector3;
using State = Client::CityLord::State;

// Shared ground for the tests below: the base fixture supplies player, city and tables, and this
// class adds stub templates and a scripted random source. Time moves when a test calls Tick or
// Seconds, so the outcomes depend on frame counts and not on the wall clock.
class CityLifeTest : public CityModelsFixture {
protected:
    void SetUp() override {
        CityModelsFixture::SetUp();
        // A fatal assertion inside the base SetUp returns from that function alone, so it has to
        // be asked for here. Without the check the set-up would go on over a half-built fixture.
        if (HasFatalFailure()) return;
        // The table names the root folders the stub templates below live under, and it is in place
        // before InstallDataSources runs.
        Motor::Resources::AddText("AssetBundleNames", R"([
          {"ResourceTrait": 2, "LabelTrait": 0, "RootFolder": "UI_Prefabs", "FileExtensions": ["prefab"], "IsMulti": true},
          {"ResourceTrait": 2, "LabelTrait": 0, "RootFolder": "Building_Prefab", "FileExtensions": ["prefab"], "IsMulti": true},
          {"ResourceTrait": 2, "LabelTrait": 0, "RootFolder": "3D_Effect_Prefab", "FileExtensions": ["prefab"], "IsMulti": true},
          {"ResourceTrait": 2, "LabelTrait": 0, "RootFolder": "character_prefab", "FileExtensions": ["prefab"], "IsMulti": true},
          {"ResourceTrait": 2, "LabelTrait": 0, "RootFolder": "Connector", "FileExtensions": ["prefab"], "IsMulti": true}
        ])");
        Client::AssetAssist::InstallDataSources();
        // Both looks get a troop template and a billboard template. The billboard's object name
        // carries the prefix, for example BoardOdd, while its resource path ends in plain Odd.
        for (const char* look : {"Odd", "Even"}) {
            Motor::Resources::AddText(std::string("character_prefab/troop/") + look,
                                      std::string(R"({"name": ")") + look + R"("})");
            Motor::Resources::AddText(std::string("character_prefab/troop_billboard/") + look,
                                      std::string(R"({"name": "Board)") + look + R"("})");
        }
        Motor::Resources::AddText("character_prefab/player/Player_dragon", R"({"name": "Player_dragon"})");
        // The installed source is a pointer to the fixture's own member, so it must be taken out
        // again before the fixture dies; TearDown does that.
        Client::CityRandom::Install(&random);
    }
    void TearDown() override {
        // Both globals would outlive the test. The random source points into this fixture, and the
        // touch source may hold a lambda that captured a local of the test body by reference, so
        // both are cleared before the base tears down.
        Client::CityRandom::Install(nullptr);
        Client::UIHappeningIcon::TouchSource() = nullptr;
        CityModelsFixture::TearDown();
    }

    // Ticks whole frames until the requested time is reached, so a remainder is rounded up: 0.12 s
    // at 0.05 s a frame runs three frames, 0.15 s. The sum is a float, so the tests keep a margin
    // of a frame or more around the moments they check.
    void Seconds(float seconds, float dt = FrameSeconds) {
        for (float t = 0; t < seconds; t += dt)
            Motor::Runtime::Tick(dt);
    }

    // A block with the looks "Even" (binary tier 0) and "Odd" (binary tier 1).
    Client::TroopReviewFlag* MakeFlag() {
        auto* object = Motor::GameObject::Create("Flag");
        auto* flag = object->AddComponent<Client::TroopReviewFlag>();
        flag->assetNameEachTiers = {"Even", "Odd"};
        return flag;
    }

    // Makes a named child to serve as a path or curve point. The position is set after the parent,
    // so attaching the point cannot shift it from the place asked for.
    static Motor::Transform* Point(Motor::Transform* parent, Vector3 at, const std::string& name = "P") {
        auto* point = Motor::GameObject::Create(name)->transform();
        point->SetParent(parent, false);
        point->SetPosition(at);
        return point;
    }

    // Tests push the numbers they want drawn before the code under test draws them. Remaining
    // tells whether the script was used up.
    ScriptedRandom random;
};

// ---- the parade ----

TEST_F(CityLifeTest, ABlockLaysOutTheOddLookFirstRoundedDownAndTheEvenLookAfterItRoundedUp) {
    // Troop counts go in, figures come out, at 50 troops a figure. Odd rounds down and even rounds
    // up: 990 odd troops give 19 figures (19.8 cut) and 10 even ones give 1. That way 1 even and 2
    // odd troops still show a single figure.
    struct Case {
        int32_t even, odd;
        std::size_t evenFigures, oddFigures;
    };
    // The row with 5000 odd troops would give 100 figures by the division; 60 is the cap. It is
    // also the one row with more than 30 figures, so it alone reaches the gap in the layout
    // checked below.
    for (const Case& c : std::vector<Case>{{400, 600, 8, 12},
                                           {0, 5000, 0, 60},
                                           {49, 0, 1, 0},
                                           {51, 0, 2, 0},
                                           {1, 2, 1, 0},
                                           {10, 990, 1, 19}}) {
        Client::TroopReviewFlag* flag = MakeFlag();
        flag->tierTroopCount = {c.even, c.odd};
        flag->BuildReview();
        const auto odd = flag->ShownFigures(1);
        const auto even = flag->ShownFigures(0);
        // The sizes are asserted first because the position loops below take their bounds from the
        // lists; a missing figure would otherwise just shorten a loop.
        ASSERT_EQ(odd.size(), c.oddFigures) << c.even << "/" << c.odd;
        ASSERT_EQ(even.size(), c.evenFigures) << c.even << "/" << c.odd;
        // Expected place of a slot: five to a row, 5 units apart both ways, with 3 extra units of
        // depth from the seventh row on. Slot 32 is column 2 of row 6, so it stands at (10, 0,
        // 33).
        auto slotAt = [](std::size_t slot) {
            const float row = static_cast<float>(slot / 5);
            return Vector3(5.0f * static_cast<float>(slot % 5), 0.0f, 5.0f * row + (row >= 6 ? 3.0f : 0.0f));
        };
        for (std::size_t i = 0; i < odd.size(); ++i)
            EXPECT_EQ(odd[i]->localPosition(), slotAt(i)) << "odd figure " << i;
        // The even look carries on in the slot after the last odd figure, not in a new row. With
        // 12 odd figures the first even one takes slot 12, at (10, 0, 10).
        for (std::size_t i = 0; i < even.size(); ++i)
            EXPECT_EQ(even[i]->localPosition(), slotAt(odd.size() + i)) << "even figure " << i;
    }
}

TEST_F(CityLifeTest, ABlockCountsOnlyTheTiersUpToTenAtHomeByLook) {
    // One troop of each look, as the sample table has them.
    std::shared_ptr<const Model::Troop> odd, even;
    // Each hit overwrites the one before, so what remains is the highest odd and the highest even
    // tier the table has up to 10. Either may stay empty if the table lacks that parity.
    for (int tier = 1; tier <= 10; ++tier)
        if (auto troop = Model::Troop::Find(TroopCategory::Infantry, tier))
            (tier % 2 == 1 ? odd : even) = troop;
    ASSERT_TRUE(odd || even);
    if (odd) Player().Army().AddTroops(odd->ID(), 600);
    if (even) Player().Army().AddTroops(even->ID(), 400);
    // The expectation is summed from the army itself and not written as 600 and 400, because the
    // player may already own infantry. The index is the tier modulo 2, the same order as the look
    // names in MakeFlag.
    std::array<int32_t, 2> expected{0, 0};
    // The loop runs past 10 on purpose: should the table hold troops of tier 11 or 12, they are
    // looked up but left out of the sum, as the block must leave them out.
    for (int tier = 1; tier <= 12; ++tier)
        if (auto troop = Model::Troop::Find(TroopCategory::Infantry, tier); troop && tier <= 10)
            expected[static_cast<std::size_t>(tier % 2)] += Player().Army().GetTroopCount(troop->ID());
    Client::TroopReviewFlag* flag = MakeFlag();
    flag->UpdateTroopCategory(TroopCategory::Infantry);
    EXPECT_EQ(flag->tierTroopCount, expected);
    // Guards against an empty match: without these lines the comparison above would also pass if
    // the troops had not been added and both sides were zero.
    EXPECT_GE(expected[1], odd ? 600 : 0);
    EXPECT_GE(expected[0], even ? 400 : 0);
    // A category without troops of tiers 1 to 10 shows nothing.
    Client::TroopReviewFlag* empty = MakeFlag();
    empty->UpdateTroopCategory(TroopCategory::Monster);
    EXPECT_TRUE(empty->ShownFigures(0).empty());
    EXPECT_TRUE(empty->ShownFigures(1).empty());
}

// ---- arrival paths ----

struct ArrivalScene {
    // Both members are plain pointers to components of the objects MakeArrival creates; the struct
    // itself frees nothing.
    Client::TroopReviewDirection* parade = nullptr;
    Client::ProductionModelMovementPath* path = nullptr;
};

// Builds a parade with an infantry block and a straight path along x, from 0 to the given length.
// The length decides how long a model is under way, which is what the arrival tests vary.
ArrivalScene MakeArrival(float length) {
    ArrivalScene scene;
    auto* root = Motor::GameObject::Create("TroopReview");
    scene.parade = root->AddComponent<Client::TroopReviewDirection>();
    auto* flagObject = Motor::GameObject::Create("Infantry");
    flagObject->transform()->SetParent(root->transform(), false);
    auto* flag = flagObject->AddComponent<Client::TroopReviewFlag>();
    flag->assetNameEachTiers = {"Even", "Odd"};
    scene.parade->infantryReviewFlag = flag;
    auto* pathObject = Motor::GameObject::Create("Slot_2");
    // The path object stays inactive while its points, its component and its parade are put in
    // place, so that it is complete by the time it is activated.
    pathObject->SetActive(false);
    for (float x : {0.0f, length}) {
        auto* point = Motor::GameObject::Create("P")->transform();
        point->SetParent(pathObject->transform(), false);
        point->SetPosition(Vector3(x, 0.0f, 0.0f));
    }
    scene.path = pathObject->AddComponent<Client::ProductionModelMovementPath>();
    scene.path->reviewDirectionModel = scene.parade;
    pathObject->SetActive(true);
    return scene;
}

TEST_F(CityLifeTest, ATrainedColumnLeavesOneModelASecondAndTheBlockIsRebuiltAfterTheLast) {
    ArrivalScene scene = MakeArrival(10.0f);
    // 120 troops make three models, 50 to a model and the rest rounded up. Tier 3 is odd, hence
    // the binary tier of 1 expected below.
    scene.path->StartMovement(TroopCategory::Infantry, 3, 120);
    ASSERT_EQ(scene.path->MovementProcesses().size(), 1u);
    // The handle is a copy, so the column can still be asked for its counts after the path has
    // dropped it from the list.
    auto column = scene.path->MovementProcesses().front();
    EXPECT_EQ(column->BinaryTier, 1);
    // The first model leaves in the very first frame and not after a second's wait. From here the
    // checks fall at about 0.95 s, 1.15 s and 2.15 s, on either side of the departures at one and
    // two seconds.
    Motor::Runtime::Tick(0.05f);
    EXPECT_EQ(column->FactorCount(), 1);
    Seconds(0.9f, 0.05f);
    EXPECT_EQ(column->FactorCount(), 1) << "the second leaves a second after the first";
    Seconds(0.2f, 0.05f);
    EXPECT_EQ(column->FactorCount(), 2);
    Seconds(1.0f, 0.05f);
    EXPECT_EQ(column->FactorCount(), 3);
    // TroopCount is the number of models still to be sent, not a number of troops, so it is zero
    // once the third has left even though all three are still walking.
    EXPECT_EQ(column->TroopCount, 0);
    Seconds(14.0f, 0.05f);
    EXPECT_EQ(column->FactorCount(), 0);
    EXPECT_TRUE(scene.path->MovementProcesses().empty()) << "the column is done";
}

TEST_F(CityLifeTest, AColumnHoldsAtMostTenModelsToSend) {
    ArrivalScene scene = MakeArrival(10.0f);
    // 600 troops would be 12 models; the column stops at 10. No frame is ticked in this test, so
    // nothing leaves and TroopCount shows what was queued.
    scene.path->InsertMovementModelCount(TroopCategory::Infantry, 2, 600);
    ASSERT_EQ(scene.path->MovementProcesses().size(), 1u);
    EXPECT_EQ(scene.path->MovementProcesses().front()->TroopCount, 10);
    // Tier 4 shares the even look with tier 2, so its two models go to the column already there,
    // which is full.
    scene.path->InsertMovementModelCount(TroopCategory::Infantry, 4, 100);
    EXPECT_EQ(scene.path->MovementProcesses().front()->TroopCount, 10);
    scene.path->InsertMovementModelCount(TroopCategory::Infantry, 1, 49);
    ASSERT_EQ(scene.path->MovementProcesses().size(), 2u) << "the odd look is a column of its own";
    EXPECT_EQ(scene.path->MovementProcesses().back()->TroopCount, 1);
    scene.path->InsertMovementModelCount(TroopCategory::Dragon, 1, 49);
    EXPECT_EQ(scene.path->MovementProcesses().size(), 2u) << "no column for other categories";
}

TEST_F(CityLifeTest, AModelSentAfterItsColumnArrivedStillWalks) {
    // The path is shorter than a second's walk: each model arrives before the next leaves.
    ArrivalScene scene = MakeArrival(0.05f);
    scene.path->StartMovement(TroopCategory::Infantry, 3, 120);
    auto column = scene.path->MovementProcesses().front();
    // The three models leave at about 0, 1 and 2 seconds, so four seconds cover the last departure
    // and its short walk.
    Seconds(4.0f, 0.05f);
    EXPECT_EQ(column->TroopCount, 0);
    EXPECT_EQ(column->FactorCount(), 0) << "every model was made and arrived";
    EXPECT_TRUE(scene.path->MovementProcesses().empty());
}

// ---- the lord ----

struct LordScene {
    CityLord* lord = nullptr;
};

// Builds a lord with the given number of human models and walking points, the points 20 units
// apart. The dragon gets a curve of two points, one segment, so its flight time is that of a
// single segment. Zero models or one point give the set-ups that must be refused.
LordScene MakeLord(int models, int pathPoints) {
    auto* object = Motor::GameObject::Create("CityLord");
    // Inactive until the last line of the set-up, because the lord's fields are filled in one
    // after another and it should not come alive with half of them missing.
    object->SetActive(false);
    auto* lord = object->AddComponent<CityLord>();
    auto* walker = Motor::GameObject::Create("HumanRoaming")->transform();
    walker->SetParent(object->transform(), false);
    for (int i = 0; i < models; ++i) {
        auto* model = Motor::GameObject::Create("Lord" + std::to_string(i))->transform();
        model->SetParent(walker, false);
        lord->Models.emplace_back(model);
    }
    lord->HumanRoaming = walker;
    auto* path = Motor::GameObject::Create("RoamingPath");
    for (int i = 0; i < pathPoints; ++i) {
        auto* point = Motor::GameObject::Create("W")->transform();
        point->SetParent(path->transform(), false);
        point->SetPosition(Vector3(20.0f * static_cast<float>(i), 0.0f, 0.0f));
    }
    // The component is added when the points are already children of the path object, so it finds
    // them whenever it collects them.
    lord->RoamingPath = path->AddComponent<Client::RoamingPath>();
    lord->DragonSpawnPoint = Motor::GameObject::Create("DragonSpawnPoint")->transform();
    auto* curveObject = Motor::GameObject::Create("DragonRoamingPath");
    auto* curve = curveObject->AddComponent<Client::BezierCurve>();
    for (float x : {0.0f, 10.0f}) {
        auto* point = Motor::GameObject::Create("C")->transform();
        point->SetParent(curveObject->transform(), false);
        point->SetPosition(Vector3(x, 0.0f, 0.0f));
        curve->AddPoint(point);
    }
    lord->DragonRoamingPath = curve;
    object->SetActive(true);
    return LordScene{lord};
}

TEST_F(CityLifeTest, ATriggerSetDuringAFlightIsHandledInTheFirstFrameOfDragonIdleAfterTheLanding) {
    LordScene scene = MakeLord(1, 2);
    // The number is pushed before Spawn so that it is ready when the rest ends. The last check of
    // the test proves that it was drawn.
    random.Push(1); // after the first rest the dragon flies
    scene.lord->Spawn(CityLord::LordSpawnTrait::GuardCastle);
    EXPECT_EQ(scene.lord->CurrentState(), State::DragonIdle);
    Seconds(3.2f, 0.05f);
    ASSERT_EQ(scene.lord->CurrentState(), State::DragonRoaming);
    scene.lord->SetTrigger(Client::CityLordTrigger::Create(State::DragonBleeding));
    // The flight (two seconds a segment) and the landing (5.5 s) do not look at it.
    Seconds(7.0f, 0.05f);
    EXPECT_EQ(scene.lord->CurrentState(), State::DragonRoaming);
    ASSERT_TRUE(scene.lord->PendingTrigger());
    int idleFrames = 0;
    // The limit of 100 frames, 5 s, turns a trigger that is not taken into a failed check instead
    // of an endless loop.
    for (int i = 0; i < 100 && scene.lord->CurrentState() != State::DragonBleeding; ++i) {
        Motor::Runtime::Tick(0.05f);
        // The state is read after the tick, so the frame that ends in DragonIdle is counted and
        // the next one must already show DragonBleeding. A count of 0 would mean the idle state
        // was skipped, 2 that the trigger waited a frame too long.
        if (scene.lord->CurrentState() == State::DragonIdle) ++idleFrames;
    }
    EXPECT_EQ(scene.lord->CurrentState(), State::DragonBleeding);
    EXPECT_EQ(idleFrames, 1) << "the trigger is taken in the landing's first idle frame";
    EXPECT_FALSE(scene.lord->PendingTrigger());
    EXPECT_EQ(random.Remaining(), 0u);
}

// The dragon of the shipped template beats its wings in flight: each beat of its flight clip plays the flap
// sound once; resting it makes none.
TEST_F(CityLifeTest, TheDragonsWingBeatsSoundOnlyInFlight) {
    std::ifstream file(std::filesystem::path(SampleContentDir()) /
                       "character_prefab/player/Player_dragon.prefab");
    ASSERT_TRUE(file) << "the dragon template";
    // Replaces the bare stub from SetUp with the real template, and does so before MakeLord, so
    // the lord is built with the shipped clips.
    Motor::Resources::AddText("character_prefab/player/Player_dragon",
                              std::string(std::istreambuf_iterator<char>(file), {}));
    Motor::Resources::AddAudioClip("Sound/SoundEffect/Scene_DragonFlap",
                                   std::make_shared<Motor::AudioClip>("Scene_DragonFlap", 0.05f));
    // The sound table is global, so a copy is kept and put back at the end of the test. Loading
    // the single flap row below replaces the whole table.
    const auto kept = std::make_shared<Model::DataHolder<Model::SoundData>>(Model::SoundData::Data());
    auto flap = std::make_shared<Model::SoundData>();
    flap->order = 1;
    flap->fileName = "Scene_DragonFlap";
    flap->soundTrait = Model::SoundTrait::SE_Normal;
    flap->volume = 100;
    Model::GameData<Model::SoundData>::LoadData(std::vector<std::shared_ptr<Model::SoundData>>{flap},
                                                [](const Model::SoundData& row) { return row.Order(); });
    SoundManager* sound = SoundManager::Instance();
    // The caches are set up after the one-row table and the audio clip are in place, since the
    // flap has to be playable from them.
    sound->SetupCaches();
    int flaps = 0;
    // Counts the sources that are playing the flap at this moment and stops them at once. Without
    // the stop a sound lasting into the next frame would be counted again as a second beat.
    const auto countFlaps = [&] {
        for (Motor::AudioSource* source : sound->PopSound())
            if (source->isPlaying() && source->clip && source->clip->name() == "Scene_DragonFlap") {
                ++flaps;
                source->Stop();
            }
    };
    // The animator type is registered before the lord is made, as the template's animator is
    // needed when the dragon is built.
    Motor::RegisterAnimatorType();
    LordScene scene = MakeLord(1, 2);
    Client::AnimationAssist* wings = scene.lord->Velkaran().AnimatorAssist.Get();
    ASSERT_NE(wings, nullptr);
    ASSERT_TRUE(wings->GetAnimationClip("Fly")) << "the template's flight clip";
    random.Push(1); // after the first rest the dragon flies
    scene.lord->Spawn(CityLord::LordSpawnTrait::GuardCastle);
    // 2.9 s stays below the rest of about 3 s, so a flap heard in this stretch would come from a
    // dragon on the ground.
    for (float t = 0; t < 2.9f; t += 0.05f) {
        Motor::Runtime::Tick(0.05f);
        countFlaps();
    }
    EXPECT_EQ(flaps, 0) << "a resting dragon";
    // Ends at take-off or at the first flap, whichever comes first. The bound of 10 s on the clock
    // keeps a dragon that stays down from hanging the test.
    while (scene.lord->CurrentState() != State::DragonRoaming && flaps == 0 && Motor::Time::time() < 10.0f) {
        Motor::Runtime::Tick(0.05f);
        countFlaps();
    }
    for (int i = 0; i < 24; ++i) { // 1.2 s of flight: two beats of the 0.6 s clip
        Motor::Runtime::Tick(0.05f);
        countFlaps();
    }
    // A lower bound, because the loop above may already have counted a beat and the clip need not
    // start exactly on the first of the 24 frames.
    EXPECT_GE(flaps, 2);
    Model::GameData<Model::SoundData>::SetData(kept);
}

TEST_F(CityLifeTest, AFlightEndsOnItsLastPointEvenAfterOneLongFrame) {
    LordScene scene = MakeLord(1, 2);
    random.Push(2);
    scene.lord->Spawn(CityLord::LordSpawnTrait::GuardCastle);
    Seconds(3.1f, 0.05f);
    ASSERT_EQ(scene.lord->CurrentState(), State::DragonRoaming);
    // Each 3 s frame is longer than the 2 s segment, so the flight time overshoots the end of the
    // curve. The flight has to finish on the last point and go on to the landing, for which the
    // following 5.6 s are enough.
    Motor::Runtime::Tick(3.0f);
    Motor::Runtime::Tick(3.0f);
    Seconds(5.6f, 0.05f);
    EXPECT_NE(scene.lord->CurrentState(), State::DragonRoaming) << "the flight arrived and landed";
}

TEST_F(CityLifeTest, SetModelIndexKeepsToTheModelsThereAre) {
    LordScene scene = MakeLord(2, 2);
    // With two models the valid indexes are 0 and 1: 5 is pulled down to 1, -3 up to 0, and 1
    // passes unchanged.
    for (const auto& [asked, shown] : std::vector<std::pair<int, int>>{{5, 1}, {-3, 0}, {1, 1}}) {
        scene.lord->SetModelIndex(asked);
        EXPECT_EQ(scene.lord->ModelIndex(), shown) << asked;
    }
}

TEST_F(CityLifeTest, AHumanLordDropsATriggerItCannotActOnAndKeepsGoing) {
    LordScene scene = MakeLord(1, 2);
    scene.lord->NormalSpawn();
    scene.lord->SetTrigger(Client::CityLordTrigger::Create(State::Roaming));
    Seconds(0.2f, 0.05f);
    ASSERT_EQ(scene.lord->CurrentState(), State::Roaming);
    // Recovery asked of the walking human: dropped, the walk goes on.
    scene.lord->SetTrigger(Client::CityLordTrigger::Create(State::DragonRecovery));
    Motor::Runtime::Tick(0.05f);
    EXPECT_FALSE(scene.lord->PendingTrigger());
    // The lord is still on its way out. A dropped trigger must not turn it round or restart the
    // walk.
    EXPECT_FALSE(scene.lord->PathDecrease());
    // Walked out and back, it stands; a trigger Stand cannot take is dropped there too, without a hand-over
    // back to Roaming.
    for (int i = 0; i < 200 && scene.lord->CurrentState() != State::Stand; ++i)
        Motor::Runtime::Tick(0.05f);
    ASSERT_EQ(scene.lord->CurrentState(), State::Stand);
    scene.lord->SetTrigger(Client::CityLordTrigger::Create(State::DragonRecovery));
    Motor::Runtime::Tick(0.05f);
    EXPECT_FALSE(scene.lord->PendingTrigger());
    EXPECT_EQ(scene.lord->CurrentState(), State::Stand);
    // A wanted state runs its action once when entered.
    int ran = 0;
    scene.lord->SetTrigger(Client::CityLordTrigger::Create(State::Roaming, [&] { ++ran; }));
    // Several frames pass in the new state, so an action run per frame would show here as a count
    // above one.
    Seconds(0.2f, 0.05f);
    EXPECT_EQ(scene.lord->CurrentState(), State::Roaming);
    EXPECT_EQ(ran, 1);
}

// A copied lord or dragon path takes the scene's set-up; what is under way stays the original's.
TEST_F(CityLifeTest, ACopiedLordOrDragonPathTakesTheSetUpButNothingUnderWay) {
    LordScene scene = MakeLord(2, 2);
    int ran = 0;
    // The lord is neither spawned nor ticked, so the trigger stays pending on the original and its
    // action cannot have run by the time the copy is made.
    scene.lord->SetTrigger(Client::CityLordTrigger::Create(State::DragonBleeding, [&] { ++ran; }));
    CityLord* copy = Motor::Object::Instantiate(scene.lord);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Models.size(), 2u);
    EXPECT_TRUE(copy->HumanRoaming);
    // The roaming path is an object of its own outside the lord's hierarchy, so copy and original
    // refer to the same one.
    EXPECT_EQ(copy->RoamingPath.Get(), scene.lord->RoamingPath.Get());
    EXPECT_FALSE(copy->PendingTrigger());
    ASSERT_TRUE(scene.lord->PendingTrigger());
    EXPECT_EQ(scene.lord->PendingTrigger()->Key, State::DragonBleeding);

    auto* pathObject = Motor::GameObject::Create("Slot_Dragon");
    auto* dragons = pathObject->AddComponent<Client::ProductionDragonlMovementPath>();
    dragons->moveSpeed = 3;
    auto* copied = Motor::Object::Instantiate(dragons);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->moveSpeed, 3);
    EXPECT_TRUE(copied->Dragons().empty());
    // Neither the copying nor the dropping of the trigger on the copy may run its action.
    EXPECT_EQ(ran, 0);
}

TEST_F(CityLifeTest, TheProloguesLordSpawnsAndWalksAndAnObjectWithoutALordIsLeftAlone) {
    LordScene scene = MakeLord(1, 2);
    CityLord::SpawnForIntro(scene.lord->transform());
    EXPECT_TRUE(scene.lord->Spawned());
    Seconds(0.2f, 0.05f);
    EXPECT_EQ(scene.lord->CurrentState(), State::Roaming);
    // The capture starts after the good spawn, so the two warnings counted belong to the two calls
    // below: one for an object without a lord, one for a null transform.
    LogCapture captured;
    CityLord::SpawnForIntro(Motor::GameObject::Create("Banner")->transform());
    CityLord::SpawnForIntro(nullptr);
    EXPECT_EQ(captured.Messages(LogLevel::Warning).size(), 2u);
}

TEST_F(CityLifeTest, ALordWithoutModelsOrWithOnePathPointIsNotSpawned) {
    LogCapture captured;
    // The first pair lacks a model and the second lacks a second point, so there is nothing to
    // show or nowhere to walk. Each is refused for its own reason while the other condition is
    // met.
    for (const auto& [models, points] : std::vector<std::pair<int, int>>{{0, 2}, {1, 1}}) {
        LordScene scene = MakeLord(models, points);
        scene.lord->NormalSpawn();
        EXPECT_FALSE(scene.lord->Spawned()) << models << " models, " << points << " points";
    }
    EXPECT_GE(captured.Messages(LogLevel::Warning).size(), 2u);
}

// ---- the forest dragon's flight ----

TEST_F(CityLifeTest, AFlightReportsTheBurningPointHalfASecondAfterReachingItAndEndsOnTheLast) {
    // As with the lord, the direction is activated after its curve and its dragon are set.
    auto* object = Motor::GameObject::Create("Direction");
    object->SetActive(false);
    auto* curve = object->AddComponent<Client::BezierCurve>();
    Client::VelkaranPathModel* burning = nullptr;
    for (int i = 0; i < 3; ++i) {
        // The points lie at x = 0, 10 and 20. The middle one burns, so the report and the end of
        // the flight fall on different points and can be told apart.
        Motor::Transform* point = Point(object->transform(), Vector3(10.0f * static_cast<float>(i), 0, 0));
        curve->AddPoint(point);
        if (i == 1) {
            burning = point->gameObject()->AddComponent<Client::VelkaranPathModel>();
            burning->isBurning = true;
        }
    }
    auto* direction = object->AddComponent<Client::VelkaranDirection>();
    direction->Lord = Motor::GameObject::Create("Dragon")->AddComponent<Client::VelkaranModel>();
    object->SetActive(true);
    // -1 stands for not yet happened, and the loops and checks below rely on real times being
    // positive.
    float reachedAt = -1, reportedAt = -1, endedAt = -1;
    Client::VelkaranPathModel* sender = nullptr;
    float now = 0;
    direction->PlayDirection([&](Client::VelkaranPathModel* point) { reportedAt = now, sender = point; },
                             [&](Client::VelkaranDirection*) { endedAt = now; });
    for (int i = 0; i < 100 && endedAt < 0; ++i) {
        Motor::Runtime::Tick(0.05f);
        // The clock moves on after the tick, so a callback fired inside the tick records the time
        // at the start of its frame, while reachedAt holds the time at its end. The tolerance of
        // 0.051 s, one frame and a little, absorbs this difference.
        now += 0.05f;
        if (reachedAt < 0 && direction->CurrentIndex() == 1) reachedAt = now;
    }
    ASSERT_GT(reachedAt, 0);
    EXPECT_NEAR(reportedAt - reachedAt, 0.5f, 0.051f);
    EXPECT_EQ(sender, burning);
    EXPECT_GT(endedAt, reachedAt);
    EXPECT_FALSE(direction->Lord->gameObject()->activeSelf()) << "hidden at the last point";
    EXPECT_FALSE(direction->Flying());
}

TEST_F(CityLifeTest, OneThreeSecondFrameOnAStraightSegmentArrivesAndEndsTheFlight) {
    auto* object = Motor::GameObject::Create("Direction");
    object->SetActive(false);
    auto* curve = object->AddComponent<Client::BezierCurve>();
    curve->AddPoint(Point(object->transform(), Vector3(0, 0, 0)));
    curve->AddPoint(Point(object->transform(), Vector3(10, 0, 0)));
    auto* direction = object->AddComponent<Client::VelkaranDirection>();
    direction->Lord = Motor::GameObject::Create("Dragon")->AddComponent<Client::VelkaranModel>();
    object->SetActive(true);
    int ended = 0;
    // No point on this curve burns, so the first callback can be left null.
    direction->PlayDirection(nullptr, [&](Client::VelkaranDirection*) { ++ended; });
    Motor::Runtime::Tick(3.0f);
    Motor::Runtime::Tick(3.0f);
    // Exactly one: the second long frame must not report the end again, and the first must not
    // lose it by overshooting.
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(direction->Flying());
}

// ---- happenings ----

TEST_F(CityLifeTest, AHappeningTakesThePlaceOfItsRandomNumberUntilClaimed) {
    auto* root = Motor::GameObject::Create("Happening");
    auto* group = Motor::GameObject::Create("Fire");
    group->transform()->SetParent(root->transform(), false);
    for (const char* name : {"A", "B"})
        Motor::GameObject::Create(name)->transform()->SetParent(group->transform(), false);
    auto* sites = root->AddComponent<Client::HappeningSiteModels>();
    ASSERT_TRUE(sites->CreateHappeningSiteModel(8901000, "Fire"));
    Client::UIHappening happenings;
    happenings.Attach(sites, nullptr, nullptr);
    // With two places the random number is taken modulo 2: 7 gives place 1 and 8 gives place 0.
    // The number is kept with the happening, so the same one leads to the same place.
    EXPECT_EQ(happenings.PlaceOf(8901000, 7), sites->GetModel(8901000, 1));
    EXPECT_EQ(happenings.PlaceOf(8901000, 8), sites->GetModel(8901000, 0));
    EXPECT_EQ(happenings.PlaceOf(8901001, 7), nullptr) << "no places: never shown";
    EXPECT_FALSE(sites->GetModel(8901000, 1)->gameObject()->activeSelf()) << "places start hidden";
}

TEST_F(CityLifeTest, TheRegistryFindsAHappeningsPlacesByTheGroupNameOfItsRowNotByThatNamesText) {
    // "Weed" has an English text ("Weeds"); the scene's group is named as the row holds it.
    auto row = std::make_shared<Model::Happening>();
    row->id = 8901002;
    row->name = Model::TranslatedText::Of("Weed", "Weeds");
    auto elsewhere = std::make_shared<Model::Happening>();
    elsewhere->id = 8901003;
    elsewhere->name = Model::TranslatedText::Of("Well", "Well");
    tables.Replace<Model::Happening>("Happening", {row, elsewhere});
    // Makes sure the text really differs from the group name. If both were Weed, a lookup by the
    // displayed name would pass this test too.
    ASSERT_EQ(Model::Happening::Get(8901002)->Name(), "Weeds");
    auto* root = Motor::GameObject::Create("Happening");
    auto* group = Motor::GameObject::Create("Weed");
    group->transform()->SetParent(root->transform(), false);
    Motor::GameObject::Create("Weed_1")->transform()->SetParent(group->transform(), false);
    auto* sites = root->AddComponent<Client::HappeningSiteModels>();
    // Unlike in the test before, CreateHappeningSiteModel is not called with a group name here;
    // the place has to be found from the row.
    ASSERT_NE(sites->GetModel(8901002, 0), nullptr);
    EXPECT_EQ(sites->GetModel(8901002, 0)->gameObject(), group->transform()->GetChild(0)->gameObject());
    EXPECT_EQ(sites->GetModel(8901003, 0), nullptr) << "a row without its group in the scene has no place";
}

TEST_F(CityLifeTest, APullReleasedShortStartsOverAndOneDraggedFarEnoughCompletes) {
    Vector3 touch;
    // The icon reads the finger through this global function, so the test moves it by changing the
    // local. TearDown clears the function because it refers to that local.
    Client::UIHappeningIcon::TouchSource() = [&] { return touch; };
    auto* icon = Motor::GameObject::Create("Pull")->AddComponent<Client::UIHappeningIconPull>();
    int completed = 0;
    icon->Bind(nullptr, Model::ControlTrait::pull, [&] { ++completed; });
    icon->Appear();
    icon->OnPress();
    touch.y = 249;
    Motor::Runtime::Tick(0.05f);
    EXPECT_EQ(icon->Progress(), 249);
    icon->OnRelease();
    // The progress goes back to zero but the icon stays where it was dragged, at 249, which
    // matters for the next press.
    EXPECT_EQ(icon->Progress(), 0);
    EXPECT_EQ(completed, 0);
    // The next press measures from where the icon stands now.
    icon->OnPress();
    // The finger is at 249 when pressed and moves up by 600. The icon follows for 300 at most,
    // from 249 to 549, and that is enough to complete the pull.
    touch.y = 249 + 600;
    Motor::Runtime::Tick(0.05f);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(icon->IconPosition().y, 249 + 300) << "never more than 300 above its start";
    EXPECT_TRUE(icon->IsHide);
}

TEST_F(CityLifeTest, ARubCountsOnlyAlternatingEnds) {
    Vector3 touch;
    Client::UIHappeningIcon::TouchSource() = [&] { return touch; };
    auto* icon = Motor::GameObject::Create("Rub")->AddComponent<Client::UIHappeningIconRub>();
    int completed = 0;
    icon->Bind(nullptr, Model::ControlTrait::rub, [&] { ++completed; });
    icon->Appear();
    icon->OnPress();
    touch.x = 40;
    // The second frame leaves the finger at the same end, which must not add a stroke.
    Motor::Runtime::Tick(0.05f);
    Motor::Runtime::Tick(0.05f);
    EXPECT_EQ(icon->Strokes(), 1) << "the right end twice counts once";
    // Four changes of end add four strokes to the one already made, which gives five, one short of
    // completion.
    for (float x : {-30.0f, 30.0f, -30.0f, 30.0f}) {
        touch.x = x;
        Motor::Runtime::Tick(0.05f);
    }
    EXPECT_EQ(icon->Strokes(), 5);
    icon->OnRelease();
    EXPECT_EQ(icon->Strokes(), 0) << "released short of six";
    // Puts the finger back where it was at the first press, so the second try starts under the
    // same conditions and needs its full six strokes.
    touch.x = 0;
    icon->OnPress();
    for (float x : {30.0f, -30.0f, 30.0f, -30.0f, 30.0f, -30.0f}) {
        touch.x = x;
        Motor::Runtime::Tick(0.05f);
    }
    EXPECT_EQ(completed, 1);
}

TEST_F(CityLifeTest, ThreeQuickTapsCompleteARepeatAndAPauseStartsOver) {
    auto* icon = Motor::GameObject::Create("Repeat")->AddComponent<Client::UIHappeningIconRepeat>();
    int completed = 0;
    icon->Bind(nullptr, Model::ControlTrait::repeat, [&] { ++completed; });
    icon->Appear();
    icon->OnPress();
    icon->OnPress();
    // Two taps are in when the pause begins; 0.6 s without a tap is long enough to forget them.
    Seconds(0.6f, 0.05f);
    EXPECT_EQ(icon->Taps(), 0);
    icon->OnPress();
    // A gap of one frame is short enough to keep the count, so this tap and the two after it make
    // three. Completion comes within the last press itself, as no frame is ticked before the
    // check.
    Motor::Runtime::Tick(0.05f);
    icon->OnPress();
    icon->OnPress();
    EXPECT_EQ(completed, 1);
}

// ---- shows, forests and light ----

TEST_F(CityLifeTest, WithALordRewardDueAndACastleLevelPendingOnlyTheLordShowIsQueued) {
    // Level 3 with level 2 last rewarded leaves one lord reward due. The effect level set one
    // below the castle's makes the castle show pending as well, so both compete for the queue.
    Player().General().SetLevel(3);
    Player().General().SetLastRewardedLevel(2);
    City().SetEffectCastleLevel(City().CastleLevel() - 1);
    city->QueueLevelUpShows();
    ASSERT_NE(city->SceneFx(), nullptr);
    ASSERT_EQ(city->SceneFx()->ProcessList().size(), 1u);
    // The list holds the shows by a base type; the cast proves that the single entry is the lord's
    // show and not the castle's.
    EXPECT_NE(dynamic_cast<Client::LevelUpLordFxComponent*>(city->SceneFx()->ProcessList().front().get()),
              nullptr);
}

TEST_F(CityLifeTest, TheCastleBurstStaysTheDifferenceBetweenItsParticlesAndTheBanner) {
    EXPECT_FLOAT_EQ(Client::CityShowRules::ExtraEffectSeconds(3.0f, 2.0f), 1.0f);
    // The order of the two times does not matter: 3 s against 5 s gives 2 s, not -2 s.
    EXPECT_FLOAT_EQ(Client::CityShowRules::ExtraEffectSeconds(3.0f, 5.0f), 2.0f);
}

TEST_F(CityLifeTest, TheDayLightFollowsTheClockWithinItsClip) {
    // Ticks are units of 100 ns, 10,000,000 to the second, so this adds six hours to midnight.
    const DateTime six(DateTime(2026, 12, 29).Ticks() + 6LL * 3600 * 10'000'000);
    // The clip position is the second of the day modulo the clip length. Six o'clock is second
    // 21600, a multiple of 600, hence 0; five minutes later it is 21900, which leaves 300. A clip
    // as long as the day gives 21600 itself.
    EXPECT_FLOAT_EQ(Client::CityEnvironmemtLight::SyncTime(six, 600.0f), 0.0f);
    EXPECT_FLOAT_EQ(
        Client::CityEnvironmemtLight::SyncTime(DateTime(six.Ticks() + 300LL * 10'000'000), 600.0f), 300.0f);
    EXPECT_FLOAT_EQ(Client::CityEnvironmemtLight::SyncTime(six, 86400.0f), 21600.0f);
}

TEST_F(CityLifeTest, ForestsCoverTheRisesStillClosedAndATapOnTheSecondIsRefused) {
    std::vector<std::shared_ptr<Model::CityProperty>> rows;
    // Pairs of level and slot count. Levels 1 and 2 share a count of 2, so level 2 is no rise and
    // must not get a forest.
    for (const auto& [level, slots] : std::vector<std::pair<int, int>>{{1, 2}, {2, 2}, {3, 4}, {4, 6}}) {
        auto row = std::make_shared<Model::CityProperty>();
        // The fields are written by name, as the row's public side offers accessors for reading.
        FieldOf<int32_t>(*row, "ID") = level;
        FieldOf<int32_t>(*row, "ResourceSlot") = slots;
        rows.push_back(row);
    }
    tables.Replace<Model::CityProperty>("City", rows);
    // Three patches are offered for two forests, so the queue's size comes from the rows and not
    // from the number of patches.
    Motor::Resources::AddText("Connector/CityForestConnector",
                              R"({"name": "CityForestConnector", "children": [
        {"name": "Patch0", "children": [{"name": "ForestTemplate"}]},
        {"name": "Patch1", "children": [{"name": "ForestTemplate"}]},
        {"name": "Patch2", "children": [{"name": "ForestTemplate"}]}]})");
    Client::CityForests forests;
    std::vector<int32_t> refused;
    forests.Refused = [&](int32_t level) { refused.push_back(level); };
    City().OpenProductionBuildingSlots(1);
    const int32_t opened = City().OpenedProductionBuildingSlotsCount();
    ASSERT_EQ(opened, 2);
    forests.Load(nullptr, 4, opened);
    // Two slots are open, so the rows with 4 and 6 slots are the closed rises, queued in that
    // order.
    ASSERT_EQ(forests.Queue().size(), 2u);
    EXPECT_EQ(forests.Queue()[0]->OwnProperty->ResourceSlot(), 4);
    EXPECT_EQ(forests.Queue()[1]->OwnProperty->ResourceSlot(), 6);
    Client::CityForestModel* second = forests.Queue()[1].Get();
    // The second forest stands behind the first, which is still closed, so the tap is turned down:
    // it returns false, reports through Refused once and makes the forest flash.
    EXPECT_FALSE(forests.Tap(second, 4, opened));
    EXPECT_EQ(refused, (std::vector<int32_t>{4}));
    EXPECT_TRUE(second->Flashing());
    // The flash runs out by itself with time; 3.1 s is past its end.
    Seconds(3.1f, 0.05f);
    EXPECT_FALSE(second->Flashing());
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

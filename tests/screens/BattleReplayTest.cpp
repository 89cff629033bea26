/*
 * Plays battle logs through the replay scene and checks what becomes of its models, HUD, marks,
 * situation board and participant strip. Most tests start a scene with an empty log and then feed
 * it hand-made turns, so that one rule shows at a time; others let a log run by itself, frame by
 * frame, to its end. Fetching is tested through recorded requests that the test answers itself.
 * The scenes share static state, such as the log, the time scale and the canvas mapping, which the
 * fixture resets after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/assets/AssetAssist.h"
#include "app/camera/TouchCamera.h"
#include "app/scenes/SceneServices.h"
#include "battle/BattleReplayPreferences.h"
#include "battle/BattleReplayScene.h"
#include "battle/ReplayModels.h"
#include "battle/UIBattleReplay.h"
#include "battle/UIBattleStateToastMessage.h"
#include "battle/UIParticipants.h"
#include "battle/UIReplayModelMarker.h"
#include "battle/UISituationBoard.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "net/connection/Routes.h"
#include "tests/screens/SampleBattle.h"
#include "tests/screens/WidgetFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using namespace SampleBattle;
using Client::BattleReplayScene;
using Client::ReplayModel;
using Client::TroopsModel;

class BattleReplayTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        Install(SampleContentDir());
        LoadSampleSprites();
        // Loading the sprites can fail fatally as well, and such a failure stops only the function
        // it happens in.
        if (HasFatalFailure()) return;
        BaseTimer::SetGlobalTimeScale(1.0f);
        // Options stored by an earlier test would otherwise carry over into this one.
        Motor::PlayerPrefs::DeleteKey(Client::BattleReplayPreferences::Key);
    }
    void TearDown() override {
        Motor::Time::SetTimeScale(1.0f);
        // Some tests install a mapping that refers to a local variable of the test body. That
        // variable is gone by now, so the mapping is dropped before the base class tears down the
        // rest.
        Client::UIModelMark::SetCanvasMapping(nullptr);
        BattleReplayScene::ReplayLog() = nullptr;
        WidgetFixture::TearDown();
    }
    // Starts the log in the named scenery and lets the start-up advance by running frames of this
    // fixture. The check is an EXPECT because a fatal assertion can't be used in a function that
    // returns a value.
    BattleReplayScene* Play(std::shared_ptr<const BattleLog> log, std::string scenery = "Battle_Replay") {
        BattleReplayScene* scene = Start(
            std::move(log), [this] { Frame(); }, true, std::move(scenery));
        EXPECT_TRUE(scene->ReadyToHandler);
        return scene;
    }
    // Game seconds at the current time scale.
    void RunGame(float seconds) {
        // One frame covers FrameSeconds times the scale of game time, so at x4 the same game
        // seconds take about a quarter of the frames. The cast drops a part frame and the added
        // one makes up for it, so at least one frame runs. The scale must not be zero, and it is
        // read once: a change during the run doesn't alter the number of frames.
        const int frames = static_cast<int>(seconds / (FrameSeconds * Motor::Time::timeScale())) + 1;
        for (int i = 0; i < frames; ++i)
            Frame();
    }
    static std::string HudText(BattleReplayScene& scene, std::string_view path) {
        return TextOf(scene.HUD.Get(), path);
    }
    // The cast to int lets the count be compared with plain int literals without mixing signed and
    // unsigned.
    static int ModelCount(const BattleReplayScene& scene) { return static_cast<int>(scene.Models.size()); }
};

// ---- turns and models ----

// At its start the replay hands its camera to the application's audio listener, so that its battle sounds are
// heard from where the player looks.
TEST_F(BattleReplayTest, TheAudioListenerFollowsTheReplaysCamera) {
    Motor::Transform* followed = nullptr;
    // A reference to the service itself, not a copy: assigning to it below replaces the callback
    // that the scene will use.
    auto& attach = Client::SceneServices::Current().AttachAudioListener;
    const auto kept = attach;
    attach = [&followed](Motor::Transform* target) { followed = target; };
    // A scenery with its camera rig, as the game's sceneries have.
    Motor::Transform* rig = nullptr;
    // The scenery is built only when it is loaded, so rig stays null until Play has run.
    Motor::SceneManager::RegisterBuiltinScene("Battle_Replay_Rig", [&rig](Motor::Scene) {
        Motor::GameObject* camera = Motor::GameObject::Create("Main Camera");
        camera->AddComponent<Client::TouchCamera>();
        rig = camera->transform();
    });
    Play(Log({}), "Battle_Replay_Rig");
    // Put back before the assertions, because a failing ASSERT leaves the test at once and the
    // service would keep a callback that writes to a dead local variable.
    attach = kept;
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(followed, rig);
}

TEST_F(BattleReplayTest, TurnTimesGiveTheWaitsBetweenTurns) {
    BattleReplayScene* scene = Play(Log({}));
    // Starting from the time of turn 1 makes the first wait zero. Turn numbers are ticks: from 1
    // to 61 is 60 ticks and gives a wait of one second.
    scene->PrevTurnTime = BattleReplayScene::GetTurnTimeByTick(1);
    float waits[3];
    int i = 0;
    for (int turnNo : {1, 61, 121}) {
        auto turn = Turn({turnNo, {}, {}, {}});
        waits[i++] = scene->BattleUpdate(*turn);
        // The wait is measured from this value, so it has to move on with each turn. Left at turn
        // 1, the third wait would come out as two seconds.
        scene->PrevTurnTime = BattleReplayScene::GetTurnTimeByTick(turnNo);
    }
    EXPECT_FLOAT_EQ(waits[0], 0.0f);
    EXPECT_NEAR(waits[1], 1.0f, 1e-5);
    EXPECT_NEAR(waits[2], 1.0f, 1e-5);
}

TEST_F(BattleReplayTest, AParticipantAgainReinforcesTheMatchingModelAndAMonsterFirstGetsANewTroopModel) {
    BattleReplayScene* scene = Play(Log({}));
    scene->UpdateParticipants(*Turn({1, {Side(101, "Aldric", true, {Place(InfantryT1, 3000, {5, 8})})}}),
                              false);
    ASSERT_EQ(ModelCount(*scene), 1);
    ReplayModel* first = scene->Models[0].Get();
    int shown = 0;
    // The handler adds up every announced increase. Announcing the same 2,000 on both of the calls
    // below would make it 4,000.
    first->IncleaseCountEvent.Add([&](void*, EventArgs<int>& e) { shown += e.Value(); });
    // Tier 1 and tier 3 share the parity, so one model: here the same troop again.
    scene->UpdateParticipants(*Turn({61, {Side(101, "Aldric", true, {Place(InfantryT1, 2000, {5, 8})})}}),
                              true);
    scene->UpdateTroopCountDirection();
    scene->UpdateTroopCountDirection();
    EXPECT_EQ(ModelCount(*scene), 1);
    EXPECT_EQ(first->TroopsCount, 5000);
    EXPECT_EQ(shown, 2000) << "the reinforcement shows once";
    // A different tier parity on the same tile makes a second model.
    scene->UpdateParticipants(*Turn({121, {Side(101, "Aldric", true, {Place(InfantryT2, 1000, {5, 8})})}}),
                              true);
    EXPECT_EQ(ModelCount(*scene), 2);

    // A monster first at a tile: a troop placed there gets its own model, even though a matching troop model
    // stands later in the list.
    BattleReplayScene* hunt = Play(Log({}));
    hunt->UpdateParticipants(*Turn({1, {Side(5'000'001, std::nullopt, false, {Place(Wolf, 500, {5, 3})})}}),
                             false);
    hunt->UpdateParticipants(*Turn({1, {Side(101, "Aldric", true, {Place(InfantryT1, 100, {5, 3})})}}),
                             false);
    hunt->UpdateParticipants(*Turn({1, {Side(101, "Aldric", true, {Place(InfantryT1, 100, {5, 3})})}}),
                             false);
    // One monster and two troop models. Had the last placement joined the troops already there, as
    // it does on a tile without a monster, there would be two.
    ASSERT_EQ(ModelCount(*hunt), 3);
    EXPECT_NE(dynamic_cast<Client::MonsterReplayModel*>(hunt->Models[0].Get()), nullptr);
    EXPECT_NE(dynamic_cast<TroopsModel*>(hunt->Models[1].Get()), nullptr);
    EXPECT_NE(dynamic_cast<TroopsModel*>(hunt->Models[2].Get()), nullptr);
}

TEST_F(BattleReplayTest, TheHellGateStartsAtItsIdAndBelowItIsAHunt) {
    BattleReplayScene* gate = Play(Log({}));
    // The side's id alone decides here: 5,300,000 is the first that counts as a hell gate, and its
    // infantry becomes a troop model with the gate's flag set. One less, 5,299,999, makes the
    // battle a hunt.
    gate->UpdateParticipants(
        *Turn({1, {Side(5'300'000, std::nullopt, false, {Place(InfantryT1, 500, {5, 3})})}}), false);
    ASSERT_EQ(ModelCount(*gate), 1);
    auto* troops = dynamic_cast<TroopsModel*>(gate->Models[0].Get());
    ASSERT_NE(troops, nullptr);
    EXPECT_TRUE(troops->isHellgateModel);
    EXPECT_FALSE(gate->IsHunt);

    BattleReplayScene* hunt = Play(Log({}));
    hunt->UpdateParticipants(*Turn({1, {Side(5'299'999, std::nullopt, false, {Place(Wolf, 500, {5, 3})})}}),
                             false);
    ASSERT_EQ(ModelCount(*hunt), 1);
    EXPECT_NE(dynamic_cast<Client::MonsterReplayModel*>(hunt->Models[0].Get()), nullptr);
    EXPECT_TRUE(hunt->IsHunt);
    // The count the monster is placed with is kept as its full health, against which the share
    // left is later measured.
    EXPECT_EQ(hunt->MonsterOriginHP, 500);
}

TEST_F(BattleReplayTest, MovesChainWithinATurnAndModelsWithoutTroopsStandStill) {
    BattleReplayScene* scene = Play(Log({}));
    scene->UpdateParticipants(
        *Turn(
            {1,
             {Side(101, "Aldric", true, {Place(InfantryT1, 100, {5, 8}), Place(MagesT1, 100, {5, 7})}),
              Side(202, "Brenna", false, {Place(InfantryT1, 100, {6, 2}), Place(InfantryT2, 100, {4, 2})})}}),
        false);
    ReplayModel* atA = scene->Models[0].Get();
    ReplayModel* atB = scene->Models[1].Get();
    // Moves are applied in list order to whatever stands on the tile at that moment. The first
    // takes A from (5, 8) to B's tile (5, 7); the second then takes both from there to (5, 6).
    scene->BattleUpdate(*Turn({61, {}, {{{5, 8}, {5, 7}}, {{5, 7}, {5, 6}}}, {}}));
    EXPECT_EQ(atA->Location, Coordinate(5, 6));
    EXPECT_EQ(atB->Location, Coordinate(5, 6));

    // A model with 0 troops neither moves, attacks nor is attacked; a hero's skill can still hit it.
    ReplayModel* empty = scene->Models[2].Get();
    ReplayModel* other = scene->Models[3].Get();
    // Setting the count directly empties the model without a hit, so nothing but the turn below
    // can change either model.
    empty->TroopsCount = 0;
    // Both directions are tried: the empty model attacks the full one, which keeps its 100, and is
    // attacked in turn, which leaves it at 0 and not at -10.
    scene->BattleUpdate(*Turn({121, {}, {{{6, 2}, {6, 3}}}, {{{6, 2}, {4, 2}, 10}, {{4, 2}, {6, 2}, 10}}}));
    EXPECT_EQ(empty->Location, Coordinate(6, 2));
    EXPECT_EQ(other->TroopsCount, 100);
    EXPECT_EQ(empty->TroopsCount, 0);
    scene->FireSkill(empty, 1501001, 5);
    // The skill's 5 is taken from 0 without a floor, so the count goes below zero.
    EXPECT_EQ(empty->TroopsCount, -5);
}

TEST_F(BattleReplayTest, FormationLinesFollowTheCountAndFallFrontFirst) {
    BattleReplayScene* scene = Play(Log({}));
    struct Case {
        int32_t count;
        int lines;
    };
    int x = 1;
    // The expected lines agree with one more than the whole thousands-of-eight in the count: 7,999
    // gives 0 + 1, 8,000 gives 1 + 1, and both 24,000 and 30,000 give 3 + 1. Each line has four
    // figures. The x that rises with each case puts every formation on a tile of its own; on a
    // shared tile the counts would be added together.
    for (const Case c : {Case{7'999, 1}, {8'000, 2}, {24'000, 4}, {30'000, 4}}) {
        scene->UpdateParticipants(
            *Turn({1, {Side(101, "Aldric", true, {Place(InfantryT1, c.count, {x++, 8})})}}), false);
        auto* model = dynamic_cast<TroopsModel*>(scene->Models.back().Get());
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->LineCount, c.lines) << c.count;
        EXPECT_EQ(model->FigureCount(), 4 * c.lines) << c.count;
    }
    scene->UpdateParticipants(*Turn({1, {Side(101, "Aldric", true, {Place(InfantryT1, 16'500, {x, 8})})}}),
                              false);
    auto* model = dynamic_cast<TroopsModel*>(scene->Models.back().Get());
    ASSERT_EQ(model->LineCount, 3);
    Client::TroopsMemberModel* lastLine = model->Members[2][0].Get();
    Client::TroopsMemberModel* frontLine = model->Members[0][0].Get();
    // 16,500 less 9,500 leaves 7,000, which is enough for one line only, so two of the three have
    // to fall at once.
    model->Hit(9'500);
    EXPECT_EQ(model->TroopsCount, 7'000);
    EXPECT_EQ(model->LineCount, 1);
    ASSERT_EQ(model->Members.size(), 1u);
    EXPECT_EQ(model->Members[0][0].Get(), lastLine) << "lines 0 and 1 fell";
    EXPECT_TRUE(frontLine->isDie);
}

TEST_F(BattleReplayTest, TilesMapOntoTheBattlefield) {
    const Motor::Vector3 origin = ReplayModel::ConvertCoordinateToPosition({1, 1});
    // A tile is 10 units wide and (1, 1) lies at the origin. The x axis is mirrored: x 3 gives -(3
    // - 1) * 10 = -20, while y 2 becomes z = (2 - 1) * 10 = 10.
    const Motor::Vector3 other = ReplayModel::ConvertCoordinateToPosition({3, 2});
    EXPECT_FLOAT_EQ(origin.x, 0);
    EXPECT_FLOAT_EQ(origin.z, 0);
    EXPECT_FLOAT_EQ(other.x, -20);
    EXPECT_FLOAT_EQ(other.y, 0);
    EXPECT_FLOAT_EQ(other.z, 10);
}

TEST_F(BattleReplayTest, ALargeHitLeavesANegativeCountThatMarksShowAsZero) {
    BattleReplayScene* scene = Play(Log({}));
    scene->UpdateParticipants(*Turn({1,
                                     {Side(101, "Aldric", true, {Place(InfantryT1, 1000, {5, 8})}),
                                      Side(202, "Brenna", false, {Place(InfantryT1, 100, {5, 7})})}}),
                              false);
    // A hit of 500 on 100 troops isn't cut off at zero: 100 - 500 = -400. Code that reads the
    // count has to expect negative values, and Annihilate must hold for them too.
    scene->BattleUpdate(*Turn({61, {}, {}, {{{5, 8}, {5, 7}, 500}}}));
    ReplayModel* hit = scene->Models[1].Get();
    EXPECT_EQ(hit->TroopsCount, -400);
    EXPECT_TRUE(hit->Annihilate());
    // The number on a mark moves over several frames, so it gets time to come down before it is
    // read.
    for (int i = 0; i < 30; ++i)
        Frame();
    Client::UIReplayModelMarker* marker = scene->ModelMarker();
    ASSERT_NE(marker, nullptr);
    for (auto& mark : marker->Marks.Get(false))
        if (mark.Get()->MarkingModel() == hit && mark.Get()->Desc.Get() != nullptr) {
            EXPECT_EQ(mark.Get()->Desc.Get()->gameObject()->GetComponent<Motor::Text>()->text(), "0");
        }
}

// ---- camp power, HUD, options ----

TEST_F(BattleReplayTest, ThePowerGaugeShowsTheDefendersShare) {
    BattleReplayScene* scene = Play(Log({}));
    Client::UIBattleReplay* hud = scene->HUD.Get();
    ASSERT_NE(hud, nullptr);
    // The attackers' power comes first: 1,000 of 4,000 in all is the defenders' quarter. With no
    // power on either side there is nothing to divide by, and the gauge is set to 1.
    hud->SetBattlePowerGauge(3000, 1000);
    EXPECT_FLOAT_EQ(hud->powerRate, 0.25f);
    hud->SetBattlePowerGauge(0, 0);
    EXPECT_FLOAT_EQ(hud->powerRate, 1.0f);

    // In a hunt the monster's side weighs its power by the share of its health left, in place of its count.
    BattleReplayScene* hunt = Play(Log({}));
    hunt->UpdateParticipants(*Turn({1, {Side(5'000'001, std::nullopt, false, {Place(Wolf, 500, {5, 3})})}}),
                             false);
    hunt->UpdateParticipants(*Turn({1, {Side(101, "Aldric", true, {Place(InfantryT1, 100, {5, 8})})}}),
                             false);
    ASSERT_GT(hunt->MonsterPower, 0);
    Client::UIBattleReplay* huntHud = hunt->HUD.Get();
    ASSERT_NE(huntHud, nullptr);
    for (const int32_t left : {500, 250}) {
        // With all 500 left the monster weighs its full power, with 250 half of it. The 100 in the
        // expected rate is the power of the 100 infantry on the other side. The count is written
        // directly, so UpdateCampPower has to be called to bring the gauge up to date.
        hunt->Models[0].Get()->TroopsCount = left;
        hunt->UpdateCampPower();
        const float defense = static_cast<float>(hunt->MonsterPower) * (static_cast<float>(left) / 500.0f);
        EXPECT_NEAR(huntHud->powerRate, defense / (100.0f + defense), 1e-3) << left;
    }
}

TEST_F(BattleReplayTest, TheSpeedButtonCyclesAndTheClockRunsInRealTime) {
    BattleReplayScene* scene = Play(Sample(300));
    Client::UIBattleReplay* hud = scene->HUD.Get();
    ASSERT_NE(hud, nullptr);
    // The scale starts at 1, so three taps go through 2 and 4 and come back to 1.
    for (float expected : {2.0f, 4.0f, 1.0f}) {
        Tap("Control/Btn1");
        EXPECT_FLOAT_EQ(Motor::Time::timeScale(), expected);
    }
    EXPECT_EQ(HudText(*scene, "Control/Btn1/Text"), "x1");

    // The elapsed time follows the model clock, whatever the game-time scale.
    Model::User& player = *Hub().CurrentUser();
    RunGame(3);
    ASSERT_TRUE(hud->IsBatlePlay) << "the start banner has ended";
    for (float speed : {1.0f, 2.0f, 4.0f}) {
        Motor::Time::SetTimeScale(speed);
        // Each speed starts a fresh measurement: the battle is marked as running and the start
        // time is set to the player's present time, so the 75 seconds of the previous round don't
        // count.
        hud->IsBatlePlay = true;
        player.SetNow(Clock());
        hud->StartTime = player.Now();
        // 75 seconds pass on the model clock at every speed, and the text must read 1:15 each
        // time. A display driven by game time would differ between the speeds.
        for (int second = 0; second < 75; ++second) {
            Advance(1);
            player.SetNow(Clock());
        }
        Frame();
        EXPECT_EQ(HudText(*scene, "Group_Top/VS_Gauge/Text_Time"), "01:15") << "at x" << speed;
    }
}

TEST_F(BattleReplayTest, OptionsOfAnotherVersionOrNotJsonGiveTheDefaults) {
    struct Case {
        const char* stored;
        bool active;
    };
    for (const Case c : {Case{"", true},
                         {R"({"Version":1,"IsActiveSkillDirection":false})", true},
                         {R"({"Version":0,"IsActiveSkillDirection":false})", false},
                         {"not json {", true}}) {
        Motor::PlayerPrefs::SetString(Client::BattleReplayPreferences::Key, c.stored);
        const Client::BattleReplayPreferences loaded = Client::BattleReplayPreferences::Load();
        EXPECT_EQ(loaded.Version, 0) << c.stored;
        EXPECT_EQ(loaded.IsActiveSkillDirection, c.active) << c.stored;
        loaded.Save();
        // Saving writes the present version in every case, so stored options that couldn't be used
        // are replaced by readable ones. The comparison is by exact text, so the order of the
        // fields and the absence of spaces count too.
        EXPECT_EQ(Motor::PlayerPrefs::GetString(Client::BattleReplayPreferences::Key),
                  std::string(R"({"Version":0,"IsActiveSkillDirection":)") + (c.active ? "true" : "false") +
                      "}");
    }
}

// ---- board and marks ----

TEST_F(BattleReplayTest, TheBoardCountsPlacementsAndLosses) {
    BattleReplayScene* scene = Play(Log({}));
    Client::UISituationBoard* board = scene->SitualtionBoard();
    ASSERT_NE(board, nullptr);
    scene->HUD.Get()->OnClickSitualtionBoard();
    EXPECT_TRUE(board->gameObject()->activeSelf());
    board->AddedUnitCount(true, 101, "Aldric", "Icon", InfantryT1, 5000, "");
    // The same player, side and troop again adds to the existing row, 5,000 + 3,000, and makes no
    // second one.
    board->AddedUnitCount(true, 101, "Aldric", "Icon", InfantryT1, 3000, "");
    Client::UIUserItem* row = board->Item(true)->userItems.at(101).Get();
    EXPECT_EQ(row->CurrentTroopCount, 8000);
    ASSERT_NE(row->Location.Get(), nullptr);
    EXPECT_FALSE(row->Location.Get()->transform()->parent()->gameObject()->activeSelf())
        << "no place is known for a replay's player: no \"(-1, -1)\"";
    // The row's total and LerpCount take the new value at once, while TroopCount is the number on
    // display and follows over the frames. That is why only the latter needs frames to run before
    // it is checked.
    EXPECT_EQ(row->troopInformations.at(InfantryT1).Get()->LerpCount, 8000);
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_NEAR(row->troopInformations.at(InfantryT1).Get()->TroopCount, 8000, 3)
        << "counts up, short by a few";
    // Rows are kept for each side. Player 101 was added on the attacking side only, so this loss
    // finds no row of his and must pass without effect.
    board->SubtractUnitCount(false, 101, InfantryT1, 500, "");
    EXPECT_EQ(row->CurrentTroopCount, 8000) << "a loss on the other side changes nothing here";
    board->SubtractUnitCount(true, 101, InfantryT1, 2000, "");
    EXPECT_EQ(row->CurrentTroopCount, 6000);
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_EQ(row->troopInformations.at(InfantryT1).Get()->TroopCount, 6000) << "counts down exactly to it";
}

TEST_F(BattleReplayTest, AMarkOffTheScreenIsHidden) {
    BattleReplayScene* scene = Play(Log({}));
    scene->UpdateParticipants(*Turn({1, {Side(101, "Aldric", true, {Place(InfantryT1, 12000, {5, 8})})}}),
                              false);
    Client::UIReplayModelMarker* marker = scene->ModelMarker();
    ASSERT_NE(marker, nullptr);
    marker->ScreenSize = Motor::Vector2(960, 540);
    // A mark given a model that holds troops shows them at once.
    Client::UIReplayModelMark* mark = marker->Marks.Get(true).at(0).Get();
    // The new mark is added at the end of its side's list, which is why it is picked up from the
    // back.
    marker->Insert(scene->Models[0].Get(), true);
    mark = marker->Marks.Get(true).back().Get();
    EXPECT_EQ(mark->originUnitCount, 12000) << "shown at once";
    Motor::Vector2 point(900, 600);
    // The projection is replaced by a fixed point, held by reference, so the test can move the
    // mark by changing the variable. A y of 600 lies beyond the height of 540; 500 lies within it.
    Client::UIModelMark::SetCanvasMapping([&point](Motor::Vector3) { return point; });
    marker->UpdatePosition();
    EXPECT_FALSE(mark->gameObject()->activeSelf());
    point = Motor::Vector2(900, 500);
    marker->UpdatePosition();
    EXPECT_TRUE(mark->gameObject()->activeSelf());
}

TEST_F(BattleReplayTest, LossFiguresAreCopiedOncePerBusyHitAndTakenAgainOnceRunOut) {
    BattleReplayScene* scene = Play(Log({}));
    scene->UpdateParticipants(*Turn({1, {Side(101, "Aldric", true, {Place(InfantryT1, 12000, {5, 8})})}}),
                              false);
    Client::UIReplayModelMarker* marker = scene->ModelMarker();
    ASSERT_NE(marker, nullptr);
    marker->ScreenSize = Motor::Vector2(960, 540);
    Motor::Vector2 point(0, 0);
    Client::UIModelMark::SetCanvasMapping([&point](Motor::Vector3) { return point; });
    ReplayModel* model = scene->Models[0].Get();
    Client::UIReplayModelMark* mark = nullptr;
    // The scene made this mark itself when the participant arrived, so it is looked up by its
    // model.
    for (auto& held : marker->Marks.Get(true))
        if (held.Get() != nullptr && held.Get()->MarkingModel() == model) mark = held.Get();
    ASSERT_NE(mark, nullptr);
    // Inactive figures are counted as well, so the number tells how many were ever made and not
    // how many are showing.
    const auto figureCount = [mark] {
        return mark->GetComponentsInChildren<Client::UITroopsOffageIndicator>(true).size();
    };
    Frame();
    ASSERT_TRUE(mark->gameObject()->activeInHierarchy());
    // Every figure is still showing when the next hit lands, so each hit needs one more of them.
    for (int hit = 0; hit < 8; ++hit)
        model->Hit(100);
    EXPECT_EQ(figureCount(), 8u);
    for (Client::UITroopsOffageIndicator* figure :
         mark->GetComponentsInChildren<Client::UITroopsOffageIndicator>(true))
        EXPECT_EQ(figure->GetComponentsInChildren<Client::UITroopsOffageIndicator>(true).size(), 1u)
            << "a figure holds no copies of the others";
    // Once they have run out they are taken again, not copied anew.
    RunGame(2);
    for (int hit = 0; hit < 8; ++hit)
        model->Hit(100);
    EXPECT_EQ(figureCount(), 8u);
    // Off the screen the mark is hidden and its figures stand still: hits there add none.
    RunGame(2);
    point = Motor::Vector2(2000, 0);
    // The new point takes effect on the mark only when a frame updates its position.
    Frame();
    ASSERT_FALSE(mark->gameObject()->activeInHierarchy());
    for (int hit = 0; hit < 8; ++hit)
        model->Hit(100);
    EXPECT_EQ(figureCount(), 8u);
}

// ---- hero skills ----

TEST_F(BattleReplayTest, AHerosProjectileSkillHitsItsTargetAndAnActionWithoutTargetIsSkipped) {
    auto hero = std::make_shared<Model::Hero>(1401002, 10, 2, 0, nullptr);
    auto actions = std::make_shared<BattleLog::HeroArrival::ActionList>();
    // This action has a target: the defenders at (5, 3) drop from 9,000 to 8,600. The next must be
    // passed over without holding up the queue, or the replay wouldn't reach its end.
    actions->Add(std::make_shared<BattleLog::HeroAction>(Coordinate(5, 3), 400));
    actions->Add(std::make_shared<BattleLog::HeroAction>(Coordinate(9, 9), 50)); // nobody stands there
    auto arrival = std::make_shared<BattleLog::HeroArrival>(hero, actions, nullptr);
    BattleReplayScene* scene =
        Play(Log({Turn({1,
                        {Side(101, "Aldric", true, {Place(InfantryT1, 1000, {5, 8})}, {arrival}),
                         Side(202, "Brenna", false, {Place(InfantryT2, 9000, {5, 3})})}}),
                  Turn({61, {}, {}, {}})}));
    Motor::Time::SetTimeScale(4);
    RunGame(20);
    EXPECT_TRUE(scene->heroSkillQueues.empty());
    EXPECT_TRUE(scene->SkillFxDirections.empty()) << "the projectile expired and left the list";
    EXPECT_EQ(scene->Models[1].Get()->TroopsCount, 8600);
    EXPECT_TRUE(scene->Stopped) << "the timeline went on to the end";
}

// ---- the whole replay ----

TEST_F(BattleReplayTest, TheSampleBattlePlaysToTheEndBannerAtFourTimesSpeed) {
    BattleReplayScene* scene = Play(Sample());
    Motor::Time::SetTimeScale(4);
    RunGame(30);
    EXPECT_TRUE(scene->Stopped);
    EXPECT_TRUE(scene->Turns.empty());
    EXPECT_EQ(ModelCount(*scene), 5) << "the joining infantry stands where the first formation left";
    EXPECT_EQ(HudText(*scene, "Group_Message/Text"), "Victory");
    EXPECT_EQ(HudText(*scene, "Group_Top/VS_Gauge/UserName1/UserName"), "Corvin");
    EXPECT_EQ(HudText(*scene, "Group_Top/VS_Gauge/UserName2/UserName"), "Brenna");
    // Every attack landed: the defending infantry lost 700 a turn for six turns.
    EXPECT_EQ(scene->Models[2].Get()->TroopsCount, 9000 - 6 * 700 - 6 * 300);
}

TEST_F(BattleReplayTest, ZAndXStepTheSettledParticipantStripOnAndBack) {
    // The templates have to be known before the strip's items are instantiated from their paths.
    AddSampleTemplate(std::string(Client::UIParticipant::ItemPath));
    AddSampleTemplate(std::string(Client::UIHero::ItemPath));
    Play(Sample());
    RunGame(1);
    auto strips = Motor::Object::FindObjectsOfType<Client::UIParticipants>();
    ASSERT_EQ(strips.size(), 1u);
    Client::UIParticipants& strip = *strips.front();
    // Two groups on the strip, whatever the sample's heroes.
    strip.items.clear();
    for (int i = 0; i < 2; ++i)
        strip.items.emplace_back(Client::AssetAssist::Instantiate<Client::UIParticipant>(
            Client::UIParticipant::ItemPath, strip.Content.Get() ? strip.Content.Get() : strip.transform()));
    ASSERT_TRUE(strip.items[0].Get() && strip.items[1].Get());
    // The key counts as released for exactly one frame: it is set before the frame, and EndFrame
    // clears it so that the next frames don't see it again.
    const auto release = [this](Motor::KeyCode key) {
        Motor::Input::keysUp = {key};
        Frame();
        Motor::Input::EndFrame();
    };
    release(Motor::KeyCode::X);
    EXPECT_EQ(strip.CurrentTurn, 0) << "nothing before the first";
    release(Motor::KeyCode::Z);
    EXPECT_EQ(strip.CurrentTurn, 1);
    release(Motor::KeyCode::Z);
    EXPECT_EQ(strip.CurrentTurn, 1) << "still moving: the key waits for the strip to settle";
    // After two game seconds the strip has come to rest and takes keys again.
    RunGame(2);
    release(Motor::KeyCode::X);
    EXPECT_EQ(strip.CurrentTurn, 0);
}

// A fetched battle plays on the field its sides call for, whoever asked for it (a report's Replay, the
// alliance's battle log, the run command's option): a hell gate's side, even one that only joins later,
// gives the hell gate's field; a hunted monster's the monster field; players alone the players' field.
TEST_F(BattleReplayTest, AFetchedBattlePlaysOnTheFieldItsSidesCallFor) {
    const auto gate =
        Side(6'700'001, std::nullopt, false, {Place(InfantryT1, 500, {5, 3})}); // the sample hell gate
    const auto monster = Side(5'000'001, std::nullopt, false, {Place(Wolf, 500, {5, 3})});
    const auto player = Side(101, "Aldric", true, {Place(InfantryT1, 3000, {5, 8})});
    struct Case {
        const char* what;
        std::shared_ptr<BattleLog> log;
        std::string_view field;
    };
    for (const Case& c :
         {Case{"two players", Sample(3), BattleReplayScene::PlayerBattleSceneName},
          Case{"a hunt", Log({Turn({1, {player, monster}})}), BattleReplayScene::MonsterBattleSceneName},
          Case{"a hell gate joining after the first turn", Log({Turn({1, {player}}), Turn({61, {gate}})}),
               BattleReplayScene::HellgateBattleSceneName}}) {
        SCOPED_TRACE(c.what);
        // Both this and the fetched log are static. Resetting the name keeps the field of one case
        // from standing in for that of the next.
        BattleReplayScene::sceneName() = "";
        BattleReplayScene::FetchAndEnter(Hub(), 77, true);
        auto sent = Requests().To(Routes::World::GetBattleLog);
        // Without a recorded request there is nothing to answer, and back() on an empty list would
        // be undefined, so the test stops here.
        ASSERT_FALSE(sent.empty());
        Requests().Reply(sent.back(), c.log);
        Frame();
        EXPECT_EQ(BattleReplayScene::FieldOf(*c.log), c.field);
        EXPECT_EQ(BattleReplayScene::sceneName(), c.field);
        // This compares the pointers: the scene has to hold the very log that was received, not an
        // equal copy.
        EXPECT_EQ(BattleReplayScene::ReplayLog(), c.log);
    }
}

TEST_F(BattleReplayTest, AnAnswerWithoutTurnsShowsAToastAndStaysOut) {
    // The two answers are no log at all and a log that holds no turns; both have to end the same
    // way.
    for (std::shared_ptr<BattleLog> answer : {std::shared_ptr<BattleLog>(), Log({})}) {
        BattleReplayScene::ReplayLog() = nullptr;
        BattleReplayScene::FetchAndEnter(Hub(), 77, true);
        auto sent = Requests().To(Routes::World::GetBattleLog);
        ASSERT_FALSE(sent.empty());
        Requests().Reply(sent.back(), answer);
        Frame();
        ASSERT_FALSE(Presented().toasts.empty());
        EXPECT_EQ(Presented().toasts.back().first, Model::ToastTrait::ReplyExpired);
        // The log stays unset and the scene isn't entered, so a failed fetch leaves the player
        // where he was.
        EXPECT_EQ(BattleReplayScene::ReplayLog(), nullptr);
        EXPECT_FALSE(Client::SceneManager::Instance()->SceneIs<BattleReplayScene>());
    }
}

// The marks and the board count toward their targets and land on them: a rising count is never left a few
// troops short (a mark once read 11,998 over a formation of 12,000), a falling one comes down by the
// fraction of the gap, and a reached count stays.
TEST(ReplayCountingTest, AShownCountLandsOnItsTarget) {
    struct Case {
        int32_t shown, target;
        float rate;
        int32_t next;
    };
    for (const Case c :
         {Case{11998, 12000, 10.0f / 60.0f, 11999}, Case{11999, 12000, 10.0f / 60.0f, 12000},
          Case{0, 1, 10.0f / 60.0f, 1}, Case{9000, 8600, 0.5f, 8800}, Case{8601, 8600, 0.1f, 8600},
          Case{12000, 12000, 0.2f, 12000}, Case{0, 12000, 1.0f, 12000}}) {
        SCOPED_TRACE(testing::Message() << c.shown << " -> " << c.target);
        EXPECT_EQ(Client::StepCountToward(c.shown, c.target, c.rate), c.next);
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

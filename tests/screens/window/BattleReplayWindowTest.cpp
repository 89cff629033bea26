// The battle replay drawn in a window under Xvfb: its HUD in the middle of a battle, and the local server's
// sample battle played through as a player watches it (both armies' figures on the field, fewer as troops
// fall, the winners left standing, the camps' names and the marks' counts).

#include <map>
#include <tuple>

#include "battle/BattleReplayScene.h"
#include "battle/ReplayModels.h"
#include "battle/UIBattleReplay.h"
#include "battle/UIReplayModelMarker.h"
#include "battle/UISituationBoard.h"
#include "core/StringFormat.h"
#include "engine/Camera.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "tests/screens/SampleBattle.h"
#include "tests/support/SampleTables.h"
#include "tests/support/WindowScreenFixture.h"
#include "tools/localserver/LocalBattleLogs.h"
#include "ui/controls/Label.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

class BattleReplayWindowTest : public WindowScreenFixture {
protected:
    void TearDown() override {
        Motor::Time::SetTimeScale(1);
        Client::BattleReplayScene::ReplayLog() = nullptr;
        WindowScreenFixture::TearDown();
    }
};

TEST_F(BattleReplayWindowTest, TheHudDrawsItsBarGaugeAndControlsInTheMiddleOfTheSampleBattle) {
    SampleBattle::Install(SampleContentDir());
    BaseTimer::SetGlobalTimeScale(1.0f);
    Client::BattleReplayScene* scene = SampleBattle::Start(SampleBattle::Sample(), [this] { Frame(); });
    ASSERT_TRUE(scene->ReadyToHandler);
    Client::UIBattleReplay* hud = scene->HUD.Get();
    ASSERT_NE(hud, nullptr);
    // At x4 the opening (1 s, the 1.25 s banner) and three turns take about 1.5 real seconds.
    Motor::Time::SetTimeScale(4);
    for (int i = 0; i < 45; ++i)
        Frame();
    ASSERT_FALSE(scene->Stopped) << "still in the middle of the battle";
    ASSERT_TRUE(hud->IsBatlePlay);

    auto centre = [hud](const char* path) {
        auto* node = dynamic_cast<Motor::RectTransform*>(hud->transform()->Find(path));
        EXPECT_NE(node, nullptr) << path;
        return node != nullptr ? Motor::RectTransformUtility::WorldRect(*node).center() : Motor::Vector2();
    };
    // The top bar, a third of the design's size in the 360 x 640 window.
    const Motor::Vector2 back = centre("Group_Top/Btn");
    const Rgb bar = PixelAt(back + Motor::Vector2(0, -45));
    EXPECT_TRUE(bar.Near({26, 31, 51}, 12)) << "the top bar: " << bar;
    EXPECT_TRUE(PixelAt(back + Motor::Vector2(-15, 15)).Near({140, 51, 51})) << "the back button";
    // The power gauge: the defender's share fills it from the left in blue over the red.
    const Motor::Vector2 gauge = centre("Group_Top/VS_Gauge/Slider");
    EXPECT_TRUE(PixelAt(gauge + Motor::Vector2(-115, 0)).Near({51, 102, 217})) << "the gauge's fill";
    EXPECT_TRUE(PixelAt(gauge + Motor::Vector2(115, 0)).Near({191, 51, 51})) << "the gauge's rest";
    // The camps over it: the attacker's blue plate, the defender's red one.
    EXPECT_TRUE(PixelAt(centre("Group_Top/VS_Gauge/UserName1") + Motor::Vector2(-50, 0)).Near({51, 89, 179}));
    EXPECT_TRUE(PixelAt(centre("Group_Top/VS_Gauge/UserName2") + Motor::Vector2(50, 0)).Near({179, 64, 51}));
    // The speed and replay buttons at the bottom.
    EXPECT_TRUE(PixelAt(centre("Control/Btn1") + Motor::Vector2(-28, 15)).Near({51, 128, 77})) << "speed";
    EXPECT_TRUE(PixelAt(centre("Control/Btn2") + Motor::Vector2(-28, 15)).Near({77, 77, 140})) << "replay";
}

// The figures standing on the field and drawn: for each side, the standing figures whose picture the window
// shows at the middle of the figure (not the battlefield's ground there).
struct Drawn {
    int attack = 0, defense = 0;
    int standing = 0; // standing figures, drawn or not
};

class SampleBattleWindowTest : public BattleReplayWindowTest {
protected:
    Drawn DrawnFigures(Client::BattleReplayScene& scene) {
        Drawn drawn;
        Motor::Camera* camera = Motor::Camera::main();
        if (camera == nullptr) return drawn;
        auto count = [&](Client::ReplayModel& model, Client::TroopsMemberModel* figure) {
            if (figure == nullptr || figure->isDie || !figure->gameObject()->activeInHierarchy()) return;
            ++drawn.standing;
            Motor::SpriteRenderer* look = figure->Look.Get();
            if (look == nullptr) return;
            // The middle of the standing picture: 0.4 of its height over its feet, towards the camera's up.
            const float height = look->size.y * look->transform()->lossyScale().y;
            const Motor::Vector3 middle =
                look->transform()->position() + camera->transform()->up() * (0.4f * height);
            const Motor::Vector3 at = camera->WorldToScreenPoint(middle);
            const Rgb pixel = PixelAt(Motor::Vector2(at.x, at.y));
            for (const Rgb ground : {Rgb{110, 150, 76}, Rgb{94, 134, 62}, Rgb{126, 166, 90},
                                     Rgb{150, 124, 86}, Rgb{165, 136, 94}})
                if (pixel.Near(ground, 10)) return;
            ++(model.IsOffense ? drawn.attack : drawn.defense);
        };
        for (auto& held : scene.Models) {
            Client::ReplayModel* model = held.Get();
            if (model == nullptr || !model->gameObject()->activeInHierarchy()) continue;
            if (auto* formation = dynamic_cast<Client::TroopsModel*>(model)) {
                for (auto& line : formation->Members)
                    for (auto& figure : line)
                        count(*model, figure.Get());
            } else if (auto* dragon = dynamic_cast<Client::DragonModel*>(model)) {
                count(*model, dragon->Member.Get());
            } else if (auto* golem = dynamic_cast<Client::GolemModel*>(model)) {
                count(*model, golem->Member.Get());
            }
        }
        return drawn;
    }

    // Whether the window shows a battlefield's ground at the point (meadow, its darker and lighter grass and
    // its patches of earth, of the players' and the monsters' fields).
    bool OnGround(Motor::Vector2 point) const {
        const Rgb pixel = PixelAt(point);
        for (const Rgb ground :
             {Rgb{110, 150, 76}, Rgb{94, 134, 62}, Rgb{126, 166, 90}, Rgb{150, 124, 86}, Rgb{165, 136, 94},
              Rgb{84, 116, 64}, Rgb{70, 100, 54}, Rgb{98, 130, 74}, Rgb{112, 96, 70}, Rgb{123, 105, 77}})
            if (pixel.Near(ground, 10)) return true;
        return false;
    }

    // Runs frames until `done` holds, at most `frames`.
    template <class Done> bool RunUntil(Done done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    static std::string TextOf(Client::Label* label) {
        Motor::Text* text = label != nullptr ? label->MguiText() : nullptr;
        return text != nullptr && text->gameObject()->activeInHierarchy() ? text->text() : std::string();
    }
};

TEST_F(SampleBattleWindowTest, BothArmiesStandOnTheFieldThinAsTroopsFallAndTheWinnersAreLeft) {
    SampleBattle::Install(SampleContentDir());
    BaseTimer::SetGlobalTimeScale(1.0f);
    Client::BattleReplayScene* scene = SampleBattle::Start(Tools::SampleBattleLog(), [this] { Frame(); });
    ASSERT_TRUE(scene->ReadyToHandler);
    Client::UIBattleReplay* hud = scene->HUD.Get();
    ASSERT_NE(hud, nullptr);
    Motor::Time::SetTimeScale(4);
    ASSERT_TRUE(RunUntil([hud] { return hud->IsBatlePlay; }, 200)) << "the start banner ends";

    // The opening: Aldric's infantry (12,000: two lines), mages (one line) and dragon against Brenna's
    // infantry (9,000: two lines), cavalry and gunners (a line each).
    const Drawn start = DrawnFigures(*scene);
    EXPECT_EQ(start.standing, 8 + 4 + 1 + 8 + 4 + 4);
    EXPECT_EQ(start.attack, 8 + 4 + 1) << "the attackers' figures are drawn on the field";
    EXPECT_EQ(start.defense, 8 + 4 + 4) << "the defenders' figures are drawn on the field";
    // The HUD names the camps, and each formation's mark shows its troops.
    EXPECT_EQ(TextOf(hud->OffenseCampUserNameLabel.Get()), "Aldric");
    EXPECT_EQ(TextOf(hud->DefenseCampUserNameLabel.Get()), "Brenna");
    std::map<std::string, int> shown;
    for (bool side : {true, false})
        for (auto& mark : scene->ModelMarker()->Marks.Get(side))
            if (Client::UIReplayModelMark* m = mark.Get();
                m != nullptr && m->gameObject()->activeInHierarchy())
                ++shown[TextOf(m->Desc.Get())];
    EXPECT_EQ(shown["12,000"], 1) << "Aldric's infantry";
    EXPECT_EQ(shown["9,000"], 1) << "Brenna's infantry, before the hero's bolt lands";
    EXPECT_EQ(shown["5,000"], 1) << "Brenna's cavalry";

    // In the fight the defenders' front lines fall first.
    ASSERT_TRUE(RunUntil([&] { return DrawnFigures(*scene).defense < start.defense; }, 900))
        << "the defenders' figures thin as they lose troops";
    // The fallen lie on the ground, darkened, as they sink.
    int fallen = 0;
    for (Client::TroopsMemberModel* figure : Motor::Object::FindObjectsOfType<Client::TroopsMemberModel>())
        if (figure->isDie) {
            ++fallen;
            EXPECT_TRUE(figure->IsFallen()) << figure->gameObject()->name() << " died standing";
        } else {
            EXPECT_FALSE(figure->IsFallen()) << figure->gameObject()->name() << " lies before it died";
        }
    EXPECT_GT(fallen, 0);
    // At the end the winners stand and the losers are gone from the field.
    ASSERT_TRUE(RunUntil([scene] { return scene->Stopped; }, 2400)) << "the replay ends";
    for (int i = 0; i < 30; ++i)
        Frame();
    const Drawn end = DrawnFigures(*scene);
    EXPECT_EQ(end.defense, 0) << "no defender is left standing";
    EXPECT_GT(end.attack, 0) << "the winners are left on the field";
    EXPECT_EQ(end.attack, 4 + 4 + 1 + 4)
        << "Aldric's infantry down to one line, his mages and dragon, and Corvin's infantry that joined";
    EXPECT_EQ(TextOf(hud->OffenseCampUserNameLabel.Get()), "Corvin") << "the last attacker to join";

    // The situation board, from the HUD's button: each side titled, its players named with their troops
    // left, and the players of the battle counted.
    scene->CallSituationBoard();
    Frame();
    Client::UISituationBoard* board = scene->SitualtionBoard();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->gameObject()->activeInHierarchy());
    EXPECT_EQ(TextOf(board->JoinusCount.Get()), "Players in the battle: 3");
    for (const auto& [attack, title, player, left] :
         {std::tuple{true, "Attackers", 101, std::string()},
          std::tuple{false, "Defenders", 202, std::string("0")}}) {
        Client::UISituationItem* side = board->items.count(attack) ? board->items.at(attack).Get() : nullptr;
        ASSERT_NE(side, nullptr) << title;
        EXPECT_EQ(TextOf(side->Description.Get()), title);
        Client::UIUserItem* row = side->userItems.count(player) ? side->userItems.at(player).Get() : nullptr;
        ASSERT_NE(row, nullptr) << title;
        EXPECT_EQ(TextOf(row->UserName.Get()), attack ? "Aldric" : "Brenna");
        if (!left.empty()) EXPECT_EQ(TextOf(row->TroopCount.Get()), left) << "Brenna has no troops left";
    }
    // The sides stand one under the other.
    auto box = [](Motor::Transform* node) {
        auto* rect = dynamic_cast<Motor::RectTransform*>(node);
        return rect != nullptr ? Motor::RectTransformUtility::WorldRect(*rect) : Motor::Rect();
    };
    auto apart = [&](Motor::Transform* a, Motor::Transform* b) {
        const Motor::Rect x = box(a), y = box(b);
        return x.xMax() <= y.xMin() + 1 || y.xMax() <= x.xMin() + 1 || x.yMax() <= y.yMin() + 1 ||
               y.yMax() <= x.yMin() + 1;
    };
    EXPECT_TRUE(apart(board->items.at(true)->transform(), board->items.at(false)->transform()))
        << "the attackers' and the defenders' sides overlap";
}

// A hunt as the local server records it, against a close-range and a ranged monster: the monster stands on
// the monsters' field with its health gauge, the hunters bring it down, it falls and the hunters are left.
TEST_F(SampleBattleWindowTest, AHuntShowsTheMonsterItsHealthAndTheHuntersLeftWhenItFalls) {
    SampleBattle::Install(SampleContentDir());
    BaseTimer::SetGlobalTimeScale(1.0f);
    struct Case {
        int32_t monster;
        bool ranged;
    };
    for (const Case c : {Case{6000001, false}, Case{6100002, true}}) {
        SCOPED_TRACE(c.monster);
        Client::BattleReplayScene* scene = SampleBattle::Start(
            Tools::HuntBattleLog(7, 101, "Aldric",
                                 {{SampleBattle::InfantryT1, 9000}, {SampleBattle::MagesT1, 3000}},
                                 c.monster),
            [this] { Frame(); }, true, "Battle_Replay_monster");
        ASSERT_TRUE(scene->ReadyToHandler);
        Motor::Time::SetTimeScale(4);
        ASSERT_TRUE(
            RunUntil([scene] { return scene->HUD.Get() != nullptr && scene->HUD.Get()->IsBatlePlay; }, 200));
        Client::MonsterReplayModel* monster = nullptr;
        for (auto& held : scene->Models)
            if (auto* m = dynamic_cast<Client::MonsterReplayModel*>(held.Get())) monster = m;
        ASSERT_NE(monster, nullptr);
        EXPECT_EQ(dynamic_cast<Client::RangeMonsterReplayModel*>(monster) != nullptr, c.ranged);
        Client::TroopsMemberModel* figure =
            c.ranged ? static_cast<Client::TroopsMemberModel*>(
                           static_cast<Client::RangeMonsterReplayModel*>(monster)->Member.Get())
                     : monster->memberModel.Get();
        ASSERT_NE(figure, nullptr);
        ASSERT_NE(figure->Look.Get(), nullptr);
        Motor::Camera* camera = Motor::Camera::main();
        ASSERT_NE(camera, nullptr);
        const Motor::Vector3 middle =
            figure->Look.Get()->transform()->position() + camera->transform()->up() * 3.0f;
        const Motor::Vector3 at = camera->WorldToScreenPoint(middle);
        EXPECT_FALSE(OnGround(Motor::Vector2(at.x, at.y))) << "the monster is drawn on the field";
        Client::UIReplayMonsterModelMark* gauge = scene->ModelMarker()->monstermark.Get();
        ASSERT_NE(gauge, nullptr);
        EXPECT_EQ(TextOf(gauge->Desc.Get()), "100%");
        EXPECT_EQ(TextOf(scene->HUD.Get()->OffenseCampUserNameLabel.Get()), "Aldric");

        ASSERT_TRUE(RunUntil([scene] { return scene->Stopped; }, 2400)) << "the hunt ends";
        for (int i = 0; i < 30; ++i)
            Frame();
        EXPECT_TRUE(figure->isDie) << "the monster fell";
        EXPECT_FALSE(monster->gameObject()->activeInHierarchy()) << "the fallen monster leaves the field";
        const Drawn end = DrawnFigures(*scene);
        EXPECT_EQ(end.attack, 8 + 4) << "the hunters are left standing";
        Motor::Object::Destroy(scene->gameObject());
        Motor::Runtime::FlushDestroyed();
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

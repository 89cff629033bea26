// The battle replay drawn in a window under Xvfb: its HUD in the middle of a battle, and the local server's
// sample battle played through as a player watches it (both armies' figures on the field, fewer as troops
// fall, the winners left standing, the camps' names and the marks' counts).

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "battle/BattleReplayScene.h"
#include "battle/ReplayModels.h"
#include "battle/UIBattleReplay.h"
#include "battle/UIParticipants.h"
#include "battle/UIReplayModelMarker.h"
#include "battle/UISituationBoard.h"
#include "core/StringFormat.h"
#include "data/HeroFamily.h"
#include "engine/Camera.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "heroes/hall/HeroScreens.h"
#include "heroes/hall/HeroThumbnail.h"
#include "tests/screens/SampleBattle.h"
#include "tests/support/SampleAtlases.h"
#include "tests/support/SampleTables.h"
#include "tests/support/WindowScreenFixture.h"
#include "tools/localserver/LocalBattleLogs.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"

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
    // The power gauge: each camp's share under its plate in its colour, the defenders' red growing from the
    // right over the attackers' blue, the two meeting where the defenders' share begins.
    auto* track = dynamic_cast<Motor::RectTransform*>(hud->transform()->Find("Group_Top/VS_Gauge/Slider"));
    ASSERT_NE(track, nullptr);
    ASSERT_NE(hud->BattlePowerRateGauge.Get(), nullptr);
    Motor::Slider* slider = hud->BattlePowerRateGauge.Get()->MGUISlider();
    ASSERT_NE(slider, nullptr);
    const float defence = slider->normalizedValue();
    ASSERT_GT(defence, 0.1f);
    ASSERT_LT(defence, 0.4f) << "the defenders stand behind in the sample";
    const Motor::Rect gaugeBox = Motor::RectTransformUtility::WorldRect(*track);
    const Motor::Vector2 meeting(gaugeBox.xMin() + gaugeBox.width * (1.0f - defence), gaugeBox.center().y);
    EXPECT_TRUE(PixelAt(meeting + Motor::Vector2(-6, 0)).Near({51, 102, 217})) << "the attackers' share";
    EXPECT_TRUE(PixelAt(meeting + Motor::Vector2(6, 0)).Near({191, 51, 51})) << "the defenders' share";
    EXPECT_TRUE(PixelAt(Motor::Vector2(gaugeBox.xMin() + 4, meeting.y)).Near({51, 102, 217}))
        << "the attackers' end of the gauge";
    EXPECT_TRUE(PixelAt(Motor::Vector2(gaugeBox.xMax() - 4, meeting.y)).Near({191, 51, 51}))
        << "the defenders' end of the gauge";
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
    int golems = 0;   // golem figures drawn
};

class SampleBattleWindowTest : public BattleReplayWindowTest {
protected:
    Drawn DrawnFigures(Client::BattleReplayScene& scene) {
        Drawn drawn;
        Motor::Camera* camera = Motor::Camera::main();
        if (camera == nullptr) return drawn;
        auto count = [&](Client::ReplayModel& model, Client::TroopsMemberModel* figure) {
            if (figure == nullptr || figure->isDie || !figure->gameObject()->activeInHierarchy())
                return false;
            ++drawn.standing;
            Motor::SpriteRenderer* look = figure->Look.Get();
            if (look == nullptr) return false;
            // The middle of the standing picture: 0.4 of its height over its feet, towards the camera's up.
            const float height = look->size.y * look->transform()->lossyScale().y;
            const Motor::Vector3 middle =
                look->transform()->position() + camera->transform()->up() * (0.4f * height);
            const Motor::Vector3 at = camera->WorldToScreenPoint(middle);
            if (OnGround(Motor::Vector2(at.x, at.y))) return false;
            ++(model.IsOffense ? drawn.attack : drawn.defense);
            return true;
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
                if (count(*model, golem->Member.Get())) ++drawn.golems;
            }
        }
        return drawn;
    }

    // Whether the window shows a battlefield's ground at the point (meadow, its darker and lighter grass and
    // its patches of earth, of the players' and the monsters' fields; the hell gate's scorched earth, its
    // ash and its glowing cracks).
    bool OnGround(Motor::Vector2 point) const {
        const Rgb pixel = PixelAt(point);
        for (const Rgb ground : {Rgb{110, 150, 76}, Rgb{94, 134, 62}, Rgb{126, 166, 90}, Rgb{150, 124, 86},
                                 Rgb{165, 136, 94}, Rgb{84, 116, 64}, Rgb{70, 100, 54}, Rgb{98, 130, 74},
                                 Rgb{112, 96, 70}, Rgb{123, 105, 77}, Rgb{96, 70, 60}, Rgb{80, 56, 50},
                                 Rgb{112, 84, 70}, Rgb{60, 40, 40}, Rgb{66, 44, 44}, Rgb{250, 120, 40}})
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

    static Motor::Rect Box(Motor::Transform* node) {
        auto* rect = dynamic_cast<Motor::RectTransform*>(node);
        return rect != nullptr ? Motor::RectTransformUtility::WorldRect(*rect) : Motor::Rect();
    }
    // Whether two rectangles on the screen share more than a pixel's edge.
    static bool Apart(const Motor::Rect& x, const Motor::Rect& y) {
        return x.xMax() <= y.xMin() + 1 || y.xMax() <= x.xMin() + 1 || x.yMax() <= y.yMin() + 1 ||
               y.yMax() <= x.yMin() + 1;
    }
    // The first two shown marks (troop plates and the monster's gauge) that cover each other, as
    // "<count> over <count>"; empty when none does.
    static std::string CoveringMarks(Client::BattleReplayScene& scene) {
        std::vector<Client::UIModelMark*> shown;
        for (bool side : {true, false})
            for (auto& mark : scene.ModelMarker()->Marks.Get(side))
                if (Client::UIReplayModelMark* m = mark.Get();
                    m != nullptr && m->gameObject()->activeInHierarchy())
                    shown.push_back(m);
        if (Client::UIReplayMonsterModelMark* gauge = scene.ModelMarker()->monstermark.Get();
            gauge != nullptr && gauge->gameObject()->activeInHierarchy())
            shown.push_back(gauge);
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j)
                if (!Apart(Box(shown[i]->transform()), Box(shown[j]->transform())))
                    return TextOf(static_cast<Client::UIReplayModelMark*>(shown[i])->Desc.Get()) + " over " +
                           TextOf(static_cast<Client::UIReplayModelMark*>(shown[j])->Desc.Get());
        return {};
    }

    // The first mark whose loss figures showing at once cover each other, as "<figure> over <figure>";
    // empty when none does.
    static std::string CoveringFigures(Client::BattleReplayScene& scene) {
        for (bool side : {true, false})
            for (auto& held : scene.ModelMarker()->Marks.Get(side)) {
                Client::UIReplayModelMark* mark = held.Get();
                if (mark == nullptr || !mark->gameObject()->activeInHierarchy()) continue;
                std::vector<Client::UITroopsOffageIndicator*> shown;
                if (auto* peek = mark->PeekIndicator.Get(); peek && peek->gameObject()->activeInHierarchy())
                    shown.push_back(peek);
                for (auto& copy : mark->Indicators)
                    if (auto* c = copy.Get(); c && c->gameObject()->activeInHierarchy()) shown.push_back(c);
                for (size_t i = 0; i < shown.size(); ++i)
                    for (size_t j = i + 1; j < shown.size(); ++j)
                        if (!Apart(Box(shown[i]->transform()), Box(shown[j]->transform())))
                            return TextOf(shown[i]->Indicator.Get()) + " over " +
                                   TextOf(shown[j]->Indicator.Get());
            }
        return {};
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

    // The opening: Aldric's infantry (12,000: two lines), mages (one line), dragon and golems against
    // Brenna's infantry (9,000: two lines), cavalry and gunners (a line each).
    const Drawn start = DrawnFigures(*scene);
    EXPECT_EQ(start.standing, 8 + 4 + 1 + 1 + 8 + 4 + 4);
    EXPECT_EQ(start.attack, 8 + 4 + 1 + 1) << "the attackers' figures are drawn on the field";
    EXPECT_EQ(start.golems, 1) << "Aldric's golems stand on the field as one stone figure";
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
    EXPECT_EQ(shown["200"], 1) << "Aldric's golems";

    // No mark covers another, at the start nor as the formations close in (the dragon's plate stood over
    // the infantry's beside it).
    std::string covering = CoveringMarks(*scene), figures;
    EXPECT_EQ(covering, "") << "at the start";
    // In the fight the defenders' front lines fall first.
    ASSERT_TRUE(RunUntil(
        [&] {
            if (covering.empty()) covering = CoveringMarks(*scene);
            if (figures.empty()) figures = CoveringFigures(*scene);
            return DrawnFigures(*scene).defense < start.defense;
        },
        900))
        << "the defenders' figures thin as they lose troops";
    EXPECT_EQ(covering, "") << "as the armies close in";
    EXPECT_EQ(figures, "") << "a mark's loss figures showing at once stand one over the other";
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
    EXPECT_EQ(end.attack, 4 + 4 + 1 + 1 + 4) << "Aldric's infantry down to one line, his mages, dragon and "
                                                "golems, and Corvin's infantry that joined";
    EXPECT_EQ(end.golems, 1) << "the golems are left standing";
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
        if (!left.empty()) {
            EXPECT_EQ(TextOf(row->TroopCount.Get()), left) << "Brenna has no troops left";
        }
    }
    // The sides stand one under the other, each its title over its players' rows, each row its troop kinds
    // side by side within it: nothing of the board covers another.
    EXPECT_TRUE(Apart(Box(board->items.at(true)->transform()), Box(board->items.at(false)->transform())))
        << "the attackers' and the defenders' sides overlap";
    std::vector<std::pair<std::string, Motor::Rect>> parts;
    for (const auto& [attack, held] : board->items) {
        Client::UISituationItem* side = held.Get();
        if (Motor::Transform* title = side->transform()->Find("TitleBar"))
            parts.emplace_back(TextOf(side->Description.Get()), Box(title));
        for (const auto& [user, rowHeld] : side->userItems) {
            Client::UIUserItem* row = rowHeld.Get();
            const std::string name = TextOf(row->UserName.Get());
            parts.emplace_back(name, Box(row->transform()));
            std::vector<Motor::Rect> cells;
            for (const auto& [troop, cell] : row->troopInformations) {
                const Motor::Rect box = Box(cell.Get()->transform());
                const Motor::Rect within = Box(row->transform());
                EXPECT_TRUE(box.xMin() >= within.xMin() - 1 && box.xMax() <= within.xMax() + 1 &&
                            box.yMin() >= within.yMin() - 1 && box.yMax() <= within.yMax() + 1)
                    << name << "'s troop " << troop << " stands out of the row";
                for (const Motor::Rect& other : cells)
                    EXPECT_TRUE(Apart(box, other)) << name << "'s troop " << troop << " covers another";
                cells.push_back(box);
            }
        }
    }
    EXPECT_EQ(parts.size(), 2u + 3u) << "two titles, three players";
    for (size_t i = 0; i < parts.size(); ++i)
        for (size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_TRUE(Apart(parts[i].second, parts[j].second))
                << parts[i].first << " and " << parts[j].first << " cover each other on the board";
}

// The hero panels of the sample battle, as the client binds a hero's portrait: Aldric's hero arrives at
// level 12 and rank 3, and his item shows that hero's face, level and stars.
TEST_F(SampleBattleWindowTest, TheHeroPanelShowsTheArrivingHerosFaceLevelAndRank) {
    SampleBattle::Install(SampleContentDir());
    LoadSampleAtlas("spriteatlas.ui_hero");
    BaseTimer::SetGlobalTimeScale(1.0f);
    auto& binder = Client::UIHero::ThumbnailBinder();
    const Client::UIHero::Binder before = binder;
    binder = &Client::BindHeroThumbnail; // as the composed client has it
    Client::BattleReplayScene* scene = SampleBattle::Start(Tools::SampleBattleLog(), [this] { Frame(); });
    ASSERT_TRUE(scene->ReadyToHandler);
    Client::UIBattleReplay* hud = scene->HUD.Get();
    ASSERT_NE(hud, nullptr);
    Motor::Time::SetTimeScale(4);
    ASSERT_TRUE(RunUntil([hud] { return hud->IsBatlePlay; }, 200));
    for (int i = 0; i < 5; ++i)
        Frame();
    binder = before;

    Client::UIParticipants* panel = hud->OffenseCampHeroList.Get();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->items.size(), 1u) << "Aldric brings one hero";
    Client::UIParticipant* group = panel->items.front().Get();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(TextOf(group->UserName.Get()), "Aldric");
    ASSERT_EQ(group->heros.size(), 1u);
    Client::UIHero* item = group->heros.front().Get();
    ASSERT_NE(item, nullptr);
    Motor::Transform* portrait = item->Thumbnail.Get();
    ASSERT_NE(portrait, nullptr);
    auto* thumbnail = portrait->GetComponent<Client::HeroThumbnail>();
    ASSERT_NE(thumbnail, nullptr);
    ASSERT_NE(thumbnail->Family(), nullptr);
    EXPECT_EQ(thumbnail->Family()->ID(), 1401001);
    // The level badge reads the hero's level (it read "Lv.1" for any hero), over the drawn face.
    Motor::Transform* level = portrait->Find("Text_Lv/Text");
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->GetComponent<Motor::Text>(), nullptr);
    EXPECT_TRUE(level->gameObject()->activeInHierarchy());
    EXPECT_EQ(level->GetComponent<Motor::Text>()->text(), "Lv.12");
    int stars = 0;
    for (int i = 1; i <= 5; ++i)
        if (Motor::Transform* star = portrait->Find("Group_Star/img_" + std::to_string(i));
            star != nullptr && star->gameObject()->activeInHierarchy())
            ++stars;
    EXPECT_EQ(stars, 3) << "rank 3";
    // The face is drawn: the portrait's middle is not the panel's plain backdrop.
    Motor::Transform* face = portrait->Find("Hero_Face/Face_Img");
    ASSERT_NE(face, nullptr);
    const Motor::Rect box = Box(face);
    std::set<std::tuple<int, int, int>> colours;
    for (float fx : {0.3f, 0.4f, 0.5f, 0.6f, 0.7f})
        for (float fy : {0.3f, 0.4f, 0.5f, 0.6f, 0.7f}) {
            const Rgb pixel = PixelAt(Motor::Vector2(box.x + box.width * fx, box.y + box.height * fy));
            colours.insert({pixel.r / 16, pixel.g / 16, pixel.b / 16});
        }
    EXPECT_GE(colours.size(), 3u) << "the hero's face is drawn in the portrait";
}

// A hell gate as the local server records its challenge (the sample mail box's hell-gate report replays
// it): the gate's defenders stand as demons on the gate's field, the camp reads the gate's level, they fall
// to the last and the challenger's troops are left.
TEST_F(SampleBattleWindowTest, AHellGateShowsItsDemonDefendersFallingToTheChallenger) {
    SampleBattle::Install(SampleContentDir());
    BaseTimer::SetGlobalTimeScale(1.0f);
    Client::BattleReplayScene* scene = SampleBattle::Start(
        Tools::HellGateBattleLog(Tools::SampleHellGateBattleID, 101, "Aldric", Tools::SampleHellGateID),
        [this] { Frame(); }, true, "Battle_Replay_hellgate");
    ASSERT_TRUE(scene->ReadyToHandler);
    Client::UIBattleReplay* hud = scene->HUD.Get();
    ASSERT_NE(hud, nullptr);
    Motor::Time::SetTimeScale(4);
    ASSERT_TRUE(RunUntil([hud] { return hud->IsBatlePlay; }, 200));
    EXPECT_FALSE(scene->IsHunt) << "a hell gate is no hunt";
    // The gate's 500 infantry and 300 gunners, a line each, and the challenger's three formations.
    const Drawn start = DrawnFigures(*scene);
    EXPECT_EQ(start.defense, 4 + 4) << "the gate's defenders are drawn on its field";
    EXPECT_EQ(start.attack, 4 + 4 + 4) << "the challenger's figures are drawn";
    int demons = 0, defenders = 0;
    for (auto& held : scene->Models)
        if (auto* formation = dynamic_cast<Client::TroopsModel*>(held.Get());
            formation && !formation->IsOffense) {
            ++defenders;
            for (auto& line : formation->Members)
                for (auto& figure : line)
                    if (figure.Get() != nullptr &&
                        figure.Get()->gameObject()->name().find("Hellgate_") != std::string::npos)
                        ++demons;
        }
    EXPECT_EQ(defenders, 2);
    EXPECT_EQ(demons, 4 + 4) << "the defenders are the gate's demons, not soldiers";
    EXPECT_EQ(TextOf(hud->DefenseCampUserNameLabel.Get()), "Lv.1 Hellgate");
    EXPECT_EQ(TextOf(hud->OffenseCampUserNameLabel.Get()), "Aldric");
    std::string covering = CoveringMarks(*scene);
    ASSERT_TRUE(RunUntil(
        [&] {
            if (covering.empty()) covering = CoveringMarks(*scene);
            return scene->Stopped;
        },
        2400))
        << "the challenge ends";
    EXPECT_EQ(covering, "") << "no mark covers another";
    for (int i = 0; i < 30; ++i)
        Frame();
    const Drawn end = DrawnFigures(*scene);
    EXPECT_EQ(end.defense, 0) << "no defender of the gate is left";
    EXPECT_EQ(end.attack, 4 + 4 + 4) << "the challenger's troops are left standing";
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

        // The monster falls while the replay plays on: its health plate goes with it.
        ASSERT_TRUE(RunUntil([monster] { return monster->Annihilate(); }, 2400)) << "the monster falls";
        Frame();
        Frame();
        EXPECT_TRUE(monster->gameObject()->activeInHierarchy()) << "the fallen monster plays no death";
        EXPECT_FALSE(gauge->gameObject()->activeInHierarchy())
            << "the fallen monster's health plate stays at " << TextOf(gauge->Desc.Get());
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

// Every sample battle the sample mail box reports ends in its replay with the troops the report counts (the
// local server counts each report off the battle's log): each player's row on the situation board, and each
// camp's troops on the field, down to the last blow the replay plays.
TEST_F(SampleBattleWindowTest, EverySampleBattleEndsWithTheTroopsItsReportCounts) {
    SampleBattle::Install(SampleContentDir());
    BaseTimer::SetGlobalTimeScale(1.0f);
    for (const auto& [battle, scenery] :
         {std::pair<int64_t, const char*>{Tools::SampleBattleID, "Battle_Replay"},
          {Tools::SampleHellGateBattleID, "Battle_Replay_hellgate"},
          {Tools::SampleHuntBattleID, "Battle_Replay_monster"}}) {
        SCOPED_TRACE(scenery);
        const auto log = Tools::SampleLogFor(battle, 1001, "Lord");
        ASSERT_NE(log, nullptr);
        const Tools::BattleTally tally = Tools::TallyOf(*log);
        Client::BattleReplayScene* scene = SampleBattle::Start(
            log, [this] { Frame(); }, true, scenery);
        ASSERT_TRUE(scene->ReadyToHandler);
        Motor::Time::SetTimeScale(4);
        ASSERT_TRUE(RunUntil([scene] { return scene->Stopped; }, 2400)) << "the replay ends";
        for (int i = 0; i < 30; ++i)
            Frame();
        Client::UISituationBoard* board = scene->SitualtionBoard();
        ASSERT_NE(board, nullptr);
        for (const auto& [id, side] : tally.sides) {
            if (!side.name) continue; // a monster's or a gate's side has no player's row
            Client::UISituationItem* camp =
                board->items.count(side.attacker) ? board->items.at(side.attacker).Get() : nullptr;
            ASSERT_NE(camp, nullptr) << id;
            Client::UIUserItem* row = camp->userItems.count(id) ? camp->userItems.at(id).Get() : nullptr;
            ASSERT_NE(row, nullptr) << id;
            EXPECT_EQ(row->CurrentTroopCount, side.Left()) << *side.name << "'s troops left";
        }
        std::map<bool, int32_t> standing;
        for (auto& held : scene->Models)
            if (Client::ReplayModel* model = held.Get())
                standing[model->IsOffense] += std::max(0, model->TroopsCount);
        EXPECT_EQ(standing[true], tally.Left(true)) << "the attackers left on the field";
        EXPECT_EQ(standing[false], tally.Left(false)) << "the defenders left on the field";
        EXPECT_TRUE(tally.AttackersWon());
        Motor::Object::Destroy(scene->gameObject());
        Motor::Runtime::FlushDestroyed();
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

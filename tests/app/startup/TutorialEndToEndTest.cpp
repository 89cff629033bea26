// A new player's first run against the local servers over loopback, with the screens: the prologue plays
// once, then the first-time tutorial leads through its phases by the finger and the screen catcher, each
// tap made through the engine's input where the tutorial points (the finger) or on the line it shows (the
// catcher), through the city and the staged world map and back, until the server keeps the tutorial as
// finished and the scene has ended it. Every finger tap must reach the control the step names, and each
// phase leaves what its line names done on the server (a farm built, troops in training, the harvest
// collected), with the client's copy of the player agreeing. The scenes' camera takes no pinch (nor wheel)
// zoom while the tutorial runs, and takes it once it has ended.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/camera/CameraTypes.h"
#include "app/camera/CameraZoomProcess.h"
#include "app/camera/TouchCamera.h"
#include "app/scenes/SceneManager.h"
#include "app/scenes/UILayer.h"
#include "city/scene/CityScene.h"
#include "core/TimeHelper.h"
#include "data/Building.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"
#include "hud/HudScene.h"
#include "hud/bubbles/BubbleIndicator.h"
#include "hud/bubbles/UIBubble.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserProductionBuilding.h"
#include "net/connection/Routes.h"
#include "tests/app/startup/StartupFixture.h"
#include "tests/client/CopiesWatch.h"
#include "tools/localserver/LocalRouteValues.h"
#include "tutorial/IntroPreferences.h"
#include "tutorial/IntroTutorialEmcee.h"
#include "tutorial/TutorialSteps.h"
#include "ui/controls/Label.h"
#include "ui/popups/UIManager.h"
#include "ui/popups/UIPopupTypes.h"
#include "ui/popups/UIRewardPopup.h"
#include "world/contextmenu/UIWorldModelContextMenu.h"
#include "world/marches/MarchFigures.h"
#include "world/scene/TutorialWorldScene.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// A tap the test made: the tutorial's phase and step, and the step's path ("line" for the catcher).
struct Tap {
    int phase, step;
    std::string what;
    bool operator==(const Tap&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Tap& tap) {
    return out << "(" << tap.phase << ", " << tap.step << ", " << tap.what << ")";
}

class TutorialEndToEnd : public StartupFixture {
protected:
    static Client::IntroTutorialEmcee* Emcee() { return Client::IntroTutorialEmcee::Instance(); }
    template <class S> static S* Current() {
        return Client::SceneManager::Verify() ? Client::SceneManager::Instance()->SceneCast<S>() : nullptr;
    }
    static bool CityReady() { return Current<Client::CityScene>() != nullptr; }
    // A finger pressed and lifted at the point, over two frames.
    void TapAt(Motor::Vector2 point) {
        input.TouchBegin(0, point);
        Motor::Runtime::Tick(0.02f);
        input.Next();
        input.TouchEnd(0);
        Motor::Runtime::Tick(0.02f);
        input.Next();
    }
    // The phases reported to the server, in the order sent.
    std::vector<int> Reports() const {
        std::vector<int> phases;
        for (const auto& request : gameServer->Requests())
            if (request.Route == Routes::Account::ChangeTutorialPhase.Name)
                phases.push_back(Tools::RouteValues::Arg<std::int32_t>(request, 0).value_or(-1));
        return phases;
    }
    // The active object of that name under the node, depth first.
    static Motor::Transform* FindActive(Motor::Transform* node, const std::string& name) {
        if (node == nullptr || !node->gameObject()->activeInHierarchy()) return nullptr;
        if (node->gameObject()->name() == name) return node;
        for (int i = 0; i < node->childCount(); ++i)
            if (Motor::Transform* found = FindActive(node->GetChild(i), name)) return found;
        return nullptr;
    }
    // The tap area of the line the current scene shows; none when no line shows.
    static Motor::RectTransform* ShownLine() {
        auto* scene = Current<Client::HudScene>();
        if (scene == nullptr || !scene->DialogueOpened() || scene->PopupLayer() == nullptr) return nullptr;
        return dynamic_cast<Motor::RectTransform*>(
            FindActive(scene->PopupLayer()->transform(), "blankButton"));
    }
    // The words of the line the dialogue shows.
    static std::string ShownWords() {
        auto* scene = Current<Client::HudScene>();
        Motor::Transform* text = scene != nullptr && scene->PopupLayer() != nullptr
                                     ? FindActive(scene->PopupLayer()->transform(), "Text_Dialogue")
                                     : nullptr;
        auto* label = text != nullptr ? text->gameObject()->GetComponent<Client::Label>() : nullptr;
        return label != nullptr ? label->Text().value_or("") : "";
    }
    // What the current finger step names, with its path.
    static std::pair<Motor::Transform*, std::string> Pointed(Client::TutorialEmcee& emcee) {
        Client::TutorialStepModel* step = emcee.CurrentStep();
        auto* path = step != nullptr ? step->gameObject()->GetComponent<Client::TutorialFindPath>() : nullptr;
        if (path == nullptr) return {nullptr, ""};
        return {path->GetTargetObject(),
                path->ParentPath.empty() ? path->Path : path->ParentPath + "/" + path->Path};
    }
    // The shown texts at or under a node, each with the rectangle its characters are printed in.
    static std::vector<std::pair<std::string, Motor::Rect>> Printed(const Motor::RectTransform& node) {
        std::vector<std::pair<std::string, Motor::Rect>> found;
        for (const Motor::Text* text : node.GetComponentsInChildren<Motor::Text>()) {
            if (!text->isActiveAndEnabled() || text->color.a < 0.05f) continue;
            Motor::VertexHelper mesh;
            text->PopulateMesh(mesh);
            Motor::UIVertex v;
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            for (int i = 0; i < mesh.currentVertCount(); ++i) {
                mesh.PopulateUIVertex(v, i);
                const Motor::Vector3 at =
                    Motor::RectTransformUtility::LocalToWorld(*text->transform(), v.position);
                x0 = std::min(x0, at.x), y0 = std::min(y0, at.y), x1 = std::max(x1, at.x),
                y1 = std::max(y1, at.y);
            }
            if (x1 > x0 && y1 > y0) found.emplace_back(text->text(), Motor::Rect::MinMaxRect(x0, y0, x1, y1));
        }
        return found;
    }
    // How far two rectangles run into each other: the smaller side of their common part (0 when apart).
    static float Overlap(const Motor::Rect& a, const Motor::Rect& b) {
        const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
        const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
        return std::max(0.0f, std::min(w, h));
    }
    // Counts the presses of a control's engine button (what a forwarded tap invokes); a button made at the
    // place of a destroyed one is watched afresh.
    void Watch(Motor::Transform* target) {
        auto* button = target != nullptr ? target->gameObject()->GetComponent<Motor::Button>() : nullptr;
        if (button == nullptr) return;
        auto known = watched.find(button);
        if (known != watched.end() && known->second.Get() == button) return;
        watched[button] = Motor::Ref<Motor::Button>(button);
        presses[button] = 0;
        button->onClick.AddListener([this, button] { ++presses[button]; });
    }
    int Presses(Motor::Transform* target) {
        auto* button = target != nullptr ? target->gameObject()->GetComponent<Motor::Button>() : nullptr;
        return button != nullptr ? presses[button] : -1;
    }

    // A wheel turn toward the middle of the zoom range, handed to the scene's zoom process for one frame:
    // how far it moved the camera (nothing when the scene has no rig or its camera is gliding).
    std::optional<float> WheelZoom(Client::HudScene* scene) {
        Client::TouchCamera* rig = scene != nullptr ? scene->Camera.Get() : nullptr;
        Client::CameraZoomProcess* zoom = rig != nullptr ? rig->ZoomProcess() : nullptr;
        if (zoom == nullptr || zoom->IsEffectZooming) return std::nullopt;
        const float before = zoom->Distance();
        input.Wheel(before > (zoom->MinDistance + zoom->MaxDistance) / 2 ? 30.0f : -30.0f);
        zoom->Zoom();
        input.Next();
        const float moved = std::abs(zoom->Distance() - before);
        // The next frames' settling is not the wheel's.
        zoom->isZoomming = false;
        return moved;
    }

    Motor::InputScript input;
    std::map<Motor::Button*, Motor::Ref<Motor::Button>> watched;
    std::map<Motor::Button*, int> presses;
};

TEST_F(TutorialEndToEnd, ANewPlayerSeesThePrologueAndIsLedThroughTheWholeTutorial) {
    // The component types as the run command registers them (the staged world's camera rig among them).
    Launch(true, true, [] {
        Client::RegisterUIPopupTypes();
        Client::CameraTypes::Register();
    });
    ASSERT_TRUE(RunUntil([&] { return logins > 0; }));
    const std::int64_t userID = Game()->CurrentUser()->ID();
    EXPECT_EQ(Game()->CurrentUser()->General().TutorialPhase(), 0);

    // The prologue plays by itself; the tutorial starts after it, before the city is ready.
    ASSERT_TRUE(RunUntil([&] { return Emcee() != nullptr; }, std::chrono::seconds(30))) << "no tutorial";
    EXPECT_TRUE(Client::IntroPreferences::Load().Exist(userID)) << "the prologue was not recorded";
    ASSERT_TRUE(RunUntil(CityReady));
    EXPECT_EQ(Emcee()->Phase(), 0);
    // The first line shows once the city is ready, the catcher with it.
    ASSERT_TRUE(RunUntil([&] { return ShownLine() != nullptr; }, std::chrono::seconds(5)))
        << "the prologue's first line never showed";
    EXPECT_TRUE(Emcee()->FullScreenTouchShown());

    // Tap where the tutorial points, or on the line it shows, until the server keeps it as finished and
    // the scene ended it. Every finger tap must press the control its step names.
    std::vector<Tap> taps;
    std::vector<std::string> failures, lines;
    bool marched = false, staged = false, rewardsConfirmed = false;
    std::optional<float> zoomedInCity, zoomedInWorld;
    // What each city phase leaves on the server, read once its report is answered and the copies agree.
    const std::int32_t started = TimeHelper::Second();
    auto kept = [&] { return gameServer->Player(static_cast<int32_t>(userID)); };
    auto standing = [&](int32_t slot) -> int32_t {
        const auto player = kept();
        const int32_t* key = player ? player->City().Slots().TryGet(slot) : nullptr;
        return key != nullptr ? *key : 0;
    };
    constexpr int32_t FieldSlot = 22, BarracksSlot = 3, SawmillSlot = 21, FarmFamily = 1120100;
    auto farmOnField = [&]() -> int32_t {
        const int32_t key = standing(FieldSlot);
        const int32_t* id = key != 0 ? kept()->City().Buildings().TryGet(key) : nullptr;
        return id != nullptr && Model::Building::GetFamilyID(*id) == FarmFamily ? key : 0;
    };
    const std::map<std::size_t, std::pair<std::string, std::function<bool()>>> phaseDone = {
        {1, {"a farm set up on the open field", [&] { return farmOnField() != 0; }}},
        {2,
         {"troops in training in the barracks",
          [&] { return kept()->Army().Trainings().ContainsKey(standing(BarracksSlot)); }}},
        {3,
         {"the farm finished by the free speed-up",
          [&] {
              const int32_t farm = farmOnField();
              return farm != 0 && !kept()->City().Constructions().ContainsKey(farm);
          }}},
        {4,
         {"the sawmill's harvest collected",
          [&] {
              const auto* record = kept()->City().ProductionBuildings().TryGet(standing(SawmillSlot));
              return record != nullptr && *record && (*record)->CollectedTime() >= started;
          }}},
    };
    CopiesWatch copies(*gameServer);
    std::map<std::pair<int, int>, int> fingerFrames;
    std::size_t checkedReports = 0;
    std::optional<std::string> checking;
    std::chrono::steady_clock::time_point checkUntil;
    const bool done = RunUntil(
        [&] {
            // After each report the copies agree, and the phase's work stands on the server.
            if (checking) {
                if (copies.Waiting(*checking)) return false;
                const auto found = phaseDone.find(checkedReports);
                // A phase's last tap may send its step a few frames after the phase's report: its work is
                // waited for a little, the copies compared again once it stands.
                if (found != phaseDone.end() && !found->second.second() &&
                    std::chrono::steady_clock::now() < checkUntil)
                    return false;
                if (found != phaseDone.end()) {
                    EXPECT_TRUE(found->second.second())
                        << "after " << *checking << ": not " << found->second.first;
                }
                checking.reset();
            }
            if (const std::size_t reported = Reports().size(); reported > checkedReports) {
                checkedReports = reported;
                checking = "phase " + std::to_string(reported - 1);
                checkUntil = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                return false;
            }
            if (!zoomedInCity && Emcee() != nullptr) zoomedInCity = WheelZoom(Current<Client::CityScene>());
            if (auto* world = Current<Client::TutorialWorldScene>()) {
                staged = true;
                if (!zoomedInWorld) zoomedInWorld = WheelZoom(world);
                const Client::TutorialMarchAppearance& look = world->Appearance();
                marched = marched || (world->MarchMarkers() != nullptr &&
                                      look.EvenInfantryCount + look.OddInfantryCount + look.EvenCavalryCount +
                                              look.OddCavalryCount + look.EvenGunnerCount +
                                              look.OddGunnerCount + look.EvenMagesCount + look.OddMagesCount >
                                          0);
            }
            Client::IntroTutorialEmcee* emcee = Emcee();
            if (emcee == nullptr)
                return gameServer->Player(static_cast<int32_t>(userID))->General().FinishedTutorial();
            const int phase = emcee->Phase(), step = emcee->Step();
            // The day's log-in reward stands over the tutorial's last line: the player confirms it first.
            Client::CommonPopupBase* top =
                Client::UIManager::Verify() ? Client::UIManager::Instance()->StackTop() : nullptr;
            if (auto* reward = dynamic_cast<Client::UIRewardPopup*>(top);
                reward != nullptr && reward->IsOpen) {
                auto* confirm = dynamic_cast<Motor::RectTransform*>(reward->FindChild("02_Confirm"));
                if (confirm != nullptr) {
                    TapAt(Motor::RectTransformUtility::WorldRect(*confirm).center());
                    rewardsConfirmed = true;
                    return false;
                }
            }
            if (emcee->FingerShown()) {
                // A player sees the finger a moment before he taps: what moves off it has done so.
                if (++fingerFrames[{phase, step}] < 3) return false;
                const auto [target, path] = Pointed(*emcee);
                if (target == nullptr) {
                    failures.push_back("no target at " + std::to_string(phase) + "/" + std::to_string(step));
                    return true;
                }
                Watch(target);
                const int before = Presses(target);
                auto* world = Current<Client::TutorialWorldScene>();
                Client::UIWorldModelContextMenu* menu =
                    world != nullptr ? world->WorldModelContextMenu() : nullptr;
                // A player taps where he sees the finger: its tip stands on the screen, and on a control it
                // stands inside the control, clear of its edges (where what lies beside or behind takes it).
                const Motor::Vector2 tip = emcee->FingerPoint();
                const std::string where = path + " at " + std::to_string(tip.x) + "," + std::to_string(tip.y);
                if (tip.x < 0 || tip.y < 0 || tip.x > Motor::Screen::width() ||
                    tip.y > Motor::Screen::height())
                    failures.push_back("the finger stands off the screen: " + where);
                if (auto* control = dynamic_cast<Motor::RectTransform*>(target)) {
                    Motor::Rect inner = Motor::RectTransformUtility::WorldRect(*control);
                    constexpr float Edge = 4.0f;
                    inner = Motor::Rect(inner.x + Edge, inner.y + Edge, inner.width - 2 * Edge,
                                        inner.height - 2 * Edge);
                    if (!inner.Contains(tip)) failures.push_back("the finger stands on the edge of " + where);
                    // What is written on the control (its caption, its timer), and beside it on its screen
                    // (a neighbour's caption), stays readable beside the finger's picture.
                    const Motor::Rect hand = Motor::RectTransformUtility::WorldRect(*emcee->Finger());
                    const Motor::Canvas* canvas = nullptr;
                    for (const Motor::Transform* t = control; t != nullptr && canvas == nullptr;
                         t = t->parent())
                        canvas = t->gameObject()->GetComponent<Motor::Canvas>();
                    const auto* screen =
                        canvas != nullptr
                            ? dynamic_cast<const Motor::RectTransform*>(canvas->rootCanvas()->transform())
                            : nullptr;
                    // The hand stands whole on the screen, not cut by its edge.
                    if (screen != nullptr) {
                        const Motor::Rect whole = Motor::RectTransformUtility::WorldRect(*screen);
                        if (hand.xMin() < whole.xMin() - 1.0f || hand.yMin() < whole.yMin() - 1.0f ||
                            hand.xMax() > whole.xMax() + 1.0f || hand.yMax() > whole.yMax() + 1.0f)
                            failures.push_back("the finger is cut by the screen's edge at " + where);
                    }
                    for (const auto& [words, printed] : Printed(screen != nullptr ? *screen : *control))
                        if (Overlap(hand, printed) > 2.0f)
                            failures.push_back("the finger covers \"" + words + "\" at " + where);
                }
                // Nothing of the city stands over a building the finger points at: no bubble covers its
                // tip or the finger (a collecting step points at its bubble).
                if (auto* city = Current<Client::CityScene>();
                    city != nullptr && dynamic_cast<Motor::RectTransform*>(target) == nullptr &&
                    dynamic_cast<Client::TutorialCollectButton*>(emcee->CurrentStep()) == nullptr)
                    if (Client::BubbleIndicator* bubbles = city->Bubbles()) {
                        const Motor::Rect finger = Motor::RectTransformUtility::WorldRect(*emcee->Finger());
                        for (const auto& [key, bubble] : bubbles->Bubbles())
                            if (Client::UIBubble* shown = bubble.Get();
                                shown != nullptr && !shown->IsHide() &&
                                shown->gameObject()->activeInHierarchy())
                                if (const Motor::Rect area =
                                        Motor::RectTransformUtility::WorldRect(*shown->RectTransform());
                                    area.Contains(tip) || area.Overlaps(finger))
                                    failures.push_back("a bubble covers the finger on " + where);
                    }
                TapAt(tip);
                taps.push_back({phase, step, path});
                // A control is pressed by the tap; a model on the map opens its menu; in the city, a
                // building or a field opens what the next step points into, and the collector's bubble
                // over its slot collects (both read by what the phase leaves on the server).
                const bool reached = before >= 0        ? Presses(target) == before + 1
                                     : world != nullptr ? menu != nullptr && menu->IsShow
                                                        : true;
                if (!reached) failures.push_back("the tap at " + path + " reached nothing");
            } else if (emcee->FullScreenTouchShown()) {
                Motor::RectTransform* line = ShownLine();
                if (line == nullptr) {
                    failures.push_back("the catcher without a line at " + std::to_string(phase) + "/" +
                                       std::to_string(step));
                    return true;
                }
                lines.push_back(ShownWords());
                TapAt(Motor::RectTransformUtility::WorldRect(*line).center());
                taps.push_back({phase, step, "line"});
            }
            return false;
        },
        std::chrono::seconds(90));
    ASSERT_TRUE(done) << "stuck at phase " << (Emcee() ? Emcee()->Phase() : -1) << " step "
                      << (Emcee() ? Emcee()->Step() : -1) << " after " << taps.size() << " taps";
    for (const std::string& failure : failures)
        ADD_FAILURE() << failure;
    EXPECT_TRUE(rewardsConfirmed) << "the first day's log-in reward showed in its popup";

    // The taps the script asks for, in order: a line opening each phase and the closing one; in the city
    // the field and the construction's start, the barracks, its training and the training's start, the
    // builder's free speed-up, the sawmill's harvest and the idle builder; the world's farm, its gathering
    // and the way back.
    const std::string queue = "HUD_Town/Group_Left/Group_City/Group_Build/01_btn";
    const std::string toWorld = "HUD_Town/Group_Bottom/Group_Common/btn_World/btn";
    const std::string field = "Bg_City_Root/slot/22", barracks = "Bg_City_Root/slot/3";
    const std::vector<Tap> expected = {
        {0, 0, "line"},
        {0, 2, field},
        {0, 3, "Building_Production/Group_Contents/Btn_Area/Button_box/02_btn"},
        {1, 0, "line"},
        {1, 2, barracks},
        {1, 3, "ContextMenu_Select_2ea/[ContextRoot]/Group_Function/Group_btn/02_btn"},
        {1, 4, "Barracks_Production/Group_Bottom/Group_Btn_2ea_timer/02_btn"},
        {2, 0, "line"},
        {2, 5, queue},
        {3, 0, "line"},
        {3, 2, "Bg_City_Root/slot/21"},
        {4, 0, "line"},
        {4, 3, queue},
        {5, 0, "line"},
        {6, 0, "line"},
        {6, 2, toWorld},
        {6, 6, "[WorldModel]/World_Farm_1"},
        {6, 7, "ContextMenu_World_2ea/[ContextRoot]/Group_Function/01_btn"},
        {6, 8, "Troop_Setting/Group_Bottom/Btn_Confirm"},
        {6, 10, toWorld},
        {7, 1, "line"},
    };
    EXPECT_EQ(taps, expected);
    // Each phase's line is its own sentence: none repeats another, none is a key or left empty.
    for (const std::string& line : lines) {
        EXPECT_GT(line.size(), 20u) << "a line too short to tell the player anything: \"" << line << "\"";
        EXPECT_EQ(line.find("$$"), std::string::npos) << line;
        EXPECT_EQ(line.find("Dialogue_"), std::string::npos) << line;
        EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << "said twice: " << line;
    }
    EXPECT_TRUE(staged) << "the staged world never opened";
    EXPECT_TRUE(marched) << "no gathering march set out with the new player's troops";
    EXPECT_TRUE(CityReady()) << "the tutorial did not end in the city";
    // No zoom while the tutorial ran, in the city nor on the staged map; once it has ended, the city zooms.
    ASSERT_TRUE(zoomedInCity && zoomedInWorld) << "no scene's zoom was tried during the tutorial";
    EXPECT_LT(*zoomedInCity, 0.01f);
    EXPECT_LT(*zoomedInWorld, 0.01f);
    std::optional<float> zoomedAfter;
    ASSERT_TRUE(
        RunUntil([&] { return (zoomedAfter = WheelZoom(Current<Client::CityScene>())).has_value(); }));
    EXPECT_GT(*zoomedAfter, 1.0f) << "the city does not zoom after the tutorial";

    // Every phase reported once and in order, with the number of the next one; the funnel saw the
    // tutorial's points.
    EXPECT_EQ(Reports(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(Game()->CurrentUser()->General().FinishedTutorial());
    const auto funnels = Funnels();
    for (const char* name : {"start intro", "building barrack", "train troops", "speedup", "build farm",
                             "enter worldmap", "touch farm", "gather farm", "enter cityview", "end tutorial"})
        EXPECT_EQ(std::count(funnels.begin(), funnels.end(), name), 1) << name;
}

// The finger's building driven out of the camera's view (the view dragged away, or a city opened
// elsewhere): the finger does not point off the screen meanwhile, the city's camera glides back to the
// building, and the finger points at it there, its tap taking the step on.
TEST_F(TutorialEndToEnd, ABuildingOffTheScreenBringsTheCitysCameraBackToItsFinger) {
    Launch(true, true, [] {
        Client::RegisterUIPopupTypes();
        Client::CameraTypes::Register();
    });
    ASSERT_TRUE(RunUntil([&] { return logins > 0; }));
    ASSERT_TRUE(RunUntil([&] { return Emcee() != nullptr; }, std::chrono::seconds(30))) << "no tutorial";
    ASSERT_TRUE(RunUntil(CityReady));
    // The opening lines tapped away until the finger points into the city.
    ASSERT_TRUE(RunUntil(
        [&] {
            Client::IntroTutorialEmcee* emcee = Emcee();
            if (emcee == nullptr) return false;
            if (emcee->FingerShown() && emcee->PointedModel() != nullptr) return true;
            if (Motor::RectTransform* line = ShownLine(); line != nullptr && emcee->FullScreenTouchShown())
                TapAt(Motor::RectTransformUtility::WorldRect(*line).center());
            return false;
        },
        std::chrono::seconds(30)))
        << "the finger never pointed into the city";
    Client::IntroTutorialEmcee* emcee = Emcee();
    const std::pair<int, int> at{emcee->Phase(), emcee->Step()};
    Motor::Transform* building = emcee->PointedModel();
    Client::TouchCamera* rig = Current<Client::CityScene>()->Camera.Get();
    ASSERT_TRUE(rig != nullptr && rig->Anchor() != nullptr);

    // The view taken to the city's corner farthest from the building.
    const Motor::Vector4 area = rig->CameraMoveArea();
    const Motor::Vector3 target = building->position();
    const Motor::Vector3 anchor = rig->Anchor()->position();
    const Motor::Vector3 corner(std::abs(area.x - target.x) > std::abs(area.y - target.x) ? area.x : area.y,
                                anchor.y,
                                std::abs(area.z - target.z) > std::abs(area.w - target.z) ? area.z : area.w);
    rig->SetCameraPosition(corner - anchor);
    const auto onScreen = [&] {
        const Motor::Vector2 tip = emcee->FingerPoint();
        return tip.x >= 0 && tip.y >= 0 && tip.x <= Motor::Screen::width() &&
               tip.y <= Motor::Screen::height();
    };
    ASSERT_TRUE(RunUntil([&] { return !emcee->FingerShown(); }, std::chrono::seconds(2)))
        << "the finger points at the building off the screen";
    ASSERT_TRUE(RunUntil([&] { return emcee->FingerShown() && onScreen(); }, std::chrono::seconds(10)))
        << "the city's camera did not come back to the building";
    EXPECT_EQ(std::make_pair(emcee->Phase(), emcee->Step()), at) << "the step moved on without its tap";
    EXPECT_EQ(emcee->PointedModel(), building);

    // The player's tap on it takes the step on.
    ASSERT_TRUE(RunUntil([&] { return !rig->Hold() && emcee->FingerShown(); }, std::chrono::seconds(5)))
        << "the camera's glide does not end";
    TapAt(emcee->FingerPoint());
    EXPECT_TRUE(RunUntil(
        [&] { return Emcee() != nullptr && std::make_pair(Emcee()->Phase(), Emcee()->Step()) != at; },
        std::chrono::seconds(5)))
        << "the tap on the building brought back into view did not take the step on";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

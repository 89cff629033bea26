// The first hour's road: the fixture that plays a new player's steps in the client's own window, and
// what the steps share (taps on what is drawn, the pictures, the server's record). The steps come in
// blocks, each in its own file (FirstHour*Steps.cpp); docs/first-hour.md says how to add one.

#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/camera/TouchCamera.h"
#include "app/scenes/SceneManager.h"
#include "app/scenes/UILayer.h"
#include "app/startup/App.h"
#include "city/buildings/BuildingModel.h"
#include "city/buildings/SlotModels.h"
#include "city/scene/CityScene.h"
#include "city/screens/UIBuildingConstruct.h"
#include "city/screens/UIBuildingUpgrade.h"
#include "city/screens/UICityBuildingModelContextMenu.h"
#include "city/screens/common/UIShortenPopup.h"
#include "city/screens/research/AcademyPopupMenu.h"
#include "city/screens/research/AcademySkillPopups.h"
#include "city/screens/research/AcademySkillTreePopupMenu.h"
#include "city/screens/research/AcademyTreeRows.h"
#include "city/screens/research/ResearchFactor.h"
#include "city/screens/troops/UITrainPopup.h"
#include "client/ClientRun.h"
#include "data/Building.h"
#include "data/BuildingSlot.h"
#include "data/CityProperty.h"
#include "data/FunctionType.h"
#include "data/Item.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Texture2D.h"
#include "engine/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/KeyCode.h"
#include "engine/sdl/ClientRun.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "heroes/lord/LordStatusPopups.h"
#include "hud/GuidanceTracker.h"
#include "hud/HudScene.h"
#include "hud/bubbles/BubbleIndicator.h"
#include "hud/bubbles/UIBubble.h"
#include "model/records/MailCategory.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserResearchComponent.h"
#include "net/connection/Routes.h"
#include "tests/app/startup/StartupFixture.h"
#include "tests/client/CityTapPoint.h"
#include "tests/client/CopiesWatch.h"
#include "tests/client/LogLines.h"
#include "tests/client/ReloginCheck.h"
#include "tests/client/RoundClock.h"
#include "tests/client/WindowRun.h"
#include "tools/localserver/LocalChannelServer.h"
#include "tools/localserver/LocalRouteValues.h"
#include "tools/localserver/LocalStoreCatalogue.h"
#include "tutorial/ContentsTutorial.h"
#include "tutorial/IntroTutorialEmcee.h"
#include "tutorial/TutorialSteps.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {
class MailBoxPopupMenu;
}

namespace Tarnwick::Skarvo::Testing::FirstHour {

namespace fs = std::filesystem;

// One step of the road: its frame runs before every frame of the client until it answers Done (or Failed,
// with the reason in `why`); then the window's picture is kept and `check` looks at it.
enum class Verdict { Going, Done, Failed };

struct Rgb {
    int r = 0, g = 0, b = 0;
};

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    Rgb At(int x, int y) const {
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};

struct Step {
    std::string name;
    std::chrono::seconds bound;
    std::function<Verdict(std::string& why)> frame;
    std::function<void(const Picture&)> check;
    // Whether the step plays the content tutorial it starts itself; else a lesson the game starts during the
    // step (the lord's level-up starts the growth lesson) is played through before the step goes on.
    bool ownsLessons = false;
};

// A rectangle of the window's picture, in its pixels.
struct WindowRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

class FirstHourWindow : public StartupFixture {
protected:
    // Kept clear of a UTC midnight for the round's length (first: it outlives the servers).
    RoundClock roundClock;

    // The servers as the run command starts them: the game server with the world's running events and
    // the throne, the chat's channel server beside it, and the stand-in store's catalogue of the sample
    // products.
    void ConfigureGameServer(Tools::LocalGameServer::Options& options) override {
        channel = std::make_unique<Tools::LocalChannelServer>(Tools::LocalChannelServer::Options{});
        options.Channel = channel.get();
        options.SampleEvents = true;
        options.SampleThrone = true;
    }
    void TearDown() override {
        StartupFixture::TearDown();
        channel.reset();
        ::unsetenv("SKARVO_STANDIN_CATALOGUE");
    }

    template <class S> static S* Current() {
        return Client::SceneManager::Verify() ? Client::SceneManager::Instance()->SceneCast<S>() : nullptr;
    }
    static Client::IntroTutorialEmcee* Emcee() { return Client::IntroTutorialEmcee::Instance(); }

    // A tap where a screen point is drawn, through the window: a quick tap's move, press and lift arrive
    // in one batch of events.
    void TapAt(Motor::Vector2 screen) {
        lastTap = std::chrono::steady_clock::now();
        const Motor::Vector2 at = window->ScreenToWindow(screen);
        window->Post({Motor::WindowEvent::Kind::MouseMove, at});
        window->Post({Motor::WindowEvent::Kind::MouseDown, at});
        window->Post({Motor::WindowEvent::Kind::MouseUp, at});
    }
    void TapOn(Motor::Transform* node) {
        TapAt(Motor::RectTransformUtility::WorldRect(*static_cast<Motor::RectTransform*>(node)).center());
    }
    // A tap on a part of the control that nothing else covers (another canvas may lie over some of it);
    // false when all of it is covered.
    bool TapOnVisible(Motor::Transform* node) {
        const auto at = UncoveredPointOf(node, {0.5f, 0.25f, 0.75f, 0.1f, 0.9f});
        if (at) TapAt(*at);
        return at.has_value();
    }
    // The back key pressed and let go, as a phone's back button is.
    void PressBack() {
        lastTap = std::chrono::steady_clock::now();
        const int escape = static_cast<int>(Motor::KeyCode::Escape);
        window->Post({Motor::WindowEvent::Kind::KeyDown, {}, 0, 0.0f, escape});
        window->Post({Motor::WindowEvent::Kind::KeyUp, {}, 0, 0.0f, escape});
    }
    // The first shown screen under the current scene's popup layer, if any.
    static Client::PopupMenuBase* AnyOpenScreen() {
        auto* scene = Current<Client::HudScene>();
        if (scene == nullptr || scene->PopupLayer() == nullptr) return nullptr;
        for (auto* screen :
             scene->PopupLayer()->transform()->GetComponentsInChildren<Client::PopupMenuBase>())
            if (Shows(screen)) return screen;
        return nullptr;
    }
    // A tap on what a tutorial's finger points at, once the finger rests there (it glides to its target
    // first, as a player waits for it): true when the tap went.
    bool TapTheFinger(const Client::TutorialEmcee& emcee) {
        const Motor::Vector2 point = emcee.FingerPoint();
        const bool resting = (point - fingerWas).magnitude() < 0.5f;
        fingerWas = point;
        if (!resting || ++fingerStill < 20) return false;
        fingerStill = 0;
        // The finger's tip stands on the target, at the very edge of its picture: the tap goes to the
        // middle of the control drawn there, which hands it on to the target.
        const auto hits = Motor::EventSystem::RaycastAll(point);
        auto* drawn = hits.empty()
                          ? nullptr
                          : dynamic_cast<Motor::RectTransform*>(hits.front().gameObject->transform());
        if (drawn != nullptr && hits.front().gameObject->GetComponent<Motor::Button>() != nullptr)
            TapOn(drawn);
        else
            TapAt(point);
        return true;
    }
    // The top of a city model's drawn picture (its look, or an empty slot's plot, far side up on the
    // screen): the highest point of its middle column where the picture is opaque; none off the screen.
    static std::optional<Motor::Vector2> TopOfPicture(Client::BuildingModel* model) {
        auto* city = Current<Client::CityScene>();
        const Motor::Camera* camera =
            city != nullptr && city->Camera.Get() != nullptr ? city->Camera->CachedCamera() : nullptr;
        auto* look = model != nullptr ? model->GetComponentInChildren<Motor::SpriteRenderer>() : nullptr;
        if (camera == nullptr || look == nullptr || look->sprite() == nullptr ||
            look->sprite()->texture() == nullptr)
            return std::nullopt;
        const auto corners = look->WorldCorners(*camera);
        const Motor::Rect cell = look->sprite()->rect();
        for (float v = 0.97f; v > 0.3f; v -= 0.02f) {
            const Motor::Vector3 world =
                corners[0] + (corners[3] - corners[0]) * 0.5f + (corners[1] - corners[0]) * v;
            const std::uint32_t texel =
                look->sprite()->texture()->GetPixel(static_cast<int>(cell.x + 0.5f * cell.width),
                                                    static_cast<int>(cell.y + (1 - v) * cell.height));
            if ((texel & 0xFF) < 200) continue;
            const Motor::Vector3 at = camera->WorldToScreenPoint(world);
            if (at.x < 2 || at.y < 2 || at.x > camera->pixelWidth() - 2 || at.y > camera->pixelHeight() - 2)
                return std::nullopt;
            return Motor::Vector2(at.x, at.y - 3.0f);
        }
        return std::nullopt;
    }
    // What a player gives the screen after a tap before the next one: time to answer it.
    bool Resting() const {
        return std::chrono::steady_clock::now() - lastTap < std::chrono::milliseconds(600);
    }

    // The active object of that name under the node, depth first.
    static Motor::Transform* FindActive(Motor::Transform* node, const std::string& name) {
        if (node == nullptr || !node->gameObject()->activeInHierarchy()) return nullptr;
        if (node->gameObject()->name() == name) return node;
        for (int i = 0; i < node->childCount(); ++i)
            if (Motor::Transform* found = FindActive(node->GetChild(i), name)) return found;
        return nullptr;
    }
    // The open popup on top of the UI manager's stack with its confirm button showing, if any.
    static Motor::Transform* OpenPopupConfirm() {
        if (!Client::UIManager::Verify()) return nullptr;
        Client::CommonPopupBase* popup = Client::UIManager::Instance()->StackTop();
        if (popup == nullptr || !popup->IsOpen) return nullptr;
        return FindActive(popup->transform(), "02_Confirm");
    }
    // The tap area of the line the current scene shows; none when no line shows.
    static Motor::Transform* ShownLine() {
        auto* scene = Current<Client::HudScene>();
        if (scene == nullptr || !scene->DialogueOpened() || scene->PopupLayer() == nullptr) return nullptr;
        return FindActive(scene->PopupLayer()->transform(), "blankButton");
    }

    // Whether the city's camera has kept still (no glide after a tap) for a few frames: a player taps a
    // building once it stands where it is drawn.
    bool CameraStill() {
        auto* city = Current<Client::CityScene>();
        if (city == nullptr || city->Camera.Get() == nullptr) return false;
        const Motor::Vector3 at = city->Camera->transform()->position();
        cameraStill = (at - cameraWas).magnitude() < 0.001f ? cameraStill + 1 : 0;
        cameraWas = at;
        return cameraStill >= 10;
    }
    static std::optional<Motor::Vector2> PointOn(Client::Scenes::Model* model) {
        return CityTapPoint(Current<Client::CityScene>(), model);
    }
    // What a tap on a city model's middle meets, for a step's failure: where the middle is on the screen,
    // the object the city's camera reaches there and the controls drawn over it.
    static std::string WhatStandsAt(Client::Scenes::Model* model) {
        auto* city = Current<Client::CityScene>();
        const Motor::Camera* camera =
            city != nullptr && city->Camera.Get() != nullptr ? city->Camera->CachedCamera() : nullptr;
        if (camera == nullptr || model == nullptr) return std::string();
        const Motor::Vector3 at = camera->WorldToScreenPoint(model->transform()->position());
        std::string said = " (its middle at " + std::to_string(static_cast<int>(at.x)) + "," +
                           std::to_string(static_cast<int>(at.y)) + " of " +
                           std::to_string(camera->pixelWidth()) + "x" + std::to_string(camera->pixelHeight());
        if (Motor::GameObject* reached = city->Camera->TapReaches(Motor::Vector3(at.x, at.y, 0.f)))
            said += ", the tap reaches " + reached->name();
        for (const auto& hit : Motor::EventSystem::RaycastAll(Motor::Vector2(at.x, at.y)))
            if (hit.gameObject != nullptr) {
                const Motor::Transform* parent = hit.gameObject->transform()->parent();
                said += ", under " + hit.gameObject->name() +
                        (parent != nullptr ? " of " + parent->gameObject()->name() : std::string());
            }
        return said + ")";
    }
    // The ring's button of a function, while the ring shows over a building.
    static Motor::Transform* RingButton(Model::FunctionType type) {
        auto* city = Current<Client::CityScene>();
        Client::UICityBuildingModelContextMenu* ring =
            city != nullptr ? city->BuildingContextMenu.Get() : nullptr;
        if (ring == nullptr || !ring->IsShow || !ring->gameObject()->activeInHierarchy()) return nullptr;
        const std::string name = "Context" + std::string(Model::ToString(type));
        for (Client::GuidanceTracker* tracker : ring->Trackers())
            if (tracker != nullptr && tracker->TargetName == name &&
                tracker->gameObject()->activeInHierarchy())
                return tracker->transform();
        return nullptr;
    }
    // The open screen of that kind under the current scene's popup layer, if any.
    template <class T> static T* OpenScreen() {
        auto* scene = Current<Client::HudScene>();
        if (scene == nullptr || scene->PopupLayer() == nullptr) return nullptr;
        for (T* screen : scene->PopupLayer()->transform()->template GetComponentsInChildren<T>())
            if (Shows(screen)) return screen;
        return nullptr;
    }
    // The shown bubble of that type over a slot, if any.
    static Client::UIBubble* BubbleOver(Client::SlotModel* slot, Client::BubbleTypes type) {
        auto* city = Current<Client::CityScene>();
        Client::BubbleIndicator* bubbles = city != nullptr ? city->Bubbles() : nullptr;
        if (bubbles == nullptr || slot == nullptr) return nullptr;
        for (Client::UIBubble* bubble : bubbles->IndicatingBubbles(slot))
            if (bubble->Type() == type && bubble->gameObject()->activeInHierarchy()) return bubble;
        return nullptr;
    }
    static bool Shows(const Client::PopupMenuBase* screen) {
        return screen != nullptr && screen->IsOpen && screen->gameObject()->activeInHierarchy();
    }

    // The window's rectangle where the model's pictures are drawn through the city's camera (all of its
    // sprites), or a small square around its projection when it has none.
    std::optional<WindowRect> DrawnRect(Client::Scenes::Model* model) const {
        auto* city = Current<Client::CityScene>();
        const Motor::Camera* camera =
            city != nullptr && city->Camera.Get() != nullptr ? city->Camera->CachedCamera() : nullptr;
        if (camera == nullptr || model == nullptr) return std::nullopt;
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (auto* look : model->transform()->GetComponentsInChildren<Motor::SpriteRenderer>()) {
            if (look->sprite() == nullptr || !look->gameObject()->activeInHierarchy()) continue;
            for (const Motor::Vector3& corner : look->WorldCorners(*camera)) {
                const Motor::Vector3 s = camera->WorldToScreenPoint(corner);
                x0 = std::min(x0, s.x), x1 = std::max(x1, s.x), y0 = std::min(y0, s.y),
                y1 = std::max(y1, s.y);
            }
        }
        if (x0 > x1) {
            const Motor::Vector3 s = camera->WorldToScreenPoint(model->transform()->position());
            x0 = s.x - 16, x1 = s.x + 16, y0 = s.y - 16, y1 = s.y + 16;
        }
        const Motor::Vector2 from = window->ScreenToWindow(Motor::Vector2(x0, y0));
        const Motor::Vector2 to = window->ScreenToWindow(Motor::Vector2(x1, y1));
        return WindowRect{static_cast<int>(std::min(from.x, to.x)), static_cast<int>(std::min(from.y, to.y)),
                          static_cast<int>(std::max(from.x, to.x)), static_cast<int>(std::max(from.y, to.y))};
    }
    // The window's rectangle of a control of a canvas.
    WindowRect ControlRect(Motor::Transform* node) const {
        const auto rect = Motor::RectTransformUtility::WorldRect(*static_cast<Motor::RectTransform*>(node));
        const Motor::Vector2 from = window->ScreenToWindow(Motor::Vector2(rect.xMin(), rect.yMin()));
        const Motor::Vector2 to = window->ScreenToWindow(Motor::Vector2(rect.xMax(), rect.yMax()));
        return WindowRect{static_cast<int>(std::min(from.x, to.x)), static_cast<int>(std::min(from.y, to.y)),
                          static_cast<int>(std::max(from.x, to.x)), static_cast<int>(std::max(from.y, to.y))};
    }
    // The window pixels (on a grid) where the control is drawn uncovered: a tap there reaches it first.
    std::vector<std::pair<int, int>> VisiblePoints(Motor::Transform* node) const {
        std::vector<std::pair<int, int>> points;
        const auto rect = Motor::RectTransformUtility::WorldRect(*static_cast<Motor::RectTransform*>(node));
        for (float y = rect.yMin() + 1.0f; y < rect.yMax(); y += 2.0f)
            for (float x = rect.xMin() + 1.0f; x < rect.xMax(); x += 2.0f) {
                const auto hits = Motor::EventSystem::RaycastAll(Motor::Vector2(x, y));
                if (hits.empty()) continue;
                bool own = false;
                for (Motor::Transform* t = hits.front().gameObject->transform(); t != nullptr && !own;
                     t = t->parent())
                    own = t == node;
                if (!own) continue;
                const Motor::Vector2 at = window->ScreenToWindow(Motor::Vector2(x, y));
                points.emplace_back(static_cast<int>(at.x), static_cast<int>(at.y));
            }
        return points;
    }
    // The model's place in the picture shows more than one flat colour.
    void ExpectDrawn(const Picture& picture, Client::Scenes::Model* model, const std::string& what) const;
    // A control drawn with more than `atLeast` colours (a screen, not an empty box).
    void ExpectColourful(const Picture& picture, Motor::Transform* control, std::size_t atLeast,
                         const std::string& what) const;

    // The names of the active buttons under a node, for a report.
    static std::string Buttons(Motor::Transform* node) {
        std::string names;
        if (node == nullptr || !node->gameObject()->activeInHierarchy()) return names;
        if (node->gameObject()->GetComponent<Motor::Button>() != nullptr)
            names += " " + node->gameObject()->name();
        for (int i = 0; i < node->childCount(); ++i)
            names += Buttons(node->GetChild(i));
        return names;
    }

    // A content lesson that has started since the last frame is written down.
    void NoteLesson() {
        Client::ContentsTutorialEmcee* emcee = Client::ContentsTutorialEmcee::Instance();
        if (emcee == nullptr || emcee == lessonSeen.Get()) return;
        lessonSeen = emcee;
        std::string name = emcee->gameObject()->name();
        if (auto user = Game() != nullptr ? Game()->CurrentUser() : nullptr)
            name += " at lord " + std::to_string(user->General().Level()) + ", castle " +
                    std::to_string(user->City().CastleLevel());
        lessonsStarted.push_back(std::move(name));
    }

    // A content tutorial the game started in the middle of a step, played as a player meets it: its lines
    // read on, its finger followed, then what it left open closed with the back key. True while it has the
    // screen; the step goes on after that.
    bool PlayLessonMet() {
        if (Client::ContentsTutorialEmcee::IsPlaying()) {
            lessonMet = true;
            progress = "a lesson the game started runs";
            if (Motor::Transform* line = ShownLine()) {
                TapOn(line);
                return true;
            }
            // The lord's level-up popup takes the taps over the lesson until its OK closes it.
            for (auto* popup : Motor::Object::FindObjectsOfType<Client::UILordLevelUpPopup>(false))
                if (popup->isActiveAndEnabled() && popup->IsOpen && popup->ConfirmButton() != nullptr &&
                    popup->ConfirmButton()->gameObject()->activeInHierarchy()) {
                    TapOn(popup->ConfirmButton()->transform());
                    return true;
                }
            if (Client::ContentsTutorialEmcee* emcee = Client::ContentsTutorialEmcee::Instance())
                if (emcee->FingerShown()) TapTheFinger(*emcee);
            return true;
        }
        if (!lessonMet) return false;
        Client::App* app = Client::App::Instance();
        Client::CommonPopupBase* top =
            Client::UIManager::Verify() ? Client::UIManager::Instance()->StackTop() : nullptr;
        if ((AnyOpenScreen() != nullptr || (top != nullptr && top->IsOpen)) && app != nullptr &&
            !app->EscapeActions().empty()) {
            PressBack();
            return true;
        }
        lessonMet = false;
        progress.clear();
        return false;
    }

    // Where the client stands, for a step that did not end.
    std::string State() const {
        std::ostringstream out;
        Client::IntroTutorialEmcee* emcee = Emcee();
        if (emcee == nullptr) {
            out << "no tutorial";
        } else {
            out << "tutorial at " << emcee->Phase() << "/" << emcee->Step()
                << (emcee->FingerShown() ? ", finger" : "")
                << (emcee->FullScreenTouchShown() ? ", catcher" : "")
                << (ShownLine() != nullptr ? ", line" : "");
            if (emcee->FingerShown()) {
                const Motor::Vector2 point = emcee->FingerPoint();
                out << " at (" << point.x << ", " << point.y << "), first hits";
                const auto hits = Motor::EventSystem::RaycastAll(point);
                for (std::size_t i = 0; i < hits.size() && i < 4; ++i)
                    out << " " << hits[i].gameObject->name();
                Client::TutorialStepModel* step = emcee->CurrentStep();
                auto* path =
                    step != nullptr ? step->gameObject()->GetComponent<Client::TutorialFindPath>() : nullptr;
                if (path != nullptr) out << ", pointing at " << path->ParentPath << "/" << path->Path;
            }
        }
        Client::CommonPopupBase* top =
            Client::UIManager::Verify() ? Client::UIManager::Instance()->StackTop() : nullptr;
        if (top != nullptr)
            out << "; popup " << top->gameObject()->name() << (top->IsOpen ? " open" : " closed");
        if (auto* scene = Current<Client::HudScene>()) out << "; scene " << scene->gameObject()->name();
        if (!progress.empty()) out << "; " << progress;
        return out.str();
    }

    Picture Take() const {
        Picture picture;
        picture.width = window->width();
        picture.height = window->height();
        picture.rgba = window->ReadPixels(0, 0, picture.width, picture.height);
        return picture;
    }
    void Keep(const Picture& picture, std::size_t index, const std::string& name) {
        std::ostringstream file;
        file << (index < 9 ? "0" : "") << index + 1 << "-" << name << ".png";
        const fs::path path = shots / file.str();
        const auto png = Motor::Texture2D("shot", picture.width, picture.height, picture.rgba).EncodePng();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        shotSizes.push_back(file.str() + " " + std::to_string(png.size()) + " bytes");
    }

    // The steps of the road, in order: the blocks one after the other. Each block starts in the city and
    // leaves the client in the city with no screen open over it.
    std::vector<Step> Road();
    // The launch, the prologue, the tutorial and the city's first buildings, troops and studies.
    void CitySteps(std::vector<Step>& road);
    // The world: a gathering, hunts and a scout, each march gone and come back.
    void WorldSteps(std::vector<Step>& road);
    // The alliance: joining one from its list, its chat and a private line, help asked on a job.
    void AllianceSteps(std::vector<Step>& road);
    // The heroes and the forge, a quest's reward, a purchase and a round of the card game.
    void HeroSteps(std::vector<Step>& road);
    // The mail box: the hunt's report read and its battle replayed, a mail's reward taken.
    void MailSteps(std::vector<Step>& road);
    static Motor::Transform* CategoryButton(Client::MailBoxPopupMenu& box,
                                            Model::Mails::MailCategory category);
    static Motor::Transform* MailButton();
    // A step that goes back to the city with the back key, one screen at a time, until no screen is open.
    Step Home(const std::string& name);
    // A step that logs out and in again (the game server drops the connection) and reads the HUD's figures
    // and the player's copy the same as before (tests/client/ReloginCheck.h).
    Step Relogin(const std::string& name);

    // Plays the road in the window; the steps' failures are the test's.
    void Play() {
        Play([this] { return Road(); });
    }
    // Plays another road (a shorter one of its own) the same way.
    void Play(std::vector<Step> road) {
        Play([road = std::move(road)] { return road; });
    }
    void Play(const std::function<std::vector<Step>()>& makeRoad) {
        ASSERT_TRUE(Motor::SdlWindow::DisplayPresent()) << "run under scripts/with-xvfb.sh";
        const char* folder = std::getenv("SKARVO_FIRST_HOUR_SHOTS");
        shots = folder != nullptr && *folder != '\0' ? fs::path(folder)
                                                     : root.parent_path() / "skarvo-first-hour";
        fs::remove_all(shots);
        fs::create_directories(shots);

        const fs::path certificate = root / "channel-certificate.pem";
        std::ofstream(certificate) << channel->CertificatePem();
        const fs::path catalogue = root / "product-catalogue.json";
        std::ofstream(catalogue) << Tools::LocalStoreCatalogue();
        ::setenv("SKARVO_STANDIN_CATALOGUE", catalogue.c_str(), 1);

        ResetProcess();
        Motor::Resources::AddText("ServerInfo", "[{\"Address\": \"127.0.0.1\", \"Port\": " +
                                                    std::to_string(distributor->Port()) + "}]");
        const std::vector<Step> road = makeRoad();
        std::size_t current = 0;
        auto stepStarted = std::chrono::steady_clock::now();
        std::string why;
        bool failed = false;
        // A step's picture is taken a few frames after it is done, once what it did is presented and the
        // client's copy of the player and the server's are compared.
        int settle = -1;
        CopiesWatch copies(*gameServer);
        auto probe = [&] {
            if (window == nullptr) return true;
            NoteLesson();
            if (Resting()) return true;
            if (settle > 0) return --settle, true;
            if (settle == 0) {
                if (copies.Waiting(road[current].name)) return true;
                const Picture picture = Take();
                Keep(picture, current, road[current].name);
                if (road[current].check) road[current].check(picture);
                settle = -1;
                if (++current == road.size()) return false;
                stepStarted = std::chrono::steady_clock::now();
                progress.clear();
                return true;
            }
            const Step& step = road[current];
            if (!step.ownsLessons) {
                const bool before = lessonMet;
                const auto now = std::chrono::steady_clock::now();
                if (!before) lessonFrom = now;
                if (PlayLessonMet()) {
                    if (now - lessonFrom > std::chrono::seconds(60)) {
                        Keep(Take(), current, step.name + "-lesson-stuck");
                        why = "a lesson the game started did not end within 60 s; " + State();
                        failed = true;
                        return false;
                    }
                    return true;
                }
                // The lesson's time is not the step's.
                if (before) stepStarted += now - lessonFrom;
            }
            if (std::chrono::steady_clock::now() - stepStarted > step.bound) {
                Keep(Take(), current, step.name + "-stuck");
                why = "the step did not end within " + std::to_string(step.bound.count()) + " s; " + State();
                failed = true;
                return false;
            }
            switch (step.frame(why)) {
            case Verdict::Going:
                return true;
            case Verdict::Failed:
                failed = true;
                return false;
            case Verdict::Done:
                settle = 3;
                return true;
            }
            return true;
        };
        const auto started = std::chrono::steady_clock::now();
        const int status = Client::RunClient(
            {"--resources", SKARVO_BUILTIN_RESOURCES_DIR, "--keys", SKARVO_SAMPLE_ASSETS_DIR,
             "--content-origin", contentServer->Origin(), "--chat-endpoint",
             "127.0.0.1:" + std::to_string(channel->Port()), "--chat-certificate", certificate.string(),
             "--timeout", "600"},
            true, [&](const Client::ClientFrames& frames) {
                Motor::ClientRunOptions options = WindowRunOptions("Skarvo first hour");
                options.setup = [&](Motor::SdlWindow* w) {
                    window = w;
                    logListener = Motor::Application::AddLogMessageListener(
                        [this](const std::string& text, const std::string&, Motor::LogType type) {
                            if (type != Motor::LogType::Log || FaultyPlainLine(text)) logged.push_back(text);
                        });
                    frames.setup();
                };
                options.frame = [&] { return frames.frame() && probe(); };
                return Motor::ClientRun::Run(options);
            });
        Motor::Application::RemoveLogMessageListener(logListener);
        Client::KvAccount::Release();
        Client::FunnelManager::Release();
        Motor::PlayerPrefs::Unload();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

        std::string kept;
        for (const std::string& size : shotSizes)
            kept += "\n  " + size;
        if (failed || current < road.size()) {
            ADD_FAILURE() << "stopped at step " << current + 1 << " ("
                          << (current < road.size() ? road[current].name : "?") << "): " << why
                          << "\nscreenshots in " << shots << ":" << kept;
        } else {
            std::cout << "the road took " << seconds << " s; screenshots in " << shots << ":" << kept << "\n";
        }
        EXPECT_EQ(status, 0);
        std::string lines;
        for (const std::string& line : logged)
            lines += "\n  " + line;
        EXPECT_TRUE(logged.empty()) << "warnings and errors in the run's log:" << lines;
        // SKARVO_FIRST_HOUR_KEEP=1 keeps a passing road's pictures too, to look at them.
        const char* keep = std::getenv("SKARVO_FIRST_HOUR_KEEP");
        if (!HasFailure() && (keep == nullptr || std::string_view(keep) != "1")) fs::remove_all(shots);
    }

    std::unique_ptr<Tools::LocalChannelServer> channel;
    Motor::SdlWindow* window = nullptr;
    std::chrono::steady_clock::time_point lastTap;
    Motor::Vector2 fingerWas;
    int fingerStill = 0;
    // Whether a lesson the game started met the current step (PlayLessonMet).
    bool lessonMet = false;
    // Every content lesson the game started in the hour, in order, with the lord's and the castle's levels
    // at its start ("ContentsTutorial_Growth at lord 2, castle 1").
    std::vector<std::string> lessonsStarted;
    Motor::Ref<Client::ContentsTutorialEmcee> lessonSeen;
    std::chrono::steady_clock::time_point lessonFrom;
    // What the current step has reached, for its stuck report.
    std::string progress;
    Motor::Vector3 cameraWas;
    int cameraStill = 0;
    fs::path shots;
    std::vector<std::string> shotSizes;
    std::vector<std::string> logged;
    Motor::Application::ListenerId logListener = 0;

    // Text typed on the keyboard: the desktop's text input event posted to the window, which hands it to
    // the focused text field. A player gives the field a moment to show it, as after a tap.
    void TypeText(const std::string& text) {
        lastTap = std::chrono::steady_clock::now();
        window->Post({Motor::WindowEvent::Kind::Text, {}, 0, 0.0f, 0, text});
    }
};

// The phases the client reported to the server, in the order sent.
inline std::vector<int> ReportedPhases(const Tools::LocalGameServer& server) {
    std::vector<int> phases;
    for (const auto& request : server.Requests())
        if (request.Route == Routes::Account::ChangeTutorialPhase.Name)
            phases.push_back(Tools::RouteValues::Arg<std::int32_t>(request, 0).value_or(-1));
    return phases;
}

// How far a picture's colours spread: the number of distinct colours (to 4 bits a channel) on a grid.
inline std::size_t Colours(const Picture& picture, int x0, int y0, int x1, int y1) {
    std::set<int> seen;
    for (int y = y0; y < y1; y += 4)
        for (int x = x0; x < x1; x += 4) {
            const Rgb c = picture.At(x, y);
            seen.insert((c.r >> 4) << 8 | (c.g >> 4) << 4 | (c.b >> 4));
        }
    return seen.size();
}

inline void FirstHourWindow::ExpectColourful(const Picture& picture, Motor::Transform* control,
                                             std::size_t atLeast, const std::string& what) const {
    const WindowRect rect = ControlRect(control);
    EXPECT_GT(Colours(picture, rect.x0, rect.y0, rect.x1, rect.y1), atLeast)
        << what << " shows hardly any colour";
}

inline void FirstHourWindow::ExpectDrawn(const Picture& picture, Client::Scenes::Model* model,
                                         const std::string& what) const {
    const auto rect = DrawnRect(model);
    ASSERT_TRUE(rect.has_value()) << what << " has no place in the city's camera";
    EXPECT_GT(Colours(picture, rect->x0, rect->y0, rect->x1, rect->y1), 3u)
        << what << "'s place shows one flat colour";
}

// The share of the rectangle's pixels (on a grid) whose colour differs between two pictures.
inline bool Differs(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
}

// The share of the points whose colour differs between two pictures.
inline double ChangedAt(const Picture& before, const Picture& after,
                        const std::vector<std::pair<int, int>>& points) {
    const auto changed = std::count_if(points.begin(), points.end(), [&](const std::pair<int, int>& p) {
        return Differs(before.At(p.first, p.second), after.At(p.first, p.second));
    });
    return points.empty() ? 0.0 : static_cast<double>(changed) / static_cast<double>(points.size());
}

inline double Changed(const Picture& before, const Picture& after, const WindowRect& rect) {
    int changed = 0, all = 0;
    for (int y = rect.y0; y < rect.y1; y += 2)
        for (int x = rect.x0; x < rect.x1; x += 2) {
            const Rgb a = before.At(x, y), b = after.At(x, y);
            changed += Differs(a, b);
            ++all;
        }
    return all == 0 ? 0.0 : static_cast<double>(changed) / all;
}

inline constexpr std::int32_t FarmFamily = 1120100;
inline constexpr std::int32_t SawmillFamily = 1120200;
inline constexpr std::int32_t BarracksFamily = 1110100;
inline constexpr std::int32_t AcademyFamily = 1101300;

// The newest request of a route in the server's record.
inline std::optional<Tools::ReceivedRequest> LastRequest(const Tools::LocalGameServer& server,
                                                         std::string_view route) {
    std::optional<Tools::ReceivedRequest> last;
    for (const auto& request : server.Requests())
        if (request.Route == route) last = request;
    return last;
}

} // namespace Tarnwick::Skarvo::Testing::FirstHour

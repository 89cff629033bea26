// A new player's first hour, played in the client's own window under a private X server without a screen
// (scripts/with-xvfb.sh), against the in-process local servers: every tap is a mouse event posted to the
// window's event queue at the place where the thing to tap is drawn (found from the drawn objects, never by
// calling a handler), and after each step the window's pixels are checked for what the step names. The
// screenshots of the steps are written to SKARVO_FIRST_HOUR_SHOTS (a folder; by default one under the
// system's temporary folder) and kept when a step fails. docs/first-hour.md says how to add a step.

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
#include "engine/sdl/ClientRun.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "hud/GuidanceTracker.h"
#include "hud/HudScene.h"
#include "hud/bubbles/BubbleIndicator.h"
#include "hud/bubbles/UIBubble.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserResearchComponent.h"
#include "net/connection/Routes.h"
#include "tests/app/startup/StartupFixture.h"
#include "tools/localserver/LocalChannelServer.h"
#include "tools/localserver/LocalRouteValues.h"
#include "tools/localserver/LocalStoreCatalogue.h"
#include "tutorial/IntroTutorialEmcee.h"
#include "tutorial/TutorialSteps.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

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
};

// A rectangle of the window's picture, in its pixels.
struct WindowRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

class FirstHourWindow : public StartupFixture {
protected:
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
        const auto rect = Motor::RectTransformUtility::WorldRect(*static_cast<Motor::RectTransform*>(node));
        for (const float fy : {0.5f, 0.25f, 0.75f, 0.1f, 0.9f})
            for (const float fx : {0.5f, 0.25f, 0.75f, 0.1f, 0.9f}) {
                const Motor::Vector2 at(rect.x + rect.width * fx, rect.y + rect.height * fy);
                const auto hits = Motor::EventSystem::RaycastAll(at);
                if (hits.empty()) continue;
                for (Motor::Transform* t = hits.front().gameObject->transform(); t != nullptr;
                     t = t->parent())
                    if (t == node) {
                        TapAt(at);
                        return true;
                    }
            }
        return false;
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
    // A screen point where a tap reaches the city model: its projection through the city's camera, or a
    // point near it, where the camera's pick finds that model first and no control of a canvas is drawn.
    static std::optional<Motor::Vector2> PointOn(Client::Scenes::Model* model) {
        auto* city = Current<Client::CityScene>();
        if (city == nullptr || model == nullptr || city->Camera.Get() == nullptr) return std::nullopt;
        const Motor::Camera* camera = city->Camera->CachedCamera();
        if (camera == nullptr) return std::nullopt;
        const Motor::Vector3 centre = camera->WorldToScreenPoint(model->transform()->position());
        for (const float dy : {0.f, 8.f, 16.f, 24.f, -8.f, 32.f, 40.f})
            for (const float dx : {0.f, -8.f, 8.f}) {
                const Motor::Vector3 at(centre.x + dx, centre.y + dy, 0.f);
                if (at.x < 2 || at.y < 2 || at.x > camera->pixelWidth() - 2 ||
                    at.y > camera->pixelHeight() - 2)
                    continue;
                const auto hit = city->Camera->Pick3DModel(at);
                if (!hit || Client::BuildingModel::GetBuildingModel(hit->gameObject()) != model) continue;
                if (!Motor::EventSystem::RaycastAll(Motor::Vector2(at.x, at.y)).empty()) continue;
                return Motor::Vector2(at.x, at.y);
            }
        return std::nullopt;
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
    // The model's place in the picture shows more than one flat colour.
    void ExpectDrawn(const Picture& picture, Client::Scenes::Model* model, const std::string& what) const;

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

    // The steps of the road, in order.
    std::vector<Step> Road();

    // Plays the road in the window; the steps' failures are the test's.
    void Play() {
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
        const std::vector<Step> road = Road();
        std::size_t current = 0;
        auto stepStarted = std::chrono::steady_clock::now();
        std::string why;
        bool failed = false;
        // A step's picture is taken a few frames after it is done, once what it did is presented.
        int settle = -1;
        auto probe = [&] {
            if (window == nullptr) return true;
            if (Resting()) return true;
            if (settle > 0) return --settle, true;
            if (settle == 0) {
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
                Motor::ClientRunOptions options;
                options.mode = Motor::ClientRunOptions::Mode::Window;
                options.window.designWidth = 360;
                options.window.designHeight = 640;
                options.window.software = true;
                options.window.title = "Skarvo first hour";
                options.targetFrameRate = 60;
                options.setup = [&](Motor::SdlWindow* w) {
                    window = w;
                    logListener = Motor::Application::AddLogMessageListener(
                        [this](const std::string& text, const std::string&, Motor::LogType type) {
                            if (type != Motor::LogType::Log) logged.push_back(text);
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
        if (!HasFailure()) fs::remove_all(shots);
    }

    std::unique_ptr<Tools::LocalChannelServer> channel;
    Motor::SdlWindow* window = nullptr;
    std::chrono::steady_clock::time_point lastTap;
    Motor::Vector2 fingerWas;
    int fingerStill = 0;
    // What the current step has reached, for its stuck report.
    std::string progress;
    Motor::Vector3 cameraWas;
    int cameraStill = 0;
    fs::path shots;
    std::vector<std::string> shotSizes;
    std::vector<std::string> logged;
    Motor::Application::ListenerId logListener = 0;
};

// The phases the client reported to the server, in the order sent.
std::vector<int> ReportedPhases(const Tools::LocalGameServer& server) {
    std::vector<int> phases;
    for (const auto& request : server.Requests())
        if (request.Route == Routes::Account::ChangeTutorialPhase.Name)
            phases.push_back(Tools::RouteValues::Arg<std::int32_t>(request, 0).value_or(-1));
    return phases;
}

// How far a picture's colours spread: the number of distinct colours (to 4 bits a channel) on a grid.
std::size_t Colours(const Picture& picture, int x0, int y0, int x1, int y1) {
    std::set<int> seen;
    for (int y = y0; y < y1; y += 4)
        for (int x = x0; x < x1; x += 4) {
            const Rgb c = picture.At(x, y);
            seen.insert((c.r >> 4) << 8 | (c.g >> 4) << 4 | (c.b >> 4));
        }
    return seen.size();
}

void FirstHourWindow::ExpectDrawn(const Picture& picture, Client::Scenes::Model* model,
                                  const std::string& what) const {
    const auto rect = DrawnRect(model);
    ASSERT_TRUE(rect.has_value()) << what << " has no place in the city's camera";
    EXPECT_GT(Colours(picture, rect->x0, rect->y0, rect->x1, rect->y1), 3u)
        << what << "'s place shows one flat colour";
}

// The share of the rectangle's pixels (on a grid) whose colour differs between two pictures.
double Changed(const Picture& before, const Picture& after, const WindowRect& rect) {
    int changed = 0, all = 0;
    for (int y = rect.y0; y < rect.y1; y += 2)
        for (int x = rect.x0; x < rect.x1; x += 2) {
            const Rgb a = before.At(x, y), b = after.At(x, y);
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
            ++all;
        }
    return all == 0 ? 0.0 : static_cast<double>(changed) / all;
}

constexpr std::int32_t FarmFamily = 1120100;
constexpr std::int32_t BarracksFamily = 1110100;
constexpr std::int32_t AcademyFamily = 1101300;

// The newest request of a route in the server's record.
std::optional<Tools::ReceivedRequest> LastRequest(const Tools::LocalGameServer& server,
                                                  std::string_view route) {
    std::optional<Tools::ReceivedRequest> last;
    for (const auto& request : server.Requests())
        if (request.Route == route) last = request;
    return last;
}

std::vector<Step> FirstHourWindow::Road() {
    std::vector<Step> road;

    // 1. Launch, the prologue and the whole first-time tutorial: the download's question and the day's
    // log-in reward are confirmed, the finger's target tapped where the finger points, a line tapped
    // where it shows; the step ends when the server keeps the tutorial as finished and the city stands.
    road.push_back(
        {"tutorial", std::chrono::seconds(150),
         [this](std::string& why) {
             if (Motor::Transform* confirm = OpenPopupConfirm()) {
                 TapOn(confirm);
                 return Verdict::Going;
             }
             Client::IntroTutorialEmcee* emcee = Emcee();
             if (emcee == nullptr) {
                 const auto user = Game() != nullptr ? Game()->CurrentUser() : nullptr;
                 if (user == nullptr || Current<Client::CityScene>() == nullptr) return Verdict::Going;
                 auto kept = gameServer->Player(static_cast<std::int32_t>(user->ID()));
                 return kept != nullptr && kept->General().FinishedTutorial() ? Verdict::Done
                                                                              : Verdict::Going;
             }
             if (emcee->FingerShown()) {
                 // The finger glides to its target first: a player taps where it rests.
                 const Motor::Vector2 point = emcee->FingerPoint();
                 const bool resting = (point - fingerWas).magnitude() < 0.5f;
                 fingerWas = point;
                 if (!resting || ++fingerStill < 20) return Verdict::Going;
                 fingerStill = 0;
                 // The finger's tip stands on the target, at the very edge of its picture: the tap goes to
                 // the middle of the finger as drawn there, which hands it on to the target.
                 const auto hits = Motor::EventSystem::RaycastAll(point);
                 auto* drawn =
                     hits.empty() ? nullptr
                                  : dynamic_cast<Motor::RectTransform*>(hits.front().gameObject->transform());
                 if (drawn != nullptr && hits.front().gameObject->GetComponent<Motor::Button>() != nullptr)
                     TapOn(drawn);
                 else
                     TapAt(point);
             } else if (emcee->FullScreenTouchShown()) {
                 Motor::Transform* line = ShownLine();
                 if (line == nullptr) return Verdict::Going; // the line is on its way
                 TapOn(line);
             }
             (void)why;
             return Verdict::Going;
         },
         [this](const Picture& picture) {
             EXPECT_EQ(ReportedPhases(*gameServer), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
             EXPECT_TRUE(Game()->CurrentUser()->General().FinishedTutorial());
             // The city is drawn: its castle's picture stands where the castle's slot projects, and the
             // window shows more than a few colours (ground, buildings, the HUD).
             Client::CityScene* city = Current<Client::CityScene>();
             ASSERT_NE(city, nullptr);
             EXPECT_GT(Colours(picture, 0, 0, picture.width, picture.height), 40u);
             const Motor::Camera* camera =
                 city->Camera.Get() != nullptr ? city->Camera->CachedCamera() : nullptr;
             Client::SlotModels* slots = city->Slots();
             ASSERT_TRUE(camera != nullptr && slots != nullptr);
             Client::SlotModel* castle = (*slots)[1];
             ASSERT_TRUE(castle != nullptr && castle->HasBuildingModel());
             auto* look =
                 castle->GetBuildingModel()->transform()->GetComponentInChildren<Motor::SpriteRenderer>();
             ASSERT_TRUE(look != nullptr && look->sprite() != nullptr);
             float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
             for (const Motor::Vector3& corner : look->WorldCorners(*camera)) {
                 const Motor::Vector3 s = camera->WorldToScreenPoint(corner);
                 x0 = std::min(x0, s.x), x1 = std::max(x1, s.x), y0 = std::min(y0, s.y),
                 y1 = std::max(y1, s.y);
             }
             const Motor::Vector2 from = window->ScreenToWindow(Motor::Vector2(x0, y0));
             const Motor::Vector2 to = window->ScreenToWindow(Motor::Vector2(x1, y1));
             EXPECT_GT(Colours(picture, static_cast<int>(std::min(from.x, to.x)),
                               static_cast<int>(std::min(from.y, to.y)),
                               static_cast<int>(std::max(from.x, to.x)),
                               static_cast<int>(std::max(from.y, to.y))),
                       3u)
                 << "the castle's place shows one flat colour";
         }});
    // 2a. A farm on an empty slot whose production slot is open: the slot tapped where it is drawn, the
    // construction screen paged to the farm, its start button tapped.
    struct Farm {
        Motor::Ref<Client::SlotModel> slot;
        int stage = 0;
    };
    auto farm = std::make_shared<Farm>();
    road.push_back(
        {"farm", std::chrono::seconds(30),
         [this, farm](std::string& why) {
             Client::CityScene* city = Current<Client::CityScene>();
             auto user = Game()->CurrentUser();
             if (city == nullptr || user == nullptr) return Verdict::Going;
             Client::UIBuildingConstruct* screen = city->ConstructScreen();
             if (farm->stage == 0) {
                 if (!CameraStill()) return Verdict::Going;
                 for (Client::ResourceSlotModel* slot : city->Slots()->Resources()) {
                     if (slot->HasBuildingModel()) continue;
                     const auto property = Model::CityProperty::Get(slot->BuildingSlot()->UnlockCityLevel());
                     if (property &&
                         user->City().OpenedProductionBuildingSlotsCount() < property->ResourceSlot())
                         continue; // a locked slot only says so
                     if (const auto point = PointOn(slot->GetBuildingModel())) {
                         farm->slot = slot;
                         TapAt(*point);
                         farm->stage = 1;
                         return Verdict::Going;
                     }
                 }
                 why = "no open empty production slot is drawn where a tap reaches it";
                 return Verdict::Failed;
             }
             if (farm->stage == 1) {
                 if (!Shows(screen)) return Verdict::Going;
                 const auto shown = screen->ShownFamily();
                 if (!shown) return Verdict::Going;
                 if (shown->FamilyID() != FarmFamily) {
                     const auto& list = screen->CurrentBuildingList();
                     const auto at = std::find_if(list.begin(), list.end(), [](const auto& row) {
                         return row->FamilyID() == FarmFamily;
                     });
                     if (at == list.end()) {
                         why = "the construction screen offers no farm";
                         return Verdict::Failed;
                     }
                     const bool forward = at - list.begin() > screen->BuildingIndex();
                     const auto& arrow = forward ? screen->NextPreview() : screen->PreviousPreview();
                     TapOn(arrow.button->transform());
                     return Verdict::Going;
                 }
                 TapOn(screen->ConstructionButton()->transform());
                 farm->stage = 2;
                 return Verdict::Going;
             }
             // The farm's job fits in the free construction time: its free bubble finishes it.
             Client::SlotModel* slot = farm->slot.Get();
             if (slot == nullptr) {
                 why = "the farm's slot went away";
                 return Verdict::Failed;
             }
             const bool building = user->City().Constructions().ContainsKey(slot->BuildingKey());
             if (Model::Building::GetFamilyID(slot->CurrentBuildingID()) == FarmFamily &&
                 Model::Building::GetLevel(slot->CurrentBuildingID()) >= 1 && !building)
                 return Verdict::Done;
             progress = "farm on slot " + std::to_string(slot->BuildingSlot()->ID()) + ", building " +
                        std::to_string(slot->CurrentBuildingID()) + (building ? ", job running" : "");
             if (Client::UIBubble* free = BubbleOver(slot, Client::BubbleTypes::Free)) {
                 if (Motor::Transform* button = FindActive(free->transform(), "Image")) TapOn(button);
             }
             return Verdict::Going;
         },
         [this, farm](const Picture& picture) {
             Client::SlotModel* slot = farm->slot.Get();
             ASSERT_NE(slot, nullptr);
             const auto start = LastRequest(*gameServer, Routes::Construction::Start.Name);
             ASSERT_TRUE(start.has_value()) << "no construction/Start";
             EXPECT_EQ(Tools::RouteValues::Arg<std::int32_t>(*start, 0), slot->BuildingSlot()->ID());
             EXPECT_EQ(Tools::RouteValues::Arg<std::int32_t>(*start, 1), FarmFamily);
             EXPECT_TRUE(slot->HasBuildingModel());
             EXPECT_FALSE(Shows(Current<Client::CityScene>()->ConstructScreen()));
             ExpectDrawn(picture, slot->GetBuildingModel(), "the farm");
         }});
    // 2b. The castle to level 2: the castle tapped, its ring's upgrade, the upgrade screen's start; then the
    // running job sped up with an item from the ring's item speed-up, until the castle stands at level 2.
    struct Castle {
        int stage = 0;
        std::int32_t endBefore = 0;
        std::int32_t item = 0, itemsBefore = 0, goldBefore = 0;
    };
    auto castle = std::make_shared<Castle>();
    road.push_back(
        {"castle", std::chrono::seconds(40),
         [this, castle](std::string& why) {
             Client::CityScene* city = Current<Client::CityScene>();
             auto user = Game()->CurrentUser();
             if (city == nullptr || user == nullptr) return Verdict::Going;
             Client::SlotModel* slot = (*city->Slots())[1];
             if (slot == nullptr) {
                 why = "the city has no castle slot";
                 return Verdict::Failed;
             }
             const std::int32_t key = slot->BuildingKey();
             if (user->City().CastleLevel() >= 2) return Verdict::Done;
             const bool upgrading = user->City().Constructions().ContainsKey(key);
             progress = "castle stage " + std::to_string(castle->stage) + (upgrading ? ", upgrading" : "");
             Client::CommonPopupBase* top =
                 Client::UIManager::Verify() ? Client::UIManager::Instance()->StackTop() : nullptr;
             auto* speedUp =
                 top != nullptr && top->IsOpen ? dynamic_cast<Client::UIShortenPopup*>(top) : nullptr;
             const auto* job = user->City().Constructions().TryGet(key);
             const std::int32_t end = job != nullptr && *job ? (*job)->EndTime() : 0;
             switch (castle->stage) {
             case 0: // the castle tapped for its ring: first to upgrade, then for the item, then for gold
             case 3:
             case 7:
                 if (!CameraStill()) return Verdict::Going;
                 if (const auto point = PointOn(slot->GetBuildingModel())) {
                     TapAt(*point);
                     ++castle->stage;
                     return Verdict::Going;
                 }
                 why = "the castle is not drawn where a tap reaches it";
                 return Verdict::Failed;
             case 1:
             case 4:
             case 8: {
                 const auto function = castle->stage == 1   ? Model::FunctionType::Upgrade
                                       : castle->stage == 4 ? Model::FunctionType::SpeedupItem
                                                            : Model::FunctionType::SpeedupCash;
                 if (Motor::Transform* button = RingButton(function)) {
                     TapOn(button);
                     ++castle->stage;
                 }
                 return Verdict::Going;
             }
             case 2: { // the upgrade screen's start, until the job runs
                 Client::UIBuildingUpgrade* screen = city->UpgradeScreen();
                 if (upgrading) {
                     castle->stage = 3;
                     return Verdict::Going;
                 }
                 if (Shows(screen) && screen->UpgradeButton() != nullptr &&
                     screen->UpgradeButton()->gameObject()->activeInHierarchy())
                     TapOn(screen->UpgradeButton()->transform());
                 return Verdict::Going;
             }
             case 5: // the speed-up popup with its held item chosen: its OK
                 if (speedUp == nullptr) return Verdict::Going;
                 if (Motor::Transform* confirm = FindActive(speedUp->transform(), "02_Confirm")) {
                     const auto rows = speedUp->Rows();
                     if (rows.empty()) {
                         why = "the speed-up popup lists no item";
                         return Verdict::Failed;
                     }
                     castle->item = rows.front().Item->ID();
                     castle->itemsBefore = user->Inventory().GetItemCount(castle->item);
                     castle->goldBefore = user->Inventory().Gold();
                     castle->endBefore = end;
                     TapOn(confirm);
                     castle->stage = 6;
                 }
                 return Verdict::Going;
             case 6: // the items took time off the job; the popup closes when no item is left
                 if (end >= castle->endBefore) return Verdict::Going;
                 if (speedUp != nullptr) {
                     if (Motor::Transform* close = FindActive(speedUp->transform(), "btn_Close"))
                         TapOn(close);
                     return Verdict::Going;
                 }
                 castle->stage = 7;
                 return Verdict::Going;
             default: // the gold finish's confirmation
                 if (Motor::Transform* confirm = OpenPopupConfirm()) TapOn(confirm);
                 return Verdict::Going;
             }
         },
         [this, castle](const Picture& picture) {
             auto user = Game()->CurrentUser();
             EXPECT_EQ(user->City().CastleLevel(), 2);
             const std::int32_t key = user->City().CastleBuildingKey();
             EXPECT_FALSE(user->City().Constructions().ContainsKey(key));
             // The server heard the upgrade, the item used on the castle's job, and the gold finish.
             const auto upgrade = LastRequest(*gameServer, Routes::Construction::Upgrade.Name);
             ASSERT_TRUE(upgrade.has_value()) << "no construction/Upgrade";
             EXPECT_EQ(Tools::RouteValues::Arg<std::int32_t>(*upgrade, 0), key);
             const auto item = LastRequest(*gameServer, Routes::Item::UseItem.Name);
             ASSERT_TRUE(item.has_value()) << "no item/useitem";
             EXPECT_EQ(Tools::RouteValues::Arg<std::int32_t>(*item, 0), castle->item);
             EXPECT_GE(Tools::RouteValues::Arg<std::int32_t>(*item, 1).value_or(0), 1);
             EXPECT_EQ(Tools::RouteValues::Arg<std::int64_t>(*item, 2), key);
             EXPECT_LT(user->Inventory().GetItemCount(castle->item), castle->itemsBefore);
             const auto finish = LastRequest(*gameServer, Routes::Construction::Shorten.Name);
             ASSERT_TRUE(finish.has_value()) << "no construction/Shorten";
             EXPECT_EQ(Tools::RouteValues::Arg<std::int32_t>(*finish, 0), key);
             EXPECT_LT(user->Inventory().Gold(), castle->goldBefore);
             Client::CityScene* city = Current<Client::CityScene>();
             ExpectDrawn(picture, (*city->Slots())[1]->GetBuildingModel(), "the castle");
         }});

    // 2c. A production building's stock collected: its harvest bubble tapped where it floats.
    struct Harvest {
        Motor::Ref<Client::SlotModel> slot;
        std::int32_t key = 0;
        Model::ResourceType type = Model::ResourceType::Invalid;
        std::int32_t stockBefore = 0;
        bool tapped = false;
        Picture before;
        WindowRect bubble;
    };
    auto harvest = std::make_shared<Harvest>();
    road.push_back({"collect", std::chrono::seconds(60),
                    [this, harvest](std::string&) {
                        Client::CityScene* city = Current<Client::CityScene>();
                        auto user = Game()->CurrentUser();
                        if (city == nullptr || user == nullptr) return Verdict::Going;
                        // The castle's new level first shows what it unlocks: its lines are tapped through.
                        if (Motor::Transform* line = ShownLine()) {
                            TapOn(line);
                            return Verdict::Going;
                        }
                        if (harvest->tapped)
                            return LastRequest(*gameServer, Routes::Construction::Collect.Name)
                                       ? Verdict::Done
                                       : Verdict::Going;
                        for (Client::ResourceSlotModel* slot : city->Slots()->Resources()) {
                            Client::UIBubble* bubble = BubbleOver(slot, Client::BubbleTypes::Gather);
                            Motor::Transform* button =
                                bubble != nullptr ? FindActive(bubble->transform(), "Image") : nullptr;
                            if (button == nullptr) continue;
                            harvest->slot = slot;
                            harvest->key = slot->BuildingKey();
                            const auto* record = user->City().ProductionBuildings().TryGet(harvest->key);
                            if (record == nullptr || !*record) continue;
                            harvest->type = (*record)->ResourceType();
                            harvest->stockBefore = user->Inventory().Resource().GetValue(harvest->type);
                            harvest->before = Take();
                            harvest->bubble = ControlRect(button);
                            if (!TapOnVisible(button)) {
                                progress = "the harvest bubble is covered";
                                return Verdict::Going;
                            }
                            harvest->tapped = true;
                            return Verdict::Going;
                        }
                        progress = "no harvest bubble yet";
                        return Verdict::Going;
                    },
                    [this, harvest](const Picture& picture) {
                        auto user = Game()->CurrentUser();
                        const auto collect = LastRequest(*gameServer, Routes::Construction::Collect.Name);
                        ASSERT_TRUE(collect.has_value());
                        EXPECT_EQ(Tools::RouteValues::Arg<std::int32_t>(*collect, 0), harvest->key);
                        EXPECT_GT(user->Inventory().Resource().GetValue(harvest->type), harvest->stockBefore);
                        EXPECT_EQ(BubbleOver(harvest->slot.Get(), Client::BubbleTypes::Gather), nullptr);
                        // The bubble's place no longer shows the bubble.
                        EXPECT_GT(Changed(harvest->before, picture, harvest->bubble), 0.3)
                            << "the harvest bubble still shows";
                    }});

    // 3a. Troops trained in the barracks: the barracks tapped, its ring's training, the training screen's
    // train button with the count the screen offers.
    struct Training {
        int stage = 0;
        std::int32_t key = 0;
        std::int32_t troop = 0;
    };
    auto training = std::make_shared<Training>();
    road.push_back(
        {"train", std::chrono::seconds(30),
         [this, training](std::string& why) {
             Client::CityScene* city = Current<Client::CityScene>();
             auto user = Game()->CurrentUser();
             if (city == nullptr || user == nullptr) return Verdict::Going;
             Client::SlotModel* barracks =
                 city->Slots()->FindSlotModel(Model::BuildingSlotCategory::Default, BarracksFamily);
             if (barracks == nullptr || !barracks->HasBuildingModel()) {
                 why = "the city has no barracks";
                 return Verdict::Failed;
             }
             training->key = barracks->BuildingKey();
             if (user->Army().Trainings().ContainsKey(training->key)) return Verdict::Done;
             progress = "training stage " + std::to_string(training->stage);
             auto* screen = OpenScreen<Client::UITrainPopup>();
             switch (training->stage) {
             case 0:
                 if (!CameraStill()) return Verdict::Going;
                 if (const auto point = PointOn(barracks->GetBuildingModel())) {
                     TapAt(*point);
                     training->stage = 1;
                     return Verdict::Going;
                 }
                 why = "the barracks is not drawn where a tap reaches it";
                 return Verdict::Failed;
             case 1:
                 if (Motor::Transform* button = RingButton(Model::FunctionType::TrainTroop)) {
                     TapOn(button);
                     training->stage = 2;
                 }
                 return Verdict::Going;
             default: {
                 Motor::Transform* buttons =
                     screen != nullptr ? FindActive(screen->transform(), "Group_Btn_2ea_timer") : nullptr;
                 Motor::Transform* train = buttons != nullptr ? FindActive(buttons, "02_btn") : nullptr;
                 if (train != nullptr) TapOn(train);
                 return Verdict::Going;
             }
             }
         },
         [this, training](const Picture& picture) {
             auto user = Game()->CurrentUser();
             const auto* queue = user->Army().Trainings().TryGet(training->key);
             ASSERT_TRUE(queue != nullptr && *queue);
             EXPECT_GT((*queue)->Count(), 0);
             const auto start = LastRequest(*gameServer, Routes::Training::StartTraining.Name);
             ASSERT_TRUE(start.has_value()) << "no training/StartTraining";
             EXPECT_EQ(Tools::RouteValues::Arg<std::int32_t>(*start, 0), training->key);
             EXPECT_EQ(Tools::RouteValues::Arg<std::int32_t>(*start, 1), (*queue)->TargetID());
             EXPECT_EQ(Tools::RouteValues::Arg<std::int32_t>(*start, 2), (*queue)->Count());
             EXPECT_EQ(OpenScreen<Client::UITrainPopup>(), nullptr) << "the training screen stays open";
             Client::CityScene* city = Current<Client::CityScene>();
             ExpectDrawn(picture,
                         city->Slots()
                             ->FindSlotModel(Model::BuildingSlotCategory::Default, BarracksFamily)
                             ->GetBuildingModel(),
                         "the barracks");
         }});

    // 3b. A research started in the academy: the academy tapped, its ring's research, the first category,
    // the first node of the tree whose research the player may start, its start button.
    struct Study {
        int stage = 0;
        std::size_t node = 0;
        std::int32_t research = 0;
        Motor::Ref<Client::AcademyResearchItem> shown;
    };
    auto study = std::make_shared<Study>();
    road.push_back(
        {"research", std::chrono::seconds(40),
         [this, study](std::string& why) {
             Client::CityScene* city = Current<Client::CityScene>();
             auto user = Game()->CurrentUser();
             if (city == nullptr || user == nullptr) return Verdict::Going;
             if (user->Research().Study()) return Verdict::Done;
             Client::SlotModel* academy =
                 city->Slots()->FindSlotModel(Model::BuildingSlotCategory::Default, AcademyFamily);
             if (academy == nullptr || !academy->HasBuildingModel()) {
                 why = "the city has no academy";
                 return Verdict::Failed;
             }
             progress =
                 "research stage " + std::to_string(study->stage) + ", node " + std::to_string(study->node);
             auto* main = OpenScreen<Client::AcademyPopupMenu>();
             auto* tree = OpenScreen<Client::AcademySkillTreePopupMenu>();
             auto* skill = OpenScreen<Client::UIPopupAcademyUpgrade>();
             if (skill != nullptr) {
                 // The node's research may start: its start button; else the popup is closed and the
                 // next node tried.
                 if (skill->IsSatisfied()) {
                     if (Motor::Transform* start = FindActive(skill->transform(), "02_btn")) TapOn(start);
                 } else if (Motor::Transform* close = FindActive(skill->transform(), "btn_Close")) {
                     ++study->node;
                     TapOn(close);
                 }
                 return Verdict::Going;
             }
             if (tree != nullptr) {
                 std::vector<Client::AcademyResearchItem*> nodes;
                 for (Client::UIAcademyTierListItem* tier : tree->Tiers())
                     if (tier != nullptr && !tier->Locked() && tier->gameObject()->activeInHierarchy())
                         for (Client::AcademyResearchItem* item : tier->ItemList())
                             if (item != nullptr && item->gameObject()->activeInHierarchy())
                                 nodes.push_back(item);
                 if (study->node >= nodes.size()) {
                     why = "no node of the first category's tree may be researched";
                     return Verdict::Failed;
                 }
                 Motor::Transform* icon = FindActive(nodes[study->node]->transform(), "Icon_Skill");
                 if (icon != nullptr && nodes[study->node]->Factor()) {
                     study->research = nodes[study->node]->Factor()->ID();
                     study->shown = nodes[study->node];
                     TapOn(icon);
                 }
                 return Verdict::Going;
             }
             if (main != nullptr) {
                 Motor::Transform* row = main->Rows().empty() || main->Rows().front() == nullptr
                                             ? nullptr
                                             : FindActive(main->Rows().front()->transform(), "Btn");
                 if (row != nullptr) TapOn(row);
                 return Verdict::Going;
             }
             if (study->stage == 0) {
                 if (!CameraStill()) return Verdict::Going;
                 if (const auto point = PointOn(academy->GetBuildingModel())) {
                     TapAt(*point);
                     study->stage = 1;
                     return Verdict::Going;
                 }
                 why = "the academy is not drawn where a tap reaches it";
                 return Verdict::Failed;
             }
             if (Motor::Transform* button = RingButton(Model::FunctionType::Research)) TapOn(button);
             return Verdict::Going;
         },
         [this, study](const Picture& picture) {
             auto user = Game()->CurrentUser();
             const auto& queue = user->Research().Study();
             ASSERT_NE(queue, nullptr);
             EXPECT_EQ(queue->TargetID(), study->research);
             const auto start = LastRequest(*gameServer, Routes::Study::Start.Name);
             ASSERT_TRUE(start.has_value()) << "no study/Start";
             EXPECT_EQ(Tools::RouteValues::Arg<std::int32_t>(*start, 0), study->research);
             // The tree stays open on the running research: its node is marked and its picture drawn.
             Client::AcademyResearchItem* node = study->shown.Get();
             ASSERT_NE(node, nullptr);
             EXPECT_TRUE(node->EffectShown());
             Motor::Transform* icon = FindActive(node->transform(), "Icon_Skill");
             ASSERT_NE(icon, nullptr);
             const WindowRect rect = ControlRect(icon);
             EXPECT_GT(Colours(picture, rect.x0, rect.y0, rect.x1, rect.y1), 1u)
                 << "the running research's node shows one flat colour";
         }});
    return road;
}

TEST_F(FirstHourWindow, ANewPlayersFirstHourPlaysByTapsOnWhatIsDrawn) {
    Play();
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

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
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/camera/TouchCamera.h"
#include "app/scenes/SceneManager.h"
#include "app/scenes/UILayer.h"
#include "city/buildings/SlotModels.h"
#include "city/scene/CityScene.h"
#include "client/ClientRun.h"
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
#include "hud/HudScene.h"
#include "model/user/User.h"
#include "model/user/UserGeneralComponent.h"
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

    // Where the client stands, for a step that did not end.
    static std::string State() {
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
    return road;
}

TEST_F(FirstHourWindow, ANewPlayersFirstHourPlaysByTapsOnWhatIsDrawn) {
    Play();
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

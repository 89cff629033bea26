#pragma once

// The fixture of the screen tests, headless: the hub over the recording connection front with a logged-in
// player (the controllers' fixture), the pinned game clock and the scheduler, a ready scene with its easel
// and layers and the UI manager with its event system, UI templates from JSON text or from the sample
// content, and a finger that taps a node through the engine's input, the input module and the event system,
// exactly the way a player's touch arrives.
//
//   class UpgradeTest : public Testing::ScreenFixture {};
//   TEST_F(UpgradeTest, TheButtonAsksTheServer) {
//       AddTemplate("UI_Prefabs/City/Upgrade", R"({"name": "Upgrade", "ui": true, ...})");
//       auto* screen = Open<UpgradeScreen>("UI_Prefabs/City/Upgrade", Hub(), UI());
//       Tap("Group/Btn_Upgrade");
//       EXPECT_EQ(Requests().To(Routes::Construction::Upgrade).size(), 1u);
//   }
//
// A screen gets what it uses passed in: Open hands its extra arguments to the screen's Setup.
// WindowScreenFixture (tests/support/WindowScreenFixture.h) runs the same scene in a real window under Xvfb
// for pixel checks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/assets/AssetAssist.h"
#include "app/assets/ResourceManager.h"
#include "app/scenes/Easel.h"
#include "app/scenes/Scene.h"
#include "app/scenes/SceneManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/StandaloneInputModule.h"
#include "tests/controllers/ControllerFixture.h"
#include "ui/controls/UISound.h"
#include "ui/popups/UIHooks.h"
#include "ui/popups/UIManager.h"
#include "ui/popups/UIPopupTypes.h"

namespace Tarnwick::Skarvo::Testing {

// A gold price shows the gold coin beside it: the coin is shown, left of the price and on its line.
inline void ExpectGoldCoinBeside(Motor::RectTransform* price, Motor::RectTransform* coin) {
    ASSERT_NE(price, nullptr);
    ASSERT_NE(coin, nullptr) << "the price has no coin beside it";
    const auto* picture = coin->gameObject()->GetComponent<Motor::Image>();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(coin->gameObject()->activeInHierarchy());
    EXPECT_EQ(picture->spriteName(), "UI_Icon/Icon_128_Gold");
    const Motor::Rect coinArea = Motor::RectTransformUtility::WorldRect(*coin);
    const Motor::Rect priceArea = Motor::RectTransformUtility::WorldRect(*price);
    EXPECT_LE(coinArea.x + coinArea.width, priceArea.x) << "the coin stands over the price";
    EXPECT_TRUE(coinArea.y < priceArea.y + priceArea.height && priceArea.y < coinArea.y + coinArea.height)
        << "the coin stands off the price's line";
}

// The scene the screens open in: ready once its start sequence ran.
class ScreenFixtureScene : public Client::Scene {
public:
    Motor::Routine StartSequence() override {
        ReadyToHandler = true;
        co_return;
    }
};

class ScreenFixture : public ControllerTest {
public:
    static constexpr float FrameSeconds = 1.0f / 30.0f;
    static constexpr int ScreenWidth = 1080;
    static constexpr int ScreenHeight = 1920;

protected:
    void SetUp() override {
        ControllerTest::SetUp();
        if (HasFatalFailure()) return;
        Motor::Input::Reset();
        OpenSurface();
        if (HasFatalFailure()) return;
        Motor::Resources::Clear();
        Motor::Resources::AddText("AssetBundleNames", R"([
          {"ResourceTrait": 2, "LabelTrait": 0, "RootFolder": "UI_Prefabs", "FileExtensions": ["prefab"], "IsMulti": true}
        ])");
        Client::AssetAssist::InstallDataSources();
        Client::ResourceManager::SetAssetTrait(Client::AssetTrait::Develop);
        Client::RegisterUIPopupTypes();
        Client::UISound::SetPlayer([this](std::string_view name, float) { sounds.emplace_back(name); });
        Login();

        scene = Client::Scene::Create<ScreenFixtureScene>(0);
        Client::SceneManager::Instance()->SetCurrentScene(scene);
        // The easel covers the screen and its layers fill it (the scene's own doing), so that world points
        // are screen pixels.
        ui = Client::UIManager::Instance();
        // The UI manager's event system, fed by the engine's input through its input module, as in the
        // client.
        ASSERT_NE(Motor::EventSystem::current(), nullptr) << "the UI manager made no event system";
        ASSERT_NE(Motor::Object::FindObjectOfType<Motor::StandaloneInputModule>(true), nullptr)
            << "no input module feeds the event system";
        Frame();
        ASSERT_TRUE(scene->ReadyToHandler);
    }
    void TearDown() override {
        opened.clear();
        Client::UISound::SetPlayer(nullptr);
        Client::UIHooks::Current() = Client::UIHooks{};
        Motor::Resources::Clear();
        Client::ResourceManager::SetAssetTrait(Client::AssetTrait::Editor);
        Motor::Input::Reset();
        ControllerTest::TearDown();
    }

    // ---- what a screen is given ----
    Client::Controller::GameController& Hub() { return *game; }
    Client::UIManager& UI() { return *ui; }
    ScreenFixtureScene& CurrentScene() { return *scene; }
    // The recording connection front: what was sent, and the replies and notices to hand back.
    RecordingFront& Requests() { return *front; }
    // What the hub asked the UI to show (toasts, popups, errors).
    const Shown& Presented() const { return shown; }
    Scheduler& TaskScheduler() { return scheduler; }
    // The pinned game clock's time: read it, set it, or move it with Advance.
    DateTime& Clock() { return now; }

    // ---- templates ----
    // A UI template at `path`, as JSON text.
    static void AddTemplate(const std::string& path, std::string_view json) {
        Motor::Resources::AddText(path, json);
    }
    // The sample content's template at `path` ("UI_Prefabs/Common/Popup_Basic").
    static void AddSampleTemplate(const std::string& path) {
        const std::filesystem::path file = std::filesystem::path(SampleContentDir()) / (path + ".prefab");
        std::ifstream in(file, std::ios::binary);
        ASSERT_TRUE(in) << "no sample template " << file;
        std::ostringstream text;
        text << in.rdbuf();
        Motor::Resources::AddText(path, text.str());
    }
    static std::string SampleContentDir() {
#ifdef SKARVO_SAMPLE_CONTENT_DIR
        return SKARVO_SAMPLE_CONTENT_DIR;
#else
        return "assets/content";
#endif
    }

    // ---- screens ----
    // The template at `path` on the scene's main layer, its root canvas fitted to the screen; null (with
    // a failure) when it does not load.
    Motor::GameObject* Load(std::string_view path) {
        Motor::Transform* loaded = Client::AssetAssist::Instantiate(path, scene->MainLayer()->transform());
        EXPECT_NE(loaded, nullptr) << "the template " << path << " did not load";
        if (loaded == nullptr) return nullptr;
        Client::UIManager::Localization(loaded);
        Fit(loaded);
        opened.emplace_back(loaded->gameObject());
        return loaded->gameObject();
    }
    // The template at `path` with the screen T on its root, given `args` through its Setup (when T has
    // one taking them), then one frame so that it starts.
    template <class T, class... A> T* Open(std::string_view path, A&&... args) {
        Motor::Transform* parent = scene->MainLayer()->transform();
        T* screen = UI().LoadUI<T>(path, parent);
        EXPECT_NE(screen, nullptr) << "the template " << path << " did not load";
        if (screen == nullptr) return nullptr;
        Fit(screen->transform());
        opened.emplace_back(screen->gameObject());
        if constexpr (requires { screen->Setup(std::forward<A>(args)...); }) {
            screen->Setup(std::forward<A>(args)...);
        } else {
            static_assert(sizeof...(A) == 0, "the screen has no Setup taking these arguments");
        }
        Frame();
        return screen;
    }
    // The node at `path` ("Group/Btn_Upgrade") under the most recently opened screen that has one, else
    // anywhere in the scene by its last name; null when there is none.
    Motor::Transform* Node(std::string_view path) const {
        for (auto it = opened.rbegin(); it != opened.rend(); ++it)
            if (Motor::GameObject* root = it->Get())
                if (Motor::Transform* found = root->transform()->Find(path)) return found;
        const auto slash = path.rfind('/');
        return Client::AssetAssist::FindObject(slash == std::string_view::npos ? path
                                                                               : path.substr(slash + 1));
    }
    // The centre of a node in screen pixels (origin at the bottom left).
    // The sprite name the image at the path shows ("" for none, or no image there).
    std::string SpriteAt(std::string_view path) const {
        Motor::Transform* node = Node(path);
        auto* image = node != nullptr ? node->gameObject()->GetComponent<Motor::Image>() : nullptr;
        if (image == nullptr) ADD_FAILURE() << "no image at " << path;
        return image != nullptr ? image->spriteName() : std::string();
    }
    Motor::Vector2 CentreOf(std::string_view path) const {
        Motor::Transform* node = Node(path);
        if (node == nullptr) {
            ADD_FAILURE() << "no node " << path;
            return {};
        }
        auto* rect = dynamic_cast<Motor::RectTransform*>(node);
        if (rect == nullptr) {
            ADD_FAILURE() << path << " is no UI node";
            return {};
        }
        return Motor::RectTransformUtility::WorldRect(*rect).center();
    }

    // ---- input and time ----
    // A finger pressed and lifted at the node's centre, over two frames, through the engine's input, the
    // input module and the event system (so blocking, hit order and hidden nodes count as for a player).
    virtual void Tap(std::string_view path) {
        TapAt(CentreOf(path));
    }
    virtual void TapAt(Motor::Vector2 screenPoint) {
        finger.TouchBegin(0, screenPoint);
        Frame();
        finger.TouchEnd(0);
        Frame();
    }
    // A finger pressed at the point, moved by `by` in `steps` even steps (a frame each) and lifted.
    void DragFrom(Motor::Vector2 screenPoint, Motor::Vector2 by, int steps) {
        finger.TouchBegin(0, screenPoint);
        Frame();
        for (int step = 1; step <= steps; ++step) {
            finger.TouchMove(0, screenPoint + by * (static_cast<float>(step) / static_cast<float>(steps)));
            Frame();
        }
        finger.TouchEnd(0);
        Frame();
    }
    // One frame: the engine's updates (the hub drains its queue, the input module feeds the event system,
    // the screens update), then the scheduler's due tasks.
    virtual void Frame() {
        Motor::Runtime::Tick(FrameSeconds);
        scheduler.Update();
        finger.Next();
    }
    // Moves the game clock by `seconds` (to the nearest tick) in frames of at most a tenth of a second,
    // running each frame.
    void Advance(double seconds) {
        constexpr int64_t TicksPerSecond = 10'000'000;
        int64_t left = std::llround(seconds * TicksPerSecond);
        while (left > 0) {
            const int64_t step = std::min<int64_t>(left, TicksPerSecond / 10);
            now = DateTime(now.Ticks() + step);
            Frame();
            left -= step;
        }
    }

    // What the screen is drawn on, set up before the scene: here a headless screen of the design's size.
    virtual void OpenSurface() {
        Motor::Screen::SetResolution(ScreenWidth, ScreenHeight);
    }

    std::vector<std::string> sounds;

private:
    // A screen's root canvas fills its layer, and so the screen.
    static void Fit(Motor::Transform* root) {
        if (root->gameObject()->GetComponent<Motor::Canvas>() != nullptr) Client::Easel::Fill(root);
    }

    ScreenFixtureScene* scene = nullptr;
    Client::UIManager* ui = nullptr;
    Motor::InputScript finger;
    std::vector<Motor::Ref<Motor::GameObject>> opened;
};

} // namespace Tarnwick::Skarvo::Testing

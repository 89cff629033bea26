// A controller's local refusal on its whole road in the running client: thrown inside a frame, caught and
// logged by the engine, read back by the application's log hook and shown by the hub as its code says.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/scenes/SceneManager.h"
#include "city/scene/CityScene.h"
#include "controllers/ChatController.h"
#include "controllers/ConstructionController.h"
#include "core/FormatArg.h"
#include "data/TextKey.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "model/world/Coordinate.h"

#include "tests/app/startup/StartupFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// Runs the action it is given once, in its next frame.
class RunOnce : public Motor::Behaviour {
public:
    void Update() override {
        if (!action) return;
        auto run = std::move(action);
        action = nullptr;
        run();
    }
    std::function<void()> action;
};

using RefusalPresentation = StartupFixture;

TEST_F(RefusalPresentation, ALocalRefusalReachesThePlayerThroughTheEngineLogAndTheLogHook) {
    Launch();
    ASSERT_TRUE(RunUntil([&] {
        return Client::SceneManager::Verify() &&
               Client::SceneManager::Instance()->SceneCast<Client::CityScene>() != nullptr;
    }));
    RunFor(0.5f);
    ASSERT_NE(Game(), nullptr);
    ASSERT_EQ(Client::ClientWiring::Restarts(), 0);
    popups.clear(); // the start-up's own (the download's size)
    std::vector<std::pair<Model::ToastTrait, std::string>> toasts;
    Game()->Presenter().ShowToast = [&](Model::ToastTrait kind, const std::string& target, const std::string&,
                                        int32_t) { toasts.emplace_back(kind, target); };
    auto* runner = Motor::GameObject::Create("Refusals")->AddComponent<RunOnce>();

    // A listed code: the new player has no alliance to share a position with (4001, a toast).
    runner->action = [] { Game()->Chat().ShareTargetCoordinate(Model::World::Coordinate(3, 4)); };
    RunFor(0.1f);
    EXPECT_EQ(toasts, (std::vector<std::pair<Model::ToastTrait, std::string>>{
                          {Model::ToastTrait::AllianceDestroyed, std::string()}}));
    EXPECT_TRUE(popups.empty()) << ::testing::PrintToString(popups);
    EXPECT_EQ(Client::ClientWiring::Restarts(), 0);

    // An unlisted code: no construction to shorten (1110). The "ExceptionError" popup opens with the text
    // for that code, and its close (the headless wiring answers it) restarts the client once.
    runner->action = [] { Game()->Construction().Shorten(987654); };
    RunFor(0.1f);
    const std::string message = "That could not be done just now. The game will connect again and show your "
                                "city as the server keeps it. (Error code: CityInvalidConstructionQueue)";
    EXPECT_EQ(popups, std::vector<std::string>{"ExceptionError|" + message});
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_EQ(Client::ClientWiring::Restarts(), 1);
    EXPECT_TRUE(Client::App::Instance()->Restarting());
    // The title scene runs again and logs in; nothing restarts a second time.
    const int before = logins;
    ASSERT_TRUE(RunUntil([&] { return logins > before; }));
    EXPECT_EQ(Client::ClientWiring::Restarts(), 1);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

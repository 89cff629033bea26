// A new player's first run against the local servers over loopback, with the screens: the prologue plays
// once, then the first-time tutorial leads through its phases by the finger and the screen catcher, each
// tap made through the engine's input where the tutorial points, until the server keeps the tutorial as
// finished and the scene has ended it.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/scenes/SceneManager.h"
#include "city/scene/CityScene.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/input/InputScript.h"
#include "model/user/User.h"
#include "model/user/UserGeneralComponent.h"
#include "net/connection/Routes.h"
#include "tests/app/startup/StartupFixture.h"
#include "tools/localserver/LocalRouteValues.h"
#include "tutorial/IntroPreferences.h"
#include "tutorial/IntroTutorialEmcee.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

class TutorialEndToEnd : public StartupFixture {
protected:
    static Client::IntroTutorialEmcee* Emcee() { return Client::IntroTutorialEmcee::Instance(); }
    static bool CityReady() {
        if (!Client::SceneManager::Verify()) return false;
        const auto* city = Client::SceneManager::Instance()->SceneCast<Client::CityScene>();
        return city != nullptr && city->ReadyToHandler;
    }
    // A finger pressed and lifted at the point, over two frames.
    void TapAt(Motor::Vector2 point) {
        input.TouchBegin(0, point);
        Motor::Runtime::Tick(0.02f);
        input.Next();
        input.TouchEnd(0);
        Motor::Runtime::Tick(0.02f);
        input.Next();
    }
    int Reports(int phase) const {
        int count = 0;
        for (const auto& request : gameServer->Requests())
            if (request.Route == Routes::Account::ChangeTutorialPhase.Name &&
                Tools::RouteValues::Arg<std::int32_t>(request, 0) == phase)
                ++count;
        return count;
    }
    Motor::InputScript input;
};

TEST_F(TutorialEndToEnd, ANewPlayerSeesThePrologueAndIsLedThroughTheWholeTutorial) {
    Launch(true, true);
    ASSERT_TRUE(RunUntil([&] { return logins > 0; }));
    const std::int64_t userID = Game()->CurrentUser()->ID();
    EXPECT_EQ(Game()->CurrentUser()->General().TutorialPhase(), 0);

    // The prologue plays by itself; the tutorial starts after it, before the city is ready.
    ASSERT_TRUE(RunUntil([&] { return Emcee() != nullptr; }, std::chrono::seconds(30))) << "no tutorial";
    EXPECT_TRUE(Client::IntroPreferences::Load().Exist(userID)) << "the prologue was not recorded";
    ASSERT_TRUE(RunUntil(CityReady));
    EXPECT_EQ(Emcee()->Phase(), 0);

    // Tap where the tutorial points until the server keeps it as finished and the scene ended it.
    int taps = 0;
    const bool done = RunUntil(
        [&] {
            Client::IntroTutorialEmcee* emcee = Emcee();
            if (emcee == nullptr)
                return gameServer->Player(static_cast<int32_t>(userID))->General().FinishedTutorial();
            if (emcee->FingerShown()) {
                TapAt(emcee->FingerPoint());
                ++taps;
            } else if (emcee->FullScreenTouchShown()) {
                TapAt(Motor::Vector2(540, 960));
                ++taps;
            }
            return false;
        },
        std::chrono::seconds(60));
    ASSERT_TRUE(done) << "stuck at phase " << (Emcee() ? Emcee()->Phase() : -1) << " step "
                      << (Emcee() ? Emcee()->Step() : -1) << " after " << taps << " taps";

    // Every phase reported once, with the number of the next one; the funnel saw the tutorial's points.
    for (int phase = 1; phase <= 8; ++phase)
        EXPECT_EQ(Reports(phase), 1) << phase;
    EXPECT_TRUE(Game()->CurrentUser()->General().FinishedTutorial());
    const auto funnels = Funnels();
    for (const char* name : {"start intro", "building barrack", "train troops", "speedup", "build farm",
                             "enter worldmap", "touch farm", "gather farm", "enter cityview", "end tutorial"})
        EXPECT_EQ(std::count(funnels.begin(), funnels.end(), name), 1) << name;
    EXPECT_GE(taps, 8 + 8);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

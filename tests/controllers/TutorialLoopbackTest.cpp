// The first-time tutorial's reports against the local server over loopback: each phase kept on the
// server's copy, the completion answered with the castle's place once the phase is past the tutorial.

#include <gtest/gtest.h>

#include "controllers/GameController.h"
#include "model/user/User.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserWorldComponent.h"
#include "net/connection/AccountController.h"
#include "tests/controllers/LoopbackLoginFixture.h"
#include "tools/localserver/LocalGameServer.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

class TutorialLoopbackTest : public LoopbackLoginFixture {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LogIn("serial-tutorial");
    }
};

TEST_F(TutorialLoopbackTest, PhasesAreKeptAndTheCompletionAnswersTheCastle) {
    auto& account = hub->Account();
    for (int32_t phase = 1; phase <= 8; ++phase) {
        account.ChangeToturialPhase(phase);
        ASSERT_TRUE(RunUntil([&] { return serverPlayer->General().TutorialPhase() == phase; })) << phase;
        EXPECT_EQ(hub->CurrentUser()->General().TutorialPhase(), phase);
    }
    // The server's castle somewhere the client does not think it is.
    serverPlayer->World().SetCityLocation(Model::World::Coordinate(321, 123));
    account.ComplteTutorial();
    ASSERT_TRUE(RunUntil(
        [&] { return hub->CurrentUser()->World().CityLocation() == serverPlayer->World().CityLocation(); }));
    EXPECT_EQ(0, errors);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

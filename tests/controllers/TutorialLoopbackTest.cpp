// The first-time tutorial's reports against the local server over loopback: each phase kept on the
// server's copy, the completion answered with the castle's place once the phase is past the tutorial and
// leaving the tutorial's gathering report and its food on the server's copy.

#include <gtest/gtest.h>

#include "controllers/GameController.h"
#include "data/TileFamily.h"
#include "model/user/GatheringReport.h"
#include "model/user/User.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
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
        ASSERT_TRUE(RunUntil([&] {
            return Kept([&] { return serverPlayer->General().TutorialPhase() == phase; });
        })) << phase;
        EXPECT_EQ(hub->CurrentUser()->General().TutorialPhase(), phase);
    }
    // The server's castle somewhere the client does not think it is.
    const Model::World::Coordinate kept(321, 123);
    int32_t food = 0;
    std::size_t reports = 0;
    OnServer([&] {
        serverPlayer->World().SetCityLocation(kept);
        food = serverPlayer->Inventory().Resource().GetValue(Model::ResourceType::Food);
        reports = static_cast<std::size_t>(serverPlayer->World().GatherReports().Count());
    });
    account.ComplteTutorial();
    ASSERT_TRUE(RunUntil([&] { return hub->CurrentUser()->World().CityLocation() == kept; }));
    EXPECT_EQ(0, errors);
    // The tutorial's gathering report and its haul of food, as the client's city adds them on the answer.
    const auto& first = Model::TileFamily::All().front();
    OnServer([&] {
        EXPECT_EQ(serverPlayer->World().CityLocation(), kept);
        ASSERT_EQ(static_cast<std::size_t>(serverPlayer->World().GatherReports().Count()), reports + 1);
        int32_t newest = 0;
        for (const auto& [number, report] : serverPlayer->World().GatherReports())
            newest = report->TileFamilyID();
        EXPECT_EQ(newest, first->ID());
        EXPECT_EQ(serverPlayer->Inventory().Resource().GetValue(Model::ResourceType::Food),
                  food + first->ResourceAmount());
    });
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

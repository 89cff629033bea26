// The throne against the local server over loopback with its sample reign: the player logs in as the king,
// the privileges and the past kings come back as the server keeps them, and an appointment changes the
// server's record the same way as the client's. (The king's gifts are left out: their limits are read once
// per process, and the controller tests set their own.)

#include <gtest/gtest.h>

#include <memory>

#include "controllers/GameController.h"
#include "controllers/ThroneController.h"
#include "core/TimeHelper.h"
#include "model/common/UserAppearance.h"
#include "model/records/GameStates.h"
#include "model/world/Throne.h"
#include "model/world/ThroneConqueror.h"
#include "model/world/ThronePrivilege.h"
#include "model/world/ThroneTitleState.h"
#include "tests/controllers/LoopbackLoginFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

constexpr int32_t Builder = 2;

class ThroneLoopbackTest : public LoopbackLoginFixture {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LogIn("serial-throne", false, true);
    }
    Client::Controller::ThroneController& War() { return hub->WarOfThrone(); }
    std::shared_ptr<Model::World::ThronePrivilege> Fetch() {
        bool done = false;
        War().GetThronePrivilege([&] { done = true; });
        EXPECT_TRUE(RunUntil([&] { return done; }));
        return War().ThronePrivilege();
    }
};

TEST_F(ThroneLoopbackTest, TheKingsAppointmentReachesTheServersRecord) {
    ASSERT_TRUE(War().CurrentUserIsKing());
    std::shared_ptr<Client::Controller::ThroneController::Conquerors> kings;
    War().GetHistories([&](auto list) { kings = list; });
    ASSERT_TRUE(RunUntil([&] { return kings != nullptr; }));
    EXPECT_EQ(kings->size(), 2u);

    auto privilege = Fetch();
    ASSERT_TRUE(privilege);
    const auto* builder = privilege->TitleStates().TryGet(Builder);
    ASSERT_TRUE(builder && *builder);
    ASSERT_EQ((*builder)->AppliedUserIds().Count(), 3);
    const auto applicant = *(*builder)->UserAppearances().TryGet(900001);

    War().Appoint(Builder, applicant);
    EXPECT_EQ((*privilege->TitleStates().TryGet(Builder))->UserID(), 900001);

    privilege = Fetch();
    ASSERT_TRUE(privilege);
    EXPECT_EQ((*privilege->TitleStates().TryGet(Builder))->UserID(), 900001)
        << "the server appointed him too";
    EXPECT_FALSE((*privilege->TitleStates().TryGet(Builder))->AppliedUserIds().ContainsKey(900001));
    EXPECT_EQ(errors, 0);
}

// A world nobody reigns over: the throne waits for its first war, a coming Saturday's, as a newly placed
// throne does, instead of reading as a war begun in the year one.
class NewWorldThroneLoopbackTest : public LoopbackLoginFixture {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LogIn("serial-new-world");
    }
};

TEST_F(NewWorldThroneLoopbackTest, WaitsForItsFirstWarOnAComingSaturday) {
    const auto& states = hub->GameStates();
    ASSERT_TRUE(states && states->Throne);
    const Model::World::Throne& throne = *states->Throne;
    const DateTime now = TimeHelper::Now();
    EXPECT_FALSE(throne.WarActive());
    EXPECT_EQ(throne.GetState(now), Model::World::ThroneStateTrait::None);
    EXPECT_GE(throne.StartTime(),
              now + Model::World::Throne::FirstWarDelayDuration() - TimeSpan::FromHours(1));
    EXPECT_EQ(throne.StartTime().DayOfWeek(), DayOfWeek::Saturday);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

// The events of the local world over loopback: a login with the sample competitions and missions, the
// competition rank and ranker routes, the first places and the pushed top list, and a quest claim the
// server refuses by the quest rules.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controllers/CompetitionController.h"
#include "controllers/ConstructionController.h"
#include "controllers/MissionController.h"
#include "controllers/QuestController.h"
#include "controllers/RankController.h"
#include "controllers/StudyController.h"
#include "core/SkarvoException.h"
#include "core/Subscription.h"
#include "data/RankingTrait.h"
#include "model/common/UserAppearance.h"
#include "model/records/RankingEntity.h"
#include "model/user/CompetitionStatus.h"
#include "model/user/MissionStatus.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserMissionComponent.h"
#include "model/user/UserQuestComponent.h"
#include "model/user/UserResearchComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "tests/controllers/LoopbackLoginFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Model::RankingTrait;

class EventLoopbackTest : public LoopbackLoginFixture {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LogIn("serial-events", true);
    }
};

TEST_F(EventLoopbackTest, TheSampleCompetitionRanksAndTheRankingsAnswerByValue) {
    if (HasFatalFailure()) return;
    const auto regular = hub->Competition().RCStatus();
    ASSERT_TRUE(regular) << "the regular competition arrived with the login";
    EXPECT_EQ(regular->CurrentPhaseIndex(), 1) << "two days and two hours in: its second phase";
    EXPECT_EQ(hub->Mission().Statuses.size(), 2u);

    // No points yet: not ranked (0 after the controller's +1); the ended first phase names its rankers.
    std::optional<int32_t> rank;
    hub->Competition().GetPhaseRank(regular->ID(), [&](int32_t value) { rank = value; });
    std::optional<std::vector<std::string>> rankers;
    hub->Competition().GetPrevPhaseRankers(regular->ID(), 0,
                                           [&](std::vector<std::string> names) { rankers = names; });
    ASSERT_TRUE(RunUntil([&] { return rank && rankers; }));
    EXPECT_EQ(*rank, 0);
    ASSERT_FALSE(rankers->empty());
    EXPECT_EQ(rankers->front(), "Aldric");

    std::shared_ptr<Client::Controller::RankController::RankingMap> firsts;
    hub->Rank().GetAll1st([&](auto map) { firsts = std::move(map); });
    std::optional<int32_t> mine;
    std::size_t listed = 0;
    Subscription pushed = hub->Rank().rankingHandler.Subscribe(
        [&](const Client::Controller::RankController::TopList& top, int32_t place) {
            mine = place;
            listed = top.size();
        });
    hub->Rank().RequestTopAndMyRanking(RankingTrait::TotalPower);
    ASSERT_TRUE(RunUntil([&] { return firsts && mine; }));
    const auto* power = firsts->TryGet(RankingTrait::TotalPower);
    ASSERT_TRUE(power != nullptr && *power);
    EXPECT_EQ((*power)->UserAppearance()->Name().value_or(""), "Aldric");
    EXPECT_EQ(listed, 6u) << "five sample rankers and the player";
    EXPECT_EQ(*mine, 5) << "a fresh player's power comes last";
    EXPECT_EQ(errors, 0);
}

// A claim the client counts done but the server refuses (its copy never saw the research start) is told
// as a toast; it opens no error popup, whose OK would restart the game.
TEST_F(EventLoopbackTest, AClaimTheServerRefusesIsAToastNotTheRestartPopup) {
    constexpr int32_t StartAResearch = 2000006;
    std::vector<Model::ToastTrait> toasts;
    int popups = 0;
    hub->Presenter().ShowToast = [&](Model::ToastTrait trait, const std::string&, const std::string&,
                                     int32_t) { toasts.push_back(trait); };
    hub->Presenter().CreateErrorPopup = [&](const std::string&, const std::string&, auto) { ++popups; };
    auto& quests = hub->CurrentUser()->Quest();
    ASSERT_NE(quests.MainQuests().TryGet(StartAResearch), nullptr) << "open for a new player";
    hub->CurrentUser()->Statistics().StartResearch(101100, 1);
    ASSERT_EQ(quests.GetMainProgress(StartAResearch), 1);
    hub->Quest().CompleteMain(StartAResearch);
    ASSERT_TRUE(RunUntil([&] { return !toasts.empty() || popups > 0; }));
    EXPECT_EQ(popups, 0);
    EXPECT_EQ(toasts, std::vector<Model::ToastTrait>{Model::ToastTrait::NoRewardAvailable});
}

// A step counts alike on the client and on the server's copy of the player: a research the client starts is
// counted on both, so the claim the client then shows done is taken.
TEST_F(EventLoopbackTest, AResearchStartedCountsAlikeOnBothSidesAndItsClaimIsTaken) {
    constexpr int32_t StartAResearch = 2000006;
    constexpr int32_t FirstResearchFamily = 101100;
    auto& quests = hub->CurrentUser()->Quest();
    ASSERT_EQ(quests.GetMainProgress(StartAResearch), 0);
    hub->Study().Start(FirstResearchFamily);
    EXPECT_EQ(quests.GetMainProgress(StartAResearch), 1);
    // The server's thread starts the research and then counts it: wait for both.
    ASSERT_TRUE(RunUntil([&] {
        return Kept([&] {
            return serverPlayer->Research().Study() != nullptr &&
                   serverPlayer->Quest().GetMainProgress(StartAResearch) == 1;
        });
    })) << "the server's copy starts the same research and counts it";
    hub->Quest().CompleteMain(StartAResearch);
    ASSERT_TRUE(RunUntil([&] {
        return Kept(
                   [&] { return serverPlayer->Quest().CompletedMainQuests().ContainsKey(StartAResearch); }) ||
               errors > 0;
    }));
    EXPECT_EQ(errors, 0) << "the claim is taken, neither a toast nor the error popup";
}

// The sample mission "Builder's rush" (key 0: every construction) counts each construction the player starts,
// a new building's first level as each upgrade, alike on the client and on the server's copy of the player.
TEST_F(EventLoopbackTest, ConstructionsStartedCountForBuildersRushOnBothSides) {
    constexpr int32_t BuildersRush = 5000001;
    std::shared_ptr<Model::MissionStatus> rush;
    for (const auto& status : hub->Mission().Statuses)
        if (status && status->MissionID() == BuildersRush) rush = status;
    ASSERT_TRUE(rush) << "the sample mission runs";
    auto& mine = *hub->CurrentUser();
    ASSERT_EQ(mine.Mission().GetProgress(*rush), 0);
    OnBothCopies([](Model::User& user) {
        user.Inventory().DepositGold(100'000, 0);
        for (const Model::ResourceType type : {Model::ResourceType::Food, Model::ResourceType::Wood,
                                               Model::ResourceType::Iron, Model::ResourceType::Mana})
            user.Inventory().IncreaseResource(type, 1'000'000);
    });
    // A new sawmill bought at once, raised to level 2, the castle to its next level, the sawmill to 3: four.
    constexpr int32_t Sawmill = 1120100;
    int32_t sawmill = 0;
    for (const int32_t slot : {21, 22, 23, 24, 25, 26}) {
        if (mine.City().Slots().ContainsKey(slot)) continue;
        sawmill = hub->Construction().Instant(slot, Sawmill);
        break;
    }
    ASSERT_NE(sawmill, 0) << "a free production slot";
    EXPECT_EQ(mine.Mission().GetProgress(*rush), 1) << "a first level counts";
    hub->Construction().InstantUpgrade(sawmill);
    EXPECT_EQ(mine.Mission().GetProgress(*rush), 2) << "an upgrade counts";
    int32_t castle = 0;
    for (const auto& [key, family] : mine.City().Buildings())
        if (family / 100 == 11001) castle = key;
    ASSERT_NE(castle, 0);
    hub->Construction().InstantUpgrade(castle);
    EXPECT_EQ(mine.Mission().GetProgress(*rush), 3) << "the castle's upgrade counts";
    hub->Construction().InstantUpgrade(sawmill);
    EXPECT_EQ(mine.Mission().GetProgress(*rush), 4) << "the sawmill's next level counts one more";
    ASSERT_TRUE(RunUntil([&] {
        return Kept([&] { return serverPlayer->Mission().GetProgress(*rush); }) == 4 || errors > 0;
    })) << "the server's copy counts the same constructions";
    EXPECT_EQ(errors, 0);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

// The alliance help controller over the recording front: the views of the open requests, the answers and
// notices that replace them, the gift counter of a help-all, and the help a city queue received.

#include <algorithm>
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controllers/AllianceController.h"
#include "controllers/AllianceSupportController.h"
#include "data/MagicValue.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceSupport.h"
#include "model/alliance/AllianceSupportComponent.h"
#include "model/alliance/AllianceSupportComponentParameter.h"
#include "model/alliance/AllianceSupportParameter.h"
#include "model/alliance/AllianceSupportReceiveParameter.h"
#include "model/user/GameStatistics.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "tests/controllers/ControllerFixture.h"
#include "tests/support/ModelTesting.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::AllianceSupportData;
using Client::Controller::AllianceSupportController;
using Model::AllianceSupport;
using Model::AllianceSupportComponentParameter;
namespace Help = Routes::AllianceSupport;

// The logged-in player's id: a request with it as asker is the player's own, and one with it among
// the helpers already has the player's help.
constexpr int32_t Me = 1001;

// Helpers are stored with their id as both key and value. Whether a request counts as full follows
// from the number of helpers passed against maxCount.
std::shared_ptr<AllianceSupport> Request(int32_t id, int32_t asker, int32_t maxCount,
                                         std::vector<int32_t> helpers) {
    auto request = std::make_shared<AllianceSupport>();
    request->supportID = id;
    request->userID = asker;
    request->queueID = id * 10;
    request->maxCount = maxCount;
    for (const int32_t helper : helpers)
        request->helpers->Add(helper, helper);
    return request;
}

// Builds the parameter that carries requests in answers and notices, keyed by support id, so give
// each request its own id. The total matters to the help-all test; elsewhere it stays 0.
std::shared_ptr<AllianceSupportComponentParameter>
Table(std::vector<std::shared_ptr<AllianceSupport>> requests, int32_t total = 0) {
    AllianceSupportComponentParameter::RequestMap map;
    for (auto& request : requests)
        map.Add(request->supportID, request);
    return std::make_shared<AllianceSupportComponentParameter>(map, total);
}

std::vector<int32_t> Ids(const AllianceSupportData::List& list) {
    std::vector<int32_t> ids;
    for (const auto& request : list)
        ids.push_back(request->SupportID());
    return ids;
}

class AllianceSupportControllerTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        user = Login(UserBuilder().WithID(Me).Build());
    }
    // SupportQueues() is static and outlives the fixture, and a test sets it to a lambda that
    // holds references to its locals. Emptying it here keeps later tests from calling into a
    // finished one.
    void TearDown() override {
        AllianceSupportController::SupportQueues() = nullptr;
        user.reset();
        alliance.reset();
        ControllerTest::TearDown();
    }
    AllianceSupportController& Controller() { return game->AllianceSupport(); }
    // Membership has two sides: the controller holds the alliance object and the user's component
    // holds the matching id. Calling this again, as the help-all loop does, puts a fresh alliance
    // in place.
    void Join() {
        alliance = Model::Alliance::Create(Model::AllianceCreateParameter("Ravens", "RVN", "Hello"),
                                           Localization::LanguageCode::None);
        alliance->SetID(77);
        game->Alliance().SetAlliance(alliance);
        user->Alliance().SetAllianceID(77);
    }
    // Expects exactly one recorded call on the route, replies to it and runs a frame before the
    // test checks the result. Clearing the front afterwards keeps this call from being counted by
    // the next Answer. A failed ASSERT leaves just this helper, and the test itself goes on.
    void Answer(std::string_view route, std::any reply) {
        const auto calls = front->To(route);
        ASSERT_EQ(calls.size(), 1u) << route;
        front->Reply(calls.front(), std::move(reply));
        Frame();
        front->Clear();
    }

    std::shared_ptr<Model::User> user;
    std::shared_ptr<Model::Alliance> alliance;
};

TEST_F(AllianceSupportControllerTest, TheViewsSortOwnFullHelpedAndHelpableRequests) {
    Join();
    // 1 another's, open; 2 mine, open; 3 another's, full; 4 another's, over-full; 5 another's, helped by me;
    // 6 mine, full.
    alliance->Support().Synchronize(
        *Table({Request(1, 2002, 3, {}), Request(2, Me, 3, {2002}), Request(3, 2002, 2, {3, 4}),
                Request(4, 2003, 1, {3, 4}), Request(5, 2003, 3, {Me}), Request(6, Me, 1, {2002})})
             ->Requests);
    EXPECT_EQ(Ids(AllianceSupportData::all()), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Ids(AllianceSupportData::myList()), (std::vector<int32_t>{2, 6}));
    // Fullness is matched by equality here: 3 has 2 helpers of 2 and drops out, while 4 has 2 of 1
    // and is expected to stay.
    EXPECT_EQ(Ids(AllianceSupportData::members()), (std::vector<int32_t>{1, 4, 5}));
    // Compared with members(), 5 is gone because Me is among its helpers.
    EXPECT_EQ(Ids(AllianceSupportData::SupportableList()), (std::vector<int32_t>{1, 4}));
    // The player's own requests come first, full ones included, then the helpable ones, so the
    // order is not that of the ids.
    EXPECT_EQ(Ids(AllianceSupportData::UIList()), (std::vector<int32_t>{2, 6, 1, 4}));

    // Outside an alliance every view is empty, whatever the model still holds.
    game->Alliance().SetAlliance(nullptr);
    EXPECT_TRUE(AllianceSupportData::all().empty());
    EXPECT_TRUE(AllianceSupportData::SupportableList().empty());
    EXPECT_TRUE(AllianceSupportData::UIList().empty());
}

TEST_F(AllianceSupportControllerTest, EveryAnswerReplacesTheRequestsAndACallbackFollowsAnyAnswer) {
    Join();
    alliance->Support().Synchronize(*Table({Request(1, 2002, 3, {})})->Requests);
    int callbacks = 0;
    Model::AllianceSupportParameter parameter;
    parameter.QueueID = 40;
    parameter.TargetID = 1001;
    parameter.TargetTrait = Model::AllianceSupportTrait::Construction;
    Controller().RequestSupport(parameter, [&] { ++callbacks; });
    const auto sent = front->To(Help::RequestSupport);
    ASSERT_EQ(sent.size(), 1u);
    const auto carried = sent.front().Arg<std::shared_ptr<Model::AllianceSupportParameter>>(0);
    EXPECT_EQ(carried->QueueID, 40);
    EXPECT_EQ(carried->TargetTrait, Model::AllianceSupportTrait::Construction);
    // Request 1 is missing from the answer, so finding just 2 and 3 afterwards shows a replacement
    // and not a merge.
    Answer(Help::RequestSupport.Name, Table({Request(2, Me, 3, {}), Request(3, 2002, 3, {})}));
    EXPECT_EQ(Ids(AllianceSupportData::all()), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(callbacks, 1);

    // An answer without a table changes nothing; the callback still runs.
    Controller().UpdateSupport([&] { ++callbacks; });
    Answer(Help::UpdateSupport.Name, std::any());
    EXPECT_EQ(Ids(AllianceSupportData::all()), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(callbacks, 2);

    // The notice replaces them too; one arriving after the player left changes nothing.
    front->Notice(Notices::AllianceSupport::NotifySupportRequest, Table({Request(9, 2002, 3, {})}));
    Frame();
    EXPECT_EQ(Ids(AllianceSupportData::all()), (std::vector<int32_t>{9}));
    game->Alliance().SetAlliance(nullptr);
    // Applied, this empty table would leave no requests. The count of 1 below is request 9
    // surviving, read from the alliance object because the views are empty by now.
    front->Notice(Notices::AllianceSupport::NotifySupportRequest, Table({}));
    Frame();
    EXPECT_EQ(alliance->Support().Requests().Count(), 1);
}

// The counter ends at the sum modulo the threshold: 8 + 5 = 13 leaves 3, 8 + 2 = 10 leaves 0, and
// 8 + 25 = 33 leaves 3 although three thresholds are passed at once. Without a positive threshold,
// a valid count sets the counter to 0.
TEST_F(AllianceSupportControllerTest, HelpAllKeepsOnlyTheRemainderPastTheGiftThreshold) {
    struct Case {
        int32_t threshold; // 0 for none in the table
        int32_t before, total, after;
    };
    // A count below one (a faulty answer) changes nothing.
    const std::vector<Case> cases = {{10, 8, 5, 3}, {10, 8, 2, 0}, {10, 8, 25, 3}, {10, 1, 2, 3},
                                     {0, 8, 5, 0},  {-2, 8, 5, 0}, {10, 8, -3, 8}, {10, 8, 0, 8}};
    for (const auto& c : cases) {
        ScopedTables tables;
        if (c.threshold != 0) {
            tables.Constants({{"magic.initValue.AllianceGiftHelps", c.threshold}});
        } else {
            tables.Replace<Model::MagicValue>("magicValue", {});
        }
        Join();
        user->Alliance().SetSupportCount(c.before);
        // The user is the same for all cases, so the statistic keeps growing and is compared by
        // its increase.
        const int64_t assisted = user->Statistics().Get(Model::GameStatistics::AssistAllianceMember);
        int callbacks = 0;
        Controller().Support([&] { ++callbacks; });
        // The number of helps comes from the total, not from the requests, which are empty here.
        Answer(Help::Support.Name, Table({}, c.total));
        EXPECT_EQ(user->Alliance().SupportCount(), c.after)
            << c.threshold << " " << c.before << "+" << c.total;
        // The statistic grows by the whole count: a total of 25 adds 25 even though the counter
        // ends at 3, and a negative total adds nothing.
        EXPECT_EQ(user->Statistics().Get(Model::GameStatistics::AssistAllianceMember),
                  assisted + std::max(c.total, 0));
        EXPECT_EQ(callbacks, 1);
    }
}

TEST_F(AllianceSupportControllerTest, ReceivedHelpGoesToTheCityQueues) {
    Join();
    std::vector<int32_t> queues;
    int32_t seconds = 0;
    std::string helper;
    // The hook copies its arguments into locals. They are overwritten and not appended, so both
    // queue ids must arrive in a single call to pass.
    AllianceSupportController::SupportQueues() = [&](const std::vector<int32_t>& ids, int32_t shorten,
                                                     const std::string& name) {
        queues = ids;
        seconds = shorten;
        helper = name;
    };
    auto received = std::make_shared<Model::AllianceSupportReceiveParameter>();
    received->QueueIDs->Add(40);
    received->QueueIDs->Add(41);
    received->SupporterName = "Ada";
    received->ShortenTime = 60;
    front->Notice(Notices::AllianceSupport::ApplySupport, received);
    Frame();
    EXPECT_EQ(queues, (std::vector<int32_t>{40, 41}));
    EXPECT_EQ(seconds, 60);
    EXPECT_EQ(helper, "Ada");
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

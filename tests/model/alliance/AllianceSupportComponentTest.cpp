/*
 * Checks the table of help requests that alliance members post for their city queues. A request is
 * stored under its support ID and counts distinct helpers up to its maximum. Helping walks the
 * table for one helper and returns the queues that were helped, grouped by the owning user. Views
 * returned by Requests() follow the live table, while tables passed in by a caller are copied.
 */
#include "model/alliance/AllianceSupportComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "core/TimeHelper.h"
#include "data/ModifierTrait.h"
#include "model/alliance/AllianceSupportComponentParameter.h"
#include "model/user/CityQueue.h"
#include "model/user/User.h"
#include "model/user/UserStatusComponent.h"
#include "tests/support/UserBuilder.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using AllianceComponents::AllianceSupportComponent;

namespace {

// Fills in just the fields that the table and the helper count need, so a test can choose the
// support ID and the maximum without building a user.
std::shared_ptr<AllianceSupport> Request(int32_t id, int32_t owner, int32_t queue, int32_t max) {
    auto request = std::make_shared<AllianceSupport>();
    request->supportID = id;
    request->userID = owner;
    request->queueID = queue;
    request->maxCount = max;
    return request;
}

// Copies the queue IDs into a vector so that they can be compared in order with a literal list.
std::vector<int32_t> Queues(const AllianceSupportReceiveParameter& received) {
    std::vector<int32_t> ids;
    for (const int32_t id : *received.QueueIDs)
        ids.push_back(id);
    return ids;
}

} // namespace

TEST(AllianceSupportComponentTest, RequestIdsAndTheRequestRecord) {
    AllianceSupportComponent support;
    EXPECT_EQ(support.ReserveSupportID(), 1);
    EXPECT_EQ(support.ReserveSupportID(), 2);

    auto user = Testing::UserBuilder().WithID(12).Build();
    // The owner's help modifier becomes the request's limit: 6 here, read back through MaxCount()
    // below.
    user->Status().UpdateValue(ModifierTrait::MaxHelpValue, 1, 6);
    // The start time goes in as 86400 seconds and comes out of the parameter as a DateTime.
    const CityQueue queue(3, 1100102, 86400, nullptr, 0);
    const AllianceSupportParameter input(queue, 1100102, AllianceSupportTrait::Construction);
    EXPECT_EQ(input.QueueID, 3);
    EXPECT_EQ(input.StartTime, TimeHelper::ToDateTime(86400));
    // IDs 1 and 2 were handed out above, so this request gets 3, the key it is stored under.
    const auto request = std::make_shared<AllianceSupport>(support.ReserveSupportID(), *user, input);
    EXPECT_EQ(request->SupportID(), 3);
    EXPECT_EQ(request->UserID(), 12);
    EXPECT_EQ(request->MaxCount(), 6);
    EXPECT_EQ(request->QueueID(), 3);
    EXPECT_EQ(request->TargetTrait(), AllianceSupportTrait::Construction);
    EXPECT_EQ(request->ReceiveCount(), 0);

    support.Request(request);
    // A support ID can be used once, even when the second request belongs to another user. The
    // entry already stored stays the same object.
    EXPECT_THROW(support.Request(Request(3, 13, 1, 1)), std::invalid_argument);
    EXPECT_EQ(support.Requests()[3], request);

    // Two distinct helpers fit a request of two; a third and a repeat do not.
    const auto small = Request(9, 13, 1, 2);
    EXPECT_TRUE(small->Support(20));
    EXPECT_FALSE(small->Support(20));
    EXPECT_TRUE(small->Support(21));
    EXPECT_FALSE(small->Support(22));
    EXPECT_EQ(small->ReceiveCount(), 2);
    EXPECT_TRUE(small->Helpers().ContainsKey(21));
}

TEST(AllianceSupportComponentTest, HelpAllReachesOtherMembersRequestsOnce) {
    AllianceSupportComponent support;
    support.Request(Request(1, 10, 101, 2)); // the helper's own
    support.Request(Request(2, 11, 201, 2));
    support.Request(Request(3, 12, 301, 1));
    support.Request(Request(4, 11, 202, 2));
    // The maximum of request 3 is 1, so helper 99 uses it up and user 12 must be missing from the
    // result.
    support.Requests()[3]->Support(99); // already full

    auto received = support.Support(10);
    // Of four requests, 1 belongs to the helper and 3 is full. Requests 2 and 4 both belong to
    // user 11, which leaves one key with two queues.
    ASSERT_EQ(received.Count(), 1);
    EXPECT_EQ(Queues(*received[11]), (std::vector<int32_t>{201, 202}));
    EXPECT_EQ(support.Requests()[1]->ReceiveCount(), 0);
    EXPECT_EQ(support.Requests()[3]->ReceiveCount(), 1);

    // Again: every request refuses the same helper; nothing changes.
    EXPECT_EQ(support.Support(10).Count(), 0);
    EXPECT_EQ(support.Requests()[2]->ReceiveCount(), 1);
}

TEST(AllianceSupportComponentTest, ClearRemovesEveryRequestWhicheverMemberIsNamed) {
    for (const int32_t named : {10, 55}) { // a member with requests, one without
        AllianceSupportComponent support;
        support.Request(Request(1, 10, 101, 2));
        support.Request(Request(2, 11, 201, 2));
        support.Request(Request(3, 10, 102, 2));
        // Taken before Clear on purpose: the view must keep following the component's table and
        // not hold the three old requests.
        const auto view = support.Requests();
        support.Clear(named);
        EXPECT_EQ(support.Requests().Count(), 0) << named;
        EXPECT_EQ(view.Count(), 0) << "a view handed out earlier sees the empty table";
    }
    AllianceSupportComponent support;
    support.Request(Request(1, 10, 101, 2));
    support.Request(Request(2, 11, 201, 2));
    support.Remove(2);
    support.Remove(7); // not there: nothing
    EXPECT_EQ(support.Requests().Count(), 1);
    EXPECT_TRUE(support.Requests().ContainsKey(1));
}

TEST(AllianceSupportComponentTest, SynchronizeTakesACopy) {
    AllianceSupportComponent support;
    support.Request(Request(1, 10, 101, 2));
    const auto view = support.Requests();

    AllianceSupportComponent::RequestMap table;
    table.Add(5, Request(5, 11, 7, 1));
    support.Synchronize(table);
    // Added after Synchronize, so the component must still hold request 5 alone.
    table.Add(6, Request(6, 11, 8, 1));
    EXPECT_EQ(support.Requests().Count(), 1);
    EXPECT_TRUE(support.Requests().ContainsKey(5));
    EXPECT_EQ(view.Count(), 1); // a view handed out earlier sees the new table
    EXPECT_TRUE(view.ContainsKey(5));

    support.Synchronize(AllianceSupportComponent::RequestMap());
    EXPECT_EQ(support.Requests().Count(), 0);

    // The table now holds 5 and 6. The reply copies it, so removing 5 afterwards still leaves two
    // requests in the reply.
    const AllianceSupportComponentParameter reply(table, 3);
    table.Remove(5);
    EXPECT_EQ(reply.Requests->Count(), 2);
    EXPECT_EQ(reply.TotalSupportCount, 3);
}

#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "model/common/UserAppearance.h"
#include "model/user/ChatMessage.h"
#include "model/user/User.h"
#include "model/user/UserBlockInfo.h"
#include "model/user/UserCommunityComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model::UserComponents {
namespace {

constexpr int32_t Self = 1001;
constexpr int32_t Anna = 2001;
constexpr int32_t Bert = 2002;

// The community runs on the game clock; each test pins it and moves it by hand.
class UserCommunityComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        now = Testing::UserBuilder::DefaultNow();
        user = Testing::UserBuilder().WithID(Self).Build();
    }

    UserCommunityComponent& Community() const { return user->Community(); }
    static std::shared_ptr<UserAppearance> Partner(int32_t id, int32_t icon = 0) {
        auto appearance = std::make_shared<UserAppearance>();
        appearance->userID = id;
        appearance->lordIconIndex = icon;
        return appearance;
    }
    static std::shared_ptr<ChatMessage> From(int32_t sender, DateTime time) {
        return std::make_shared<ChatMessage>(sender, time);
    }
    int32_t Count(int32_t partner) const { return Community().ChatMessages()[partner]->Count(); }

    DateTime now;
    std::shared_ptr<User> user;
    Testing::PinnedClock pinned{[this] { return now; }};
};

TEST_F(UserCommunityComponentTest, InviteKeepsTheFirstAppearanceOfAPartner) {
    Community().Invite(Partner(Anna, 1));
    Community().Invite(Partner(Anna, 2));
    ASSERT_EQ(Community().Targets().Count(), 1);
    EXPECT_EQ(Community().Targets()[Anna]->LordIconIndex(), 1);
    EXPECT_FALSE(Community().ChatMessages().ContainsKey(Anna));
}

TEST_F(UserCommunityComponentTest, MessagesOfStrangersAreDropped) {
    Community().Receive(From(Anna, now));
    Community().Send(Anna, From(Self, now));
    EXPECT_EQ(Community().ChatMessages().Count(), 0);
    EXPECT_EQ(Community().LastReadTimes().Count(), 0);
    EXPECT_EQ(Community().Targets().Count(), 0);
}

TEST_F(UserCommunityComponentTest, TheThirtyFirstMessageDropsOnlyThatConversationsOldest) {
    Community().Invite(Partner(Anna));
    Community().Invite(Partner(Bert));
    const auto first = From(Anna, now);
    Community().Receive(first);
    for (int i = 1; i < 30; ++i)
        Community().Receive(From(Anna, now.AddSeconds(i)));
    for (int i = 0; i < 35; ++i)
        Community().Send(Bert, From(Self, now.AddSeconds(i)));
    EXPECT_EQ(Count(Anna), 30);
    EXPECT_EQ((*Community().ChatMessages()[Anna])[0], first);
    EXPECT_EQ(Count(Bert), 30);

    const auto last = From(Anna, now.AddSeconds(30));
    Community().Receive(last);
    const auto& messages = *Community().ChatMessages()[Anna];
    ASSERT_EQ(messages.Count(), 30);
    EXPECT_EQ(messages[0]->SendTime(), now.AddSeconds(1));
    EXPECT_EQ(messages[29], last);
    EXPECT_EQ(Count(Bert), 30);
    // The last of the 35 sent is kept, the first five are gone.
    EXPECT_EQ((*Community().ChatMessages()[Bert])[0]->SendTime(), now.AddSeconds(5));
}

TEST_F(UserCommunityComponentTest, UnreadCountsFollowTheLastReadTime) {
    Community().Invite(Partner(Anna));
    Community().Receive(From(Anna, now.AddSeconds(-2)));
    Community().Receive(From(Anna, now.AddSeconds(-1)));
    // Never read: everything counts.
    EXPECT_EQ(Community().GetUnreadMessageCount(Anna), 2);

    Community().Read(Anna);
    EXPECT_EQ(Community().LastReadTimes()[Anna], now);
    // A message sent exactly at the read time is read; a later one is not.
    Community().Receive(From(Anna, now));
    EXPECT_EQ(Community().GetUnreadMessageCount(Anna), 0);
    // A line carries its send time in whole seconds, so "later" is at least a second later.
    Community().Receive(From(Anna, now.AddSeconds(1)));
    EXPECT_EQ(Community().GetUnreadMessageCount(Anna), 1);

    // The player's own message marks the conversation read.
    now = now.AddSeconds(10);
    Community().Send(Anna, From(Self, now));
    EXPECT_EQ(Community().GetUnreadMessageCount(Anna), 0);
    EXPECT_EQ(Community().LastReadTimes()[Anna], now);
}

TEST_F(UserCommunityComponentTest, ReadAndUnreadNeedAConversation) {
    Community().Invite(Partner(Anna));
    Community().Read(Anna);
    EXPECT_FALSE(Community().LastReadTimes().ContainsKey(Anna));
    EXPECT_THROW(Community().GetUnreadMessageCount(Anna), KeyNotFoundException);
}

TEST_F(UserCommunityComponentTest, TotalUnreadLeavesOutBlockedPartners) {
    Community().Invite(Partner(Anna));
    Community().Invite(Partner(Bert));
    Community().Receive(From(Anna, now));
    Community().Receive(From(Bert, now));
    Community().Receive(From(Bert, now));
    EXPECT_EQ(Community().TotalUnreadMessageCount(), 3);

    user->Preference().blockedUsers->Set(Bert, std::make_shared<UserBlockInfo>());
    EXPECT_EQ(Community().TotalUnreadMessageCount(), 1);
}

TEST_F(UserCommunityComponentTest, CleanForgetsAPartnerWhoseMessagesAllExpired) {
    Community().Invite(Partner(Anna));
    Community().Invite(Partner(Bert));
    Community().Receive(From(Anna, now));
    Community().Read(Anna);
    Community().Receive(From(Bert, now.AddSeconds(-5)));
    Community().Receive(From(Bert, now.AddDays(1)));

    // Exactly one day old stays; a conversation that only shrinks keeps its partner.
    now = now.AddDays(1);
    Community().Invite(Partner(3001));
    EXPECT_TRUE(Community().Targets().ContainsKey(Anna));
    EXPECT_EQ(Count(Anna), 1);
    EXPECT_EQ(Count(Bert), 1);
    EXPECT_TRUE(Community().Targets().ContainsKey(Bert));

    // A second later Anna's only message expires and she goes with her read time; Bert keeps his newer one.
    now = now.AddSeconds(1);
    Community().Invite(Partner(3002));
    EXPECT_FALSE(Community().Targets().ContainsKey(Anna));
    EXPECT_FALSE(Community().ChatMessages().ContainsKey(Anna));
    EXPECT_FALSE(Community().LastReadTimes().ContainsKey(Anna));
    EXPECT_EQ(Count(Bert), 1);
    // Partners without any conversation are never cleaned.
    EXPECT_TRUE(Community().Targets().ContainsKey(3001));
    EXPECT_TRUE(Community().Targets().ContainsKey(3002));
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::UserComponents

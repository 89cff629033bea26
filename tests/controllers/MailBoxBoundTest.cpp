// The local server's mail box is bounded as a mail service's is: a player who makes the game write report
// after report (577 scouts) finds his box holding the newest ones, his unread reward and his notices.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>

#include "core/TimeHelper.h"
#include "data/Reward.h"
#include "model/records/Mail.h"
#include "tools/localserver/LocalMailRoutes.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Model::Mails::Mail;
using Model::Mails::MailCategory;

TEST(MailBoxBoundTest, TheOldestReportsGoFirstAndAMailWithARewardWaitingStays) {
    std::map<int64_t, std::shared_ptr<Mail>> box;
    int64_t next = 1;
    const auto post = [&](MailCategory category, std::shared_ptr<const Model::Reward> reward = nullptr) {
        auto mail = std::make_shared<Mail>(category, 7, TimeHelper::UtcNow(), std::move(reward));
        mail->id = next++;
        box[mail->id] = mail;
        Tools::BoundMailBox(box);
        return mail->id;
    };
    const int64_t reward = post(MailCategory::System, std::make_shared<Model::Reward>(50, 0, nullptr, 0, 0));
    const int64_t taken = post(MailCategory::System, std::make_shared<Model::Reward>(50, 0, nullptr, 0, 0));
    box.at(taken)->SetIsRewardReceived(true);
    const int64_t notice = post(MailCategory::Alliance);
    int64_t newest = 0;
    for (int i = 0; i < 577; ++i)
        newest = post(MailCategory::Scout);

    EXPECT_EQ(box.size(), Tools::MaxMailsPerBox);
    EXPECT_TRUE(box.contains(reward)) << "its reward is still to be taken";
    EXPECT_TRUE(box.contains(taken)) << "a notice stays while reports can go";
    EXPECT_TRUE(box.contains(notice));
    EXPECT_TRUE(box.contains(newest));
    EXPECT_FALSE(box.contains(notice + 1)) << "the oldest report went";

    // A box of nothing but notices lets the oldest one without a reward waiting go.
    for (int i = 0; i < 400; ++i)
        post(MailCategory::Message);
    EXPECT_EQ(box.size(), Tools::MaxMailsPerBox);
    EXPECT_TRUE(box.contains(reward));
    EXPECT_FALSE(box.contains(taken));
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

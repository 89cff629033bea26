/*
 * Runs the mail controller against a recording front, with no server behind it. A test files mails
 * straight into the controller's store or has the front answer a recorded call; an answer takes
 * effect when Frame() runs, so what is checked before that frame is the state still waiting for
 * the server. The store, keyed by category and then by mail id, and the unread counts are kept
 * apart: filing a mail does not raise a count, and the tests set the two separately. The checks
 * then read the store, the counts, the calls recorded by the front and the toasts, errors and
 * popups shown.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controllers/MailController.h"
#include "core/StandardExceptions.h"
#include "core/Subscription.h"
#include "core/TimeSpan.h"
#include "data/Resource.h"
#include "data/Reward.h"
#include "model/records/Mail.h"
#include "model/records/MailNotices.h"
#include "model/records/ScoutReport.h"
#include "model/user/UserInventoryComponent.h"
#include "net/codec/ProtocolException.h"
#include "tests/controllers/ControllerFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::Controller::MailController;
using Model::Mails::Mail;
using Model::Mails::MailCategory;
using Model::Mails::MailStatus;
using Model::Mails::UnreadMailCategory;
using MailPtr = MailController::MailPtr;
using MailList = MailController::MailList;

// The one item that test rewards hold, so a change in its number in the inventory tells exactly
// what was granted.
constexpr int32_t RewardItem = 1500001;

class MailTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        user = Login();
    }
    MailController& Controller() { return game->Mail(); }

    // Builds a mail by writing its fields directly. An unread mail has the status None, and the
    // send time stays unset unless a test gives one.
    static MailPtr MakeMail(int64_t id, MailCategory category, bool unread = true, int32_t rewardItems = 0) {
        auto mail = std::make_shared<Mail>();
        mail->id = id;
        mail->category = category;
        mail->receiverStatus = unread ? MailStatus::None : MailStatus::Read;
        // Without items the reward stays null, which lets a plain mail be deleted at once; with
        // items the mail is held back until its reward is taken.
        if (rewardItems > 0)
            mail->reward = std::make_shared<Model::Reward>(0, 0, std::make_shared<Model::Resource>(),
                                                           RewardItem, rewardItems);
        return mail;
    }
    // A mail placed in the store, as a loaded category would hold it.
    MailPtr Stored(int64_t id, MailCategory category, bool unread = true, int32_t rewardItems = 0) {
        auto mail = MakeMail(id, category, unread, rewardItems);
        // Makes the category if it is missing and replaces a mail of the same id. The test's
        // pointer and the store share one mail, so later changes through either are seen by both.
        Controller().Mails()[category][id] = mail;
        return mail;
    }
    // Sets one category's count through a list of one row. Categories the list does not name keep
    // their counts, so calls for different categories add up.
    void SetCount(MailCategory category, int32_t count) {
        auto row = std::make_shared<UnreadMailCategory>();
        row->MailCategory = category;
        row->Count = count;
        Controller().ApplyUnreadCounts({row});
    }
    // Keeps the order the controller lists the mails in, so a comparison checks the sorting by id
    // as well as the content.
    std::vector<int64_t> Ids(MailCategory category) {
        std::vector<int64_t> ids;
        for (const auto& mail : Controller().GetCategoryMails(category))
            ids.push_back(mail->ID());
        return ids;
    }
    // The same for a list handed to a callback, which may differ from what the store holds.
    static std::vector<int64_t> Ids(const MailList& list) {
        std::vector<int64_t> ids;
        for (const auto& mail : list)
            ids.push_back(mail->ID());
        return ids;
    }
    // Tests compare this with a value read beforehand, so they do not depend on what the player
    // starts with.
    int32_t RewardItems() const { return user->Inventory().GetItemCount(RewardItem); }

    // The logged-in player, whose clock sets the age of mails and whose inventory receives the
    // rewards.
    std::shared_ptr<Model::User> user;
};

// None of the ids used here is in the store, so the table also shows that an unknown id does not
// hold back a read, a delete or a reward call.
TEST_F(MailTest, EachOperationSendsItsRouteWithItsArguments) {
    struct Case {
        const char* route;
        std::function<void(MailController&)> act;
        // True when the call waits for an answer, false when it is sent and forgotten. ReadNow and
        // Read share one route and differ in this alone.
        bool request;
        std::function<void(const RecordingFront::Call&)> check;
    };
    auto none = [](const RecordingFront::Call& call) { EXPECT_TRUE(call.values.empty()); };
    auto id5 = [](const RecordingFront::Call& call) { EXPECT_EQ(call.Arg<int64_t>(0), 5); };
    // Routes are compared to the letter, so the small first letter of mail/AcquireReward and
    // mail/delete counts.
    const Case cases[] = {
        {"Mail/GetCategoryUnreadCounts", [](MailController& c) { c.UpdateCategroyUnreadCount({}); }, true,
         none},
        {"Mail/GetList", [](MailController& c) { c.UpdateCategoryMails(MailCategory::Scout, {}); }, true,
         [](const RecordingFront::Call& call) { EXPECT_EQ(call.Arg<int32_t>(0), 2); }},
        {"Mail/GetUnreadList", [](MailController& c) { c.UpdateUnreadMails({}); }, true, none},
        {"Mail/Read", [](MailController& c) { c.ReadNow(5, {}); }, true, id5},
        {"Mail/Read", [](MailController& c) { c.Read(5); }, false, id5},
        {"Mail/ReadList",
         [](MailController& c) {
             c.ReadList({5, 6});
         },
         true,
         [](const RecordingFront::Call& call) {
             EXPECT_EQ(call.Arg<std::vector<int64_t>>(0), (std::vector<int64_t>{5, 6}));
         }},
        {"mail/AcquireReward", [](MailController& c) { c.AcquireReward(5); }, true, id5},
        {"mail/delete", [](MailController& c) { c.Delete(5); }, false, id5},
        {"Mail/DeleteList", [](MailController& c) { c.DeleteList({5}); }, false,
         [](const RecordingFront::Call& call) {
             EXPECT_EQ(call.Arg<std::vector<int64_t>>(0), (std::vector<int64_t>{5}));
         }},
        {"Mail/DeleteByWeek", [](MailController& c) { c.DeleteByWeek(2); }, false,
         [](const RecordingFront::Call& call) { EXPECT_EQ(call.Arg<int32_t>(0), 2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.route);
        // Drops the previous case's call, so the size of one below counts this operation alone.
        front->Clear();
        c.act(Controller());
        // An assert, not an expect: the lines below read the last call, and there must be one.
        ASSERT_EQ(front->Calls().size(), 1u);
        EXPECT_EQ(front->Last().route, c.route);
        EXPECT_EQ(front->Last().request != nullptr, c.request);
        c.check(front->Last());
    }
}

TEST_F(MailTest, ACategoryReplyReplacesTheCategoryAndTheUnreadReplyOnlyAdds) {
    Stored(1, MailCategory::Battle);
    Stored(2, MailCategory::Scout);
    std::vector<int64_t> received;
    Controller().UpdateCategoryMails(MailCategory::Battle, [&](MailList list) { received = Ids(list); });
    // The answer lists 9 before 4, yet the callback and the store both give 4, 9: the order comes
    // from the id, not from arrival.
    front->Reply(front->Last(),
                 std::any(MailList{MakeMail(9, MailCategory::Battle), MakeMail(4, MailCategory::Battle)}));
    Frame();
    EXPECT_EQ(received, (std::vector<int64_t>{4, 9}));
    EXPECT_EQ(Ids(MailCategory::Battle), (std::vector<int64_t>{4, 9})) << "mail 1 is gone";

    // Each unread mail is filed under its own category; nothing is removed.
    Controller().UpdateUnreadMails([&](MailList list) { received = Ids(list); });
    front->Reply(front->Last(),
                 std::any(MailList{MakeMail(8, MailCategory::Hunt), MakeMail(3, MailCategory::Scout)}));
    Frame();
    EXPECT_EQ(received, (std::vector<int64_t>{3, 8}));
    // Mail 2 was there from the start and outlived both answers: the first replaced Battle alone,
    // and the second only added mail 3 beside it.
    EXPECT_EQ(Ids(MailCategory::Scout), (std::vector<int64_t>{2, 3}));
    EXPECT_EQ(Ids(MailCategory::Hunt), (std::vector<int64_t>{8}));
    EXPECT_EQ(Ids(MailCategory::Battle), (std::vector<int64_t>{4, 9}));
    // Unread has its own key in the store, or at() would throw, but no mail is filed under it; its
    // list is gathered from the other categories.
    EXPECT_TRUE(Controller().Mails().at(MailCategory::Unread).empty());
}

TEST_F(MailTest, AnErrorReplyLeavesTheStoreAndSkipsTheCallback) {
    Stored(1, MailCategory::Battle);
    SetCount(MailCategory::Battle, 3);
    int calls = 0;
    Controller().UpdateCategoryMails(MailCategory::Battle, [&](MailList) { ++calls; });
    // Each call is answered before the next is made, because Last() names the newest call.
    front->ReplyError(front->Last(), ExceptionCode::Unknown);
    Controller().UpdateCategroyUnreadCount([&] { ++calls; });
    front->ReplyError(front->Last(), ExceptionCode::Unknown);
    Controller().ReadNow(1, [&](MailPtr) { ++calls; });
    front->ReplyError(front->Last(), ExceptionCode::Unknown);
    Frame();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Ids(MailCategory::Battle), (std::vector<int64_t>{1}));
    EXPECT_EQ(Controller().GetUnreadCount(MailCategory::Battle), 3);
    // One error shown for each of the three failed calls, though no callback told the caller.
    EXPECT_EQ(shown.errors.size(), 3u);
}

TEST_F(MailTest, ReadNowHandsOnTheReplyAndChangesNothing) {
    auto stored = Stored(1, MailCategory::Battle);
    SetCount(MailCategory::Battle, 1);
    MailPtr received;
    Controller().ReadNow(1, [&](MailPtr mail) { received = mail; });
    // A second mail object with the same id, so the check on the received pointer tells the answer
    // from the stored mail, which must stay unread.
    auto reply = MakeMail(1, MailCategory::Battle, false);
    front->Reply(front->Last(), std::any(reply));
    Frame();
    EXPECT_EQ(received, reply);
    EXPECT_EQ(stored->ReceiverStatus(), MailStatus::None);
    EXPECT_EQ(Controller().GetUnreadCount(MailCategory::Battle), 1);
    // A reply without a value arrives as null; one of another kind never arrives.
    Controller().ReadNow(1, [&](MailPtr mail) { received = mail; });
    front->Reply(front->Last(), std::any());
    Frame();
    EXPECT_EQ(received, nullptr);
    // Puts a known value back, so the last check can tell a callback that never ran from one that
    // ran with null.
    received = reply;
    Controller().ReadNow(1, [&](MailPtr mail) { received = mail; });
    front->Reply(front->Last(), std::any(int32_t(7)));
    // The wrong kind is found when the frame handles the answer, not when the front queues it.
    EXPECT_THROW(Frame(), Net::ProtocolException);
    EXPECT_EQ(received, reply);
}

TEST_F(MailTest, TheUnreadCountsComeFromTheServerAndTheNewMailNotice) {
    // Set before the notice and left out of the answer below, to show that an answer does not
    // reset the categories it omits.
    SetCount(MailCategory::System, 4);
    int raised = 0;
    Controller().OnUpdateUnreadCountHandler.Add([&] { ++raised; });
    front->Notice(Notices::Mail::NewMail);
    Frame();
    ASSERT_EQ(front->Calls().size(), 1u) << "only the counts are asked for, no mail";
    ASSERT_EQ(front->Last().route, Routes::Mail::GetCategoryUnreadCounts.Name);
    auto row = [](MailCategory category, int32_t count) {
        auto made = std::make_shared<UnreadMailCategory>();
        made->MailCategory = category;
        made->Count = count;
        return made;
    };
    front->Reply(front->Last(), std::any(MailController::UnreadRows{row(MailCategory::Battle, 2),
                                                                    row(MailCategory::Scout, 5)}));
    Frame();
    // Two rows in one answer raise the handler once, not once for each row, and the notice itself
    // raises nothing.
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Controller().GetUnreadCount(MailCategory::Battle), 2);
    EXPECT_EQ(Controller().GetUnreadCount(MailCategory::Scout), 5);
    EXPECT_EQ(Controller().GetUnreadCount(MailCategory::System), 4) << "not named: kept";
    // 2 for Battle, 5 for Scout and the kept 4 for System.
    EXPECT_EQ(Controller().GetUnreadCounts(), 11);
}

// Each way of reading or deleting runs on an unread and on a read mail, starting from a count of
// 3: the unread one brings it to 2 and tells the listener once, the read one leaves it at 3 and
// tells nobody.
TEST_F(MailTest, ReadingOrDeletingAnUnreadMailLowersItsCountOnce) {
    struct Case {
        const char* name;
        std::function<void(MailController&)> act;
        // Whether the mail has left the store afterwards; a read keeps it there.
        bool gone;
    };
    const Case cases[] = {
        {"Read", [](MailController& c) { c.Read(1); }, false},
        // Read on the server's answer.
        {"ReadList",
         [this](MailController& c) {
             // Id 77 is not stored and must not lower a count. The case answers its own call,
             // since a list is marked read only on the server's answer, while the other cases
             // change the store at once.
             c.ReadList({1, 77});
             front->Reply(front->Last(), std::any(true));
             Frame();
         },
         false},
        {"Delete", [](MailController& c) { c.Delete(1); }, true},
        {"DeleteList", [](MailController& c) { c.DeleteList({1}); }, true},
        {"DeleteByWeek", [](MailController& c) { c.DeleteByWeek(1); }, true},
    };
    for (const auto& c : cases) {
        for (const bool unread : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (unread ? " unread" : " read"));
            Controller().Mails()[MailCategory::Battle].clear();
            auto mail = Stored(1, MailCategory::Battle, unread);
            // Eight days old, one past the cut-off of DeleteByWeek(1), so that case takes the mail
            // too.
            mail->sendTime = DateTime(user->Now().Ticks() - 8 * TimeSpan::TicksPerDay);
            SetCount(MailCategory::Battle, 3);
            int told = 0;
            // Subscribed after SetCount, so setting up the count is not itself counted as a
            // telling.
            auto listening = Controller().OnUpdateUnreadCountHandler.Subscribe([&] { ++told; });
            c.act(Controller());
            EXPECT_EQ(Controller().GetUnreadCount(MailCategory::Battle), unread ? 2 : 3);
            EXPECT_EQ(told, unread ? 1 : 0) << "the badges were not told of the lowered count";
            // The test's own pointer keeps a deleted mail alive, and deleting an unread mail marks
            // it read as well.
            EXPECT_EQ(mail->ReceiverStatus(), MailStatus::Read);
            EXPECT_EQ(Controller().Find(1) == nullptr, c.gone);
            // A second read changes nothing.
            Controller().ReadMail(*mail);
            EXPECT_EQ(Controller().GetUnreadCount(MailCategory::Battle), unread ? 2 : 3);
        }
    }
    // The count never goes below zero, even when the server's count was lower than the store's.
    Stored(2, MailCategory::Event);
    // One unread mail in the store against a server count of 0: lowering without a floor would
    // give -1.
    SetCount(MailCategory::Event, 0);
    Controller().Read(2);
    EXPECT_EQ(Controller().GetUnreadCount(MailCategory::Event), 0);
}

// The refusal comes before anything is sent or removed: one toast, no call, and the mail still
// listed.
TEST_F(MailTest, ASingleDeleteKeepsAMailWhoseRewardIsStillToBeTakenAndSendsNothing) {
    Stored(1, MailCategory::System, true, 2);
    front->Clear();
    Controller().Delete(1);
    ASSERT_EQ(shown.toasts.size(), 1u);
    EXPECT_EQ(shown.toasts[0].first, Model::ToastTrait::NoDeleteMailWithItem);
    EXPECT_TRUE(front->Calls().empty());
    EXPECT_EQ(Ids(MailCategory::System), (std::vector<int64_t>{1}));
    // Taken, it goes.
    Controller().GetCategoryMails(MailCategory::System).front()->SetIsRewardReceived(true);
    // The mail is still unread here. What held it back was the reward, not its status.
    Controller().Delete(1);
    EXPECT_EQ(front->Calls().size(), 1u);
    EXPECT_TRUE(Ids(MailCategory::System).empty());
}

TEST_F(MailTest, AListDeleteKeepsTheMailsWhoseRewardIsStillToBeTaken) {
    Stored(1, MailCategory::System, true, 2);
    Stored(2, MailCategory::System, true, 3);
    // Both mails are held back under a single toast. Unlike a single delete, the list call still
    // goes out, with no ids in it.
    Controller().DeleteList({1, 2});
    ASSERT_EQ(shown.toasts.size(), 1u);
    EXPECT_EQ(shown.toasts[0].first, Model::ToastTrait::NoDeleteMailWithItem);
    EXPECT_TRUE(front->Last().Arg<std::vector<int64_t>>(0).empty()) << "the send goes out empty";
    EXPECT_EQ(Ids(MailCategory::System), (std::vector<int64_t>{1, 2}));

    shown.toasts.clear();
    Stored(3, MailCategory::System);
    // This mail has a reward too, but one already taken, so it may go.
    Stored(4, MailCategory::Event, false, 1)->SetIsRewardReceived(true);
    // 1 and 2 are held back for their rewards; 3 has none, 4 has been taken, and 99 is unknown and
    // left to the server. That leaves 3, 4, 99 in the order given.
    Controller().DeleteList({1, 3, 4, 2, 99});
    EXPECT_EQ(shown.toasts.size(), 1u);
    EXPECT_EQ(front->Last().Arg<std::vector<int64_t>>(0), (std::vector<int64_t>{3, 4, 99}));
    EXPECT_EQ(Ids(MailCategory::System), (std::vector<int64_t>{1, 2}));
    EXPECT_TRUE(Ids(MailCategory::Event).empty());
}

TEST_F(MailTest, AWeekDeleteRemovesOnlyMailsOlderThanTheCutOff) {
    const int64_t week = 7 * TimeSpan::TicksPerDay;
    // Read from the player's clock, which the delete must also go by. Mail 1 lies exactly on the
    // cut-off, so the check holds only while that clock stands still between here and the delete.
    const int64_t nowTicks = user->Now().Ticks();
    Stored(1, MailCategory::Battle)->sendTime = DateTime(nowTicks - week);
    // One tick past the week is enough to be removed, while mail 1 at exactly seven days stays.
    Stored(2, MailCategory::Battle)->sendTime = DateTime(nowTicks - week - 1);
    Stored(3, MailCategory::System, true, 1)->sendTime = DateTime(nowTicks - 2 * week);
    // Filed under another category than the first two: the cut-off runs across the store, not
    // through one category.
    Stored(4, MailCategory::Hunt)->sendTime = DateTime(nowTicks - 3 * week);
    Controller().DeleteByWeek(1);
    EXPECT_EQ(Ids(MailCategory::Battle), (std::vector<int64_t>{1}));
    EXPECT_EQ(Ids(MailCategory::System), (std::vector<int64_t>{3})) << "its reward is still to be taken";
    EXPECT_TRUE(Ids(MailCategory::Hunt).empty());
    // A span longer than the clock has run removes nothing; a negative one, and one beyond the ten years
    // the server takes, are refused before sending.
    front->Clear();
    Controller().DeleteByWeek(Model::Mails::Mail::MaxDeleteWeeks);
    EXPECT_EQ(Ids(MailCategory::Battle), (std::vector<int64_t>{1}));
    EXPECT_THROW(Controller().DeleteByWeek(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(Controller().DeleteByWeek(Model::Mails::Mail::MaxDeleteWeeks + 1),
                 ArgumentOutOfRangeException);
    // The one call is that of the longest span allowed; the two refused spans sent nothing.
    EXPECT_EQ(front->Calls().size(), 1u);
}

TEST_F(MailTest, ReadingAListTakesTheSummedRewardsOnce) {
    std::vector<std::shared_ptr<const Model::Reward>> popups;
    // Takes the place of the real popup and keeps each reward shown, so the test can count the
    // popups as well as the items.
    game->Presenter().CreateRewardPopup = [&](const std::string& id,
                                              const std::shared_ptr<const Model::Reward>& r,
                                              const std::string& description, int32_t order) {
        EXPECT_EQ(id, "Reward");
        EXPECT_EQ(description, "");
        EXPECT_EQ(order, 0);
        popups.push_back(r);
    };
    const int32_t before = RewardItems();
    auto a = Stored(1, MailCategory::System, true, 2);
    auto b = Stored(2, MailCategory::Event, true, 3);
    auto taken = Stored(3, MailCategory::Event, true, 5);
    taken->SetIsRewardReceived(true);
    Stored(4, MailCategory::Battle);
    // The grant is 2 + 3 = 5 items: mail 3's reward of 5 was taken before, and mail 4 has none.
    // Counting mail 3 again would make 10.
    Controller().ReadList({1, 2, 3, 4});
    EXPECT_TRUE(popups.empty()) << "nothing is granted before the server answers";
    EXPECT_EQ(RewardItems(), before);
    EXPECT_EQ(a->ReceiverStatus(), MailStatus::None) << "nor read";
    // Copied now, because Last() will name the second call once that is made.
    const auto first = front->Last();
    // A second open-all before the answer: both answers together grant each reward once.
    Controller().ReadList({1, 2});
    const auto second = front->Last();
    // Both answers wait for the same frame. The first marks the rewards taken, so the second finds
    // nothing left to grant and opens no popup.
    front->Reply(first, std::any(true));
    front->Reply(second, std::any(true));
    Frame();
    EXPECT_EQ(a->ReceiverStatus(), MailStatus::Read);
    ASSERT_EQ(popups.size(), 1u);
    // One popup holds the sum of both mails' items, rather than one popup for each mail.
    EXPECT_EQ(popups[0]->Items()[RewardItem], 5);
    EXPECT_EQ(RewardItems(), before + 5);
    EXPECT_TRUE(a->IsRewardReceived());
    EXPECT_TRUE(b->IsRewardReceived());

    // Taking one mail's reward: granted on the answer, once.
    Stored(5, MailCategory::System, false, 4);
    std::vector<bool> granted;
    Controller().AcquireReward(5, [&](bool g) { granted.push_back(g); });
    EXPECT_EQ(RewardItems(), before + 5);
    front->Reply(front->Last(), std::any(true));
    Frame();
    // The 5 from the list and the 4 of mail 5.
    EXPECT_EQ(RewardItems(), before + 9);
    EXPECT_TRUE(Controller().Find(5)->IsRewardReceived());
    front->Clear();
    // The callback gets false at once, with no answer and no frame, so a caller waiting on it is
    // not left hanging.
    Controller().AcquireReward(5, [&](bool g) { granted.push_back(g); });
    EXPECT_TRUE(front->Calls().empty()) << "a taken reward asks nothing";
    EXPECT_EQ(granted, (std::vector<bool>{true, false}));
    EXPECT_EQ(RewardItems(), before + 9);
    Controller().AcquireReward(42);
    // The front was cleared before the refused second try, so this one call is that of id 42. The
    // store cannot tell whether an unknown mail's reward was taken, so the server is asked.
    EXPECT_EQ(front->To(Routes::Mail::AcquireReward).size(), 1u) << "an unknown id still goes out";
}

TEST_F(MailTest, TheUnreadViewAndTheScoutGroupsSpanTheStore) {
    Stored(5, MailCategory::Battle);
    Stored(2, MailCategory::Battle, false);
    Stored(7, MailCategory::System);
    // Gathered from Battle and System and sorted by id; mail 2 has been read and is left out.
    EXPECT_EQ(Ids(MailCategory::Unread), (std::vector<int64_t>{5, 7}));

    // Files a scout mail that reports a scouting by the named lord. That report, not the category,
    // is what puts a mail in a group.
    auto scouted = [&](int64_t id, const char* scouter) {
        auto mail = Stored(id, MailCategory::Scout);
        mail->Content()->scoutedReport = std::make_shared<Model::Mails::ScoutedReport>(
            std::string(scouter), 0, 0, Model::World::Coordinate(), 0, std::string("me"),
            Model::World::Coordinate());
    };
    scouted(30, "Bryn");
    scouted(10, "Morwen");
    scouted(20, "Bryn");
    Stored(15, MailCategory::Scout); // a scout report of the player's own
    const auto groups = Controller().ScoutedMailIDList();
    // Mails 10, 20 and 30 make two groups and mail 15 falls in neither. The group with the lowest
    // id comes first, so Morwen's 10 stands before Bryn's 20 and 30, though Bryn's mail 30 was
    // stored first.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].first, "Morwen");
    EXPECT_EQ(groups[0].second, (std::vector<int64_t>{10}));
    EXPECT_EQ(groups[1].first, "Bryn");
    EXPECT_EQ(groups[1].second, (std::vector<int64_t>{20, 30}));
}

TEST_F(MailTest, TheScoutMailNoticeReachesTheScoutReportPreferences) {
    struct Seen {
        Model::World::Coordinate coordinate;
        int32_t userID;
        int64_t mailID;
        DateTime sendTime;
    };
    std::vector<Seen> seen;
    // The handler takes the coordinate before the user id, while the notice below sends the user
    // id first; the four checks on the values guard against a mix-up.
    game->Presenter().UpdateScoutMail = [&](Model::World::Coordinate c, int32_t u, int64_t m, DateTime t) {
        seen.push_back({c, u, m, t});
    };
    front->Notice(Notices::Mail::NotifyScoutMail, int32_t(1002), Model::World::Coordinate(40, 41),
                  int64_t(900), now);
    Frame();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].coordinate, Model::World::Coordinate(40, 41));
    EXPECT_EQ(seen[0].userID, 1002);
    EXPECT_EQ(seen[0].mailID, 900);
    EXPECT_EQ(seen[0].sendTime, now);
    // Unlike the new-mail notice, this one does not ask the server for the counts.
    EXPECT_TRUE(front->Calls().empty());
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

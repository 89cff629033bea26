// The account operations through the hub: requests recorded at the connection front, replies scripted.

#include <gtest/gtest.h>

#include "controllers/GameController.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "data/Reward.h"
#include "model/common/UserAppearance.h"
#include "model/records/ServerInfo.h"
#include "model/user/User.h"
#include "model/user/UserAccountComponent.h"
#include "model/user/UserBlockInfo.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "model/user/UserWorldComponent.h"
#include "net/connection/AccountController.h"
#include "tests/controllers/ControllerFixture.h"
#include "tests/support/ModelTesting.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::Controller::AccountController;

// Runs the account operations for a logged-in player against scripted answers. A test calls an
// operation, reads the recorded call from front->Last(), hands it an answer with front->Reply and
// runs Frame(), which is where the answer takes effect on the player, the callbacks and the hooks.
// Operations that wait for no answer are checked right after the call. The gift popup is replaced
// by a recorder, so gifts end up in a list the tests can compare.
class AccountTest : public ControllerTest {
protected:
    void SetUp() override {
        // The base set-up comes first, since the login and the hooks below work on the game it
        // provides.
        ControllerTest::SetUp();
        user = Login(UserBuilder().WithID(1001).Loaded());
        game->Presenter().CreateRewardPopup = [this](const std::string& id,
                                                     const std::shared_ptr<const Model::Reward>& reward,
                                                     const std::string& description, int32_t) {
            // The binding gift is free gold alone.
            EXPECT_EQ(id, "Reward");
            EXPECT_EQ(description, "");
            EXPECT_EQ(reward->LordXP(), 0);
            EXPECT_EQ(reward->Items().Count(), 0);
            // Keeping one entry per popup lets a test check the amount and the number of gifts
            // together.
            rewards.push_back(reward->Gold());
        };
    }
    void TearDown() override {
        // These hooks capture the fixture or a test's local counters by reference, so they are
        // emptied before the base tears down; a later call would otherwise write to a counter that
        // is gone.
        game->Presenter().CreateRewardPopup = nullptr;
        game->Hooks().CompleteTutorial = nullptr;
        game->Hooks().UpdateResource = nullptr;
        ControllerTest::TearDown();
    }
    AccountController& Account() { return game->Account(); }
    // Each call makes a new entry, so two entries for the same user can be told apart by pointer.
    // The ID is written straight into the field of that name.
    static std::shared_ptr<Model::UserBlockInfo> Blocked(int32_t userID) {
        auto appearance = std::make_shared<Model::UserAppearance>();
        FieldOf<int32_t>(*appearance, "userID") = userID;
        return std::make_shared<Model::UserBlockInfo>(appearance);
    }

    std::shared_ptr<Model::User> user;
    std::vector<int32_t> rewards;
};

// The answer false means the account was bound: ID, type and gift are applied. The answer true
// means a restart, and the player stays as he was.
TEST_F(AccountTest, BindingBindsTheAccountWithItsGiftOnceOrRestarts) {
    int updates = 0;
    Account().UpdateAccountPopup.Add([&](void*, EventArgs<>&) { ++updates; });
    const int32_t goldBefore = user->Inventory().GetFreeGold();

    Account().ConnectOrChange("kv-77", "token", Model::AccountType::Facebook);
    const auto call = front->Last();
    EXPECT_EQ(call.route, Routes::Account::ConnectOrChange.Name);
    EXPECT_EQ(call.Arg<std::string>(0), "kv-77");
    EXPECT_EQ(call.Arg<int32_t>(2), 1) << "the account type travels as its number";
    front->Reply(call, std::any(false));
    Frame();
    EXPECT_EQ(user->Account().Kvsn(), std::optional<std::string>("kv-77"));
    EXPECT_EQ(user->Account().AccountType(), Model::AccountType::Facebook);
    EXPECT_EQ(rewards, std::vector<int32_t>{500});
    // Compared with the balance before the call, so the check doesn't depend on the gold the built
    // player starts with.
    EXPECT_EQ(user->Inventory().GetFreeGold(), goldBefore + 500);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(shown.restarts, 0);

    // A second binding answered with true: the restart count goes from 0 to 1, while the single
    // gift, the gold and the ID kv-77 stay.
    Account().ConnectOrChange("kv-78", "token", Model::AccountType::Twitter);
    front->Reply(front->Last(), std::any(true));
    Frame();
    EXPECT_EQ(shown.restarts, 1);
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_EQ(user->Inventory().GetFreeGold(), goldBefore + 500);
    EXPECT_EQ(user->Account().Kvsn(), std::optional<std::string>("kv-77"));
}

TEST_F(AccountTest, TheBlockListTakesTheAnswerAndRefusesAUserAlreadyOnIt) {
    std::vector<std::shared_ptr<Model::UserBlockInfo>> called;
    Account().AddBlockUser(7, [&](auto info) { called.push_back(info); });
    EXPECT_EQ(front->Last().route, Routes::Account::AddBlockUser.Name);
    EXPECT_EQ(front->Last().Arg<int32_t>(0), 7);
    const auto blocked = Blocked(7);
    front->Reply(front->Last(), std::any(blocked));
    Frame();
    ASSERT_EQ(called.size(), 1u);
    EXPECT_EQ(called[0], blocked);
    EXPECT_TRUE(user->Preference().BlockedUsers().ContainsKey(7));

    Account().AddBlockUser(7, [&](auto info) { called.push_back(info); });
    // A second entry for user 7, equal in ID but a different object from the first.
    front->Reply(front->Last(), std::any(Blocked(7)));
    try {
        // The refusal is thrown while the answer is handled, so it comes out of the frame and not
        // out of AddBlockUser or Reply.
        Frame();
        ADD_FAILURE() << "a user already blocked is refused";
    } catch (const SkarvoException& error) {
        EXPECT_EQ(error.Code(), ExceptionCode::GeneralInvalidUserID);
    }
    // The refused answer never reached the callback, and the pointer check below shows that the
    // first entry was not replaced.
    EXPECT_EQ(called.size(), 1u);
    EXPECT_EQ(user->Preference().BlockedUsers()[7], blocked);

    // Removal waits for no answer: the list has already changed with neither a reply nor a frame
    // in between.
    Account().RemoveBlockUser(7);
    EXPECT_EQ(front->Last().route, Routes::Account::RemoveBlockUser.Name);
    EXPECT_FALSE(front->Last().request) << "a send";
    EXPECT_FALSE(user->Preference().BlockedUsers().ContainsKey(7));
}

TEST_F(AccountTest, TheTutorialsPhaseAndEndReachThePlayerAndTheScene) {
    Account().ChangeToturialPhase(4);
    EXPECT_EQ(front->Last().route, Routes::Account::ChangeTutorialPhase.Name);
    // The phase changes as soon as the call is made, whereas the tutorial's end below takes effect
    // with its answer.
    EXPECT_EQ(user->General().TutorialPhase(), 4);

    int sceneTold = 0;
    game->Hooks().CompleteTutorial = [&] { ++sceneTold; };
    Account().ComplteTutorial();
    EXPECT_EQ(front->Last().route, Routes::Account::CompleteTutorial.Name);
    // The answer carries the castle's location, which must reach the player's world data; the
    // scene's hook is told once.
    front->Reply(front->Last(), std::any(Model::World::Coordinate(321, 654)));
    Frame();
    EXPECT_EQ(user->World().CityLocation(), Model::World::Coordinate(321, 654));
    EXPECT_EQ(sceneTold, 1);
}

TEST_F(AccountTest, ListAnswersReachTheCallbackAndAnythingElseGivesNone) {
    using Appearances = AccountController::UserAppearances;
    std::vector<std::shared_ptr<Appearances>> found;
    Account().SearchUserAppearances("Mor", [&](auto list) { found.push_back(list); });
    EXPECT_EQ(front->Last().route, Routes::Account::SearchUserAppearances.Name);
    EXPECT_EQ(front->Last().Arg<std::string>(0), "Mor");
    auto list = std::make_shared<Appearances>(Appearances{std::make_shared<Model::UserAppearance>()});
    front->Reply(front->Last(), std::any(list));
    // The same search again, this time answered with a bool instead of a list. Both answers are
    // handled in one frame, in the order given.
    Account().SearchUserAppearances("Mor", [&](auto answer) { found.push_back(answer); });
    front->Reply(front->Last(), std::any(true));
    Frame();
    // Stops the test here on a wrong count, since the lines below index both entries.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], list);
    // An answer of another type still calls the callback, with null, so callers must be ready for
    // it.
    EXPECT_EQ(found[1], nullptr);

    std::shared_ptr<AccountController::ServerInfos> servers;
    Account().GetServerList([&](auto answer) { servers = answer; });
    EXPECT_EQ(front->Last().route, Routes::Account::GetServerList.Name);
    front->Reply(front->Last(), std::any(std::make_shared<AccountController::ServerInfos>(
                                    AccountController::ServerInfos{std::make_shared<Model::ServerInfo>()})));
    Frame();
    ASSERT_TRUE(servers);
    EXPECT_EQ(servers->size(), 1u);
}

TEST_F(AccountTest, AddedCashIsSentThenDepositedAsFreeGoldAndShown) {
    int refreshes = 0;
    game->Hooks().UpdateResource = [&] { ++refreshes; };
    const int32_t freeBefore = user->Inventory().GetFreeGold();
    const int32_t paidBefore = user->Inventory().GetPaidGold();
    Account().DevAddCash(250);
    const auto call = front->Last();
    EXPECT_EQ(call.route, Routes::Account::AddCash.Name);
    EXPECT_EQ(call.Arg<int32_t>(0), 250);
    // The gold is there without any reply: 250 goes to the free balance, the paid one is
    // unchanged, and the resource display is refreshed once.
    EXPECT_EQ(user->Inventory().GetFreeGold(), freeBefore + 250);
    EXPECT_EQ(user->Inventory().GetPaidGold(), paidBefore);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(AccountTest, OperationsOnThePlayerNeedALoggedInPlayer) {
    // The hub keeps the player across restarts; before any login there is none. A fresh hook stands
    // for that here.
    auto saved = game->Hooks().CurrentUser;
    game->Hooks().CurrentUser = [] { return std::shared_ptr<Model::User>(); };
    // Drops the calls recorded so far, so that the empty check below speaks only for the three
    // operations here.
    front->Clear();
    EXPECT_THROW(Account().ChangeToturialPhase(2), InvalidOperationException);
    EXPECT_THROW(Account().RemoveBlockUser(2), InvalidOperationException);
    EXPECT_THROW(Account().DevAddCash(1), InvalidOperationException);
    EXPECT_TRUE(front->Calls().empty()) << "nothing is sent";
    // EXPECT checks don't end the test, so the hook is put back before TearDown even when one of
    // them fails.
    game->Hooks().CurrentUser = saved;
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

/*
 * Exercises a user's account together with the general and preference components: the last
 * country, disabling with and without abandoning, detaching the serial, and the values a new user
 * starts with. The fixture gives its tests an active user with serial "X" and name "N", so a value
 * that moves to its old slot can be recognised there. The starting values test builds a bare User
 * instead, because it needs the state before any setup.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/LanguageCode.h"
#include "model/user/User.h"
#include "model/user/UserAccountComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model {
namespace {

class UserAccountComponentTest : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture object for each test, so the user is already built when this
    // runs and no test sees the changes of another.
    void SetUp() override {
        account().SetActive(true);
        account().SetKvsn("X");
        user->General().SetName("N");
    }
    UserComponents::UserAccountComponent& account() { return user->Account(); }

    std::shared_ptr<User> user = Testing::UserBuilder().Build();
};

TEST_F(UserAccountComponentTest, LastLoggedInCountryIgnoresNoneAndEmpty) {
    account().SetLastLoggedInCountry("KR");
    EXPECT_EQ("KR", account().LastLoggedInCountry());
    account().SetLastLoggedInCountry("");
    account().SetLastLoggedInCountry(std::nullopt);
    EXPECT_EQ("KR", account().LastLoggedInCountry());
    account().SetLastLoggedInCountry("US");
    EXPECT_EQ("US", account().LastLoggedInCountry());
}

TEST_F(UserAccountComponentTest, AbandonMovesSerialAndName) {
    account().Disable(true);
    EXPECT_FALSE(account().Active());
    EXPECT_FALSE(User::Valid(user));
    EXPECT_EQ(std::nullopt, account().Kvsn());
    EXPECT_EQ("X", account().OldKvsn());
    EXPECT_EQ(std::nullopt, user->General().Name());
    EXPECT_EQ("N", user->General().OldName());

    // Already inactive: nothing more happens.
    account().SetKvsn("Y");
    user->General().SetName("M");
    account().Disable(true);
    EXPECT_EQ("Y", account().Kvsn());
    // A second move would have put "Y" here and lost the serial saved by the first.
    EXPECT_EQ("X", account().OldKvsn());
    EXPECT_EQ("M", user->General().Name());
}

TEST_F(UserAccountComponentTest, DisableWithoutAbandonOnlyDeactivates) {
    account().Disable(false);
    EXPECT_FALSE(account().Active());
    EXPECT_EQ("X", account().Kvsn());
    EXPECT_EQ(std::nullopt, account().OldKvsn());
    EXPECT_EQ("N", user->General().Name());
}

TEST_F(UserAccountComponentTest, DetachWithoutSerialKeepsTheOldOne) {
    account().DetachKvsn();
    // The second call finds no serial. Copying that absence would wipe the "X" saved by the first
    // call.
    account().DetachKvsn();
    EXPECT_EQ(std::nullopt, account().Kvsn());
    EXPECT_EQ("X", account().OldKvsn());
}

TEST(UserStartingValuesTest, AccountAndPreferences) {
    const auto fresh = std::make_shared<User>();
    EXPECT_FALSE(User::Valid(fresh));
    // The cast gives the null a raw pointer type, so this checks the pointer form of the call, not
    // the shared_ptr one used above.
    EXPECT_FALSE(User::Valid(static_cast<const User*>(nullptr)));

    fresh->Account().SetStartingValues();
    fresh->Preference().SetStartingValues();
    EXPECT_TRUE(User::Valid(fresh));
    EXPECT_EQ(std::string(), fresh->Account().LastLoggedInCountry());

    const auto& preference = fresh->Preference();
    EXPECT_EQ(Localization::LanguageCode::English, preference.LanguageCode());
    EXPECT_TRUE(preference.EntirePush());
    for (const bool on : {preference.IsRallyPush(), preference.IsScoutPush(), preference.IsBattlePush(),
                          preference.IsAlliancePush(), preference.IsHolywarPush(),
                          preference.IsBuildingPush(), preference.IsResearchPush(), preference.IsTroopPush(),
                          preference.IsGatherPush(), preference.IsStaminaPush(), preference.IsEquipmentPush(),
                          preference.IsHeroPush(), preference.IsShieldPush(), preference.IsBattleNumber()}) {
        EXPECT_TRUE(on);
    }
    EXPECT_EQ(1, preference.BattleNumValue());
}

} // namespace
} // namespace Tarnwick::Skarvo::Model

/*
 * Checks the user's preferences, which are bookmarks, push switches and blocked users, along with
 * the time stamp of a block entry and the owner link of the mail component. The preference
 * component is used alone, without a user, and is changed through its setters and read back
 * through its getters. Bookmarks and blocked users are both kept by key but treat duplicates
 * differently: a second bookmark on a tile replaces the first, while blocking the same user twice
 * throws.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/StandardExceptions.h"
#include "model/common/UserAppearance.h"
#include "model/user/BookMarkData.h"
#include "model/user/User.h"
#include "model/user/UserBlockInfo.h"
#include "model/user/UserMailComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "tests/support/PinnedClock.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model {
namespace {

using UserComponents::UserPreferenceComponent;

// The id inside the appearance is what the block list uses as its key, so nothing else needs
// filling in. The fixed time keeps the game clock out of these tests.
std::shared_ptr<UserBlockInfo> Blocked(int32_t userID) {
    auto appearance = std::make_shared<UserAppearance>();
    appearance->userID = userID;
    return std::make_shared<UserBlockInfo>(appearance, DateTime(2026, 1, 1));
}

TEST(UserPreferenceComponentTest, StartsEmptyAndOff) {
    const UserPreferenceComponent preference;
    EXPECT_EQ(Localization::LanguageCode::None, preference.LanguageCode());
    EXPECT_EQ(0, preference.BlockedUsers().Count());
    EXPECT_EQ(0, preference.Bookmark().Count());
    EXPECT_FALSE(preference.EntirePush());
    EXPECT_FALSE(preference.IsShieldPush());
    EXPECT_EQ(0, preference.BattleNumValue());
}

TEST(UserPreferenceComponentTest, BookmarkPerTileReplaces) {
    UserPreferenceComponent preference;
    preference.SaveBookmark(BookMarkData{World::Coordinate(600, 45), "first", BookmarkType::Star});
    preference.SaveBookmark(BookMarkData{World::Coordinate(600, 45), "second", BookmarkType::Enemy});
    ASSERT_EQ(1, preference.Bookmark().Count());
    // The key packs the tile into one number, the first coordinate times 65536 plus the second:
    // 600 * 65536 + 45 = 39321645.
    const auto* saved = preference.Bookmark().TryGet(39'321'645);
    ASSERT_NE(nullptr, saved);
    EXPECT_EQ("second", saved->tagName);
    EXPECT_EQ(BookmarkType::Enemy, saved->tagIcon);

    // Removing a key that is not there is allowed and leaves the list as it was.
    preference.RemoveBookmark(1);
    EXPECT_EQ(1, preference.Bookmark().Count());
    preference.RemoveBookmark(39'321'645);
    EXPECT_EQ(0, preference.Bookmark().Count());
}

TEST(UserPreferenceComponentTest, GroupSwitches) {
    UserPreferenceComponent preference;
    // Pairs a group with the getter that must follow it, through a pointer to member, so one loop
    // can test the whole table. A new group with a switch needs a row here to be covered.
    const struct {
        SettingGroupTrait group;
        bool (UserPreferenceComponent::*read)() const;
    } switches[] = {
        {SettingGroupTrait::Rally, &UserPreferenceComponent::IsRallyPush},
        {SettingGroupTrait::Scout, &UserPreferenceComponent::IsScoutPush},
        {SettingGroupTrait::Battle, &UserPreferenceComponent::IsBattlePush},
        {SettingGroupTrait::Alliance, &UserPreferenceComponent::IsAlliancePush},
        {SettingGroupTrait::Holywar, &UserPreferenceComponent::IsHolywarPush},
        {SettingGroupTrait::Building, &UserPreferenceComponent::IsBuildingPush},
        {SettingGroupTrait::Research, &UserPreferenceComponent::IsResearchPush},
        {SettingGroupTrait::Troop, &UserPreferenceComponent::IsTroopPush},
        {SettingGroupTrait::Gather, &UserPreferenceComponent::IsGatherPush},
        {SettingGroupTrait::Stamina, &UserPreferenceComponent::IsStaminaPush},
        {SettingGroupTrait::Equipment, &UserPreferenceComponent::IsEquipmentPush},
        {SettingGroupTrait::Hero, &UserPreferenceComponent::IsHeroPush},
        {SettingGroupTrait::BattleNumber, &UserPreferenceComponent::IsBattleNumber},
        {SettingGroupTrait::Shield, &UserPreferenceComponent::IsShieldPush},
    };
    for (const auto& entry : switches) {
        preference.SetGroupPush(entry.group, true);
        EXPECT_TRUE((preference.*entry.read)()) << static_cast<int>(entry.group);
        // Counts the switches that are on across the whole table. Exactly one may be, which
        // catches a group that also sets another group's switch.
        int32_t on = 0;
        for (const auto& other : switches)
            on += (preference.*other.read)() ? 1 : 0;
        EXPECT_EQ(1, on) << static_cast<int>(entry.group);
        // Switched off again before the next group, or the next count would be 2.
        preference.SetGroupPush(entry.group, false);
    }
    // Groups without a switch change nothing.
    UserPreferenceComponent all;
    // Every switch in the table is on after this, so a group that wrongly turned one off would
    // show in the loop below.
    all.SetStartingValues();
    for (const auto group :
         {SettingGroupTrait::Invalid, SettingGroupTrait::Auction, SettingGroupTrait::Dungeon}) {
        all.SetGroupPush(group, false);
    }
    for (const auto& entry : switches)
        EXPECT_TRUE((all.*entry.read)());
    all.SetEntirePush(false);
    all.SetBattleNumberValue(7);
    EXPECT_FALSE(all.EntirePush());
    EXPECT_EQ(7, all.BattleNumValue());
}

TEST(UserPreferenceComponentTest, BlockedUsersByIdInOrder) {
    UserPreferenceComponent preference;
    preference.AddBlockUser(Blocked(30));
    preference.AddBlockUser(Blocked(10));
    // Neither a repeated id nor an entry without an appearance may be added; both throw and the
    // count stays at 2.
    EXPECT_THROW(preference.AddBlockUser(Blocked(30)), ArgumentException);
    EXPECT_THROW(preference.AddBlockUser(std::make_shared<UserBlockInfo>()), ArgumentException);
    ASSERT_EQ(2, preference.BlockedUsers().Count());
    // Iteration goes by id, not by the order of adding: 10 comes first although 30 was blocked
    // before it.
    EXPECT_EQ(10, preference.BlockedUsers().begin()->first);

    preference.RemoveBlockUser(99);
    EXPECT_EQ(2, preference.BlockedUsers().Count());
    preference.RemoveBlockUser(10);
    EXPECT_FALSE(preference.BlockedUsers().ContainsKey(10));
    EXPECT_TRUE(preference.BlockedUsers().ContainsKey(30));
}

TEST(UserPreferenceComponentTest, BlockInfoTakesTheGameClock) {
    const DateTime now(2026, 5, 5, 8, 0, 0);
    const Testing::PinnedClock pinned([now] { return now; });
    // Without a time argument the entry takes the current game time, so the clock has to be pinned
    // before it is built.
    const UserBlockInfo info(std::make_shared<UserAppearance>());
    EXPECT_EQ(now, info.BlockTime());
}

TEST(UserMailComponentTest, HoldsOnlyItsOwner) {
    User user;
    UserComponents::UserMailComponent mail(user);
    mail.Setup();
    // Compares addresses: the component refers to the user it was given and does not hold a copy,
    // so the user must outlive it.
    EXPECT_EQ(&user, &mail.GetUser());
    EXPECT_FALSE(UserComponents::UserMailComponent().HasUser());
}

} // namespace
} // namespace Tarnwick::Skarvo::Model

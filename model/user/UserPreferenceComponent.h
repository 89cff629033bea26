#pragma once

#include <cstdint>
#include <memory>

#include "core/Dictionary.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "data/LanguageCode.h"
#include "data/SettingGroupTrait.h"
#include "model/user/BookMarkData.h"
#include "model/user/UserBlockInfo.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// The player's settings kept on the server: language, push switches, the battle-number option, map
// bookmarks and blocked users. Each change is mirrored to the server by its controller.
class UserPreferenceComponent : public UserComponent<UserPreferenceComponent> {
public:
    using BlockedUsersMap = SortedDictionary<int32_t, std::shared_ptr<UserBlockInfo>>;
    using BookmarkMap = Dictionary<int64_t, BookMarkData>;

    UserPreferenceComponent()
        : blockedUsers(std::make_shared<BlockedUsersMap>()), bookmark(std::make_shared<BookmarkMap>()) {}
    explicit UserPreferenceComponent(Model::User& owner) : UserPreferenceComponent() { user = &owner; }

    void Setup() {}
    // English, every switch on, battle number 1.
    void SetStartingValues();

    Localization::LanguageCode LanguageCode() const { return languageCode; }
    void SetLanguageCode(Localization::LanguageCode value) { languageCode = value; }
    ReadOnlySortedDictionary<int32_t, std::shared_ptr<UserBlockInfo>> BlockedUsers() const {
        return blockedUsers;
    }
    bool EntirePush() const { return entirePush; }
    // The bookmarks by packed tile coordinate.
    BookmarkMap& Bookmark() const { return *bookmark; }
    bool IsRallyPush() const { return isRallyPush; }
    bool IsScoutPush() const { return isScoutPush; }
    bool IsBattlePush() const { return isBattlePush; }
    bool IsAlliancePush() const { return isAlliancePush; }
    bool IsHolywarPush() const { return isHolywarPush; }
    bool IsBuildingPush() const { return isBuildingPush; }
    bool IsResearchPush() const { return isResearchPush; }
    bool IsTroopPush() const { return isTroopPush; }
    bool IsGatherPush() const { return isGatherPush; }
    bool IsStaminaPush() const { return isStaminaPush; }
    bool IsEquipmentPush() const { return isEquipmentPush; }
    bool IsHeroPush() const { return isHeroPush; }
    bool IsBattleNumber() const { return isBattleNumber; }
    int32_t BattleNumValue() const { return battleNumValue; }
    bool IsShieldPush() const { return isShieldPush; }

    // Filed under its appearance's user id; an id already blocked throws the map's duplicate-key error, and
    // an entry without an appearance throws ArgumentException.
    void AddBlockUser(std::shared_ptr<UserBlockInfo> info);
    void RemoveBlockUser(int32_t userID);

    void SetEntirePush(bool onoffPush) { entirePush = onoffPush; }
    void SetBattleNumberValue(int32_t value) { battleNumValue = value; }
    // Groups without a switch (Invalid, Auction, Dungeon) change nothing.
    void SetGroupPush(SettingGroupTrait groupTrait, bool value);

    // One bookmark per tile: a second one at the same tile replaces the first.
    void SaveBookmark(const BookMarkData& data);
    void RemoveBookmark(int64_t coordinateID);

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("languageCode", self.languageCode);
        v("blockedUsers", self.blockedUsers);
        v("entirePush", self.entirePush);
        v("bookmark", self.bookmark);
        v("isRallyPush", self.isRallyPush);
        v("isScoutPush", self.isScoutPush);
        v("isBattlePush", self.isBattlePush);
        v("isAlliancePush", self.isAlliancePush);
        v("isHolywarPush", self.isHolywarPush);
        v("isBuildingPush", self.isBuildingPush);
        v("isResearchPush", self.isResearchPush);
        v("isTroopPush", self.isTroopPush);
        v("isGatherPush", self.isGatherPush);
        v("isStaminaPush", self.isStaminaPush);
        v("isEquipmentPush", self.isEquipmentPush);
        v("isHeroPush", self.isHeroPush);
        v("isBattleNumber", self.isBattleNumber);
        v("battleNumValue", self.battleNumValue);
        v("isShieldPush", self.isShieldPush);
    }

    Localization::LanguageCode languageCode = Localization::LanguageCode::None;
    std::shared_ptr<BlockedUsersMap> blockedUsers;
    bool entirePush = false;
    std::shared_ptr<BookmarkMap> bookmark;
    bool isRallyPush = false;
    bool isScoutPush = false;
    bool isBattlePush = false;
    bool isAlliancePush = false;
    bool isHolywarPush = false;
    bool isBuildingPush = false;
    bool isResearchPush = false;
    bool isTroopPush = false;
    bool isGatherPush = false;
    bool isStaminaPush = false;
    bool isEquipmentPush = false;
    bool isHeroPush = false;
    bool isBattleNumber = false;
    int32_t battleNumValue = 0;
    bool isShieldPush = false;

private:
    bool* GroupSwitch(SettingGroupTrait groupTrait);
};

} // namespace Tarnwick::Skarvo::Model::UserComponents

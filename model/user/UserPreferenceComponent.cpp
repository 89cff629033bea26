/*
 * Changes the settings held in memory: starting values, blocked users, push switches and
 * bookmarks. SetGroupPush finds the field through GroupSwitch and writes to it through the
 * returned pointer. Blocking and unblocking also send a status report once the map has changed.
 * The entirePush flag stands apart: changing a group's switch neither reads nor alters it.
 */
#include "model/user/UserPreferenceComponent.h"

#include "core/StandardExceptions.h"
#include "model/user/UserTrailSink.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

void UserPreferenceComponent::SetStartingValues() {
    languageCode = Localization::LanguageCode::English;
    entirePush = true;
    // The list holds addresses so that the loop sets the members themselves; a new push switch has
    // to be added here and in GroupSwitch.
    for (bool* flag : {&isRallyPush, &isScoutPush, &isBattlePush, &isAlliancePush, &isHolywarPush,
                       &isBuildingPush, &isResearchPush, &isTroopPush, &isGatherPush, &isStaminaPush,
                       &isEquipmentPush, &isHeroPush, &isShieldPush}) {
        *flag = true;
    }
    isBattleNumber = true;
    battleNumValue = 1;
}

void UserPreferenceComponent::AddBlockUser(std::shared_ptr<UserBlockInfo> info) {
    if (!info || !info->UserAppearance()) throw ArgumentException("Invalid block info");
    // Taken before info is moved into the map, after which the pointer is empty.
    const int32_t userID = info->UserAppearance()->UserID();
    blockedUsers->Add(userID, std::move(info));
    // Comes after the insertion, so a duplicate id that throws there sends no report.
    UserTrailSink::Report().UserBanStatusChange("normal", "banned");
}

void UserPreferenceComponent::RemoveBlockUser(int32_t userID) {
    blockedUsers->Remove(userID);
    UserTrailSink::Report().UserBanStatusChange("banned", "normal");
}

// The pointer leads into this component and is valid just as long as it lives. Null stands for a
// group without a switch, which callers must check.
bool* UserPreferenceComponent::GroupSwitch(SettingGroupTrait groupTrait) {
    switch (groupTrait) {
    case SettingGroupTrait::Rally:
        return &isRallyPush;
    case SettingGroupTrait::Scout:
        return &isScoutPush;
    case SettingGroupTrait::Battle:
        return &isBattlePush;
    case SettingGroupTrait::Alliance:
        return &isAlliancePush;
    case SettingGroupTrait::Holywar:
        return &isHolywarPush;
    case SettingGroupTrait::Building:
        return &isBuildingPush;
    case SettingGroupTrait::Research:
        return &isResearchPush;
    case SettingGroupTrait::Troop:
        return &isTroopPush;
    case SettingGroupTrait::Gather:
        return &isGatherPush;
    case SettingGroupTrait::Stamina:
        return &isStaminaPush;
    case SettingGroupTrait::Equipment:
        return &isEquipmentPush;
    case SettingGroupTrait::Hero:
        return &isHeroPush;
    case SettingGroupTrait::BattleNumber:
        return &isBattleNumber;
    case SettingGroupTrait::Shield:
        return &isShieldPush;
    default:
        return nullptr;
    }
}

void UserPreferenceComponent::SetGroupPush(SettingGroupTrait groupTrait, bool value) {
    if (bool* flag = GroupSwitch(groupTrait)) *flag = value;
}

void UserPreferenceComponent::SaveBookmark(const BookMarkData& data) {
    // Filed under the bookmark's own key, which is the value RemoveBookmark needs to find it
    // again.
    bookmark->Set(data.Key(), data);
}

void UserPreferenceComponent::RemoveBookmark(int64_t coordinateID) {
    bookmark->Remove(coordinateID);
}

} // namespace Tarnwick::Skarvo::Model::UserComponents

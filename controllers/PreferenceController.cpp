/*
 * Every operation keeps one order: fetch the signed-in player's preferences, send the route, then
 * apply the same value to the local copy. A step that throws stops the ones after it, so a send
 * that fails that way leaves the local settings as they were. The local change therefore never
 * runs ahead of its request.
 */
#include "controllers/PreferenceController.h"

#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "core/StandardExceptions.h"
#include "core/StringHelper.h"
#include "model/user/BookMarkData.h"
#include "model/user/User.h"
#include "model/user/UserPreferenceComponent.h"
#include "net/codec/AuctionBookmarkCodecs.h"

namespace Tarnwick::Skarvo::Client::Controller {

Model::User& PreferenceController::User() const {
    return game.LoggedInUser();
}

// A bookmark without a tagName skips the length check. With the limit of 12, six characters above
// 127 just fit (6 x 2 = 12), while a seventh makes 14 and the call fails before the send.
void PreferenceController::SaveBookmark(const Model::BookMarkData& data) {
    auto& preference = User().Preference();
    // The server refuses a longer name; checked here so the local store never holds a bookmark the server
    // does not.
    if (data.tagName) StringHelper::CheckLegacyByteCount(*data.tagName, MaxBookmarkNameLength);
    Wire::Send(game.Net(), Routes::Preference::SaveBookmark, data);
    preference.SaveBookmark(data);
}

void PreferenceController::RemoveBookmark(int64_t coordinateID) {
    auto& preference = User().Preference();
    Wire::Send(game.Net(), Routes::Preference::RemoveBookmark, coordinateID);
    preference.RemoveBookmark(coordinateID);
}

void PreferenceController::SetEntirePush(bool isPush) {
    auto& preference = User().Preference();
    Wire::Send(game.Net(), Routes::Preference::SetEntirePush, isPush);
    preference.SetEntirePush(isPush);
}

void PreferenceController::SetGroupPush(Model::SettingGroupTrait groupTrait, bool value) {
    auto& preference = User().Preference();
    // An enumeration travels as its number.
    Wire::Send(game.Net(), Routes::Preference::SetGroupPush, static_cast<int32_t>(groupTrait), value);
    preference.SetGroupPush(groupTrait, value);
}

void PreferenceController::SetBattleNumberValue(int32_t value) {
    auto& preference = User().Preference();
    Wire::Send(game.Net(), Routes::Preference::SetBattleNumberValue, value);
    preference.SetBattleNumberValue(value);
}

} // namespace Tarnwick::Skarvo::Client::Controller

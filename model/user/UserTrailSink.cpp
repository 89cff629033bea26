/*
 * Routes the reports of the player rules to whichever sink is installed, or to a silent one that
 * ignores them. Report picks the target at each call from a single pointer, which Install sets and
 * Installed tests. Callers can therefore report unconditionally, without checking for a game log
 * first.
 */
#include "model/user/UserTrailSink.h"

namespace Tarnwick::Skarvo::Model {

namespace {

// Drops every report: the player rules with no game log installed.
class SilentTrailSink final : public UserTrailSink {
public:
    // Each override has an empty body, so reporting without a log has no effect on the player's
    // state. A new pure virtual in UserTrailSink needs one here as well, or this class becomes
    // abstract and `silent` no longer compiles.
    void Prepare(TrailEvent, User*) override {}
    void UserMainQuestComplete(User&, int32_t, const std::string&) override {}
    void UserIngameShopBuy(int32_t, int32_t, int32_t, IngameShopCurrencyTypes, IngameShopTypes) override {}
    void UserHappeningEvent(User&, const std::string&) override {}
    void UserStatPointGet(User&, int32_t, int32_t, const std::string&) override {}
    void UserSkillUpgrade(int32_t, int32_t, int32_t, int32_t) override {}
    void UserItemEquip(const EquipmentItem&) override {}
    void UserItemDequip(const EquipmentItem&) override {}
    void UserItemCreate(const std::string&, IdCounts, int32_t, int32_t, int32_t,
                        std::shared_ptr<const EquipmentItem>) override {}
    void UserLevelUp(User&, int32_t, int32_t) override {}
    void UserAddExp(User&, int32_t) override {}
    void UserMileageGet(int32_t, int32_t) override {}
    void UserMileageUse(int32_t, int32_t) override {}
    void UserCharacterCreate(const Hero&, const std::string&) override {}
    void CharTitleEquip(const Hero&, int32_t) override {}
    void CharLevelUp(const Hero&, int32_t, int32_t) override {}
    void CharItemEquip(User&, const Hero&, const std::string&, int32_t, int32_t) override {}
    void CharItemDequip(User&, const Hero&, const std::string&, int32_t, int32_t, int32_t) override {}
    void UserAddItem(User&, int32_t, int32_t) override {}
    void UserUseItem(User&, int32_t, int32_t) override {}
    void UserStackakbleItemChange(const Resource*, const Resource&, bool) override {}
    void UserStackakbleItemChange(ResourceType, int32_t, int32_t) override {}
    void UserBanStatusChange(const std::string&, const std::string&) override {}
    void UserLoginReward(User&, int32_t) override {}
    void UserVIPPoinGet(User&, int32_t, int32_t) override {}
    void UserVIPLevelUp(User&, int32_t, const std::string&) override {}
    void UserVIPActivation(User&, TimeSpan, DateTime, const std::string&) override {}
};

SilentTrailSink silent;
// Constant-initialised: a sink installed by another unit's start-up code is never overwritten.
constinit UserTrailSink* installed = nullptr;

} // namespace

UserTrailSink& UserTrailSink::Report() {
    // Chosen anew at each call: a reference kept by a caller does not follow a later Install.
    return installed ? *installed : silent;
}

void UserTrailSink::Install(UserTrailSink* sink) {
    // Only the pointer is kept and nothing is deleted here. A second sink replaces the first
    // instead of joining it.
    installed = sink;
}

bool UserTrailSink::Installed() {
    return installed != nullptr;
}

} // namespace Tarnwick::Skarvo::Model

/*
 * Turns accepted divine-power answers into changes of the player's local state and keeps a list of
 * skills that cool down with charges left. Each request waits for the server's flag, changes the
 * model only when it is true, and then runs the caller's callback. An accepted use goes through
 * ProcessCommonUseSkill, which applies the shared rule before the handler decides whether to
 * follow the skill. Once Apply has run, the hub's updates call Check, which drops entries that are
 * over and raises FinishSkill for them. The two notices spend a charge or book the outcome of a
 * purge.
 */
#include "controllers/DivinePowerController.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/scenes/SceneHelper.h"
#include "app/sound/SoundManager.h"
#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "core/Logger.h"
#include "data/Building.h"
#include "data/DivinePower.h"
#include "data/DivinePowerSkill.h"
#include "data/DivinePowerSkillTier.h"
#include "data/DivinePowerSubSkill.h"
#include "data/Modifier.h"
#include "data/ModifierTrait.h"
#include "data/Reward.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "data/Troop.h"
#include "data/TroopCategory.h"
#include "data/TroopTrait.h"
#include "model/records/ServerRecords.h"
#include "model/user/DivinePowerUse.h"
#include "model/user/GameStatistics.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserDivinePowerComponent.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserResearchComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserTreatmentComponent.h"
#include "net/codec/CityQueueCodecs.h"

namespace Tarnwick::Skarvo::Client::Controller {

using Model::DivinePowerSkillTrait;
using Model::ModifierTrait;
using Model::UserComponents::DivinePowerLearnSkillStatus;
using Model::UserComponents::DivinePowerUseSkillState;

namespace {
// "hh:mm:ss" of whole seconds, the short duration of the log lines.
std::string SimpleTime(int64_t seconds) {
    // A negative duration prints as 00:00:00. For 3725 seconds the parts are 3725 / 3600 = 1, 62 %
    // 60 = 2 and 3725 % 60 = 5, so 01:02:05. Hours do not wrap at a day: 90000 gives 25:00:00.
    if (seconds < 0) seconds = 0;
    // Even the largest int64 value needs only 16 hour digits, six more characters and the
    // terminator, 23 in all.
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}
} // namespace

// Both notice handlers hold this pointer, so the controller must outlive their registration with
// the net.
DivinePowerController::DivinePowerController(GameController& game) : game(game) {
    // The handler ignores calls while it has no owner, so the link is set before a Used notice can
    // arrive.
    skillHandler.SetController(this);
    Wire::Register(game.Net(), Notices::DivinePower::Used,
                   [this](int32_t skillID) { skillHandler.Used(skillID); });
    Wire::Register(
        game.Net(), Notices::DivinePower::KilledMonsters,
        [this](const std::shared_ptr<Model::DivinePowerPurgeResult>& result) { OnPurgeResult(result); });
}

// The list is rebuilt at each login, because ids followed for an earlier session would otherwise
// be judged against the new user's use records.
void DivinePowerController::Apply() {
    skillHandler.SetController(this);
    skillHandler.SetupSkills();
    // The per-frame check is one of the hub's update actions; a second login reuses it.
    if (applied) return;
    applied = true;
    game.AddUpdateAction([this] { skillHandler.Check(); });
}

void DivinePowerController::RequestResetAll(Callback callback) {
    auto request = Wire::Request(game.Net(), Routes::DivinePower::ResetAll);
    Wire::OnComplete<bool>(request,
                           [this, callback = Wire::Caller(request, std::move(callback))](bool accepted) {
                               // The reset comes before the callback, so the caller already sees
                               // the emptied skill tree. The resource view is refreshed after a
                               // refusal too.
                               if (accepted) game.LoggedInUser().DivinePower().Reset();
                               if (callback) callback(accepted);
                               SceneHelper::Content::UpdateResource();
                           });
}

void DivinePowerController::RequestLearnSkill(int32_t skillID, Callback callback) {
    auto request = Wire::Request(game.Net(), Routes::DivinePower::LearnSkill, skillID);
    Wire::OnComplete<bool>(
        request, [this, skillID, callback = Wire::Caller(request, std::move(callback))](bool accepted) {
            // A refusal leaves the tree as it was; the callback still runs and gets false.
            if (accepted) {
                game.LoggedInUser().DivinePower().LearnSkill(skillID);
                SceneHelper::Content::UpdateProfile();
            }
            if (callback) callback(accepted);
        });
}

void DivinePowerController::RequestLearnSubSkill(int32_t subSkillID, Callback callback) {
    auto request = Wire::Request(game.Net(), Routes::DivinePower::LearnSubSkill, subSkillID);
    Wire::OnComplete<bool>(
        request, [this, subSkillID, callback = Wire::Caller(request, std::move(callback))](bool accepted) {
            if (accepted) {
                auto& powers = game.LoggedInUser().DivinePower();
                // One route serves both the first point and each later one, so the local status
                // decides which change to make. It is read when the answer arrives, not when the
                // request was sent. In another state the model stays as it is, although the
                // callback still gets true.
                switch (powers.GetLearnSubSkillStatus(subSkillID)) {
                case DivinePowerLearnSkillStatus::Enhanceable:
                    powers.EnhanceSubSkill(subSkillID, 1);
                    SceneHelper::Content::UpdateProfile();
                    break;
                case DivinePowerLearnSkillStatus::Learnable:
                    powers.LearnSubSkill(subSkillID);
                    SceneHelper::Content::UpdateProfile();
                    break;
                default:
                    break;
                }
            }
            if (callback) callback(accepted);
        });
}

void DivinePowerController::RequestMaxLevelSubSkill(int32_t subSkillID, Callback callback) {
    auto request = Wire::Request(game.Net(), Routes::DivinePower::MaxLevelSubSkill, subSkillID);
    Wire::OnComplete<bool>(
        request, [this, subSkillID, callback = Wire::Caller(request, std::move(callback))](bool accepted) {
            if (accepted) {
                auto& powers = game.LoggedInUser().DivinePower();
                const auto subSkill = Model::DivinePower::GetSubSkill(subSkillID);
                // -1 means that there is nothing to raise: an unknown sub-skill, or one that is
                // neither learnable nor enhanceable. It has to differ from 0, which passes the
                // test below.
                int32_t levels = -1;
                if (subSkill) {
                    switch (powers.GetLearnSubSkillStatus(subSkillID)) {
                    case DivinePowerLearnSkillStatus::Enhanceable: {
                        // A sub-skill without a stored level counts as level 0.
                        const int32_t* level = powers.SubSkills().TryGet(subSkillID);
                        levels = subSkill->MaxPoint() - (level ? *level : 0);
                        break;
                    }
                    case DivinePowerLearnSkillStatus::Learnable:
                        levels = subSkill->MaxPoint();
                        break;
                    default:
                        break;
                    }
                }
                if (levels >= 0) {
                    // The raise is capped by the points still free. With a maximum of 10 and a
                    // level of 4, six levels are missing; if three points remain, min(3, 6) raises
                    // it by three.
                    powers.MaxLevelSubSkill(subSkillID, std::min(powers.RemainPoint(), levels));
                    SceneHelper::Content::UpdateProfile();
                }
            }
            if (callback) callback(accepted);
        });
}

void DivinePowerController::RequestEquipSkill(int32_t tableIndex, int32_t slotIndex, int32_t skillID,
                                              Callback callback) {
    auto request = Wire::Request(game.Net(), Routes::DivinePower::EquipSkill, tableIndex, slotIndex, skillID);
    Wire::OnComplete<bool>(request, [this, tableIndex, slotIndex, skillID,
                                     callback = Wire::Caller(request, std::move(callback))](bool accepted) {
        // The slot changes only on acceptance, and before the callback, so a view redrawn there
        // shows the new skill.
        if (accepted) game.LoggedInUser().DivinePower().EquipSkill(tableIndex, slotIndex, skillID);
        if (callback) callback(accepted);
    });
}

void DivinePowerController::RequestUseSkill(int32_t skillID, UseCallback callback) {
    auto request = Wire::Request(game.Net(), Routes::DivinePower::UseSkill, skillID);
    Wire::OnComplete<bool>(
        request, [this, skillID, callback = Wire::Caller(request, std::move(callback))](bool accepted) {
            // Stays null on a refusal, and also after an accepted use that brings no reward, so
            // the callback must go by the flag and not by the pointer.
            std::shared_ptr<const Model::Reward> reward;
            if (accepted) reward = ProcessCommonUseSkill(skillID);
            if (callback) callback(accepted, reward);
        });
}

bool DivinePowerController::GetSkillFactors(int32_t skillID, int32_t& activeChance, int32_t& cooltime) const {
    return Model::GetDivinePowerFactors(game.LoggedInUser(), skillID, activeChance, cooltime);
}

// Applies one accepted use on this side. An unknown skill is logged and changes nothing. The rule
// must run before the handler is asked, because Regist and the last check read the cool-down and
// charges as they stand after the use.
std::shared_ptr<const Model::Reward> DivinePowerController::ProcessCommonUseSkill(int32_t skillID) {
    const auto skill = Model::DivinePower::GetSkill(skillID);
    if (!skill) {
        Logger::Warning("A use of the unknown divine-power skill {0} was accepted", {FormatArg(skillID)});
        return nullptr;
    }
    auto& powers = game.LoggedInUser().DivinePower();
    // The rule the server's copy follows too; this side adds the sound, the views and the followed skill.
    auto reward = Model::UseDivinePower(game.LoggedInUser(), skillID, ShortenQueue);
    if (!skill->UseSound().empty()) SoundManager::Instance()->Play2DEffectPop(skill->UseSound(), 1.0f);

    // These traits are offered to the handler whatever their charge count; Regist itself turns
    // away a skill that is not cooling down or has no charge left. The branches differ only in the
    // view they refresh.
    switch (skill->Trait()) {
    case DivinePowerSkillTrait::WildGrowth:
        skillHandler.Regist(skillID, false);
        SceneHelper::Content::UpdateResource();
        break;
    case DivinePowerSkillTrait::SummonTroops:
        skillHandler.Regist(skillID, false);
        SceneHelper::Content::UpdateProfile();
        break;
    case DivinePowerSkillTrait::TimeControl:
    case DivinePowerSkillTrait::MassTeleport:
    case DivinePowerSkillTrait::Purge:
        skillHandler.Regist(skillID, false);
        break;
    default:
        break;
    }
    const auto* info = powers.UsedInfos().TryGet(skillID);
    // A skill with more than one charge is offered whatever its trait. A purge with three charges
    // left is therefore entered twice, once by the switch and once here, and each entry later
    // raises its own FinishSkill.
    if (info && *info && (*info)->ActiveChance() > 1) skillHandler.Regist(skillID, false);
    return reward;
}

// Books a purge whose amounts the server has already settled. Items, stamina and experience are
// applied first, so the popup and the refreshed views show the state after the gain.
void DivinePowerController::OnPurgeResult(const std::shared_ptr<Model::DivinePowerPurgeResult>& result) {
    if (!result) {
        Logger::Warning("A purge result without a body is ignored", {});
        return;
    }
    auto& user = game.LoggedInUser();
    auto& inventory = user.Inventory();
    Model::Reward::ItemMap items;
    for (const auto& [itemID, count] : result->RewardItems()) {
        inventory.AddItem(itemID, count);
        // The same counts are gathered a second time for the popup; the inventory has already
        // received them.
        items.Set(itemID, count);
    }
    user.General().DecreaseStamina(result->DecreasedStamina);
    user.General().AddExp(result->LordExp);
    // This chooses only the message: below one point of stamina the player gets a toast instead of
    // the reward popup. Whatever the result carried has been booked above in both cases.
    if (result->DecreasedStamina < 1) {
        if (game.Presenter().ShowToast)
            game.Presenter().ShowToast(
                Model::ToastTrait::ComingSoon,
                Localization::Translator::Get("$$스테미너가 부족하여 얻은 리워드 없음."), std::string(), 0);
    } else {
        auto reward = std::make_shared<Model::Reward>(items);
        reward->SetLordXP(result->LordExp);
        if (game.Presenter().CreateRewardPopup)
            game.Presenter().CreateRewardPopup("Reward", reward, std::string(), 0);
    }
    // Both views and the scene are told on either branch, since the model may have changed even
    // when no popup was shown.
    SceneHelper::Content::UpdateResource();
    SceneHelper::Content::UpdateProfile();
    SceneHelper::DivinePower::PurgeResult(result);
}

// ---- SkillHandler ----

void DivinePowerController::SkillHandler::SetupSkills() {
    // Clearing comes before the checks, so without a user the list ends up empty instead of
    // keeping old ids.
    targetSkills.clear();
    if (!controller) return;
    const auto& user = controller->game.CurrentUser();
    if (!user) return;
    for (const auto& [skillID, info] : user->DivinePower().UsedInfos())
        Regist(skillID, false);
}

void DivinePowerController::SkillHandler::Regist(int32_t skillID, bool useImmy) {
    if (!controller) return;
    // The charge goes first, so the test below sees the lowered count: a skill with one charge
    // drops to 0 and is not followed.
    if (useImmy) Used(skillID);
    const auto& powers = controller->game.LoggedInUser().DivinePower();
    double remain = 0;
    if (powers.GetUseSkillStatus(skillID, remain) != DivinePowerUseSkillState::CoolingTime) return;
    const auto* info = powers.UsedInfos().TryGet(skillID);
    // A missing record and a stored null pointer are treated alike, as nothing to follow.
    if (!info || !*info || (*info)->ActiveChance() < 1) return;
    // There is no test for an id already in the list, so a second call adds a second entry.
    targetSkills.push_back(skillID);
    Logger::Info("[ {0} ] added targetSkill. notify after {1}.",
                 {FormatArg(skillID), FormatArg(SimpleTime(static_cast<int64_t>(remain)))});
}

// Lowers only the count in the use record and leaves the followed list alone. When the last charge
// goes, the next Check finds fewer than one and drops the skill.
void DivinePowerController::SkillHandler::Used(int32_t skillID) {
    if (!controller) return;
    auto& powers = controller->game.LoggedInUser().DivinePower();
    const auto* info = powers.UsedInfos().TryGet(skillID);
    if (!info || !*info) {
        Logger::Warning("A spent charge of the divine-power skill {0}, which has no use record, is ignored",
                        {FormatArg(skillID)});
        return;
    }
    powers.UseSkillChance(skillID);
}

void DivinePowerController::SkillHandler::Check() {
    if (!controller || targetSkills.empty()) return;
    const auto& user = controller->game.CurrentUser();
    if (!user) return;
    const auto& powers = user->DivinePower();
    // The finished ids are gathered first, because RemoveAndPush erases from targetSkills and
    // would invalidate the loop that walks it.
    std::vector<int32_t> over;
    for (int32_t skillID : targetSkills) {
        double remain = 0;
        const auto* info = powers.UsedInfos().TryGet(skillID);
        // Any one of these ends the following: the cool-down is over, the use record is gone, or
        // no charge is left.
        if (powers.GetUseSkillStatus(skillID, remain) != DivinePowerUseSkillState::CoolingTime || !info ||
            !*info || (*info)->ActiveChance() < 1)
            over.push_back(skillID);
    }
    // An id entered twice is gathered twice, and each call removes one entry: 7, 7, 9 with 7
    // finished leaves only 9 and raises two events.
    for (int32_t skillID : over)
        RemoveAndPush(skillID);
}

void DivinePowerController::SkillHandler::RemoveAndPush(int32_t skillID) {
    const auto found = std::find(targetSkills.begin(), targetSkills.end(), skillID);
    // An id that has left the list in the meantime raises no event.
    if (found == targetSkills.end()) return;
    Logger::Info("[ {0} ] removed targetSkill.", {FormatArg(skillID)});
    // Erased before the event, so a listener that reads the list or follows the skill again no
    // longer meets the old entry.
    targetSkills.erase(found);
    SceneHelper::DivinePower::FinishSkill(skillID);
}

} // namespace Tarnwick::Skarvo::Client::Controller

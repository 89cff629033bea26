/*
 * Answers the client's requests about the lord: his divine powers, icon, name, talents, health,
 * bleeding and level rewards; it also readies the lord of a returning sample player. Every handler
 * runs inside `guarded`, which finds the player's copy, brings its clock forward and turns
 * exceptions into refusals. Within a handler the checks come first, then the payment if there is
 * one, then the change, because nothing undoes a change once it is made. Divine power steps and
 * the rename answer true, the level reward answers a list of items, and the other lord steps
 * answer without a value.
 */
#include "tools/localserver/LocalLordRoutes.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "core/StringHelper.h"
#include "core/TimeHelper.h"
#include "data/DivinePower.h"
#include "data/DivinePowerSkill.h"
#include "data/DivinePowerSubSkill.h"
#include "data/Item.h"
#include "data/MagicValue.h"
#include "data/ModifierTrait.h"
#include "data/Player.h"
#include "data/Prerequisite.h"
#include "data/Talent.h"
#include "model/user/CityQueue.h"
#include "model/user/DivinePowerUse.h"
#include "model/user/LordRename.h"
#include "model/user/TalentExhibit.h"
#include "model/user/User.h"
#include "model/user/UserDivinePowerComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserTalentComponent.h"
#include "net/connection/Routes.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalRouteValues.h"

namespace Tarnwick::Skarvo::Tools {

namespace {

using Model::UserComponents::DivinePowerLearnSkillStatus;
using Model::UserComponents::DivinePowerUseSkillState;
using RouteValues::Arg;
using RouteValues::Body;
using RouteValues::Refused;
using RouteValues::Required;

using Handler = std::function<ServerReply(Model::User&, const ReceivedRequest&)>;
// The shortcut bar's tables.
constexpr int32_t EquipTableCount = 3;

// The callers here pass true only; a step that is turned down goes out through Refused with a code
// instead of a false.
ServerReply Answer(bool accepted) {
    return ServerReply::Value(Body(accepted));
}

// Throws before any gold is taken, and `guarded` turns the exception into the refusal the client
// gets. Call it ahead of the change it pays for, so that a player who is short keeps his state.
// Gold equal to the price is enough: at a price of 100, 100 passes and 99 is refused.
void PayGold(Model::User& player, int32_t price) {
    if (player.Inventory().Gold() < price) throw SkarvoException(ExceptionCode::GeneralInsufficientCash);
    player.Inventory().PayGold(price, false, true);
}

// Why a skill or sub-skill the client asked to learn cannot be: its tree's points are not spent far enough,
// it stands at its last level, or it is no skill of the tree.
ExceptionCode LearnRefusal(DivinePowerLearnSkillStatus status) {
    // Meant for a status the caller has already turned down. Enhanceable shares the code of
    // MaxPoint because it gets here only from the LearnSkill route, which takes nothing but
    // Learnable; both sub-skill routes accept Enhanceable and go on with it.
    switch (status) {
    case DivinePowerLearnSkillStatus::Insufficient:
        return ExceptionCode::DivinePowerSkillInsufficient;
    case DivinePowerLearnSkillStatus::Enhanceable:
    case DivinePowerLearnSkillStatus::MaxPoint:
        return ExceptionCode::DivinePowerSkillMaxPoint;
    default:
        return ExceptionCode::DivinePowerSkillInvalid;
    }
}

} // namespace

void InstallLordRoutes(LocalGameServer& server) {
    // The installed routes hold this plain pointer for as long as they can be called, so the
    // server has to outlive them and stay at the same address.
    LocalGameServer* self = &server;
    // Every route runs on the player's copy at the server's clock; the rules' refusals become their codes.
    const auto guarded = [self](Handler handler) {
        // The handler is moved into the returned closure, which owns it from then on; the route
        // therefore does not depend on anything local to this function except the server's
        // pointer.
        return [self, handler = std::move(handler)](const ReceivedRequest& request) {
            const auto player = self->Player(request.UserID);
            if (!player) return Refused(ExceptionCode::GeneralInvalidUserID);
            // Set before the handler runs, because the handlers stamp health, bleeding and other
            // times with the player's own clock; left at an earlier request's time, those stamps
            // would lie in the past.
            player->SetNow(TimeHelper::UtcNow());
            try {
                return handler(*player, request);
            } catch (const SkarvoException& e) {
                // A rule's own exception keeps its code, while other standard exceptions become
                // the General code below. Neither branch restores the player, so whatever a
                // handler changed before the throw stays changed.
                return Refused(e.Code());
            } catch (const std::exception&) {
                return Refused(ExceptionCode::General);
            }
        };
    };

    // ---- Divine powers ----
    // The client sends these only once its own copy allows them and changes nothing until the answer: a step
    // this copy will not take is refused with the code of the rule that stops it, which the player reads.
    server.SetRoute(Routes::DivinePower::ResetAll, guarded([](Model::User& player, const ReceivedRequest&) {
                        auto& powers = player.DivinePower();
                        // With no point spent there is nothing to reset, and checking it before
                        // the payment keeps the player from paying for an empty reset.
                        if (powers.TotalUsedPoint() < 1)
                            return Refused(ExceptionCode::DivinePowerSkillInvalid);
                        PayGold(player, Model::UserComponents::UserDivinePowerComponent::ResetCashPrice());
                        powers.Reset();
                        return Answer(true);
                    }));
    server.SetRoute(Routes::DivinePower::LearnSkill,
                    guarded([](Model::User& player, const ReceivedRequest& request) {
                        auto& powers = player.DivinePower();
                        // A missing argument is read as id 0 and then judged by the status like
                        // another id, so there is no separate refusal for it.
                        const int32_t id = Arg<int32_t>(request, 0).value_or(0);
                        const auto status = powers.GetLearnSkillStatus(id);
                        if (status != DivinePowerLearnSkillStatus::Learnable)
                            return Refused(LearnRefusal(status));
                        // The status speaks for the skill, this check for the player's purse of
                        // points; past both, LearnSkill runs on a learnable skill with at least
                        // one point left.
                        if (powers.RemainPoint() < 1)
                            return Refused(ExceptionCode::DivinePowerNotEnoughPoint);
                        powers.LearnSkill(id);
                        return Answer(true);
                    }));
    server.SetRoute(Routes::DivinePower::LearnSubSkill,
                    guarded([](Model::User& player, const ReceivedRequest& request) {
                        auto& powers = player.DivinePower();
                        const int32_t id = Arg<int32_t>(request, 0).value_or(0);
                        const auto status = powers.GetLearnSubSkillStatus(id);
                        // Two statuses pass here, unlike for a skill: a sub-skill not yet held can
                        // be learnt, and one already held can be raised.
                        if (status != DivinePowerLearnSkillStatus::Learnable &&
                            status != DivinePowerLearnSkillStatus::Enhanceable)
                            return Refused(LearnRefusal(status));
                        if (powers.RemainPoint() < 1)
                            return Refused(ExceptionCode::DivinePowerNotEnoughPoint);
                        // The first point learns the sub-skill; a later request finds it
                        // Enhanceable and raises it by exactly one point.
                        if (status == DivinePowerLearnSkillStatus::Learnable)
                            powers.LearnSubSkill(id);
                        else
                            powers.EnhanceSubSkill(id, 1);
                        return Answer(true);
                    }));
    server.SetRoute(Routes::DivinePower::MaxLevelSubSkill,
                    guarded([](Model::User& player, const ReceivedRequest& request) {
                        auto& powers = player.DivinePower();
                        const int32_t id = Arg<int32_t>(request, 0).value_or(0);
                        // The sub-skill's row is needed for its highest level, so an id without
                        // one is refused before the status is asked.
                        const auto sub = Model::DivinePower::GetSubSkill(id);
                        if (!sub) return Refused(ExceptionCode::DivinePowerSkillInvalid);
                        // Counts the points still missing to the last level, which depends on
                        // whether the sub-skill is already held.
                        int32_t levels = 0;
                        switch (const auto status = powers.GetLearnSubSkillStatus(id)) {
                        case DivinePowerLearnSkillStatus::Learnable:
                            levels = sub->MaxPoint();
                            break;
                        case DivinePowerLearnSkillStatus::Enhanceable: {
                            // A sub-skill of at most 5 points standing at 2 still needs 3. One
                            // without an entry counts as 0 and needs all 5.
                            const int32_t* level = powers.SubSkills().TryGet(id);
                            levels = sub->MaxPoint() - (level ? *level : 0);
                            break;
                        }
                        default:
                            return Refused(LearnRefusal(status));
                        }
                        if (powers.RemainPoint() < 1)
                            return Refused(ExceptionCode::DivinePowerNotEnoughPoint);
                        // Raises as far as the points reach: with 3 levels missing and 2 points
                        // left it asks for 2, with 10 points left for 3. The check above keeps the
                        // number of points from being 0.
                        powers.MaxLevelSubSkill(id, std::min(powers.RemainPoint(), levels));
                        return Answer(true);
                    }));
    server.SetRoute(Routes::DivinePower::EquipSkill,
                    guarded([](Model::User& player, const ReceivedRequest& request) {
                        auto& powers = player.DivinePower();
                        // Missing table and slot numbers become -1 rather than 0, because 0 is a
                        // valid place: the range check below then refuses them instead of
                        // overwriting the first slot.
                        const int32_t table = Arg<int32_t>(request, 0).value_or(-1);
                        const int32_t slot = Arg<int32_t>(request, 1).value_or(-1);
                        const int32_t id = Arg<int32_t>(request, 2).value_or(0);
                        // Tables run from 0 to 2 and slots from 0 to EquipSlotCount - 1; both are
                        // checked before either is used as a position.
                        if (table < 0 || table >= EquipTableCount || slot < 0 ||
                            slot >= Model::UserComponents::UserDivinePowerComponent::EquipSlotCount)
                            return Refused(ExceptionCode::DivinePowerEquipSlotInvalid);
                        // Only a skill the player has learnt can go on the bar; this also catches
                        // a missing id, read as 0, unless 0 is among his skills.
                        if (!powers.Skills().ContainsKey(id))
                            return Refused(ExceptionCode::DivinePowerSkillInvalid);
                        if (!powers.EquipSkill(table, slot, id))
                            return Refused(ExceptionCode::DivinePowerEquipSlotInvalid);
                        return Answer(true);
                    }));
    server.SetRoute(Routes::DivinePower::UseSkill,
                    guarded([](Model::User& player, const ReceivedRequest& request) {
                        auto& powers = player.DivinePower();
                        const int32_t id = Arg<int32_t>(request, 0).value_or(0);
                        // Asks the game's data whether the skill exists at all, before the
                        // player's own state is asked about it.
                        if (!Model::DivinePower::GetSkill(id))
                            return Refused(ExceptionCode::DivinePowerSkillInvalid);
                        // Filled by the status call, which requires it; the refusal sends only a
                        // code, so the value goes unused here.
                        double remain = 0;
                        switch (powers.GetUseSkillStatus(id, remain)) {
                        case DivinePowerUseSkillState::Usable:
                            break;
                        // Cooling down has a code of its own, so the client can tell a skill that
                        // must wait from one the player cannot use; the remaining states share the
                        // invalid code.
                        case DivinePowerUseSkillState::CoolingTime:
                            return Refused(ExceptionCode::DivinePowerSkillInCollingTime);
                        default:
                            return Refused(ExceptionCode::DivinePowerSkillInvalid);
                        }
                        // The player's own rule; this copy shortens its running jobs itself.
                        Model::UseDivinePower(player, id,
                                              [](const std::shared_ptr<Model::CityQueue>& queue,
                                                 int32_t seconds) { queue->Shorten(seconds); });
                        return Answer(true);
                    }));

    // ---- The lord ----
    server.SetRoute(Routes::Lord::ChangeIconIndex,
                    guarded([](Model::User& player, const ReceivedRequest& request) {
                        player.General().SetIconIndex(Required<int32_t>(request, 0));
                        return ServerReply::None();
                    }));
    server.SetRoute(Routes::Lord::ChangeName,
                    guarded([](Model::User& player, const ReceivedRequest& request) {
                        // A missing name and an empty one end in the same refusal, ahead of the
                        // name rule and of the payment.
                        const std::string name = Arg<std::string>(request, 0).value_or(std::string());
                        if (name.empty()) return Refused(ExceptionCode::GeneralStringLength);
                        // The rule the client checks the name by before it sends it.
                        StringHelper::CheckLordName(name);
                        // The player's own price of a rename: a held rename item, else its gold price. A
                        // rename he cannot pay is refused with the rule's code (no rename item, too little
                        // gold), which the client shows, and changes nothing.
                        Model::PayRename(player);
                        // Reached only after the name rule and the payment have both let the
                        // request through, as either one leaves by an exception otherwise.
                        player.General().SetName(name);
                        return Answer(true);
                    }));
    server.SetRoute(Routes::Lord::Learn, guarded([](Model::User& player, const ReceivedRequest& request) {
                        auto& talents = player.Talent();
                        const int32_t id = Arg<int32_t>(request, 0).value_or(0);
                        const int32_t levels = Arg<int32_t>(request, 1).value_or(0);
                        const auto talent = Model::Talent::Get(id);
                        if (!talent) return Refused(ExceptionCode::TalentInvalidID);
                        // A talent without a prerequisite needs 0 points in its category, so the
                        // count check lets it pass as long as the category's total is not
                        // negative.
                        const auto prerequisite = talent->Prerequisite();
                        if (talents.GetTotalCount(Model::Talent::GetCategoryID(id)) <
                            (prerequisite ? prerequisite->Count() : 0))
                            return Refused(ExceptionCode::TalentPrerequisiteCountInvalid);
                        if (talents.UsableTalentPoint() < levels)
                            return Refused(ExceptionCode::TalentUsablePointInvalid);
                        // The level asked for is the present one plus the step: at level 3 of 5, a
                        // step of 2 passes and 3 is refused. Zero and negative steps must stop
                        // here, since a step of -2 passes the points check above and would add 2
                        // points below. The sum is made in 64 bits so that a huge step cannot
                        // overflow it.
                        const int32_t current = talents.GetTalentLevel(id);
                        if (levels <= 0 || int64_t{current} + levels > talent->TalentMaxPoint())
                            return Refused(ExceptionCode::TalentLevelInvalid);
                        // The points pay for the step, while AddTalent is handed the level
                        // reached: going from 3 by 2 takes 2 points and passes 5.
                        talents.SetUsableTalentPoint(talents.UsableTalentPoint() - levels);
                        talents.AddTalent(id, current + levels);
                        return ServerReply::None();
                    }));
    server.SetRoute(Routes::Lord::Exhibit, guarded([](Model::User& player, const ReceivedRequest& request) {
                        // The player's own rule; its refusals become their codes.
                        Model::ExhibitTalent(player, Arg<int32_t>(request, 0).value_or(0));
                        return ServerReply::None();
                    }));
    server.SetRoute(Routes::Lord::FinishBuff,
                    guarded([](Model::User& player, const ReceivedRequest& request) {
                        player.Talent().RemoveBuffQueue(Required<int32_t>(request, 0));
                        return ServerReply::None();
                    }));
    server.SetRoute(Routes::Lord::FinishCooltime,
                    guarded([](Model::User& player, const ReceivedRequest& request) {
                        player.Talent().RemoveCooltimeQueue(Required<int32_t>(request, 0));
                        return ServerReply::None();
                    }));
    server.SetRoute(Routes::Lord::Unlearn, guarded([](Model::User& player, const ReceivedRequest&) {
                        const auto items = Model::Item::Get(Model::ModifierTrait::ResetTalent);
                        // The first item with the reset trait is the one that counts. No list or
                        // an empty one gives null, and the request is refused before anything is
                        // touched.
                        const auto item = items && !items->empty() ? items->front() : nullptr;
                        if (!item) return Refused(ExceptionCode::ItemInvalidData);
                        auto& inventory = player.Inventory();
                        if (inventory.Gold() < item->Cash())
                            return Refused(ExceptionCode::TalentUnlearnCashInvalid);
                        if (inventory.GetItemCount(item->ID()) > 0)
                            inventory.RemoveItem(item->ID(), 1);
                        else
                            inventory.PayGold(item->Cash(), false, true);
                        auto& talents = player.Talent();
                        // Running buffs and the slaughter state are dropped along with the
                        // talents, so none of them outlasts the talents just cleared.
                        talents.ClearTalents();
                        talents.ClearBuffQueues();
                        talents.SetSlaughterActivate(false);
                        const auto row = Model::Player::Get(player.General().Level());
                        talents.SetUsableTalentPoint(row ? row->DivinePowerPoint() : 0);
                        return ServerReply::None();
                    }));
    server.SetRoute(
        Routes::Lord::RecoverHP, guarded([](Model::User& player, const ReceivedRequest&) {
            // Paid first, because a player short of gold leaves here by an exception with his
            // health as it was.
            PayGold(player, Model::MagicValue::Get("magic.InitValue.CostOfRecoveryLordHP"));
            auto& general = player.General();
            // Added in 64 bits and then held to the maximum: at 900 of 1000 health, a recovery
            // value of 500 makes 1400 and is stored as 1000. The capped value fits the 32-bit
            // field again.
            const int64_t hp =
                int64_t{general.CurrentHP()} + Model::MagicValue::Get("magic.InitValue.RecoveryLordHPValue");
            general.SetLastUpdatedHP(static_cast<int32_t>(std::min<int64_t>(hp, general.MaxHP())));
            // The stored health and its time belong together: the health recovers by the hour from
            // this moment. With the old time left in place, the hours already counted in CurrentHP
            // would count again.
            general.SetHPUpdateTime(player.Now());
            return ServerReply::None();
        }));
    server.SetRoute(Routes::Lord::Stitch, guarded([](Model::User& player, const ReceivedRequest&) {
                        PayGold(player, Model::MagicValue::Get("magic.InitValue.CostOfPreventBleeding"));
                        auto& general = player.General();
                        // The health of this moment is read and stored before either time is
                        // changed, so what the bleeding has cost up to now stays lost and only its
                        // further course is cut off.
                        general.SetLastUpdatedHP(general.CurrentHP());
                        general.SetHPUpdateTime(player.Now());
                        // An end equal to the player's now closes the bleeding at once, instead of
                        // at the later end it was started with.
                        general.SetBleedingEndTime(player.Now());
                        return ServerReply::None();
                    }));
    // Every level not rewarded yet brings a stamina potion and a five-minute speed-up; the levels count as
    // rewarded from then on. Nothing to reward answers the empty list.
    server.SetRoute(Routes::Lord::RewardLevelup, guarded([](Model::User& player, const ReceivedRequest&) {
                        constexpr int32_t PerLevel[] = {1600011, 1500001};
                        auto& general = player.General();
                        // Taken before the rewarded level is moved up below, which would shrink
                        // the set. The number of levels is also the count of each item: 2 levels
                        // bring 2 of both.
                        const auto levels = static_cast<int32_t>(general.GetRewardLevelSet().size());
                        std::vector<std::pair<int32_t, int32_t>> rewards;
                        for (const int32_t item : PerLevel)
                            if (levels > 0 && Model::Item::Get(item)) {
                                // An item the game's data does not hold is left out of the answer
                                // and the inventory alike, so the list tells exactly what was
                                // added.
                                rewards.emplace_back(item, levels);
                                player.Inventory().AddItem(item, levels);
                            }
                        // Done even when no item was handed out; a second request at the same
                        // level then finds nothing left to reward.
                        general.SetLastRewardedLevel(general.Level());
                        return rewards.empty() ? ServerReply::Empty()
                                               : ServerReply::Value(RouteValues::ItemListBody(rewards));
                    }));
}

// Run on a new copy by MakeLocalPlayer for a returning player. Each item is given only if the
// game's data knows it, so a smaller data set leaves gifts out rather than failing.
void SetUpSeasonedLordPlayer(Model::User& user) {
    constexpr int32_t SeasonedLevel = 3;
    constexpr int32_t ExpPotion = 1600010;
    constexpr int32_t StaminaPotion = 1600011;
    constexpr int32_t VipActivation = 1621103;
    constexpr int32_t VipPoints = 1600020;
    constexpr int32_t StoneKeepSkin = 1690101;
    constexpr int32_t GoldPouch = 1400003;
    constexpr int32_t BeginnerShield = 1620304;
    auto& general = user.General();
    // AddExp takes an increase, so the difference is passed: with 50 held and 300 asked for by the
    // level's row, 250 are added and the total is 300. Without the row or its prerequisite the
    // experience stays as it is.
    if (const auto row = Model::Player::Get(SeasonedLevel); row && row->Prerequisite())
        general.AddExp(row->Prerequisite()->LordXP() - general.Exp());
    // Comes after the experience so that it takes the level that brought; the sample lord then has
    // no level rewards waiting from his setup.
    general.SetLastRewardedLevel(general.Level());
    if (Model::Item::Get(ExpPotion)) user.Inventory().AddItem(ExpPotion, 1);
    if (Model::Item::Get(StaminaPotion)) user.Inventory().AddItem(StaminaPotion, 2);
    if (Model::Item::Get(VipActivation)) user.Inventory().AddItem(VipActivation, 1);
    // A few VIP point items, used together, a day of the Stone Keep's castle skin, a gold pouch and a
    // beginner's shield kept from the first days.
    for (const auto& [item, count] : {std::pair{VipPoints, 3}, std::pair{StoneKeepSkin, 1},
                                      std::pair{GoldPouch, 1}, std::pair{BeginnerShield, 1}})
        if (Model::Item::Get(item)) user.Inventory().AddItem(item, count);
    // The first divine power skill its levels' points allow is learnt: the skill tree has a skill to reset.
    // He put it on the first slot of his first table, as a player does in the lord screen, so the HUD's
    // skill bar holds a power to use.
    auto& powers = user.DivinePower();
    // Takes the first match in the data's order, passing over null entries and powers without
    // skills. If no skill is learnable or no point is left, the skill bar stays as it was.
    for (const auto& power : Model::DivinePower::All())
        if (power && power->Skills())
            for (const auto& skill : *power->Skills())
                if (skill && powers.RemainPoint() > 0 &&
                    powers.GetLearnSkillStatus(skill->ID()) == DivinePowerLearnSkillStatus::Learnable) {
                    // Learnt before it is equipped, the same order the EquipSkill route demands of
                    // the client.
                    powers.LearnSkill(skill->ID());
                    powers.EquipSkill(0, 0, skill->ID());
                    // Leaves the whole function and not just the inner loop, so that one skill is
                    // learnt; a further setup step has to stand above the loops to be reached.
                    return;
                }
}

} // namespace Tarnwick::Skarvo::Tools

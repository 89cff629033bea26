#include "tools/localserver/LocalKeptItemRoutes.h"

#include <climits>
#include <cstdint>
#include <exception>
#include <memory>

#include "core/DateTime.h"
#include "data/CityBuff.h"
#include "data/Gacha.h"
#include "data/Item.h"
#include "data/ModifierTrait.h"
#include "data/Resource.h"
#include "model/common/SimpleQueue.h"
#include "model/user/CityQueue.h"
#include "model/user/ItemUseJob.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserJailComponent.h"
#include "model/user/UserResearchComponent.h"
#include "model/user/UserSkinComponent.h"
#include "model/user/UserTreatmentComponent.h"
#include "model/user/UserVipComponent.h"
#include "net/connection/Routes.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalRouteValues.h"

namespace Tarnwick::Skarvo::Tools {

namespace {

using Model::ModifierTrait;
using RouteValues::Arg;

// value × count, held within the 32-bit range.
int32_t Value(const Model::Item& item, int32_t count) {
    const int64_t value = int64_t{item.ModifierValue()} * count;
    return value > INT32_MAX ? INT32_MAX : (value < INT32_MIN ? INT32_MIN : static_cast<int32_t>(value));
}

// A city buff: a new one runs from now, a resetting one starts over, another runs longer.
bool UseBuff(Model::User& user, const Model::Item& item, int32_t count, bool apply) {
    const ModifierTrait trait = item.ModifierTrait();
    const auto buff = Model::CityBuff::Get(trait);
    if (!buff || (buff->Reset() && count > 1) || !user.Army().ApplicableItemBuff(trait)) return false;
    if (!apply) return true;
    const DateTime now = user.Now();
    const auto* found = user.Buff().CityBuffs().TryGet(trait);
    const auto running = found && *found && !(*found)->IsFinished(now) ? *found : nullptr;
    const int64_t seconds = int64_t{count} * item.ModifierDuration();
    auto until = [&](int64_t s) { return DateTime(now.Ticks() + s * TimeSpan::TicksPerSecond); };
    if (!running)
        user.Buff().AddCityBuff(trait, std::make_shared<Model::SimpleQueue>(item.ID(), now, until(seconds)));
    else if (buff->Reset())
        user.Buff().AddCityBuff(
            trait, std::make_shared<Model::SimpleQueue>(item.ID(), now, until(item.ModifierDuration())));
    else
        running->IncreaseEndTime(seconds > INT32_MAX ? INT32_MAX : static_cast<int32_t>(seconds));
    if (trait == ModifierTrait::ProtectCity) {
        user.Buff().RemoveCityBuff(ModifierTrait::BeginnerProtectCity);
        user.Jail().Clear();
    }
    return true;
}

// The item's effect: checked (`apply` false: whether it may go) or taken. An effect the other routes take
// (a march's speed-up, a teleport) is nothing here.
bool Effect(Model::User& user, const Model::Item& item, int32_t count, int64_t targetID, int32_t modifier,
            bool apply) {
    if (Model::CityBuff::Get(item.ModifierTrait())) return UseBuff(user, item, count, apply);
    const int32_t value = Value(item, count);
    if (const auto job = Model::ShortenedJob(item.ModifierTrait(), modifier)) {
        if (*job == Model::ItemUseJob::None) return false;
        if (*job == Model::ItemUseJob::Convert) return true;
        const auto queue = Model::ShortenedQueue(user, *job, targetID);
        if (!queue) return false;
        if (apply) queue->Shorten(value);
        return true;
    }
    const auto add = [&](Model::Resource amount) {
        if (apply) user.Inventory().IncreaseResource(amount);
        return true;
    };
    switch (item.ModifierTrait()) {
    case ModifierTrait::None:
    case ModifierTrait::RenamePlayer:
        return false;
    case ModifierTrait::AddFoodValue:
        return add(Model::Resource(value, 0, 0, 0));
    case ModifierTrait::AddWoodValue:
        return add(Model::Resource(0, value, 0, 0));
    case ModifierTrait::AddIronValue:
        return add(Model::Resource(0, 0, value, 0));
    case ModifierTrait::AddManaValue:
        return add(Model::Resource(0, 0, 0, value));
    case ModifierTrait::AddGoldValue:
        if (apply) user.Inventory().DepositGold(value, 0);
        return true;
    case ModifierTrait::AddVIPPointValue:
        if (apply) user.Vip().AddVipExp(value);
        return true;
    case ModifierTrait::AddLordXPValue:
        if (apply) user.General().AddExp(value);
        return true;
    case ModifierTrait::AddLordStaminaValue:
        if (apply) user.General().IncreaseStamina(value);
        return true;
    case ModifierTrait::OpenChest:
        return Model::Gacha::Get(item.ModifierValue()) != nullptr;
    case ModifierTrait::AddCurrencyValue:
        if (apply) user.Inventory().AddSubCurrency(item.CurrencyTrait(), value);
        return true;
    case ModifierTrait::ActivateCastleSkin: {
        const int64_t seconds = int64_t{count} * item.ModifierDuration();
        if (apply)
            user.Skin().ActivateCastleSkin(item.ModifierValue(),
                                           seconds > INT32_MAX ? INT32_MAX : static_cast<int32_t>(seconds));
        return true;
    }
    default:
        return true;
    }
}

struct Use {
    std::shared_ptr<Model::User> player;
    std::shared_ptr<const Model::Item> item;
    int32_t itemID = 0;
    int32_t count = 0;
    int64_t target = 0;
    int32_t modifier = 0;
};

// The four values of a use (item, count, target, job), or none.
std::optional<Use> ReadUse(LocalGameServer& server, const ReceivedRequest& request) {
    const auto itemID = Arg<int32_t>(request, 0);
    const auto count = Arg<int32_t>(request, 1);
    const auto target = Arg<int64_t>(request, 2);
    const auto modifier = Arg<int32_t>(request, 3);
    auto player = server.Player(request.UserID);
    auto item = itemID ? Model::Item::Get(*itemID) : nullptr;
    if (!player || !item || !count || *count < 1 || !target || !modifier) return std::nullopt;
    return Use{std::move(player), std::move(item), *itemID, *count, *target, *modifier};
}

} // namespace

void InstallKeptItemRoutes(LocalGameServer& server) {
    LocalGameServer* const host = &server;
    // A use of held items: the effect and the items go; the route installed before answers (a chest).
    server.SetRoute(Routes::Item::UseItem,
                    [host, answer = server.Handler(std::string(Routes::Item::UseItem.Name))](
                        const ReceivedRequest& request) {
                        if (const auto use = ReadUse(*host, request)) try {
                                auto& user = *use->player;
                                if (user.Inventory().GetItemCount(use->itemID) >= use->count &&
                                    Effect(user, *use->item, use->count, use->target, use->modifier, false)) {
                                    Effect(user, *use->item, use->count, use->target, use->modifier, true);
                                    user.Inventory().RemoveItem(use->itemID, use->count);
                                }
                            } catch (const std::exception&) {
                                // A rule that throws refuses the use as one that answers false does.
                            }
                        return answer ? answer(request) : ServerReply::None();
                    });
    // A use of held items or, short of them, of one item's price in gold whatever the count. A march's
    // speed-up is the march routes' (which take a held item): here only its price is paid.
    server.SetRoute(
        Routes::Item::BuyAndUse, [host, marches = server.Handler(std::string(Routes::Item::BuyAndUse.Name))](
                                     const ReceivedRequest& request) {
            const auto use = ReadUse(*host, request);
            if (use) try {
                    auto& user = *use->player;
                    auto& inventory = user.Inventory();
                    const bool held = inventory.GetItemCount(use->itemID) >= use->count;
                    if (use->item->ModifierTrait() == ModifierTrait::ShortenMarchRate) {
                        if (!held && inventory.Gold() >= use->item->Cash())
                            inventory.PayGold(use->item->Cash(), false, true);
                    } else if ((held || inventory.Gold() >= use->item->Cash()) &&
                               Effect(user, *use->item, use->count, use->target, use->modifier, false)) {
                        Effect(user, *use->item, use->count, use->target, use->modifier, true);
                        if (held)
                            inventory.RemoveItem(use->itemID, use->count);
                        else
                            inventory.PayGold(use->item->Cash(), false, true);
                        return ServerReply::None();
                    }
                } catch (const std::exception&) {
                }
            return marches ? marches(request) : ServerReply::None();
        });
}

} // namespace Tarnwick::Skarvo::Tools

/*
 * Turns an item and a count into changes on the player's components. TakeItemEffect first hands a
 * trait that has a city buff row to TakeBuffItem, then tries the trait as a speed-up through
 * ShortenedJob and ShortenedQueue, and last switches over the remaining traits. Refusals are
 * thrown before the player is touched, so a call with `apply` false runs the same checks and then
 * returns an empty result. BuyItem stands apart: it trades gold for items in the inventory and
 * applies no effect.
 */
#include "model/user/ItemEffect.h"

#include <climits>

#include "core/DateTime.h"
#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "core/TimeSpan.h"
#include "data/CityBuff.h"
#include "data/Gacha.h"
#include "data/Item.h"
#include "data/ModifierTrait.h"
#include "data/Resource.h"
#include "model/common/SimpleQueue.h"
#include "model/user/CityQueue.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserJailComponent.h"
#include "model/user/UserSkinComponent.h"
#include "model/user/UserVipComponent.h"

namespace Tarnwick::Skarvo::Model {

namespace {

[[noreturn]] void Refuse(ExceptionCode code) {
    throw SkarvoException(code);
}

// value × count, held within the 32-bit range.
int32_t Value(const Item& item, int32_t count) {
    // One operand is widened before the multiplication, so the product can't overflow: 1,500,000 ×
    // 2,000 gives 3,000,000,000, which is then held at 2,147,483,647.
    const int64_t value = int64_t{item.ModifierValue()} * count;
    return value > INT32_MAX ? INT32_MAX : (value < INT32_MIN ? INT32_MIN : static_cast<int32_t>(value));
}

// Caps a 64-bit duration at the top of the 32-bit range: 1,000 items of 2,592,000 seconds make
// 2,592,000,000, which comes back as 2,147,483,647.
int32_t Seconds(int64_t seconds) {
    return seconds > INT32_MAX ? INT32_MAX : static_cast<int32_t>(seconds);
}

// The code a speed-up whose job has no queue to shorten is refused with.
ExceptionCode MissingQueue(ItemUseJob job) {
    // TakeItemEffect deals with `None` and `Convert` before it looks for a queue, so the jobs that
    // reach this switch from there have a case of their own.
    switch (job) {
    case ItemUseJob::Construction:
        return ExceptionCode::CityInvalidConstructionQueue;
    case ItemUseJob::Research:
        return ExceptionCode::StudyQueueInvalid;
    case ItemUseJob::Train:
        return ExceptionCode::TrainingQueueInvalid;
    case ItemUseJob::Hero:
        return ExceptionCode::HeroQueueInvalid;
    case ItemUseJob::Heal:
        return ExceptionCode::TreatmentInvalidQueue;
    case ItemUseJob::Forge:
        return ExceptionCode::CraftingNotWorking;
    default:
        return ExceptionCode::ItemInvalidModifier;
    }
}

} // namespace

void BuyItem(User& user, int32_t itemID, int32_t count) {
    const auto item = Item::Get(itemID);
    if (!item) Refuse(ExceptionCode::ItemInvalidID);
    if (count < 1) Refuse(ExceptionCode::ItemInvalidCount);
    auto& inventory = user.Inventory();
    // Computed in 64 bits so that a huge order fails the gold check instead of wrapping to a small
    // price: 100,000 items at 50,000 gold cost 5,000,000,000.
    const int64_t price = int64_t{count} * item->Cash();
    if (price > inventory.Gold()) Refuse(ExceptionCode::GeneralInsufficientCash);
    inventory.PayGold(static_cast<int32_t>(price), false, true);
    inventory.AddItem(itemID, count);
}

ItemEffectTaken TakeBuffItem(User& user, const Item& item, int32_t count, bool apply) {
    ItemEffectTaken taken;
    const ModifierTrait trait = item.ModifierTrait();
    const auto buff = CityBuff::Get(trait);
    if (!buff) Refuse(ExceptionCode::CityBuffInvalidID);
    // A resetting buff starts over with one item's duration, so further items in the same use
    // would add no time.
    if (buff->Reset() && count > 1) Refuse(ExceptionCode::CityBuffInvalidResetType);
    if (!user.Army().ApplicableItemBuff(trait)) Refuse(ExceptionCode::CityBuffPrerequisiteUnsatified);
    if (!apply) return taken;
    // A new buff runs from now, a resetting one starts over, another runs longer.
    const DateTime now = user.Now();
    // TryGet gives a pointer to the map's entry, which may itself hold null, hence the two tests.
    // A buff that has ended but is still in the map counts as not running and is replaced by a new
    // one.
    const auto* found = user.Buff().CityBuffs().TryGet(trait);
    const auto running = found && *found && !(*found)->IsFinished(now) ? *found : nullptr;
    const int64_t seconds = int64_t{count} * item.ModifierDuration();
    auto until = [&](int64_t s) { return DateTime(now.Ticks() + s * TimeSpan::TicksPerSecond); };
    if (!running) {
        user.Buff().AddCityBuff(trait, std::make_shared<SimpleQueue>(item.ID(), now, until(seconds)));
        taken.buff = ItemEffectTaken::Buff::Started;
    } else if (buff->Reset()) {
        // The count can't be above 1 here, so the new end is one item's duration from now and
        // whatever time was left is dropped.
        user.Buff().AddCityBuff(
            trait, std::make_shared<SimpleQueue>(item.ID(), now, until(item.ModifierDuration())));
        taken.buff = ItemEffectTaken::Buff::Overwritten;
    } else {
        // The running queue is changed in place and the item's time is added to its end: 3 items
        // of 3,600 seconds add 10,800. `added` holds the capped figure, so what is reported is
        // what was applied.
        taken.added = Seconds(seconds);
        running->IncreaseEndTime(taken.added);
        taken.buff = ItemEffectTaken::Buff::Increased;
    }
    // Runs after each of the three branches above, so starting or renewing this protection also
    // ends the beginner's one and empties the jail.
    if (trait == ModifierTrait::ProtectCity) {
        user.Buff().RemoveCityBuff(ModifierTrait::BeginnerProtectCity);
        user.Jail().Clear();
    }
    return taken;
}

ItemEffectTaken TakeItemEffect(User& user, const Item& item, int32_t count, int64_t targetID,
                               int32_t modifier, bool apply, const AllianceConstructionShorten& alliance) {
    if (CityBuff::Get(item.ModifierTrait())) return TakeBuffItem(user, item, count, apply);
    ItemEffectTaken taken;
    const int32_t value = Value(item, count);
    // An empty optional means the item is no speed-up and goes on to the switch below; `None`
    // means it is one but the use named no valid job.
    if (const auto job = ShortenedJob(item.ModifierTrait(), modifier)) {
        if (*job == ItemUseJob::None) Refuse(ExceptionCode::ItemInvalidModifier);
        // Has to come before the queue lookup: ShortenedQueue returns null for `Convert`, which
        // would be refused below.
        if (*job == ItemUseJob::Convert) return taken;
        const auto queue = ShortenedQueue(user, *job, targetID);
        if (!queue) Refuse(MissingQueue(*job));
        if (!apply) return taken;
        // The queue is shared with the player's component, so shortening it here takes effect
        // there, and `taken.queue` shows it already shortened.
        queue->Shorten(value);
        taken.job = *job;
        taken.queue = queue;
        return taken;
    }
    const auto add = [&](Resource amount) {
        if (apply) user.Inventory().IncreaseResource(amount);
        return taken;
    };
    switch (item.ModifierTrait()) {
    case ModifierTrait::None:
    case ModifierTrait::RenamePlayer:
        // Refuse never returns, so control can't fall through into the alliance case.
        Refuse(ExceptionCode::ItemCanNotUseInventory);
    case ModifierTrait::ShortenAllianceConstructionValue:
        // Only while the family is under construction in the player's alliance.
        if (!alliance || !alliance(static_cast<int32_t>(targetID), value, false))
            Refuse(ExceptionCode::AllianceBuildingQueueAlreadyDone);
        // The first call only checked; this second one makes the change. A missing callback was
        // refused above like a failed check.
        if (apply) alliance(static_cast<int32_t>(targetID), value, true);
        return taken;
    case ModifierTrait::AddFoodValue:
        return add(Resource(value, 0, 0, 0));
    case ModifierTrait::AddWoodValue:
        return add(Resource(0, value, 0, 0));
    case ModifierTrait::AddIronValue:
        return add(Resource(0, 0, value, 0));
    case ModifierTrait::AddManaValue:
        return add(Resource(0, 0, 0, value));
    case ModifierTrait::AddGoldValue:
        if (apply) user.Inventory().DepositGold(value, 0);
        return taken;
    case ModifierTrait::AddVIPPointValue:
        if (apply) user.Vip().AddVipExp(value);
        return taken;
    case ModifierTrait::AddLordXPValue:
        if (apply) user.General().AddExp(value);
        return taken;
    case ModifierTrait::AddLordStaminaValue:
        if (apply) user.General().IncreaseStamina(value);
        return taken;
    // The modifier value is a table key here, so it is used without the count: key 7 with 2 items
    // looks up 7, not 14.
    case ModifierTrait::OpenChest:
        // The chest's contents are the server's draw.
        if (!Gacha::Get(item.ModifierValue())) Refuse(ExceptionCode::RandomRewardIDInvalid);
        return taken;
    case ModifierTrait::AddCurrencyValue:
        if (apply) user.Inventory().AddSubCurrency(item.CurrencyTrait(), value);
        return taken;
    // The modifier value names the skin and stays unmultiplied; the count lengthens the duration
    // instead.
    case ModifierTrait::ActivateCastleSkin:
        if (apply)
            user.Skin().ActivateCastleSkin(item.ModifierValue(),
                                           Seconds(int64_t{count} * item.ModifierDuration()));
        return taken;
    // Traits without a case are accepted with an empty result, not refused.
    default:
        return taken;
    }
}

} // namespace Tarnwick::Skarvo::Model

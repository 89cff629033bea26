/*
 * Does the arithmetic of a price made of resources, items and seconds: scaling, adding, comparing
 * and converting to gold. Scaling and cloning build a new Cost, while Add, AddItem and Clear
 * change this one in place. A null resource part makes scaling, pricing, Add and Clear throw,
 * whereas Clone and Available accept it. A null item map counts as empty.
 */
#include "data/Cost.h"

#include <algorithm>

#include "core/MathHelper.h"
#include "core/StandardExceptions.h"
#include "data/Int32Arithmetic.h"
#include "data/Item.h"
#include "data/MagicValue.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

Cost::Cost() : resource(std::make_shared<Model::Resource>()), items(std::make_shared<ItemMap>()) {}

// Only the item map is filled in; a null resource part stays null until RequireResource or a
// similar check reports it.
void Cost::AfterRead() {
    if (!items) items = std::make_shared<ItemMap>();
}

Cost::Cost(int32_t time, int32_t food, int32_t wood, int32_t iron, int32_t mana)
    : resource(std::make_shared<Model::Resource>(food, wood, iron, mana)), items(std::make_shared<ItemMap>()),
      time(time) {}

Tarnwick::Skarvo::TimeSpan Cost::TimeSpan() const {
    return Tarnwick::Skarvo::TimeSpan::FromTicks(int64_t{time} * Tarnwick::Skarvo::TimeSpan::TicksPerSecond);
}

const Model::Resource& Cost::RequireResource() const {
    if (!resource) throw NullReferenceException("The cost has no resource part.");
    return *resource;
}

namespace {

std::shared_ptr<Resource> ScaleResource(const Resource& source, int32_t multiplier, int32_t divider) {
    auto scaled = std::make_shared<Resource>();
    // Each resource is rounded up on its own, so 5 scaled by 1 over 2 becomes 3.
    scaled->food = MathHelper::MulDivCeil(source.food, multiplier, divider);
    scaled->wood = MathHelper::MulDivCeil(source.wood, multiplier, divider);
    scaled->iron = MathHelper::MulDivCeil(source.iron, multiplier, divider);
    scaled->mana = MathHelper::MulDivCeil(source.mana, multiplier, divider);
    return scaled;
}

void ScaleItems(const Cost::ItemMap* source, Cost::ItemMap& target, int32_t multiplier, int32_t divider) {
    if (!source) return;
    for (const auto& [id, count] : *source)
        target.Add(id, MathHelper::MulDivCeil(count, multiplier, divider));
}

void CopyItems(const Cost::ItemMap* source, Cost::ItemMap& target) {
    if (!source) return;
    for (const auto& [id, count] : *source)
        target.Add(id, count);
}

} // namespace

std::shared_ptr<Cost> Cost::MulDivCeil(int32_t multiplier, int32_t divider) const {
    auto scaled = std::make_shared<Cost>();
    scaled->resource = ScaleResource(RequireResource(), multiplier, divider);
    scaled->time = MathHelper::MulDivCeil(time, multiplier, divider);
    ScaleItems(items.get(), *scaled->items, multiplier, divider);
    return scaled;
}

// Scales the item counts alone; resources and time are carried over unchanged.
std::shared_ptr<Cost> Cost::MulDivCeilForItems(int32_t multiplier, int32_t divider) const {
    auto scaled = std::make_shared<Cost>();
    scaled->resource = RequireResource().Clone();
    scaled->time = time;
    ScaleItems(items.get(), *scaled->items, multiplier, divider);
    return scaled;
}

// Time is scaled along with the resources, and the items are dropped: the result keeps the empty
// map from its constructor.
std::shared_ptr<Cost> Cost::MulDivCeilOnlyResource(int32_t multiplier, int32_t divider) const {
    auto scaled = std::make_shared<Cost>();
    scaled->resource = ScaleResource(RequireResource(), multiplier, divider);
    scaled->time = MathHelper::MulDivCeil(time, multiplier, divider);
    return scaled;
}

int32_t Cost::GetShortenCash(int32_t remainTime, int32_t freeTime) {
    // Widened before subtracting so that extreme arguments cannot overflow. Free time that covers
    // the rest leaves 0 seconds.
    const int64_t seconds = std::max<int64_t>(0, int64_t{remainTime} - freeTime);
    // A started minute is charged as a whole one.
    const int64_t minutes = MathHelper::DivCeil(seconds, int64_t{PerMinute});
    int64_t gold = 0;
    // The first two formulas meet at 30 minutes (90 gold) and the last two at 510 (1050 gold), so
    // changing a rate or a boundary alone can make the price jump. In the middle tier, 100 minutes
    // cost 230.
    if (minutes <= FirstMinute) {
        gold = 3 * minutes;
    } else if (minutes <= SecondMinute) {
        gold = 2 * minutes + 30;
    } else {
        gold = minutes + 540;
    }
    return MathHelper::ClampToInt32(gold);
}

int32_t Cost::GetResourceCash(const Model::Resource& consumed) const {
    // Works on a clone, since the subtraction would otherwise change this cost.
    auto missing = RequireResource().Clone();
    missing->Decrease(consumed);
    const int32_t divider = MagicValue::Get(RssToHardCurrencyKey);
    if (divider <= 0) {
        throw InvalidOperationException("The named constant " + std::string(RssToHardCurrencyKey) +
                                        " must be a positive divisor to price resources in gold, but it is " +
                                        std::to_string(divider) + ".");
    }
    // Iron weighs 5 times and mana 10 times as much as food or wood. Missing 100 food, 50 wood, 10
    // iron and 5 mana weigh 250, which a divider of 100 turns into 3 gold.
    const int64_t weighted =
        int64_t{missing->food} + missing->wood + 5 * int64_t{missing->iron} + 10 * int64_t{missing->mana};
    return MathHelper::ClampToInt32(MathHelper::DivCeil(weighted, int64_t{divider}));
}

int32_t Cost::GetInstantCash(const Model::Resource& stock, int32_t freeTime) const {
    std::shared_ptr<Model::Resource> consumed;
    return GetInstantCash(stock, consumed, freeTime);
}

// Splits the price between stock and gold: for 500 food with 300 in stock, consumed gets 300 and
// the other 200 are priced in gold. The stock itself is not reduced; that is left to the caller.
int32_t Cost::GetInstantCash(const Model::Resource& stock, std::shared_ptr<Model::Resource>& consumed,
                             int32_t freeTime) const {
    const Model::Resource& own = RequireResource();
    auto paid = std::make_shared<Model::Resource>();
    paid->food = std::min(stock.food, own.food);
    paid->wood = std::min(stock.wood, own.wood);
    paid->iron = std::min(stock.iron, own.iron);
    paid->mana = std::min(stock.mana, own.mana);
    // Two clamped prices can together exceed 32 bits, hence the wide sum. The caller's consumed is
    // replaced only after pricing has succeeded.
    const int64_t gold = int64_t{GetShortenCash(time, freeTime)} + GetResourceCash(*paid);
    consumed = std::move(paid);
    return MathHelper::ClampToInt32(gold);
}

std::shared_ptr<Cost> Cost::Clone() const {
    auto copy = std::make_shared<Cost>();
    copy->resource = resource ? resource->Clone() : nullptr;
    copy->time = time;
    if (items) {
        CopyItems(items.get(), *copy->items);
    } else {
        // The constructor has already made an empty map, so a null one must be restored
        // explicitly.
        copy->items = nullptr;
    }
    return copy;
}

std::shared_ptr<Cost> Cost::AsReduced(int32_t speedBoost) const {
    auto reduced = Clone();
    // The boost is in thousandths: 100 seconds with a boost of 250 become 80, and with 500 they
    // become 67. Resources and items stay as cloned.
    reduced->time = MathHelper::MulDivCeil(time, 1000, Detail::WrapAdd(1000, speedBoost));
    return reduced;
}

// This object is the holding and the condition is the price; time is not compared. An item not
// held counts as 0.
bool Cost::Available(const Cost& condition) const {
    if (condition.items) {
        for (const auto& [id, count] : *condition.items) {
            const int32_t* held = items ? items->TryGet(id) : nullptr;
            if ((held ? *held : 0) < count) return false;
        }
    }
    if (!resource) return true;
    return resource->Available(condition.resource);
}

void Cost::Add(const Cost& cost) {
    // Checked before anything changes, so this failure leaves the cost as it was.
    if (!resource) throw NullReferenceException("The cost has no resource part.");
    resource->Increase(cost.resource);
    time = Detail::WrapAdd(time, cost.time);
    if (cost.items) {
        for (const auto& [id, count] : *cost.items)
            AddItem(id, count);
    }
}

void Cost::AddItem(int32_t itemId, int32_t count) {
    if (!items) items = std::make_shared<ItemMap>();
    // The pointer leads into the map, so a held count is updated in place. A negative count lowers
    // it, and an entry that reaches 0 stays.
    if (int32_t* held = items->TryGet(itemId)) {
        *held = Detail::WrapAdd(*held, count);
    } else {
        items->Add(itemId, count);
    }
}

void Cost::Clear() {
    if (!resource) throw NullReferenceException("The cost has no resource part.");
    // Empties the existing resource object instead of replacing it, so other holders of the same
    // pointer see it cleared too.
    resource->Clear();
    if (items) items->Clear();
    time = 0;
}

// Gives 0 alike when the trait has no currency item, when there is no item map and when the item
// is not in it.
int32_t Cost::GetSubCurrency(ItemCurrencyTrait trait) const {
    const auto currency = Item::GetCurrency(trait);
    if (!currency || !items) return 0;
    const int32_t* count = items->TryGet(currency->id);
    return count ? *count : 0;
}

std::shared_ptr<Cost> Cost::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<Cost>(reader);
}

} // namespace Tarnwick::Skarvo::Model

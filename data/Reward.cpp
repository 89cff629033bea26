#include "data/Reward.h"

#include "core/DictionaryExtension.h"
#include "core/StandardExceptions.h"
#include "data/Int32Arithmetic.h"
#include "data/Item.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

using Detail::WrapAdd;

Reward::Reward() : resource(std::make_shared<Model::Resource>()), items(std::make_shared<ItemMap>()) {}

void Reward::AfterRead() {
    if (!items) items = std::make_shared<ItemMap>();
}

Reward::Reward(int32_t lordXP, int32_t gold, std::shared_ptr<Model::Resource> resource, int32_t itemId,
               int32_t itemCount)
    : lordXP(lordXP), gold(gold), resource(std::move(resource)), items(std::make_shared<ItemMap>()) {
    if (itemId != 0 && itemCount > 0) items->Add(itemId, itemCount);
}

Reward::Reward(const ItemMap& source) : Reward() {
    for (const auto& [id, count] : source)
        items->Add(id, count);
}

const std::shared_ptr<const Reward>& Reward::Empty() {
    static const std::shared_ptr<const Reward> empty = std::make_shared<const Reward>();
    return empty;
}

std::shared_ptr<Reward> operator+(const Reward& left, const Reward& right) {
    if (!left.resource || !right.resource)
        throw NullReferenceException("A reward to add has no resource part.");
    auto sum = std::make_shared<Reward>();
    sum->lordXP = WrapAdd(left.lordXP, right.lordXP);
    sum->gold = WrapAdd(left.gold, right.gold);
    sum->medal = WrapAdd(left.medal, right.medal);
    sum->resource = *left.resource + *right.resource;
    if (left.items) DictionaryExtension::IncreaseValue(*sum->items, *left.items);
    if (right.items) DictionaryExtension::IncreaseValue(*sum->items, *right.items);
    return sum;
}

int32_t Reward::GetSubCurrency(ItemCurrencyTrait trait) const {
    const auto currency = Item::GetCurrency(trait);
    if (!currency || !items) return 0;
    const int32_t* count = items->TryGet(currency->id);
    return count ? *count : 0;
}

std::shared_ptr<Reward> Reward::Clone() const {
    auto copy = std::make_shared<Reward>();
    copy->lordXP = lordXP;
    copy->gold = gold;
    copy->medal = medal;
    copy->resource = resource ? resource->Clone() : nullptr;
    copy->items = items ? std::make_shared<ItemMap>(*items) : nullptr;
    return copy;
}

std::shared_ptr<Reward> Reward::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<Reward>(reader);
}

} // namespace Tarnwick::Skarvo::Model

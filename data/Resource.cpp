#include "data/Resource.h"

#include "core/MathHelper.h"
#include "core/SkarvoException.h"
#include "data/Int32Arithmetic.h"
#include "data/ResourceTypeExtension.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

using Detail::WrapAdd;
using Detail::WrapMul;
using Detail::WrapSub;

Resource::Resource(int32_t food, int32_t wood, int32_t iron, int32_t mana) {
    SetFood(food);
    SetWood(wood);
    SetIron(iron);
    SetMana(mana);
}

void Resource::Store(int32_t& amount, int32_t value) {
    if (value < 0) throw SkarvoException(ExceptionCode::GeneralInsufficientResource);
    amount = value;
}

int32_t Resource::Discounted(int32_t amount, int32_t value) {
    const int64_t next = int64_t{amount} - value;
    return static_cast<int32_t>(MathHelper::Clamp(next, int64_t{0}, int64_t{amount}));
}

ResourceType Resource::RepresentativeType() const {
    if (food > 0) return ResourceType::Food;
    if (wood > 0) return ResourceType::Wood;
    if (iron > 0) return ResourceType::Iron;
    if (mana >= 1) return ResourceType::Mana;
    return ResourceType::Invalid;
}

int32_t Resource::TotalWeight() const {
    int32_t total = WrapMul(food, ResourceTypeExtension::GetWeight(ResourceType::Food));
    total = WrapAdd(total, WrapMul(wood, ResourceTypeExtension::GetWeight(ResourceType::Wood)));
    total = WrapAdd(total, WrapMul(iron, ResourceTypeExtension::GetWeight(ResourceType::Iron)));
    return WrapAdd(total, WrapMul(mana, ResourceTypeExtension::GetWeight(ResourceType::Mana)));
}

bool Resource::Available(const Resource& condition) const {
    return food >= condition.food && wood >= condition.wood && iron >= condition.iron &&
           mana >= condition.mana;
}

bool Resource::Available(ResourceType type, int32_t amount) const {
    switch (type) {
    case ResourceType::Food:
        return food >= amount;
    case ResourceType::Wood:
        return wood >= amount;
    case ResourceType::Iron:
        return iron >= amount;
    case ResourceType::Mana:
        return mana >= amount;
    default:
        return amount <= 0;
    }
}

int32_t Resource::GetValue(ResourceType type) const {
    switch (type) {
    case ResourceType::Food:
        return food;
    case ResourceType::Wood:
        return wood;
    case ResourceType::Iron:
        return iron;
    case ResourceType::Mana:
        return mana;
    default:
        return 0;
    }
}

void Resource::Increase(ResourceType type, int32_t amount) {
    switch (type) {
    case ResourceType::Food:
        SetFood(WrapAdd(food, amount));
        break;
    case ResourceType::Wood:
        SetWood(WrapAdd(wood, amount));
        break;
    case ResourceType::Iron:
        SetIron(WrapAdd(iron, amount));
        break;
    case ResourceType::Mana:
        SetMana(WrapAdd(mana, amount));
        break;
    default:
        break;
    }
}

void Resource::SetValue(ResourceType type, int32_t value) {
    switch (type) {
    case ResourceType::Food:
        SetFood(value);
        break;
    case ResourceType::Wood:
        SetWood(value);
        break;
    case ResourceType::Iron:
        SetIron(value);
        break;
    case ResourceType::Mana:
        SetMana(value);
        break;
    default:
        break;
    }
}

void Resource::Increase(const Resource& resource) {
    SetFood(WrapAdd(food, resource.food));
    SetWood(WrapAdd(wood, resource.wood));
    SetIron(WrapAdd(iron, resource.iron));
    SetMana(WrapAdd(mana, resource.mana));
}

void Resource::Increase(const std::shared_ptr<const Resource>& resource, float factor) {
    if (!resource) return;
    SetFood(WrapAdd(food, Detail::TruncateToInt32(static_cast<float>(resource->food) * factor)));
    SetWood(WrapAdd(wood, Detail::TruncateToInt32(static_cast<float>(resource->wood) * factor)));
    SetIron(WrapAdd(iron, Detail::TruncateToInt32(static_cast<float>(resource->iron) * factor)));
    SetMana(WrapAdd(mana, Detail::TruncateToInt32(static_cast<float>(resource->mana) * factor)));
}

void Resource::Decrease(const Resource& resource) {
    SetFood(WrapSub(food, resource.food));
    SetWood(WrapSub(wood, resource.wood));
    SetIron(WrapSub(iron, resource.iron));
    SetMana(WrapSub(mana, resource.mana));
}

std::shared_ptr<Resource> Resource::Clone() const {
    auto copy = std::make_shared<Resource>();
    copy->food = food;
    copy->wood = wood;
    copy->iron = iron;
    copy->mana = mana;
    return copy;
}

std::shared_ptr<Resource> operator+(const Resource& left, const Resource& right) {
    auto sum = std::make_shared<Resource>();
    sum->food = WrapAdd(left.food, right.food);
    sum->wood = WrapAdd(left.wood, right.wood);
    sum->iron = WrapAdd(left.iron, right.iron);
    sum->mana = WrapAdd(left.mana, right.mana);
    return sum;
}

std::shared_ptr<Resource> Resource::MulDiv(int32_t multiplier, int32_t divider) const {
    auto scaled = std::make_shared<Resource>();
    scaled->food = MathHelper::MulDiv(food, multiplier, divider);
    scaled->wood = MathHelper::MulDiv(wood, multiplier, divider);
    scaled->iron = MathHelper::MulDiv(iron, multiplier, divider);
    scaled->mana = MathHelper::MulDiv(mana, multiplier, divider);
    return scaled;
}

std::shared_ptr<Resource> Resource::Div(int32_t divider) const {
    auto divided = std::make_shared<Resource>();
    divided->food = MathHelper::Div(food, divider);
    divided->wood = MathHelper::Div(wood, divider);
    divided->iron = MathHelper::Div(iron, divider);
    divided->mana = MathHelper::Div(mana, divider);
    return divided;
}

std::shared_ptr<Resource> Resource::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<Resource>(reader);
}

} // namespace Tarnwick::Skarvo::Model

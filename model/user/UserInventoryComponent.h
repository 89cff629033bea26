#pragma once

#include <cstdint>

#include "data/Cost.h"
#include "data/ItemCurrencyTrait.h"
#include "data/Resource.h"
#include "data/ResourceType.h"
#include "data/Reward.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// Stand-in: the rules arrive with the component's own change.
class UserInventoryComponent : public UserComponent<UserInventoryComponent> {
public:
    UserInventoryComponent() = default;
    explicit UserInventoryComponent(Model::User& owner) : UserComponent(owner) {}

    void Setup() {}
    void IncreaseResource(ResourceType type, int32_t amount);
    int32_t Gold() const;
    Model::Resource& Resource();
    const Model::Resource& Resource() const;
    int32_t GetItemCount(int32_t itemID) const;
    void AddItem(int32_t itemID, int32_t count);
    void AddSubCurrency(ItemCurrencyTrait trait, int32_t count);
    int32_t GetSubCurrency(ItemCurrencyTrait trait) const;
    void IncreaseResource(const Model::Resource& resource);
    void DecreaseResource(const Model::Resource& resource);
    void PayGold(int32_t amount, bool ignoreNegativeResult, bool applyStatistic);
    void DepositGold(int32_t free, int32_t paid);
    void Reward(const Model::Reward& reward);
    bool Available(const Model::Cost& cost) const;
    void Consume(const Model::Cost& cost);

private:
    Model::Resource resource;

public:
    void SetStartingValues();
};

} // namespace Tarnwick::Skarvo::Model::UserComponents

#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/Dictionary.h"
#include "core/ReadOnlyDictionary.h"
#include "data/BinaryReader.h"
#include "data/ItemCurrencyTrait.h"
#include "data/Resource.h"

namespace Tarnwick::Skarvo::Model {

// What an action or event grants: lord experience, gold (a plain amount), resources, medals and items
// (sub-currencies are items), the item map in insertion order. Rewards held by rows are shared and
// read-only; Empty() is one shared, immutable empty reward.
class Reward {
public:
    static constexpr std::string_view TypeName = "Reward";
    using ItemMap = Dictionary<int32_t, int32_t>;

    // An empty resource and an empty item map.
    Reward();
    // For the table reader, which sets the resource and the item map; AfterRead makes an empty item map
    // when the file has none.
    explicit Reward(UnreadRecord) noexcept {}
    // Also puts the item into the map when the id is not 0 and the count is above 0.
    Reward(int32_t lordXP, int32_t gold, std::shared_ptr<Model::Resource> resource, int32_t itemId,
           int32_t itemCount);
    // The items copied pair by pair.
    explicit Reward(const ItemMap& items);

    static const std::shared_ptr<const Reward>& Empty();

    int32_t LordXP() const { return lordXP; }
    void SetLordXP(int32_t value) { lordXP = value; }
    int32_t Gold() const { return gold; }
    void SetGold(int32_t value) { gold = value; }
    std::shared_ptr<const Model::Resource> Resource() const { return resource; }
    const std::shared_ptr<Model::Resource>& Resource() { return resource; }
    void SetResource(std::shared_ptr<Model::Resource> value) { resource = std::move(value); }
    int32_t Medal() const { return medal; }
    void SetMedal(int32_t value) { medal = value; }
    // A read-only view of the item map (absent when the map is).
    ReadOnlyDictionary<int32_t, int32_t> Items() const { return std::shared_ptr<const ItemMap>(items); }

    // Sums of every part; the items of the left reward, then the right one's added item by item. Both
    // need a resource part (NullReferenceException otherwise).
    friend std::shared_ptr<Reward> operator+(const Reward& left, const Reward& right);
    // The count of that sub-currency's item; 0 when absent (or when the item table has no such currency).
    int32_t GetSubCurrency(ItemCurrencyTrait trait) const;
    // A deep copy, for rules that change a reward held by a row.
    std::shared_ptr<Reward> Clone() const;

    static std::shared_ptr<Reward> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("lordXP", self.lordXP);
        v("gold", self.gold);
        v("resource", self.resource);
        v("medal", self.medal);
        v("items", self.items);
    }
    void AfterRead();

    // Read and written directly by the codecs. `resource` may be absent in a row read from a table.
    int32_t lordXP = 0;
    int32_t gold = 0;
    std::shared_ptr<Model::Resource> resource;
    int32_t medal = 0;
    std::shared_ptr<ItemMap> items;
};

} // namespace Tarnwick::Skarvo::Model

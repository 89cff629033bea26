#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "core/TimeSpan.h"
#include "data/BinaryReader.h"
#include "data/ItemCurrencyTrait.h"
#include "data/Resource.h"

namespace Tarnwick::Skarvo::Model {

// The price of an action: four resources, items with counts (sub-currencies are items), and a duration in
// seconds. Costs held by table rows are shared and read-only: rules change a Clone or a scaled result.
// The operations that compute with the resource part need one: without it they throw
// NullReferenceException (only Available treats a missing part as covering everything).
class Cost {
public:
    static constexpr std::string_view TypeName = "Cost";
    using ItemMap = SortedDictionary<int32_t, int32_t>;

    // Seconds per minute and the minute thresholds of the shortening price.
    static constexpr int32_t PerMinute = 60;
    static constexpr int32_t FirstMinute = 30;
    static constexpr int32_t SecondMinute = 480;
    // The named constant that converts missing resources into gold.
    static constexpr std::string_view RssToHardCurrencyKey = "magic.InitValue.RssToHardCurrency";

    // An empty resource, an empty item map, time 0.
    Cost();
    // For the table reader, which sets the resource and the item map; AfterRead makes an empty item map
    // when the file has none.
    explicit Cost(UnreadRecord) noexcept {}
    // The resource through the checked setters.
    Cost(int32_t time, int32_t food, int32_t wood, int32_t iron, int32_t mana);

    std::shared_ptr<const Model::Resource> Resource() const { return resource; }
    const std::shared_ptr<Model::Resource>& Resource() { return resource; }
    // A read-only view of the item map, ascending by item id.
    ReadOnlySortedDictionary<int32_t, int32_t> Items() const { return std::shared_ptr<const ItemMap>(items); }
    int32_t Time() const { return time; }
    void SetTime(int32_t value) { time = value; }
    Tarnwick::Skarvo::TimeSpan TimeSpan() const;

    // MulDivCeil(n, 1).
    friend std::shared_ptr<Cost> operator*(const Cost& cost, int32_t n) { return cost.MulDivCeil(n, 1); }
    // A new cost with time, resources and item counts each x multiplier / divider, rounded up.
    std::shared_ptr<Cost> MulDivCeil(int32_t multiplier, int32_t divider) const;
    // The same time and resources; item counts scaled, rounded up.
    std::shared_ptr<Cost> MulDivCeilForItems(int32_t multiplier, int32_t divider) const;
    // Time and resources scaled, rounded up; no items.
    std::shared_ptr<Cost> MulDivCeilOnlyResource(int32_t multiplier, int32_t divider) const;

    // Gold to shorten a timer: m = started minutes of (remaining - free, at least 0); 3m up to 30 minutes,
    // 2m + 30 up to 480, m + 540 beyond.
    static int32_t GetShortenCash(int32_t remainTime, int32_t freeTime);
    // Gold for what `consumed` does not cover of this cost's resources: (food + wood + 5 iron + 10 mana)
    // divided by the named constant, rounded up. A consumed amount above the cost's own fails with
    // SkarvoException 1004; a missing or non-positive divisor fails with InvalidOperationException.
    int32_t GetResourceCash(const Model::Resource& consumed) const;
    // Gold to finish at once: the shortening price of the whole time plus the resources that `stock` does
    // not cover; items never enter the price. The second form hands back the part the stock covers.
    int32_t GetInstantCash(const Model::Resource& stock, int32_t freeTime) const;
    int32_t GetInstantCash(const Model::Resource& stock, std::shared_ptr<Model::Resource>& consumed,
                           int32_t freeTime) const;

    // A deep copy (new resource, new item map); a cost without a resource part copies as one.
    std::shared_ptr<Cost> Clone() const;
    // A copy with time x 1000 / (1000 + speedBoost), rounded up.
    std::shared_ptr<Cost> AsReduced(int32_t speedBoost) const;
    // This cost as a stock covers `condition`: every item count of the condition (absent counts as 0), then
    // the resources (a stock without a resource part covers them). Time is not compared.
    bool Available(const Cost& condition) const;
    // The same, as `held.Available(needed)`.
    static bool Available(const Cost& held, const Cost& needed) { return held.Available(needed); }
    // Adds the other cost's resources (checked), time and item counts.
    void Add(const Cost& cost);
    void AddItem(int32_t itemId, int32_t count);
    void Clear();
    // The count of that sub-currency's item; 0 when absent (or when the item table has no such currency).
    int32_t GetSubCurrency(ItemCurrencyTrait trait) const;

    static std::shared_ptr<Cost> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("resource", self.resource);
        v("items", self.items);
        v("time", self.time);
    }
    void AfterRead();

    // Read and written directly by the codecs. `resource` may be absent in a row read from a table.
    std::shared_ptr<Model::Resource> resource;
    std::shared_ptr<ItemMap> items;
    int32_t time = 0;

private:
    const Model::Resource& RequireResource() const;
};

} // namespace Tarnwick::Skarvo::Model

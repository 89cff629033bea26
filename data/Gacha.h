#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/IRandom.h"
#include "core/SortedDictionary.h"
#include "data/BinaryReader.h"
#include "data/DataHolder.h"
#include "data/GachaBundle.h"
#include "data/GachaCategory.h"
#include "data/TextOrEmpty.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// A weighted reward box ("Gacha" table, indexed by ID). Loading turns the entries' weights into accumulated
// rates and sets RewardRange to their total; a row without an entry array is left out of the table.
class Gacha {
public:
    static constexpr std::string_view TypeName = "Gacha";
    using BundleList = std::vector<std::shared_ptr<const Model::GachaBundle>>;
    // An item id and a count.
    using ItemCount = std::pair<int32_t, int32_t>;
    using ItemMap = SortedDictionary<int32_t, int32_t>;

    Gacha() = default;
    Gacha(int32_t id, TranslatedText name, GachaCategory category, std::optional<std::string> icon,
          BundleList entries, int32_t range);

    // An absent entry inside an array, or weights whose running sum leaves the 32-bit range, fail with
    // InvalidDataException and keep the previous table.
    static void LoadData(std::string_view fileName);
    static std::shared_ptr<const Gacha> Get(int32_t id);
    static const std::vector<std::shared_ptr<const Gacha>>& All();

    // One draw from the gacha of that id: r = Next(RewardRange) lands on an entry by the accumulated-rate
    // search, then the count is Next(ItemCountMin, ItemCountMax + 1) - the weight first, then the count.
    // An unknown id fails with ArgumentException; see Draw for the rows that cannot be drawn from.
    static ItemCount Generate(IRandom& random, int32_t gachaId);
    // One draw as above, its count added to the item's entry of `items` (absent counts as 0).
    static void Generate(IRandom& random, int32_t gachaId, ItemMap& items);

    // The payout by category: for All every entry in order at its minimum count, drawing nothing; for any
    // other category one draw.
    std::vector<ItemCount> Generate(IRandom& random) const;
    // One draw from this row. A row whose RewardRange is not above 0, whose search lands past its entries
    // (weights that do not ascend), or whose drawn entry has a maximum count below its minimum or at the
    // 32-bit maximum, fails with InvalidOperationException before the count is drawn.
    ItemCount Draw(IRandom& random) const;
    // The description of each entry's item followed by a line feed (an unknown item gives an empty line).
    std::string GetDesc() const;

    static std::shared_ptr<Gacha> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Name", self.name);
        v("Category", self.category);
        v("Icon", self.icon);
        v("GachaBundle", self.gachaBundle);
    }

    int32_t ID() const { return id; }
    TextView Name() const { return name.Text(); }
    GachaCategory Category() const { return category; }
    TextView Icon() const { return TextOrEmpty(icon); }
    const std::optional<BundleList>& GachaBundle() const { return gachaBundle; }
    // The sum of the weights of all entries.
    int32_t RewardRange() const { return rewardRange; }

    int32_t id = 0;
    TranslatedText name;
    GachaCategory category = GachaCategory::One;
    TableText icon;
    std::optional<BundleList> gachaBundle;
    int32_t rewardRange = 0;

private:
    static std::shared_ptr<DataHolder<Gacha>>& Holder();
};

} // namespace Tarnwick::Skarvo::Model

/*
 * Loads weighted reward boxes and pays items out of them. LoadData reads the rows, replaces them
 * with copies whose entries carry running sums of the weights, and only then puts the new index
 * into the one static holder that lookups share. The static Generate calls find a row there by id
 * and pass it to Draw, which picks an entry by weight and then a count. The member Generate goes
 * to Draw too, unless the category pays out every entry. LoadData has to run before a lookup can
 * find a row.
 */
#include "data/Gacha.h"

#include <string>

#include "core/DictionaryExtension.h"
#include "core/StandardExceptions.h"
#include "data/AccumulatedRate.h"
#include "data/InvalidDataException.h"
#include "data/Item.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

// Takes entries whose rates are already accumulated and a range equal to their total; it checks
// neither. The list is present afterwards even when it is empty, which differs from a row that has
// no list.
Gacha::Gacha(int32_t id, TranslatedText name, GachaCategory category, std::optional<std::string> icon,
             BundleList entries, int32_t range)
    : id(id), name(std::move(name)), category(category), icon(std::move(icon)),
      gachaBundle(std::move(entries)), rewardRange(range) {}

// Returns the slot itself by reference, so that LoadData can swap in a new index. The slot starts
// with an empty holder rather than null, so a lookup before the first load finds no row instead of
// following a null pointer.
std::shared_ptr<DataHolder<Gacha>>& Gacha::Holder() {
    static std::shared_ptr<DataHolder<Gacha>> holder = std::make_shared<DataHolder<Gacha>>();
    return holder;
}

// Works on two indexes: `read` holds the rows as the file gives them and is dropped at the end,
// while `rows` collects the rebuilt ones. The live index is not touched until the last statement.
void Gacha::LoadData(std::string_view fileName) {
    const auto read = DataHolder<Gacha>::Create(fileName, [](const Gacha& row) { return row.id; });
    std::vector<std::shared_ptr<Gacha>> rows;
    rows.reserve(read->All().size());
    for (const auto& row : read->All()) {
        // Get later returns null for such an id, and a draw by that id fails as unknown.
        if (!row->gachaBundle) continue;
        BundleList entries;
        entries.reserve(row->gachaBundle->size());
        // A 64-bit sum cannot overflow here: it is inside the 32-bit range before each addition
        // and grows by one 32-bit weight at a time, so the test below sees the true total.
        int64_t sum = 0;
        for (std::size_t i = 0; i < row->gachaBundle->size(); ++i) {
            const auto& entry = (*row->gachaBundle)[i];
            if (!entry) {
                throw InvalidDataException("Gacha " + std::to_string(row->id) + " has an absent entry at " +
                                           std::to_string(i) + ".");
            }
            // Weights of 10, 30 and 60 become the rates 10, 40 and 100, and the row's range ends
            // up as 100.
            sum += entry->accumulatedRate;
            // Tested after every entry and not just at the end, because each running sum is
            // narrowed to 32 bits and stored. A sum that leaves the range is refused even if a
            // later negative weight would bring it back.
            if (sum > INT32_MAX || sum < INT32_MIN) {
                throw InvalidDataException("The weights of gacha " + std::to_string(row->id) +
                                           " add up past the 32-bit range.");
            }
            // The entries that were read are const, so each one is copied with the sum in place of
            // its own weight.
            entries.push_back(std::make_shared<const Model::GachaBundle>(
                entry->itemID, entry->itemCountMin, entry->itemCountMax, static_cast<int32_t>(sum)));
        }
        // After the last entry `sum` is the total weight. An empty list leaves it at 0, so the row
        // stays in the table but Draw refuses it.
        rows.push_back(std::make_shared<Gacha>(row->id, row->name, row->category, row->icon,
                                               std::move(entries), static_cast<int32_t>(sum)));
    }
    // The new index is complete before it is assigned, so an exception from any step above, or
    // from building it, leaves the old one in use.
    Holder() = DataHolder<Gacha>::Create(std::move(rows), [](const Gacha& row) { return row.id; });
}

// Gives null for an id that is not in the table. The shared pointer keeps its row alive even if a
// reload replaces the index meanwhile.
std::shared_ptr<const Gacha> Gacha::Get(int32_t id) {
    return Holder()->Get(id);
}

// The list belongs to the index in place at the time of the call; after a LoadData it has to be
// fetched again.
const std::vector<std::shared_ptr<const Gacha>>& Gacha::All() {
    return Holder()->All();
}

// The local pointer keeps the row alive for the whole draw.
Gacha::ItemCount Gacha::Generate(IRandom& random, int32_t gachaId) {
    const auto gacha = Get(gachaId);
    if (!gacha) throw ArgumentException("Unknown gacha id " + std::to_string(gachaId) + ".");
    return gacha->Draw(random);
}

// The draw finishes before `items` is touched, so a draw that fails leaves the map as it was.
void Gacha::Generate(IRandom& random, int32_t gachaId, ItemMap& items) {
    const auto [itemId, count] = Generate(random, gachaId);
    DictionaryExtension::IncreaseValue(items, itemId, count);
}

// For the All category the random source does not advance, so later draws from it are unaffected.
// Entries of 5 to 9 of one item and 2 to 2 of another pay out exactly 5 and 2. A row without a
// list gives an empty payout there, whereas in any other category Draw throws for it.
std::vector<Gacha::ItemCount> Gacha::Generate(IRandom& random) const {
    std::vector<ItemCount> payout;
    if (category == GachaCategory::All) {
        if (gachaBundle) {
            for (const auto& entry : *gachaBundle) {
                if (entry) payout.emplace_back(entry->itemID, entry->itemCountMin);
            }
        }
        return payout;
    }
    payout.push_back(Draw(random));
    return payout;
}

// With the rates 10, 40 and 100, r runs from 0 to 99; r = 25 lies between 10 and 40, so the second
// entry is drawn, whose own weight is 30. The random source is asked twice, weight before count;
// changing that order changes the results a seeded source gives.
Gacha::ItemCount Gacha::Draw(IRandom& random) const {
    const std::string gacha = "Gacha " + std::to_string(id);
    // Comes before the first random call, which needs a range above 0 to pick from. Weights that
    // total 0 or less end here, as does an empty list.
    if (rewardRange <= 0 || !gachaBundle || gachaBundle->empty()) {
        throw InvalidOperationException(gacha + " has no weight to draw from.");
    }
    const int32_t r = random.Next(rewardRange);
    const int32_t k =
        AccumulatedRate::Search(*gachaBundle, r, [](const auto& entry) { return entry->accumulatedRate; });
    // Has to precede the indexing below, since an index equal to the entry count would read past
    // the list.
    if (k >= static_cast<int32_t>(gachaBundle->size())) {
        throw InvalidOperationException(gacha + " has weights that do not ascend.");
    }
    const auto& drawn = (*gachaBundle)[static_cast<std::size_t>(k)];
    if (!drawn) throw InvalidOperationException(gacha + " has an absent entry at " + std::to_string(k) + ".");
    const auto& entry = *drawn;
    // A maximum of INT32_MAX is refused because adding 1 to it below would overflow. The weight
    // has already been drawn at this point, so a failure here still leaves the random source one
    // step further on.
    if (entry.itemCountMax < entry.itemCountMin || entry.itemCountMax == INT32_MAX) {
        throw InvalidOperationException(gacha + " has an entry with the count range " +
                                        std::to_string(entry.itemCountMin) + " to " +
                                        std::to_string(entry.itemCountMax) + ".");
    }
    // The upper bound of Next is exclusive, hence the 1: a range of 2 to 5 calls Next(2, 6) and
    // can give 5, and a range of 3 to 3 calls Next(3, 4) and gives 3.
    const int32_t count = random.Next(entry.itemCountMin, entry.itemCountMax + 1);
    return {entry.itemID, count};
}

// An absent entry adds its line feed just as an unknown item does, so later descriptions keep
// their place: three entries with an unknown item in the middle give the first text, an empty
// line, then the third text. A row without a list gives an empty string.
std::string Gacha::GetDesc() const {
    std::string desc;
    if (!gachaBundle) return desc;
    for (const auto& entry : *gachaBundle) {
        if (const auto item = entry ? Item::Get(entry->itemID) : nullptr) desc += item->Desc();
        desc += '\n';
    }
    return desc;
}

// The entries still carry their own weights here, and the range is not among the Fields, so a row
// has to pass through LoadData before it can be drawn from.
std::shared_ptr<Gacha> Gacha::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<Gacha>(reader);
}

} // namespace Tarnwick::Skarvo::Model

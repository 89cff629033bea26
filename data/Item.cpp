/*
 * Loads the item table and answers lookups by effect trait and by currency kind from indexes
 * derived from the same rows. LoadData builds the row holder and a fresh set of indexes on the
 * side, then installs both; the getters read whichever set is current. Until the first successful
 * load that set is empty, so trait lookups give nothing and every currency kind is out of range.
 */
#include "data/Item.h"

#include "core/ListExtension.h"
#include "core/SortedDictionary.h"
#include "core/StandardExceptions.h"
#include "data/InvalidDataException.h"
#include "data/ModifierTraitComparer.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using ItemRow = std::shared_ptr<const Item>;

// Three views over one table's rows, sharing ownership of them. Held in one object so that a
// reload replaces all three with a single pointer assignment.
struct Indexes {
    SortedDictionary<ModifierTrait, std::vector<ItemRow>, ModifierTraitComparer> categoryDict;
    std::vector<ItemRow> currencyIndexer;
    std::vector<ItemRow> currencies;
};

std::unique_ptr<Indexes>& Current() {
    static std::unique_ptr<Indexes> indexes = std::make_unique<Indexes>();
    return indexes;
}

} // namespace

void Item::LoadData(std::string_view fileName) {
    auto rows = DataLoader::Load<Item>(fileName);
    auto holder = DataHolder<Item>::Create(std::move(rows), [](const Item& item) { return item.id; });

    auto indexes = std::make_unique<Indexes>();
    for (const auto& item : holder->All()) {
        if (item->trait == ItemTrait::Currency) {
            const auto kind = static_cast<int32_t>(item->currencyTrait);
            if (kind < 0) {
                throw ApplicationException("Invalid currency data - negative currency kind for item " +
                                           std::to_string(item->id) + "!");
            }
            // Checked before the slots are grown: below this bound kind + 1 cannot overflow, and
            // at most 100001 slots are requested.
            if (kind > MaxCurrencyKind) {
                throw InvalidDataException("Item table: currency item " + std::to_string(item->id) +
                                           " has currency kind " + std::to_string(kind) + ", outside 0.." +
                                           std::to_string(MaxCurrencyKind) + ".");
            }
            // The kind itself is the slot index, so kind 3 needs four slots, 0 to 3.
            ListExtension::EnsureSize(indexes->currencyIndexer, kind + 1);
            auto& slot = indexes->currencyIndexer[static_cast<std::size_t>(kind)];
            if (slot) {
                throw ApplicationException("Invalid currency data - duplicate item id for currency [" +
                                           ToString(item->currencyTrait) + "]!");
            }
            slot = item;
        }
        if (auto* list = indexes->categoryDict.TryGet(item->modifierTrait)) {
            list->push_back(item);
        } else {
            indexes->categoryDict.Add(item->modifierTrait, {item});
        }
    }
    // With only kinds 1 and 3 present, slots 0 and 2 are null; skipping them keeps the list
    // compact and in ascending kind.
    for (const auto& slot : indexes->currencyIndexer) {
        if (slot) indexes->currencies.push_back(slot);
    }

    // Everything is built before anything is replaced, so a failure leaves the previous table.
    SetData(std::move(holder));
    Current() = std::move(indexes);
}

std::optional<std::vector<std::shared_ptr<const Item>>> Item::Get(Model::ModifierTrait trait) {
    const auto* list = Current()->categoryDict.TryGet(trait);
    if (!list) return std::nullopt;
    return *list;
}

std::shared_ptr<const Item> Item::GetCurrency(ItemCurrencyTrait trait) {
    const auto& indexer = Current()->currencyIndexer;
    // Widened to signed 64 bits so a negative kind fails the first test instead of turning into a
    // huge index.
    const auto kind = static_cast<int64_t>(trait);
    if (kind < 0 || kind >= static_cast<int64_t>(indexer.size())) {
        throw ArgumentOutOfRangeException(
            "Index was out of range. Must be non-negative and less than the size of "
            "the collection. (Parameter 'index')");
    }
    return indexer[static_cast<std::size_t>(kind)];
}

// The reference points into the current indexes, so it must not be kept across a LoadData that
// succeeds.
const std::vector<std::shared_ptr<const Item>>& Item::GetAllCurrencyItem() {
    return Current()->currencies;
}

std::shared_ptr<Item> Item::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<Item>(reader);
}

} // namespace Tarnwick::Skarvo::Model

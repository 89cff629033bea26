/*
 * Loads auction items and draws one at random by weight, using running totals of the rates kept
 * beside the table.
 */
#include "data/AuctionItem.h"

#include "core/ListExtension.h"
#include "data/DataLoader.h"

namespace Tarnwick::Skarvo::Model {

namespace {

std::vector<AuctionItem::WeightedRow>& Current() {
    static std::vector<AuctionItem::WeightedRow> pickWeight;
    return pickWeight;
}

} // namespace

void AuctionItem::LoadData(std::string_view fileName) {
    LoadData(DataLoader::Load<AuctionItem>(fileName));
}

void AuctionItem::LoadData(std::vector<std::shared_ptr<AuctionItem>> rows) {
    auto holder =
        DataHolder<AuctionItem>::Create(std::move(rows), [](const AuctionItem& row) { return row.id; });
    std::vector<WeightedRow> pickWeight;
    pickWeight.reserve(holder->All().size());
    int64_t sum = 0;
    for (const auto& row : holder->All()) {
        // Each entry stores the sum up to and including its own row: rates 5, 3, 2 give 5, 8, 10.
        sum += row->rate;
        pickWeight.push_back({sum, row});
    }
    // Both structures are complete before either is replaced, so a failure while building them
    // keeps the old pair.
    SetData(std::move(holder));
    Current() = std::move(pickWeight);
}

std::shared_ptr<const AuctionItem> AuctionItem::Pick(IRandom& random) {
    const auto& pickWeight = Current();
    // The last running sum is the total weight; without a positive total there is nothing to draw.
    if (pickWeight.empty() || pickWeight.back().accumulatedWeight <= 0) return nullptr;
    return ListExtension::Pick(pickWeight, random,
                               [](const WeightedRow& entry) { return entry.accumulatedWeight; })
        .row;
}

const std::vector<AuctionItem::WeightedRow>& AuctionItem::PickWeight() {
    return Current();
}

} // namespace Tarnwick::Skarvo::Model

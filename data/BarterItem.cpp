/*
 * Turns the port offer rows into weighted lists per port level and draws offers from them.
 * LoadData splits the rows by rank into regular offers and special candidates, RefreshDailyPick
 * adds one drawn candidate to a level's regular list, and Pick and PickAll draw from that list.
 * They run the refresh first, so a call can use up extra random values for the specials. All of
 * this works on one State behind Current(), whose vectors have equal length and are indexed by
 * port level.
 */
#include "data/BarterItem.h"

#include <algorithm>

#include "core/ListExtension.h"
#include "core/MathHelper.h"
#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "data/Building.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Offers = std::vector<BarterItem::WeightedOffer>;

struct State {
    // With -1, InRange rejects every level, so lookups before the first load give empty lists and
    // 0.
    int32_t maxLevel = -1;
    std::vector<Offers> barterItemIds;
    std::vector<Offers> dailyPickCandidates;
    std::vector<int32_t> dailyPickedItemIds;
    DateTime nextPickTime = DateTime::MinValue;
};

State& Current() {
    static State state;
    return state;
}

const Offers& EmptyOffers() {
    static const Offers empty;
    return empty;
}

bool InRange(const State& state, int32_t portLevel) {
    return portLevel >= 0 && portLevel <= state.maxLevel;
}

// The last running total is the weight of the whole list: rates 10 and 30 are stored as 10 and 40,
// so the list weighs 40.
int64_t LastWeight(const Offers& offers) {
    return offers.empty() ? 0 : offers.back().accumulatedWeight;
}

// The weighted pick over accumulated weights; nothing (0, 0) and no draw when the list holds no weight.
BarterItem::WeightedOffer PickFrom(const Offers& offers, IRandom& random) {
    if (LastWeight(offers) <= 0) return {};
    return ListExtension::Pick(
        offers, random, [](const BarterItem::WeightedOffer& offer) { return offer.accumulatedWeight; });
}

} // namespace

void BarterItem::LoadData(std::string_view fileName) {
    auto holder = DataHolder<BarterItem>::Create(fileName, [](const BarterItem& row) { return row.id; });

    const auto castle = Building::Get(Building::GetFamilyID(BuildingTrait::Castle));
    if (!castle) {
        throw InvalidOperationException(
            "The trading port offers need the castle family of the building table; load that first.");
    }
    State state;
    state.maxLevel = castle->MaxLevel();
    const auto slots = static_cast<std::size_t>(state.maxLevel) + 1;
    state.barterItemIds.resize(slots);
    state.dailyPickCandidates.resize(slots);
    state.dailyPickedItemIds.assign(slots, 0);

    for (const auto& row : holder->All()) {
        // Only the last two digits of the port levels count; a negative level starts at 0.
        const int32_t first = std::max(0, row->portMinLevel % 100);
        // Limits 102 and 205 give levels 2 to 5, or fewer if the castle's levels end sooner. When
        // last is below first, the row joins no level.
        const int32_t last = std::min(state.maxLevel, row->portMaxLevel % 100);
        for (int32_t level = first; level <= last; ++level) {
            auto& offers = row->rank < DailySpecialRank
                               ? state.barterItemIds[static_cast<std::size_t>(level)]
                               : state.dailyPickCandidates[static_cast<std::size_t>(level)];
            offers.push_back({row->rate + LastWeight(offers), row->id});
        }
    }

    SetData(std::move(holder));
    // The fresh State has nextPickTime at MinValue and no specials, so the next draw picks again
    // even on the same day.
    Current() = std::move(state);
}

void BarterItem::RefreshDailyPick(IRandom& random) {
    auto& state = Current();
    const DateTime next = TimeHelper::GetNextDate(TimeHelper::UtcNow());
    // The comparison is >= so that a clock set back, which yields an earlier next date, does not
    // cause a second pick.
    if (state.nextPickTime >= next) return;
    state.nextPickTime = next;
    for (int32_t level = 0; level <= state.maxLevel; ++level) {
        auto& offers = state.barterItemIds[static_cast<std::size_t>(level)];
        if (!offers.empty()) {
            // A special can only be the last entry: LoadData puts lower ranks here and the pick
            // appends at the end. It has to go before the push below, or its weight would stay in
            // the running total.
            const auto previous = Get(offers.back().id);
            if (previous && previous->rank >= DailySpecialRank) offers.pop_back();
        }
        const auto pick = PickFrom(state.dailyPickCandidates[static_cast<std::size_t>(level)], random);
        // Candidates with rates 20 and 30 hold totals 20 and 50. If the second is drawn for a
        // level whose regular total is 100, it is appended with 150 and so weighs 50.
        state.dailyPickedItemIds[static_cast<std::size_t>(level)] = pick.id;
        // The special joins with its accumulated weight among the candidates, not with its own rate.
        if (pick.id != 0) offers.push_back({pick.accumulatedWeight + LastWeight(offers), pick.id});
    }
}

int32_t BarterItem::Pick(int32_t portLevel, IRandom& random) {
    RefreshDailyPick(random);
    return PickFrom(BarterItemIds(portLevel), random).id;
}

std::vector<int32_t> BarterItem::PickAll(int32_t portLevel, IRandom& random) {
    RefreshDailyPick(random);
    // Bound after the refresh, which may change this list; the draws below only read it.
    const auto& offers = BarterItemIds(portLevel);
    std::vector<int32_t> ids;
    ids.reserve(ListCount);
    for (int32_t i = 0; i < ListCount; ++i)
        ids.push_back(PickFrom(offers, random).id);
    return ids;
}

int32_t BarterItem::GetDailyPickedItemID(int32_t portLevel, IRandom& random) {
    RefreshDailyPick(random);
    return DailyPickedItemID(portLevel);
}

int32_t BarterItem::MaxPortLevel() {
    return Current().maxLevel;
}

const std::vector<BarterItem::WeightedOffer>& BarterItem::BarterItemIds(int32_t portLevel) {
    const auto& state = Current();
    return InRange(state, portLevel) ? state.barterItemIds[static_cast<std::size_t>(portLevel)]
                                     : EmptyOffers();
}

const std::vector<BarterItem::WeightedOffer>& BarterItem::DailyPickCandidates(int32_t portLevel) {
    const auto& state = Current();
    return InRange(state, portLevel) ? state.dailyPickCandidates[static_cast<std::size_t>(portLevel)]
                                     : EmptyOffers();
}

int32_t BarterItem::DailyPickedItemID(int32_t portLevel) {
    const auto& state = Current();
    return InRange(state, portLevel) ? state.dailyPickedItemIds[static_cast<std::size_t>(portLevel)] : 0;
}

DateTime BarterItem::NextPickTime() {
    return Current().nextPickTime;
}

int32_t BarterItem::ActualAmount() const {
    // The subtraction runs in 64 bits, so an extreme discount cannot overflow before the clamp.
    // Amount 999 with discount 250 gives 999 x 750 / 1000 = 749.25, hence 750.
    return MathHelper::MulDivCeil(amount, MathHelper::ClampToInt32(int64_t{1000} - discountRate), 1000);
}

std::shared_ptr<BarterItem> BarterItem::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<BarterItem>(reader);
}

} // namespace Tarnwick::Skarvo::Model

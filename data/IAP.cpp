/*
 * Loads store products into the id index and keeps a second, sorted lookup by product id that
 * shares the same rows.
 */
#include "data/IAP.h"

#include "core/EnumerableExtension.h"
#include "core/SortedDictionary.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using PidMap = SortedDictionary<std::string, std::shared_ptr<const IAP>>;

PidMap& PidToIAP() {
    static PidMap map;
    return map;
}

} // namespace

void IAP::LoadData(std::string_view fileName) {
    auto holder = DataHolder<IAP>::Create(fileName, [](const IAP& row) { return row.id; });
    // Built before either lookup is replaced, because a repeated product id throws here. The key
    // is an owned string, so it does not depend on the row's text view.
    PidMap byPid = EnumerableExtension::ToSortedDictionary(
        holder->All(), [](const std::shared_ptr<const IAP>& row) { return std::string(row->PID()); },
        [](const std::shared_ptr<const IAP>& row) { return row; });
    SetData(std::move(holder));
    PidToIAP() = std::move(byPid);
}

std::shared_ptr<const IAP> IAP::GetByPID(std::string_view productId) {
    // Matches the whole product id exactly; an unknown one gives null.
    const auto* found = PidToIAP().TryGet(std::string(productId));
    return found ? *found : nullptr;
}

std::shared_ptr<IAP> IAP::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<IAP>(reader);
}

} // namespace Tarnwick::Skarvo::Model

/*
 * Indexes the city buffs twice over the same rows: by id in the shared holder, and by modifier
 * trait in a table private to this file. LoadData builds both from one read before replacing
 * either.
 */
#include "data/CityBuff.h"

#include <utility>

#include "core/Dictionary.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Table = Dictionary<ModifierTrait, std::shared_ptr<const CityBuff>>;

std::unique_ptr<Table>& Current() {
    static std::unique_ptr<Table> table = std::make_unique<Table>();
    return table;
}

} // namespace

void CityBuff::LoadData(std::string_view fileName) {
    auto holder = DataHolder<CityBuff>::Create(DataLoader::Load<CityBuff>(fileName),
                                               [](const CityBuff& row) { return row.id; });
    auto table = std::make_unique<Table>();
    for (const auto& row : holder->All())
        table->Set(row->Trait(), row);
    // Everything is built before anything is replaced, so a failure leaves the previous table.
    SetData(std::move(holder));
    Current() = std::move(table);
}

// A trait without a row gives null. The pointer is copied out of the table, so a caller's row
// outlives a reload.
std::shared_ptr<const CityBuff> CityBuff::Get(ModifierTrait trait) {
    const auto* found = Current()->TryGet(trait);
    return found ? *found : nullptr;
}

std::shared_ptr<CityBuff> CityBuff::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<CityBuff>(reader);
}

} // namespace Tarnwick::Skarvo::Model

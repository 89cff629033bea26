/*
 * Keeps the named constants in one map from key to row and answers lookups from it. LoadData fills
 * a new map and swaps it in only when every row has passed; the getters share one lookup and
 * differ in what they return on a miss.
 */
#include "data/MagicValue.h"

#include "core/Dictionary.h"
#include "core/Logger.h"
#include "data/DataLoader.h"
#include "data/InvalidDataException.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Map = Dictionary<std::string, std::shared_ptr<const MagicValue>>;

// Null until a load succeeds, which Find treats as every key missing.
std::unique_ptr<Map>& Current() {
    static std::unique_ptr<Map> magicValues;
    return magicValues;
}

// The row belongs to the current map, so the pointer must be used before the next load.
const MagicValue* Find(std::string_view key) {
    const auto& map = Current();
    if (!map) return nullptr;
    const auto* row = map->TryGet(std::string(key));
    return row ? row->get() : nullptr;
}

uint64_t& Loads() {
    static uint64_t loads = 0;
    return loads;
}

void LogMissing(std::string_view key) {
    Logger::Error("Can not found magic value key({0}).", {key});
}

} // namespace

void MagicValue::LoadData(std::string_view fileName) {
    auto rows = DataLoader::Load<MagicValue>(fileName);
    auto map = std::make_unique<Map>();
    map->EnsureCapacity(static_cast<int32_t>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i] || !rows[i]->key) {
            throw InvalidDataException("The named constant table \"" + std::string(fileName) +
                                       "\" has a row without a key (row " + std::to_string(i) + ").");
        }
        // Copied before the row is moved into the map, since the order in which call arguments are
        // evaluated is not fixed.
        const std::string key = *rows[i]->key;
        map->Add(key, std::move(rows[i])); // a repeated key throws the map's duplicate-key error
    }
    Current() = std::move(map);
    // Reached only after the swap, so a failed load leaves the revision unchanged.
    ++Loads();
}

int32_t MagicValue::Get(std::string_view key) {
    if (const auto* row = Find(key)) return row->value;
    LogMissing(key);
    // A row may itself hold -1; Contains tells that from a missing key.
    return -1;
}

std::string MagicValue::GetConstantString(std::string_view key) {
    if (const auto* row = Find(key)) return row->constantString.value_or("");
    LogMissing(key);
    return std::string();
}

bool MagicValue::Contains(std::string_view key) {
    return Find(key) != nullptr;
}

uint64_t MagicValue::Revision() {
    return Loads();
}

std::shared_ptr<MagicValue> MagicValue::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<MagicValue>(reader);
}

} // namespace Tarnwick::Skarvo::Model

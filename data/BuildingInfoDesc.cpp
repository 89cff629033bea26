/*
 * Holds the sheets in one static map that starts out empty, so lookups work before a load but find
 * no key. LoadData fills a separate map and swaps it in as its last step, which is why an
 * exception on the way leaves the old one in place.
 */
#include "data/BuildingInfoDesc.h"

#include <utility>

#include "data/DataLoader.h"
#include "data/InvalidDataException.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

namespace {

std::shared_ptr<BuildingInfoDesc::Map>& Current() {
    static std::shared_ptr<BuildingInfoDesc::Map> datas = std::make_shared<BuildingInfoDesc::Map>();
    return datas;
}

} // namespace

void BuildingInfoDesc::LoadData(std::string_view fileName) {
    auto rows = DataLoader::Load<BuildingInfoDesc>(fileName);
    auto map = std::make_shared<Map>();
    map->EnsureCapacity(static_cast<int32_t>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i] || !rows[i]->key) {
            throw InvalidDataException("Building information sheet " + std::to_string(i) + " of \"" +
                                       std::string(fileName) + "\" has no key.");
        }
        // Copied out first, so the call below does not read the key through the row pointer it
        // moves from.
        const std::string key = *rows[i]->key;
        map->Add(key, std::move(rows[i])); // a repeated key throws the map's duplicate-key error
    }
    Current() = std::move(map);
}

std::shared_ptr<const BuildingInfoDesc> BuildingInfoDesc::Get(std::string_view key) {
    // as_const selects the map's const operator[], the lookup that throws for an unknown key.
    return std::as_const(*Current())[std::string(key)];
}

bool BuildingInfoDesc::Exist(std::string_view key) {
    return Current()->ContainsKey(std::string(key));
}

ReadOnlyDictionary<std::string, std::shared_ptr<const BuildingInfoDesc>> BuildingInfoDesc::Datas() {
    return std::shared_ptr<const Map>(Current());
}

std::shared_ptr<BuildingInfoDesc> BuildingInfoDesc::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<BuildingInfoDesc>(reader);
}

} // namespace Tarnwick::Skarvo::Model

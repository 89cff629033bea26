/*
 * Turns JSON bytes into a shared asset whose fields are plain variant values, and looks those
 * fields up by name. FromBytes checks the document's shape, passes each field through Convert and
 * turns a thrown error into a log line and a null result. Get then scans the stored list.
 */
#include "engine/DataAsset.h"

#include <nlohmann/json.hpp>

#include "engine/Debug.h"

namespace Motor {

namespace {
FieldValue Convert(const nlohmann::json& v) {
    using Json = nlohmann::json;
    switch (v.type()) {
    case Json::value_t::boolean:
        return v.get<bool>();
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        // The JSON library parses non-negative integers as unsigned. 5 fits and stays an integer;
        // 9223372036854775808, one past INT64_MAX, becomes a double instead of wrapping negative.
        if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
            return v.get<double>();
        return v.get<std::int64_t>();
    case Json::value_t::number_float:
        return v.get<double>();
    case Json::value_t::string:
        return v.get<std::string>();
    case Json::value_t::array: {
        std::vector<double> list;
        for (const Json& item : v) {
            // One item that is no number discards the whole list: [1, "a"] gives monostate, while
            // [] gives an empty list.
            if (!item.is_number()) return std::monostate{};
            list.push_back(item.get<double>());
        }
        return list;
    }
    default:
        return std::monostate{};
    }
}
} // namespace

std::shared_ptr<DataAsset> DataAsset::FromBytes(std::span<const std::uint8_t> bytes, std::string name) {
    using Json = nlohmann::json;
    try {
        Json doc = Json::parse(bytes.begin(), bytes.end());
        if (!doc.is_object() || !doc.contains("type") || !doc["type"].is_string())
            throw std::runtime_error("needs a \"type\" text");
        std::vector<std::pair<std::string, FieldValue>> fields;
        if (auto it = doc.find("fields"); it != doc.end()) {
            if (!it->is_object()) throw std::runtime_error("\"fields\" must be an object");
            for (auto f = it->begin(); f != it->end(); ++f)
                fields.emplace_back(f.key(), Convert(f.value()));
        }
        return std::make_shared<DataAsset>(std::move(name), doc["type"].get<std::string>(),
                                           std::move(fields));
    } catch (const std::exception& ex) {
        Debug::LogError("Data asset " + name + " refused: " + ex.what());
        return nullptr;
    }
}

const FieldValue& DataAsset::Get(std::string_view field) const {
    // Static, so the reference returned for a missing field stays valid. A field that holds JSON
    // null looks the same to the caller.
    static const FieldValue none;
    for (const auto& [key, value] : fields_)
        if (key == field) return value;
    return none;
}

} // namespace Motor

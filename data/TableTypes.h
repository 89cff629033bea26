#pragma once

// Builds the registry entries of a table type from the type itself (its LoadData, TypeName and field
// list). Brings the JSON library through TableJson.h: include from .cpp files only.

#include <stdexcept>
#include <string>

#include "data/TableFile.h"
#include "data/TableJson.h"
#include "data/TableRegistry.h"

namespace Tarnwick::Skarvo::Model {

template <class T> LoadingType MakeLoadingType() {
    LoadingType type{std::string(T::TypeName), nullptr};
    if constexpr (requires(std::string_view fileName) { T::LoadData(fileName); }) {
        type.loadData = [](std::string_view fileName) { T::LoadData(fileName); };
    }
    return type;
}

template <class R> RecordType MakeRecordType() {
    RecordType type;
    type.name = std::string(R::TypeName);
    type.toJson = [](std::span<const uint8_t> table, std::string_view fileName) {
        const auto rows = TableFile::Read<R>(fileName, table);
        return TableJson::DumpRows(TableJson::RowsToJson(rows));
    };
    type.fromJson = [](std::string_view json, std::string_view fileName) {
        try {
            const auto rows = TableJson::RowsFromJson<R>(TableJson::Parse(json), TableJson::Names::Strict);
            return TableFile::Write(rows);
        } catch (const std::exception& error) {
            std::throw_with_nested(std::runtime_error("Table \"" + std::string(fileName) +
                                                      "\" could not be built from JSON: " + error.what()));
        }
    };
    return type;
}

// A table whose file holds its own rows: both entries.
template <class T> void RegisterTable(TableRegistry& registry) {
    registry.Register(MakeLoadingType<T>());
    registry.Register(MakeRecordType<T>());
}

} // namespace Tarnwick::Skarvo::Model

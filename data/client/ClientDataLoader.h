#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/IDataLoader.h"
#include "data/TableFile.h"

namespace Tarnwick::Skarvo::Client {

// The client's table loader: a table is the data asset "Tables/{0}" (the file name in place of {0}). Until
// the asset system lands, the raw bytes come from an installable source set at start-up (SetAssetDataSource);
// built-in text resources for LoadJson likewise (SetTextResourceSource). No state besides those sources.
class ClientDataLoader final : public Model::IDataLoader {
public:
    // The raw bytes of the asset at a path ("Tables/Item"), or nothing when there is no such asset.
    using AssetDataSource = std::function<std::optional<std::vector<uint8_t>>(std::string_view path)>;
    // The text of a built-in resource ("ServerInfo"), or nothing when it does not exist.
    using TextResourceSource = std::function<std::optional<std::string>(std::string_view name)>;

    static void SetAssetDataSource(AssetDataSource source);
    static void SetTextResourceSource(TextResourceSource source);
    // Sources over a folder: the asset "Tables/Item" is the file <root>/Tables/Item; a path that leaves the
    // folder (an absolute path, "..") finds nothing.
    static AssetDataSource FolderAssetSource(std::filesystem::path root);
    static TextResourceSource FolderTextSource(std::filesystem::path root);
    // The raw bytes of the data asset at a path through the installed source (nothing when there is no
    // source or no such asset): the data assets that are not tables, like the reserved-tile mask.
    static std::optional<std::vector<uint8_t>> ReadAsset(std::string_view path);

    using IDataLoader::Load;
    void Load(std::string_view fileName, Model::ITableRows& rows) override { LoadBinary(fileName, rows); }

    // The rows of the table asset "Tables/{fileName}". A missing asset fails with TableLoadException naming
    // the file; the other errors are those of TableFile.
    static void LoadBinary(std::string_view fileName, Model::ITableRows& rows);
    template <class T> static std::vector<std::shared_ptr<T>> LoadBinary(std::string_view fileName) {
        Model::TableRows<T> rows;
        LoadBinary(fileName, rows);
        return rows.Take();
    }

    // The rows of the first JSON array of a built-in text resource (at whatever depth it stands; no array
    // gives none). The name must start with "/", which is dropped to find the resource. Record fields are
    // matched by name (case-insensitively when no exact match), unknown members are ignored. Defined in
    // data/client/ClientDataLoaderJson.h, which the calling .cpp includes (it brings the JSON library).
    template <class T> static std::vector<std::shared_ptr<T>> LoadJson(std::string_view resourceName);

    // The text of the resource behind a LoadJson name (the leading "/" checked and dropped). A missing
    // resource logs "====== Error - AssetAssist::LoadText - (Resource Null) - {0}" and throws.
    static std::string LoadJsonText(std::string_view resourceName);
};

} // namespace Tarnwick::Skarvo::Client

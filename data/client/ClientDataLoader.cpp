#include "data/client/ClientDataLoader.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "core/Logger.h"
#include "core/StandardExceptions.h"
#include "data/TableLoadException.h"

namespace Tarnwick::Skarvo::Client {

namespace {

struct Sources {
    ClientDataLoader::AssetDataSource assets;
    ClientDataLoader::TextResourceSource texts;
};

Sources& Current() {
    static Sources sources;
    return sources;
}

// Larger files are read as a stream rather than given a buffer of the stated size up front.
constexpr std::uintmax_t MaxAssetSize = std::uintmax_t{1} << 30;

// The file under `root` that `relative` names, or nothing when the path would leave the folder.
std::optional<std::filesystem::path> Inside(const std::filesystem::path& root, std::string_view relative) {
    const std::filesystem::path path(relative);
    if (path.empty() || path.is_absolute() || path.has_root_name()) return std::nullopt;
    for (const auto& part : path) {
        if (part == "..") return std::nullopt;
    }
    return root / path;
}

// The whole file, read in one call into a buffer of its size; should the file change size while it is
// read, the rest is read as it comes.
template <class Bytes> std::optional<Bytes> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    Bytes bytes;
    if (!error && size <= MaxAssetSize) {
        bytes.resize(static_cast<std::size_t>(size));
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        bytes.resize(static_cast<std::size_t>(in.gcount()));
        if (!in) return bytes; // the end came first
    }
    bytes.insert(bytes.end(), std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return bytes;
}

} // namespace

void ClientDataLoader::SetAssetDataSource(AssetDataSource source) {
    Current().assets = std::move(source);
}

void ClientDataLoader::SetTextResourceSource(TextResourceSource source) {
    Current().texts = std::move(source);
}

ClientDataLoader::AssetDataSource ClientDataLoader::FolderAssetSource(std::filesystem::path root) {
    return [root = std::move(root)](std::string_view path) -> std::optional<std::vector<uint8_t>> {
        const auto file = Inside(root, path);
        if (!file) return std::nullopt;
        return ReadFile<std::vector<uint8_t>>(*file);
    };
}

ClientDataLoader::TextResourceSource ClientDataLoader::FolderTextSource(std::filesystem::path root) {
    return [root = std::move(root)](std::string_view name) -> std::optional<std::string> {
        const auto file = Inside(root, name);
        if (!file) return std::nullopt;
        return ReadFile<std::string>(*file);
    };
}

std::optional<std::vector<uint8_t>> ClientDataLoader::ReadAsset(std::string_view path) {
    const auto& source = Current().assets;
    if (!source) return std::nullopt;
    return source(path);
}

void ClientDataLoader::LoadBinary(std::string_view fileName, Model::ITableRows& rows) {
    const std::string path = "Tables/" + std::string(fileName);
    const auto& source = Current().assets;
    if (!source) throw Model::TableLoadException(fileName, "no asset data source is installed");
    auto bytes = source(path);
    if (!bytes) throw Model::TableLoadException(fileName, "the asset \"" + path + "\" does not exist");
    // The compressed bytes go before the rows are built, so the two are never held together.
    std::vector<uint8_t> content = Model::TableFile::Inflate(fileName, *bytes);
    bytes.reset();
    // Handed over and gone once the rows are read: their texts are copies in the rows' arena.
    Model::TableFile::ReadContent(fileName, std::move(content), rows);
}

std::string ClientDataLoader::LoadJsonText(std::string_view resourceName) {
    if (resourceName.empty() || resourceName.front() != '/') {
        throw ArgumentException("A built-in resource name starts with \"/\": " + std::string(resourceName));
    }
    const std::string_view name = resourceName.substr(1);
    const auto& source = Current().texts;
    std::optional<std::string> text;
    if (source) text = source(name);
    if (!text) {
        Logger::Error("====== Error - AssetAssist::LoadText - (Resource Null) - {0}", {name});
        throw std::runtime_error("The built-in resource \"" + std::string(name) + "\" does not exist.");
    }
    return std::move(*text);
}

} // namespace Tarnwick::Skarvo::Client

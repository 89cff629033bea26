// skarvo-bundlebuilder: packs folders of content (templates, sprite atlases, scenes, texts, tables) into
// asset bundles and writes the "hashes" list the patcher reads.
//
//   skarvo-bundlebuilder build <package table.json> <output dir> <content dir>...
//       Every file under the content folders, by its path relative to its folder
//       ("UI_Prefabs/Common/CI.prefab"), goes into the bundle that the package table names for it (the row
//       whose RootFolder is the path's first segment), as the entry "Assets/Bundles/<path>". Each bundle is
//       written to <output dir>/<name> and listed in <output dir>/hashes as "<name>:<content hash>:<size>",
//       one line per bundle, by name. Templates, atlases and scenes are checked (parsed) first; a file no row
//       covers is an error.
//   skarvo-bundlebuilder sprites <sheet.json> <output dir>
//       Draws a sprite atlas from a sheet {"name", "cell", "sprites": [{"name", "color": [r, g, b],
//       "image"}]}: one square cell a sprite, in rows no wider than a texture may be, written as
//       <name>.png and <name>.spriteatlas. A sprite with an "image" (a PNG of cell x cell pixels, by its
//       path relative to the sheet; the ones tools/make-sample-sprites.py draws) takes its pixels from
//       it, else it is a disc of its colour.
//
// Exit status: 0 done, 1 a build failed (the reason on stderr), 2 bad usage.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/assets/AssetPackageInfo.h"
#include "engine/AssetBundle.h"
#include "engine/BundleFile.h"
#include "engine/ContentHash.h"
#include "engine/Debug.h"
#include "engine/Prefab.h"
#include "engine/Texture2D.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Tarnwick::Skarvo::Client::AssetPackageInfo;
using Tarnwick::Skarvo::Client::LabelTrait;
using Tarnwick::Skarvo::Client::ResourceTrait;

namespace {

std::vector<std::uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Written beside the target and renamed over it, so a failed run never leaves half a file.
void WriteFile(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    const fs::path temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + file.string());
    }
    fs::rename(temp, file);
}

std::vector<AssetPackageInfo> ReadPackageTable(const fs::path& file) {
    const auto bytes = ReadBytes(file);
    Json rows = Json::parse(bytes.begin(), bytes.end());
    if (!rows.is_array()) throw std::runtime_error(file.string() + ": the package table is an array");
    std::vector<AssetPackageInfo> table;
    for (const Json& row : rows) {
        AssetPackageInfo info;
        info.ResourceTrait = static_cast<ResourceTrait>(row.at("ResourceTrait").get<int>());
        info.LabelTrait = static_cast<LabelTrait>(row.at("LabelTrait").get<int>());
        info.RootFolder = row.at("RootFolder").get<std::string>();
        info.FileExtensions = row.at("FileExtensions").get<std::vector<std::string>>();
        info.IsMulti = row.at("IsMulti").get<bool>();
        table.push_back(std::move(info));
    }
    return table;
}

bool EndsWith(const std::string& text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Parses what the client will parse, so broken content fails the build rather than the game.
void Check(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    if (EndsWith(path, ".prefab") || EndsWith(path, ".scene")) {
        if (!Motor::Prefab::FromBytes(bytes, path)) throw std::runtime_error(path + ": not a valid template");
    } else if (EndsWith(path, ".png")) {
        if (!Motor::Texture2D::FromBytes(bytes, path)) throw std::runtime_error(path + ": not a valid PNG");
    }
}

int Build(const fs::path& tableFile, const fs::path& outDir, const std::vector<fs::path>& contentDirs) {
    const auto table = ReadPackageTable(tableFile);
    std::map<std::string, std::map<std::string, std::vector<std::uint8_t>>> bundles;
    for (const fs::path& dir : contentDirs) {
        if (!fs::is_directory(dir)) throw std::runtime_error(dir.string() + " is not a folder");
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(dir))
            if (entry.is_regular_file() && entry.path().filename().string().front() != '.')
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            const std::string path = fs::relative(file, dir).generic_string();
            const std::string root = path.substr(0, path.find('/'));
            auto row = std::find_if(table.begin(), table.end(),
                                    [&](const AssetPackageInfo& r) { return r.RootFolder == root; });
            if (row == table.end())
                throw std::runtime_error(path + ": no package row covers the folder " + root);
            auto bytes = ReadBytes(file);
            Check(path, bytes);
            const std::string bundle = row->GetBundleName(path);
            if (!bundles[bundle].emplace("Assets/Bundles/" + path, std::move(bytes)).second)
                throw std::runtime_error(path + ": given twice");
        }
    }
    fs::create_directories(outDir);
    std::string hashes;
    for (const auto& [name, entries] : bundles) {
        const auto bytes = Motor::BundleFile::Write(entries);
        if (!Motor::AssetBundle::LoadFromMemory(name, bytes))
            throw std::runtime_error(name + ": does not read back");
        WriteFile(outDir / name, bytes);
        hashes +=
            name + ":" + Motor::ContentHash::Of(bytes).ToHex() + ":" + std::to_string(bytes.size()) + "\n";
        std::cout << name << ": " << entries.size() << " entries, " << bytes.size() << " bytes\n";
    }
    WriteFile(outDir / "hashes", std::vector<std::uint8_t>(hashes.begin(), hashes.end()));
    return 0;
}

int Sprites(const fs::path& sheetFile, const fs::path& outDir) {
    const auto bytes = ReadBytes(sheetFile);
    Json sheet = Json::parse(bytes.begin(), bytes.end());
    const std::string name = sheet.at("name").get<std::string>();
    const int cell = sheet.at("cell").get<int>();
    const Json& sprites = sheet.at("sprites");
    if (cell <= 0 || cell > 256 || !sprites.is_array() || sprites.empty())
        throw std::runtime_error(sheetFile.string() + ": a cell of 1-256 pixels and at least one sprite");
    // As many cells as one texture holds.
    const std::size_t fit = static_cast<std::size_t>(Motor::Texture2D::kMaxSide / cell) *
                            static_cast<std::size_t>(Motor::Texture2D::kMaxSide / cell);
    if (sprites.size() > fit)
        throw std::runtime_error(sheetFile.string() + ": more sprites than one texture of " +
                                 std::to_string(cell) + "-pixel cells holds (" + std::to_string(fit) + ")");
    // Cells in rows as wide as a texture may be, so that a sheet of large cells still loads.
    const int perRow = std::min(static_cast<int>(sprites.size()), Motor::Texture2D::kMaxSide / cell);
    const int rows = (static_cast<int>(sprites.size()) + perRow - 1) / perRow;
    const int width = cell * perRow, height = cell * rows;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 0);
    Json atlas = {{"name", name}, {"texture", name + ".png"}, {"sprites", Json::array()}};
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const auto color = sprites[i].at("color").get<std::vector<int>>();
        if (color.size() != 3) throw std::runtime_error("a sprite colour is three numbers");
        const int x0 = static_cast<int>(i) % perRow * cell, y0 = static_cast<int>(i) / perRow * cell;
        if (sprites[i].contains("image")) {
            const std::string image = sprites[i].at("image").get<std::string>();
            const fs::path file = sheetFile.parent_path() / image;
            if (fs::path(image).is_absolute() || image.find("..") != std::string::npos)
                throw std::runtime_error(sheetFile.string() +
                                         ": a sprite image is a path inside the sheet's folder");
            const auto png = ReadBytes(file);
            const auto texture = Motor::Texture2D::FromBytes(png, image);
            if (texture == nullptr || texture->width() != cell || texture->height() != cell)
                throw std::runtime_error(file.string() + ": not a PNG of " + std::to_string(cell) + " x " +
                                         std::to_string(cell) + " pixels");
            for (int y = 0; y < cell; ++y)
                std::copy_n(&texture->pixels()[static_cast<std::size_t>(y) * cell * 4],
                            static_cast<std::size_t>(cell) * 4,
                            &pixels[(static_cast<std::size_t>(y0 + y) * width + x0) * 4]);
            atlas["sprites"].push_back(
                {{"name", sprites[i].at("name").get<std::string>()}, {"rect", {x0, y0, cell, cell}}});
            continue;
        }
        // A filled disc with a darker rim: enough to tell the icons apart on screen.
        for (int y = 0; y < cell; ++y) {
            for (int x = 0; x < cell; ++x) {
                const float dx = static_cast<float>(x) + 0.5f - cell / 2.0f;
                const float dy = static_cast<float>(y) + 0.5f - cell / 2.0f;
                const float r = std::sqrt(dx * dx + dy * dy) / (cell / 2.0f);
                if (r > 1.0f) continue;
                const float shade = r > 0.8f ? 0.6f : 1.0f;
                std::uint8_t* p = &pixels[(static_cast<std::size_t>(y0 + y) * width + x0 + x) * 4];
                for (int c = 0; c < 3; ++c)
                    p[c] = static_cast<std::uint8_t>(std::clamp(color[c], 0, 255) * shade);
                p[3] = 255;
            }
        }
        atlas["sprites"].push_back(
            {{"name", sprites[i].at("name").get<std::string>()}, {"rect", {x0, y0, cell, cell}}});
    }
    fs::create_directories(outDir);
    WriteFile(outDir / (name + ".png"), Motor::Texture2D(name, width, height, std::move(pixels)).EncodePng());
    const std::string text = atlas.dump(2) + "\n";
    WriteFile(outDir / (name + ".spriteatlas"), std::vector<std::uint8_t>(text.begin(), text.end()));
    return 0;
}

int Usage() {
    std::cerr << "usage: skarvo-bundlebuilder build <package table.json> <output dir> <content dir>...\n"
                 "       skarvo-bundlebuilder sprites <sheet.json> <output dir>\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    Motor::Debug::SetConsoleOutput(true);
    try {
        if (args.size() >= 4 && args[0] == "build")
            return Build(args[1], args[2], std::vector<fs::path>(args.begin() + 3, args.end()));
        if (args.size() == 3 && args[0] == "sprites") return Sprites(args[1], args[2]);
        return Usage();
    } catch (const std::exception& ex) {
        std::cerr << "skarvo-bundlebuilder: " << ex.what() << "\n";
        return 1;
    }
}

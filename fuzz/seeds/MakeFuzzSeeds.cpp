// Writes the seeds of TableReaderFuzz in its input form (FuzzInput.h) from the sample table sources,
// built into tables the way the table builder builds them: for every table the inflated content (for its
// LoadData and for the JSON dump) and its JSON source, the gzip files of a few tables, and a saved
// preferences file.
//
//   skarvo_fuzz_seeds <sample sources dir> <output dir>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "data/Gzip.h"
#include "data/TableRegistry.h"
#include "engine/PlayerPrefs.h"
#include "fuzz/FuzzInput.h"

namespace fs = std::filesystem;
using namespace Tarnwick::Skarvo;

namespace {

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteSeed(const fs::path& file, unsigned char table, unsigned char mode, const void* data,
               std::size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.put(static_cast<char>(table));
    out.put(static_cast<char>(mode));
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: skarvo_fuzz_seeds <sample sources dir> <output dir>\n";
        return 2;
    }
    const fs::path sources = argv[1];
    const fs::path output = argv[2];
    try {
        fs::create_directories(output);
        const auto& registry = Model::TableRegistry::Standard();
        const auto& files = Fuzz::TableFiles();
        int written = 0;
        bool gzipSeed = false;
        for (std::size_t i = 0; i < files.size(); ++i) {
            const std::string& file = files[i];
            const fs::path source = sources / ((file == "Localization" ? "Localization_en" : file) + ".json");
            if (!fs::exists(source) || !registry.RecordTypeOfFile(file)) continue;
            const std::string json = ReadText(source);
            const auto gzip = registry.JsonToTable(file, json);
            const auto content = Model::Gzip::Decompress(gzip);
            const auto table = Fuzz::TableByte(i);
            const std::string stem = (output / file).string();
            WriteSeed(stem + "-load", table, Fuzz::ModeByte(Fuzz::Mode::LoadData, false), content.data(),
                      content.size());
            WriteSeed(stem + "-dump", table, Fuzz::ModeByte(Fuzz::Mode::Dump, false), content.data(),
                      content.size());
            WriteSeed(stem + "-json", table, Fuzz::ModeByte(Fuzz::Mode::BuildJson, false), json.data(),
                      json.size());
            written += 3;
            // The gzip file as it is downloaded: for the first table and for a few of each kind of row.
            if (!gzipSeed || file == "Item" || file == "AbilityTrait" || file == "Player" ||
                file == "Localization") {
                WriteSeed(stem + "-gzip", table, Fuzz::ModeByte(Fuzz::Mode::LoadData, true), gzip.data(),
                          gzip.size());
                gzipSeed = true;
                ++written;
            }
        }

        // A saved preferences file with each kind of value.
        const fs::path prefsFolder = output / ".prefs";
        Motor::PlayerPrefs::SetStorageFolder(prefsFolder);
        Motor::PlayerPrefs::SetString("LastHUDChannelTrait", "Alliance");
        Motor::PlayerPrefs::SetInt("UserModel_1234", 5);
        Motor::PlayerPrefs::SetFloat("Volume", 0.5f);
        if (!Motor::PlayerPrefs::Save()) throw std::runtime_error("cannot save the preferences seed");
        const std::string prefs = ReadText(Motor::PlayerPrefs::filePath());
        WriteSeed(output / "prefs", Fuzz::TableByte(0), Fuzz::ModeByte(Fuzz::Mode::Preferences, false),
                  prefs.data(), prefs.size());
        fs::remove_all(prefsFolder);
        ++written;
        std::cout << "Wrote " << written << " seeds into " << output.string() << '\n';
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

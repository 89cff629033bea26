// Every sound a design table names (a column whose name ends in "Sound": a skill's use, a troop's attack, a
// tile's selection) has its row in the sound table and its clip among the built-in resources: a name
// without either plays nothing and logs an error each time it is played.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace Tarnwick::Skarvo::Testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json ReadJson(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return json::parse(text.str());
}

// The sound names of a table's records, at any depth, each with its table and column.
void SoundsOf(const json& value, const std::string& where, std::map<std::string, std::string>& sounds) {
    if (value.is_object()) {
        for (const auto& [column, cell] : value.items()) {
            if (column.ends_with("Sound") && cell.is_string() && !cell.get<std::string>().empty())
                sounds.emplace(cell.get<std::string>(), where + ":" + column);
            SoundsOf(cell, where, sounds);
        }
    } else if (value.is_array()) {
        for (const json& cell : value)
            SoundsOf(cell, where, sounds);
    }
}

TEST(SampleSoundsTest, EverySoundTheTablesNameHasItsRowAndItsClip) {
    const fs::path tables = SKARVO_SAMPLE_SOURCES_DIR;
    const fs::path clips = tables.parent_path() / "Resources" / "Sound";
    std::set<std::string> rows;
    for (const json& row : ReadJson(tables / "Sound.json"))
        rows.insert(row["FileName"].get<std::string>());
    std::map<std::string, std::string> named;
    for (const auto& entry : fs::directory_iterator(tables)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".json" || name.starts_with("Localization") || name == "Sound.json")
            continue;
        SoundsOf(ReadJson(entry.path()), name, named);
    }
    ASSERT_TRUE(named.count("Sfx_TimeControl")) << "the divine power's use sound is named by its table";
    std::string missing;
    for (const auto& [sound, where] : named) {
        if (!rows.count(sound))
            missing += "  " + sound + " (" + where + "): no row in Sound.json\n";
        else if (!fs::exists(clips / "SoundEffect" / (sound + ".wav")) &&
                 !fs::exists(clips / "BGM" / (sound + ".wav")))
            missing += "  " + sound + " (" + where + "): no clip\n";
    }
    EXPECT_EQ(missing, "");
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

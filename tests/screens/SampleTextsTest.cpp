// Every text the sample content shows reads as words in English: each text key that the sample templates,
// the design tables' text columns and the product code name has an English text, and no label of a sample
// template, translated and laid out, shows a missing-text mark, a replacement mark or an untranslated
// Korean text.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/DivinePowerSkillTrait.h"
#include "data/FunctionType.h"
#include "data/TextKey.h"
#include "data/Toast.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "engine/ui/Text.h"
#include "tests/support/MotorTest.h"
#include "tests/support/SampleScreen.h"
#include "tests/support/SampleTables.h"
#include "ui/popups/ToastMessage.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

fs::path ContentDir() {
    return SKARVO_SAMPLE_CONTENT_DIR;
}
fs::path TablesDir() {
    return SKARVO_SAMPLE_SOURCES_DIR;
}
fs::path SourceRoot() {
    return ContentDir().parent_path().parent_path();
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<fs::path> FilesUnder(const fs::path& root, std::initializer_list<std::string_view> extensions) {
    std::vector<fs::path> files;
    if (!fs::is_directory(root)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        for (std::string_view extension : extensions)
            if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool HasHangul(std::string_view text) {
    // U+AC00..U+D7A3 in UTF-8 start with the bytes EA B0 .. ED 9E.
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        const auto a = static_cast<unsigned char>(text[i]), b = static_cast<unsigned char>(text[i + 1]);
        if ((a == 0xEA && b >= 0xB0) || a == 0xEB || a == 0xEC || (a == 0xED && b <= 0x9E)) return true;
    }
    return false;
}

// The keys some part names, each with where it was found first.
using Keys = std::map<std::string, std::string>;

void Add(Keys& keys, std::string key, const std::string& where) {
    const std::string trimmed(Localization::Translator::Trim(key));
    if (!trimmed.empty()) keys.emplace(trimmed, where);
}

// A template label's text is a key when it is marked ("$$") or not plain ASCII (a Korean default).
bool IsTemplateKey(const std::string& text) {
    if (text.rfind("$$", 0) == 0) return true;
    for (unsigned char c : text)
        if (c >= 0x80) return true;
    return false;
}

void TemplateKeys(const json& node, const std::string& where, Keys& keys) {
    if (!node.is_object()) return;
    if (auto components = node.find("components"); components != node.end() && components->is_array())
        for (const json& component : *components) {
            const auto fields = component.find("fields");
            if (fields == component.end() || !fields->is_object()) continue;
            const bool label = component.value("type", "") == "Text";
            for (const auto& [name, value] : fields->items()) {
                if (!value.is_string()) continue;
                const auto& text = value.get_ref<const std::string&>();
                if (label && name == "text" ? IsTemplateKey(text) : text.rfind("$$", 0) == 0)
                    Add(keys, text, where);
            }
        }
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const json& child : *children)
            TemplateKeys(child, where, keys);
}

// The design rows' text columns (their names and descriptions, translated as the rows are read), at any
// depth of a table's records.
void TableKeys(const json& value, const std::string& where, Keys& keys) {
    static const std::set<std::string> columns = {"Name",    "Desc",         "Description", "Comment",
                                                  "SubDesc", "HellgateName", "name",        "desc"};
    if (value.is_object()) {
        for (const auto& [name, field] : value.items()) {
            if (field.is_string() && columns.count(name) != 0)
                Add(keys, field.get<std::string>(), where + ":" + name);
            else
                TableKeys(field, where, keys);
        }
    } else if (value.is_array()) {
        for (const json& each : value)
            TableKeys(each, where, keys);
    }
}

// The interface keys design rows hold for the screens to look up in "TextKey" (a popup's "TitleTextKey",
// "MsgTextKey" and the like, a building sheet's "TextKey"), at any depth of a table's records.
void TableInterfaceKeys(const json& value, const std::string& where, Keys& keys) {
    if (value.is_object()) {
        for (const auto& [name, field] : value.items()) {
            const bool keyColumn = name.size() >= 7 && name.compare(name.size() - 7, 7, "TextKey") == 0;
            if (field.is_string() && keyColumn)
                Add(keys, field.get<std::string>(), where + ":" + name);
            else
                TableInterfaceKeys(field, where, keys);
        }
    } else if (value.is_array()) {
        for (const json& each : value)
            TableInterfaceKeys(each, where, keys);
    }
}

// The intro's spoken lines: each "IntroSpeach" holds a comma-separated list of interface keys.
void IntroSpeechKeys(const json& node, const std::string& where, Keys& keys) {
    if (!node.is_object()) return;
    if (auto components = node.find("components"); components != node.end() && components->is_array())
        for (const json& component : *components) {
            if (component.value("type", "") != "IntroSpeach" || !component.contains("fields")) continue;
            std::istringstream list(component["fields"].value("speachKeys", ""));
            for (std::string key; std::getline(list, key, ',');)
                Add(keys, key, where);
        }
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const json& child : *children)
            IntroSpeechKeys(child, where, keys);
}

// The string literal starting at `at` (its opening quote): its text and the index after its closing quote.
std::string Literal(const std::string& code, std::size_t at, std::size_t& end) {
    std::string text;
    std::size_t i = at + 1;
    while (i < code.size() && code[i] != '"') {
        if (code[i] == '\\' && i + 1 < code.size()) {
            text.push_back(code[i + 1] == 'n' ? '\n' : code[i + 1]);
            i += 2;
            continue;
        }
        text.push_back(code[i++]);
    }
    end = i + 1;
    return text;
}

// In product code: every "$$" literal, and the literals a call of `callee` takes as its key (its first
// argument, each branch of a choice in it; a literal joined to another text is not a key).
struct CodeKeys {
    Keys texts;     // localisation keys
    Keys interface; // interface-text keys
};

void ScanCallKeys(const std::string& code, std::string_view callee, const std::string& where, Keys& keys) {
    for (std::size_t at = code.find(callee); at != std::string::npos; at = code.find(callee, at + 1)) {
        std::size_t i = at + callee.size(), depth = 0;
        while (i < code.size()) {
            const char c = code[i];
            if (c == '"') {
                std::size_t end = 0;
                std::string key = Literal(code, i, end);
                std::size_t next = end, before = i;
                while (next < code.size() && (code[next] == ' ' || code[next] == '\n'))
                    ++next;
                while (before > 0 && (code[before - 1] == ' ' || code[before - 1] == '\n'))
                    --before;
                const bool joined =
                    (next < code.size() && code[next] == '+') || (before > 0 && code[before - 1] == '+');
                if (depth == 0 && !joined) Add(keys, key, where);
                i = end;
                continue;
            }
            if (c == '(' || c == '{' || c == '[') ++depth;
            if (c == ')' || c == '}' || c == ']') {
                if (depth == 0) break;
                --depth;
            }
            if (c == ',' && depth == 0) break;
            ++i;
        }
    }
}

CodeKeys ProductCodeKeys() {
    CodeKeys keys;
    static const char* folders[] = {"alliance", "app",      "battle",   "city",   "client",   "controllers",
                                    "core",     "data",     "devpanel", "engine", "events",   "heroes",
                                    "hud",      "minigame", "model",    "net",    "platform", "shop",
                                    "social",   "tutorial", "ui",       "world"};
    for (const char* folder : folders) {
        for (const fs::path& file : FilesUnder(SourceRoot() / folder, {".cpp", ".h"})) {
            const std::string code = Read(file);
            const std::string where = fs::relative(file, SourceRoot()).generic_string();
            for (std::size_t at = code.find("\"$$"); at != std::string::npos; at = code.find("\"$$", at)) {
                std::size_t end = 0;
                const std::string key = Literal(code, at, end);
                if (key.size() > 2) Add(keys.texts, key, where);
                at = end;
            }
            ScanCallKeys(code, "Translator::Get(", where, keys.texts);
            ScanCallKeys(code, "Translator::FindKey(", where, keys.texts);
            ScanCallKeys(code, "TextKey::Get(", where, keys.interface);
            ScanCallKeys(code, "TextKey::FindKey(", where, keys.interface);
        }
    }
    return keys;
}

// The toast kinds product code names ("ToastTrait::NoResource"), each with where it was named first.
std::map<std::string, std::string> ToastKindsTheCodeNames() {
    static constexpr std::string_view marker = "ToastTrait::";
    std::map<std::string, std::string> kinds;
    for (const fs::path& folder : fs::directory_iterator(SourceRoot())) {
        const std::string name = folder.filename().string();
        if (!fs::is_directory(folder) || name == "tests" || name == "build" || name == "tools" ||
            name[0] == '.')
            continue;
        for (const fs::path& file : FilesUnder(folder, {".cpp", ".h"})) {
            const std::string code = Read(file);
            for (std::size_t at = code.find(marker); at != std::string::npos;
                 at = code.find(marker, at + 1)) {
                std::size_t end = at + marker.size();
                while (end < code.size() &&
                       (std::isalnum(static_cast<unsigned char>(code[end])) || code[end] == '_'))
                    ++end;
                const std::string kind = code.substr(at + marker.size(), end - at - marker.size());
                if (!kind.empty() && kind != "Invalid")
                    kinds.emplace(kind, fs::relative(file, SourceRoot()).generic_string());
            }
        }
    }
    return kinds;
}

class SampleTextsTest : public MotorTest::EngineTest {
protected:
    static void SetUpTestSuite() { SampleTables::Load(); }

    void SetUp() override {
        EngineTest::SetUp();
        for (const json& row : json::parse(Read(TablesDir() / "Localization_en.json"))) {
            const std::string en = row.value("en", json()).is_string() ? row["en"].get<std::string>() : "";
            if (row["key"].is_string() && !en.empty())
                english.insert(std::string(Localization::Translator::Trim(row["key"].get<std::string>())));
        }
        for (const json& row : json::parse(Read(TablesDir() / "TextKey.json")))
            interface.emplace(row["Key"].get<std::string>(),
                              row["Desc"].is_string() ? row["Desc"].get<std::string>() : "");
    }

    // The keys of `keys` without an English text, one per line with where each was named.
    std::string WithoutText(const Keys& keys) const {
        std::string missing;
        for (const auto& [key, where] : keys)
            if (english.count(key) == 0) missing += "  \"" + key + "\" (" + where + ")\n";
        return missing;
    }

    std::set<std::string> english;
    std::map<std::string, std::string> interface; // interface key -> its localisation key
};

TEST_F(SampleTextsTest, EveryKeyTheTemplatesTablesAndCodeNameHasAnEnglishText) {
    Keys templates;
    for (const fs::path& file : FilesUnder(ContentDir(), {".prefab"}))
        TemplateKeys(json::parse(Read(file)), fs::relative(file, ContentDir()).generic_string(), templates);
    EXPECT_GT(templates.size(), 300u);
    EXPECT_EQ(WithoutText(templates), "") << "template texts without an English text";

    Keys tables;
    for (const fs::path& file : FilesUnder(TablesDir(), {".json"})) {
        const std::string name = file.filename().string();
        if (name.rfind("Localization", 0) == 0 || name == "TextKey.json") continue;
        TableKeys(json::parse(Read(file)), name, tables);
    }
    for (const auto& [key, desc] : interface)
        Add(tables, desc, "TextKey.json:" + key);
    EXPECT_EQ(WithoutText(tables), "") << "design table texts without an English text";

    const CodeKeys code = ProductCodeKeys();
    EXPECT_GT(code.texts.size(), 100u);
    EXPECT_EQ(WithoutText(code.texts), "") << "texts the code names without an English text";

    // Interface keys: the code's, and the context menus' buttons (each named by its function).
    Keys interfaceKeys = code.interface;
    for (const json& row : json::parse(Read(TablesDir() / "ContextList.json")))
        for (int column = 1; column <= 6; ++column) {
            const int function = row.value("function" + std::to_string(column), 0);
            if (function != 0)
                Add(interfaceKeys, Model::ToString(static_cast<Model::FunctionType>(function)),
                    "ContextList.json");
        }
    // The keys the design rows name for the screens to look up, and the intro's spoken lines.
    for (const fs::path& file : FilesUnder(TablesDir(), {".json"})) {
        const std::string name = file.filename().string();
        if (name.rfind("Localization", 0) == 0 || name == "TextKey.json") continue;
        TableInterfaceKeys(json::parse(Read(file)), name, interfaceKeys);
    }
    for (const fs::path& file : FilesUnder(ContentDir(), {".prefab"}))
        IntroSpeechKeys(json::parse(Read(file)), fs::relative(file, ContentDir()).generic_string(),
                        interfaceKeys);
    // Keys the code builds from a table value: a hero's locked skill names the rank that opens it, from 1
    // (a hero not held) to its number of skill slots.
    for (const json& row : json::parse(Read(TablesDir() / "Hero.json")))
        for (int slot = 1; slot <= 5; ++slot) {
            const std::string column = "Skill0" + std::to_string(slot);
            if (row.contains(column) && !row[column].is_null() && row[column] != 0)
                Add(interfaceKeys, "HeroSkillLockRank" + std::to_string(slot), "Hero.json:" + column);
        }
    // A used divine power's flying text names the kind of its skill.
    for (const json& power : json::parse(Read(TablesDir() / "DivinePower.json")))
        for (const json& skill : power["Skills"])
            Add(interfaceKeys,
                Model::ToString(static_cast<Model::DivinePowerSkillTrait>(skill["Trait"].get<int>())),
                "DivinePower.json:Skills.Trait");
    EXPECT_NE(interfaceKeys.find("TimeControl"), interfaceKeys.end());
    EXPECT_NE(interfaceKeys.find("BuildingInfo_Castle_1"), interfaceKeys.end());
    EXPECT_NE(interfaceKeys.find("ResearchInstant"), interfaceKeys.end());
    std::string unknown;
    for (const auto& [key, where] : interfaceKeys)
        if (interface.count(key) == 0) unknown += "  \"" + key + "\" (" + where + ")\n";
    EXPECT_EQ(unknown, "") << "interface keys without a row in TextKey.json";
    // Each key the road can look up reads as words: its row's text is not the missing-text mark.
    const std::string missingMark = ::TextKey::Get(::TextKey::textKeyError);
    std::string fallback;
    for (const auto& [key, where] : interfaceKeys)
        if (key != ::TextKey::textKeyError && interface.count(key) != 0 &&
            ::TextKey::Get(key).find(missingMark) != std::string::npos)
            fallback += "  \"" + key + "\" (" + where + ")\n";
    EXPECT_EQ(fallback, "") << "interface keys that show the missing-text mark";
}

// Each label of each sample template, translated as the screens translate their templates and laid out in a
// box of its size, reads as text: no "$$" mark, no replacement mark, no Korean left in the English client.
TEST_F(SampleTextsTest, NoLabelOfASampleTemplateShowsAMarkAfterTranslationAndLayout) {
    MotorTest::SampleScreen screen;
    Motor::Text* label = screen.AddLabel("Label", {200, 200}, {300, 100}, "", 20, Motor::Color::white);
    std::string marked;
    std::size_t labels = 0;
    std::function<void(const json&, const std::string&)> walk = [&](const json& node,
                                                                    const std::string& where) {
        if (!node.is_object()) return;
        if (auto components = node.find("components"); components != node.end() && components->is_array())
            for (const json& component : *components) {
                if (component.value("type", "") != "Text" || !component.contains("fields")) continue;
                const json& fields = component["fields"];
                if (!fields.contains("text") || !fields["text"].is_string()) continue;
                ++labels;
                label->SetText(Localization::Translator::Get(fields["text"].get<std::string>()));
                label->fontSize = fields.value("fontSize", 20);
                const std::u32string& shown = label->Layout().characters;
                const std::string& text = label->text();
                if (text.rfind("$$", 0) == 0 || text.find("Missing text") != std::string::npos ||
                    shown.find(U'\uFFFD') != std::u32string::npos || HasHangul(text))
                    marked += "  " + where + "/" + node.value("name", "") + ": \"" + text + "\"\n";
            }
        if (auto children = node.find("children"); children != node.end() && children->is_array())
            for (const json& child : *children)
                walk(child, where);
    };
    for (const fs::path& file : FilesUnder(ContentDir(), {".prefab"}))
        walk(json::parse(Read(file)), fs::relative(file, ContentDir()).generic_string());
    EXPECT_GT(labels, 2000u);
    EXPECT_EQ(marked, "");
}

// Every toast kind the code shows has its "Toast" row, and the row's text key has an English text that
// fills with the kind's arguments: a kind without a row shows the missing-text mark, and a text asking for
// an argument its kind does not pass cannot be formatted at all.
TEST_F(SampleTextsTest, EveryToastKindTheCodeShowsHasARowAndAnEnglishTextItsArgumentsFill) {
    const auto kinds = ToastKindsTheCodeNames();
    EXPECT_GT(kinds.size(), 150u);
    const std::string missingMark = ::TextKey::Get("TextKeyNotFound");
    std::string faults;
    for (const auto& [name, where] : kinds) {
        const auto kind = Model::ParseToastTrait(name);
        if (!kind) {
            faults += "  " + name + " (" + where + "): not a toast kind\n";
            continue;
        }
        const auto row = Model::Toast::Get(*kind);
        if (!row) {
            faults += "  " + name + " (" + where + "): no row in the toast table\n";
            continue;
        }
        const auto found = interface.find(row->TitleType());
        if (found == interface.end() || english.count(found->second) == 0) {
            faults += "  " + name + ": its text key \"" + row->TitleType() + "\" has no English text\n";
            continue;
        }
        if (row->CloseTime() <= 0) faults += "  " + name + ": no time on screen\n";
        std::string shown;
        try {
            shown =
                Client::ToastMessage::Format(*kind, ::TextKey::Get(row->TitleType()), "Target", "Action", 7);
        } catch (const std::exception& e) {
            faults += "  " + name + ": its text does not fill with the kind's arguments (" + e.what() + ")\n";
            continue;
        }
        if (shown.empty() || shown.find(missingMark) != std::string::npos ||
            shown.find('{') != std::string::npos)
            faults += "  " + name + ": shows \"" + shown + "\"\n";
    }
    EXPECT_EQ(faults, "");
}

// A gather refused on an elite site outside the player's alliance territory says where the site must lie: the
// site's menu still offers Gather there and calls it resting, so a bare "not active" reads as if nothing
// happened.
TEST_F(SampleTextsTest, AGatherRefusedOutsideTheAllianceTerritoryNamesTheTerritory) {
    const auto row = Model::Toast::Get(Model::ToastTrait::ElitePlantationInactive);
    ASSERT_TRUE(row);
    const std::string shown = ::TextKey::Get(row->TitleType());
    EXPECT_NE(shown.find("alliance's territory"), std::string::npos) << shown;
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

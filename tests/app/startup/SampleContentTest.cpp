// The sample content holds every asset the client's code asks for by name: the code itself is read (the
// feature, HUD, UI, controller, app and client folders) for the templates, skeletons, data assets,
// sprites, sound clips and popup ids it names, and each is looked up where the client looks for it. The
// component types the sample templates carry are all read by the client once it is wired.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/Building.h"
#include "data/Competition.h"
#include "data/ContextList.h"
#include "data/Dialogue.h"
#include "data/FunctionType.h"
#include "data/HeroFamily.h"
#include "data/Item.h"
#include "data/ItemTrait.h"
#include "data/Modifier.h"
#include "data/PlayerIcon.h"
#include "data/Popup.h"
#include "data/Research.h"
#include "data/SoundData.h"
#include "data/SoundTrait.h"
#include "data/Troop.h"
#include "engine/DataAsset.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Texture2D.h"
#include "engine/TypeRegistry.h"
#include "tests/app/startup/StartupFixture.h"
#include "tutorial/ContentsTutorial.h"

namespace Tarnwick::Skarvo::Testing::SampleContentChecks {
namespace {

namespace fs = std::filesystem;

const fs::path Content = SKARVO_SAMPLE_CONTENT_DIR;
const fs::path Builtin = SKARVO_BUILTIN_RESOURCES_DIR;
const fs::path Repository = fs::path(SKARVO_SAMPLE_CONTENT_DIR).parent_path().parent_path();

// The folders of the client's own code (tests, tools and the developer panel aside).
const char* const CodeFolders[] = {"alliance", "battle",   "city", "client",   "controllers",
                                   "events",   "heroes",   "hud",  "minigame", "shop",
                                   "social",   "tutorial", "ui",   "world",    "app"};

struct SourceFile {
    std::string path; // relative to the repository
    std::string text;
};

const std::vector<SourceFile>& Code() {
    static const std::vector<SourceFile> files = [] {
        std::vector<SourceFile> read;
        for (const char* folder : CodeFolders)
            for (const auto& entry : fs::recursive_directory_iterator(Repository / folder)) {
                const auto extension = entry.path().extension();
                if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
                read.push_back(
                    {fs::relative(entry.path(), Repository).generic_string(), ReadAll(entry.path())});
            }
        return read;
    }();
    return files;
}

// Every first capture of `pattern` in the code, with the files that hold it.
std::map<std::string, std::set<std::string>> Named(const std::regex& pattern) {
    std::map<std::string, std::set<std::string>> names;
    for (const SourceFile& file : Code())
        for (std::sregex_iterator it(file.text.begin(), file.text.end(), pattern), end; it != end; ++it)
            names[(*it)[1].str()].insert(file.path);
    return names;
}

std::string Where(const std::set<std::string>& files) {
    std::string list;
    for (const auto& file : files)
        list += (list.empty() ? "" : ", ") + file;
    return list;
}

// The asset file of a path the client loads: a bundle entry of the sample content (by the extensions its
// root folder's bundle takes) or a built-in resource, which is asked first.
fs::path AssetFile(const std::string& path, std::initializer_list<const char*> extensions) {
    for (const fs::path& root : {Builtin, Content})
        for (const char* extension : extensions) {
            fs::path file = root / (path + extension);
            if (fs::is_regular_file(file)) return file;
        }
    return {};
}

// A constant the code completes with a number ("ActivityReward_List_0" + "1"): no template of that name,
// but templates whose names go on from it.
bool IsNamePrefix(const std::string& path) {
    const fs::path folder = (Content / path).parent_path();
    const std::string start = fs::path(path).filename().string();
    if (!fs::is_directory(folder)) return false;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().stem().string();
        if (name.size() <= start.size() || name.compare(0, start.size(), start) != 0) continue;
        if (name.find_first_not_of("0123456789", start.size()) == std::string::npos) return true;
    }
    return false;
}

void ForEachNode(const Motor::PrefabNode& node, const std::function<void(const Motor::PrefabNode&)>& visit) {
    visit(node);
    for (const auto& child : node.children)
        ForEachNode(child, visit);
}

// Every sample template (content and built-in), parsed.
std::vector<std::shared_ptr<const Motor::Prefab>> SampleTemplates() {
    std::vector<std::shared_ptr<const Motor::Prefab>> templates;
    for (const fs::path& root : {Builtin, Content})
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".prefab") continue;
            auto parsed =
                Motor::Prefab::Parse(ReadAll(entry.path()), fs::relative(entry.path(), root).string());
            EXPECT_TRUE(parsed) << entry.path();
            if (parsed) templates.push_back(std::move(parsed));
        }
    return templates;
}

TEST(SampleContentTest, EveryTemplateAndDataAssetTheCodeNamesLoads) {
    // A whole literal path under a template root; a literal that goes on ("prefix" + name) is a prefix.
    const auto templates = Named(std::regex(
        R"re("((?:UI_Prefabs|Building_Prefab|3D_Effect_Prefab|character_prefab|Intro_prefeb)/[A-Za-z0-9_ ./-]*[A-Za-z0-9_])"(?!\s*\+))re"));
    ASSERT_GT(templates.size(), 100u) << "the code was read";
    std::string missing;
    for (const auto& [path, files] : templates) {
        if (fs::is_directory(Content / path)) continue; // a folder the code names its templates under
        if (IsNamePrefix(path)) continue;               // the start of names the code completes
        const fs::path file = AssetFile(path, {".prefab"});
        if (file.empty() || !Motor::Prefab::Parse(ReadAll(file), path))
            missing += "\n  " + path + " (" + Where(files) + ")";
    }
    // The skeleton templates the screens ask the UI manager for, by name.
    for (const auto& [name, files] : Named(std::regex(R"re(GetSkeleton\(\s*"([A-Za-z0-9_]+)")re")))
        if (AssetFile("Skeleton_Prefab/" + name, {".prefab"}).empty())
            missing += "\n  Skeleton_Prefab/" + name + " (" + Where(files) + ")";
    // Data assets: connectors and materials. A connector of templates may also be an object of the same
    // name that a sample scene carries (the city's forests).
    std::string scenes;
    for (const auto& scene : fs::directory_iterator(Content / "Scenes"))
        scenes += ReadAll(scene.path());
    for (const auto& [path, files] : Named(std::regex(R"re("((?:Connector|Materials)/[A-Za-z0-9_]+)")re"))) {
        const std::string object = path.substr(path.find('/') + 1);
        if (scenes.find("\"name\": \"" + object + "\"") != std::string::npos) continue;
        const fs::path file = AssetFile(path, {".asset", ".mat"});
        const std::string text = file.empty() ? std::string() : ReadAll(file);
        const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
        if (file.empty() || !Motor::DataAsset::FromBytes(bytes, path))
            missing += "\n  " + path + " (" + Where(files) + ")";
    }
    EXPECT_TRUE(missing.empty()) << "named in the code, absent from the sample content:" << missing;
}

// The content tutorials' connector names tutorials that are there, each by one entry: a content tutorial
// keeps nothing, so a tutorial named for two conditions plays again to a player who has been through it.
TEST(SampleContentTest, TheContentTutorialsConnectorNamesItsTutorialsOnceEach) {
    const fs::path file = AssetFile(Client::ContentsTutorialConnector::AssetPath, {".asset"});
    ASSERT_FALSE(file.empty());
    const std::string text = ReadAll(file);
    const auto asset = Motor::DataAsset::FromBytes(
        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), "connector");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->type(), "ContentsTutorialConnector");
    std::map<std::string, std::string> namedBy;
    for (const char* field : {"lordLevelUps", "unlockBuildings"}) {
        const auto* value = std::get_if<std::string>(&asset->Get(field));
        ASSERT_NE(value, nullptr) << field;
        const auto factors = Client::ContentsTutorialConnector::ParseFactors(*value);
        if (std::string_view(field) == "lordLevelUps") {
            EXPECT_FALSE(factors.empty()) << field;
        }
        for (const auto& factor : factors) {
            const std::string entry = std::string(field) + " " + std::to_string(factor.condition);
            const auto [first, fresh] = namedBy.emplace(factor.tutorialPrefabName, entry);
            EXPECT_TRUE(fresh) << factor.tutorialPrefabName << " is named by " << first->second << " and by "
                               << entry;
            const fs::path tutorial =
                AssetFile(Client::ContentsTutorialEmcee::PathFormat + factor.tutorialPrefabName, {".prefab"});
            ASSERT_FALSE(tutorial.empty()) << factor.tutorialPrefabName;
            const auto parsed = Motor::Prefab::Parse(ReadAll(tutorial), factor.tutorialPrefabName);
            ASSERT_TRUE(parsed);
            bool phases = false;
            for (const auto& child : parsed->root().children)
                phases = phases || (child.name == "Phase" && !child.children.empty());
            EXPECT_TRUE(phases) << factor.tutorialPrefabName << " has phases to play";
        }
    }
}

// The names of the sprites on the sample sheets.
std::set<std::string> SpritesOnSheets() {
    std::set<std::string> onSheets;
    const std::regex entry(R"re(\{"name": "([^"]+)")re");
    for (const auto& sheet : fs::directory_iterator(Repository / "assets" / "sprites")) {
        if (sheet.path().extension() != ".json") continue;
        const std::string text = ReadAll(sheet.path());
        for (std::sregex_iterator it(text.begin(), text.end(), entry), end; it != end; ++it)
            onSheets.insert((*it)[1].str());
    }
    return onSheets;
}

TEST(SampleContentTest, EverySpriteTheCodeOrATemplateNamesIsOnASheet) {
    const std::set<std::string> onSheets = SpritesOnSheets();
    ASSERT_GT(onSheets.size(), 100u);
    // A sprite is asked for by its last path segment; a literal that goes on is a prefix.
    std::map<std::string, std::set<std::string>> named;
    for (const auto& [path, files] : Named(std::regex(
             R"re(AssetAssist::Load\w*(?:Sprite|Sprte|Icon|Image)\(\s*"([A-Za-z0-9_/]+)"\s*\))re"))) {
        const auto slash = path.rfind('/');
        named[slash == std::string::npos ? path : path.substr(slash + 1)].insert(files.begin(), files.end());
    }
    // The icons the code keeps by name in constants (a bubble's icon, a default picture); a path in such a
    // constant is a prefix the code completes.
    for (const auto& [name, files] : Named(std::regex(R"re(\b\w*Icon\s*=\s*"([A-Za-z0-9_]+)")re")))
        named[name].insert(files.begin(), files.end());
    for (const auto& prefab : SampleTemplates())
        ForEachNode(prefab->root(), [&](const Motor::PrefabNode& node) {
            for (const auto& component : node.components)
                for (const auto& [field, value] : component.fields)
                    if (const auto* sprite = std::get_if<std::string>(&value);
                        component.type == "Image" && field == "sprite" && sprite != nullptr &&
                        !sprite->empty())
                        named[sprite->substr(sprite->rfind('/') + 1)].insert(prefab->path());
        });
    std::string missing;
    for (const auto& [name, where] : named)
        if (!onSheets.count(name)) missing += "\n  " + name + " (" + Where(where) + ")";
    EXPECT_TRUE(missing.empty()) << "sprites on no sample sheet:" << missing;
}

class SampleTablesContentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { SampleTables::Load(); }
};

TEST_F(SampleTablesContentTest, EverySoundTheCodePlaysHasARowAndAClip) {
    // The names in a sound call's arguments (both sides of a choice too), and the sound constants.
    std::map<std::string, std::set<std::string>> named;
    const std::regex call(
        R"re(\b(?:PlayBGM|PlayPopEffect|PlaySound|Play2DEffectPop\w*|Play2DEffectDoubleShot|Play2DCycleEffect|Play3DAmbient|Play3DEffectLoop|Play3DBattleSound|PlaySourceBase)\(([^;]*))re");
    const std::regex literal(R"re("([A-Za-z][A-Za-z0-9_]*)")re");
    for (const auto& [arguments, files] : Named(call))
        for (std::sregex_iterator it(arguments.begin(), arguments.end(), literal), end; it != end; ++it)
            named[(*it)[1].str()].insert(files.begin(), files.end());
    for (const auto& [name, files] : Named(std::regex(R"re(\b\w*Sound\s*=\s*"([A-Za-z][A-Za-z0-9_]*)")re")))
        named[name].insert(files.begin(), files.end());
    ASSERT_GT(named.size(), 20u);
    // The sound manager enters these two itself, before any table is there.
    const std::set<std::string> builtin = {"BGM_Loading", "UI_Tarnwick"};
    std::string missing;
    for (const auto& [name, files] : named) {
        const auto row = Model::SoundData::Get(name);
        const bool bgm = row ? row->SoundTrait() == Model::SoundTrait::BGM : name.rfind("BGM_", 0) == 0;
        const fs::path clip = Builtin / "Sound" / (bgm ? "BGM" : "SoundEffect") / (name + ".wav");
        if ((!row && !builtin.count(name)) || !fs::is_regular_file(clip))
            missing += "\n  " + name + (row ? "" : " (no row)") +
                       (fs::is_regular_file(clip) ? "" : " (no clip)") + " in " + Where(files);
    }
    EXPECT_TRUE(missing.empty()) << "sounds the code plays without their row or clip:" << missing;
}

// The pictures the design tables name: a dialogue's speaker, a hero and a troop are figure templates, a
// building ring's button shows its function's icon, an academy row its research's picture, a lord icon its
// portrait.
TEST_F(SampleTablesContentTest, EveryFigureAndPictureTheTablesNameIsInTheContent) {
    const std::set<std::string> onSheets = SpritesOnSheets();
    std::set<std::string> missing;
    for (const auto& dialogue : Model::Dialogue::All())
        for (const auto& step :
             dialogue->Text().value_or(std::vector<std::shared_ptr<Model::DialogueStep>>{}))
            if (step && step->Character() && !step->Character()->empty() &&
                AssetFile("Skeleton_Prefab/" + *step->Character(), {".prefab"}).empty())
                missing.insert("Skeleton_Prefab/" + *step->Character() + " (dialogue " +
                               std::to_string(dialogue->Id()) + ")");
    // A hero's figure in the hall's detail.
    for (const auto& hero : Model::HeroFamily::All())
        if (!hero->Skeleton().empty() &&
            AssetFile("Skeleton_Prefab/" + hero->Skeleton(), {".prefab"}).empty())
            missing.insert("Skeleton_Prefab/" + hero->Skeleton() + " (hero " + std::to_string(hero->ID()) +
                           ")");
    // A troop's soldier in the training screen's frame.
    for (const auto& troop : Model::Troop::All())
        if (const std::string figure(troop->SkeletonPrefab());
            !figure.empty() && AssetFile("Skeleton_Prefab/" + figure, {".prefab"}).empty())
            missing.insert("Skeleton_Prefab/" + figure + " (troop " + std::to_string(troop->ID()) + ")");
    std::set<std::int32_t> rings;
    for (const auto& building : Model::Building::All())
        rings.insert(
            {building->DefaultContextID(), building->UpgradeContextID(), building->QueueContextID()});
    for (const std::int32_t id : rings)
        if (const auto ring = Model::ContextList::Get(id))
            for (const Model::FunctionType function : ring->Functions())
                if (const std::string icon = "Icon_128_" + Model::ToString(function); !onSheets.count(icon))
                    missing.insert(icon + " (ring " + std::to_string(id) + ")");
    for (const auto& category : Model::Research::Categories())
        if (category && !category->ImageKey().empty() && !onSheets.count(category->ImageKey()))
            missing.insert(category->ImageKey() + " (research category)");
    for (const auto& research : Model::Research::All())
        if (!research->ImageKey().empty() && !onSheets.count(research->ImageKey()))
            missing.insert(research->ImageKey() + " (a research of family " +
                           std::to_string(research->ID() / 100 * 100) + ")");
    // A building's icon and frame on the construction screen, an item's icon, a modifier's icon (a buff, a
    // building's effect, a membership's reward), a competition's icon on the event screen and on its bubble
    // in the city.
    for (const auto& building : Model::Building::All())
        for (const std::string& picture : {building->IconName(), building->FrameIconName()})
            if (!picture.empty() && !onSheets.count(picture))
                missing.insert(picture + " (building " + std::to_string(building->ID()) + ")");
    for (const auto& item : Model::Item::All())
        if (const std::string icon(item->Icon()); !icon.empty() && !onSheets.count(icon))
            missing.insert(icon + " (item " + std::to_string(item->ID()) + ")");
    for (const auto& modifier : Model::Modifier::All())
        if (const std::string icon(modifier->Icon()); !icon.empty() && !onSheets.count(icon))
            missing.insert(icon + " (modifier " + std::to_string(static_cast<int>(modifier->Trait())) + ")");
    for (const auto& competition : Model::Competition::All())
        if (const std::string icon(competition->Icon()); !icon.empty() && !onSheets.count(icon))
            missing.insert(icon + " (competition " + std::to_string(competition->ID()) + ")");
    ASSERT_FALSE(Model::PlayerIcon::All().empty());
    for (const auto& icon : Model::PlayerIcon::All())
        if (icon->Icon().empty() || !onSheets.count(icon->Icon()))
            missing.insert(icon->Icon() + " (lord icon " + std::to_string(icon->ID()) + ")");
    std::string lines;
    for (const std::string& line : missing)
        lines += "\n  " + line;
    EXPECT_TRUE(missing.empty()) << "named by the tables, missing from the sample content:" << lines;
}

// The sprite's picture on its sample sheet, decoded; null when no sheet names it.
std::shared_ptr<Motor::Texture2D> SheetPicture(const std::string& sprite) {
    const std::regex entry("\\{\"name\": \"" + sprite + "\"[^}]*\"image\": \"([^\"]+)\"");
    for (const auto& sheet : fs::directory_iterator(Repository / "assets" / "sprites")) {
        if (sheet.path().extension() != ".json") continue;
        const std::string text = ReadAll(sheet.path());
        if (std::smatch found; std::regex_search(text, found, entry)) {
            const std::string png = ReadAll(Repository / "assets" / "sprites" / found[1].str());
            return Motor::Texture2D::FromBytes(
                std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()), sprite);
        }
    }
    return nullptr;
}

// A ring's training button and the forge's materials show a drawn picture of their thing (its shapes and
// their smooth outlines: many colours), not the plain disc of a sprite without a picture (its colour and
// its rim).
TEST_F(SampleTablesContentTest, TheTrainingButtonAndTheForgesMaterialsShowPictures) {
    std::set<std::string> icons;
    for (const auto& ring : Model::ContextList::All())
        for (const Model::FunctionType function : ring->Functions())
            if (function == Model::FunctionType::TrainTroop)
                icons.insert("Icon_128_" + Model::ToString(function));
    for (const auto& item : Model::Item::All())
        if (item->Trait() >= Model::ItemTrait::MaterialWeapon &&
            item->Trait() <= Model::ItemTrait::MaterialTome)
            icons.insert(std::string(item->Icon()));
    ASSERT_EQ(icons.size(), 7u) << "the training button and the six materials";
    for (const std::string& icon : icons) {
        const auto picture = SheetPicture(icon);
        ASSERT_NE(picture, nullptr) << icon;
        std::set<std::uint32_t> colours;
        for (int y = 0; y < picture->height(); ++y)
            for (int x = 0; x < picture->width(); ++x)
                if (const std::uint32_t px = picture->GetPixel(x, y); (px & 0xFFu) == 0xFFu)
                    colours.insert(px);
        EXPECT_GE(colours.size(), 8u) << icon << " is drawn as a plain disc";
    }
}

TEST_F(SampleTablesContentTest, EveryPopupIdTheCodeOpensHasARow) {
    Model::Popup table;
    table.LoadData("Popup");
    ASSERT_FALSE(table.Datas().empty());
    std::map<std::string, std::set<std::string>> named;
    for (const char* pattern :
         {// The id as the first argument of a popup call or of a helper that opens one.
          R"re(\b(?:Create\w*Popup|BasicPopup|Confirm|Ask|popup)\(\s*"([A-Za-z0-9_]+)")re",
          // A popup id constant, and the id a function chooses before opening it.
          R"re(\b\w*(?:Popup|PopupID)\s*=\s*"([A-Za-z0-9_]+)")re", R"re(\bid\s*=\s*"([A-Za-z0-9_]+)")re"})
        for (const auto& [id, files] : Named(std::regex(pattern)))
            named[id].insert(files.begin(), files.end());
    ASSERT_GT(named.size(), 50u);
    std::string missing;
    for (const auto& [id, files] : named)
        if (!table.Get(id)) missing += "\n  " + id + " (" + Where(files) + ")";
    EXPECT_TRUE(missing.empty()) << "popup ids the code opens without a row in the Popup table:" << missing;
}

// The sorting order of a template's root canvas (0 when it sets none; absent when the root has no canvas).
std::optional<std::int64_t> RootCanvasOrder(const Motor::PrefabNode& root) {
    for (const auto& component : root.components) {
        if (component.type != "Canvas") continue;
        for (const auto& [field, value] : component.fields) {
            if (field != "sortingOrder") continue;
            if (const auto* whole = std::get_if<std::int64_t>(&value)) return *whole;
            if (const auto* real = std::get_if<double>(&value)) return static_cast<std::int64_t>(*real);
        }
        return 0;
    }
    return std::nullopt;
}

// Every popup that opens over the HUD without hiding it (a popup that is not full-screen) draws above the
// HUD's canvas. A popup raises itself above the open popups of its own layer only, while the HUD sits under
// the scene's other layer with an order of its own, and canvases draw by their order across layers: so a
// popup template must carry an order above the HUD's, or the HUD covers the popup and takes its taps.
TEST(SampleContentTest, EveryPopupOpenedOverTheHudDrawsAboveIt) {
    // The base each class of the code derives from first.
    std::map<std::string, std::string> bases;
    const std::regex derived(R"re(\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?:\s*public\s+(?:\w+::)*(\w+))re");
    for (const SourceFile& file : Code())
        for (std::sregex_iterator it(file.text.begin(), file.text.end(), derived), end; it != end; ++it)
            bases.emplace((*it)[1].str(), (*it)[2].str());
    const auto derivesFrom = [&](std::string type, const std::string& base) {
        for (int depth = 0; depth < 32; ++depth) {
            const auto found = bases.find(type);
            if (found == bases.end()) return false;
            if (found->second == base) return true;
            type = found->second;
        }
        return false;
    };

    // The template of each screen class: its own path constant, or the screen declaration naming it.
    std::map<std::string, std::set<std::string>> templates; // class -> template paths
    const std::regex owned(
        R"re(\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?[:{]|static\s+(?:constexpr\s+const\s+char\s*\*|inline\s+const\s+std::string|constexpr\s+std::string_view)\s+(?:AssetPath|Path)\s*=\s*"(UI_Prefabs/[^"]+)")re");
    const std::regex declaration(R"re(ScreenDeclaration\s+\w+\s*\{([^}]*)\})re");
    const std::regex declaredType(R"re(\.popupType\s*=\s*"(\w+)")re");
    const std::regex declaredPath(R"re(\.path\s*=\s*"(UI_Prefabs/[^"]+)")re");
    for (const SourceFile& file : Code()) {
        std::string owner;
        for (std::sregex_iterator it(file.text.begin(), file.text.end(), owned), end; it != end; ++it) {
            if ((*it)[1].matched)
                owner = (*it)[1].str();
            else if (!owner.empty())
                templates[owner].insert((*it)[2].str());
        }
        for (std::sregex_iterator it(file.text.begin(), file.text.end(), declaration), end; it != end; ++it) {
            const std::string body = (*it)[1].str();
            std::smatch type, path;
            if (std::regex_search(body, type, declaredType) && std::regex_search(body, path, declaredPath))
                templates[type[1].str()].insert(path[1].str());
        }
    }

    const auto orderOf = [](const std::string& path) -> std::optional<std::int64_t> {
        const fs::path file = AssetFile(path, {".prefab"});
        if (file.empty()) return std::nullopt;
        const auto prefab = Motor::Prefab::Parse(ReadAll(file), path);
        return prefab ? RootCanvasOrder(prefab->root()) : std::nullopt;
    };
    const auto hud = orderOf("UI_Prefabs/HUD/HUD_Town");
    ASSERT_TRUE(hud) << "the HUD's template has a canvas";

    // Screens placed by their owners rather than over the HUD.
    const std::map<std::string, const char*> placedElsewhere = {
        // The dialogue's character art is kept under the HUD's canvas by the dialogue popup.
        {"DialogueSkeletonUI", "under the HUD by its dialogue"},
        // The minimap is its own overlay scene; the world scene and its HUD are hidden beneath it.
        {"UIMinimap", "in a scene of its own"},
    };

    std::string below;
    std::set<std::string> checked;
    for (const auto& [type, paths] : templates) {
        if (!derivesFrom(type, "PopupMenuBase") || derivesFrom(type, "FullPopupBase")) continue;
        if (placedElsewhere.contains(type)) continue;
        for (const std::string& path : paths) {
            checked.insert(type);
            const auto order = orderOf(path);
            if (!order || *order <= *hud)
                below += "\n  " + type + " (" + path + "): " + (order ? std::to_string(*order) : "no canvas");
        }
    }
    ASSERT_GT(checked.size(), 50u) << "the popups of the code were read";
    EXPECT_TRUE(checked.contains("UIPopupGatherReport"));
    EXPECT_TRUE(checked.contains("UITimeShortenPopup"));
    EXPECT_TRUE(below.empty()) << "popups whose template draws at or under the HUD's canvas (" << *hud
                               << "):" << below;
}

// Once the client is wired (and its first-time tutorial has loaded its steps), every component type a
// sample template names is one the client reads, and so is every field it sets: none is skipped when a
// template is made.
class SampleTemplateTypesTest : public StartupFixture {};

TEST_F(SampleTemplateTypesTest, EveryComponentTypeOfTheSampleTemplatesIsRead) {
    Launch();
    std::map<std::string, std::set<std::string>> unknown;
    for (const auto& prefab : SampleTemplates())
        ForEachNode(prefab->root(), [&](const Motor::PrefabNode& node) {
            // The node's components on a hidden stand-in, whose hooks do not run: each field's value is
            // written as the template's copy would be.
            Motor::GameObject* standIn =
                node.ui ? Motor::GameObject::CreateUI(node.name) : Motor::GameObject::Create(node.name);
            standIn->SetActive(false);
            for (const auto& component : node.components) {
                const Motor::TypeInfo* type = Motor::TypeRegistry::Find(component.type);
                if (type == nullptr) {
                    unknown[component.type].insert(prefab->path());
                    continue;
                }
                Motor::Component* made = type->add(*standIn);
                for (const auto& [field, value] : component.fields) {
                    const Motor::FieldInfo* info = type->FindField(field);
                    if (info == nullptr || (made != nullptr && !info->set(*made, value)))
                        unknown[component.type + "." + field].insert(prefab->path());
                }
            }
            Motor::Object::DestroyImmediate(standIn);
        });
    std::string list;
    for (const auto& [type, files] : unknown)
        list += "\n  " + type + " (" + Where(files) + ")";
    EXPECT_TRUE(unknown.empty()) << "component types and fields the client does not read:" << list;
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing::SampleContentChecks

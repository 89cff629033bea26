#pragma once

// The rules of a readable screen, shared by the read checks of the screens and of the popups: the window's
// draw list read as a player reads it (tests/client/ScreensReadWindowTest.cpp names the rules), the
// exceptions they allow and the fixture that runs the client in its window against the local servers.

#include "app/camera/TouchCamera.h"
#include "app/scenes/BaseScreens.h"
#include "app/scenes/LazyPopup.h"
#include "app/scenes/SceneManager.h"
#include "app/scenes/UILayer.h"
#include "city/buildings/BuildingCamera.h"
#include "city/buildings/BuildingModel.h"
#include "city/buildings/SlotModel.h"
#include "city/buildings/SlotModels.h"
#include "city/scene/CityScene.h"
#include "city/screens/UIBuildingConstruct.h"
#include "city/screens/UIBuildingInfo.h"
#include "city/screens/UIBuildingSkin.h"
#include "city/screens/UIBuildingUpgrade.h"
#include "city/screens/UICityInformationPopup.h"
#include "city/screens/common/UIVaultPopup.h"
#include "city/screens/research/AcademyPopupMenu.h"
#include "city/screens/research/AcademySkillPopups.h"
#include "city/screens/research/AcademySkillTreePopupMenu.h"
#include "city/screens/troops/UITrainPopup.h"
#include "city/screens/troops/UITroopClinic.h"
#include "city/screens/troops/UITroopPodium.h"
#include "client/ClientRun.h"
#include "core/TypeName.h"
#include "data/FunctionType.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/graphics/RenderBackend.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/KeyCode.h"
#include "engine/sdl/ClientRun.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRendering.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "hud/HudScene.h"
#include "hud/SceneScreens.h"
#include "hud/UIBaseHUD.h"
#include "hud/bubbles/UIBubble.h"
#include "hud/widgets/CommonIcon.h"
#include "hud/widgets/UIPlayerInfoPopup.h"
#include "tests/app/startup/StartupFixture.h"
#include "tests/client/LogLines.h"
#include "tests/client/RoundClock.h"
#include "tests/client/ScreensReadOpenings.h"
#include "tests/client/WindowRun.h"
#include "tools/localserver/LocalStoreCatalogue.h"
#include "ui/controls/UIBlocking.h"
#include "ui/popups/AutoOrderController.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/FullPopupBase.h"
#include "ui/popups/PopupMenuBase.h"
#include "ui/popups/ToastMessage.h"
#include "ui/popups/UIManager.h"
#include "ui/popups/UIRewardPopup.h"
#include "world/bookmarks/UIBookMarkListPopup.h"
#include "world/bookmarks/UIBookMarkPopup.h"
#include "world/bookmarks/UIBookmarkSharePopup.h"
#include "world/contextmenu/UIWorldModelContextMenu.h"
#include "world/features/ThroneWar.h"
#include "world/marches/MarchPopups.h"
#include "world/marches/UIReinforcementsPopup.h"
#include "world/marches/UITimerGauges.h"
#include "world/model/TileModel.h"
#include "world/objects/WorldModelTags.h"
#include "world/scene/WorldScene.h"
#include "world/search/UICoordinateSearchPopup.h"
#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Tarnwick::Skarvo::Testing {
namespace {

namespace fs = std::filesystem;

// A rectangle in the window's pixels (y grows downwards).
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
    float area() const { return std::max(0.0f, width()) * std::max(0.0f, height()); }
    Box Intersect(const Box& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    bool Contains(float x, float y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

constexpr const char* Rules[] = {"keys",    "fit",    "overlap", "under",   "over", "named",
                                 "control", "size",   "sprite",  "title",   "full", "icons",
                                 "tabs",    "places", "empty",   "contrast"};

struct Finding {
    std::string rule;
    std::string path; // the node's path under the screen's root
    std::string what;
    Box where;
};

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

// One screen as it was opened and read.
struct ScreenRead {
    std::string name;   // the screen's class (or the HUD's)
    std::string opener; // how it was opened
    Picture picture;
    std::vector<Finding> failures;
    std::vector<Finding> excused;
    std::map<std::string, int> checked; // rule -> places read
    std::string shot;                   // its picture's name on the contact sheet, when not its class's
};

// One exception: a screen ("*": any), a rule and a fragment of the node's path, with its reason.
struct Exception {
    std::string screen, rule, path, reason;
    bool pending = false; // under "not yet mended"
    mutable int used = 0;
};

std::string Trim(std::string s) {
    const auto b = s.find_first_not_of(" \t");
    const auto e = s.find_last_not_of(" \t");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

std::vector<Exception> ReadExceptions(const fs::path& file) {
    std::vector<Exception> list;
    std::ifstream in(file);
    std::string line;
    bool pending = false;
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0) {
            pending = line.find("not yet mended") != std::string::npos;
            continue;
        }
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::stringstream parts(line);
        std::string cell;
        while (std::getline(parts, cell, '|'))
            cells.push_back(Trim(cell));
        if (cells.size() < 4) continue;
        list.push_back({cells[0], cells[1], cells[2], cells[3], pending});
    }
    return list;
}

std::string Utf8(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

bool Blank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0x3000;
}

std::u32string Inked(const std::u32string& s) {
    std::u32string out;
    for (char32_t c : s)
        if (!Blank(c)) out += c;
    return out;
}

// A character of a word that a line must not be broken inside (Latin letters and digits; CJK text breaks
// between any two characters).
bool WordCharacter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') ||
           (c >= 0xC0 && c < 0x250);
}

// A text that names something: it holds a letter (a figure alone, "1,200" or "00:05", names nothing).
bool Worded(const std::u32string& s) {
    return std::any_of(s.begin(), s.end(), [](char32_t c) {
        return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c != 0x3000);
    });
}

bool WordedUtf8(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u >= 0xC0;
    });
}

// The words a button or a title names a thing with, lower case: each of three letters or more, a plural's
// ending cut ("Heroes" and "hero" are one word), the small words that name nothing left out.
std::vector<std::string> NamingWords(const std::string& said) {
    static const std::set<std::string> small{"the",  "and", "for", "your", "with",
                                             "from", "all", "new", "now"};
    std::vector<std::string> words;
    std::string word;
    auto flush = [&] {
        if (word.size() >= 3 && small.count(word) == 0) {
            if (word.size() > 4 && word.ends_with("es"))
                word.resize(word.size() - 2);
            else if (word.size() > 3 && word.back() == 's')
                word.pop_back();
            words.push_back(word);
        }
        word.clear();
    };
    for (const char c : said) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x80 && std::isalpha(u) != 0)
            word += static_cast<char>(std::tolower(u));
        else
            flush();
    }
    flush();
    return words;
}

// Whether two texts name the same thing: a word of one is a word of the other, or begins it (four
// letters at least: "Research" and "Researching"), or the two begin alike for five letters ("Invite" and
// "Invitations").
bool NameTheSame(const std::string& a, const std::string& b) {
    const std::vector<std::string> one = NamingWords(a), other = NamingWords(b);
    return std::any_of(one.begin(), one.end(), [&](const std::string& x) {
        return std::any_of(other.begin(), other.end(), [&](const std::string& y) {
            const std::string& shorter = x.size() <= y.size() ? x : y;
            const std::string& longer = x.size() <= y.size() ? y : x;
            std::size_t same = 0;
            while (same < shorter.size() && shorter[same] == longer[same])
                ++same;
            return same == longer.size() || (shorter.size() >= 4 && same == shorter.size()) || same >= 5;
        });
    });
}

// A figure alone: digits with no word, and no currency sign (a price says what its button does).
bool Figure(const std::u32string& s) {
    const bool priced = s.find_first_of(U"$\u20AC\u00A3\u00A5\u20A9") != std::u32string::npos;
    return !Worded(s) && !priced &&
           std::any_of(s.begin(), s.end(), [](char32_t c) { return c >= U'0' && c <= U'9'; });
}

// A time given by its units alone ("42 min", "3 h 5 min"): a figure still, for its units do not say what
// the time is (an age, a march, a shield's end).
bool TimeFigure(const std::u32string& s) {
    static const std::set<std::u32string> units = {
        U"s", U"sec", U"secs", U"m",    U"min",   U"mins",   U"h",       U"hr",     U"hrs",
        U"d", U"day", U"days", U"hour", U"hours", U"minute", U"minutes", U"second", U"seconds"};
    bool digit = false;
    std::u32string word;
    const auto unit = [&] {
        const bool known = word.empty() || units.count(word) != 0;
        word.clear();
        return known;
    };
    for (char32_t c : s) {
        if (c >= U'0' && c <= U'9') {
            digit = true;
            if (!unit()) return false;
        } else if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c >= 0xC0) {
            word += (c >= U'A' && c <= U'Z') ? c - U'A' + U'a' : c;
        } else if (!unit()) {
            return false;
        }
    }
    return unit() && digit && Worded(s) && s.find(U'/') == std::u32string::npos;
}

// A figure in brackets, "(1,500)": a second figure of its line, which the line's caption does not name.
bool BracketedFigure(const std::u32string& s) {
    return Figure(s) && s.size() >= 3 && s.front() == U'(' && s.back() == U')';
}

// A clock's time, "00:17:50": it says how long, never of what.
bool ClockFigure(const std::u32string& s) {
    static const std::regex clock(R"(^[0-9]+(:[0-9]{2})+$)");
    return Figure(s) && std::regex_match(Utf8(s), clock);
}

// What a visible text says that no player should read: a key, a missing text or a placeholder.
std::string KeyFault(const Motor::Text& text) {
    const std::string raw = text.text();
    const std::string shown = Trim(Utf8(text.VisibleCharacters()));
    if (raw.find("$$") != std::string::npos) return "shows a key's marker \"$$\"";
    if (shown.find("Missing text") != std::string::npos) return "says \"Missing text\"";
    static const std::regex placeholder(R"(\{[0-9]*([,:][^}]*)?\}|%[sd]|\bTODO\b|\?\?\?)");
    if (std::regex_search(shown, placeholder)) return "shows a placeholder";
    // A level with a dash or a question mark for its number ("Lv. -", "VIP ?") is no level at all.
    static const std::regex noLevel(R"(\b(Lv|Level|VIP)\.? *(-|\?|\xE2\x80\x93|\xE2\x80\x94)+ *([^0-9]|$))");
    if (std::regex_search(shown, noLevel)) return "shows a level that is no level";
    // A key name: words joined by underscores, or three capitalised words run together.
    static const std::regex snake(R"(^[A-Za-z][A-Za-z0-9]*(_[A-Za-z0-9]+)+$)");
    static const std::regex camel(R"(^[A-Z][a-z]+[A-Z0-9][a-z0-9]*[A-Z][A-Za-z0-9]*$)");
    static const std::regex pair(R"(^[A-Z][a-z]{2,}[A-Z][a-z]{2,}$)");
    if (std::regex_match(shown, snake) || std::regex_match(shown, camel) || std::regex_match(shown, pair))
        return "reads as a key name";
    return {};
}

// A template's stand-in for what the code writes there: a bracketed tag or a word a layout puts in an
// empty box ("Name", "Title", "Message"), which a player must never read.
bool TemplateSample(const std::string& text) {
    static const std::regex sample(R"(^(\[[A-Z]+\]|Name|Title|Message|Text|New Text|Label|Description)$)");
    return std::regex_match(text, sample);
}

// A place's label (its node or the node above it named for a location or a coordinate).
bool PlaceLabel(const Motor::Transform* node) {
    for (int up = 0; node != nullptr && up < 2; ++up, node = node->parent()) {
        const std::string name = node->gameObject()->name();
        if (name.find("Location") != std::string::npos || name.find("Coord") != std::string::npos)
            return true;
    }
    return false;
}

// A tile written as two bare numbers, "128,508", "103.143" or "4, 5", which reads as one number or a list
// instead of a place of the map (a pair in brackets, "(30, 40)", reads as a place).
bool NumberLikePlace(const std::string& shown) {
    static const std::regex bare(R"(^[0-9]{1,4} ?[.,] ?[0-9]{1,4}$)");
    return std::regex_match(shown, bare);
}

// The name of the sprite an image shows (a sprite set by code has no name on the image).
std::string SpriteName(const Motor::Image& image) {
    if (!image.spriteName().empty()) return image.spriteName();
    return image.sprite() != nullptr && !image.sprite()->name().empty() ? image.sprite()->name()
                                                                        : "(unnamed)";
}

std::string ClassName(const Motor::Object* object) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(*object).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : typeid(*object).name();
    std::free(demangled);
    const auto cut = name.rfind("::");
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

// The path of a node under a root ("" for the root itself).
std::string PathUnder(const Motor::Transform* root, const Motor::Transform* node) {
    std::string path;
    for (const Motor::Transform* t = node; t != nullptr && t != root; t = t->parent())
        path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
    return path;
}

// The templates the screens are built from (the content's prefabs), by name, to tell what a text of a
// screen read before the code filled it.
class Templates {
public:
    explicit Templates(const fs::path& folder) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.path().extension() != ".prefab") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (auto prefab = Motor::Prefab::Parse(json, entry.path().string())) {
                for (const auto& child : prefab->root().children)
                    byChild_[child.name].push_back(prefab);
                byName_[prefab->name()].push_back(std::move(prefab));
            }
        }
    }

    // The text the template of a node under a screen's root gives it; nothing when the node comes from no
    // known template (a node the code made). A copy ("…(Clone)") stands for its original, a node that is
    // another template's copy continues in that template, and one the code renamed (a pool's row) stands
    // for any child, or any template, the rest of the path goes on in.
    std::optional<std::string> TextOf(const Motor::Transform* root, const Motor::Transform* node) const {
        std::vector<std::string> names;
        for (const Motor::Transform* t = node; t != nullptr; t = t->parent()) {
            names.push_back(Original(t->gameObject()->name()));
            if (t == root) break;
        }
        std::reverse(names.begin(), names.end());
        const auto found = byName_.find(names.front());
        if (found == byName_.end()) return std::nullopt;
        for (const auto& prefab : found->second)
            if (auto text = Walk(prefab->root(), names, 1)) return text;
        return std::nullopt;
    }

private:
    static std::string Original(std::string name) {
        while (name.ends_with("(Clone)"))
            name.resize(name.size() - 7);
        return name;
    }
    std::optional<std::string> Walk(const Motor::PrefabNode& at, const std::vector<std::string>& names,
                                    std::size_t i) const {
        if (i == names.size()) {
            for (const auto& component : at.components)
                for (const auto& [field, value] : component.fields)
                    if (field == "text" && std::holds_alternative<std::string>(value))
                        return std::get<std::string>(value);
            return std::nullopt;
        }
        bool named = false;
        for (const auto& child : at.children)
            if (child.name == names[i]) {
                named = true;
                if (auto text = Walk(child, names, i + 1)) return text;
            }
        if (const auto other = byName_.find(names[i]); other != byName_.end()) {
            for (const auto& prefab : other->second)
                if (auto text = Walk(prefab->root(), names, i + 1)) return text;
            named = true;
        }
        if (named || i + 1 == names.size()) return std::nullopt;
        for (const auto& child : at.children)
            if (auto text = Walk(child, names, i + 1)) return text;
        if (const auto rows = byChild_.find(names[i + 1]); rows != byChild_.end())
            for (const auto& prefab : rows->second)
                if (auto text = Walk(prefab->root(), names, i + 1)) return text;
        return std::nullopt;
    }

    std::map<std::string, std::vector<std::shared_ptr<const Motor::Prefab>>> byName_;
    std::map<std::string, std::vector<std::shared_ptr<const Motor::Prefab>>> byChild_; // by a child's name
};

bool Under(const Motor::Transform* root, const Motor::Transform* node) {
    for (const Motor::Transform* t = node; t != nullptr; t = t->parent())
        if (t == root) return true;
    return false;
}

// Whether a graphic is drawn for the screen under `root`: below it, or on a canvas that a camera of the
// screen draws (a model view's background, moved out of the screen to stand behind the model).
bool DrawnFor(const Motor::Transform* root, const Motor::Graphic* graphic) {
    if (Under(root, graphic->transform())) return true;
    for (const Motor::Transform* t = graphic->transform(); t != nullptr; t = t->parent())
        if (const auto* canvas = t->gameObject()->GetComponent<Motor::Canvas>();
            canvas != nullptr && canvas->renderMode == Motor::RenderMode::ScreenSpaceCamera) {
            const Motor::Camera* camera = canvas->worldCamera();
            return camera != nullptr && Under(root, camera->transform());
        }
    return false;
}

class ScreensReadWindow : public StartupFixture {
protected:
    ScreensReadWindow() { returningPlayers = true; }

    // Kept clear of a UTC midnight for the round's length (first: it outlives the servers).
    RoundClock roundClock;

    // The game server with the world's running events and the throne, and the stand-in store's catalogue,
    // as the run command starts them (the round plays no chat: no channel server).
    void ConfigureGameServer(Tools::LocalGameServer::Options& options) override {
        options.SampleEvents = true;
        options.SampleThrone = true;
    }
    void TearDown() override {
        StartupFixture::TearDown();
        ::unsetenv("SKARVO_STANDIN_CATALOGUE");
    }

    static Client::HudScene* Hud() {
        if (!Client::SceneManager::Verify()) return nullptr;
        auto* scene = Client::SceneManager::Instance()->SceneCast<Client::HudScene>();
        return scene != nullptr && scene->ReadyToHandler ? scene : nullptr;
    }

    // ---- what the window draws ----

    // One drawn graphic: its command, its graphic and its place in the window.
    struct Drawn {
        std::size_t order = 0;
        const Motor::DrawCommand* command = nullptr;
        const Motor::Graphic* graphic = nullptr;
        Box box;
    };

    Box ToWindow(const Motor::Rect& r) const {
        const Motor::Vector2 a = window->ScreenToWindow(Motor::Vector2(r.xMin(), r.yMax()));
        const Motor::Vector2 b = window->ScreenToWindow(Motor::Vector2(r.xMax(), r.yMin()));
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    Box CommandBox(const Motor::DrawCommand& cmd) const {
        if (cmd.kind == Motor::DrawCommand::Kind::Text) return ToWindow(cmd.rect);
        if (cmd.vertices.empty()) return {};
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const auto& v : cmd.vertices) {
            x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
        }
        return ToWindow(Motor::Rect::MinMaxRect(x0, y0, x1, y1));
    }
    // Window pixels per screen pixel.
    float WindowScale() const {
        const Motor::Vector2 a = window->ScreenToWindow(Motor::Vector2(0, 0));
        const Motor::Vector2 b = window->ScreenToWindow(Motor::Vector2(100, 0));
        return (b.x - a.x) / 100.0f;
    }
    // Design units (of the 720 x 1280 design) per window pixel.
    float DesignPerWindowPixel() const {
        return 720.0f / (static_cast<float>(Motor::Screen::width()) * WindowScale());
    }

    // The width a line of a text command takes in screen pixels, in the window's font.
    static float LineWidth(const std::u32string& line, float pixels) {
        float width = 0;
        for (char32_t c : line)
            width += Motor::FontMetrics::Current().Advance(c, pixels);
        return width;
    }

    // The box the text's ink takes in the window: its lines placed by its alignment as the window draws
    // them.
    Box InkBox(const Drawn& d, bool clip = true) const {
        const Motor::DrawCommand& cmd = *d.command;
        const float scale = WindowScale();
        std::vector<std::u32string> lines{U""};
        for (char32_t c : cmd.text)
            if (c == U'\n')
                lines.emplace_back();
            else
                lines.back().push_back(c);
        const float lineHeight =
            (cmd.lineHeight > 0 ? cmd.lineHeight : Motor::FontMetrics::Current().LineHeight(cmd.fontSize)) *
            scale;
        const int column = static_cast<int>(cmd.alignment) % 3, row = static_cast<int>(cmd.alignment) / 3;
        const float block = lineHeight * static_cast<float>(lines.size());
        const float top = row == 0   ? d.box.y0
                          : row == 1 ? (d.box.y0 + d.box.y1 - block) * 0.5f
                                     : d.box.y1 - block;
        float widest = 0;
        for (const auto& line : lines) {
            std::u32string trimmed = line;
            while (!trimmed.empty() && Blank(trimmed.back()))
                trimmed.pop_back();
            widest = std::max(widest, LineWidth(trimmed, cmd.fontSize) * scale);
        }
        const float left = column == 0   ? d.box.x0
                           : column == 1 ? (d.box.x0 + d.box.x1 - widest) * 0.5f
                                         : d.box.x1 - widest;
        // The glyphs' ink sits inside the line's height: a line's leading is not ink.
        const float lead = lineHeight * 0.15f;
        Box ink{left, top + lead, left + widest, top + block - lead};
        if (cmd.clipped && clip) ink = ink.Intersect(ToWindow(cmd.clip));
        return ink;
    }

    Picture Take() const {
        Picture picture;
        picture.width = window->width();
        picture.height = window->height();
        picture.rgba = window->ReadPixels(0, 0, picture.width, picture.height);
        return picture;
    }

    // The alpha a drawn triangle command shows at a point of the window: its colour's, times its sprite's
    // texel there; 0 where none of its triangles lies.
    float AlphaAt(const Motor::DrawCommand& cmd, float wx, float wy) const {
        if (cmd.clipped && !ToWindow(cmd.clip).Contains(wx, wy)) return 0.0f;
        const Motor::Vector2 p = window->WindowToScreen(Motor::Vector2(wx, wy));
        for (std::size_t i = 0; i + 2 < cmd.vertices.size(); i += 3) {
            const Motor::DrawVertex &a = cmd.vertices[i], &b = cmd.vertices[i + 1], &c = cmd.vertices[i + 2];
            const float d = (b.position.y - c.position.y) * (a.position.x - c.position.x) +
                            (c.position.x - b.position.x) * (a.position.y - c.position.y);
            if (std::abs(d) < 1e-6f) continue;
            const float la = ((b.position.y - c.position.y) * (p.x - c.position.x) +
                              (c.position.x - b.position.x) * (p.y - c.position.y)) /
                             d;
            const float lb = ((c.position.y - a.position.y) * (p.x - c.position.x) +
                              (a.position.x - c.position.x) * (p.y - c.position.y)) /
                             d;
            const float lc = 1.0f - la - lb;
            if (la < -1e-4f || lb < -1e-4f || lc < -1e-4f) continue;
            float alpha = la * a.color.a + lb * b.color.a + lc * c.color.a;
            if (const auto& texture = cmd.texture; texture != nullptr && texture->width() > 0) {
                const float u = la * a.uv.x + lb * b.uv.x + lc * c.uv.x;
                const float v = la * a.uv.y + lb * b.uv.y + lc * c.uv.y;
                const int x = std::clamp(static_cast<int>(u * texture->width()), 0, texture->width() - 1);
                const int y = std::clamp(static_cast<int>(v * texture->height()), 0, texture->height() - 1);
                alpha *= static_cast<float>(texture->GetPixel(x, y) & 0xFFu) / 255.0f;
            }
            return alpha;
        }
        return 0.0f;
    }

    // The row of a list that a node stands in: its ancestor that a layout group under a mask lays out.
    static const Motor::RectTransform* ListRowOf(const Motor::Transform* node) {
        for (const Motor::Transform* t = node; t != nullptr && t->parent() != nullptr; t = t->parent()) {
            const Motor::Transform* list = t->parent();
            if (list->gameObject()->GetComponent<Motor::LayoutGroup>() == nullptr) continue;
            for (const Motor::Transform* up = list; up != nullptr; up = up->parent())
                if (up->gameObject()->GetComponent<Motor::Mask>() != nullptr)
                    return dynamic_cast<const Motor::RectTransform*>(t);
        }
        return nullptr;
    }

    // A row's rectangle in the window, as its canvas draws it.
    Box RowBox(const Motor::RectTransform& row) const {
        const Motor::Canvas* canvas = nullptr;
        for (const Motor::Transform* t = &row; t != nullptr && canvas == nullptr; t = t->parent())
            canvas = t->gameObject()->GetComponent<Motor::Canvas>();
        const Motor::Canvas* drawing = canvas != nullptr ? canvas->drawingCanvas() : nullptr;
        const Motor::Rect local = Motor::RectTransformUtility::LocalRect(row);
        const Motor::Vector2 a = Motor::CanvasRendering::WorldToScreen(
            drawing,
            Motor::RectTransformUtility::LocalToWorld(row, Motor::Vector3(local.xMin(), local.yMin(), 0)));
        const Motor::Vector2 b = Motor::CanvasRendering::WorldToScreen(
            drawing,
            Motor::RectTransformUtility::LocalToWorld(row, Motor::Vector3(local.xMax(), local.yMax(), 0)));
        return ToWindow(Motor::Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                                std::max(a.y, b.y)));
    }

    // Whether a list's row stands whole in the list's clip (scrolled into view, not cut by its edge).
    static bool StandsWhole(const Box& row, const Box& list) {
        return row.area() > 0 && row.Intersect(list).area() >= 0.98f * row.area();
    }

    // The points of a text's ink the rules sample: a grid over its box.
    static constexpr int InkColumns = 10, InkRows = 3;
    static std::vector<std::pair<float, float>> InkPoints(const Box& ink) {
        std::vector<std::pair<float, float>> points;
        for (int r = 0; r < InkRows; ++r)
            for (int c = 0; c < InkColumns; ++c)
                points.emplace_back(ink.x0 + ink.width() * (c + 0.5f) / InkColumns,
                                    ink.y0 + ink.height() * (r + 0.5f) / InkRows);
        return points;
    }

    // Whether an image shows a picture of a thing (a face, an item, a building): a sprite whose cell has
    // the many colours of a drawing, where a panel, a frame or a band is one or two flat colours.
    bool Pictured(const Motor::Image& image) const {
        const Motor::Sprite* sprite = image.sprite().get();
        if (sprite == nullptr || sprite->texture() == nullptr) return false;
        if (const auto known = pictured.find(sprite); known != pictured.end()) return known->second;
        std::set<std::uint32_t> colours;
        const Motor::Rect r = sprite->rect();
        const auto& texture = *sprite->texture();
        for (int y = std::max(0, static_cast<int>(r.y));
             y < std::min(texture.height(), static_cast<int>(r.y + r.height)); ++y)
            for (int x = std::max(0, static_cast<int>(r.x));
                 x < std::min(texture.width(), static_cast<int>(r.x + r.width)); ++x)
                if (const std::uint32_t px = texture.GetPixel(x, y); (px & 0xFFu) == 0xFFu)
                    colours.insert(px);
        return pictured[sprite] = colours.size() >= 8;
    }

    // ---- the rules ----

    void Fail(ScreenRead& read, const std::string& rule, const Motor::Transform* root,
              const Motor::Transform* node, const std::string& what, Box where) const {
        FailAt(read, rule, PathUnder(root, node), node, what, where);
    }
    // As Fail, with the place the exceptions match given as it is (a pair of texts, not a node's path).
    void FailAt(ScreenRead& read, const std::string& rule, const std::string& place, const Motor::Transform*,
                const std::string& what, Box where) const {
        Finding finding{rule, place, what, where};
        for (const Exception& e : exceptions)
            if ((e.screen == "*" || e.screen == read.name) && e.rule == rule &&
                (e.path == "*" || finding.path.find(e.path) != std::string::npos)) {
                ++e.used;
                read.excused.push_back(finding);
                return;
            }
        read.failures.push_back(finding);
    }

    // How opaque a drawing of triangles is at a point of the screen: its corners' alpha and its texture's
    // there (a frame's see-through middle covers nothing), 0 where none of its triangles lies.
    static float OpacityAt(const Motor::DrawCommand& cmd, Motor::Vector2 p) {
        if (cmd.kind != Motor::DrawCommand::Kind::Triangles) return 0.0f;
        float best = 0.0f;
        for (std::size_t i = 0; i + 2 < cmd.vertices.size(); i += 3) {
            const Motor::DrawVertex &a = cmd.vertices[i], &b = cmd.vertices[i + 1], &c = cmd.vertices[i + 2];
            const float area = (b.position.x - a.position.x) * (c.position.y - a.position.y) -
                               (c.position.x - a.position.x) * (b.position.y - a.position.y);
            if (std::abs(area) < 1e-6f) continue;
            const float u =
                ((b.position.x - p.x) * (c.position.y - p.y) - (c.position.x - p.x) * (b.position.y - p.y)) /
                area;
            const float v =
                ((c.position.x - p.x) * (a.position.y - p.y) - (a.position.x - p.x) * (c.position.y - p.y)) /
                area;
            const float w = 1.0f - u - v;
            if (u < -1e-4f || v < -1e-4f || w < -1e-4f) continue;
            float alpha = u * a.color.a + v * b.color.a + w * c.color.a;
            if (cmd.texture != nullptr) {
                const Motor::Vector2 uv(u * a.uv.x + v * b.uv.x + w * c.uv.x,
                                        u * a.uv.y + v * b.uv.y + w * c.uv.y);
                alpha *= Motor::RenderBackend::SampleGradient(*cmd.texture, uv).a;
            }
            best = std::max(best, alpha);
        }
        return best;
    }

    // Things that float over a scene beside its HUD (the city's bubbles and building gauges, the HUD's
    // quest tip and buttons), each with its kind: a pair of the kinds named in `apart` that covers each other
    // by more than a few pixels fails the overlap rule, told on the read of the HUD under `root`.
    struct Floating {
        const Motor::RectTransform* rect;
        std::string kind;
    };
    void ReadApart(ScreenRead& read, const Motor::Transform* root, const std::vector<Floating>& items,
                   const std::vector<std::pair<std::string, std::string>>& apart) const {
        auto named = [&](const Floating& f) {
            const std::string path = PathUnder(root, f.rect);
            return f.kind + " " + (Under(root, f.rect) ? path : f.rect->gameObject()->name());
        };
        for (std::size_t i = 0; i < items.size(); ++i) {
            ++read.checked["overlap"];
            const Box a = RowBox(*items[i].rect);
            for (std::size_t j = i + 1; j < items.size(); ++j) {
                const bool checked = std::any_of(apart.begin(), apart.end(), [&](const auto& pair) {
                    return (pair.first == items[i].kind && pair.second == items[j].kind) ||
                           (pair.first == items[j].kind && pair.second == items[i].kind);
                });
                if (!checked) continue;
                const Box both = a.Intersect(RowBox(*items[j].rect));
                if (both.width() > 3.0f && both.height() > 3.0f)
                    Fail(read, "overlap", root, items[j].rect, named(items[j]) + " covers " + named(items[i]),
                         both);
            }
        }
    }

    // No shown item of the kinds is cut by the edge of the screen `root` fills: each stands whole on it, or
    // wholly off it with what it floats over.
    void ReadOnScreen(ScreenRead& read, const Motor::Transform* root, const std::vector<Floating>& items,
                      const std::vector<std::string>& kinds) const {
        const auto* frame = dynamic_cast<const Motor::RectTransform*>(root);
        if (frame == nullptr) return;
        const Box screen = RowBox(*frame);
        for (const Floating& item : items) {
            if (std::find(kinds.begin(), kinds.end(), item.kind) == kinds.end()) continue;
            ++read.checked["fit"];
            const Box box = RowBox(*item.rect);
            const Box seen = box.Intersect(screen);
            const bool cut = seen.width() < box.width() - 2.0f || seen.height() < box.height() - 2.0f;
            if (seen.width() > 0.0f && seen.height() > 0.0f && cut)
                Fail(read, "fit", root, item.rect,
                     item.kind + " " + item.rect->gameObject()->name() + " is cut by the screen's edge", box);
        }
    }

    // A bar of tabs lights one tab at a time: each toggle laid directly under a toggle group belongs to
    // that group (one outside it stays lit when another tab is tapped), and no two of a group's shown
    // toggles are on at once; a shown tab that takes no tap says why. A row of two or more toggles side by
    // side under one node is a bar of tabs too, grouped or not: it lights exactly one, so the player sees
    // which tab he is on.
    void ReadTabs(ScreenRead& read, const Motor::Transform* root) const {
        for (auto* group : root->GetComponentsInChildren<Motor::ToggleGroup>()) {
            if (!group->isActiveAndEnabled()) continue;
            ++read.checked["tabs"];
            int lit = 0;
            const Motor::Transform* bar = group->transform();
            for (int i = 0; i < bar->childCount(); ++i) {
                const Motor::Transform* child = bar->GetChild(i);
                const auto* toggle = child->gameObject()->GetComponent<Motor::Toggle>();
                if (toggle == nullptr || !child->gameObject()->activeInHierarchy()) continue;
                if (toggle->group() != group)
                    Fail(read, "tabs", root, child,
                         "is a tab outside its bar's group: it stays lit beside another", {});
                lit += toggle->isOn();
                // A tab that takes no tap says why (a word beside its caption, or a padlock): one that only
                // shows its caption answers a tap with nothing.
                const auto* blocking = child->gameObject()->GetComponent<Client::UIBlocking>();
                if (toggle->interactable() && (blocking == nullptr || !blocking->IsBlocking)) continue;
                int words = 0;
                bool padlock = false;
                for (const auto* text : child->GetComponentsInChildren<Motor::Text>())
                    words +=
                        text->gameObject()->activeInHierarchy() && Worded(Inked(text->VisibleCharacters()));
                for (const auto* image : child->GetComponentsInChildren<Motor::Image>())
                    padlock = padlock || (image->gameObject()->activeInHierarchy() &&
                                          (image->gameObject()->name().find("Lock") != std::string::npos ||
                                           image->spriteName().find("Lock") != std::string::npos));
                if (words < 2 && !padlock)
                    Fail(read, "tabs", root, child,
                         "is a tab that takes no tap and says nothing of why: a tap on it does nothing", {});
            }
            if (lit > 1) Fail(read, "tabs", root, bar, "lights " + std::to_string(lit) + " tabs at once", {});
        }
        std::set<const Motor::Transform*> bars;
        for (auto* toggle : root->GetComponentsInChildren<Motor::Toggle>())
            if (toggle->isActiveAndEnabled() && toggle->transform()->parent() != nullptr)
                bars.insert(toggle->transform()->parent());
        for (const Motor::Transform* bar : bars) {
            std::vector<std::pair<const Motor::Toggle*, Box>> row;
            for (int i = 0; i < bar->childCount(); ++i) {
                const Motor::Transform* child = bar->GetChild(i);
                const auto* toggle = child->gameObject()->GetComponent<Motor::Toggle>();
                const auto* rect = dynamic_cast<const Motor::RectTransform*>(child);
                if (toggle == nullptr || rect == nullptr || !toggle->isActiveAndEnabled()) continue;
                row.emplace_back(toggle, RowBox(*rect));
            }
            if (row.size() < 2) continue;
            // Side by side: the same height, their middles on one line, none over another.
            const Box& first = row.front().second;
            const bool sideBySide = std::all_of(row.begin(), row.end(), [&](const auto& t) {
                const Box& b = t.second;
                return b.area() > 0 && std::abs(b.height() - first.height()) <= 2.0f &&
                       std::abs((b.y0 + b.y1) - (first.y0 + first.y1)) <= 4.0f;
            });
            if (!sideBySide) continue;
            ++read.checked["tabs"];
            const auto lit =
                std::count_if(row.begin(), row.end(), [](const auto& t) { return t.first->isOn(); });
            Box span = first;
            for (const auto& [toggle, b] : row)
                span = {std::min(span.x0, b.x0), std::min(span.y0, b.y0), std::max(span.x1, b.x1),
                        std::max(span.y1, b.y1)};
            if (lit == 0)
                Fail(read, "tabs", root, bar, "lights none of its tabs: nothing shows which one is open",
                     span);
            else if (lit > 1 && bar->gameObject()->GetComponent<Motor::ToggleGroup>() == nullptr)
                Fail(read, "tabs", root, bar, "lights " + std::to_string(lit) + " tabs at once", span);
        }
    }

    // A list's cells stand where its layout lays them: a cell the layout never placed (added after its
    // last pass) keeps its template's anchors and stands there, cut by the list's edge or over another
    // cell.
    void ReadUnlaidCells(ScreenRead& read, const Motor::Transform* root) const {
        auto read1 = [&](const Motor::Transform* list) {
            std::vector<std::pair<const Motor::RectTransform*, Box>> cells;
            for (int i = 0; i < list->childCount(); ++i) {
                const auto* cell = dynamic_cast<const Motor::RectTransform*>(list->GetChild(i));
                if (cell == nullptr || !cell->gameObject()->activeInHierarchy()) continue;
                if (const auto* e = cell->gameObject()->GetComponent<Motor::LayoutElement>();
                    e != nullptr && e->ignoreLayout)
                    continue;
                cells.emplace_back(cell, RowBox(*cell));
            }
            if (cells.empty()) return;
            ++read.checked["fit"];
            const Motor::Transform* masked = list;
            while (masked != nullptr && masked->gameObject()->GetComponent<Motor::Mask>() == nullptr)
                masked = masked->parent();
            const auto* view =
                masked != nullptr ? dynamic_cast<const Motor::RectTransform*>(masked) : nullptr;
            for (const auto& [cell, box] : cells) {
                const bool laid = cell->anchorMin() == Motor::Vector2(0.0f, 1.0f) &&
                                  cell->anchorMax() == Motor::Vector2(0.0f, 1.0f);
                if (laid || box.area() <= 0) continue;
                std::string fault;
                if (view != nullptr) {
                    const float seen = box.Intersect(RowBox(*view)).area();
                    if (seen > 0 && seen < 0.98f * box.area()) fault = "cut by its list's edge";
                }
                for (const auto& [other, with] : cells) {
                    const Box both = box.Intersect(with);
                    if (fault.empty() && other != cell && both.width() > 3.0f && both.height() > 3.0f)
                        fault = "laid over another cell";
                }
                if (!fault.empty())
                    Fail(read, "fit", root, cell,
                         "is a cell its list's layout never placed: it stands where its template put it, " +
                             fault,
                         box);
            }
        };
        for (auto* group : root->GetComponentsInChildren<Motor::LayoutGroup>())
            if (group->isActiveAndEnabled()) read1(group->transform());
        for (auto* grid : root->GetComponentsInChildren<Motor::GridLayoutGroup>())
            if (grid->isActiveAndEnabled()) read1(grid->transform());
        for (auto* group : root->GetComponentsInChildren<Motor::LayoutGroup>())
            if (group->isActiveAndEnabled()) ReadCellPlaces(read, root, *group);
    }

    // A figure is said once: an item cell's badge that reads the very figure its row writes beside the
    // cell ("2" on the icon and "2" at the row's end) says the count twice, the row's own label being the
    // one the line reads.
    void ReadDoubledCounts(ScreenRead& read, const Motor::Transform* root) const {
        const auto shown = [](const Motor::Text* text) {
            return text->isActiveAndEnabled() && text->color.a >= 0.05f &&
                   !Inked(text->VisibleCharacters()).empty();
        };
        for (const Client::CommonIcon* icon : root->GetComponentsInChildren<Client::CommonIcon>()) {
            if (!icon->gameObject()->activeInHierarchy()) continue;
            std::vector<std::u32string> badges;
            for (const Motor::Text* text : icon->GetComponentsInChildren<Motor::Text>())
                if (shown(text) && Figure(Inked(text->VisibleCharacters())))
                    badges.push_back(Inked(text->VisibleCharacters()));
            if (badges.empty()) continue;
            ++read.checked["named"];
            // The cell's row: the nearest node above it that writes a text of its own.
            const Motor::Transform* row = icon->transform()->parent();
            for (int up = 0; row != nullptr && row != root && up < 3; ++up, row = row->parent()) {
                const Motor::Text* again = nullptr;
                bool writes = false;
                for (const Motor::Text* text : row->GetComponentsInChildren<Motor::Text>()) {
                    if (Under(icon->transform(), text->transform()) || !shown(text)) continue;
                    writes = true;
                    const std::u32string said = Inked(text->VisibleCharacters());
                    if (std::find(badges.begin(), badges.end(), said) != badges.end()) again = text;
                }
                if (again != nullptr)
                    Fail(read, "named", root, icon->transform(),
                         "shows the count \"" + Utf8(Inked(again->VisibleCharacters())) +
                             "\" on its badge that its row writes again at " +
                             PathUnder(root, again->transform()),
                         RowBox(*dynamic_cast<const Motor::RectTransform*>(icon->transform())));
                if (writes) break;
            }
        }
    }

    // A cell's caption box (a level's "0/5" on a band of its own) stands beside the cell's picture, never
    // laid across it: a band drawn after a picture that spans most of the picture's width and hides a strip
    // of its drawn part buries that part (an item cell's badges and captions, laid on its corners by the
    // cell's own design, are no such band).
    void ReadBandsOverPictures(ScreenRead& read, const Motor::Transform* root,
                               const std::vector<Drawn>& own) const {
        const auto inItemCell = [](const Motor::Transform* t) {
            for (; t != nullptr; t = t->parent())
                if (t->gameObject()->GetComponent<Client::CommonIcon>() != nullptr) return true;
            return false;
        };
        for (const Drawn& band : own) {
            const auto* image = dynamic_cast<const Motor::Image*>(band.graphic);
            if (image == nullptr || band.command->vertices.empty() || Pictured(*image)) continue;
            const auto* caption = band.graphic->gameObject()->GetComponent<Motor::Text>();
            if (caption == nullptr || !caption->isActiveAndEnabled() ||
                Inked(caption->VisibleCharacters()).empty() || inItemCell(band.graphic->transform()))
                continue;
            for (const Drawn& d : own) {
                const auto* picture = dynamic_cast<const Motor::Image*>(d.graphic);
                if (d.order >= band.order || picture == nullptr || d.command->vertices.empty() ||
                    !Pictured(*picture) || d.box.width() < 8.0f || d.box.height() < 8.0f ||
                    inItemCell(picture->transform()))
                    continue;
                const Box both = band.box.Intersect(d.box);
                if (both.width() < 0.6f * d.box.width() || both.height() <= 1.0f) continue;
                ++read.checked["over"];
                int drawn = 0, hidden = 0;
                for (int i = 0; i < 12; ++i)
                    for (int j = 0; j < 12; ++j) {
                        const float x = d.box.x0 + (static_cast<float>(i) + 0.5f) * d.box.width() / 12.0f;
                        const float y = d.box.y0 + (static_cast<float>(j) + 0.5f) * d.box.height() / 12.0f;
                        if (AlphaAt(*d.command, x, y) < 0.5f) continue;
                        ++drawn;
                        if (band.box.Contains(x, y) && AlphaAt(*band.command, x, y) >= 0.3f) ++hidden;
                    }
                if (drawn > 0 && 10 * hidden > drawn) {
                    Fail(read, "over", root, band.graphic->transform(),
                         "\"" + Utf8(Inked(caption->VisibleCharacters())) +
                             "\" is printed on a band across the picture " +
                             PathUnder(root, picture->transform()) + ", hiding " +
                             std::to_string(hidden * 100 / drawn) + "% of it",
                         both);
                    break;
                }
            }
        }
    }

    // A row or a column of cells stands where its layout lays it: the first cell inside the list's margins
    // (its padding), each next one a spacing after the last. A cell added after the list's last pass stands
    // where its template put it instead: on the list's edge, past the margin the other rows keep, off the
    // rhythm of the cells after it, or at one place with every other such cell.
    void ReadCellPlaces(ScreenRead& read, const Motor::Transform* root,
                        const Motor::LayoutGroup& group) const {
        const auto* list = dynamic_cast<const Motor::RectTransform*>(group.transform());
        if (list == nullptr) return;
        const Motor::Vector2 size = Motor::RectTransformUtility::Size(*list);
        const Box box = RowBox(*list);
        if (size.x < 1.0f || size.y < 1.0f || box.area() <= 0) return;
        // Window pixels per unit of the list's rectangle.
        const float scaleX = box.width() / size.x, scaleY = box.height() / size.y;
        const bool vertical = group.isVertical();
        float cursor = static_cast<float>(vertical ? group.padding.top : group.padding.left);
        for (Motor::RectTransform* cell : group.LayoutChildren()) {
            const Motor::Vector2 cellSize = Motor::RectTransformUtility::Size(*cell);
            const float x = box.x0 + scaleX * (vertical ? static_cast<float>(group.padding.left) : cursor);
            const float y = box.y0 + scaleY * (vertical ? cursor : static_cast<float>(group.padding.top));
            cursor += (vertical ? cellSize.y : cellSize.x) + group.spacing;
            const Motor::Vector3 scale = cell->localScale();
            if (std::abs(scale.x - 1.0f) > 1e-3f || std::abs(scale.y - 1.0f) > 1e-3f) continue;
            // A cell stretched across its list keeps its template's inset until laid; read are the cells
            // a point anchors, which the layout alone places.
            if (!cell->gameObject()->activeInHierarchy() || cell->anchorMin() != cell->anchorMax()) continue;
            const Box at = RowBox(*cell);
            if (at.area() <= 0) continue;
            ++read.checked["fit"];
            const float right = at.x0 - x, down = at.y0 - y;
            if (std::abs(right) <= 2.0f && std::abs(down) <= 2.0f) continue;
            std::ostringstream said;
            said << "is a cell its list's layout never placed: it stands " << std::lround(std::abs(right))
                 << " px " << (right < 0 ? "left" : "right") << " and " << std::lround(std::abs(down))
                 << " px " << (down < 0 ? "above" : "below") << " where its list lays it (the list's margins "
                 << group.padding.left << ", " << group.padding.top << ")";
            Fail(read, "fit", root, cell, said.str(), at);
        }
    }

    // How bright a colour looks (its relative luminance, 0 black to 1 white).
    static float Luminance(const Motor::Color& c) {
        const auto linear = [](float v) {
            v = std::clamp(v, 0.0f, 1.0f);
            return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    }
    // How far apart two brightnesses stand: 1 for the same, 21 for black on white.
    static float Contrast(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

    // A text reads against what it stands on: every colour its words are drawn in (its own, or the one its
    // colour tags give a run) stands apart from the plain box of the screen drawn right under its middle
    // (the buff's dark brown on a dark panel melts into it). Only plain boxes are judged (a picture's colour
    // under the text is not known), and only where the box is opaque; a greyed control's text is greyed on
    // purpose. Below 1.9 the words merge into their ground (the lit tabs' white on gold reads 2.0).
    void ReadContrast(ScreenRead& read, const Motor::Transform* root, const std::vector<Drawn>& own,
                      const std::vector<std::pair<const Drawn*, Box>>& inks) const {
        constexpr float Least = 1.9f;
        for (const auto& [text, ink] : inks) {
            const Motor::DrawCommand& cmd = *text->command;
            if (cmd.grey || ink.area() <= 0 || cmd.color.a < 0.5f) continue;
            const float x = 0.5f * (ink.x0 + ink.x1), y = 0.5f * (ink.y0 + ink.y1);
            const Drawn* ground = nullptr;
            for (auto it = own.rbegin(); it != own.rend(); ++it) {
                if (it->order >= text->order || dynamic_cast<const Motor::Image*>(it->graphic) == nullptr ||
                    it->command->vertices.empty() || !it->box.Contains(x, y) ||
                    (it->command->clipped && !ToWindow(it->command->clip).Contains(x, y)))
                    continue;
                if (it->command->vertices.front().color.a < 0.9f) continue; // see-through: look further
                ground = &*it;
                break;
            }
            if (ground == nullptr || ground->command->texture != nullptr ||
                static_cast<const Motor::Image*>(ground->graphic)->sprite() != nullptr)
                continue;
            const Motor::Color under = ground->command->vertices.front().color;
            std::vector<Motor::Color> colours{cmd.color};
            if (!cmd.charColors.empty()) {
                colours = cmd.charColors;
                for (Motor::Color& c : colours)
                    c.a *= cmd.color.a;
            }
            ++read.checked["contrast"];
            const float back = Luminance(under);
            float worst = 21.0f;
            Motor::Color worstColour = cmd.color;
            for (Motor::Color c : colours) {
                // A see-through text is drawn part in its ground's colour.
                const float a = std::clamp(c.a, 0.0f, 1.0f);
                const Motor::Color shown{c.r * a + under.r * (1 - a), c.g * a + under.g * (1 - a),
                                         c.b * a + under.b * (1 - a), 1.0f};
                if (const float ratio = Contrast(Luminance(shown), back); ratio < worst) {
                    worst = ratio;
                    worstColour = shown;
                }
            }
            if (worst < Least) {
                const auto hex = [](const Motor::Color& c) {
                    char out[8];
                    std::snprintf(out, sizeof out, "#%02X%02X%02X", static_cast<int>(std::lround(c.r * 255)),
                                  static_cast<int>(std::lround(c.g * 255)),
                                  static_cast<int>(std::lround(c.b * 255)));
                    return std::string(out);
                };
                std::ostringstream ratio;
                ratio << std::fixed << std::setprecision(2) << worst;
                Fail(read, "contrast", root, text->graphic->transform(),
                     "\"" + Utf8(static_cast<const Motor::Text*>(text->graphic)->VisibleCharacters()) +
                         "\" is drawn in " + hex(worstColour) + " on " + hex(under) + " under it (" +
                         PathUnder(root, ground->graphic->transform()) + "): " + ratio.str() +
                         " apart, too close to read",
                     ink);
            }
        }
    }

    // A text stands clear of another control's face: its ink is not part in, part out of a button or tab
    // drawn over it that it does not belong to (a tab's word running under the help button beside it), by
    // more than a couple of pixels. A caption laid wholly on a control (a card's name on the card's button)
    // is the control's own; a control drawn see-through (a row's tap area) or cut away by its list's clip
    // covers nothing there.
    void ReadTextsOffControls(ScreenRead& read, const Motor::Transform* root, const std::vector<Drawn>& own,
                              const std::vector<std::pair<const Drawn*, Box>>& inks, const Box& whole) const {
        std::vector<std::tuple<const Motor::Transform*, Box, std::size_t>> faces;
        for (auto* selectable : root->GetComponentsInChildren<Motor::Selectable>()) {
            if ((dynamic_cast<Motor::Button*>(selectable) == nullptr &&
                 dynamic_cast<Motor::Toggle*>(selectable) == nullptr) ||
                !selectable->isActiveAndEnabled())
                continue;
            for (const Drawn& d : own) {
                if (d.graphic->transform() != selectable->transform() || !d.graphic->raycastTarget ||
                    d.command->vertices.empty() || d.command->vertices.front().color.a < 0.5f ||
                    d.box.Intersect(whole).area() >= 0.5f * whole.area())
                    continue;
                const Box face = d.command->clipped ? d.box.Intersect(ToWindow(d.command->clip)) : d.box;
                if (face.width() > 0 && face.height() > 0)
                    faces.emplace_back(selectable->transform(), face, d.order);
            }
        }
        // Whether a control shows a label of its own.
        const auto labelled = [&](const Motor::Transform* control) {
            return std::any_of(inks.begin(), inks.end(), [&](const auto& t) {
                return t.second.area() > 0 && Under(control, t.first->graphic->transform());
            });
        };
        for (const auto& [text, ink] : inks) {
            if (ink.area() <= 0) continue;
            ++read.checked["overlap"];
            for (const auto& [control, face, order] : faces) {
                if (Under(control, text->graphic->transform())) continue;
                // Drawn over a control that says its own word, a text of another part prints over it (a
                // count laid on the Cancel button).
                if (order < text->order) {
                    const Box over = ink.Intersect(face);
                    // A badge stands on a band of its own drawn between the control and its figure.
                    const std::size_t below = order, above = text->order;
                    const Motor::Transform* beneath = control;
                    const bool banded = std::any_of(own.begin(), own.end(), [&](const Drawn& d) {
                        return d.order > below && d.order < above &&
                               dynamic_cast<const Motor::Image*>(d.graphic) != nullptr &&
                               d.command->color.a >= 0.5f && !Under(beneath, d.graphic->transform()) &&
                               d.box.Intersect(over).area() >= 0.9f * over.area();
                    });
                    if (!banded && over.width() > 2.0f && over.height() >= 0.5f * ink.height() &&
                        labelled(control)) {
                        Fail(read, "overlap", root, text->graphic->transform(),
                             "is printed over the control " + PathUnder(root, control) +
                                 ", beside its own label",
                             over);
                        break;
                    }
                    continue;
                }
                const Box both = ink.Intersect(face);
                if (both.width() <= 2.0f || both.height() < 0.5f * ink.height()) continue;
                if (both.area() < 0.9f * ink.area()) {
                    Fail(read, "overlap", root, text->graphic->transform(),
                         "runs under the control " + PathUnder(root, control), both);
                    break;
                }
            }
        }
    }

    // A HUD button's label reads beside or under the button's own pictures, never over them: a text of the
    // button (a builder's timer), with the plate it is printed on (an opaque image between it and the
    // button), hides no more than a sliver of a picture of that button drawn before it (its hammer, its
    // hourglass), the button's face too where the face is itself a picture (the march list's flag). A
    // mark of one or two characters (a count's badge) is the picture's own.
    void ReadLabelsOffOwnPictures(ScreenRead& read, const Motor::Transform* root,
                                  const std::vector<Drawn>& own,
                                  const std::vector<std::pair<const Drawn*, Box>>& inks) const {
        const auto join = [](const Box& a, const Box& b) {
            return Box{std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1),
                       std::max(a.y1, b.y1)};
        };
        for (auto* button : root->GetComponentsInChildren<Motor::Button>()) {
            if (!button->isActiveAndEnabled()) continue;
            const Motor::Transform* face = button->transform();
            std::vector<const Drawn*> pictures;
            for (const Drawn& d : own)
                if (const auto* image = dynamic_cast<const Motor::Image*>(d.graphic);
                    image != nullptr && Under(face, image->transform()) && !d.command->vertices.empty() &&
                    Pictured(*image))
                    pictures.push_back(&d);
            if (pictures.empty()) continue;
            for (const auto& [text, ink] : inks) {
                const auto* shown = dynamic_cast<const Motor::Text*>(text->graphic);
                if (ink.area() <= 0 || shown == nullptr || !Under(face, shown->transform()) ||
                    Inked(shown->VisibleCharacters()).size() <= 2)
                    continue;
                // The label as drawn: its ink, and the opaque plate under it within the button.
                Box label = ink;
                std::size_t from = text->order;
                for (const Motor::Transform* t = shown->transform()->parent(); t != nullptr && t != face;
                     t = t->parent())
                    for (const Drawn& d : own)
                        if (d.graphic->transform() == t &&
                            dynamic_cast<const Motor::Image*>(d.graphic) != nullptr &&
                            !d.command->vertices.empty() && d.command->vertices.front().color.a >= 0.5f &&
                            d.box.Intersect(ink).area() >= 0.9f * ink.area())
                            label = join(label, d.box), from = std::min(from, d.order);
                ++read.checked["over"];
                for (const Drawn* picture : pictures) {
                    if (picture->order >= from) continue;
                    const Box shared = label.Intersect(picture->box);
                    if (shared.width() <= 0.0f || shared.height() <= 0.0f) continue;
                    // The picture's drawn part, and how much of it the label hides, sampled finely (a
                    // HUD picture is a few dozen pixels across).
                    constexpr float Step = 0.25f;
                    int drawn = 0, hidden = 0;
                    for (float x = picture->box.x0 + Step / 2; x < picture->box.x1; x += Step)
                        for (float y = picture->box.y0 + Step / 2; y < picture->box.y1; y += Step)
                            if (AlphaAt(*picture->command, x, y) >= 0.5f) {
                                ++drawn;
                                hidden += label.Contains(x, y);
                            }
                    if (drawn > 0 && 25 * hidden > drawn) {
                        Fail(read, "over", root, shown->transform(),
                             "is printed over the picture " + PathUnder(root, picture->graphic->transform()) +
                                 " of its own button",
                             shared);
                        break;
                    }
                }
            }
        }
    }

    // A picture (a face, an item, a skill's icon) keeps its shape: a simple image whose sprite draws a
    // picture is not drawn at more than twice, or less than half, its sprite's width for its height (an
    // icon stretched across a whole row).
    void ReadPictureShapes(ScreenRead& read, const Motor::Transform* root,
                           const std::vector<Drawn>& own) const {
        for (const Drawn& d : own) {
            const auto* image = dynamic_cast<const Motor::Image*>(d.graphic);
            if (image == nullptr || image->type != Motor::Image::Type::Simple || image->preserveAspect ||
                d.command->vertices.empty() || d.box.width() < 8.0f || d.box.height() < 8.0f ||
                !Pictured(*image))
                continue;
            const Motor::Rect cell = image->sprite()->rect();
            if (cell.width <= 0 || cell.height <= 0) continue;
            ++read.checked["sprite"];
            const float drawn = d.box.width() / d.box.height(), own = cell.width / cell.height;
            if (drawn > 2.0f * own || drawn < own / 2.0f) {
                std::ostringstream shape;
                shape << "is drawn " << std::lround(d.box.width()) << " x " << std::lround(d.box.height())
                      << " from a picture of " << std::lround(cell.width) << " x " << std::lround(cell.height)
                      << ": stretched";
                Fail(read, "sprite", root, image->transform(), shape.str(), d.box);
            }
        }
    }

    // The relative luminance of a window pixel (sRGB), for the contrast of a figure and its ground.
    static float Luminance(const Picture& picture, int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * picture.width + x) * 4;
        const auto channel = [](std::uint8_t c) {
            const float v = static_cast<float>(c) / 255.0f;
            return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * channel(picture.rgba[i]) + 0.7152f * channel(picture.rgba[i + 1]) +
               0.0722f * channel(picture.rgba[i + 2]);
    }

    // A small mark tinted in a colour of its own (a grade's numeral, a symbol: a sprite of a few flat
    // colours, not a drawn picture) stands out from the ground it is drawn on: the most distinct tenth of
    // its drawn pixels is at least 3:1 from the commonest colour just around its box (a numeral tinted dark
    // on a dark row reads as nothing). A control's own face, a mark drawn in its own colours, see-through or
    // greyed (a locked or spent thing is meant to recede) and one cut by its list are left out.
    void ReadFigureContrast(ScreenRead& read, const Motor::Transform* root, const std::vector<Drawn>& own,
                            float design) const {
        const Picture& picture = read.picture;
        for (const Drawn& d : own) {
            const auto* image = dynamic_cast<const Motor::Image*>(d.graphic);
            if (image == nullptr || image->sprite() == nullptr || d.command->vertices.empty() ||
                image->gameObject()->GetComponent<Motor::Selectable>() != nullptr || Pictured(*image) ||
                Flat(*image))
                continue;
            if (d.command->clipped) {
                const Box clip = ToWindow(d.command->clip);
                if (d.box.Intersect(clip).area() < d.box.area() - 0.5f) continue;
            }
            const Motor::Color tint = d.command->vertices.front().color;
            const float high = std::max({tint.r, tint.g, tint.b}), low = std::min({tint.r, tint.g, tint.b});
            if (tint.a < 0.9f || low >= 0.95f || high - low < 0.05f) continue;
            const float w = d.box.width() * design, h = d.box.height() * design;
            if (w < 24.0f || h < 24.0f || w > 160.0f || h > 160.0f) continue;
            const int x0 = static_cast<int>(std::floor(d.box.x0)),
                      y0 = static_cast<int>(std::floor(d.box.y0));
            const int x1 = static_cast<int>(std::ceil(d.box.x1)), y1 = static_cast<int>(std::ceil(d.box.y1));
            if (x0 < 2 || y0 < 2 || x1 > picture.width - 2 || y1 > picture.height - 2) continue;
            // The ground: the commonest colour of a ring two pixels wide around the box.
            std::map<std::uint32_t, int> ring;
            const auto colour = [&](int x, int y) {
                const std::size_t i = (static_cast<std::size_t>(y) * picture.width + x) * 4;
                return (std::uint32_t(picture.rgba[i]) << 16) | (std::uint32_t(picture.rgba[i + 1]) << 8) |
                       picture.rgba[i + 2];
            };
            for (int x = x0 - 2; x < x1 + 2; ++x)
                for (int k = 1; k <= 2; ++k)
                    ++ring[colour(x, y0 - k)], ++ring[colour(x, y1 - 1 + k)];
            for (int y = y0; y < y1; ++y)
                for (int k = 1; k <= 2; ++k)
                    ++ring[colour(x0 - k, y)], ++ring[colour(x1 - 1 + k, y)];
            const auto ground = std::max_element(
                ring.begin(), ring.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
            int gx = -1, gy = -1;
            for (int x = x0 - 2; x < x1 + 2 && gx < 0; ++x)
                if (colour(x, y0 - 1) == ground->first) gx = x, gy = y0 - 1;
            for (int y = y0; y < y1 && gx < 0; ++y)
                if (colour(x0 - 1, y) == ground->first) gx = x0 - 1, gy = y;
            if (gx < 0) continue;
            const float back = Luminance(picture, gx, gy);
            std::vector<float> ratios;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    if (AlphaAt(*d.command, x + 0.5f, y + 0.5f) >= 0.9f) {
                        const float l = Luminance(picture, x, y);
                        ratios.push_back((std::max(l, back) + 0.05f) / (std::min(l, back) + 0.05f));
                    }
            if (ratios.size() < 16) continue;
            ++read.checked["sprite"];
            auto tenth = ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() * 9 / 10);
            std::nth_element(ratios.begin(), tenth, ratios.end());
            if (*tenth < 3.0f) {
                std::ostringstream said;
                said << "stands out from its ground at " << std::round(*tenth * 10.0f) / 10.0f
                     << ":1 only: a dark figure on a dark ground";
                Fail(read, "sprite", root, image->transform(), said.str(), d.box);
            }
        }
    }

    // A button says each of its words and figures once: two of its shown texts reading the same (a price
    // paid under a list price that is no higher) tell one thing twice.
    void ReadDoubledTexts(ScreenRead& read, const Motor::Transform* root,
                          const std::vector<Drawn>& own) const {
        for (const auto* button : root->GetComponentsInChildren<Motor::Button>()) {
            if (!button->isActiveAndEnabled()) continue;
            const Motor::Transform* node = button->transform();
            std::map<std::u32string, const Drawn*> said;
            ++read.checked["control"];
            for (const Drawn& d : own) {
                const auto* text = dynamic_cast<const Motor::Text*>(d.graphic);
                if (text == nullptr || d.command->color.a < 0.05f || !Under(node, text->transform()))
                    continue;
                const std::u32string words = Inked(text->VisibleCharacters());
                if (words.empty()) continue;
                if (const auto [at, fresh] = said.emplace(words, &d); !fresh) {
                    Fail(read, "control", root, text->transform(),
                         "repeats \"" + Utf8(words) + "\" of " +
                             PathUnder(root, at->second->graphic->transform()),
                         d.box);
                    break;
                }
            }
        }
    }

    // A row of a list names its thing in a label, not in a form's box: no text field of a list's row is
    // drawn as a light box (a white field in a dark row reads as a form to fill in); a name the player may
    // change there shows as its label with the pencil that changes it.
    void ReadRowFields(ScreenRead& read, const Motor::Transform* root, const std::vector<Drawn>& own) const {
        for (const Drawn& d : own) {
            const auto* image = dynamic_cast<const Motor::Image*>(d.graphic);
            if (image == nullptr || image->gameObject()->GetComponent<Motor::InputField>() == nullptr ||
                ListRowOf(image->transform()) == nullptr || d.command->vertices.empty())
                continue;
            ++read.checked["control"];
            const Motor::Color c = d.command->vertices.front().color;
            const float light = 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
            if (c.a >= 0.5f && light >= 0.6f)
                Fail(read, "control", root, image->transform(),
                     "is a light text field in a list's row: the row's name reads as a form's box", d.box);
        }
    }

    // Whether an image is drawn in one flat colour: no sprite, or a sprite whose cell holds a single colour
    // (a mark of bars or a frame's border draws something of its own).
    bool Flat(const Motor::Image& image) const {
        const Motor::Sprite* sprite = image.sprite().get();
        if (sprite == nullptr) return true;
        if (sprite->texture() == nullptr) return false;
        if (const auto known = flat.find(sprite); known != flat.end()) return known->second;
        std::set<std::uint32_t> colours;
        const Motor::Rect r = sprite->rect();
        const auto& texture = *sprite->texture();
        for (int y = std::max(0, static_cast<int>(r.y));
             y < std::min(texture.height(), static_cast<int>(r.y + r.height)) && colours.size() < 2; ++y)
            for (int x = std::max(0, static_cast<int>(r.x));
                 x < std::min(texture.width(), static_cast<int>(r.x + r.width)) && colours.size() < 2; ++x)
                colours.insert(texture.GetPixel(x, y));
        return flat[sprite] = colours.size() < 2;
    }

    // A plain box never stands alone where a picture or a word belongs (a slot, a card, a portrait's
    // place left empty): an opaque image of one flat colour, about square and of a slot's size, that no
    // other graphic of the screen is drawn on. A control's face is the control rule's, a long band or a
    // wide panel is a layout's.
    void ReadBlankBoxes(ScreenRead& read, const Motor::Transform* root, const std::vector<Drawn>& own,
                        const Box& whole, float design) const {
        for (const Drawn& d : own) {
            const auto* image = dynamic_cast<const Motor::Image*>(d.graphic);
            if (image == nullptr || d.command->vertices.empty() || !Flat(*image) ||
                image->gameObject()->GetComponent<Motor::Selectable>() != nullptr)
                continue;
            const Box box = d.command->clipped ? d.box.Intersect(ToWindow(d.command->clip)) : d.box;
            const float w = box.width() * design, h = box.height() * design;
            if (w < 60.0f || h < 60.0f || w > 2.0f * h || h > 2.0f * w || box.area() > 0.08f * whole.area() ||
                AlphaAt(*d.command, (box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2) < 0.9f)
                continue;
            ++read.checked["sprite"];
            const bool bearing = std::any_of(own.begin(), own.end(), [&](const Drawn& e) {
                if (e.order <= d.order || e.box.Intersect(box).area() < 0.02f * box.area()) return false;
                if (const auto* text = dynamic_cast<const Motor::Text*>(e.graphic))
                    return e.command->color.a >= 0.05f && !Inked(text->VisibleCharacters()).empty();
                return !e.command->vertices.empty();
            });
            if (!bearing)
                Fail(read, "sprite", root, image->transform(), "is a blank box with nothing on it", box);
        }
    }

    // A mark on a cell or a button (a "new" badge, a count's tag) says what it marks: a word, a figure or
    // a picture of its own. A small opaque square of one bright colour, no sprite at all, laid on something
    // else and with nothing drawn on it says nothing. A gauge's fill, a control's face and a colour chosen
    // in a picker are no mark.
    void ReadBlankMarks(ScreenRead& read, const Motor::Transform* root, const std::vector<Drawn>& own,
                        float design) const {
        for (const Drawn& d : own) {
            const auto* image = dynamic_cast<const Motor::Image*>(d.graphic);
            if (image == nullptr || d.command->vertices.empty() || image->sprite() != nullptr ||
                !image->spriteName().empty() || image->type == Motor::Image::Type::Filled)
                continue;
            bool control = false;
            for (const Motor::Transform* t = image->transform(); !control && t != nullptr && t != root;
                 t = t->parent())
                control = t->gameObject()->GetComponent<Motor::Selectable>() != nullptr;
            if (control) continue;
            const Box box = d.command->clipped ? d.box.Intersect(ToWindow(d.command->clip)) : d.box;
            const float w = box.width() * design, h = box.height() * design;
            if (w < 12.0f || h < 12.0f || w >= 60.0f || h >= 60.0f || w > 3.0f * h || h > 3.0f * w) continue;
            const Motor::Color c = d.command->vertices.front().color;
            const float bright = std::max({c.r, c.g, c.b}), dull = std::min({c.r, c.g, c.b});
            if (c.a < 0.9f || bright - dull < 0.35f ||
                AlphaAt(*d.command, (box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2) < 0.9f)
                continue;
            // It marks something: a larger graphic drawn before it holds it.
            const bool laid = std::any_of(own.begin(), own.end(), [&](const Drawn& e) {
                return e.order < d.order && !e.command->vertices.empty() &&
                       e.box.area() > 2.0f * box.area() && e.box.Intersect(box).area() > 0.9f * box.area();
            });
            if (!laid) continue;
            ++read.checked["sprite"];
            const bool bearing = std::any_of(own.begin(), own.end(), [&](const Drawn& e) {
                if (e.order <= d.order || e.box.Intersect(box).area() < 0.2f * box.area()) return false;
                if (const auto* text = dynamic_cast<const Motor::Text*>(e.graphic))
                    return e.command->color.a >= 0.05f && !Inked(text->VisibleCharacters()).empty();
                return !e.command->vertices.empty() && e.command->color.a >= 0.05f;
            });
            if (!bearing)
                Fail(read, "sprite", root, image->transform(),
                     "is a mark drawn as a plain square with nothing on it", box);
        }
    }

    // A count's plate on a control (a button's item count, a badge's number) is shown for what it holds:
    // an opaque plain plate laid on the control, whose only content is its texts, is not drawn while
    // they are all empty (a bare dark box beside a button's icon).
    void ReadEmptyPlates(ScreenRead& read, const Motor::Transform* root, const std::vector<Drawn>& own,
                         float design) const {
        for (const Drawn& d : own) {
            const auto* image = dynamic_cast<const Motor::Image*>(d.graphic);
            if (image == nullptr || d.command->vertices.empty() || Pictured(*image) ||
                image->gameObject()->GetComponent<Motor::Selectable>() != nullptr ||
                image->type == Motor::Image::Type::Filled)
                continue;
            const Motor::Transform* node = image->transform();
            bool onControl = false;
            for (const Motor::Transform* t = node->parent(); !onControl && t != nullptr && t != root;
                 t = t->parent())
                if (const auto* control = t->gameObject()->GetComponent<Motor::Selectable>())
                    onControl = control->isActiveAndEnabled();
            if (!onControl) continue;
            const Box box = d.command->clipped ? d.box.Intersect(ToWindow(d.command->clip)) : d.box;
            const float w = box.width() * design, h = box.height() * design;
            if (w < 12.0f || h < 12.0f || w >= 200.0f || h >= 100.0f ||
                AlphaAt(*d.command, (box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2) < 0.5f)
                continue;
            // Its content: texts only, and each of them empty.
            const auto texts = node->GetComponentsInChildren<Motor::Text>();
            const auto graphics = node->GetComponentsInChildren<Motor::Graphic>();
            if (texts.empty() || graphics.size() != texts.size() + 1) continue;
            ++read.checked["empty"];
            if (std::any_of(texts.begin(), texts.end(), [](const Motor::Text* text) {
                    return text->isActiveAndEnabled() && !Inked(text->VisibleCharacters()).empty();
                }))
                continue;
            Fail(read, "empty", root, node, "is a count's plate drawn with nothing written on it", box);
        }
    }

    // A panel is never drawn empty once the screen has settled: a background, a box or a list's view of
    // a real size, opaque over most of its face, holds what a player reads (a text, a picture or a control
    // of the screen drawn on it). Told three ways: a panel with nothing on it; a list that shows no row
    // and no word in its view (an empty list says so, or is not shown), told on its view or on the panel
    // behind it; and a box whose parts are hidden, a band of more than 250 design units and three fifths
    // of its height left bare (a list's view, whose rows come and go, and a screen's ground over most of
    // the window are no such box). An empty list's word may stand on the line just above its view. A frame's
    // see-through middle, a shade laid over what is drawn before it, a backdrop that lets the screen under it
    // through, a gauge's groove, a control's face and a picture are no panel.
    void ReadEmptyPanels(ScreenRead& read, const Motor::Transform* root, const std::vector<Drawn>& own,
                         const std::vector<std::pair<const Drawn*, Box>>& inks, const Box& whole,
                         float design) const {
        const auto seen = [&](const Drawn& d) {
            return d.command->clipped ? d.box.Intersect(ToWindow(d.command->clip)) : d.box;
        };
        // What a player reads on a panel, by its place: a text's ink, a picture, a control, a drawing of
        // more than one colour (a row's backdrop, a band).
        std::vector<std::pair<const Drawn*, Box>> held;
        for (const auto& [d, ink] : inks)
            held.emplace_back(d, d->command->clipped ? ink.Intersect(ToWindow(d->command->clip)) : ink);
        for (const Drawn& e : own) {
            const auto* other = dynamic_cast<const Motor::Image*>(e.graphic);
            if (other == nullptr || e.command->vertices.empty() || e.command->color.a < 0.05f) continue;
            bool shows = Pictured(*other) || !Flat(*other);
            for (const Motor::Transform* t = other->transform(); !shows && t != nullptr && t != root;
                 t = t->parent())
                if (const auto* control = t->gameObject()->GetComponent<Motor::Selectable>();
                    control != nullptr && control->isActiveAndEnabled())
                    shows = true;
            if (shows) held.emplace_back(&e, seen(e));
        }
        const auto centred = [](const Box& in, const Box& b) {
            return b.area() > 0.5f && in.Contains((b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2);
        };
        // The panels: opaque plain images of a real size that are no shade, backdrop or gauge.
        std::vector<std::pair<const Drawn*, Box>> panels;
        for (const Drawn& d : own) {
            const auto* image = dynamic_cast<const Motor::Image*>(d.graphic);
            if (image == nullptr || d.command->vertices.empty() || Pictured(*image) ||
                image->gameObject()->GetComponent<Motor::Selectable>() != nullptr)
                continue;
            const Box box = seen(d);
            if (box.width() * design < 120.0f || box.height() * design < 60.0f) continue;
            int opaque = 0, solid = 0;
            for (int i = 0; i < 5; ++i)
                for (int j = 0; j < 5; ++j) {
                    const float a = AlphaAt(*d.command, box.x0 + box.width() * (i + 0.5f) / 5.0f,
                                            box.y0 + box.height() * (j + 0.5f) / 5.0f);
                    opaque += a >= 0.3f, solid += a >= 0.9f;
                }
            if (opaque < 13 || (box.area() > 0.6f * whole.area() && solid < 13)) continue;
            const Motor::GameObject* node = image->gameObject();
            const auto fills = node->GetComponentsInChildren<Motor::Image>();
            if (node->GetComponentInChildren<Motor::Slider>() != nullptr ||
                std::any_of(fills.begin(), fills.end(), [](const Motor::Image* fill) {
                    return fill->type == Motor::Image::Type::Filled;
                }))
                continue;
            // A shade over what is drawn before it: it lies over something smaller than itself (the backdrop
            // a popup's panel stands on, larger than the panel, makes no shade of it).
            if (std::any_of(held.begin(), held.end(), [&](const auto& h) {
                    return h.first->order < d.order && centred(box, h.second) && h.second.area() < box.area();
                }))
                continue;
            panels.emplace_back(&d, box);
        }
        const auto size = [&](const Box& box) {
            std::ostringstream text;
            text << std::lround(box.width() * design) << " x " << std::lround(box.height() * design)
                 << " design units";
            return text.str();
        };
        std::set<const Drawn*> told;
        // The lists that show no row.
        for (const auto* list : root->GetComponentsInChildren<Motor::ScrollRect>()) {
            const Motor::RectTransform* content = list->content();
            if (!list->isActiveAndEnabled() || content == nullptr) continue;
            const Motor::RectTransform* port =
                list->viewport() != nullptr ? list->viewport()
                                            : dynamic_cast<const Motor::RectTransform*>(list->transform());
            if (port == nullptr) continue;
            Box view = RowBox(*port).Intersect(whole);
            if (view.width() * design < 120.0f || view.height() * design < 60.0f) continue;
            ++read.checked["empty"];
            const bool rows = std::any_of(held.begin(), held.end(), [&](const auto& h) {
                return Under(content, h.first->graphic->transform()) &&
                       h.second.Intersect(view).area() > 0.5f;
            });
            // Its word: in its view, or on the line just above it (a count "Troops 0", a caption "no
            // battle under way"; a tab's or a button's label names no content).
            const float line = 60.0f / design;
            const bool said = std::any_of(inks.begin(), inks.end(), [&](const auto& ink) {
                const Box& b = ink.first->command->clipped
                                   ? ink.second.Intersect(ToWindow(ink.first->command->clip))
                                   : ink.second;
                for (const Motor::Transform* t = ink.first->graphic->transform(); t != nullptr && t != root;
                     t = t->parent())
                    if (t->gameObject()->GetComponent<Motor::Selectable>() != nullptr) return false;
                return Worded(
                           Inked(static_cast<const Motor::Text*>(ink.first->graphic)->VisibleCharacters())) &&
                       b.y1 <= view.y0 + 2.0f && b.y1 >= view.y0 - line && b.x1 > view.x0 && b.x0 < view.x1;
            });
            if (rows) continue;
            // The panel the empty view is drawn on: its own, or the last one drawn behind its middle. An
            // empty list that says so leaves it bare by design.
            const Drawn* behind = nullptr;
            for (const auto& [d, box] : panels)
                if (box.Contains((view.x0 + view.x1) / 2, (view.y0 + view.y1) / 2) &&
                    (behind == nullptr || d->order > behind->order))
                    behind = d;
            if (behind == nullptr || !told.insert(behind).second) continue;
            // Something drawn in the view holds it; a backdrop larger than the view is none of its content.
            if (said || std::any_of(held.begin(), held.end(), [&](const auto& h) {
                    return centred(view, h.second) && h.second.area() < view.area();
                }))
                continue;
            Fail(read, "empty", root, behind->graphic->transform(),
                 "shows an empty list of " + size(view) + " with no word for it", view);
        }
        // The panels with nothing on them, and the boxes whose parts are hidden.
        for (const auto& [d, box] : panels) {
            if (told.count(d)) continue;
            ++read.checked["empty"];
            std::vector<std::pair<float, float>> bands;
            for (const auto& [e, b] : held)
                if (e->order > d->order && centred(box, b))
                    bands.emplace_back(std::max(b.y0, box.y0), std::min(b.y1, box.y1));
            if (bands.empty()) {
                Fail(read, "empty", root, d->graphic->transform(),
                     "is a panel of " + size(box) + " drawn with nothing on it", box);
                continue;
            }
            const Motor::GameObject* node = d->graphic->gameObject();
            if (box.area() > 0.6f * whole.area() || node->GetComponent<Motor::ScrollRect>() != nullptr ||
                node->GetComponent<Motor::Mask>() != nullptr)
                continue;
            std::sort(bands.begin(), bands.end());
            float top = box.y0, widest = 0, from = box.y0;
            for (const auto& [y0, y1] : bands) {
                if (y0 - top > widest) widest = y0 - top, from = top;
                top = std::max(top, y1);
            }
            if (box.y1 - top > widest) widest = box.y1 - top, from = top;
            if (widest * design > 250.0f && widest > 0.6f * box.height())
                Fail(read, "empty", root, d->graphic->transform(),
                     "is a panel of " + size(box) + " with " + std::to_string(std::lround(widest * design)) +
                         " of its height bare",
                     {box.x0, from, box.x1, from + widest});
        }
    }

    // A world object's picture as the world camera draws it: its corners in the screen's pixels (bottom
    // left, top left, top right, bottom right), its box in the window and the object it shows.
    struct WorldPicture {
        const Motor::SpriteRenderer* renderer = nullptr;
        const Client::TileModel* object = nullptr;
        std::array<Motor::Vector2, 4> corners{};
        Box box;
    };

    // The pictures of the world map's objects the world camera draws now: each object's look (its "Art").
    std::vector<WorldPicture> WorldPictures() const {
        std::vector<WorldPicture> pictures;
        Client::TouchCamera* touch =
            Client::UIManager::Verify() ? Client::UIManager::Instance()->WorldCamera() : nullptr;
        const Motor::Camera* camera = touch != nullptr ? touch->CachedCamera() : nullptr;
        if (camera == nullptr) return pictures;
        for (const Client::TileModel* object : Motor::Object::FindObjectsOfType<Client::TileModel>()) {
            if (!object->gameObject()->activeInHierarchy()) continue;
            for (const Motor::SpriteRenderer* renderer :
                 object->transform()->GetComponentsInChildren<Motor::SpriteRenderer>()) {
                if (renderer->gameObject()->name() != "Art" || !renderer->DrawnBy(*camera) ||
                    renderer->sprite() == nullptr || renderer->sprite()->texture() == nullptr)
                    continue;
                WorldPicture picture{renderer, object, {}, {}};
                const auto world = renderer->WorldCorners(*camera);
                float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
                for (std::size_t i = 0; i < world.size(); ++i) {
                    const Motor::Vector3 at = camera->WorldToScreenPoint(world[i]);
                    picture.corners[i] = Motor::Vector2(at.x, at.y);
                    x0 = std::min(x0, at.x), x1 = std::max(x1, at.x), y0 = std::min(y0, at.y),
                    y1 = std::max(y1, at.y);
                }
                picture.box = ToWindow(Motor::Rect::MinMaxRect(x0, y0, x1, y1));
                pictures.push_back(picture);
            }
        }
        return pictures;
    }

    // The pictures of the city's buildings the city's camera draws now: each building's standing images
    // (its ground pad lies under what stands over it), one box in the window per building, with its name.
    std::vector<std::pair<std::string, Box>> CityPictures(Client::CityScene& city) const {
        std::vector<std::pair<std::string, Box>> pictures;
        Client::TouchCamera* touch = city.Camera.Get();
        const Motor::Camera* camera = touch != nullptr ? touch->CachedCamera() : nullptr;
        Client::SlotModels* slots = city.Slots();
        if (camera == nullptr || slots == nullptr) return pictures;
        for (Client::SlotModel* slot : slots->All()) {
            Client::BuildingModel* model = slot != nullptr ? slot->GetBuildingModel() : nullptr;
            if (model == nullptr || !model->gameObject()->activeInHierarchy()) continue;
            if (const std::optional<Motor::Rect> box = StandingPictures(*model->transform(), *camera))
                pictures.emplace_back(model->gameObject()->name() + " on slot " + slot->gameObject()->name(),
                                      ToWindow(*box));
        }
        return pictures;
    }

    // The box on the screen, in the camera's pixels, of the standing pictures under `root` that the camera
    // draws (a building's ground pad lies under what stands on it); none when it draws none.
    static std::optional<Motor::Rect> StandingPictures(const Motor::Transform& root,
                                                       const Motor::Camera& camera) {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const Motor::SpriteRenderer* image : root.GetComponentsInChildren<Motor::SpriteRenderer>()) {
            if (image->facing != Motor::SpriteRenderer::Facing::Standing || !image->DrawnBy(camera)) continue;
            for (const Motor::Vector3& corner : image->WorldCorners(camera)) {
                const Motor::Vector3 at = camera.WorldToScreenPoint(corner);
                x0 = std::min(x0, at.x), x1 = std::max(x1, at.x), y0 = std::min(y0, at.y),
                y1 = std::max(y1, at.y);
            }
        }
        if (!(x1 > x0 && y1 > y0)) return std::nullopt;
        return Motor::Rect::MinMaxRect(x0, y0, x1, y1);
    }

    // A screen that shows a building through the building camera (the skin screen's castle in its new
    // look) writes no text straight over the building's picture: a visible text whose middle lies on the
    // picture of a building or of a preview standing on its slot, as that camera draws it, stands on an
    // opaque band of the screen of its own (an image under its middle: a plate, a button's face, a panel).
    // Nor does the screen bury the picture it shows: no more than a sliver of it lies under the screen's
    // opaque images (a description panel over the castle's lower half).
    void ReadOverBuildings(ScreenRead& read, const Motor::Transform* root, Client::CityScene& city) const {
        Client::BuildingCamera* shown = Client::BuildingCamera::Instance();
        const Motor::Camera* camera = shown != nullptr ? shown->ViewCamera() : nullptr;
        Client::SlotModels* slots = city.Slots();
        if (camera == nullptr || !camera->isActiveAndEnabled() || slots == nullptr) return;
        std::vector<std::pair<std::string, Box>> pictures;
        for (Client::SlotModel* slot : slots->All()) {
            if (slot == nullptr || !slot->gameObject()->activeInHierarchy()) continue;
            if (const std::optional<Motor::Rect> box = StandingPictures(*slot->transform(), *camera))
                pictures.emplace_back("slot " + slot->gameObject()->name(), ToWindow(*box));
        }
        const auto images = root->GetComponentsInChildren<Motor::Image>();
        const auto opaqueAt = [&](float x, float y) {
            return std::any_of(images.begin(), images.end(), [&](const Motor::Image* image) {
                const Motor::RectTransform* under = image->rectTransform();
                return image->isActiveAndEnabled() && image->color.a >= 0.9f && under != nullptr &&
                       RowBox(*under).Contains(x, y);
            });
        };
        // The building the camera frames: the points of its standing pictures where they draw (a sprite's
        // box reaches past its drawing), on a grid over them.
        const Motor::Transform* framed = shown->transform()->parent();
        std::vector<WorldPicture> drawn;
        Box span{1e9f, 1e9f, -1e9f, -1e9f};
        if (framed != nullptr)
            for (const Motor::SpriteRenderer* image :
                 framed->GetComponentsInChildren<Motor::SpriteRenderer>()) {
                if (image->facing != Motor::SpriteRenderer::Facing::Standing || !image->DrawnBy(*camera) ||
                    image->sprite() == nullptr || image->sprite()->texture() == nullptr)
                    continue;
                WorldPicture picture{image, nullptr, {}, {}};
                const auto corners = image->WorldCorners(*camera);
                float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
                for (std::size_t c = 0; c < corners.size(); ++c) {
                    const Motor::Vector3 at = camera->WorldToScreenPoint(corners[c]);
                    picture.corners[c] = Motor::Vector2(at.x, at.y);
                    x0 = std::min(x0, at.x), x1 = std::max(x1, at.x), y0 = std::min(y0, at.y),
                    y1 = std::max(y1, at.y);
                }
                picture.box = ToWindow(Motor::Rect::MinMaxRect(x0, y0, x1, y1));
                span = {std::min(span.x0, picture.box.x0), std::min(span.y0, picture.box.y0),
                        std::max(span.x1, picture.box.x1), std::max(span.y1, picture.box.y1)};
                drawn.push_back(picture);
            }
        const Box whole{0, 0, static_cast<float>(window->width()), static_cast<float>(window->height())};
        const Box seen = span.Intersect(whole);
        if (!drawn.empty() && seen.width() >= 4.0f && seen.height() >= 4.0f) {
            ++read.checked["over"];
            constexpr int Steps = 16;
            int inked = 0, covered = 0;
            for (int gy = 0; gy < Steps; ++gy)
                for (int gx = 0; gx < Steps; ++gx) {
                    const float x = seen.x0 + (gx + 0.5f) * seen.width() / Steps;
                    const float y = seen.y0 + (gy + 0.5f) * seen.height() / Steps;
                    if (std::none_of(drawn.begin(), drawn.end(),
                                     [&](const WorldPicture& p) { return PictureAlphaAt(p, x, y) >= 0.5f; }))
                        continue;
                    ++inked;
                    covered += opaqueAt(x, y) ? 1 : 0;
                }
            if (inked > 0 && covered * 100 > inked * 15)
                Fail(read, "over", root, root,
                     "buries " + std::to_string(covered * 100 / inked) + "% of the picture of slot " +
                         framed->gameObject()->name() + " under its own panels",
                     seen);
        }
        for (const Motor::Text* text : root->GetComponentsInChildren<Motor::Text>()) {
            const Motor::RectTransform* rect = text->rectTransform();
            if (!text->isActiveAndEnabled() || rect == nullptr || text->color.a < 0.05f ||
                Inked(text->VisibleCharacters()).empty())
                continue;
            const Box box = RowBox(*rect);
            const float cx = 0.5f * (box.x0 + box.x1), cy = 0.5f * (box.y0 + box.y1);
            for (const auto& [name, picture] : pictures) {
                if (!picture.Contains(cx, cy)) continue;
                ++read.checked["over"];
                const bool band = std::any_of(images.begin(), images.end(), [&](const Motor::Image* image) {
                    const Motor::RectTransform* under = image->rectTransform();
                    return image->isActiveAndEnabled() && image->color.a >= 0.9f && under != nullptr &&
                           RowBox(*under).Contains(cx, cy);
                });
                if (!band)
                    Fail(read, "over", root, text->transform(),
                         "\"" + Utf8(text->VisibleCharacters()) +
                             "\" is written straight over the picture of " + name +
                             " with no band of its own",
                         box.Intersect(picture));
                break;
            }
        }
    }

    // How opaque a world picture is at a point of the window: its colour's alpha times its sprite's texel
    // there (the picture lies upright on the screen under the world camera's tilt); 0 off the picture.
    float PictureAlphaAt(const WorldPicture& picture, float wx, float wy) const {
        const Motor::Vector2 p = window->WindowToScreen(Motor::Vector2(wx, wy));
        const Motor::Vector2 bottomLeft = picture.corners[0], topLeft = picture.corners[1],
                             bottomRight = picture.corners[3];
        const float across = bottomRight.x - bottomLeft.x, down = topLeft.y - bottomLeft.y;
        if (std::abs(across) < 1e-3f || std::abs(down) < 1e-3f) return 0.0f;
        float u = (p.x - bottomLeft.x) / across;
        const float t = (topLeft.y - p.y) / down;
        if (u < 0.0f || u >= 1.0f || t < 0.0f || t >= 1.0f) return 0.0f;
        if (picture.renderer->flipX) u = 1.0f - u;
        const Motor::Sprite& sprite = *picture.renderer->sprite();
        const auto& texture = *sprite.texture();
        const Motor::Rect r = sprite.rect();
        const int x = std::clamp(static_cast<int>(r.x + u * r.width), 0, texture.width() - 1);
        const int y = std::clamp(static_cast<int>(r.y + t * r.height), 0, texture.height() - 1);
        return picture.renderer->color.a * static_cast<float>(texture.GetPixel(x, y) & 0xFFu) / 255.0f;
    }

    // The object a label stands for.
    static const Motor::Transform* LabelledObject(const Motor::Transform* label) {
        for (const Motor::Transform* t = label; t != nullptr; t = t->parent())
            if (const auto* tag = t->gameObject()->GetComponent<Client::UIWorldModelTag>())
                if (tag->TargetModel() != nullptr) return tag->TargetModel()->transform();
        return label;
    }

    // The frame as the window draws it now (the cameras' views, each with its camera canvases, then the
    // overlay canvases), and the window's whole box.
    static Motor::RenderFrame DrawnFrame() {
        Motor::RenderFrame frame;
        frame.screenWidth = Motor::Screen::width();
        frame.screenHeight = Motor::Screen::height();
        Motor::RenderBackend::BuildCameras(frame);
        return frame;
    }
    Box WindowBox() const {
        return {0, 0, static_cast<float>(window->width()), static_cast<float>(window->height())};
    }
    // Of the points of a 12 x 12 grid over a picture's box where the picture is drawn (`drawnAt`), the part
    // (among those `over` it) that hides more than a twentieth: a text by its box, a picture where it is
    // opaque. Null when none does.
    template <typename DrawnAt, typename Over>
    const Drawn* HidingPart(const Box& box, DrawnAt drawnAt, const std::vector<Drawn>& parts,
                            Over over) const {
        int drawn = 0;
        std::map<const Drawn*, int> hidden;
        for (int gx = 0; gx < 12; ++gx)
            for (int gy = 0; gy < 12; ++gy) {
                const float x = box.x0 + box.width() * (gx + 0.5f) / 12.0f;
                const float y = box.y0 + box.height() * (gy + 0.5f) / 12.0f;
                if (!drawnAt(x, y)) continue;
                ++drawn;
                for (const Drawn& part : parts)
                    if (over(part) && part.box.Contains(x, y) &&
                        (part.command->kind == Motor::DrawCommand::Kind::Text ||
                         AlphaAt(*part.command, x, y) >= 0.5f)) {
                        ++hidden[&part];
                        break;
                    }
            }
        for (const auto& [part, count] : hidden)
            if (drawn > 0 && 20 * count > drawn) return part;
        return nullptr;
    }
    // Each graphic's command of a frame drawn with some colour, in drawing order, with its box on the window.
    std::vector<Drawn> Coloured(const Motor::RenderFrame& frame) const {
        std::vector<Drawn> drawn;
        for (std::size_t i = 0; i < frame.commands.size(); ++i) {
            const Motor::DrawCommand& cmd = frame.commands[i];
            const auto* graphic = dynamic_cast<const Motor::Graphic*>(cmd.source);
            if (graphic != nullptr && cmd.color.a >= 0.05f)
                drawn.push_back({i, &cmd, graphic, CommandBox(cmd)});
        }
        return drawn;
    }

    // Over the world map: no object's label (its name, level badge or plate) lies under what the HUD under
    // `root` draws over the map (its side columns' icons, its bands), where the HUD is opaque over more than
    // a sliver of the label; a label the map hides there is no fault. Nor does a label cover more than a
    // sliver of the picture of its own object or of another object (a name plate laid over the bottom of
    // its castle). Told on the HUD's read.
    void ReadWorldLabels(ScreenRead& read, const Motor::Transform* root, const std::string& where) const {
        const Motor::RenderFrame frame = DrawnFrame();
        const Box whole = WindowBox();
        std::vector<Drawn> labels, hud;
        for (const Drawn& d : Coloured(frame)) {
            const Motor::DrawCommand& cmd = *d.command;
            const Motor::Graphic* graphic = d.graphic;
            if (d.box.Intersect(whole).area() <= 0.5f) continue;
            if (Under(root, graphic->transform())) {
                // A backdrop over the whole screen is no part of the HUD drawn over the map.
                if (!cmd.vertices.empty() && d.box.Intersect(whole).area() < 0.5f * whole.area())
                    hud.push_back(d);
                continue;
            }
            const Client::UIWorldModelTag* tag = nullptr;
            for (const Motor::Transform* t = graphic->transform(); t != nullptr && tag == nullptr;
                 t = t->parent())
                tag = t->gameObject()->GetComponent<Client::UIWorldModelTag>();
            if (tag != nullptr && tag->TargetModel() != nullptr && !tag->Hidden()) labels.push_back(d);
        }
        for (const Drawn& label : labels) {
            ++read.checked["under"];
            const auto points = InkPoints(label.box);
            for (const Drawn& part : hud) {
                if (part.order <= label.order) continue;
                const Box both = label.box.Intersect(part.box);
                if (both.width() <= 1.0f || both.height() <= 1.0f) continue;
                const auto covered = std::count_if(points.begin(), points.end(), [&](const auto& pt) {
                    return part.box.Contains(pt.first, pt.second) &&
                           AlphaAt(*part.command, pt.first, pt.second) >= 0.5f;
                });
                if (covered < 2) continue;
                const Motor::Transform* object = label.graphic->transform();
                for (const Motor::Transform* t = object; t != nullptr; t = t->parent())
                    if (const auto* tag = t->gameObject()->GetComponent<Client::UIWorldModelTag>())
                        object = tag->TargetModel()->transform();
                Fail(read, "under", root, part.graphic->transform(),
                     "is drawn over the label " + label.graphic->gameObject()->name() + " of " +
                         object->gameObject()->name() + where,
                     both);
                break;
            }
        }
        // The labels' ink and opaque parts against the objects' pictures drawn under them.
        const std::vector<WorldPicture> pictures = WorldPictures();
        for (const Drawn& label : labels) {
            const bool text = label.command->kind == Motor::DrawCommand::Kind::Text;
            if (text && Inked(label.command->text).empty()) continue;
            const Box ink = text ? InkBox(label) : label.box;
            std::vector<std::pair<float, float>> points;
            for (const auto& pt : InkPoints(ink))
                if (text || AlphaAt(*label.command, pt.first, pt.second) >= 0.5f) points.push_back(pt);
            ++read.checked["over"];
            for (const WorldPicture& picture : pictures) {
                const Box both = ink.Intersect(picture.box);
                if (both.width() <= 1.0f || both.height() <= 1.0f) continue;
                const auto covered = std::count_if(points.begin(), points.end(), [&](const auto& pt) {
                    return PictureAlphaAt(picture, pt.first, pt.second) >= 0.5f;
                });
                if (covered < 2) continue;
                const Motor::Transform* own = LabelledObject(label.graphic->transform());
                const std::string whose = own == picture.object->transform()
                                              ? "its own object " + own->gameObject()->name()
                                              : picture.object->gameObject()->name() +
                                                    ", not its own object " + own->gameObject()->name();
                Fail(read, "over", root, label.graphic->transform(),
                     "is drawn over the picture of " + whose + where, both);
                break;
            }
        }
    }

    // Over the world map: a mark that follows an object (a castle's bubble for its lord's rally or captives,
    // a throne holder's crown) stands over no other object's picture beyond a sliver (a fifth of what it
    // draws opaque), nor over another mark, of its own object's or of another's. Told on the HUD's read.
    void ReadWorldMarks(ScreenRead& read, const Motor::Transform* root, const std::string& where) const {
        const Motor::RenderFrame frame = DrawnFrame();
        const Box whole = WindowBox();
        struct Mark {
            const Motor::Transform* node = nullptr;   // the mark's own node
            const Motor::Transform* object = nullptr; // the node of the object it follows
            std::vector<std::pair<float, float>> ink; // its opaque points in the window
            Box box{1e9f, 1e9f, -1e9f, -1e9f};
            bool bubble = false; // a castle's bubble (else a throne holder's mark)
        };
        std::map<const Motor::Transform*, Mark> marks;
        for (std::size_t i = 0; i < frame.commands.size(); ++i) {
            const Motor::DrawCommand& cmd = frame.commands[i];
            const auto* graphic = dynamic_cast<const Motor::Graphic*>(cmd.source);
            if (graphic == nullptr || cmd.color.a < 0.05f || cmd.vertices.empty()) continue;
            const Motor::Transform* node = nullptr;
            const Motor::Transform* object = nullptr;
            for (const Motor::Transform* t = graphic->transform(); t != nullptr && node == nullptr;
                 t = t->parent()) {
                if (const auto* bubble = t->gameObject()->GetComponent<Client::UIBubble>()) {
                    if (bubble->IsCovered() || bubble->TargetModel() == nullptr) break;
                    node = t, object = bubble->TargetModel()->transform();
                } else if (const auto* crown = t->gameObject()->GetComponent<Client::UIThroneIndicator>()) {
                    if (crown->Target() == nullptr) break;
                    const auto* tile =
                        crown->Target()->gameObject()->GetComponentInParent<Client::TileModel>();
                    node = t, object = tile != nullptr ? tile->transform() : crown->Target();
                }
            }
            if (node == nullptr) continue;
            const Box box = CommandBox(cmd).Intersect(whole);
            if (box.area() <= 0.5f) continue;
            Mark& mark = marks[node];
            mark.node = node, mark.object = object;
            mark.bubble = node->gameObject()->GetComponent<Client::UIBubble>() != nullptr;
            mark.box = {std::min(mark.box.x0, box.x0), std::min(mark.box.y0, box.y0),
                        std::max(mark.box.x1, box.x1), std::max(mark.box.y1, box.y1)};
            for (const auto& pt : InkPoints(box))
                if (AlphaAt(cmd, pt.first, pt.second) >= 0.5f) mark.ink.push_back(pt);
        }
        const std::vector<WorldPicture> pictures = WorldPictures();
        for (const auto& [node, mark] : marks) {
            if (mark.ink.empty()) continue;
            ++read.checked["over"];
            bool told = false;
            for (const WorldPicture& picture : pictures) {
                if (picture.object->transform() == mark.object) continue;
                const auto covered = std::count_if(mark.ink.begin(), mark.ink.end(), [&](const auto& pt) {
                    return PictureAlphaAt(picture, pt.first, pt.second) >= 0.5f;
                });
                if (5 * covered <= static_cast<long>(mark.ink.size())) continue;
                Fail(read, "over", root, node,
                     "is a mark of " + mark.object->gameObject()->name() + " drawn over the picture of " +
                         picture.object->gameObject()->name() + where,
                     mark.box.Intersect(picture.box));
                told = true;
                break;
            }
            for (const auto& [otherNode, other] : marks) {
                if (told || !(otherNode < node)) continue;
                const Box both = mark.box.Intersect(other.box);
                if (both.area() <= 0.1f * std::min(mark.box.area(), other.box.area())) continue;
                // Told on the bubble of the two, which is placed after the throne's marks.
                const bool swap = !mark.bubble && other.bubble;
                Fail(read, "over", root, swap ? otherNode : node,
                     "is a mark of " + (swap ? other : mark).object->gameObject()->name() +
                         " drawn over the mark of " + (swap ? mark : other).object->gameObject()->name() +
                         where,
                     both);
                told = true;
            }
        }
    }

    // Over the world map: the object the player looks at (his castle at the start view) lies under nothing
    // the HUD under `root` draws (a row of its march list, a
    // column's icon, a band) beyond a sliver of its picture. Told on the HUD's read.
    void ReadLookedAt(ScreenRead& read, const Motor::Transform* root, const Client::TileModel& object,
                      const std::string& where) const {
        const Motor::RenderFrame frame = DrawnFrame();
        const Box whole = WindowBox();
        std::vector<Drawn> hud;
        for (const Drawn& d : Coloured(frame)) {
            const Motor::DrawCommand& cmd = *d.command;
            if (!Under(root, d.graphic->transform())) continue;
            if (cmd.kind == Motor::DrawCommand::Kind::Text && Inked(cmd.text).empty()) continue;
            // A backdrop over the whole screen is no part of the HUD drawn over the map.
            if (d.box.Intersect(whole).area() > 0.5f && d.box.Intersect(whole).area() < 0.5f * whole.area())
                hud.push_back(d);
        }
        for (const WorldPicture& picture : WorldPictures()) {
            if (picture.object != &object) continue;
            ++read.checked["under"];
            const auto drawnAt = [&](float x, float y) { return PictureAlphaAt(picture, x, y) >= 0.5f; };
            if (const Drawn* part = HidingPart(picture.box, drawnAt, hud, [](const Drawn&) { return true; }))
                Fail(read, "under", root, part->graphic->transform(),
                     "covers the picture of " + object.gameObject()->name() +
                         ", the object the player looks at" + where,
                     picture.box.Intersect(part->box));
        }
    }

    // A dialogue's speaker stands under the HUD's canvas: his figure is drawn where no part of the HUD (a
    // button, a tip, a count) covers more than a sliver of it.
    void ReadSpeakerClear(ScreenRead& read, const Motor::Transform* root, const Motor::Transform* hud) const {
        const Motor::RenderFrame frame = DrawnFrame();
        const Box whole = WindowBox();
        std::vector<Drawn> parts, figure;
        for (const Drawn& d : Coloured(frame)) {
            const Motor::DrawCommand& cmd = *d.command;
            const Motor::Graphic* graphic = d.graphic;
            if (cmd.kind == Motor::DrawCommand::Kind::Text && Inked(cmd.text).empty()) continue;
            const float shown = d.box.Intersect(whole).area();
            if (Under(root, graphic->transform()) && cmd.kind != Motor::DrawCommand::Kind::Text &&
                shown > 0.5f)
                figure.push_back(d);
            else if (Under(hud, graphic->transform()) && shown > 0.5f && shown < 0.5f * whole.area())
                parts.push_back(d);
        }
        for (const Drawn& picture : figure) {
            ++read.checked["under"];
            const auto drawnAt = [&](float x, float y) { return AlphaAt(*picture.command, x, y) >= 0.5f; };
            const auto over = [&](const Drawn& part) { return part.order > picture.order; };
            if (const Drawn* part = HidingPart(picture.box, drawnAt, parts, over))
                Fail(read, "under", root, picture.graphic->transform(),
                     "the speaker's figure lies under the HUD's " + part->graphic->transform()->name(),
                     picture.box.Intersect(part->box));
        }
    }

    // The margin, in design units, kept between a world menu's information group and the HUD's buttons.
    static constexpr float ClearMargin = 8.0f;

    // Over the world map: an open tile menu leaves its object seen. What the menu draws opaque (its
    // buttons, its information group and their words) covers no more than a sliver of the picture of the
    // object it was opened for. Its function buttons stand where the HUD leaves the map clear: none lies
    // over a button of the HUD (a column's icon, its caption or badge), which the menu, drawn above the
    // HUD, would hide and which a tap there would miss.
    void ReadMenuOverTarget(ScreenRead& read, const Motor::Transform* root, const std::vector<Drawn>& own,
                            const std::vector<Drawn>& all) const {
        const auto* menu = root->gameObject()->GetComponent<Client::UIWorldModelContextMenu>();
        if (menu == nullptr) return;
        const Client::UIBaseHUD* hud = nullptr;
        for (const Client::UIBaseHUD* each : Motor::Object::FindObjectsOfType<Client::UIBaseHUD>())
            if (each->gameObject()->activeInHierarchy()) hud = each;
        std::vector<const Drawn*> hudButtons;
        if (hud != nullptr)
            for (const Drawn& d : all) {
                if (!Under(hud->transform(), d.graphic->transform()) || d.command->color.a < 0.05f) continue;
                if (auto* text = dynamic_cast<const Motor::Text*>(d.graphic);
                    text != nullptr && Inked(text->VisibleCharacters()).empty())
                    continue;
                bool onButton = false;
                for (const Motor::Transform* t = d.graphic->transform(); t != nullptr && !onButton;
                     t = t->parent()) {
                    const auto* button = t->gameObject()->GetComponent<Motor::Button>();
                    onButton = button != nullptr && button->isActiveAndEnabled();
                    if (t == hud->transform()) break;
                }
                // A backdrop that takes taps over the whole screen is no button drawn over the map.
                if (onButton && d.box.width() < 0.5f * static_cast<float>(window->width()))
                    hudButtons.push_back(&d);
            }
        for (int32_t i = 0; i < menu->ButtonCount(); ++i) {
            const Client::Label* name = menu->ActionName(i);
            const Motor::Transform* button = name != nullptr ? name->transform()->parent() : nullptr;
            if (button == nullptr || !button->gameObject()->activeInHierarchy()) continue;
            ++read.checked["overlap"];
            bool told = false;
            for (const Drawn& part : own) {
                if (told || !Under(button, part.graphic->transform())) continue;
                const bool text = part.command->kind == Motor::DrawCommand::Kind::Text;
                if (text && Inked(part.command->text).empty()) continue;
                const Box ink = text ? InkBox(part) : part.box;
                for (const Drawn* under : hudButtons) {
                    const Box both = ink.Intersect(under->box);
                    if (both.width() <= 1.0f || both.height() <= 1.0f) continue;
                    const bool underText = under->command->kind == Motor::DrawCommand::Kind::Text;
                    int covered = 0;
                    for (int gx = 0; gx < 8; ++gx)
                        for (int gy = 0; gy < 8; ++gy) {
                            const float x = both.x0 + both.width() * (gx + 0.5f) / 8.0f;
                            const float y = both.y0 + both.height() * (gy + 0.5f) / 8.0f;
                            covered += (text || AlphaAt(*part.command, x, y) >= 0.5f) &&
                                       (underText || AlphaAt(*under->command, x, y) >= 0.5f);
                        }
                    if (covered < 3) continue;
                    Fail(read, "overlap", root, part.graphic->transform(),
                         "lies over the HUD's " + PathUnder(hud->transform(), under->graphic->transform()) +
                             ": the menu's button " + name->Text().value_or(std::string()) +
                             " leaves no clear place between the HUD's columns",
                         both);
                    told = true;
                    break;
                }
            }
        }
        // The information group (the object's name and place, its scout, bookmark and share buttons) keeps
        // clear of the HUD's columns too: what it draws stands a margin off each of their buttons.
        const Motor::GameObject* group = menu->InformationGroup();
        if (group != nullptr && group->activeInHierarchy()) {
            ++read.checked["overlap"];
            const float margin = ClearMargin / DesignPerWindowPixel();
            bool told = false;
            for (const Drawn& part : own) {
                if (told || !Under(group->transform(), part.graphic->transform())) continue;
                const bool text = part.command->kind == Motor::DrawCommand::Kind::Text;
                if (text && Inked(part.command->text).empty()) continue;
                const Box ink = text ? InkBox(part) : part.box;
                const Box near{ink.x0 - margin, ink.y0 - margin, ink.x1 + margin, ink.y1 + margin};
                for (const Drawn* under : hudButtons) {
                    // A caption or a badge goes with its button's face.
                    const Box both = near.Intersect(
                        under->command->kind == Motor::DrawCommand::Kind::Text ? InkBox(*under) : under->box);
                    if (both.width() <= 1.0f || both.height() <= 1.0f) continue;
                    Fail(read, "overlap", root, part.graphic->transform(),
                         "stands against the HUD's " +
                             PathUnder(hud->transform(), under->graphic->transform()) +
                             ": the menu's information group keeps no clear margin off the HUD's columns",
                         both);
                    told = true;
                    break;
                }
            }
        }
        const Client::TileModel* target = menu->GetTileModel();
        if (target == nullptr) return;
        for (const WorldPicture& picture : WorldPictures()) {
            if (picture.object != target) continue;
            ++read.checked["over"];
            for (const Drawn& part : own) {
                const bool text = part.command->kind == Motor::DrawCommand::Kind::Text;
                if (text && Inked(part.command->text).empty()) continue;
                const Box ink = text ? InkBox(part) : part.box;
                const Box both = ink.Intersect(picture.box);
                if (both.width() <= 1.0f || both.height() <= 1.0f) continue;
                const auto points = InkPoints(ink);
                const auto covered = std::count_if(points.begin(), points.end(), [&](const auto& pt) {
                    return (text || AlphaAt(*part.command, pt.first, pt.second) >= 0.5f) &&
                           PictureAlphaAt(picture, pt.first, pt.second) >= 0.5f;
                });
                if (covered < 2) continue;
                Fail(read, "over", root, part.graphic->transform(),
                     "is drawn over the picture of the menu's own object " + target->gameObject()->name(),
                     both);
            }
        }
    }

    // Reads the screen drawn under `root` in the current frame.
    ScreenRead Read(const std::string& name, const std::string& opener, Motor::Transform* root,
                    bool hud) const {
        ScreenRead read{name, opener, Take(), {}, {}, {}, {}};
        for (const char* rule : Rules)
            read.checked[rule] = 0;
        // A text shown empty where its template has a label (a button's word, a caption) lost it: each is
        // given its template's label for the frame that is read, and one so drawn is a label a player
        // misses. The picture above was taken before.
        struct Emptied {
            Motor::Text* text;
            std::string shown, label;
        };
        std::map<const Motor::Graphic*, Emptied> emptied;
        for (Motor::Text* text : root->GetComponentsInChildren<Motor::Text>())
            if (text->isActiveAndEnabled() && Inked(text->VisibleCharacters()).empty())
                if (const auto label = templates->TextOf(root, text->transform());
                    label && WordedUtf8(*label) && !TemplateSample(*label)) {
                    emptied[text] = {text, text->text(), *label};
                    text->SetText(*label);
                }
        const Motor::RenderFrame frame = DrawnFrame();
        std::vector<Drawn> all, own;
        for (std::size_t i = 0; i < frame.commands.size(); ++i) {
            const Motor::DrawCommand& cmd = frame.commands[i];
            const auto* graphic = dynamic_cast<const Motor::Graphic*>(cmd.source);
            if (graphic == nullptr) continue;
            Drawn d{i, &cmd, graphic, CommandBox(cmd)};
            if (d.box.area() <= 0.5f) continue;
            const Box window{0, 0, static_cast<float>(read.picture.width),
                             static_cast<float>(read.picture.height)};
            if (d.box.Intersect(window).area() <= 0.5f) continue;
            if (const auto lost = emptied.find(graphic); lost != emptied.end()) {
                ++read.checked["keys"];
                Fail(read, "keys", root, graphic->transform(),
                     "is empty where its template reads \"" + lost->second.label + "\"", d.box);
                continue;
            }
            all.push_back(d);
            if (DrawnFor(root, graphic)) own.push_back(d);
        }
        for (const auto& [graphic, lost] : emptied)
            lost.text->SetText(lost.shown);
        const float design = DesignPerWindowPixel();
        const Box whole{0, 0, static_cast<float>(read.picture.width),
                        static_cast<float>(read.picture.height)};

        // The toast's drawn band, when it shows over a common popup.
        std::vector<const Drawn*> toastParts;
        if (root->gameObject()->GetComponent<Client::CommonPopupBase>() != nullptr)
            for (const Drawn& d : all) {
                if (DrawnFor(root, d.graphic) || dynamic_cast<const Motor::Image*>(d.graphic) == nullptr ||
                    d.command->vertices.empty())
                    continue;
                for (const Motor::Transform* t = d.graphic->transform(); t != nullptr; t = t->parent())
                    if (t->gameObject()->GetComponent<Client::ToastMessage>() != nullptr) {
                        toastParts.push_back(&d);
                        break;
                    }
            }

        // The texts.
        std::vector<std::pair<const Drawn*, Box>> inks;
        for (const Drawn& d : own) {
            const auto* text = dynamic_cast<const Motor::Text*>(d.graphic);
            if (text == nullptr || d.command->color.a < 0.05f) continue;
            const std::u32string visible = text->VisibleCharacters();
            if (Inked(visible).empty()) continue;
            const Motor::Transform* node = text->transform();
            ++read.checked["keys"];
            if (const std::string fault = KeyFault(*text); !fault.empty())
                Fail(read, "keys", root, node, "\"" + text->text() + "\" " + fault, d.box);
            if (PlaceLabel(node)) {
                ++read.checked["places"];
                if (const std::string shown = Trim(Utf8(visible)); NumberLikePlace(shown))
                    Fail(read, "places", root, node,
                         "\"" + shown + "\" names a tile as a number reads, not as the map names it", d.box);
            }
            if (const auto sample = templates->TextOf(root, node);
                sample && *sample == text->text() && TemplateSample(*sample))
                Fail(read, "keys", root, node, "still reads its template's sample \"" + *sample + "\"",
                     d.box);
            ++read.checked["fit"];
            const Motor::DrawCommand& cmd = *d.command;
            const std::u32string drawn = Inked(cmd.text);
            const std::string quoted = "\"" + Utf8(visible) + "\"";
            if (drawn.size() < Inked(visible).size()) {
                Fail(read, "fit", root, node, quoted + " loses a line in its box", d.box);
            } else {
                // A word of the text that no drawn line holds whole was broken, unless it alone is wider
                // than the box.
                std::vector<std::u32string> lines{U""};
                for (char32_t c : cmd.text)
                    if (c == U'\n')
                        lines.emplace_back();
                    else
                        lines.back().push_back(c);
                // A word may break only when it is wider than the box even at the smallest size a phone's
                // text is read at (14 design units): a shorter one wants a smaller size or a wider box.
                const Motor::RectTransform* box = text->rectTransform();
                const float local =
                    box != nullptr ? Motor::RectTransformUtility::LocalRect(*box).width : 0.0f;
                const float smallest = local > 0 ? 14.0f * cmd.rect.width / local : cmd.fontSize;
                std::u32string word;
                std::string broken;
                auto finish = [&] {
                    if (word.size() >= 2 && std::all_of(word.begin(), word.end(), WordCharacter) &&
                        std::none_of(
                            lines.begin(), lines.end(),
                            [&](const std::u32string& l) { return l.find(word) != std::u32string::npos; }) &&
                        LineWidth(word, smallest) <= cmd.rect.width + 0.5f)
                        broken = Utf8(word);
                    word.clear();
                };
                for (char32_t c : visible) {
                    if (WordCharacter(c))
                        word += c;
                    else
                        finish();
                }
                finish();
                if (!broken.empty())
                    Fail(read, "fit", root, node, quoted + " breaks \"" + broken + "\"", d.box);
                float widest = 0;
                for (const auto& line : lines)
                    widest = std::max(widest, LineWidth(line, cmd.fontSize));
                const float lineHeight = cmd.lineHeight > 0
                                             ? cmd.lineHeight
                                             : Motor::FontMetrics::Current().LineHeight(cmd.fontSize);
                if (text->horizontalOverflow == Motor::HorizontalWrapMode::Overflow &&
                    widest > cmd.rect.width * 1.04f + 2.0f)
                    Fail(read, "fit", root, node, quoted + " runs past its box's sides", d.box);
                else if (text->verticalOverflow == Motor::VerticalWrapMode::Overflow &&
                         lineHeight * static_cast<float>(lines.size()) > cmd.rect.height * 1.15f + 2.0f)
                    Fail(read, "fit", root, node, quoted + " runs below its box", d.box);
                // A text drawn under the smallest size a phone's text is read at (13 design units, the
                // templates' best-fit floor as drawn) fits only on paper: best fit or a scaled parent shrank
                // it.
                const float size =
                    cmd.rect.width > 0 ? cmd.fontSize * d.box.width() / cmd.rect.width * design : 14.0f;
                if (size < 12.5f)
                    Fail(read, "fit", root, node,
                         quoted + " is drawn at " + std::to_string(std::lround(size)) +
                             " design units, too small to read",
                         d.box);
                // A box laid out for lines (it holds two at its text's largest size) whose text best fit
                // still shrinks below 14 design units, the size a phone's text is read at: a long name
                // there wants a wider or taller box, not smaller letters.
                else if (const float largest =
                             local > 0 ? static_cast<float>(text->resizeTextMaxSize) * cmd.rect.width / local
                                       : 0.0f;
                         text->resizeTextForBestFit && size < 13.95f && cmd.fontSize + 0.5f < largest &&
                         cmd.rect.height + 0.5f >= 2.0f * Motor::FontMetrics::Current().LineHeight(largest))
                    Fail(read, "fit", root, node,
                         quoted + " is shrunk by best fit to " + std::to_string(std::lround(size)) +
                             " design units in a box laid out for lines, below reading",
                         d.box);
            }
            // A text of a list's row (a child of a layout group under a mask) that the list cuts while the
            // row itself stands whole in the list: it ran out of its row.
            if (cmd.clipped)
                if (const Motor::RectTransform* row = ListRowOf(text->transform())) {
                    const Box ink = InkBox(d, false), list = ToWindow(cmd.clip);
                    if (StandsWhole(RowBox(*row), list) && ink.area() > 0 &&
                        ink.Intersect(list).area() < 0.9f * ink.area())
                        Fail(read, "fit", root, node, quoted + " runs out of its list's row", ink);
                }
            inks.emplace_back(&d, InkBox(d));
        }
        // Overlapping texts, and texts under an opaque image of the same screen drawn after them.
        for (std::size_t i = 0; i < inks.size(); ++i) {
            const auto& [a, inkA] = inks[i];
            ++read.checked["overlap"];
            for (std::size_t j = i + 1; j < inks.size(); ++j) {
                const auto& [b, inkB] = inks[j];
                const Box both = inkA.Intersect(inkB);
                if (both.width() > 2.0f && both.height() > 2.0f &&
                    both.area() > 0.15f * std::min(inkA.area(), inkB.area()))
                    Fail(read, "overlap", root, b->graphic->transform(),
                         "overlaps " + PathUnder(root, a->graphic->transform()), both);
            }
            // Under an image drawn after it: where the image is opaque (a plain one all over, a picture by
            // its pixels), over more than a third of the text's ink.
            ++read.checked["under"];
            const auto points = InkPoints(inkA);
            for (const Drawn& d : own) {
                const auto* image = dynamic_cast<const Motor::Image*>(d.graphic);
                if (d.order <= a->order || image == nullptr || d.command->vertices.empty()) continue;
                const Box hidden = inkA.Intersect(d.box);
                if (hidden.width() <= 1.0f || hidden.height() <= 1.0f) continue;
                const auto covered = std::count_if(points.begin(), points.end(), [&](const auto& pt) {
                    return d.box.Contains(pt.first, pt.second) &&
                           AlphaAt(*d.command, pt.first, pt.second) >= 0.9f;
                });
                // A thin line across the text (a price struck through) covers one row of the grid: no cover.
                if (static_cast<float>(covered) > 0.4f * static_cast<float>(points.size())) {
                    Fail(read, "under", root, a->graphic->transform(),
                         "lies under " + PathUnder(root, image->transform()), hidden);
                    break;
                }
                // An icon laid over a text's first or last letters hides them however little of the rest
                // it covers: most of the grid's first or last column lies under it.
                const auto edgeCovered = [&](int column) {
                    int n = 0;
                    for (std::size_t k = static_cast<std::size_t>(column); k < points.size(); k += InkColumns)
                        n += d.box.Contains(points[k].first, points[k].second) &&
                             AlphaAt(*d.command, points[k].first, points[k].second) >= 0.9f;
                    return 3 * n >= 2 * InkRows;
                };
                const auto* under = dynamic_cast<const Motor::Text*>(a->graphic);
                if (under != nullptr && Inked(under->VisibleCharacters()).size() >= 3 &&
                    (edgeCovered(0) || edgeCovered(InkColumns - 1))) {
                    Fail(read, "under", root, a->graphic->transform(),
                         "has its end letters under " + PathUnder(root, image->transform()), hidden);
                    break;
                }
                // A small mark hung on a corner (a count's badge on a tab) bites into a one-line text's
                // first or last letter: a fifth of that letter's cell, sampled finely, lies under it. A band
                // across the text (a price struck through) is lower than half the ink and left to the
                // rules above.
                if (under != nullptr && a->command->text.find(U'\n') == std::u32string::npos &&
                    d.box.height() >= 0.5f * inkA.height() && d.box.width() < 0.5f * inkA.width()) {
                    const std::size_t letters = Inked(under->VisibleCharacters()).size();
                    const float cell = letters >= 3 ? inkA.width() / static_cast<float>(letters) : 0.0f;
                    const Box ink = inkA;
                    const auto bitten = [&](float x0) {
                        constexpr int Across = 4, Down = 6;
                        int n = 0;
                        for (int i = 0; i < Across; ++i)
                            for (int j = 0; j < Down; ++j) {
                                const float x = x0 + cell * (i + 0.5f) / Across;
                                const float y = ink.y0 + ink.height() * (j + 0.5f) / Down;
                                n += d.box.Contains(x, y) && AlphaAt(*d.command, x, y) >= 0.9f;
                            }
                        return 5 * n >= Across * Down;
                    };
                    if (cell > 0 && (bitten(inkA.x0) || bitten(inkA.x1 - cell))) {
                        Fail(read, "under", root, a->graphic->transform(),
                             "has an end letter bitten by " + PathUnder(root, image->transform()), hidden);
                        break;
                    }
                }
            }
            // Under the passing toast: a common popup is read while a toast raised by the step before it
            // (a purchase, a level reached) still shows, and the toast's band hides no text of the popup.
            for (const Drawn* d : toastParts) {
                if (d->order <= a->order) continue;
                const Box hidden = inkA.Intersect(d->box);
                if (hidden.width() <= 1.0f || hidden.height() <= 1.0f) continue;
                const auto covered = std::count_if(points.begin(), points.end(), [&](const auto& pt) {
                    return d->box.Contains(pt.first, pt.second) &&
                           AlphaAt(*d->command, pt.first, pt.second) >= 0.5f;
                });
                if (static_cast<float>(covered) > 0.2f * static_cast<float>(points.size())) {
                    Fail(read, "under", root, a->graphic->transform(),
                         "lies under the toast's " + d->graphic->gameObject()->name(), hidden);
                    break;
                }
            }
            // Beside a small picture on its line (a price's coin, a count's mark), a gap between the
            // picture's drawn part and the letters: the picture stands off the text's side, not behind it,
            // and none of its opaque pixels comes within a pixel and a half of the ink.
            ++read.checked["over"];
            for (const Drawn& d : own) {
                const auto* image = dynamic_cast<const Motor::Image*>(d.graphic);
                const Box& pic = d.box;
                if (image == nullptr || d.command->vertices.empty() || !Pictured(*image) ||
                    pic.height() > 3.0f * inkA.height() || pic.width() > 3.0f * inkA.height())
                    continue;
                const float y0 = std::max(pic.y0, inkA.y0), y1 = std::min(pic.y1, inkA.y1);
                if (y1 - y0 < 0.5f * std::min(inkA.height(), pic.height())) continue;
                const float centre = 0.5f * (pic.x0 + pic.x1), inkCentre = 0.5f * (inkA.x0 + inkA.x1);
                if ((centre >= inkA.x0 && centre <= inkA.x1) || (inkCentre >= pic.x0 && inkCentre <= pic.x1))
                    continue;
                const bool left = centre < inkA.x0;
                std::optional<float> edge;
                for (float x = pic.x0 + 0.5f; x < pic.x1; x += 1.0f)
                    for (float y = y0 + 0.5f; y < y1; y += 1.0f)
                        if (AlphaAt(*d.command, x, y) >= 0.5f) {
                            edge = !edge ? x : left ? std::max(*edge, x) : std::min(*edge, x);
                            break;
                        }
                if (edge && (left ? inkA.x0 - *edge : *edge - inkA.x1) < 1.5f) {
                    Fail(read, "over", root, a->graphic->transform(),
                         "touches the picture " + PathUnder(root, image->transform()) + " beside it",
                         inkA.Intersect(pic).area() > 0 ? inkA.Intersect(pic) : pic);
                    break;
                }
            }
            // Over a picture drawn before it, with no band between them (a backdrop drawn after the picture
            // under the text): the picture's opaque part under more than a third of the ink.
            // A mark of one or two characters (a level in a crown, a close button's cross) is the picture's
            // badge.
            ++read.checked["over"];
            const std::size_t textOrder = a->order;
            const auto* shownText = dynamic_cast<const Motor::Text*>(a->graphic);
            if (shownText != nullptr && Inked(shownText->VisibleCharacters()).size() <= 2) continue;
            for (const Drawn& d : own) {
                const auto* image = dynamic_cast<const Motor::Image*>(d.graphic);
                if (d.order >= a->order || image == nullptr || d.command->vertices.empty() ||
                    !Pictured(*image))
                    continue;
                const Box shared = inkA.Intersect(d.box);
                if (shared.width() <= 1.0f || shared.height() <= 1.0f) continue;
                const auto laid = std::count_if(points.begin(), points.end(), [&](const auto& pt) {
                    if (!d.box.Contains(pt.first, pt.second) ||
                        AlphaAt(*d.command, pt.first, pt.second) < 0.9f)
                        return false;
                    return std::none_of(own.begin(), own.end(), [&](const Drawn& band) {
                        return band.order > d.order && band.order < textOrder &&
                               dynamic_cast<const Motor::Image*>(band.graphic) != nullptr &&
                               band.box.Contains(pt.first, pt.second) &&
                               AlphaAt(*band.command, pt.first, pt.second) >= 0.5f;
                    });
                });
                if (static_cast<float>(laid) > 0.3f * static_cast<float>(points.size())) {
                    Fail(read, "over", root, a->graphic->transform(),
                         "is laid over the picture " + PathUnder(root, image->transform()), shared);
                    break;
                }
            }
        }
        // A picture (a face, a monster, an item) stands whole: no opaque panel of the screen drawn after it
        // hides more than a quarter of its drawn part. Its own widget's parts (a frame, a lock, a badge over
        // an icon: the picture's own children, or its siblings in a widget below the screen's root) are part
        // of the picture.
        for (const Drawn& d : own) {
            const auto* image = dynamic_cast<const Motor::Image*>(d.graphic);
            if (image == nullptr || d.command->vertices.empty() || !Pictured(*image) ||
                d.box.width() < 4.0f || d.box.height() < 4.0f)
                continue;
            ++read.checked["under"];
            const Motor::Transform* parent = image->transform()->parent();
            const auto ownPart = [&](const Motor::Transform* t) {
                return Under(image->transform(), t) || (parent != root && t->parent() == parent);
            };
            int drawn = 0, hidden = 0;
            const Drawn* cover = nullptr;
            for (int i = 0; i < 12; ++i)
                for (int j = 0; j < 12; ++j) {
                    const float x = d.box.x0 + (static_cast<float>(i) + 0.5f) * d.box.width() / 12.0f;
                    const float y = d.box.y0 + (static_cast<float>(j) + 0.5f) * d.box.height() / 12.0f;
                    if (AlphaAt(*d.command, x, y) < 0.9f) continue;
                    ++drawn;
                    for (const Drawn& e : own)
                        if (e.order > d.order && dynamic_cast<const Motor::Image*>(e.graphic) != nullptr &&
                            !e.command->vertices.empty() && e.box.Contains(x, y) &&
                            !ownPart(e.graphic->transform()) && AlphaAt(*e.command, x, y) >= 0.9f) {
                            ++hidden, cover = &e;
                            break;
                        }
                }
            if (drawn > 0 && 4 * hidden > drawn)
                Fail(read, "under", root, image->transform(),
                     "is cut behind " + PathUnder(root, cover->graphic->transform()), d.box);
        }
        // A figure alone says nothing: a number, a count or a time has a word or a picture beside it, on
        // its line (a row's caption or icon, however far across) or a caption on the lines just above it
        // over its box (a gauge's name, a column's head), or in its own small group (the button's label,
        // the cell's icon), the group being the text's parent or one of the next two above it that still
        // covers no more than a twentieth of the window. A list row cut by its list's edge is read when it
        // is scrolled into view. A word printed on a button or a tab names that control (what a tap does:
        // "VIP 1" on the VIP button, "Find"), never a figure beside it; a control's icon names the figures
        // of its own row or cell (a resource's tappable icon), unless the control shows a figure of its own
        // that it names (the finder's crown over the VIP level); and a caption that carries a figure of its
        // own ("VIP 1") is that figure's, naming no other one outside its list row (the "(100)" under
        // "VIP 2").
        // A time told by its units alone ("42 min"), a clock's time ("00:17:50") and
        // a bracketed figure after another ("1900 (1500)") are held closer: only a word names them, the word
        // on their line only near them (a fifth of the window) and with no other figure between (a hunt's
        // age is not the "Victory" across from it), never a button's word (a place's "X:150 Y:160"), a
        // caption above them only over their ink and when it is no lord's level and name ("Lv.7 Rook"),
        // and the words of their small group only when it holds no other
        // figure (its own icon names it still: a speed-up's "15m" on its picture).
        std::vector<std::pair<const Motor::Transform*, Box>> controlFaces;
        for (auto* selectable : root->GetComponentsInChildren<Motor::Selectable>()) {
            if ((dynamic_cast<Motor::Button*>(selectable) == nullptr &&
                 dynamic_cast<Motor::Toggle*>(selectable) == nullptr) ||
                !selectable->isActiveAndEnabled())
                continue;
            for (const Drawn& d : own)
                if (d.graphic->transform() == selectable->transform() && d.graphic->raycastTarget &&
                    !d.command->vertices.empty() && d.box.Intersect(whole).area() < 0.5f * whole.area()) {
                    controlFaces.emplace_back(selectable->transform(), d.box);
                    break;
                }
        }
        // The control a drawn thing belongs to: one it stands under, else the smallest face it is printed on.
        const auto controlOf = [&](const Drawn& d) -> const Motor::Transform* {
            const Motor::Transform* found = nullptr;
            float area = 0;
            for (const auto& [control, face] : controlFaces) {
                const bool on = Under(control, d.graphic->transform()) ||
                                (d.box.area() > 0 && face.Intersect(d.box).area() >= 0.9f * d.box.area());
                if (on && (found == nullptr || face.area() < area)) found = control, area = face.area();
            }
            return found;
        };
        const auto figured = [](const Motor::Text& text) {
            const std::u32string said = Inked(text.VisibleCharacters());
            return std::any_of(said.begin(), said.end(), [](char32_t c) { return c >= U'0' && c <= U'9'; });
        };
        // Whether a control shows a figure of its own (the VIP button's level under its crown).
        std::map<const Motor::Transform*, bool> controlFigures;
        const auto showsFigure = [&](const Motor::Transform* control) {
            if (const auto known = controlFigures.find(control); known != controlFigures.end())
                return known->second;
            bool shows = false;
            for (const auto& [d, box] : inks)
                shows = shows || (box.area() > 0 && controlOf(*d) == control &&
                                  figured(*static_cast<const Motor::Text*>(d->graphic)));
            return controlFigures[control] = shows;
        };
        const auto names = [&](const Drawn& other, const Drawn& figureDrawn) {
            const Motor::RectTransform* row = ListRowOf(other.graphic->transform());
            const bool sameRow = row != nullptr && row == ListRowOf(figureDrawn.graphic->transform());
            const Motor::Transform* control = controlOf(other);
            const bool ownControl = control == nullptr || control == controlOf(figureDrawn);
            const auto* text = dynamic_cast<const Motor::Text*>(other.graphic);
            if (text == nullptr) {
                // A control's icon names a figure of its own cell (a resource's tappable icon, a box's
                // picture over its count), unless the control shows a figure of its own that it names.
                if (ownControl || sameRow) return true;
                const Motor::Transform* cell = figureDrawn.graphic->transform()->parent();
                for (int up = 0; up < 2 && cell != nullptr && cell != root && cell->parent() != nullptr; ++up)
                    cell = cell->parent();
                return cell != nullptr && Under(cell, other.graphic->transform()) && !showsFigure(control);
            }
            if (!ownControl) return false;
            return !figured(*text) || sameRow;
        };
        const auto anyFigure = [](const std::u32string& said) { return Figure(said) || TimeFigure(said); };
        const auto besideFigure = [&](const Drawn& figureDrawn, const Box& ink, bool strict) {
            const float line = std::max(1.0f, ink.height());
            const auto sameLine = [&](const Box& a, const Box& b) {
                const float rise = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
                return rise >= 0.5f * std::min(std::max(1.0f, a.height()), std::max(1.0f, b.height()));
            };
            // Another figure standing on the line between the figure and the word at `otherInk`.
            const auto figureBetween = [&](const Box& otherInk) {
                const float from = std::min(ink.x1, otherInk.x1), to = std::max(ink.x0, otherInk.x0);
                return std::any_of(inks.begin(), inks.end(), [&](const auto& between) {
                    const Box& b = between.second;
                    return between.first != &figureDrawn && b.x0 >= from - 1.0f && b.x1 <= to + 1.0f &&
                           sameLine(b, ink) && between.first->command->color.a >= 0.05f &&
                           anyFigure(Inked(
                               static_cast<const Motor::Text*>(between.first->graphic)->VisibleCharacters()));
                });
            };
            const auto near = [&](const Box& otherInk, const Box& otherBox, bool picture, bool lord) {
                const float gap = std::max({0.0f, otherInk.x0 - ink.x1, ink.x0 - otherInk.x1});
                if (sameLine(ink, otherInk))
                    return gap <= (strict ? 0.2f : 0.75f) * whole.width() &&
                           !(strict && !picture && figureBetween(otherInk));
                // A held figure's caption stands over its ink, not merely over its label's box.
                const Box& box = strict ? ink : figureDrawn.box;
                const Box& over = strict ? otherInk : otherBox;
                return !picture && !(strict && lord) && otherInk.y1 <= ink.y0 + 0.25f * line &&
                       otherInk.y1 >= ink.y0 - 2.5f * line && over.x1 > box.x0 && over.x0 < box.x1;
            };
            // A button's word says what the button does, not what a figure beside it counts.
            const auto onControl = [&](const Drawn& d) {
                for (const Motor::Transform* t = d.graphic->transform(); t != nullptr && t != root;
                     t = t->parent())
                    if (t->gameObject()->GetComponent<Motor::Selectable>() != nullptr) return true;
                return false;
            };
            for (const auto& [d, otherInk] : inks) {
                if (strict && onControl(*d)) continue;
                const std::u32string said =
                    Inked(static_cast<const Motor::Text*>(d->graphic)->VisibleCharacters());
                static const std::regex lordName(R"(^Lv\.? ?[0-9])");
                const bool lord = std::regex_search(Utf8(said), lordName);
                if (d != &figureDrawn && d->command->color.a >= 0.05f && Worded(said) &&
                    !(strict && TimeFigure(said)) && near(otherInk, d->box, false, lord) &&
                    names(*d, figureDrawn))
                    return true;
            }
            // A picture names what it shows (food, gold); what a time or a second figure counts only a word
            // tells (a portrait beside a time says nothing of it).
            return !strict && std::any_of(own.begin(), own.end(), [&](const Drawn& d) {
                const auto* image = dynamic_cast<const Motor::Image*>(d.graphic);
                return image != nullptr && Pictured(*image) && near(d.box, d.box, true, false) &&
                       names(d, figureDrawn);
            });
        };
        const auto cutRow = [&](const Drawn& d) {
            if (!d.command->clipped) return false;
            const Motor::RectTransform* row = ListRowOf(d.graphic->transform());
            if (row == nullptr) return false;
            const Box rowBox = RowBox(*row);
            return rowBox.area() > 0 && !StandsWhole(rowBox, ToWindow(d.command->clip));
        };
        for (const auto& figure : inks) {
            const auto* text = static_cast<const Motor::Text*>(figure.first->graphic);
            const std::u32string said = Inked(text->VisibleCharacters());
            if (!anyFigure(said) || cutRow(*figure.first)) continue;
            const bool strict = TimeFigure(said) || BracketedFigure(said) || ClockFigure(said);
            ++read.checked["named"];
            bool named = besideFigure(*figure.first, figure.second, strict);
            const Motor::Transform* group = text->transform();
            for (int up = 0; up < 3 && !named && group != root && group->parent() != nullptr; ++up) {
                group = group->parent();
                Box span{whole.x1, whole.y1, whole.x0, whole.y0};
                bool worded = false, crowded = false, pictured = false;
                // The controls of the group drawn beside the figure: a count standing between two of them,
                // one on each side (a page's "^" and "v"), is the count they step.
                std::vector<std::pair<const Motor::Transform*, Box>> steppers;
                const Motor::Transform* figureControl = controlOf(*figure.first);
                for (const Drawn& d : own) {
                    if (d.graphic == text || !Under(group, d.graphic->transform())) continue;
                    span = {std::min(span.x0, d.box.x0), std::min(span.y0, d.box.y0),
                            std::max(span.x1, d.box.x1), std::max(span.y1, d.box.y1)};
                    if (const Motor::Transform* control = controlOf(d);
                        control != nullptr && control != figureControl && d.box.area() > 0)
                        steppers.emplace_back(control, d.box);
                    if (const auto* other = dynamic_cast<const Motor::Text*>(d.graphic)) {
                        const std::u32string word = Inked(other->VisibleCharacters());
                        const bool shown = d.command->color.a >= 0.05f;
                        crowded = crowded || (shown && anyFigure(word));
                        worded = worded || (shown && Worded(word) && !(strict && TimeFigure(word)) &&
                                            names(d, *figure.first));
                    } else if (const auto* image = dynamic_cast<const Motor::Image*>(d.graphic))
                        pictured = pictured || (Pictured(*image) && names(d, *figure.first));
                }
                if (span.area() > 0.05f * whole.area()) break;
                const Box& ink = figure.second;
                bool stepped = false;
                for (const auto& [one, a] : steppers)
                    for (const auto& [other, b] : steppers)
                        stepped =
                            stepped || (one != other && ((a.y1 <= ink.y0 && b.y0 >= ink.y1 && a.x0 < ink.x1 &&
                                                          a.x1 > ink.x0 && b.x0 < ink.x1 && b.x1 > ink.x0) ||
                                                         (a.x1 <= ink.x0 && b.x0 >= ink.x1 && a.y0 < ink.y1 &&
                                                          a.y1 > ink.y0 && b.y0 < ink.y1 && b.y1 > ink.y0)));
                named = (worded && !(strict && crowded)) || pictured || (stepped && !strict);
            }
            if (!named)
                Fail(read, "named", root, text->transform(),
                     "\"" + Utf8(text->VisibleCharacters()) + "\" stands with no name or icon beside it",
                     figure.second);
        }
        // A value does not say again the caption it stands beside on its line ("Rank" | "Rank 0").
        for (const auto& caption : inks) {
            const auto* named = static_cast<const Motor::Text*>(caption.first->graphic);
            const std::string said = Trim(Utf8(named->VisibleCharacters()));
            if (!Worded(Inked(named->VisibleCharacters()))) continue;
            for (const auto& value : inks) {
                const Box &a = caption.second, &b = value.second;
                if (&value == &caption || b.x0 < a.x1 - 1.0f || b.x0 - a.x1 > 0.4f * whole.width() ||
                    std::abs((a.y0 + a.y1) - (b.y0 + b.y1)) > a.height())
                    continue;
                const auto* text = static_cast<const Motor::Text*>(value.first->graphic);
                const std::string shown = Trim(Utf8(text->VisibleCharacters()));
                ++read.checked["named"];
                if (shown.size() > said.size() + 1 && shown.compare(0, said.size(), said) == 0 &&
                    shown[said.size()] == ' ')
                    Fail(read, "named", root, text->transform(),
                         "\"" + shown + "\" says again the caption \"" + said + "\" beside it", b);
            }
        }
        // The images' sprites: one a template names is found, and an icon's place is never a blank box (an
        // image named as an icon, "Icon…" or "…Icon", drawn with no sprite at all). Nor is a mark's: a
        // condition's check ("Check"), an arrow ("Up_Arrow", "Arrow") or a choice's mark (an opaque
        // "Selected" of a badge's size, not the tint or the underline a choice may also take) drawn as a
        // plain square says neither met, rising nor chosen. A toggle's own check box, a button's face and
        // a frame holding its mark are plain boxes by design.
        for (const Drawn& d : own) {
            const auto* image = dynamic_cast<const Motor::Image*>(d.graphic);
            if (image == nullptr) continue;
            if (image->spriteName().empty()) {
                const std::string& name = image->gameObject()->name();
                // A frame around an icon is a plain box by design.
                const bool icon = (name.starts_with("Icon") || name.ends_with("Icon")) &&
                                  name.find("Frame") == std::string::npos;
                const float w = d.box.width() * design, h = d.box.height() * design;
                const bool badge = name.find("Selected") != std::string::npos && image->color.a >= 0.9f &&
                                   w <= 100.0f && h <= 100.0f && w <= 2.0f * h && h <= 2.0f * w;
                const bool mark = (name == "Check" || name.ends_with("Arrow") || badge) &&
                                  image->transform()->childCount() == 0 &&
                                  image->GetComponentInParent<Motor::Toggle>() == nullptr &&
                                  image->gameObject()->GetComponent<Motor::Selectable>() == nullptr;
                if (image->sprite() != nullptr || !(icon || mark)) continue;
                ++read.checked["sprite"];
                Fail(read, "sprite", root, image->transform(),
                     icon ? "is an icon drawn as a blank box" : "is a mark drawn as a blank box", d.box);
                continue;
            }
            ++read.checked["sprite"];
            if (image->sprite() == nullptr)
                Fail(read, "sprite", root, image->transform(),
                     "has no sprite \"" + image->spriteName() + "\"", d.box);
        }
        ReadBlankBoxes(read, root, own, whole, design);
        ReadBlankMarks(read, root, own, design);
        ReadEmptyPlates(read, root, own, design);
        ReadEmptyPanels(read, root, own, inks, whole, design);
        // A list that scrolls up and down lays its rows from its content's top edge: content anchored at the
        // view's top hangs from that edge (its pivot at its top), or its rows start above the view, half a
        // list off.
        for (const auto* list : root->GetComponentsInChildren<Motor::ScrollRect>()) {
            const Motor::RectTransform* content = list->content();
            if (!list->isActiveAndEnabled() || !list->vertical || content == nullptr) continue;
            ++read.checked["fit"];
            if (content->anchorMin().y == 1.0f && content->anchorMax().y == 1.0f &&
                content->pivot().y != 1.0f)
                Fail(read, "fit", root, content,
                     "is a list's content anchored at its view's top that hangs from its middle", {});
            // Its rows fit across it: what a row draws (its texts, its buttons, its pictures; the row's own
            // band aside) is not cut away by the list's side edges (a row laid out for a wider list).
            const auto* view = list->viewport() != nullptr ? list->viewport() : content;
            const Box across = RowBox(*view);
            for (int i = 0; i < content->childCount(); ++i) {
                const auto* row = dynamic_cast<const Motor::RectTransform*>(content->GetChild(i));
                if (row == nullptr || !row->gameObject()->activeInHierarchy()) continue;
                const Box box = RowBox(*row);
                if (box.Intersect(across).area() <= 0 || box.y0 < across.y0 || box.y1 > across.y1) continue;
                for (const Drawn& d : own) {
                    if (d.graphic->transform() == row || !Under(row, d.graphic->transform())) continue;
                    if (d.box.x0 < across.x0 - 2.0f || d.box.x1 > across.x1 + 2.0f) {
                        Fail(read, "fit", root, d.graphic->transform(),
                             "is cut by its list's side: its row is wider than the list",
                             d.box.Intersect(across));
                        break;
                    }
                }
            }
        }
        ReadTextsOffControls(read, root, own, inks, whole);
        if (hud) ReadLabelsOffOwnPictures(read, root, own, inks);
        ReadContrast(read, root, own, inks);
        ReadPictureShapes(read, root, own);
        ReadFigureContrast(read, root, own, design);
        ReadRowFields(read, root, own);
        ReadDoubledTexts(read, root, own);
        // The tappable controls.
        std::map<std::string, std::string> iconOwners;
        std::vector<std::pair<const Motor::Transform*, Box>> faces; // the controls' shown faces
        std::vector<std::pair<const Motor::Transform*, const Drawn*>> faceDraws;
        for (auto* selectable : root->GetComponentsInChildren<Motor::Selectable>()) {
            if (dynamic_cast<Motor::Button*>(selectable) == nullptr &&
                dynamic_cast<Motor::Toggle*>(selectable) == nullptr)
                continue;
            if (!selectable->isActiveAndEnabled() || !selectable->IsInteractable()) continue;
            const Motor::Transform* node = selectable->transform();
            const Drawn* face = nullptr;
            bool label = false, worded = false;
            std::string icon;
            for (const Drawn& d : own) {
                if (!Under(node, d.graphic->transform())) continue;
                if (d.graphic->transform() == node && d.graphic->raycastTarget) face = &d;
                if (const auto* text = dynamic_cast<const Motor::Text*>(d.graphic);
                    text != nullptr && d.command->color.a > 0.05f) {
                    const std::u32string said = Inked(text->VisibleCharacters());
                    label = label || !said.empty();
                    worded = worded || (!said.empty() && !Figure(said));
                }
                if (const auto* image = dynamic_cast<const Motor::Image*>(d.graphic);
                    image != nullptr && image->sprite() != nullptr && icon.empty())
                    icon = SpriteName(*image);
            }
            if (face == nullptr) continue; // not drawn, or not where a tap lands
            // A backdrop that closes the screen on a tap is no control a player looks for.
            if (face->box.Intersect(whole).area() >= 0.85f * whole.area()) continue;
            // A button laid over a picture (an item's slot, a card) shows what its parent draws on it.
            if (!label && icon.empty() && node->parent() != nullptr)
                for (const Drawn& d : own) {
                    if (!Under(node->parent(), d.graphic->transform()) ||
                        d.box.Intersect(face->box).area() < 0.5f * d.box.area())
                        continue;
                    if (const auto* text = dynamic_cast<const Motor::Text*>(d.graphic)) {
                        const std::u32string said = Inked(text->VisibleCharacters());
                        label = label || !said.empty();
                        worded = worded || (!said.empty() && !Figure(said));
                    }
                    if (const auto* image = dynamic_cast<const Motor::Image*>(d.graphic);
                        image != nullptr && image->sprite() != nullptr && icon.empty())
                        icon = SpriteName(*image);
                }
            if (face->command->color.a >= 0.05f) {
                faces.emplace_back(node, face->command->clipped
                                             ? face->box.Intersect(ToWindow(face->command->clip))
                                             : face->box);
                faceDraws.emplace_back(node, face);
            }
            ++read.checked["control"];
            if (!label && icon.empty())
                Fail(read, "control", root, node, "shows neither a label nor an icon", face->box);
            else if (icon.empty() && !worded)
                Fail(read, "control", root, node, "says only a figure: nothing tells what it does",
                     face->box);
            ++read.checked["size"];
            const float w = face->box.width() * design, h = face->box.height() * design;
            if (w < 43.5f || h < 43.5f) {
                std::ostringstream size;
                size << "taps on " << std::lround(w) << " x " << std::lround(h) << " design units";
                Fail(read, "size", root, node, size.str(), face->box);
            }
            if (hud && !icon.empty()) {
                ++read.checked["icons"];
                const std::string path = PathUnder(root, node);
                if (auto [at, fresh] = iconOwners.emplace(icon, path); !fresh)
                    Fail(read, "icons", root, node, "shows the icon of " + at->second + " (" + icon + ")",
                         face->box);
            }
        }
        // No control's face lies over part of another's (a close button over a tab's end): a tap there
        // reaches one of them, where the player sees both. One laid wholly on another (a button on a card)
        // is the other's own.
        for (std::size_t i = 0; i < faces.size(); ++i)
            for (std::size_t j = i + 1; j < faces.size(); ++j) {
                const auto& [a, boxA] = faces[i];
                const auto& [b, boxB] = faces[j];
                if (Under(a, b) || Under(b, a)) continue;
                ++read.checked["overlap"];
                const Box both = boxA.Intersect(boxB);
                if (both.width() <= 3.0f || both.height() <= 3.0f) continue;
                if (both.area() >= 0.9f * std::min(boxA.area(), boxB.area())) continue;
                Fail(read, "overlap", root, b,
                     "lies over part of " + PathUnder(root, a) + ": a tap there reaches only one of them",
                     both);
            }
        // A control stands whole: no panel of the screen drawn after it (a list's row run up over the top
        // bar, or the list's own dimmed view) cuts off or darkens a strip of its face. Its own widget's parts
        // (a slot's picture over its button, a row's bar over its face: what its parent holds) are part of
        // it, and one hidden all but wholly lies behind a page of its own.
        for (const auto& [node, face] : faceDraws) {
            if (face->box.width() < 4.0f || face->box.height() < 4.0f) continue;
            ++read.checked["under"];
            const Motor::Transform* widget = node->parent() != root ? node->parent() : node;
            int drawn = 0, hidden = 0;
            const Drawn* cover = nullptr;
            for (int i = 0; i < 12; ++i)
                for (int j = 0; j < 12; ++j) {
                    const float x = face->box.x0 + (static_cast<float>(i) + 0.5f) * face->box.width() / 12.0f;
                    const float y =
                        face->box.y0 + (static_cast<float>(j) + 0.5f) * face->box.height() / 12.0f;
                    if (AlphaAt(*face->command, x, y) < 0.05f) continue;
                    ++drawn;
                    for (const Drawn& e : own)
                        if (e.order > face->order &&
                            dynamic_cast<const Motor::Image*>(e.graphic) != nullptr &&
                            !e.command->vertices.empty() && e.box.Contains(x, y) &&
                            !Under(widget, e.graphic->transform()) && AlphaAt(*e.command, x, y) >= 0.15f) {
                            ++hidden, cover = &e;
                            break;
                        }
                }
            // A strip of the face (a row or a column of the grid, or more) is cut, not one corner's point.
            if (drawn > 0 && 12 * hidden >= drawn && 10 * hidden < 9 * drawn)
                Fail(read, "under", root, node,
                     "is cut behind " + PathUnder(root, cover->graphic->transform()), face->box);
        }
        ReadTabs(read, root);
        ReadUnlaidCells(read, root);
        ReadDoubledCounts(read, root);
        ReadBandsOverPictures(read, root, own);
        // The title a screen's top bar shows (below).
        std::string titled;
        const Motor::Transform* titleNode = nullptr;
        // A popup's title.
        if (auto* popup = root->gameObject()->GetComponent<Client::CommonPopupBase>()) {
            Client::Label* title = popup->TitleLabel();
            const std::string said = title != nullptr ? Trim(title->Text().value_or("")) : "";
            if (!said.empty() && title->gameObject()->activeInHierarchy()) {
                ++read.checked["title"];
                for (Client::LabelButton* button : {popup->NoButton(), popup->OkTextButton()}) {
                    if (button == nullptr || !button->gameObject()->activeInHierarchy()) continue;
                    for (auto* text : button->GetComponentsInChildren<Motor::Text>())
                        if (Trim(text->text()) == said)
                            Fail(read, "title", root, title->transform(),
                                 "is titled \"" + said + "\", its button's word", {});
                }
            }
        }
        // A top bar names its screen: an opaque bar drawn across the window's top holds a text with a word
        // (a back button's arrow or a purse's figure alone leaves the player guessing where he is).
        if (!hud)
            for (const Drawn& d : own) {
                const Box& bar = d.box;
                if (dynamic_cast<const Motor::Image*>(d.graphic) == nullptr || d.command->vertices.empty() ||
                    d.command->vertices.front().color.a < 0.9f || bar.y0 > 0.02f * whole.height() ||
                    bar.width() < 0.9f * whole.width() || bar.height() < 0.04f * whole.height() ||
                    bar.height() > 0.16f * whole.height())
                    continue;
                ++read.checked["title"];
                const bool named = std::any_of(inks.begin(), inks.end(), [&](const auto& ink) {
                    const Box& t = ink.second;
                    const auto* text = static_cast<const Motor::Text*>(ink.first->graphic);
                    return bar.Contains((t.x0 + t.x1) / 2, (t.y0 + t.y1) / 2) &&
                           Worded(Inked(text->VisibleCharacters()));
                });
                if (!named)
                    Fail(read, "title", root, d.graphic->transform(), "is a top bar with no title", bar);
                // Its title: the words written in the bar but a button's (the back arrow, a purse).
                for (const auto& [ink, t] : inks) {
                    const auto* text = static_cast<const Motor::Text*>(ink->graphic);
                    if (!bar.Contains((t.x0 + t.x1) / 2, (t.y0 + t.y1) / 2) ||
                        !Worded(Inked(text->VisibleCharacters())) ||
                        text->GetComponentInParent<Motor::Button>() != nullptr)
                        continue;
                    titled += (titled.empty() ? "" : " ") + Trim(Utf8(text->VisibleCharacters()));
                    titleNode = text->transform();
                }
                break;
            }
        // A screen with a top bar, opened by a button that names a thing, is titled after that thing: the
        // button's caption and the title share a word ("Stats" opening "Ability" left the player wondering
        // where he was). Only for the last step's tap of an opening, on a button outside the screen (a tab of
        // its own names a part of it) whose one worded text is a caption of up to three words with a word of
        // three letters or more (a figure, a time, a list row's lines, "OK" or "Go" name no screen). A
        // question's popup is titled by what its action does, not by the action's verb on its opener: it is
        // not read so.
        if (const Motor::Transform* tapped = openerTap ? openerTap->node.Get() : nullptr;
            !hud && tapped != nullptr && titleNode != nullptr && !tapped->IsChildOf(root) &&
            WordedUtf8(openerTap->words) && WordedUtf8(titled)) {
            ++read.checked["title"];
            if (!NameTheSame(openerTap->words, titled))
                FailAt(read, "title", "[" + openerTap->words + "] > [" + titled + "]", titleNode,
                       "is titled \"" + titled + "\", opened by a button that says \"" + openerTap->words +
                           "\"",
                       {});
        }
        // A full screen hides what is under it: every point of the window where something of another
        // screen is drawn before it is covered by an opaque graphic of its own. A screen that does not hide
        // the main layer itself (a popup over part of the screen) is full only by a backdrop of its own:
        // the main layer's hiding is then the full screen's under it.
        const Motor::GameObject* node = root->gameObject();
        bool full = !hud && Client::UIManager::Verify() &&
                    Client::UIManager::Instance()->MainLayerHideRequest().Count() > 0 &&
                    (node->GetComponent<Client::FullPopupBase>() != nullptr ||
                     node->GetComponent<Client::AutoOrderController>() != nullptr);
        for (const Drawn& d : own)
            if (!hud && d.box.Intersect(whole).area() >= 0.95f * whole.area() &&
                !d.command->vertices.empty() && d.command->vertices.front().color.a >= 0.9f)
                full = true;
        if (full) {
            ++read.checked["full"];
            const std::size_t first = own.empty() ? 0 : own.front().order;
            int seen = 0;
            for (int gy = 1; gy < 16 && seen < 1; ++gy)
                for (int gx = 1; gx < 9 && seen < 1; ++gx) {
                    const float x = whole.width() * gx / 9.0f, y = whole.height() * gy / 16.0f;
                    // The world's pictures (the city, the map) lie under every canvas, all over the window.
                    const bool below =
                        !frame.world.empty() || std::any_of(all.begin(), all.end(), [&](const Drawn& d) {
                            return d.order < first && d.box.Contains(x, y) &&
                                   !Under(root, d.graphic->transform());
                        });
                    if (!below) continue;
                    const Motor::Vector2 at = window->WindowToScreen(Motor::Vector2(x, y));
                    const bool covered = std::any_of(own.begin(), own.end(), [&](const Drawn& d) {
                        return d.box.Contains(x, y) && OpacityAt(*d.command, at) >= 0.98f;
                    });
                    if (!covered) {
                        ++seen;
                        Fail(read, "full", root, root, "shows what is under it",
                             {x - 8, y - 8, x + 8, y + 8});
                    }
                }
            // Nor does another screen's picture show over its backdrop: what another screen draws between
            // the full screen's first drawing and its last (a mark of the map drawn after a model view's
            // background) is hidden, wherever it is drawn, by one of the screen's own opaque drawings after
            // it. Its corners, edges' middles and middle are looked at.
            const std::size_t last = own.empty() ? 0 : own.back().order;
            for (const Drawn& d : all) {
                if (seen > 0) break;
                if (d.order <= first || d.order >= last || DrawnFor(root, d.graphic)) continue;
                const Box b = d.box.Intersect(whole);
                if (b.width() < 4.0f || b.height() < 4.0f) continue;
                for (const float fx : {0.0f, 0.5f, 1.0f}) {
                    for (const float fy : {0.0f, 0.5f, 1.0f}) {
                        const float x = b.x0 + 2.0f + fx * (b.width() - 4.0f);
                        const float y = b.y0 + 2.0f + fy * (b.height() - 4.0f);
                        const Motor::Vector2 at = window->WindowToScreen(Motor::Vector2(x, y));
                        if (OpacityAt(*d.command, at) < 0.05f) continue;
                        const bool hidden = std::any_of(own.begin(), own.end(), [&](const Drawn& o) {
                            return o.order > d.order && o.box.Contains(x, y) &&
                                   OpacityAt(*o.command, at) >= 0.98f;
                        });
                        if (hidden) continue;
                        ++seen;
                        Fail(read, "full", root, d.graphic->transform(),
                             "is another screen's, drawn over the screen's backdrop",
                             {x - 8, y - 8, x + 8, y + 8});
                        break;
                    }
                    if (seen > 0) break;
                }
            }
        }
        ReadMenuOverTarget(read, root, own, all);
        return read;
    }

    // ---- the texts shown for a moment ----

    // A toast, the flying name of a used skill or a banner shows for a moment and under no screen a round
    // reads: every few frames each text the window shows is checked for the missing-text mark, each fault
    // told once with the text's place under its canvas.
    void WatchPassingTexts() {
        if (++passingFrames % 4 != 0) return;
        for (Motor::Text* text : Motor::Object::FindObjectsOfType<Motor::Text>(false)) {
            if (!text->isActiveAndEnabled() || text->color.a < 0.05f) continue;
            const std::string shown = Trim(Utf8(text->VisibleCharacters()));
            if (shown.find("Missing text") == std::string::npos) continue;
            const Motor::Transform* top = text->transform();
            while (top->parent() != nullptr && top->gameObject()->GetComponent<Motor::Canvas>() == nullptr)
                top = top->parent();
            passingFaults.emplace("\"" + shown + "\" at " + top->gameObject()->name() + "/" +
                                  PathUnder(top, text->transform()));
        }
    }
    std::vector<std::string> PassingFaults() const { return {passingFaults.begin(), passingFaults.end()}; }

    // ---- the contact sheet ----

    static void Frame(Picture& p, const Box& b, int thickness) {
        auto put = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= p.width || y >= p.height) return;
            std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
            px[0] = 255, px[1] = 0, px[2] = 0, px[3] = 255;
        };
        const int x0 = static_cast<int>(b.x0), y0 = static_cast<int>(b.y0);
        const int x1 = static_cast<int>(b.x1), y1 = static_cast<int>(b.y1);
        for (int t = 0; t < thickness; ++t) {
            for (int x = x0 - t; x <= x1 + t; ++x)
                put(x, y0 - t), put(x, y1 + t);
            for (int y = y0 - t; y <= y1 + t; ++y)
                put(x0 - t, y), put(x1 + t, y);
        }
    }

    static void SavePicture(const Picture& picture, const fs::path& file) {
        fs::create_directories(file.parent_path());
        const auto png = Motor::Texture2D("shot", picture.width, picture.height, picture.rgba).EncodePng();
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }

    // The folder of a round's contact sheet: the one the variable names, else one of that name in the
    // temporary folder, or its sub-folder of that round (the rounds of one run side by side); emptied for
    // the round.
    static fs::path SheetFolder(const char* variable, const std::string& fallback,
                                const std::string& round = {}) {
        const char* named = std::getenv(variable);
        fs::path folder =
            named != nullptr && *named != '\0' ? fs::path(named) : fs::temp_directory_path() / fallback;
        if (!round.empty()) folder /= round;
        fs::remove_all(folder);
        return folder;
    }

    // The round's end: its sheet is written, and a passing round's removed unless the keep variable is "1".
    void FinishSheet(const fs::path& folder, const char* keepVariable) const {
        WriteSheet(folder);
        const char* keep = std::getenv(keepVariable);
        if (!::testing::Test::HasFailure() && (keep == nullptr || std::string_view(keep) != "1"))
            fs::remove_all(folder);
        else
            std::cout << "contact sheet: " << (folder / "contact-sheet.png") << "\n";
    }

    void WriteSheet(const fs::path& folder) const {
        fs::create_directories(folder);
        constexpr int Columns = 8, Shrink = 2;
        if (reads.empty()) return;
        const int w = reads.front().picture.width / Shrink, h = reads.front().picture.height / Shrink;
        const int rows = static_cast<int>((reads.size() + Columns - 1) / Columns);
        Picture sheet{w * Columns, h * rows, {}};
        sheet.rgba.assign(static_cast<std::size_t>(sheet.width) * sheet.height * 4, 40);
        for (std::size_t i = 0; i < reads.size(); ++i) {
            Picture marked = reads[i].picture;
            for (const Finding& f : reads[i].failures)
                if (f.where.area() > 0) Frame(marked, f.where, 2);
            std::ostringstream name;
            // Numbered to the width of the last, so the pictures sort in the order read.
            const int digits = static_cast<int>(std::to_string(reads.size()).size());
            name << std::setfill('0') << std::setw(std::max(2, digits)) << i + 1 << "-"
                 << (reads[i].shot.empty() ? reads[i].name : reads[i].shot) << ".png";
            SavePicture(marked, folder / name.str());
            const int ox = static_cast<int>(i % Columns) * w, oy = static_cast<int>(i / Columns) * h;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const std::size_t from =
                        (static_cast<std::size_t>(std::min(y * Shrink, marked.height - 1)) * marked.width +
                         std::min(x * Shrink, marked.width - 1)) *
                        4;
                    const std::size_t to = (static_cast<std::size_t>(oy + y) * sheet.width + ox + x) * 4;
                    std::copy_n(&marked.rgba[from], 4, &sheet.rgba[to]);
                }
            // A thin dark line between the pictures.
            for (int y = 0; y < h; ++y)
                std::fill_n(&sheet.rgba[(static_cast<std::size_t>(oy + y) * sheet.width + ox) * 4], 4, 0);
        }
        SavePicture(sheet, folder / "contact-sheet.png");
    }

    // ---- opening ----

    void TapAt(Motor::Vector2 screen) {
        openerTap.reset();
        const Motor::Vector2 at = window->ScreenToWindow(screen);
        window->Post({Motor::WindowEvent::Kind::MouseMove, at});
        window->Post({Motor::WindowEvent::Kind::MouseDown, at});
        window->Post({Motor::WindowEvent::Kind::MouseUp, at});
    }
    // A tap on a part of the control that nothing else covers; false when all of it is covered.
    bool TapOnVisible(Motor::Transform* node) {
        const auto at = UncoveredPointOf(node, {0.5f, 0.3f, 0.7f, 0.15f, 0.85f});
        if (at) {
            TapAt(*at);
            // Its caption: its one worded text, of up to three words (none when it writes more texts).
            std::string words;
            int texts = 0;
            for (const Motor::Text* text : node->GetComponentsInChildren<Motor::Text>())
                if (text->isActiveAndEnabled() && Worded(Inked(text->VisibleCharacters())))
                    ++texts, words = Trim(Utf8(text->VisibleCharacters()));
            std::stringstream split(words);
            int count = 0;
            for (std::string word; split >> word;)
                ++count;
            if (texts != 1 || count > 3 || NamingWords(words).empty()) words.clear();
            openerTap = OpenerTap{node, words};
        }
        return at.has_value();
    }
    void PressBack() {
        openerTap.reset();
        const int escape = static_cast<int>(Motor::KeyCode::Escape);
        window->Post({Motor::WindowEvent::Kind::KeyDown, {}, 0, 0.0f, escape});
        window->Post({Motor::WindowEvent::Kind::KeyUp, {}, 0, 0.0f, escape});
    }

    // The HUD's tappable controls a player sees, by their paths under the HUD.
    std::vector<std::string> HudControls(Client::UIBaseHUD& hud) const {
        std::vector<std::string> paths;
        for (auto* button : hud.GetComponentsInChildren<Motor::Button>())
            if (button->isActiveAndEnabled() && button->IsInteractable())
                paths.push_back(PathUnder(hud.transform(), button->transform()));
        return paths;
    }

    // The control tapped last on a part nothing covers, with its caption (empty when it has none that may
    // name a screen); none after another tap or the back key, and none before each step of an opening.
    struct OpenerTap {
        Motor::Ref<Motor::Transform> node;
        std::string words;
    };
    std::optional<OpenerTap> openerTap;
    std::vector<Exception> exceptions;
    std::optional<Templates> templates;
    mutable std::map<const Motor::Sprite*, bool> pictured; // by sprite: whether it shows a picture
    mutable std::map<const Motor::Sprite*, bool> flat;     // by sprite: whether it is one flat colour
    std::vector<ScreenRead> reads;
    std::set<std::string> opened;        // the classes of the screens opened and read
    std::vector<std::string> logged;     // the round's warnings, errors and leftover debug lines
    std::set<std::string> passingFaults; // the faults of texts shown for a moment (WatchPassingTexts)
    int passingFrames = 0;
    Motor::Application::ListenerId logListener = 0;
    Motor::SdlWindow* window = nullptr;
};

} // namespace
} // namespace Tarnwick::Skarvo::Testing

/*
 * Resolves three preset ids to table rows and shows them as a shape sprite, its tint and a mark
 * sprite. The binds that take all three ids or a record set Base and Current alike; the single
 * binds move only Current, which lets CheckModified detect a changed choice. Ids are stored as
 * given, even when the row shown is the fallback.
 */
#include "hud/widgets/AllianceFlagPreset.h"

#include <array>
#include <cctype>
#include <string>

#include "app/assets/AssetAssist.h"
#include "data/AllianceFlagPreset.h"
#include "engine/GameObject.h"
#include "model/alliance/AllianceFlagComponent.h"
#include "ui/controls/Image.h"
#include "ui/effects/UIPrefabInstantiator.h"

namespace Tarnwick::Skarvo::Client {

namespace {

using Model::AllianceFlagPresetTrait;

// The table's row for the id, else its first row; none for an empty table.
template <class Map> typename Map::mapped_type RowOrFirst(const Map& rows, int32_t id) {
    if (const auto* found = rows.TryGet(id)) return *found;
    // The loop returns in its first pass; it only fetches the first entry in the table's own
    // iteration order.
    for (const auto& [key, row] : rows)
        return row;
    return nullptr;
}

// Gives 0 to 15, so 'c' and 'C' both give 12. No value makes the whole colour parse fail.
std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

} // namespace

void UIAllianceFlagPreset::Awake() {
    UIMonoObject::Awake();
    Motor::Transform* group = FindChild("Group_Preset", transform());
    if (group != nullptr) {
        // Shape and colour share one image: the first sets its sprite, the second its tint, so
        // neither overwrites the other. Without the group the map stays empty and the binds only
        // store ids.
        Image* flag = FindImage("Flag", group);
        presetImages[AllianceFlagPresetTrait::Shape] = flag;
        presetImages[AllianceFlagPresetTrait::Color] = flag;
        presetImages[AllianceFlagPresetTrait::Mark] = FindImage("Icon", group);
    }
    // Replaces all three ids, so ids bound before Awake are lost.
    Bind(0, 0, 0);
}

// Looks up with find, since this const method must not insert an entry; a trait without one gives
// null, which the binds check.
Image* UIAllianceFlagPreset::PresetImage(AllianceFlagPresetTrait trait) const {
    auto found = presetImages.find(trait);
    return found != presetImages.end() ? found->second.Get() : nullptr;
}

void UIAllianceFlagPreset::Bind(int32_t shape, int32_t color, int32_t mark) {
    shapeID = {shape, shape};
    colorID = {color, color};
    markID = {mark, mark};
    BindShape(shape);
    BindColor(color);
    BindMark(mark);
}

// Without a record the real first ids are stored, not 0. If a table starts at id 101 and has no
// row 0, both would show the same row, but only 101 names it.
void UIAllianceFlagPreset::Bind(const Model::AllianceComponents::AllianceFlagComponent* flag) {
    if (flag != nullptr) {
        Bind(flag->ShapeID(), flag->ColorID(), flag->MarkID());
        return;
    }
    // The ids of the first rows (0 for an empty table).
    auto first = [](const auto& rows) -> int32_t {
        for (const auto& [key, row] : rows)
            return key;
        return 0;
    };
    Bind(first(Model::AllianceFlagPreset::ShapeData()), first(Model::AllianceFlagPreset::ColorData()),
         first(Model::AllianceFlagPreset::MarkData()));
}

void UIAllianceFlagPreset::Bind() {
    BindShape(shapeID.Current);
    BindColor(colorID.Current);
    BindMark(markID.Current);
}

std::shared_ptr<const Motor::Sprite> UIAllianceFlagPreset::ShapeSprite(int32_t id) {
    const auto row = RowOrFirst(Model::AllianceFlagPreset::ShapeData(), id);
    return row ? AssetAssist::LoadSprite(row->Icon()) : nullptr;
}

std::shared_ptr<const Motor::Sprite> UIAllianceFlagPreset::MarkSprite(int32_t id) {
    const auto row = RowOrFirst(Model::AllianceFlagPreset::MarkData(), id);
    return row ? AssetAssist::LoadSprite(row->Icon()) : nullptr;
}

Motor::Color UIAllianceFlagPreset::PresetColor(int32_t id) {
    const auto row = RowOrFirst(Model::AllianceFlagPreset::ColorData(), id);
    if (!row) return emptyColor;
    return TryParseHtmlColor(row->Hex()).value_or(emptyColor);
}

void UIAllianceFlagPreset::BindShape(int32_t id) {
    shapeID.Current = id;
    Image* image = PresetImage(AllianceFlagPresetTrait::Shape);
    if (image == nullptr) return;
    // Without a sprite the image keeps its previous one, although Current already holds the new
    // id.
    if (auto sprite = ShapeSprite(id)) image->SetImage(std::move(sprite));
}

void UIAllianceFlagPreset::BindColor(int32_t id) {
    colorID.Current = id;
    if (Image* image = PresetImage(AllianceFlagPresetTrait::Color)) image->SetColor(PresetColor(id));
}

void UIAllianceFlagPreset::BindMark(int32_t id) {
    markID.Current = id;
    Image* image = PresetImage(AllianceFlagPresetTrait::Mark);
    if (image == nullptr) return;
    if (auto sprite = MarkSprite(id)) image->SetImage(std::move(sprite));
}

// After Bind(1, 2, 3), BindColor(5) makes this true and BindColor(2) makes it false again.
bool UIAllianceFlagPreset::CheckModified() const {
    return shapeID.Current != shapeID.Base || colorID.Current != colorID.Base ||
           markID.Current != markID.Base;
}

// The text is not trimmed, so a leading space rules out both forms. Digits and names may be in
// either case.
std::optional<Motor::Color> UIAllianceFlagPreset::TryParseHtmlColor(std::string_view html) {
    if (html.empty()) return std::nullopt;
    if (html[0] == '#') {
        const std::string_view digits = html.substr(1);
        const std::size_t n = digits.size();
        if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
        const std::size_t width = n <= 4 ? 1 : 2;
        // Alpha starts at 1 and keeps that value when the text has only three channels. The length
        // check above limits the loop to three or four channels, so the index stays inside the
        // array.
        std::array<float, 4> channel{1, 1, 1, 1};
        for (std::size_t i = 0; i * width < n; ++i) {
            int value = 0;
            for (std::size_t k = 0; k < width; ++k) {
                const auto d = HexDigit(digits[i * width + k]);
                if (!d) return std::nullopt;
                value = value * 16 + *d;
            }
            // A single digit stands for itself doubled, and 17 * d equals 16 * d + d: "#F80" gives
            // 255, 136 and 0, the same as "#FF8800".
            if (width == 1) value *= 17;
            channel[i] = static_cast<float>(value) / 255.0f;
        }
        return Motor::Color(channel[0], channel[1], channel[2], channel[3]);
    }
    struct Named {
        std::string_view name;
        Motor::Color color;
    };
    static constexpr std::array<Named, 16> names{{
        {"red", {1, 0, 0, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"blue", {0, 0, 1, 1}},
        {"darkblue", {0, 0, 0.627f, 1}},
        {"lightblue", {0.678f, 0.847f, 0.902f, 1}},
        {"purple", {0.502f, 0, 0.502f, 1}},
        {"yellow", {1, 1, 0, 1}},
        {"lime", {0, 1, 0, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},
        {"silver", {0.753f, 0.753f, 0.753f, 1}},
        {"grey", {0.502f, 0.502f, 0.502f, 1}},
        {"black", {0, 0, 0, 1}},
        {"orange", {1, 0.647f, 0, 1}},
        {"green", {0, 0.502f, 0, 1}},
        {"navy", {0, 0, 0.502f, 1}},
    }};
    std::string lower(html);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& entry : names)
        if (entry.name == lower) return entry.color;
    return std::nullopt;
}

UIAllianceFlagPreset* AttachFlagPreset(Motor::Transform* link) {
    if (link == nullptr) return nullptr;
    Motor::GameObject* emblem = link->gameObject();
    // A placeholder that has no instance leaves the link node itself as the emblem.
    if (auto* placeholder = emblem->GetComponent<UIPrefabInstantiator>())
        if (Motor::GameObject* instance = placeholder->Instance()) emblem = instance;
    // Get-or-add lets a screen attach to the same node again without stacking a second component.
    return emblem->GetOrAddComponent<UIAllianceFlagPreset>();
}

} // namespace Tarnwick::Skarvo::Client

#pragma once

// The alliance emblem: a shape sprite tinted with a colour, and a mark sprite over it, chosen by three
// preset ids from the emblem preset tables (AllianceFlagPreset). Every screen that shows an alliance's flag
// (lists, leaflets, the manage screen, diplomacy rows, mails, reports, rankings) attaches it to its linked
// emblem layout "UI_Prefabs/Common/Alliance_Flag_Item" and binds it with three ids or a flag record. An id
// no table row has shows the table's first row; a colour that does not parse shows as transparent.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "core/scene/UIMonoObject.h"
#include "data/AllianceFlagPresetTrait.h"
#include "engine/Color.h"
#include "engine/Sprite.h"

namespace Tarnwick::Skarvo::Model::AllianceComponents {
class AllianceFlagComponent;
} // namespace Tarnwick::Skarvo::Model::AllianceComponents

namespace Tarnwick::Skarvo::Client {

class Image;

class UIAllianceFlagPreset : public UIMonoObject {
public:
    static constexpr const char* Path = "UI_Prefabs/Common/Alliance_Flag_Item";
    // The tint of a colour that cannot be parsed: white, fully transparent.
    static constexpr Motor::Color emptyColor{1.0f, 1.0f, 1.0f, 0.0f};

    // The id last bound as a whole, and the id shown.
    struct PresetID {
        int32_t Base = 0;
        int32_t Current = 0;
    };

    UIAllianceFlagPreset() = default;
    UIAllianceFlagPreset(const UIAllianceFlagPreset& other) : UIMonoObject(other) {}

    // Finds "Group_Preset/Flag" (shape and colour) and "Group_Preset/Icon" (mark), then Bind(0, 0, 0).
    void Awake() override;

    // The three ids become base and shown ids.
    void Bind(int32_t shapeID, int32_t colorID, int32_t markID);
    // The record's ids; without one the first row of each table.
    void Bind(const Model::AllianceComponents::AllianceFlagComponent* flag);
    // Shows the current ids again; the base ids stay.
    void Bind();
    void BindShape(int32_t id);
    void BindColor(int32_t id);
    void BindMark(int32_t id);
    // Whether a shown id differs from its base id.
    bool CheckModified() const;

    const PresetID& ShapeID() const { return shapeID; }
    const PresetID& ColorID() const { return colorID; }
    const PresetID& MarkID() const { return markID; }
    Image* PresetImage(Model::AllianceFlagPresetTrait trait) const;

    // An HTML colour: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic colour name; none otherwise.
    static std::optional<Motor::Color> TryParseHtmlColor(std::string_view html);
    // The colour of a colour preset, emptyColor when its text does not parse or there is no row.
    static Motor::Color PresetColor(int32_t colorID);
    // The sprite of a shape or mark preset (the first row's for an unknown id); none without rows or art.
    static std::shared_ptr<const Motor::Sprite> ShapeSprite(int32_t shapeID);
    static std::shared_ptr<const Motor::Sprite> MarkSprite(int32_t markID);

private:
    std::map<Model::AllianceFlagPresetTrait, UICache<Image>> presetImages;
    PresetID colorID;
    PresetID shapeID;
    PresetID markID;
};

// The flag emblem of a screen's linked emblem node ("Flag_Link", a placeholder that instantiates the common
// emblem layout): the emblem on the instance, or on the node itself when it holds no placeholder. Null
// without the node.
UIAllianceFlagPreset* AttachFlagPreset(Motor::Transform* link);

} // namespace Tarnwick::Skarvo::Client

#pragma once

#include <cstdint>
#include <string_view>

#include "model/alliance/AllianceComponent.h"

namespace Tarnwick::Skarvo::Model::AllianceComponents {

// An alliance's emblem: the ids of its shape, colour and mark presets (AllianceFlagPreset); 0 means not
// chosen. Held by an alliance, or on its own in an alliance preference record (no alliance then).
class AllianceFlagComponent : public AllianceComponent<AllianceFlagComponent> {
public:
    static constexpr std::string_view TypeName = "AllianceFlagComponent";

    AllianceFlagComponent() = default;
    explicit AllianceFlagComponent(Model::Alliance& owner) : AllianceComponent(owner) {}

    int32_t ShapeID() const { return shapeID; }
    void SetShapeID(int32_t value) { shapeID = value; }
    int32_t ColorID() const { return colorID; }
    void SetColorID(int32_t value) { colorID = value; }
    int32_t MarkID() const { return markID; }
    void SetMarkID(int32_t value) { markID = value; }

    // Every part still 0 becomes the first preset of its kind (0 while that kind has none); chosen parts
    // stay.
    void SetStartingValues();
    // Stores the three ids as given; the tables are not consulted.
    void SetPreset(int32_t shape, int32_t color, int32_t mark);
    // The gold a new preset costs the Master who saves it ("magic.Cost.AlliancePresetFlagChange"): the
    // editor asks it, and the client and the server each take it from their copy of the Master.
    static int32_t PresetChangePrice();

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("shapeID", self.shapeID);
        v("colorID", self.colorID);
        v("markID", self.markID);
    }

    int32_t shapeID = 0;
    int32_t colorID = 0;
    int32_t markID = 0;
};

} // namespace Tarnwick::Skarvo::Model::AllianceComponents

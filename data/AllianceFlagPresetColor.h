#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/BinaryReader.h"
#include "data/TextOrEmpty.h"

namespace Tarnwick::Skarvo::Model {

// An emblem colour preset: the colour that tints the emblem's shape, as an HTML colour text ("#RRGGBB").
class AllianceFlagPresetColor {
public:
    static constexpr std::string_view TypeName = "AllianceFlagPresetColor";

    static std::shared_ptr<AllianceFlagPresetColor> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Hex", self.hex);
    }

    int32_t ID() const { return id; }
    void SetID(int32_t value) { id = value; }
    // The screens parse it.
    TextView Hex() const { return TextOrEmpty(hex); }
    void SetHex(std::string value) { hex = std::move(value); }

    int32_t id = 0;
    TableText hex;
};

} // namespace Tarnwick::Skarvo::Model

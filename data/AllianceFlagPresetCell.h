#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/TextOrEmpty.h"

namespace Tarnwick::Skarvo::Model {

// What the emblem mark and shape presets share: an image, and the cell of the emblem texture atlas
// (9 columns, 6 rows) that shows it on the map.
struct AllianceFlagPresetCell {
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Icon", self.icon);
        v("TexRow", self.texRow);
        v("TexCol", self.texCol);
    }

    int32_t ID() const { return id; }
    void SetID(int32_t value) { id = value; }
    // The image name the emblem widget and the editor's preset list show.
    TextView Icon() const { return TextOrEmpty(icon); }
    void SetIcon(std::string value) { icon = std::move(value); }
    int32_t TexRow() const { return texRow; }
    void SetTexRow(int32_t value) { texRow = value; }
    int32_t TexCol() const { return texCol; }
    void SetTexCol(int32_t value) { texCol = value; }

    int32_t id = 0;
    TableText icon;
    int32_t texRow = 0;
    int32_t texCol = 0;
};

} // namespace Tarnwick::Skarvo::Model

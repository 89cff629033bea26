#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/BinaryReader.h"
#include "data/TextOrEmpty.h"

namespace Tarnwick::Skarvo::Model {

// One line of a building information sheet: a text key (kept as read; the screen translates it) and an
// icon.
class BuildingInfoDescKeySet {
public:
    static constexpr std::string_view TypeName = "BuildingInfoDescKeySet";

    static std::shared_ptr<BuildingInfoDescKeySet> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("TextKey", self.textKey);
        v("Icon", self.icon);
    }

    TextView TextKey() const { return TextOrEmpty(textKey); }
    TextView Icon() const { return TextOrEmpty(icon); }

    TableText textKey;
    TableText icon;
};

} // namespace Tarnwick::Skarvo::Model

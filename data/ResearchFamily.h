#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/TextOrEmpty.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

class Research;

// One research of a tier: its name and image, and its levels (element k is level k + 1). The family's id
// is a levelled id with level 0; the load adds a level-0 row under it.
class ResearchFamily {
public:
    static constexpr std::string_view TypeName = "ResearchFamily";

    static std::shared_ptr<ResearchFamily> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Order", self.order);
        v("ImageKey", self.imageKey);
        v("Name", self.name);
        v("Desc", self.desc);
        v("Research", self.research);
    }

    int32_t ID() const { return id; }
    int32_t Order() const { return order; }
    TextView ImageKey() const { return TextOrEmpty(imageKey); }
    TextView Name() const { return name.Text(); }
    TextView Desc() const { return desc.Text(); }
    // The level rows, level 1 first; absent when the file has no array.
    const std::optional<std::vector<std::shared_ptr<const Model::Research>>>& Research() const {
        return research;
    }

    int32_t id = 0;
    int32_t order = 0;
    TableText imageKey;
    TranslatedText name;
    TranslatedText desc;
    std::optional<std::vector<std::shared_ptr<const Model::Research>>> research;
};

} // namespace Tarnwick::Skarvo::Model

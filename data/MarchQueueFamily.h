#pragma once

// The design table "MarchQueue": per march kind (a family) the icon of its HUD row and, per march status the
// row can show, the description key and the action button. The world HUD's march list reads the loaded
// families (world/marches/UIMarchQueue.h); here are the rows as the file holds them.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"

namespace Tarnwick::Skarvo::Model {

// One status entry of a family: presence byte, MarchStatus, optional Desc (a text key), ButtonType.
class MarchQueueEntry {
public:
    static constexpr std::string_view TypeName = "MarchQueueEntry";

    static std::shared_ptr<MarchQueueEntry> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("MarchStatus", self.marchStatus);
        v("Desc", self.desc);
        v("ButtonType", self.buttonType);
    }

    int32_t marchStatus = 0;
    TableText desc;
    int32_t buttonType = 0;
};

// One row: presence byte, ID (the march kind), optional Icon (a file under "UI_Img/Icon/"), optional
// QueueDetail.
class MarchQueueFamily {
public:
    static constexpr std::string_view TypeName = "MarchQueueFamily";

    static std::shared_ptr<MarchQueueFamily> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Icon", self.icon);
        v("QueueDetail", self.queueDetail);
    }

    int32_t id = 0;
    TableText icon;
    std::optional<std::vector<std::shared_ptr<const MarchQueueEntry>>> queueDetail;
};

// The loaded table: the families of the last load (null rows dropped) and a count of loads, by which a
// reader knows the families changed.
class MarchQueueTable {
public:
    static constexpr std::string_view TypeName = "MarchQueue";

    static void LoadData(std::string_view fileName);
    static const std::vector<std::shared_ptr<const MarchQueueFamily>>& Families();
    // 0 before the first load.
    static std::uint64_t Loads();
};

} // namespace Tarnwick::Skarvo::Model

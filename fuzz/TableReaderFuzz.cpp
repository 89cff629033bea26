// Feeds arbitrary bytes to the design table reader: the first byte picks a row type and whether the rest
// is a gzip file or already inflated content. Every failure must be a clean exception; the sanitizers
// catch reads past the data, overflows and leaks.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <string_view>

#include "data/AbilityTrait.h"
#include "data/Cost.h"
#include "data/Gzip.h"
#include "data/Item.h"
#include "data/LocalComponent.h"
#include "data/Player.h"
#include "data/Reward.h"
#include "data/TableFile.h"
#include "data/TableJson.h"

using namespace Tarnwick::Skarvo::Model;

namespace {

// A row type that is only a nested cost and a reward, to reach both maps from the table level.
struct PriceRow {
    static constexpr std::string_view TypeName = "PriceRow";
    static std::shared_ptr<PriceRow> DeserializeFrom(BinaryReader& reader) {
        return TableCodec::ReadRecord<PriceRow>(reader);
    }
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("Cost", self.cost);
        v("Reward", self.reward);
        v("Buildings", self.buildings);
    }
    std::shared_ptr<const Cost> cost;
    std::shared_ptr<const Reward> reward;
    std::optional<std::vector<int32_t>> buildings;
};

template <class T> void Read(bool gzip, std::span<const uint8_t> bytes) {
    TableRows<T> rows;
    if (gzip) {
        TableFile::Read("Fuzz", bytes, rows);
    } else {
        TableFile::ReadContent("Fuzz", bytes, rows);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const uint8_t selector = data[0];
    const std::span<const uint8_t> bytes(data + 1, size - 1);
    const bool gzip = (selector & 0x80) != 0;
    try {
        switch (selector & 0x07) {
        case 0:
            Read<Item>(gzip, bytes);
            break;
        case 1:
            Read<AbilityTrait>(gzip, bytes);
            break;
        case 2:
            Read<PriceRow>(gzip, bytes);
            break;
        case 3:
            Read<Tarnwick::Skarvo::Localization::LocalComponent>(gzip, bytes);
            break;
        case 4:
            Read<Player>(gzip, bytes);
            break;
        case 5:
            Gzip::Decompress(bytes, 1 << 20);
            break;
        default: {
            // The JSON side of the same rows (JSON resources are untrusted too).
            const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            if (const auto array = TableJson::FindFirstArray(text)) {
                TableJson::RowsFromJson<PriceRow>(TableJson::Parse(*array), TableJson::Names::Lenient);
            }
            break;
        }
        }
    } catch (const std::exception&) {
        // Refused input: the expected outcome for almost every input.
    }
    return 0;
}

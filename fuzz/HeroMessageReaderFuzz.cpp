// Heroes, captives, equipment, rewards and gacha results: the first byte picks the contract.

#include <cstddef>
#include <cstdint>

#include "data/CraftMaterial.h"
#include "data/EquipmentSet.h"
#include "data/Reward.h"
#include "fuzz/CodecFuzzing.h"
#include "model/records/ServerRecords.h"
#include "model/user/Captive.h"
#include "model/user/EquipmentItem.h"
#include "model/user/Hero.h"
#include "net/codec/HeroCodecs.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Net::Fuzzing;

// Decodes the body as one record type and lets RecordRoundTrip compare two successive writes of
// it, not the write with the input. A ProtocolException from the first read ends the run quietly;
// one from the reread escapes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // Without this, data[0] would be read out of bounds and size - 1 would wrap.
    if (size == 0) return 0;
    const std::span<const uint8_t> body(data + 1, size - 1);
    // Byte 9 gives 9 % 7 = 2, an EquipmentItem. Changing the modulus remaps saved inputs.
    switch (data[0] % 7) {
    case 0:
        RecordRoundTrip<Model::Hero>(body);
        break;
    case 1:
        RecordRoundTrip<Model::Captive>(body);
        break;
    case 2:
        RecordRoundTrip<Model::EquipmentItem>(body);
        break;
    case 3:
        RecordRoundTrip<Model::EquipmentSet>(body);
        break;
    case 4:
        RecordRoundTrip<Model::CraftMaterial>(body);
        break;
    case 5:
        RecordRoundTrip<Model::Reward>(body);
        break;
    // Only remainder 6 lands here, such as byte 13.
    default:
        RecordRoundTrip<Model::GachaParameter>(body);
        break;
    }
    return 0;
}

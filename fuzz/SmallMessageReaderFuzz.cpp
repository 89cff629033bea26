// The small shared messages, cards and the enumerations on their own: the first byte picks the contract.

#include <cstddef>
#include <cstdint>

#include "core/ExceptionCode.h"
#include "data/ModifierTrait.h"
#include "data/Resource.h"
#include "fuzz/CodecFuzzing.h"
#include "model/alliance/AllianceFlagComponent.h"
#include "model/user/Card.h"
#include "model/world/Coordinate.h"
#include "net/codec/CardCodecs.h"
#include "net/codec/EnumerationCodecs.h"
#include "net/codec/ErrorCodeCodec.h"
#include "net/codec/SharedMessageCodecs.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Net::Fuzzing;

// Runs one round trip per input, through the helper that fits the selected type: records, plain
// values and enumerations each go through a template of their own. No state is kept here between
// inputs.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // Without a first byte there is nothing to pick with, and size - 1 would wrap to a huge
    // length.
    if (size == 0) return 0;
    const std::span<const uint8_t> body(data + 1, size - 1);
    switch (data[0] % 6) {
    case 0:
        RecordRoundTrip<Model::Resource>(body);
        break;
    case 1:
        RecordRoundTrip<Model::AllianceComponents::AllianceFlagComponent>(body);
        break;
    case 2:
        ValueRoundTrip<Model::World::Coordinate>(body);
        break;
    case 3:
        ValueRoundTrip<MiniGame::FiveCardDraw::Card>(body);
        break;
    case 4:
        EnumRoundTrip<ExceptionCode>(body);
        break;
    // Remainder 5 alone, for example from the byte 11: 11 % 6 = 5.
    default:
        EnumRoundTrip<Model::ModifierTrait>(body);
        break;
    }
    return 0;
}

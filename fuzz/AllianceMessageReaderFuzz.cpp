// The alliance and its components, members, preferences, support requests, diplomacy relations, battle
// logs and march infos: the first byte picks the contract.

#include <cstddef>
#include <cstdint>

#include "fuzz/CodecFuzzing.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceBattleLog.h"
#include "model/alliance/AllianceDiplomacyComponent.h"
#include "model/alliance/AllianceDiplomacyResponse.h"
#include "model/alliance/AllianceGeneralComponent.h"
#include "model/alliance/AllianceMarchInfo.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceMembersParameter.h"
#include "model/alliance/AlliancePreferencesParameter.h"
#include "model/alliance/AllianceResearchComponent.h"
#include "model/alliance/AllianceSupportComponent.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/alliance/AllianceWorldComponent.h"
#include "model/world/HeroAppearance.h"
#include "net/codec/AllianceAggregateCodecs.h"
#include "net/codec/AllianceCodecs.h"
#include "net/codec/AllianceMemberCodecs.h"
#include "net/codec/AllianceParameterCodecs.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Net::Fuzzing;
namespace Components = Model::AllianceComponents;

// Runs one fuzz input through the round trip of a single alliance-related record type. The
// selector byte is taken modulo 14 and stripped, and the rest goes unchanged to RecordRoundTrip,
// instantiated for the chosen type. The function keeps no state between calls, so an input
// reproduces from its bytes alone.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // An empty input has no selector to read, and size - 1 would wrap around to a huge length.
    if (size == 0) return 0;
    // A view into the fuzzer's buffer, not a copy, valid only during this call. A one-byte input
    // gives an empty body, which is still passed on.
    const std::span<const uint8_t> body(data + 1, size - 1);
    // Byte 21 gives 7 and byte 255 gives 3. Changing the modulus or renumbering cases sends saved
    // corpus inputs to other types; a case 14 would be unreachable until the modulus grows.
    switch (data[0] % 14) {
    case 0:
        RecordRoundTrip<Components::AllianceMemberComponent>(body);
        break;
    case 1:
        RecordRoundTrip<Components::AllianceGeneralComponent>(body);
        break;
    case 2:
        RecordRoundTrip<Components::AllianceResearchComponent>(body);
        break;
    case 3:
        RecordRoundTrip<Components::AllianceSupportComponent>(body);
        break;
    case 4:
        RecordRoundTrip<Components::AllianceDiplomacyComponent>(body);
        break;
    case 5:
        RecordRoundTrip<Model::AllianceMembersParameter>(body);
        break;
    case 6:
        RecordRoundTrip<Model::AlliancePreferencesParameter>(body);
        break;
    case 9:
        RecordRoundTrip<Components::AllianceWorldComponent>(body);
        break;
    case 10:
        RecordRoundTrip<Components::AllianceTerritoryComponent>(body);
        break;
    case 11:
        RecordRoundTrip<Model::Alliance>(body);
        break;
    case 12:
        RecordRoundTrip<Model::AllianceMarchInfo>(body);
        break;
    case 13:
        RecordRoundTrip<Model::AllianceBattleLog>(body);
        break;
    // Reached by remainders 7 and 8, which have no case of their own.
    default:
        RecordRoundTrip<Model::World::HeroAppearance>(body);
        break;
    }
    // libFuzzer may keep an input in its corpus on 0; -1 would exclude it.
    return 0;
}

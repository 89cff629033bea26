// The world messages: tiles with their details, area pushes, marches and their appearances and histories,
// rallies, armies, march requests, battle logs and throne records. The first byte picks the contract.

#include <cstddef>
#include <cstdint>

#include "fuzz/CodecFuzzing.h"
#include "model/records/ServerRecords.h"
#include "model/world/AllianceSite.h"
#include "model/world/AreaHistory.h"
#include "model/world/AreaSubscription.h"
#include "model/world/Army.h"
#include "model/world/BattleLog.h"
#include "model/world/ElitePlantationTileDetail.h"
#include "model/world/March.h"
#include "model/world/MarchAppearance.h"
#include "model/world/MarchExtraData.h"
#include "model/world/MarchHistory.h"
#include "model/world/MarchParameter.h"
#include "model/world/MarchResultParameter.h"
#include "model/world/MarchTroopInfo.h"
#include "model/world/ThroneConqueror.h"
#include "model/world/ThronePrivilege.h"
#include "model/world/Tile.h"
#include "model/world/TileBattleInfo.h"
#include "model/world/WarRally.h"
#include "net/codec/BattleLogCodecs.h"
#include "net/codec/ThroneRecordCodecs.h"
#include "net/codec/WorldMarchCodecs.h"
#include "net/codec/WorldTileCodecs.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Net::Fuzzing;
namespace World = Model::World;

// Drives the codecs of the world types, one type per input. The leading byte is reduced modulo 19
// to a branch, and the remaining bytes become the body that RecordRoundTrip gets for that type;
// every branch uses this same helper. The function holds no state, so the order of inputs doesn't
// change which type is read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The size check has to come first: with size 0 the subtraction would wrap around and the span
    // would claim memory past the input.
    const std::span<const uint8_t> body(data + 1, size - 1);
    // The byte 200 gives 200 % 19 = 10, a WarRally. As 256 is no multiple of 19, remainders 0 to 8
    // come from 14 byte values each and the others from 13, a slight tilt towards the earlier
    // cases.
    switch (data[0] % 19) {
    case 0:
        RecordRoundTrip<World::Tile>(body);
        break;
    case 1:
        RecordRoundTrip<World::AreaHistory>(body);
        break;
    case 2:
        RecordRoundTrip<World::TileBattleInfo>(body);
        break;
    case 3:
        RecordRoundTrip<World::AllianceSite>(body);
        break;
    case 4:
        RecordRoundTrip<World::AreaSubscription>(body);
        break;
    case 5:
        RecordRoundTrip<World::TileDetails::ElitePlantationTileDetail>(body);
        break;
    case 6:
        RecordRoundTrip<World::March>(body);
        break;
    case 7:
        RecordRoundTrip<World::MarchAppearance>(body);
        break;
    case 8:
        RecordRoundTrip<World::MarchHistory>(body);
        break;
    case 9:
        RecordRoundTrip<World::MarchTroopInfo>(body);
        break;
    case 10:
        RecordRoundTrip<World::WarRally>(body);
        break;
    case 11:
        RecordRoundTrip<World::Army>(body);
        break;
    case 12:
        RecordRoundTrip<World::MarchParameter>(body);
        break;
    case 13:
        RecordRoundTrip<World::MarchResultParameter>(body);
        break;
    case 14:
        RecordRoundTrip<Model::TreatmentParameter>(body);
        break;
    case 15:
        RecordRoundTrip<World::MarchExtraData>(body);
        break;
    case 16:
        RecordRoundTrip<World::BattleLog>(body);
        break;
    case 17:
        RecordRoundTrip<World::ThronePrivilege>(body);
        break;
    // Takes remainder 18 alone, since 0 to 17 have their own cases. A new type needs both a case
    // and a larger modulus; the modulus alone would send the extra remainders here.
    default:
        RecordRoundTrip<World::ThroneConqueror>(body);
        break;
    }
    // Zero is libFuzzer's ordinary result: a failure shows as a crash or an abort, not through the
    // return value.
    return 0;
}

// Reports, mail and its content, appearances, rankings, alerts and payment records: the first byte picks the
// contract.

#include <cstddef>
#include <cstdint>

#include "data/Gold.h"
#include "fuzz/CodecFuzzing.h"
#include "model/common/UserAppearance.h"
#include "model/records/BattleReport.h"
#include "model/records/Mail.h"
#include "model/records/MailContent.h"
#include "model/records/MarchAlert.h"
#include "model/records/RankingEntity.h"
#include "model/records/ScoutReport.h"
#include "model/records/ServerRecords.h"
#include "model/user/GatheringReport.h"
#include "model/user/PlayerInfo.h"
#include "model/world/BattleResult.h"
#include "net/codec/AlertPaymentCodecs.h"
#include "net/codec/AppearanceCodecs.h"
#include "net/codec/MailCodecs.h"
#include "net/codec/ReportCodecs.h"
#include "net/codec/ScoutCodecs.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Net::Fuzzing;
using namespace Tarnwick::Skarvo::Model::Mails;

// Turns one fuzzer input into one round trip of a single message type. The first byte modulo 20
// selects a branch, and the bytes after it go unchanged to a helper from CodecFuzzing.h,
// instantiated for that branch's type. Nothing is kept here between calls, so a saved input
// reaches the same branch on replay.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // A view into the fuzzer's buffer, not a copy, so it must not outlive this call. A one-byte
    // input gives an empty body, which still goes to the chosen type.
    const std::span<const uint8_t> body(data + 1, size - 1);
    // The byte 45 gives 45 % 20 = 5, a GatheringReport. Renumbering the cases or changing the
    // modulus sends saved inputs to other types.
    switch (data[0] % 20) {
    case 0:
        RecordRoundTrip<BattleReport>(body);
        break;
    case 1:
        RecordRoundTrip<Model::World::BattleResult>(body);
        break;
    case 2:
        RecordRoundTrip<HuntingReport>(body);
        break;
    case 3:
        RecordRoundTrip<DungeonReport>(body);
        break;
    case 4:
        RecordRoundTrip<HellGateReport>(body);
        break;
    case 5:
        RecordRoundTrip<Model::GatheringReport>(body);
        break;
    case 6:
        RecordRoundTrip<CaptiveReturnedMessage>(body);
        break;
    case 7:
        RecordRoundTrip<ScoutReport>(body);
        break;
    case 8:
        RecordRoundTrip<ScoutedReport>(body);
        break;
    case 9:
        RecordRoundTrip<ScoutModifierValue>(body);
        break;
    case 10:
        RecordRoundTrip<MailContent>(body);
        break;
    case 11:
        RecordRoundTrip<Mail>(body);
        break;
    case 12:
        RecordRoundTrip<Model::UserAppearance>(body);
        break;
    case 13:
        RecordRoundTrip<Model::RankingEntity>(body);
        break;
    case 14:
        RecordRoundTrip<Model::MarchAlert>(body);
        break;
    case 15:
        RecordRoundTrip<Model::PaymentParameter>(body);
        break;
    case 16:
        RecordRoundTrip<Model::PaymentPurchaseResponse>(body);
        break;
    case 17:
        RecordRoundTrip<Model::PlayerInfo>(body);
        break;
    case 18:
        RecordRoundTrip<Model::BailListItemInfo>(body);
        break;
    // Reached only by remainder 19, as with the byte 39. A case 19 added above would leave Gold
    // unreached unless the modulus grows too.
    default:
        ValueRoundTrip<Model::Gold>(body);
        break;
    }
    return 0;
}

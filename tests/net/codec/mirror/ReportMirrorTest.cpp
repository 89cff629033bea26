// The report, mail, appearance, alert and payment contracts against the generated code of their .proto
// mirror, over seeded random records built from the field lists: our bytes must parse with the generated
// code with no field left unknown at any depth, and the generated code's own bytes (map keys in order,
// packed lists) must read back through ours into a record whose bytes parse to the same message again.

#include <gtest/gtest.h>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include <random>
#include <string>

#include "net/codec/AlertPaymentContracts.h"
#include "net/codec/AppearanceContracts.h"
#include "net/codec/MailContracts.h"
#include "net/codec/ReportContracts.h"
#include "net/codec/ScoutContracts.h"
#include "net/codec/SkarvoSerializer.h"
#include "tests/net/codec/mirror/MirrorTesting.h"
#include "tests/net/codec/mirror/ReportMirror.pb.h"
#include "tests/net/codec/mirror/SharedMirror.pb.h"

// The nested contracts' field lists, for building random records.
#include "net/codec/AllianceMemberContracts.h"
#include "net/codec/HeroContracts.h"
#include "net/codec/SharedMessageContracts.h"
#include "net/codec/WorldMarchContracts.h"

namespace Tarnwick::Skarvo::Net {
namespace {

namespace mirror = ::skarvo::mirror::report;
using google::protobuf::Message;

// The generated code's bytes with its map entries in key order.
std::string Deterministic(const Message& message) {
    std::string bytes;
    {
        google::protobuf::io::StringOutputStream stream(&bytes);
        google::protobuf::io::CodedOutputStream coded(&stream);
        coded.SetSerializationDeterministic(true);
        message.SerializeToCodedStream(&coded);
    }
    return bytes;
}

template <class T, class Generated> void CrossCheck(uint64_t seed) {
    std::mt19937_64 random(seed);
    for (int round = 0; round < 200; ++round) {
        T record;
        Mirror::FillRandom(record, random);
        const auto ours = SkarvoSerializer::SerializeRecord(record);
        Generated generated;
        ASSERT_TRUE(generated.ParseFromArray(ours.data(), static_cast<int>(ours.size())))
            << Contract<T>::Name;
        const std::string what = std::string(Contract<T>::Name) + " round " + std::to_string(round);
        Mirror::ExpectNoUnknownFields(generated, what);
        Mirror::ExpectReadsBackAlike<T>(generated, Deterministic(generated), what);
        if (testing::Test::HasFailure()) return;
    }
}

TEST(ReportMirrorCrossCheck, Reports) {
    CrossCheck<Model::Mails::BattleReport, mirror::BattleReport>(101);
    CrossCheck<Model::Mails::HuntingReport, mirror::HuntingReport>(102);
    CrossCheck<Model::Mails::DungeonReport, mirror::DungeonReport>(103);
    CrossCheck<Model::Mails::HellGateReport, mirror::HellGateReport>(104);
    CrossCheck<Model::GatheringReport, mirror::GatheringReport>(105);
    CrossCheck<Model::Mails::CaptiveReturnedMessage, mirror::CaptiveReturnedMessage>(106);
}

TEST(ReportMirrorCrossCheck, ScoutReports) {
    CrossCheck<Model::Mails::ScoutReport, mirror::ScoutReport>(111);
    CrossCheck<Model::Mails::ScoutedReport, mirror::ScoutedReport>(112);
    CrossCheck<Model::Mails::ScoutModifierValue, mirror::ScoutModifierValue>(113);
}

TEST(ReportMirrorCrossCheck, MailAndPlayerRecords) {
    CrossCheck<Model::Mails::Mail, mirror::Mail>(121);
    CrossCheck<Model::PlayerInfo, mirror::PlayerInfo>(122);
    CrossCheck<Model::BailListItemInfo, mirror::BailListItemInfo>(123);
    CrossCheck<Model::UserAppearance, ::skarvo::mirror::UserAppearance>(124);
    CrossCheck<Model::RankingEntity, mirror::RankingEntity>(125);
    CrossCheck<Model::HeroExecutionLog, ::skarvo::mirror::HeroExecutionLog>(126);
}

TEST(ReportMirrorCrossCheck, AlertsAndPayment) {
    CrossCheck<Model::MarchAlert, mirror::MarchAlert>(131);
    CrossCheck<Model::PaymentParameter, mirror::PaymentParameter>(132);
    CrossCheck<Model::PaymentPurchaseResponse, mirror::PaymentPurchaseResponse>(133);
}

} // namespace
} // namespace Tarnwick::Skarvo::Net

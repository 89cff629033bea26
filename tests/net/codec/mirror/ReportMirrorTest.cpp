// The report, mail, appearance, alert and payment contracts against the generated code of their .proto
// mirror, over seeded random records built from the field lists: our bytes must parse with the generated
// code with no field left unknown at any depth, and the generated code's own bytes (map keys in order,
// packed lists) must read back through ours into a record whose bytes parse to the same message again.

#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/message.h>
#include <google/protobuf/reflection.h>
#include <google/protobuf/unknown_field_set.h>
#include <google/protobuf/util/message_differencer.h>

#include <limits>
#include <random>
#include <string>

#include "net/codec/AlertPaymentContracts.h"
#include "net/codec/AppearanceContracts.h"
#include "net/codec/MailContracts.h"
#include "net/codec/ReportContracts.h"
#include "net/codec/ScoutContracts.h"
#include "net/codec/SkarvoSerializer.h"
#include "tests/net/codec/CodecTesting.h"
#include "tests/net/codec/mirror/ReportMirror.pb.h"

// The nested contracts' field lists, for building random records.
#include "net/codec/AllianceMemberContracts.h"
#include "net/codec/HeroContracts.h"
#include "net/codec/SharedMessageContracts.h"
#include "net/codec/WorldMarchContracts.h"

namespace Tarnwick::Skarvo::Net {
namespace {

namespace mirror = ::skarvo::mirror::report;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

struct RandomRecord {
    std::mt19937_64& random;
    int depth = 0;

    int64_t Pick(int64_t low, int64_t high) {
        return std::uniform_int_distribution<int64_t>(low, high)(random);
    }

    void Fill(int32_t& value) {
        static constexpr int32_t Edges[] = {
            0, 1, -1, 300, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
        value = Pick(0, 2) == 0 ? Edges[Pick(0, 5)]
                                : static_cast<int32_t>(Pick(std::numeric_limits<int32_t>::min(),
                                                            std::numeric_limits<int32_t>::max()));
    }
    void Fill(int64_t& value) {
        value = Pick(std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
    }
    void Fill(bool& value) { value = Pick(0, 1) == 1; }
    void Fill(std::string& value) {
        value.assign(static_cast<std::size_t>(Pick(0, 9)), static_cast<char>(Pick('a', 'z')));
    }
    void Fill(std::optional<std::string>& value) {
        // A text that the constructor sets stays set (the reader keeps it when the field is absent).
        if (!value && Pick(0, 3) == 0) {
            value.reset();
        } else {
            value.emplace();
            Fill(*value);
        }
    }
    void Fill(DateTime& value) {
        switch (Pick(0, 3)) {
        case 0:
            value = DateTime::MinValue;
            break;
        case 1:
            value = DateTime::MaxValue;
            break;
        case 2:
            value = DateTime(2017, 1, 1).AddSeconds(Pick(0, 100'000'000));
            break;
        default:
            value = DateTime(Pick(1, DateTime::MaxTicks - 1));
            break;
        }
    }
    template <class E>
    requires std::is_enum_v<E>
    void Fill(E& value) {
        for (int tries = 0; tries < 100; ++tries) {
            const auto number = Pick(-1, 300);
            if (EnumWire<E>::Accepts(number)) {
                value = static_cast<E>(number);
                return;
            }
        }
        value = static_cast<E>(0);
    }
    template <ValueContract V> void Fill(V& value) {
        value = V{};
        Contract<V>::Fields(value, *this);
    }
    template <class R> void Fill(std::shared_ptr<R>& value) {
        using Plain = std::remove_const_t<R>;
        if constexpr (Codec::ListTraits<Plain>::IsList || Codec::MapTraits<Plain>::IsMap) {
            auto made = value ? std::make_shared<Plain>(*value) : std::make_shared<Plain>();
            Fill(*made);
            value = std::move(made);
        } else {
            // What the constructor made stays: the reader keeps it too when its field is absent.
            if (!value && (depth > 3 || Pick(0, 2) == 0)) return;
            auto made = value ? std::make_shared<Plain>(*value) : std::make_shared<Plain>();
            ++depth;
            Contract<Plain>::Fields(*made, *this);
            --depth;
            value = std::move(made);
        }
    }
    template <class L>
    requires Codec::ListTraits<L>::IsList void Fill(L& list) {
        const auto count = depth > 3 ? 0 : Pick(0, 3);
        for (int64_t i = 0; i < count; ++i) {
            typename Codec::ListTraits<L>::Element element{};
            Element(element);
            Codec::ListTraits<L>::Append(list, std::move(element));
        }
    }
    template <class M>
    requires Codec::MapTraits<M>::IsMap void Fill(M& map) {
        const auto count = depth > 3 ? 0 : Pick(0, 3);
        for (int64_t i = 0; i < count; ++i) {
            typename Codec::MapTraits<M>::Key key{};
            typename Codec::MapTraits<M>::Value value{};
            Fill(key);
            Element(value);
            if (!map.ContainsKey(key)) map.Add(key, std::move(value));
        }
    }
    // A list element or a map value: a record is never null there.
    template <class E> void Element(E& element) {
        if constexpr (Codec::IsPtrToRecord<E>) {
            element = std::make_shared<typename E::element_type>();
            ++depth;
            Contract<typename E::element_type>::Fields(*element, *this);
            --depth;
        } else {
            Fill(element);
        }
    }
    template <class T> void Fill(Codec::AlwaysWritten<T>& member) { Fill(member.value); }
    template <int32_t N, class M> void operator()(F<N>, M& member) { Fill(member); }
};

// Every field the generated parser met is one of the mirror's, at every depth.
void ExpectNoUnknownFields(const Message& message, const std::string& path) {
    const auto& reflection = *message.GetReflection();
    EXPECT_TRUE(reflection.GetUnknownFields(message).empty()) << path << " has fields the mirror lacks";
    const auto* descriptor = message.GetDescriptor();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor* field = descriptor->field(i);
        if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) continue;
        if (field->is_repeated()) {
            for (int k = 0; k < reflection.FieldSize(message, field); ++k)
                ExpectNoUnknownFields(reflection.GetRepeatedMessage(message, field, k),
                                      path + "." + field->name());
        } else if (reflection.HasField(message, field)) {
            ExpectNoUnknownFields(reflection.GetMessage(message, field), path + "." + field->name());
        }
    }
}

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

template <class T, class Mirror> void CrossCheck(uint64_t seed) {
    std::mt19937_64 random(seed);
    for (int round = 0; round < 200; ++round) {
        T record;
        RandomRecord filler{random};
        Contract<T>::Fields(record, filler);
        const auto ours = SkarvoSerializer::SerializeRecord(record);
        Mirror generated;
        ASSERT_TRUE(generated.ParseFromArray(ours.data(), static_cast<int>(ours.size())))
            << Contract<T>::Name;
        ExpectNoUnknownFields(generated, Contract<T>::Name);
        const std::string theirs = Deterministic(generated);
        const auto back = SkarvoSerializer::DeserializeRecord<T>(
            std::span(reinterpret_cast<const uint8_t*>(theirs.data()), theirs.size()));
        // Insertion-ordered maps may come back in key order; the generated code compares them as maps.
        const auto again = SkarvoSerializer::SerializeRecord(*back);
        Mirror reread;
        ASSERT_TRUE(reread.ParseFromArray(again.data(), static_cast<int>(again.size())));
        ASSERT_TRUE(google::protobuf::util::MessageDifferencer::Equals(generated, reread))
            << Contract<T>::Name << " round " << round << "\n"
            << Testing::ToHex(ours) << "\n"
            << Testing::ToHex(again);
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
    CrossCheck<Model::UserAppearance, mirror::UserAppearance>(124);
    CrossCheck<Model::RankingEntity, mirror::RankingEntity>(125);
    CrossCheck<Model::HeroExecutionLog, mirror::HeroExecutionLog>(126);
}

TEST(ReportMirrorCrossCheck, AlertsAndPayment) {
    CrossCheck<Model::MarchAlert, mirror::MarchAlert>(131);
    CrossCheck<Model::PaymentParameter, mirror::PaymentParameter>(132);
    CrossCheck<Model::PaymentPurchaseResponse, mirror::PaymentPurchaseResponse>(133);
}

} // namespace
} // namespace Tarnwick::Skarvo::Net

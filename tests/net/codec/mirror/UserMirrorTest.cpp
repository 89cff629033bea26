// The login exchange and the player's components against the generated code of their .proto mirror: the
// simpler records over seeded random values field by field, and a whole account both ways (our bytes parse
// with no field unknown to the mirror, and what the generated code writes back reads through ours to the
// same message).

#include <gtest/gtest.h>

#include <google/protobuf/util/message_differencer.h>

#include <string>

#include "net/codec/LoginContracts.h"
#include "net/codec/SkarvoSerializer.h"
#include "tests/net/codec/mirror/MirrorTesting.h"
#include "tests/net/codec/mirror/UserMirror.pb.h"
#include "tests/support/LoginFixture.h"

namespace Tarnwick::Skarvo::Net {
namespace {

namespace mirror = ::skarvo::mirror::user;
namespace UC = Model::UserComponents;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using Mirror::CrossCheck;

// The general and city components preset a level to 1, which a read keeps where the mirror holds 0; they
// are checked with the whole account below.
TEST(UserMirrorCrossCheck, Components) {
    CrossCheck<UC::UserAccountComponent, mirror::UserAccountComponent>(31);
    CrossCheck<UC::UserTalentComponent, mirror::UserTalentComponent>(34);
    CrossCheck<UC::UserBarterComponent, mirror::UserBarterComponent>(35);
    CrossCheck<UC::UserVipComponent, mirror::UserVipComponent>(36);
    CrossCheck<UC::UserPaymentComponent, mirror::UserPaymentComponent>(37);
    CrossCheck<UC::UserMissionComponent, mirror::UserMissionComponent>(38);
    CrossCheck<UC::UserAchievementComponent, mirror::UserAchievementComponent>(39);
    CrossCheck<UC::UserSkinComponent, mirror::UserSkinComponent>(40);
}

TEST(UserMirrorCrossCheck, LoginRecords) {
    CrossCheck<Model::LoginParameter, mirror::LoginParameter>(41);
    CrossCheck<Model::ServerInfo, mirror::ServerInfo>(42);
    CrossCheck<Model::MissionStatus, mirror::MissionStatus>(43);
    CrossCheck<Model::PusherConfig, mirror::PusherConfig>(44);
}

// Every field of the message and of everything nested in it is known to the mirror.
void ExpectNoUnknownFields(const Message& message, const std::string& path) {
    const auto* reflection = message.GetReflection();
    EXPECT_EQ(reflection->GetUnknownFields(message).field_count(), 0) << path;
    std::vector<const FieldDescriptor*> fields;
    reflection->ListFields(message, &fields);
    for (const auto* field : fields) {
        if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) continue;
        if (field->is_repeated()) {
            for (int i = 0; i < reflection->FieldSize(message, field); ++i)
                ExpectNoUnknownFields(reflection->GetRepeatedMessage(message, field, i),
                                      path + "." + field->name());
        } else {
            ExpectNoUnknownFields(reflection->GetMessage(message, field), path + "." + field->name());
        }
    }
}

TEST(UserMirrorCrossCheck, AWholeAccountBothWays) {
    for (uint64_t seed : {1u, 2u, 3u}) {
        const auto login = Testing::MakeLoginFixture(3, seed);
        const auto ours = SkarvoSerializer::SerializeRecord(*login);
        mirror::LoginResult parsed;
        ASSERT_TRUE(parsed.ParseFromArray(ours.data(), static_cast<int>(ours.size())));
        ExpectNoUnknownFields(parsed, "LoginResult");
        EXPECT_EQ(parsed.user().id(), login->User->ID());
        EXPECT_EQ(parsed.user().hero().heroes_size(), login->User->Hero().heroes->Count());
        EXPECT_EQ(parsed.user().world().marches_size(), login->User->World().marches->Count());

        std::string theirs;
        ASSERT_TRUE(parsed.SerializeToString(&theirs));
        const auto back = SkarvoSerializer::DeserializeRecord<Model::LoginResult>(
            std::span(reinterpret_cast<const uint8_t*>(theirs.data()), theirs.size()));
        const auto again = SkarvoSerializer::SerializeRecord(*back);
        mirror::LoginResult reparsed;
        ASSERT_TRUE(reparsed.ParseFromArray(again.data(), static_cast<int>(again.size())));
        std::string difference;
        google::protobuf::util::MessageDifferencer differencer;
        differencer.ReportDifferencesToString(&difference);
        EXPECT_TRUE(differencer.Compare(parsed, reparsed)) << difference;
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Net

// The login exchange and the player's components against the generated code of their .proto mirror: the
// simpler records over seeded random values field by field, and a whole account both ways (our bytes parse
// with no field unknown to the mirror, and what the generated code writes back reads through ours to the
// same message).

#include <gtest/gtest.h>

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

TEST(UserMirrorCrossCheck, AWholeAccountBothWays) {
    for (uint64_t seed : {1u, 2u, 3u}) {
        const auto login = Testing::MakeLoginFixture(3, seed);
        const auto ours = SkarvoSerializer::SerializeRecord(*login);
        mirror::LoginResult parsed;
        ASSERT_TRUE(parsed.ParseFromArray(ours.data(), static_cast<int>(ours.size())));
        Mirror::ExpectNoUnknownFields(parsed, "LoginResult");
        EXPECT_EQ(parsed.user().id(), login->User->ID());
        EXPECT_EQ(parsed.user().hero().heroes_size(), login->User->Hero().heroes->Count());
        EXPECT_EQ(parsed.user().world().marches_size(), login->User->World().marches->Count());

        std::string theirs;
        ASSERT_TRUE(parsed.SerializeToString(&theirs));
        Mirror::ExpectReadsBackAlike<Model::LoginResult>(parsed, theirs, "LoginResult");
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Net

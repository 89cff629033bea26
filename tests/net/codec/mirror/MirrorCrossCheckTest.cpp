// Our writers against the generated code of a .proto mirror, and the generated writer against our readers:
// over seeded random records, every field of the contract's field list must arrive with the same value.
// What protobuf leaves open (bool numbers beyond 0/1, enumeration ranges, repeated map keys) has its own
// cases in the other suites.

#include <gtest/gtest.h>

#include "net/codec/AllianceAggregateContracts.h"
#include "net/codec/AllianceMemberContracts.h"
#include "net/codec/HeroContracts.h"
#include "net/codec/SharedMessageContracts.h"
#include "tests/net/codec/mirror/MirrorTesting.h"

namespace Tarnwick::Skarvo::Net {
namespace {

using Mirror::CrossCheck;

TEST(MirrorCrossCheck, Resource) {
    CrossCheck<Model::Resource, ::skarvo::mirror::Resource>(1);
}
TEST(MirrorCrossCheck, Hero) {
    CrossCheck<Model::Hero, ::skarvo::mirror::Hero>(2);
}
TEST(MirrorCrossCheck, EquipmentItem) {
    CrossCheck<Model::EquipmentItem, ::skarvo::mirror::EquipmentItem>(3);
}
TEST(MirrorCrossCheck, Reward) {
    CrossCheck<Model::Reward, ::skarvo::mirror::Reward>(4);
}
TEST(MirrorCrossCheck, AllianceMember) {
    CrossCheck<Model::AllianceMember, ::skarvo::mirror::AllianceMember>(5);
}
TEST(MirrorCrossCheck, AllianceDiplomacy) {
    CrossCheck<Model::AllianceDiplomacy, ::skarvo::mirror::AllianceDiplomacy>(6);
}
TEST(MirrorCrossCheck, AllianceMembersParameter) {
    CrossCheck<Model::AllianceMembersParameter, ::skarvo::mirror::AllianceMembersParameter>(7);
}

} // namespace
} // namespace Tarnwick::Skarvo::Net

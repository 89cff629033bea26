// The alliance message against the generated code of its .proto mirror: whole alliances with every
// component filled at random, and the world and territory records on their own.

#include <gtest/gtest.h>

#include "net/codec/AllianceAggregateContracts.h"
#include "net/codec/AllianceContracts.h"
#include "net/codec/AllianceMemberContracts.h"
#include "net/codec/AppearanceContracts.h"
#include "net/codec/CityQueueContracts.h"
#include "net/codec/HeroContracts.h"
#include "net/codec/SharedMessageContracts.h"
#include "net/codec/WorldMarchContracts.h"
#include "tests/net/codec/mirror/AllianceMirror.pb.h"
#include "tests/net/codec/mirror/MirrorTesting.h"

namespace Tarnwick::Skarvo::Net {
namespace {

namespace mirror = ::skarvo::mirror::alliance;
using Mirror::CrossCheck;

TEST(AllianceMirrorCrossCheck, Alliance) {
    CrossCheck<Model::Alliance, mirror::Alliance>(21);
}
TEST(AllianceMirrorCrossCheck, WorldComponent) {
    CrossCheck<Model::AllianceComponents::AllianceWorldComponent, mirror::AllianceWorldComponent>(22);
}
TEST(AllianceMirrorCrossCheck, TerritoryComponent) {
    CrossCheck<Model::AllianceComponents::AllianceTerritoryComponent, mirror::AllianceTerritoryComponent>(23);
}
TEST(AllianceMirrorCrossCheck, MarchInfo) {
    CrossCheck<Model::AllianceMarchInfo, mirror::AllianceMarchInfo>(24);
}
TEST(AllianceMirrorCrossCheck, BattleLog) {
    CrossCheck<Model::AllianceBattleLog, mirror::AllianceBattleLog>(25);
}

} // namespace
} // namespace Tarnwick::Skarvo::Net

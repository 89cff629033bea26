// Notices that carry world records: a march is required, a tile may be absent.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "model/world/Coordinate.h"
#include "model/world/March.h"
#include "model/world/Tile.h"
#include "net/codec/SharedMessageCodecs.h"
#include "net/codec/WorldMarchCodecs.h"
#include "net/codec/WorldTileCodecs.h"
#include "net/connection/NoticeHandler.h"

namespace Tarnwick::Skarvo::Model::Net {
namespace {

TEST(WorldNotice, AbsentMarchIsAnErrorAbsentTileIsARemoval) {
    int calls = 0;
    const auto update = NoticeHandler::Make(std::function<void(std::shared_ptr<World::March>)>(
        [&](const std::shared_ptr<World::March>&) { ++calls; }));
    EXPECT_THROW(update.absent[0](), ProtocolException);
    // A present march with an empty body is a fresh march, never null.
    const auto read = std::any_cast<std::shared_ptr<World::March>>(update.parameters[0]({}));
    ASSERT_NE(read, nullptr);
    EXPECT_NE(read->resource, nullptr);

    // "World/InstantReturnMarch": the march is required, its extra data too is a record but may be absent.
    const auto instant = NoticeHandler::Make(
        std::function<void(std::shared_ptr<World::March>, std::shared_ptr<World::MarchExtraData>)>(
            [&](const std::shared_ptr<World::March>&, const std::shared_ptr<World::MarchExtraData>&) {}));
    EXPECT_THROW(instant.absent[0](), ProtocolException);
    EXPECT_EQ(std::any_cast<std::shared_ptr<World::MarchExtraData>>(instant.absent[1]()), nullptr);

    const auto tile =
        NoticeHandler::Make(std::function<void(World::Coordinate, std::shared_ptr<World::Tile>)>(
            [&](World::Coordinate, const std::shared_ptr<World::Tile>&) { ++calls; }));
    EXPECT_EQ(std::any_cast<std::shared_ptr<World::Tile>>(tile.absent[1]()), nullptr);
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::Net

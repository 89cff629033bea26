/*
 * Checks that a server row can be read from bytes and that its table is filled by an explicit
 * load, as the client's table list does not include it.
 */
#include "data/ServerList.h"

#include <gtest/gtest.h>

#include "data/BinaryWriter.h"
#include "data/TableRegistry.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;

TEST(ServerListTest, LoadsOnlyWhenAsked) {
    BinaryWriter writer;
    // The leading 1 says that the row is present; id and name follow in the order in which they
    // are read.
    writer.WriteByte(1);
    writer.WriteInt32(12);
    writer.WriteString("Northreach");
    BinaryReader reader(writer.Bytes());
    const auto row = ServerList::DeserializeFrom(reader);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->ID(), 12);
    EXPECT_EQ(row->ServerName(), "Northreach");

    // The client's table list leaves it out; an explicit load keys the rows by ID.
    for (const auto& entry : TableRegistry::ClientDataFiles())
        EXPECT_NE(entry.loadingType, "ServerList");
    Testing::ScopedMemoryLoader loader;
    auto unnamed = std::make_shared<ServerList>();
    unnamed->id = 3;
    // The row decoded above is reused beside one whose name was never set, which must load as
    // well.
    loader->PutRows<ServerList>("ServerList", {row, unnamed});
    ServerList::LoadData("ServerList");
    EXPECT_EQ(ServerList::Get(12)->ServerName(), "Northreach");
    EXPECT_EQ(ServerList::Get(3)->ServerName(), "");
    EXPECT_FALSE(ServerList::Get(4));
    // The table is static and outlives the loader, so loading an empty list keeps rows 12 and 3
    // from being found by later tests.
    loader->PutRows<ServerList>("ServerList", {});
    ServerList::LoadData("ServerList");
}

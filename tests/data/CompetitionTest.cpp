// The competition rows as the table file lays them out, and what the load refuses.

#include "data/Competition.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/BinaryWriter.h"
#include "data/InvalidDataException.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;

// Builds one row by hand in the binary layout and reads it back. The check that nothing remains
// proves the reader took exactly the fields written, so a field added, dropped or moved in the row
// type has to be mirrored here.
TEST(CompetitionTest, RowsReadInTheirFileOrder) {
    BinaryWriter writer;
    writer.WriteByte(1); // the competition
    for (int32_t v : {31, 2, 5})
        writer.WriteInt32(v); // ID, Sequence, StartingDayOfWeek
    writer.WriteString("Icon_31");
    writer.WriteString(std::nullopt); // Name
    writer.WriteString(std::nullopt); // Desc
    writer.WriteInt32(50);            // MaxRankingEntry before the cool time
    writer.WriteInt32(600);
    // A list is a presence byte, a count and then its entries, each with a presence byte of its
    // own, which is why a single phase starts with 1, 1, 1.
    writer.WriteByte(1); // phases: one
    writer.WriteInt32(1);
    writer.WriteByte(1);
    for (int32_t v : {311, 1})
        writer.WriteInt32(v); // ID, Order
    for (int i = 0; i < 3; ++i)
        writer.WriteString(std::nullopt); // Icon, Name, Desc
    writer.WriteInt32(20);                // MaxRankingEntry before the duration
    writer.WriteInt32(3600);
    writer.WriteByte(1); // conditions: one
    writer.WriteInt32(1);
    writer.WriteByte(1);
    writer.WriteInt32(3111);
    writer.WriteString(std::nullopt);
    for (int32_t v : {4, 25, 7, 10, 3})
        writer.WriteInt32(v); // Order, GoalTrait, Key, Value, Point
    writer.WriteByte(0);      // basic rewards absent
    writer.WriteByte(0);      // phase ranking rewards absent
    writer.WriteByte(0);      // ranking rewards absent

    BinaryReader reader(writer.Bytes());
    const auto row = Competition::DeserializeFrom(reader);
    EXPECT_EQ(reader.Remaining(), 0u);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->ID(), 31);
    EXPECT_EQ(row->Sequence(), 2);
    EXPECT_EQ(row->StartingDayOfWeek(), 5);
    EXPECT_EQ(row->Icon(), "Icon_31");
    EXPECT_EQ(row->MaxRankingEntry(), 50);
    EXPECT_EQ(row->CoolTime(), TimeSpan::FromSeconds(600));
    ASSERT_EQ(row->Phases().size(), 1u);
    const auto& phase = *row->Phases()[0];
    EXPECT_EQ(phase.MaxRankingEntry(), 20);
    // The 3600 written for the phase is in seconds, which makes one hour.
    EXPECT_EQ(phase.Duration(), TimeSpan::FromHours(1));
    ASSERT_EQ(phase.Conditions().size(), 1u);
    EXPECT_EQ(phase.Conditions()[0]->Order(), 4);
    EXPECT_EQ(phase.Conditions()[0]->GoalTrait(), GoalTrait::PlayCardGame);
    EXPECT_EQ(phase.Conditions()[0]->Point(), 3);
    // A list written as absent comes back from the accessor as an empty one.
    EXPECT_TRUE(phase.BasicRewards().empty());
    EXPECT_TRUE(row->RankingRewards().empty());
}

TEST(CompetitionTest, ARowWithoutPhasesOrWithAnAbsentEntryIsRefused) {
    Testing::ScopedMemoryLoader loader;
    auto good = std::make_shared<Competition>();
    good->id = 1;
    // The phase is left at its defaults and the row still loads, so one entry in the phase list is
    // enough.
    good->phases = Competition::PhaseList{std::make_shared<CompetitionPhase>()};
    loader->PutRows<Competition>("Competition", {good});
    Competition::LoadData("Competition");
    ASSERT_TRUE(Competition::Get(1));

    auto bare = std::make_shared<Competition>();
    bare->id = 2;
    auto holed = std::make_shared<Competition>();
    holed->id = 3;
    auto phase = std::make_shared<CompetitionPhase>();
    // The null sits two levels down, in the conditions of a phase, so checking the row's own phase
    // list would not find it.
    phase->conditions = CompetitionPhase::ConditionList{nullptr};
    holed->phases = Competition::PhaseList{phase};
    // Each refused table holds only the bad row, so finding ID 1 afterwards can only come from the
    // table loaded earlier.
    for (const auto& row : {bare, holed}) {
        loader->PutRows<Competition>("Competition", {row});
        EXPECT_THROW(Competition::LoadData("Competition"), InvalidDataException) << row->id;
        // The previous table stays.
        EXPECT_TRUE(Competition::Get(1));
        EXPECT_FALSE(Competition::Get(row->id));
    }
    // An empty table is accepted, and loading it drops row 1 from the static table before other
    // tests run.
    loader->PutRows<Competition>("Competition", {});
    Competition::LoadData("Competition");
}

/*
 * Checks a record of four optional maps and the text form of the mail categories. The record is
 * read both by member and through its static field visitor, so the starting state and the visiting
 * order are both pinned, and the categories are converted to text and back.
 */
#include "model/records/ProtobufDummy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/StandardExceptions.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Model::Mails::MailCategory;

namespace {

// Collects the names a field list visits, in order.
struct NameCollector {
    std::vector<std::string> names;
    // The member itself is ignored, so one template accepts maps of different types.
    template <class M> void operator()(const char* name, M&) { names.emplace_back(name); }
};

} // namespace

TEST(ProtobufDummyTest, FourMapsInMessageOrderAllStartingAbsent) {
    ProtobufDummy dummy;
    EXPECT_EQ(dummy.dic1, nullptr);
    EXPECT_EQ(dummy.dic2, nullptr);
    EXPECT_EQ(dummy.dic3, nullptr);
    EXPECT_EQ(dummy.dic4, nullptr);

    NameCollector collector;
    ProtobufDummy::Fields(dummy, collector);
    EXPECT_EQ(collector.names, (std::vector<std::string>{"dic1", "dic2", "dic3", "dic4"}));
}

TEST(ProtobufDummyTest, AMadeMapKeepsArrivalOrderAndRefusesARepeatedKey) {
    ProtobufDummy dummy;
    dummy.dic3 = std::make_shared<ProtobufDummy::MailCountMap>();
    dummy.dic3->Add(MailCategory::System, 2);
    dummy.dic3->Add(MailCategory::Battle, 5);
    // The refused call must leave the map as it was: System still comes first below, with its
    // count of 2 and not 9.
    EXPECT_THROW(dummy.dic3->Add(MailCategory::System, 9), ArgumentException);

    std::vector<MailCategory> order;
    for (const auto& [category, count] : *dummy.dic3)
        order.push_back(category);
    EXPECT_EQ(order, (std::vector<MailCategory>{MailCategory::System, MailCategory::Battle}));
    EXPECT_EQ((*dummy.dic3)[MailCategory::System], 2);
}

TEST(MailCategoryTest, NamesRoundTripAndAnUndefinedValuePrintsItsNumber) {
    const char* names[] = {"Unread",   "Battle", "Scout",   "Hunt",  "Dungeon",
                           "Alliance", "Event",  "Message", "System"};
    // The value doubles as the index into the names, so that list has to follow the numeric order
    // of the enumeration: 1 must give Battle both ways.
    for (int32_t value = 0; value <= 8; ++value) {
        const auto category = static_cast<MailCategory>(value);
        EXPECT_EQ(Mails::ToString(category), names[value]);
        EXPECT_EQ(Mails::ParseMailCategory(names[value]), category);
    }
    EXPECT_EQ(Mails::ToString(static_cast<MailCategory>(9)), "9");
    // Parsing is case-sensitive, and an unknown name gives an empty optional, not an exception.
    EXPECT_EQ(Mails::ParseMailCategory("system"), std::nullopt);
}

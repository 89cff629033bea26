/*
 * Pins down the life of an alliance gift, from receipt through opening to its deletion time. The
 * fixture sets both spans as constants, and a gift counts its times from the moment it was
 * received. Adding an item is what opens a gift, and that also ends its openable time. A
 * default-built gift starts at the latest date, where adding the spans must not overflow.
 */
#include "model/user/AllianceGift.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/DateTime.h"
#include "data/MagicValue.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model {
namespace {

constexpr int32_t Expire = 3600;
constexpr int32_t Delete = 7200;

class AllianceGiftTest : public ::testing::Test {
protected:
    Testing::ScopedConstants constants{{{std::string(AllianceGift::GiftExpireKey), Expire},
                                        {std::string(AllianceGift::GiftDeleteKey), Delete}}};
    DateTime received = Testing::UserBuilder::DefaultNow();
};

TEST_F(AllianceGiftTest, OpenableUntilTheExpireTimeAndDeletedAfterBothSpans) {
    AllianceGift gift(1850012, received);
    EXPECT_EQ(gift.GachaID(), 1850012);
    EXPECT_EQ(gift.ExpireTime(), received.AddSeconds(Expire));
    // The delete span starts when the expire span ends: 3600 + 7200 = 10800 seconds after receipt.
    EXPECT_EQ(gift.DeleteTime(), received.AddSeconds(Expire + Delete));
    // The limit is exclusive: openable at second 3599, no longer at second 3600.
    EXPECT_TRUE(gift.IsOpenable(received.AddSeconds(Expire - 1)));
    EXPECT_FALSE(gift.IsOpenable(received.AddSeconds(Expire)));
}

TEST_F(AllianceGiftTest, AddingItemsOpensTheGiftAndSumsRepeatedItems) {
    AllianceGift gift(7, received);
    EXPECT_FALSE(gift.IsOpen()); // the map is absent until the first item
    EXPECT_EQ(gift.openedItems, nullptr);

    gift.AddItem(1500001, 2);
    gift.AddItem(1500001, 3);
    EXPECT_TRUE(gift.IsOpen());
    ASSERT_EQ(gift.OpendItems().Count(), 1);
    EXPECT_EQ(gift.OpendItems()[1500001], 5);
    // An open gift is never openable, however early.
    EXPECT_FALSE(gift.IsOpenable(received));
}

TEST_F(AllianceGiftTest, CodecPlaceholderHasAnEmptyMapAndDoesNotOverflowItsTimes) {
    AllianceGift gift;
    EXPECT_EQ(gift.GachaID(), 0);
    EXPECT_EQ(gift.ReceiveTime(), DateTime::MaxValue);
    ASSERT_NE(gift.openedItems, nullptr);
    EXPECT_FALSE(gift.IsOpen()); // present but empty
    EXPECT_EQ(gift.ExpireTime(), DateTime::MaxValue);
    EXPECT_EQ(gift.DeleteTime(), DateTime::MaxValue);
}

} // namespace
} // namespace Tarnwick::Skarvo::Model

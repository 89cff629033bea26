/*
 * Loads two in-app products from memory and checks that lookup by product id is exact, that load
 * order survives, and that a table with a repeated product id leaves the earlier one in force.
 */
#include "data/IAP.h"

#include <gtest/gtest.h>

#include "core/StandardExceptions.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

namespace {

std::shared_ptr<IAP> Product(int32_t id, std::string pid, int64_t micros) {
    auto row = std::make_shared<IAP>();
    row->id = id;
    row->pid = std::move(pid);
    row->name = "Product " + std::to_string(id);
    row->defaultLocalizedPrice = "$0.99";
    row->defaultCurrencyCode = "USD";
    row->defaultAmountMicros = micros;
    return row;
}

} // namespace

TEST(IAPTest, ProductsByExactProductId) {
    ScopedMemoryLoader loader;
    // Id 2 is put before id 1, so a table sorted by id would fail the check of the first element
    // below.
    loader->PutRows<IAP>("IAP",
                         {Product(2, "skarvo.gold.small", 990000), Product(1, "skarvo.gold.large", 9990000)});
    IAP::LoadData("IAP");

    EXPECT_EQ(IAP::GetByPID("skarvo.gold.large")->ID(), 1);
    EXPECT_EQ(IAP::GetByPID("skarvo.gold.small")->DefaultAmountMicros(), 990000);
    // Another letter case, a mere prefix and an empty string all give an empty result, not a near
    // match or an exception.
    EXPECT_FALSE(IAP::GetByPID("skarvo.gold.SMALL"));
    EXPECT_FALSE(IAP::GetByPID("skarvo.gold"));
    EXPECT_FALSE(IAP::GetByPID(""));
    // Load order is kept for the billing bridge.
    ASSERT_EQ(IAP::All().size(), 2u);
    EXPECT_EQ(IAP::All()[0]->PID(), "skarvo.gold.small");

    // Two rows with one product id fail the load and leave the previous table.
    loader->PutRows<IAP>("Twice", {Product(3, "skarvo.twice", 1), Product(4, "skarvo.twice", 2)});
    EXPECT_THROW(IAP::LoadData("Twice"), ArgumentException);
    EXPECT_TRUE(IAP::GetByPID("skarvo.gold.large"));
    // Row 3 comes before the repeat, yet it must not be visible: a failed load publishes none of
    // its rows.
    EXPECT_FALSE(IAP::Get(3));
}

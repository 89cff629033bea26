/*
 * Checks the arithmetic on four resource amounts and on gold, which is split into a free and a
 * paid part. Checked changes throw an error code when the result would be negative and leave the
 * amounts as they were. Direct writes to the fields and the operations that return a new resource
 * accept negative amounts. Gold passes its changes to a sink held statically by GoldTrail, so a
 * test that installs one has to remove it again.
 */
#include "data/Resource.h"

#include <gtest/gtest.h>

#include "core/SkarvoException.h"
#include "data/Gold.h"
#include "data/GoldTrail.h"
#include "data/ResourceTypeExtension.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;

namespace {

// Returning normally counts as a failure. Only SkarvoException is caught, so an exception of an
// unrelated type leaves this helper and fails the whole test.
void ExpectCode(ExceptionCode code, const std::function<void()>& action) {
    try {
        action();
        ADD_FAILURE() << "no failure";
    } catch (const SkarvoException& error) {
        EXPECT_EQ(error.Code(), code);
    }
}

// Reads the fields directly in the order food, wood, iron, mana, which all expected lists below
// follow.
std::vector<int32_t> Amounts(const Resource& r) {
    return {r.food, r.wood, r.iron, r.mana};
}

} // namespace

TEST(ResourceTest, RepresentativeTypeAndAvailability) {
    EXPECT_EQ(Resource(0, 0, 5, 2).RepresentativeType(), ResourceType::Iron);
    EXPECT_EQ(Resource(0, 0, 0, 1).RepresentativeType(), ResourceType::Mana);
    EXPECT_EQ(Resource().RepresentativeType(), ResourceType::Invalid);
    EXPECT_TRUE(Resource().IsEmpty());

    const Resource stock(10, 20, 30, 40);
    // Invalid acts like a type with a stock of 0: asking for 0 of it succeeds and asking for 1
    // fails.
    EXPECT_TRUE(stock.Available(ResourceType::Invalid, 0));
    EXPECT_FALSE(stock.Available(ResourceType::Invalid, 1));
    EXPECT_TRUE(stock.Available(ResourceType::Iron, 30));
    EXPECT_FALSE(stock.Available(ResourceType::Iron, 31));
    // A null cost counts as no cost and is therefore available.
    EXPECT_TRUE(stock.Available(std::shared_ptr<const Resource>()));
    EXPECT_TRUE(stock.Available(Resource(10, 20, 30, 40)));
    // One short amount is enough to refuse, here 41 mana against a stock of 40.
    EXPECT_FALSE(stock.Available(Resource(0, 0, 0, 41)));
    EXPECT_EQ(stock.GetValue(ResourceType::Mana), 40);
    // A value outside the enum reads as 0 instead of throwing.
    EXPECT_EQ(stock.GetValue(static_cast<ResourceType>(7)), 0);
}

TEST(ResourceTest, CheckedChangesRefuseNegativeResults) {
    Resource r(5, 0, 0, 0);
    // 5 - 10 would be negative. Food is still 5 afterwards, so the check has to come before the
    // store.
    ExpectCode(ExceptionCode::GeneralInsufficientResource, [&] { r.Decrease(Resource(10, 0, 0, 0)); });
    EXPECT_EQ(r.food, 5);
    ExpectCode(ExceptionCode::GeneralInsufficientResource, [&] { r.SetWood(-1); });
    // An increase may be negative but passes the same check: 5 - 6 gives -1 and is refused.
    ExpectCode(ExceptionCode::GeneralInsufficientResource, [&] { r.Increase(ResourceType::Food, -6); });
    ExpectCode(ExceptionCode::GeneralInsufficientResource, [] { Resource(0, -1, 0, 0); });
    // Wrapping past the 32-bit range is a negative result too.
    Resource full(INT32_MAX, 0, 0, 0);
    ExpectCode(ExceptionCode::GeneralInsufficientResource, [&] { full.Increase(ResourceType::Food, 1); });
    EXPECT_EQ(full.food, INT32_MAX);

    r.Increase(ResourceType::Invalid, -100); // other types: nothing
    r.SetValue(ResourceType::Mana, 9);
    r.Increase(std::shared_ptr<const Resource>());
    r.Decrease(std::shared_ptr<const Resource>());
    EXPECT_EQ(Amounts(r), (std::vector<int32_t>{5, 0, 0, 9}));
}

TEST(ResourceTest, ScaledAndUncheckedArithmetic) {
    Resource r(3, 0, 0, 0);
    // Fractions are dropped: half of 3, 5, 7 and 1 adds 1, 2, 3 and 0, so food goes from 3 to 4.
    r.Increase(std::make_shared<Resource>(3, 5, 7, 1), 0.5f);
    EXPECT_EQ(Amounts(r), (std::vector<int32_t>{4, 2, 3, 0}));

    Resource wood(0, 30, 0, 0);
    // The discount is an amount, not a percentage: 30 - 50 stops at 0 and does not throw. A
    // negative discount is ignored, so it can never add wood.
    wood.DiscountWood(50);
    EXPECT_EQ(wood.wood, 0);
    wood.wood = 30;
    wood.DiscountWood(-10);
    EXPECT_EQ(wood.wood, 30);
    // Subtracting INT32_MIN from 30 would overflow, so the sign has to be tested before the
    // subtraction.
    wood.DiscountWood(INT32_MIN);
    EXPECT_EQ(wood.wood, 30);

    Resource base;
    base.food = 10;
    base.wood = -7; // unchecked stores keep what they are given
    base.iron = 100;
    base.mana = INT32_MAX;
    // A divisor of 0 gives a resource of zeros, not a failure.
    EXPECT_EQ(Amounts(*base.Div(0)), (std::vector<int32_t>{0, 0, 0, 0}));
    // Division cuts towards zero, so -7 / 3 is -2, not -3.
    EXPECT_EQ(Amounts(*base.Div(3)), (std::vector<int32_t>{3, -2, 33, 715827882}));
    // Multiplication comes first: -7 * 3 is -21, and halved that is -10. INT32_MAX * 3 / 2 does
    // not fit in 32 bits and is held at INT32_MAX, so the product needs a wider type.
    EXPECT_EQ(Amounts(*base.MulDiv(3, 2)), (std::vector<int32_t>{15, -10, 150, INT32_MAX}));
    // Wood becomes -7 + 2 = -5 and is kept, where a checked change would refuse it.
    EXPECT_EQ(Amounts(*(base + Resource(1, 2, 3, 0))), (std::vector<int32_t>{11, -5, 103, INT32_MAX}));

    auto copy = base.Clone();
    copy->food = 0;
    EXPECT_EQ(base.food, 10);
}

TEST(ResourceTest, TypeExtension) {
    // Weights of the test environment: 1, 2, 5, 10.
    EXPECT_EQ(Resource(1, 1, 1, 1).TotalWeight(), 18);
    // Invalid falls back to a weight of 1, not 0.
    EXPECT_EQ(ResourceTypeExtension::GetWeight(ResourceType::Invalid), 1);
    EXPECT_EQ(ResourceTypeExtension::GetProtectionModifier(ResourceType::Iron),
              ModifierTrait::ProtectIronValue);
    EXPECT_EQ(ResourceTypeExtension::GetProtectionModifier(ResourceType::Invalid), ModifierTrait::None);
    EXPECT_EQ(ResourceTypeExtension::ToPlantationTrait(ResourceType::Mana), PlantationTrait::Mana);
    EXPECT_EQ(ResourceTypeExtension::ToPlantationTrait(static_cast<ResourceType>(5)),
              PlantationTrait::Invalid);
}

namespace {

// Records what the sink receives for as long as the object lives. The constructor drops events of
// an earlier use, and the destructor uninstalls the sink so that later tests run without one. The
// events are static because the sink lambda captures nothing and could not reach a member of the
// object.
struct Trail {
    static inline std::vector<std::vector<int32_t>> events;
    Trail() {
        events.clear();
        GoldTrail::SetSink([](bool spent, int32_t free, int32_t paid, int32_t tf, int32_t tp) {
            events.push_back({spent ? 1 : 0, free, paid, tf, tp});
        });
    }
    ~Trail() { GoldTrail::SetSink(nullptr); }
};

} // namespace

TEST(GoldTest, FreeGoldIsSpentFirst) {
    struct Case {
        int32_t amount;
        bool ignoreNegative;
        Gold after;
    };
    // Gold is constructed with the paid part first, so Gold(10, 5) holds 5 free. Paying 8 uses
    // those 5 and then 3 of the paid part, leaving (7, 0). With ignoreNegative set, paying 20 out
    // of 15 takes the paid part down to -5.
    for (const Case& c :
         {Case{3, false, Gold(10, 2)}, Case{5, false, Gold(10, 0)}, Case{8, false, Gold(7, 0)},
          Case{15, false, Gold(0, 0)}, Case{20, true, Gold(-5, 0)}, Case{0, false, Gold(10, 5)}}) {
        Gold gold(10, 5);
        gold.Pay(c.amount, c.ignoreNegative);
        EXPECT_EQ(gold, c.after) << c.amount;
    }
    Gold gold(10, 5);
    ExpectCode(ExceptionCode::GeneralInsufficientCash, [&] { gold.Pay(20, false); });
    // ignoreNegative allows a negative balance, not a negative payment, so this is refused even
    // with the flag set.
    ExpectCode(ExceptionCode::GeneralInvalidGoldPay, [&] { gold.Pay(-1, true); });
    ExpectCode(ExceptionCode::GeneralInvalidGoldDeposit, [&] { gold.Deposit(-1, 0); });
    ExpectCode(ExceptionCode::GeneralInvalidGoldDeposit, [&] { gold.Deposit(0, -1); });
    EXPECT_EQ(gold, Gold(10, 5));
    EXPECT_TRUE(gold.Payable(15));
    EXPECT_FALSE(gold.Payable(16));
    // Deposit takes the free amount first, the reverse of the constructor: 1 is added to the free
    // 5 and 2 to the paid 10.
    gold.Deposit(1, 2);
    EXPECT_EQ(gold, Gold(12, 6));
    EXPECT_EQ(gold.Total(), 18);
}

TEST(GoldTest, ReportsToTheGameLogOnlyThroughAnInstalledSink) {
    Gold quiet(1, 1);
    quiet.Pay(1, false); // no sink by default: nothing to see, nothing raised

    Trail trail;
    Gold gold(10, 5);
    gold.Deposit(3, 0);
    gold.Pay(4, false);
    // Only 4 free gold is left at this point, so the payment of 6 splits into 4 free and 2 paid.
    gold.Pay(6, false);
    // Deposits report the amounts added, payments the free part spent first; the totals are after the change.
    EXPECT_EQ(trail.events, (std::vector<std::vector<int32_t>>{
                                {0, 3, 0, 8, 10},
                                {1, 4, 0, 4, 10},
                                {1, 4, 2, 0, 8},
                            }));

    // Replaces the recording sink with one that throws. The exception must not leave Deposit, so a
    // failing log cannot break a change of gold. The destructor of trail removes this sink too.
    GoldTrail::SetSink([](bool, int32_t, int32_t, int32_t, int32_t) { throw std::runtime_error("x"); });
    EXPECT_NO_THROW(gold.Deposit(1, 1));
}

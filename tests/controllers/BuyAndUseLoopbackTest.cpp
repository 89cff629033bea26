// A buy-and-use of more items than are held, over loopback: the held ones are used and each missing one is
// bought at the item's gold price, on the client's copy and on the server's alike; a hostile client that
// skips the client's check is refused by the server for want of the whole price.

#include <gtest/gtest.h>

#include <cstdint>

#include "controllers/ItemController.h"
#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "data/Item.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "net/connection/Routes.h"
#include "tests/controllers/LoopbackLoginFixture.h"
#include "tools/localserver/LocalRouteValues.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::Controller::ItemModifier;
using Tools::RouteValues::Body;

// 1000 food for 20 gold a unit.
constexpr int32_t FoodItem = 1400001;

class BuyAndUseLoopbackTest : public LoopbackLoginFixture {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LogIn("serial-buy-and-use");
    }
    // The same holding on both copies.
    void Hold(int32_t items, int32_t gold) {
        OnBothCopies([&](Model::User& side) {
            auto& inventory = side.Inventory();
            inventory.RemoveItem(FoodItem, inventory.GetItemCount(FoodItem));
            inventory.AddItem(FoodItem, items);
            inventory.PayGold(inventory.Gold(), false, false);
            inventory.DepositGold(gold, 0);
        });
    }
    struct Holding {
        int32_t gold, items, food;
        bool operator==(const Holding&) const = default;
    };
    static Holding Of(const Model::User& user) {
        return {user.Inventory().Gold(), user.Inventory().GetItemCount(FoodItem),
                user.Inventory().Resource().food};
    }
    Holding KeptHolding() {
        return Kept([&] { return Of(*serverPlayer); });
    }
};

TEST_F(BuyAndUseLoopbackTest, TheMissingItemsAreEachBoughtAtTheItemsPriceOnBothCopies) {
    ASSERT_EQ(Model::Item::Get(FoodItem)->Cash(), 20);
    const struct {
        const char* what;
        int32_t held, count, gold;
    } cases[] = {
        {"none held, one bought", 0, 1, 100},
        {"three held, 997 bought", 3, 1000, 20'000},
        {"all held, none bought", 5, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Hold(c.held, c.gold);
        const Holding before = Of(*hub->CurrentUser());
        const std::size_t requests = server->Requests().size();
        hub->Item().BuyAndUse(FoodItem, c.count, 0, ItemModifier::Invalid);
        const Holding expected{before.gold - (c.count - c.held) * 20, 0, before.food + c.count * 1000};
        EXPECT_EQ(Of(*hub->CurrentUser()), expected);
        ASSERT_TRUE(RunUntil([&] {
            return server->Requests().size() > requests && KeptHolding() == expected;
        })) << "the server's copy: gold "
            << KeptHolding().gold << ", food " << KeptHolding().food;
    }
    EXPECT_EQ(errors, 0);
}

// One item's price for a thousand: the client refuses it before sending, and the server refuses the same
// request sent past that check, with nothing changed on either side.
TEST_F(BuyAndUseLoopbackTest, AThousandItemsForOneItemsPriceIsRefused) {
    Hold(0, 20);
    const Holding before = Of(*hub->CurrentUser());
    try {
        hub->Item().BuyAndUse(FoodItem, 1000, 0, ItemModifier::Invalid);
        ADD_FAILURE() << "bought a thousand for one item's price";
    } catch (const SkarvoException& error) {
        EXPECT_EQ(error.Code(), ExceptionCode::GeneralInsufficientCash);
    }
    EXPECT_EQ(Of(*hub->CurrentUser()), before);

    Tools::ReceivedRequest request;
    request.Route = std::string(Routes::Item::BuyAndUse.Name);
    request.Session = server->Requests().back().Session;
    request.Args = {Body(FoodItem), Body(int32_t{1000}), Body(int64_t{0}), Body(int32_t{0})};
    const auto reply = Kept([&] { return server->Handle(request); });
    EXPECT_EQ(reply.What, Tools::ServerReply::Kind::Error);
    EXPECT_EQ(reply.Code, static_cast<int32_t>(ExceptionCode::GeneralInsufficientCash));
    EXPECT_EQ(KeptHolding(), before);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

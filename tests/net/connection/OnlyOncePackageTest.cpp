// The local store's confirmations of package purchases: an only-once package paid twice in the store (the
// store kept both payments while it asked for a restore first) is granted once, its second payment refused
// with PaymentPurchasedPackage and nothing granted; another package sells again and again; a store receipt is
// taken once, and only for the product it was signed for.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/StoreReceipt.h"
#include "core/TimeHelper.h"
#include "data/Package.h"
#include "model/records/LoginParameter.h"
#include "model/records/ServerRecords.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "net/codec/AlertPaymentCodecs.h"
#include "net/codec/LoginContracts.h"
#include "net/connection/Routes.h"
#include "tests/net/connection/LoopbackFixture.h"
#include "tests/support/OnServerThread.h"
#include "tools/localserver/LocalRouteValues.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Tools::RouteValues::Body;

class OnlyOncePackageTest : public LoopbackFixture {
protected:
    void SetUp() override {
        MakeServer({});
        Tools::ReceivedRequest login;
        login.Route = std::string(Routes::Account::Login.Name);
        login.Session = 1;
        login.Args = {Body(std::make_shared<Model::LoginParameter>(
            "buyer", "token-1", 0, Model::ClientMarket::GoogleStore, "14", "US", "en"))};
        ASSERT_TRUE(
            FromServerThread<Tools::ServerReply>(*server, [&] { return server->Handle(login); }).Result);
    }
    // The error code of the confirmation of a store payment of the package with that stamp token.
    int32_t Confirm(int32_t packageID, const std::string& token) {
        Tools::ReceivedRequest request;
        request.Route = std::string(Routes::Payment::PurchasePackage.Name);
        request.Session = 1;
        request.Args = {Body(packageID), Body(TimeHelper::UtcNow().Date()), Body(token)};
        const auto reply =
            FromServerThread<Tools::ServerReply>(*server, [&] { return server->Handle(request); });
        if (!reply.Result) return -1;
        const auto response =
            Model::Net::TopLevel<std::shared_ptr<Model::PaymentPurchaseResponse>>::Read(*reply.Result);
        return response ? response->ErrorCode : -1;
    }
    int32_t Gold() { return server->ReadPlayers().front()->Inventory().Gold(); }
    // The store's receipt of the buyer's payment of the package.
    std::string Receipt(int32_t packageID) {
        return StoreReceipt::Sign(server->StoreKey(), "buyer",
                                  std::string(Model::Package::Get(packageID)->ProductID()));
    }
};

TEST_F(OnlyOncePackageTest, AnOnlyOncePackagePaidTwiceIsGrantedOnceAndEachStampTakenOnce) {
    int32_t onlyOnce = 0, again = 0;
    for (const auto& row : Model::Package::All())
        (row->IsOnlyOne() ? onlyOnce : again) = row->ID();
    ASSERT_TRUE(onlyOnce != 0 && again != 0) << "the sample has an only-once package and another";

    const std::string first = Receipt(onlyOnce);
    EXPECT_EQ(Confirm(onlyOnce, first), 0);
    const int32_t granted = Gold();
    const std::string second = Receipt(onlyOnce);
    EXPECT_EQ(Confirm(onlyOnce, second), 7003);
    EXPECT_EQ(Gold(), granted) << "the refused payment grants nothing";

    const std::string third = Receipt(again);
    EXPECT_EQ(Confirm(again, third), 0);
    EXPECT_EQ(Confirm(again, Receipt(again)), 0);
    // A granted receipt is not taken again, and a receipt pays for its own product only.
    EXPECT_EQ(Confirm(again, third), 7011);
    EXPECT_EQ(Confirm(again, second), 7011);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

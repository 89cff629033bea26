// The local store's confirmations of package purchases: an only-once package paid twice in the store (the
// store kept both payments while it asked for a restore first) is granted once, its second payment refused
// with PaymentPurchasedPackage and nothing granted; another package sells again and again; a stamp token is
// taken once whatever it pays for.

#include <gtest/gtest.h>

#include <memory>
#include <string>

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
        ASSERT_TRUE(server->Handle(login).Result);
    }
    // The error code of the confirmation of a store payment of the package with that stamp token.
    int32_t Confirm(int32_t packageID, const std::string& token) {
        Tools::ReceivedRequest request;
        request.Route = std::string(Routes::Payment::PurchasePackage.Name);
        request.Session = 1;
        request.Args = {Body(packageID), Body(TimeHelper::UtcNow().Date()), Body(token)};
        const auto reply = server->Handle(request);
        if (!reply.Result) return -1;
        const auto response =
            Model::Net::TopLevel<std::shared_ptr<Model::PaymentPurchaseResponse>>::Read(*reply.Result);
        return response ? response->ErrorCode : -1;
    }
    int32_t Gold() { return server->ReadPlayers().front()->Inventory().Gold(); }
};

TEST_F(OnlyOncePackageTest, AnOnlyOncePackagePaidTwiceIsGrantedOnceAndEachStampTakenOnce) {
    int32_t onlyOnce = 0, again = 0;
    for (const auto& row : Model::Package::All())
        (row->IsOnlyOne() ? onlyOnce : again) = row->ID();
    ASSERT_TRUE(onlyOnce != 0 && again != 0) << "the sample has an only-once package and another";

    EXPECT_EQ(Confirm(onlyOnce, "store-payment-0001"), 0);
    const int32_t granted = Gold();
    EXPECT_EQ(Confirm(onlyOnce, "store-payment-0002"), 7003);
    EXPECT_EQ(Gold(), granted) << "the refused payment grants nothing";

    EXPECT_EQ(Confirm(again, "store-payment-0003"), 0);
    EXPECT_EQ(Confirm(again, "store-payment-0004"), 0);
    // The refused payment's stamp was left unused; the granted one's is not taken again.
    EXPECT_EQ(Confirm(again, "store-payment-0002"), 0);
    EXPECT_EQ(Confirm(again, "store-payment-0001"), 7011);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

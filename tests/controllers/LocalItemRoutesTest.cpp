// The local server's item uses read the player model's rule for the job a speed-up shortens, as the client
// does: a shorten-all item goes to the job its use names, a use naming no job or a job with nothing running
// is refused and keeps the item.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "data/Cost.h"
#include "model/records/LoginParameter.h"
#include "model/user/CityQueue.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "net/connection/Routes.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalRouteValues.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Tools::RouteValues::Body;

constexpr int32_t ShortenAll = 1500001; // five minutes off the job the use names
constexpr int32_t Building = 1;         // the castle's key: its upgrade runs

TEST(LocalItemRoutesTest, AShortenAllUseTakesTheJobItNamesAndNothingElse) {
    Tools::LocalGameServer local{Tools::LocalGameServer::Options{}};
    const auto send = [&](std::string_view route, std::vector<Tools::ValueBody> args) {
        Tools::ReceivedRequest request;
        request.Route = std::string(route);
        request.Session = 1;
        request.Args = std::move(args);
        return local.Handle(request);
    };
    send(Routes::Account::Login.Name, {Body(std::make_shared<Model::LoginParameter>("speed-ups"))});
    ASSERT_EQ(local.Players().size(), 1u);
    auto& user = *local.Players().front();
    auto& inventory = user.Inventory();
    inventory.AddItem(ShortenAll, 10);
    auto queue = std::make_shared<Model::CityQueue>(user.ReserveClientObjectID(), Building, user.Time(),
                                                    std::make_shared<Model::Cost>(3600, 0, 0, 0, 0), 0);
    user.City().AddQueue(queue);
    const auto use = [&](int32_t job, int64_t target) {
        send(Routes::Item::UseItem.Name, {Body(ShortenAll), Body(int32_t{1}), Body(target), Body(job)});
        return inventory.GetItemCount(ShortenAll);
    };
    const int32_t before = queue->GetRemainTime(user.Time());

    EXPECT_EQ(use(0, Building), 10) << "no job named";
    EXPECT_EQ(use(8, Building), 10) << "a job past the last";
    EXPECT_EQ(use(2, Building), 10) << "no research runs";
    EXPECT_EQ(queue->GetRemainTime(user.Time()), before);
    EXPECT_EQ(use(7, Building), 9) << "a conversion: taken as done";
    EXPECT_EQ(queue->GetRemainTime(user.Time()), before);
    EXPECT_EQ(use(1, Building), 8) << "the construction";
    EXPECT_EQ(queue->GetRemainTime(user.Time()), before - 300);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

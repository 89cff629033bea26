#include "tools/localserver/LocalPaymentRoutes.h"

#include <algorithm>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "core/SortedDictionary.h"
#include "core/StoreReceipt.h"
#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "data/CityBuff.h"
#include "data/Item.h"
#include "data/Membership.h"
#include "data/MembershipReward.h"
#include "data/Package.h"
#include "data/Resource.h"
#include "data/Reward.h"
#include "data/SpecialDeal.h"
#include "model/records/ServerRecords.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserPaymentComponent.h"
#include "net/codec/AlertPaymentCodecs.h"
#include "net/connection/Routes.h"
#include "net/connection/WireValue.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalKeptItemRoutes.h"
#include "tools/localserver/LocalRouteValues.h"

namespace Tarnwick::Skarvo::Tools {

namespace Wire = Model::Net;

namespace {

using RouteValues::Arg;
using RouteValues::Body;

// A bought package's contents, as the client grants them on the answer: the bonus reward on the first
// purchase, the reward when it holds items, the free gold, and the paid gold.
void GrantPackage(Model::User& player, const Model::Package& package, DateTime now) {
    auto& payment = player.Payment();
    const bool firstTime = !payment.PurchasedPackage(package.ID());
    payment.PurchasePackage(package.ID(), now);
    if (firstTime && package.BonusReward()) player.Inventory().Reward(*package.BonusReward());
    if (package.Reward() && package.Reward()->items) player.Inventory().Reward(*package.Reward());
    player.Inventory().DepositGold(package.Gold().Free(), package.Gold().Paid());
}

// A bought membership's first rewards, as the client grants them on the answer: the paid gold, the free
// gold and the items, of which those marked for use (city buffs) go into use at once and leave the
// inventory; a use the rules refuse stops the uses there, and no item leaves, as on the client.
void GrantMembership(Model::User& player, const Model::Membership& membership) {
    Model::Reward reward;
    SortedDictionary<int32_t, int32_t> consume;
    int32_t paid = 0;
    if (membership.FirstRewards())
        for (const auto& entry : *membership.FirstRewards()) {
            if (!entry) continue;
            paid += entry->Gold().Paid();
            reward.gold += entry->Gold().Free();
            if (entry->ItemCount() <= 0) continue;
            const int32_t* given = reward.items->TryGet(entry->ItemID());
            reward.items->Set(entry->ItemID(), (given ? *given : 0) + entry->ItemCount());
            if (entry->Consume()) {
                const int32_t* held = consume.TryGet(entry->ItemID());
                consume.Set(entry->ItemID(), (held ? *held : 0) + entry->ItemCount());
            }
        }
    player.Inventory().DepositGold(0, paid);
    player.Inventory().Reward(reward);
    if (consume.Count() == 0) return;
    try {
        for (const auto& [itemID, count] : consume) {
            const auto item = Model::Item::Get(itemID);
            if (!item || !Model::CityBuff::Get(item->ModifierTrait())) continue;
            UseCityBuff(player, *item, count, false);
            UseCityBuff(player, *item, count, true);
        }
    } catch (const SkarvoException&) {
        return;
    }
    player.Inventory().Consume(Model::UserComponents::UserInventoryComponent::CountView(
        std::make_shared<SortedDictionary<int32_t, int32_t>>(consume)));
}

// A membership's daily reward, as the client takes it on the answer: its paid and free gold and its reward.
void GrantDailyMembershipReward(Model::User& player, const Model::Membership& membership) {
    const auto reward =
        membership.DailyReward() ? membership.DailyReward()->Clone() : std::make_shared<Model::Reward>();
    if (!reward->resource) reward->resource = std::make_shared<Model::Resource>();
    reward->gold += membership.DailyGold().Free();
    player.Inventory().DepositGold(0, membership.DailyGold().Paid());
    player.Inventory().Reward(*reward);
}

ServerReply Ex(ExceptionCode code) {
    return ServerReply::Error(static_cast<int32_t>(code));
}

// The date the offer carries for every package and membership: today's midnight (UTC).
DateTime OfferDate() {
    return TimeHelper::UtcNow().Date();
}

ServerReply Purchase(int32_t id, DateTime time, int32_t code) {
    auto response = std::make_shared<Model::PaymentPurchaseResponse>();
    response->ID = id;
    response->BuyTime = time;
    response->ErrorCode = code;
    return ServerReply::Value(Body(response));
}

// The local catalogue's sale periods (LocalShopCatalogue): a week each from its start date, one after
// another; an only-once package sells once in each.
const DateTime CatalogueStart(2000, 1, 3);
int64_t SalePeriod(DateTime time) {
    return (time.Ticks() - CatalogueStart.Ticks()) / (7 * TimeSpan::TicksPerDay);
}
bool BoughtThisPeriod(const Model::User& player, const Model::Package& package, DateTime now) {
    const auto bought = player.Payment().Packages();
    const DateTime* last = bought.TryGet(package.ID());
    return last != nullptr && *last >= CatalogueStart && SalePeriod(*last) == SalePeriod(now);
}

// The receipts already paid, shared by every session and kept in the game file: a store purchase pays out
// once, across restarts too. A receipt is paid only when the store signed it for the paying account and
// the product bought (StoreReceipt), so a made-up token pays nothing.
struct Stamps {
    std::mutex mutex;
    std::set<std::string> used;
    uint64_t changes = 0;
    bool Take(const LocalGameServer& server, const ReceivedRequest& request, std::string_view product,
              const std::string& token) {
        const auto account = server.AccountKey(request.Session);
        if (!account || !StoreReceipt::Verify(server.StoreKey(), *account, product, token)) return false;
        std::lock_guard lock(mutex);
        if (!used.insert(token).second) return false;
        ++changes;
        return true;
    }
};

} // namespace

std::string LocalShopCatalogue() {
    nlohmann::json records = nlohmann::json::array();
    for (const auto& row : Model::Package::All())
        records.push_back({{"ID", row->ID()},
                           {"StartDate", "2000-01-03T00:00:00"},
                           {"EndDate", "9000-01-01T00:00:00"},
                           {"SellTime", "7.00:00:00"},
                           {"CoolTime", "00:00:00"},
                           {"IsOnlyOne", row->IsOnlyOne()},
                           {"MinCastleLevel", 0},
                           {"MaxCastleLevel", 999}});
    return records.dump();
}

std::shared_ptr<Model::PaymentParameter> LocalPaymentOffer() {
    auto offer = std::make_shared<Model::PaymentParameter>();
    const DateTime date = OfferDate();
    for (const auto& row : Model::Package::All())
        offer->Packages.Set(row->ID(), date);
    for (const auto& row : Model::Membership::All())
        offer->Memberships.Set(row->ID(), date);
    for (const auto& row : Model::SpecialDeal::All()) {
        if (offer->SpecialDeals.size() >= 4) break;
        if (Model::Item::Get(row->ItemID())) offer->SpecialDeals.push_back(row->ID());
    }
    offer->SpecialDealEndTime = DateTime(date.Ticks() + TimeSpan::TicksPerDay);
    return offer;
}

void InstallPaymentRoutes(LocalGameServer& server) {
    auto stamps = std::make_shared<Stamps>();
    server.KeepPart("payments",
                    {[stamps] {
                         std::lock_guard lock(stamps->mutex);
                         const std::vector<std::string> paid(stamps->used.begin(), stamps->used.end());
                         return KeptRecords{{"paid", Body(paid)}};
                     },
                     [stamps](const KeptRecords& records) -> std::function<void()> {
                         const auto found = records.find("paid");
                         if (found == records.end()) return [] {};
                         auto paid = Wire::TopLevel<std::vector<std::string>>::Read(found->second);
                         return [stamps, paid = std::move(paid)] {
                             std::lock_guard lock(stamps->mutex);
                             stamps->used = std::set<std::string>(paid.begin(), paid.end());
                             ++stamps->changes;
                         };
                     },
                     [stamps] {
                         std::lock_guard lock(stamps->mutex);
                         return stamps->changes;
                     }});
    server.SetRoute(Routes::Payment::GetPackages,
                    [](const ReceivedRequest&) { return ServerReply::Value(Body(LocalPaymentOffer())); });
    // Package and membership confirmations: the arguments are checked first (the offer's date, an
    // only-once package not bought in its sale period yet, a stamp token not seen before); a refusal is
    // answered in the error code and leaves the token unused.
    server.SetRoute(Routes::Payment::PurchasePackage, [&server, stamps](const ReceivedRequest& request) {
        const auto id = Arg<int32_t>(request, 0);
        const auto date = Arg<DateTime>(request, 1);
        const auto token = Arg<std::string>(request, 2);
        const auto player = server.Player(request.UserID);
        if (!id || !date || !token || !player) return Ex(ExceptionCode::General);
        if (!Model::Package::Get(*id)) return Purchase(*id, DateTime(), 7001);
        if (*date != OfferDate()) return Purchase(*id, DateTime(), 7002);
        const auto package = Model::Package::Get(*id);
        const DateTime now = TimeHelper::UtcNow();
        // A second payment of an only-once package in its sale period (paid twice in the store) is refused.
        if (package->IsOnlyOne() && BoughtThisPeriod(*player, *package, now))
            return Purchase(*id, DateTime(), 7003);
        if (!stamps->Take(server, request, std::string_view(package->ProductID()), *token))
            return Purchase(*id, DateTime(), 7011);
        GrantPackage(*player, *package, now);
        return Purchase(*id, now, 0);
    });
    server.SetRoute(Routes::Payment::PurchaseMembership, [&server, stamps](const ReceivedRequest& request) {
        const auto id = Arg<int32_t>(request, 0);
        const auto date = Arg<DateTime>(request, 1);
        const auto token = Arg<std::string>(request, 2);
        const auto player = server.Player(request.UserID);
        if (!id || !date || !token || !player) return Ex(ExceptionCode::General);
        const auto row = Model::Membership::Get(*id);
        if (!row) return Purchase(*id, DateTime(), 7005);
        if (*date != OfferDate()) return Purchase(*id, DateTime(), 7006);
        const DateTime now = TimeHelper::UtcNow();
        if (player->Payment().PurchasedMembership(*id, now)) return Purchase(*id, DateTime(), 7007);
        if (!stamps->Take(server, request, std::string_view(row->ProductID()), *token))
            return Purchase(*id, DateTime(), 7011);
        const DateTime end(now.Ticks() +
                           static_cast<int64_t>(std::max(row->Duration(), 1)) * TimeSpan::TicksPerDay);
        player->Payment().PurchaseMembership(*id, end, now);
        player->SetNow(now);
        GrantMembership(*player, *row);
        return Purchase(*id, end, 0);
    });
    server.SetRoute(Routes::Payment::PurchaseSpecialDeal, [&server](const ReceivedRequest& request) {
        const auto id = Arg<int32_t>(request, 0);
        const auto end = Arg<DateTime>(request, 1);
        const auto player = server.Player(request.UserID);
        if (!id || !end || !player) return Ex(ExceptionCode::General);
        const auto offer = LocalPaymentOffer();
        const auto deal = Model::SpecialDeal::Get(*id);
        const auto item = deal ? Model::Item::Get(deal->ItemID()) : nullptr;
        if (!item || std::find(offer->SpecialDeals.begin(), offer->SpecialDeals.end(), *id) ==
                         offer->SpecialDeals.end())
            return Ex(ExceptionCode::PaymentInvalidSpecialDeal);
        if (*end != offer->SpecialDealEndTime) return Ex(ExceptionCode::PaymentExpiredSpecialDeal);
        auto& payment = player->Payment();
        if (payment.PurchasedSpecialDeal(*id, offer->SpecialDealEndTime))
            return Ex(ExceptionCode::PaymentAlreadyPurchasedSpecialDeal);
        if (!payment.PurchasbleSpecialDeal(TimeHelper::UtcNow())) return Ex(ExceptionCode::Payment);
        // The same price as the client's: ItemCount x (Cash - Cash x DiscountRate / 1000).
        const int64_t price = static_cast<int64_t>(deal->ItemCount()) *
                              (item->Cash() - int64_t{item->Cash()} * deal->DiscountRate() / 1000);
        if (price < 0 || price > player->Inventory().Gold())
            return Ex(ExceptionCode::GeneralInsufficientCash);
        player->Inventory().PayGold(static_cast<int32_t>(price), false, false);
        player->Inventory().AddItem(item->ID(), deal->ItemCount());
        payment.PurchaseSpecialDeal(*id, offer->SpecialDealEndTime);
        return ServerReply::Value(Body(offer->SpecialDealEndTime));
    });
    server.SetRoute(Routes::Payment::RewardMembership, [&server](const ReceivedRequest& request) {
        const auto player = server.Player(request.UserID);
        const DateTime now = TimeHelper::UtcNow();
        if (player) {
            std::vector<int32_t> ids;
            for (const auto& [id, endTime] : player->Payment().Memberships())
                ids.push_back(id);
            for (int32_t id : ids) {
                const auto row = Model::Membership::Get(id);
                if (!row || !player->Payment().RewardableMembership(id, now)) continue;
                GrantDailyMembershipReward(*player, *row);
                player->Payment().MarkMembershipReward(id, now);
            }
        }
        return ServerReply::Value(Body(now));
    });
}

} // namespace Tarnwick::Skarvo::Tools

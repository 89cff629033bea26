/*
 * Registers handlers that raise, reset or remove parts of a player's state. Those that touch a
 * single player go through On, which looks the player up, runs the change and turns a thrown
 * refusal into a log line. Adding gold, currency, resources or items first passes Fits, while a
 * reset reads what is held and takes away exactly that amount. The territory cost handler is
 * registered directly, because it works on an alliance it reaches through the callback handed to
 * InstallQaRoutes. It compares the next level's cost with what is already prepared, donates the
 * difference and tells the members after each step.
 */
#include "tools/localserver/LocalQaRoutes.h"

#if SKARVO_DEVELOPER_BUILD

#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <optional>

#include "core/Logger.h"
#include "data/AllianceBuilding.h"
#include "data/Building.h"
#include "data/Cost.h"
#include "data/Item.h"
#include "data/ItemCurrencyTrait.h"
#include "data/Resource.h"
#include "data/ResourceType.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/user/User.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserQuestComponent.h"
#include "net/connection/Routes.h"
#include "net/connection/WireValue.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalRouteValues.h"

namespace Tarnwick::Skarvo::Tools {

namespace {

using Model::ResourceType;
using RouteValues::Arg;

// Requires a positive amount and a sum that stays below the int32_t maximum. With 2,147,483,640
// held, an amount of 6 fits (2,147,483,640 < 2,147,483,641), while 7 does not, as it would reach
// the maximum itself. The comparison is done in 64 bits, and a zero or negative amount ends the
// test before it.
bool Fits(int32_t held, int32_t amount) {
    return amount > 0 &&
           static_cast<int64_t>(held) < static_cast<int64_t>(std::numeric_limits<int32_t>::max()) - amount;
}

// A route that changes the session's player; a request without a player, or one the model refuses, changes
// nothing.
template <class Signature, class F>
void On(LocalGameServer& server, const Model::Net::Route<Signature>& route, F change) {
    // The handler outlives this call, so it keeps its own copies of the change and of the route's
    // name. The server is held by reference and must still exist whenever the handler runs.
    server.SetRoute(route, [&server, change, name = std::string(route.Name)](const ReceivedRequest& request) {
        if (const auto player = server.Player(request.UserID)) {
            try {
                change(*player, request);
            } catch (const std::exception& error) {
                // The refusal goes no further than the log: the exception is swallowed here and
                // the request still ends in the same None reply as a successful one.
                Logger::Warning("Local qa request {0} refused: {1}",
                                {FormatArg(name), FormatArg(std::string(error.what()))});
            }
        }
        return ServerReply::None();
    });
}

} // namespace

void InstallQaRoutes(LocalGameServer& server, AllianceOfMember alliances) {
    On(server, Routes::Qa::AddCash, [](Model::User& user, const ReceivedRequest& request) {
        // A missing or unreadable amount becomes 0, which Fits turns down, so such a request adds
        // nothing.
        const int32_t amount = Arg<int32_t>(request, 0).value_or(0);
        if (Fits(user.Inventory().Gold(), amount)) user.Inventory().DepositGold(amount, 0);
    });
    On(server, Routes::Qa::ResetCash, [](Model::User& user, const ReceivedRequest&) {
        // Pays out the whole balance, so the amount is by construction never more than what is
        // held.
        user.Inventory().PayGold(user.Inventory().Gold(), false, false);
    });
    On(server, Routes::Qa::AddCurrency, [](Model::User& user, const ReceivedRequest& request) {
        const auto value = Arg<int32_t>(request, 0);
        // The optional keeps a missing argument apart from the number 0, which is cast like other
        // numbers. Defaulting to 0 here would make a broken request act on whatever currency has
        // that value.
        std::optional<Model::ItemCurrencyTrait> trait;
        if (value) trait = static_cast<Model::ItemCurrencyTrait>(*value);
        const int32_t amount = Arg<int32_t>(request, 1).value_or(0);
        if (trait && Fits(user.Inventory().GetSubCurrency(*trait), amount))
            user.Inventory().AddSubCurrency(*trait, amount);
    });
    On(server, Routes::Qa::ResetCurrency, [](Model::User& user, const ReceivedRequest& request) {
        const auto value = Arg<int32_t>(request, 0);
        std::optional<Model::ItemCurrencyTrait> trait;
        if (value) trait = static_cast<Model::ItemCurrencyTrait>(*value);
        // A currency is held as an item, so the reset needs the item that carries it. A missing
        // argument or a currency without an item stops at the check below, which also makes the
        // later use of *trait valid.
        const auto item = trait ? Model::Item::GetCurrency(*trait) : nullptr;
        if (!item) return;
        const int32_t held = user.Inventory().GetSubCurrency(*trait);
        // Nothing held means nothing to remove, so RemoveItem is called only with a positive
        // count.
        if (held > 0) user.Inventory().RemoveItem(item->ID(), held);
    });
    On(server, Routes::Qa::AddResource, [](Model::User& user, const ReceivedRequest& request) {
        const auto value = Arg<int32_t>(request, 0);
        std::optional<Model::ResourceType> type;
        if (value) type = static_cast<Model::ResourceType>(*value);
        const int32_t amount = Arg<int32_t>(request, 1).value_or(0);
        // The resource type has to be present before it is dereferenced for the held amount, so
        // the order of the two conditions matters.
        if (type && Fits(user.Inventory().Resource().GetValue(*type), amount))
            user.Inventory().IncreaseResource(*type, amount);
    });
    On(server, Routes::Qa::ResetResource, [](Model::User& user, const ReceivedRequest& request) {
        const auto value = Arg<int32_t>(request, 0);
        std::optional<Model::ResourceType> type;
        if (value) type = static_cast<Model::ResourceType>(*value);
        if (!type) return;
        const int32_t held = user.Inventory().Resource().GetValue(*type);
        // Resources are taken away by a negative increase: 500 held becomes an increase of -500.
        // As held is above zero here, the negation cannot overflow.
        if (held > 0) user.Inventory().IncreaseResource(*type, -held);
    });
    On(server, Routes::Qa::RemoveShield,
       [](Model::User& user, const ReceivedRequest&) { user.Buff().RemoveShield(); });
    On(server, Routes::Qa::RemoveAllBuffs,
       [](Model::User& user, const ReceivedRequest&) { user.Buff().RemoveAll(); });
    On(server, Routes::Qa::QuestResetDailyResetTime,
       [](Model::User& user, const ReceivedRequest&) { user.Quest().ResetDailyResetTime(); });
    On(server, Routes::Qa::UpgradeBuilding, [](Model::User& user, const ReceivedRequest& request) {
        const auto key = Arg<int32_t>(request, 0);
        // A level the city's rules allow (one there is, its requirements held), as the panel reckons it.
        if (key && user.City().CanRaise(*key)) user.City().Upgrade(*key);
    });
    On(server, Routes::Qa::AddItem, [](Model::User& user, const ReceivedRequest& request) {
        const auto id = Arg<int32_t>(request, 0);
        const int32_t count = Arg<int32_t>(request, 1).value_or(0);
        // The item must exist in the tables before its count is looked up and the item is added.
        // The missing count defaults to 0 and is refused by Fits.
        if (id && Model::Item::Exist(*id) && Fits(user.Inventory().GetItemCount(*id), count))
            user.Inventory().AddItem(*id, count);
    });
    // The Master's full cost of the next level of a territory building: what is still missing of each
    // resource and item is donated by the territory's rule (a resource's remainder at once, an item one at
    // a time), and every member, the Master too, hears each part as a member's donation.
    server.SetRoute(Routes::Qa::AllianceFullPreparedCost, [&server,
                                                           alliances](const ReceivedRequest& request) {
        const int32_t family = Arg<int32_t>(request, 0).value_or(0);
        if (!alliances) return ServerReply::None();
        // The callback borrows request, family and server by reference, so it has to finish before
        // this handler returns. It is also where the alliance may be used, which is why both the
        // donations and the notices are made inside it.
        alliances(request.UserID, [&](Model::Alliance* alliance) {
            if (alliance == nullptr) return;
            const auto member = alliance->Member().Get(request.UserID);
            if (!member || member->Grade() != Model::AllianceMemberGrade::Master) return;
            auto& territory = alliance->Territory();
            const auto levels = territory.BuildingLevels();
            // TryGet gives a pointer into levels, so the local copy has to live as long as the
            // pointer is read.
            const int32_t* level = levels.TryGet(family);
            // A family that has no building yet counts as level 0, so its target is level 1; a
            // building at level 3 aims at level 4. If the table has no such level, or the level
            // has no cost, there is nothing to donate.
            const auto target = Model::AllianceBuilding::Get(family, (level != nullptr ? *level : 0) + 1);
            if (!target || !target->Cost()) return;
            const Model::Cost& cost = *target->Cost();
            // Sends one notice to each member in turn and encodes the arguments anew for each of
            // them. The notice and argument types are generic so that the same helper serves both
            // the resource and the item notice.
            const auto tell = [&](auto notice, auto... args) {
                for (const auto& [userID, held] : alliance->Member().Members())
                    server.PushNoticeTo(userID, notice, {RouteValues::Body(args)...});
            };
            try {
                for (const ResourceType type :
                     {ResourceType::Food, ResourceType::Wood, ResourceType::Iron, ResourceType::Mana}) {
                    // Read again for each resource, so that the figures include what earlier
                    // rounds prepared. The local also keeps alive what found points to.
                    const auto prepared = territory.PreparedCosts();
                    const auto* found = prepared.TryGet(family);
                    const int32_t have = found != nullptr && *found && (*found)->Resource()
                                             ? (*found)->Resource()->GetValue(type)
                                             : 0;
                    const int32_t need = cost.Resource() ? cost.Resource()->GetValue(type) : 0;
                    // Only the shortfall is donated: with a cost of 1000 and 300 prepared, 700 is
                    // prepared and announced. A resource that is already covered, or that the cost
                    // does not ask for, is skipped without a notice.
                    if (need <= have) continue;
                    // Prepare comes before the notice, so a refusal thrown here leaves the members
                    // without word of a donation that did not happen.
                    territory.Prepare(target->ID(), type, need - have);
                    tell(Notices::Territory::PrepareResource, target->ID(), static_cast<int32_t>(type),
                         need - have);
                }
                for (const auto& [itemID, count] : cost.Items()) {
                    const auto prepared = territory.PreparedCosts();
                    const auto* found = prepared.TryGet(family);
                    int32_t have = 0;
                    // The prepared items are searched for this item's ID; if it is not among them,
                    // have stays 0 and the full count is still to be donated.
                    if (found != nullptr && *found)
                        for (const auto& [heldID, heldCount] : (*found)->Items())
                            if (heldID == itemID) have = heldCount;
                    // One unit is prepared and announced per round: with a count of 5 and 2
                    // prepared, the loop runs three times and sends three notices to each member.
                    // If have already reaches count, it does not run at all.
                    for (; have < count; ++have) {
                        territory.Prepare(target->ID(), itemID);
                        tell(Notices::Territory::PrepareItem, target->ID(), itemID);
                    }
                }
            } catch (const std::exception& error) {
                // A refusal ends both loops. The parts prepared before it are not taken back, and
                // the members have already been told of them, so a repeated request goes on from
                // what is prepared by then.
                Logger::Warning("Local qa full cost refused: {0}", {FormatArg(std::string(error.what()))});
            }
        });
        return ServerReply::None();
    });
}

} // namespace Tarnwick::Skarvo::Tools

#endif

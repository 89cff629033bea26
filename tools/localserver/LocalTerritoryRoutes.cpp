/*
 * Handles donations to territory buildings, their placing, upgrading, destruction and repair, and
 * the players' savings in the alliance bank. A handler reads its arguments, finds the player or
 * the alliance, and runs the model's rule inside Ruled, which turns a refusal into an error reply.
 * Handlers that work on the alliance hold the shared mutex from the lookup until the reply is
 * made, so the rule and its notices form one step. Recharging and the bank act on the player's own
 * alliance component and do not take that mutex.
 */
#include "tools/localserver/LocalTerritoryRoutes.h"

#include <exception>

#include "core/SkarvoException.h"
#include "core/TimeHelper.h"
#include "data/AllianceBuilding.h"
#include "data/Resource.h"
#include "data/ResourceType.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceDonation.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/world/AllianceSite.h"
#include "model/world/Coordinate.h"
#include "net/codec/SharedMessageCodecs.h"
#include "net/connection/Routes.h"
#include "net/connection/WireValue.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalRouteValues.h"

namespace Tarnwick::Skarvo::Tools {

using namespace RouteValues;
using Model::ResourceType;

namespace {
// Runs a rule; its refusal becomes the reply.
template <class F> ServerReply Ruled(F&& rule) {
    // Only the game's own exception becomes a reply with its code; other exceptions pass through
    // to the caller.
    try {
        return rule();
    } catch (const SkarvoException& refused) {
        return Refused(refused.Code());
    }
}

// A part below zero is no amount to move (the model's bank refuses it as a broken argument).
bool HasNegativePart(const Model::Resource& resource) {
    return resource.Food() < 0 || resource.Wood() < 0 || resource.Iron() < 0 || resource.Mana() < 0;
}

// Pushes to the alliance's members except one user. A donation leaves out the donor, who gets the
// reply; placing, upgrading and destroying pass 0 so that the asker receives the notice too.
template <class Push> void ToMembers(const Model::Alliance& alliance, int32_t except, const Push& push) {
    for (const auto& [userID, member] : alliance.Member().Members())
        if (userID != except) push(userID);
}
} // namespace

// The handlers keep plain pointers to the server and the mutex, so both must outlive the installed
// routes. The function allianceOf is copied into each handler that needs it and is called with the
// mutex held.
void InstallTerritoryRoutes(LocalGameServer& server, AllianceOfPlayer allianceOf, CountedMutex& mutex) {
    LocalGameServer* host = &server;
    CountedMutex* lock = &mutex;

    // ---- donations ----
    server.SetRoute(
        Routes::Territory::PrepareResource, [host, allianceOf, lock](const ReceivedRequest& request) {
            const int32_t buildingID = Arg<int32_t>(request, 0).value_or(0);
            const auto type = static_cast<ResourceType>(Arg<int32_t>(request, 1).value_or(0));
            const int32_t amount = Arg<int32_t>(request, 2).value_or(0);
            const auto player = host->Player(request.UserID);
            // Taken before the alliance is looked up and held to the end of the handler, because
            // the rule changes the alliance and the notices walk its member list.
            std::lock_guard guard(*lock);
            const auto alliance = allianceOf(request.UserID);
            if (!alliance || !player) return Refused(ExceptionCode::AllianceNotMember);
            return Ruled([&] {
                // By the model's rule the client's donation takes: the medals earned and the donation
                // counted, as on the client's copy.
                Model::DonateResource(*player, *alliance, buildingID, type, amount);
                // A refused donation throws before this point, so the members hear only of
                // donations that took effect.
                ToMembers(*alliance, request.UserID, [&](int32_t userID) {
                    host->PushNoticeTo(userID, Notices::Territory::PrepareResource,
                                       {Body(buildingID), Body(static_cast<int32_t>(type)), Body(amount)});
                });
                return ServerReply::Empty();
            });
        });
    server.SetRoute(Routes::Territory::PrepareItem, [host, allianceOf, lock](const ReceivedRequest& request) {
        const int32_t buildingID = Arg<int32_t>(request, 0).value_or(0);
        const int32_t itemID = Arg<int32_t>(request, 1).value_or(0);
        const auto player = host->Player(request.UserID);
        std::lock_guard guard(*lock);
        const auto alliance = allianceOf(request.UserID);
        if (!alliance || !player) return Refused(ExceptionCode::AllianceNotMember);
        return Ruled([&] {
            // An item donation carries no amount, so neither does its notice: building and item
            // are enough for the members' clients.
            Model::DonateItem(*player, *alliance, buildingID, itemID);
            ToMembers(*alliance, request.UserID, [&](int32_t userID) {
                host->PushNoticeTo(userID, Notices::Territory::PrepareItem, {Body(buildingID), Body(itemID)});
            });
            return ServerReply::Empty();
        });
    });
    server.SetRoute(Routes::Territory::RechargePreparationPoint, [host](const ReceivedRequest& request) {
        const auto player = host->Player(request.UserID);
        if (!player) return Refused(ExceptionCode::AllianceNotMember);
        return Ruled([&] {
            // The rule concerns the player alone, so no alliance is looked up and no member is
            // told. The reply is empty and the new state is left to the client's own copy.
            player->Alliance().RechargePreparationPoint();
            return ServerReply::Empty();
        });
    });

    // ---- placing, upgrading, destroying, repairing ----
    server.SetRoute(Routes::Territory::Locate, [host, allianceOf, lock](const ReceivedRequest& request) {
        const int32_t buildingID = Arg<int32_t>(request, 0).value_or(0);
        const auto location = Arg<Model::World::Coordinate>(request, 1);
        std::lock_guard guard(*lock);
        const auto alliance = allianceOf(request.UserID);
        // An unreadable location is refused with the same code as a missing alliance. It has to be
        // caught here, as *location is used below.
        if (!alliance || !location) return Refused(ExceptionCode::AllianceNotMember);
        return Ruled([&] {
            // The time is read once and used for both the rule and the notice, so the members'
            // clients start from the same moment as the server. A second reading for the notice
            // would let them drift apart.
            const DateTime now = TimeHelper::Now();
            alliance->Territory().Locate(buildingID, *location, now);
            ToMembers(*alliance, 0, [&](int32_t userID) {
                host->PushNoticeTo(userID, Notices::Territory::Locate,
                                   {Body(buildingID), Body(*location), Body(now)});
            });
            // Placing is answered with an explicit true, unlike the upgrade, whose reply is empty.
            return ServerReply::Value(Body(true));
        });
    });
    server.SetRoute(Routes::Territory::Upgrade, [host, allianceOf, lock](const ReceivedRequest& request) {
        const int32_t buildingID = Arg<int32_t>(request, 0).value_or(0);
        std::lock_guard guard(*lock);
        const auto alliance = allianceOf(request.UserID);
        if (!alliance) return Refused(ExceptionCode::AllianceNotMember);
        return Ruled([&] {
            // As with placing, one reading of the clock serves the alliance's copy and the
            // members' notices.
            const DateTime now = TimeHelper::Now();
            alliance->Territory().Upgrade(buildingID, now);
            ToMembers(*alliance, 0, [&](int32_t userID) {
                host->PushNoticeTo(userID, Notices::Territory::Upgrade, {Body(buildingID), Body(now)});
            });
            return ServerReply::Empty();
        });
    });
    server.SetRoute(Routes::Territory::Destroy, [host, allianceOf, lock](const ReceivedRequest& request) {
        const int32_t siteKey = Arg<int32_t>(request, 0).value_or(0);
        std::lock_guard guard(*lock);
        const auto alliance = allianceOf(request.UserID);
        if (!alliance) return Refused(ExceptionCode::AllianceNotMember);
        // The key is tested here because the notices below go out before the rule runs; without
        // the test, members would be told to remove a site that the alliance does not have.
        if (!alliance->Territory().Sites().ContainsKey(siteKey))
            return Refused(ExceptionCode::AllianceBuildingInvalidKey);
        // Every member's client removes the site when the notice arrives.
        ToMembers(*alliance, 0, [&](int32_t userID) {
            host->PushNoticeTo(userID, Notices::Territory::Destroy, {Body(siteKey)});
        });
        return Ruled([&] {
            alliance->Territory().Destroy(siteKey);
            return ServerReply::Empty();
        });
    });
    server.SetRoute(Routes::Territory::Repair, [host, allianceOf, lock](const ReceivedRequest& request) {
        const int32_t siteKey = Arg<int32_t>(request, 0).value_or(0);
        const auto type = static_cast<ResourceType>(Arg<int32_t>(request, 1).value_or(0));
        const int32_t amount = Arg<int32_t>(request, 2).value_or(0);
        const auto player = host->Player(request.UserID);
        std::lock_guard guard(*lock);
        const auto alliance = allianceOf(request.UserID);
        if (!alliance || !player) return Refused(ExceptionCode::AllianceNotMember);
        return Ruled([&] {
            // A zero or negative amount has to stop here: the payment below adds -amount, so a
            // negative one would give the player resources instead of taking them.
            if (amount <= 0 || !player->Inventory().Available(type, amount))
                return Refused(ExceptionCode::GeneralInsufficientResource);
            // The repair runs before the payment, so a refusal thrown by the rule costs the player
            // nothing. An accepted repair of 200 then becomes an increase of -200.
            alliance->Territory().Repair(siteKey, type, amount);
            player->Inventory().IncreaseResource(type, -amount);
            // The repairer earns the building's medals, as the client adds them.
            const auto* site = alliance->Territory().Sites().TryGet(siteKey);
            // The site is looked up after the repair, and the key may lead to no site or to one
            // without a building. In that case the medal reward is 0 instead of a null access.
            const auto building = site != nullptr && *site ? (*site)->Building() : nullptr;
            player->Inventory().AddSubCurrency(Model::ItemCurrencyTrait::Medal,
                                               building ? building->PointMedalReward() : 0);
            // The next repair is paid in the same resource.
            return ServerReply::Value(Body(static_cast<int32_t>(type)));
        });
    });

    // ---- the bank ----
    server.SetRoute(Routes::Territory::DepositResourceToBank, [host](const ReceivedRequest& request) {
        const auto resource = Arg<std::shared_ptr<Model::Resource>>(request, 0);
        const auto player = host->Player(request.UserID);
        // The argument can fail in two ways, as absent or as present but holding a null pointer,
        // so both are tested before the parts are read. A missing player gets the same refusal.
        if (!player || !resource || !*resource || HasNegativePart(**resource))
            return Refused(ExceptionCode::GeneralInsufficientResource);
        return Ruled([&] {
            player->Alliance().DepositSavingResource(**resource);
            return ServerReply::Empty();
        });
    });
    server.SetRoute(Routes::Territory::WithdrawResourceToBank, [host](const ReceivedRequest& request) {
        const auto resource = Arg<std::shared_ptr<Model::Resource>>(request, 0);
        const auto player = host->Player(request.UserID);
        // The checks match those of the deposit, but the code differs: here it reports too little
        // in the savings, there too little in the player's own resources.
        if (!player || !resource || !*resource || HasNegativePart(**resource))
            return Refused(ExceptionCode::AllianceBuildingInsufficientSavingResource);
        return Ruled([&] {
            player->Alliance().WithdrawSavingResource(**resource);
            return ServerReply::Empty();
        });
    });
}

} // namespace Tarnwick::Skarvo::Tools

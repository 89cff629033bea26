#include "tools/localserver/LocalKeptCityRoutes.h"

#include <cstdint>
#include <exception>
#include <memory>

#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "data/ModifierTrait.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceMemberGrade.h"
#include "model/user/BookMarkData.h"
#include "model/user/CityConstruction.h"
#include "model/user/ItemEffect.h"
#include "model/user/User.h"
#include "model/user/UserAttendanceComponent.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "model/user/UserVipComponent.h"
#include "net/codec/AuctionBookmarkCodecs.h"
#include "net/connection/Routes.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalKeptTroopRoutes.h"
#include "tools/localserver/LocalRouteValues.h"
#include "tools/localserver/LocalThroneRoutes.h"

namespace Tarnwick::Skarvo::Tools {

namespace {

using RouteValues::Required;

// A route of one building key, applied to the player's copy.
template <class Signature>
void KeyRoute(LocalGameServer& server, const Model::Net::Route<Signature>& route,
              void (*apply)(Model::User&, int32_t)) {
    KeepOnSender(server, std::string(route.Name), [apply](Model::User& user, const ReceivedRequest& request) {
        apply(user, Required<int32_t>(request, 0));
    });
}

} // namespace

void KeepOnSender(LocalGameServer& server, const std::string& route,
                  std::function<void(Model::User&, const ReceivedRequest&)> apply) {
    LocalGameServer* const host = &server;
    server.SetRoute(route, [host, apply = std::move(apply)](const ReceivedRequest& request) {
        const auto player = host->Player(request.UserID);
        if (!player) return RouteValues::Refused(ExceptionCode::GeneralInvalidUserID);
        return AtStepMoment(*player, request, [&] {
            apply(*player, request);
            return ServerReply::Empty();
        });
    });
}

ServerReply AtStepMoment(Model::User& player, const ReceivedRequest& request,
                         const std::function<ServerReply()>& step) {
    // A refused step leaves the copy as it was, its clock too.
    const DateTime before = player.Now();
    player.SetNow(StepMoment(request, before));
    try {
        return step();
    } catch (const SkarvoException& refused) {
        player.SetNow(before);
        return RouteValues::Refused(refused.Code());
    } catch (const std::exception&) {
        player.SetNow(before);
        return RouteValues::Refused(ExceptionCode::General);
    }
}

DateTime StepMoment(const ReceivedRequest& request, DateTime now) {
    const DateTime stamped = RouteValues::StampedMoment(request, now);
    if (stamped == now) return now;
    return DateTime(stamped.Ticks() + StampUnitTicks - 1);
}

void InstallKeptCityRoutes(LocalGameServer& server, std::shared_ptr<const LocalThrone> throne) {
    InstallKeptTroopRoutes(server);
    namespace Step = Model::CityConstruction;
    // The construction steps by the city's own rules, the ones the client took them by. A job's end is
    // judged with the second the two clocks may differ in the client's favour (JobEnded).
    KeepOnSender(server, std::string(Routes::Construction::Start.Name),
                 [](Model::User& user, const ReceivedRequest& request) {
                     Step::StartFirstLevel(user, Required<int32_t>(request, 0),
                                           Required<int32_t>(request, 1));
                 });
    KeepOnSender(server, std::string(Routes::Construction::Instant.Name),
                 [](Model::User& user, const ReceivedRequest& request) {
                     Step::Instant(user, Required<int32_t>(request, 0), Required<int32_t>(request, 1));
                 });
    KeyRoute(server, Routes::Construction::Upgrade,
             [](Model::User& user, int32_t key) { Step::Upgrade(user, key); });
    KeyRoute(server, Routes::Construction::Demolition,
             [](Model::User& user, int32_t key) { Step::Demolition(user, key); });
    KeyRoute(server, Routes::Construction::Shorten, Step::Shorten);
    KeyRoute(server, Routes::Construction::Cancel, Step::Cancel);
    KeyRoute(server, Routes::Construction::Complete,
             [](Model::User& user, int32_t key) { Step::Complete(user, key, JobEndAllowance); });
    KeyRoute(server, Routes::Construction::Destroy,
             [](Model::User& user, int32_t key) { Step::Destroy(user, key, JobEndAllowance); });
    KeyRoute(server, Routes::Construction::InstantUpgrade,
             [](Model::User& user, int32_t key) { Step::InstantUpgrade(user, key); });
    // The throne's tax as the client reads it: the throne the logins hand out and the player's grade in
    // his alliance.
    LocalGameServer* const host = &server;
    KeepOnSender(server, std::string(Routes::Construction::Collect.Name),
                 [host, throne](Model::User& user, const ReceivedRequest& request) {
                     const int32_t key = Required<int32_t>(request, 0);
                     int32_t taxRate = 0;
                     if (throne)
                         host->WithAllianceOf(user.ID(), [&](Model::Alliance* alliance) {
                             if (!alliance) return;
                             const auto member = alliance->Member().Get(user.ID());
                             taxRate = Step::CollectionTaxRate(
                                 throne->ConqueredAllianceID(), throne->TaxRate(), alliance->ID(),
                                 member && member->Grade() == Model::AllianceMemberGrade::Master);
                         });
                     Step::Collect(user, key, taxRate);
                 });
    // The forest over a castle level's production slots burnt away: the slots of that level open (a level
    // the castle has not reached is refused by the city's own code).
    KeyRoute(server, Routes::Construction::OpenProductionBuildingSlot,
             [](Model::User& user, int32_t level) { user.City().OpenProductionBuildingSlots(level); });
    // The day's attendance, counted by the client when the day comes: the VIP's days in a row and the
    // attendance event's turn with its reward (a day counted once, so a new login gets no second reward).
    KeepOnSender(server, std::string(Routes::Attendance::Check.Name),
                 [](Model::User& user, const ReceivedRequest&) {
                     user.Vip().CheckAttendance();
                     user.Attendance().Check();
                 });
    // The map's bookmarks and a city buff the client dropped.
    KeepOnSender(server, std::string(Routes::Preference::SaveBookmark.Name),
                 [](Model::User& user, const ReceivedRequest& request) {
                     user.Preference().SaveBookmark(Required<Model::BookMarkData>(request, 0));
                 });
    KeepOnSender(server, std::string(Routes::Preference::RemoveBookmark.Name),
                 [](Model::User& user, const ReceivedRequest& request) {
                     user.Preference().RemoveBookmark(Required<int64_t>(request, 0));
                 });
    KeepOnSender(server, std::string(Routes::Preference::RemoveBuff.Name),
                 [](Model::User& user, const ReceivedRequest& request) {
                     user.Buff().RemoveCityBuff(
                         static_cast<Model::ModifierTrait>(Required<int32_t>(request, 0)));
                 });
    KeepOnSender(server, std::string(Routes::Item::BuyItem.Name),
                 [](Model::User& user, const ReceivedRequest& request) {
                     Model::BuyItem(user, Required<int32_t>(request, 0), Required<int32_t>(request, 1));
                 });
}

} // namespace Tarnwick::Skarvo::Tools

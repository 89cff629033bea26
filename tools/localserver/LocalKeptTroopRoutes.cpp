/*
 * Registers the server's handlers for training, healing, research, the wake-up, march formations
 * and reinforcements. Each handler reads its arguments from the request by position and calls one
 * step of the model on the sender's copy of the player. The adapters `order`, `one`, `bare` and
 * `troops` cover the argument shapes several routes share; the remaining routes bring a lambda of
 * their own. Nothing is kept here between requests, so the outcome rests on the player's copy and
 * the request alone.
 */
#include "tools/localserver/LocalKeptTroopRoutes.h"

#include <cstdint>
#include <functional>
#include <memory>

#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "model/records/ServerRecords.h"
#include "model/user/CityJobSteps.h"
#include "model/user/TroopFormation.h"
#include "model/user/User.h"
#include "net/connection/Routes.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalKeptCityRoutes.h"
#include "tools/localserver/LocalRouteValues.h"

namespace Tarnwick::Skarvo::Tools {

namespace {

using RouteValues::Required;

// A step the rules refuse, by the code the client's own check of that rule throws.
[[noreturn]] void Refuse(ExceptionCode code) {
    throw SkarvoException(code);
}

// The chosen troops of a healing, in ascending troop id.
Model::HealedTroops Chosen(const Model::TreatmentParameter& parameter) {
    Model::HealedTroops troops;
    for (const auto& [troopID, count] : parameter.Troops())
        troops.Set(troopID, count);
    return troops;
}

// The signature is deduced from the route, so one helper serves routes with different argument
// lists.
template <class Signature> std::string Name(const Model::Net::Route<Signature>& route) {
    return std::string(route.Name);
}

} // namespace

// The steps take the model's rules, the ones the client's controllers take; a job's end is judged with the
// second the server's copy of the job may stand later (JobEndAllowance).
void InstallKeptTroopRoutes(LocalGameServer& server) {
    // Wraps a step of three numbers: a request carrying (4, 7, 20) runs step(user, 4, 7, 20). The
    // order of the request's arguments must therefore match the step's parameters.
    const auto order = [](auto step) {
        return [step](Model::User& user, const ReceivedRequest& request) {
            step(user, Required<int32_t>(request, 0), Required<int32_t>(request, 1),
                 Required<int32_t>(request, 2));
        };
    };
    const auto one = [](auto step) {
        return [step](Model::User& user, const ReceivedRequest& request) {
            step(user, Required<int32_t>(request, 0));
        };
    };
    // For steps that need nothing but the player; whatever arguments the request carries are not
    // looked at.
    const auto bare = [](auto step) {
        return [step](Model::User& user, const ReceivedRequest&) { step(user); };
    };
    const auto troops = [](auto step) {
        return [step](Model::User& user, const ReceivedRequest& request) {
            const auto parameter = Required<std::shared_ptr<Model::TreatmentParameter>>(request, 0);
            // The argument can be present and still hold a null pointer, which Chosen would
            // dereference, so it is refused first.
            if (!parameter) Refuse(ExceptionCode::NetInvalidPacket);
            step(user, Chosen(*parameter));
        };
    };
    using Model::User;
    KeepOnSender(server, Name(Routes::Training::StartTraining), order(Model::StartTraining));
    // The request has the same three numbers as a normal start, but the instant step has no use
    // for the first: (4, 7, 20) becomes InstantTraining(user, 7, 20). The first number must still
    // be in the request, since `order` reads all three.
    KeepOnSender(server, Name(Routes::Training::InstantTraining),
                 order([](User& user, int32_t, int32_t troopID, int32_t count) {
                     Model::InstantTraining(user, troopID, count);
                 }));
    KeepOnSender(server, Name(Routes::Training::ShortenTraining), one(Model::ShortenTraining));
    // The allowance is no part of the request, so a lambda adds it; the ends of healing, research
    // and the wake-up are wrapped for the same reason.
    KeepOnSender(server, Name(Routes::Training::CompleteTraining), one([](User& user, int32_t buildingKey) {
                     Model::CompleteTraining(user, buildingKey, JobEndAllowance);
                 }));
    KeepOnSender(server, Name(Routes::Training::CancelTraining), one(Model::CancelTraining));
    // The one step here with two plain numbers, so it reads them itself instead of through an
    // adapter.
    KeepOnSender(server, Name(Routes::Training::Retire), [](User& user, const ReceivedRequest& request) {
        Model::RetireTroops(user, Required<int32_t>(request, 0), Required<int32_t>(request, 1));
    });
    KeepOnSender(server, Name(Routes::Treatment::Start), troops(Model::StartHealing));
    KeepOnSender(server, Name(Routes::Treatment::Instant), troops(Model::InstantHealing));
    KeepOnSender(server, Name(Routes::Treatment::Shorten), bare(Model::ShortenHealing));
    KeepOnSender(server, Name(Routes::Treatment::Complete),
                 bare([](User& user) { Model::CompleteHealing(user, JobEndAllowance); }));
    KeepOnSender(server, Name(Routes::Study::Start), one(Model::StartResearch));
    KeepOnSender(server, Name(Routes::Study::Instant), one(Model::InstantResearch));
    KeepOnSender(server, Name(Routes::Study::Shorten), bare(Model::ShortenResearch));
    KeepOnSender(server, Name(Routes::Study::Complete),
                 bare([](User& user) { Model::CompleteResearch(user, JobEndAllowance); }));
    KeepOnSender(server, Name(Routes::Study::StudyCancel), bare(Model::CancelResearch));
    KeepOnSender(server, Name(Routes::Wakeup::Start), bare(Model::StartWakeup));
    KeepOnSender(server, Name(Routes::Wakeup::Complete),
                 bare([](User& user) { Model::CompleteWakeup(user, JobEndAllowance); }));
    // A march formation kept in one of the player's slots.
    KeepOnSender(server, Name(Routes::TroopFormation::SetFormation),
                 [](User& user, const ReceivedRequest& request) {
                     Model::KeepFormation(user, Required<int32_t>(request, 0),
                                          Required<std::shared_ptr<Model::TroopFormation>>(request, 1));
                 });
    // The embassy's send-back of a reinforcement the player holds.
    KeepOnSender(server, Name(Routes::World::SendBack), [](User& user, const ReceivedRequest& request) {
        // Read as a 64-bit number, unlike the 32-bit numbers of the other routes here; a narrower
        // read could not hold every value.
        Model::SendBackReinforcement(user, Required<int64_t>(request, 0));
    });
}

} // namespace Tarnwick::Skarvo::Tools

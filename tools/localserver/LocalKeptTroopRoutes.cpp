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

// The steps take the model's rules, the ones the client's controllers take; a job's end is judged with the
// second the server's copy of the job may stand later (JobEndAllowance).

void StartTraining(Model::User& user, int32_t buildingKey, int32_t troopID, int32_t count) {
    Model::StartTraining(user, buildingKey, troopID, count);
}

void InstantTraining(Model::User& user, int32_t, int32_t troopID, int32_t count) {
    Model::InstantTraining(user, troopID, count);
}

void CompleteTraining(Model::User& user, int32_t buildingKey) {
    Model::CompleteTraining(user, buildingKey, JobEndAllowance);
}

Model::HealedTroops Chosen(const Model::TreatmentParameter& parameter) {
    Model::HealedTroops troops;
    for (const auto& [troopID, count] : parameter.Troops())
        troops.Set(troopID, count);
    return troops;
}

void StartHealing(Model::User& user, const Model::TreatmentParameter& parameter) {
    Model::StartHealing(user, Chosen(parameter));
}

void InstantHealing(Model::User& user, const Model::TreatmentParameter& parameter) {
    Model::InstantHealing(user, Chosen(parameter));
}

void CompleteHealing(Model::User& user) {
    Model::CompleteHealing(user, JobEndAllowance);
}

void StartResearch(Model::User& user, int32_t researchID) {
    Model::StartResearch(user, researchID);
}

void InstantResearch(Model::User& user, int32_t researchID) {
    Model::InstantResearch(user, researchID);
}

void ShortenResearch(Model::User& user) {
    Model::ShortenResearch(user);
}

void CompleteResearch(Model::User& user) {
    Model::CompleteResearch(user, JobEndAllowance);
}

void CancelResearch(Model::User& user) {
    Model::CancelResearch(user);
}

void CompleteWakeup(Model::User& user) {
    Model::CompleteWakeup(user, JobEndAllowance);
}

template <class Signature> std::string Name(const Model::Net::Route<Signature>& route) {
    return std::string(route.Name);
}

} // namespace

void InstallKeptTroopRoutes(LocalGameServer& server) {
    const auto order = [](void (*step)(Model::User&, int32_t, int32_t, int32_t)) {
        return [step](Model::User& user, const ReceivedRequest& request) {
            step(user, Required<int32_t>(request, 0), Required<int32_t>(request, 1),
                 Required<int32_t>(request, 2));
        };
    };
    const auto one = [](void (*step)(Model::User&, int32_t)) {
        return [step](Model::User& user, const ReceivedRequest& request) {
            step(user, Required<int32_t>(request, 0));
        };
    };
    const auto bare = [](void (*step)(Model::User&)) {
        return [step](Model::User& user, const ReceivedRequest&) { step(user); };
    };
    const auto troops = [](void (*step)(Model::User&, const Model::TreatmentParameter&)) {
        return [step](Model::User& user, const ReceivedRequest& request) {
            const auto parameter = Required<std::shared_ptr<Model::TreatmentParameter>>(request, 0);
            if (!parameter) Refuse(ExceptionCode::NetInvalidPacket);
            step(user, *parameter);
        };
    };
    KeepOnSender(server, Name(Routes::Training::StartTraining), order(StartTraining));
    KeepOnSender(server, Name(Routes::Training::InstantTraining), order(InstantTraining));
    KeepOnSender(server, Name(Routes::Training::ShortenTraining), one(Model::ShortenTraining));
    KeepOnSender(server, Name(Routes::Training::CompleteTraining), one(CompleteTraining));
    KeepOnSender(server, Name(Routes::Training::CancelTraining), one(Model::CancelTraining));
    KeepOnSender(server, Name(Routes::Training::Retire),
                 [](Model::User& user, const ReceivedRequest& request) {
                     Model::RetireTroops(user, Required<int32_t>(request, 0), Required<int32_t>(request, 1));
                 });
    KeepOnSender(server, Name(Routes::Treatment::Start), troops(StartHealing));
    KeepOnSender(server, Name(Routes::Treatment::Instant), troops(InstantHealing));
    KeepOnSender(server, Name(Routes::Treatment::Shorten), bare(Model::ShortenHealing));
    KeepOnSender(server, Name(Routes::Treatment::Complete), bare(CompleteHealing));
    KeepOnSender(server, Name(Routes::Study::Start), one(StartResearch));
    KeepOnSender(server, Name(Routes::Study::Instant), one(InstantResearch));
    KeepOnSender(server, Name(Routes::Study::Shorten), bare(ShortenResearch));
    KeepOnSender(server, Name(Routes::Study::Complete), bare(CompleteResearch));
    KeepOnSender(server, Name(Routes::Study::StudyCancel), bare(CancelResearch));
    KeepOnSender(server, Name(Routes::Wakeup::Start), bare(Model::StartWakeup));
    KeepOnSender(server, Name(Routes::Wakeup::Complete), bare(CompleteWakeup));
    // A march formation kept in one of the player's slots.
    KeepOnSender(server, Name(Routes::TroopFormation::SetFormation),
                 [](Model::User& user, const ReceivedRequest& request) {
                     Model::KeepFormation(user, Required<int32_t>(request, 0),
                                          Required<std::shared_ptr<Model::TroopFormation>>(request, 1));
                 });
    // The embassy's send-back of a reinforcement the player holds.
    KeepOnSender(server, Name(Routes::World::SendBack),
                 [](Model::User& user, const ReceivedRequest& request) {
                     Model::SendBackReinforcement(user, Required<int64_t>(request, 0));
                 });
}

} // namespace Tarnwick::Skarvo::Tools

#include "model/alliance/AllianceSupportComponent.h"

#include <string>

#include "core/List.h"
#include "core/StandardExceptions.h"

namespace Tarnwick::Skarvo::Model::AllianceComponents {

int32_t AllianceSupportComponent::ReserveSupportID() {
    if (supportID == INT32_MAX) throw InvalidOperationException("No help request id is left.");
    return ++supportID;
}

void AllianceSupportComponent::Request(std::shared_ptr<AllianceSupport> request) {
    if (!request) throw ArgumentException("No help request to add.");
    if (requests->ContainsKey(request->SupportID())) {
        throw ArgumentException("Help request " + std::to_string(request->SupportID()) + " is already open.");
    }
    const int32_t id = request->SupportID();
    requests->Add(id, std::move(request));
}

AllianceSupportComponent::ReceiveMap AllianceSupportComponent::Support(int32_t supporterID) {
    ReceiveMap received;
    for (const auto& [id, request] : *requests) {
        if (!request || request->UserID() == supporterID) continue;
        if (!request->Support(supporterID)) continue;
        auto* entry = received.TryGet(request->UserID());
        if (!entry) {
            received.Add(request->UserID(), std::make_shared<AllianceSupportReceiveParameter>());
            entry = received.TryGet(request->UserID());
        }
        (*entry)->QueueIDs->Add(request->QueueID());
    }
    return received;
}

void AllianceSupportComponent::Clear(int32_t /*userID*/) {
    // Every request goes, whoever asked for it; emptied in place, so views handed out stay live.
    requests->Clear();
}

void AllianceSupportComponent::Synchronize(const RequestMap& table) {
    // Copied first, so the component's own map may be passed; filled in place, so views handed out stay live.
    RequestMap copy(table);
    *requests = std::move(copy);
    // The server numbers the requests from this counter: it stands at least at the newest it numbered.
    for (const auto& [id, request] : *requests)
        if (id > supportID) supportID = id;
}

} // namespace Tarnwick::Skarvo::Model::AllianceComponents

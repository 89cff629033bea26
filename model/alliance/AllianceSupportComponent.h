#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/Dictionary.h"
#include "core/ReadOnlyDictionary.h"
#include "model/alliance/AllianceComponent.h"
#include "model/alliance/AllianceSupport.h"
#include "model/alliance/AllianceSupportReceiveParameter.h"

namespace Tarnwick::Skarvo::Model::AllianceComponents {

// The alliance's open help requests. On the client a copy that the server's table replaces wholesale
// (Synchronize); the rules number requests, register helps and collect what one helper's help-all reaches.
class AllianceSupportComponent : public AllianceComponent<AllianceSupportComponent> {
public:
    static constexpr std::string_view TypeName = "AllianceSupportComponent";
    using RequestMap = Dictionary<int32_t, std::shared_ptr<AllianceSupport>>;
    using ReceiveMap = Dictionary<int32_t, std::shared_ptr<AllianceSupportReceiveParameter>>;

    AllianceSupportComponent() : requests(std::make_shared<RequestMap>()) {}
    explicit AllianceSupportComponent(Model::Alliance& owner) : AllianceSupportComponent() {
        alliance = &owner;
    }

    void Setup() {}
    ReadOnlyDictionary<int32_t, std::shared_ptr<AllianceSupport>> Requests() const { return requests; }
    int32_t SupportID() const { return supportID; }

    // The next request id: 1 first, never reused.
    int32_t ReserveSupportID();
    // A null request or a present id is an ArgumentException and changes nothing.
    void Request(std::shared_ptr<AllianceSupport> request);
    // One helper's help-all: every request of another member that accepts the helper, by requester, with
    // the queue ids in visiting order.
    ReceiveMap Support(int32_t supporterID);
    void Remove(int32_t supportID) { requests->Remove(supportID); }
    // Removes every request of the alliance, whichever member's id is given.
    void Clear(int32_t userID);
    // Replaces the requests with a new map holding the given pairs.
    void Synchronize(const RequestMap& table);

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("supportID", self.supportID);
        v("requests", self.requests);
    }

    int32_t supportID = 0;
    std::shared_ptr<RequestMap> requests;
};

} // namespace Tarnwick::Skarvo::Model::AllianceComponents

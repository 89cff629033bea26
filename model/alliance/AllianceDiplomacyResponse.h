/*
 * Collects the outcome of a relation change in three lists and one union result, filled through
 * the adding methods and read back through read-only lists. The adding methods check nothing;
 * AllianceDiplomacyComponent::Apply validates the relation lists as a whole before using them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/List.h"
#include "core/ReadOnlyList.h"
#include "model/alliance/AllianceDiplomacyAcceptUnionTrait.h"
#include "model/alliance/AllianceDiplomacyParameter.h"

namespace Tarnwick::Skarvo::Model {

// The server's answer to a relation change: relations removed and added, union requests removed, and the
// result of accepting a union. AllianceDiplomacyComponent::Apply applies it.
class AllianceDiplomacyResponse {
public:
    static constexpr std::string_view TypeName = "AllianceDiplomacyResponse";

    // The lists are created here because the adding methods dereference them directly.
    AllianceDiplomacyResponse()
        : removedDiplomacies(std::make_shared<List<int32_t>>()),
          addedDiplomacies(std::make_shared<List<std::shared_ptr<AllianceDiplomacyParameter>>>()),
          removedRequests(std::make_shared<List<int32_t>>()) {}

    ReadOnlyList<int32_t> RemovedDiplomacies() const { return removedDiplomacies; }
    ReadOnlyList<std::shared_ptr<AllianceDiplomacyParameter>> AddedDiplomacies() const {
        return addedDiplomacies;
    }
    ReadOnlyList<int32_t> RemoveRequests() const { return removedRequests; }
    AllianceDiplomacyAcceptUnionTrait AcceptUnionTrait() const { return acceptUnionTrait; }

    // Takes a null parameter or one without a card as it is; Apply later throws ArgumentException
    // for either.
    void AddedDiplomacy(std::shared_ptr<AllianceDiplomacyParameter> parameter) {
        addedDiplomacies->Add(std::move(parameter));
    }
    void RemovedDiplomacy(int32_t allianceID) { removedDiplomacies->Add(allianceID); }
    // Names an entry of the received requests, not a relation: Apply removes it from the request
    // map only.
    void AddRemovedRequest(int32_t allianceID) { removedRequests->Add(allianceID); }
    void SetAcceptUnionResult(AllianceDiplomacyAcceptUnionTrait trait) { acceptUnionTrait = trait; }

    // Visits the three lists and the result under fixed names, for const and mutable objects
    // alike.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("removedDiplomacies", self.removedDiplomacies);
        v("addedDiplomacies", self.addedDiplomacies);
        v("removedRequests", self.removedRequests);
        v("acceptUnionTrait", self.acceptUnionTrait);
    }

    std::shared_ptr<List<int32_t>> removedDiplomacies;
    std::shared_ptr<List<std::shared_ptr<AllianceDiplomacyParameter>>> addedDiplomacies;
    std::shared_ptr<List<int32_t>> removedRequests;
    // Stays None unless SetAcceptUnionResult is called, and Apply counts None as a change just
    // like Success.
    AllianceDiplomacyAcceptUnionTrait acceptUnionTrait = AllianceDiplomacyAcceptUnionTrait::None;
};

} // namespace Tarnwick::Skarvo::Model

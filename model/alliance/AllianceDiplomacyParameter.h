/*
 * Carries one added relation from a server response to AllianceDiplomacyComponent::Apply, which
 * takes the id and the card from AllianceLeaflet and the kind from DiplomacyTrait.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "model/alliance/AllianceDiplomacyTrait.h"
#include "model/alliance/AllianceLeaflet.h"

namespace Tarnwick::Skarvo::Model {

// One relation in a server reply: the other alliance, the relation, and its card.
struct AllianceDiplomacyParameter {
    static constexpr std::string_view TypeName = "AllianceDiplomacyParameter";

    AllianceDiplomacyParameter() = default;
    explicit AllianceDiplomacyParameter(int32_t allianceID) : AllianceID(allianceID) {}

    static std::shared_ptr<AllianceDiplomacyParameter>
    GetAddedParamter(std::shared_ptr<AllianceLeaflet> leaflet, AllianceDiplomacyTrait trait) {
        // The id is read before the card is moved away below; a null card gives id 0, and Apply
        // refuses such an entry.
        auto parameter = std::make_shared<AllianceDiplomacyParameter>(leaflet ? leaflet->AllianceID : 0);
        parameter->DiplomacyTrait = trait;
        parameter->AllianceLeaflet = std::move(leaflet);
        return parameter;
    }

    // Self is deduced, so one field list serves const and mutable objects.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("AllianceID", self.AllianceID);
        v("DiplomacyTrait", self.DiplomacyTrait);
        v("AllianceLeaflet", self.AllianceLeaflet);
    }

    int32_t AllianceID = 0;
    AllianceDiplomacyTrait DiplomacyTrait = AllianceDiplomacyTrait::Neutral;
    // Qualified because the member has the same name as its type.
    std::shared_ptr<Model::AllianceLeaflet> AllianceLeaflet;
};

} // namespace Tarnwick::Skarvo::Model

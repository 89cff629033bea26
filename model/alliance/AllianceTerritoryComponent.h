#pragma once

#include <string_view>

#include "model/alliance/AllianceComponent.h"

namespace Tarnwick::Skarvo::Model::AllianceComponents {

// The alliance's territory: its sites, buildings and their construction. So far the component
// holds only its place in the alliance (the back reference and its set-up step); its state lands with the
// territory rules.
class AllianceTerritoryComponent : public AllianceComponent<AllianceTerritoryComponent> {
public:
    static constexpr std::string_view TypeName = "AllianceTerritoryComponent";

    AllianceTerritoryComponent() = default;
    explicit AllianceTerritoryComponent(Model::Alliance& owner) : AllianceComponent(owner) {}

    void Setup() {}

    template <class Self, class V> static void Fields(Self&, V&) {}
};

} // namespace Tarnwick::Skarvo::Model::AllianceComponents

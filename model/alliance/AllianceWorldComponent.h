#pragma once

#include <string_view>

#include "model/alliance/AllianceComponent.h"

namespace Tarnwick::Skarvo::Model::AllianceComponents {

// The alliance's world: battle logs, rallies and the marches of and against its members. So far the component
// holds only its place in the alliance (the back reference and its set-up step); its state lands with the
// world rules.
class AllianceWorldComponent : public AllianceComponent<AllianceWorldComponent> {
public:
    static constexpr std::string_view TypeName = "AllianceWorldComponent";

    AllianceWorldComponent() = default;
    explicit AllianceWorldComponent(Model::Alliance& owner) : AllianceComponent(owner) {}

    void Setup() {}

    template <class Self, class V> static void Fields(Self&, V&) {}
};

} // namespace Tarnwick::Skarvo::Model::AllianceComponents

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Vector3.h"

namespace Tarnwick::Skarvo::Client {
class Label;
}

namespace Tarnwick::Skarvo::Client::UI {

// Placement of UI markers over scene objects.
struct UIHelper {
    // The world point at the bottom centre of the object's box collider, measured along the world's up
    // direction; the object's own position without a box collider (or without an object).
    static Motor::Vector3 GetWorldPositionOfReasonableCenter(const Motor::Component* component);

    // The alliance preference cache: the cached text at once (empty when not cached), and the callback
    // with the text when the server answers. The client installs it at its start; without it names are empty.
    using AllianceTextLookup =
        std::function<std::string(int32_t allianceID, std::function<void(const std::string&)>)>;
    static void SetAllianceLookups(AllianceTextLookup shortName, AllianceTextLookup name);

    // prefix + "[" + tag + "]" + suffix (prefix + suffix while the tag is empty, and for alliance 0).
    static void ApplyAllianceShortNameToLabel(int32_t allianceID, Label* label, const std::string& prefix,
                                              const std::string& suffix);
    // The alliance's name (empty for alliance 0).
    static void ApplyAllianceNameToLabel(int32_t allianceID, Label* label);
    // "[" + tag + "]" + name (empty for alliance 0).
    static void ApplyAllianceNameAndShortNameToLabel(int32_t allianceID, Label* label);
    // The labels whose newest request is kept (a label that has gone is forgotten after a while).
    static std::size_t LabelsAwaitingNames();
};

} // namespace Tarnwick::Skarvo::Client::UI

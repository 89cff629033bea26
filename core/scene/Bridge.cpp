/*
 * Keeps at most one value per trait until someone collects it. Insert adds a value, Edit replaces
 * one that is present, and Return hands it over and removes it, so a second Return finds nothing.
 */
#include "core/scene/Bridge.h"

#include <string>
#include <utility>

#include "core/LogAssist.h"
#include "core/StandardExceptions.h"

namespace Tarnwick::Skarvo::Client {

std::string ToString(BridgeTrait trait) {
    switch (trait) {
    case BridgeTrait::Invalid:
        return "Invalid";
    case BridgeTrait::CachePutDownTargetAllianceBuilding:
        return "CachePutDownTargetAllianceBuilding";
    case BridgeTrait::CacheWorldCamraMoveCoordinate:
        return "CacheWorldCamraMoveCoordinate";
    case BridgeTrait::GuidanceStep:
        return "GuidanceStep";
    case BridgeTrait::MovedRandomUserCastle:
        return "MovedRandomUserCastle";
    }
    // A number outside the named traits is written as its decimal value.
    return std::to_string(static_cast<int32_t>(trait));
}

namespace {

void RequireValue(const char* operation, BridgeTrait trait, const BridgeValue& value) {
    if (!value)
        throw ArgumentException(std::string(operation) + " needs a value (trait " + ToString(trait) + ").");
}

} // namespace

void Bridge::Insert(BridgeTrait trait, BridgeValue value, bool autoEdit) {
    // This comes before the value check, so an Invalid trait is ignored even with an empty value.
    if (trait == BridgeTrait::Invalid) return;
    RequireValue("Bridge.Insert", trait, value);
    // Logged before the lookup, so an insert that leaves an existing value in place is logged too.
    // It must also precede the move of value.
    LogAssist::Info("Bridge.Insert : ({0},{1})", {ToString(trait), value.ToString()});
    auto found = table.find(trait);
    if (found == table.end()) {
        table.emplace(trait, std::move(value));
    } else if (autoEdit) {
        found->second = std::move(value);
    }
}

bool Bridge::Exist(BridgeTrait trait) const {
    return table.contains(trait);
}

void Bridge::Edit(BridgeTrait trait, BridgeValue value) {
    auto found = table.find(trait);
    // An absent trait is ignored before its value is checked.
    if (found == table.end()) return;
    RequireValue("Bridge.Edit", trait, value);
    found->second = std::move(value);
}

BridgeValue Bridge::Return(BridgeTrait trait) {
    auto found = table.find(trait);
    // Insert and Edit refuse empty values, so an empty result means that the trait was absent.
    if (found == table.end()) return {};
    // The value is moved out first because erase destroys the entry.
    BridgeValue value = std::move(found->second);
    table.erase(found);
    LogAssist::Info("Bridge.Return : ({0},{1})", {ToString(trait), value.ToString()});
    return value;
}

} // namespace Tarnwick::Skarvo::Client

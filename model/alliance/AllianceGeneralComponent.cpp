/*
 * Stores the alliance's identity and join settings and keeps the alliance's card in step with
 * them. Later changes run through the setters, which write the field first and then the card
 * through Mirror; only the founding values bypass that path.
 */
#include "model/alliance/AllianceGeneralComponent.h"

#include "model/alliance/Alliance.h"

namespace Tarnwick::Skarvo::Model::AllianceComponents {

namespace {

// Without an alliance the write is skipped, so a component standing alone can use the same
// setters.
template <class F> void Mirror(Model::Alliance* alliance, F&& write) {
    if (alliance) write(alliance->Leaflet());
}

} // namespace

void AllianceGeneralComponent::SetStartingValues(const AllianceCreateParameter& parameter,
                                                 Localization::LanguageCode code) {
    // Assigned directly, because the setters would reach for the card through Mirror.
    name = parameter.Name;
    shortName = parameter.ShortName;
    notice = parameter.Notice;
    languageCode = code;
}

void AllianceGeneralComponent::Destroy() {
    // Going through the setters clears the card's copies as well; the notice and join settings
    // keep their values.
    SetName(std::nullopt);
    SetShortName(std::nullopt);
}

// Overwrites all seven settings, so an absent text in the parameter clears the stored one.
void AllianceGeneralComponent::ApplyConfig(const AllianceConfigParameter& parameter) {
    SetName(parameter.Name);
    SetShortName(parameter.ShortName);
    SetNotice(parameter.Notice);
    SetLanguageCode(parameter.LanguageCode);
    SetRequireApproval(parameter.RequireApproval);
    SetRequiredPower(parameter.RequiredPower);
    SetRequiredCastleLevel(parameter.RequiredCastleLevel);
}

void AllianceGeneralComponent::SetName(std::optional<std::string> value) {
    name = std::move(value);
    // Copies from the field, since value has been moved from by now. The two other text setters do
    // the same.
    Mirror(alliance, [&](AllianceLeaflet& leaflet) { leaflet.AllianceName = name; });
}

void AllianceGeneralComponent::SetShortName(std::optional<std::string> value) {
    shortName = std::move(value);
    Mirror(alliance, [&](AllianceLeaflet& leaflet) { leaflet.AllianceShortName = shortName; });
}

void AllianceGeneralComponent::SetNotice(std::optional<std::string> value) {
    notice = std::move(value);
    Mirror(alliance, [&](AllianceLeaflet& leaflet) { leaflet.Notice = notice; });
}

void AllianceGeneralComponent::SetRequireApproval(bool value) {
    requireApproval = value;
    // A plain bool is not moved from, so the parameter can be captured; the number and language
    // setters follow this pattern.
    Mirror(alliance, [&](AllianceLeaflet& leaflet) { leaflet.RequireApproval = value; });
}

void AllianceGeneralComponent::SetRequiredPower(int32_t value) {
    requiredPower = value;
    Mirror(alliance, [&](AllianceLeaflet& leaflet) { leaflet.RequiredPower = value; });
}

void AllianceGeneralComponent::SetRequiredCastleLevel(int32_t value) {
    requiredCastleLevel = value;
    Mirror(alliance, [&](AllianceLeaflet& leaflet) { leaflet.RequiredCastleLevel = value; });
}

void AllianceGeneralComponent::SetLanguageCode(Localization::LanguageCode value) {
    languageCode = value;
    Mirror(alliance, [&](AllianceLeaflet& leaflet) { leaflet.LanguageCode = value; });
}

} // namespace Tarnwick::Skarvo::Model::AllianceComponents

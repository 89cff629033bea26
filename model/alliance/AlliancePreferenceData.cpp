/*
 * Fills the preference record in stages: the other constructors first run the default one, which
 * supplies an emblem with starting values, and then overwrite what they know. Only the constructor
 * taking an alliance replaces that emblem.
 */
#include "model/alliance/AlliancePreferenceData.h"

#include "data/ModifierTrait.h"
#include "model/alliance/Alliance.h"

namespace Tarnwick::Skarvo::Model {

AlliancePreferenceData::AlliancePreferenceData()
    : Flag(std::make_shared<AllianceComponents::AllianceFlagComponent>()) {
    Flag->SetStartingValues();
}

AlliancePreferenceData::AlliancePreferenceData(int32_t allianceID) : AlliancePreferenceData() {
    AllianceID = allianceID;
}

AlliancePreferenceData::AlliancePreferenceData(int32_t allianceID, std::optional<std::string> name,
                                               std::optional<std::string> shortName, int32_t baseTaxRate)
    : AlliancePreferenceData() {
    AllianceID = allianceID;
    AllianceName = std::move(name);
    ShortName = std::move(shortName);
    BaseTaxRate = baseTaxRate;
}

AlliancePreferenceData::AlliancePreferenceData(Alliance& alliance) : AlliancePreferenceData() {
    AllianceID = alliance.ID();
    AllianceName = alliance.General().Name();
    ShortName = alliance.General().ShortName();
    BaseTaxRate = alliance.Status()[ModifierTrait::AllianceTax];
    // Drops the default emblem for the alliance's own object, so later changes to that flag show
    // through this record too.
    Flag = alliance.FlagShared();
}

} // namespace Tarnwick::Skarvo::Model

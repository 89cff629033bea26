/*
 * Builds an alliance's card by copying values out of the live alliance and its components.
 */
#include "model/alliance/AllianceLeaflet.h"

#include "model/alliance/Alliance.h"

namespace Tarnwick::Skarvo::Model {

AllianceLeaflet::AllianceLeaflet(Alliance& alliance) {
    AllianceID = alliance.ID();
    // Null when the recorded master id matches no member record; the card then shows an empty name
    // and id 0.
    const auto master = alliance.Member().Master();
    MasterName = master ? master->UserName().value_or(std::string()) : std::string();
    MasterID = master ? master->UserID() : 0;
    const auto& general = alliance.General();
    AllianceName = general.Name();
    AllianceShortName = general.ShortName();
    MemberCount = alliance.Member().Members().Count();
    // Calculated from the alliance's modifiers, so the status component must be set up before the
    // card is built.
    MaxMemberCount = alliance.Member().MaxMemberCount();
    LanguageCode = general.LanguageCode();
    Notice = general.Notice();
    RequireApproval = general.RequireApproval();
    RequiredCastleLevel = general.RequiredCastleLevel();
    RequiredPower = general.RequiredPower();
    FlagShapeID = alliance.Flag().ShapeID();
    FlagColorID = alliance.Flag().ColorID();
    FlagMarkID = alliance.Flag().MarkID();
    Power = alliance.Power();
    Rank = 0;
    AttendanceRate = 100;
    Active = alliance.Active();
}

} // namespace Tarnwick::Skarvo::Model

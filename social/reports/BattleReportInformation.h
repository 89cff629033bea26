#pragma once

// One side of a battle as the report popups show it: the plain record (name, level, alliance, portrait or
// emblem, place, participants, heroes, troop counts and the power lost; a count of -1 is unknown), the
// panel that draws it, and one row of the resources-taken block. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/scene/UIMonoObject.h"
#include "model/world/Coordinate.h"

namespace Tarnwick::Skarvo::Client {

class Image;
class Label;
class UIAllianceFlagPreset;

// A side of a battle by name and level alone.
struct PVPBattleReportFactor {
    std::string Name;
    int32_t Level = 0;
};

class PVPBattleInformationFactor {
public:
    // The icon a hell gate's side shows in place of a lord's portrait.
    static constexpr const char* HellGatePortrait = "Profile_HellGate";

    PVPBattleInformationFactor() = default;
    // Stores the negated `lostPower` (the unknown marker -1 becomes +1).
    PVPBattleInformationFactor(std::string name, int32_t allianceID, int32_t iconIndex, int32_t buildingLevel,
                               Model::World::Coordinate buildingCoordinate, int32_t participantCount,
                               int32_t heroCount, int32_t totalTroopCount, int32_t dieTroopCount,
                               int32_t woundTroopCount, int32_t aliveTroopCount, int32_t lostPower,
                               int32_t flagShapeID, int32_t flagColorID, int32_t flagMarkID);
    // The throne's guard monster; null without its Monster row.
    static std::shared_ptr<PVPBattleInformationFactor> ThroneDefender(bool won, int32_t monsterID);

    std::string Name;
    int32_t AllianceID = 0;
    int32_t IconIndex = 0;
    int32_t BuildingLevel = 0;
    Model::World::Coordinate BuildingCoordinate;
    int32_t ParticipantCount = 0;
    int32_t HeroCount = 0;
    int32_t TotalTroopCount = 0;
    int32_t DieTroopCount = 0;
    int32_t WoundTroopCount = 0;
    int32_t AliveTroopCount = 0;
    int32_t LostPower = 0;
    int32_t FlagShapeID = 0;
    int32_t FlagColorID = 0;
    int32_t FlagMarkID = 0;
    std::string ThroneDefenderIconName;
    // An icon shown as the portrait of a side that has no lord's (a hell gate's); empty for a lord.
    std::string PortraitIconName;
};

class UIPVPBattleReportInformation : public UIMonoObject {
public:
    UIPVPBattleReportInformation() = default;
    UIPVPBattleReportInformation(const UIPVPBattleReportInformation& other) : UIMonoObject(other) {}

    void Awake() override;
    void SetOffense(bool isOffese);
    void SetInformation(const std::shared_ptr<PVPBattleInformationFactor>& factor);
    // "???" for a negative number, else with thousands separators.
    static std::string CountText(int32_t number);
    void OnClickLocationButton();

    const std::shared_ptr<PVPBattleInformationFactor>& Factor() const { return factor; }

private:
    void Bind();
    bool bound = false;
    UICache<Image> offenseTileBG, defenseTileBG;
    UICache<Label> levelAndName, lostBattlePower, participantCount, heroCount, totalTroopCount, dieTroopCount,
        woundTroopCount, aliveTroopCount, coord;
    UICache<Motor::Transform> portrait, flagLink;
    std::shared_ptr<PVPBattleInformationFactor> factor;
};

class UIPVPTakeResorce : public UIMonoObject {
public:
    UIPVPTakeResorce() = default;
    UIPVPTakeResorce(const UIPVPTakeResorce& other) : UIMonoObject(other) {}
    void Awake() override;
    void SetMine(int32_t count);
    void SetTotal(int32_t count);

private:
    void Bind();
    void Arrange();
    bool bound = false;
    bool seamKnown = false;
    float seam = 0.0f;
    UICache<Label> mine, total;
};

} // namespace Tarnwick::Skarvo::Client

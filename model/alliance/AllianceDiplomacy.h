/*
 * Keeps what is known of another alliance together with the relation to it, so that it can be
 * shown without that alliance's full state. A record is built from a card or filled through the
 * field list, and the setters then replace single details as they change. The same type serves for
 * a received request, which adds a time and an ignore flag.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/DateTime.h"
#include "data/LanguageCode.h"
#include "data/TrackedObject.h"
#include "model/alliance/AllianceDiplomacyTrait.h"

namespace Tarnwick::Skarvo::Model {

// The constructor only takes a reference to the card, so this declaration is enough here and the
// full type is needed only in the source file.
struct AllianceLeaflet;

// The player's alliance's relation to another alliance, or a union request received from one.
class AllianceDiplomacy : public TrackedObject<AllianceDiplomacy> {
public:
    static constexpr std::string_view TypeName = "AllianceDiplomacy";

    AllianceDiplomacy() = default;
    // Id, names, master name, member count and cap and power from the card, with the relation.
    AllianceDiplomacy(const AllianceLeaflet& leaflet, AllianceDiplomacyTrait trait);

    // A received request: stamped with now (the game clock) and not set aside.
    void SetRequest();
    // Without an argument this sets the flag; the overload taking a bool can also clear it, as
    // SetRequest does.
    void SetIgnore() { ignore = true; }

    // The id and the relation have no setter, unlike the descriptive details below.
    int32_t AllianceID() const { return allianceID; }
    AllianceDiplomacyTrait DiplomacyTrait() const { return diplomacyTrait; }
    const std::optional<std::string>& AllianceName() const { return allianceName; }
    void SetAllianceName(std::optional<std::string> value) { allianceName = std::move(value); }
    const std::optional<std::string>& AllianceShortName() const { return allianceShortName; }
    void SetAllianceShortName(std::optional<std::string> value) { allianceShortName = std::move(value); }
    const std::optional<std::string>& MasterName() const { return masterName; }
    void SetMasterName(std::optional<std::string> value) { masterName = std::move(value); }
    int32_t MemberCount() const { return memberCount; }
    void SetMemberCount(int32_t value) { memberCount = value; }
    int32_t MaxMemberCount() const { return maxMemberCount; }
    void SetMaxMemberCount(int32_t value) { maxMemberCount = value; }
    Localization::LanguageCode LanguageCode() const { return languageCode; }
    // Building from a card leaves the language at None, so it has to come through here or through
    // the field list.
    void SetLanguageCode(Localization::LanguageCode value) { languageCode = value; }
    int32_t Power() const { return power; }
    void SetPower(int32_t value) { power = value; }
    // Holds a meaningful time only after SetRequest or once the field list has filled it; a plain
    // relation keeps the default value.
    DateTime RequestedTime() const { return requestedTime; }
    bool Ignore() const { return ignore; }
    void SetIgnore(bool value) { ignore = value; }

    // Works for const and mutable records alike, since Self is deduced. Every data member declared
    // below is listed, so a record passed through it keeps its request time and ignore flag too.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("allianceID", self.allianceID);
        v("diplomacyTrait", self.diplomacyTrait);
        v("allianceName", self.allianceName);
        v("allianceShortName", self.allianceShortName);
        v("masterName", self.masterName);
        v("memberCount", self.memberCount);
        v("maxMemberCount", self.maxMemberCount);
        v("languageCode", self.languageCode);
        v("power", self.power);
        v("requestedTime", self.requestedTime);
        v("ignore", self.ignore);
    }

    int32_t allianceID = 0;
    // A default-built record starts as Neutral with id 0, until the field list gives it real
    // values.
    AllianceDiplomacyTrait diplomacyTrait = AllianceDiplomacyTrait::Neutral;
    std::optional<std::string> allianceName;
    std::optional<std::string> allianceShortName;
    std::optional<std::string> masterName;
    int32_t memberCount = 0;
    int32_t maxMemberCount = 0;
    Localization::LanguageCode languageCode = Localization::LanguageCode::None;
    int32_t power = 0;
    DateTime requestedTime;
    bool ignore = false;
};

} // namespace Tarnwick::Skarvo::Model

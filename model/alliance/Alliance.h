#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "data/LanguageCode.h"
#include "data/TrackedObject.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceDiplomacyComponent.h"
#include "model/alliance/AllianceDiplomacyTrait.h"
#include "model/alliance/AllianceFlagComponent.h"
#include "model/alliance/AllianceGeneralComponent.h"
#include "model/alliance/AllianceLeaflet.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceResearchComponent.h"
#include "model/alliance/AllianceStatusComponent.h"
#include "model/alliance/AllianceSupportComponent.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/alliance/AllianceWorldComponent.h"
#include "model/world/MapAlliance.h"

namespace Tarnwick::Skarvo::Model {

// The root of one alliance's state: the player's own alliance (other alliances are seen through their
// cards and preference records). The codec fills it field by field, then Setup derives what is not sent
// (the status modifiers above all) before anything reads it. It owns its nine components, each holding a
// back reference to it, and its lazily built card; it is neither copied nor moved, so the references hold.
// The world map reads it as a map alliance (World::MapAlliance): its names, master, emblem and territory.
class Alliance : public TrackedObject<Alliance>, public World::MapAlliance {
public:
    static constexpr std::string_view TypeName = "Alliance";
    static constexpr std::string_view NeturalTaxRateKey = "magic.InitValue.DiplomacyTaxMultiplier.Neutral";
    static constexpr std::string_view UnionTaxRateKey = "magic.InitValue.DiplomacyTaxMultiplier.Union";
    static constexpr std::string_view FriendlyTaxRateKey = "magic.InitValue.DiplomacyTaxMultiplier.Friendly";
    static constexpr std::string_view EnemyTaxRateKey = "magic.InitValue.DiplomacyTaxMultiplier.Enemy";
    static constexpr std::string_view GiftOpenableTimeKey = "magic.InitValue.AllianceGiftRestriction";

    // The nine components (status, general, member, research, support, world, territory, diplomacy, flag),
    // each attached to this alliance; the card is not built yet.
    Alliance();
    Alliance(const Alliance&) = delete;
    Alliance& operator=(const Alliance&) = delete;

    // Founds an alliance: construction, starting values, Setup.
    static std::shared_ptr<Alliance> Create(const AllianceCreateParameter& parameter,
                                            Localization::LanguageCode languageCode);
    // Names and language, the research families' starting levels, the emblem's default presets.
    void SetStartingValues(const AllianceCreateParameter& parameter, Localization::LanguageCode languageCode);
    // Derives what is not transferred: default grade names, research effects, territory state.
    void Setup();
    // No longer active; name and short name absent (also on the card). The components stay.
    void Destroy();
    // The card takes the current member cap.
    void UpdateLeaflet();

    int32_t ID() const { return id; }
    void SetID(int32_t value) { id = value; }
    bool Active() const { return active; }
    // Also on the card, which is built when it was not yet.
    void SetActive(bool value);
    // The sum of the members' battle power.
    int32_t Power() const { return member->Power(); }
    // The card, built from the alliance on the first read and kept.
    AllianceLeaflet& Leaflet();
    bool LeafletBuilt() const { return leaflet != nullptr; }

    // Tax multipliers in ten-thousandths by relation, read once and kept for the process (a missing
    // constant reads -1); Neutral for any value but Enemy, Friendly and Union.
    static int32_t GetTaxRate(AllianceDiplomacyTrait trait);
    static int32_t NeturalTaxRate();
    static int32_t UnionTaxRate();
    static int32_t FriendlyTaxRate();
    static int32_t EnemyTaxRate();
    // Seconds a new member waits before opening alliance gifts, read once.
    static int32_t GiftOpenableTime();

    AllianceComponents::AllianceStatusComponent& Status() const { return *status; }
    AllianceComponents::AllianceGeneralComponent& General() const { return *general; }
    AllianceComponents::AllianceMemberComponent& Member() const { return *member; }
    AllianceComponents::AllianceResearchComponent& Research() const { return *research; }
    AllianceComponents::AllianceSupportComponent& Support() const { return *support; }
    AllianceComponents::AllianceWorldComponent& World() const { return *world; }
    AllianceComponents::AllianceTerritoryComponent& Territory() const { return *territory; }
    AllianceComponents::AllianceDiplomacyComponent& Diplomacy() const { return *diplomacy; }
    AllianceComponents::AllianceFlagComponent& Flag() const { return *flag; }
    // The emblem as a shared record (a preference record built from the alliance holds the same one).
    const std::shared_ptr<AllianceComponents::AllianceFlagComponent>& FlagShared() const { return flag; }

    // The wire fields; the status component is never sent.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("id", self.id);
        v("active", self.active);
        v("general", self.general);
        v("member", self.member);
        v("research", self.research);
        v("support", self.support);
        v("world", self.world);
        v("territory", self.territory);
        v("diplomacy", self.diplomacy);
        v("flag", self.flag);
    }

    int32_t id = 0;
    bool active = false;
    std::shared_ptr<AllianceComponents::AllianceGeneralComponent> general;
    std::shared_ptr<AllianceComponents::AllianceMemberComponent> member;
    std::shared_ptr<AllianceComponents::AllianceResearchComponent> research;
    std::shared_ptr<AllianceComponents::AllianceSupportComponent> support;
    std::shared_ptr<AllianceComponents::AllianceWorldComponent> world;
    std::shared_ptr<AllianceComponents::AllianceTerritoryComponent> territory;
    std::shared_ptr<AllianceComponents::AllianceDiplomacyComponent> diplomacy;
    std::shared_ptr<AllianceComponents::AllianceFlagComponent> flag;
    std::shared_ptr<AllianceComponents::AllianceStatusComponent> status;

private:
    int32_t MapAllianceID() const override { return id; }
    std::optional<std::string> MapAllianceName() const override;
    std::optional<std::string> MapAllianceShortName() const override;
    std::optional<Master> MapMaster() const override;
    MapAlliance::Flag MapFlag() const override;
    ReadOnlySortedDictionary<int32_t, std::shared_ptr<World::AllianceSite>> MapSites() const override;
    std::shared_ptr<World::AllianceSite> MapCapitalSite() const override;
    ReadOnlySortedDictionary<int32_t, int32_t> MapBuildingLevels() const override;
    std::shared_ptr<SimpleQueue> MapMetroConstruction() const override;
    std::shared_ptr<SimpleQueue> MapFlagConstruction() const override;

    std::shared_ptr<AllianceLeaflet> leaflet;
};

} // namespace Tarnwick::Skarvo::Model

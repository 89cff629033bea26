/*
 * Builds an alliance from nine components, starts and ends its life, and answers the world map's
 * questions about it. The constructor creates the components and ties each to the alliance, so
 * every later method can use them without a null check. A newly founded alliance then gets its
 * starting values and after that Setup, which works on the values already in place. The card is
 * built on first use and kept, so methods that change something shown on it write to the card as
 * well. The map methods hold no state of their own and pass each question to the general, member,
 * flag or territory component.
 */
#include "model/alliance/Alliance.h"

#include <optional>

#include "data/MagicValue.h"

namespace Tarnwick::Skarvo::Model {

namespace {

// The component is default-constructed first and attached second, so its constructor cannot reach
// the alliance yet. Attach stores a plain pointer to the owner, which takes no share in its
// lifetime.
template <class T> std::shared_ptr<T> Attached(Alliance& owner) {
    auto component = std::make_shared<T>();
    component->Attach(owner);
    return component;
}

// An empty slot means not read yet, so a constant whose value is 0 is also kept and not looked up
// again. Each caller passes its own static slot; sharing one between two keys would give the
// second key the first one's value.
int32_t ReadOnce(std::optional<int32_t>& slot, std::string_view key) {
    if (!slot) slot = MagicValue::Get(key);
    return *slot;
}

} // namespace

Alliance::Alliance() {
    status = Attached<AllianceComponents::AllianceStatusComponent>(*this);
    general = Attached<AllianceComponents::AllianceGeneralComponent>(*this);
    member = Attached<AllianceComponents::AllianceMemberComponent>(*this);
    research = Attached<AllianceComponents::AllianceResearchComponent>(*this);
    support = Attached<AllianceComponents::AllianceSupportComponent>(*this);
    world = Attached<AllianceComponents::AllianceWorldComponent>(*this);
    territory = Attached<AllianceComponents::AllianceTerritoryComponent>(*this);
    diplomacy = Attached<AllianceComponents::AllianceDiplomacyComponent>(*this);
    flag = Attached<AllianceComponents::AllianceFlagComponent>(*this);
}

// Neither step here assigns the id or calls SetActive on the alliance itself.
std::shared_ptr<Alliance> Alliance::Create(const AllianceCreateParameter& parameter,
                                           Localization::LanguageCode languageCode) {
    auto alliance = std::make_shared<Alliance>();
    alliance->SetStartingValues(parameter, languageCode);
    alliance->Setup();
    return alliance;
}

// Runs before Setup, and only for the components that have starting values; the others stay as
// constructed.
void Alliance::SetStartingValues(const AllianceCreateParameter& parameter,
                                 Localization::LanguageCode languageCode) {
    general->SetStartingValues(parameter, languageCode);
    research->SetStartingValues();
    flag->SetStartingValues();
}

// The flag component has no step here: its presets come from SetStartingValues or from the
// decoder.
void Alliance::Setup() {
    status->Setup();
    general->Setup();
    member->Setup();
    research->Setup();
    support->Setup();
    world->Setup();
    territory->Setup();
    diplomacy->Setup();
}

void Alliance::Destroy() {
    // This goes through Leaflet(), so the card exists by the time the general component is torn
    // down, even if nobody had read it.
    SetActive(false);
    general->Destroy();
}

void Alliance::UpdateLeaflet() {
    Leaflet().MaxMemberCount = member->MaxMemberCount();
}

void Alliance::SetActive(bool value) {
    active = value;
    Leaflet().Active = value;
}

// Returns a reference into the kept card, so callers that write to it change what later readers
// see. It stays valid as long as the alliance holds the card.
AllianceLeaflet& Alliance::Leaflet() {
    if (!leaflet) leaflet = std::make_shared<AllianceLeaflet>(*this);
    return *leaflet;
}

int32_t Alliance::GetTaxRate(AllianceDiplomacyTrait trait) {
    switch (trait) {
    case AllianceDiplomacyTrait::Enemy:
        return EnemyTaxRate();
    case AllianceDiplomacyTrait::Union:
        return UnionTaxRate();
    case AllianceDiplomacyTrait::Friendly:
        return FriendlyTaxRate();
    // Neutral lands here together with any value outside the named relations.
    default:
        return NeturalTaxRate();
    }
}

int32_t Alliance::NeturalTaxRate() {
    static std::optional<int32_t> value;
    return ReadOnce(value, NeturalTaxRateKey);
}

int32_t Alliance::UnionTaxRate() {
    static std::optional<int32_t> value;
    return ReadOnce(value, UnionTaxRateKey);
}

int32_t Alliance::FriendlyTaxRate() {
    static std::optional<int32_t> value;
    return ReadOnce(value, FriendlyTaxRateKey);
}

int32_t Alliance::EnemyTaxRate() {
    static std::optional<int32_t> value;
    return ReadOnce(value, EnemyTaxRateKey);
}

int32_t Alliance::GiftOpenableTime() {
    static std::optional<int32_t> value;
    return ReadOnce(value, GiftOpenableTimeKey);
}

// --- the world map's reading ---

std::optional<std::string> Alliance::MapAllianceName() const {
    return general->Name();
}

std::optional<std::string> Alliance::MapAllianceShortName() const {
    return general->ShortName();
}

std::optional<World::MapAlliance::Master> Alliance::MapMaster() const {
    const auto master = member->Master();
    // Without a master the map gets an empty result, not a record with blank fields.
    if (!master) return std::nullopt;
    return Master{master->UserName(), master->IconIndex(), master->UserID()};
}

World::MapAlliance::Flag Alliance::MapFlag() const {
    return {flag->ShapeID(), flag->ColorID(), flag->MarkID()};
}

ReadOnlySortedDictionary<int32_t, std::shared_ptr<World::AllianceSite>> Alliance::MapSites() const {
    return territory->Sites();
}

std::shared_ptr<World::AllianceSite> Alliance::MapCapitalSite() const {
    return territory->CapitalSite();
}

ReadOnlySortedDictionary<int32_t, int32_t> Alliance::MapBuildingLevels() const {
    return territory->BuildingLevels();
}

std::shared_ptr<SimpleQueue> Alliance::MapMetroConstruction() const {
    return territory->MetroConstruction();
}

std::shared_ptr<SimpleQueue> Alliance::MapFlagConstruction() const {
    return territory->FlagConstruction();
}

} // namespace Tarnwick::Skarvo::Model

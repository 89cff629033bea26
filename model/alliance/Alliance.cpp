#include "model/alliance/Alliance.h"

#include <optional>

#include "data/MagicValue.h"

namespace Tarnwick::Skarvo::Model {

namespace {

template <class T> std::shared_ptr<T> Attached(Alliance& owner) {
    auto component = std::make_shared<T>();
    component->Attach(owner);
    return component;
}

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

std::shared_ptr<Alliance> Alliance::Create(const AllianceCreateParameter& parameter,
                                           Localization::LanguageCode languageCode) {
    auto alliance = std::make_shared<Alliance>();
    alliance->SetStartingValues(parameter, languageCode);
    alliance->Setup();
    return alliance;
}

void Alliance::SetStartingValues(const AllianceCreateParameter& parameter,
                                 Localization::LanguageCode languageCode) {
    general->SetStartingValues(parameter, languageCode);
    research->SetStartingValues();
    flag->SetStartingValues();
}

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

} // namespace Tarnwick::Skarvo::Model

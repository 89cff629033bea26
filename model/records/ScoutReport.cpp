#include "model/records/ScoutReport.h"

#include "data/MagicValue.h"

namespace Tarnwick::Skarvo::Model::Mails {

namespace {

int32_t Sum(const std::shared_ptr<ScoutTroopMap>& troops) {
    uint32_t sum = 0;
    if (troops) {
        for (const auto& [id, count] : *troops)
            sum += static_cast<uint32_t>(count);
    }
    return static_cast<int32_t>(sum);
}

} // namespace

int32_t ScoutModifierValue::Total() const {
    uint32_t sum = 0;
    for (const auto& [trait, value] : individualValues)
        sum += static_cast<uint32_t>(value);
    return static_cast<int32_t>(sum);
}

int32_t ScoutModifierValue::operator[](ScoutModifierTrait trait) const {
    const int32_t* value = individualValues.TryGet(trait);
    return value ? *value : 0;
}

void ScoutModifierValue::AddValue(ScoutModifierTrait trait, int32_t value) {
    individualValues.Set(
        trait, static_cast<int32_t>(static_cast<uint32_t>((*this)[trait]) + static_cast<uint32_t>(value)));
}

int32_t ScoutedUser::TotalTroopCount() const {
    return Sum(troops);
}

int32_t ScoutedCity::PlunderResourceBuildingRatio() {
    return MagicValue::Get("magic.initValue.PlunderRssRate");
}

std::string ScoutedCity::GetLevelName() const {
    const std::string shown = name.value_or(std::string());
    if (allianceID != 0)
        return "Lv." + std::to_string(level) + "[" + std::to_string(allianceID) + "]" + shown;
    return "Lv." + std::to_string(level) + " " + shown;
}

int32_t ScoutReport::TotalTroopCount() const {
    uint32_t sum = 0;
    if (scoutedCity) {
        sum = static_cast<uint32_t>(Sum(scoutedCity->Troops()));
        if (scoutedCity->Reinforcements()) {
            for (const auto& user : *scoutedCity->Reinforcements()) {
                if (user) sum += static_cast<uint32_t>(user->TotalTroopCount());
            }
        }
    } else if (scoutedUsers) {
        for (const auto& user : *scoutedUsers) {
            if (user) sum += static_cast<uint32_t>(user->TotalTroopCount());
        }
    }
    return static_cast<int32_t>(sum);
}

} // namespace Tarnwick::Skarvo::Model::Mails

#include "model/records/ScoutReport.h"

#include <algorithm>

#include "data/AbilityDetail.h"
#include "data/AbilityTrait.h"
#include "data/MagicValue.h"
#include "data/Modifier.h"
#include "model/user/User.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserResearchComponent.h"
#include "model/user/UserVipComponent.h"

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

void ScoutedUser::CreateBuffData(const User& user, ScoutModifierMap& defaultValues,
                                 ScoutModifierMap& additionalValues) {
    defaultValues = ScoutModifierMap();
    additionalValues = ScoutModifierMap();
    const auto military = AbilityTrait::Get(AbilityTrait::MilitaryID);
    if (!military) return;
    for (const auto& detail : military->Details()) {
        if (!detail) continue;
        const ModifierTrait base = detail->DefaultModifier();
        if (!defaultValues.ContainsKey(base)) {
            const auto modifier = Modifier::Get(base);
            const int32_t value = modifier ? user.City().CalculateDefaultModifierValue(*modifier) : 0;
            if (value > 0) defaultValues.Set(base, value);
        }
        const ModifierTrait added = detail->AdditionalModifier();
        if (!additionalValues.ContainsKey(added)) {
            const int64_t sum = int64_t{user.Research().CalculateModifierValue(added)} +
                                user.Equipment().GetTotalModifierValue(added) +
                                user.Buff().CalculateCityBuffModifierValue(added) +
                                user.Vip().GetValue(added) + user.Hero().GetNominateModifireValue(added);
            if (sum > 0) additionalValues.Set(added, static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX)));
        }
    }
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

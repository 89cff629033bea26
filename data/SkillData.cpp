/*
 * Keeps the skill table in one replaceable holder and turns a skill into its display text. Values
 * become strings first, the duration goes in front of them, and the translator fills the
 * description key with the result.
 */
#include "data/SkillData.h"

#include "core/FormatArg.h"
#include "data/TableCodec.h"
#include "data/Translator.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<DataHolder<SkillData>>& SkillData::Holder() {
    // Starts as an empty holder, so lookups before the first load still have an object to call.
    static std::shared_ptr<DataHolder<SkillData>> holder = std::make_shared<DataHolder<SkillData>>();
    return holder;
}

void SkillData::LoadData(std::string_view fileName) {
    // Create finishes before the assignment, so if it throws, the previous table stays in place.
    Holder() = DataHolder<SkillData>::Create(fileName, [](const SkillData& row) { return row.id; });
}

std::shared_ptr<const SkillData> SkillData::Get(int32_t id) {
    return Holder()->Get(id);
}

const std::vector<std::shared_ptr<const SkillData>>& SkillData::All() {
    return Holder()->All();
}

std::string SkillData::FormatValue(int32_t ability) {
    return FormatArg(static_cast<float>(ability) / 10.0f).ToString();
}

std::string SkillData::GetDescription(const std::vector<std::string>& skillValues) const {
    std::vector<FormatArg> args;
    args.reserve(skillValues.size() + 1);
    // Shifts the positions: duration 5 with "15.5" gives {"5", "15.5"}, while duration 0 leaves
    // "15.5" first.
    if (duration > 0) args.emplace_back(std::to_string(duration));
    for (const auto& value : skillValues)
        args.emplace_back(value);
    return Localization::Translator::Get(Desc(), std::span<const FormatArg>(args));
}

std::string SkillData::GetDescription(std::nullptr_t) const {
    std::vector<std::string> values;
    if (skillUpgrade) {
        for (const auto& upgrade : *skillUpgrade) {
            // A null upgrade leaves no gap, so later values move up one position.
            if (upgrade) values.push_back(FormatValue(upgrade->modifierValue));
        }
    }
    return GetDescription(values);
}

std::shared_ptr<SkillData> SkillData::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<SkillData>(reader);
}

} // namespace Tarnwick::Skarvo::Model

/*
 * Stores the replay options as JSON text in the player preferences. Load takes the text only if it
 * is an object with the right integer Version; Save writes what ToJson builds from the current
 * fields.
 */
#include "battle/BattleReplayPreferences.h"

#include <nlohmann/json.hpp>

#include "core/LogAssist.h"
#include "engine/PlayerPrefs.h"

namespace Tarnwick::Skarvo::Client {

BattleReplayPreferences BattleReplayPreferences::Load() {
    const std::string text = Motor::PlayerPrefs::GetString(Key);
    if (!text.empty()) {
        // A damaged or hand-edited value must not keep the replay from opening: it falls back to the
        // defaults like a value of another version.
        const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
        if (json.is_object()) {
            const auto version = json.find("Version");
            const auto active = json.find("IsActiveSkillDirection");
            // The type is tested first because get would throw on a string. Reading 64 bits keeps
            // 4294967296 from being narrowed to 0 and passing as valid.
            if (version != json.end() && version->is_number_integer() &&
                version->get<int64_t>() == ValidVersion) {
                BattleReplayPreferences loaded;
                loaded.Version = ValidVersion;
                // A missing or mistyped flag keeps its default: {"Version":0} loads as true.
                if (active != json.end() && active->is_boolean())
                    loaded.IsActiveSkillDirection = active->get<bool>();
                return loaded;
            }
        } else {
            LogAssist::Warning(
                "BattleReplayPreferences: the stored options are no JSON object; defaults used");
        }
    }
    return BattleReplayPreferences{};
}

std::string BattleReplayPreferences::ToJson() const {
    // Keeps insertion order, so Version is written first; plain json would sort the keys.
    nlohmann::ordered_json json;
    json["Version"] = Version;
    json["IsActiveSkillDirection"] = IsActiveSkillDirection;
    return json.dump();
}

void BattleReplayPreferences::Save() const {
    Motor::PlayerPrefs::SetString(Key, ToJson());
    Motor::PlayerPrefs::Save();
}

} // namespace Tarnwick::Skarvo::Client

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/EnemyTroop.h"
#include "data/GameData.h"
#include "data/Reward.h"
#include "data/TextOrEmpty.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// A hell-gate stage ("HellGate" table): its fixed defending troops, the rewards of a victory and of the
// first one, the torches a rally against it costs and its base score.
class HellGate : public GameData<HellGate> {
public:
    static constexpr std::string_view TypeName = "HellGate";
    static constexpr std::string_view FileName = "HellGate";

    // The id index. Failures: an absent row (InvalidDataException), a repeated id (ApplicationException).
    static void LoadData(std::string_view fileName);
    static std::shared_ptr<const HellGate> Get(int32_t id) { return GameData<HellGate>::Get(id); }
    // The first stage in load order of that level; null when none.
    static std::shared_ptr<const HellGate> GetByLevel(int32_t level);

    static std::shared_ptr<HellGate> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Name", self.name);
        v("Level", self.level);
        v("PrefabName", self.prefabName);
        v("BaseReward", self.baseReward);
        v("FirstKillReward", self.firstKillReward);
        v("Troops", self.troops);
        v("TicketCount", self.ticketCount);
        v("BaseScore", self.baseScore);
    }

    int32_t ID() const { return id; }
    TextView Name() const { return name.Text(); }
    int32_t Level() const { return level; }
    TextView PrefabName() const { return TextOrEmpty(prefabName); }
    // Null where the file marks the reward absent.
    const std::shared_ptr<const Reward>& BaseReward() const { return baseReward; }
    const std::shared_ptr<const Reward>& FirstKillReward() const { return firstKillReward; }
    // The defending troops in file order (empty when the file marks the array absent).
    const std::vector<std::shared_ptr<const EnemyTroop>>& Troops() const { return troops; }
    // Torch items (the currency item of kind Torch) spent to join a rally against the stage.
    int32_t TicketCount() const { return ticketCount; }
    int32_t BaseScore() const { return baseScore; }

    int32_t id = 0;
    TranslatedText name;
    int32_t level = 0;
    TableText prefabName;
    std::shared_ptr<const Reward> baseReward;
    std::shared_ptr<const Reward> firstKillReward;
    std::vector<std::shared_ptr<const EnemyTroop>> troops;
    int32_t ticketCount = 0;
    int32_t baseScore = 0;
};

} // namespace Tarnwick::Skarvo::Model

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/GameData.h"
#include "data/GoalTrait.h"
#include "data/Reward.h"
#include "data/TextOrEmpty.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

class DailyQuestFamily;

// A daily quest (indexed by ID). The file "DailyQuestFamily" holds the families, each with the castle levels
// it serves, its reward boxes and its quests; every completed step of a quest (Value counted) earns
// PointPerStep points, at most MaxStepCount steps a day. This type loads the file and keeps both indexes:
// the quests by ID and the families by ID.
//
// A quest links back to its family (not in the file; set by the load). The link is weak so a family does
// not own itself; the table keeps the families alive.
class DailyQuest : public GameData<DailyQuest> {
public:
    static constexpr std::string_view TypeName = "DailyQuest";
    static constexpr std::string_view FileName = "DailyQuestFamily";

    // Reads the families, links and collects their quests (family order, then quest order) with rewards
    // filled (Reward::Empty() when absent), numbers the reward boxes and indexes both; a failure keeps the
    // previous tables. An absent family or quest fails with InvalidDataException; a quest id used twice,
    // also across families, with "Data id {0} in type DailyQuest duplicated!".
    static void LoadData(std::string_view fileName);

    static std::shared_ptr<const DailyQuest> Get(int32_t id) { return GameData<DailyQuest>::Get(id); }
    static std::shared_ptr<const DailyQuestFamily> GetFamily(int32_t familyID);
    // Every family in file order.
    static const std::vector<std::shared_ptr<const DailyQuestFamily>>& Families();
    // The first family (file order) whose CastleLevel is at least the given level; null when none.
    static std::shared_ptr<const DailyQuestFamily> GetProperFamily(int32_t castleLevel);

    static std::shared_ptr<DailyQuest> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Name", self.name);
        v("Comment", self.comment);
        v("Desc", self.desc);
        v("Order", self.order);
        v("ExposeGuidance", self.exposeGuidance);
        v("QuestGoalTrait", self.questGoalTrait);
        v("Icon", self.icon);
        v("Key", self.key);
        v("Value", self.value);
        v("PointPerStep", self.pointPerStep);
        v("MaxStepCount", self.maxStepCount);
        v("Reward", self.reward);
    }

    int32_t ID() const { return id; }
    TextView Name() const { return name.Text(); }
    TextView Comment() const { return comment.Text(); }
    // A format text: the quest screen fills {0}, {1} and {2} with Value, PointPerStep and MaxStepCount.
    TextView Desc() const { return desc.Text(); }
    int32_t Order() const { return order; }
    bool ExposeGuidance() const { return exposeGuidance; }
    GoalTrait QuestGoalTrait() const { return questGoalTrait; }
    TextView Icon() const { return TextOrEmpty(icon); }
    int32_t Key() const { return key; }
    // The count that makes one step.
    int32_t Value() const { return value; }
    int32_t PointPerStep() const { return pointPerStep; }
    // Steps that count per day: the day's progress stops at Value x MaxStepCount.
    int32_t MaxStepCount() const { return maxStepCount; }
    const std::shared_ptr<const Model::Reward>& Reward() const { return reward; }

    // The family link set by the load (null for a quest the load did not link) and its ID (0 then).
    std::shared_ptr<const DailyQuestFamily> Family() const { return family.lock(); }
    int32_t FamilyID() const;

    int32_t id = 0;
    TranslatedText name;
    TranslatedText comment;
    TranslatedText desc;
    int32_t order = 0;
    bool exposeGuidance = false;
    GoalTrait questGoalTrait = GoalTrait::Invalid;
    TableText icon;
    int32_t key = 0;
    int32_t value = 0;
    int32_t pointPerStep = 0;
    int32_t maxStepCount = 0;
    std::shared_ptr<const Model::Reward> reward;

    std::weak_ptr<const DailyQuestFamily> family;
};

} // namespace Tarnwick::Skarvo::Model

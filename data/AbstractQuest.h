#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "data/GameData.h"
#include "data/GoalTrait.h"
#include "data/Reward.h"
#include "data/TextOrEmpty.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// What main quests and achievements share: a goal (GoalTrait, Key, Value) with a reward, in the same record
// order in both tables (QuestFields). T is the table's row type, whose id index it is.
template <class T> class AbstractQuest : public GameData<T> {
public:
    template <class Self, class V> static void QuestFields(Self& self, V& v) {
        v("ID", self.id);
        v("Icon", self.icon);
        v("Desc", self.desc);
        v("ExposeGuidance", self.exposeGuidance);
        v("ShowOrder", self.showOrder);
        v("GoalTrait", self.goalTrait);
        v("Key", self.key);
        v("Value", self.value);
        v("Reward", self.reward);
        v("PrecedingID", self.precedingID);
        v("Reset", self.reset);
    }

    int32_t ID() const { return id; }
    void SetID(int32_t value_) { id = value_; }
    TextView Icon() const { return TextOrEmpty(icon); }
    void SetIcon(std::string value_) { icon = std::move(value_); }
    // The description shown; DescKey is the text key it came from.
    TextView Desc() const { return desc.Text(); }
    const TableText& DescKey() const { return desc.Key(); }
    // Stores the translation of `key` in the selected language.
    void SetDesc(std::optional<std::string> key) { desc = TranslatedText::FromKey(std::move(key)); }
    // Whether the quest offers guidance toward its goal.
    bool ExposeGuidance() const { return exposeGuidance; }
    void SetExposeGuidance(bool value_) { exposeGuidance = value_; }
    int32_t ShowOrder() const { return showOrder; }
    void SetShowOrder(int32_t value_) { showOrder = value_; }
    Model::GoalTrait GoalTrait() const { return goalTrait; }
    void SetGoalTrait(Model::GoalTrait value_) { goalTrait = value_; }
    // The subject of the goal, where the trait needs one.
    int32_t Key() const { return key; }
    void SetKey(int32_t value_) { key = value_; }
    // The target count.
    int32_t Value() const { return value; }
    void SetValue(int32_t value_) { value = value_; }
    const std::shared_ptr<const Model::Reward>& Reward() const { return reward; }
    void SetReward(std::shared_ptr<const Model::Reward> value_) { reward = std::move(value_); }
    // The quest that must be completed first; 0 or less for none.
    int32_t PrecedingID() const { return precedingID; }
    void SetPrecedingID(int32_t value_) { precedingID = value_; }
    // Progress counts only from the moment the quest is taken; otherwise everything accumulated counts.
    bool Reset() const { return reset; }
    void SetReset(bool value_) { reset = value_; }

    int32_t id = 0;
    TableText icon;
    TranslatedText desc;
    bool exposeGuidance = false;
    int32_t showOrder = 0;
    Model::GoalTrait goalTrait = Model::GoalTrait::Invalid;
    int32_t key = 0;
    int32_t value = 0;
    std::shared_ptr<const Model::Reward> reward;
    int32_t precedingID = 0;
    bool reset = false;

    // A copy of `row` showing `text` as its description (the key stays): the late localisation step
    // replaces rows this way instead of changing shared ones.
    static std::shared_ptr<T> WithDesc(const T& row, std::optional<std::string> text) {
        auto copy = std::make_shared<T>(row);
        copy->desc = TranslatedText::Of(row.desc.Key(), std::move(text));
        return copy;
    }
};

} // namespace Tarnwick::Skarvo::Model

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
#include "data/GuidanceTrait.h"

namespace Tarnwick::Skarvo::Model {

// One element a guidance scenario points at: a kind and a value (none allowed). The tracker that marks the
// element carries the same name (GetName).
class GuidanceTarget {
public:
    static constexpr std::string_view TypeName = "GuidanceTarget";

    GuidanceTarget() = default;
    GuidanceTarget(GuidanceTargetTrait trait_, std::optional<std::string> value_)
        : trait(trait_), value(std::move(value_)) {}

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("Trait", self.trait);
        v("Value", self.value);
    }

    // The kind's name followed by the value, nothing between (none counts as empty): Button, "World" gives
    // "ButtonWorld".
    static std::string GetName(GuidanceTargetTrait trait, std::string_view value);
    std::string Name() const { return GetName(trait, value ? std::string_view(*value) : std::string_view()); }
    // Exact, case-sensitive.
    static bool EqualTracker(const GuidanceTarget& target, std::string_view trackerName) {
        return target.Name() == trackerName;
    }

    GuidanceTargetTrait Trait() const { return trait; }
    const TableText& Value() const { return value; }

    GuidanceTargetTrait trait = GuidanceTargetTrait::Invalid;
    TableText value;
};

// One guidance scenario ("Guidance" table, indexed by ScenarioTrait): up to four targets after the fixed
// first one, the button that switches between the city and the world map.
class Guidance : public GameData<Guidance> {
public:
    static constexpr std::string_view TypeName = "Guidance";

    // Loads the table and builds the goal map (goals to scenarios of the same name).
    static void LoadData(std::string_view fileName);
    // Installs rows built elsewhere (tests, tools) the same way.
    static void LoadData(std::vector<std::shared_ptr<Guidance>> rows);

    // The scenario of a quest goal; null when no scenario carries the goal's name.
    static std::shared_ptr<const Guidance> Get(GoalTrait goal);
    static std::shared_ptr<const Guidance> Get(GuidanceScenarioTrait scenario) {
        return GameData<Guidance>::Get(static_cast<int32_t>(scenario));
    }
    // The goal of the same name; Invalid when none.
    static GoalTrait MatchGoalTrait(GuidanceScenarioTrait scenario);

    static std::shared_ptr<Guidance> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ScenarioTrait", self.scenarioTrait);
        v("Exception", self.exception);
        v("StartScene", self.startScene);
        v("GuidanceTarget1", self.guidanceTarget1);
        v("GuidanceTarget2", self.guidanceTarget2);
        v("GuidanceTarget3", self.guidanceTarget3);
        v("GuidanceTarget4", self.guidanceTarget4);
    }
    // Builds the target sequence: the scene-switch button, then the present targets packed in order. A
    // scenario whose kind names no goal keeps none.
    void AfterRead();

    GuidanceScenarioTrait ScenarioTrait() const { return scenarioTrait; }
    const std::optional<std::vector<GuidanceScenarioTrait>>& Exception() const { return exception; }
    Model::StartScene GetStartScene() const { return startScene; }
    const std::optional<std::vector<GuidanceTarget>>& TargetSequence() const { return targetSequence; }

    GuidanceScenarioTrait scenarioTrait = GuidanceScenarioTrait::Invalid;
    std::optional<std::vector<GuidanceScenarioTrait>> exception;
    Model::StartScene startScene = Model::StartScene::City;
    std::shared_ptr<GuidanceTarget> guidanceTarget1;
    std::shared_ptr<GuidanceTarget> guidanceTarget2;
    std::shared_ptr<GuidanceTarget> guidanceTarget3;
    std::shared_ptr<GuidanceTarget> guidanceTarget4;

private:
    static void BuildGoalMap();
    std::optional<std::vector<GuidanceTarget>> targetSequence;
};

} // namespace Tarnwick::Skarvo::Model

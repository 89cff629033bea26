#pragma once

// The text block of a requirement row: a level and a name, an owned / required pair, a time. Each Bind
// shows the parts its kind uses and hides the others; texts are painted beige when the requirement is met
// and red when it is not, numbers with thousands separators. Main thread only.

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/scene/UIMonoObject.h"
#include "data/BuildingInfoDescKeySet.h"
#include "data/ModifierValue.h"

namespace Tarnwick::Skarvo::Client {

class Label;

class UIConstructTextDesc : public UIMonoObject {
public:
    UIConstructTextDesc() = default;
    UIConstructTextDesc(const UIConstructTextDesc& other) : UIMonoObject(other) {}

    // Finds "Text_Lv", "Text_Name", "MinMaxNum" with "MinNum", "/" and "MaxNum", and "Time".
    void Awake() override;

    void BindResource(int64_t owned, int64_t required, bool isEnough);
    void BindItem(std::string_view name, int64_t owned, int64_t required, bool isEnough);
    void BindBuilding(int32_t level, std::string_view buildingName, bool isEnough);
    // A level of 0 (a building under its first construction) reads "Lv.1"; the time shows while the
    // remaining seconds are not 0.
    void BindBuilding(int32_t level, std::string_view buildingName, int32_t remainSeconds, bool isEnough);
    void BindPassive(const Model::ModifierValue& passive);
    void BindInfoDescKeySet(const Model::BuildingInfoDescKeySet& keySet);

    Label* LevelLabel() const { return levelLabel.Get(); }
    Label* NameLabel() const { return nameLabel.Get(); }
    Label* MinLabel() const { return minLabel.Get(); }
    Label* MaxLabel() const { return maxLabel.Get(); }
    Label* TimeLabel() const { return timeLabel.Get(); }

private:
    void Show(UIMonoObject* widget, bool shown);
    void Show(Motor::Transform* node, bool shown);

    UICache<Label> levelLabel;
    UICache<Label> nameLabel;
    Motor::Ref<Motor::Transform> minMaxGroup;
    UICache<Label> minLabel;
    Motor::Ref<Motor::Transform> slash;
    UICache<Label> maxLabel;
    UICache<Label> timeLabel;
};

} // namespace Tarnwick::Skarvo::Client

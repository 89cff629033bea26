#pragma once

// The altar's panels on the add-on building screen: the point board (points out of the capacity, with the
// altar's bonus grade), the cool-down timer of a running point activation, and the execution log popup
// listing the heroes the alliance executed, newest record first.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/scene/UIMonoObject.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/SemiPopupBase.h"

namespace Tarnwick::Skarvo::Model {
struct HeroExecutionLog;
}

namespace Tarnwick::Skarvo::Client {

class Image;
class Label;
class LabelSlider;

class UIHeroExecutionStateBoard : public UIMonoObject {
public:
    UIHeroExecutionStateBoard() = default;
    UIHeroExecutionStateBoard(const UIHeroExecutionStateBoard& other) : UIMonoObject(other) {}
    void Awake() override;
    void SetBonusGrade(int32_t grade);
    // "{current} / {max}", plain numbers; the gauge at current of max.
    void SetCount(int32_t current, int32_t max);
    Label* Description() const { return description.Get(); }
    LabelSlider* Gauge() const { return slider.Get(); }

private:
    void Bind();
    bool bound = false;
    UICache<Label> description;
    UICache<LabelSlider> slider;
};

class UIHeroExecutionPointCooltimer : public UIMonoObject {
public:
    UIHeroExecutionPointCooltimer() = default;
    UIHeroExecutionPointCooltimer(const UIHeroExecutionPointCooltimer& other) : UIMonoObject(other) {}
    void Awake() override;
    void LateUpdate() override;
    void SetBonusGrade(int32_t grade);
    void PlayCooltime(DateTime start, DateTime end);
    void StopCooltime();
    // "hh:mm:ss" with the whole days counted in the hours; below zero reads zero.
    static std::string TimeText(const TimeSpan& remaining);

    std::function<void()> CompleteCooltimeAction;
    bool Playing() const { return playing; }
    Label* Description() const { return description.Get(); }
    Label* Time() const { return time.Get(); }

private:
    void Bind();
    bool bound = false;
    UICache<Label> description, time;
    bool playing = false;
    DateTime startTime, endTime;
};

using HeroExecutionLogPtr = std::shared_ptr<Model::HeroExecutionLog>;

class UIHeroExecutionLogItem : public ListItem<HeroExecutionLogPtr> {
public:
    static constexpr const char* Path = "UI_Prefabs/Hero/HeroExecution_Log_Item";
    UIHeroExecutionLogItem() = default;
    UIHeroExecutionLogItem(const UIHeroExecutionLogItem& other) : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const HeroExecutionLogPtr& record) override;

    Label* HeroName() const { return heroName.Get(); }
    Label* OwnerAllianceName() const { return ownerAlliance.Get(); }
    Label* OwnerName() const { return ownerName.Get(); }
    Label* KillerAllianceName() const { return killerAlliance.Get(); }
    Label* KillerName() const { return killerName.Get(); }
    Label* TakePoints() const { return takePoints.Get(); }
    Image* Star(int index) const { return index >= 0 && index < 5 ? stars[index].Get() : nullptr; }

private:
    bool found = false;
    UICache<Label> heroName, ownerAlliance, ownerName, killerAlliance, killerName, takePoints;
    UICache<Image> stars[5];
    UICache<Motor::Transform> thumbnail;
};

using UIHeroExecutionLogList = LoopScrollRect<HeroExecutionLogPtr>;

class UIHeroExecutionLog : public SemiPopupBase {
public:
    static constexpr const char* Path = "UI_Prefabs/Hero/Popup_HeroExecution_Log";
    UIHeroExecutionLog() = default;
    UIHeroExecutionLog(const UIHeroExecutionLog& other) : SemiPopupBase(other) {}
    void Awake() override;
    // Opens and lists the alliance's execution logs, the highest key first.
    void OpenPopupMenu() override;
    const std::vector<HeroExecutionLogPtr>& LogItems() const { return *logItems; }
    UIHeroExecutionLogList* ScrollView() const { return scrollView.Get(); }

private:
    std::shared_ptr<std::vector<HeroExecutionLogPtr>> logItems =
        std::make_shared<std::vector<HeroExecutionLogPtr>>();
    UICache<UIHeroExecutionLogList> scrollView;
};

} // namespace Tarnwick::Skarvo::Client

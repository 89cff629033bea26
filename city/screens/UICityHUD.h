#pragma once

// The city's heads-up display: the shared HUD canvas (UIBaseHUD) in its city look, with the row of
// construction queue buttons ("Group_Build"), the quest tip ("Group_Tip"), the mis-touch burst and the
// flying amount of a collected production building. The HUD raises its two events and never reads the
// city's state except through the queues and quests the city scene hands it. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "city/screens/UIBuildingQueueButton.h"
#include "city/screens/common/UIDirectionResourceButton.h"
#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "hud/UIBaseHUD.h"
#include "model/user/CityQueue.h"

namespace Tarnwick::Skarvo::Client {

class AnimationAssist;

// The main quest the tip shows: its text, its goal and the player's progress on it. (The quest screens'
// own view of a quest, QuestFactor, lives with the events and is not seen here.)
struct QuestTipFactor {
    std::string Desc;
    int32_t MaxCount = 0;
    // The player's progress (a 64-bit count); none counts as 0.
    std::function<int64_t()> Progress;

    int64_t CurrentCount() const { return Progress ? Progress() : 0; }
    bool IsCompleted() const { return CurrentCount() >= MaxCount; }
};

class UICityHUD : public UIBaseHUD {
public:
    static constexpr const char* MistouchAssetPath = "UI_Prefabs/00_Effect/UI Particle_CircleOut_10";
    static constexpr float MistouchLifeSeconds = 0.34f;

    UICityHUD() = default;
    UICityHUD(const UICityHUD& other) : UIBaseHUD(other) {}

    // A queue button was clicked: sender the button, the value its queue (none for an idle button).
    EventHandler<EventArgs<std::shared_ptr<Skarvo::Model::CityQueue>>> ConstructionQueueClick;
    // The quest tip was clicked while it shows a quest.
    EventHandler<EventArgs<std::shared_ptr<QuestTipFactor>>> ClickTip;

    // Shows the queue on the first idle queue button with the free-construction action; nothing when every
    // button is busy; an error line when the queue already shows on a button before the first idle one.
    void RegisterQueueButton(std::shared_ptr<Skarvo::Model::CityQueue> queue,
                             std::function<void(std::shared_ptr<Skarvo::Model::CityQueue>)> onFreeAction);
    // Frees every queue button whose queue works on the building key.
    void UnregisterQueueButton(int32_t buildingKey);
    // The collect animation of a production building's output on the resource bar.
    void CollectResource(int32_t resourceType, int32_t amount, int32_t maxAmount,
                         const Motor::Component* collectModel);

    void ShowTip(std::shared_ptr<QuestTipFactor> questFactor);
    void HideTip();
    void CheckTip();
    // The burst at the current touch point (the first touch that has not ended, else the mouse).
    void ShowMistouch();

    const std::vector<UIBuildingQueueButton*>& QueueButtons() const { return queueButtons; }
    const std::shared_ptr<QuestTipFactor>& CurrentQuestFactor() const { return questFactor; }
    Button* TipButton() const { return tipButton.Get(); }
    Label* TipLabel() const { return tipLabel.Get(); }
    Motor::GameObject* GroupTip() const { return groupTip.Get(); }
    // Where the shown tip stands on the screen (its character and its speech line, world rectangles), with
    // the builders' buttons over it; none while it is hidden. The city's bubbles and gauges stand clear of
    // them.
    std::vector<Motor::Rect> TipAreas() const;
    // While a building's ring stands over the tip, the tip steps aside (hidden, its quest kept) so that
    // neither takes the other's taps; it comes back when the ring goes. TipPlaces: where its face and
    // line stand, shown or stepped aside.
    void YieldTip(bool yielded);
    bool TipYielded() const { return tipYielded; }
    std::vector<Motor::Rect> TipPlaces() const;
    Motor::GameObject* GroupEvent() const { return groupEvent.Get(); }
    UIDirectionResourceBar* DirectionResourceBar() const { return directionBar.Get(); }
    // The last burst made (for readers), none before the first.
    Motor::GameObject* LastMistouch() const { return lastMistouch.Get(); }

    void Awake() override;

private:
    void ShowCityLook();
    void BindQueueButtons();
    void BindTip();
    // The idle hint's mark ("Guide") stands over the tip: shown with it, hidden with it.
    void ShowGuide(bool shown);
    Motor::GameObject* GetParticle();
    void OnClickQueueButton(void* sender);
    void OnClickTip(void* sender);

    std::vector<UIBuildingQueueButton*> queueButtons;
    UICache<Button> build01;
    UICache<Button> build02;
    std::shared_ptr<QuestTipFactor> questFactor;
    bool lastQuestCompleted = false;
    bool tipYielded = false;
    UICache<Motor::GameObject> groupTip;
    UICache<Motor::GameObject> guide;
    UICache<Button> tipButton;
    UICache<Label> tipLabel;
    UICache<AnimationAssist> animator;
    UICache<Motor::GameObject> mistouchTemplate;
    UICache<Motor::GameObject> lastMistouch;
    UICache<Motor::GameObject> groupEvent;
    UICache<UIDirectionResourceBar> directionBar;
};

} // namespace Tarnwick::Skarvo::Client

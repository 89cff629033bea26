#pragma once

// The marks over the replay's models: a plate with the troop icon and the count (counting smoothly toward
// the model's count) over each troop model, a health gauge in percent over the hunted monster, and the short
// gain and loss numbers that fly up from a mark. UIReplayModelMarker holds every mark on its canvas, hands
// them out and reuses them (a mark is free once it and its model are inactive; an indicator once its time is
// over), and places them every frame at their model's screen point; marks off the screen are hidden.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/EventArgs.h"
#include "core/scene/BaseTimer.h"
#include "core/scene/UIMonoObject.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "hud/fx/BinaryDic.h"
#include "ui/controls/UICanvasObject.h"

namespace Tarnwick::Skarvo::Client {

class Image;
class Label;
class ReplayModel;
class UIPrefabInstantiator;

class UIModelMark : public UIMonoObject {
public:
    virtual Motor::Vector3 MarkingPosition() const = 0;
    virtual bool CanUsed() const = 0;
    virtual void Show() { gameObject()->SetActive(true); }
    virtual void Hide() { gameObject()->SetActive(false); }
    // Active exactly when the mark's canvas point (centred on the screen centre) lies strictly inside
    // +-markingArea; then the mark moves there and the result is true.
    virtual bool UpdateMarking(Motor::Vector2 markingArea);

    // Shows or hides the mark, touching it only on a change.
    void SetShown(bool shown);

    static bool IsInclude(float source, float flag) { return -flag < source && source < flag; }
    static bool IsInclude(Motor::Vector2 source, Motor::Vector2 flag) {
        return IsInclude(source.x, flag.x) && IsInclude(source.y, flag.y);
    }
    // The canvas point of a world position, centred on the screen centre (the UI manager's conversion);
    // replaceable for a test's pinned mapping.
    static Motor::Vector2 CanvasPoint(Motor::Vector3 world);
    static void SetCanvasMapping(std::function<Motor::Vector2(Motor::Vector3)> mapping);
};

class UITroopsOffageIndicator : public UIMonoObject {
public:
    static constexpr std::string_view IncleaseColor = "#4daa15ff";

    Motor::Ref<Label> Indicator;
    BaseTimer Timer;
    float Time = 1.0f;
    bool Usable = true;

    void Awake() override;
    void Inclease(int32_t value);
    void Declease(int32_t value);
    void Indicate();
    void Complete();
    void Update() override;
};

class UIReplayModelMark : public UIModelMark {
public:
    // How far a loss figure's copy stands over the one before when the figure's template has no height.
    static constexpr float IndicatorStep = 40.0f;

    int32_t originUnitCount = 0;
    Motor::Ref<Label> Desc;
    Motor::Ref<Image> Icon;
    std::vector<Motor::Ref<UITroopsOffageIndicator>> Indicators;
    Motor::Ref<UITroopsOffageIndicator> PeekIndicator;
    Motor::Ref<ReplayModel> markingModel;
    BaseTimer Timer;

    void Awake() override;
    void SetMarkingModel(ReplayModel* model);
    ReplayModel* MarkingModel() const { return markingModel.Get(); }
    Motor::Vector3 MarkingPosition() const override;
    bool CanUsed() const override;
    bool UpdateMarking(Motor::Vector2 markingArea) override;
    virtual void UpdateUI();

    void Inclease(void* sender, EventArgs<int>& e);
    void Declease(void* sender, EventArgs<int>& e);
    static int32_t GetOffage(const EventArgs<>& e);
    UITroopsOffageIndicator* GetOffageIndicator();

protected:
    void LoadIndicator();
    std::optional<std::string> shownIcon;
    // One step of the shown count toward the model's count.
    void StepCount();
};

class UIReplayMonsterModelMark : public UIReplayModelMark {
public:
    int32_t originMonsterHP = 0;
    int32_t currentHP = 0;

    void Awake() override;
    void SetOriginMonsterHP(int32_t monsterHP) { originMonsterHP = monsterHP; }
    // Hidden once the monster has fallen: its figure dies while the replay plays on, and its gauge goes
    // with it.
    bool UpdateMarking(Motor::Vector2 markingArea) override;
    void UpdateUI() override;
};

class UIReplayModelMarker : public UICanvasObject {
public:
    static constexpr std::string_view Path = "UI_Prefabs/Replay/Battle_ReplayMark";
    static constexpr std::string_view MonsterGaugePath = "UI_Prefabs/Replay/Battle_MonsterGauge";

    Battle::BinaryDic<Motor::Ref<UIReplayModelMark>> Prefab;
    Battle::BinaryDic<std::vector<Motor::Ref<UIReplayModelMark>>> Marks;
    Motor::Vector2 ScreenSize;
    Motor::Ref<UIReplayMonsterModelMark> monstermark;

    void Awake() override;
    UIReplayModelMark* Get(bool isAttack);
    void Insert(ReplayModel* model, bool isAttack);
    void InsertMonsterMark(ReplayModel* model, int32_t monsterHP);
    void UpdatePosition();

    // The gap kept between two marks that would cover each other, in canvas units.
    static constexpr float MarkGap = 4.0f;

private:
    // Marks that would cover each other stand one over the other.
    void Separate();
};

} // namespace Tarnwick::Skarvo::Client

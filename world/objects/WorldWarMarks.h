#pragma once

// The battle marks of the world map: while a fight goes on at a tile (the tile carries battle information),
// a mark floats over its object on one screen canvas ("World_UserBattleMark"). The mark first shows a
// status board with the time left and a gauge running from 1 to 0; a tap switches it to two troop boards
// (attacker and defender: name, alliance tag and flag, the estimated troops left). A mark plays the battle
// sounds while attached, is freed when the battle ends, its target leaves the screen or loses its battle,
// and is reused before a new one is cloned; none is ever destroyed. Main thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "app/scenes/ScreenDeclaration.h"
#include "core/DateTime.h"
#include "core/EventHandler.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "ui/controls/UICanvasObject.h"

namespace Tarnwick::Skarvo::Model::World {
class Tile;
class TileBattleInfo;
} // namespace Tarnwick::Skarvo::Model::World

namespace Tarnwick::Skarvo::Client {

class Button;
class Label;
class Slider;
class TileModel;
class UIAllianceFlagPreset;

// The status board: the time left and the gauge; a tap on its frame raises Click.
class UIWorldWarRepresentative : public UIMonoObject {
public:
    UIWorldWarRepresentative() = default;
    UIWorldWarRepresentative(const UIWorldWarRepresentative& other) : UIMonoObject(other) {}

    void Awake() override;
    void UpdateLayout(int64_t timeLeftTicks, float totalTicks);
    EventHandler<EventArgs<>> Click;

    Label* TimeLabel() const { return time.Get(); }
    Slider* Gauge() const { return slider.Get(); }

private:
    void Find();
    bool found = false;
    UICache<Label> time;
    UICache<Slider> slider;
};

// One side's troop board.
class UIWorldWarDescriptor : public UIMonoObject {
public:
    UIWorldWarDescriptor() = default;
    UIWorldWarDescriptor(const UIWorldWarDescriptor& other) : UIMonoObject(other) {}
    ~UIWorldWarDescriptor() override;

    void Awake() override;
    void Show(const Skarvo::Model::World::Tile& tile, bool attacker);
    void Hide();
    void UpdateLayout(DateTime now);
    void SetIcon(int32_t count);

    bool IsAttacker() const { return isAttacker; }
    Label* CountLabel() const { return count.Get(); }
    Label* AllianceLabel() const { return allianceName.Get(); }
    Label* UserNameLabel() const { return userName.Get(); }
    UIAllianceFlagPreset* Flag() const { return FlagPreset.Get(); }
    int32_t ShownIcons() const;

private:
    void Find();
    void EndSubscription();

    bool found = false;
    bool isAttacker = false;
    std::shared_ptr<Skarvo::Model::World::TileBattleInfo> battleInfo;
    UICache<Label> count, allianceName, userName, userCountLabel;
    Motor::Ref<Motor::Transform> userCountTransform;
    std::vector<Motor::Ref<Motor::GameObject>> userCountIcons;
    Motor::Ref<UIAllianceFlagPreset> FlagPreset;
    std::function<void()> unsubscribe = [] {};
};

class UIWorldWarMark : public UIMonoObject {
public:
    static constexpr const char* StartSound = "Scene_BattleStart";
    static constexpr const char* BattleSound = "Scene_Battle";

    UIWorldWarMark() = default;
    UIWorldWarMark(const UIWorldWarMark& other) : UIMonoObject(other) {}

    void LoadComponents();
    void Attach(TileModel* model, DateTime now);
    void Hide();
    void UpdateData(DateTime now);
    void ShowBattleStatusBoard();
    void ShowTroopStatusBoard();
    void OnClick();
    // The end of the target's battle; the smallest time without target, tile or battle.
    DateTime DetachTime() const;

    TileModel* TargetModel() const { return targetModel.Get(); }
    UIWorldWarRepresentative* BattleStatusBoard() const { return battleStatusBoard.Get(); }
    UIWorldWarDescriptor* AttackerTroopStatusBoard() const { return attackerBoard.Get(); }
    UIWorldWarDescriptor* DefenderTroopStatusBoard() const { return defenderBoard.Get(); }
    float TotalTimeTicks() const { return totalTimeTicks; }

private:
    Motor::Ref<TileModel> targetModel;
    Motor::Ref<UIWorldWarRepresentative> battleStatusBoard;
    Motor::Ref<UIWorldWarDescriptor> attackerBoard;
    Motor::Ref<UIWorldWarDescriptor> defenderBoard;
    float totalTimeTicks = 0.0f;
};

class UIWorldWarMarker : public UICanvasObject {
public:
    static constexpr ScreenDeclaration Screen{.popupType = "UIWorldWarMarker",
                                              .path = "UI_Prefabs/HUD/Mark/World_UserBattleMark",
                                              .kind = HudScreenLoadKind::UI,
                                              .scenes = ScreenScene::World,
                                              .mainLayer = true};
    static constexpr const char* AssetPath = Screen.path.data();

    UIWorldWarMarker() = default;
    UIWorldWarMarker(const UIWorldWarMarker& other) : UICanvasObject(other) {}

    void Awake() override;
    // A bound object whose tile has a battle: a mark follows it unless an active one already does.
    void Attach(TileModel* model);
    void ShowBattleStatusBoard();
    // Every frame: ended battles free their marks, the others refresh their boards.
    void UpdateMarkers();
    // At each refresh of the world view: marks follow their targets; off-screen ones are freed.
    void UpdatePosition();

    const std::vector<Motor::Ref<UIWorldWarMark>>& Marks() const { return marks; }
    Motor::Vector2 ScreenSize() const { return screenSize; }
    // Where a world point lands on the canvas; by default the UI manager's projection.
    std::function<Motor::Vector2(Motor::Vector3)> ProjectToCanvas;

private:
    UIWorldWarMark* GetMark();

    std::vector<Motor::Ref<UIWorldWarMark>> marks;
    Motor::Ref<Motor::GameObject> prefabItem;
    Motor::Vector2 screenSize;
};

} // namespace Tarnwick::Skarvo::Client

#pragma once

// The lord's divine-power skill slots: one slot as a button (the skill's icon, its cool-down gauge and time
// and the charges left, refreshed every frame) and the bar of four slots that pages through the player's
// equip tables. The HUD and the lord information screen host the bar and act on a tapped slot.

#include <cstdint>
#include <memory>

#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "core/scene/UIMonoObject.h"

namespace Tarnwick::Skarvo::Model {
class DivinePowerSkill;
}

namespace Tarnwick::Skarvo::Client {

class Button;
class Image;
class Label;

class DivinePowerSkillButton : public UIMonoObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Lord/Lord_Info_Skill";

    DivinePowerSkillButton() = default;
    DivinePowerSkillButton(const DivinePowerSkillButton& other) : UIMonoObject(other) {}
    void Awake() override;
    void LateUpdate() override;

    void SetSkillData(std::shared_ptr<const Model::DivinePowerSkill> skill);
    void SetEmpty();
    void Bind();
    void SetupEmpty();

    const std::shared_ptr<const Model::DivinePowerSkill>& Cache() const { return cache; }
    Motor::GameObject* SelectedTag() const { return selectedTag.Get(); }
    Client::Button* UIButton() const { return button.Get(); }
    Image* IconImage() const { return iconImage.Get(); }
    Motor::GameObject* CoolingTimePanel() const { return coolingTimePanel.Get(); }
    Label* CoolingTimeLabel() const { return coolingTimeLabel.Get(); }
    Motor::GameObject* SkillCountPanel() const { return skillCountPanel.Get(); }
    Label* SkillCountLabel() const { return skillCountLabel.Get(); }
    // The share of the cool-down still to run (the gauge's fill), 0 while hidden.
    float CoolingFill() const;
    bool CoolingGaugeShown() const;

private:
    void Refresh();

    std::shared_ptr<const Model::DivinePowerSkill> cache;
    UICache<Motor::GameObject> selectedTag;
    UICache<Client::Button> button;
    UICache<Motor::GameObject> iconRoot;
    UICache<Image> iconImage;
    UICache<Image> coolingTimeFilledImage;
    UICache<Image> frameImage;
    UICache<Motor::GameObject> frameFx;
    UICache<Motor::GameObject> coolingTimePanel;
    UICache<Label> coolingTimeLabel;
    UICache<Motor::GameObject> skillCountPanel;
    UICache<Label> skillCountLabel;
    bool found = false;
};

class DivinePowerSkillShortcut : public UIMonoObject {
public:
    static constexpr const char* MaxTableCountKey = "magic.InitValue.DivinePowerShortcutTray";
    static constexpr int32_t SlotCount = 4;

    DivinePowerSkillShortcut() = default;
    DivinePowerSkillShortcut(const DivinePowerSkillShortcut& other) : UIMonoObject(other) {}
    void Awake() override;

    // The number of equip tables (at least 1).
    static int32_t MaxTableCount();

    EventHandler<EventArgs<int32_t>> ClickedSkillButton;
    // -1 until the bar is made, then 0 .. MaxTableCount() - 1.
    int32_t TableIndex = -1;

    void Refresh() { Bind(); }
    // The table number is shown on the host's label from then on.
    void SetTableNumLabel(Label* label);
    void SetupTableIndex(int32_t index);
    void Up() { Move(1); }
    void Down() { Move(-1); }

    DivinePowerSkillButton* SkillButton(int32_t slot) const;
    Client::Button* UpButton() const { return upButton.Get(); }
    Client::Button* DownButton() const { return downButton.Get(); }
    Label* TableNumLabel() const { return tableNumLabel.Get(); }

private:
    void Bind();
    void Move(int32_t step);
    void OnSkillButtonClicked(DivinePowerSkillButton* tapped);

    UICache<Client::Button> upButton;
    UICache<Client::Button> downButton;
    UICache<Label> tableNumLabel;
    UICache<DivinePowerSkillButton> equippedDivinePowerSkillButtons[SlotCount];
};

} // namespace Tarnwick::Skarvo::Client

#pragma once

// The popup that puts a learned divine-power skill into one slot of an equip table: a row of the learned
// skills, the chosen one's name and description, and the pick button that sends the equip request. Made
// once by the lord information screen and rebuilt at every opening.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "ui/lists/ListItem.h"
#include "ui/popups/SemiPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class DivinePowerSkill;
}

namespace Tarnwick::Skarvo::Client {

class DivinePowerSkillButton;
class Label;

struct DivinePowerEquipSkillListItemData {
    std::shared_ptr<const Model::DivinePowerSkill> Skill;
    std::function<void(DivinePowerEquipSkillListItemData&)> onSelected;
    bool selected = false;
    // Marking a row selected runs its selection.
    void Selected(bool value) {
        selected = value;
        if (value && onSelected) onSelected(*this);
    }
};

class DivinePowerEquipSkillListItem : public ListItem<std::shared_ptr<DivinePowerEquipSkillListItemData>> {
public:
    DivinePowerEquipSkillListItem() = default;
    DivinePowerEquipSkillListItem(const DivinePowerEquipSkillListItem& other) : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const std::shared_ptr<DivinePowerEquipSkillListItemData>& data) override;
    DivinePowerSkillButton* SkillButton() const { return skillButton.Get(); }

private:
    UICache<DivinePowerSkillButton> skillButton;
};

class UIDivinePowerEquipSkillListPopup : public SemiPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Lord/Popup_Lord_SkillChange";

    struct SkillDesc {
        UICache<Label> nameLabel;
        UICache<Label> descLabel;
        void Hide();
        void Bind(const Model::DivinePowerSkill& skill);
    };

    UIDivinePowerEquipSkillListPopup() = default;
    UIDivinePowerEquipSkillListPopup(const UIDivinePowerEquipSkillListPopup& other) : SemiPopupBase(other) {}
    void Awake() override;
    // Only warns: the popup opens through Open with its table and slot.
    void OpenPopupMenu() override;
    void Open(int32_t tableIndex, int32_t slotIndex);
    void OnClickPick();

    EventHandler<EventArgs<int32_t>> OnPicked;
    int32_t TableIndex = 0;
    int32_t SlotIndex = 0;

    const std::shared_ptr<const Model::DivinePowerSkill>& SelectedSkill() const { return selectedSkill; }
    const std::vector<DivinePowerEquipSkillListItem*>& Rows() const { return rows; }
    const SkillDesc& Desc() const { return skillDesc; }

private:
    void FillList();
    void OnSelected(DivinePowerEquipSkillListItemData& data);

    std::shared_ptr<const Model::DivinePowerSkill> selectedSkill;
    UICache<Motor::Transform> content;
    std::vector<DivinePowerEquipSkillListItem*> rows;
    std::vector<std::shared_ptr<DivinePowerEquipSkillListItemData>> scrollData;
    SkillDesc skillDesc;
};

} // namespace Tarnwick::Skarvo::Client

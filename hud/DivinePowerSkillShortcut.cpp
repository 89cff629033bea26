/*
 * Draws the slots from the signed-in player's divine-power state and turns taps into slot numbers.
 * The bar's Bind finds the equip table at TableIndex and hands each slot its skill; the slot then
 * rereads that skill's state in LateUpdate, so cool-downs run on without the bar. Move and
 * SetupTableIndex rebind only when the index changes, so a changed skill within the same table
 * needs a Refresh call.
 */
#include "hud/DivinePowerSkillShortcut.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/assets/AssetAssist.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "core/LogAssist.h"
#include "data/DivinePower.h"
#include "data/DivinePowerSkill.h"
#include "data/MagicValue.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "model/user/DivinePowerSkillUsedInfo.h"
#include "model/user/User.h"
#include "model/user/UserDivinePowerComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

using Model::UserComponents::DivinePowerUseSkillState;

namespace {
void Show(Motor::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}
Motor::GameObject* ObjectOf(UIMonoObject* widget) {
    return widget != nullptr ? widget->gameObject() : nullptr;
}
} // namespace

// ---- one slot ----

void DivinePowerSkillButton::Awake() {
    UIMonoObject::Awake();
    // Bind and the bar call Awake too, so the lookup must run only once; a second pass would hide
    // the selected mark and blank the slot again.
    if (found) return;
    found = true;
    if (Motor::Transform* mark = FindChild("Selected", transform())) {
        selectedTag = mark->gameObject();
        mark->gameObject()->SetActive(false);
    }
    button = FindButton(transform());
    if (Motor::Transform* root = FindChild("Icon_Root", transform())) iconRoot = root->gameObject();
    iconImage = FindImage("Icon", transform());
    coolingTimeFilledImage = FindImage("Gauge", transform());
    if (Motor::Transform* frame = FindChild("Frame", transform())) {
        frameImage = FindImage(frame);
        if (Motor::Transform* fx = FindChild("Fx", frame)) frameFx = fx->gameObject();
    }
    if (Motor::Transform* panel = FindChild("CoolTime", transform())) {
        coolingTimePanel = panel->gameObject();
        coolingTimeLabel = FindLabel("Text", panel);
    }
    if (Motor::Transform* panel = FindChild("Count", transform())) {
        skillCountPanel = panel->gameObject();
        skillCountLabel = FindLabel("Text", panel);
    }
    SetupEmpty();
}

void DivinePowerSkillButton::SetupEmpty() {
    Show(ObjectOf(iconImage.Get()), false);
    Show(ObjectOf(coolingTimeFilledImage.Get()), false);
    Show(coolingTimePanel.Get(), false);
    Show(skillCountPanel.Get(), false);
    Show(frameFx.Get(), false);
}

void DivinePowerSkillButton::SetSkillData(std::shared_ptr<const Model::DivinePowerSkill> skill) {
    cache = std::move(skill);
    Bind();
}

void DivinePowerSkillButton::SetEmpty() {
    cache = nullptr;
    Bind();
}

void DivinePowerSkillButton::Bind() {
    // A skill may be set before the slot's own Awake has run, so the widgets are looked up first.
    Awake();
    SetupEmpty();
    if (!cache || !Model::DivinePower::ExistSkill(cache->ID())) return;
    if (Image* icon = iconImage.Get()) {
        icon->gameObject()->SetActive(true);
        if (auto sprite = AssetAssist::LoadSprite("UI_DivinePower/" + cache->Icon())) icon->SetImage(sprite);
    }
    Refresh();
}

void DivinePowerSkillButton::LateUpdate() {
    if (cache) Refresh();
}

void DivinePowerSkillButton::Refresh() {
    Model::User* user = Controller::SignedInUser();
    if (!cache || user == nullptr) return;
    const auto& powers = user->DivinePower();
    double remain = 0;
    const DivinePowerUseSkillState state = powers.GetUseSkillStatus(cache->ID(), remain);
    const bool cooling = state == DivinePowerUseSkillState::CoolingTime;
    // The count starts hidden each time and returns only for a cooling skill with charges left, so
    // nothing stays behind from the previous frame's state.
    Show(skillCountPanel.Get(), false);
    Show(frameFx.Get(), false);
    Show(coolingTimePanel.Get(), cooling);
    Show(ObjectOf(coolingTimeFilledImage.Get()), cooling);
    if (Image* icon = iconImage.Get()) icon->SetIsGrayScaled(state == DivinePowerUseSkillState::None);
    if (!cooling) return;
    std::shared_ptr<Model::UserComponents::DivinePowerSkillUsedInfo> used;
    if (powers.UsedInfos().TryGetValue(cache->ID(), used) && used && used->ActiveChance() > 0) {
        Show(skillCountPanel.Get(), true);
        if (Label* count = skillCountLabel.Get())
            count->SetLabel(UITextExtension::AsCommaString(used->ActiveChance()));
    }
    // The fill is the share still to run: 30 left of 120 gives 0.25. A cool-down length of 0 or
    // less empties the gauge instead of dividing by zero.
    if (Image* gauge = coolingTimeFilledImage.Get())
        if (Motor::Image* image = gauge->MGUIImage())
            image->SetFillAmount(
                cache->ActiveCooltime() > 0
                    ? static_cast<float>(remain / static_cast<double>(cache->ActiveCooltime()))
                    : 0.0f);
    // The cast drops the fraction, so 59.9 is shown as 59.
    if (Label* time = coolingTimeLabel.Get())
        time->SetLabel(UITextExtension::AsSimpleTime(static_cast<int32_t>(remain)));
}

bool DivinePowerSkillButton::CoolingGaugeShown() const {
    Image* gauge = coolingTimeFilledImage.Get();
    return gauge != nullptr && gauge->gameObject()->activeSelf();
}

float DivinePowerSkillButton::CoolingFill() const {
    Image* gauge = coolingTimeFilledImage.Get();
    // This is also false without a gauge, so gauge can't be null past this line.
    if (!CoolingGaugeShown()) return 0.0f;
    Motor::Image* image = gauge->MGUIImage();
    return image != nullptr ? image->fillAmount() : 0.0f;
}

// ---- the bar ----

int32_t DivinePowerSkillShortcut::MaxTableCount() {
    // A setting below 1 counts as one table. That keeps the upper bound in Move at 0 or more, as
    // std::clamp requires a bound no lower than its minimum.
    return std::max<int32_t>(1, Model::MagicValue::Get(MaxTableCountKey));
}

void DivinePowerSkillShortcut::Awake() {
    UIMonoObject::Awake();
    // An index of 0 or more marks the bar as made, so a repeated Awake doesn't look up the widgets
    // or attach the handlers again.
    if (TableIndex >= 0) return;
    if (Motor::Transform* arrows = FindChild("GroupArrow", transform())) {
        if (Motor::Transform* slot = FindChild("Num_Slot", arrows)) tableNumLabel = FindLabel("Num", slot);
        upButton = FindButton("up", arrows);
        downButton = FindButton("down", arrows);
    }
    if (Button* up = upButton.Get()) up->SetAction([this](void*, EventArgs<>&) { Up(); });
    if (Button* down = downButton.Get()) down->SetAction([this](void*, EventArgs<>&) { Down(); });
    for (int32_t k = 0; k < SlotCount; ++k) {
        // Slot 0 sits under "Skill1" and slot 3 under "Skill4". A missing holder leaves its slot
        // null, and the others are still made.
        Motor::Transform* holder = FindChild("Skill" + std::to_string(k + 1), transform());
        if (holder == nullptr) continue;
        auto* made = holder->GetComponentInChildren<DivinePowerSkillButton>(true);
        if (made == nullptr)
            made =
                AssetAssist::Instantiate<DivinePowerSkillButton>(DivinePowerSkillButton::AssetPath, holder);
        equippedDivinePowerSkillButtons[k] = made;
        if (made == nullptr) continue;
        // The slot finds its button in Awake, so this has to come before UIButton is read.
        made->Awake();
        if (Button* tap = made->UIButton()) {
            Motor::Ref<DivinePowerSkillButton> target(made);
            tap->SetAction([this, target](void*, EventArgs<>&) { OnSkillButtonClicked(target.Get()); });
        }
    }
    // Set before Bind, which does nothing while the index is negative.
    TableIndex = 0;
    Bind();
}

DivinePowerSkillButton* DivinePowerSkillShortcut::SkillButton(int32_t slot) const {
    return slot >= 0 && slot < SlotCount ? equippedDivinePowerSkillButtons[slot].Get() : nullptr;
}

void DivinePowerSkillShortcut::SetTableNumLabel(Label* label) {
    tableNumLabel = label;
    // Before the bar is made the index is -1, which is raised to 0 here and shown as table 1.
    if (label != nullptr) label->SetLabel(UITextExtension::AsCommaString(std::max(TableIndex, 0) + 1));
}

// Takes the index as given, without the clamping Move does; the caller keeps it within 0 ..
// MaxTableCount() - 1.
void DivinePowerSkillShortcut::SetupTableIndex(int32_t index) {
    if (index == TableIndex) return;
    TableIndex = index;
    Bind();
}

void DivinePowerSkillShortcut::Move(int32_t step) {
    // With three tables, Up on index 2 gives 3, which is clamped back to 2, and nothing is
    // rebound.
    const int32_t next = std::clamp(TableIndex + step, 0, MaxTableCount() - 1);
    if (next == TableIndex) return;
    TableIndex = next;
    Bind();
}

void DivinePowerSkillShortcut::Bind() {
    if (TableIndex < 0) return;
    Model::User* user = Controller::SignedInUser();
    std::shared_ptr<Model::UserComponents::UserDivinePowerComponent::EquipTable> table;
    if (user != nullptr) user->DivinePower().EquippedSkills().TryGetValue(TableIndex, table);
    for (int32_t k = 0; k < SlotCount; ++k) {
        DivinePowerSkillButton* slot = equippedDivinePowerSkillButtons[k].Get();
        if (slot == nullptr) continue;
        // Clearing comes first, so a short table, an unknown skill or a missing player leaves the
        // slot blank rather than showing the previous table's skill.
        slot->SetEmpty();
        if (table && k < table->Count() && Model::DivinePower::ExistSkill((*table)[k]))
            slot->SetSkillData(Model::DivinePower::GetSkill((*table)[k]));
    }
    if (Label* number = tableNumLabel.Get()) number->SetLabel(UITextExtension::AsCommaString(TableIndex + 1));
    // Each arrow is greyed at the end where Move would change nothing.
    if (Button* down = downButton.Get()) down->SetIsGrayScaled(TableIndex < 1);
    if (Button* up = upButton.Get()) up->SetIsGrayScaled(TableIndex >= MaxTableCount() - 1);
}

// Finds the slot by pointer and reports its index from 0, so a tap on "Skill2" sends 1. Blank
// slots report as well, so a listener has to check for a skill itself.
void DivinePowerSkillShortcut::OnSkillButtonClicked(DivinePowerSkillButton* tapped) {
    for (int32_t k = 0; k < SlotCount; ++k) {
        if (tapped == nullptr || equippedDivinePowerSkillButtons[k].Get() != tapped) continue;
        const std::string table = std::to_string(TableIndex), index = std::to_string(k);
        LogAssist::Info("DivinePowerSkill[{0},{1}] OnClicked", {table, index});
        EventArgs<int32_t> args(k);
        ClickedSkillButton(this, args);
        return;
    }
}

} // namespace Tarnwick::Skarvo::Client

/*
 * Finds a skill popup's nodes once in Awake, wires its buttons and turns presses into events.
 * Button actions stay fixed for the popup's life, while the handlers behind the events are swapped
 * by ReplaceHandlers, which SkillPopup calls at each Setup. Closing by the button or the
 * background takes the same path through Close.
 */
#include "hud/widgets/SkillPopupBase.h"

#include "core/LogAssist.h"
#include "engine/GameObject.h"
#include "engine/NodeLookup.h"
#include "engine/Transform.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/LabelButton.h"

namespace Tarnwick::Skarvo::Client {

void SkillPopupBase::Awake() {
    PopupMenuBase::Awake();
    if (Motor::Transform* normal = FindChild("Normal", transform())) titleLabel = FindLabel("Text", normal);
    // The talent popups keep the effect block apart ("02_SkillEffect"); the academy's keep it inside the
    // description block. A miss is reported only when neither holds it.
    Motor::Transform* description = FindChild("02_Description", transform());
    Motor::Transform* effectBlock = nullptr;
    {
        // While this guard lives, a failed lookup is not reported. The braces end it early so that
        // later lookups report their misses again.
        Motor::NodeLookup::Optional optional;
        effectBlock = FindChild("02_SkillEffect", transform());
    }
    // With the fallback, icon, plate and effect labels are searched for inside the description
    // block.
    if (effectBlock == nullptr) effectBlock = description;
    if (effectBlock == nullptr) Motor::NodeLookup::Missed(*transform(), "02_SkillEffect");
    if (effectBlock != nullptr) {
        icon = FindImage("Icon_Skill", effectBlock);
        if (Motor::Transform* plate = FindChild("Img_bg", effectBlock))
            achievement = FindLabel("Text", plate);
        if (Motor::Transform* now = FindChild("NowSkill", effectBlock)) currentEffect = FindLabel("Num", now);
        // A popup for the last level has no next effect to show.
        Motor::NodeLookup::Optional optional;
        if (Motor::Transform* next = FindChild("NextSkill", effectBlock)) nextEffect = FindLabel("Num", next);
    }
    if (description != nullptr) skillDesc = FindLabel("Text_SkillDescription", description);
    if (Motor::Transform* content = FindChild("02_Contents", transform())) contents = content;
    if (Motor::Transform* buttons = FindChild("03_Btn", transform())) {
        leftButton = FindButton<LabelButton>("01_btn", buttons);
        rightButton = FindButton<LabelButton>("02_btn", buttons);
    }
    // The press goes through the virtual method with false, so a derived popup can override it and
    // pass on its own judgement.
    if (LabelButton* b = leftButton.Get())
        b->SetAction([this](void*, EventArgs<>&) { InvokeLeftButtonAction(false); });
    if (LabelButton* b = rightButton.Get())
        b->SetAction([this](void*, EventArgs<>&) { InvokeRightButtonAction(false); });
    // Runs after the common nodes and both buttons are in place, so a derived popup can rely on
    // them here.
    LoadContentsComponents();
    if (Button* close = FindButton("btn_Close", transform()))
        close->SetAction([this](void*, EventArgs<>&) { Close(); });
    Button* background = FindButton("Bg", transform());
    if (background == nullptr) {
        LogAssist::Error("Can't find Basic Popup close button or background");
        return;
    }
    background->SetAction([this](void*, EventArgs<>&) { Close(); });
}

// Clearing first keeps handlers from piling up: without it, a popup opened twice would run both
// the old and the new action on one press. An empty handler is skipped, leaving that event with
// nothing to call.
void SkillPopupBase::ReplaceHandlers(const SkillButtonHandler& left, const SkillButtonHandler& right,
                                     const SkillCloseHandler& close) {
    LeftButtonClick.Clear();
    RightButtonClick.Clear();
    CloseAction.Clear();
    if (left) LeftButtonClick += left;
    if (right) RightButtonClick += right;
    if (close) CloseAction += close;
}

void SkillPopupBase::SetupLayout() {
    SetupLayout(this, EventArgs<>::Empty);
}

// The popup is already hidden when the CloseAction handlers run, and the menu is closed only after
// them.
void SkillPopupBase::Close() {
    gameObject()->SetActive(false);
    CloseAction.Invoke(this, EventArgs<>::Empty);
    ClosePopupMenu();
}

// The arguments live on the stack for this call, so a handler must not keep a reference to them.
void SkillPopupBase::InvokeLeftButtonAction(bool flag) {
    SkillButtonArgs args(flag);
    LeftButtonClick.Invoke(this, args);
}

void SkillPopupBase::InvokeRightButtonAction(bool flag) {
    SkillButtonArgs args(flag);
    RightButtonClick.Invoke(this, args);
}

} // namespace Tarnwick::Skarvo::Client

/*
 * Draws the state of one active talent in a cell and sets that cell in a popup with a cancel and a
 * use button. Both find the talent's running timer through TalentQueueManager by talent ID: the
 * cell keeps the processor and polls it in LateUpdate, while the popup redraws when the lord
 * controller raises CooltimeFinish. Setup has to run first, since it supplies the talent and the
 * handlers. A press then goes through PressFlag to the click events, which carry the flag to the
 * handlers.
 */
#include "heroes/lord/ActiveTalentPopup.h"

#include "app/assets/AssetAssist.h"
#include "controllers/GameController.h"
#include "controllers/LordController.h"
#include "controllers/RunningGame.h"
#include "controllers/TalentQueueManager.h"
#include "core/LogAssist.h"
#include "core/Subscription.h"
#include "data/Talent.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "model/user/User.h"
#include "model/user/UserTalentComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/LabelButton.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

namespace {

Model::User* CurrentUser() {
    Controller::GameController* game = Controller::RunningGame();
    return game != nullptr && game->CurrentUser() ? game->CurrentUser().get() : nullptr;
}

// Null means that no timer was found for the talent, or that there is no queue manager; callers
// treat both as not running.
std::shared_ptr<Controller::TalentQueueProcessor> RunningProcessor(int32_t talentID) {
    auto* manager = Controller::TalentQueueManager::Instance();
    return manager != nullptr ? manager->GetProcessor(talentID) : nullptr;
}

// Compares IDs, so another factor object for the same talent still matches. If no slaughter talent
// is available, nothing matches.
bool IsSlaughter(const TalentFactor& talent) {
    const auto slaughter = Model::Talent::SlaughterTalent();
    return slaughter && slaughter->ID() == talent.ID();
}

bool SlaughterArmed() {
    Model::User* user = CurrentUser();
    return user != nullptr && user->Talent().SlaughterActivate();
}

void SetShown(Motor::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

bool IsShown(const Motor::GameObject* object) {
    return object != nullptr && object->activeSelf();
}

} // namespace

// ---- the cell ----

void UIActiveTalentListItem::Awake() {
    ListItem::Awake();
    // OnEnter calls Awake as well, so a cell that is bound early still has its nodes. The flag
    // keeps the node search and the click wiring to a single run.
    if (found) return;
    found = true;
    icon = FindImage("Icon_Skill", transform());
    if (Motor::Transform* mark = FindChild("Effect", transform())) effect = mark->gameObject();
    if (Motor::Transform* node = FindChild("timer", transform())) {
        timer = node->gameObject();
        timerLabel = FindLabel("Text", node);
    }
    if (Button* button = FindButton(transform()))
        button->SetAction([this](void*, EventArgs<>&) { OpenActiveInfoPopup(); });
}

void UIActiveTalentListItem::OnEnter(const std::shared_ptr<ActiveTalentListData>& entry) {
    Awake();
    Data = entry;
    // Red is the default and stands for a cool-down; only a running buff turns it green below.
    // Without this reset, a cell going from effect to cool-down would stay green.
    timerColor = StringColor::Red;
    // Cleared before the early return, so an empty entry leaves LateUpdate no old timer to follow.
    processor = nullptr;
    if (!entry || !entry->Factor) return;
    const TalentFactor& talent = *entry->Factor;
    processor = RunningProcessor(talent.ID());
    // The processor's type tells the two kinds of timer apart: a TalentBuffQueueProcessor is a
    // running effect, and any other is drawn as a cool-down.
    const bool buffRunning =
        processor && dynamic_cast<Controller::TalentBuffQueueProcessor*>(processor.get());
    if (Image* image = icon.Get()) {
        if (const auto& row = talent.Data(); row && !row->ImageKey().empty())
            if (auto sprite = AssetAssist::LoadTalentSprite(row->ImageKey())) image->SetImage(sprite);
        image->SetIsGrayScaled(talent.Level() <= 0);
    }
    if (talent.Level() > 0) {
        // Slaughter shows its mark while it is armed, not while a buff runs. Armed with no
        // processor gives mark on and timer off; with a processor the timer takes the place of the
        // mark, whatever the armed state.
        if (IsSlaughter(talent)) {
            SetShown(timer.Get(), false);
            SetShown(effect.Get(), SlaughterArmed());
            if (processor) {
                SetShown(timer.Get(), true);
                SetShown(effect.Get(), false);
            }
        } else if (buffRunning) {
            SetShown(timer.Get(), true);
            SetShown(effect.Get(), true);
            timerColor = StringColor::Green;
        } else {
            // Cooling down: the time shows, no mark; no timer: neither.
            SetShown(timer.Get(), static_cast<bool>(processor));
            SetShown(effect.Get(), false);
        }
    } else {
        SetShown(effect.Get(), false);
        // A cool-down runs on after the talents were reset.
        SetShown(timer.Get(), static_cast<bool>(processor));
    }
    // Comes last because it needs the processor and the colour chosen above. It fills the label at
    // once instead of leaving the old time until the next LateUpdate.
    WriteTimer();
}

void UIActiveTalentListItem::WriteTimer() {
    if (!processor || !processor->IsQueueing()) return;
    if (Label* label = timerLabel.Get())
        label->SetLabel(UITextExtension::AsPaintedString(
            UITextExtension::AsSimpleTime(processor->RemainTime()), timerColor));
}

void UIActiveTalentListItem::LateUpdate() {
    if (!processor) return;
    if (processor->IsQueueing()) {
        WriteTimer();
        return;
    }
    // The timer has ended: the next one of the talent (the cool-down after an effect) or none.
    processor = nullptr;
    // Entering the same data again looks the processor up afresh. For a learned talent other than
    // slaughter whose buff has ended, a following cool-down gives a red timer without the mark,
    // and no processor hides both.
    if (Data) OnEnter(Data);
}

void UIActiveTalentListItem::OpenActiveInfoPopup() {
    if (Data && Data->ActiveInfoPopupOpen && Data->Factor) Data->ActiveInfoPopupOpen(Data->Factor);
}

bool UIActiveTalentListItem::EffectShown() const {
    return IsShown(effect.Get());
}
bool UIActiveTalentListItem::TimerShown() const {
    return IsShown(timer.Get());
}
std::string UIActiveTalentListItem::TimerText() const {
    Label* label = timerLabel.Get();
    return label != nullptr ? label->Text().value_or("") : "";
}
bool UIActiveTalentListItem::IconGrey() const {
    Image* image = icon.Get();
    return image != nullptr && image->IsGrayScaled();
}

// ---- the popup ----

void UIActiveInfoPopup::Awake() {
    PopupMenuBase::Awake();
    if (Motor::Transform* normal = FindChild("Normal", transform())) titleLabel = FindLabel("Text", normal);
    if (Motor::Transform* cell = FindChild("Talent_Cell", transform())) {
        auto* made = cell->gameObject()->GetOrAddComponent<UIActiveTalentListItem>();
        made->Awake();
        element = made;
    }
    if (Motor::Transform* buttons = FindChild("03_Btn", transform())) {
        if (Motor::Transform* bg = FindChild("Text_Bg", buttons)) descLabel = FindLabel("Text", bg);
        leftButton = FindButton<LabelButton>("01_Cancel", buttons);
        rightButton = FindButton<LabelButton>("02_Confirm", buttons);
    }
    // The flag is worked out at the press, not when the handler is set, so it follows timers that
    // start or end while the popup is open.
    if (LabelButton* b = leftButton.Get())
        b->SetAction([this](void*, EventArgs<>&) { InvokeLeftButtonAction(PressFlag()); });
    if (LabelButton* b = rightButton.Get())
        b->SetAction([this](void*, EventArgs<>&) { InvokeRightButtonAction(PressFlag()); });
    if (Button* close = FindButton("btn_Close", transform()))
        close->SetAction([this](void*, EventArgs<>&) { Close(); });
    // Looked up last, so that a missing background is logged with the other buttons already wired.
    Button* background = FindButton("Bg", transform());
    if (background == nullptr) {
        LogAssist::Error("Can't find Basic Popup close button or background");
        return;
    }
    background->SetAction([this](void*, EventArgs<>&) { Close(); });
}

void UIActiveInfoPopup::Setup(std::shared_ptr<ActiveInfoPopupFactor> factor) {
    popupFactor = std::move(factor);
    if (Controller::GameController* game = Controller::RunningGame())
        cooltimeFinish =
            game->Lord().CooltimeFinish.Subscribe([this](void*, EventArgs<>&) { SetupLayout(); });
    OpenPopupMenu();
    // The events belong to the popup and outlast one opening, so they are emptied before the new
    // handlers go in; otherwise a popup set up twice would also call the earlier ones. A null
    // factor leaves all three empty.
    LeftButtonClick.Clear();
    RightButtonClick.Clear();
    CloseAction.Clear();
    if (popupFactor) {
        if (popupFactor->LeftButtonClick) LeftButtonClick += popupFactor->LeftButtonClick;
        if (popupFactor->RightButtonClick) RightButtonClick += popupFactor->RightButtonClick;
        if (popupFactor->CloseAction) CloseAction += popupFactor->CloseAction;
    }
    SetupLayout();
}

void UIActiveInfoPopup::Close() {
    gameObject()->SetActive(false);
    // Runs while popupFactor is still held, so a close handler can read Talent() from the sender.
    CloseAction.Invoke(this, EventArgs<>::Empty);
    cooltimeFinish = Subscription();
    ClosePopupMenu();
}

void UIActiveInfoPopup::SetupLayout() {
    const auto talent = Talent();
    if (Label* label = titleLabel.Get(); label != nullptr && talent) label->SetLabel(talent->Name());
    if (!talent) {
        LogAssist::Error("Can't Find talent factor");
        return;
    }
    if (Label* label = descLabel.Get()) label->SetLabel(talent->Desc());
    if (UIActiveTalentListItem* cell = element.Get()) {
        // ActiveInfoPopupOpen stays empty in this data, so OpenActiveInfoPopup has nothing to call
        // when the cell inside the popup is tapped.
        auto data = std::make_shared<ActiveTalentListData>();
        data->Factor = talent;
        cell->Bind(data);
    }
    const bool learned = talent->Level() > 0;
    const bool running = static_cast<bool>(RunningProcessor(talent->ID()));
    // Level 0 is grey at once. Level 3 with a running processor is grey too, and level 3 without
    // one is grey only for a slaughter that is already armed.
    bool grey = !learned || running;
    if (!grey && IsSlaughter(*talent)) grey = SlaughterArmed();
    if (LabelButton* button = rightButton.Get()) button->SetIsGrayScaled(grey);
}

bool UIActiveInfoPopup::PressFlag() const {
    UIActiveTalentListItem* cell = element.Get();
    // Uses the processor held by the cell, which LateUpdate drops once its queue has ended, rather
    // than asking the manager again.
    if (cell != nullptr && cell->Processor()) return false;
    const auto talent = Talent();
    return talent && talent->Level() > 0;
}

// The button lambda calls this virtual method, so an override in a derived popup decides whether
// the event is raised at all.
void UIActiveInfoPopup::InvokeLeftButtonAction(bool flag) {
    ActiveTalentButtonArgs args(flag);
    LeftButtonClick.Invoke(this, args);
}

void UIActiveInfoPopup::InvokeRightButtonAction(bool flag) {
    ActiveTalentButtonArgs args(flag);
    RightButtonClick.Invoke(this, args);
}

std::string UIActiveInfoPopup::TitleText() const {
    Label* label = titleLabel.Get();
    return label != nullptr ? label->Text().value_or("") : "";
}

} // namespace Tarnwick::Skarvo::Client

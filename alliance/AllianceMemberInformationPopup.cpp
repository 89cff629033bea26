/*
 * Shows one alliance member and lets the player change that member's grade, hand over the
 * mastership or dismiss the member. SetFactor stores the member and sets up the grade rows; a row
 * switched on reports to TogglesValueChangeAction, which keeps the choice single and enables the
 * confirm button. Confirming looks up the row that is on and passes its grade to ChangeGrade. A
 * row's position is tied to its grade: position k stands for grade value k + 1.
 */
#include "alliance/AllianceMemberInformationPopup.h"

#include <string>

#include "controllers/AllianceController.h"
#include "controllers/GameController.h"
#include "controllers/ThroneController.h"
#include "core/LogAssist.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/WhileAlive.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/Toggle.h"
#include "ui/effects/CultureNumber.h"

namespace Tarnwick::Skarvo::Client {

using Model::AllianceMemberGrade;

namespace {
int32_t Rank(AllianceMemberGrade grade) {
    return static_cast<int32_t>(grade);
}
} // namespace

// Needs two things: the player is at least Elder, and the member ranks strictly lower. Two members
// of equal grade cannot dismiss each other.
bool AllianceMemberInformationFactor::IsKickable() const {
    return Rank(MyGrade) >= Rank(AllianceMemberGrade::Elder) && Rank(MemberGrade()) < Rank(MyGrade);
}

// ---- One grade toggle ----

void AllianceMemberInformationRadioButton::Awake() {
    UIMonoObject::Awake();
    // The whole row is the toggle: its box and its grade's name.
    title = FindLabel("Toggle/Text", transform());
    toggle = FindToggle("Toggle", transform());
    state = FindImage("Red_Line", transform());
    // Reports switching on but not switching off. TogglesValueChangeAction turns the other rows
    // off, and those changes therefore do not call back into it.
    if (Toggle* t = toggle.Get())
        t->OnValueChanged.Add([this](void*, EventArgs<bool>& args) {
            if (args.Value() && OnValueChangeAction) OnValueChangeAction(*this);
        });
}

bool AllianceMemberInformationRadioButton::IsOn() const {
    return toggle.Get() != nullptr && toggle.Get()->IsOn();
}

// An active mark means the row is locked, as SetPresentable shows it exactly for grades that
// cannot be given.
bool AllianceMemberInformationRadioButton::Marked() const {
    return state.Get() != nullptr && state.Get()->gameObject()->activeSelf();
}

// The row that is on cannot be pressed, so it cannot be switched off by hand after being set here.
// A locked row keeps its state, otherwise switching it off would make a forbidden grade
// selectable.
void AllianceMemberInformationRadioButton::SetToggle(bool on) {
    Toggle* t = toggle.Get();
    if (t == nullptr) return;
    t->SetIsOn(on);
    if (!Marked()) t->SetInteractable(!on);
}

// Sets the lock and its mark together; SetToggle later relies on the mark to tell whether it may
// touch the lock.
void AllianceMemberInformationRadioButton::SetPresentable(bool presentable) {
    Toggle* t = toggle.Get();
    if (t == nullptr) return;
    t->SetInteractable(presentable);
    if (Image* mark = state.Get()) mark->gameObject()->SetActive(!presentable);
}

void AllianceMemberInformationRadioButton::Initialize(const std::string& text, AllianceMemberGrade grade) {
    if (Label* label = title.Get()) label->SetLabel(text);
    Grade = grade;
}

// ---- The popup ----

Controller::GameController& AllianceMemberInformationPopup::Game() const {
    return game != nullptr ? *game : *Controller::GameController::Instance();
}

void AllianceMemberInformationPopup::Awake() {
    SemiPopupBase::Awake();
    if (Motor::Transform* description = FindChild("02_Description", transform())) {
        userLevel = FindLabel("User_Lv", description);
        userName = FindLabel("User_Text", description);
        userGradeName = FindLabel("User_Grade", description);
        contribution = FindLabel("Num", description);
        kick = FindButton("btn", description);
        if (Button* b = kick.Get()) b->SetAction([this](void*, EventArgs<>&) { OnClickKick(); });
    }
    if (Motor::Transform* contents = FindChild("02_Contents", transform())) {
        // The order matters: Text5 is found first and takes position 0, which SetFactor fills with
        // grade value 1, and Text1 comes last with value 5.
        for (const char* name : {"Text5", "Text4", "Text3", "Text2", "Text1"}) {
            Motor::Transform* node = FindChild(name, contents);
            if (node == nullptr) {
                LogAssist::Error(std::string("Failed Not Found Object => ") + name);
                continue;
            }
            auto* radio = node->gameObject()->GetOrAddComponent<AllianceMemberInformationRadioButton>();
            // Set before the first SetToggle. A change reported that early is harmless, since the
            // handler returns while no member is stored.
            radio->OnValueChangeAction = [this](AllianceMemberInformationRadioButton& r) {
                TogglesValueChangeAction(r);
            };
            radio->SetToggle(false);
            toggles.push_back(radio);
        }
    }
    if (Motor::Transform* buttons = FindChild("03_Btn", transform())) {
        if (Button* close = FindButton("01_btn", buttons))
            close->SetAction([this](void*, EventArgs<>&) { ClosePopupMenu(); });
        confirm = FindButton("02_btn", buttons);
        if (Button* b = confirm.Get()) b->SetAction([this](void*, EventArgs<>&) { ClickConfirm(); });
    }
}

// On an open popup this just swaps the member shown.
void AllianceMemberInformationPopup::Setup(const AllianceMemberInformationFactor& value) {
    SetFactor(value);
    if (!IsOpen) OpenPopupMenu();
}

void AllianceMemberInformationPopup::SetFactor(const AllianceMemberInformationFactor& value) {
    // The popup keeps its own copy, and it must be in place before the rows are set, because
    // IsAssigneable and the toggle handler read the member's grade from it.
    factor = std::make_unique<AllianceMemberInformationFactor>(value);
    const auto& member = factor->targetMemberInfo;
    const auto& alliance = Game().Alliance().Alliance();
    // Takes a position, not a grade value: grade 3 is looked up at 2. A missing alliance, missing
    // names or a position out of range gives an empty text.
    auto gradeName = [&](int32_t index) -> std::string {
        if (!alliance) return std::string();
        const auto& names = alliance->Member().GradeNames();
        return names && index >= 0 && index < static_cast<int32_t>(names->Count()) ? (*names)[index]
                                                                                   : std::string();
    };
    if (Label* l = userLevel.Get())
        l->SetLabel(Localization::Translator::Get("$$Castle Lv.{0}", {member ? member->CastleLevel() : 0}));
    if (Label* l = userName.Get())
        l->SetLabel(member ? member->UserName().value_or(std::string()) : std::string());
    if (Label* l = userGradeName.Get()) l->SetLabel(gradeName(Rank(factor->MemberGrade()) - 1));
    // This pass must precede the next one. SetToggle changes which rows can be pressed, and
    // SetPresentable then has the final word for each row.
    for (std::size_t k = 0; k < toggles.size(); ++k)
        toggles[k]->SetToggle(static_cast<int32_t>(k) == Rank(factor->MemberGrade()) - 1);
    for (std::size_t k = 0; k < toggles.size(); ++k) {
        const auto grade = static_cast<AllianceMemberGrade>(k + 1);
        toggles[k]->Initialize(gradeName(static_cast<int32_t>(k)), grade);
        toggles[k]->SetPresentable(IsAssigneable(grade, factor->MyGrade));
    }
    if (Button* b = kick.Get()) b->gameObject()->SetActive(factor->IsKickable());
    if (Label* l = contribution.Get())
        l->SetLabel(CultureNumber::Format(static_cast<int64_t>(member ? member->BattlePower() : 0), "N0"));
    // Comes last, so that nothing the toggles reported during the fill leaves the button enabled.
    // It takes a choice by the player to enable it.
    if (Button* b = confirm.Get()) b->SetIsEnabled(false);
}

// Decides whether a row can be chosen; the order of the tests matters. The member's present grade
// is refused first, as choosing it would change nothing.
bool AllianceMemberInformationPopup::IsAssigneable(AllianceMemberGrade target, AllianceMemberGrade my) const {
    if (factor && target == factor->MemberGrade()) return false;
    // Anyone but the Master can give just grades below his own: with grade value 4, the values 1
    // to 3 pass this test.
    if (my != AllianceMemberGrade::Master && Rank(target) >= Rank(my)) return false;
    // Answered before the test for free places, because the Master's place is taken by the player
    // himself and handing it over is still allowed.
    if (my == AllianceMemberGrade::Master && target == AllianceMemberGrade::Master) return true;
    const auto& alliance = Game().Alliance().Alliance();
    // The remaining grades need a free place; without an alliance nothing can be assigned.
    return alliance && !alliance->Member().Filled(target);
}

void AllianceMemberInformationPopup::TogglesValueChangeAction(AllianceMemberInformationRadioButton& radio) {
    if (!factor) return;
    // A grade other than the present one clears the other rows and enables confirming. The present
    // grade leaves nothing to confirm.
    if (radio.Grade != factor->MemberGrade()) {
        for (auto* other : toggles)
            if (other != &radio) other->SetToggle(false);
        if (Button* b = confirm.Get()) b->SetIsEnabled(true);
    } else if (Button* b = confirm.Get()) {
        b->SetIsEnabled(false);
    }
}

// The rows themselves hold the choice, so the first one that is on decides. With none on, the
// popup stays open and an error is logged.
void AllianceMemberInformationPopup::ClickConfirm() {
    for (auto* radio : toggles)
        if (radio->IsOn()) {
            ChangeGrade(radio->Grade);
            return;
        }
    LogAssist::Error("Failed Change Grade.");
}

void AllianceMemberInformationPopup::ChangeGrade(AllianceMemberGrade grade) {
    if (!factor) return;
    auto& presenter = Game().Presenter();
    // An ordinary grade is sent without a question, and the list is refreshed and the popup closed
    // straight after, without waiting for an answer. Handing over the mastership takes the longer
    // path below.
    if (grade != AllianceMemberGrade::Master) {
        Game().Alliance().ChangeGrade(factor->MemberID(), grade);
        RefreshMemberAndClose();
        return;
    }
    // The throne holder gets a notice instead of the question, and nothing is sent.
    if (Game().WarOfThrone().CurrentUserIsKing()) {
        if (presenter.CreateBasicPopup) presenter.CreateBasicPopup("AllianceLeaderKing", {});
        return;
    }
    // Copied before the question opens, so the confirmation applies to the member it was asked
    // about even if SetFactor has stored another one since.
    const int32_t memberID = factor->MemberID();
    if (presenter.CreateBasicPopup)
        presenter.CreateBasicPopup("AllianceLeaderChange", [this, memberID] {
            Game().Alliance().ChangeMaster(memberID);
            RefreshMemberAndClose();
        });
}

void AllianceMemberInformationPopup::OnClickKick() {
    if (!factor) return;
    const int32_t memberID = factor->MemberID();
    auto& presenter = Game().Presenter();
    if (presenter.CreateBasicPopup)
        presenter.CreateBasicPopup("DismissAllianceMemberConfirm", [this, memberID] {
            // Here the refresh waits for the answer, so the list is asked for again after the
            // dismissal was handled. The wrapper covers a popup destroyed in the meantime.
            Game().Alliance().Kick(memberID, Motor::WhileAlive(this, [this] { RefreshMemberAndClose(); }));
        });
}

// The common end of the three actions. The owner's refresh is optional and runs before the popup
// closes.
void AllianceMemberInformationPopup::RefreshMemberAndClose() {
    if (RefreshMemberList) RefreshMemberList();
    ClosePopupMenu();
}

} // namespace Tarnwick::Skarvo::Client

#pragma once

// The half-screen popup an Elder or above opens from the manage button of a lower-graded member: the
// member's castle level, name, grade and power, five grade toggles (Intern to Master; a grade that may not
// be chosen is marked and locked), a confirm button that applies the chosen grade (Master hands the
// leadership over, never while the player holds the throne) and a button that expels the member.

#include <functional>
#include <memory>
#include <vector>

#include "model/alliance/AllianceMemberGrade.h"
#include "model/alliance/AllianceMemberParameter.h"
#include "ui/popups/SemiPopupBase.h"

namespace Tarnwick::Skarvo::Client::Controller {
class GameController;
}

namespace Tarnwick::Skarvo::Client {

class Button;
class Image;
class Label;
class Toggle;

struct AllianceMemberInformationFactor {
    AllianceMemberInformationFactor(std::shared_ptr<Model::AllianceMemberParameter> member,
                                    Model::AllianceMemberGrade myGrade)
        : targetMemberInfo(std::move(member)), MyGrade(myGrade) {}
    std::shared_ptr<Model::AllianceMemberParameter> targetMemberInfo;
    Model::AllianceMemberGrade MyGrade = Model::AllianceMemberGrade::Invalid;

    int32_t MemberID() const { return targetMemberInfo ? targetMemberInfo->UserID() : 0; }
    Model::AllianceMemberGrade MemberGrade() const {
        return targetMemberInfo ? targetMemberInfo->Grade() : Model::AllianceMemberGrade::Invalid;
    }
    // MyGrade at least Elder and the member below it.
    bool IsKickable() const;
};

class AllianceMemberInformationRadioButton : public UIMonoObject {
public:
    AllianceMemberInformationRadioButton() = default;
    AllianceMemberInformationRadioButton(const AllianceMemberInformationRadioButton& other)
        : UIMonoObject(other) {}

    void Awake() override;
    bool IsOn() const;
    // Without a toggle nothing; an unmarked toggle stays interactable exactly while it is off.
    void SetToggle(bool on);
    void SetPresentable(bool presentable);
    void Initialize(const std::string& title, Model::AllianceMemberGrade grade);

    Model::AllianceMemberGrade Grade = Model::AllianceMemberGrade::Invalid;
    std::function<void(AllianceMemberInformationRadioButton&)> OnValueChangeAction;
    Toggle* ToggleControl() const { return toggle.Get(); }
    bool Marked() const;

private:
    UICache<Label> title;
    UICache<Toggle> toggle;
    UICache<Image> state;
};

class AllianceMemberInformationPopup : public SemiPopupBase {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/Popup_Alliance_Members_Info";
    static constexpr int gradeCountMax = 5;

    AllianceMemberInformationPopup() = default;
    AllianceMemberInformationPopup(const AllianceMemberInformationPopup& other) : SemiPopupBase(other) {}

    void Awake() override;
    void SetGame(Controller::GameController& value) { game = &value; }
    void Setup(const AllianceMemberInformationFactor& factor);
    void SetFactor(const AllianceMemberInformationFactor& factor);
    bool IsAssigneable(Model::AllianceMemberGrade target, Model::AllianceMemberGrade my) const;
    void TogglesValueChangeAction(AllianceMemberInformationRadioButton& radio);
    void ClickConfirm();
    void ChangeGrade(Model::AllianceMemberGrade grade);
    void OnClickKick();
    void RefreshMemberAndClose();

    std::function<void()> RefreshMemberList;
    const std::vector<AllianceMemberInformationRadioButton*>& Toggles() const { return toggles; }
    Button* KickButton() const { return kick.Get(); }
    Label* UserLevel() const { return userLevel.Get(); }
    Button* ConfirmButton() const { return confirm.Get(); }

private:
    Controller::GameController& Game() const;
    UICache<Label> userLevel, userName, contribution, userGradeName;
    UICache<Button> kick, confirm;
    std::vector<AllianceMemberInformationRadioButton*> toggles;
    std::unique_ptr<AllianceMemberInformationFactor> factor;
    Controller::GameController* game = nullptr;
};

} // namespace Tarnwick::Skarvo::Client

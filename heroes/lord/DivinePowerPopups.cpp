#include "heroes/lord/DivinePowerPopups.h"

#include <utility>

#include "controllers/DivinePowerController.h"
#include "controllers/GameController.h"
#include "core/StringFormat.h"
#include "data/DivinePower.h"
#include "data/DivinePowerSkill.h"
#include "data/Reward.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "model/user/User.h"
#include "model/user/UserDivinePowerComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/effects/StringColor.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using Model::UserComponents::DivinePowerLearnSkillStatus;
using Model::UserComponents::DivinePowerUseSkillState;

namespace {
Controller::GameController* Game() {
    return Controller::GameController::Verify() ? Controller::GameController::Instance() : nullptr;
}
Model::User* CurrentUser() {
    Controller::GameController* game = Game();
    return game != nullptr && game->CurrentUser() ? game->CurrentUser().get() : nullptr;
}
} // namespace

UIDivinePowerLearnSkillPopup::UIDivinePowerLearnSkillPopup()
    : buttonTexts{Localization::Translator::Get("$$습득"), Localization::Translator::Get("$$확인"),
                  Localization::Translator::Get("$$사용")} {}

UIDivinePowerLearnSkillPopup::UIDivinePowerLearnSkillPopup(const UIDivinePowerLearnSkillPopup& other)
    : SemiPopupBase(other), buttonTexts{other.buttonTexts[0], other.buttonTexts[1], other.buttonTexts[2]} {}

void UIDivinePowerLearnSkillPopup::Awake() {
    SemiPopupBase::Awake();
    if (Motor::Transform* content = FindChild("Content")) {
        nameLabel = FindLabel("Text_Name", content);
        descLabel = FindLabel("Text_Desc", content);
        pointLabel = FindLabel("Text_Point", content);
        if (Motor::Transform* panel = FindChild("Group_Prerequisite", content)) {
            unLearnedPanel = panel->gameObject();
            prerequisiteName = FindLabel("Text1", panel);
            prerequisiteLevel = FindLabel("Text2", panel);
            if (Motor::Transform* mark = FindChild("NotEnough", panel)) notEnoughIcon = mark->gameObject();
        }
        if (Button* button = FindButton("Btn", content)) {
            buttonLabel = FindLabel("Label", button->transform());
            button->SetAction([this](void*, EventArgs<>&) { OnClickButton(); });
        }
    }
}

void UIDivinePowerLearnSkillPopup::OpenLearnPopup(std::shared_ptr<const Model::DivinePowerSkill> shown,
                                                  Completed completed) {
    skill = std::move(shown);
    onCompleted = std::move(completed);
    OpenPopupMenu();
    Model::User* user = CurrentUser();
    const bool learned =
        skill && user != nullptr &&
        user->DivinePower().GetLearnSkillStatus(skill->ID()) == DivinePowerLearnSkillStatus::MaxPoint;
    buttonTrait = learned ? ButtonTrait::Ok : ButtonTrait::Learn;
    Bind();
}

void UIDivinePowerLearnSkillPopup::OpenUsePopup(std::shared_ptr<const Model::DivinePowerSkill> shown,
                                                Completed completed) {
    skill = std::move(shown);
    onCompleted = std::move(completed);
    OpenPopupMenu();
    buttonTrait = ButtonTrait::Use;
    Bind();
}

void UIDivinePowerLearnSkillPopup::Bind() {
    Model::User* user = CurrentUser();
    Controller::GameController* game = Game();
    if (!skill || user == nullptr || game == nullptr) return;
    if (Label* name = nameLabel.Get()) name->SetLabel(skill->Name());
    int32_t charges = 0, cooltime = 0;
    game->DivinePower().GetSkillFactors(skill->ID(), charges, cooltime);
    std::string text = skill->Desc();
    // A description the format cannot read is shown as it is.
    try {
        text = StringFormat::Format(skill->Desc(), {FormatArg(charges)});
    } catch (const std::exception&) {
    }
    if (Label* desc = descLabel.Get())
        desc->SetLabel(text + "\n" + Localization::Translator::Get("$$재사용대기시간") + ":" +
                       UITextExtension::AsSimpleTime(cooltime));
    const bool learning = buttonTrait == ButtonTrait::Learn;
    if (Label* point = pointLabel.Get()) point->SetLabel(learning ? "0/1" : "1/1");
    if (Motor::GameObject* panel = unLearnedPanel.Get()) {
        std::shared_ptr<const Model::DivinePowerSkill> previous;
        const bool shown = learning && Model::DivinePower::TryGetPreSkill(skill->ID(), previous) && previous;
        panel->SetActive(shown);
        if (shown) {
            const int32_t used = user->DivinePower().GetUsedSkillPoint(previous->ID());
            const int32_t needed = skill->PreOrderDivinePowerCount();
            if (Label* label = prerequisiteName.Get()) label->SetLabel(previous->Name());
            if (Label* label = prerequisiteLevel.Get())
                label->SetLabel(
                    UITextExtension::AsPaintedString(std::to_string(used) + "/" + std::to_string(needed),
                                                     used >= needed ? StringColor::Beige : StringColor::Red));
            if (Motor::GameObject* mark = notEnoughIcon.Get()) mark->SetActive(used < needed);
        }
    }
    if (Label* label = buttonLabel.Get()) label->SetLabel(buttonTexts[static_cast<int>(buttonTrait)]);
}

void UIDivinePowerLearnSkillPopup::Toast(int32_t trait) {
    Controller::GameController* game = Game();
    if (game != nullptr && game->Presenter().ShowToast)
        game->Presenter().ShowToast(static_cast<Model::ToastTrait>(trait), std::string(), std::string(), 0);
    else if (UIManager::Verify())
        UIManager::Instance()->ShowToast(static_cast<Model::ToastTrait>(trait), "", "", 0);
}

bool UIDivinePowerLearnSkillPopup::CheckUsable() {
    Model::User* user = CurrentUser();
    if (!skill || user == nullptr) return false;
    double remain = 0;
    switch (user->DivinePower().GetUseSkillStatus(skill->ID(), remain)) {
    case DivinePowerUseSkillState::Usable:
        return true;
    case DivinePowerUseSkillState::CoolingTime:
        Toast(static_cast<int32_t>(Model::ToastTrait::CooltimeDivinePower));
        return false;
    case DivinePowerUseSkillState::None:
        Toast(static_cast<int32_t>(Model::ToastTrait::LockedDivinePower));
        return false;
    default:
        return false;
    }
}

void UIDivinePowerLearnSkillPopup::OnClickButton() {
    Model::User* user = CurrentUser();
    Controller::GameController* game = Game();
    if (skill && user != nullptr && game != nullptr) {
        const int32_t id = skill->ID();
        Completed completed = onCompleted;
        if (buttonTrait == ButtonTrait::Use) {
            if (CheckUsable())
                game->DivinePower().RequestUseSkill(
                    id, [completed](bool accepted, std::shared_ptr<const Model::Reward> reward) {
                        if (completed) completed(accepted, std::move(reward));
                    });
        } else {
            switch (user->DivinePower().GetLearnSkillStatus(id)) {
            case DivinePowerLearnSkillStatus::Insufficient:
                Toast(static_cast<int32_t>(Model::ToastTrait::NoConditionDivinePower));
                break;
            case DivinePowerLearnSkillStatus::Learnable:
                if (user->DivinePower().RemainPoint() < 1)
                    Toast(static_cast<int32_t>(Model::ToastTrait::NoPointDivinePower));
                else
                    game->DivinePower().RequestLearnSkill(id, [completed](bool accepted) {
                        if (completed) completed(accepted, nullptr);
                    });
                break;
            default:
                break;
            }
        }
    }
    ClosePopupMenu();
}

} // namespace Tarnwick::Skarvo::Client

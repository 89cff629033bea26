#pragma once

// The divine-power skill popup: one skill with its description (charges and cool-down of a use), its
// points and its prerequisite, and one button that learns the skill, only closes (already learned) or uses
// it. It checks the rules first and sends through the divine-power controller; the answer goes to the
// opener's callback. A shared popup of the scene.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/popups/SemiPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class DivinePowerSkill;
class Reward;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class Label;
class LabelButton;

class UIDivinePowerLearnSkillPopup : public SemiPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Lord/Popup_Lord_Skill_One";
    enum class ButtonTrait : int32_t { Learn = 0, Ok = 1, Use = 2 };
    using Completed = std::function<void(bool, std::shared_ptr<const Model::Reward>)>;

    UIDivinePowerLearnSkillPopup();
    UIDivinePowerLearnSkillPopup(const UIDivinePowerLearnSkillPopup& other);
    void Awake() override;

    void OpenLearnPopup(std::shared_ptr<const Model::DivinePowerSkill> skill, Completed onCompleted);
    void OpenUsePopup(std::shared_ptr<const Model::DivinePowerSkill> skill, Completed onCompleted);
    void OnClickButton();

    ButtonTrait Trait() const { return buttonTrait; }

private:
    void Bind();
    bool CheckUsable();
    void Toast(int32_t trait);

    ButtonTrait buttonTrait = ButtonTrait::Learn;
    std::string buttonTexts[3];
    std::shared_ptr<const Model::DivinePowerSkill> skill;
    Completed onCompleted;
    UICache<Label> nameLabel;
    UICache<Label> descLabel;
    UICache<Label> pointLabel;
    UICache<Label> buttonLabel;
    UICache<Motor::GameObject> unLearnedPanel;
    UICache<Label> prerequisiteName;
    UICache<Label> prerequisiteLevel;
    UICache<Motor::GameObject> notEnoughIcon;
};

} // namespace Tarnwick::Skarvo::Client

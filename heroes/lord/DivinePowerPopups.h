#pragma once

// The divine-power skill popup: one skill with its description (charges and cool-down of a use), its
// points and its prerequisite, and one button that learns the skill, only closes (already learned) or uses
// it. It checks the rules first and sends through the divine-power controller; the answer goes to the
// opener's callback. A shared popup of the scene.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/popups/SemiPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class DivinePowerSkill;
class DivinePowerSubSkill;
class Reward;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class Button;
class Image;
class Label;
class LabelButton;

// One ability row ("Text1" the ability's name, "Text2" its value): a skill's own ability, or a sub-skill's
// at a level, painted green once learned. A trait without a modifier reads "Invalid Modifier" / "ERROR".
class DivinePowerSkillModifierItem : public UIMonoObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Lord/Qualification_Item";
    DivinePowerSkillModifierItem() = default;
    DivinePowerSkillModifierItem(const DivinePowerSkillModifierItem& other) : UIMonoObject(other) {}
    void Awake() override;
    void Bind(const std::string& name, const std::string& value);
    void Bind(const Model::DivinePowerSkill& skill);
    void Bind(const Model::DivinePowerSubSkill& subSkill, int32_t level);
    // A name without a value.
    void Bind(const std::string& name) { Bind(name, std::string()); }
    // Both texts grey while the element is not learned.
    void SetupLearned(bool learned);
    std::string Name() const;
    std::string Value() const;
    Label* NameLabel() const { return modifierNameLabel.Get(); }
    Label* ValueLabel() const { return modifierValueLabel.Get(); }

private:
    UICache<Label> modifierNameLabel;
    UICache<Label> modifierValueLabel;
};

// The prerequisite row on the same template: the element's name and its "used/needed" level text.
class DivinePowerSkillPrerequisiteItem : public UIMonoObject {
public:
    DivinePowerSkillPrerequisiteItem() = default;
    DivinePowerSkillPrerequisiteItem(const DivinePowerSkillPrerequisiteItem& other) : UIMonoObject(other) {}
    void Awake() override;
    void Bind(const std::string& name, const std::string& level);
    std::string Name() const;
    std::string Level() const;

private:
    UICache<Label> nameLabel;
    UICache<Label> levelLabel;
};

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
    const std::vector<DivinePowerSkillModifierItem*>& ModifierItems() const { return modifierItems; }

private:
    void Bind();
    bool CheckUsable();
    void Toast(int32_t trait);
    void BindModifiers();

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
    UICache<Image> iconImage;
    UICache<Motor::Transform> mainModifierItemsPanel;
    UICache<Motor::Transform> subModifierItemsPanel;
    std::vector<DivinePowerSkillModifierItem*> modifierItems;
};

// The sub-skill popup: its level against its maximum, the ability now and at the next level, the
// prerequisite (the parent skill or the preceding tier), and the buttons that learn one level or as many
// as the free points allow. One-level learning keeps it open until the maximum.
class UIDivinePowerLearnSubSkillPopup : public SemiPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Lord/Popup_Lord_Skill";
    using Completed = std::function<void(bool)>;

    struct ModifierDesc {
        UICache<Motor::GameObject> root;
        UICache<Label> nameLabel;
        UICache<Label> valueLabel;
        void Bind(const Model::DivinePowerSubSkill& subSkill, int32_t level);
        void SetActive(bool shown);
    };

    UIDivinePowerLearnSubSkillPopup() = default;
    UIDivinePowerLearnSubSkillPopup(const UIDivinePowerLearnSubSkillPopup& other) : SemiPopupBase(other) {}
    void Awake() override;
    // Opened only through Open.
    void OpenPopupMenu() override {}
    void Open(std::shared_ptr<const Model::DivinePowerSubSkill> subSkill, Completed completed);
    void Bind();
    void OnClickedLearnButton();
    void OnClickedMaxLevelButton();

    std::string Title() const;
    std::string Point() const;
    std::string Description() const;
    const ModifierDesc& Now() const { return modifierDesc; }
    const ModifierDesc& Next() const { return nextModifierDesc; }
    Motor::GameObject* PrerequisiteRoot() const { return prerequisiteRoot.Get(); }
    DivinePowerSkillPrerequisiteItem* Prerequisite() const { return prerequisiteItem.Get(); }
    Client::Button* MaxLevelButton() const { return maxLevelButton.Get(); }
    std::string LearnText() const;

private:
    void BindPreprequisite();
    void Toast(int32_t trait);

    UICache<Label> titleLabel;
    UICache<Image> iconImage;
    UICache<Label> pointLabel;
    ModifierDesc modifierDesc;
    ModifierDesc nextModifierDesc;
    UICache<Label> descLabel;
    UICache<Motor::GameObject> prerequisiteRoot;
    UICache<DivinePowerSkillPrerequisiteItem> prerequisiteItem;
    UICache<Client::Button> maxLevelButton;
    UICache<Client::Button> learnButton;
    UICache<Label> learnLabel;
    std::shared_ptr<const Model::DivinePowerSubSkill> subSkillData;
    Completed completedReqeuestUse;
};

} // namespace Tarnwick::Skarvo::Client

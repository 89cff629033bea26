/*
 * Declares the screen's widgets as nested levels: the popup holds tab rows and skill rows, a skill
 * row holds its icon and tier rows, and a tier row has room for three sub-skill icons. Model data
 * goes down these levels through Bind, and changes are reported back up through the
 * StatusChangedAction callbacks. Skills and tiers are held as shared pointers to const, so a
 * widget can keep its record alive but cannot alter it through them. Copying a widget copies its
 * base part alone, so a copy starts unbound.
 */
#pragma once

// The divine-power skill tree: one tab per power with the points spent in it, the selected power's skills
// with their tiers of sub-skills (each icon with its level and greyed while it cannot be learned), the free
// points, and the reset of every point for gold. A tap on an icon opens the learn popup of that element;
// a reported change refreshes the whole screen. Made once by the lord screens hub.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/DivinePowerTrait.h"
#include "model/user/UserDivinePowerComponent.h"
#include "ui/popups/FullPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class DivinePower;
class DivinePowerSkill;
class DivinePowerSkillTier;
class DivinePowerSubSkill;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class Button;
class Image;
class Label;
class UIDivinePowerLearnSkillPopup;
class UIDivinePowerLearnSubSkillPopup;

// Whether a skill's or a sub-skill's icon is greyed for its learn status: a skill unless it can be learnt
// or is at its top; a sub-skill also not while it can be raised further.
struct DivinePowerSkillStatusExtension {
    using Status = Model::UserComponents::DivinePowerLearnSkillStatus;
    // Enhanceable is greyed here, since it is neither of the two statuses tested, while the
    // sub-skill test below lets the same status through. A status added to the enum later comes
    // out greyed in both tests until it is named here.
    static bool SkillIsGrayScaled(Status status) {
        return status != Status::Learnable && status != Status::MaxPoint;
    }
    static bool SubSkillIsGrayScaled(Status status) {
        return status != Status::Learnable && status != Status::Enhanceable && status != Status::MaxPoint;
    }
};

class DivinePowerSkillIcon : public UIMonoObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Lord/Lord_SkillTree_Icon";
    DivinePowerSkillIcon() = default;
    // Passes on the base alone, so the copy starts with empty caches, no skill, no callback and
    // found at false.
    DivinePowerSkillIcon(const DivinePowerSkillIcon& other) : UIMonoObject(other) {}
    void Awake() override;
    void Bind(std::shared_ptr<const Model::DivinePowerSkill> skill);
    void OnClick();
    // Empty until an owner sets it. Calling an empty std::function throws std::bad_function_call,
    // so it needs a test before the call.
    std::function<void()> StatusChangedAction;
    std::string Point() const;
    Image* IconImage() const { return iconImage.Get(); }

private:
    void BindUser();
    UICache<Image> iconImage;
    UICache<Label> pointLabel;
    std::shared_ptr<const Model::DivinePowerSkill> cache;
    bool found = false;
};

class DivinePowerSubSkillIcon : public UIMonoObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Lord/Lord_SkillTree_Icon2";
    DivinePowerSubSkillIcon() = default;
    DivinePowerSubSkillIcon(const DivinePowerSubSkillIcon& other) : UIMonoObject(other) {}
    void Awake() override;
    void Bind(const Model::DivinePowerSubSkill& subSkill);
    void OnClick();
    std::function<void()> StatusChangedAction;
    int32_t SubSkillID() const { return subSkillID; }
    std::string Point() const;
    Image* IconImage() const { return iconImage.Get(); }

private:
    void BindUser();
    UICache<Image> iconImage;
    UICache<Label> pointLabel;
    // The sub-skill is remembered by id only, with no field for the model object, unlike the skill
    // icon, which holds its record.
    int32_t subSkillID = 0;
    bool found = false;
};

class DivinePowerTierListItem : public UIMonoObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Lord/Lord_SubSkill_Item";
    // Sets the length of both arrays below, so slot and icon share one index, 0 to 2.
    static constexpr int32_t SlotCount = 3;
    DivinePowerTierListItem() = default;
    DivinePowerTierListItem(const DivinePowerTierListItem& other) : UIMonoObject(other) {}
    void Awake() override;
    void Bind(std::shared_ptr<const Model::DivinePowerSkillTier> tier);
    // Binds the held tier again. Bind takes its pointer by value, so the tier stays alive during
    // the call even if cache is reassigned. Before the first Bind the argument is null.
    void Refresh() { Bind(cache); }
    std::function<void()> StatusChangedAction;
    // The index goes straight into the array, so it must lie from 0 to SlotCount - 1; 3 is already
    // out of range.
    Motor::GameObject* Slot(int32_t index) const { return subSkillIconRoots[index].Get(); }
    DivinePowerSubSkillIcon* Icon(int32_t index) const { return subSkillIcons[index].Get(); }
    std::string TierText() const;

private:
    UICache<Label> tierLabel;
    UICache<Motor::GameObject> subSkillIconRoots[SlotCount];
    UICache<DivinePowerSubSkillIcon> subSkillIcons[SlotCount];
    std::shared_ptr<const Model::DivinePowerSkillTier> cache;
    bool found = false;
};

class DivinePowerSkillListItem : public UIMonoObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Lord/Lord_SkillTree_Item";
    DivinePowerSkillListItem() = default;
    // skillTiers holds raw pointers, and a defaulted copy would point at the tier rows of the
    // source. Copying the base alone leaves the list empty and cacheSkillID at 0.
    DivinePowerSkillListItem(const DivinePowerSkillListItem& other) : UIMonoObject(other) {}
    void Awake() override;
    void Bind(std::shared_ptr<const Model::DivinePowerSkill> skill, std::function<void()> statusChanged);
    // Repeats the last binding from the held skill and callback. Both are passed by value, so the
    // two-argument Bind may overwrite the fields while it uses its arguments.
    void Bind() { Bind(skill, StatusChangedAction); }
    DivinePowerSkillIcon* Icon() const { return icon.Get(); }
    const std::vector<DivinePowerTierListItem*>& Tiers() const { return skillTiers; }
    Motor::GameObject* TiersRoot() const { return tiersRoot.Get(); }
    std::function<void()> StatusChangedAction;

private:
    UICache<Label> orderLabel;
    UICache<Label> titleLabel;
    UICache<DivinePowerSkillIcon> icon;
    UICache<Motor::GameObject> tiersRoot;
    std::shared_ptr<const Model::DivinePowerSkill> skill;
    int32_t cacheSkillID = 0;
    std::vector<DivinePowerTierListItem*> skillTiers;
    bool found = false;
};

class DivinePowerTabListItem : public UIMonoObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Lord/Lord_SkillTree_Tab_Item";
    DivinePowerTabListItem() = default;
    DivinePowerTabListItem(const DivinePowerTabListItem& other) : UIMonoObject(other) {}
    void Awake() override;
    // The callback receives the trait, so one function can serve several tabs and still learn
    // which one was chosen.
    void Bind(Model::DivinePowerTrait trait, bool selected,
              std::function<void(Model::DivinePowerTrait)> action);
    std::string Point() const;
    bool Selected() const { return selected; }

private:
    UICache<Image> iconImage;
    UICache<Label> titleLabel;
    UICache<Label> pointLabel;
    UICache<Motor::GameObject> selectedTag;
    UICache<Motor::GameObject> dimmed;
    Model::DivinePowerTrait trait = Model::DivinePowerTrait::Development;
    bool selected = false;
    std::function<void(Model::DivinePowerTrait)> selectedAction;
    bool found = false;
};

class UIDivinePowerPopup : public FullPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Lord/Lord_SkillTree";

    UIDivinePowerPopup() = default;
    // Leaves out the tab and skill lists, the close callback and the initialized flag, so a copied
    // screen starts unbuilt instead of pointing at the rows of its source.
    UIDivinePowerPopup(const UIDivinePowerPopup& other) : FullPopupBase(other) {}
    void Awake() override;
    void OpenPopupMenu() override;

    void SelectTrait(Model::DivinePowerTrait trait);
    void BindSkills(const Model::DivinePower& power);
    void BindRemainPoint();
    void StatusChangedHandler();
    void OnClickedResetButton();
    void ResetStatus();

    std::function<void()> OnClosedAction;

    // The learn popups of the current scene (made beside this screen when the scene has none).
    UIDivinePowerLearnSkillPopup* LearnSkillPopup();
    UIDivinePowerLearnSubSkillPopup* LearnSubSkillPopup();

    const std::vector<DivinePowerTabListItem*>& Tabs() const { return tabs; }
    const std::vector<DivinePowerSkillListItem*>& Skills() const { return skills; }
    std::string RemainPointText() const;
    std::string ResetPriceText() const;
    Client::Button* ResetButton() const { return resetButton.Get(); }

private:
    void Initialize();
    void BindTabs();

    UICache<Label> remainPointLabel;
    UICache<Label> resetPriceLabel;
    UICache<Client::Button> resetButton;
    UICache<Motor::Transform> tabRoot;
    UICache<Motor::Transform> skillRoot;
    std::vector<Model::DivinePowerTrait> tabData;
    Model::DivinePowerTrait selectedTrait = Model::DivinePowerTrait::Development;
    // Raw pointers without ownership: clearing the list deletes no row, and a pointer must not be
    // used once its row is destroyed.
    std::vector<DivinePowerTabListItem*> tabs;
    std::vector<DivinePowerSkillListItem*> skills;
    UICache<UIDivinePowerLearnSkillPopup> learnSkill;
    UICache<UIDivinePowerLearnSubSkillPopup> learnSubSkill;
    bool initialized = false;
};

} // namespace Tarnwick::Skarvo::Client

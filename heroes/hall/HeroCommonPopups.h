#pragma once

// The summon, rank-up and revive popups of the hero detail screen: the hero, a title, three description
// rows, the cost's requirement rows and two choices. The left one acts at once (gold for a summon or a
// rank-up, soul-shard items for a revival), the right one starts the hall of heroes' timed job. Both do
// nothing while the hall's job runs. Each popup is made for one family from
// "UI_Prefabs/Hero/Popup_Hero_Skill" and destroys itself when closed; OnClose runs only after a successful
// action.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "hud/HeroHall.h"
#include "ui/popups/SemiPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class Cost;
class Hero;
class HeroFamily;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class Button;
class Image;
class Label;

class HeroAbstractCommonPopup : public SemiPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Hero/Popup_Hero_Skill";
    static constexpr int DescriptionMaxCount = 3;

    std::function<void()> OnClose;

    void Awake() override;
    void ClosePopupMenu() override;
    virtual void InitializeUI(std::int32_t heroFamilyID) = 0;

    virtual std::string GetTitle() const { return {}; }
    virtual std::string GetDescription(int row) const;
    virtual std::string GetDescriptionValue(int row) const;
    virtual std::string GetLeftButtonText() const { return {}; }
    virtual std::string GetLeftButtonTimeText() const;
    virtual std::string GetLeftButtonIcon() const { return "Icon_128_Gold"; }
    virtual std::string GetRightButtonText() const { return {}; }
    virtual std::string GetRightButtonTimeText() const { return {}; }
    virtual void OnLeftButtonClick() = 0;
    virtual void OnRightButtonClick() = 0;
    virtual void UpdatedCost();

    std::string LeftText() const;
    std::string RightTimeText() const;
    std::string RowValue(int row) const;
    std::string HeroName() const;

protected:
    // The hall's rule: a stored hall whose job is not running.
    static IHeroHall* FreeHall();
    void InitializeBaseUI(const std::shared_ptr<const Model::Cost>& listed);
    // The right button's queued start of the job kind; keeps the popup while the last hero waits.
    void StartQueued(HeroJobKind kind, const std::shared_ptr<const Model::Cost>& listed);
    // OnClose, then the popup's object goes.
    void Succeeded();
    std::int32_t FamilyID() const;

    std::shared_ptr<const Model::HeroFamily> heroFamily;
    UICache<Motor::Transform> requirementList;
    UICache<Label> titleLabel, heroNameLabel, leftLabel, leftTimeLabel, rightLabel, rightTimeLabel;
    std::array<UICache<Label>, DescriptionMaxCount> descriptionLabels, valueLabels;
    UICache<Image> leftIcon;
    UICache<Button> leftButton, rightButton;
};

class HeroSummonPopup : public HeroAbstractCommonPopup {
public:
    void InitializeUI(std::int32_t heroFamilyID) override;
    std::string GetTitle() const override;
    std::string GetDescriptionValue(int row) const override;
    std::string GetLeftButtonText() const override;
    std::string GetRightButtonText() const override;
    std::string GetRightButtonTimeText() const override;
    void OnLeftButtonClick() override;
    void OnRightButtonClick() override;
    const std::shared_ptr<const Model::Cost>& ListedCost() const { return cost; }

private:
    std::shared_ptr<const Model::Cost> cost;
};

class HeroRankUpPopup : public HeroAbstractCommonPopup {
public:
    void InitializeUI(std::int32_t heroFamilyID) override;
    std::string GetTitle() const override;
    std::string GetDescriptionValue(int row) const override;
    std::string GetLeftButtonText() const override;
    std::string GetRightButtonText() const override;
    std::string GetRightButtonTimeText() const override;
    void OnLeftButtonClick() override;
    void OnRightButtonClick() override;

private:
    std::shared_ptr<const Model::Cost> cost;
    std::shared_ptr<Model::Hero> hero;
};

class HeroRevivePopup : public HeroAbstractCommonPopup {
public:
    void InitializeUI(std::int32_t heroFamilyID) override;
    std::string GetTitle() const override;
    std::string GetDescriptionValue(int row) const override;
    std::string GetLeftButtonText() const override;
    std::string GetLeftButtonIcon() const override { return "iCON_128_SoulShard"; }
    std::string GetRightButtonText() const override;
    std::string GetRightButtonTimeText() const override;
    void OnLeftButtonClick() override;
    void OnRightButtonClick() override;
    const std::shared_ptr<const Model::Cost>& NormalCost() const { return normalCost; }
    const std::shared_ptr<const Model::Cost>& InstantCost() const { return instantCost; }

private:
    std::shared_ptr<const Model::Cost> normalCost, instantCost;
    std::shared_ptr<Model::Hero> hero;
};

} // namespace Tarnwick::Skarvo::Client

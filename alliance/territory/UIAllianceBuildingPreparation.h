#pragma once

// Preparing an alliance building's cost by donation: the half-screen popup of one target row (its name,
// picture, one list row per resource and item of the cost with what is prepared so far, and the build
// button for the grades allowed to build), its rows that each donate one portion for one preparation point,
// and the point gauge with its refill countdown and gold refill. The popup sends nothing itself: its opener
// installs what the build button does.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/EventArgs.h"
#include "core/scene/UIMonoObject.h"
#include "data/ResourceType.h"
#include "hud/SceneScreens.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/SemiPopupBase.h"

namespace Motor {
class Sprite;
}
namespace Tarnwick::Skarvo::Model {
class Cost;
}

namespace Tarnwick::Skarvo::Client {

class Button;
class CommonPopupBase;
class Image;
class Label;
class Slider;

// One row of the popup: a resource or an item of the cost.
class PreparationFactor {
public:
    using Sprite = std::shared_ptr<const Motor::Sprite>;
    PreparationFactor() = default;
    PreparationFactor(Model::ResourceType type, int32_t current, int32_t max, int32_t require,
                      int32_t buildingID);
    PreparationFactor(int32_t itemID, int32_t current, int32_t max, int32_t require, std::string itemName,
                      int32_t buildingID);
    void UpdateAmount(int32_t current, int32_t max, int32_t require) {
        Current = current;
        Max = max;
        Require = require;
    }
    void UpdateCurrentAmount(int32_t current) { Current = current; }
    void OnRefreshCurrentCost() {
        if (RefreshCurrentCost) RefreshCurrentCost();
    }

    std::function<void()> RefreshCurrentCost;
    int32_t OwnerBuildingID = 0;
    std::string Name;
    Sprite Icon;
    // One donation's portion as the popup opened (1 for an item).
    int32_t Require = 0;
    int32_t Max = 0;
    int32_t Current = 0;
    int32_t ItemID = 0;
    Model::ResourceType ResourceType = Model::ResourceType::Invalid;
};
using PreparationFactorPtr = std::shared_ptr<PreparationFactor>;

class UIAlliancePreparationItem : public ListItem<PreparationFactorPtr> {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/Popup_AllianceDomain_Build_Item";
    UIAlliancePreparationItem() = default;
    UIAlliancePreparationItem(const UIAlliancePreparationItem& other) : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const PreparationFactorPtr& factor) override;
    // "{current}/{max}": red with the donate button while short, the check mark when done.
    void UpdateAmountText();
    // One portion (or one item) for one point; with no point left, the refill offer instead.
    void ClickDonation();

    Label* RemainCount() const { return remainCount.Get(); }
    Label* DonateCost() const { return donateCost.Get(); }
    Button* DonateButton() const { return donateButton.Get(); }
    Image* Check() const { return check.Get(); }

private:
    bool found = false;
    UICache<Image> icon, check, donateType;
    UICache<Label> name, remainCount, donateCost;
    UICache<Button> donateButton;
};

// The refill offer of the preparation points, shared by the rows and the gauge: "{minutes}", "{price}" and
// "{missing}" of a refill to the cap; nothing while the points are full.
struct PreparationRecharge {
    int32_t Minutes = 0;
    int32_t Price = 0;
    int32_t Missing = 0;
    // The refill of `points` to `max` with one point every `intervalSeconds` at `pricePerPoint` gold.
    static PreparationRecharge For(int32_t points, int32_t max, int32_t intervalSeconds,
                                   int32_t pricePerPoint);
    // The same from the member's points and the named constants.
    static PreparationRecharge Current();
    static void Offer();
    static void Confirm(const std::function<void()>& after);
};

class UIAlliancePreparationPoint : public UIMonoObject {
public:
    UIAlliancePreparationPoint() = default;
    UIAlliancePreparationPoint(const UIAlliancePreparationPoint& other) : UIMonoObject(other) {}
    void Awake() override;
    void LateUpdate() override;
    void UpdatePreparation();
    void SetAmount(int32_t amount);
    void UpdateRemainTime(DateTime time);
    void ClickRecharge();

    Label* Text() const { return text.Get(); }
    Slider* Gauge() const { return slider.Get(); }
    Button* RechargeButton() const { return rechargeButton.Get(); }
    Motor::Transform* TimeTextParent() const { return timeTextParent.Get(); }

private:
    void Bind();
    bool bound = false;
    int32_t maxDonation = 60;
    UICache<Slider> slider;
    UICache<Label> text, rechargeTime;
    UICache<Button> rechargeButton;
    UICache<Motor::Transform> timeTextParent;
};

using UIAlliancePreparationList = LoopScrollRect<PreparationFactorPtr>;

class UIAllianceBuildingPreparation : public SemiPopupBase {
public:
    static constexpr const char* Path = SceneScreens::UIAllianceBuildingPreparation.path.data();
    UIAllianceBuildingPreparation() = default;
    UIAllianceBuildingPreparation(const UIAllianceBuildingPreparation& other) : SemiPopupBase(other) {}

    // The current scene's one instance, made on first use under its popup layer; null without a scene.
    static UIAllianceBuildingPreparation* Popup();
    static bool IsValidate();
    static bool IsShow();
    // Closes the shown popup when its row belongs to the family (its construction has started).
    static void CheckedConstruct(int32_t buildingFamilyID);

    void Awake() override;
    void Open(const std::string& name, const std::string& desc, const std::string& iconName,
              const std::string& confirmName, int32_t buildingID, const Model::Cost& cost, int32_t servings);
    bool IsOwnerBuilding(int32_t buildingFamilyID) const;
    void RefreshCurrentCost();
    void ClickBuild();

    std::function<void(void* sender, EventArgs<>& args)> OnClickBuild;
    int32_t TargetBuildingID() const { return targetBuildingID; }
    const std::vector<PreparationFactorPtr>& Factors() const { return *factors; }
    Label* Name() const { return name.Get(); }
    Label* ConfirmName() const { return confirmName.Get(); }
    Label* Timer() const { return timer.Get(); }
    Motor::Transform* BuildButtonParent() const { return buildButtonParent.Get(); }

private:
    UICache<UIAlliancePreparationList> scrollRect;
    std::shared_ptr<std::vector<PreparationFactorPtr>> factors =
        std::make_shared<std::vector<PreparationFactorPtr>>();
    UICache<Label> name, desc, confirmName, timer;
    UICache<Image> icon;
    UICache<Motor::Transform> buildButtonParent;
    int32_t targetBuildingID = 0;
};

} // namespace Tarnwick::Skarvo::Client

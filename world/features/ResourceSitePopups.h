#pragma once

// The information popups of resource sites. UIResourceInformationPopup describes a normal site (one gatherer
// at a time): the alliance whose territory holds it and the tax it takes, the amount left, the gatherer with
// his alliance and what he has gathered, and for the player's own gathering the speed and the march's
// troops. UIEliteResourceInformationPopup describes an elite site (several gatherers): the owner alliance
// or alliances with the shared tax, the amount left, the base speed and one row per gatherer, whose troops,
// load and running amounts only the player's own alliance sees. Both keep the amounts running every frame.
// The HUD scene makes them and answers their events. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "hud/SceneScreens.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/SemiPopupBase.h"
#include "world/features/FeatureRows.h"

namespace Tarnwick::Skarvo::Model::World {
class MarchGathering;
class Tile;
} // namespace Tarnwick::Skarvo::Model::World

namespace Tarnwick::Skarvo::Client {

class Button;
class EliteResourceModel;
class Image;
class Label;
class NormalResourceModel;

namespace ResourceTax {
// The tax in percent the owner alliance takes from the player: 0 in the own alliance, else the owner's base
// rate scaled by the relation's multiplier (ten-thousandths), Neutral without an alliance.
int32_t Of(int32_t ownerAllianceID, int32_t baseTaxRate);
// The owner whose relation multiplier toward the player is highest (the own alliance skipped; the first on
// a tie; 0 when none is above 0).
int32_t ChosenOwner(const std::vector<int32_t>& owners);
} // namespace ResourceTax

class UIResourceInformationPopup : public SemiPopupBase {
public:
    static constexpr const char* AssetPath = SceneScreens::UIResourceInformationPopup.path.data();
    UIResourceInformationPopup() = default;
    UIResourceInformationPopup(const UIResourceInformationPopup& other) : SemiPopupBase(other) {}

    // The plus button: the gathering buff.
    std::function<void()> CityBuffOpen;

    void Awake() override;
    void Setup(NormalResourceModel* site);
    void LateUpdate() override;

    Label* OwnerName() const { return ownerAllianceName.Get(); }
    Label* OwnerShortName() const { return ownerAllianceShortName.Get(); }
    Label* Rent() const { return rent.Get(); }
    Label* GathererName() const { return gathererUserName.Get(); }
    Label* GathererShortName() const { return gathererAllianceShortName.Get(); }
    Label* TroopCount() const { return troopCount.Get(); }
    Label* GatheringSpeed() const { return gatheringSpeed.Get(); }
    Label* ResourceAmount() const { return resourceAmount.Get(); }
    Motor::Transform* SpeedGroup() const { return gatherSpeedTransform.Get(); }
    const std::vector<FeatureTroopRowPtr>& Troops() const { return *troops; }

private:
    void UpdateTitle();
    void UpdateOwner();
    void UpdateGatherer();
    void UpdateTroops();
    bool IsStationed() const;

    Motor::Ref<NormalResourceModel> resourceModel;
    UICache<Label> title, coordinate, ownerAllianceShortName, ownerAllianceName, rent, resourceAmount,
        gathererAllianceShortName, gathererUserName, gatheredAmount, gatheringSpeed, troopCount;
    UICache<Image> resourceIcon, resourceGatherIcon;
    Motor::Ref<Motor::Transform> gatherSpeedTransform;
    UICache<LoopScrollRect<FeatureTroopRowPtr>> grid;
    std::shared_ptr<std::vector<FeatureTroopRowPtr>> troops =
        std::make_shared<std::vector<FeatureTroopRowPtr>>();
};

struct EliteResourceListData {
    explicit EliteResourceListData(std::shared_ptr<Model::World::MarchGathering> gathering)
        : Gathering(std::move(gathering)) {}
    std::shared_ptr<Model::World::MarchGathering> Gathering;
};
using EliteResourceRowPtr = std::shared_ptr<EliteResourceListData>;

class UIEliteResourceListItem : public ListItem<EliteResourceRowPtr> {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/World/EliteResourcesInfo_Item";
    UIEliteResourceListItem() = default;
    UIEliteResourceListItem(const UIEliteResourceListItem& other) : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const EliteResourceRowPtr& row) override;
    void LateUpdate() override;
    bool IsFriendly() const { return isFriendly; }

private:
    UICache<Label> allianceShortName, userName, troopCount, weight, gatheringAmount, buffSpeed;
    bool isFriendly = false;
};

class UIEliteResourceInformationPopup : public SemiPopupBase {
public:
    static constexpr const char* AssetPath = SceneScreens::UIEliteResourceInformationPopup.path.data();
    UIEliteResourceInformationPopup() = default;
    UIEliteResourceInformationPopup(const UIEliteResourceInformationPopup& other) : SemiPopupBase(other) {}

    std::function<void()> CityBuffOpen;
    // The owner's name: the short list of the owner alliances.
    std::function<void(const std::vector<int32_t>&)> AllianceSimpleListOpen;

    void Awake() override;
    void Setup(EliteResourceModel* site);
    void UpdateLayout(EliteResourceModel* site);
    void LateUpdate() override;
    // The player's alliance owns the site and the player gathers there.
    bool IsGathering() const;
    const std::shared_ptr<Model::World::Tile>& Tile() const;

    const std::vector<int32_t>& OwnerAllianceIDs() const { return ownerAllianceIDs; }
    const std::vector<EliteResourceRowPtr>& Gatherers() const { return *rows; }
    Label* OwnerName() const { return ownerAllianceName.Get(); }
    Label* Rent() const { return rent.Get(); }
    Label* MemberCount() const { return memberCount.Get(); }
    Button* GatherSpeedBuff() const { return gatherSpeedBuff.Get(); }

private:
    Motor::Ref<EliteResourceModel> resourceModel;
    std::vector<int32_t> ownerAllianceIDs;
    UICache<Label> title, coordinate, ownerAllianceName, rent, resourceAmount, gatheringSpeed, memberCount;
    UICache<Image> resourceIcon;
    UICache<Button> gatherSpeedBuff;
    UICache<LoopScrollRect<EliteResourceRowPtr>> scroll;
    std::shared_ptr<std::vector<EliteResourceRowPtr>> rows =
        std::make_shared<std::vector<EliteResourceRowPtr>>();
};

} // namespace Tarnwick::Skarvo::Client

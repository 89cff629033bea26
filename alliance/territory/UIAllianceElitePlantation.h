#pragma once

// The territory screen's elite resources tab: the alliance's elite sites counted by state (exhausted, full
// of gatherers, open), the open ones listed with level, name, amount left, distance from the player's city
// and gatherers, each row's location button handing the site's coordinate to the territory screen.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/EventArgs.h"
#include "core/SafeEvent.h"
#include "core/scene/UIMonoObject.h"
#include "data/PlantationTrait.h"
#include "model/world/Coordinate.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"

namespace Tarnwick::Skarvo::Model::World::TileDetails {
class ElitePlantationTileDetail;
}

namespace Tarnwick::Skarvo::Client {

class Image;
class Label;

// An elite site's state, tested in this order.
enum class ElitePlantationState { Exhausted, Full, Open };

struct UIAllianceElitePlantationFactor {
    // The gatherer slots of an elite site.
    static constexpr int32_t GathererSlots = 5;
    std::string Name;
    int32_t Level = 0;
    Model::PlantationTrait PlantationTrait = Model::PlantationTrait::Invalid;
    Model::World::Coordinate Location;
    std::shared_ptr<Model::World::TileDetails::ElitePlantationTileDetail> ElitePlantation;
    std::function<void(Model::World::Coordinate)> GotoBuilding;

    static ElitePlantationState StateOf(const Model::World::TileDetails::ElitePlantationTileDetail* detail);
    // The straight-line distance between two tiles, truncated to whole tiles.
    static int32_t Distance(Model::World::Coordinate from, Model::World::Coordinate to);
};
using UIAllianceElitePlantationFactorPtr = std::shared_ptr<UIAllianceElitePlantationFactor>;

class UIAllianceElitePlantationItem : public ListItem<UIAllianceElitePlantationFactorPtr> {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/AllianceDomain_2DepthTab3_Item";
    UIAllianceElitePlantationItem() = default;
    UIAllianceElitePlantationItem(const UIAllianceElitePlantationItem& other) : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const UIAllianceElitePlantationFactorPtr& row) override;
    // The amount left moves on by itself.
    void LateUpdate() override;
    void ClickLocation();

    Label* LevelLabel() const { return levelLabel.Get(); }
    Label* NameLabel() const { return nameLabel.Get(); }
    Label* RemainingAmountLabel() const { return remainingLabel.Get(); }
    Label* DistanceLabel() const { return distanceLabel.Get(); }
    Label* GatheringLordsCountLabel() const { return gatherersLabel.Get(); }
    Label* LocationLabel() const { return locationLabel.Get(); }

private:
    bool found = false;
    UICache<Label> levelLabel, nameLabel, remainingLabel, distanceLabel, gatherersLabel, locationLabel;
    UICache<Image> resourceIcon, buildingIcon;
};

using UIAllianceElitePlantationList = LoopScrollRect<UIAllianceElitePlantationFactorPtr>;

class UIAllianceElitePlantation : public UIMonoObject {
public:
    UIAllianceElitePlantation() = default;
    UIAllianceElitePlantation(const UIAllianceElitePlantation& other) : UIMonoObject(other) {}
    void Awake() override;
    // Recounts the states and lists the open sites in the alliance's order.
    void UpdateData();
    void GotoBuilding(Model::World::Coordinate location);
    bool IsEmptyConstructQueue() const;

    SafeEvent<void*, EventArgs<Model::World::Coordinate>&> OnClickGotoBuilding;
    const std::vector<UIAllianceElitePlantationFactorPtr>& Factors() const { return *factors; }
    Label* ExhaustedCountLabel() const { return exhaustedCount.Get(); }
    Label* FullCountLabel() const { return fullCount.Get(); }
    Label* CanGatherCountLabel() const { return openCount.Get(); }

private:
    void Bind();
    bool bound = false;
    UICache<UIAllianceElitePlantationList> scrollRect;
    UICache<Motor::Transform> statusCount;
    UICache<Label> exhaustedCount, fullCount, openCount;
    std::shared_ptr<std::vector<UIAllianceElitePlantationFactorPtr>> factors =
        std::make_shared<std::vector<UIAllianceElitePlantationFactorPtr>>();
};

} // namespace Tarnwick::Skarvo::Client

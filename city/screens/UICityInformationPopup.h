#pragma once

// The castle's summary of the city: the hourly production of each resource with its bonus, the power split
// into city, research and army, the troop and march numbers against their capacities, and every troop type
// the player owned at the first opening with its count (at home plus on marches, read when drawn). The
// city opens it with InstallPopupMenu on the castle. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "app/scenes/ScreenDeclaration.h"
#include "city/screens/common/BuildingMenuBase.h"
#include "city/screens/troops/TroopFactor.h"
#include "core/scene/UIMonoObject.h"

namespace Tarnwick::Skarvo::Client {

class Image;
class Label;

// One troop row of the city information, the watchtower and the hell-gate information.
class UICityInfoTroopListItem : public UIMonoObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Building/City_Info_Item";
    UICityInfoTroopListItem() = default;
    UICityInfoTroopListItem(const UICityInfoTroopListItem& other) : UIMonoObject(other) {}

    void Awake() override;
    void OnEnter(const std::shared_ptr<CityInfoTroopData>& data);
    Label* CountLabel() const { return countLabel.Get(); }
    Label* NameLabel() const { return troopName.Get(); }

private:
    UICache<Image> tierIcon;
    UICache<Image> categoryIcon;
    UICache<Label> troopName;
    UICache<Label> countLabel;
};

class UICityInformationPopup : public BuildingMenuBase {
public:
    static constexpr ScreenDeclaration Screen{.popupType = "UICityInformationPopup",
                                              .path = "UI_Prefabs/Building/City_Info",
                                              .scenes = ScreenScene::City};
    static constexpr const char* AssetPath = Screen.path.data();
    UICityInformationPopup() = default;
    UICityInformationPopup(const UICityInformationPopup& other) : BuildingMenuBase(other) {}

    void Awake() override;
    void OpenPopupMenu() override;
    void UpdateLayout();

    // The section's value labels: list 1 to 4, group 1 to 5; `second` the bonus text of a production row.
    Label* Value(int32_t list, int32_t group, bool second = false);
    // The dungeon marches over their capacity.
    Label* HeroMarch() { return Value(3, 5); }
    const std::vector<std::shared_ptr<CityInfoTroopData>>& TroopRows() const { return gridDatas; }
    const std::vector<UICityInfoTroopListItem*>& Rows() const { return rows; }

private:
    void BuildTroopList();
    void ShowTroopRows();

    std::vector<std::shared_ptr<CityInfoTroopData>> gridDatas;
    bool built = false;
    std::vector<UICityInfoTroopListItem*> rows;
    Motor::Ref<Motor::Transform> grid;
};

} // namespace Tarnwick::Skarvo::Client

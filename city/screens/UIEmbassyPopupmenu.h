#pragma once

// The embassy: above, the allies' troops stationed in the player's city with their total against the
// city's reinforcement capacity and a send-back button per march; below, the player's troops stationed in
// allies' cities with a withdraw button each. Only arrived reinforcements count. Send-back refreshes the
// upper area at once; a withdrawal refreshes the lower area when the server has answered. While shown it
// follows the world controller's reinforcement updates. Main thread only.

#include <cstdint>
#include <vector>

#include "city/screens/EmbassyLists.h"
#include "core/Subscription.h"
#include "core/scene/UIMonoObject.h"
#include "hud/SceneScreens.h"
#include "ui/popups/FullPopupBase.h"

namespace Tarnwick::Skarvo::Client {

class Image;
class Label;
class UIEmbassyPopupmenu;

// A row of either area: the name, the troop count and its button.
class UIEmbassyItem : public UIMonoObject {
public:
    static constexpr const char* UpperAssetPath = "UI_Prefabs/Building/Embassy_Reinforcements_Item1";
    static constexpr const char* LowerAssetPath = "UI_Prefabs/Building/Embassy_Reinforcements_Item2";
    UIEmbassyItem() = default;
    UIEmbassyItem(const UIEmbassyItem& other) : UIMonoObject(other) {}

    void Awake() override;
    // The row's name, troop count, the lord portrait of its PlayerIcon index (an unknown index leaves the
    // portrait as it is) and its button's action.
    void OnEnter(const std::string& name, int32_t troops, int32_t iconIndex, std::function<void()> click);
    void OnClick();
    Label* NameLabel() const { return targetName.Get(); }
    Image* Portrait() const { return portrait.Get(); }

private:
    UICache<Image> portrait;
    UICache<Label> targetName;
    UICache<Label> troopsNum;
    std::function<void()> click;
};

class UIEmbassyPopupmenu : public FullPopupBase {
public:
    static constexpr const ScreenDeclaration& Screen = SceneScreens::UIEmbassyPopupmenu;
    static constexpr const char* AssetPath = Screen.path.data();
    UIEmbassyPopupmenu() = default;
    UIEmbassyPopupmenu(const UIEmbassyPopupmenu& other) : FullPopupBase(other) {}

    void Awake() override;
    void Setup();
    void ClosePopupMenu() override;
    void SetUpperElement();
    void SetLowerElement();
    void OnClickSendBack(int64_t marchID);
    void OnClickLeave(int64_t marchID);

    const std::vector<UIEmbassyItem*>& UpperRows() const { return upperRows; }
    const std::vector<UIEmbassyItem*>& LowerRows() const { return lowerRows; }
    Label* UpperCount() const { return supportedArmyUnitCnt.Get(); }
    Label* UpperTroops() const { return supportedTroopsCurrentNum.Get(); }
    Label* UpperCapacity() const { return supportedTroopsMaxNum.Get(); }
    Label* LowerCount() const { return supportingArmyUnitCnt.Get(); }
    // The word an area's list shows while it holds no row ("Text_Empty" in its view).
    Label* UpperEmpty() const { return upper.empty.Get(); }
    Label* LowerEmpty() const { return lower.empty.Get(); }

private:
    struct Area {
        UICache<Label> title, unitText, unitCount, troopsText, troopsCount, empty;
        Motor::Ref<Motor::Transform> content;
    };
    void FindArea(const char* node, Area& area);
    template <class Row>
    void Fill(Area& area, const char* asset, std::vector<UIEmbassyItem*>& rows, const std::vector<Row>& data,
              void (UIEmbassyPopupmenu::*click)(int64_t));

    Area upper, lower;
    UICache<Label> supportedArmyUnitCnt, supportedTroopsCurrentNum, supportedTroopsMaxNum,
        supportingArmyUnitCnt, supportingTroopsCurrentNum;
    std::vector<UIEmbassyItem*> upperRows, lowerRows;
    Subscription reinforcements;
};

} // namespace Tarnwick::Skarvo::Client

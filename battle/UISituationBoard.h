#pragma once

// The replay's situation board: per side, the players taking part and how many troops of each kind each
// still has. The scene reports every placement and every loss, also while the board is closed, so it is
// current whenever it opens. Side items, player rows and troop elements are made on first use and never
// removed; a loss for a side, player or troop kind the board does not hold is ignored. Monsters are not
// listed.

#include <cstdint>
#include <map>
#include <string>

#include "core/scene/UIMonoObject.h"
#include "engine/Ref.h"
#include "model/world/Coordinate.h"
#include "ui/popups/PopupMenuBase.h"

namespace Tarnwick::Skarvo::Client {

class Image;
class Label;

class UITroopInformationElement : public UIMonoObject {
public:
    Motor::Ref<Label> Count;
    Motor::Ref<Image> CategoryIcon;
    Motor::Ref<Image> TierIcon;
    int32_t LerpCount = 0;
    int32_t TroopCount = 0;

    void LoadUI();
    void UpdateTroopInformation(int32_t troopID, const std::string& iconName);
    void Inclease(int32_t count) { LerpCount += count; }
    void Declease(int32_t count) { LerpCount -= count; }
    void Update() override;
};

class UIUserItem : public UIMonoObject {
public:
    static constexpr std::string_view ElementPath = "UI_Prefabs/Replay/TroopNum_Item";

    Motor::Ref<Label> UserName;
    Motor::Ref<Label> TroopCount;
    Motor::Ref<Label> Location;
    Motor::Ref<Motor::Transform> TroopListParent;
    std::map<int32_t, Motor::Ref<UITroopInformationElement>> troopInformations;
    int32_t CurrentTroopCount = 0;

    void LoadUI();
    void AddUnitCount(const std::string& userName, const std::string& iconName, int32_t troopID,
                      int32_t count, Model::World::Coordinate location);
    void SubtractUnitCount(int32_t troopID, int32_t count);
};

class UISituationItem : public UIMonoObject {
public:
    Motor::Ref<Image> Icon;
    Motor::Ref<Label> Description;
    Motor::Ref<Label> Count;
    Motor::Ref<UIUserItem> ItemPrefab;
    std::map<int32_t, Motor::Ref<UIUserItem>> userItems;

    void LoadUI();
    void AddUnitCount(int32_t userID, const std::string& userName, const std::string& iconName,
                      int32_t troopID, int32_t count, const std::string& guildName,
                      Model::World::Coordinate location);
    void AddUnitCount(int32_t /*monsterID*/, int32_t /*count*/, Model::World::Coordinate /*coordinate*/) {}
    bool SubtractUnitCount(int32_t userID, int32_t troopID, int32_t count);
};

class UISituationBoard : public PopupMenuBase {
public:
    static constexpr std::string_view Path = "UI_Prefabs/Replay/Popup_BattlingAemy";
    static constexpr std::string_view situationItemPath = "UI_Prefabs/Replay/TroopGroup";

    Motor::Ref<Label> JoinusCount;
    Motor::Ref<Motor::Transform> ScrollView;
    Motor::Ref<Motor::Transform> ScrollItemParent;
    std::map<bool, Motor::Ref<UISituationItem>> items;

    void LoadUI();
    void AddedUnitCount(bool isOffense, int32_t userID, const std::string& userName,
                        const std::string& iconName, int32_t troopID, int32_t count,
                        const std::string& guildName);
    void SubtractUnitCount(bool isOffense, int32_t userID, int32_t troopID, int32_t count,
                           const std::string& guildName);
    // A loss without a side (hero skills): every side that holds the player.
    void SubtractUnitCount(int32_t userID, int32_t troopID, int32_t count, const std::string& guildName);
    void OnClickClose() { ClosePopupMenu(); }
    // Lays the sides, rows and troop cells out again while the board is shown, after they changed: the
    // board counts while hidden, and a hidden board's layout groups place nothing.
    void LateUpdate() override;

    UISituationItem* Item(bool isOffense) const;

private:
    bool layoutDirty = false;
};

} // namespace Tarnwick::Skarvo::Client

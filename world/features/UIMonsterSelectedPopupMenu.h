#pragma once

// The popup over a tapped roaming monster: its figure on a small stage, name, a talk line, the alliance whose
// territory it stands in, battle power, the lord experience a kill gives, the player's stamina and the
// rewards it may drop. A monster the player may hunt (level at most one above the highest killed) offers the
// attack button with the auto-hunt switch; a stronger one offers the search for the highest huntable level.
// The hunt itself is the world scene's: the attack raises AttakEvent with the monster's MonsterHuntEventArgs.
// One instance lives with the world scene and is reused; every Show rebuilds what it shows. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "model/world/Coordinate.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/PopupMenuBase.h"

namespace Tarnwick::Skarvo::Client {

class Button;
class Image;
class Label;
class NormalMonsterModel;

// What the attack hands to the march composer.
struct MonsterHuntEventArgs {
    MonsterHuntEventArgs(std::string name, Model::World::Coordinate coordinate, int32_t tileFamilyID)
        : Name(std::move(name)), Coordinate(coordinate), TileFamilyID(tileFamilyID) {}
    std::string Name;
    Model::World::Coordinate Coordinate;
    int32_t TileFamilyID = 0;
    bool IsAutoHunt = false;
    void EnableAutoHunt() { IsAutoHunt = true; }
};

// One reward row (also the hunting report's).
struct MonsterHuntRewardItem {
    MonsterHuntRewardItem(std::string name, std::string desc, std::shared_ptr<const Motor::Sprite> icon,
                          int32_t amount = 0, bool firstKill = false)
        : Amount(amount), Name(std::move(name)), Desc(std::move(desc)), Icon(std::move(icon)),
          FirstKill(firstKill) {}
    int32_t Amount = 0;
    std::string Name;
    std::string Desc;
    std::shared_ptr<const Motor::Sprite> Icon;
    bool FirstKill = false;
};
using MonsterHuntRewardPtr = std::shared_ptr<MonsterHuntRewardItem>;

class UIMonsterHuntRewardListItem : public ListItem<MonsterHuntRewardPtr> {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Monster/Monster_Info_Item";
    UIMonsterHuntRewardListItem() = default;
    UIMonsterHuntRewardListItem(const UIMonsterHuntRewardListItem& other) : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const MonsterHuntRewardPtr& row) override;
    Label* AmountLabel() const { return amount.Get(); }
    Motor::GameObject* FirstKillTag() const { return firstKillIcon.Get(); }

private:
    UICache<Label> name, amount;
    UICache<Image> icon;
    Motor::Ref<Motor::GameObject> firstKillIcon;
};

class UIMonsterSelectedPopupMenu : public PopupMenuBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Monster/Monster_Info";
    static constexpr const char* ModelPath = "character_prefab/monster/{0}";
    using Handler = std::function<void(void* sender, MonsterHuntEventArgs& args)>;

    UIMonsterSelectedPopupMenu() = default;
    UIMonsterSelectedPopupMenu(const UIMonsterSelectedPopupMenu& other) : PopupMenuBase(other) {}

    // Set by the creator: the player agreed to look at the VIP screen.
    std::function<void()> RequestUIVip;
    // Where the purchase of stamina goes when the player holds no stamina item (the scene's purchase popup).
    std::function<void(int32_t itemID, std::function<void()> closed)> OpenPurchase;
    // The item slider for stamina (modifier, on OK: item id and amount); unset: the shop's, by name.
    std::function<void(std::function<void(int32_t, int32_t)>)> OpenStaminaSlider;

    void Awake() override;
    void Show(NormalMonsterModel* model);
    void SetAttackEvent(Handler handler) { attakEvent = std::move(handler); }
    void SetSearchEvent(Handler handler) { searchEvent = std::move(handler); }
    void ClosePopupMenu() override;
    void LateUpdate() override;

    void Attack();
    void OnClickAutoHunt();
    void SetActiveAutoHunt(bool isActive);
    void RechargeStamina();

    // ---- what it shows ----
    NormalMonsterModel* SelectedMonsterModel() const { return selectedModel.Get(); }
    const MonsterHuntEventArgs* MonsterHuntArgs() const { return huntArgs.get(); }
    const std::vector<MonsterHuntRewardPtr>& Rewards() const { return *rewards; }
    bool IsHuntable() const { return isHuntable; }
    bool IsAutoHunt() const { return isAutoHunt; }
    Motor::Transform* Stage() const { return stage.Get(); }
    // The stage's picture (the monster's look).
    Motor::Image* Face() const { return face.Get(); }

private:
    void CheckMonsterLevel(int32_t level);
    // The stage's picture: the look of the figure under the holder, else the monster's map icon.
    void ShowLook(Motor::Transform* holder, const std::string& mapIcon);
    void UpdateStamina();
    static void Show(Motor::Component* widget, bool on);

    Handler attakEvent, searchEvent;
    Motor::Ref<NormalMonsterModel> selectedModel;
    std::unique_ptr<MonsterHuntEventArgs> huntArgs;
    UICache<Label> nameLabel, talkText, allianceName, battlePower, experiencePoint, staminaLabel, searchText;
    UICache<Button> attackButton, searchButton, autoOn, autoOff;
    Motor::Ref<Motor::Transform> staminaParts, firstKill, stage;
    Motor::Ref<Motor::Image> face;
    UICache<LoopScrollRect<MonsterHuntRewardPtr>> scroll;
    std::shared_ptr<std::vector<MonsterHuntRewardPtr>> rewards =
        std::make_shared<std::vector<MonsterHuntRewardPtr>>();
    bool isAutoHunt = false;
    bool isHuntable = false;
    float staminaTimer = 0.0f;
    int64_t opening = 0;
};

} // namespace Tarnwick::Skarvo::Client

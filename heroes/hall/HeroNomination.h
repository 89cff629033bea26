/*
 * Declares the council as popup, seats, picker and picker rows, where popups hold their seats and
 * rows by Ref and heroes are held by shared_ptr. A seat means nothing until Init gives it a hero
 * and an index; what it shows follows from those two and the current user. A picker row reaches
 * its popup through the row data, and the popup hands the chosen hero back through the function
 * passed to its own Init.
 */
#pragma once

// The council of the hall of heroes: six seats (seat 5 is the VIP seat) shown locked, empty or filled,
// and the picker of a seat's hero. Seats 0 to 4 open below the player's UnlockCouncilSlotValue, seat 5 with
// the VIP level's UnlockFinalCouncilSlot buff. A nomination goes through HeroController::SetNomination.
// Templates "UI_Prefabs/Hero/Hero_Nominate" (seats "UI_Prefabs/Hero/Hero_Nomination_Item") and
// "UI_Prefabs/Hero/Popup_Hero_List" (rows "UI_Prefabs/Hero/Hero_Nomination_Item_Popup").

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/scene/UIMonoObject.h"
#include "engine/Ref.h"
#include "heroes/hall/HeroUI.h"
#include "hud/SceneScreens.h"
#include "ui/popups/FullPopupBase.h"
#include "ui/popups/SemiPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class Hero;
}

namespace Tarnwick::Skarvo::Client {

class Button;
class HeroSkillSetter;
class HeroThumbnail;
class Label;

class HeroNominationSkillSetter : public UIMonoObject {
public:
    void Awake() override;
    // Takes a hero family ID: the skills and the owned hero are both looked up by it.
    void SetHeroID(std::int32_t heroID);
    void UpdateSkill();
    const std::vector<Motor::Ref<HeroSkillSetter>>& Cells() const { return skillSetterList; }

private:
    std::int32_t heroID = 0;
    std::vector<Motor::Ref<HeroSkillSetter>> skillSetterList;
};

class HeroNominationItem : public UIMonoObject {
public:
    // The last of the six indexes, which run from 0.
    static constexpr int VipSlot = 5;

    void Awake() override;
    // Can be called again to give the seat another hero; a null hero stands for an empty slot.
    void Init(std::shared_ptr<Model::Hero> hero, std::int32_t slotIndex);
    void UpdateUI();
    bool IsVipSlot() const { return slotIndex == VipSlot; }
    bool IsOpen() const;
    // The hall level that opens a seat; 0 when no later level does.
    static std::int32_t UnlockLevel(std::int32_t slotIndex);
    void OnTap();

    std::string NoticeText() const;
    bool LockShown() const;
    bool PlusShown() const;
    bool HeroShown() const;
    const std::shared_ptr<Model::Hero>& SeatHero() const { return hero; }

private:
    void OpenPicker();
    std::shared_ptr<Model::Hero> hero;
    std::int32_t slotIndex = 0;
    UICache<Motor::Transform> addGroup, lockMark, plusMark, heroGroup;
    UICache<Label> notice, heroName;
    UICache<HeroThumbnail> thumbnail;
    UICache<HeroNominationSkillSetter> skills;
    UICache<Button> button;
    // Decided by UpdateUI. It starts false, so a tap before the first Init is ignored.
    bool tappable = false;
};

class HeroNominationPopup : public FullPopupBase {
public:
    static constexpr const ScreenDeclaration& Screen = SceneScreens::HeroNominationPopup;
    static constexpr const char* AssetPath = Screen.path.data();
    static constexpr const char* SeatPath = "UI_Prefabs/Hero/Hero_Nomination_Item";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OpenPopupMenu() override;
    void Init();
    void OnCaptured(const std::vector<std::any>& parameters);
    // The index must be 0 to 5, as the array access is unchecked. The result is null for a seat
    // that was not loaded.
    HeroNominationItem* Seat(int index) const { return nominationItems[index].Get(); }

private:
    std::array<Motor::Ref<HeroNominationItem>, 6> nominationItems;
    HeroUI::TriggerListener triggers;
};

class SelectNominationHeroPopup;

struct SelectNominationHeroListData {
    std::shared_ptr<Model::Hero> Hero;
    // Plain back pointer, not an owner: the popup sets it to itself in Init and a row's tap tests
    // it for null.
    SelectNominationHeroPopup* MainUI = nullptr;
};

class SelectNominationHeroListItem : public UIMonoObject {
public:
    void Awake() override;
    void OnEnter(std::shared_ptr<SelectNominationHeroListData> data);
    void SetSelected(bool selected);
    bool IsSelected() const;
    const std::shared_ptr<SelectNominationHeroListData>& Data() const { return data; }

private:
    std::shared_ptr<SelectNominationHeroListData> data;
    UICache<Motor::Transform> selectImage;
    UICache<Label> heroName;
    UICache<HeroThumbnail> thumbnail;
    UICache<HeroNominationSkillSetter> skills;
};

class SelectNominationHeroPopup : public SemiPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Hero/Popup_Hero_List";
    static constexpr const char* RowPath = "UI_Prefabs/Hero/Hero_Nomination_Item_Popup";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // A repeated call drops the choice and replaces the rows. The slot index is kept as given and
    // passed to SetNomination on confirm.
    void Init(std::int32_t slotIndex, std::function<void(std::shared_ptr<Model::Hero>)> mainUIRefreshAction);
    void SelectItem(SelectNominationHeroListItem* item);
    void OnClickConfirm();
    void OnHeroChanged(const std::vector<std::any>& parameters);
    const std::vector<Motor::Ref<SelectNominationHeroListItem>>& Rows() const { return rows; }
    // Null until a row has been tapped, and again after Init.
    SelectNominationHeroListItem* Selected() const { return selectedItem.Get(); }
    bool NoticeShown() const;

private:
    void DestroySelf();
    std::vector<Motor::Ref<SelectNominationHeroListItem>> rows;
    Motor::Ref<SelectNominationHeroListItem> selectedItem;
    std::int32_t slotIndex = 0;
    // May be empty, in which case confirming still nominates but redraws no seat.
    std::function<void(std::shared_ptr<Model::Hero>)> mainUIRefreshAction;
    UICache<Motor::Transform> content, notice;
    HeroUI::TriggerListener triggers;
};

} // namespace Tarnwick::Skarvo::Client

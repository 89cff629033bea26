/*
 * Lets the player browse castle looks in place, with the bonuses of each level and buttons to buy,
 * use, activate or put off a skin. Awake builds the list factors, whose first entry is the classic
 * castle, followed by one entry per skin family. InstallPopupMenu selects the active look, and the
 * arrows and swipes move along the list through OnSelectShopItem. SetItem swaps the preview and
 * the bonus rows, then OnUpdate sets the buttons from the user's skin state. While a look is shown
 * the real castle is hidden, so every way out has to pass through RestoreCastle.
 */
#include "city/screens/UIBuildingSkin.h"

#include <cmath>

#include "app/assets/AssetAssist.h"
#include "city/buildings/BuildingCamera.h"
#include "city/buildings/BuildingModel.h"
#include "city/buildings/CastleModel.h"
#include "city/buildings/SlotModel.h"
#include "core/Logger.h"
#include "core/TimeHelper.h"
#include "data/Building.h"
#include "data/CastleSkin.h"
#include "data/CastleSkinFamily.h"
#include "data/Item.h"
#include "data/TextKey.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/LayoutGroup.h"
#include "hud/UIBaseHUD.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserSkinComponent.h"
#include "ui/controls/UISwiper.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

void SetShown(Motor::GameObject* node, bool shown) {
    if (node != nullptr) node->SetActive(shown);
}
// Takes widgets, which are switched through their game object. A plain GameObject pointer picks
// the overload above, because a non-template function wins when both match equally.
template <class W> void SetShown(W* widget, bool shown) {
    if (widget != nullptr) widget->gameObject()->SetActive(shown);
}

} // namespace

// ---- the arrows ----

void UIBuildingSkinSelectButton::Awake() {
    Button::Awake();
    icon = FindImage("Icon", transform());
    // Select is a separate method so that a swipe can trigger the same step as a click on the
    // arrow.
    Click.Add([this](void*, EventArgs<>&) { Select(); });
}

// An empty value means there is no neighbour on this side, and the arrow is hidden. The node is an
// iterator into the screen's list of looks, so it takes two dereferences to reach the entry.
void UIBuildingSkinSelectButton::Set(std::optional<SkinFactorNode> value) {
    node = value;
    if (!node) {
        gameObject()->SetActive(false);
        return;
    }
    if (Image* image = icon.Get())
        if (auto sprite = AssetAssist::LoadSprite("UI_Img/Building/" + (*node)->frameIconName))
            image->SetImage(sprite);
    gameObject()->SetActive(true);
}

// A hidden arrow has no node, so a swipe past the end of the list does nothing.
void UIBuildingSkinSelectButton::Select() {
    if (node && OnSelect) OnSelect(*node);
}

// ---- the screen ----

void UIBuildingSkin::Awake() {
    BuildingMenuBase::Awake();
    // The classic look has to be the first entry: InstallPopupMenu falls back to the start of the
    // list when no skin is active. It gets no family ID, unlike the entries below.
    UIBuildingSkinModelFactor classic;
    classic.name = ::TextKey::Get("CastleClassic");
    if (auto castle = Skarvo::Model::Building::GetFirstLevel(
            Skarvo::Model::Building::GetFamilyID(Skarvo::Model::BuildingTrait::Castle))) {
        classic.previewAssetName = castle->PrefabName();
        classic.frameIconName = castle->FrameIconName();
    }
    // The classic castle has no skin bonuses, so its callback ignores both arguments and just
    // hides the rows.
    classic.OnUpdateModiferDesc = [this](int32_t, int32_t) { InitModifierList(); };
    factors.push_back(std::move(classic));
    for (const auto& family : Skarvo::Model::CastleSkin::FamilyAll()) {
        if (!family) continue;
        UIBuildingSkinModelFactor entry;
        entry.skinID = family->ID();
        entry.name = Localization::Translator::Get(family->Name());
        entry.previewAssetName = family->CityPrefab();
        entry.frameIconName = family->FrameIconName();
        entry.OnUpdateModiferDesc = [this](int32_t skinID, int32_t shown) { SetModifierList(skinID, shown); };
        factors.push_back(std::move(entry));
    }
    // Previews that are not on show are parked under this inactive node. They stay loaded there
    // but are not drawn, as children of an inactive object are inactive too.
    auto* buffer = Motor::GameObject::Create("[Skin Item Buffer]");
    buffer->transform()->SetParent(transform(), false);
    buffer->SetActive(false);
    skinItemsBuffer = buffer;

    if (Motor::Transform* arrows = FindChild("Group_Arrow", transform())) {
        right = FindButton<UIBuildingSkinSelectButton>("R/Right", arrows);
        left = FindButton<UIBuildingSkinSelectButton>("L/Left", arrows);
    }
    if (Motor::Transform* contents = FindChild("Group_Contents", transform())) {
        modifierViewer = FindChild("Content", contents);
        if (Motor::Transform* selector = FindChild("Level_Select", contents)) {
            levelSelector = selector->gameObject();
            if (Button* prev = FindButton("Left", selector))
                prev->SetAction([this](void*, EventArgs<>&) { ClickPrevLevel(); });
            if (Button* next = FindButton("Right", selector))
                next->SetAction([this](void*, EventArgs<>&) { ClickNextLevel(); });
            level = FindLabel("Image/Level_Text", selector);
        }
        if (Motor::Transform* area = FindChild("Btn_Area", contents)) {
            if (Motor::Transform* box = FindChild("Button_box", area)) {
                buttonParent = box->gameObject();
                box->gameObject()->SetActive(true);
                pupple = FindButton("01_btn", box);
                blue = FindButton<TimerButton>("02_btn", box);
                green = FindButton<TimerButton>("03_btn", box);
                // The third button, blue, gets no action here: its meaning changes with the
                // selected skin, so OnUpdate assigns it each time.
                if (Button* buy = pupple.Get())
                    buy->SetAction([this](void*, EventArgs<>&) { OnClickItemBuy(); });
                if (TimerButton* use = green.Get())
                    use->SetAction([this](void*, EventArgs<>&) { OnClickItemUse(); });
            }
        }
        statusMessage = FindLabel("TextNo", contents);
        baseCastleDesc = FindLabel("TextNoBonus", contents);
    }
    if (Motor::Transform* text = FindChild("Group_Middle/Group_Text", transform())) {
        skinName = FindLabel("Text_Name", text);
        if (Motor::Transform* use = FindChild("Text_Use", text)) activationState = use->gameObject();
    }
    if (Motor::Transform* swipe = FindChild("SwipeArea", transform())) {
        auto* swiper = swipe->gameObject()->GetOrAddComponent<UISwiper>();
        swiper->Init(
            SwiperSensitive::Middle, [this] { ClickLeftPreview(); }, [this] { ClickRightPreview(); }, nullptr,
            nullptr);
    }
}

// Falls back to 1, the lowest level, when there is no user.
int32_t UIBuildingSkin::CastleLevel() const {
    Skarvo::Model::User* user = UIBaseHUD::CurrentUser();
    return user != nullptr ? user->City().CastleLevel() : 1;
}

std::string UIBuildingSkin::Painted(const std::string& color, const std::string& text) {
    return "<color=" + color + ">" + text + "</color>";
}

// Selects the look in use and hides the castle behind its preview. SetItem has to come before
// OnUpdate, since the timers that OnUpdate starts read the selected family.
void UIBuildingSkin::InstallPopupMenu(BuildingModel* model) {
    BuildingMenuBase::InstallPopupMenu(model);
    if (InstalledModel() == nullptr) return;
    // Null for a model without skin support; the later uses test for it.
    skinModel = dynamic_cast<IBuildingSkinModel*>(model);
    if (skinModel != nullptr) skinModel->DisappearSkin();
    Skarvo::Model::User* user = UIBaseHUD::CurrentUser();
    // Stays 0 when no active skin is still running, which selects the classic entry.
    int32_t activeFamily = 0;
    if (user != nullptr && user->Skin().IsProceedActiveCastleSkin())
        activeFamily = Skarvo::Model::CastleSkin::GetFamilyID(user->Skin().ActiveCastleSkinID());
    SkinFactorNode selected = factors.begin();
    for (auto it = factors.begin(); it != factors.end(); ++it)
        if (activeFamily != 0 && it->skinID == activeFamily) selected = it;
    SetItem(selected);
    // The handlers are set before any click can arrive; each passes the arrow's node on to
    // OnSelectShopItem.
    for (UIBuildingSkinSelectButton* arrow : {left.Get(), right.Get()})
        if (arrow != nullptr) arrow->OnSelect = [this](SkinFactorNode node) { OnSelectShopItem(node); };
    OnUpdate(activeFamily);
}

// Makes a look the current one: name, preview, neighbours and bonuses. The shown level goes back
// to the castle's own level, so a level browsed on another look is not carried over.
void UIBuildingSkin::SetItem(SkinFactorNode node) {
    CurrentNode = node;
    showingLevel = CastleLevel();
    if (Label* label = skinName.Get()) label->SetLabel(node->name);
    Motor::GameObject* preview = nullptr;
    // Each preview is created once per asset name and reused when the player comes back to it.
    auto cached = previewCache.find(node->previewAssetName);
    if (cached != previewCache.end()) {
        preview = cached->second.Get();
    } else if (!node->previewAssetName.empty()) {
        // A look whose model cannot be made shows no preview; the castle stays hidden as for any other.
        if (Motor::Transform* made = AssetAssist::Instantiate(
                BuildingModel::PrefabPath(node->previewAssetName), skinItemsBuffer->transform()))
            preview = made->gameObject();
        // A failed creation is stored as well, so that look is not tried again on every visit.
        previewCache[node->previewAssetName] = preview;
    }
    // Two looks with the same asset share one preview, which then stays where it is.
    if (preview != previewModel.Get()) {
        if (Motor::GameObject* old = previewModel.Get())
            old->transform()->SetParent(skinItemsBuffer->transform(), false);
        previewModel = preview;
        BuildingModel* castle = InstalledModel();
        if (preview != nullptr && castle != nullptr && castle->OwnSlotModel() != nullptr) {
            // The preview hangs on the slot and not on the castle, because the castle's own object
            // is switched off below and would hide its children with it.
            preview->transform()->SetParent(castle->OwnSlotModel()->transform(), false);
            // The local position, scale and rotation are reset so that the preview stands exactly
            // at the slot's origin, whatever the prefab or the buffer left in them.
            preview->transform()->SetLocalPosition(Motor::Vector3(0, 0, 0));
            preview->transform()->SetLocalScale(Motor::Vector3(1, 1, 1));
            preview->transform()->SetLocalRotation(Motor::Quaternion::identity);
        }
    }
    // With three looks, the first has no left neighbour, the second has both and the third has no
    // right one.
    std::optional<SkinFactorNode> previous, next;
    if (node != factors.begin()) previous = std::prev(node);
    if (std::next(node) != factors.end()) next = std::next(node);
    if (UIBuildingSkinSelectButton* arrow = left.Get()) arrow->Set(previous);
    if (UIBuildingSkinSelectButton* arrow = right.Get()) arrow->Set(next);
    if (BuildingModel* castle = InstalledModel()) castle->gameObject()->SetActive(false);
    // The look shown now stands whole in the picture's place.
    if (BuildingCamera* camera = BuildingCamera::Instance(); camera != nullptr && IsOpen) camera->Fit();
    node->UpdateModifierDesc(showingLevel);
}

// Swiping left brings in the look from the right, so it uses the right arrow; ClickRightPreview
// mirrors this.
void UIBuildingSkin::ClickLeftPreview() {
    if (UIBuildingSkinSelectButton* arrow = right.Get()) arrow->Select();
}

void UIBuildingSkin::ClickRightPreview() {
    if (UIBuildingSkinSelectButton* arrow = left.Get()) arrow->Select();
}

// The selection changes first, because OnUpdate may start a timer that reads the selected family.
void UIBuildingSkin::OnSelectShopItem(SkinFactorNode node) {
    SetItem(node);
    OnUpdate(node->skinID);
}

// Keeps showingLevel at 1 or above. Only the bonus list is refreshed, as the buttons do not depend
// on the level.
void UIBuildingSkin::ClickPrevLevel() {
    if (!CurrentNode || showingLevel <= 1) return;
    --showingLevel;
    (*CurrentNode)->UpdateModifierDesc(showingLevel);
}

void UIBuildingSkin::ClickNextLevel() {
    if (!CurrentNode) return;
    // The upper end is the last level that exists for the family, not the castle's level, so
    // bonuses not reached yet can be viewed too.
    if (showingLevel >= Skarvo::Model::CastleSkin::GetLastLevel((*CurrentNode)->skinID)) return;
    ++showingLevel;
    (*CurrentNode)->UpdateModifierDesc(showingLevel);
}

// Shows a family's bonuses at one level. The row's ID is the family ID plus the level: family 100
// at level 3 reads row 103. If there is no such row, an error is logged and the label and rows
// stay as they were.
void UIBuildingSkin::SetModifierList(int32_t skinID, int32_t shownLevel) {
    auto row = Skarvo::Model::CastleSkin::Get(skinID + shownLevel);
    if (!row) {
        Logger::Error("Invalid Data Access. => CastleSkin(ID" + std::to_string(skinID) + ") / level(" +
                      std::to_string(shownLevel) + ")");
        return;
    }
    // The castle's actual level has its own colour, so the player can tell the bonuses that apply
    // now from those of other levels.
    const std::string color = showingLevel == CastleLevel() ? ShownColor : OtherLevelColor;
    if (Label* label = level.Get())
        label->SetLabel(Painted(color, "Lv." + UITextExtension::AsCommaString(shownLevel)));
    const auto effects = row->Effects();
    std::vector<Skarvo::Model::ModifierValue> shown;
    // Effects without a modifier have no name to show and are dropped before the rows are counted.
    for (const auto& effect : effects)
        if (effect.Modifier()) shown.push_back(effect);
    // Rows are reused and never destroyed here. With five rows made and two effects to show, rows
    // 4, 3 and 2 (counted from 0) are hidden and the first two refilled.
    for (size_t i = modifierInfos.size(); i > shown.size(); --i)
        SetShown(modifierInfos[i - 1].Get(), false);
    for (size_t i = 0; i < shown.size(); ++i) {
        if (i >= modifierInfos.size()) {
            Motor::Transform* made = AssetAssist::Instantiate(ModifierRowPath, modifierViewer.Get());
            // A row that could not be made still takes its place in the list, which keeps the
            // index of rows and effects in step; the check below skips it.
            modifierInfos.emplace_back(made != nullptr ? made->gameObject() : nullptr);
        }
        Motor::GameObject* info = modifierInfos[i].Get();
        if (info == nullptr) continue;
        info->SetActive(true);
        if (Label* name = FindLabel("Text", info->transform()))
            name->SetLabel(Painted(color, Localization::Translator::Get(shown[i].Modifier()->Name())));
        if (Label* value = FindLabel("Num", info->transform()))
            value->SetLabel(Painted(color, UITextExtension::GetValueString(shown[i])));
    }
    // The rows stand one below the other only once their list is laid out.
    if (auto* list = dynamic_cast<Motor::RectTransform*>(modifierViewer.Get()))
        Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
}

void UIBuildingSkin::InitModifierList() {
    if (Label* label = level.Get())
        label->SetLabel(Painted(ShownColor, "Lv." + UITextExtension::AsCommaString(CastleLevel())));
    // The rows are only hidden, so SetModifierList can fill them again for the next skin.
    for (auto& info : modifierInfos)
        SetShown(info.Get(), false);
}

// Sets every button and label for one family from the user's skin state; 0 stands for the classic
// castle. A skin is either in use, owned with time left but not in use, or without time, and each
// case sets both timer buttons so nothing remains from the look shown before.
void UIBuildingSkin::OnUpdate(int32_t skinID) {
    Skarvo::Model::User* user = UIBaseHUD::CurrentUser();
    if (user == nullptr) return;
    const auto& skins = user->Skin();
    TimerButton* activate = blue.Get();
    TimerButton* inUse = green.Get();
    // The timer is switched off together with the button, because UpdateTimer goes by that flag
    // and would otherwise keep working on a hidden button.
    auto hideTimerThenButton = [](TimerButton* button) {
        if (button == nullptr) return;
        button->SetActiveTimer(false);
        button->gameObject()->SetActive(false);
    };
    if (skinID == 0) {
        SetShown(baseCastleDesc.Get(), true);
        // An active skin id that has run out still counts: the player can put it off here.
        if (skins.ActiveCastleSkinID() == 0) {
            SetShown(statusMessage.Get(), true);
            SetShown(activationState.Get(), true);
            SetShown(buttonParent.Get(), false);
            SetShown(levelSelector.Get(), false);
            return;
        }
        SetShown(buttonParent.Get(), true);
        SetShown(statusMessage.Get(), false);
        SetShown(pupple.Get(), false);
        hideTimerThenButton(inUse);
        SetShown(levelSelector.Get(), false);
        SetShown(activationState.Get(), false);
        // With some skin still set, the classic castle gets an "$$Activate" button, and activating
        // it means taking the current skin off.
        if (activate != nullptr) {
            activate->gameObject()->SetActive(true);
            activate->SetActiveTimer(false);
            activate->SetText(Localization::Translator::Get("$$Activate"));
            activate->SetAction([this](void*, EventArgs<>&) { DeactivateSkin(); });
        }
        return;
    }
    SetShown(buttonParent.Get(), true);
    SetShown(pupple.Get(), true);
    SetShown(levelSelector.Get(), true);
    SetShown(statusMessage.Get(), false);
    SetShown(baseCastleDesc.Get(), false);
    // In use: green shows the running time, and its action from Awake lets the player use more
    // items.
    if (skins.IsActivateSkin(skinID)) {
        SetShown(activationState.Get(), true);
        hideTimerThenButton(activate);
        if (inUse != nullptr) {
            inUse->gameObject()->SetActive(true);
            inUse->SetActiveTimer(true);
            UpdateTimer(inUse);
        }
        return;
    }
    SetShown(activationState.Get(), false);
    hideTimerThenButton(inUse);
    if (activate == nullptr) return;
    activate->gameObject()->SetActive(true);
    // Time left but not in use: blue activates the skin without spending an item and shows the
    // time that remains.
    if (skins.IsProceedSkin(skinID)) {
        activate->SetActiveTimer(true);
        activate->SetText(Localization::Translator::Get("$$Activate"));
        activate->SetAction([this](void*, EventArgs<>&) { ActivateSkin(); });
        UpdateTimer(activate);
    } else {
        // No time left: the same button now uses a held item, and there is no countdown to show.
        activate->SetActiveTimer(false);
        activate->SetText(Localization::Translator::Get("$$Use"));
        activate->SetAction([this](void*, EventArgs<>&) { OnClickItemUse(); });
    }
}

// Refreshes the countdown of one button. It does nothing for a button whose timer is off, so
// LateUpdate can call it for both.
void UIBuildingSkin::UpdateTimer(TimerButton* button) {
    if (button == nullptr || !button->IsActiveTimer()) return;
    Skarvo::Model::User* user = UIBaseHUD::CurrentUser();
    const int32_t family = SelectionFamilyID();
    if (user == nullptr || family == 0) return;
    // The skin ran out while it was on show, so the buttons are set up again instead of counting
    // on.
    if (!user->Skin().IsProceedSkin(family)) {
        OnUpdate(family);
        return;
    }
    const DateTime* end = user->Skin().CastleSkins().TryGet(family);
    if (end == nullptr) return;
    // Rounds up to whole seconds: 2.1 seconds left reads as 3, and 0 appears only once the end is
    // reached.
    const int64_t ticks = end->Ticks() - TimeHelper::Now().Ticks();
    const auto seconds =
        static_cast<int32_t>((ticks + TimeSpan::TicksPerSecond - 1) / TimeSpan::TicksPerSecond);
    // The end may have passed since the check above; the time is then held at 0 rather than going
    // negative.
    button->SetTimeString(UITextExtension::AsSimpleTime(std::max(0, seconds)));
}

void UIBuildingSkin::LateUpdate() {
    BuildingMenuBase::LateUpdate();
    if (!IsOpen) return;
    // The castle went while the screen was open: nothing is left to dress.
    if (InstalledModel() == nullptr) {
        ClosePopupMenu();
        return;
    }
    // At most the button with its timer on is changed by these two calls.
    UpdateTimer(green.Get());
    UpdateTimer(blue.Get());
    // A use of skin items (the shop's popup) moves the selected family's end: the buttons follow.
    if (Skarvo::Model::User* user = UIBaseHUD::CurrentUser()) {
        const int32_t family = SelectionFamilyID();
        // A family the user has no time for has no entry; a default date stands for it, so gaining
        // or losing the entry counts as a change too.
        const DateTime* end = user->Skin().CastleSkins().TryGet(family);
        const DateTime now = end != nullptr ? *end : DateTime();
        if (family != shownSkinFamily || now != shownSkinEnd) {
            // True when the family is the same and only its end moved. After a switch to another
            // look the new values are just remembered, because OnSelectShopItem has already set
            // the buttons.
            const bool changed = family == shownSkinFamily;
            shownSkinFamily = family;
            shownSkinEnd = now;
            if (changed && family != 0) OnUpdate(family);
        }
    }
}

// Lists the items that activate the given family's skin. With heldOnly it takes those the user
// owns at least one of, and without a user none; otherwise it takes those that can be bought,
// owned or not.
std::vector<std::shared_ptr<const Skarvo::Model::Item>> UIBuildingSkin::SkinItems(int32_t familyID,
                                                                                  bool heldOnly) const {
    std::vector<std::shared_ptr<const Skarvo::Model::Item>> items;
    Skarvo::Model::User* user = UIBaseHUD::CurrentUser();
    const auto all = Skarvo::Model::Item::Get(Skarvo::Model::ModifierTrait::ActivateCastleSkin);
    if (!all) return items;
    for (const auto& item : *all) {
        if (!item || item->ModifierValue() != familyID) continue;
        if (heldOnly ? (user != nullptr && user->Inventory().GetItemCount(item->ID()) > 0)
                     : item->Purchasable())
            items.push_back(item);
    }
    return items;
}

// The classic castle has nothing to buy, so family 0 stops here.
void UIBuildingSkin::OnClickItemBuy() {
    const int32_t family = SelectionFamilyID();
    if (family == 0 || !BuyItems) return;
    BuyItems(family, SkinItems(family, false));
}

// Offers the held items to the UseItems callback, which does the actual use. With none held, the
// player gets a toast and the callback is not run.
void UIBuildingSkin::OnClickItemUse() {
    const int32_t family = SelectionFamilyID();
    if (family == 0) return;
    auto held = SkinItems(family, true);
    if (held.empty()) {
        if (UIManager* ui = UIManager::Instance())
            ui->ShowToast(Skarvo::Model::ToastTrait::NoSkinItem, "", "", 0);
        return;
    }
    if (UseItems) UseItems(family, std::move(held));
}

void UIBuildingSkin::ActivateSkin() {
    if (ActivateCastle) ActivateCastle(SelectionFamilyID());
    Skarvo::Model::User* user = UIBaseHUD::CurrentUser();
    // The active family is read back from the user after the callback, so the buttons show the
    // state that is stored and not the one that was asked for.
    OnUpdate(user != nullptr ? Skarvo::Model::CastleSkin::GetFamilyID(user->Skin().ActiveCastleSkinID()) : 0);
}

void UIBuildingSkin::DeactivateSkin() {
    if (DeactivateCastle) DeactivateCastle();
    Skarvo::Model::User* user = UIBaseHUD::CurrentUser();
    OnUpdate(user != nullptr ? Skarvo::Model::CastleSkin::GetFamilyID(user->Skin().ActiveCastleSkinID()) : 0);
}

// Undoes what InstallPopupMenu and SetItem did to the city: the castle is shown again, its skin
// reappears and the preview returns to the buffer. Clearing skinModel and previewModel makes a
// second call harmless, which matters as both closing and disabling the screen come through here.
void UIBuildingSkin::RestoreCastle() {
    if (BuildingModel* castle = InstalledModel()) castle->gameObject()->SetActive(true);
    if (skinModel != nullptr && InstalledModel() != nullptr) skinModel->AppearSkin();
    skinModel = nullptr;
    if (Motor::GameObject* preview = previewModel.Get())
        if (Motor::GameObject* buffer = skinItemsBuffer.Get())
            preview->transform()->SetParent(buffer->transform(), false);
    previewModel.Reset();
}

// Covers the case where the screen is switched off without ClosePopupMenu, which would otherwise
// leave the castle hidden.
void UIBuildingSkin::OnDisable() {
    RestoreCastle();
    BuildingMenuBase::OnDisable();
}

void UIBuildingSkin::ClosePopupMenu() {
    // The castle comes back while the model is still known; the base then forgets it.
    RestoreCastle();
    BuildingMenuBase::ClosePopupMenu();
}

void UIBuildingSkin::ShowBuildingCamera() {
    // The camera works on the preview interface; the cast gives null for a model that does not
    // implement it.
    BuildingCamera::Show(dynamic_cast<IBuildingPreviewModel*>(InstalledModel()), BuildingPicturePlace());
}

} // namespace Tarnwick::Skarvo::Client

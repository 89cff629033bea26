/*
 * Drives the training screen of a building: it shows one troop at a time with its abilities, costs
 * and figure, and starts, speeds up or collects its training. Awake binds the widgets and
 * OpenPopupMenu ties the screen to the installed building model. From then on the shown troop is
 * derived from two indices, uiCategoryIndex and uiTierIndex, which tabs, arrows and swipes change
 * before calling UpdateLayout. UpdateLayout redraws from those indices and ends in UpdateBottom,
 * which picks one of four states for the lower area from the building's job and level.
 * ClosePopupMenu clears the building reference, and the drawing and click methods return early
 * without it.
 */
#include "city/screens/troops/UITrainPopup.h"

#include <algorithm>

#include "app/assets/AssetAssist.h"
#include "city/buildings/QueueBuildingKinds.h"
#include "city/queues/CityQueueManager.h"
#include "city/queues/CityQueueProcessor.h"
#include "city/screens/common/ConstructBase.h"
#include "city/screens/common/UIResourceAmountItem.h"
#include "city/screens/common/UIShortenPopup.h"
#include "city/screens/troops/TroopScreenRules.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "controllers/TrainingController.h"
#include "core/LogAssist.h"
#include "core/MathHelper.h"
#include "core/Subscription.h"
#include "data/Building.h"
#include "data/Cost.h"
#include "data/Item.h"
#include "data/ItemCurrencyTrait.h"
#include "data/MagicValue.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "data/Troop.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatusComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/Toggle.h"
#include "ui/controls/UIAmountSlider.h"
#include "ui/controls/UISwiper.h"
#include "ui/effects/UISkeletonScale.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"
#include "ui/popups/UISliderPopupBase.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// The tier dots: the shown tier's and the others'.
constexpr const char* TierDotOn = "UI_Img/00_BasicFrame/Icon_dot_02";
constexpr const char* TierDotOff = "UI_Img/00_BasicFrame/Icon_dot_02_2";

// Can be null, so callers test the result before using it.
Controller::GameController* Game() {
    return Controller::GameController::Instance();
}

// Null without a running game or a current user; the callers then return early or leave out the
// values that need a player.
std::shared_ptr<Model::User> Player() {
    auto* game = Game();
    return game != nullptr ? game->CurrentUser() : nullptr;
}

void Toast(Model::ToastTrait trait, const std::string& target = {}) {
    Controller::ShowToast(trait, target);
}

// Accepts null, so a layout that lacks one of the optional nodes can still go through the same
// show and hide calls.
void SetShown(Motor::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

Motor::GameObject* ObjectOf(Motor::Transform* node) {
    return node != nullptr ? node->gameObject() : nullptr;
}

// The training grounds, whose count and level the barracks' tooltip tells.
constexpr int32_t TrainingGroundFamilyID = 1120500;
// Counted down in LateUpdate by the frame's delta time, after which the tooltip hides itself.
constexpr float TooltipSeconds = 3.0f;

// Whether the player holds a speed-up item of the kind (with a positive value).
bool HoldsSpeedUp(const Model::User& user, Model::ModifierTrait trait) {
    const auto items = Model::Item::Get(trait);
    if (!items) return false;
    for (const auto& item : *items)
        if (item && item->ModifierValue() > 0 && user.Inventory().GetItemCount(item->ID()) > 0) return true;
    return false;
}

// The order is shared: Awake gives cost row i the icon of CostTypes[i] and UpdateCosts fills the
// same row with that resource's amounts. The fifth row, index 4, is Spirit, which is a sub
// currency and so is not in this array.
constexpr Model::ResourceType CostTypes[4] = {Model::ResourceType::Food, Model::ResourceType::Wood,
                                              Model::ResourceType::Iron, Model::ResourceType::Mana};

} // namespace

// Looks up every widget by its node path and wires the handlers. Most lookups are tested before
// use, so a missing node leaves its reference empty and the update methods pass over it. No
// building is known yet; nothing is drawn until OpenPopupMenu.
void UITrainPopup::Awake() {
    BuildingMenuBase::Awake();
    if (Motor::Transform* tabs = FindChild("Group_Tab", transform())) {
        toggleGroup = tabs->gameObject();
        toggles = FindToggles(tabs);
        for (std::size_t i = 0; i < toggles.size(); ++i)
            // Tab i shows the soldiers' category i + 1 (Infantry, Cavalry, Gunner, Mages), whose list stands
            // at position i after the lists before the soldiers' (the dragons'), however many they are.
            Subscribe(toggles[i]->OnValueChanged, [this, i](void*, EventArgs<bool>& on) {
                // Switching tabs also reports the tab that goes off, and only the one going on may
                // choose a category. Without a building the category offset has not been set, so
                // the event is ignored.
                if (!on.Value() || building.Get() == nullptr) return;
                // Set before ForceUpdateLayout, because ShowTroop leaves the position alone when
                // no troop is found. With an offset of 1, tab 2 (Gunner) gives position 3, which
                // Shown asks for as list 4, counted from 1.
                uiCategoryIndex = static_cast<int32_t>(i) + categoryIndexOffset;
                ForceUpdateLayout(static_cast<Model::TroopCategory>(
                    static_cast<int32_t>(Model::TroopCategory::Infantry) + static_cast<int32_t>(i)));
            });
    }
    if (Motor::Transform* desc = FindChild("Description", transform())) {
        centerDesc = desc->gameObject();
        centerDescText = FindLabel("Text", desc);
    }
    soldierBg = ObjectOf(FindChild("Soldier_Bg", transform()));
    dragonBg = ObjectOf(FindChild("Dragon_Bg", transform()));
    golemBg = ObjectOf(FindChild("Golem_Bg", transform()));
    if (Motor::Transform* info = FindChild("Soldier_Info", transform())) {
        // A drag of more than 300 pixels to the left shows the next tier, to the right the previous one.
        if (Motor::Transform* figure = FindChild("Img_Soldier", info))
            figure->gameObject()->GetOrAddComponent<UISwiper>()->Init(
                SwiperSensitive::Middle, [this] { IncreaseTier(); }, [this] { DecreaseTier(); }, nullptr,
                nullptr);
        if (Button* remove = FindButton("Group_MilitaryText/MilitaryFigure/Btn", info))
            remove->SetAction([this](void*, EventArgs<>&) { OnClickRemoveTroop(); });
        troopPower = FindLabel("Group_MilitaryText/MilitaryPower/Text_Bg/Text", info);
        troopCount = FindLabel("Group_MilitaryText/MilitaryFigure/Text_Bg/Text", info);
        if (Motor::Transform* slots = FindChild("Group_Capability/Group_Slot", info))
            for (int i = 1; i <= 7; ++i) {
                // Gives the paths 01/Num to 07/Num. The labels are collected in this order because
                // UpdateLayout writes its seven ability values by the same index.
                char name[16];
                std::snprintf(name, sizeof name, "%02d/Num", i);
                if (Label* l = FindLabel(name, slots)) abilityLabels.push_back(l);
            }
        if (Motor::Transform* arrows = FindChild("Group_Arrow", info)) {
            if (Button* left = FindButton("Left", arrows)) {
                decreaseButton.button = left->gameObject();
                decreaseButton.iconImage = FindImage("Troop_Image/Face", left->transform());
                decreaseButton.tierImage = FindImage("Frame/Icon_Grade", left->transform());
                left->SetAction([this](void*, EventArgs<>&) { DecreaseTier(); });
            }
            if (Button* right = FindButton("Right", arrows)) {
                increaseButton.button = right->gameObject();
                increaseButton.iconImage = FindImage("Troop_Image/Face", right->transform());
                increaseButton.tierImage = FindImage("Frame/Icon_Grade", right->transform());
                right->SetAction([this](void*, EventArgs<>&) { IncreaseTier(); });
            }
            if (Motor::Transform* dots = FindChild("Center_Dot", arrows))
                for (int i = 0; i < dots->childCount(); ++i)
                    if (Image* dot = FindImage(dots->GetChild(i))) tierDots.push_back(dot);
        }
        skeletonScale = info->GetComponentInChildren<UISkeletonScale>(true);
    }
    if (Motor::Transform* info = FindChild("Info", transform())) {
        troopName = FindLabel("Text_Name", info);
        tierIcon = FindImage("Icon_Grade", info);
        if (Motor::Transform* costs = FindChild("Group_Resources", info);
            costs != nullptr && UIManager::Verify()) {
            costRows = costs;
            // Rows 0 to 3 are the resources of CostTypes and row 4 is Spirit. A row that fails to
            // load leaves its entry unset, and UpdateCosts skips null entries.
            for (int i = 0; i < 5; ++i)
                if (auto* row = UIManager::Instance()->LoadUI<UIResourceAmountItem>(
                        UIResourceAmountItem::AssetPath, costs)) {
                    AddListRow(costs, row->transform());
                    if (i < 4)
                        row->SetIcon(CostTypes[i]);
                    else
                        row->SetIcon("Spirit_Icon");
                    resources[i] = row;
                }
        }
    }
    if (Motor::Transform* holder = FindChild("Group_Slider", transform())) {
        auto* amount = holder->gameObject()->GetOrAddComponent<::UIAmountSlider>();
        // Moving the slider refreshes the costs only, not the whole layout, so the troop figure is
        // not destroyed and rebuilt at each step. UpdateCosts reads the amount without setting it,
        // so the handler cannot trigger itself.
        amount->SetValueChangedEvent([this](void*, EventArgs<int32_t>&) { UpdateCosts(); });
        slider = amount;
    }
    if (Motor::Transform* bottom = FindChild("Group_Bottom", transform())) {
        if (Motor::Transform* queueing = FindChild("Group_OnStream", bottom)) {
            bottomOnQueueing = queueing->gameObject();
            queueingTroopLabel = FindLabel("Text", queueing);
            queueingTimeLabel = FindLabel("timer/Text", queueing);
        }
        if (Motor::Transform* locked = FindChild("Group_Lock", bottom)) {
            bottomLocked = locked->gameObject();
            lockedLabel = FindLabel("Text", locked);
        }
        if (Motor::Transform* buttons = FindChild("Group_Btn_2ea_timer", bottom)) {
            bottomButtons = buttons->gameObject();
            if (Button* instant = FindButton("01_btn", buttons)) {
                instantLabel = FindLabel("Text", instant->transform());
                instant->SetAction([this](void*, EventArgs<>&) { OnClickInstant(); });
            }
            if (Button* train = FindButton("02_btn", buttons)) {
                productionLabel = FindLabel("Label", train->transform());
                buttonTimeLabel = FindLabel("timer/Text", train->transform());
                train->SetAction([this](void*, EventArgs<>&) { OnClickTrain(); });
            }
        }
        // A layout without the finished notice works without it.
        if (Motor::Transform* complete = FindChild("Group_Complete", bottom)) {
            completeGroup = complete->gameObject();
            completeLabel = FindLabel("Text", complete);
            if (Button* take = FindButton("btn", complete))
                take->SetAction([this](void*, EventArgs<>&) { OnClickTakeTroop(); });
            // Stays hidden until UpdateBottom finds a job that is no longer queueing but still
            // held by the building.
            completeGroup->SetActive(false);
        }
        if (Button* question = FindButton("Btn_Question", bottom)) {
            tooltipButton = question->gameObject();
            question->SetAction([this](void*, EventArgs<>&) { OnClickTooltip(); });
        }
        if (Motor::Transform* tip = FindChild("Tooltip", bottom)) {
            tooltip = tip->gameObject();
            tooltipText1 = FindLabel("Bg/Group_Text/Text_Contents1", tip);
            tooltipText2 = FindLabel("Bg/Group_Text/Text_Contents2", tip);
            tooltip->SetActive(false);
        }
    }
}

// Binds the screen to the installed model and shows its first troop. The order matters: the
// building must be set before the toggles and ForceUpdateLayout, which do nothing without it, and
// the category offset must be known before a tab is turned into a list position.
void UITrainPopup::OpenPopupMenu() {
    // The cast gives null both when no model is installed and when the installed one is not a
    // training building. In either case the model is forgotten and the screen stays closed.
    auto* model = dynamic_cast<TrainingBuildingModel*>(InstalledModel());
    if (model == nullptr) {
        LogAssist::Warning("InstallPopupMenu first");
        ForgetModel();
        return;
    }
    building = model;
    // Built at the first opening and kept, so later openings, for other buildings too, reuse the
    // same lists of all traits.
    if (!troopFactors) troopFactors = CategorizedTroopFactor::Create(Model::TroopTrait::All);
    FullPopupBase::OpenPopupMenu();
    const Model::TroopTrait trait = model->TroopTrait();
    const auto opening = TrainingRules::Open(*troopFactors, trait, BuildingLevel());
    // The offset is -1 when the building's category is not in the lists; clamping to 0 keeps the
    // position a valid start for the 1-based lookups.
    categoryIndexOffset = uiCategoryIndex = std::max(0, opening.categoryIndexOffset);
    const bool soldier = trait == Model::TroopTrait::Soldier;
    SetShown(toggleGroup.Get(), soldier);
    SetShown(tooltipButton.Get(), soldier);
    SetShown(soldierBg.Get(), soldier);
    SetShown(centerDesc.Get(), !soldier);
    if (Label* l = centerDescText.Get()) l->SetLabel(model->PopupDescription());
    SetShown(dragonBg.Get(), trait == Model::TroopTrait::Dragon);
    SetShown(golemBg.Get(), trait == Model::TroopTrait::Golem);
    // Dragon and golem buildings stay on this first tier, because ShowTroop moves the tier for
    // soldiers only. For a soldier building ShowTroop replaces it with the highest unlocked tier.
    uiTierIndex = 0;
    HelpKey = trait == Model::TroopTrait::Dragon  ? "HelpDragonCircleTrain"
              : trait == Model::TroopTrait::Golem ? "HelpCastleWallTrain"
                                                  : "HelpBarrackTrain";
    const Model::TroopCategory category = TrainingRules::OpeningCategory(trait);
    // Only an unset first tab is switched. ForceUpdateLayout follows in any case, so the screen is
    // drawn even when the tab was already on and reports no change.
    if (soldier && !toggles.empty() && !toggles[0]->IsOn()) toggles[0]->SetIsOn(true);
    ForceUpdateLayout(category);
    // The handlers capture this popup, so the subscriptions are kept in members and replaced by
    // empty ones in ClosePopupMenu.
    cancelled = model->Cancel.Subscribe([this](Client::Scenes::Model*) { UpdateLayout(); });
    completed = model->Complete.Subscribe([this](Client::Scenes::Model*) { UpdateLayout(); });
    // Passes the stored take action back to CompleteTraning, so a finish event redraws the screen
    // without changing what the collect button does.
    finished = model->Finish.Subscribe([this](Client::Scenes::Model*) { CompleteTraning(TakeTroopAction); });
}

// Drops the model's events first and then the building, so that a callback arriving later finds no
// building and UpdateLayout returns at once. The tooltip and its countdown are cleared as well, so
// the next opening starts without them.
void UITrainPopup::ClosePopupMenu() {
    cancelled = Subscription();
    completed = Subscription();
    finished = Subscription();
    building.Reset();
    SetShown(tooltip.Get(), false);
    tooltipRemain = 0.0f;
    BuildingMenuBase::ClosePopupMenu();
}

// Gives 0 without a building or its data row, and every troop with an unlock level of 1 or more
// then counts as locked.
int32_t UITrainPopup::BuildingLevel() const {
    TrainingBuildingModel* model = building.Get();
    const auto row = model != nullptr ? model->Building() : nullptr;
    return row ? row->Level() : 0;
}

// Despite its name, RequiredBuildingLevel holds a building id whose last two digits are the level:
// an id ending in 12 gives 12. This works for levels up to 99.
int32_t UITrainPopup::UnlockLevel(const TroopFactor& troop) const {
    return troop.RequiredBuildingLevel() % 100;
}

// Opens a category on the highest troop the building's level unlocks, or on its first troop when
// none is unlocked; UpdateBottom then shows the lock notice for it.
void UITrainPopup::ForceUpdateLayout(Model::TroopCategory category) {
    if (!troopFactors || building.Get() == nullptr) return;
    ShowTroop(TrainingRules::HighestUnlocked(*troopFactors, category, BuildingLevel()));
}

// Shows one particular troop, whether or not it is unlocked. For a dragon or golem troop ShowTroop
// only redraws the current position, since it takes position and tier from soldiers alone.
void UITrainPopup::ForceUpdateLayout(int32_t troopID) {
    if (!troopFactors || building.Get() == nullptr) return;
    ShowTroop(troopFactors->GetFactor(troopID));
}

// Turns a troop into the two indices and redraws. A null troop or a non-soldier leaves the indices
// as they are. For soldiers the category counts from 1, so Infantry lands exactly on
// categoryIndexOffset and Cavalry one position after it.
void UITrainPopup::ShowTroop(const std::shared_ptr<TroopFactor>& troop) {
    if (troop && troop->Trait() == Model::TroopTrait::Soldier) {
        uiCategoryIndex = static_cast<int32_t>(troop->Category()) + categoryIndexOffset - 1;
        // Brings the tabs in line with the category by flipping just those that differ; a tab
        // already right is not touched and raises no needless event.
        for (std::size_t i = 0; i < toggles.size(); ++i)
            if (toggles[i]->IsOn() !=
                (static_cast<int32_t>(troop->Category()) == static_cast<int32_t>(i) + 1))
                toggles[i]->SetIsOn(!toggles[i]->IsOn());
        // Set after the tabs on purpose. If a flipped tab runs its handler, that handler picks the
        // highest unlocked tier, and this line then restores the tier of the troop that was asked
        // for.
        uiTierIndex = troop->Tier() - 1;
    }
    UpdateLayout();
}

// The number of tiers in the shown category, looked up with a position counted from 1. Without the
// lists it is 0, which also stops IncreaseTier and hides both previews.
int32_t UITrainPopup::GetTroopDataMax() const {
    return troopFactors ? troopFactors->GetTierMax(uiCategoryIndex + 1) : 0;
}

// The index counts from 0, so with 5 tiers index 3 moves to 4, and at 4 the test 5 < 5 fails and
// the last tier stays. There is no wrap-around at either end.
void UITrainPopup::IncreaseTier() {
    if (uiTierIndex + 1 < GetTroopDataMax()) ++uiTierIndex;
    UpdateLayout();
}

void UITrainPopup::DecreaseTier() {
    if (uiTierIndex - 1 >= 0) --uiTierIndex;
    UpdateLayout();
}

// The single source for the troop on screen. Nothing caches it, so changing an index is enough for
// the costs, the buttons and the figure to follow. Both arguments count from 1: indices 0 and 2
// ask for the third tier of the first list. Null when closed, and callers must test for it.
std::shared_ptr<TroopFactor> UITrainPopup::Shown() const {
    if (!troopFactors || building.Get() == nullptr) return nullptr;
    return troopFactors->GetFactor(uiCategoryIndex + 1, uiTierIndex + 1);
}

// The largest order the slider allows: the player's final value of the modifier named by the
// building model, plus a fixed amount for soldiers. It never goes below 0, so a negative modifier
// cannot give the slider a negative maximum.
int32_t UITrainPopup::TrainingCapacity() const {
    TrainingBuildingModel* model = building.Get();
    const auto user = Player();
    if (model == nullptr || !user) return 0;
    int32_t capacity = user->Status().GetFinalValue(model->SliderMaxModifier());
    const auto troop = Shown();
    if (troop && troop->Trait() == Model::TroopTrait::Soldier)
        capacity += Model::MagicValue::Get("magic.InitValue.TrainSoldierCountValue");
    return std::max(0, capacity);
}

// Redraws everything for the current indices. It changes neither index, so it can be called after
// any event. When no troop is found the previous drawing stays as it is.
void UITrainPopup::UpdateLayout() {
    if (building.Get() == nullptr) return;
    const auto troop = Shown();
    if (!troop) return;
    const int32_t tiers = GetTroopDataMax();
    // The previews: the tier below (index + 0 counted from 1) and the tier above (index + 2).
    ShowPreview(0, uiTierIndex);
    // With uiTierIndex 2 the shown tier is 3, so the previews are tiers 2 and 4. At index 0 the
    // left one would be tier 0, which ShowPreview hides.
    ShowPreview(1, uiTierIndex + 2);
    const auto user = Player();
    const auto& row = troop->TroopRow();
    // The product is taken in 64 bits and divided by 10 last, so only the final result is rounded
    // down: power 25 with 3 troops gives 75 / 10 = 7, where dividing first would give 6.
    if (Label* l = troopPower.Get())
        l->SetLabel(UITextExtension::AsCommaString(static_cast<int64_t>(troop->Power()) *
                                                   static_cast<int64_t>(troop->TotalCount()) / 10));
    if (Label* l = troopCount.Get()) {
        if (troop->Category() == Model::TroopCategory::Golem && user)
            l->SetLabel(UITextExtension::AsCommaString(troop->TotalCount()) + "/" +
                        UITextExtension::AsCommaString(
                            user->Status().GetFinalValue(Model::ModifierTrait::CapacityGolemValue)));
        else
            l->SetLabel(UITextExtension::AsCommaString(troop->TotalCount()));
    }
    if (Label* l = troopName.Get()) l->SetLabel(troop->Name());
    if (row) {
        // The order must match the ability slots 01 to 07 collected in Awake. Range and speed come
        // from the factor and the others from the data row. Only the first value, the power, is
        // written with thousands separators.
        const int64_t values[7] = {row->Power(),        row->HealthPoint(), row->AttackPower(),
                                   row->DefensePower(), troop->Range(),     troop->Speed(),
                                   row->Load()};
        for (std::size_t i = 0; i < abilityLabels.size() && i < 7; ++i)
            abilityLabels[i]->SetLabel(i == 0 ? UITextExtension::AsCommaString(values[i])
                                              : std::to_string(values[i]));
    }
    ShowFigure(*troop);
    UpdateCosts();
    if (Image* icon = tierIcon.Get()) icon->SetImage(troop->TierIcon());
    const auto on = AssetAssist::LoadSprite(TierDotOn);
    const auto off = AssetAssist::LoadSprite(TierDotOff);
    // Dots beyond the category's tier count are hidden; a category with more tiers than the layout
    // has dots simply shows them all, with none lit for the extra tiers.
    for (std::size_t i = 0; i < tierDots.size(); ++i) {
        const bool shown = static_cast<int32_t>(i) < tiers;
        tierDots[i]->gameObject()->SetActive(shown);
        if (shown) tierDots[i]->SetImage(static_cast<int32_t>(i) == uiTierIndex ? on : off);
    }
    UpdateBottom();
}

// Touches the object only when its state differs, so repeated redraws do not switch it needlessly.
void UITrainPopup::UIPreviewTierButton::SetActive(bool active) const {
    if (Motor::GameObject* object = button.Get(); object != nullptr && object->activeSelf() != active)
        object->SetActive(active);
}

// Side 0 is the tier below and side 1 the tier above. A tier outside 1 to the category's maximum
// hides the button, so the arrows disappear at the ends of the list.
void UITrainPopup::ShowPreview(int side, int32_t tier) {
    const bool shown = tier >= 1 && tier <= GetTroopDataMax();
    Preview(side).SetActive(shown);
    if (!shown || !troopFactors) return;
    const auto troop = troopFactors->GetFactor(uiCategoryIndex + 1, tier);
    if (!troop) return;
    if (Image* face = PreviewFace(side); face != nullptr && troop->TroopRow())
        face->SetImage(AssetAssist::LoadTroopIcon(*troop->TroopRow()));
    if (Image* numeral = PreviewTier(side)) numeral->SetImage(troop->TierIcon());
}

void UITrainPopup::ShowFigure(const TroopFactor& troop) {
    // The old figure goes first, before any check of the new one. A troop without a prefab
    // therefore shows an empty place instead of the previous troop, and at most one figure made
    // here is kept.
    if (Motor::GameObject* previous = skeleton.Get()) Motor::Object::Destroy(previous);
    skeleton.Reset();
    UISkeletonScale* holder = skeletonScale.Get();
    const auto& row = troop.TroopRow();
    if (holder == nullptr || !row || row->SkeletonPrefab().empty() || !UIManager::Verify()) return;
    Motor::GameObject* figure =
        UIManager::Instance()->GetSkeleton(row->SkeletonPrefab(), holder->transform());
    if (figure == nullptr) return;
    holder->AdjustSkeleton(figure->transform());
    skeleton = figure;
}

// Fills the cost rows for the slider's amount, then the time and instant price on the buttons. It
// runs from UpdateLayout, UpdateBottom, each slider change and the callback given to a purchase
// button.
void UITrainPopup::UpdateCosts() {
    const auto troop = Shown();
    const auto user = Player();
    if (!troop || !user) return;
    ::UIAmountSlider* amountSlider = slider.Get();
    const int32_t amount = amountSlider != nullptr ? amountSlider->Amount() : 0;
    const auto perUnit = troop->Cost();
    const auto& stock = user->Inventory().Resource();
    for (int i = 0; i < 5; ++i) {
        UIResourceAmountItem* cell = resources[i];
        if (cell == nullptr) continue;
        const int64_t unit = !perUnit ? 0
                             : i < 4 ? (perUnit->Resource() ? perUnit->Resource()->GetValue(CostTypes[i]) : 0)
                                     : perUnit->GetSubCurrency(Model::ItemCurrencyTrait::Spirit);
        // The unit cost is 64-bit, so the product is too. A unit cost of 50 for 200 troops needs
        // 10000; with 8000 held the row turns red and offers a purchase. An amount of 0 hides
        // every row.
        const int64_t needed = unit * amount;
        cell->gameObject()->SetActive(needed >= 1);
        if (needed < 1) continue;
        const int64_t held = i < 4 ? stock.GetValue(CostTypes[i])
                                   : user->Inventory().GetSubCurrency(Model::ItemCurrencyTrait::Spirit);
        cell->SetAmount(held, held < needed ? StringColor::Red : StringColor::Lemon, needed);
        // Only the four resources can be bought from here; a lack of Spirit is shown in red
        // without a button. The needed amount is capped because the button takes a 32-bit value.
        if (i < 4 && held < needed)
            cell->ShowPurchaseButton(CostTypes[i], static_cast<int32_t>(std::min<int64_t>(needed, INT32_MAX)),
                                     [this] { UpdateCosts(); });
        else
            cell->HidePurchaseButton();
    }
    // The rows the cost needs stand side by side, with their amounts in place.
    if (Motor::Transform* costs = costRows.Get()) LayOutList(costs);
    TrainingBuildingModel* model = building.Get();
    // While a training runs, the instant label shows the price of finishing it, refreshed by
    // LateUpdate, and the button's time is hidden. The price of a new order must not overwrite
    // them.
    if (model != nullptr && model->IsQueueing()) return;
    std::shared_ptr<Model::Cost> total;
    const auto cost =
        troop->TroopRow() && amount > 0
            ? Controller::TrainingController::CalculateTrainingCost(*user, *troop->TroopRow(), amount, total)
            : nullptr;
    if (Label* l = buttonTimeLabel.Get()) l->SetLabel(UITextExtension::AsSimpleTime(cost ? cost->Time() : 0));
    if (Label* l = instantLabel.Get())
        l->SetLabel(std::to_string(cost ? cost->GetInstantCash(user->Inventory().Resource(), 0) : 0));
}

// Picks the lower area's state, and the order of the tests decides: a running training first, then
// a locked troop, then a finished training waiting to be collected, and last a new order. Each
// branch sets all groups itself, because any other state may have been shown before.
void UITrainPopup::UpdateBottom() {
    TrainingBuildingModel* model = building.Get();
    const auto troop = Shown();
    if (model == nullptr || !troop) return;
    ::UIAmountSlider* amountSlider = slider.Get();
    const auto job = model->Job();
    // The running job is told by its own troop and count, so the text stays the same while the
    // player browses other tiers or categories.
    if (job && job->IsQueueing()) {
        SetShown(bottomOnQueueing.Get(), true);
        const auto trained = Model::Troop::Get(job->TargetID());
        if (Label* l = queueingTroopLabel.Get())
            l->SetLabel(Localization::Translator::Get(
                "$$모집중 - {0}개 {1}", {std::to_string(job->Count()), trained ? trained->Name() : ""}));
        SetShown(bottomButtons.Get(), true);
        if (Label* l = productionLabel.Get()) l->SetLabel(Localization::Translator::Get("Accel"));
        if (Label* l = buttonTimeLabel.Get()) {
            l->SetLabel("");
            // Hides the label's parent too, so that no empty timer frame remains on the button.
            // The branch for a new order turns it on again.
            if (Motor::Transform* holder = l->transform()->parent()) holder->gameObject()->SetActive(false);
        }
        if (amountSlider != nullptr) amountSlider->gameObject()->SetActive(false);
        SetShown(bottomLocked.Get(), false);
        SetShown(completeGroup.Get(), false);
        return;
    }
    // Equality unlocks: a troop with unlock level 12 is open at building level 12. This test
    // precedes the finished one, so the notice to collect appears while an unlocked troop is on
    // screen.
    if (BuildingLevel() < UnlockLevel(*troop)) {
        SetShown(bottomLocked.Get(), true);
        if (Label* l = lockedLabel.Get())
            l->SetLabel(Localization::Translator::Get(
                "$${0} 레벨 {1}에 잠금 해제", {model->Building() ? model->Building()->Name() : std::string(),
                                               std::to_string(UnlockLevel(*troop))}));
        if (amountSlider != nullptr) amountSlider->gameObject()->SetActive(false);
        SetShown(bottomOnQueueing.Get(), false);
        SetShown(bottomButtons.Get(), false);
        SetShown(completeGroup.Get(), false);
        return;
    }
    if (job) {
        // Trained and not yet collected.
        if (amountSlider != nullptr) amountSlider->gameObject()->SetActive(false);
        SetShown(bottomOnQueueing.Get(), false);
        SetShown(bottomLocked.Get(), false);
        SetShown(bottomButtons.Get(), false);
        SetShown(completeGroup.Get(), true);
        const auto trained = Model::Troop::Get(job->TargetID());
        if (Label* l = completeLabel.Get())
            l->SetLabel(Localization::Translator::Get(
                "$$모집완료 - {0}개 {1}", {std::to_string(job->Count()), trained ? trained->Name() : ""}));
        return;
    }
    SetShown(completeGroup.Get(), false);
    if (amountSlider != nullptr) {
        amountSlider->gameObject()->SetActive(true);
        // A new maximum can change the slider's amount, so UpdateCosts runs again at the end of
        // this branch although UpdateLayout has already called it.
        amountSlider->SetMax(TrainingCapacity());
    }
    if (Label* l = productionLabel.Get()) l->SetLabel(Localization::Translator::Get("TrainTroop"));
    if (Label* l = buttonTimeLabel.Get())
        if (Motor::Transform* holder = l->transform()->parent()) holder->gameObject()->SetActive(true);
    SetShown(bottomButtons.Get(), true);
    SetShown(bottomOnQueueing.Get(), false);
    SetShown(bottomLocked.Get(), false);
    UpdateCosts();
}

// Counts the tooltip down and, while a training runs, rewrites the time left and the price of
// finishing it at once. The countdown comes before the tests for a building and a job because it
// depends on neither.
void UITrainPopup::LateUpdate() {
    BuildingMenuBase::LateUpdate();
    if (tooltipRemain > 0.0f) {
        tooltipRemain -= Motor::Time::deltaTime();
        if (tooltipRemain <= 0.0f) {
            tooltipRemain = 0.0f;
            SetShown(tooltip.Get(), false);
        }
    }
    TrainingBuildingModel* model = building.Get();
    if (!IsOpen || model == nullptr) return;
    const auto job = model->Job();
    if (!job || !job->IsQueueing()) return;
    const int32_t remain = job->RemainTime();
    if (Label* l = queueingTimeLabel.Get()) l->SetLabel(UITextExtension::AsSimpleTime(remain));
    if (Label* l = instantLabel.Get()) l->SetLabel(std::to_string(Model::Cost::GetShortenCash(remain, 0)));
}

// One button with two meanings, as labelled by UpdateBottom: it opens the speed-up by items while
// a training runs, and starts a new order otherwise.
void UITrainPopup::OnClickTrain() {
    TrainingBuildingModel* model = building.Get();
    const auto troop = Shown();
    if (model == nullptr || !troop || !troop->TroopRow()) return;
    const auto user = Player();
    if (model->IsQueueing()) {
        // The speed-up by items.
        const auto job = model->Job();
        auto* processor = dynamic_cast<CityQueueProcessor*>(job.get());
        const Model::ModifierTrait own = processor != nullptr ? processor->GetShortenItemModifierTrait()
                                                              : Model::ModifierTrait::ShortenTrainValue;
        // Either kind of item is enough, the one for all queues or the one for this queue. With
        // neither the player gets a message instead of an empty popup.
        if (!user ||
            (!HoldsSpeedUp(*user, Model::ModifierTrait::ShortenAllValue) && !HoldsSpeedUp(*user, own))) {
            Toast(Model::ToastTrait::NoItem);
            return;
        }
        if (!UIManager::Verify()) return;
        // The handler keeps only the key and looks the job up again when the player confirms,
        // since the training may have ended or been cancelled while the popup was open. In that
        // case no item is spent.
        const int32_t key = model->BuildingKey();
        UIShortenPopup::CreateItemShortenPopup(
            *UIManager::Instance(), "Accelbuilding", 0, model,
            [key](void* sender, EventArgs<CommonPopupBase*>& e) {
                auto* popup = dynamic_cast<UIShortenPopup*>(e.Value());
                if (popup == nullptr) popup = static_cast<UIShortenPopup*>(sender);
                if (popup == nullptr || popup->TargetID() == 0) return;
                auto* manager = CityQueueManager::Instance();
                auto job = manager != nullptr ? manager->GetProcessor(key) : nullptr;
                if (job == nullptr || !job->IsQueueing()) return;
                // More items than the time left needs are asked first.
                if (UIManager::Verify() &&
                    popup->AskBeforeSurplus(*UIManager::Instance(), key, job->RemainTime()))
                    return;
                if (manager != nullptr) manager->ShortenQueue(key, popup->TargetID(), popup->Amount());
            });
        return;
    }
    ::UIAmountSlider* amountSlider = slider.Get();
    const int32_t amount = amountSlider != nullptr ? amountSlider->Amount() : 0;
    if (amount < 1) return;
    // A started order closes the screen. A refused one keeps it open and redraws it, so the player
    // can change the amount.
    if (TrainingRules::StartTraining(*model, *troop->TroopRow(), amount)) {
        ClosePopupMenu();
        return;
    }
    UpdateLayout();
}

// Finishes a running training for gold or, without one, buys a whole order at once. The checks run
// before the confirmation popup: items, golem capacity and then gold, each refusal ending with its
// own message where one can be shown.
void UITrainPopup::OnClickInstant() {
    TrainingBuildingModel* model = building.Get();
    const auto troop = Shown();
    const auto user = Player();
    if (model == nullptr || !troop || !troop->TroopRow() || !user) return;
    const auto job = model->Job();
    if (job && job->IsQueueing()) {
        // The same formula as the label in LateUpdate, worked out anew for the time left at the
        // click. Holding exactly the price is enough.
        const int32_t price = Model::Cost::GetShortenCash(job->RemainTime(), 0);
        if (user->Inventory().Gold() < price) {
            Toast(Model::ToastTrait::NoResource, Localization::Translator::Get("$$Cash"));
            return;
        }
        if (!UIManager::Verify()) return;
        const int32_t key = model->BuildingKey();
        UIManager::Instance()->CreateCashShortenPopup(
            "GetNow", *model, nullptr,
            [key](void*, EventArgs<CommonPopupBase*>&) {
                if (auto* manager = CityQueueManager::Instance()) manager->ShortenQueue(key);
            },
            nullptr, nullptr);
        return;
    }
    ::UIAmountSlider* amountSlider = slider.Get();
    const int32_t amount = amountSlider != nullptr ? amountSlider->Amount() : 0;
    if (amount < 1) return;
    std::shared_ptr<Model::Cost> total;
    const auto cost =
        Controller::TrainingController::CalculateTrainingCost(*user, *troop->TroopRow(), amount, total);
    if (!cost) return;
    // Gold stands for the resources at once, never for the items the training needs.
    std::shared_ptr<const Model::Item> missing;
    if (!user->Inventory().TryAvailableItem(*cost, missing)) {
        if (missing && UIManager::Verify()) UIManager::Instance()->ShowNowEnoughItemsToast(*missing);
        return;
    }
    // This path does not go through StartTraining, so the golem capacity has to be tested here as
    // well. An order that reaches the capacity exactly passes.
    if (troop->Category() == Model::TroopCategory::Golem && !TrainingRules::WithinGolemCap(*user, amount)) {
        auto* game = Game();
        if (game != nullptr && game->Presenter().CreateWarning)
            game->Presenter().CreateWarning(Localization::Translator::Get(TrainingRules::GolemCapWarning));
        return;
    }
    const int32_t price = cost->GetInstantCash(user->Inventory().Resource(), 0);
    if (user->Inventory().Gold() < price) {
        Toast(Model::ToastTrait::NoResource, Localization::Translator::Get("$$Cash"));
        return;
    }
    if (!UIManager::Verify()) return;
    // The key, troop and amount are copied for the handler, so confirming trains the order that
    // was priced even if the tab, tier or slider has changed since.
    const int32_t key = model->BuildingKey();
    const int32_t troopID = troop->ID();
    UIManager::Instance()->CreateInstantPopup(
        "GetNow", model->GetShortenName(troopID, amount), model->GetShortenDesc(troopID, amount), cost, 0, 0,
        nullptr,
        [this, key, troopID, amount](void*, EventArgs<CommonPopupBase*>&) {
            if (auto* game = Game()) game->Training().InstantTraining(key, troopID, amount);
            UpdateLayout();
        },
        nullptr, nullptr);
}

// Replaces what the collect button does and redraws. The action is taken by value, so passing
// TakeTroopAction itself is fine: it is copied before the member is assigned. An empty action
// leaves collecting to the building model.
void UITrainPopup::CompleteTraning(std::function<void()> takeAction) {
    TakeTroopAction = std::move(takeAction);
    UpdateLayout();
}

void UITrainPopup::OnClickTakeTroop() {
    // Hidden before the action runs. The final UpdateLayout reads the job again, so the notice
    // comes back if the training has still not been collected.
    SetShown(completeGroup.Get(), false);
    if (TakeTroopAction)
        TakeTroopAction();
    else if (TrainingBuildingModel* model = building.Get())
        model->CompleteQueue();
    UpdateLayout();
}

// Lets the player dismiss some of the shown troop after choosing a number from 1 to the count
// held.
void UITrainPopup::OnClickRemoveTroop() {
    const auto troop = Shown();
    if (building.Get() == nullptr || !troop) return;
    // The limit is Count(), not the TotalCount() printed on the screen, so the slider can end
    // below the displayed number.
    const int32_t count = troop->Count();
    if (count < 1) {
        Toast(Model::ToastTrait::NoTroop);
        return;
    }
    if (!UIManager::Verify()) return;
    const int32_t troopID = troop->ID();
    // The handler may run after the popup is gone. It tests this reference before redrawing, while
    // the dismissal itself needs only the troop id and amount.
    Motor::Ref<UITrainPopup> self(this);
    UIManager::Instance()->CreateTextSliderPopup(
        "DeleteTroop", 1, count, Localization::Translator::Get("$$해고"),
        Localization::Translator::Get("$${0}을 정말 해고하시겠습니까?",
                                      {UITextExtension::AsPaintedString(troop->Name(), StringColor::Yellow)}),
        1, 0, true, nullptr, 0, nullptr, 0,
        [self, troopID](void*, EventArgs<CommonPopupBase*>& e) {
            auto* picker = dynamic_cast<UISliderPopupBase*>(e.Value());
            const int32_t amount = picker != nullptr ? picker->Amount() : 0;
            if (amount < 1) return;
            if (auto* game = Game()) game->Training().Retire(troopID, amount);
            if (UITrainPopup* popup = self.Get()) popup->UpdateLayout();
        },
        nullptr, nullptr);
}

void UITrainPopup::OnClickTooltip() {
    Motor::GameObject* tip = tooltip.Get();
    const auto user = Player();
    if (tip == nullptr || !user) return;
    const bool show = !tip->activeSelf();
    tip->SetActive(show);
    // Restarted at each click, so a tooltip hidden and opened again soon after gets its full three
    // seconds and not the rest of the earlier countdown.
    tooltipRemain = TooltipSeconds;
    if (!show) return;
    const int32_t count = user->City().GetTotalCount(TrainingGroundFamilyID);
    const int32_t level = user->City().GetCurrentLevel(TrainingGroundFamilyID);
    // A building's row id is its family id plus the level, so level 7 gives 1120507. At level 0
    // there is no row to ask for, and the rise is shown as 0.
    const auto row = level > 0 ? Model::Building::Get(TrainingGroundFamilyID + level) : nullptr;
    const int32_t rise = row ? row->Modifier01Value() : 0;
    const auto green = [](int32_t value) {
        return UITextExtension::AsPaintedString(UITextExtension::AsOmittedString(value), StringColor::Green);
    };
    if (Label* l = tooltipText1.Get())
        l->SetLabel(Localization::Translator::Get(
            "{0} : {1}", {Localization::Translator::Get("$$보유 훈련장"), green(count)}));
    if (Label* l = tooltipText2.Get())
        l->SetLabel(Localization::Translator::Get(
            "{0} : {1}", {Localization::Translator::Get("$$훈련소 레벨당 훈련 병력 증가량"), green(rise)}));
}

} // namespace Tarnwick::Skarvo::Client

/*
 * Builds the requirement list of a construction and tells the player why a start is refused.
 * Entries gathered from the user's city, the cost and the prerequisites become rows through
 * FillRequirementList and CreateRequireItem; a press then travels from the row's action field
 * through its request function to the screen's events and callbacks. A row has to wake before it
 * is bound, because Bind fills the widgets that Awake found. Holdings are read at bind time, so
 * apart from a running construction, which is re-read each frame, a row keeps its figures until it
 * is bound again.
 */
#include "city/screens/common/ConstructBase.h"

#include "app/assets/AssetAssist.h"
#include "city/buildings/BuildingModel.h"
#include "city/buildings/SlotModels.h"
#include "city/screens/UIConstructTextDesc.h"
#include "controllers/ConstructionController.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "data/Building.h"
#include "data/BuildingSlotCategory.h"
#include "data/Cost.h"
#include "data/Item.h"
#include "data/Prerequisite.h"
#include "data/Resource.h"
#include "data/ToastTrait.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "model/user/CityQueue.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using Model::ResourceType;

namespace {

// The pointer is borrowed from the game's current user, so callers fetch it anew instead of
// storing it. It is null without a game controller or a current user, and callers must test for
// that.
Model::User* Player() {
    auto* game = Controller::GameController::Instance();
    return game != nullptr ? game->CurrentUser().get() : nullptr;
}

void Toast(Model::ToastTrait trait) {
    Controller::ShowToast(trait);
}

void SetShown(Motor::Transform* node, bool shown) {
    if (node != nullptr) node->gameObject()->SetActive(shown);
}

void SetShown(UIMonoObject* widget, bool shown) {
    if (widget != nullptr) widget->gameObject()->SetActive(shown);
}

// Fixes the order in which resource rows appear, whatever order the cost holds them in.
constexpr ResourceType ResourceOrder[] = {ResourceType::Food, ResourceType::Wood, ResourceType::Iron,
                                          ResourceType::Mana};

} // namespace

// ---- entries ----

ConstructionMaterialListItemData ConstructionMaterialListItemData::CreateResourceMaterial(ResourceType type,
                                                                                          int32_t value) {
    // The default constructor is private, so an entry starts in one of these factories, which set
    // the trait together with the member that Bind reads for it.
    ConstructionMaterialListItemData data;
    data.Trait = ConstructionMaterialTrait::ResourceCost;
    data.ResourceCost = {type, value};
    return data;
}

ConstructionMaterialListItemData ConstructionMaterialListItemData::CreateItemMaterial(int32_t itemID,
                                                                                      int32_t count) {
    ConstructionMaterialListItemData data;
    data.Trait = ConstructionMaterialTrait::ItemCost;
    data.ItemCost = {itemID, count};
    return data;
}

ConstructionMaterialListItemData ConstructionMaterialListItemData::CreatePrerequisiteMaterial(
    std::shared_ptr<const Model::Building> building) {
    ConstructionMaterialListItemData data;
    data.Trait = ConstructionMaterialTrait::Prerequisite;
    data.Prerequisite.BuildingScript = std::move(building);
    return data;
}

ConstructionMaterialListItemData
ConstructionMaterialListItemData::CreateConstructQueue(std::shared_ptr<const Model::CityQueue> queue) {
    ConstructionMaterialListItemData data;
    data.Trait = ConstructionMaterialTrait::ConstructQueue;
    data.CityQueue = std::move(queue);
    return data;
}

// Carries no payload: the trait alone makes Bind swap the requirement widgets for the
// highest-level notice.
ConstructionMaterialListItemData ConstructionMaterialListItemData::CreateMax() {
    ConstructionMaterialListItemData data;
    data.Trait = ConstructionMaterialTrait::Max;
    return data;
}

// ---- the row ----

void ConstructionMaterialListItem::Awake() {
    UIMonoObject::Awake();
    enoughBg = FindChild("Bg_True", transform());
    enoughChecker = FindChild("Icon_Check", transform());
    notEnoughBg = FindChild("Bg_False", transform());
    iconImage = FindImage("Icon", transform());
    textGroup = FindChild("GroupText", transform());
    // A text block already on the group is reused; one is added only when the template has none,
    // so the group does not end up with two.
    if (Motor::Transform* group = textGroup.Get()) {
        auto* desc = group->gameObject()->GetComponent<UIConstructTextDesc>();
        textDesc = desc != nullptr ? desc : group->gameObject()->AddComponent<UIConstructTextDesc>();
    }
    navigateButton = FindButton("Btn_Move", transform());
    freeButton = FindButton("Btn_Free", transform());
    buyButton = FindButton("Btn_Buy", transform());
    instantlyButton = FindButton("Btn_Complete", transform());
    // The buttons are wired once, to handlers that look up the action fields when pressed. Bind
    // and BindQueue can therefore change what a button does by assigning a field, and an empty
    // field makes the press do nothing.
    Press(navigateButton.Get(), [this] {
        if (navigateAction) navigateAction();
    });
    Press(freeButton.Get(), [this] {
        if (freeAction) freeAction();
    });
    Press(buyButton.Get(), [this] {
        if (buyAction) buyAction();
    });
    Press(instantlyButton.Get(), [this] {
        if (instantAction) instantAction();
    });
    maxLevelText = FindChild("Text_Description", transform());
    SetShown(maxLevelText.Get(), false);
}

// The action is called without a test, so it must not be empty; the handlers given by Awake check
// their own field first. A button missing from the template is skipped.
void ConstructionMaterialListItem::Press(Button* button, std::function<void()> action) {
    if (button == nullptr) return;
    button->SetAction([action = std::move(action)](void*, EventArgs<>&) { action(); });
}

// Hides the buttons only; the action fields keep their values, which is why Bind clears those
// separately.
void ConstructionMaterialListItem::HideAllButton() {
    SetShown(navigateButton.Get(), false);
    SetShown(freeButton.Get(), false);
    SetShown(buyButton.Get(), false);
    SetShown(instantlyButton.Get(), false);
}

// The two backgrounds exclude each other. The check mark needs both a met requirement and
// ignoreChecker false, so (true, true) shows the met background without the mark.
void ConstructionMaterialListItem::BindEnough(bool isEnough, bool ignoreChecker) {
    SetShown(enoughBg.Get(), isEnough);
    SetShown(enoughChecker.Get(), isEnough && !ignoreChecker);
    SetShown(notEnoughBg.Get(), !isEnough);
}

void ConstructionMaterialListItem::Bind(const ConstructionMaterialListItemData& data) {
    // Dropped before anything else, so a row that showed a running construction and is now bound
    // to another trait stops counting down in LateUpdate.
    constructQueue.reset();
    // The row keeps its own copy, since the caller's entry may be gone after this call. A pointer
    // taken from Data() is stale after the next Bind.
    cacheData = std::make_unique<ConstructionMaterialListItemData>(data);
    navigateAction = freeAction = buyAction = instantAction = nullptr;
    HideAllButton();
    // Undoes what an earlier Max binding hid or showed, so the row can be bound again to any
    // trait.
    SetShown(textGroup.Get(), true);
    SetShown(iconImage.Get(), true);
    SetShown(maxLevelText.Get(), false);
    Model::User* user = Player();
    UIConstructTextDesc* text = textDesc.Get();
    switch (data.Trait) {
    case ConstructionMaterialTrait::ResourceCost: {
        const auto [type, value] = data.ResourceCost;
        if (Image* icon = iconImage.Get()) icon->SetImage(AssetAssist::LoadResourceIcon(type));
        // Without a user the player counts as owning nothing, so a positive cost shows as unmet.
        // With 1200 owned against 1500, met is false and the request below carries 1500, not the
        // 300 still lacking.
        const int64_t owned = user != nullptr ? user->Inventory().Resource().GetValue(type) : 0;
        const bool met = owned >= value;
        if (text != nullptr) text->BindResource(owned, value, met);
        BindEnough(met, false);
        if (!met) {
            SetShown(navigateButton.Get(), true);
            // Type and amount are captured by value because the entry is only a reference for the
            // length of this call. RequestNavigateResource is tested at the press, not here, since
            // CreateRequireItem connects it after Bind.
            navigateAction = [this, type = type, value = value] {
                if (RequestNavigateResource) RequestNavigateResource(type, value);
            };
        }
        break;
    }
    case ConstructionMaterialTrait::ItemCost: {
        const auto [itemID, count] = data.ItemCost;
        if (Image* icon = iconImage.Get()) icon->SetImage(AssetAssist::LoadItemIcon(itemID));
        const auto item = Model::Item::Get(itemID);
        const int32_t owned = user != nullptr ? user->Inventory().GetItemCount(itemID) : 0;
        const bool met = owned >= count;
        // An item that is not in the table leaves the name empty, while the counts are still
        // shown.
        if (text != nullptr) text->BindItem(item ? item->Name() : std::string(), owned, count, met);
        BindEnough(met, false);
        if (!met) {
            SetShown(buyButton.Get(), true);
            buyAction = [this, item, count = count] {
                if (RequestBuyItem) RequestBuyItem(item, count);
            };
        }
        break;
    }
    case ConstructionMaterialTrait::Prerequisite: {
        const auto building = data.Prerequisite.BuildingScript;
        if (!building) break;
        if (Image* icon = iconImage.Get())
            icon->SetImage(AssetAssist::LoadBuildingSprite(building->IconName()));
        // Compares the level standing in the city with the one required: level 8 against a
        // required 10 is unmet and offers the move button, while 10 or higher is met.
        const int32_t current = user != nullptr ? user->City().GetCurrentLevel(building->ID()) : 0;
        const bool met = current >= building->Level();
        if (text != nullptr) text->BindBuilding(building->Level(), building->Name(), met);
        BindEnough(met, false);
        if (!met) {
            SetShown(navigateButton.Get(), true);
            navigateAction = [this, building] {
                if (RequestNavigateBuilding) RequestNavigateBuilding(building);
            };
        }
        break;
    }
    case ConstructionMaterialTrait::ConstructQueue: {
        constructQueue = data.CityQueue;
        if (constructQueue && user != nullptr) {
            // TargetID is a key into the city's buildings, which gives the ID used for the
            // building table. With no entry under the key, ID 0 is looked up, and a null result
            // clears the icon.
            const int32_t* id = user->City().Buildings().TryGet(constructQueue->TargetID());
            const auto standing = Model::Building::Get(id != nullptr ? *id : 0);
            if (Image* icon = iconImage.Get())
                icon->SetImage(standing ? AssetAssist::LoadBuildingSprite(standing->IconName()) : nullptr);
        }
        // A running construction stands in the way of a new one, so its row is drawn as unmet for
        // as long as it is shown.
        BindEnough(false, false);
        // Fills in the time and the button now, so the row does not show its previous text until
        // the next LateUpdate.
        BindQueue();
        break;
    }
    case ConstructionMaterialTrait::Max:
        SetShown(enoughBg.Get(), false);
        SetShown(enoughChecker.Get(), false);
        SetShown(notEnoughBg.Get(), false);
        SetShown(textGroup.Get(), false);
        SetShown(maxLevelText.Get(), true);
        break;
    }
}

void ConstructionMaterialListItem::LateUpdate() {
    UIMonoObject::LateUpdate();
    // Only a row bound to a running construction has work here; for the other traits the pointer
    // is null.
    if (constructQueue) BindQueue();
}

void ConstructionMaterialListItem::BindQueue() {
    Model::User* user = Player();
    if (!constructQueue || user == nullptr) return;
    const int32_t remaining = constructQueue->GetRemainTime(user->Time());
    // With less than a second left there is nothing to count, so the screen is asked to rebuild
    // its list. That may discard this row, so nothing is done after the call. The queue stays
    // bound, and the request repeats each frame until the row is replaced or bound again.
    if (remaining < 1) {
        if (Refresh) Refresh();
        return;
    }
    // The actions below capture this key rather than the queue, so a press needs nothing but the
    // number.
    const int32_t key = constructQueue->TargetID();
    const int32_t* id = user->City().Buildings().TryGet(key);
    const auto standing = Model::Building::Get(id != nullptr ? *id : 0);
    if (UIConstructTextDesc* text = textDesc.Get())
        text->BindBuilding(standing ? standing->Level() : 0, standing ? standing->Name() : std::string(),
                           remaining, false);
    // Decided anew each frame, because the row changes from paid to free while it is on show. With
    // 300 free seconds, 301 remaining offers the paid finish and 300 the free one. Each branch
    // also hides the other button and clears its action, so that only one finish can be pressed.
    if (user->City().GetFreeConstructionSecond() < remaining) {
        SetShown(freeButton.Get(), false);
        SetShown(instantlyButton.Get(), true);
        freeAction = nullptr;
        instantAction = [this, key] {
            if (RequestInstantUpgrade) RequestInstantUpgrade(key);
        };
    } else {
        SetShown(instantlyButton.Get(), false);
        SetShown(freeButton.Get(), true);
        instantAction = nullptr;
        freeAction = [this, key] {
            if (RequestFreeUpgrade) RequestFreeUpgrade(key);
        };
    }
}

// ---- the base of the two screens ----

Motor::Transform* ConstructBase::CreateRequireItem(const ConstructionMaterialListItemData& data,
                                                   Motor::Transform* parent) {
    if (!UIManager::Verify()) return nullptr;
    auto* row = UIManager::Instance()->LoadUI<ConstructionMaterialListItem>(
        ConstructionMaterialListItem::AssetPath, parent != nullptr ? parent : transform());
    if (row == nullptr) return nullptr;
    // Bound before it is wired: Refresh is still empty here, so a construction about to end cannot
    // start a rebuild of the list while FillRequirementList is still filling it. The row's next
    // LateUpdate asks for it instead.
    row->Bind(data);
    ConnectRequestHandler(*row);
    return row->transform();
}

// Assigns all the outgoing functions of the row, replacing earlier ones, so wiring a row twice
// does not make it send twice.
void ConstructBase::ConnectRequestHandler(ConstructionMaterialListItem& item) {
    // Each request reaches this screen only while it exists (a row never outlives its list, but a list can
    // go with its screen in the middle of a frame).
    Motor::Ref<ConstructBase> self(this);
    item.RequestBuyItem = [self](std::shared_ptr<const Model::Item> it, int32_t count) {
        if (ConstructBase* screen = self.Get()) {
            EventArgs<std::shared_ptr<const Model::Item>, int32_t> args(std::move(it), count);
            screen->BuyItem.Invoke(screen, args);
        }
    };
    item.RequestNavigateResource = [self](ResourceType type, int32_t amount) {
        if (ConstructBase* screen = self.Get()) {
            EventArgs<ResourceType, int32_t> args(type, amount);
            screen->BuyResource.Invoke(screen, args);
        }
    };
    item.RequestNavigateBuilding = [self](std::shared_ptr<const Model::Building> building) {
        if (ConstructBase* screen = self.Get()) screen->RequestNavigateBuilding(building);
    };
    // The two finish callbacks are plain functions, which throw when called empty, so they are
    // tested along with the screen.
    item.RequestFreeUpgrade = [self](int32_t key) {
        if (ConstructBase* screen = self.Get(); screen != nullptr && screen->FreeUpgrade)
            screen->FreeUpgrade(key);
    };
    item.RequestInstantUpgrade = [self](int32_t key) {
        if (ConstructBase* screen = self.Get(); screen != nullptr && screen->SpeedUpCash)
            screen->SpeedUpCash(key);
    };
    // Goes to the virtual method, so the derived screen decides how its list is rebuilt.
    item.Refresh = [self] {
        if (ConstructBase* screen = self.Get()) screen->RefreshConstructionMaterial();
    };
}

std::vector<ConstructionMaterialListItemData>
ConstructBase::GetConstructionMaterialListItemData(const Model::Building* building, const Model::Cost* cost,
                                                   bool& enoughPrerequisite) const {
    // The flag speaks of prerequisite buildings only: a lack of resources or items, or a full
    // queue, leaves it true. It is also true with the empty list returned when there is no user.
    enoughPrerequisite = true;
    std::vector<ConstructionMaterialListItemData> rows;
    Model::User* user = Player();
    if (user == nullptr) return rows;
    const auto& city = user->City();
    // Running constructions are listed only when no queue is free, as only then do they hold up a
    // new one. They come first, ahead of the costs.
    if (city.ConstructionQueueFull())
        for (const auto& [key, queue] : city.Constructions())
            rows.push_back(ConstructionMaterialListItemData::CreateConstructQueue(queue));
    if (cost != nullptr) {
        // Resources the cost does not ask for have the value 0 and get no row.
        if (const auto resource = cost->Resource())
            for (const ResourceType type : ResourceOrder)
                if (const int32_t value = resource->GetValue(type); value > 0)
                    rows.push_back(ConstructionMaterialListItemData::CreateResourceMaterial(type, value));
        for (const auto& [itemID, count] : cost->Items())
            rows.push_back(ConstructionMaterialListItemData::CreateItemMaterial(itemID, count));
    }
    if (building != nullptr && building->Prerequisite()) {
        for (const int32_t id : building->Prerequisite()->Buildings()) {
            auto required = Model::Building::Get(id);
            // An ID without a building in the table gets no row and does not count as unmet.
            if (!required) continue;
            // This test has to come before the push below, which moves the pointer away and leaves
            // it null.
            if (city.GetCurrentLevel(required->ID()) < required->Level()) enoughPrerequisite = false;
            rows.push_back(ConstructionMaterialListItemData::CreatePrerequisiteMaterial(std::move(required)));
        }
    }
    return rows;
}

// Returns true only when the controller finds no reason to refuse. Without a user it returns false
// and shows nothing.
bool ConstructBase::CheckConstruction(const Model::Cost* cost, const Model::Prerequisite* prerequisite,
                                      bool isInstantly) const {
    Model::User* user = Player();
    if (user == nullptr) return false;
    // The controller's own rule, told to the player: a toast or the popup of what is missing.
    const auto refusal =
        Controller::ConstructionController::ConstructionRefusal(*user, cost, prerequisite, isInstantly);
    if (!refusal) return true;
    switch (*refusal) {
    case ExceptionCode::CityConstructionQueueFull:
        Toast(Model::ToastTrait::NoQueue);
        break;
    case ExceptionCode::CityUnsatisfiedPrerequisite:
        Toast(Model::ToastTrait::NoBuildCondition);
        break;
    case ExceptionCode::GeneralInsufficientItem: {
        std::shared_ptr<const Model::Item> missing;
        // The refusal is only a code and does not say which item is short, so the inventory is
        // asked again to name it for the toast.
        user->Inventory().TryAvailableItem(*cost, missing);
        if (missing && UIManager::Verify()) UIManager::Instance()->ShowNowEnoughItemsToast(*missing);
        break;
    }
    // A refusal with any other code is shown as a cost the player cannot meet.
    default:
        if (UIManager::Verify()) UIManager::Instance()->ShowNotEnoughCostPopup(*cost);
        break;
    }
    return false;
}

void ConstructBase::RequestNavigateBuilding(const std::shared_ptr<const Model::Building>& building) {
    if (!building) return;
    BuildingModel* model = SlotModels::GetGlobalBuildingModel(building->ID());
    // A resource building can be visited when its model's key is already among the production
    // buildings, or when the city has room for another. Other categories skip this test and go
    // straight to the view.
    if (building->SlotCategory() == Model::BuildingSlotCategory::Resource) {
        Model::User* user = Player();
        // Without a model there is no slot that could take the building: the same refusal.
        const bool standing = model != nullptr && user != nullptr &&
                              user->City().ProductionBuildings().ContainsKey(model->BuildingKey());
        const bool room = user != nullptr && user->City().ConstructibleProductionBuilding();
        if (!standing && !room) {
            Toast(Model::ToastTrait::NoResourceSlot);
            return;
        }
    }
    // The model may still be null here and is passed on as it is.
    if (NavigateModel) NavigateModel(model, building);
}

void ConstructBase::FillRequirementList(Motor::Transform* content,
                                        const std::vector<ConstructionMaterialListItemData>& rows) {
    if (content == nullptr) return;
    ClearListContent(content, "");
    // The row is loaded under the content already so that it can wake there before it is bound.
    // AddListRow then sets its placement and scale, and ignores the null of a row that did not
    // load.
    for (const auto& data : rows)
        AddListRow(content, CreateRequireItem(data, content));
    // Laid out once, after the last row is in, so the positions are right at once and the work is
    // not repeated for each row.
    LayOutList(content);
}

void ClearListContent(Motor::Transform* content, std::string_view keep) {
    if (content == nullptr) return;
    // Runs from the last child to the first because detaching one shifts those behind it. Going
    // forward over three children, removing index 0 would move the second into its place and the
    // loop would step past it.
    for (int i = content->childCount() - 1; i >= 0; --i) {
        Motor::Transform* child = content->GetChild(i);
        if (!keep.empty() && child->name() == keep) continue;
        // Out of the list at once, so the rows added next are the only ones it holds.
        child->SetParent(nullptr, false);
        Motor::Object::Destroy(child->gameObject());
    }
}

void LayOutList(Motor::Transform* content) {
    // The cast yields null both for a null content and for a transform that is not a rectangle, so
    // either is passed over.
    if (auto* rect = dynamic_cast<Motor::RectTransform*>(content))
        Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void AddListRow(Motor::Transform* content, Motor::Transform* row) {
    if (content == nullptr || row == nullptr) return;
    // With false the row keeps its local values rather than its world placement, so its place
    // follows from the list it joins.
    row->SetParent(content, false);
    row->SetLocalScale({1, 1, 1});
}

} // namespace Tarnwick::Skarvo::Client

/*
 * Drives the menu around a chosen world object: action buttons, a group of text rows, and
 * bookmark, share and scout shortcuts. Awake caches the nodes with their laid-out places,
 * SetContextMenu fills them for one target, and UpdateTargetModel refreshes timers and amounts and
 * then lays everything out again. A layout pass starts from the stored places and goes in a fixed
 * order: stack the rows, part the menu from its object, fit it to the screen, then clear the side
 * parts. Positions are in layout units and measurements in screen pixels, converted by a parent's
 * lossyScale. The counter `opening` ties late alliance name answers to the target that asked for
 * them.
 */
#include "world/contextmenu/UIWorldModelContextMenu.h"

#include <algorithm>

#include "app/assets/AssetAssist.h"
#include "app/camera/TouchCamera.h"
#include "app/scenes/UILayer.h"
#include "controllers/AlliancePreferences.h"
#include "controllers/GameController.h"
#include "controllers/WorldController.h"
#include "core/LogAssist.h"
#include "core/SkarvoException.h"
#include "core/TimeHelper.h"
#include "data/AllianceBuilding.h"
#include "data/Item.h"
#include "data/MagicValue.h"
#include "data/PlantationTrait.h"
#include "data/TextKey.h"
#include "data/Translator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/NodeLookup.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "hud/UIBaseHUD.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "model/world/DungeonTileDetail.h"
#include "model/world/ElitePlantationTileDetail.h"
#include "model/world/MarchAppearance.h"
#include "model/world/MarchGathering.h"
#include "model/world/TerritoryMarkerTileDetail.h"
#include "model/world/ThronePostTileDetail.h"
#include "model/world/Tile.h"
#include "model/world/WorldMap.h"
#include "ui/controls/UISound.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"
#include "world/bookmarks/UIBookMarkPopup.h"
#include "world/bookmarks/UIBookmarkSharePopup.h"
#include "world/model/PutDownModel.h"
#include "world/model/TileModel.h"
#include "world/objects/AllianceBuildingModels.h"
#include "world/objects/SiteModels.h"
#include "world/objects/UserCastleModel.h"

namespace Tarnwick::Skarvo::Client {

namespace {

using Skarvo::Model::BookmarkType;
using Skarvo::Model::FunctionType;

// The tag "ABC" and the name "Rok" give "[ABC]Rok". An empty tag would still leave its brackets,
// "[]Rok".
std::string Tagged(const std::string& tag, const std::string& name) {
    return "[" + tag + "]" + name;
}

// Widens `box` by what the shown nodes under `node` draw on the screen, in screen pixels.
void AddDrawnArea(Motor::Transform* node, std::optional<Motor::Rect>& box) {
    // A null or hidden node leaves the box as it was, so callers can pass an optional shortcut
    // without testing it first.
    if (node == nullptr || !node->gameObject()->activeInHierarchy()) return;
    for (Motor::Graphic* graphic : node->GetComponentsInChildren<Motor::Graphic>()) {
        if (!graphic->isActiveAndEnabled() || graphic->rectTransform() == nullptr) continue;
        const Motor::Rect r = Motor::RectTransformUtility::WorldRect(*graphic->rectTransform());
        // A graphic without an area draws nothing, yet its corner would still stretch the box
        // towards it.
        if (r.width <= 0 || r.height <= 0) continue;
        // The first graphic becomes the box itself, since an empty optional has no edges to
        // compare. After that the box only grows: 10 to 50 joined with 40 to 90 gives 10 to 90.
        box = box ? Motor::Rect::MinMaxRect(std::min(box->xMin(), r.xMin()), std::min(box->yMin(), r.yMin()),
                                            std::max(box->xMax(), r.xMax()), std::max(box->yMax(), r.yMax()))
                  : r;
    }
}

} // namespace

// A count of 3 gives "UI_Prefabs/ContextMenu/ContextMenu_World_3ea". The count is not checked
// here, so it has to be one for which a layout exists.
std::string UIWorldModelContextMenu::AssetPath(int32_t count) {
    return "UI_Prefabs/ContextMenu/ContextMenu_World_" + std::to_string(count) + "ea";
}

// One function shared by all menus, assigned through the returned reference. It starts empty, and
// RecentlyScouted takes an empty one to mean that nothing was scouted.
std::function<std::optional<DateTime>(Skarvo::Model::World::Coordinate)>&
UIWorldModelContextMenu::LastScoutTime() {
    static std::function<std::optional<DateTime>(Coordinate)> lookup;
    return lookup;
}

// A replaceable request shared by all menus. Without an AlliancePreferences instance the default
// never calls back, which is why the code that fills the name row writes an untagged name first
// and lets the answer overwrite it.
std::function<void(int32_t, std::function<void(const std::string&)>)>&
UIWorldModelContextMenu::RequestShortName() {
    // The alliance records' cache: at once when stored, after the server's answer otherwise.
    static std::function<void(int32_t, std::function<void(const std::string&)>)> request =
        [](int32_t allianceID, std::function<void(const std::string&)> callback) {
            if (AlliancePreferences* cache = AlliancePreferences::Instance())
                cache->RequestShortName(allianceID, std::move(callback));
        };
    return request;
}

Skarvo::Model::User* UIWorldModelContextMenu::CurrentUser() const {
    return UIBaseHUD::CurrentUser();
}

void UIWorldModelContextMenu::SetActive(Motor::Component* widget, bool active) {
    if (widget != nullptr) widget->gameObject()->SetActive(active);
}

void UIWorldModelContextMenu::SetActive(Motor::Transform* node, bool active) {
    if (node != nullptr) node->gameObject()->SetActive(active);
}

bool UIWorldModelContextMenu::Shows(Motor::Component* widget) const {
    // Asks about the whole hierarchy and not just the widget's own flag, so a widget inside a
    // hidden group counts as not shown.
    return widget != nullptr && widget->gameObject()->activeInHierarchy();
}

Motor::GameObject* UIWorldModelContextMenu::InformationGroup() const {
    return informationGroup.Get() != nullptr ? informationGroup->gameObject() : nullptr;
}

std::string UIWorldModelContextMenu::Span(int64_t seconds) {
    // The clamp comes before the narrowing cast: -5 becomes 0, and 5000000000 becomes 2147483647
    // where a bare cast would wrap to some other number.
    return UITextExtension::AsTimeText(static_cast<int32_t>(std::clamp<int64_t>(seconds, 0, INT32_MAX)));
}

// ---- set-up ----

void UIWorldModelContextMenu::Awake() {
    UIContextMenu::Awake();
    UseAutoHide = true;
    Motor::Transform* function = FindChild("Group_Function", transform());
    // The function group has to hang under Parent before anything is measured, because DrawnArea
    // looks only at graphics below Parent and KeepInside moves and scales Parent itself.
    if (function != nullptr && Parent.Get() != nullptr) function->SetParent(Parent.Get(), false);
    // A layout carries as many numbered buttons as its count (none to MaxButtons), and the menu is
    // woken before it knows which layout it is: the buttons past the layout's count are not there.
    for (int32_t i = 0; i < MaxButtons && function != nullptr; ++i) {
        // Button names count from 1 with two digits: i = 0 gives "01_btn" and i = 9 gives
        // "10_btn".
        const std::string buttonName = (i + 1 < 10 ? "0" : "") + std::to_string(i + 1) + "_btn";
        Motor::Transform* node = nullptr;
        {
            // Held for this one lookup, where a missing node is expected. The lookups after the
            // closing brace run without it.
            const Motor::NodeLookup::Optional pastTheCount;
            node = FindChild(buttonName, function);
        }
        if (node == nullptr) continue;
        if (Button* button = FindButton(node))
            button->SetAction([this, i](void*, EventArgs<>&) { OnClickedMenu(i); });
        // Keeps the place the layout gave the button. ButtonPlace computes from this stored value,
        // so the lifts of earlier passes never add up.
        if (auto* rect = dynamic_cast<Motor::RectTransform*>(node))
            buttonPlaces.emplace_back(rect, rect->anchoredPosition());
        // Each button found adds one entry to all three lists, null where the part is missing, so
        // that SetContextMenu can use a single index for icon, caption and count.
        _actionIcons.push_back(FindImage("Icon", node));
        _actionNames.push_back(FindLabel("Text", node));
        Motor::Transform* countNode = FindChild("Num_Count", node);
        itemCounts.push_back(countNode != nullptr ? FindLabel("Num", countNode) : nullptr);
    }
    Motor::Transform* group = function != nullptr ? FindChild("Group_Text", function) : nullptr;
    informationGroup = group;
    if (group != nullptr) {
        nameRoot = FindImage("01_Name", group);
        if (Image* root = nameRoot.Get()) name = FindLabel("Text", root->transform());
        resourceRoot = FindImage("02_Resource", group);
        if (Image* root = resourceRoot.Get()) {
            resourceIcon = FindImage("Icon", root->transform());
            resourceCount = FindLabel("Text_Num", root->transform());
        }
        locationRoot = FindImage("03_Location", group);
        if (Image* root = locationRoot.Get()) {
            condition = FindLabel("Text_Condition", root->transform());
            location = FindLabel("Text_Location", root->transform());
        }
        timePanel = FindChild("02_2_Time", group);
        if (Motor::Transform* time = timePanel.Get()) timeLabel = FindLabel("Text_Num", time);
        additionalPanel = FindChild("02_3_Text", group);
        if (Motor::Transform* extra = additionalPanel.Get()) {
            additionalTitleLabel = FindLabel("Text_Title", extra);
            additionalValueLabel = FindLabel("Text_Num", extra);
        }
        bookMarkButton = FindButton("btn_Bookmark", group);
        shareButton = FindButton("btn_Share", group);
    }
    // The text rows' places, top to bottom as the layout gives them: the rows shown fill them from the top.
    for (Motor::Transform* row :
         {static_cast<Motor::Transform*>(nameRoot.Get() ? nameRoot->transform() : nullptr),
          static_cast<Motor::Transform*>(resourceRoot.Get() ? resourceRoot->transform() : nullptr),
          timePanel.Get(), additionalPanel.Get(),
          static_cast<Motor::Transform*>(locationRoot.Get() ? locationRoot->transform() : nullptr)})
        if (auto* rect = dynamic_cast<Motor::RectTransform*>(row)) {
            textRows.emplace_back(rect);
            rowPlaces.push_back(rect->anchoredPosition().y);
            rowOrigins.push_back(rect->anchoredPosition().y);
        }
    // y grows upwards, so descending order runs from the top place to the bottom one: 40, -60, -10
    // becomes 40, -10, -60. From here on rowPlaces is a list of free slots no longer tied to
    // particular rows, while rowOrigins stays in step with textRows.
    std::sort(rowPlaces.begin(), rowPlaces.end(), std::greater<>());
    if (auto* rect = dynamic_cast<Motor::RectTransform*>(group)) {
        groupSize = rect->sizeDelta();
        groupPlace = rect->anchoredPosition();
        // Starts at the group's upper edge and sinks to the lower edge of the lowest row. Both are
        // measured from the group's centre.
        float lowest = groupSize.y * 0.5f;
        for (const auto& row : textRows)
            if (Motor::RectTransform* r = row.Get())
                lowest = std::min(lowest, r->anchoredPosition().y - r->sizeDelta().y * 0.5f);
        // The gap the layout leaves under its lowest row. With a height of 200 and a row 40 high
        // at y -60, the row ends at -80 and the group at -100, so the padding is 20. StackRows
        // keeps this gap when the group closes up.
        groupPadding = std::max(0.0f, lowest + groupSize.y * 0.5f);
        // The order counts: StackRows takes entry 1 for the share button, and only when both
        // buttons were found.
        for (Button* button : {bookMarkButton.Get(), shareButton.Get()})
            if (auto* r =
                    button != nullptr ? dynamic_cast<Motor::RectTransform*>(button->transform()) : nullptr)
                footButtons.emplace_back(r, r->anchoredPosition().y);
    }
    SetActive(nameRoot.Get(), false);
    SetActive(resourceRoot.Get(), false);
    SetActive(locationRoot.Get(), false);
    SetActive(condition.Get(), false);
    SetActive(location.Get(), false);
    // UpdateTargetModel starts from this colour on each pass, which is how the label gets its own
    // colour back after an idle elite site has tinted it.
    if (Label* time = timeLabel.Get())
        if (Motor::Text* text = time->MguiText()) defaultTimeColor = text->color;
    if (Button* bookmark = bookMarkButton.Get()) {
        SetActive(bookmark, true);
        bookmark->SetAction([this](void*, EventArgs<>&) { OnClickBookMarkAction(); });
        if (Motor::Transform* iconNode = FindChild("Icon_Node", bookmark->transform()))
            bookmarkImage = FindImage("Icon", iconNode);
    }
    if (Button* share = shareButton.Get()) {
        SetActive(share, false);
        share->SetAction([this](void*, EventArgs<>&) { OnClickShareAction(); });
    }
    Motor::Transform* scout = FindChild("btn_Scout", function != nullptr ? function : transform());
    if (scout != nullptr) scoutButton = FindButton(scout);
    if (Button* button = scoutButton.Get())
        button->SetAction([this](void*, EventArgs<>&) { OnClickScout(); });
}

// ---- filling ----

void UIWorldModelContextMenu::SetContextMenu(Client::Scenes::Model* targetModel,
                                             const ActionMap& contextAction, MarchPtr marchAppearance) {
    // Raised before anything is requested, so that answers still under way for the previous target
    // no longer match.
    ++opening;
    // Stays null for targets that are not tiles. The code that needs a tile tests for that.
    tileModel = dynamic_cast<TileModel*>(targetModel);
    march = std::move(marchAppearance);
    marchMarkers = march ? targetModel : nullptr;
    // Read before the menu shows: its first frame compares the march's status with this one.
    if (march) marchStatus = march->Status;
    scoutRecent = false;
    int32_t index = 0;
    for (const auto& [type, action] : contextAction) {
        const auto value = static_cast<int32_t>(type);
        // A skipped entry does not advance `index`, so an unknown function leaves no gap in the
        // row of buttons.
        if (value < 1 || value > 90) {
            LogAssist::Error("====== Error - UIContextMenuCanvas::SetContextMenu - FunctionType Error");
            continue;
        }
        if (index >= ButtonCount()) {
            // The layouts end at five buttons: the rest of a longer row is not shown.
            LogAssist::Warning("UIWorldModelContextMenu::SetContextMenu - more functions than buttons: " +
                               Skarvo::Model::ToString(type));
            continue;
        }
        // Appended only for entries that get a button, so a position in this list equals the
        // button's index, as OnClickedMenu expects. That holds only if the list is empty when the
        // filling starts, and Clear is what empties it.
        _actionList.push_back(action);
        Image* icon = _actionIcons[index];
        Label* count = itemCounts[index];
        const std::string functionName = Skarvo::Model::ToString(type);
        if (Label* caption = _actionNames[index]) caption->SetLabel(TextKey::Get(functionName));
        if (type == FunctionType::TeleportCityConfirm) {
            SetTeleportCityConfirm(icon, count, CityTeleportItem, CityTeleportCost);
        } else if (type == FunctionType::TerritoryTeleportConfirm) {
            SetTeleportCityConfirm(icon, count, TerritoryTeleportItem, TerritoryTeleportCost);
        } else {
            if (icon != nullptr)
                if (auto sprite = AssetAssist::LoadIcon("Icon_128_" + functionName)) icon->SetImage(sprite);
            if (type == FunctionType::Scout) scoutRecent = RecentlyScouted();
            // Only the teleports show a count: a scout's button writes none, and its empty box would
            // stand as a bare plate beside its icon.
            if (count != nullptr) SetActive(count->transform()->parent(), false);
        }
        ++index;
    }
    // The scout shortcut and the share button exclude each other because they stand in the same
    // place. For a placement preview or a march, BindInformation hides both afterwards.
    SetActive(scoutButton.Get(), scoutRecent);
    SetActive(shareButton.Get(), !scoutRecent);
    SetActive(bookMarkButton.Get(), true);
    SetCurrentStructureModel(targetModel);
    // Rows may still be on from the last target. They are hidden before BindInformation, which
    // turns on what the new target needs; the other way round its work would be undone.
    SetActive(resourceRoot.Get(), false);
    SetActive(locationRoot.Get(), false);
    SetActive(timePanel.Get(), false);
    SetActive(additionalPanel.Get(), false);
    BindInformation(targetModel);
}

void UIWorldModelContextMenu::SetTeleportCityConfirm(Image* icon, Label* count, int32_t itemID,
                                                     const char* goldMagicValue) {
    Skarvo::Model::User* user = CurrentUser();
    const int32_t owned = user != nullptr ? user->Inventory().GetItemCount(itemID) : 0;
    // One owned item is enough for the button to offer the item and the number owned. Only with
    // none left does it show the gold price.
    if (owned >= 1) {
        auto item = Skarvo::Model::Item::Get(itemID);
        if (icon != nullptr && item)
            if (auto sprite = AssetAssist::LoadIcon(item->Icon())) icon->SetImage(sprite);
        if (count != nullptr) {
            count->SetLabel(UITextExtension::AsCommaString(owned));
            count->SetColor(Motor::Color(1.0f, 1.0f, 1.0f, 1.0f));
        }
    } else {
        const int32_t cost = Skarvo::Model::MagicValue::Get(goldMagicValue);
        if (icon != nullptr)
            if (auto sprite = AssetAssist::LoadGoldIcon()) icon->SetImage(sprite);
        if (count != nullptr) {
            count->SetLabel(UITextExtension::AsCommaString(cost));
            // The confirm refuses a balance equal to the price (ConfirmTeleportCity): red there too.
            const bool short_ = user == nullptr || user->Inventory().Gold() <= cost;
            // With a price of 1000, a balance of 1000 is red and 1001 is white. Without a user the
            // balance is unknown and the price is red as well.
            count->SetColor(short_ ? Motor::Color(1.0f, 0.0f, 0.0f, 1.0f)
                                   : Motor::Color(1.0f, 1.0f, 1.0f, 1.0f));
        }
    }
    // The count's box may have been hidden when the same button last carried another function, so
    // it has to be turned on again.
    if (count != nullptr) SetActive(count->transform()->parent(), true);
}

bool UIWorldModelContextMenu::RecentlyScouted() const {
    Skarvo::Model::User* user = CurrentUser();
    TileModel* tile = tileModel.Get();
    if (user == nullptr || tile == nullptr || !LastScoutTime()) return false;
    const std::optional<DateTime> last = LastScoutTime()(tile->Location());
    if (!last) return false;
    // The hour's end is excluded: after a scouting at 12:00 this holds at 12:59:59 and no longer
    // at 13:00. The time now comes from the user's clock.
    return user->Now() < *last + TimeSpan::FromHours(1);
}

// ---- buttons ----

void UIWorldModelContextMenu::OnClickedMenu(int32_t index) {
    pressedFrame = Motor::Time::frameCount();
    // An index without an action is tolerated. The press then only makes its sound and closes the
    // menu.
    if (index >= 0 && index < ActionCount()) {
        // The action may open another menu through the scene: it runs on its own copy.
        Action action = _actionList[index];
        if (action) action(TargetModel.Get());
    }
    UISound::PlayPopEffect("UI_Confirm");
    // An action can clear UseAutoHide to keep the menu open after its own press. The flag is set
    // again right away, so the exception lasts for one press and the next one closes the menu.
    if (UseAutoHide)
        Hide(false);
    else
        UseAutoHide = true;
}

void UIWorldModelContextMenu::Hide(bool dontClear) {
    EventArgs<> args;
    // Raised before the base hides the menu, so listeners run while the target and the actions are
    // still set.
    Closed.Invoke(this, args);
    if (SelectedTileModel* frame = SelectedTileModel::Instance();
        frame != nullptr && frame->gameObject()->activeSelf())
        frame->gameObject()->SetActive(false);
    UIContextMenu::Hide(dontClear);
}

// Drops what belongs to one target. `opening` is deliberately not reset: if it began again at the
// same numbers, a late answer for an old target could pass for one of the current target.
void UIWorldModelContextMenu::Clear() {
    UIContextMenu::Clear();
    _actionList.clear();
    tileModel.Reset();
    putDownModel.Reset();
    marchMarkers.Reset();
    march.reset();
}

// ---- the information group ----

void UIWorldModelContextMenu::SetNameRow(const std::string& text) {
    // Writes the text only. Whether the row is visible is decided separately through nameRoot.
    if (Label* label = name.Get()) label->SetLabel(text);
}

void UIWorldModelContextMenu::RequestTaggedName(int32_t allianceID, std::string plainName) {
    // An alliance ID of 0 stands for no alliance, and the untagged name already in the row
    // remains.
    if (allianceID == 0 || !RequestShortName()) return;
    const int64_t asked = opening;
    // The answer can come after the menu is gone, so the callback holds a Ref and tests it where a
    // bare `this` could dangle. If the request was made at opening 4 and the menu has since been
    // filled again, `opening` is 5 and the answer is dropped.
    Motor::Ref<UIWorldModelContextMenu> self(this);
    RequestShortName()(allianceID, [self, asked, plainName](const std::string& tag) {
        UIWorldModelContextMenu* menu = self.Get();
        // A late answer for an earlier opening is dropped.
        if (menu == nullptr || menu->opening != asked || !menu->IsShow) return;
        menu->SetNameRow(Tagged(tag, plainName));
    });
}

void UIWorldModelContextMenu::BindInformation(Client::Scenes::Model* targetModel) {
    bool shown = false;
    // The conditional yields a temporary string, and binding it to a const reference keeps it
    // alive to the end of the function.
    const std::string& targetName = targetModel != nullptr ? targetModel->Name() : std::string();
    if (targetName.empty()) {
        SetActive(nameRoot.Get(), false);
    } else {
        SetActive(nameRoot.Get(), true);
        SetNameRow(targetName);
        shown = true;
    }
    auto showLocation = [this](Coordinate at) {
        if (Label* label = location.Get()) label->SetLabel(at.ToString());
        SetActive(locationRoot.Get(), true);
        SetActive(location.Get(), true);
    };
    if (auto* tile = dynamic_cast<TileModel*>(targetModel)) {
        showLocation(tile->Location());
        SetBookmarkItems(targetModel);
        // The first matching type adds its own rows. A tile of none of these types, such as a
        // castle, keeps just its name and coordinate.
        if (dynamic_cast<ResourceTileModel*>(tile) != nullptr)
            SetResourceInformation(*tile);
        else if (dynamic_cast<HellGateModel*>(tile) != nullptr)
            SetHellGateInfo(*tile);
        else if (dynamic_cast<ThronePostModel*>(tile) != nullptr)
            SetThronePostInfo(*tile);
        else if (dynamic_cast<DungeonModel*>(tile) != nullptr)
            SetDungeonInfo(*tile);
        else if (dynamic_cast<AllianceBuildingModel*>(tile) != nullptr)
            SetAllianceBuildingInfo(*tile);
        shown = true;
    }
    // A preview stands for something not yet placed, so there is nothing to scout, share or
    // bookmark. SetContextMenu has just turned some of these buttons on, which is why they are
    // switched off at this point.
    if (auto* preview = dynamic_cast<PutDownModel*>(targetModel)) {
        putDownModel = preview;
        showLocation(preview->Location);
        SetActive(scoutButton.Get(), false);
        SetActive(shareButton.Get(), false);
        SetActive(bookMarkButton.Get(), false);
        shown = true;
    }
    if (auto* frame = dynamic_cast<SelectedTileModel*>(targetModel)) {
        showLocation(frame->Location);
        if (putDownModel.Get() == nullptr) SetBookmarkItems(targetModel);
        shown = true;
    }
    // Comes after the target's own rows so that the march's name, destination and hidden shortcuts
    // win over what was set before.
    if (march) {
        SetMarchMarkersModelInfo();
        shown = true;
    }
    SetActive(informationGroup.Get(), shown);
    // Has to follow all the switching above, since the stacking reads which rows are active.
    StackRows();
}

void UIWorldModelContextMenu::StackRows() {
    // The shown rows fill the layout's places from the top; the group's lower edge closes up under the
    // last of them (its top stays), so no empty block stands under a castle's name and place.
    std::vector<float> places(textRows.size(), 0.0f);
    std::size_t place = 0;
    // An example: a group 200 high with places 80, 40, 0, -40, -80, rows 30 high and a padding of
    // 5. With two rows shown they take 80 and 40, so bottom is 25, height is 100 - 25 + 5 = 80 and
    // lift is 60. The centre rises by 60, which leaves the upper edge at 60 + 40 = 100, where it
    // was.
    float bottom = groupSize.y * 0.5f;
    for (std::size_t i = 0; i < textRows.size(); ++i) {
        Motor::RectTransform* rect = textRows[i].Get();
        // A hidden row keeps its own place and uses up no slot.
        places[i] = rowOrigins[i];
        // Asks the row's own flag and not the hierarchy, so the stacking also comes out right
        // while the group or the whole menu is still hidden.
        if (rect == nullptr || !rect->gameObject()->activeSelf() || place >= rowPlaces.size()) continue;
        places[i] = rowPlaces[place++];
        bottom = std::min(bottom, places[i] - rect->sizeDelta().y * 0.5f);
    }
    auto* group = dynamic_cast<Motor::RectTransform*>(informationGroup.Get());
    const float height = place == 0 || group == nullptr
                             ? groupSize.y
                             : std::min(groupSize.y, groupSize.y * 0.5f - bottom + groupPadding);
    const float lift = (groupSize.y - height) * 0.5f; // the group's centre rises as it closes up
    // Writes only a changed y, which spares the layout needless updates when the pass is repeated
    // with nothing moved.
    auto moveTo = [](Motor::RectTransform* rect, float y) {
        const Motor::Vector2 at = rect->anchoredPosition();
        if (at.y != y) rect->SetAnchoredPosition(Motor::Vector2(at.x, y));
    };
    // Rows hang from the group's centre. As the centre rises by `lift`, each row goes down by the
    // same amount inside the group and so stays where it was on the screen.
    for (std::size_t i = 0; i < textRows.size(); ++i)
        if (Motor::RectTransform* rect = textRows[i].Get()) moveTo(rect, places[i] - lift);
    if (group == nullptr) return;
    group->SetSizeDelta(Motor::Vector2(groupSize.x, height));
    // Across and in size the group stands as laid out until KeepInformationClear moves it.
    if (group->anchoredPosition().x != groupPlace.x)
        group->SetAnchoredPosition(Motor::Vector2(groupPlace.x, group->anchoredPosition().y));
    if (group->localScale().x != 1.0f) group->SetLocalScale(Motor::Vector3(1.0f, 1.0f, 1.0f));
    moveTo(group, groupPlace.y + lift);
    // The foot buttons follow the lower edge. In the example above that edge goes from -100 to -40
    // as seen from the centre, so a button at -85 moves to -25 and stays 15 above it.
    for (const auto& [button, y] : footButtons)
        if (Motor::RectTransform* rect = button.Get()) moveTo(rect, y + lift);
    // The scout report's shortcut takes the share button's place, which it stands in for.
    if (auto* scout = scoutButton.Get() != nullptr
                          ? dynamic_cast<Motor::RectTransform*>(scoutButton->transform())
                          : nullptr;
        scout != nullptr && footButtons.size() == 2)
        if (Motor::RectTransform* share = footButtons[1].first.Get())
            if (scout->parent() == group->parent()) {
                if (scout->localScale().x != 1.0f) scout->SetLocalScale(Motor::Vector3(1.0f, 1.0f, 1.0f));
                // The share button's place is relative to the group, while the scout shortcut is
                // the group's sibling, so the two places are added. A group at (0, 60) with its
                // share button at (90, -25) puts the shortcut at (90, 35).
                const Motor::Vector2 at(groupPlace.x + share->anchoredPosition().x,
                                        group->anchoredPosition().y + share->anchoredPosition().y);
                if (scout->anchoredPosition() != at) scout->SetAnchoredPosition(at);
            }
}

void UIWorldModelContextMenu::SetResourceInformation(TileModel& site) {
    // The cast is unchecked. BindInformation calls this only after a dynamic_cast has shown the
    // target to be a ResourceTileModel.
    auto& resource = static_cast<ResourceTileModel&>(site);
    const auto trait = static_cast<Skarvo::Model::PlantationTrait>(resource.PlantationTrait());
    SetActive(resourceRoot.Get(), true);
    if (Image* icon = resourceIcon.Get()) {
        if (auto sprite = AssetAssist::LoadPlantationResourceIcon(trait)) icon->SetImage(sprite);
    }
    if (Label* count = resourceCount.Get())
        count->SetLabel(UITextExtension::AsCommaString(resource.RemainingAmount()));
    const std::string kind = Localization::Translator::Get(Skarvo::Model::ToString(trait));
    const auto& tile = site.Tile();
    if (dynamic_cast<NormalResourceModel*>(&site) != nullptr) {
        // An occupied site is named after whoever gathers there, with the alliance tag added once
        // it arrives. A free one is named after what it yields.
        if (tile && tile->OccupiedUserID() != 0) {
            const std::string gatherer = tile->TargetName();
            SetNameRow(gatherer);
            RequestTaggedName(tile->OccupiedAllianceID(), gatherer);
        } else {
            SetActive(nameRoot.Get(), true);
            SetNameRow(kind);
        }
        return;
    }
    // An elite site: named by its kind, led by the tag of the alliance whose territory holds it.
    SetActive(nameRoot.Get(), true);
    SetNameRow(kind);
    auto* elite = static_cast<EliteResourceModel*>(&site);
    std::vector<int32_t> owners;
    // The lookup takes the site's size as well as its location and can return several alliances.
    // Only the first one's tag is used, and with no owner the name stays the bare kind.
    if (Controller::GameController::Verify())
        owners = Controller::GameController::Instance()->World().Map().GetOwnerAllianceIDs(site.Location(),
                                                                                           site.Size());
    if (!owners.empty()) {
        // The first gatherer's march name, or the kind, after the owner's tag.
        std::string shown = kind;
        if (auto detail = elite->Detail()) {
            // The loop ends after its first pass whether or not that gathering has a name, so a
            // later named march is not looked for.
            for (const auto& [key, gathering] : detail->Gatherings()) {
                if (gathering && gathering->MarchAppearance && gathering->MarchAppearance->Name)
                    shown = *gathering->MarchAppearance->Name;
                break;
            }
        }
        RequestTaggedName(owners.front(), shown);
    }
    if (Label* label = location.Get()) {
        const std::string at = site.Location().ToString();
        // Replaces the bare coordinate that BindInformation wrote: an idle site has its translated
        // state in front of it.
        label->SetLabel(elite->IsIdle() ? Localization::Translator::Get("$$휴경 중") + " " + at : at);
    }
}

void UIWorldModelContextMenu::SetHellGateInfo(TileModel& gate) {
    SetActive(timePanel.Get(), false);
    auto detail = static_cast<HellGateModel&>(gate).Detail();
    // Only the row's visibility is settled here. UpdateTargetModel writes the remaining time and
    // hides the row once the end is reached.
    if (detail && TimeHelper::Now() < detail->ResetEndTime()) SetActive(timePanel.Get(), true);
}

void UIWorldModelContextMenu::SetThronePostInfo(TileModel& post) {
    const auto& tile = post.Tile();
    if (!tile) return;
    const std::string target = tile->TargetName();
    // A post without a target name hides the name row, even if BindInformation had shown the
    // model's own name there.
    SetActive(nameRoot.Get(), !target.empty());
    SetNameRow(target);
    if (const auto& detail = tile->ThronePost(); detail && detail->ConqueredAllianceID() != 0)
        RequestTaggedName(detail->ConqueredAllianceID(), target);
}

void UIWorldModelContextMenu::SetDungeonInfo(TileModel& dungeon) {
    SetActive(additionalPanel.Get(), true);
    SetActive(additionalTitleLabel.Get(), true);
    if (Label* title = additionalTitleLabel.Get())
        title->SetLabel(Localization::Translator::Get("$$Monsters") + ":");
    const auto& tile = dungeon.Tile();
    // A tile without dungeon details counts as 0 monsters, and the row is shown all the same.
    const int32_t left = tile && tile->Dungeon() ? tile->Dungeon()->RemainMonsterCount() : 0;
    if (Label* value = additionalValueLabel.Get()) value->SetLabel(UITextExtension::AsCommaString(left));
}

void UIWorldModelContextMenu::SetAllianceBuildingInfo(TileModel& building) {
    const std::string buildingName = building.Name();
    SetNameRow(buildingName);
    const auto& tile = building.Tile();
    const auto territory = tile ? tile->Territory() : nullptr;
    if (!territory) return;
    RequestTaggedName(territory->AllianceID(), buildingName);
    auto row = Skarvo::Model::AllianceBuilding::Get(territory->BuildingID());
    if (!row) return;
    // Durability is shown only while the building is damaged: 750 of 1000 reads "750/1000". At the
    // record's full value or above it the row is hidden.
    if (territory->Durability() >= row->Durability()) {
        SetActive(additionalPanel.Get(), false);
        return;
    }
    SetActive(additionalPanel.Get(), true);
    SetActive(additionalTitleLabel.Get(), false);
    if (Label* value = additionalValueLabel.Get())
        value->SetLabel(std::to_string(territory->Durability()) + "/" + std::to_string(row->Durability()));
}

void UIWorldModelContextMenu::SetMarchMarkersModelInfo() {
    if (!march) return;
    // The status as filled in, with which UpdateTargetModel compares later ones to notice that the
    // march has moved on.
    marchStatus = march->Status;
    SetActive(scoutButton.Get(), false);
    SetActive(bookMarkButton.Get(), false);
    SetActive(shareButton.Get(), false);
    const std::string marchName = march->Name.value_or(std::string());
    SetActive(nameRoot.Get(), true);
    SetNameRow(marchName);
    RequestTaggedName(march->AllianceID, marchName);
    SetActive(timePanel.Get(), true);
    // The time is rounded up like that of secondsUntil in UpdateTargetModel, so the first text and
    // the later ones agree. Without a user there is no clock to measure by, and the label is left
    // alone.
    if (Skarvo::Model::User* user = CurrentUser())
        if (Label* time = timeLabel.Get())
            time->SetLabel(
                Span((march->EndTime - user->Now()).Ticks() / TimeSpan::TicksPerSecond +
                     ((march->EndTime - user->Now()).Ticks() % TimeSpan::TicksPerSecond > 0 ? 1 : 0)));
    if (Label* label = location.Get()) label->SetLabel(march->Destination.ToString());
    SetActive(locationRoot.Get(), true);
    SetActive(location.Get(), true);
}

// ---- live values ----

void UIWorldModelContextMenu::UpdateTargetModel() {
    Skarvo::Model::User* user = CurrentUser();
    // Chosen afresh on each pass. Otherwise the tint of an idle site would stay on the label for
    // the next target.
    Motor::Color timeColor = defaultTimeColor;
    auto secondsUntil = [](DateTime from, DateTime to) {
        const int64_t ticks = (to - from).Ticks();
        // Rounds up to whole seconds: 4.25 seconds left gives 5, and exactly 4 gives 4, so a
        // running timer never shows 0 early. Past the end nothing is added, because the remainder
        // is then zero or negative: half a second late gives 0.
        return ticks / TimeSpan::TicksPerSecond + (ticks % TimeSpan::TicksPerSecond > 0 ? 1 : 0);
    };
    TileModel* tile = tileModel.Get();
    // A cast from a null pointer gives null, so without a tile all three branches are passed over.
    if (auto* normal = dynamic_cast<NormalResourceModel*>(tile); normal != nullptr && user != nullptr) {
        if (Label* count = resourceCount.Get())
            count->SetLabel(UITextExtension::AsCommaString(normal->RemainingAmount()));
    } else if (auto* elite = dynamic_cast<EliteResourceModel*>(tile); elite != nullptr && user != nullptr) {
        // Idle and yielding states swap the two rows, so an elite site that changes state while
        // the menu is open also changes its row. The idle end is measured by TimeHelper::Now, the
        // amount by the user's clock.
        const bool idle = elite->IsIdle();
        SetActive(resourceRoot.Get(), !idle);
        SetActive(timePanel.Get(), idle);
        if (idle) {
            if (auto detail = elite->Detail())
                if (Label* time = timeLabel.Get())
                    time->SetLabel(Span(secondsUntil(TimeHelper::Now(), detail->IdleEndTime())));
            timeColor = FallowTimeColor;
        } else if (Label* count = resourceCount.Get()) {
            count->SetLabel(UITextExtension::AsCommaString(elite->GetCurrentAmount(user->Now())));
        }
    } else if (auto* gate = dynamic_cast<HellGateModel*>(tile)) {
        auto detail = gate->Detail();
        if (detail && TimeHelper::Now() < detail->ResetEndTime()) {
            if (Label* time = timeLabel.Get())
                time->SetLabel(Span(secondsUntil(TimeHelper::Now(), detail->ResetEndTime())));
        } else {
            SetActive(timePanel.Get(), false);
        }
    }
    if (Label* time = timeLabel.Get()) time->SetColor(timeColor);
    // A preview can be dragged while the menu is open, so its coordinate is read again on each
    // pass.
    if (PutDownModel* preview = putDownModel.Get())
        if (Label* label = location.Get()) label->SetLabel(preview->Location.ToString());
    if (march && user != nullptr) {
        const int64_t left = secondsUntil(user->Now(), march->EndTime);
        // At zero the last text stays, and the status change below is what ends the menu.
        if (left > 0)
            if (Label* time = timeLabel.Get()) time->SetLabel(Span(left));
        if (march->Status != marchStatus) {
            // Hiding can clear the march and the target, so the function returns at once and lays
            // out nothing more.
            Hide(false);
            return;
        }
    }
    StackRows();
    // The menu is measured at full size on each pass. KeepInside sets an absolute scale from that
    // measurement, so a scale left from the last pass would make the menu look as if it already
    // fitted.
    if (Motor::RectTransform* root = Parent.Get(); root != nullptr && root->localScale().x != 1.0f)
        root->SetLocalScale(Motor::Vector3(1.0f, 1.0f, 1.0f));
    // Two rows are the exception that KeepInside has to ask for again on each pass.
    buttonRows = 1;
    UIContextMenu::UpdateTargetModel();
    // The buttons and the text are first parted from the object, then the result is measured as a
    // whole and moved. In the opposite order the parting could push the menu back over the
    // screen's edge.
    KeepTargetSeen();
    KeepInside();
}

std::optional<Motor::Rect> DrawnPicturesArea(const Motor::Transform& object, const Motor::Camera& camera) {
    // If the object has a child named Art, only pictures with that name are measured, and its
    // other sprites do not enlarge the area.
    const bool looks = object.Find("Art") != nullptr;
    std::optional<Motor::Rect> area;
    for (const Motor::SpriteRenderer* picture : object.GetComponentsInChildren<Motor::SpriteRenderer>()) {
        if (!picture->enabled || !picture->gameObject()->activeInHierarchy() ||
            picture->sprite() == nullptr || !picture->DrawnBy(camera) ||
            (looks && picture->gameObject()->name() != "Art"))
            continue;
        const std::optional<Motor::Rect> box = picture->ScreenBox(camera);
        if (!box || box->width <= 0 || box->height <= 0) continue;
        area = area ? Motor::Rect::MinMaxRect(
                          std::min(area->xMin(), box->xMin()), std::min(area->yMin(), box->yMin()),
                          std::max(area->xMax(), box->xMax()), std::max(area->yMax(), box->yMax()))
                    : *box;
    }
    // Empty when no picture qualified, which KeepTargetSeen takes as nothing to keep clear of.
    return area;
}

std::optional<Motor::Rect> UIWorldModelContextMenu::TargetArea() const {
    Client::Scenes::Model* target = TargetModel.Get();
    TouchCamera* touch =
        target != nullptr && UIManager::Verify() ? UIManager::Instance()->WorldCamera() : nullptr;
    const Motor::Camera* camera = touch != nullptr ? touch->CachedCamera() : nullptr;
    if (camera == nullptr) return std::nullopt;
    return DrawnPicturesArea(*target->transform(), *camera);
}

Motor::Vector2 UIWorldModelContextMenu::ButtonPlace(std::size_t i) const {
    const Motor::Vector2 laid = buttonPlaces[i].second;
    const std::size_t count = buttonPlaces.size();
    // Fewer than two buttons cannot form two rows, and the return also keeps the division by count
    // - 1 below from dividing by zero.
    if (buttonRows < 2 || count < 2) return laid;
    float left = laid.x, right = laid.x, low = laid.y;
    for (const auto& [button, place] : buttonPlaces)
        left = std::min(left, place.x), right = std::max(right, place.x), low = std::min(low, place.y);
    const float pitch = (right - left) / static_cast<float>(count - 1);
    // With an odd count the extra button goes to the upper row. Five buttons at x -200 to 200 and
    // y 0 have a pitch of 100: three stand at -100, 0 and 100 with y 100, and two at -50 and 50
    // with y 0, each row centred on the same middle.
    const std::size_t upper = (count + 1) / 2;
    const bool above = i < upper;
    const std::size_t inRow = above ? upper : count - upper;
    const std::size_t at = above ? i : i - upper;
    const float middle = (left + right) * 0.5f;
    // A row as high as the buttons stand apart across, as the layout spaces them.
    return Motor::Vector2(middle + (static_cast<float>(at) - static_cast<float>(inRow - 1) * 0.5f) * pitch,
                          above ? low + pitch : low);
}

void UIWorldModelContextMenu::KeepTargetSeen() {
    // The buttons go back to their unlifted places first. Measured with the last lift still on
    // them, they would seem clear of the object and drop back on the next pass.
    for (std::size_t i = 0; i < buttonPlaces.size(); ++i)
        if (Motor::RectTransform* rect = buttonPlaces[i].first.Get();
            rect != nullptr && rect->anchoredPosition() != ButtonPlace(i))
            rect->SetAnchoredPosition(ButtonPlace(i));
    const std::optional<Motor::Rect> seen = TargetArea();
    if (!seen) return;
    // The layout's units to the screen's pixels, and the gap kept between the object and the menu.
    auto scaleOf = [](Motor::Transform* node) {
        const Motor::Transform* parent = node != nullptr ? node->parent() : nullptr;
        return parent != nullptr ? parent->lossyScale().y : 0.0f;
    };
    std::optional<Motor::Rect> row;
    float rowScale = 0.0f;
    for (const auto& [button, place] : buttonPlaces)
        if (Motor::RectTransform* rect = button.Get()) {
            AddDrawnArea(rect, row);
            // The scale of the last button found stands for the whole row. If there is none it
            // stays 0 and the lift is left out.
            rowScale = scaleOf(rect);
        }
    if (row && rowScale > 0.0f && row->yMin() < seen->yMax() + TargetGap * rowScale) {
        // The missing distance in pixels, divided by the scale to give layout units. With a gap of
        // 10 units at scale 2, an object reaching up to 500 and a row starting at 480, it is (500
        // + 20 - 480) / 2 = 20 units.
        const float lift = (seen->yMax() + TargetGap * rowScale - row->yMin()) / rowScale;
        for (std::size_t i = 0; i < buttonPlaces.size(); ++i)
            if (Motor::RectTransform* rect = buttonPlaces[i].first.Get())
                rect->SetAnchoredPosition(ButtonPlace(i) + Motor::Vector2(0.0f, lift));
    }
    auto* group = dynamic_cast<Motor::RectTransform*>(informationGroup.Get());
    const float groupScale = scaleOf(group);
    if (group == nullptr || groupScale <= 0.0f) return;
    Motor::RectTransform* scout = ShortcutBesideInformation();
    std::optional<Motor::Rect> information;
    AddDrawnArea(group, information);
    AddDrawnArea(scout, information);
    if (!information || information->yMax() <= seen->yMin() - TargetGap * groupScale) return;
    // The mirror image of the lift, for the text below the object. With the same gap and scale,
    // text reaching up to 410 under an object that ends at 400 drops by (410 - 400 + 20) / 2 = 15
    // units.
    const float drop = (information->yMax() - seen->yMin() + TargetGap * groupScale) / groupScale;
    // The shortcut is not a child of the group, so it is lowered by the same amount to stay beside
    // the group's foot.
    for (Motor::RectTransform* rect : {group, scout})
        if (rect != nullptr) {
            const Motor::Vector2 at = rect->anchoredPosition();
            rect->SetAnchoredPosition(Motor::Vector2(at.x, at.y - drop));
        }
}

Motor::Rect UIWorldModelContextMenu::DrawnArea() const {
    Motor::RectTransform* root = Parent.Get();
    if (root == nullptr) return Motor::Rect();
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    for (Motor::Graphic* graphic : root->GetComponentsInChildren<Motor::Graphic>()) {
        if (!graphic->isActiveAndEnabled() || graphic->rectTransform() == nullptr) continue;
        const Motor::Rect r = Motor::RectTransformUtility::WorldRect(*graphic->rectTransform());
        if (r.width <= 0 || r.height <= 0) continue;
        if (!any) {
            x0 = r.xMin(), y0 = r.yMin(), x1 = r.xMax(), y1 = r.yMax(), any = true;
        } else {
            x0 = std::min(x0, r.xMin()), y0 = std::min(y0, r.yMin());
            x1 = std::max(x1, r.xMax()), y1 = std::max(y1, r.yMax());
        }
    }
    // With nothing drawn the result has no width, and KeepInside then leaves the menu where it is.
    return any ? Motor::Rect::MinMaxRect(x0, y0, x1, y1) : Motor::Rect();
}

void UIWorldModelContextMenu::KeepInside() {
    Motor::RectTransform* root = Parent.Get();
    if (root == nullptr || root->parent() == nullptr) return;
    Motor::Rect drawn = DrawnArea();
    if (drawn.width <= 0 || drawn.height <= 0) return;
    // `free` is the part the menu may use at all and `clear` the part it should use. Without the
    // callbacks both are the whole screen.
    const Motor::Rect free = FreeArea ? FreeArea()
                                      : Motor::Rect(0, 0, static_cast<float>(Motor::Screen::width()),
                                                    static_cast<float>(Motor::Screen::height()));
    const Motor::Rect clear = ClearArea ? ClearArea() : free;
    // A menu too wide for the clear part (beside the open list of marches, between the HUD's columns) by
    // little is drawn that much smaller, and its parts laid round its object again at that size; by more,
    // its buttons stand in two rows, drawn smaller still when those are a little too wide.
    if (drawn.width > clear.width && clear.width < drawn.width * MinFitScale && buttonPlaces.size() >= 3) {
        // If MinFitScale were 0.8, a menu 1000 wide in a clear part of 700 would need 0.7 and so
        // breaks into two rows. In a clear part of 900 it would need 0.9 and stays in one row,
        // drawn smaller below.
        buttonRows = 2;
        KeepTargetSeen();
        drawn = DrawnArea();
    }
    if (drawn.width > clear.width && clear.width >= drawn.width * MinFitScale) {
        const float k = clear.width / drawn.width;
        root->SetLocalScale(Motor::Vector3(k, k, 1.0f));
        // The gaps are in layout units, so at the new scale they cover fewer pixels. StackRows
        // first undoes the earlier drop of the text, then KeepTargetSeen works out the distances
        // again.
        StackRows();
        KeepTargetSeen();
        drawn = DrawnArea();
    }
    auto shift = [](float low, float high, float freeLow, float freeHigh) {
        // A span that fills the room or exceeds it is centred, because no shift could bring both
        // ends inside. In a room from 0 to 1000, a span from 0 to 1200 moves by -100, one from -30
        // to 170 by +30, and one from 900 to 1100 by -100.
        if (high - low >= freeHigh - freeLow) return (freeLow + freeHigh - low - high) * 0.5f;
        if (low < freeLow) return freeLow - low;
        if (high > freeHigh) return freeHigh - high;
        return 0.0f;
    };
    // The half pixel absorbs rounding after the scaling to exactly the clear width. A menu still
    // too wide, or a clear part reaching outside the free one, falls back to the free part for its
    // sideways shift.
    const bool fits =
        drawn.width <= clear.width + 0.5f && clear.xMin() >= free.xMin() && clear.xMax() <= free.xMax();
    const float dx = fits ? shift(drawn.xMin(), drawn.xMax(), clear.xMin(), clear.xMax())
                          : shift(drawn.xMin(), drawn.xMax(), free.xMin(), free.xMax());
    const float dy = shift(drawn.yMin(), drawn.yMax(), free.yMin(), free.yMax());
    // Pushed up or down, the menu would lie over its object: the object is brought that far instead, and
    // the menu follows it there from the next frame.
    if (dy != 0.0f && MoveTargetBy && drawn.height < free.height) MoveTargetBy(Motor::Vector2(0.0f, dy));
    const Motor::Vector3 scale = root->parent()->lossyScale();
    // The shift is in pixels and the position in the parent's units: 30 pixels at a scale of 1.5
    // are 20 units. A zero scale would divide by zero, so nothing moves then.
    if (scale.x != 0.0f && scale.y != 0.0f && (dx != 0.0f || dy != 0.0f))
        root->SetAnchoredPosition(root->anchoredPosition() + Motor::Vector2(dx / scale.x, dy / scale.y));
    // Runs last because it compares the text's final place on the screen with the side parts.
    KeepInformationClear();
}

Motor::RectTransform* UIWorldModelContextMenu::ShortcutBesideInformation() const {
    const Motor::Transform* group = informationGroup.Get();
    auto* scout = scoutButton.Get() != nullptr ? dynamic_cast<Motor::RectTransform*>(scoutButton->transform())
                                               : nullptr;
    // The same conditions under which StackRows puts the shortcut in the share button's place. If
    // they fail, the shortcut stands somewhere else and must not be moved along with the text.
    if (group == nullptr || scout == nullptr || scout->parent() != group->parent() || footButtons.size() != 2)
        return nullptr;
    return scout;
}

void UIWorldModelContextMenu::KeepInformationClear() {
    auto* group = dynamic_cast<Motor::RectTransform*>(informationGroup.Get());
    const Motor::Transform* parent = group != nullptr ? group->parent() : nullptr;
    if (group == nullptr || parent == nullptr || !SideAreas || !group->gameObject()->activeInHierarchy())
        return;
    const float units = parent->lossyScale().x; // the layout's units to screen pixels
    if (units <= 0.0f) return;
    Motor::RectTransform* scout = ShortcutBesideInformation();
    // What the group draws (with the shortcut beside its foot), in screen pixels.
    std::optional<Motor::Rect> box;
    AddDrawnArea(group, box);
    AddDrawnArea(scout, box);
    if (!box) return;
    // The room between the sides' parts level with it, a margin off each.
    const float width = static_cast<float>(Motor::Screen::width());
    const float margin = SideMargin * units;
    const Motor::Rect free =
        FreeArea ? FreeArea() : Motor::Rect(0, 0, width, static_cast<float>(Motor::Screen::height()));
    float left = free.xMin(), right = free.xMax();
    for (const Motor::Rect& part : SideAreas()) {
        // A part counts only if it lies level with the text, give or take the margin. One wholly
        // above or below takes no room from it.
        if (part.yMax() <= box->yMin() - margin || part.yMin() >= box->yMax() + margin) continue;
        // The part's middle decides its side. On a screen 1000 wide, a part from 0 to 150 has its
        // middle at 75, under 300, so the room starts at 150 plus the margin. Parts in the central
        // band limit neither side.
        if (part.center().x < width * 0.3f) left = std::max(left, part.xMax() + margin);
        if (part.center().x > width * 0.7f) right = std::min(right, part.xMin() - margin);
    }
    // Text that already fits is left alone, and so is text for which the sides leave no room at
    // all.
    if (right - left <= 0.0f || (box->xMin() >= left && box->xMax() <= right)) return;
    // Too wide for the room by a little: drawn that much smaller about its middle, its foot's shortcut
    // with it.
    const float k = box->width > right - left ? std::max(MinGroupScale, (right - left) / box->width) : 1.0f;
    const Motor::Vector2 centre = group->anchoredPosition();
    const float middle = box->center().x;
    const float drawnWidth = box->width * k;
    // Finds the new middle with the least movement. In a room from 200 to 600, text 300 wide
    // around 320 would start at 170, so its middle goes to 350. Text still too wide at the
    // smallest scale is centred on the room.
    float to = middle;
    if (drawnWidth > right - left)
        to = (left + right) * 0.5f;
    else if (middle - drawnWidth * 0.5f < left)
        to = left + drawnWidth * 0.5f;
    else if (middle + drawnWidth * 0.5f > right)
        to = right - drawnWidth * 0.5f;
    // The group's middle in the layout's units, and the box's middle as the group scales about it.
    const Motor::Rect own = Motor::RectTransformUtility::WorldRect(*group);
    // Scaling works about the pivot, so the box's distance from it shrinks as well. With the pivot
    // at 300, the box's middle at 320 and k = 0.8, that distance becomes 16. To bring the middle
    // to 350 the group then moves 350 - 16 - 300 = 34 pixels, divided by `units`.
    const float pivot = own.xMin() + group->pivot().x * own.width;
    const float boxFromGroup = (middle - pivot) * k;
    const float dx = (to - boxFromGroup - pivot) / units;
    if (k != 1.0f) group->SetLocalScale(Motor::Vector3(k, k, 1.0f));
    group->SetAnchoredPosition(Motor::Vector2(centre.x + dx, centre.y));
    if (scout != nullptr) {
        // The group's scale does not reach its sibling, so the shortcut's offset is scaled by
        // hand: (90, -25) at k = 0.8 becomes (72, -20) from the group's new place.
        const Motor::Vector2 from = scout->anchoredPosition() - centre;
        if (k != 1.0f) scout->SetLocalScale(Motor::Vector3(k, k, 1.0f));
        scout->SetAnchoredPosition(Motor::Vector2(centre.x + dx, centre.y) + from * k);
    }
}

// ---- scout shortcut, bookmark and share ----

void UIWorldModelContextMenu::OnClickScout() {
    TileModel* tile = tileModel.Get();
    if (tile == nullptr) return;
    EventArgs<Coordinate> args(tile->Location());
    // Only raises the event with the tile's coordinate. Unlike the bookmark action, this one does
    // not call Hide.
    OpenScoutMail.Invoke(this, args);
    UISound::PlayPopEffect("UI_Confirm");
}

void UIWorldModelContextMenu::SetBookmarkItems(Client::Scenes::Model* targetModel) {
    Coordinate at;
    if (auto* tile = dynamic_cast<TileModel*>(targetModel))
        at = tile->Location();
    else if (auto* frame = dynamic_cast<SelectedTileModel*>(targetModel))
        at = frame->Location;
    else
        throw SkarvoException(ExceptionCode::WorldInvalidTile);
    bookmarkLocation = at;
    Skarvo::Model::User* user = CurrentUser();
    const int64_t key = static_cast<int64_t>(at.ToInt());
    Skarvo::Model::BookMarkData stored;
    // A place already bookmarked brings back the name and type the user gave it, and these win
    // over the object's own name.
    if (user != nullptr && user->Preference().Bookmark().TryGetValue(key, stored)) {
        bookmarkName = stored.tagName.value_or(std::string());
        bookmarkType = stored.tagIcon;
        const char* path = nullptr;
        switch (bookmarkType) {
        case BookmarkType::Star:
            path = "UI_Img/Icon/Bookmark_01";
            break;
        case BookmarkType::Friend:
            path = "UI_Img/Icon/Bookmark_02";
            break;
        case BookmarkType::Enemy:
            path = "UI_Img/Icon/Bookmark_03";
            break;
        }
        if (path != nullptr && bookmarkImage.Get() != nullptr)
            if (auto sprite = AssetAssist::LoadSprite(path)) bookmarkImage->SetImage(sprite);
        return;
    }
    // With no stored bookmark the popup is offered the object's name and the star type, while a
    // separate picture on the button sets the place apart from bookmarked ones.
    SetBookmarkName(targetModel);
    bookmarkType = BookmarkType::Star;
    if (Image* image = bookmarkImage.Get())
        if (auto sprite = AssetAssist::LoadSprite("UI_Img/Icon/Icon_128_Bookmark")) image->SetImage(sprite);
}

void UIWorldModelContextMenu::SetBookmarkName(Client::Scenes::Model* targetModel) {
    if (auto* castle = dynamic_cast<UserCastleModel*>(targetModel)) {
        bookmarkName = castle->Name();
        return;
    }
    if (auto* building = dynamic_cast<AllianceBuildingModel*>(targetModel)) {
        const auto& tile = building->Tile();
        const int32_t alliance = tile && tile->Territory() ? tile->Territory()->AllianceID() : 0;
        if (alliance == 0 || !RequestShortName()) return;
        const int64_t asked = opening;
        const std::string plain = building->Name();
        Motor::Ref<UIWorldModelContextMenu> self(this);
        // The name arrives through a callback and counts only while no other target has been
        // filled in since. IsShow is not asked, as this answer changes a stored value and nothing
        // visible.
        RequestShortName()(alliance, [self, asked, plain](const std::string& tag) {
            if (UIWorldModelContextMenu* menu = self.Get(); menu != nullptr && menu->opening == asked)
                menu->bookmarkName = Tagged(tag, plain);
        });
        return;
    }
    if (dynamic_cast<SelectedTileModel*>(targetModel) != nullptr) {
        // The selection frame marks a place with no object on it, so the name is a fixed text.
        bookmarkName = "Vacant Tile";
        return;
    }
    const std::string& objectName = targetModel != nullptr ? targetModel->Name() : std::string();
    if (objectName.empty()) {
        LogAssist::Error("bookmark name error : " +
                         std::string(targetModel != nullptr ? targetModel->gameObject()->name() : "null"));
        return;
    }
    bookmarkName = objectName;
}

void UIWorldModelContextMenu::OnClickBookMarkAction() {
    pressedFrame = Motor::Time::frameCount();
    // The popup is loaded on the first press and reused for as long as the reference still
    // resolves. If no manager exists nothing is loaded, and the press just closes the menu.
    if (bookMarkPopup.Get() == nullptr && UIManager::Verify()) {
        Motor::GameObject* layer = Motor::GameObject::Find("[PopupLayer]");
        bookMarkPopup = UIManager::Instance()->LoadUI<UIBookMarkPopup>(
            UIBookMarkPopup::AssetPath, layer != nullptr ? layer->transform() : nullptr);
    }
    if (UIBookMarkPopup* popup = bookMarkPopup.Get())
        popup->SetupPopupMenu(bookmarkName, bookmarkLocation.X, bookmarkLocation.Y, bookmarkType);
    Hide(false);
}

void UIWorldModelContextMenu::OnClickShareAction() {
    pressedFrame = Motor::Time::frameCount();
    Skarvo::Model::User* user = CurrentUser();
    // This is the alliance check that the share popup relies on. A player without an alliance gets
    // a toast, and the early return leaves the menu open.
    if (user == nullptr || user->Alliance().AllianceID() == 0) {
        if (Controller::GameController::Verify())
            if (auto& toast = Controller::GameController::Instance()->Presenter().ShowToast)
                toast(Skarvo::Model::ToastTrait::NoJoinAllianceChat, "", "", 0);
        return;
    }
    // A caller that sets OpenSharePopup takes over the sharing completely, and the built-in popup
    // is then not even loaded.
    if (OpenSharePopup) {
        OpenSharePopup(bookmarkLocation);
    } else {
        if (sharePopup.Get() == nullptr && UIManager::Verify()) {
            Motor::GameObject* layer = Motor::GameObject::Find("[PopupLayer]");
            sharePopup = UIManager::Instance()->LoadUI<UIBookmarkSharePopup>(
                UIBookmarkSharePopup::AssetPath, layer != nullptr ? layer->transform() : nullptr);
        }
        if (UIBookmarkSharePopup* popup = sharePopup.Get())
            popup->SetupPopupMenu(bookmarkLocation.X, bookmarkLocation.Y);
    }
    Hide(false);
}

} // namespace Tarnwick::Skarvo::Client

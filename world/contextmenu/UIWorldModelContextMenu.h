#pragma once

// The panel over a selected world object: up to five function buttons, an information group (name with
// the holder's alliance tag, tile, resource left, a count-down, monsters left or durability), a shortcut to
// the tile's last scout report, and the bookmark and share buttons. The world scene keeps one instance per
// button count ("UI_Prefabs/ContextMenu/ContextMenu_World_{0}ea", 0 to 5), fills one with the functions of
// the object's context row and shows it over the object; a button runs its action with the target and then
// closes the menu unless the action asked to keep it open. Every hide raises Closed. A shown menu keeps its
// drawn parts inside the free part of the screen (FreeArea): over an object near an edge or under the HUD's
// bands it is pushed back in rather than cut. It leaves its object seen: the function buttons stand above
// the object's picture and the information group below it, at any zoom. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/DateTime.h"
#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "data/FunctionType.h"
#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "model/user/BookMarkData.h"
#include "model/world/Coordinate.h"
#include "model/world/MarchTrait.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/popups/UIContextMenu.h"

namespace Tarnwick::Skarvo::Model {
class User;
namespace World {
class MarchAppearance;
}
} // namespace Tarnwick::Skarvo::Model

namespace Motor {
class Camera;
class Transform;
} // namespace Motor

namespace Tarnwick::Skarvo::Client {

// The screen box, in screen pixels, of what a world object draws as `camera` sees it: a tile object's look
// ("Art"), or all the pictures of one without a look (a march's figures, a frame, a preview); none when
// nothing of it is drawn.
std::optional<Motor::Rect> DrawnPicturesArea(const Motor::Transform& object, const Motor::Camera& camera);

class TileModel;
class PutDownModel;
class SelectedTileModel;
class UIBookMarkPopup;
class UIBookmarkSharePopup;

class UIWorldModelContextMenu : public UIContextMenu {
public:
    using Coordinate = Skarvo::Model::World::Coordinate;
    using FunctionType = Skarvo::Model::FunctionType;
    using Action = std::function<void(Client::Scenes::Model*)>;
    // The functions of an opening in insertion order.
    using ActionMap = std::vector<std::pair<FunctionType, Action>>;
    using MarchPtr = std::shared_ptr<Skarvo::Model::World::MarchAppearance>;

    static constexpr int32_t MaxButtons = 5;
    // The layout's units kept between the target's pictures and the buttons above or the group below.
    static constexpr float TargetGap = 12.0f;
    // The smallest size a menu is drawn at to fit the clear part of the screen across (of its layout's).
    static constexpr float MinFitScale = 0.85f;
    // The layout's units the information group keeps off the HUD's columns beside it, and the smallest
    // size it is drawn at to fit between them.
    static constexpr float SideMargin = 16.0f;
    static constexpr float MinGroupScale = 0.75f;
    static constexpr int32_t CityTeleportItem = 1650003;
    static constexpr int32_t TerritoryTeleportItem = 1650001;
    static constexpr const char* CityTeleportCost = "magic.Cost.TeleportTarget";
    static constexpr const char* TerritoryTeleportCost = "magic.Cost.TeleportTerritory";
    static constexpr Motor::Color FallowTimeColor{0.32156864f, 0.73333335f, 1.0f, 1.0f};

    UIWorldModelContextMenu() = default;
    UIWorldModelContextMenu(const UIWorldModelContextMenu& other) : UIContextMenu(other) {}

    static std::string AssetPath(int32_t count);
    // When the player last scouted a tile (kept by the scout reports); none when never.
    static std::function<std::optional<DateTime>(Coordinate)>& LastScoutTime();
    // The alliance tag lookup: calls back at once when cached, later otherwise. Unset: no tags.
    static std::function<void(int32_t, std::function<void(const std::string&)>)>& RequestShortName();

    EventHandler<> Closed;
    EventHandler<EventArgs<Coordinate>> OpenScoutMail;

    void Awake() override;
    // Fills the buttons in the map's order (at most as many as the layout has) and shows the menu over the
    // target. For a march's figure group, `march` is its appearance.
    void SetContextMenu(Client::Scenes::Model* targetModel, const ActionMap& contextAction,
                        MarchPtr march = nullptr);
    void OnClickedMenu(int32_t index);
    void Hide(bool dontClear) override;
    void Clear() override;
    void UpdateTargetModel() override;

    // The information group and its three buttons.
    void BindInformation(Client::Scenes::Model* targetModel);
    void OnClickScout();
    void OnClickBookMarkAction();
    void OnClickShareAction();
    // The share popup's opener (the bookmark share popup belongs to the chat); unset: logged.
    std::function<void(Coordinate)> OpenSharePopup;
    // The part of the screen a shown menu keeps its drawn parts inside, in screen pixels; unset: the whole
    // screen.
    std::function<Motor::Rect()> FreeArea;
    // The part of FreeArea that also leaves what must stay to be tapped clear (the HUD's side columns), in
    // screen pixels: a menu that fits across keeps inside it; unset: FreeArea.
    std::function<Motor::Rect()> ClearArea;
    // Asked to bring the target to a point of the screen `by` screen pixels from where it is drawn (the
    // camera moves), when the menu kept over it would not fit the free part of the screen above and below
    // it; unset: the menu is pushed in over its target instead.
    std::function<void(Motor::Vector2 by)> MoveTargetBy;
    // What is drawn over the map at the screen's sides (the HUD's columns of buttons with their captions,
    // the march list), in screen pixels: the information group keeps SideMargin off what stands beside it;
    // unset: nothing.
    std::function<std::vector<Motor::Rect>()> SideAreas;
    // How many rows the function buttons stand in: one as laid out, two (the first half above the rest)
    // when one row is too wide for the clear part of the screen even drawn smaller.
    int32_t ButtonRows() const { return buttonRows; }
    // The screen box the menu's drawn parts take, in screen pixels (empty when none is drawn).
    Motor::Rect DrawnArea() const;
    // The screen box of the target's pictures as the world camera draws them, in screen pixels; none
    // without a target, a camera or a picture drawn.
    std::optional<Motor::Rect> TargetArea() const;

    // ---- what the menu shows ----
    bool UseAutoHide = true;
    TileModel* GetTileModel() const { return tileModel.Get(); }
    PutDownModel* GetPutDownModel() const { return putDownModel.Get(); }
    const MarchPtr& March() const { return march; }
    int32_t ButtonCount() const { return static_cast<int32_t>(_actionIcons.size()); }
    int32_t ActionCount() const { return static_cast<int32_t>(_actionList.size()); }
    Label* ActionName(int32_t i) const { return i < ButtonCount() ? _actionNames[i] : nullptr; }
    Image* ActionIcon(int32_t i) const { return i < ButtonCount() ? _actionIcons[i] : nullptr; }
    Label* ItemCount(int32_t i) const { return i < ButtonCount() ? itemCounts[i] : nullptr; }
    Label* NameLabel() const { return name.Get(); }
    Label* LocationLabel() const { return location.Get(); }
    Label* ResourceCountLabel() const { return resourceCount.Get(); }
    Label* TimeLabel() const { return timeLabel.Get(); }
    Label* AdditionalTitle() const { return additionalTitleLabel.Get(); }
    Label* AdditionalValue() const { return additionalValueLabel.Get(); }
    Motor::GameObject* InformationGroup() const;
    bool Shows(Motor::Component* widget) const;
    Button* ScoutButton() const { return scoutButton.Get(); }
    Button* BookmarkButton() const { return bookMarkButton.Get(); }
    Button* ShareButton() const { return shareButton.Get(); }
    Image* BookmarkImage() const { return bookmarkImage.Get(); }
    const std::string& BookmarkName() const { return bookmarkName; }
    Skarvo::Model::BookmarkType GetBookmarkType() const { return bookmarkType; }
    UIBookMarkPopup* BookmarkPopup() const { return bookMarkPopup.Get(); }
    UIBookmarkSharePopup* SharePopup() const { return sharePopup.Get(); }
    // The frame of the last button press (-1 before any).
    int64_t PressedFrame() const { return pressedFrame; }

private:
    Skarvo::Model::User* CurrentUser() const;
    void SetTeleportCityConfirm(Image* icon, Label* count, int32_t itemID, const char* goldMagicValue);
    bool RecentlyScouted() const;
    void SetResourceInformation(TileModel& site);
    void SetHellGateInfo(TileModel& gate);
    void SetThronePostInfo(TileModel& post);
    void SetDungeonInfo(TileModel& dungeon);
    void SetAllianceBuildingInfo(TileModel& building);
    void SetMarchMarkersModelInfo();
    void SetBookmarkItems(Client::Scenes::Model* targetModel);
    void SetBookmarkName(Client::Scenes::Model* targetModel);
    // Writes "[tag]name" into the name row when the tag arrives for this same opening.
    void RequestTaggedName(int32_t allianceID, std::string plainName);
    void SetNameRow(const std::string& text);
    // Moves the menu's root so that its drawn parts lie inside FreeArea (centred on an axis they do not fit).
    void KeepInside();
    // Lifts the function buttons above the target's pictures and lowers the information group under them
    // (each from its place in the layout, or in two rows), so that the menu never lies over the object it
    // speaks of.
    void KeepTargetSeen();
    // Moves the information group (and the scout shortcut that goes with it) across, drawn smaller where
    // it must be, so that it stands between what SideAreas gives at its own height.
    void KeepInformationClear();
    // The scout report's shortcut where it stands in for the share button beside the information group's
    // foot (StackRows places it there anew every frame), so it moves with the group; null elsewhere.
    Motor::RectTransform* ShortcutBesideInformation() const;
    // Where button `i` stands before it is lifted: its layout place in one row; in two rows the first
    // half (rounded up) one row above the others, each row centred where the layout's row is.
    Motor::Vector2 ButtonPlace(std::size_t i) const;
    // Lays the shown text rows into the rows' places from the top, so that the menu's first line is never
    // a blank one (a vacant tile has no name, a city no resource).
    void StackRows();
    static void SetActive(Motor::Component* widget, bool active);
    static void SetActive(Motor::Transform* node, bool active);
    static std::string Span(int64_t seconds);

    std::vector<Action> _actionList;
    std::vector<Image*> _actionIcons;
    std::vector<Label*> _actionNames;
    std::vector<Label*> itemCounts;
    std::vector<std::pair<Motor::Ref<Motor::RectTransform>, Motor::Vector2>> buttonPlaces; // as laid out
    int32_t buttonRows = 1;
    Motor::Ref<UIBookMarkPopup> bookMarkPopup;
    Motor::Ref<UIBookmarkSharePopup> sharePopup;
    Motor::Ref<Image> nameRoot;
    Motor::Ref<Label> name;
    Motor::Ref<Image> resourceRoot;
    Motor::Ref<Image> locationRoot;
    Motor::Ref<Label> condition;
    Motor::Ref<Label> location;
    Motor::Ref<Image> resourceIcon;
    Motor::Ref<Label> resourceCount;
    Motor::Ref<Motor::Transform> timePanel;
    Motor::Ref<Label> timeLabel;
    Motor::Ref<Motor::Transform> additionalPanel;
    Motor::Ref<Label> additionalTitleLabel;
    Motor::Ref<Label> additionalValueLabel;
    Motor::Ref<Motor::Transform> informationGroup;
    std::vector<Motor::Ref<Motor::RectTransform>>
        textRows;                  // the name, resource, time, extra and location rows
    std::vector<float> rowPlaces;  // their places in the layout, top first
    std::vector<float> rowOrigins; // each row's own place in the layout, in the order of textRows
    // The information group as the layout draws it with every row, and what stands under it: the group
    // closes up under the rows it shows, and its buttons follow its lower edge.
    Motor::Vector2 groupSize;
    Motor::Vector2 groupPlace;
    float groupPadding = 0.0f; // between the lowest row and the group's lower edge
    std::vector<std::pair<Motor::Ref<Motor::RectTransform>, float>> footButtons; // bookmark, share
    Motor::Ref<Button> scoutButton;
    Motor::Ref<Button> bookMarkButton;
    Motor::Ref<Button> shareButton;
    Motor::Ref<Image> bookmarkImage;
    Coordinate bookmarkLocation;
    std::string bookmarkName;
    Skarvo::Model::BookmarkType bookmarkType = Skarvo::Model::BookmarkType::Star;
    Motor::Color defaultTimeColor{1.0f, 1.0f, 1.0f, 1.0f};
    Motor::Ref<TileModel> tileModel;
    Motor::Ref<PutDownModel> putDownModel;
    Motor::Ref<Client::Scenes::Model> marchMarkers;
    MarchPtr march;
    Skarvo::Model::World::MarchStatus marchStatus = Skarvo::Model::World::MarchStatus::Invalid;
    bool scoutRecent = false;
    // Counts openings, so that a tag answer for an earlier target is dropped.
    int64_t opening = 0;
    int64_t pressedFrame = -1;
};

} // namespace Tarnwick::Skarvo::Client

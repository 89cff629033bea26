// The alliance hub's territory screens: the index, the tab screen and the add-on building page, made on
// first use and wired to each other, to the territory controller and to the scene's HUD (placing the capital
// or a flag on the world map, moving the world camera).

#include "alliance/AllianceMainPopup.h"
#include "alliance/AllianceUIBind.h"
#include "alliance/territory/UIAllianceAddonBuilding.h"
#include "alliance/territory/UIAllianceTerritory.h"
#include "app/scenes/SceneManager.h"
#include "controllers/AllianceController.h"
#include "controllers/AllianceTerritoryController.h"
#include "controllers/GameController.h"
#include "data/AllianceBuilding.h"
#include "hud/HudScene.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {
// Gives null both when there is no SceneManager and when the running scene is not a HudScene,
// because dynamic_cast on a pointer turns a wrong type into null. Callers therefore test the
// result before use.
HudScene* CurrentHud() {
    return SceneManager::Verify() ? dynamic_cast<HudScene*>(SceneManager::Instance()->CurrentScene())
                                  : nullptr;
}
} // namespace

// Returns the cached index or loads it. The early return also keeps the handlers below from being
// added twice to the same popup. Null means there is no UIManager or the prefab did not load;
// nothing is cached then, so the next call tries again.
UIAllianceTerritorySummary* AllianceUIBind::TerritorySummary() {
    if (UIAllianceTerritorySummary* made = territorySummary.Get()) return made;
    if (!UIManager::Verify()) return nullptr;
    auto* popup = UIManager::Instance()->LoadPopupUI<UIAllianceTerritorySummary>(
        UIAllianceTerritorySummary::Path, uiRoot, true);
    if (popup == nullptr) return nullptr;
    popup->ClickTerritoryMenu.Add([this](void* sender, EventArgs<>&) {
        UIAllianceTerritory* screen = TerritoryScreen();
        if (screen == nullptr) return;
        // A screen that is already open skips OpenPopupMenu and only has its tab set up again.
        if (!screen->IsOpen) screen->OpenPopupMenu();
        // The cast from void* is unchecked, so ClickTerritoryMenu must be raised with a
        // UISummaryItem pointer as its sender.
        screen->InitializeTab(static_cast<UISummaryItem*>(sender));
    });
    popup->BackAllianceMainPopup.Add([this](void*, EventArgs<>&) { RefreshMainIfCreated(); });
    // Stored before Bind, so a call to TerritorySummary made while Bind runs gets this popup and
    // does not load a second one.
    territorySummary = popup;
    Bind(popup);
    return popup;
}

UIAllianceTerritory* AllianceUIBind::TerritoryScreen() {
    if (UIAllianceTerritory* made = territoryScreen.Get()) return made;
    if (!UIManager::Verify()) return nullptr;
    auto* popup =
        UIManager::Instance()->LoadPopupUI<UIAllianceTerritory>(UIAllianceTerritory::Path, uiRoot, true);
    if (popup == nullptr) return nullptr;
    // Leaving for the world map closes the territory screens and the main screen.
    auto leave = [this] {
        // Reads the caches and not the creating accessors, so leaving does not load a screen just
        // to close it.
        if (UIAllianceTerritorySummary* index = territorySummary.Get(); index != nullptr && index->IsOpen)
            index->ClosePopupMenu();
        if (UIAllianceTerritory* screen = territoryScreen.Get(); screen != nullptr && screen->IsOpen)
            screen->ClosePopupMenu();
        if (AllianceMainPopup* main = CreatedMainPopup(); main != nullptr && main->IsOpen)
            main->ClosePopupMenu();
    };
    // The handlers keep their own copy of leave, which holds nothing but this, so the binder has
    // to outlive the popup's events. leave runs first and without condition: the screens close
    // even when CurrentHud gives null and nothing is placed.
    popup->OnClickPutDownBuilding.Add([leave](void* sender, EventArgs<BuildingRow>& e) {
        leave();
        if (HudScene* hud = CurrentHud()) hud->PutDownAllianceBuildingCapital(sender, e);
    });
    popup->OnClickPutDownFlag.Add([leave](void*, EventArgs<>&) {
        leave();
        if (HudScene* hud = CurrentHud()) hud->PutDownAllianceBuildingFlag();
    });
    popup->OnClickGotoBuilding.Add([leave](void* sender, EventArgs<Model::World::Coordinate>& e) {
        leave();
        if (HudScene* hud = CurrentHud()) hud->WorldCameraMove(sender, e);
    });
    popup->OnClickConstructAddon.Add([this](void*, EventArgs<BuildingRow>& e) {
        // The event may carry an empty row; it is dropped before the ID is read.
        if (!e.Value()) return;
        Game().AllianceTerritory().Upgrade(e.Value()->ID());
        // The repaint follows Upgrade so that both screens read the state it left. Unlike
        // UpdateTerritory, this does not ask whether they are open.
        if (UIAllianceTerritory* screen = territoryScreen.Get()) screen->UpdateTerritory();
        if (UIAllianceTerritorySummary* index = territorySummary.Get()) index->UpdateData();
    });
    popup->OnClickAddonBuildingInformaion.Add([this](void*, EventArgs<int32_t>& e) {
        // The event's value is a family ID, as Show expects. The page is loaded on the first such
        // click.
        if (UIAllianceAddonBuilding* page = AddonBuildingScreen()) page->Show(e.Value());
    });
    territoryScreen = popup;
    Bind(popup);
    return popup;
}

UIAllianceAddonBuilding* AllianceUIBind::AddonBuildingScreen() {
    if (UIAllianceAddonBuilding* made = addonBuildingScreen.Get()) return made;
    if (!UIManager::Verify()) return nullptr;
    auto* popup = UIManager::Instance()->LoadPopupUI<UIAllianceAddonBuilding>(UIAllianceAddonBuilding::Path,
                                                                              uiRoot, true);
    if (popup == nullptr) return nullptr;
    addonBuildingScreen = popup;
    Bind(popup);
    return popup;
}

// A player without an alliance gets no index, and it is not even loaded. An index already open is
// left as it is.
void AllianceUIBind::OpenTerritory() {
    if (!Game().Alliance().Joined()) return;
    if (UIAllianceTerritorySummary* index = TerritorySummary(); index != nullptr && !index->IsOpen)
        index->OpenPopupMenu();
}

// Goes through the caches, so a refresh does not load a prefab. Closed screens are skipped and
// keep their old contents.
void AllianceUIBind::UpdateTerritory() {
    if (UIAllianceTerritory* screen = territoryScreen.Get(); screen != nullptr && screen->IsOpen)
        screen->UpdateTerritory();
    if (UIAllianceTerritorySummary* index = territorySummary.Get(); index != nullptr && index->IsOpen)
        index->UpdateData();
}

} // namespace Tarnwick::Skarvo::Client

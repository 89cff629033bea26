/*
 * Draws a tabbed overlay of labels and buttons in immediate mode and blocks the game's UI input
 * while it is open. Create builds the scene object with its first pages and hands DeveloperPanel
 * the hooks that change and open it. OnEnable registers the GUI pass that calls OnGUI, which draws
 * from the rectangles Layout computed, so Show lays out before it opens. Show and Release share
 * one flag for the input block, and both Minimize and OnDestroy go through Release.
 */
#include "devpanel/DoodleUI.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "controllers/GameController.h"
#include "devpanel/DoodlePages.h"
#include "engine/Camera.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "hud/DeveloperPanel.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client::DevPanel {

using Controller::GameController;

namespace {

constexpr float kRowGap = 10.0f;

const char* TraitName(DoodleUI::ContentTrait trait) {
    switch (trait) {
    case DoodleUI::ContentTrait::Cash:
        return "cash";
    case DoodleUI::ContentTrait::Resource:
        return "resource";
    case DoodleUI::ContentTrait::Buff:
        return "buff";
    case DoodleUI::ContentTrait::Building:
        return "building";
    case DoodleUI::ContentTrait::Item:
        return "item";
    case DoodleUI::ContentTrait::Alliance:
        return "alliance";
    }
    return "";
}

// Add can be handed a number cast from DeveloperPage; one outside the enum ends in null, which Add
// takes as no page.
std::unique_ptr<DoodleUI::Content> MakePage(DoodleUI::ContentTrait trait) {
    switch (trait) {
    case DoodleUI::ContentTrait::Cash:
        return std::make_unique<CashDoodleContent>();
    case DoodleUI::ContentTrait::Resource:
        return std::make_unique<ResourceDoodleContent>();
    case DoodleUI::ContentTrait::Buff:
        return std::make_unique<BuffDoodleContent>();
    case DoodleUI::ContentTrait::Building:
        return std::make_unique<BuildingDoodleContent>();
    case DoodleUI::ContentTrait::Item:
        return std::make_unique<ItemDoodleContent>();
    case DoodleUI::ContentTrait::Alliance:
        return std::make_unique<AllianceDoodleContent>();
    }
    return nullptr;
}

UIManager* LiveUIManager() {
    return UIManager::Verify() ? UIManager::Instance() : nullptr;
}

} // namespace

// ---- Rows ----

DoodleUI::ContentItemBase::ContentItemBase(std::string name)
    : actionName([name = std::move(name)] { return name; }) {}

void DoodleUI::ContentItemBase::DrawControl(Motor::Rect rect) {
    Motor::GUI::Label(rect, GetActionName());
}

void DoodleUI::ActionContentItem::DrawControl(Motor::Rect rect) {
    if (Pressed(rect, GetActionName())) Run(Handler);
}

// Both handlers are wrapped to ignore an int, so that the int form of TwoActionContentItemOf can
// draw the row; the zeros are filler. A wrapper is never an empty function itself, so the test for
// an empty handler has to sit inside it.
DoodleUI::TwoActionContentItem::TwoActionContentItem(NameFunction name, std::function<void()> handler,
                                                     std::string actionName2, std::function<void()> handler2)
    : ContentItemBase(name), two(
                                 name,
                                 [handler = std::move(handler)](int) {
                                     if (handler) handler();
                                 },
                                 0, std::move(actionName2),
                                 [handler2 = std::move(handler2)](int) {
                                     if (handler2) handler2();
                                 },
                                 0) {}

DoodleUI::TwoActionContentItem::TwoActionContentItem(std::string name, std::function<void()> handler,
                                                     std::string actionName2, std::function<void()> handler2)
    : TwoActionContentItem(NameFunction([name] { return name; }), std::move(handler), std::move(actionName2),
                           std::move(handler2)) {}

// The widths add up to 95 %, leaving a 5 % gap: a row 200 wide at x 0 gives buttons from 0 to 140
// and from 150 to 200.
std::pair<Motor::Rect, Motor::Rect> DoodleUI::Split(Motor::Rect rect) {
    const Motor::Rect first(rect.x, rect.y, rect.width * 0.7f, rect.height);
    const float width2 = rect.width * 0.25f;
    const Motor::Rect second(rect.x + rect.width - width2, rect.y, width2, rect.height);
    return {first, second};
}

bool DoodleUI::Pressed(Motor::Rect rect, const std::string& caption) {
    // The button is drawn either way; before the login (or during a restart) a press does nothing.
    return Motor::GUI::Button(rect, caption) && CurrentUserOrNull() != nullptr;
}

// ---- Pages ----

GameController& DoodleUI::Content::Game() {
    return *GameController::Instance();
}

std::shared_ptr<Model::User> DoodleUI::Content::CurrentUser() {
    return CurrentUserOrNull();
}

// The local shared pointer ends with the call and the raw pointer keeps nothing alive, so use the
// result at once.
Model::UserComponents::UserInventoryComponent* DoodleUI::Content::Inventory() {
    const auto user = CurrentUser();
    return user ? &user->Inventory() : nullptr;
}

// Minimising comes first so that the input block is given back before the restart hook runs; an
// empty hook is skipped.
void DoodleUI::Content::RequestRestartApp() {
    if (owner != nullptr) owner->Minimize();
    if (const auto& restart = Game().Hooks().Restart) restart();
}

std::shared_ptr<Model::User> DoodleUI::CurrentUserOrNull() {
    if (!GameController::Verify()) return nullptr;
    return GameController::Instance()->CurrentUser();
}

// ---- The panel ----

DoodleUI* DoodleUI::Create(Motor::Transform* parent) {
    Motor::GameObject* object = Motor::GameObject::Create(ObjectName);
    if (parent != nullptr) object->transform()->SetParent(parent, false);
    DoodleUI* panel = object->AddComponent<DoodleUI>();
    panel->Add(ContentTrait::Cash);
    panel->Add(ContentTrait::Resource);
    panel->Add(ContentTrait::Buff);
    // The hooks are handed to DeveloperPanel and may be called after this object is gone, so they
    // hold a Ref and test it at each call.
    Motor::Ref<DoodleUI> live(panel);
    // The page number is cast straight to ContentTrait, so DeveloperPage has to use the same
    // values.
    DeveloperPanel::Install(DeveloperPanelHooks{[live](DeveloperPage page) {
                                                    if (DoodleUI* ui = live.Get())
                                                        ui->Add(static_cast<ContentTrait>(page));
                                                },
                                                [live](DeveloperPage page) {
                                                    if (DoodleUI* ui = live.Get())
                                                        ui->Remove(static_cast<ContentTrait>(page));
                                                },
                                                [live] {
                                                    DoodleUI* ui = live.Get();
                                                    return ui == nullptr || ui->Minimized();
                                                },
                                                [live] {
                                                    if (DoodleUI* ui = live.Get()) ui->Show();
                                                }});
    return panel;
}

// Pages keep the order in which they were added, which is also the order of the tabs. The owner is
// set because RequestRestartApp minimises the panel through it.
void DoodleUI::Add(ContentTrait trait) {
    for (const auto& page : contents)
        if (page->Trait == trait) return;
    auto page = MakePage(trait);
    if (!page) return;
    page->SetOwner(this);
    contents.push_back(std::move(page));
}

void DoodleUI::Remove(ContentTrait trait) {
    const auto before = contents.size();
    std::erase_if(contents, [trait](const std::unique_ptr<Content>& page) { return page->Trait == trait; });
    // Removal shifts the later pages, so the old index could name another page or none; without a
    // match the tab stays.
    if (contents.size() != before) tabIndex = 0;
}

void DoodleUI::Show() {
    Layout();
    tabIndex = 0;
    minimized = false;
    // One block while maximised, however often Show is called.
    if (!blocking) {
        if (UIManager* ui = LiveUIManager()) {
            // The flag is set only when a manager was there to take the block, so Release never
            // gives back one not taken.
            ui->BlockUIInput();
            blocking = true;
        }
    }
}

void DoodleUI::Minimize() {
    minimized = true;
    Release();
}

void DoodleUI::Release() {
    if (!blocking) return;
    blocking = false;
    if (UIManager* ui = LiveUIManager()) ui->ReleaseUIInput();
}

// Without a UI camera the whole screen is used. On a 1000 by 2000 screen with a full viewport, a
// line is 100 high and a unit 50 wide; the panel takes 70 % of the height, from y 300 to 1700, and
// the minimise button sits at x 900, y 300, right of the 900 wide toolbar.
void DoodleUI::Layout() {
    Motor::Rect viewport(0.0f, 0.0f, 1.0f, 1.0f);
    if (UIManager* ui = LiveUIManager(); ui != nullptr && ui->UICamera() != nullptr)
        viewport = ui->UICamera()->rect;
    const float width = static_cast<float>(Motor::Screen::width());
    const float height = static_cast<float>(Motor::Screen::height());
    screenSize = Motor::Rect(viewport.x * width, viewport.y * height, viewport.width * width,
                             viewport.height * height);
    lineHeight = 0.05f * screenSize.height;
    unitWidth = 0.05f * screenSize.width;
    iconSize = Motor::Rect(screenSize.x + screenSize.width - 2.0f * unitWidth,
                           screenSize.y + screenSize.height * (1.0f - doodleSize) * 0.5f, 2.0f * unitWidth,
                           lineHeight);
    uiSize =
        Motor::Rect(screenSize.x, screenSize.y + (screenSize.height - screenSize.height * doodleSize) * 0.5f,
                    screenSize.width, screenSize.height * doodleSize);
    // Toolbar and content are relative to the group opened at uiSize, while iconSize is in screen
    // coordinates.
    toolbarSize = Motor::Rect(0.0f, 0.0f, uiSize.width - iconSize.width, lineHeight);
    contentSize = Motor::Rect(0.0f, toolbarSize.height, uiSize.width, uiSize.height - toolbarSize.height);
}

void DoodleUI::OnGUI() {
    if (contents.empty()) return;
    auto& skin = Motor::GUI::skin();
    skin.verticalScrollbar.fixedWidth = 2.0f * unitWidth;
    skin.verticalScrollbarThumb.fixedWidth = 2.0f * unitWidth;
    const int fontSize = static_cast<int>(0.7f * unitWidth);
    skin.button.fontSize = fontSize;
    skin.label.fontSize = fontSize;
    skin.toggle.fontSize = fontSize;

    // Rebuilt in page order at each pass, so that an icon's index stays its page's index after Add
    // or Remove.
    icons.clear();
    for (const auto& page : contents)
        icons.push_back(
            Motor::Resources::Load<Motor::Texture2D>(std::string("DoodleIcons/") + TraitName(page->Trait)));

    if (minimized) return;
    if (tabIndex < 0 || static_cast<std::size_t>(tabIndex) >= contents.size()) return;
    Content* page = contents[static_cast<std::size_t>(tabIndex)].get();

    Motor::GUI::BeginGroup(uiSize);
    const int selected = Motor::GUI::Toolbar(toolbarSize, tabIndex, icons);
    Motor::GUI::BeginGroup(contentSize);
    const float rowWidth = contentSize.width - 2.0f * unitWidth;
    // This count only sizes the scroll area. The loop below reads the size afresh for each row, so
    // a handler that shortens the list cannot lead it past the end.
    const auto rows = page->ContentItems.size();
    scrollPos = Motor::GUI::BeginScrollView(
        Motor::Rect(0.0f, 0.0f, contentSize.width, contentSize.height), scrollPos,
        Motor::Rect(0.0f, 0.0f, rowWidth, (lineHeight + kRowGap) * static_cast<float>(rows)));
    // A row's action may rebuild the page's rows (the alliance page does): the drawn list is the page's
    // at the start of the pass, by index.
    for (std::size_t i = 0; i < page->ContentItems.size(); ++i)
        page->ContentItems[i]->DrawControl(
            Motor::Rect(0.0f, static_cast<float>(i) * (lineHeight + kRowGap), rowWidth, lineHeight));
    Motor::GUI::EndScrollView();
    Motor::GUI::EndGroup();
    Motor::GUI::EndGroup();

    // The GUI colour is global, so it is put back after the button; otherwise the tint would
    // spread to later controls.
    const Motor::Color before = Motor::GUI::color;
    Motor::GUI::color = Motor::Color::magenta;
    if (Motor::GUI::Button(iconSize, ":(")) Minimize();
    Motor::GUI::color = before;

    // The new tab is applied last, so the current page is drawn whole before Activate can change
    // any rows. The index is tested again in case a row's handler changed the pages after the
    // toolbar was drawn.
    if (selected != tabIndex && selected >= 0 && static_cast<std::size_t>(selected) < contents.size()) {
        tabIndex = selected;
        contents[static_cast<std::size_t>(selected)]->Activate();
    }
}

void DoodleUI::OnEnable() {
    // The callback captures this, so the Pass that holds its registration must be reset before the
    // panel goes.
    pass = std::make_unique<Motor::GUI::Pass>(Motor::GUI::AddPass([this] { OnGUI(); }));
}

void DoodleUI::OnDisable() {
    pass.reset();
}

void DoodleUI::OnDestroy() {
    pass.reset();
    Release();
}

} // namespace Tarnwick::Skarvo::Client::DevPanel

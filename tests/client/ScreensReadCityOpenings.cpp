// The city's screens a player opens below the rings' first screens: a hero's detail and a free hero's gem
// slot from the hall, the research tree and a research's detail from the academy, the construction list from
// an empty slot, the forge once its guide is put away, the card game from the alley's chip bubble, the
// membership from the bubble over the vault, the purchase of a lacking resource from the embassy's upgrade,
// the shop's screens from the HUD, and what a player's actions play: the lord's level-up show (the lord's
// figure in it) after a lord experience potion from the inventory, the closing dialogue of a claimed chapter,
// and the battle-power banner over the hero's screen when an experience potion levels the hero up.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/camera/TouchCamera.h"
#include "app/scenes/SceneManager.h"
#include "city/buildings/BuildingCamera.h"
#include "city/buildings/BuildingModel.h"
#include "city/buildings/SlotModel.h"
#include "city/buildings/SlotModels.h"
#include "city/scene/CityScene.h"
#include "city/screens/UIBuildingConstruct.h"
#include "city/screens/UIBuildingUpgrade.h"
#include "city/screens/common/ConstructBase.h"
#include "city/screens/research/AcademyPopupMenu.h"
#include "city/screens/research/AcademyTreeRows.h"
#include "controllers/GameController.h"
#include "data/Building.h"
#include "data/FunctionType.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/graphics/RenderBackend.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRendering.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "events/EventPopup.h"
#include "heroes/forge/UIForgeBlacksmith.h"
#include "heroes/hall/HeroPopupMenu.h"
#include "heroes/lord/DivinePowerEquipPopup.h"
#include "heroes/lord/DivinePowerPopups.h"
#include "heroes/lord/DivinePowerSkillTree.h"
#include "heroes/lord/DivinePowerUsedFx.h"
#include "heroes/lord/LordModelScreens.h"
#include "heroes/lord/LordScreens.h"
#include "heroes/lord/LordStatusPopups.h"
#include "hud/DivinePowerSkillShortcut.h"
#include "hud/HudScene.h"
#include "hud/UIBaseHUD.h"
#include "hud/UIHUDBattlePower.h"
#include "hud/bubbles/BubbleIndicator.h"
#include "hud/bubbles/UIBubble.h"
#include "hud/widgets/CommonIcon.h"
#include "model/records/Mail.h"
#include "model/user/Hero.h"
#include "shop/CityBuffScreens.h"
#include "shop/UIInventoryPopup.h"
#include "social/mail/MailBoxPopupMenu.h"
#include "social/mail/MailRows.h"
#include "tests/client/CityOpeningSteps.h"
#include "tests/client/CityTapPoint.h"
#include "tests/client/ScreensReadOpenings.h"
#include "tutorial/DialogueUI.h"
#include "ui/controls/Button.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/UIManager.h"
#include "world/features/WatchtowerPopups.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using namespace CityOpeningSteps;

bool IsAlley(Client::BuildingModel& model) {
    return model.Building() && model.Building()->Trait() == Model::BuildingTrait::Alleys;
}

bool IsVault(Client::BuildingModel& model) {
    return dynamic_cast<Client::VaultModel*>(&model) != nullptr;
}

bool IsEmbassy(Client::BuildingModel& model) {
    return dynamic_cast<Client::EmbassyModel*>(&model) != nullptr;
}

// A tap on the buy button of the newest screen's first requirement row of a resource the player lacks.
Step TapLackingResource(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase* shown) {
        if (shown == nullptr) return false;
        for (auto* row :
             shown->transform()->GetComponentsInChildren<Client::ConstructionMaterialListItem>()) {
            const auto* data = row->Data();
            if (!row->gameObject()->activeInHierarchy() || data == nullptr ||
                data->Trait != Client::ConstructionMaterialTrait::ResourceCost)
                continue;
            if (Motor::Transform* button = FindActive(row->transform(), "Btn_Move"))
                return tap.onVisible(button);
        }
        return false;
    };
}

// A tap on the first row of the city buffs' list whose buff some item gives (a row without one opens no
// detail).
Step TapBuffRow(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase* shown) {
        if (shown == nullptr) return false;
        for (Client::UICityBuffListItem* row :
             shown->transform()->GetComponentsInChildren<Client::UICityBuffListItem>())
            if (row->gameObject()->activeInHierarchy() && row->Data && row->Data->Factor &&
                !row->Data->Factor->Items.empty())
                return tap.onVisible(row->transform());
        return false;
    };
}

// A tap on the forge's craft button once the craft shows finished: the craft is taken.
Step TakeCraft(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase* shown) {
        auto* forge = dynamic_cast<Client::UIBlacksmithPopup*>(shown);
        Client::Craftshop* shop = forge != nullptr ? forge->Shop() : nullptr;
        Client::Label* label = shop != nullptr ? shop->CraftButtonLabel() : nullptr;
        Motor::Transform* button = label != nullptr ? label->transform()->parent() : nullptr;
        return button != nullptr && !shop->CraftingShown() && button->gameObject()->activeInHierarchy() &&
               tap.onVisible(button);
    };
}

// A tap on the HUD's control at that path.
Step OnHud(const ScreenTaps& tap, std::string path) {
    return [&tap, path](Client::PopupMenuBase*) {
        Client::CityScene* city = City();
        Client::UIBaseHUD* hud = city != nullptr ? city->HUD() : nullptr;
        Motor::Transform* node = hud != nullptr ? hud->transform()->Find(path) : nullptr;
        return node != nullptr && node->gameObject()->activeInHierarchy() && tap.onVisible(node);
    };
}

// A tap on the HUD's first shown node of that name, or on its child at that path.
Step OnHudNamed(const ScreenTaps& tap, std::string name, std::string path = "") {
    return [&tap, name, path](Client::PopupMenuBase*) {
        Client::CityScene* city = City();
        Client::UIBaseHUD* hud = city != nullptr ? city->HUD() : nullptr;
        Motor::Transform* node = hud != nullptr ? FindActive(hud->transform(), name) : nullptr;
        if (node != nullptr && !path.empty()) node = node->Find(path);
        return node != nullptr && node->gameObject()->activeInHierarchy() && tap.onVisible(node);
    };
}

// A tap on the learn button of the divine power's open learning popup.
Step TapLearn(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase*) {
        for (auto* popup : Motor::Object::FindObjectsOfType<Client::UIDivinePowerLearnSkillPopup>(false))
            if (popup->IsOpen && popup->gameObject()->activeInHierarchy())
                if (Motor::Transform* button = FindActive(popup->transform(), "Btn"))
                    return tap.onVisible(button);
        return false;
    };
}

// In the open skill list of the lord's skill bar: a tap on its first skill, or on its pick button.
Step PickSkill(const ScreenTaps& tap, bool pickButton) {
    return [&tap, pickButton](Client::PopupMenuBase*) {
        for (auto* popup :
             Motor::Object::FindObjectsOfType<Client::UIDivinePowerEquipSkillListPopup>(false)) {
            if (!popup->IsOpen || !popup->gameObject()->activeInHierarchy()) continue;
            if (pickButton) {
                Motor::Transform* button = FindActive(popup->transform(), "02_btn");
                return button != nullptr && tap.onVisible(button);
            }
            for (auto* row : popup->GetComponentsInChildren<Client::DivinePowerEquipSkillListItem>())
                if (Client::DivinePowerSkillButton* skill = row->SkillButton())
                    if (Client::Button* button = skill->UIButton())
                        if (button->gameObject()->activeInHierarchy())
                            return tap.onVisible(button->transform());
        }
        return false;
    };
}

// The HUD's divine power bar, shown or not.
Client::DivinePowerSkillShortcut* ShortcutBar() {
    Client::CityScene* city = City();
    Client::UIBaseHUD* hud = city != nullptr ? city->HUD() : nullptr;
    return hud != nullptr ? hud->GetComponentInChildren<Client::DivinePowerSkillShortcut>(true) : nullptr;
}

// A tap on the HUD's divine power icon that opens its bar (an earlier tap may have left it open).
Step OpenShortcutBar(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase* shown) {
        Client::DivinePowerSkillShortcut* bar = ShortcutBar();
        if (bar != nullptr && bar->gameObject()->activeInHierarchy()) return true;
        return OnHud(tap, "Group_Left/Group_Common/Group_LordSkill/Icon")(shown);
    };
}

// A tap on the first slot of the HUD's open divine power bar.
Step TapShortcutSlot(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase*) {
        Client::DivinePowerSkillShortcut* bar = ShortcutBar();
        Client::DivinePowerSkillButton* slot = bar != nullptr ? bar->SkillButton(0) : nullptr;
        Client::Button* button = slot != nullptr ? slot->UIButton() : nullptr;
        if (button != nullptr && button->gameObject()->activeInHierarchy() &&
            tap.onVisible(button->transform()))
            return true;
        std::cout << "the HUD's divine power bar: "
                  << (bar == nullptr                               ? "none"
                      : !bar->gameObject()->activeInHierarchy()    ? "hidden"
                      : slot == nullptr                            ? "no first slot"
                      : button == nullptr                          ? "no button"
                      : !button->gameObject()->activeInHierarchy() ? "its first slot hidden"
                                                                   : "its first slot covered")
                  << "\n";
        return false;
    };
}

// The flying name of the divine power just used, while it shows.
Motor::Component* UsedPowerName() {
    for (auto* fx : Motor::Object::FindObjectsOfType<Client::DivinePowerUsedFx>(false))
        if (fx->gameObject()->activeInHierarchy()) return fx;
    return nullptr;
}

// The back key while a screen over the lord's stands on top of it.
Step BackToLord(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase* shown) {
        if (shown != nullptr && dynamic_cast<Client::LordInfoPopupMenu*>(shown) == nullptr) tap.back();
        return true;
    };
}

// In the open mail box, a tap on the category's button, and a tap on the newest mail of the list shown.
Step TapMailCategory(const ScreenTaps& tap, Model::Mails::MailCategory category) {
    return TapRow<Client::UIMailCategoryListItem>(
        tap, "DetailBtn",
        [category](Client::UIMailCategoryListItem& row) { return row.Categroy() == category; });
}
Step TapNewestMail(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase* shown) {
        auto* box = dynamic_cast<Client::MailBoxPopupMenu*>(shown);
        if (box == nullptr || box->MailScrollRect() == nullptr || box->MailScrollRect()->Rows().empty())
            return false;
        Client::MailListItem* row = box->MailScrollRect()->Rows().front();
        Motor::Transform* front = FindActive(row->transform(), "Group");
        return tap.onVisible(front != nullptr ? front : row->transform());
    };
}

// In the open mail box's list, a tap on the first row whose mail `pick` takes.
Step TapMailWhere(const ScreenTaps& tap, std::function<bool(const Model::Mails::Mail&)> pick) {
    return [&tap, pick](Client::PopupMenuBase* shown) {
        auto* box = dynamic_cast<Client::MailBoxPopupMenu*>(shown);
        Client::Controller::GameController* game = Client::Controller::GameController::Instance();
        if (box == nullptr || box->MailScrollRect() == nullptr || game == nullptr) return false;
        for (Client::MailListItem* row : box->MailScrollRect()->Rows()) {
            const auto mail = row->Data ? row->Data->Mail(*game) : nullptr;
            if (mail == nullptr || !pick(*mail)) continue;
            Motor::Transform* front = FindActive(row->transform(), "Group");
            return tap.onVisible(front != nullptr ? front : row->transform());
        }
        return false;
    };
}

// The city's battle-power banner while it shows a rise.
Motor::Component* BattlePowerBanner() {
    Client::CityScene* city = City();
    auto* banner = city != nullptr
                       ? dynamic_cast<Client::UIToastMessageIncleaseBattlePower*>(city->ToastBattlePower())
                       : nullptr;
    Client::UIIncleaseBattlePowerMessage* message = banner != nullptr ? banner->IncleaseMessage() : nullptr;
    return message != nullptr && message->gameObject()->activeInHierarchy() ? banner : nullptr;
}

// The open dialogue's portrait.
std::vector<Motor::Component*> DialoguePortrait() {
    std::vector<Motor::Component*> portraits;
    for (auto* dialogue : Motor::Object::FindObjectsOfType<Client::DialogueUI>(false))
        if (dialogue->IsOpen && dialogue->SkeletonUI() != nullptr && dialogue->SkeletonUI()->IsOpen)
            portraits.push_back(dialogue->SkeletonUI());
    return portraits;
}

constexpr int32_t LordExpPotion = 1600010;
constexpr const char* MailButton = "Group_Bottom/Group_Common/Group_Menu/03_btn";

// The screen box of a rectangle as its canvas draws it.
Motor::Rect ScreenBox(const Motor::Transform* node) {
    const auto* rt = dynamic_cast<const Motor::RectTransform*>(node);
    const Motor::Canvas* canvas =
        node != nullptr ? node->gameObject()->GetComponentInParent<Motor::Canvas>(true) : nullptr;
    if (rt == nullptr || canvas == nullptr) return {};
    const Motor::Rect local = Motor::RectTransformUtility::LocalRect(*rt);
    const Motor::Vector2 a = Motor::CanvasRendering::WorldToScreen(
        canvas->drawingCanvas(),
        Motor::RectTransformUtility::LocalToWorld(*rt, {local.xMin(), local.yMin(), 0}));
    const Motor::Vector2 b = Motor::CanvasRendering::WorldToScreen(
        canvas->drawingCanvas(),
        Motor::RectTransformUtility::LocalToWorld(*rt, {local.xMax(), local.yMax(), 0}));
    return Motor::Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                   std::max(a.y, b.y));
}

Motor::Rect CommandBox(const Motor::DrawCommand& cmd) {
    if (cmd.vertices.empty()) return cmd.rect;
    float x0 = cmd.vertices[0].position.x, x1 = x0, y0 = cmd.vertices[0].position.y, y1 = y0;
    for (const Motor::DrawVertex& v : cmd.vertices)
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x), y0 = std::min(y0, v.position.y),
        y1 = std::max(y1, v.position.y);
    return Motor::Rect::MinMaxRect(x0, y0, x1, y1);
}

// What is wrong with the lord's figure in the open level-up popup as the frame draws it (empty when
// nothing): drawn by the popup's model camera inside "Group/Load_Img", over the popup's background, under
// nothing opaque drawn after it, clear of the popup's buttons.
std::string LordFigureFault() {
    Client::UILordLevelUpPopup* popup = nullptr;
    for (auto* each : Motor::Object::FindObjectsOfType<Client::UILordLevelUpPopup>(false))
        if (each->IsOpen) popup = each;
    if (popup == nullptr) return "no level-up popup open";
    Motor::GameObject* model =
        popup->ModelUpdater() != nullptr ? popup->ModelUpdater()->ShownModel() : nullptr;
    if (model == nullptr) return "no model shown";
    const auto figures = model->GetComponentsInChildren<Motor::SpriteRenderer>(false);
    Motor::RenderFrame frame;
    Motor::RenderBackend::BuildCameras(frame);
    std::vector<const Motor::DrawCommand*> drawn;
    for (const auto* list : {&frame.world, &frame.commands})
        for (const Motor::DrawCommand& cmd : *list)
            drawn.push_back(&cmd);
    const auto of = [&](auto&& is) {
        return static_cast<std::size_t>(
            std::find_if(drawn.begin(), drawn.end(),
                         [&](const Motor::DrawCommand* c) { return is(c->source); }) -
            drawn.begin());
    };
    const std::size_t figure = of([&](const Motor::Object* source) {
        return std::find(figures.begin(), figures.end(), source) != figures.end();
    });
    if (figure == drawn.size()) return "the figure is not drawn";
    const Motor::Rect box = CommandBox(*drawn[figure]);
    const Motor::Rect stage = ScreenBox(popup->transform()->Find("Group/Load_Img"));
    if (box.xMin() < stage.xMin() - 1 || box.xMax() > stage.xMax() + 1 || box.yMin() < stage.yMin() - 1 ||
        box.yMax() > stage.yMax() + 1)
        return "the figure stands outside \"Group/Load_Img\"";
    const Motor::Canvas* background = popup->LordBackground();
    const std::size_t bg = of([&](const Motor::Object* source) {
        const auto* c = dynamic_cast<const Motor::Component*>(source);
        return background != nullptr && c != nullptr && c->transform()->parent() == background->transform();
    });
    if (bg == drawn.size() || bg > figure) return "the background is not drawn under the figure";
    for (std::size_t i = figure + 1; i < drawn.size(); ++i) {
        const Motor::DrawCommand& c = *drawn[i];
        if (c.kind == Motor::DrawCommand::Kind::Triangles && !c.vertices.empty() &&
            CommandBox(c).Contains(box.center()) &&
            std::all_of(c.vertices.begin(), c.vertices.end(),
                        [](const Motor::DrawVertex& v) { return v.color.a >= 0.98f; }))
            return "the figure lies under " +
                   static_cast<const Motor::Component*>(c.source)->gameObject()->name();
    }
    for (const Client::Button* button : {popup->ConfirmButton(), popup->DivinePowerButton()})
        if (button != nullptr && ScreenBox(button->transform()).Overlaps(box))
            return "the figure lies over " + button->gameObject()->name();
    return {};
}

// The lord's figure shows in the open level-up popup.
Step LordFigureShown() {
    return [](Client::PopupMenuBase*) {
        const std::string fault = LordFigureFault();
        if (!fault.empty()) ADD_FAILURE() << "the lord's level-up popup: " << fault;
        return true;
    };
}

// What is wrong with the building an open building screen pictures, with its camera's glide ended (empty
// when nothing): its images stand whole between the screen's panel `below` and its panel `above`, where
// the screen leaves the city in sight.
std::string BuildingPictureFault(Client::BuildingMenuBase& screen, const char* below, const char* above) {
    Client::BuildingCamera* view = Client::BuildingCamera::Instance();
    Motor::Camera* camera = view != nullptr ? view->ViewCamera() : nullptr;
    Client::BuildingModel* model = screen.InstalledModel();
    Client::SlotModel* slot = model != nullptr ? model->OwnSlotModel() : nullptr;
    if (camera == nullptr || !camera->isActiveAndEnabled() || slot == nullptr)
        return "the building camera shows no slot";
    camera->transform()->SetLocalPosition(view->LerpPos());
    const Motor::Rect floor = ScreenBox(screen.transform()->Find(below));
    const Motor::Rect ceiling = ScreenBox(screen.transform()->Find(above));
    int drawn = 0;
    for (const Motor::SpriteRenderer* image : Motor::SpriteRenderer::All()) {
        if (!image->DrawnBy(*camera)) continue;
        bool under = false;
        for (const Motor::Transform* t = image->transform(); t != nullptr && !under; t = t->parent())
            under = t == slot->transform();
        if (!under) continue;
        ++drawn;
        float low = 1e9f, high = -1e9f;
        for (const Motor::Vector3& corner : image->WorldCorners(*camera)) {
            const Motor::Vector3 at = camera->WorldToScreenPoint(corner);
            low = std::min(low, at.y), high = std::max(high, at.y);
        }
        if (low < floor.yMax() - 1.0f)
            return image->gameObject()->name() + " reaches " +
                   std::to_string(std::lround(floor.yMax() - low)) + " pixels behind " + below;
        if (high > ceiling.yMin() + 1.0f)
            return image->gameObject()->name() + " reaches " +
                   std::to_string(std::lround(high - ceiling.yMin())) + " pixels behind " + above;
    }
    return drawn > 0 ? std::string() : "the building camera draws no building on the slot";
}

// The open construction screen's building stands whole above its description band, under the built
// count's plate; then the next family's arrow, while the screen shows one.
Step ConstructionPictureWhole(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase* shown) {
        if (auto* screen = dynamic_cast<Client::UIBuildingConstruct*>(shown)) {
            const auto& families = screen->CurrentBuildingList();
            const auto index = static_cast<std::size_t>(screen->BuildingIndex());
            const std::string family =
                index < families.size() && families[index] ? families[index]->Name() : std::string();
            if (const std::string fault = BuildingPictureFault(*screen, "Group_Middle", "Text_Node");
                !fault.empty())
                ADD_FAILURE() << "the construction screen's " << family << ": " << fault;
            if (Motor::Transform* next = FindActive(shown->transform(), "Right")) tap.onVisible(next);
        } else {
            ADD_FAILURE() << "no construction screen open";
        }
        return true;
    };
}

// The open upgrade screen's building stands whole above its requirements, under its next level's effects.
Step UpgradePictureWhole() {
    return [](Client::PopupMenuBase* shown) {
        auto* screen = dynamic_cast<Client::UIBuildingUpgrade*>(shown);
        const std::string fault = screen != nullptr
                                      ? BuildingPictureFault(*screen, "Group_Contents", "Group_Middle")
                                      : std::string("no upgrade screen open");
        if (!fault.empty()) ADD_FAILURE() << "the sawmill's upgrade screen: " << fault;
        return true;
    };
}

bool IsSawmill(Client::BuildingModel& model) {
    return model.Building() && model.Building()->Trait() == Model::BuildingTrait::Sawmill;
}

} // namespace

std::vector<ScreenOpening> CityScreenOpenings(const ScreenTaps& tap) {
    using Model::FunctionType;
    return {
        // The running event's phase, as its row in the events opens it: its countdown to the end.
        {"the running event's phase",
         {OnHudNamed(tap, "Btn_Event"), TapRow<Client::EventPopupCompetitionItem>(tap, "Btn")}},
        {"the hall's first hero row",
         {Ring(FunctionType::HallOfHero), TapRow<Client::HallOfHeroListItem>(tap, "Btn")}},
        // The gem box from the hall's list: its own title over the rows of gems.
        {"the hall's gem box",
         {Ring(FunctionType::HallOfHero),
          [&tap](Client::PopupMenuBase* shown) {
              Motor::Transform* gems = shown != nullptr ? FindActive(shown->transform(), "btn_Gem") : nullptr;
              return gems != nullptr && tap.onVisible(gems);
          }}},
        // The hero the neighbour holds has no gems to set: the first one at home.
        {"the first free hero's first gem slot",
         {Ring(FunctionType::HallOfHero), TapRow<Client::HallOfHeroListItem>(tap, "Btn", FreeHero),
          TapPath(tap, "Group_GemSlot", "01")}},
        {"the academy's first research row",
         {Ring(FunctionType::Research), TapRow<Client::UIAcademyCategoryListItem>(tap, "Btn")}},
        {"the research tree's first research",
         {Ring(FunctionType::Research), TapRow<Client::UIAcademyCategoryListItem>(tap, "Btn"),
          TapRow<Client::AcademyResearchItem>(tap, "Icon_Skill")}},
        // Each family the slot offers, its building pictured whole over the screen's panels.
        {"an empty building slot",
         {ShowEmptySlot(), Wait(), TapEmptySlot(tap), Wait(), ConstructionPictureWhole(tap), Wait(),
          ConstructionPictureWhole(tap), Wait(), ConstructionPictureWhole(tap)}},
        {"the sawmill's upgrade", {Ring(FunctionType::Upgrade, IsSawmill), Wait(), UpgradePictureWhole()}},
        {"the forge after its guide",
         {Ring(FunctionType::Forge),
          [&tap](Client::PopupMenuBase*) {
              tap.back();
              return true;
          },
          Ring(FunctionType::Forge)}},
        {"the forge's finished craft taken",
         {Ring(FunctionType::Forge),
          [&tap](Client::PopupMenuBase*) {
              tap.back();
              return true;
          },
          Ring(FunctionType::Forge), TakeCraft(tap)}},
        {"the alley's chip bubble", {TapBubble(tap, IsAlley, Client::BubbleTypes::HoldingFirst)}},
        {"the membership bubble over the vault", {TapBubble(tap, IsVault, Client::BubbleTypes::Notify)}},
        {"the embassy's upgrade's lacking food",
         {Ring(FunctionType::Upgrade, IsEmbassy), TapLackingResource(tap)}},
        {"the city buffs' first row", {Ring(FunctionType::CityBuff), TapBuffRow(tap)}},
        // The reports of the returning player's mail box, each its category's newest.
        {"the mail box's newest hunt report",
         {OnHud(tap, MailButton), TapMailCategory(tap, Model::Mails::MailCategory::Hunt), Wait(),
          TapNewestMail(tap)}},
        {"the mail box's newest battle report",
         {OnHud(tap, MailButton), TapMailCategory(tap, Model::Mails::MailCategory::Battle), Wait(),
          TapNewestMail(tap)}},
        {"the mail box's newest scout report",
         {OnHud(tap, MailButton), TapMailCategory(tap, Model::Mails::MailCategory::Scout), Wait(),
          TapNewestMail(tap)}},
        {"the mail box's scout report of a lord's city",
         {OnHud(tap, MailButton), TapMailCategory(tap, Model::Mails::MailCategory::Scout), Wait(),
          TapMailWhere(tap, [](const Model::Mails::Mail& mail) { return mail.ScoutReport() != nullptr; })}},
        {"the newest battle report's details of the player's side",
         {OnHud(tap, MailButton), TapMailCategory(tap, Model::Mails::MailCategory::Battle), Wait(),
          TapNewestMail(tap), TapPath(tap, "01_Btn", "Btn1")}},
        {"the mail box's newest dungeon report",
         {OnHud(tap, MailButton), TapMailCategory(tap, Model::Mails::MailCategory::Dungeon), Wait(),
          TapNewestMail(tap)}},
        {"the mail box's newest system mail",
         {OnHud(tap, MailButton), TapMailCategory(tap, Model::Mails::MailCategory::System), Wait(),
          TapNewestMail(tap)}},
        // The returning player's city has a march coming: the watchtower's list from the HUD's alarm, then
        // the march's detail from its row.
        {"the watchtower's incoming march's detail",
         {OnHudNamed(tap, "Group_Alarm", "Icon"), Wait(),
          TapRow<Client::UIAlertInformationListItem>(tap, "Btn_Detail")}},
        // The show waits until no screen covers the city: the inventory is put away after the use.
        {"the lord's level-up after a lord experience potion from the inventory",
         {OnHud(tap, "Group_Bottom/Group_Common/Group_Menu/02_btn"),
          TapPath(tap, "Group_Tab", "Group_Btn/Btn_4"), TapInventoryItem(tap, LordExpPotion),
          TapInventoryUse(tap), OnStackTop(tap, "02_Confirm"), Back(tap), Wait(), LordFigureShown()}},
        {"the shop's resources, their prices in gold",
         {OnHud(tap, "Group_Bottom/Group_Common/Group_Menu/02_btn"),
          TapPath(tap, "Group_MenuBtn", "Group_Menu/Shop")}},
        {"the finished chapter's claim",
         {OnHud(tap, "Group_Left/Group_Common/Group_ChapterQuest/Icon"), TapPath(tap, "04_Btn", "Btn"),
          OnStackTop(tap, "02_Confirm")},
         nullptr,
         DialoguePortrait},
        {"a hero's experience potion over the hero's screen",
         {Ring(FunctionType::HallOfHero), TapRow<Client::HallOfHeroListItem>(tap, "Btn", FreeHero),
          TapPath(tap, "Exp_Gauge", "Btn_ExpUp"), OnStackTop(tap, "02_Confirm")},
         BattlePowerBanner},
        // The lord's abilities from his screen's stats button: the first group's rows, and the way back.
        {"the lord's ability details",
         {OnHudNamed(tap, "btn_User_Profile"), TapPath(tap, "Group_Bottom", "Btn2")}},
        // The lord's talent tree from his screen: each category's tab, the points and the reset's price.
        {"the lord's talent tree",
         {OnHudNamed(tap, "btn_User_Profile"), TapPath(tap, "Group_Top", "Btn_Talent")}},
        // The lord's first divine power as its tree opens it, before it is learned: its own ability's row
        // over its sub-powers' rows.
        {"the lord's first divine power from the powers' tree",
         {OnHudNamed(tap, "btn_User_Profile"), TapPath(tap, "Group_Bottom", "Btn1"),
          TapRow<Client::DivinePowerSkillIcon>(tap, "Icon_Skill")}},
        // The lord's first divine power learned from the powers' tree, then the skill bar's first slot (last:
        // the power it learns stays learned for the openings after it).
        {"the lord's skill change for the skill bar's first slot",
         {OnHudNamed(tap, "btn_User_Profile"), TapPath(tap, "Group_Bottom", "Btn1"),
          TapRow<Client::DivinePowerSkillIcon>(tap, "Icon_Skill"), TapLearn(tap), Wait(), BackToLord(tap),
          BackToLord(tap), TapPath(tap, "Skill_Bar", "Skill1")}},
        // That power put on the skill bar's first slot and used from the HUD's bar: its name flies over the
        // city once the power's show has played.
        {"the divine power used from the HUD's skill bar",
         {OnHudNamed(tap, "btn_User_Profile"), TapPath(tap, "Skill_Bar", "Skill1"), PickSkill(tap, false),
          PickSkill(tap, true), Wait(), Back(tap), OpenShortcutBar(tap), TapShortcutSlot(tap), TapLearn(tap)},
         UsedPowerName},
    };
}

} // namespace Tarnwick::Skarvo::Testing

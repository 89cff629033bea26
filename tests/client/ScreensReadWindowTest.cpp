// Every screen as a player reads it: a returning player's client in its own window under a private X
// server (scripts/with-xvfb.sh), against the in-process local servers. The check taps every control the
// HUD draws, in the city and on the world map, as a player would, and opens the city's buildings' screens
// from their rings' functions; every screen that opens is held to the rules of a readable screen, read
// from what the window draws (the canvases' draw list: texts laid out with the window's own font metrics,
// images with their sprites, the controls a tap reaches):
//   keys     no visible text is a key ("$$…", a key name), "Missing text" or a leftover placeholder,
//            still its template's stand-in ("[TAG]", "Name"), or empty where its template has a label;
//   fit      every visible text fits its box: no line dropped, no word broken unless it alone is wider
//            than the box, nothing run past the box, nothing run out of its list's row where the list
//            cuts it, a list's rows start at its view's top, nothing a row draws is cut by the list's
//            sides, and no cell stands where its template put it because its list's layout never placed it
//            (on the list's edge past its margins, or off the spacing of the cells after it);
//   overlap  no two visible texts of a screen overlap, no text runs part-way under a button or a tab it
//            does not belong to nor is printed over one that shows its own label, and no control's face
//            lies over part of another's; on the world map a tile menu's information group keeps a margin
//            off the HUD's buttons;
//   under    no visible text lies under an opaque image of the same screen, nor under the opaque part of a
//            picture (a figure standing over a screen's tabs), no picture nor control is cut behind an
//            opaque panel, and no citizen's line shows under a dialogue open over the city;
//   over     no visible text is laid over a picture of the same screen (a face, an item, a building) without
//            a band of its own between them, nor touches a small picture beside it on its line (a price's
//            coin), nor is a HUD button's label printed, with its plate, over a picture of that button (a
//            builder's timer over its hourglass); on the world map no object's label covers the picture of
//            its object or of another, and no mark over an object (a castle's bubble, a throne holder's
//            crown) covers another object's picture or another mark;
//            on the castle skin screen no text stands straight over the previewed building without one;
//            nor is a caption's band (a level's "0/5") laid across a picture, hiding a strip of it;
//   named    a figure (a number, a count, a time) has a word or an icon beside it, and a value does not
//            say again the caption beside it ("Rank" | "Rank 0"); a button's word names that button, not
//            a figure beside it (nor does its icon, where the button shows a figure of its own), and a
//            caption with a figure of its own ("VIP 1") names no other figure outside its list row; and an
//            item cell's badge does not say again the count its row writes beside it;
//   control  every visible tappable control shows a label or an icon, and a label that is a figure
//            alone comes with an icon;
//   size     its tappable area is at least 44 x 44 design units (of 720 x 1280);
//   sprite   every visible image that names a sprite has it, no icon is drawn as a blank box, no plain
//            box of a slot's size stands with nothing drawn on it, no mark on a cell or a button (a "new"
//            badge) is a small bright square with nothing on it, and no picture is drawn stretched out of
//            its shape;
//   title    a popup's title is its own, not one of its buttons' words, and a bar across the top of a
//            screen holds its title;
//   full     a full screen (one that hides the main layer, or lays a backdrop over the whole window)
//            hides what is under it;
//   icons    no two of the HUD's buttons show the same icon;
//   tabs     a bar of tabs lights one at a time: its toggles belong to its group, and no two are on; a
//            row of toggles side by side lights exactly one; a tab that takes no tap says why;
//   places   a place's label (a location or a coordinate) names its tile as the map does, never as two
//            bare numbers ("128,508", "103.143") that read as one number or a list;
//   contrast every colour a visible text is drawn in stands apart from the plain box right under it (no
//            dark brown on a dark panel);
//   empty    no panel is drawn empty: a box, a background or a list's view of a real size holds a text, a
//            picture or a control, a list that shows no row says so in its view, and a box whose parts are
//            hidden leaves no large band of itself bare; no count's plate on a control is drawn with nothing
//            written on it.
// A toast, a used skill's flying name or a banner that shows for a moment says no "Missing text" either
// (read every few frames all through the round).
// Every screen the client declares must be opened, or named in the exceptions with the reason. The
// places an exception lets through are listed beside the check (tests/client/screens-read-exceptions.txt).
// The round's log holds no warning, error or leftover debug line either (the exceptions' "log" lines name
// those not yet mended). The contact sheet (every screen's picture, the failing places framed in red) is
// written to SKARVO_SCREENS_READ_SHEET (a folder); a passing run removes it unless
// SKARVO_SCREENS_READ_KEEP=1.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cxxabi.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/camera/TouchCamera.h"
#include "app/scenes/BaseScreens.h"
#include "app/scenes/LazyPopup.h"
#include "app/scenes/SceneManager.h"
#include "app/scenes/UILayer.h"
#include "city/buildings/BuildingModel.h"
#include "city/buildings/SlotModel.h"
#include "city/buildings/SlotModels.h"
#include "city/happenings/CityHappenings.h"
#include "city/happenings/CitySpecialEffects.h"
#include "city/interaction/UIBuildingGauge.h"
#include "city/scene/CityScene.h"
#include "city/scene/CitySceneResources.h"
#include "city/scene/NameTagSystem.h"
#include "city/screens/UIBuildingConstruct.h"
#include "city/screens/UIBuildingInfo.h"
#include "city/screens/UIBuildingSkin.h"
#include "city/screens/UIBuildingUpgrade.h"
#include "city/screens/UICityBuildingModelContextMenu.h"
#include "city/screens/UICityHUD.h"
#include "city/screens/UICityInformationPopup.h"
#include "city/screens/common/UIVaultPopup.h"
#include "city/screens/research/AcademyPopupMenu.h"
#include "city/screens/research/AcademySkillPopups.h"
#include "city/screens/research/AcademySkillTreePopupMenu.h"
#include "city/screens/troops/UITrainPopup.h"
#include "city/screens/troops/UITroopClinic.h"
#include "city/screens/troops/UITroopPodium.h"
#include "client/ClientRun.h"
#include "controllers/RunningGame.h"
#include "core/TypeName.h"
#include "data/FunctionType.h"
#include "data/Translator.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/graphics/RenderBackend.h"
#include "engine/input/KeyCode.h"
#include "engine/sdl/ClientRun.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRendering.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "hud/HudScene.h"
#include "hud/SceneScreens.h"
#include "hud/UIBaseHUD.h"
#include "hud/bubbles/BubbleIndicator.h"
#include "hud/bubbles/UIBubble.h"
#include "hud/widgets/UIPlayerInfoPopup.h"
#include "model/user/User.h"
#include "model/user/UserWorldComponent.h"
#include "tests/app/startup/StartupFixture.h"
#include "tests/client/CopiesWatch.h"
#include "tests/client/LogLines.h"
#include "tests/client/ScreensReadOpenings.h"
#include "tests/client/ScreensReadRules.h"
#include "tests/client/WindowRun.h"
#include "tools/localserver/LocalStoreCatalogue.h"
#include "tutorial/DialogueUI.h"
#include "tutorial/GuidanceFinger.h"
#include "tutorial/GuidanceProcessor.h"
#include "ui/popups/AutoOrderController.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/FullPopupBase.h"
#include "ui/popups/PopupMenuBase.h"
#include "ui/popups/UIManager.h"
#include "ui/popups/UIRewardPopup.h"
#include "world/bookmarks/UIBookMarkListPopup.h"
#include "world/bookmarks/UIBookMarkPopup.h"
#include "world/bookmarks/UIBookmarkSharePopup.h"
#include "world/marches/MarchPopups.h"
#include "world/marches/UIReinforcementsPopup.h"
#include "world/marches/UITimerGauges.h"
#include "world/model/TileModel.h"
#include "world/model/WorldModel.h"
#include "world/scene/WorldScene.h"
#include "world/search/UICoordinateSearchPopup.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// The screens the client declares: the HUD scenes' slots, the screens every scene defines, and the city's
// and the world's own.
std::vector<std::string> DeclaredScreens() {
    std::vector<std::string> names;
    for (const auto& entry : Client::HudScene::Slots())
        names.emplace_back(entry.screen->popupType);
    for (const Client::ScreenDeclaration* screen :
         {&Client::UIBuildingInfo::Screen,          &Client::UIBuildingUpgrade::Screen,
          &Client::UIBuildingConstruct::Screen,     &Client::UIBuildingSkin::Screen,
          &Client::UICityInformationPopup::Screen,  &Client::UIVaultPopup::Screen,
          &Client::AcademyPopupMenu::Screen,        &Client::AcademySkillTreePopupMenu::Screen,
          &Client::UIPopupAcademyUpgrade::Screen,   &Client::UITrainPopup::Screen,
          &Client::UITroopClinic::Screen,           &Client::UITroopPodium::Screen,
          &Client::UIReinforcementsPopup::Screen,   &Client::MarchTroopInfoPopup::Screen,
          &Client::UIMarchBuffPopup::Screen,        &Client::UIMarchScoutPopup::Screen,
          &Client::UICoordinateSearchPopup::Screen, &Client::UIBookMarkListPopup::Screen,
          &Client::UIBookMarkPopup::Screen,         &Client::UIBookmarkSharePopup::Screen})
        names.emplace_back(screen->popupType);
    for (const Client::ScreenDeclaration* screen :
         {&Client::SceneScreens::LordHealthPopup, &Client::SceneScreens::UIBlacksmithPopup,
          &Client::SceneScreens::HeroPopupMenu, &Client::SceneScreens::HeroDetailMenu,
          &Client::SceneScreens::HeroNominationPopup, &Client::SceneScreens::HeroEquipGemPopup,
          &Client::SceneScreens::JailPopup, &Client::SceneScreens::UIBarter, &Client::SceneScreens::UIAuction,
          &Client::SceneScreens::UICashMembershipPopup, &Client::SceneScreens::UIMiniGamePopup,
          &Client::SceneScreens::AttendancePopup, &Client::SceneScreens::EventPopup,
          &Client::SceneScreens::UIResourcePopup, &Client::SceneScreens::UIVipFinderPopup,
          &Client::BaseScreens::UIPurchasePopup})
        names.emplace_back(screen->popupType);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// The words by which the round holds a screen's title to the button that opened it: a plural, a longer
// form of the same word and the case aside, and the small words that name nothing left out.
TEST(ScreenTitleWords, AButtonAndATitleNameTheSameThingByAWordTheyShare) {
    struct Case {
        const char* button;
        const char* title;
        bool same;
    };
    for (const Case c : {Case{"Stats", "Ability", false}, Case{"Heroes", "Hero list", true},
                         Case{"Research", "Researching", true}, Case{"Invite", "Invitations", true},
                         Case{"upgrade", "Castle Upgrade", true}, Case{"The shop", "The hall", false},
                         Case{"Mail", "Mailbox", true}, Case{"Forge", "Foreign trade", false}})
        EXPECT_EQ(NameTheSame(c.button, c.title), c.same) << c.button << " / " << c.title;
}

TEST_F(ScreensReadWindow, EveryScreenReadsAsAGameScreen) {
    ASSERT_TRUE(Motor::SdlWindow::DisplayPresent()) << "run under scripts/with-xvfb.sh";
    exceptions = ReadExceptions(SKARVO_SCREENS_READ_EXCEPTIONS);
    templates.emplace(SKARVO_SAMPLE_CONTENT_DIR);
    ASSERT_FALSE(exceptions.empty()) << "no exceptions read from " << SKARVO_SCREENS_READ_EXCEPTIONS;
    const fs::path sheet = SheetFolder("SKARVO_SCREENS_READ_SHEET", "skarvo-screens-read");
    const fs::path catalogue = root / "product-catalogue.json";
    std::ofstream(catalogue) << Tools::LocalStoreCatalogue();
    ::setenv("SKARVO_STANDIN_CATALOGUE", catalogue.c_str(), 1);
    ResetProcess();
    Motor::Resources::AddText("ServerInfo", "[{\"Address\": \"127.0.0.1\", \"Port\": " +
                                                std::to_string(distributor->Port()) + "}]");
    const auto started = std::chrono::steady_clock::now();

    enum class Stage {
        Entering,
        Panning,
        Rings,
        Next,
        Step,
        Opened,
        Closing,
        ToWorld,
        ToCity,
        Done
    } stage = Stage::Entering;
    std::vector<ScreenOpening> queue;
    // The HUD's taps that leave the scene (the minimap's overlay), played after the scene's openings.
    std::vector<ScreenOpening> leaving;
    std::size_t next = 0;
    std::size_t step = 0; // the next step of the opening under way
    int frames = 0;
    bool inWorld = false;
    std::vector<Client::PopupMenuBase*> before;
    std::vector<std::string> notes;
    int backs = 0;

    auto screenNow = [&] { return NewestScreen(before); };
    // What a button draws beyond its face: the caption hung under it (the events' "Events", a ring's
    // "City info"), its badge, its price.
    auto withParts = [](Motor::Button* button, const auto& add, const char* kind) {
        add(button, kind);
        for (Motor::Graphic* part : button->GetComponentsInChildren<Motor::Graphic>())
            if (part->transform() != button->transform() && part->isActiveAndEnabled() &&
                part->color.a >= 0.05f)
                if (auto* text = dynamic_cast<Motor::Text*>(part); text == nullptr || !text->text().empty())
                    add(part, kind);
    };
    // Over the city, besides: a citizen's line shown (not put out of sight) and the buttons of a building's
    // open ring with their captions, added to the floating things with the pairs of kinds that must not
    // cover each other: a line covers no bubble, gauge, happening's icon, quest tip or HUD button or band;
    // no bubble, gauge, line, icon, quest tip, HUD button (its caption, its badge) or band and a ring's
    // button stand over each other; no gauge covers another.
    auto linesAndRing = [&withParts](Client::CityScene& city, const auto& add) {
        if (Client::UIRandomDialogue* line = city.RandomDialogue();
            line != nullptr && line->Showing() && !line->Covered() && line->Box() != nullptr)
            add(line->Box(), "citizen line");
        if (Client::UICityBuildingModelContextMenu* ring = city.BuildingContextMenu.Get();
            ring != nullptr && ring->IsShow && ring->gameObject()->activeInHierarchy()) {
            for (Motor::Button* button : ring->GetComponentsInChildren<Motor::Button>())
                if (button->isActiveAndEnabled()) withParts(button, add, "ring button");
            if (Motor::Transform* title =
                    ring->Parent.Get() != nullptr ? ring->Parent->Find("Group_Function/Title") : nullptr)
                add(title, "ring title");
        }
        // The buildings' names, while a held finger shows them.
        if (Client::NameTagSystem* labels = city.NameTags();
            labels != nullptr && !labels->ShownAreas().empty())
            for (const auto& [slot, item] : labels->Items())
                if (item.Get() != nullptr) add(item.Get(), "name tag");
        return std::vector<std::pair<std::string, std::string>>{{"citizen line", "bubble"},
                                                                {"citizen line", "gauge"},
                                                                {"citizen line", "happening icon"},
                                                                {"citizen line", "quest tip"},
                                                                {"citizen line", "HUD button"},
                                                                {"citizen line", "HUD band"},
                                                                {"citizen line", "name tag"},
                                                                {"citizen line", "ring title"},
                                                                {"ring button", "bubble"},
                                                                {"ring button", "gauge"},
                                                                {"ring button", "citizen line"},
                                                                {"ring button", "quest tip"},
                                                                {"ring button", "happening icon"},
                                                                {"ring button", "HUD button"},
                                                                {"ring button", "HUD band"},
                                                                {"ring title", "bubble"},
                                                                {"ring title", "gauge"},
                                                                {"ring title", "happening icon"},
                                                                {"gauge", "gauge"}};
    };
    // A dialogue open over the city quiets its citizens: wherever one stands in the view (the ground round
    // the view's middle, a few units apart), his line stays out of sight while the dialogue is open (the
    // dialogue's speaker and words stood over it).
    auto readQuietCitizens = [this](Client::CityScene& city, ScreenRead& read, Motor::Transform* root) {
        Client::CitySceneResources* resources = city.SceneResources();
        Client::UIRandomDialogue* line = city.DialogueBubble();
        Client::TouchCamera* camera = city.Camera.Get();
        if (resources == nullptr || resources->RandomDialogues.empty() || line == nullptr ||
            camera == nullptr || camera->Anchor() == nullptr)
            return;
        const std::string said = Localization::Translator::Get(resources->RandomDialogues.front());
        Motor::GameObject* citizen = Motor::GameObject::Create("Citizen");
        const Motor::Vector3 middle = camera->Anchor()->position();
        bool shown = false;
        for (float x = -12.0f; x <= 12.0f && !shown; x += 4.0f)
            for (float z = -12.0f; z <= 12.0f && !shown; z += 4.0f) {
                citizen->transform()->SetPosition(middle + Motor::Vector3(x, 0.0f, z));
                ++read.checked["under"];
                line->Show(citizen->transform(), said);
                line->LateUpdate();
                shown = line->Showing() && !line->Covered() && line->Box() != nullptr;
                if (shown)
                    Fail(read, "under", root, line->Box(), "a citizen's line shows under the open dialogue",
                         RowBox(*dynamic_cast<Motor::RectTransform*>(line->Box())));
            }
        line->HideComplete();
        Motor::Object::DestroyImmediate(citizen);
    };
    // The city opens with no building's picture under the quest tip's face or line, which stand in the
    // view's middle rows (a pan may take one under it): at the login's start and at a return.
    auto readTipOverBuildings = [&](Client::CityScene& city, ScreenRead& read) {
        auto* hud = dynamic_cast<Client::UICityHUD*>(city.HUD());
        Motor::GameObject* tip = hud != nullptr ? hud->GroupTip() : nullptr;
        if (tip == nullptr || !tip->activeInHierarchy()) return;
        for (const auto& [name, picture] : CityPictures(city)) {
            ++read.checked["overlap"];
            for (const char* part : {"Character_Img", "Text_Node"}) {
                auto* node = dynamic_cast<Motor::RectTransform*>(tip->transform()->Find(part));
                if (node == nullptr || !node->gameObject()->activeInHierarchy()) continue;
                if (const Box both = RowBox(*node).Intersect(picture);
                    both.width() > 3.0f && both.height() > 3.0f)
                    Fail(read, "overlap", hud->transform(), node,
                         std::string("quest tip ") + part + " covers the picture of " + name +
                             " in the start view",
                         both);
            }
        }
    };
    // Over the city: no bubble covers another, the quest tip, a building's gauge or a button of the HUD (the
    // bubbles are drawn under the HUD), no bubble, building gauge or happening's icon lies under one of
    // the HUD's bands, no gauge or icon covers the tip or a HUD button, no happening's icon covers a bubble,
    // and none of them is cut by the screen's edge; told on the HUD's read.
    auto readFloating = [&](Client::CityScene& city, ScreenRead& read, bool startView = false) {
        Client::UIBaseHUD* hud = city.HUD();
        if (hud == nullptr) return;
        std::vector<Floating> floating;
        auto add = [&](Motor::Component* c, const char* kind) {
            auto* rect = c != nullptr ? dynamic_cast<Motor::RectTransform*>(c->transform()) : nullptr;
            if (rect != nullptr && rect->gameObject()->activeInHierarchy()) floating.push_back({rect, kind});
        };
        if (Client::BubbleIndicator* bubbles = city.Bubbles())
            for (const auto& [key, bubble] : bubbles->Bubbles())
                if (bubble.Get() != nullptr && !bubble->IsHide()) add(bubble.Get(), "bubble");
        if (Client::UICanvasBuildingGauge* gauges = city.BuildingGaugeCanvas())
            for (const auto& gauge : gauges->ProgressBars())
                add(gauge.Get(), "gauge");
        if (Client::UIHappeningCanvas* happenings =
                city.Happenings() != nullptr ? city.Happenings()->GetHappeningCanvas() : nullptr)
            for (Client::UIHappeningIcon* icon :
                 happenings->GetComponentsInChildren<Client::UIHappeningIcon>())
                if (!icon->IsHide) add(icon, "happening icon");
        if (auto* cityHud = dynamic_cast<Client::UICityHUD*>(hud))
            if (Motor::GameObject* tip = cityHud->GroupTip(); tip != nullptr && tip->activeInHierarchy())
                for (const char* part : {"Character_Img", "Text_Node"})
                    if (Motor::Transform* node = tip->transform()->Find(part)) add(node, "quest tip");
        for (Motor::Button* button : hud->GetComponentsInChildren<Motor::Button>())
            if (button->isActiveAndEnabled()) withParts(button, add, "HUD button");
        for (const char* band : {"Group_Top", "Group_Bottom/Group_Common/Group_Menu",
                                 "Group_Bottom/Group_Common/Group_Chatting"})
            if (Motor::Transform* node = hud->transform()->Find(band)) add(node, "HUD band");
        // The quest guidance's finger where it points at a control of the HUD (the idle hint on the
        // guide under the quest tip): its hand hangs over the city, over whatever is drawn there.
        if (auto* processor = dynamic_cast<Client::GuidanceProcessor*>(city.Guidance()))
            if (Client::GuidanceFinger* finger = processor->Finger();
                finger != nullptr && finger->Showing() && finger->Tracker() != nullptr &&
                finger->Tracker()->IsUI && finger->FingerTransform() != nullptr &&
                finger->FingerTransform()->IsChildOf(hud->transform()))
                add(finger->FingerTransform(), "HUD finger");
        std::vector<std::pair<std::string, std::string>> apart = linesAndRing(city, add);
        for (const char* under : {"bubble", "gauge", "happening icon", "citizen line"})
            apart.emplace_back("HUD finger", under);
        ReadApart(read, hud->transform(), floating, apart);
        ReadApart(read, hud->transform(), floating,
                  {{"bubble", "bubble"},
                   {"bubble", "quest tip"},
                   {"gauge", "quest tip"},
                   {"bubble", "gauge"},
                   {"bubble", "HUD button"},
                   {"bubble", "HUD band"},
                   {"gauge", "HUD button"},
                   {"gauge", "HUD band"},
                   {"happening icon", "bubble"},
                   {"happening icon", "happening icon"},
                   {"happening icon", "quest tip"},
                   {"happening icon", "HUD button"},
                   {"happening icon", "HUD band"}});
        ReadOnScreen(read, hud->transform(), floating,
                     {"bubble", "gauge", "happening icon", "citizen line", "ring button"});
        // No citizen's line covers a building's picture.
        const std::vector<std::pair<std::string, Box>> pictures = CityPictures(city);
        if (startView) readTipOverBuildings(city, read);
        // Every building can be brought out from under the HUD: somewhere within the camera's pan, at the
        // start view's zoom, its picture stands whole on the screen and clear of the HUD's buttons and
        // bands (the quest tip aside: it steps aside for a ring).
        if (Client::TouchCamera* rig = city.Camera.Get();
            startView && rig != nullptr && rig->Anchor() != nullptr && !pictures.empty()) {
            std::vector<Box> fixed;
            for (const Floating& item : floating)
                if ((item.kind == "HUD button" || item.kind == "HUD band") &&
                    PathUnder(hud->transform(), item.rect).find("Group_Tip") == std::string::npos)
                    fixed.push_back(RowBox(*item.rect));
            const Box screen = RowBox(*dynamic_cast<Motor::RectTransform*>(hud->transform()));
            std::map<std::string, Box> buried(pictures.begin(), pictures.end());
            const Motor::Vector4 area = rig->CameraMoveArea();
            const Motor::Vector3 from = rig->Anchor()->position();
            for (float x = area.y; x <= area.x + 0.01f && !buried.empty(); x += 4.0f)
                for (float z = area.w; z <= area.z + 0.01f && !buried.empty(); z += 4.0f) {
                    rig->Anchor()->SetPosition(Motor::Vector3(x, from.y, z));
                    for (const auto& [name, box] : CityPictures(city)) {
                        const Box picture = box;
                        if (buried.contains(name) &&
                            picture.Intersect(screen).area() >= 0.98f * picture.area() &&
                            std::none_of(fixed.begin(), fixed.end(), [&](const Box& part) {
                                const Box both = part.Intersect(picture);
                                return both.width() > 3.0f && both.height() > 3.0f;
                            }))
                            buried.erase(name);
                    }
                }
            rig->Anchor()->SetPosition(from);
            read.checked["overlap"] += static_cast<int>(pictures.size());
            for (const auto& [name, box] : buried)
                Fail(read, "overlap", hud->transform(), hud->transform(),
                     "no pan of the camera brings " + name + " clear of the HUD's buttons and bands", box);
        }
        // Nor does the HUD's alarm mark, in the start view or panned (in the HUD's top band it covers none:
        // the band hides what lies under it).
        if (Motor::Transform* alarm = hud->transform()->Find("Group_Alarm");
            alarm != nullptr && alarm->gameObject()->activeInHierarchy()) {
            auto* top = dynamic_cast<const Motor::RectTransform*>(hud->transform()->Find("Group_Top"));
            const std::optional<Box> band = top != nullptr ? std::optional<Box>(RowBox(*top)) : std::nullopt;
            for (Motor::Graphic* mark : alarm->GetComponentsInChildren<Motor::Graphic>()) {
                if (!mark->isActiveAndEnabled() || mark->color.a < 0.05f || mark->rectTransform() == nullptr)
                    continue;
                ++read.checked["overlap"];
                const Box box = RowBox(*mark->rectTransform());
                if (band && band->Intersect(box).area() >= box.area() - 1.0f) continue;
                for (const auto& [name, picture] : pictures)
                    if (const Box both = box.Intersect(picture); both.width() > 3.0f && both.height() > 3.0f)
                        Fail(read, "overlap", hud->transform(), mark->transform(),
                             "the alarm mark " + mark->gameObject()->name() + " covers the picture of " +
                                 name,
                             both);
            }
        }
        // A building's gauge writes its job's name and time clear of its icon: words that start at the
        // icon's edge lose their first letter under what the icon draws there.
        if (Client::UICanvasBuildingGauge* gauges = city.BuildingGaugeCanvas())
            for (const auto& shown : gauges->ProgressBars()) {
                Client::UIBuildingGauge* gauge = shown.Get();
                if (gauge == nullptr || !gauge->gameObject()->activeInHierarchy()) continue;
                Motor::GameObject* icon = gauge->IconGroup();
                auto* iconRect =
                    icon != nullptr ? dynamic_cast<Motor::RectTransform*>(icon->transform()) : nullptr;
                if (iconRect == nullptr || !icon->activeInHierarchy()) continue;
                const Box iconBox = RowBox(*iconRect);
                for (Client::Label* words : {gauge->NameLabel(), gauge->TimerLabel()}) {
                    auto* rect =
                        words != nullptr ? dynamic_cast<Motor::RectTransform*>(words->transform()) : nullptr;
                    if (rect == nullptr || !rect->gameObject()->activeInHierarchy()) continue;
                    ++read.checked["overlap"];
                    const Box box = RowBox(*rect);
                    const Box near{iconBox.x0 - 2.0f, iconBox.y0, iconBox.x1 + 2.0f, iconBox.y1};
                    if (const Box both = box.Intersect(near); both.width() > 0.0f && both.height() > 0.0f)
                        Fail(read, "overlap", hud->transform(), rect,
                             "the gauge's " + rect->gameObject()->name() + " starts at its icon's edge",
                             both);
                }
            }
        const Box screenEdges = RowBox(*dynamic_cast<Motor::RectTransform*>(hud->transform()));
        for (const Floating& item : floating) {
            if (item.kind != "citizen line") continue;
            ++read.checked["overlap"];
            // Nor is it flush with the screen's side, where it reads as running off the screen.
            const Box line = RowBox(*item.rect);
            const float margin = 0.01f * screenEdges.width();
            if (line.Intersect(screenEdges).area() > 0.0f &&
                (line.x0 < screenEdges.x0 + margin || line.x1 > screenEdges.x1 - margin))
                Fail(read, "fit", hud->transform(), item.rect,
                     "citizen line " + item.rect->gameObject()->name() + " runs to the screen's side", line);
            for (const auto& [name, picture] : pictures)
                if (const Box both = RowBox(*item.rect).Intersect(picture);
                    both.width() > 3.0f && both.height() > 3.0f)
                    Fail(read, "overlap", hud->transform(), item.rect,
                         "citizen line " + item.rect->gameObject()->name() + " covers the picture of " + name,
                         both);
        }
        // No bubble or building's gauge lies on the picture of a building other than its own where a place
        // near its building is free: a tap there is meant for that building, and the bubble would take it.
        // A place is free when, within the reach the city gives it (in its own sizes each way, tried half a
        // size apart), it stands on the screen clear by a margin of every other building's picture and of
        // everything else floating over the city; where the buildings crowd so that none is, it stays in
        // sight over its own.
        if (Client::TouchCamera* touch = city.Camera.Get();
            touch != nullptr && touch->CachedCamera() != nullptr && city.Slots() != nullptr) {
            std::vector<std::pair<Client::SlotModel*, Box>> standing;
            // The same pictures in the camera's pixels, where taps are resolved.
            std::map<const Client::SlotModel*, Motor::Rect> tapped;
            for (Client::SlotModel* slot : city.Slots()->All()) {
                Client::BuildingModel* model = slot != nullptr ? slot->GetBuildingModel() : nullptr;
                if (model == nullptr || !model->gameObject()->activeInHierarchy()) continue;
                if (const auto box = StandingPictures(*model->transform(), *touch->CachedCamera())) {
                    standing.emplace_back(slot, ToWindow(*box));
                    tapped.emplace(slot, *box);
                }
            }
            // Where the buildings crowd, an item stays over a neighbour's picture: drawn above it, it must
            // still leave the player both. A bubble's tap at its middle reaches that bubble (nothing drawn
            // over it takes it), and the neighbour keeps a patch of its picture, a finger's width across,
            // where no control lies and a tap reaches that building (the HUD's own buttons and bands aside:
            // a pan takes the building from under them, and its neighbour's bubble with it).
            const auto reachable = [&](const Client::SlotModel* slot) {
                const auto found = tapped.find(slot);
                if (found == tapped.end()) return true;
                const Motor::Rect& picture = found->second;
                const Client::BuildingModel* model = slot->GetBuildingModel();
                constexpr float Finger = 6.0f;
                const auto reaches = [&](float x, float y) {
                    Motor::GameObject* hit = touch->TapReaches(Motor::Vector3(x, y, 0.0f));
                    if (hit == nullptr || Client::BuildingModel::GetBuildingModel(hit) != model) return false;
                    const std::vector<Motor::RaycastResult> controls =
                        Motor::EventSystem::RaycastAll(Motor::Vector2(x, y));
                    return std::all_of(controls.begin(), controls.end(), [&](const Motor::RaycastResult& c) {
                        for (const Motor::Transform* t = c.gameObject->transform(); t != nullptr;
                             t = t->parent())
                            if (t == hud->transform()) return true;
                        return false;
                    });
                };
                constexpr int Across = 12;
                for (int i = 1; i < Across; ++i)
                    for (int j = 1; j < Across; ++j) {
                        const float x = picture.x + picture.width * i / Across;
                        const float y = picture.y + picture.height * j / Across;
                        if (reaches(x, y) && reaches(x - Finger, y) && reaches(x + Finger, y) &&
                            reaches(x, y - Finger) && reaches(x, y + Finger))
                            return true;
                    }
                return false;
            };
            const auto under = [](const Motor::Transform* node, const Motor::Transform* root) {
                for (; node != nullptr; node = node->parent())
                    if (node == root) return true;
                return false;
            };
            const Box screenBox = RowBox(*dynamic_cast<Motor::RectTransform*>(hud->transform()));
            for (const Floating& item : floating) {
                const Motor::Transform* owner = nullptr;
                if (item.kind == "bubble") {
                    const auto* shown = item.rect->gameObject()->GetComponent<Client::UIBubble>();
                    const Client::Scenes::Model* target = shown != nullptr ? shown->TargetModel() : nullptr;
                    owner = target != nullptr ? target->transform() : nullptr;
                } else if (item.kind == "gauge") {
                    const auto* gauge = item.rect->gameObject()->GetComponent<Client::UIBuildingGauge>();
                    owner =
                        gauge != nullptr && gauge->Slot() != nullptr ? gauge->Slot()->transform() : nullptr;
                } else {
                    continue;
                }
                ++read.checked["overlap"];
                const Box box = RowBox(*item.rect);
                std::vector<std::pair<Client::SlotModel*, Box>> others;
                for (const auto& [slot, picture] : standing)
                    if (owner == nullptr ||
                        !(under(owner, slot->transform()) || under(slot->transform(), owner)))
                        others.emplace_back(slot, picture);
                const auto over = std::find_if(others.begin(), others.end(), [&](const auto& picture) {
                    const Box both = box.Intersect(picture.second);
                    return both.width() > 3.0f && both.height() > 3.0f;
                });
                if (over == others.end()) continue;
                std::vector<Box> taken;
                for (const auto& [slot, picture] : others)
                    taken.push_back(picture);
                for (const Floating& other : floating)
                    if (&other != &item) taken.push_back(RowBox(*other.rect));
                constexpr float Margin = 6.0f;
                const float reach = item.kind == "bubble" ? Client::BubbleIndicator::KeepOffReach
                                                          : Client::UICanvasBuildingGauge::KeepOffReach;
                const int steps = static_cast<int>(std::floor(reach * 2.0f));
                std::optional<Box> free;
                for (int i = -steps; i <= steps && !free; ++i)
                    for (int j = -steps; j <= steps && !free; ++j) {
                        const float dx = 0.5f * i * box.width(), dy = 0.5f * j * box.height();
                        const Box at{box.x0 + dx, box.y0 + dy, box.x1 + dx, box.y1 + dy};
                        if (at.x0 < screenBox.x0 || at.y0 < screenBox.y0 || at.x1 > screenBox.x1 ||
                            at.y1 > screenBox.y1)
                            continue;
                        const Box padded{at.x0 - Margin, at.y0 - Margin, at.x1 + Margin, at.y1 + Margin};
                        if (std::none_of(taken.begin(), taken.end(), [&](const Box& t) {
                                const Box both = padded.Intersect(t);
                                return both.width() > 0.0f && both.height() > 0.0f;
                            }))
                            free = at;
                    }
                if (!free) {
                    if (item.kind == "bubble") {
                        const std::vector<Motor::RaycastResult> hits =
                            Motor::EventSystem::RaycastAll(window->WindowToScreen(
                                Motor::Vector2(0.5f * (box.x0 + box.x1), 0.5f * (box.y0 + box.y1))));
                        if (hits.empty() || !under(hits.front().gameObject->transform(), item.rect))
                            Fail(read, "overlap", hud->transform(), item.rect,
                                 "bubble over " +
                                     (owner != nullptr ? owner->gameObject()->name()
                                                       : std::string("nothing")) +
                                     " on the picture of " +
                                     over->first->GetBuildingModel()->gameObject()->name() +
                                     ": a tap at its middle reaches " +
                                     (hits.empty() ? std::string("no control")
                                                   : hits.front().gameObject->name()) +
                                     ", not the bubble",
                                 box);
                    }
                    for (const auto& [slot, picture] : others)
                        if (const Box both = box.Intersect(picture);
                            both.width() > 3.0f && both.height() > 3.0f && !reachable(slot))
                            Fail(read, "overlap", hud->transform(), item.rect,
                                 item.kind + " over " +
                                     (owner != nullptr ? owner->gameObject()->name()
                                                       : std::string("nothing")) +
                                     " buries " + slot->GetBuildingModel()->gameObject()->name() +
                                     " on slot " + slot->gameObject()->name() +
                                     ": no tap on its picture reaches it",
                                 both);
                    continue;
                }
                Fail(read, "overlap", hud->transform(), item.rect,
                     item.kind + " over " +
                         (owner != nullptr ? owner->gameObject()->name() : std::string("nothing")) +
                         " covers the picture of " + over->first->GetBuildingModel()->gameObject()->name() +
                         " on slot " + over->first->gameObject()->name() + " though a place near it is free",
                     box.Intersect(over->second));
            }
        }
        // While a building's ring is open, no other building's bubble lies on that building's picture: the
        // player sees what the ring's buttons act on.
        if (Client::UICityBuildingModelContextMenu* ring = city.BuildingContextMenu.Get();
            ring != nullptr && ring->IsShow && ring->gameObject()->activeInHierarchy() &&
            city.Slots() != nullptr)
            for (Client::SlotModel* slot : city.Slots()->All()) {
                Client::BuildingModel* model = slot != nullptr ? slot->GetBuildingModel() : nullptr;
                if (model == nullptr || !(ring->EqualsModel(model) || ring->EqualsModel(slot))) continue;
                const std::string name =
                    model->gameObject()->name() + " on slot " + slot->gameObject()->name();
                const auto picture = std::find_if(pictures.begin(), pictures.end(),
                                                  [&](const auto& p) { return p.first == name; });
                if (picture == pictures.end()) break;
                ++read.checked["overlap"];
                for (const Floating& bubble : floating) {
                    if (bubble.kind != "bubble") continue;
                    const auto* shown = bubble.rect->gameObject()->GetComponent<Client::UIBubble>();
                    const Client::Scenes::Model* target = shown != nullptr ? shown->TargetModel() : nullptr;
                    if (target == slot || target == model) continue;
                    if (const Box both = RowBox(*bubble.rect).Intersect(picture->second);
                        both.width() > 3.0f && both.height() > 3.0f)
                        Fail(read, "overlap", hud->transform(), bubble.rect,
                             "bubble over " +
                                 (target != nullptr ? target->gameObject()->name() : std::string("nothing")) +
                                 " covers " + name + " while its ring is open",
                             both);
                }
                break;
            }
        // While the buildings' labels show (a finger held on the city), no bubble covers the label of a
        // building other than its own: each keeps to its building.
        if (Client::NameTagSystem* labels = city.NameTags();
            labels != nullptr && !labels->ShownAreas().empty())
            for (const auto& [slot, item] : labels->Items()) {
                const Motor::RectTransform* label = item.Get() != nullptr ? item->RectTransform() : nullptr;
                if (label == nullptr || !label->gameObject()->activeInHierarchy()) continue;
                ++read.checked["overlap"];
                const auto under = [](const Motor::Transform* node, const Motor::Transform* root) {
                    for (; node != nullptr; node = node->parent())
                        if (node == root) return true;
                    return false;
                };
                for (const Floating& bubble : floating) {
                    if (bubble.kind != "bubble") continue;
                    const auto* shown = bubble.rect->gameObject()->GetComponent<Client::UIBubble>();
                    const Client::Scenes::Model* target = shown != nullptr ? shown->TargetModel() : nullptr;
                    if (target != nullptr && (under(target->transform(), slot->transform()) ||
                                              under(slot->transform(), target->transform())))
                        continue;
                    const Box both = RowBox(*bubble.rect).Intersect(RowBox(*label));
                    if (both.width() > 3.0f && both.height() > 3.0f)
                        Fail(read, "overlap", hud->transform(), bubble.rect,
                             "bubble over " +
                                 (target != nullptr ? target->gameObject()->name() : std::string("nothing")) +
                                 " covers the label of slot " + slot->gameObject()->name(),
                             both);
                }
            }
        // With the camera at a bound of its pan, the city's edge that way can be taken no further from under
        // the HUD: the building that reaches farthest that way, brought across to the screen's middle (where
        // a pan along the bound takes it), stands whole on the screen and clear of the HUD's columns and
        // bands.
        Client::TouchCamera* rig = city.Camera.Get();
        if (rig == nullptr || rig->Anchor() == nullptr || rig->CachedCamera() == nullptr || pictures.empty())
            return;
        const Motor::Vector4 area = rig->CameraMoveArea();
        const Motor::Vector3 at = rig->Anchor()->position();
        std::vector<std::pair<Motor::Vector3, std::string>> bounds;
        if (at.x >= area.x - 0.01f) bounds.push_back({{10, 0, 0}, "east"});
        if (at.x <= area.y + 0.01f) bounds.push_back({{-10, 0, 0}, "west"});
        if (at.z >= area.z - 0.01f) bounds.push_back({{0, 0, 10}, "north"});
        if (at.z <= area.w + 0.01f) bounds.push_back({{0, 0, -10}, "south"});
        const auto inWindow = [&](Motor::Vector3 world) {
            const Motor::Vector3 p = rig->CachedCamera()->WorldToScreenPoint(world);
            const Box point = ToWindow(Motor::Rect::MinMaxRect(p.x, p.y, p.x, p.y));
            return Motor::Vector2(point.x0, point.y0);
        };
        const Box screen = RowBox(*dynamic_cast<Motor::RectTransform*>(hud->transform()));
        const Motor::Vector2 middle = inWindow(at);
        for (const auto& [way, side] : bounds) {
            const Motor::Vector2 b = inWindow(at + way);
            const float length = std::max(1e-3f, std::hypot(b.x - middle.x, b.y - middle.y));
            const Motor::Vector2 u((b.x - middle.x) / length, (b.y - middle.y) / length);
            const auto reach = [&](const Box& box) {
                return std::max(box.x0 * u.x, box.x1 * u.x) + std::max(box.y0 * u.y, box.y1 * u.y);
            };
            const auto edge =
                std::max_element(pictures.begin(), pictures.end(), [&](const auto& p, const auto& q) {
                    return reach(p.second) < reach(q.second);
                });
            // Across to the middle: off the line through the middle along the way, by its centre's offset.
            Box moved = edge->second;
            const float cx = 0.5f * (moved.x0 + moved.x1) - middle.x,
                        cy = 0.5f * (moved.y0 + moved.y1) - middle.y;
            const float off = -cx * u.y + cy * u.x;
            moved.x0 += off * u.y, moved.x1 += off * u.y, moved.y0 -= off * u.x, moved.y1 -= off * u.x;
            ++read.checked["overlap"];
            const std::string what = "the city's " + side + " edge " + edge->first;
            if (moved.Intersect(screen).area() < 0.98f * moved.area())
                Fail(read, "overlap", hud->transform(), hud->transform(),
                     what + " stands off the screen at the camera's bound", moved);
            // The HUD's columns and bands: the quest tip's face and line, which reach to the middle and step
            // aside for a ring, are not a column.
            for (const Floating& item : floating)
                if ((item.kind == "HUD button" || item.kind == "HUD band") &&
                    PathUnder(hud->transform(), item.rect).find("Group_Tip") == std::string::npos)
                    if (const Box both = RowBox(*item.rect).Intersect(moved);
                        both.width() > 3.0f && both.height() > 3.0f)
                        Fail(read, "overlap", hud->transform(), item.rect,
                             item.kind + " " + item.rect->gameObject()->name() + " covers " + what +
                                 " at the camera's bound",
                             both);
        }
    };
    // The city dragged to the corners of its ground, where its buildings come under the HUD's sides; each
    // pan is read as above once the bubbles have followed, then the camera goes back where it stood.
    // First a round of a third of the ground each way, where the buildings come under the HUD's columns
    // halfway to the corners.
    static constexpr float Far = 1000.0f, Half = 60.0f;
    const std::vector<Motor::Vector3> pans = {
        {-Half, 0, 0},   {0, 0, Half}, {2 * Half, 0, 0}, {0, 0, -2 * Half}, {-2 * Half, 0, 0}, {-Far, 0, 0},
        {2 * Far, 0, 0}, {0, 0, Far},  {-2 * Far, 0, 0}, {0, 0, -2 * Far},  {2 * Far, 0, 0}};
    // The world map dragged a few tiles each way around the castle, where the objects around come under the
    // HUD's columns and bands; each pan's labels are read once they have followed.
    const std::vector<Motor::Vector3> worldPans = {{-4, 0, 0},  {8, 0, 0}, {0, 0, 5}, {-8, 0, 0},
                                                   {0, 0, -10}, {8, 0, 0}, {-4, 0, 5}};
    std::size_t pan = 0;
    Motor::Vector3 panned;
    std::size_t cityRead = 0;
    // Then every building of the city that offers a ring is tapped as a player taps it (the camera glides
    // to it) and the city read again with its ring's buttons once the glide has ended; then the ring is put
    // away. A building whose bubble takes the tap (it collects, helps) is left alone.
    std::vector<Motor::Ref<Client::BuildingModel>> ringed;
    std::size_t ringNext = 0;
    bool ringOpen = false;
    // At each pan the buildings' labels are then shown as a held finger shows them, and the city read
    // again with them.
    bool labelsShown = false;
    Motor::Vector3 beforeRings;
    auto ringedBuildings = [](Client::CityScene& city) {
        std::vector<Motor::Ref<Client::BuildingModel>> found;
        Client::SlotModels* slots = city.Slots();
        Client::BubbleIndicator* bubbles = city.Bubbles();
        if (slots == nullptr) return found;
        for (Client::SlotModel* slot : slots->All()) {
            Client::BuildingModel* model = slot != nullptr ? slot->GetBuildingModel() : nullptr;
            if (model == nullptr || city.FunctionTableOf(model->ContextID()).size() < 2) continue;
            bool takes = false;
            if (bubbles != nullptr)
                for (Client::UIBubble* bubble : bubbles->IndicatingBubbles(slot))
                    takes = takes || bubble->Type() != Client::BubbleTypes::Notify;
            if (!takes) found.emplace_back(model);
        }
        return found;
    };
    auto hudQueue = [&](Client::HudScene& scene) {
        Client::UIBaseHUD* hud = scene.HUD();
        if (hud == nullptr) return;
        reads.push_back(Read(inWorld ? "WorldHUD" : "CityHUD", "the scene's HUD", hud->transform(), true));
        if (auto* city = dynamic_cast<Client::CityScene*>(&scene)) readFloating(*city, reads.back(), true);
        if (inWorld) ReadWorldLabels(reads.back(), hud->transform(), "");
        if (inWorld) ReadWorldMarks(reads.back(), hud->transform(), "");
        // The start view is on the player's castle.
        if (auto* world = dynamic_cast<Client::WorldScene*>(&scene);
            world != nullptr && world->GetWorldModel() != nullptr &&
            Client::Controller::RunningGame() != nullptr)
            if (const auto user = Client::Controller::RunningGame()->CurrentUser())
                if (Client::TileModel* castle =
                        world->GetWorldModel()->GetShowingTile(user->World().CityLocation()))
                    ReadLookedAt(reads.back(), hud->transform(), *castle, " at the start view");
        for (const std::string& path : HudControls(*hud)) {
            // The scene switch leaves the scene; it is the last step of the city's round.
            if (path.find("btn_World") != std::string::npos) continue;
            auto& list = path.find("Btn_WorldMap") != std::string::npos ? leaving : queue;
            list.push_back({"tap " + path, {[this, path](Client::PopupMenuBase*) {
                                auto* scene = Hud();
                                Client::UIBaseHUD* h = scene != nullptr ? scene->HUD() : nullptr;
                                Motor::Transform* node = h != nullptr ? h->transform()->Find(path) : nullptr;
                                return node != nullptr && node->gameObject()->activeInHierarchy() &&
                                       TapOnVisible(node);
                            }}});
        }
    };
    // The functions of the city's buildings' rings, each function once (its first building), as the
    // ring's button runs it.
    auto cityFunctions = [&](Client::CityScene& city) {
        Client::SlotModels* slots = city.Slots();
        if (slots == nullptr) return;
        std::set<Model::FunctionType> seen;
        for (Client::SlotModel* slot : slots->All()) {
            Client::BuildingModel* model = slot != nullptr ? slot->GetBuildingModel() : nullptr;
            if (model == nullptr) continue;
            for (const auto& entry : city.FunctionTableOf(model->ContextID())) {
                const Model::FunctionType type = entry.first;
                if (!seen.insert(type).second) continue;
                const Motor::Ref<Client::BuildingModel> held(model);
                queue.push_back({"the ring's " + Model::ToString(type) + " on " + model->gameObject()->name(),
                                 {[type, held](Client::PopupMenuBase*) {
                                     auto* c = dynamic_cast<Client::CityScene*>(Hud());
                                     if (c == nullptr || !held) return false;
                                     auto run = c->FunctionHandler(type);
                                     if (!run) return false;
                                     run(held.Get());
                                     return true;
                                 }}});
            }
        }
    };

    // After each opening the client's copy of the player and the server's are compared.
    CopiesWatch copies(*gameServer);
    const ScreenTaps taps{[this](Motor::Vector2 at) { TapAt(at); },
                          [this](Motor::Transform* node) { return TapOnVisible(node); },
                          [this] { PressBack(); }};

    auto probe = [&] {
        ++frames;
        WatchPassingTexts();
        if (Client::UIManager::Verify() && stage == Stage::Entering) {
            // Start-up's download question: yes.
            Client::CommonPopupBase* popup = Client::UIManager::Instance()->StackTop();
            if (popup != nullptr && popup->IsOpen && popup->FindChild("02_Confirm") != nullptr) {
                popup->InvokeOkCallback();
                return true;
            }
        }
        Client::HudScene* scene = Hud();
        // Back in the city after the world's round, as a player comes back from the map (the round ends on
        // the minimap: its back key goes to the map, the map's switch to the city): the new city scene's
        // start view is read as the first one was.
        if (stage == Stage::ToCity) {
            if (frames > 60 * 60) {
                notes.push_back("no way back to the city from the world map");
                stage = Stage::Done;
                return false;
            }
            if (auto* city = dynamic_cast<Client::CityScene*>(scene)) {
                if (!city->ReadyToHandler) frames = std::min(frames, 1);
                if (frames < 90) return true;
                if (Client::UIBaseHUD* hud = city->HUD()) {
                    reads.push_back(
                        Read("CityHUD", "the scene's HUD back from the world map", hud->transform(), true));
                    readTipOverBuildings(*city, reads.back());
                }
                stage = Stage::Done;
                return false;
            }
            if (frames % 60 != 59) return true;
            Client::UIBaseHUD* hud = scene != nullptr ? scene->HUD() : nullptr;
            if (Motor::Transform* button =
                    hud != nullptr ? hud->transform()->Find("Group_Bottom/Group_Common/btn_World/btn")
                                   : nullptr;
                button != nullptr && button->gameObject()->activeInHierarchy())
                TapOnVisible(button);
            else if (scene == nullptr)
                PressBack();
            return true;
        }
        if (stage == Stage::ToWorld && dynamic_cast<Client::WorldScene*>(scene) != nullptr)
            inWorld = true, queue.clear(), next = 0, stage = Stage::Entering, frames = 0;
        if (scene == nullptr || (inWorld != (dynamic_cast<Client::WorldScene*>(scene) != nullptr))) {
            // A tap that left the scene ends the scene's round (the scene switch is its last step).
            if (stage == Stage::Step || stage == Stage::Opened || stage == Stage::Closing) {
                notes.push_back(queue[next].how + ": left the scene");
                stage = inWorld ? Stage::ToCity : Stage::ToWorld, frames = 0;
                return true;
            }
            return frames < 60 * 90;
        }
        switch (stage) {
        case Stage::Entering:
            // The day's attendance reward is put away as the player would.
            for (auto* reward : Motor::Object::FindObjectsOfType<Client::UIRewardPopup>(false))
                if (reward->isActiveAndEnabled()) reward->OnCloseClick(), frames = 0;
            if (frames < 90) return true;
            before = OpenScreens();
            hudQueue(*scene);
            if (auto* city = dynamic_cast<Client::CityScene*>(scene)) cityFunctions(*city);
            for (ScreenOpening& opening : inWorld ? WorldScreenOpenings(taps) : CityScreenOpenings(taps))
                queue.push_back(std::move(opening));
            if (!inWorld) std::ranges::move(AllianceScreenOpenings(taps), std::back_inserter(queue));
            for (ScreenOpening& opening : leaving)
                queue.push_back(std::move(opening));
            leaving.clear();
            stage = Stage::Panning, frames = 0;
            cityRead = reads.size() - 1, pan = 0, panned = Motor::Vector3();
            return true;
        case Stage::Panning: {
            auto* city = dynamic_cast<Client::CityScene*>(scene);
            auto* world = dynamic_cast<Client::WorldScene*>(scene);
            Client::TouchCamera* camera = city != nullptr    ? city->Camera.Get()
                                          : world != nullptr ? world->Camera.Get()
                                                             : nullptr;
            if (camera == nullptr || reads.size() <= cityRead) {
                stage = Stage::Next, frames = 0;
                return true;
            }
            if (frames < 20) return true;
            if (pan > 0 && city != nullptr) readFloating(*city, reads[cityRead]);
            if (pan > 0 && world != nullptr) {
                ReadWorldLabels(reads[cityRead], scene->HUD()->transform(),
                                " with the map panned " + std::to_string(pan) + " times");
                ReadWorldMarks(reads[cityRead], scene->HUD()->transform(),
                               " with the map panned " + std::to_string(pan) + " times");
            }
            if (labelsShown) {
                if (Client::NameTagSystem* labels = city->NameTags()) labels->HideAll();
                labelsShown = false;
            } else if (Client::NameTagSystem* labels =
                           city != nullptr && pan > 0 ? city->NameTags() : nullptr) {
                labels->ShowAll();
                labelsShown = true, frames = 0;
                return true;
            }
            const auto& way = city != nullptr ? pans : worldPans;
            // Then the city's last pans: back across to where the round began, at the ground's near edge,
            // and on to its far edge.
            const std::size_t more = city != nullptr ? 2 : 0;
            if (pan < way.size() + more) {
                const Motor::Vector3 by = pan < way.size()    ? way[pan]
                                          : pan == way.size() ? Motor::Vector3(-panned.x, 0, 0)
                                                              : Motor::Vector3(0, 0, 2 * Far);
                ++pan;
                panned = panned + camera->SetCameraPosition(by);
                // A citizen near the camera says the longest of the city's lines at each pan, as the
                // dialogue loop has one say a line, so each pan reads where a line stands.
                Client::CitySceneResources* resources = city != nullptr ? city->SceneResources() : nullptr;
                Client::UIRandomDialogue* line = city != nullptr ? city->DialogueBubble() : nullptr;
                if (resources != nullptr && line != nullptr && !resources->RandomDialogues.empty()) {
                    std::string longest;
                    for (const std::string& key : resources->RandomDialogues)
                        if (std::string said = Localization::Translator::Get(key);
                            said.size() > longest.size())
                            longest = said;
                    if (Motor::Transform* speaker = resources->GetActor(camera->transform()->position()))
                        line->Show(speaker, longest);
                }
            } else {
                camera->SetCameraPosition(Motor::Vector3() - panned);
                stage = Stage::Next;
                if (city != nullptr && camera->Anchor() != nullptr && camera->OnClick3DModel) {
                    ringed = ringedBuildings(*city), ringNext = 0, ringOpen = false;
                    beforeRings = camera->Anchor()->position();
                    stage = Stage::Rings;
                }
            }
            frames = 0;
            return true;
        }
        case Stage::Rings: {
            auto* city = dynamic_cast<Client::CityScene*>(scene);
            Client::TouchCamera* camera = city != nullptr ? city->Camera.Get() : nullptr;
            if (camera == nullptr || camera->Anchor() == nullptr || reads.size() <= cityRead) {
                stage = Stage::Next, frames = 0;
                return true;
            }
            // The glide's end, and the bubbles and gauges stepping clear of the ring after it.
            if (frames < 20 || (camera->HasPickModel && frames < 600)) return true;
            Client::UICityBuildingModelContextMenu* ring = city->BuildingContextMenu.Get();
            if (ringOpen) {
                readFloating(*city, reads[cityRead]);
                if (ring != nullptr) ring->Hide(false);
                ringOpen = false, ++ringNext, frames = 0;
                return true;
            }
            if (ringNext >= ringed.size()) {
                camera->SetCameraPosition(beforeRings - camera->Anchor()->position());
                stage = Stage::Next, frames = 0;
                return true;
            }
            if (Client::BuildingModel* model = ringed[ringNext].Get()) {
                camera->OnClick3DModel(model->gameObject());
                ring = city->BuildingContextMenu.Get();
                ringOpen = ring != nullptr && ring->IsShow && ring->EqualsModel(model);
                if (!ringOpen)
                    notes.push_back("the tap on " + model->gameObject()->name() + " opened no ring");
            }
            if (!ringOpen) ++ringNext;
            frames = 0;
            return true;
        }
        case Stage::Next:
            if (frames < 20) return true;
            if (next > 0 && copies.Waiting(queue[next - 1].how)) return true;
            if (next == queue.size()) {
                stage = inWorld ? Stage::ToCity : Stage::ToWorld, frames = 0;
                return true;
            }
            before = OpenScreens();
            step = 0;
            [[fallthrough]];
        case Stage::Step:
            if (stage == Stage::Step && frames < 30) return true;
            openerTap.reset(); // the screen read is titled after the last step's tap only
            if (queue[next].steps.empty() || !queue[next].steps[step](screenNow())) {
                notes.push_back(queue[next].how + ": nothing to tap" +
                                (step > 0 ? " at step " + std::to_string(step + 1) : std::string()));
                // What the opening opened so far is closed as for a read screen.
                stage = step > 0 ? Stage::Closing : Stage::Next, frames = 0, backs = 0;
                if (step == 0) ++next;
                return true;
            }
            ++step;
            stage = step < queue[next].steps.size() ? Stage::Step : Stage::Opened, frames = 0;
            return true;
        case Stage::Opened: {
            // A banner is read where the scene plays it, while it shows: in the first frame it shows, from a
            // few frames after the last step on (it may wait for a show before it), since it goes after a
            // time of its own that fewer frames fill on a busy machine; a screen once it has rested.
            const auto inSight = [](Motor::Component* c) {
                return c != nullptr && c->gameObject()->activeInHierarchy() ? c : nullptr;
            };
            Motor::Component* screen = nullptr;
            if (queue[next].shows) {
                if (frames < 5) return true;
                screen = inSight(queue[next].shows());
                if (screen == nullptr && frames < 150) return true;
            } else {
                if (frames < 45) return true;
                screen = inSight(screenNow());
            }
            if (screen == nullptr) {
                notes.push_back(queue[next].how + ": opened no screen");
            } else {
                // The binders' slots hold the screens a binder opens: the slot is read with its screen.
                for (const auto& entry : Client::HudScene::Slots())
                    if (entry.screen->kind == Client::HudScreenLoadKind::Bind)
                        if (auto slot = scene->SlotOf(entry.screen->popupType);
                            slot && slot->IsValueCreated())
                            opened.emplace(entry.screen->popupType);
                std::vector<Motor::Component*> shown{screen};
                if (queue[next].alongside)
                    for (Motor::Component* with : queue[next].alongside())
                        if (with != nullptr && with->gameObject()->activeInHierarchy()) shown.push_back(with);
                for (Motor::Component* read : shown) {
                    const std::string name = ClassName(read);
                    if (!opened.count(name) || queue[next].again) {
                        reads.push_back(Read(name, queue[next].how, read->transform(), false));
                        if (queue[next].lookedAtClear && read == screen) {
                            auto* world = dynamic_cast<Client::WorldScene*>(scene);
                            Client::TileModel* object =
                                world != nullptr && world->LookedAt() && world->GetWorldModel() != nullptr
                                    ? world->GetWorldModel()->GetShowingTile(*world->LookedAt())
                                    : nullptr;
                            if (object != nullptr)
                                ReadLookedAt(reads.back(), read->transform(), *object,
                                             " beside the march list");
                            else
                                reads.back().failures.push_back(
                                    {"under", "", "leaves the player looking at no object of the map", {}});
                        }
                        if (auto* city = dynamic_cast<Client::CityScene*>(scene);
                            city != nullptr && dynamic_cast<Client::UIBuildingSkin*>(read) != nullptr)
                            ReadOverBuildings(reads.back(), read->transform(), *city);
                        if (dynamic_cast<Client::DialogueSkeletonUI*>(read) != nullptr &&
                            scene->HUD() != nullptr) {
                            ReadSpeakerClear(reads.back(), read->transform(), scene->HUD()->transform());
                            if (auto* city = dynamic_cast<Client::CityScene*>(scene))
                                readQuietCitizens(*city, reads.back(), read->transform());
                        }
                    }
                    opened.insert(name);
                }
            }
            stage = Stage::Closing, frames = 0, backs = 0;
            return true;
        }
        case Stage::Closing:
            if (frames < 15) return true;
            if (screenNow() == nullptr) {
                ++next, stage = Stage::Next, frames = 0;
                return true;
            }
            if (++backs > 6) {
                // A screen the back key does not close: closed as its own close button would.
                for (auto* screen : OpenScreens())
                    if (std::find(before.begin(), before.end(), screen) == before.end())
                        screen->ClosePopupMenu();
                notes.push_back(queue[next].how + ": the back key did not close it");
                ++next, stage = Stage::Next, frames = 0;
                return true;
            }
            PressBack();
            frames = 0;
            return true;
        case Stage::ToWorld: {
            Client::UIBaseHUD* hud = scene->HUD();
            Motor::Transform* button =
                hud != nullptr ? hud->transform()->Find("Group_Bottom/Group_Common/btn_World/btn") : nullptr;
            if (button == nullptr || !TapOnVisible(button)) {
                notes.push_back("no way to the world map");
                stage = Stage::Done;
                return false;
            }
            inWorld = true, queue.clear(), next = 0, stage = Stage::Entering, frames = 0;
            return true;
        }
        case Stage::ToCity: // played above, before the scene's own stages
        case Stage::Done:
            return false;
        }
        return false;
    };
    const int status = Client::RunClient(
        {"--resources", SKARVO_BUILTIN_RESOURCES_DIR, "--keys", SKARVO_SAMPLE_ASSETS_DIR, "--content-origin",
         contentServer->Origin(), "--timeout", "900"},
        true, [&](const Client::ClientFrames& run) {
            Motor::ClientRunOptions options = WindowRunOptions("Skarvo screens read");
            options.setup = [&](Motor::SdlWindow* w) {
                window = w;
                logListener = Motor::Application::AddLogMessageListener(
                    [this](const std::string& text, const std::string&, Motor::LogType type) {
                        if (type != Motor::LogType::Log || FaultyPlainLine(text)) logged.push_back(text);
                    });
                run.setup();
            };
            options.frame = [&] { return run.frame() && probe(); };
            return Motor::ClientRun::Run(options);
        });
    Motor::Application::RemoveLogMessageListener(logListener);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_EQ(stage, Stage::Done) << "the run ended early (status " << status << ")";

    // The report: every screen read, its rules, its failures. What fails comes first (the failing screens
    // with their places, the screens not opened, the log's lines), so that a log cut to its head still
    // shows it; the screens that pass and the notes follow.
    std::ostringstream report, problems, passing;
    std::size_t failing = 0;
    report << reads.size() << " screens opened and read in " << std::lround(seconds) << " s\n";
    for (const ScreenRead& read : reads) {
        std::ostringstream& row = read.failures.empty() ? passing : problems;
        std::map<std::string, int> failed;
        for (const Finding& f : read.failures)
            ++failed[f.rule];
        int passed = 0;
        for (const char* rule : Rules)
            passed += failed.count(rule) == 0;
        row << "  " << read.name << " (" << read.opener << "): " << passed << "/" << std::size(Rules)
            << " rules pass";
        for (const char* rule : Rules)
            row << " " << rule << "=" << read.checked.at(rule) << (failed.count(rule) ? "!" : "");
        row << "\n";
        for (const Finding& f : read.failures)
            row << "    " << f.rule << ": " << f.path << ": " << f.what << "\n";
        failing += !read.failures.empty();
    }
    // Every declared screen was opened, or is an exception with its reason.
    std::vector<std::string> unopened;
    for (const std::string& name : DeclaredScreens()) {
        if (opened.count(name)) continue;
        const bool excused = std::any_of(exceptions.begin(), exceptions.end(), [&](const Exception& e) {
            return e.screen == name && e.rule == "opened" && (++e.used, true);
        });
        if (!excused) unopened.push_back(name);
    }
    for (const std::string& name : unopened)
        problems << "  not opened: " << name << "\n";
    // The log of the round holds no warning, error or leftover debug line (but those excused).
    std::vector<std::string> unexcused;
    for (const std::string& line : logged) {
        const bool excused = std::any_of(exceptions.begin(), exceptions.end(), [&](const Exception& e) {
            return e.screen == "log" && line.find(e.path) != std::string::npos && (++e.used, true);
        });
        if (!excused) unexcused.push_back(line);
    }
    for (const std::string& line : unexcused)
        problems << "  log: " << line << "\n";
    report << problems.str() << passing.str();
    for (const std::string& note : notes)
        report << "  note: " << note << "\n";
    // After the log's lines: a "log" exception is used by the lines it excuses.
    for (const Exception& e : exceptions)
        if (e.used == 0)
            report << "  exception no longer needed: " << e.screen << " | " << e.rule << " | " << e.path
                   << "\n";
    std::cout << report.str();
    EXPECT_EQ(unexcused, std::vector<std::string>{}) << "warnings, errors and debug lines in the round's log";
    EXPECT_EQ(failing, 0u) << "screens with failing places (contact sheet in " << sheet << ")";
    EXPECT_EQ(PassingFaults(), std::vector<std::string>{})
        << "toasts and flying texts that show a missing text";
    EXPECT_EQ(unopened, std::vector<std::string>{}) << "declared screens the check did not open";

    FinishSheet(sheet, "SKARVO_SCREENS_READ_KEEP");

    Client::KvAccount::Release();
    Client::FunnelManager::Release();
    Motor::PlayerPrefs::Unload();
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

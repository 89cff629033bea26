// The first hour's road: the world. The world's objects are tapped where the world camera draws them;
// the marches go their way on the local server's clock.

#include "controllers/GameController.h"
#include "controllers/WorldController.h"
#include "core/TimeHelper.h"
#include "data/ContextList.h"
#include "data/TileFamily.h"
#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/ui/Text.h"
#include "events/QuestScreens.h"
#include "model/user/GatheringReport.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/March.h"
#include "model/world/MarchParameter.h"
#include "net/codec/SharedMessageCodecs.h"
#include "net/codec/WorldMarchCodecs.h"
#include "shop/VipFinderPopup.h"
#include "social/mail/MailPopups.h"
#include "tests/client/FirstHourWindow.h"
#include "tests/client/WorldTapPoints.h"
#include "tools/localserver/LocalWorldAreas.h"
#include "tutorial/GuidanceProcessor.h"
#include "ui/effects/UITextExtension.h"
#include "world/contextmenu/UIWorldModelContextMenu.h"
#include "world/features/UIMonsterSelectedPopupMenu.h"
#include "world/marches/MarchPopups.h"
#include "world/marches/UIMarchQueue.h"
#include "world/marches/UIMarchTroopOrganizer.h"
#include "world/model/TileModel.h"
#include "world/model/UIWorldHUD.h"
#include "world/model/WorldModel.h"
#include "world/objects/SiteModels.h"
#include "world/objects/UserCastleModel.h"
#include "world/scene/WorldScene.h"

namespace Tarnwick::Skarvo::Testing::FirstHour {

namespace {

using Model::World::Coordinate;
using Model::World::MarchStatus;
using Model::World::MarchTrait;

// The HUD's composer while it is open.
Client::Marches::UIMarchTroopOrganizer* OpenComposer(Client::WorldScene* world) {
    // Reads the composer again on each call instead of caching it. World may be null while scenes
    // change, and then the result is null too.
    Client::Marches::UIMarchTroopOrganizer* composer = world != nullptr ? world->MarchComposer() : nullptr;
    // All three conditions must hold: the composer exists, it is marked open, and its object is
    // active in the hierarchy. The gather and hunt steps take a non-null result as the sign that
    // the confirm can be looked for, so a composer that merely exists must not count.
    return composer != nullptr && composer->IsOpen && composer->gameObject()->activeInHierarchy() ? composer
                                                                                                  : nullptr;
}

// The row of the world HUD's march list that shows the march.
Client::UIMarchQueue* MarchRow(Client::WorldScene* world, int64_t marchID) {
    Client::UIWorldHUD* hud = world != nullptr ? world->WorldHUD() : nullptr;
    // The HUD and its list are tested one after the other, so a caller may ask at any moment and
    // gets null while either is absent. The gather-return step then simply waits and asks again.
    if (hud == nullptr || hud->MarchQueueList() == nullptr) return nullptr;
    // Rows are matched by the march's ID and must be active, so an inactive row that still carries
    // the same ID is passed over and never tapped.
    for (Client::UIMarchQueue* row :
         hud->MarchQueueList()->transform()->GetComponentsInChildren<Client::UIMarchQueue>())
        if (row->MarchID() == marchID && row->gameObject()->activeInHierarchy()) return row;
    return nullptr;
}

// Returns the user's first march with this trait, or null. The steps use it to learn that a march
// has started, and take its ID from it. They rely on no other march of the same trait being under
// way, which is why each march is followed home before the road goes on.
std::shared_ptr<Model::World::March> MarchOf(MarchTrait trait) {
    auto user = Client::Controller::GameController::Instance()->CurrentUser();
    // Entries may hold a null march, so each is tested before its trait is read.
    for (const auto& [id, march] : user->World().Marches())
        if (march && march->Trait() == trait) return march;
    return nullptr;
}

} // namespace

// Only appends steps; nothing is tapped while this runs. The order is part of the test: the
// guidance, the world and the zoom come before the marches, each return step needs the march ID
// its predecessor stored, and the report steps at the end look for the site that the gather step
// tapped. Moving one step means checking what it takes from the earlier ones.
void FirstHourWindow::WorldSteps(std::vector<Step>& road) {
    road.push_back(Home("city-before-world"));

    // A finger dragged over the map, a little each frame, as a player brings a tile object into view:
    // false once the object stands still where a tap reaches it (the drag done or not needed).
    struct Drag {
        // -1 means no finger is down. 0 is the press, 1 to 12 are the moves, and 13 is the
        // release, after which it is -1 again.
        int frame = -1;
        // from and to are the ends of the finger's path in screen coordinates. was is the object's
        // projected point at the previous reading, kept to tell whether the map has come to rest.
        Motor::Vector2 from, to, was;
        // Counts the readings at which the object had hardly moved. It goes back to 0 after each
        // drag, so the map must settle again before the next decision.
        int still = 0;
    };
    // Each call does one small piece of work and returns, so a step calls it on every turn and
    // returns Going while the result is true. All progress lives in the Drag passed in, which must
    // therefore be the same object from call to call. The callers store this lambda by value, as
    // they run after WorldSteps has returned.
    auto bringIntoView = [this](Drag& drag, Client::WorldScene* world, Client::TileModel* model) {
        constexpr int Steps = 12;
        // A drag under way comes before everything else, so that the button pressed at frame 0 is
        // released at the end, whatever the object does in the meantime.
        if (drag.frame >= 0) {
            // The share of the path done, held at 1 once the moves are over. At frame 3 it is 3 /
            // 12 = 0.25, a quarter of the way from from to to; at frame 13 it is still 1, so the
            // release happens exactly at to.
            const float share = static_cast<float>(std::min(drag.frame, Steps)) / Steps;
            const Motor::Vector2 at = drag.from + (drag.to - drag.from) * share;
            const Motor::Vector2 in = window->ScreenToWindow(at);
            if (drag.frame == 0) {
                // The pointer is moved to the start before the button goes down, so the press does
                // not begin wherever the last tap left the pointer.
                window->Post({Motor::WindowEvent::Kind::MouseMove, in});
                window->Post({Motor::WindowEvent::Kind::MouseDown, in});
            } else if (drag.frame <= Steps) {
                window->Post({Motor::WindowEvent::Kind::MouseMove, in});
            } else {
                // Frame 13: the button goes up and the drag ends. The result is still true,
                // because the map may go on moving; the next calls wait for rest, and start
                // another drag if one was not enough.
                window->Post({Motor::WindowEvent::Kind::MouseUp, in});
                drag.frame = -1;
                drag.still = 0;
                return true;
            }
            ++drag.frame;
            return true;
        }
        const auto point = ProjectedTile(world, model);
        // No projected point yet is treated as not ready rather than as a failure: the caller
        // keeps waiting.
        if (!point) return true;
        progress = "bringing " + std::to_string(model->Location().X) + "," +
                   std::to_string(model->Location().Y) + " into view from " + std::to_string(point->x) + "," +
                   std::to_string(point->y);
        // Less than half a pixel of movement since the last reading counts as still.
        const bool still = (*point - drag.was).magnitude() < 0.5f;
        drag.was = *point;
        // Ten still readings are needed before a tap or a new drag is decided on. Deciding earlier
        // would use a point that the moving map has already left behind.
        if (!still || ++drag.still < 10) return true;
        const Motor::Camera* camera = world->Camera->CachedCamera();
        // The place to bring the object to: the middle of the width and 45 percent of the height.
        const Motor::Vector2 centre(camera->pixelWidth() * 0.5f, camera->pixelHeight() * 0.45f);
        // Tested only after the map has settled, and before any drag is planned. An object that
        // can already be tapped is left where it is, and false lets the caller tap it.
        if (PointOnTile(world, model)) return false;
        // The drag moves the map under the finger: from the middle, towards where the object must go.
        Motor::Vector2 delta = centre - *point;
        // The limit comes from the width for both axes. With a width of 1000 it is 400, so a delta
        // of (-600, 100) becomes (-400, 100). An object farther away is reached by several drags.
        const float limit = camera->pixelWidth() * 0.4f;
        delta.x = std::clamp(delta.x, -limit, limit);
        delta.y = std::clamp(delta.y, -limit, limit);
        // The path is laid evenly on both sides of the centre, so the finger starts and ends at
        // most a fifth of the width from it on either axis. For a delta of (-400, 100) it runs
        // from centre + (200, -50) to centre + (-200, 50).
        drag.from = centre - delta * 0.5f;
        drag.to = centre + delta * 0.5f;
        // Starts the drag; the next call posts the press.
        drag.frame = 0;
        return true;
    };

    // 4a. A quest's way there: the hunt quest's Go on the quest screen starts its guidance; the finger
    // points at the HUD's world button, then on the map at the world search, and each tap where it points
    // leads on, to the search screen open on the monsters. The search screen is closed again after.
    struct Guided {
        // 0: the quest button is still to be tapped. 1: the quest screen is awaited and the row's
        // Go tapped. 2: the finger is followed. 3: the search screen has been seen and is being
        // closed.
        int stage = 0;
        bool onSearch = false;
        // Keeps the fact that the search screen was open, as the check runs after it has been
        // closed again.
        Motor::Ref<Client::UIVipFinderPopup> finder;
    };
    // Held by a shared pointer because the step's action and its check are two separate lambdas
    // that run later, when the locals of WorldSteps are gone. The other steps keep their state in
    // the same way.
    auto guided = std::make_shared<Guided>();
    road.push_back(
        {"quest-guidance", std::chrono::seconds(30),
         [this, guided](std::string& why) {
             constexpr std::int32_t HuntQuest = 2000007;
             if (Resting()) return Verdict::Going;
             // The scene is asked for by the HudScene type and again on each call, because the
             // guidance crosses from one scene to another; a pointer kept from an earlier call
             // would belong to the scene that was left.
             auto* scene = Current<Client::HudScene>();
             if (scene == nullptr) return Verdict::Going;
             progress = "guidance stage " + std::to_string(guided->stage);
             // Must stand before the search for the open screen below. That branch returns Going
             // whenever the screen is open, so in the other order the back key would never be
             // pressed and the step would not end.
             if (guided->stage == 3) {
                 if (OpenScreen<Client::UIVipFinderPopup>() == nullptr) return Verdict::Done;
                 PressBack();
                 return Verdict::Going;
             }
             // Looked for at every stage before 3, so the step moves on as soon as the screen is
             // open, whichever tap opened it. This is the only way out of stage 2.
             if (auto* finder = OpenScreen<Client::UIVipFinderPopup>()) {
                 guided->finder = finder;
                 guided->stage = 3;
                 return Verdict::Going;
             }
             if (guided->stage == 0) {
                 // The button is looked for inside the menu group and not in the whole HUD, so
                 // that another object of the same name elsewhere is not tapped.
                 Motor::Transform* menu =
                     scene->HUD() != nullptr ? FindActive(scene->HUD()->transform(), "Group_Menu") : nullptr;
                 Motor::Transform* button = menu != nullptr ? FindActive(menu, "01_btn") : nullptr;
                 if (button == nullptr) {
                     why = "the HUD shows no quest button";
                     return Verdict::Failed;
                 }
                 TapOn(button);
                 guided->stage = 1;
                 return Verdict::Going;
             }
             if (guided->stage == 1) {
                 auto* quests = OpenScreen<Client::UIQuestPopup>();
                 // The tap on the button has been made, but the screen is not open yet; wait
                 // without tapping again.
                 if (quests == nullptr) return Verdict::Going;
                 for (Client::QuestListItem* row :
                      quests->transform()->GetComponentsInChildren<Client::QuestListItem>()) {
                     // Rows without data or without a factor are skipped, as their quest ID cannot
                     // be read.
                     if (!row->Data || !row->Data->Factor || row->Data->Factor->ID() != HuntQuest) continue;
                     Motor::Transform* go = FindActive(row->transform(), "Btn2");
                     if (go == nullptr) {
                         why = "the hunt quest's row has no way to go there";
                         return Verdict::Failed;
                     }
                     // The stage advances only when the tap was really made. Otherwise the same
                     // row is found and tried again on the next call.
                     if (TapOnVisible(go)) guided->stage = 2;
                     return Verdict::Going;
                 }
                 // Reached only when the screen is open and no row holds the hunt quest. This
                 // fails at once, so the quest must be listed by the first call that sees the
                 // screen.
                 why = "the quest screen shows no hunt quest";
                 return Verdict::Failed;
             }
             // Where the guidance points, in the scene shown: tapped once the finger is drawn on it.
             auto* processor = dynamic_cast<Client::GuidanceProcessor*>(scene->Guidance());
             Client::GuidanceFinger* finger = processor != nullptr ? processor->Finger() : nullptr;
             // The finger must exist, the guidance must be running and the finger must be showing.
             // Between two targets one of these may not hold, and then the step waits for the next
             // target.
             if (finger == nullptr || !processor->Running() || !finger->Showing()) return Verdict::Going;
             Client::GuidanceTracker* tracker = finger->Tracker();
             auto* pointer = dynamic_cast<Motor::RectTransform*>(finger->FingerTransform());
             auto* control = dynamic_cast<Motor::RectTransform*>(tracker->transform());
             if (pointer == nullptr || control == nullptr) return Verdict::Going;
             // The finger's pivot is taken as the point it indicates, and it must lie within the
             // rectangle of the control it tracks.
             const Motor::Vector2 tip = Client::PivotPoint(*pointer);
             // A finger whose tip is outside the control is not obeyed: the step waits until it
             // arrives. The progress text records where it stood, so that a finger that never
             // arrives can be told from one that never appeared.
             if (!Motor::RectTransformUtility::WorldRect(*control).Contains(tip)) {
                 progress += ", the finger stands at " + std::to_string(tip.x) + "," + std::to_string(tip.y) +
                             " off " + tracker->gameObject()->name();
                 return Verdict::Going;
             }
             // Noted before the tap, while the finger is known to stand on this control. The check
             // needs it to tell that the search screen was reached through the map's search
             // button.
             if (tracker->gameObject()->name() == "Btn_WorldSearch") guided->onSearch = true;
             TapOnVisible(tracker->transform());
             return Verdict::Going;
         },
         [guided](const Picture&) {
             EXPECT_NE(Current<Client::WorldScene>(), nullptr) << "the guidance leads to the world map";
             EXPECT_TRUE(guided->onSearch) << "the finger stood on the world search on the map";
             EXPECT_TRUE(guided->finder.Get() != nullptr) << "the search screen opened";
             EXPECT_EQ(OpenScreen<Client::UIVipFinderPopup>(), nullptr) << "the search screen closed again";
         }});

    // 4b. The world: the HUD's world button, the map around the castle with the sample sites and the
    // neighbour's castle.
    auto tapped = std::make_shared<bool>(false);
    road.push_back({"world", std::chrono::seconds(30),
                    [this, tapped](std::string& why) {
                        // If the world is already the current scene, no button is tapped at all.
                        // Done needs both a monster and a farm shown, since the zoom, gather and
                        // hunt steps that follow work on them.
                        if (auto* world = Current<Client::WorldScene>()) {
                            if (!world->ReadyToHandler || world->GetWorldModel() == nullptr)
                                return Verdict::Going;
                            return Shown<Client::NormalMonsterModel>(world) != nullptr &&
                                           Shown<Client::NormalResourceModel>(world, IsFarm) != nullptr
                                       ? Verdict::Done
                                       : Verdict::Going;
                        }
                        // One tap only. The world HUD's city button is found under the same object
                        // name, as the world-to-city step shows, so a second tap made during the
                        // change of scene could lead back.
                        if (*tapped) return Verdict::Going;
                        Motor::GameObject* button = Motor::GameObject::Find("btn_World");
                        Motor::Transform* face =
                            button != nullptr ? button->transform()->Find("btn") : nullptr;
                        if (face == nullptr) {
                            why = "the HUD has no world button";
                            return Verdict::Failed;
                        }
                        // The flag is set only for a tap that was really made; otherwise the
                        // button is tried again on the next call.
                        if (TapOnVisible(face)) *tapped = true;
                        return Verdict::Going;
                    },
                    [this](const Picture& picture) {
                        auto user = Game()->CurrentUser();
                        EXPECT_GE(user->World().CityLocation().X, 0)
                            << "the new player's castle has no place";
                        EXPECT_TRUE(LastRequest(*gameServer, Routes::World::JoinArea.Name).has_value());
                        auto* world = Current<Client::WorldScene>();
                        ASSERT_NE(world, nullptr);
                        EXPECT_GT(Colours(picture, 0, 0, picture.width, picture.height), 30u);
                    }});

    // 4a'. The wheel zooms the map: forward, the sites around the castle stand farther apart on the screen
    // (the map drawn larger, not only its labels); back, the map is as it was, for the steps after.
    struct Zoom {
        // The stages are 0 rest, 1 wheel forward, 2 rest, 3 wheel back, 4 rest and compare. frames
        // counts the calls within the current stage and is set to 0 at each change.
        int stage = 0, frames = 0;
        // gap is the distance on the screen between a monster and a farm; distance is the camera's
        // own zoom distance. Both are recorded at the start and at the nearest point, so that one
        // can be checked against the other.
        float startGap = 0.0f, startDistance = 0.0f;
        float nearGap = 0.0f, nearDistance = 0.0f;
    };
    auto zoom = std::make_shared<Zoom>();
    road.push_back(
        {"world-zoom", std::chrono::seconds(20),
         [this, zoom](std::string& why) {
             auto* world = Current<Client::WorldScene>();
             if (world == nullptr || world->Camera.Get() == nullptr) return Verdict::Going;
             auto* monster = Shown<Client::NormalMonsterModel>(world);
             auto* site = Shown<Client::NormalResourceModel>(world, IsFarm);
             // The world step ended with both shown, so here a missing one is a failure and not
             // something to wait for.
             if (monster == nullptr || site == nullptr) {
                 why = "the sites around the castle went from the map";
                 return Verdict::Failed;
             }
             const auto a = ProjectedTile(world, monster);
             const auto b = ProjectedTile(world, site);
             // The gap stays 0 when either site has no projected point.
             const float gap = a && b ? (*a - *b).magnitude() : 0.0f;
             const float distance = world->Camera->ZoomDistance();
             const Motor::Vector2 centre = window->ScreenToWindow(
                 Motor::Vector2(Motor::Screen::width() * 0.5f, Motor::Screen::height() * 0.5f));
             ++zoom->frames;
             switch (zoom->stage) {
             case 0: // at rest where the map opened
                 // Thirty calls of rest before each measurement, so that neither the opening of
                 // the map nor the wheel's movement is still going on when the gap is read.
                 if (zoom->frames < 30) return Verdict::Going;
                 zoom->startGap = gap;
                 zoom->startDistance = distance;
                 // Puts the pointer over the middle of the screen before the first notch; the
                 // wheel events carry the same point.
                 window->Post({Motor::WindowEvent::Kind::MouseMove, centre});
                 zoom->stage = 1;
                 zoom->frames = 0;
                 return Verdict::Going;
             case 1: // four notches forward, a few frames apart
             case 3: // and four back
                 // With frames already raised to 1 on the first call, notches are posted at 4, 8,
                 // 12 and 16: four in all. The fourth goes out in the same call that ends the
                 // stage, so the rest that follows covers it too.
                 if (zoom->frames % 4 == 0)
                     window->Post(
                         {Motor::WindowEvent::Kind::Wheel, centre, 0, zoom->stage == 1 ? 1.0f : -1.0f});
                 if (zoom->frames < 16) return Verdict::Going;
                 // Stage 1 goes to 2 and stage 3 to 4, which has no case of its own and falls to
                 // the default branch below.
                 ++zoom->stage;
                 zoom->frames = 0;
                 return Verdict::Going;
             case 2:
                 if (zoom->frames < 30) return Verdict::Going;
                 zoom->nearGap = gap;
                 zoom->nearDistance = distance;
                 zoom->stage = 3;
                 zoom->frames = 0;
                 return Verdict::Going;
             default:
                 if (zoom->frames < 30) return Verdict::Going;
                 progress = "zoomed from " + std::to_string(zoom->startDistance) + " to " +
                            std::to_string(zoom->nearDistance) + ", back at " + std::to_string(distance);
                 // The distance must shrink by at least a tenth: from 20 it has to reach 18 or
                 // less. Testing this first gives a plain message when the wheel had no effect,
                 // and the proportion below is compared only for a real zoom. For example, a
                 // distance halved from 20 to 10 asks for a gap doubled from 100 to 200.
                 if (zoom->nearDistance > zoom->startDistance * 0.9f) {
                     why = "the wheel did not bring the camera nearer: " + progress;
                     return Verdict::Failed;
                 }
                 // The map drawn larger in the proportion of the camera's distance.
                 EXPECT_NEAR(zoom->nearGap / zoom->startGap, zoom->startDistance / zoom->nearDistance, 0.05f)
                     << progress;
                 // Back within a tenth of the first gap: for a start of 100, from 90 to 110. The
                 // later steps look for objects on this map, so it should not stay zoomed in.
                 EXPECT_NEAR(gap, zoom->startGap, zoom->startGap * 0.1f) << "zoomed back out";
                 return Verdict::Done;
             }
         },
         nullptr});

    // 4c. A gathering: the farm tapped where it is drawn, its menu's gather, the composer filled for the
    // farm's load, its confirm.
    struct Gather {
        // Counts the taps on the farm and appears only in the progress text; the next action is
        // chosen from what is on the screen.
        int stage = 0;
        Coordinate site;
        int32_t remaining = 0;
        int64_t march = 0;
        int32_t foodBefore = 0;
        std::size_t reportsBefore = 0;
        Drag drag;
    };
    auto gather = std::make_shared<Gather>();
    road.push_back({"gather", std::chrono::seconds(30),
                    [this, gather, bringIntoView](std::string& why) {
                        auto* world = Current<Client::WorldScene>();
                        if (world == nullptr) return Verdict::Going;
                        // The action reads the screen backwards, from the last state to the first:
                        // the march exists, the composer is open, the menu is open, nothing is
                        // open yet. Each call handles the furthest state it finds, so no stage has
                        // to be remembered, and a tap that had no effect is simply made again.
                        if (const auto march = MarchOf(MarchTrait::Gathering)) {
                            gather->march = march->ID();
                            return Verdict::Done;
                        }
                        progress = "gather stage " + std::to_string(gather->stage);
                        if (auto* composer = OpenComposer(world)) {
                            if (Motor::Transform* confirm = FindActive(composer->transform(), "Btn_Confirm"))
                                TapOn(confirm);
                            return Verdict::Going;
                        }
                        if (Motor::Transform* button = MenuButton(world, Model::FunctionType::Gather)) {
                            TapOn(button);
                            return Verdict::Going;
                        }
                        auto* farm = Shown<Client::NormalResourceModel>(world, IsFarm);
                        // A farm that is shown is first brought to rest under a reachable point;
                        // until then nothing else is done in this call. When no farm is shown the
                        // drag is skipped and the point below decides.
                        if (farm != nullptr && bringIntoView(gather->drag, world, farm))
                            return Verdict::Going;
                        const auto point = PointOnTile(world, farm);
                        if (!point) {
                            why = "no farm is drawn where a tap reaches it";

                            return Verdict::Failed;
                        }
                        // Taken from the model at the moment of the tap. The check compares it
                        // with the first argument of beginMarch, and the report step later finds
                        // the farm's report by it.
                        gather->site = farm->Location();
                        gather->remaining = farm->RemainingAmount();
                        TapAt(*point);
                        ++gather->stage;
                        return Verdict::Going;
                    },
                    [this, gather](const Picture&) {
                        const auto begin = LastRequest(*gameServer, Routes::World::BeginMarch.Name);
                        ASSERT_TRUE(begin.has_value()) << "no world/beginMarch";
                        EXPECT_EQ(Tools::RouteValues::Arg<Coordinate>(*begin, 0), gather->site);
                        const auto parameter =
                            Tools::RouteValues::Arg<std::shared_ptr<Model::World::MarchParameter>>(*begin, 1);
                        // Two tests in one: the argument could be read from the request, and the
                        // pointer it holds is not null. The lines below dereference both.
                        ASSERT_TRUE(parameter && *parameter);
                        EXPECT_EQ((*parameter)->Trait(), MarchTrait::Gathering);
                        const auto march = MarchOf(MarchTrait::Gathering);
                        ASSERT_NE(march, nullptr);
                        // The composer sends the troops the farm's load asks for, up to what the castle has.
                        int32_t sent = 0;
                        // Adds up the troops of each kind in the request; 30 of one and 12 of
                        // another give 42, and the client's own march must then hold 42 troops as
                        // well.
                        for (const auto& [troop, count] : *(*parameter)->troops)
                            sent += count;
                        EXPECT_GT(sent, 0);
                        EXPECT_EQ(march->TotalTroopCount(), sent);
                        // The load is the server's to reckon (the client's copy is not sent it).
                        const auto kept =
                            gameServer->Player(static_cast<int32_t>(Game()->CurrentUser()->ID()));
                        const auto served = kept ? kept->World().GetMarch(march->ID()) : nullptr;
                        ASSERT_NE(served, nullptr);
                        EXPECT_GT(served->ResourceCapacity(), 0);
                        // With the march begun, the composer must be closed again, or it would
                        // cover the map for the following steps.
                        EXPECT_EQ(OpenComposer(Current<Client::WorldScene>()), nullptr);
                    }});

    // 4d. The gathering march goes, gathers, is called back from its row of the march list and comes home
    // with what it gathered: a gathering report and more food.
    road.push_back(
        {"gather-return", std::chrono::seconds(60),
         [this, gather](std::string&) {
             auto* world = Current<Client::WorldScene>();
             auto user = Game()->CurrentUser();
             if (world == nullptr || user == nullptr) return Verdict::Going;
             const auto march = user->World().GetMarch(gather->march);
             // The march is found by its ID, and its absence from the user's marches is the sign
             // that it has come home. On the way there and on the way back it is still listed, so
             // the step waits.
             if (!march) return Verdict::Done;
             progress = "march status " + std::to_string(static_cast<int>(march->Status()));
             if (march->Status() != MarchStatus::Gathering) return Verdict::Going;
             // 0 stands for not recorded yet. The values are taken while the march is still
             // gathering, before it brings anything home, so that the check can measure the gain.
             if (gather->foodBefore == 0) {
                 gather->foodBefore = user->Inventory().Resource().GetValue(Model::ResourceType::Food);
                 gather->reportsBefore = user->World().GatherReports().Count();
             }
             // Some food is gathered before the march is called back.
             if (TimeHelper::UtcNow() - march->UpdateTime() < TimeSpan::FromSeconds(6)) return Verdict::Going;
             // Without a row or its button the step waits and tries again. Once the call back
             // takes effect the status is no longer Gathering, and the test above keeps the button
             // from being tapped again.
             Client::UIMarchQueue* row = MarchRow(world, march->ID());
             Motor::Transform* button = row != nullptr ? FindActive(row->transform(), "Button") : nullptr;
             if (button == nullptr) {
                 progress += ", no row";
                 return Verdict::Going;
             }
             TapOnVisible(button);
             return Verdict::Going;
         },
         [this, gather](const Picture&) {
             auto user = Game()->CurrentUser();
             const auto leave = LastRequest(*gameServer, Routes::World::Leave.Name);
             ASSERT_TRUE(leave.has_value()) << "no world/Leave";
             // The request must name this march, so that the recall is known to come from the
             // right row.
             EXPECT_EQ(Tools::RouteValues::Arg<int64_t>(*leave, 0), gather->march);
             EXPECT_GT(user->Inventory().Resource().GetValue(Model::ResourceType::Food), gather->foodBefore);
             // Exactly one report more than before the recall: neither none nor a second one for
             // the same march.
             EXPECT_EQ(user->World().GatherReports().Count(), gather->reportsBefore + 1);
         }});

    // 4e. A hunt: the monster tapped where it is drawn, its popup's attack (no automatic hunt), the
    // composer's confirm; the march fights the monster and comes home.
    struct Hunt {
        // Also used by the auto-hunt step, which brings a monster into view with the same state.
        Drag drag;
        Coordinate monster;
        int64_t march = 0;
        // These two belong to the auto-hunt step: switched is set when its switch has been tapped,
        // vipAsked when the popup that answers it has been seen.
        bool switched = false, vipAsked = false;
    };
    auto hunt = std::make_shared<Hunt>();
    road.push_back({"hunt", std::chrono::seconds(30),
                    [this, hunt, bringIntoView](std::string& why) {
                        auto* world = Current<Client::WorldScene>();
                        if (world == nullptr) return Verdict::Going;
                        if (const auto march = MarchOf(MarchTrait::AttackMonster)) {
                            hunt->march = march->ID();
                            return Verdict::Done;
                        }
                        // The composer is looked for before the monster's popup, so that once it
                        // is open the confirm is tapped and not the attack a second time.
                        if (auto* composer = OpenComposer(world)) {
                            if (Motor::Transform* confirm = FindActive(composer->transform(), "Btn_Confirm"))
                                TapOn(confirm);
                            return Verdict::Going;
                        }
                        if (Motor::Transform* attack =
                                FindActive(world->PopupLayer()->transform(), "Btn_Attack")) {
                            TapOn(attack);
                            return Verdict::Going;
                        }
                        auto* monster = Shown<Client::NormalMonsterModel>(world);
                        if (monster != nullptr && bringIntoView(hunt->drag, world, monster))
                            return Verdict::Going;
                        const auto point = PointOnTile(world, monster);
                        if (!point) {
                            why = "no monster is drawn where a tap reaches it";
                            return Verdict::Failed;
                        }
                        // Recorded at the tap, for the check that the march was sent to this very
                        // monster.
                        hunt->monster = monster->Location();
                        TapAt(*point);
                        return Verdict::Going;
                    },
                    [this, hunt](const Picture&) {
                        const auto begin = LastRequest(*gameServer, Routes::World::BeginMarch.Name);
                        ASSERT_TRUE(begin.has_value());
                        EXPECT_EQ(Tools::RouteValues::Arg<Coordinate>(*begin, 0), hunt->monster);
                        const auto parameter =
                            Tools::RouteValues::Arg<std::shared_ptr<Model::World::MarchParameter>>(*begin, 1);
                        ASSERT_TRUE(parameter && *parameter);
                        EXPECT_EQ((*parameter)->Trait(), MarchTrait::AttackMonster);
                        // A march sent by the plain attack must not be registered as an automatic
                        // one.
                        EXPECT_FALSE(Game()->World().AutoHuntMarchs().ContainsKey(hunt->march));
                    }});
    road.push_back({"hunt-return", std::chrono::seconds(60),
                    [this, hunt](std::string&) {
                        auto user = Game()->CurrentUser();
                        const auto march = user->World().GetMarch(hunt->march);
                        if (!march) return Verdict::Done;
                        progress = "hunt status " + std::to_string(static_cast<int>(march->Status()));
                        return Verdict::Going;
                    },
                    [this](const Picture&) {
                        // Asked by trait and not by ID, so it also shows that no second hunt was
                        // started by a repeated tap.
                        EXPECT_EQ(MarchOf(MarchTrait::AttackMonster), nullptr);
                        // The report of the hunt was delivered and told.
                        EXPECT_TRUE(LastRequest(*gameServer, Routes::Mail::GetCategoryUnreadCounts.Name));
                    }});

    // 4f. The automatic hunt as the monster's popup offers it to a new player: its switch asks for the
    // membership level it needs; the player leaves it with the back key and closes the popup.
    road.push_back({"auto-hunt", std::chrono::seconds(30),
                    [this, hunt, bringIntoView](std::string& why) {
                        auto* world = Current<Client::WorldScene>();
                        if (world == nullptr) return Verdict::Going;
                        // The switch's answer for a player without the membership: the popup that names the
                        // level it needs.
                        Client::CommonPopupBase* top =
                            Client::UIManager::Verify() ? Client::UIManager::Instance()->StackTop() : nullptr;
                        // An open popup counts as the answer only after the switch was tapped; one
                        // that was open for another reason does not. The back key is pressed on
                        // each call for as long as it stays open.
                        if (hunt->switched && top != nullptr && top->IsOpen) {
                            hunt->vipAsked = true;
                            PressBack();
                            return Verdict::Going;
                        }
                        Motor::Transform* popup = FindActive(world->PopupLayer()->transform(), "AutoHunt");
                        // The answer has been seen and closed. What remains is the monster's
                        // popup, closed by the back key as well; Done only when it is gone, so
                        // that the scout step finds the map free.
                        if (hunt->vipAsked) {
                            if (popup == nullptr) return Verdict::Done;
                            PressBack();
                            return Verdict::Going;
                        }
                        // While the popup is open only its switch is tapped, by its Off part. If
                        // that is not active the step waits, and does not tap the monster again
                        // beneath the popup.
                        if (popup != nullptr) {
                            if (Motor::Transform* off = FindActive(popup, "Off")) {
                                TapOn(off);
                                hunt->switched = true;
                            }
                            return Verdict::Going;
                        }
                        auto* monster = Shown<Client::NormalMonsterModel>(world);
                        if (monster != nullptr && bringIntoView(hunt->drag, world, monster))
                            return Verdict::Going;
                        const auto point = PointOnTile(world, monster);
                        if (!point) {
                            why = "no monster is drawn where a tap reaches it";
                            return Verdict::Failed;
                        }
                        TapAt(*point);
                        return Verdict::Going;
                    },
                    [hunt](const Picture&) {
                        // The flag proves that the answer appeared; the empty table on the next
                        // line proves that tapping the switch started no automatic hunt.
                        EXPECT_TRUE(hunt->vipAsked) << "the automatic hunt's switch asked for no membership";
                        EXPECT_EQ(Game()->World().AutoHuntMarchs().Count(), 0u);
                    }});

    // 4g. A scout of the neighbour's castle: the castle tapped, its menu's scout, the scout popup's
    // confirm; the scout comes home with its report.
    struct Scout {
        Drag drag;
        Coordinate castle;
        int64_t march = 0;
        bool asked = false, shieldWarned = false;
        // The castle's lord, whom the scout's toast names.
        std::string lord;
    };
    auto scout = std::make_shared<Scout>();
    road.push_back({"scout", std::chrono::seconds(30),
                    [this, scout, bringIntoView](std::string& why) {
                        auto* world = Current<Client::WorldScene>();
                        if (world == nullptr) return Verdict::Going;
                        if (const auto march = MarchOf(MarchTrait::ScoutUser)) {
                            scout->march = march->ID();
                            return Verdict::Done;
                        }
                        if (Motor::Transform* button = MenuButton(world, Model::FunctionType::Scout)) {
                            TapOn(button);
                            // From here on the castle is not tapped again: the branch below
                            // returns on each call until the march appears.
                            scout->asked = true;
                            return Verdict::Going;
                        }
                        // The scout popup is made by the menu's scout; before that it is not asked for.
                        if (scout->asked) {
                            // A new player's castle is shielded: the warning that a scout ends the shield is
                            // confirmed.
                            if (Motor::Transform* confirm = OpenPopupConfirm()) {
                                scout->shieldWarned = true;
                                TapOn(confirm);
                                return Verdict::Going;
                            }
                            // Reached when no confirmation is waiting above it. Tapping the scout
                            // popup's confirm may bring up the warning, which the next call then
                            // handles first.
                            if (Client::UIMarchScoutPopup* popup = world->ScoutPopup();
                                popup != nullptr && popup->IsOpen)
                                if (Motor::Transform* confirm = FindActive(popup->transform(), "02_Confirm"))
                                    TapOn(confirm);
                            return Verdict::Going;
                        }
                        const auto me = Game()->CurrentUser()->ID();
                        // The player's own castle is drawn on the same map, so it is excluded by
                        // user ID.
                        auto* castle = Shown<Client::UserCastleModel>(
                            world, [me](Client::UserCastleModel& each) { return each.UserID() != me; });
                        if (castle != nullptr && bringIntoView(scout->drag, world, castle))
                            return Verdict::Going;
                        const auto point = PointOnTile(world, castle);
                        if (!point) {
                            why = "the neighbour's castle is not drawn where a tap reaches it";
                            return Verdict::Failed;
                        }
                        scout->castle = castle->Location();
                        // Without an appearance the lord stays empty, and the check then fails on
                        // it.
                        if (const auto owner = castle->GetUserAppearance())
                            scout->lord = owner->Name().value_or(std::string());
                        TapAt(*point);
                        return Verdict::Going;
                    },
                    [this, scout](const Picture&) {
                        const auto begin = LastRequest(*gameServer, Routes::World::BeginMarch.Name);
                        ASSERT_TRUE(begin.has_value());
                        EXPECT_EQ(Tools::RouteValues::Arg<Coordinate>(*begin, 0), scout->castle);
                        const auto parameter =
                            Tools::RouteValues::Arg<std::shared_ptr<Model::World::MarchParameter>>(*begin, 1);
                        ASSERT_TRUE(parameter && *parameter);
                        EXPECT_EQ((*parameter)->Trait(), MarchTrait::ScoutUser);
                        // The march carries the look of the castle's lord: the toast of its start names him.
                        const auto march = Game()->CurrentUser()->World().GetMarch(scout->march);
                        // Looked up by the ID stored when the march first appeared. It must still
                        // be under way when the check runs, since its appearance is read from it.
                        ASSERT_NE(march, nullptr);
                        ASSERT_NE(march->UserAppearance(), nullptr)
                            << "the scout does not know whom it scouts";
                        // Needed beside the comparison that follows: two missing names would both
                        // be empty strings and would compare equal.
                        EXPECT_FALSE(scout->lord.empty());
                        EXPECT_EQ(march->UserAppearance()->Name().value_or(std::string()), scout->lord);
                    }});
    road.push_back({"scout-return", std::chrono::seconds(60),
                    [this, scout](std::string&) {
                        const auto march = Game()->CurrentUser()->World().GetMarch(scout->march);
                        // As for the other marches, home means that the ID is no longer among the
                        // user's marches.
                        if (!march) return Verdict::Done;
                        progress = "scout status " + std::to_string(static_cast<int>(march->Status()));
                        return Verdict::Going;
                    },
                    [this](const Picture&) {
                        EXPECT_EQ(MarchOf(MarchTrait::ScoutUser), nullptr);
                        EXPECT_TRUE(LastRequest(*gameServer, Routes::Mail::GetCategoryUnreadCounts.Name));
                    }});

    // Back to the city by the HUD's city button.
    auto home = std::make_shared<bool>(false);
    road.push_back({"world-to-city", std::chrono::seconds(30),
                    [this, home](std::string& why) {
                        // The arrival is tested first, so the step ends without a tap if the city
                        // is already shown.
                        if (Current<Client::CityScene>() != nullptr) return Verdict::Done;
                        auto* world = Current<Client::WorldScene>();
                        // One tap only, as on the way out: the city's world button has the same
                        // object name and would lead back to the map.
                        if (world == nullptr || *home) return Verdict::Going;
                        Motor::GameObject* button = Motor::GameObject::Find("btn_World");
                        Motor::Transform* face =
                            button != nullptr ? button->transform()->Find("btn") : nullptr;
                        if (face == nullptr) {
                            why = "the world HUD has no city button";
                            return Verdict::Failed;
                        }
                        if (TapOnVisible(face)) *home = true;
                        return Verdict::Going;
                    },
                    nullptr});
    road.push_back(Home("city-after-world"));

    // 4h. The gathering reports read from the city's podium: the bubble of the waiting reports over it
    // (the tutorial's and the road's gathering) opens the report popup, which lists them and clears them
    // on both sides; its close button.
    struct Reports {
        // Set once the bubble has been tapped, so that it is not tapped again while the popup is
        // on its way.
        bool tapped = false;
        // The reports waiting at the tap, oldest first, and where the bubble was drawn uncovered.
        std::vector<Model::GatheringReport> waiting;
        // The whole picture just before the tap, and the points at which the bubble was visible in
        // it. The closing step compares the same points in its own picture to see that the bubble
        // has gone.
        Picture before;
        std::vector<std::pair<int, int>> seen;
        Motor::Ref<Client::UIPopupGatherReport> popup;
        // Kept for the closing step, which looks for the bubble over the same podium again.
        Motor::Ref<Client::SlotModel> podium;
    };
    auto reports = std::make_shared<Reports>();
    road.push_back(
        {"gather-report", std::chrono::seconds(30),
         [this, reports](std::string& why) {
             Client::CityScene* city = Current<Client::CityScene>();
             auto user = Game()->CurrentUser();
             if (city == nullptr || user == nullptr || city->Slots() == nullptr) return Verdict::Going;
             // The open popup is handled first, so after the tap the step only waits for its rows.
             // A row counts as drawn when it is active and has data; with two reports waiting,
             // Done needs two such rows.
             if (auto* popup = OpenScreen<Client::UIPopupGatherReport>()) {
                 reports->popup = popup;
                 // Done once every row is bound and drawn.
                 std::size_t drawn = 0;
                 for (auto* row :
                      popup->transform()->GetComponentsInChildren<Client::UIGatherReportListItem>())
                     drawn += row->gameObject()->activeInHierarchy() && row->Data != nullptr;
                 progress = std::to_string(drawn) + " report rows drawn";
                 return drawn >= reports->waiting.size() ? Verdict::Done : Verdict::Going;
             }
             if (reports->tapped) return Verdict::Going;
             Client::SlotModel* podium = city->Slots()->FindSlotModel<Client::PodiumModel>();
             if (podium == nullptr) {
                 why = "the city has no podium";
                 return Verdict::Failed;
             }
             reports->podium = podium;
             // The bubble's points are recorded and tapped in this same call, so the camera must
             // be at rest; otherwise the picture, the points and the later comparison would not
             // match.
             if (!CameraStill()) return Verdict::Going;
             Client::UIBubble* bubble = BubbleOver(podium, Client::BubbleTypes::Functional);
             Motor::Transform* button =
                 bubble != nullptr ? FindActive(bubble->transform(), "Image") : nullptr;
             // No bubble is not a failure: it may still be about to appear. The progress text
             // gives the number of reports, which tells an empty list from a bubble that is not
             // shown.
             if (button == nullptr) {
                 progress = "no bubble over the podium, " +
                            std::to_string(user->World().GatherReports().Count()) + " reports waiting";
                 return Verdict::Going;
             }
             // Emptied and filled again on each try, so an attempt whose tap was not made leaves
             // no duplicates.
             reports->waiting.clear();
             // The reports are copied by value, because showing them clears the user's own table,
             // and the check still needs their contents afterwards.
             for (const auto& [number, report] : user->World().GatherReports())
                 if (report) reports->waiting.push_back(*report);
             // Oldest first, as the popup's rows are compared by position. The stable sort keeps
             // reports with the same send time in the order of the user's table.
             std::stable_sort(reports->waiting.begin(), reports->waiting.end(),
                              [](const auto& a, const auto& b) { return a.SendTime() < b.SendTime(); });
             // The picture and the points must be taken before the tap, while nothing covers the
             // bubble.
             reports->before = Take();
             reports->seen = VisiblePoints(button);
             if (TapOnVisible(button)) reports->tapped = true;
             return Verdict::Going;
         },
         [this, reports, gather](const Picture& picture) {
             auto user = Game()->CurrentUser();
             // The tutorial's gathering and the road's at the farm: a new player has no report he did not make.
             const auto farm =
                 std::find_if(reports->waiting.begin(), reports->waiting.end(),
                              [&](const auto& report) { return report.Coordinate() == gather->site; });
             // The iterator is dereferenced below, so a missing report has to end the check here.
             ASSERT_NE(farm, reports->waiting.end()) << "no report of the farm the road gathered at";
             EXPECT_EQ(farm->ResourceType(), Model::ResourceType::Food);
             EXPECT_GT(farm->Amount(), 0);
             // The tutorial's report is recognised by three things together: the first tile
             // family, the place (5, 5), and the full amount of that family.
             const auto& firstFamily = Model::TileFamily::All().front();
             EXPECT_TRUE(std::any_of(reports->waiting.begin(), reports->waiting.end(),
                                     [&](const auto& report) {
                                         return report.TileFamilyID() == firstFamily->ID() &&
                                                report.Coordinate() == Coordinate(5, 5) &&
                                                report.Amount() == firstFamily->ResourceAmount();
                                     }))
                 << "no report of the tutorial's gathering";
             // Shown, hence cleared on both sides.
             EXPECT_TRUE(LastRequest(*gameServer, Routes::World::ClearGatherReports.Name).has_value())
                 << "no World/ClearGatherReports";
             EXPECT_EQ(user->World().GatherReports().Count(), 0);
             const auto kept = gameServer->Player(static_cast<std::int32_t>(user->ID()));
             ASSERT_NE(kept, nullptr);
             // The client's table was checked above; this is the server's copy, which must be
             // empty as well.
             EXPECT_EQ(kept->World().GatherReports().Count(), 0);
             // The popup drawn, a row a report in their order, each naming its site, its place and its haul
             // in readable text.
             Client::UIPopupGatherReport* popup = reports->popup.Get();
             ASSERT_TRUE(Shows(popup));
             ExpectColourful(picture, popup->transform(), 8, "the gathering report");
             // Compared before the loop, because the rows' positions serve as indexes into
             // waiting.
             ASSERT_EQ(popup->Rows()->size(), reports->waiting.size());
             // Counts the rows really examined. Without it a popup with no active row would pass,
             // since the loop skips such rows in silence.
             std::size_t checked = 0;
             for (auto* row : popup->transform()->GetComponentsInChildren<Client::UIGatherReportListItem>()) {
                 if (!row->gameObject()->activeInHierarchy() || row->Data == nullptr) continue;
                 // A row's place in the hierarchy need not be its place in the list, so its data
                 // is found among the popup's rows and the position used as the index. Data found
                 // third gives index 2 and is compared with waiting[2].
                 const auto at = std::find(popup->Rows()->begin(), popup->Rows()->end(), row->Data);
                 ASSERT_NE(at, popup->Rows()->end());
                 const auto& report = reports->waiting[static_cast<std::size_t>(at - popup->Rows()->begin())];
                 // Reads the text under a named part of the row. A missing part or text gives
                 // "(none)", so the comparisons below fail with a readable value and do not
                 // dereference null.
                 auto text = [&](const char* name) {
                     Motor::Transform* node = FindActive(row->transform(), name);
                     auto* shown = node != nullptr ? node->gameObject()->GetComponentInChildren<Motor::Text>()
                                                   : nullptr;
                     return shown != nullptr ? shown->text() : std::string("(none)");
                 };
                 const auto family = Model::TileFamily::Get(report.TileFamilyID());
                 // The family's name is read next, so an unknown family ID must stop the check
                 // here.
                 ASSERT_TRUE(family);
                 EXPECT_EQ(text("Name"), std::string(family->Name()));
                 EXPECT_EQ(text("Text_Location"), "X:" + std::to_string(report.Coordinate().X) +
                                                      " Y:" + std::to_string(report.Coordinate().Y));
                 // A report that found gold shows the gold.
                 const int32_t haul =
                     report.ResourceType() == Model::ResourceType::Invalid ? report.Gold() : report.Amount();
                 // The expected number goes through the client's own formatter, so the check does
                 // not fix how thousands are separated.
                 EXPECT_EQ(text("Text"), "Gathered: " + Client::UITextExtension::AsCommaString(haul));
                 // With a start position of 0, rfind looks only at the beginning of the text. npos
                 // therefore means that it does not start with "$$"; such a pair farther on would
                 // not matter.
                 EXPECT_EQ(text("Time").rfind("$$", 0), std::string::npos) << text("Time");
                 ExpectColourful(picture, FindActive(row->transform(), "Name"), 1, "a report's site");
                 ++checked;
             }
             // Every waiting report must have been met in an active row.
             EXPECT_EQ(checked, reports->waiting.size());
         }});
    road.push_back({"gather-report-close", std::chrono::seconds(20),
                    [this, reports](std::string&) {
                        Client::UIPopupGatherReport* popup = reports->popup.Get();
                        // Done when the popup no longer shows. Until then the close button is
                        // tapped again on each call.
                        if (!Shows(popup)) return Verdict::Done;
                        if (Motor::Transform* close = FindActive(popup->transform(), "btn_Close"))
                            TapOn(close);
                        return Verdict::Going;
                    },
                    [this, reports](const Picture& picture) {
                        EXPECT_EQ(AnyOpenScreen(), nullptr);
                        // The reports stay cleared, and the podium's bubble is gone from the picture.
                        EXPECT_EQ(Game()->CurrentUser()->World().GatherReports().Count(), 0);
                        // Asks the scene for the bubble; the picture is examined separately below,
                        // as the one could be gone while the other still shows it.
                        EXPECT_EQ(BubbleOver(reports->podium.Get(), Client::BubbleTypes::Functional),
                                  nullptr);
                        // More than ten points are required, because a comparison over a handful
                        // of points would say little.
                        ASSERT_GT(reports->seen.size(), 10u) << "the podium's bubble was hardly visible";
                        // The same points are compared between the picture from before the tap and
                        // the one taken now. The result must be above 0.5, so a small change, such
                        // as something moving in the background, does not pass for a vanished
                        // bubble.
                        EXPECT_GT(ChangedAt(reports->before, picture, reports->seen), 0.5)
                            << "the podium's bubble still shows";
                        // The podium itself must still be drawn: the change at the bubble's points
                        // should not come from the building having disappeared too.
                        ExpectDrawn(picture, reports->podium.Get(), "the podium");
                    }});
}

} // namespace Tarnwick::Skarvo::Testing::FirstHour

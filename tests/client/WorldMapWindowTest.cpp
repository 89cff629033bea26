// The world map as a returning player reads it, in the client's own window against the in-process local
// servers (the fixture of tests/client/FirstHourWindow.h, on a road of its own): the labels over the map's
// objects at every zoom, the objects' pictures, a tap on the castle's picture and on the king's crown over
// it. And the tutorial's staged map as a new player meets it: its labels clear of the HUD and of the open
// menu while the tutorial's march sets out.

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "controllers/GameController.h"
#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/March.h"
#include "model/world/Tile.h"
#include "tests/client/FirstHourWindow.h"
#include "tests/client/WorldTapPoints.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/UIManager.h"
#include "world/contextmenu/UIWorldModelContextMenu.h"
#include "world/features/ThroneWar.h"
#include "world/features/UIMonsterSelectedPopupMenu.h"
#include "world/marches/UIMarchQueue.h"
#include "world/marches/UIMarchTroopOrganizer.h"
#include "world/minimap/MinimapScene.h"
#include "world/model/UIWorldHUD.h"
#include "world/objects/SiteModels.h"
#include "world/objects/UserCastleModel.h"
#include "world/objects/WorldModelTags.h"
#include "world/scene/TutorialWorldScene.h"
#include "world/scene/WorldOverlayAreas.h"

namespace Tarnwick::Skarvo::Testing::FirstHour {

namespace {

// One label drawn over the map: the object it stands for (its location key) and the box of all it draws (its
// shown pictures and texts), in the tag canvas's pixels.
struct DrawnLabel {
    // Stays null for a throne mark, since ShownThroneMarks finds no tag for one. Code that follows
    // this pointer, such as the anchor check in "world-pictures", has to take its entries from
    // DrawnLabels, which fills it in.
    const Client::UIWorldModelTag* tag = nullptr;
    // Two entries with one key count as one object, so a castle's label may touch the crown over
    // the same castle. A mark whose target has no TileModel above it gets -1 and is compared
    // against the labels of real tiles like a stranger.
    int64_t key = 0;
    std::string name;
    // One box round all the pieces, so the gaps between a badge and its text belong to it too. An
    // overlap reported from it can therefore lie in a gap where neither label has a pixel.
    Motor::Rect area;
};

// Walks the graphics under the tag manager, not the tags, so a tag whose graphics are all off,
// transparent or empty yields no entry. Each graphic is credited to the nearest tag above it, and
// its rectangle widens that tag's entry. A null manager gives an empty list.
std::vector<DrawnLabel> DrawnLabels(Client::WorldModelTagManager* tags) {
    std::vector<DrawnLabel> labels;
    if (tags == nullptr) return labels;
    // Maps a tag to its position in `labels`. A position stays right when push_back moves the
    // vector's storage, where a stored pointer to an element would not.
    std::map<const Client::UIWorldModelTag*, std::size_t> index;
    for (Motor::Graphic* graphic : tags->transform()->GetComponentsInChildren<Motor::Graphic>()) {
        // Any alpha above zero counts here, so a label that is still fading in or out is measured
        // as drawn. DrawnBox has a higher threshold and leaves out nearly transparent graphics.
        if (!graphic->isActiveAndEnabled() || graphic->color.a <= 0.0f || graphic->rectTransform() == nullptr)
            continue;
        // An empty text keeps its rectangle though it puts nothing on the screen. Counted, it
        // would stretch the label's box over bare map and report overlaps nobody can see.
        if (auto* text = dynamic_cast<Motor::Text*>(graphic); text != nullptr && text->text().empty())
            continue;
        const Client::UIWorldModelTag* tag = nullptr;
        // The climb begins at the graphic's own node, so a tag that sits on the same object as its
        // picture is found as well. It ends at the first tag met, or at the root with `tag` still
        // null.
        for (Motor::Transform* at = graphic->transform(); at != nullptr && tag == nullptr; at = at->parent())
            tag = at->gameObject()->GetComponent<Client::UIWorldModelTag>();
        // Without a target there is no location to name the label by, and TargetModel() is
        // followed just below. A hidden tag is left out even when its graphics still pass the
        // tests above.
        if (tag == nullptr || tag->TargetModel() == nullptr || tag->Hidden()) continue;
        const Motor::Rect area = Motor::RectTransformUtility::WorldRect(*graphic->rectTransform());
        // A rectangle without width or height covers nothing, yet its position would still pull
        // the joined box towards it.
        if (area.width <= 0.0f || area.height <= 0.0f) continue;
        // The size before push_back is the position the new entry will get: with three labels
        // collected, a new tag maps to 3. For a tag already known, emplace changes nothing,
        // `fresh` is false and `at` points to the earlier position.
        auto [at, fresh] = index.emplace(tag, labels.size());
        if (fresh) {
            // Name and coordinates are read at the tag's first graphic and kept. Later graphics of
            // the tag change nothing but the box.
            const Model::World::Coordinate where = tag->TargetModel()->Location();
            labels.push_back({tag, tag->Index(),
                              tag->TargetModel()->gameObject()->name() + " at " + std::to_string(where.X) +
                                  "," + std::to_string(where.Y),
                              area});
            continue;
        }
        // Widens the box to take in this graphic. Pieces spanning 10 to 30 and 25 to 50 across
        // give 10 to 50. The reference into the vector is good because nothing is added while it
        // is in use.
        Motor::Rect& box = labels[at->second].area;
        box = Motor::Rect::MinMaxRect(std::min(box.xMin(), area.xMin()), std::min(box.yMin(), area.yMin()),
                                      std::max(box.xMax(), area.xMax()), std::max(box.yMax(), area.yMax()));
    }
    return labels;
}

// The pairs of labels of two objects that lie over each other.
std::vector<std::string> Overlapping(const std::vector<DrawnLabel>& labels) {
    // Starting j one past i visits each pair once and never sets a label against itself, so four
    // labels make six comparisons. The result holds text for the failure message, ready after the
    // labels themselves are gone.
    std::vector<std::string> pairs;
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            if (labels[i].key != labels[j].key && labels[i].area.Overlaps(labels[j].area))
                pairs.push_back(labels[i].name + " and " + labels[j].name);
    return pairs;
}

// The box of all the shown pictures and texts under `node`, in its canvas's pixels; none when it draws
// nothing.
std::optional<Motor::Rect> DrawnBox(Motor::Transform* node) {
    // A null or inactive node gives no box, so the result of a search such as FindActive can be
    // passed straight in. Callers must test the optional before they read it.
    std::optional<Motor::Rect> box;
    if (node == nullptr || !node->gameObject()->activeInHierarchy()) return box;
    for (Motor::Graphic* graphic : node->GetComponentsInChildren<Motor::Graphic>()) {
        // Below five hundredths of full opacity a graphic counts as unseen, so an almost clear
        // backing panel doesn't enlarge the box measured for what is visible.
        if (!graphic->isActiveAndEnabled() || graphic->color.a < 0.05f || graphic->rectTransform() == nullptr)
            continue;
        if (auto* text = dynamic_cast<Motor::Text*>(graphic); text != nullptr && text->text().empty())
            continue;
        const Motor::Rect r = Motor::RectTransformUtility::WorldRect(*graphic->rectTransform());
        if (r.width <= 0.0f || r.height <= 0.0f) continue;
        // The first rectangle becomes the box as it is. Beginning with a zero rectangle instead
        // would drag the box to the canvas's origin.
        box = box ? Motor::Rect::MinMaxRect(std::min(box->xMin(), r.xMin()), std::min(box->yMin(), r.yMin()),
                                            std::max(box->xMax(), r.xMax()), std::max(box->yMax(), r.yMax()))
                  : r;
    }
    return box;
}

// The marks of the throne's holders floating over their objects (the king's crown over his castle), each with
// the key of the object it follows and the box of its shown pictures.
std::vector<DrawnLabel> ShownThroneMarks() {
    // Gathers the marks in the same form as the labels, so that both can go through Overlapping in
    // one list. The crown step uses the same boxes to find where to tap.
    std::vector<DrawnLabel> marks;
    for (Client::UIThroneIndicator* mark : Motor::Object::FindObjectsOfType<Client::UIThroneIndicator>()) {
        // A mark without a target follows nothing and has no object to take a key or name from.
        Motor::Transform* target = mark->Target();
        if (target == nullptr || !mark->gameObject()->activeInHierarchy()) continue;
        std::optional<Motor::Rect> box;
        for (Motor::Graphic* graphic : mark->transform()->GetComponentsInChildren<Motor::Graphic>()) {
            if (!graphic->isActiveAndEnabled() || graphic->color.a <= 0.0f ||
                graphic->rectTransform() == nullptr)
                continue;
            const Motor::Rect r = Motor::RectTransformUtility::WorldRect(*graphic->rectTransform());
            if (r.width <= 0.0f || r.height <= 0.0f) continue;
            box = box ? Motor::Rect::MinMaxRect(
                            std::min(box->xMin(), r.xMin()), std::min(box->yMin(), r.yMin()),
                            std::max(box->xMax(), r.xMax()), std::max(box->yMax(), r.yMax()))
                      : r;
        }
        // A mark that is active but draws no graphic of any size is dropped, so each entry
        // returned has a real box and the caller can use its middle.
        if (!box) continue;
        // The target may be a node inside the object, so the TileModel is looked for upwards from
        // it. Its location is what ties the mark to the label of the same object.
        const auto* model = target->GetComponentInParent<Client::TileModel>();
        marks.push_back({nullptr, model != nullptr ? Client::WorldLocationKey(model->Location()) : -1,
                         "the throne mark over " + target->gameObject()->name(), *box});
    }
    return marks;
}

} // namespace

// The steps of this class's road are one continuous visit: the camera, the open menu and the
// objects found carry over from step to step, so moving or removing one changes where the next
// begins.
class WorldMapWindow : public FirstHourWindow {
protected:
    // A returning player: into the city at once, in the sample alliance, the throne beside his castle.
    void ConfigureGameServer(Tools::LocalGameServer::Options& options) override {
        // The base class fills in its options first and the flag is set on top, so the base cannot
        // overwrite it.
        FirstHourWindow::ConfigureGameServer(options);
        options.ReturningPlayers = true;
    }

    // Builds the steps in playing order. Each has a name, a time limit, a function asked again and
    // again until it answers Done or Failed, and, where given, a check that gets the picture.
    std::vector<Step> WorldRoad();
};

// State that must outlast one poll lives in shared_ptr structs, because the lambdas run after this
// function has returned and because a step's poll and its check have to see the same values. Plain
// locals captured by reference would be gone by then. Two structs, the goblin's among them, can
// also serve more than one step.
std::vector<Step> WorldMapWindow::WorldRoad() {
    // A step that closes the map's open menu with the back key, and is done once none is shown.
    const auto MenuClosed = [this](std::string name) -> Step {
        // The name comes in by value and is moved into the step, so one helper serves all the
        // places where a menu has to be gone before the next step taps the map.
        return {std::move(name), std::chrono::seconds(10),
                [this](std::string&) {
                    auto* world = Current<Client::WorldScene>();
                    Client::UIWorldModelContextMenu* menu =
                        world != nullptr ? world->WorldModelContextMenu() : nullptr;
                    // No world scene gives a null menu and ends the step at once. A menu counts as
                    // closed as soon as one sign of showing is missing, the IsShow flag or its
                    // object being active.
                    if (menu == nullptr || !menu->IsShow || !menu->gameObject()->activeInHierarchy())
                        return Verdict::Done;
                    // Back is held off while Resting() is true and the step asks again at the next
                    // poll. Done comes from seeing the menu gone, not from having pressed the key.
                    if (!Resting()) PressBack();
                    return Verdict::Going;
                },
                nullptr};
    };
    std::vector<Step> road;
    road.push_back({"launch", std::chrono::seconds(90),
                    [this](std::string&) {
                        // A popup that asks for confirmation is answered before the city is looked
                        // at, and again at later polls if another follows.
                        if (Motor::Transform* confirm = OpenPopupConfirm()) {
                            TapOn(confirm);
                            return Verdict::Going;
                        }
                        // All three are needed: later steps read Game()->CurrentUser() without
                        // testing it, and rely on this step having waited for it.
                        return Current<Client::CityScene>() != nullptr && Game() != nullptr &&
                                       Game()->CurrentUser() != nullptr
                                   ? Verdict::Done
                                   : Verdict::Going;
                    },
                    nullptr});
    road.push_back(Home("city"));

    // Remembers that the world button has been pressed. Without it the polls that run while the
    // scene changes would press the button again.
    auto tapped = std::make_shared<bool>(false);
    road.push_back(
        {"world", std::chrono::seconds(30),
         [this, tapped](std::string& why) {
             // The scene is tested before the button, so a map already open needs no tap. It has
             // to be ready, hold its model and show at least one tile object, since the label
             // readings that follow would find nothing on a bare map.
             if (auto* world = Current<Client::WorldScene>()) {
                 if (!world->ReadyToHandler || world->GetWorldModel() == nullptr) return Verdict::Going;
                 return Shown<Client::TileModel>(world) != nullptr ? Verdict::Done : Verdict::Going;
             }
             if (*tapped) return Verdict::Going;
             Motor::GameObject* button = Motor::GameObject::Find("btn_World");
             Motor::Transform* face = button != nullptr ? button->transform()->Find("btn") : nullptr;
             // Raised at the first poll that finds no button, without waiting for one to appear,
             // because the city step before this one has already brought the player's home up.
             if (face == nullptr) {
                 why = "the HUD has no world button";
                 return Verdict::Failed;
             }
             // The flag is set when the tap was really made. If TapOnVisible refuses, the next
             // poll tries again.
             if (TapOnVisible(face)) *tapped = true;
             return Verdict::Going;
         },
         nullptr});

    // The labels over the map's objects, read in every frame while the wheel brings the camera all the way
    // in and back out and the finger drags the map around the castle: no two objects' labels lie over each
    // other nor over the mark of another object's throne title (the king's crown over his castle), and the
    // map keeps some drawn.
    struct Labels {
        // `stage` is 0 while the map settles and 1 while it is moved and read. `frames` starts
        // again from zero at the change, so the wheel and drag timetables below count from there.
        int stage = 0, frames = 0;
        // The extremes start on the wrong side on purpose: the first distance read is above 0 and
        // below 1e9, so it replaces both.
        float farthest = 0.0f, nearest = 1e9f;
        // Works the same way, with 1000 as a count the first reading is expected to undercut.
        // These two tell a map with clean labels from one with none.
        std::size_t fewest = 1000, most = 0;
        // A set, because the same pair is usually found again frame after frame while the camera
        // stands still. Each text appears once in the message.
        std::set<std::string> overlaps;
    };
    auto labels = std::make_shared<Labels>();
    road.push_back(
        {"world-labels", std::chrono::seconds(60),
         [this, labels](std::string& why) {
             auto* world = Current<Client::WorldScene>();
             if (world == nullptr || world->Camera.Get() == nullptr) return Verdict::Going;
             // Screen points are turned into window points before they are posted as events. The
             // point is a little off the middle of the screen, at 0.45 of its height, and the
             // drags below start from the same place.
             const Motor::Vector2 centre = window->ScreenToWindow(
                 Motor::Vector2(Motor::Screen::width() * 0.5f, Motor::Screen::height() * 0.45f));
             ++labels->frames;
             if (labels->stage == 0) {
                 // Nothing is read during the first 19 polls, so labels still finding their places
                 // as the map opens are not held against it.
                 if (labels->frames < 20) return Verdict::Going;
                 // Puts the pointer over the map ahead of the first wheel notch, which comes five
                 // polls later.
                 window->Post({Motor::WindowEvent::Kind::MouseMove, centre});
                 labels->stage = 1;
                 labels->frames = 0;
                 return Verdict::Going;
             }
             const std::vector<DrawnLabel> drawn = DrawnLabels(world->TagManager());
             // Marks join this copy for the overlap test, while `drawn` stays as it was for the
             // counts. Otherwise a crown would pass for a label and hide a map that had lost them
             // all.
             std::vector<DrawnLabel> overlays = drawn;
             for (DrawnLabel& mark : ShownThroneMarks())
                 overlays.push_back(std::move(mark));
             // The distance is cut to a whole number inside the text, so a pair found at 41.2 and
             // again at 41.7 is stored once, while the same pair at another zoom gets a line of
             // its own.
             for (const std::string& pair : Overlapping(overlays))
                 labels->overlaps.insert(pair + " at the camera's distance " +
                                         std::to_string(static_cast<int>(world->Camera->ZoomDistance())));
             const float distance = world->Camera->ZoomDistance();
             labels->farthest = std::max(labels->farthest, distance);
             labels->nearest = std::min(labels->nearest, distance);
             labels->fewest = std::min(labels->fewest, drawn.size());
             labels->most = std::max(labels->most, drawn.size());
             // Ten notches in, a few frames apart, then ten out.
             constexpr int Notches = 10, Apart = 5;
             // With ten notches five polls apart this phase takes polls 1 to 100. Notches at 5, 10
             // up to 50 turn the wheel by +1, those at 55 up to 100 by -1, ten each way, so the
             // wheel's turns cancel out.
             if (labels->frames <= 2 * Notches * Apart) {
                 if (labels->frames % Apart == 0)
                     window->Post({Motor::WindowEvent::Kind::Wheel, centre, 0,
                                   labels->frames <= Notches * Apart ? 1.0f : -1.0f});
                 return Verdict::Going;
             }
             // Then the map dragged a third of the screen each way and back, a little each
             // frame, reading the labels of the objects around.
             constexpr int Zoomed = 2 * Notches * Apart + 30, Drag = 12, Rest = 12;
             const int dragFrame = labels->frames - Zoomed;
             // The eight ways cancel out: right, back, left, back, then the same up and down. The
             // finger's moves add up to zero, so the map ends about where the steps after this
             // expect it.
             const Motor::Vector2 ways[] = {{1, 0}, {-1, 0}, {-1, 0}, {1, 0},
                                            {0, 1}, {0, -1}, {0, -1}, {0, 1}};
             constexpr int Ways = static_cast<int>(std::size(ways));
             if (dragFrame < 0) return Verdict::Going;
             // One way takes 12 + 2 + 12 = 26 polls and all eight take 208. At drag poll 30 the
             // division gives way 1 and the remainder gives its poll 4, a third of the way along
             // the second drag.
             if (dragFrame < Ways * (Drag + 2 + Rest)) {
                 const int way = dragFrame / (Drag + 2 + Rest), at = dragFrame % (Drag + 2 + Rest);
                 const float reach = static_cast<float>(Motor::Screen::width()) / 3.0f;
                 const Motor::Vector2 from(Motor::Screen::width() * 0.5f, Motor::Screen::height() * 0.45f);
                 const Motor::Vector2 to = from + ways[way] * reach;
                 // Goes from `from` to `to` in twelve equal parts, so step 6 is halfway. The sum
                 // is done in screen points and converted at the end, because the window takes its
                 // events in its own coordinates.
                 auto point = [&](int step) {
                     return window->ScreenToWindow(from + (to - from) * (static_cast<float>(step) / Drag));
                 };
                 // Poll 0 of a way moves to the start and presses, 1 to 12 move, 13 lets go at the
                 // end point and 14 to 25 send nothing. Press and release must stay paired, or the
                 // next way would start with the finger still down.
                 if (at == 0) {
                     window->Post({Motor::WindowEvent::Kind::MouseMove, point(0)});
                     window->Post({Motor::WindowEvent::Kind::MouseDown, point(0)});
                 } else if (at <= Drag) {
                     window->Post({Motor::WindowEvent::Kind::MouseMove, point(at)});
                 } else if (at == Drag + 1) {
                     window->Post({Motor::WindowEvent::Kind::MouseUp, point(Drag)});
                 }
                 return Verdict::Going;
             }
             // Written before the zoom is judged, so the failure text here and the expectations in
             // the check below can quote the same figures.
             progress = "the camera went from " + std::to_string(labels->farthest) + " to " +
                        std::to_string(labels->nearest) + ", " + std::to_string(labels->fewest) + " to " +
                        std::to_string(labels->most) + " labels drawn";
             // The nearest distance has to be at most six tenths of the farthest: from 50 it must
             // come down to 30 or less. Without this the overlap test could pass having seen a
             // single zoom.
             if (labels->nearest > labels->farthest * 0.6f) {
                 why = "the wheel hardly zoomed: " + progress;
                 return Verdict::Failed;
             }
             return Verdict::Done;
         },
         [this, labels](const Picture&) {
             std::string pairs;
             for (const std::string& pair : labels->overlaps)
                 pairs += "\n  " + pair;
             EXPECT_TRUE(labels->overlaps.empty()) << "labels drawn over each other:" << pairs;
             // These two keep an empty overlap list honest. A frame with no label, or a visit that
             // never showed four at once, would have nothing to overlap and still fail here.
             EXPECT_GE(labels->fewest, 1u) << progress;
             EXPECT_GE(labels->most, 4u) << progress;
         }});

    // Every object on the screen is drawn with its picture: a level badge never stands over bare ground.
    road.push_back(
        {"world-pictures", std::chrono::seconds(20),
         [](std::string&) {
             // Waits for nothing but the scene and its model. The objects are looked at in the
             // check, on the map as the label step left it.
             auto* world = Current<Client::WorldScene>();
             return world != nullptr && world->GetWorldModel() != nullptr ? Verdict::Done : Verdict::Going;
         },
         [](const Picture&) {
             auto* world = Current<Client::WorldScene>();
             ASSERT_NE(world, nullptr);
             const Motor::Camera* camera = world->Camera->CachedCamera();
             ASSERT_NE(camera, nullptr);
             std::set<int32_t> families;
             world->GetWorldModel()->ForeachModels([&](Client::TileModel& model) {
                 // Inactive objects and those whose tile falls outside the camera's pixels are
                 // passed over, so the demand for a picture is made just for what a player could
                 // see.
                 if (!model.gameObject()->activeInHierarchy()) return;
                 const auto point = ProjectedTile(world, &model);
                 if (!point || point->x < 0 || point->y < 0 || point->x > camera->pixelWidth() ||
                     point->y > camera->pixelHeight())
                     return;
                 // One enabled renderer with a sprite is enough. An object built of several
                 // renderers may have some of them empty.
                 bool drawn = false;
                 for (const Motor::SpriteRenderer* look :
                      model.transform()->GetComponentsInChildren<Motor::SpriteRenderer>())
                     drawn = drawn || (look->enabled && look->sprite() != nullptr);
                 // An object without a tile is entered under family 0, so it is still checked for
                 // a picture and its message can still name a family.
                 const auto tile = model.Tile();
                 const int32_t family = tile != nullptr ? tile->FamilyID() : 0;
                 families.insert(family);
                 // An object of several tiles is drawn over all of them.
                 if (model.Size() > 1) {
                     // The widest sprite lying on the ground counts, measured in the world between
                     // two of its corners, so zoom and perspective play no part. Upright sprites,
                     // such as a badge, say nothing about the ground covered.
                     float across = 0.0f;
                     for (const Motor::SpriteRenderer* look :
                          model.transform()->GetComponentsInChildren<Motor::SpriteRenderer>())
                         if (look->enabled && look->facing == Motor::SpriteRenderer::Facing::Lying) {
                             const auto corners = look->WorldCorners(*camera);
                             across = std::max(across, (corners[3] - corners[0]).magnitude());
                         }
                     // Compares a world length with a number of tiles, taking a tile as one unit
                     // wide. An object of size 2 needs a picture of at least 1.7, the 0.3 leaving
                     // room for a margin in the artwork.
                     EXPECT_GE(across, static_cast<float>(model.Size()) - 0.3f)
                         << model.gameObject()->name() << " (family " << family << ") stands on "
                         << model.Size() << " by " << model.Size() << " tiles but its picture spans "
                         << across;
                 }
                 EXPECT_TRUE(drawn) << model.gameObject()->name() << " (family " << family << ") at "
                                    << model.Location().X << "," << model.Location().Y << " has no picture";
             });
             // Each label stands by its object's picture: the object's anchor for the label within a
             // few tiles' breadth of what the label draws.
             const float near = static_cast<float>(camera->pixelWidth()) / 8.0f;
             for (const DrawnLabel& label : DrawnLabels(world->TagManager())) {
                 const Client::TileModel* model = label.tag->TargetModel();
                 const Motor::Vector3 s =
                     camera->WorldToScreenPoint(model->GetAnchorWorldPosition(label.tag->AnchorTrait()));
                 // The distance from the anchor to the box along x, zero when the anchor lies
                 // within it. For a box from 100 to 160, an anchor at 90 gives max(10, 0, -70) =
                 // 10 and one at 130 gives max(-30, 0, -30) = 0.
                 const float dx = std::max({label.area.xMin() - s.x, 0.0f, s.x - label.area.xMax()});
                 const float dy = std::max({label.area.yMin() - s.y, 0.0f, s.y - label.area.yMax()});
                 // The two gaps combine as a straight line: 30 across and 40 up make 50, too far
                 // where 45 is allowed, although each alone would pass.
                 EXPECT_LT(std::hypot(dx, dy), near)
                     << "the label of " << label.name << " is drawn at " << label.area.x << ","
                     << label.area.y << ", away from its object at " << s.x << "," << s.y;
             }
             // Counts different families among the objects on the screen, so many copies of one
             // kind don't help. It also fails the step when the loop above had nothing to look at.
             EXPECT_GE(families.size(), 5u)
                 << "the castles, farms, monster, hell gate and throne around the castle";
             // The coordinates' panel stands clear of the chat bar beneath it.
             ASSERT_NE(world->WorldHUD(), nullptr);
             // Both boxes are optionals. A panel that is missing, inactive or empty gives none,
             // and the assertion below has to come before they are read.
             const auto place = DrawnBox(FindActive(world->WorldHUD()->transform(), "World_Location"));
             const auto chat = DrawnBox(FindActive(world->WorldHUD()->transform(), "Group_Chatting"));
             ASSERT_TRUE(place && chat) << "the world HUD shows no coordinates or no chat bar";
             EXPECT_FALSE(place->Overlaps(*chat)) << "the coordinates' panel reaches down to "
                                                  << place->yMin() << ", the chat bar up to " << chat->yMax();
         }});

    // A tap on the castle's picture near a corner of its two by two tiles (away from its middle, where no
    // label or button is drawn) opens the castle's menu, not a vacant tile's; the back key closes it.
    struct CastleTap {
        // -1 means the tap has not been made. From 0 on it counts the polls since the tap, so one
        // number holds both the phase and the time waited.
        int waited = -1;
        Client::TileModel* castle = nullptr;
        // Where the castle's middle stood on the screen at the poll before, which is how the step
        // tells a gliding camera from one at rest.
        Motor::Vector3 seen;
    };
    auto castleTap = std::make_shared<CastleTap>();
    road.push_back(
        {"castle-corner", std::chrono::seconds(20),
         [this, castleTap](std::string& why) {
             auto* world = Current<Client::WorldScene>();
             if (world == nullptr || world->Camera.Get() == nullptr || world->GetWorldModel() == nullptr)
                 return Verdict::Going;
             // Comes before the search for the castle, so once the tap is made the step does
             // nothing but watch for a menu. Any menu ends it, and the check decides whether it is
             // the right one.
             if (castleTap->waited >= 0) {
                 Client::UIWorldModelContextMenu* menu = world->WorldModelContextMenu();
                 if (menu != nullptr && menu->IsShow && menu->gameObject()->activeInHierarchy())
                     return Verdict::Done;
                 // Fails after 60 polls without a menu, which gives a message about the tap
                 // instead of letting the step run out its twenty seconds.
                 if (++castleTap->waited > 60) {
                     why = "the tap on the castle opened no menu";
                     return Verdict::Failed;
                 }
                 return Verdict::Going;
             }
             const Model::World::Coordinate home = Game()->CurrentUser()->World().CityLocation();
             world->GetWorldModel()->ForeachModels([&](Client::TileModel& model) {
                 // Location and trait must both match, so another kind of object at the same
                 // coordinates is not taken for the castle.
                 if (model.Location() == home && model.Trait() == Model::TileTrait::UserCity)
                     castleTap->castle = &model;
             });
             const Motor::Camera* camera = world->Camera->CachedCamera();
             if (castleTap->castle == nullptr || camera == nullptr) return Verdict::Going;
             const Motor::Vector3 middle = Client::TileModel::ConvertTileIndexToWorldCenterPosition(
                 home.X, home.Y, castleTap->castle->Size());
             // The camera at rest first (it may still glide after the drags before).
             const Motor::Vector3 seen = camera->WorldToScreenPoint(middle);
             // At rest means less than a quarter of a pixel moved since the last poll. The point's
             // z is part of the length, so a change in depth counts as movement too. The position
             // is stored before the test returns, otherwise the next poll would compare with an
             // old one.
             const bool still = (seen - castleTap->seen).magnitude() < 0.25f;
             castleTap->seen = seen;
             if (!still) return Verdict::Going;
             // The castle reaches one tile from its middle on each side, so 0.75 is well inside
             // its corner tiles, a quarter tile from the edge. Four corners are tried because the
             // HUD may cover some of them.
             for (const Motor::Vector3 corner :
                  {Motor::Vector3(0.75f, 0.05f, -0.75f), Motor::Vector3(-0.75f, 0.05f, -0.75f),
                   Motor::Vector3(0.75f, 0.05f, 0.75f), Motor::Vector3(-0.75f, 0.05f, 0.75f)}) {
                 const Motor::Vector3 s = camera->WorldToScreenPoint(middle + corner);
                 // Any UI under the point would take the tap before the map does, so such a corner
                 // is skipped for the next.
                 if (!Motor::EventSystem::RaycastAll(Motor::Vector2(s.x, s.y)).empty()) continue;
                 TapAt(Motor::Vector2(s.x, s.y));
                 castleTap->waited = 0;
                 return Verdict::Going;
             }
             // The camera is at rest by now, so waiting longer would not uncover a corner and the
             // step ends at once.
             why = "every corner of the castle lies under a control";
             return Verdict::Failed;
         },
         [castleTap](const Picture&) {
             auto* world = Current<Client::WorldScene>();
             ASSERT_NE(world, nullptr);
             Client::UIWorldModelContextMenu* menu = world->WorldModelContextMenu();
             ASSERT_NE(menu, nullptr);
             // The tap has to open the menu of this very object. A menu for the bare tile beneath
             // the castle would satisfy the poll but not this comparison.
             EXPECT_TRUE(menu->EqualsModel(castleTap->castle))
                 << "the tap on the castle's picture opened the menu of context " << world->OpenedContextID();
         }});
    road.push_back(MenuClosed("castle-menu-closed"));

    // A tap on the king's crown floating over his castle (the returning player reigns) opens the castle's
    // menu, not the menu of the vacant tile the crown is drawn over.
    struct CrownTap {
        int waited = -1;
        Client::TileModel* castle = nullptr;
        // The crown's box at the poll before. Its position alone is compared, so a mark that
        // changes size with the same corner still counts as at rest.
        Motor::Rect seen;
    };
    auto crownTap = std::make_shared<CrownTap>();
    road.push_back(
        {"crown", std::chrono::seconds(20),
         [this, crownTap](std::string& why) {
             auto* world = Current<Client::WorldScene>();
             if (world == nullptr || world->GetWorldModel() == nullptr) return Verdict::Going;
             if (crownTap->waited >= 0) {
                 Client::UIWorldModelContextMenu* menu = world->WorldModelContextMenu();
                 if (menu != nullptr && menu->IsShow && menu->gameObject()->activeInHierarchy())
                     return Verdict::Done;
                 if (++crownTap->waited > 60) {
                     why = "the tap on the king's crown opened no menu";
                     return Verdict::Failed;
                 }
                 return Verdict::Going;
             }
             const Model::World::Coordinate home = Game()->CurrentUser()->World().CityLocation();
             // Looks among the marks for the one that follows the player's own castle, as other
             // holders may have marks on the map too. If it isn't drawn yet the step keeps asking
             // until its time is up.
             for (const DrawnLabel& mark : ShownThroneMarks())
                 if (mark.key == Client::WorldLocationKey(home)) {
                     // The crown at rest first, then its middle, where no control is drawn over it.
                     const bool still = std::abs(mark.area.x - crownTap->seen.x) < 0.25f &&
                                        std::abs(mark.area.y - crownTap->seen.y) < 0.25f;
                     crownTap->seen = mark.area;
                     if (!still) return Verdict::Going;
                     // The castle is looked up just for the check, which must compare the menu
                     // with it. The tap itself is aimed by the crown's box and not by the tile.
                     world->GetWorldModel()->ForeachModels([&](Client::TileModel& model) {
                         if (model.Location() == home && model.Trait() == Model::TileTrait::UserCity)
                             crownTap->castle = &model;
                     });
                     // Any UI hit at this point fails the step, so a mark that answered UI
                     // raycasts at its middle would fail it too. The tap has to pass through to
                     // the map, where it is matched to an object.
                     const Motor::Vector2 middle = mark.area.center();
                     if (!Motor::EventSystem::RaycastAll(middle).empty()) {
                         why = "a control lies over the king's crown";
                         return Verdict::Failed;
                     }
                     TapAt(middle);
                     crownTap->waited = 0;
                     return Verdict::Going;
                 }
             return Verdict::Going;
         },
         [crownTap](const Picture&) {
             auto* world = Current<Client::WorldScene>();
             ASSERT_NE(world, nullptr);
             Client::UIWorldModelContextMenu* menu = world->WorldModelContextMenu();
             ASSERT_TRUE(menu != nullptr && crownTap->castle != nullptr);
             EXPECT_TRUE(menu->EqualsModel(crownTap->castle))
                 << "the tap on the king's crown opened the menu of context " << world->OpenedContextID();
         }});
    road.push_back(MenuClosed("crown-menu-closed"));

    // The hell gate's menu, opened again after its information popup was read and closed and the ground
    // beside it tapped: the labels under the menu, the gate's own and its neighbours' (the mana mine's
    // beside it), give way to the menu where it comes to rest once the camera has come to rest on the gate
    // (the menu follows the gate while the camera glides, past the labels it covered on the way).
    struct Gate {
        // The stages run 0 to 4: tap the gate, open its information, close it and tap the ground,
        // tap the gate again, read the labels. `frames` counts the polls since the last change of
        // stage and has to be reset with it.
        int stage = 0, frames = 0;
        Client::TileModel* model = nullptr;
        std::set<std::string> covered;
    };
    auto gate = std::make_shared<Gate>();
    road.push_back(
        {"hell-gate-again", std::chrono::seconds(40),
         [this, gate](std::string& why) {
             auto* world = Current<Client::WorldScene>();
             if (world == nullptr || world->Camera.Get() == nullptr || world->GetWorldModel() == nullptr)
                 return Verdict::Going;
             Client::UIWorldModelContextMenu* menu = world->WorldModelContextMenu();
             const bool open = menu != nullptr && menu->IsShow && menu->gameObject()->activeInHierarchy();
             const Motor::Camera* camera = world->Camera->CachedCamera();
             // Repeated until the gate is found. The camera move sits inside this branch, so it is
             // ordered once, and the polls of stage 0 start counting at the next call.
             if (gate->model == nullptr) {
                 world->GetWorldModel()->ForeachModels([&](Client::TileModel& model) {
                     if (model.Trait() == Model::TileTrait::HellGate) gate->model = &model;
                 });
                 // The camera over the castle, as the map opens.
                 if (gate->model != nullptr)
                     world->MoveCameraTo(Game()->CurrentUser()->World().CityLocation());
                 return Verdict::Going;
             }
             if (camera == nullptr) return Verdict::Going;
             const Model::World::Coordinate at = gate->model->Location();
             // Projected afresh at each poll, because the camera may glide between taps. A point
             // kept from an earlier stage could miss the gate.
             const Motor::Vector3 middle = camera->WorldToScreenPoint(
                 Client::TileModel::ConvertTileIndexToWorldCenterPosition(at.X, at.Y, gate->model->Size()));
             ++gate->frames;
             switch (gate->stage) {
             case 0: // the camera at rest on the gate, any menu closed: tap the gate
                 if (open) {
                     if (!Resting()) PressBack();
                     return Verdict::Going;
                 }
                 // The 30 polls count from the camera's move and go on running while an old menu
                 // is being closed, so closing one adds no second wait.
                 if (gate->frames < 30) return Verdict::Going;
                 TapAt(Motor::Vector2(middle.x, middle.y));
                 gate->stage = 1, gate->frames = 0;
                 return Verdict::Going;
             case 1: // its menu open: its information
                 // The menu must belong to the gate and have had 20 polls to open fully. Another
                 // object's menu counts as none, and after 80 polls the step gives up.
                 if (!open || !menu->EqualsModel(gate->model) || gate->frames < 20) {
                     if (gate->frames > 80) {
                         why = "the tap on the hell gate opened no menu of it";
                         return Verdict::Failed;
                     }
                     return Verdict::Going;
                 }
                 // The action is found by its exact text and its icon is what gets tapped. Its
                 // place in the row is not relied on, but a change of that wording would end in
                 // the failure below.
                 for (int32_t i = 0; i < menu->ActionCount(); ++i)
                     if (const Client::Label* name = menu->ActionName(i);
                         name != nullptr && name->Text().value_or("") == "Hell gate info")
                         if (Client::Image* icon = menu->ActionIcon(i)) {
                             TapOn(icon->transform());
                             gate->stage = 2, gate->frames = 0;
                             return Verdict::Going;
                         }
                 why = "the hell gate's menu offers no information";
                 return Verdict::Failed;
             case 2: // the information read, then closed
                 // One press at poll 30 closes the information popup. From poll 51 further presses
                 // go out just while the gate's menu is still open, so back is not sent to a map
                 // that has nothing left to close.
                 if (gate->frames == 30) PressBack();
                 if (gate->frames > 50 && open && !Resting()) PressBack();
                 // Goes on at poll 70. The tap that follows is offset by a fifth of the width and
                 // an eighth of the height: on a screen of 360 by 640, 72 pixels right and 80
                 // below the gate's middle.
                 if (gate->frames < 70) return Verdict::Going;
                 // The ground below the gate and to its right.
                 TapAt(Motor::Vector2(middle.x + Motor::Screen::width() / 5.0f,
                                      middle.y - Motor::Screen::height() / 8.0f));
                 gate->stage = 3, gate->frames = 0;
                 return Verdict::Going;
             case 3: // then the gate again
                 // Leaves 40 polls for whatever the tap on the ground brought up or moved before
                 // the gate is tapped a second time.
                 if (gate->frames < 40) return Verdict::Going;
                 TapAt(Motor::Vector2(middle.x, middle.y));
                 gate->stage = 4, gate->frames = 0;
                 return Verdict::Going;
             default: { // no label inside its menu once both are at rest
                 // Labels are read at polls 41 to 70, thirty times. Those the menu passes over
                 // earlier, while the camera glides, are not recorded, but one bad frame in this
                 // stretch is enough to fail the check.
                 if (gate->frames > 40 && open) {
                     const Motor::Rect area = menu->DrawnArea();
                     for (const DrawnLabel& label : DrawnLabels(world->TagManager()))
                         if (label.area.Overlaps(area)) gate->covered.insert(label.name);
                 }
                 if (gate->frames < 70) return Verdict::Going;
                 // Judged after the readings: without the gate's own menu open, an empty `covered`
                 // would mean nothing.
                 if (!open || !menu->EqualsModel(gate->model)) {
                     why = "the second tap on the hell gate opened no menu of it";
                     return Verdict::Failed;
                 }
                 return Verdict::Done;
             }
             }
         },
         [gate](const Picture&) {
             std::string covered;
             for (const std::string& name : gate->covered)
                 covered += " " + name;
             EXPECT_TRUE(gate->covered.empty()) << "labels drawn inside the hell gate's menu:" << covered;
         }});
    // A tap on each site of goods around the castle, brought to the middle of the screen and zoomed in on as
    // a player would, opens its own menu: the goods it holds, the stock it reports and the gathering it
    // offers, over the picture of its kind.
    struct Goods {
        // `family` picks the object on the map, `kind` must equal the name shown in its menu, and
        // `look` must occur in the name of one of its sprites.
        int32_t family;
        const char* kind;
        const char* look;
    };
    static constexpr Goods EveryGoods[] = {{6600011, "Wood", "Tile_Sawmill"},
                                           {6600021, "Iron", "Tile_IronMine"},
                                           {6600031, "Mana", "Tile_ManaMine"},
                                           {6600041, "Gold", "Tile_GoldMine"},
                                           {6600401, "Food", "Tile_Farm_Elite"}};
    road.push_back({"goods-zoom", std::chrono::seconds(10),
                    [this, frames = std::make_shared<int>(0)](std::string&) {
                        const Motor::Vector2 centre = window->ScreenToWindow(
                            Motor::Vector2(Motor::Screen::width() * 0.5f, Motor::Screen::height() * 0.45f));
                        // Poll 1 places the pointer, polls 5, 10, 15, 20 and 25 each turn the
                        // wheel one notch in, and the step ends at poll 46, after twenty more for
                        // the zoom to settle.
                        if (++*frames == 1) window->Post({Motor::WindowEvent::Kind::MouseMove, centre});
                        if (*frames <= 25 && *frames % 5 == 0)
                            window->Post({Motor::WindowEvent::Kind::Wheel, centre, 0, 1.0f});
                        return *frames > 45 ? Verdict::Done : Verdict::Going;
                    },
                    nullptr});
    // Makes one step for each entry, so a failure names the kind of goods. The entry is captured
    // by value and the Tap struct is made anew, so no site, count or position leaks into the next
    // step.
    for (const Goods& goods : EveryGoods) {
        struct Tap {
            int waited = -1, searched = 0;
            bool moved = false;
            Client::TileModel* site = nullptr;
            Motor::Vector3 seen;
        };
        auto tap = std::make_shared<Tap>();
        road.push_back(
            {std::string("goods-") + goods.look, std::chrono::seconds(20),
             [this, goods, tap](std::string& why) {
                 auto* world = Current<Client::WorldScene>();
                 if (world == nullptr || world->Camera.Get() == nullptr || world->GetWorldModel() == nullptr)
                     return Verdict::Going;
                 Client::UIWorldModelContextMenu* menu = world->WorldModelContextMenu();
                 const bool open = menu != nullptr && menu->IsShow && menu->gameObject()->activeInHierarchy();
                 if (tap->waited >= 0) {
                     // The order of the tests matters: `open` is asked first, so one poll raises
                     // the count once. The count is shared too: a menu that appears after 30 polls
                     // brings it to 31 and passes at once, while an early one waits until it
                     // exceeds 10.
                     if (open && ++tap->waited > 10) return Verdict::Done;
                     if (!open && ++tap->waited > 60) {
                         why = std::string("the tap on the site of ") + goods.kind + " opened no menu";
                         return Verdict::Failed;
                     }
                     return Verdict::Going;
                 }
                 // The menu of the site before may still be open. It is closed before this one is
                 // searched for, or it would be taken for the answer to the new tap.
                 if (open) {
                     if (!Resting()) PressBack();
                     return Verdict::Going;
                 }
                 // The search runs through all models without stopping, so when several sites
                 // share the family the last one visited is kept.
                 world->GetWorldModel()->ForeachModels([&](Client::TileModel& model) {
                     if (model.Tile() != nullptr && model.Tile()->FamilyID() == goods.family)
                         tap->site = &model;
                 });
                 const Motor::Camera* camera = world->Camera->CachedCamera();
                 // Counts just the polls that found nothing. The models may still be arriving, so
                 // 60 tries are allowed before the site is called missing.
                 if (tap->site == nullptr && ++tap->searched > 60) {
                     why = std::string("the map shows no site of ") + goods.kind + " around the castle";
                     return Verdict::Failed;
                 }
                 if (tap->site == nullptr || camera == nullptr) return Verdict::Going;
                 const Model::World::Coordinate at = tap->site->Location();
                 // The camera is sent once. Sending it at each poll would be pointless, as the
                 // polls after this one wait for it to come to rest.
                 if (!tap->moved) {
                     world->MoveCameraTo(at);
                     tap->moved = true;
                     return Verdict::Going;
                 }
                 const Motor::Vector3 s = camera->WorldToScreenPoint(
                     Client::TileModel::ConvertTileIndexToWorldCenterPosition(at.X, at.Y, tap->site->Size()));
                 const bool still = (s - tap->seen).magnitude() < 0.25f;
                 tap->seen = s;
                 if (!still) return Verdict::Going;
                 // The site has been brought to the middle of the screen, where no control is
                 // expected, so one found here is a failure. The castle step, by contrast, tries
                 // other corners.
                 if (!Motor::EventSystem::RaycastAll(Motor::Vector2(s.x, s.y)).empty()) {
                     why = std::string("the site of ") + goods.kind + " lies under a control";
                     return Verdict::Failed;
                 }
                 TapAt(Motor::Vector2(s.x, s.y));
                 tap->waited = 0;
                 return Verdict::Going;
             },
             [goods, tap](const Picture&) {
                 auto* world = Current<Client::WorldScene>();
                 ASSERT_NE(world, nullptr);
                 Client::UIWorldModelContextMenu* menu = world->WorldModelContextMenu();
                 ASSERT_TRUE(menu != nullptr && tap->site != nullptr);
                 EXPECT_TRUE(menu->EqualsModel(tap->site))
                     << "the tap on the site of " << goods.kind << " opened the menu of context "
                     << world->OpenedContextID();
                 const Client::Label* name = menu->NameLabel();
                 ASSERT_NE(name, nullptr);
                 EXPECT_EQ(name->Text().value_or(""), goods.kind);
                 const Client::Label* stock = menu->ResourceCountLabel();
                 // Asks for some text in the stock label and doesn't look at the figure.
                 EXPECT_TRUE(stock != nullptr && !stock->Text().value_or("").empty())
                     << "the site of " << goods.kind << " reports no stock";
                 bool gather = false;
                 for (int32_t i = 0; i < menu->ActionCount(); ++i)
                     if (const Client::Label* action = menu->ActionName(i))
                         gather = gather || action->Text().value_or("") == "Gather";
                 EXPECT_TRUE(gather) << "the site of " << goods.kind << " offers no gathering";
                 // All enabled sprites of the site are joined into one string and searched for the
                 // expected name. It may stand anywhere in a longer name, and the whole list is at
                 // hand for the message.
                 std::string looks;
                 for (const Motor::SpriteRenderer* look :
                      tap->site->transform()->GetComponentsInChildren<Motor::SpriteRenderer>())
                     if (look->enabled) looks += look->spriteName() + " ";
                 EXPECT_NE(looks.find(goods.look), std::string::npos)
                     << "the site of " << goods.kind << " is drawn with " << looks;
             }});
    }
    // The goblin scout, brought to the middle of the screen, is drawn as the green goblin its icon shows.
    struct Goblin {
        bool moved = false;
        // Kept for the step after this one as well, which taps this goblin and looks for the
        // dungeon beside it.
        Client::TileModel* model = nullptr;
        Motor::Vector3 seen;
    };
    auto goblin = std::make_shared<Goblin>();
    road.push_back(
        {"goblin", std::chrono::seconds(20),
         [this, goblin](std::string&) {
             auto* world = Current<Client::WorldScene>();
             if (world == nullptr || world->Camera.Get() == nullptr || world->GetWorldModel() == nullptr)
                 return Verdict::Going;
             Client::UIWorldModelContextMenu* menu = world->WorldModelContextMenu();
             if (menu != nullptr && menu->IsShow && menu->gameObject()->activeInHierarchy()) {
                 if (!Resting()) PressBack();
                 return Verdict::Going;
             }
             const Model::World::Coordinate home = Game()->CurrentUser()->World().CityLocation();
             // -1 means none found yet. Squared distances order the goblins as true ones would,
             // without a root: 3 across and 4 up gives 25. An equal distance doesn't replace the
             // goblin found first.
             int64_t nearest = -1;
             world->GetWorldModel()->ForeachModels([&](Client::TileModel& model) {
                 if (model.Tile() == nullptr || model.Tile()->FamilyID() != 6600101) return;
                 const int64_t dx = model.Location().X - home.X, dy = model.Location().Y - home.Y;
                 if (nearest < 0 || dx * dx + dy * dy < nearest) {
                     nearest = dx * dx + dy * dy;
                     goblin->model = &model;
                 }
             });
             const Motor::Camera* camera = world->Camera->CachedCamera();
             if (goblin->model == nullptr || camera == nullptr) return Verdict::Going;
             const Model::World::Coordinate at = goblin->model->Location();
             if (!goblin->moved) {
                 world->MoveCameraTo(at);
                 goblin->moved = true;
                 return Verdict::Going;
             }
             const Motor::Vector3 s = camera->WorldToScreenPoint(
                 Client::TileModel::ConvertTileIndexToWorldCenterPosition(at.X, at.Y, goblin->model->Size()));
             const bool still = (s - goblin->seen).magnitude() < 0.25f;
             goblin->seen = s;
             return still ? Verdict::Done : Verdict::Going;
         },
         [this, goblin](const Picture& picture) {
             // `seen` holds the screen point of the last poll, when the camera was at rest. It
             // must be turned into window coordinates, as the picture is read by them.
             const Motor::Vector2 at = window->ScreenToWindow(Motor::Vector2(goblin->seen.x, goblin->seen.y));
             int green = 0, all = 0;
             // Reads 7 by 7 = 49 pixels round the middle. More than half must be green, so at
             // least 25, which lets a few dark outlines or other colours in.
             for (int dy = -3; dy <= 3; ++dy)
                 for (int dx = -3; dx <= 3; ++dx) {
                     const Rgb c = picture.At(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy);
                     // Green has to lead red by more than 15 and blue by more than 25, which
                     // follows the hue and not the brightness. The colour (90, 140, 60) counts,
                     // the grey (140, 140, 140) doesn't. The comparison adds 1 or 0.
                     green += c.g > c.r + 15 && c.g > c.b + 25;
                     ++all;
                 }
             const Rgb middle = picture.At(static_cast<int>(at.x), static_cast<int>(at.y));
             EXPECT_GT(green * 2, all)
                 << "the goblin scout at " << goblin->model->Location().X << ","
                 << goblin->model->Location().Y << " is not drawn green like its icon: " << middle.r << ","
                 << middle.g << "," << middle.b << " at " << at.x << "," << at.y;
         }});
    road.push_back(MenuClosed("goods-menu-closed"));

    // A tap on the middle of the goblin's picture opens the goblin's own popup, and a tap on the middle of
    // the dungeon's picture two tiles south of it opens the dungeon's menu: each object's own tiles take its
    // taps, though the dungeon's tap box stands high enough to reach over the goblin's tile on the screen.
    struct Picked {
        // The stages run 0 to 3: tap the goblin, wait for its popup, close it and tap the dungeon,
        // wait for the dungeon's menu.
        int stage = 0, frames = 0;
        Client::TileModel* dungeon = nullptr;
    };
    auto picked = std::make_shared<Picked>();
    // Finds the goblin's popup among all of its type, open and active. Used by the poll and by the
    // check, so both mean the same by open. It captures nothing and can be copied into either.
    const auto MonsterPopup = [] {
        for (auto* popup : Motor::Object::FindObjectsOfType<Client::UIMonsterSelectedPopupMenu>())
            if (popup->IsOpen && popup->gameObject()->activeInHierarchy()) return popup;
        // The cast gives both returns of the lambda one type. A bare nullptr has a type of its own
        // and the return type could not be deduced.
        return static_cast<Client::UIMonsterSelectedPopupMenu*>(nullptr);
    };
    road.push_back(
        {"goblin-and-dungeon-taps", std::chrono::seconds(30),
         [this, goblin, picked, MonsterPopup](std::string& why) {
             auto* world = Current<Client::WorldScene>();
             if (world == nullptr || world->Camera.Get() == nullptr || goblin->model == nullptr)
                 return Verdict::Going;
             const Motor::Camera* camera = world->Camera->CachedCamera();
             Client::UIWorldModelContextMenu* menu = world->WorldModelContextMenu();
             const bool menuOpen = menu != nullptr && menu->IsShow && menu->gameObject()->activeInHierarchy();
             // The middle of an object's picture, drawn on the ground.
             auto middle = [camera](const Client::TileModel& model) {
                 const Model::World::Coordinate at = model.Location();
                 Motor::Vector3 ground =
                     Client::TileModel::ConvertTileIndexToWorldCenterPosition(at.X, at.Y, model.Size());
                 // Lifts the point just off the ground, so the projection hits the picture lying
                 // there and not a spot above it.
                 ground.y = 0.02f;
                 const Motor::Vector3 s = camera->WorldToScreenPoint(ground);
                 return Motor::Vector2(s.x, s.y);
             };
             // Refuses to tap through UI: it fills in `why` and returns false, and the caller then
             // fails the step with that message.
             auto tap = [&](const Client::TileModel& model, const char* what) {
                 const Motor::Vector2 at = middle(model);
                 if (!Motor::EventSystem::RaycastAll(at).empty()) {
                     why = std::string("a control lies over the ") + what + "'s picture";
                     return false;
                 }
                 TapAt(at);
                 return true;
             };
             ++picked->frames;
             switch (picked->stage) {
             case 0: { // the dungeon whose tap box reaches over the goblin's tile
                 // The goblin must stand in one of the dungeon's columns and in the first or
                 // second row beyond it. For a dungeon of size 2 at (10, 20) that means X 10 or 11
                 // and Y 22 or 23.
                 const Model::World::Coordinate g = goblin->model->Location();
                 world->GetWorldModel()->ForeachModels([&](Client::TileModel& model) {
                     const Model::World::Coordinate d = model.Location();
                     if (model.Trait() == Model::TileTrait::Dungeon && g.X >= d.X &&
                         g.X < d.X + model.Size() && g.Y >= d.Y + model.Size() &&
                         g.Y <= d.Y + model.Size() + 1)
                         picked->dungeon = &model;
                 });
                 // The map's objects decide whether this case can be tried at all, so a layout
                 // without such a pair fails here, before any tap is made.
                 if (picked->dungeon == nullptr) {
                     why = "no dungeon stands just south of the goblin";
                     return Verdict::Failed;
                 }
                 if (!tap(*goblin->model, "goblin")) return Verdict::Failed;
                 picked->stage = 1, picked->frames = 0;
                 return Verdict::Going;
             }
             case 1: { // the goblin's popup, no menu of another object
                 Client::UIMonsterSelectedPopupMenu* popup = MonsterPopup();
                 // The popup is judged after 20 polls at the earliest, which gives a menu opened
                 // by mistake time to show beside it. After 60 polls without a popup the message
                 // says what opened instead.
                 if (popup == nullptr || picked->frames < 20) {
                     if (picked->frames > 60) {
                         why = menuOpen ? "the tap on the goblin opened the menu of context " +
                                              std::to_string(world->OpenedContextID())
                                        : "the tap on the goblin opened nothing";
                         return Verdict::Failed;
                     }
                     return Verdict::Going;
                 }
                 // Both halves matter: the popup must be for the goblin that was tapped, and no
                 // context menu may have opened with it.
                 if (popup->SelectedMonsterModel() != goblin->model || menuOpen) {
                     why = "the tap on the goblin opened another object's popup or a menu beside it";
                     return Verdict::Failed;
                 }
                 picked->stage = 2, picked->frames = 0;
                 return Verdict::Going;
             }
             case 2: // the popup closed, the camera at rest again
                 if (MonsterPopup() != nullptr || menuOpen) {
                     // Back goes out on every tenth poll at most, so a popup that takes a few
                     // frames to close is not sent a second press meanwhile.
                     if (!Resting() && picked->frames % 10 == 0) PressBack();
                     return Verdict::Going;
                 }
                 // The 40 polls count from the start of this stage, closing included, and let the
                 // camera settle before the dungeon's middle is projected.
                 if (picked->frames < 40) return Verdict::Going;
                 if (!tap(*picked->dungeon, "dungeon")) return Verdict::Failed;
                 picked->stage = 3, picked->frames = 0;
                 return Verdict::Going;
             default:
                 // Any context menu open after ten polls ends the step. Whose it is gets settled
                 // in the check.
                 if (menuOpen && picked->frames > 10) return Verdict::Done;
                 if (picked->frames > 60) {
                     why = "the tap on the dungeon opened no menu";
                     return Verdict::Failed;
                 }
                 return Verdict::Going;
             }
         },
         [picked, MonsterPopup](const Picture&) {
             auto* world = Current<Client::WorldScene>();
             ASSERT_NE(world, nullptr);
             Client::UIWorldModelContextMenu* menu = world->WorldModelContextMenu();
             ASSERT_NE(menu, nullptr);
             EXPECT_TRUE(menu->EqualsModel(picked->dungeon))
                 << "the tap on the dungeon opened the menu of context " << world->OpenedContextID();
             // Run on the same frame as the comparison above, so the two together show that the
             // tap on the dungeon reached the dungeon alone.
             EXPECT_EQ(MonsterPopup(), nullptr) << "the goblin's popup stays open over the dungeon's menu";
         }});
    road.push_back(MenuClosed("dungeon-menu-closed"));

    // The minimap from the HUD's button: the player's castle has its mark, drawn over the marks of the
    // alliance's capital and members beside it, where the window shows its green disc and its white keep;
    // the header's back button stands clear of the header's bar.
    struct Minimap {
        // Set once the tap has been made, after which the step waits for the scene to change and
        // presses nothing more.
        bool tapped = false;
        // Polls counted with the castle's marker present. The marker is tested first, so polls
        // without it don't add to the count.
        int still = 0;
    };
    auto minimap = std::make_shared<Minimap>();
    road.push_back(
        {"minimap", std::chrono::seconds(30),
         [this, minimap](std::string& why) {
             // Once the minimap is the current scene the rest of the function is skipped. The
             // picture is taken after more than 20 polls with the marker there, as its pixels are
             // read in the check.
             if (auto* scene = Current<Client::MinimapScene>())
                 return scene->OwnCityMarker() != nullptr && ++minimap->still > 20 ? Verdict::Done
                                                                                   : Verdict::Going;
             auto* world = Current<Client::WorldScene>();
             if (world == nullptr || world->WorldHUD() == nullptr || minimap->tapped) return Verdict::Going;
             Motor::Transform* button = FindActive(world->WorldHUD()->transform(), "Btn_WorldMap");
             if (button == nullptr) {
                 why = "the world HUD has no minimap button";
                 return Verdict::Failed;
             }
             if (TapOnVisible(button)) minimap->tapped = true;
             return Verdict::Going;
         },
         [this](const Picture& picture) {
             auto* scene = Current<Client::MinimapScene>();
             ASSERT_NE(scene, nullptr);
             Client::MinimapMarker* own = scene->OwnCityMarker();
             ASSERT_NE(own, nullptr);
             EXPECT_EQ(own->Coordinate(), Game()->CurrentUser()->World().CityLocation());
             ASSERT_TRUE(scene->Camera.Get() != nullptr && scene->Camera->CachedCamera() != nullptr);
             // The marker is placed in the world, so its point goes through the minimap's own
             // camera to the screen, then to the window, whose coordinates the picture uses.
             const Motor::Vector3 s =
                 scene->Camera->CachedCamera()->WorldToScreenPoint(own->transform()->position());
             const Motor::Vector2 at = window->ScreenToWindow(Motor::Vector2(s.x, s.y));
             // The mark's green (60, 200, 90) and its keep's white around its middle.
             int green = 0, white = 0, all = 0;
             // A field of 25 by 25 gives 625 pixels. Green must pass a twentieth of it, so at
             // least 32 pixels, and white a twelfth, so at least 53.
             for (int dy = -12; dy <= 12; ++dy)
                 for (int dx = -12; dx <= 12; ++dx) {
                     const Rgb c = picture.At(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy);
                     // The three channel differences are added and must stay under 60. For (70,
                     // 190, 100) they come to 30, which counts; a shade 25 off in each channel
                     // comes to 75 and doesn't.
                     green += std::abs(c.r - 60) + std::abs(c.g - 200) + std::abs(c.b - 90) < 60;
                     white += c.r > 220 && c.g > 220 && c.b > 210;
                     ++all;
                 }
             EXPECT_GT(green * 20, all) << "the castle's mark is not seen at " << at.x << "," << at.y;
             EXPECT_GT(white * 12, all) << "the castle's mark shows no keep at " << at.x << "," << at.y;
             Client::UIMinimap* screen = scene->Screen();
             ASSERT_NE(screen, nullptr);
             Motor::Transform* bar = screen->transform()->Find("Group_Top/Bar");
             Motor::Transform* back = screen->transform()->Find("Group_Top/Btn");
             ASSERT_TRUE(bar != nullptr && back != nullptr);
             const Motor::Rect b =
                 Motor::RectTransformUtility::WorldRect(*static_cast<Motor::RectTransform*>(bar));
             const Motor::Rect k =
                 Motor::RectTransformUtility::WorldRect(*static_cast<Motor::RectTransform*>(back));
             // The two rectangles are apart if one ends where the other starts or before it, on
             // either axis. Touching edges are allowed.
             EXPECT_TRUE(k.xMax() <= b.xMin() || k.xMin() >= b.xMax() || k.yMax() <= b.yMin() ||
                         k.yMin() >= b.yMax())
                 << "the back button (" << k.xMin() << ".." << k.xMax() << ") covers the header's bar ("
                 << b.xMin() << ".." << b.xMax() << ")";
         }});
    road.push_back({"minimap-back", std::chrono::seconds(20),
                    [this](std::string&) {
                        // The return is proved by the world scene being current again. Until then
                        // the back button is tapped at each poll that finds it.
                        if (Current<Client::WorldScene>() != nullptr) return Verdict::Done;
                        auto* scene = Current<Client::MinimapScene>();
                        Client::UIMinimap* screen = scene != nullptr ? scene->Screen() : nullptr;
                        if (Motor::Transform* top =
                                screen != nullptr ? FindActive(screen->transform(), "Group_Top") : nullptr)
                            if (Motor::Transform* back = top->Find("Btn")) TapOn(back);
                        return Verdict::Going;
                    },
                    nullptr});

    // The neighbour's castle tapped: its menu's five buttons stand between the HUD's side columns, over none
    // of their buttons, above the castle's picture, once the view and the menu are at rest.
    struct FiveButtons {
        // Counts from the start of the step, then anew from the tap, so the limits before and
        // after the tap are independent of each other.
        int frames = 0;
        bool tapped = false;
        Motor::Ref<Client::TileModel> castle;
    };
    auto five = std::make_shared<FiveButtons>();
    road.push_back(
        {"five-button-menu", std::chrono::seconds(30),
         [this, five](std::string& why) {
             auto* world = Current<Client::WorldScene>();
             if (world == nullptr || world->GetWorldModel() == nullptr) return Verdict::Going;
             auto user = Game()->CurrentUser();
             Client::UIWorldModelContextMenu* menu = world->WorldModelContextMenu();
             const bool open = menu != nullptr && menu->IsShow && menu->gameObject()->activeInHierarchy();
             ++five->frames;
             // Done needs the menu open, more than 60 polls since the tap and a camera that holds
             // nothing any more, because the check compares positions on the screen. If no menu
             // opens, the step's time limit ends it.
             if (five->tapped)
                 return open && five->frames > 60 && !world->Camera->Hold() ? Verdict::Done : Verdict::Going;
             if (five->frames == 1) world->MoveCameraTo(user->World().CityLocation());
             if (five->frames < 20) return Verdict::Going;
             // Leaves out the player's own castle and those of his alliance. A player whose
             // alliance id is 0 belongs to none, so then any other castle will do; comparing ids
             // alone would drop the castles that have none either.
             auto* neighbour = Shown<Client::UserCastleModel>(world, [&](Client::UserCastleModel& castle) {
                 return castle.Location() != user->World().CityLocation() &&
                        (user->Alliance().AllianceID() == 0 ||
                         castle.AllianceID() != user->Alliance().AllianceID());
             });
             const auto point = neighbour != nullptr ? PointOnTile(world, neighbour) : std::nullopt;
             if (!point) {
                 // Brought over it first, as a player's drag would.
                 if (neighbour != nullptr && five->frames % 40 == 0)
                     world->MoveCameraTo(neighbour->Location());
                 why = neighbour == nullptr ? "no neighbour's castle is shown"
                                            : "the neighbour's castle is drawn where no tap reaches it";
                 // `why` is rewritten at each poll with the current reason, but the step fails
                 // with it just after 200 polls.
                 return five->frames > 200 ? Verdict::Failed : Verdict::Going;
             }
             TapAt(*point);
             five->castle = neighbour, five->tapped = true, five->frames = 0;
             return Verdict::Going;
         },
         [five](const Picture&) {
             auto* world = Current<Client::WorldScene>();
             ASSERT_NE(world, nullptr);
             Client::UIWorldModelContextMenu* menu = world->WorldModelContextMenu();
             ASSERT_TRUE(menu != nullptr && menu->IsShow);
             ASSERT_TRUE(five->castle.Get() != nullptr && menu->EqualsModel(five->castle.Get()));
             // Pins the case this step is for. With fewer buttons the menu would be narrower and
             // might clear the side columns without trouble.
             ASSERT_EQ(menu->ButtonCount(), 5);
             const std::optional<Motor::Rect> seen = menu->TargetArea();
             ASSERT_TRUE(seen) << "the castle draws nothing";
             auto box = [](Motor::Transform* node) {
                 return Motor::RectTransformUtility::WorldRect(*static_cast<Motor::RectTransform*>(node));
             };
             const std::vector<Motor::Rect> hud = world->HudButtonAreas();
             for (int32_t i = 0; i < menu->ButtonCount(); ++i) {
                 // A button is measured through its name label, whose parent is the button's own
                 // node.
                 const Motor::Rect button = box(menu->ActionName(i)->transform()->parent());
                 // Heights grow upwards, so the button's lower edge must be at or above the
                 // castle's upper one. Half a pixel is allowed for rounding.
                 EXPECT_GE(button.yMin(), seen->yMax() - 0.5f) << "button " << i << " lies over the castle";
                 for (const Motor::Rect& column : hud)
                     EXPECT_FALSE(button.Overlaps(column))
                         << "button " << i << " (" << button.xMin() << ".." << button.xMax()
                         << ") lies over a HUD button at " << column.xMin() << ".." << column.xMax() << ", "
                         << column.yMin() << ".." << column.yMax();
             }
             ASSERT_NE(menu->InformationGroup(), nullptr);
             EXPECT_LE(box(menu->InformationGroup()->transform()).yMax(), seen->yMin() + 0.5f)
                 << "the information group lies over the castle";
         }});
    road.push_back(MenuClosed("five-button-menu-closed"));

    // A gathering march sent to the farm nearest the castle, then its row of the march list tapped as it
    // sets out from the castle: the row's menu leaves the march (its figures over the castle, or the farm
    // once it gathers) seen, its buttons above it and its information below, and lies over no part of the
    // row, whose Return and speed-up stay to be tapped, nor over the HUD's buttons.
    struct RowMenu {
        // Stage 0 lasts until the march exists, 1 until its row has been tapped, 2 until the menu
        // is at rest.
        int stage = 0, frames = 0;
        Motor::Ref<Client::UIMarchQueue> row;
        // The farm, put where the list's first row comes while the composer is open (0: not yet, 1: the
        // list opened to measure that place, 2: put there), and what its row covered of it once back.
        int placed = 0;
        // Stored whenever a farm is picked for a tap, and used twice later: to place the view, and
        // to see whether a row covers it.
        Motor::Ref<Client::TileModel> farm;
        std::string covered;
    };
    auto rowMenu = std::make_shared<RowMenu>();
    road.push_back(
        {"march-row-menu", std::chrono::seconds(60),
         [this, rowMenu](std::string& why) {
             auto* world = Current<Client::WorldScene>();
             if (world == nullptr || world->WorldHUD() == nullptr || world->GetWorldModel() == nullptr)
                 return Verdict::Going;
             auto user = Game()->CurrentUser();
             // Looked up from the user's marches at each poll, so the step goes by what the model
             // says. Stage 0 ends when a gathering march is there, whichever tap brought it about.
             std::shared_ptr<Model::World::March> march;
             for (const auto& [id, running] : user->World().Marches())
                 if (running && running->Trait() == Model::World::MarchTrait::Gathering) march = running;
             Client::UIWorldModelContextMenu* menu = world->WorldModelContextMenu();
             const bool open = menu != nullptr && menu->IsShow && menu->gameObject()->activeInHierarchy();
             ++rowMenu->frames;
             if (rowMenu->stage == 0) {
                 if (march) {
                     rowMenu->stage = 1, rowMenu->frames = 0;
                     return Verdict::Going;
                 }
                 // The view back over the castle first (the minimap left it where its back button did).
                 // and zoomed out, as the map opens.
                 if (rowMenu->frames == 1) world->MoveCameraTo(user->World().CityLocation());
                 const Motor::Vector2 centre = window->ScreenToWindow(
                     Motor::Vector2(Motor::Screen::width() * 0.5f, Motor::Screen::height() * 0.45f));
                 if (rowMenu->frames == 2) window->Post({Motor::WindowEvent::Kind::MouseMove, centre});
                 // Six notches out, at polls 5 to 30.
                 if (rowMenu->frames <= 30 && rowMenu->frames % 5 == 0)
                     window->Post({Motor::WindowEvent::Kind::Wheel, centre, 0, -1.0f});
                 // After that one action is taken every 20 polls, the first at poll 60, so each
                 // window has time to open before the next look at the screen.
                 if (rowMenu->frames < 50 || rowMenu->frames % 20 != 0) return Verdict::Going;
                 Client::Marches::UIMarchTroopOrganizer* composer = world->MarchComposer();
                 // The latest window is looked for first: the composer, then the Gather button,
                 // then the farm. Each pass makes the one move that fits what is open, so a tap
                 // that came to nothing is simply repeated by a later pass.
                 if (composer != nullptr && composer->IsOpen && composer->gameObject()->activeInHierarchy()) {
                     // The farm the player looks at stands where the list's first row will come, as the view
                     // may leave it.
                     Client::UIMarchQueueList* list = world->WorldHUD()->MarchQueueList();
                     Client::TileModel* farm = rowMenu->farm.Get();
                     if (rowMenu->placed == 0 && list != nullptr && farm != nullptr) {
                         // ToggleList flips the list, so it is called just when the list is folded
                         // away; otherwise it would close it. The row container is measured on the
                         // next pass, once the opened list has been laid out.
                         if (list->ListParent() != nullptr && !list->ListParent()->activeInHierarchy())
                             list->ToggleList();
                         rowMenu->placed = 1;
                         return Verdict::Going;
                     }
                     if (rowMenu->placed == 1) {
                         // A lone row stands in the middle of the list's row container.
                         rowMenu->placed = 2;
                         auto* content =
                             dynamic_cast<Motor::RectTransform*>(list->transform()->Find("On/Content"));
                         if (content != nullptr) {
                             // Measured while the list is open, before the toggle below folds it
                             // again.
                             const Motor::Vector2 place =
                                 Motor::RectTransformUtility::WorldRect(*content).center();
                             list->ToggleList();
                             const float width = static_cast<float>(Motor::Screen::width());
                             const float height = static_cast<float>(Motor::Screen::height());
                             // The wanted place is given as a share of the screen, so (90, 480) on
                             // 360 by 640 becomes (0.25, 0.75). The answer is where the camera has
                             // to stand for the farm to appear there.
                             const Motor::Vector3 anchor = world->Camera->AnchorShowing(
                                 farm->transform()->position(),
                                 Motor::Vector2(place.x / width, place.y / height));
                             world->Camera->SetCameraPosition(anchor.x, anchor.z);
                         }
                         return Verdict::Going;
                     }
                     // Reached when the farm has been placed, as the branches above return before
                     // it. The march must not leave earlier, or the row would come up with the
                     // farm elsewhere.
                     if (Motor::Transform* confirm = FindActive(composer->transform(), "Btn_Confirm"))
                         TapOn(confirm);
                     return Verdict::Going;
                 }
                 // The farm's menu is open when this button is found. Tapping it leads to the
                 // composer that the branch above handles on a later pass.
                 if (Motor::Transform* gather = MenuButton(world, Model::FunctionType::Gather)) {
                     TapOn(gather);
                     return Verdict::Going;
                 }
                 auto* farm = Shown<Client::NormalResourceModel>(world, IsFarm);
                 rowMenu->farm = farm;
                 const auto point = farm != nullptr ? PointOnTile(world, farm) : std::nullopt;
                 progress = "no farm is drawn where a tap reaches it";
                 if (point) TapAt(*point);
                 return Verdict::Going;
             }
             // Looked at once, at poll 25: late enough for the composer to have gone, and before
             // poll 30, when the tap on the row may open a menu and move the view.
             if (rowMenu->stage == 1 && rowMenu->frames == 25)
                 if (Client::TileModel* farm = rowMenu->farm.Get()) {
                     // Back on the map, the row's march goes to the farm the player looks at: no row lies
                     // over it.
                     const Motor::Camera* camera = world->Camera->CachedCamera();
                     Motor::Transform* art = farm->transform()->Find("Art");
                     auto* look =
                         art != nullptr ? art->gameObject()->GetComponent<Motor::SpriteRenderer>() : nullptr;
                     const auto seen =
                         look != nullptr && camera != nullptr ? look->ScreenBox(*camera) : std::nullopt;
                     // Each row shown is compared with the box of the farm's picture on the
                     // screen. Without a picture `seen` is empty and nothing is recorded.
                     for (Client::UIMarchQueue* row : world->WorldHUD()->MarchQueueList()->Rows())
                         if (seen && row->gameObject()->activeInHierarchy())
                             if (const Motor::Rect r = Motor::RectTransformUtility::WorldRect(
                                     *static_cast<Motor::RectTransform*>(row->transform()));
                                 r.Overlaps(*seen))
                                 rowMenu->covered = "the row of march " + std::to_string(row->MarchID()) +
                                                    " lies over the farm its march goes to";
                 }
             if (rowMenu->stage == 1) {
                 // The composer gone and the march's row shown, the row is tapped.
                 if (open && !Resting()) PressBack();
                 // An open menu holds the step here until back has closed it, so the menu seen in
                 // stage 2 is the one the row opened.
                 if (rowMenu->frames < 30 || open) return Verdict::Going;
                 Client::UIMarchQueueList* list = world->WorldHUD()->MarchQueueList();
                 if (list == nullptr || march == nullptr) return Verdict::Going;
                 // Matched by the march's id, as the list may hold rows of other marches.
                 for (Client::UIMarchQueue* row : list->Rows())
                     if (row->MarchID() == march->ID() && row->gameObject()->activeInHierarchy())
                         rowMenu->row = row;
                 if (rowMenu->row.Get() == nullptr) {
                     // A folded list shows no row to tap. It is opened at most every 30 polls,
                     // because a second toggle before the row appears would fold it again.
                     if (list->ListParent() != nullptr && !list->ListParent()->activeInHierarchy() &&
                         rowMenu->frames % 30 == 0)
                         list->ToggleList();
                     return Verdict::Going;
                 }
                 if (TapOnVisible(rowMenu->row->transform())) rowMenu->stage = 2, rowMenu->frames = 0;
                 return Verdict::Going;
             }
             // The menu at rest over what it was opened for.
             if (rowMenu->frames > 90) {
                 why = "the march's row opened no menu";
                 return Verdict::Failed;
             }
             // The menu has to be open at a poll from 61 to 90. Before that it may still be
             // moving, and afterwards the step fails.
             return open && rowMenu->frames > 60 ? Verdict::Done : Verdict::Going;
         },
         [rowMenu](const Picture&) {
             auto* world = Current<Client::WorldScene>();
             ASSERT_NE(world, nullptr);
             Client::UIWorldModelContextMenu* menu = world->WorldModelContextMenu();
             ASSERT_TRUE(menu != nullptr && menu->IsShow);
             EXPECT_EQ(rowMenu->covered, "");
             EXPECT_EQ(rowMenu->placed, 2) << "the farm was not put where the list's first row comes";
             // May be a march or a farm, since the row's menu follows the march and then the place
             // it gathers at. The check below therefore handles both kinds.
             Client::Scenes::Model* target = menu->TargetModel.Get();
             ASSERT_NE(target, nullptr);
             const Motor::Camera* camera = world->Camera->CachedCamera();
             ASSERT_NE(camera, nullptr);
             // What the target draws: a site's look, a march's figures.
             const bool looks = target->transform()->Find("Art") != nullptr;
             // The limits start crossed over and the first corner sets both. If nothing is drawn
             // they stay crossed, and the assertion below fails before they are used.
             float y0 = 1e9f, y1 = -1e9f;
             for (const Motor::SpriteRenderer* picture :
                  target->transform()->GetComponentsInChildren<Motor::SpriteRenderer>()) {
                 if (!picture->enabled || !picture->gameObject()->activeInHierarchy() ||
                     picture->sprite() == nullptr || (looks && picture->gameObject()->name() != "Art"))
                     continue;
                 for (const Motor::Vector3& corner : picture->WorldCorners(*camera)) {
                     const float y = camera->WorldToScreenPoint(corner).y;
                     y0 = std::min(y0, y), y1 = std::max(y1, y);
                 }
             }
             ASSERT_LT(y0, y1) << "the menu's target " << target->gameObject()->name() << " draws nothing";
             auto box = [](Motor::Transform* node) {
                 return Motor::RectTransformUtility::WorldRect(*static_cast<Motor::RectTransform*>(node));
             };
             const Motor::Rect row = box(rowMenu->row->transform());
             for (int32_t i = 0; i < menu->ButtonCount(); ++i) {
                 Motor::Transform* button = menu->ActionName(i)->transform()->parent();
                 // Buttons the menu doesn't show keep their nodes and rectangles, which must not
                 // be measured.
                 if (!button->gameObject()->activeInHierarchy()) continue;
                 EXPECT_GE(box(button).yMin(), y1)
                     << "button " << i << " lies over " << target->gameObject()->name();
                 EXPECT_FALSE(box(button).Overlaps(row)) << "button " << i << " lies over the march's row";
             }
             ASSERT_NE(menu->InformationGroup(), nullptr);
             const Motor::Rect group = box(menu->InformationGroup()->transform());
             EXPECT_LE(group.yMax(), y0)
                 << "the information group lies over " << target->gameObject()->name();
             EXPECT_FALSE(group.Overlaps(row)) << "the information group lies over the march's row";
             EXPECT_FALSE(menu->DrawnArea().Overlaps(row)) << "the menu lies over the march's row";
             // Drawn smaller to fit beside the list, its smallest buttons still take a finger.
             for (Client::Button* foot : {menu->BookmarkButton(), menu->ShareButton(), menu->ScoutButton()})
                 if (menu->Shows(foot)) {
                     // Turns screen pixels into units of a design 720 wide. On a screen 360 wide
                     // the factor is 2, so a button 22 pixels wide just reaches the 44 asked for.
                     const float design = 720.0f / static_cast<float>(Motor::Screen::width());
                     EXPECT_GE(box(foot->transform()).width * design, 44.0f) << foot->gameObject()->name();
                     EXPECT_GE(box(foot->transform()).height * design, 44.0f) << foot->gameObject()->name();
                 }
             // Nor over the HUD's buttons beside it.
             for (const Motor::Rect& button : world->HudButtonAreas())
                 EXPECT_FALSE(menu->DrawnArea().Overlaps(button))
                     << "the menu (" << menu->DrawnArea().xMin() << ".." << menu->DrawnArea().xMax()
                     << ") lies over a HUD button at " << button.xMin() << ".." << button.xMax() << ", "
                     << button.yMin() << ".." << button.yMax();
         }});
    road.push_back(MenuClosed("march-row-menu-closed"));
    return road;
}

TEST_F(WorldMapWindow, TheMapsLabelsPicturesMinimapAndRallyReadAsAPlayerSeesThem) {
    // The road is handed over as a function to be called, not as a finished list, so it is Play
    // that decides when WorldRoad runs.
    Play([this] { return WorldRoad(); });
}

// A new player: the tutorial played by its finger and lines as far as its staged world map, where the farm is
// tapped (its menu opens over it) and the gathering march sets out from the castle (its row and gauge
// join the HUD's left column). In every frame on the staged map no label lies under a HUD control or
// under the open menu, and the castle's label was drawn; the march's composer opens with its troop list at
// its top, the first troop's row whole inside the list.
class TutorialMapWindow : public FirstHourWindow {};

TEST_F(TutorialMapWindow, TheStagedMapsLabelsStandClearOfTheHudAndTheMenuWhileTheMarchSetsOut) {
    // Collected over all polls on the staged map. The flags are set and never cleared, and the
    // faults pile up, so one frame is enough to prove that something was shown or that it was
    // covered.
    struct Seen {
        std::set<std::string> covered;
        bool castleDrawn = false, menuShown = false, composerShown = false;
        std::string firstRowCut;
        // Empty until the march is first seen on its way, then the time of that moment.
        std::optional<std::chrono::steady_clock::time_point> setOut;
    };
    auto seen = std::make_shared<Seen>();
    // The open composer's list: the row of its first troop drawn, and wholly inside the list's view.
    auto readComposer = [seen](Client::Marches::UIMarchTroopOrganizer& composer) {
        Motor::Transform* list = composer.transform()->Find("Group_Layout/Scroll View");
        auto* rows =
            list != nullptr ? list->gameObject()->GetComponent<Client::Marches::TroopRowScroll>() : nullptr;
        Motor::Transform* view = list != nullptr ? list->Find("Viewport") : nullptr;
        // The composer may be open before its rows exist. Such a poll leaves no trace, and
        // composerShown stays false until a row can be measured.
        if (rows == nullptr || view == nullptr || rows->ActiveElements().empty()) return;
        seen->composerShown = true;
        // Rows left out above the view mean the list is scrolled down. The first live element is
        // then not the first troop, so measuring it would tell nothing.
        if (rows->LastCulledAbove() != 0) {
            seen->firstRowCut = "the list stands " + std::to_string(rows->LastCulledAbove()) + " rows down";
            return;
        }
        const auto shown = Motor::RectTransformUtility::WorldRect(*static_cast<Motor::RectTransform*>(view));
        const auto drawn = Motor::RectTransformUtility::WorldRect(
            *static_cast<Motor::RectTransform*>(rows->ActiveElements().front()->transform()));
        // The row must lie between the view's edges with half a pixel to spare at each. A row from
        // 95 to 160 in a view from 100 to 300 is cut at the bottom and is recorded.
        if (drawn.yMax() > shown.yMax() + 0.5f || drawn.yMin() < shown.yMin() - 0.5f)
            seen->firstRowCut = "the first row spans " + std::to_string(drawn.yMin()) + " to " +
                                std::to_string(drawn.yMax()) + " in a list of " +
                                std::to_string(shown.yMin()) + " to " + std::to_string(shown.yMax());
    };
    // Takes one reading of the staged map: the composer if it is open, then each label against all
    // areas that could cover it. It changes nothing on the screen, so it can run at every poll.
    auto read = [seen, readComposer](Client::TutorialWorldScene& stage) {
        for (auto* composer : Motor::Object::FindObjectsOfType<Client::Marches::UIMarchTroopOrganizer>())
            if (composer->IsOpen && composer->gameObject()->activeInHierarchy()) readComposer(*composer);
        const std::vector<DrawnLabel> labels = DrawnLabels(stage.TagManager());
        // Each area carries the words for the message, so HUD controls and the menu can go through
        // one loop.
        std::vector<std::pair<std::string, Motor::Rect>> over;
        for (const Motor::Rect& area : Client::HudButtonAreas(stage.HUD()))
            over.emplace_back("a HUD control", area);
        if (Client::UIWorldModelContextMenu* menu = stage.WorldModelContextMenu();
            menu != nullptr && menu->IsShow && menu->gameObject()->activeInHierarchy()) {
            seen->menuShown = true;
            over.emplace_back("the open menu", menu->DrawnArea());
        }
        for (const DrawnLabel& label : labels) {
            if (label.tag->TargetModel() == stage.CastleModel()) seen->castleDrawn = true;
            for (const auto& [what, area] : over)
                if (label.area.Overlaps(area))
                    seen->covered.insert("the label of " + label.name + " under " + what +
                                         (stage.QueueFactor() ? " while the march sets out" : ""));
        }
    };
    std::vector<Step> road;
    road.push_back({"tutorial-world", std::chrono::seconds(150),
                    [this, seen, read](std::string& why) {
                        // Popups come first, since one lying over the tutorial would take the taps
                        // meant for its finger.
                        if (Motor::Transform* confirm = OpenPopupConfirm()) {
                            TapOn(confirm);
                            return Verdict::Going;
                        }
                        auto* stage = Current<Client::TutorialWorldScene>();
                        if (stage != nullptr && stage->ReadyToHandler) {
                            // Read before the tutorial is moved on, so the state each tap is about
                            // to change has been looked at.
                            read(*stage);
                            // Once the march is out the tutorial is left alone for three seconds of its way.
                            if (stage->QueueFactor()) {
                                // Measured by the clock and not in polls, so the march covers the
                                // same stretch of its way at any frame rate. Both branches return,
                                // which keeps the taps further down from being made.
                                const auto now = std::chrono::steady_clock::now();
                                if (!seen->setOut) seen->setOut = now;
                                return now - *seen->setOut > std::chrono::seconds(3) ? Verdict::Done
                                                                                     : Verdict::Going;
                            }
                        }
                        Client::IntroTutorialEmcee* emcee = Emcee();
                        if (emcee == nullptr) {
                            // No guide figure and no city means the game is still loading. No
                            // guide in the city means the tutorial has finished, so the march can
                            // no longer come.
                            if (Current<Client::CityScene>() == nullptr) return Verdict::Going;
                            why = "the tutorial ended before its march set out";
                            return Verdict::Failed;
                        }
                        // The finger has priority over the line of text. A line is tapped when no
                        // finger is shown, and at a poll with neither the step just waits.
                        if (emcee->FingerShown()) {
                            TapTheFinger(*emcee);
                        } else if (emcee->FullScreenTouchShown()) {
                            if (Motor::Transform* line = ShownLine()) TapOn(line);
                        }
                        return Verdict::Going;
                    },
                    [seen](const Picture&) {
                        std::string covered;
                        for (const std::string& fault : seen->covered)
                            covered += "\n  " + fault;
                        EXPECT_TRUE(seen->covered.empty())
                            << "labels drawn under the HUD or the menu:" << covered;
                        // These three keep an empty list of covered labels from passing when the
                        // castle's label, the menu or the composer was never seen.
                        EXPECT_TRUE(seen->castleDrawn) << "the castle's label was never drawn";
                        EXPECT_TRUE(seen->menuShown) << "the farm's menu never opened";
                        EXPECT_TRUE(seen->composerShown) << "the composer never showed its first troop's row";
                        EXPECT_EQ(seen->firstRowCut, "") << "the composer's troop list opened scrolled";
                    }});
    Play(road);
}

} // namespace Tarnwick::Skarvo::Testing::FirstHour

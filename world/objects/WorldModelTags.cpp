/*
 * Keeps the floating tags of the world map: name and level plates, occupancy bubbles and the
 * throne's countdown. The manager binds a tag to a tile model, files it in attachedTags under the
 * key of the model's location, and keeps cleared tags in two pools for the next binding.
 * RefreshAll() drives a pass: it projects each target's anchor to the canvas, lets the tag fill
 * itself through UpdateTargetModel(), shifts name tags off neighbouring pictures and last hides
 * tags that overlap one already kept. That order matters, since the later steps measure what the
 * earlier ones have laid out.
 */
#include "world/objects/WorldModelTags.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

#include "app/assets/AssetAssist.h"
#include "app/camera/TouchCamera.h"
#include "controllers/AllianceDiplomacyController.h"
#include "controllers/AlliancePreferences.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "controllers/ThroneController.h"
#include "core/Subscription.h"
#include "core/TimeHelper.h"
#include "data/AllianceBuilding.h"
#include "data/HellGate.h"
#include "data/Translator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "model/alliance/AlliancePreferenceData.h"
#include "model/common/UserAppearance.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/world/DungeonTileDetail.h"
#include "model/world/ElitePlantationTileDetail.h"
#include "model/world/HellGateTileDetail.h"
#include "model/world/MarchGathering.h"
#include "model/world/TerritoryMarkerTileDetail.h"
#include "model/world/Throne.h"
#include "model/world/ThronePostTileDetail.h"
#include "model/world/Tile.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

using Localization::Translator;
using Skarvo::Model::TileTrait;

// Serves as a marker in two ways: the coordinate at which a hidden tag is parked, and the distance
// reported when there is no target or no camera. Both are tested with ==, which holds because the
// very same constant is stored and compared.
constexpr float Largest = std::numeric_limits<float>::max();

// Null while no game is running or the game has no current user, so callers check it before
// reading an ID or an alliance.
Skarvo::Model::User* Player() {
    Controller::GameController* game = Controller::RunningGame();
    return game != nullptr ? game->CurrentUser().get() : nullptr;
}

// What a tag shows on the canvas: the box of its shown pictures and texts together; none when it shows
// nothing.
std::optional<Motor::Rect> ShownArea(const UIWorldModelTag& tag) {
    std::optional<Motor::Rect> box;
    for (const Motor::Graphic* graphic : tag.transform()->GetComponentsInChildren<Motor::Graphic>()) {
        // Disabled and fully transparent graphics still have rectangles, and counting them would
        // make a tag cover more than the eye sees.
        if (!graphic->isActiveAndEnabled() || graphic->color.a <= 0.0f || graphic->rectTransform() == nullptr)
            continue;
        // A text with nothing in it keeps the size of its rectangle, so it is left out by its
        // content and not by its area.
        if (const auto* text = dynamic_cast<const Motor::Text*>(graphic);
            text != nullptr && text->text().empty())
            continue;
        const Motor::Rect area = Motor::RectTransformUtility::WorldRect(*graphic->rectTransform());
        if (area.width <= 0.0f || area.height <= 0.0f) continue;
        // Grows the box to hold both areas: x from 10 to 50 joined with x from 40 to 90 gives 10
        // to 90. The first measurable graphic starts the box, so no empty rectangle at the origin
        // is ever joined in.
        box = box ? Motor::Rect::MinMaxRect(
                        std::min(box->xMin(), area.xMin()), std::min(box->yMin(), area.yMin()),
                        std::max(box->xMax(), area.xMax()), std::max(box->yMax(), area.yMax()))
                  : area;
    }
    return box;
}

// The box a tag takes on the canvas: what it shows (a short name's plate and badge are far narrower than the
// tag's rectangle, which the layout gives every tag alike; a long name's plate stands out of it on the
// right, and the pictures and texts grow with the tag's scale as the camera comes near). Only a tag that
// shows nothing measurable is held to its rectangle.
Motor::Rect DrawnArea(const UIWorldModelTag& tag, const Motor::RectTransform& rect) {
    if (const std::optional<Motor::Rect> shown = ShownArea(tag)) return *shown;
    return Motor::RectTransformUtility::WorldRect(rect);
}

// Without a user this is a default DateTime, not the machine's clock.
DateTime ModelNow() {
    Skarvo::Model::User* user = Player();
    return user != nullptr ? user->Now() : DateTime();
}

// Replaces the first occurrence only, and returns the text unchanged when the key is not in it, as
// with a translation that leaves a placeholder out.
std::string Replace(std::string text, std::string_view key, const std::string& value) {
    if (const auto at = text.find(key); at != std::string::npos) text.replace(at, key.size(), value);
    return text;
}

} // namespace

// The key under which attachedTags files an object's tags, and which Bind() stores in the tag as
// its index. Both must come from here, or a tag could not be traced back to its list.
int64_t WorldLocationKey(Skarvo::Model::World::Coordinate location) {
    return static_cast<int64_t>(location.ToInt());
}

// ---- the base ----

TouchCamera* UIWorldModelTag::WorldCamera() {
    return UIManager::Verify() ? UIManager::Instance()->WorldCamera() : nullptr;
}

// Without a world camera a default equation is returned; users of the result ask HasLine() before
// taking a value from it.
ScaleSimpleEquation UIWorldModelTag::CameraEquation(float minSize, float maxSize) {
    TouchCamera* camera = WorldCamera();
    return camera != nullptr ? camera->GetScaleSimpleEquation(minSize, maxSize) : ScaleSimpleEquation();
}

void UIWorldModelTag::Initialize() {
    defaultScaleEquation = CameraEquation(1.0f, 2.0f);
}

// The scale follows the camera's distance through the equation fixed in Initialize(), and is 1
// when that equation has no line. The equation is handed back too, so that SetLocalScale() can
// clamp to its lower end.
std::pair<Motor::Vector3, ScaleSimpleEquation> UIWorldModelTag::GetScale() const {
    const float value = defaultScaleEquation.HasLine() ? defaultScaleEquation.GetValue(GetDistance()) : 1.0f;
    return {Motor::Vector3(value, value, 1.0f), defaultScaleEquation};
}

// Can also switch the tag off: the active state is set to whether the target exists and is active,
// so Bind() has to come first.
void UIWorldModelTag::Show() {
    gameObject()->SetActive(IsShow());
}

// The game object stays active and is only moved away. The next UpdateTargetModel() that places
// the tag brings it back, with no separate call to undo this.
void UIWorldModelTag::Hide() {
    // A rectangle is drawn where its anchored position puts it.
    if (Motor::RectTransform* rect = RectTransform())
        rect->SetAnchoredPosition(Motor::Vector2(Largest, Largest));
    transform()->SetPosition(Motor::Vector3(Largest, Largest, 0.0f));
}

// Compares with the exact value written by Hide(); a tag that is merely far off the screen does
// not count as hidden.
bool UIWorldModelTag::Hidden() const {
    if (const Motor::RectTransform* rect = RectTransform()) return rect->anchoredPosition().x == Largest;
    return transform()->position().x == Largest;
}

// The index is taken from the model's location at this moment and does not follow the model
// afterwards. Binding null drops the target but leaves the previous name and index in place.
void UIWorldModelTag::Bind(TileModel* model) {
    targetModel = model;
    if (model == nullptr) return;
    gameObject()->SetName(model->gameObject()->name());
    index = WorldLocationKey(model->Location());
}

// Pairs the transform of each visible tag's target with the area that tag covers. IsShow() is
// checked before TargetModel() is dereferenced, since it is false for a tag without a target.
std::vector<std::pair<const Motor::Transform*, Motor::Rect>> WorldModelTagManager::ShownAreas() const {
    std::vector<std::pair<const Motor::Transform*, Motor::Rect>> areas;
    const auto add = [&areas](const UIWorldModelTag* tag) {
        if (tag == nullptr || !tag->gameObject()->activeInHierarchy() || !tag->IsShow() || tag->Hidden())
            return;
        if (const std::optional<Motor::Rect> shown = ShownArea(*tag))
            areas.emplace_back(tag->TargetModel()->transform(), *shown);
    };
    for (const auto& [key, tags] : attachedTags)
        for (const auto& tag : tags)
            add(tag.Get());
    add(throneTag.Get());
    return areas;
}

// Speaks of the target, not of the tag's own active state: a bubble that BindTile() has switched
// off still answers true while its tile model is active.
bool UIWorldModelTag::IsShow() const {
    const TileModel* model = targetModel.Get();
    return model != nullptr && model->gameObject()->activeInHierarchy();
}

// Leaves the index as it was; only the target is let go, after which IsShow() is false and a pass
// over the tags skips this one.
void UIWorldModelTag::Clear() {
    gameObject()->SetActive(false);
    targetModel.Reset();
}

// Measured from the actual camera's transform when there is one, else from the TouchCamera's own.
// Largest means that no distance could be taken, and it also sorts such a tag behind the others in
// HideCoveredTags().
float UIWorldModelTag::GetDistance() const {
    const TileModel* model = targetModel.Get();
    TouchCamera* camera = WorldCamera();
    if (model == nullptr || camera == nullptr) return Largest;
    const Motor::Transform* eye =
        camera->CachedCamera() != nullptr ? camera->CachedCamera()->transform() : camera->transform();
    return Motor::Vector3::Distance(eye->position(), model->Position());
}

// Clamping lifts x and y to the equation's smallest size and leaves z alone: with a range from 1
// to 2, a value of 0.8 becomes 1. There is no upper clamp here.
void UIWorldModelTag::SetLocalScale(bool clamp) {
    auto [scale, equation] = GetScale();
    if (clamp && equation.HasLine()) {
        scale.x = std::max(scale.x, equation.MinSize());
        scale.y = std::max(scale.y, equation.MinSize());
    }
    transform()->SetLocalScale(scale);
}

// ---- the name tag ----

UIWorldModelNameTag::~UIWorldModelNameTag() {
    // A subscription still waiting must not call back into a tag that is gone.
    EndSubscription();
}

// The stored callback is swapped for an empty one before it runs, so a second call, even one made
// from inside the first, does nothing.
void UIWorldModelNameTag::EndSubscription() {
    auto end = std::exchange(unsubscribe, [] {});
    if (end) end();
}

void UIWorldModelNameTag::Initialize() {
    UIWorldModelTag::Initialize();
    group = gameObject()->GetComponent<Motor::HorizontalLayoutGroup>();
    nameTransform = FindChild("Name", transform());
    nameLabel = FindLabel("Name/Text_Name", transform());
    stateLabel = FindLabel("Name/Text_State", transform());
    levelImage = FindImage("Name/Level", transform());
    levelLabel = FindLabel("Name/Level/Text_Level", transform());
    if (Motor::Transform* name = nameTransform.Get()) nameBackground = FindImage(name);
}

int UIWorldModelNameTag::LeftPadding() const {
    const Motor::HorizontalLayoutGroup* layout = group.Get();
    return layout != nullptr ? layout->padding.left : 0;
}

// Fills the plate and lays it out again. An empty name or state hides its label, and a level below
// 1 hides the badge. The layout steps at the end depend on the texts and active states set before
// them, so they must stay last.
void UIWorldModelNameTag::Set(int32_t level, const std::string& name, const std::string& state) {
    const bool showName = !name.empty();
    if (Image* background = nameBackground.Get()) background->SetMotorUIScriptEnabled(showName);
    if (Label* label = nameLabel.Get()) {
        label->gameObject()->SetActive(showName);
        if (showName) label->SetLabel(name);
    }
    if (Label* label = stateLabel.Get()) {
        label->gameObject()->SetActive(!state.empty());
        if (!state.empty()) label->SetLabel(state);
    }
    const bool showLevel = level >= 1;
    if (Image* image = levelImage.Get()) image->gameObject()->SetActive(showLevel);
    if (Label* label = levelLabel.Get()) {
        label->gameObject()->SetActive(showLevel);
        if (showLevel) label->SetLabel(std::to_string(level));
    }
    // The narrow padding is for a badge standing alone: level 5 without a name gives 20, while
    // level 5 with a name, or no level at all, gives 36.
    const int padding = showName || !showLevel ? 36 : 20;
    if (Motor::HorizontalLayoutGroup* layout = group.Get()) layout->padding.left = padding;
    if (showName) FitPlate();
    // The pivot is found from the plate's new width, so this has to follow FitPlate().
    CentreOnTarget();
    SetLocalScale(true);
}

void UIWorldModelNameTag::FitPlate() {
    // The plate is as wide as the longer of its two lines with its texts' margins, and never narrower than
    // the level badge that stands on its left edge: a wide plate round a short name would reach over the
    // neighbours' pictures at the nearest zoom, where the tags grow.
    auto* plate = dynamic_cast<Motor::RectTransform*>(nameTransform.Get());
    if (plate == nullptr) return;
    // The height is remembered from the first fitting and written back on later ones, so that only
    // the width changes.
    if (plateHeight <= 0.0f) plateHeight = plate->sizeDelta().y;
    // An inactive label counts as zero width; otherwise a pooled tag's old state text, now
    // switched off, would still widen the plate.
    auto inked = [](Label* label) {
        Motor::Text* text =
            label != nullptr && label->gameObject()->activeSelf() ? label->MguiText() : nullptr;
        return text != nullptr ? text->preferredWidth() : 0.0f;
    };
    const float line = std::max(inked(nameLabel.Get()), inked(stateLabel.Get()));
    plate->SetSizeDelta(
        Motor::Vector2(std::max(PlateMinWidth, std::ceil(line) + 2.0f * PlateMargin), plateHeight));
}

void UIWorldModelNameTag::CentreOnTarget() {
    // The tag's pivot goes to the middle of what it shows (the name's plate, laid out after the padding, and
    // the badge on the plate's left edge), so that a badge alone, or a plate, stands under its object rather
    // than at one side of the tag's rectangle.
    Motor::RectTransform* rect = RectTransform();
    if (rect == nullptr) return;
    const Motor::Rect box = Motor::RectTransformUtility::WorldRect(*rect);
    const std::optional<Motor::Rect> shown = ShownArea(*this);
    // A rectangle without width would divide by zero below, and with nothing shown there is no
    // middle to aim at; the old pivot then stays.
    if (box.width <= 0.0f || !shown) return;
    const float pivot = box.x + rect->pivot().x * box.width;
    // The offset from pivot to middle is turned into a fraction of the width. With the box from
    // 100 to 300 and a pivot of 0.5 (at x 200), a shown middle at 150 gives 0.5 - 50 / 200 = 0.25,
    // which is x 150. A tag already centred gets the same pivot again.
    const float centred = rect->pivot().x + (shown->center().x - pivot) / box.width;
    rect->SetPivot(Motor::Vector2(centred, rect->pivot().y));
}

void UIWorldModelNameTag::UpdateTargetModel(Motor::Vector2 screenPosition) {
    // Ended even when the tag turns out not to be shown, so that an alliance answer asked for on
    // an earlier pass cannot overwrite what is filled in now.
    EndSubscription();
    Motor::RectTransform* placed = RectTransform();
    if (placed == nullptr || !IsShow()) return;
    Show();
    // At its place before it is filled: a hidden tag stands out at the largest float, where centring the
    // plate on the target could not be reckoned, and a plate left off-centre there (one grown or shrunk
    // while hidden, or a pooled tag's last one) would be the very thing that keeps it hidden.
    placed->SetAnchoredPosition(screenPosition);
    TileModel* model = TargetModel();
    const auto& tile = model->Tile();
    int32_t level = 0;
    std::string name;
    std::string state;
    const TileTrait trait = model->Trait();
    // Chooses the three things Set() takes. What a case leaves alone stays empty or 0 and is
    // therefore hidden: a plain resource or monster sets only the level and shows a lone badge.
    switch (trait) {
    case TileTrait::NormalResource:
    case TileTrait::NormalMonster:
        level = model->Level();
        break;
    case TileTrait::HellGate: {
        auto detail = tile ? tile->HellGate() : nullptr;
        const DateTime now = ModelNow();
        // Until the reset time the gate shows its attacker and the attacked state, with no badge
        // since the level stays 0. Afterwards, or without a detail, it shows its own name and the
        // level from its data row, 0 if there is no row.
        if (detail && now < detail->ResetEndTime()) {
            if (const auto& attacker = detail->AttackerAppearance()) {
                const std::string format = Translator::Get("$$Lv.{0} {1}");
                // The player's name goes in last, so a name that itself contains "{0}" is not
                // filled with the level. If the translated format equals its key's text, level 12
                // and the name Ann give "Lv.12 Ann".
                name = Replace(Replace(format, "{0}", std::to_string(attacker->GetCastleLevel(now))), "{1}",
                               attacker->Name() ? *attacker->Name() : std::string());
            }
            state = Translator::Get("$$Attacked");
        } else {
            name = model->Name();
            auto row = detail ? detail->Data() : nullptr;
            level = row ? row->Level() : 0;
        }
        break;
    }
    case TileTrait::Throne:
        name = model->Name();
        break;
    case TileTrait::ThronePost: {
        name = model->Name();
        auto post = tile ? tile->ThronePost() : nullptr;
        if (post && post->ConqueredAllianceID() != 0) {
            state = Translator::Get("$$Conquered");
            if (AlliancePreferences* cache = AlliancePreferences::Instance()) {
                // The callback may run after this method has returned, or after the tag is gone.
                // It therefore holds a Ref that it checks, and copies of the name and level
                // instead of references to locals.
                Motor::Ref<UIWorldModelNameTag> self(this);
                const std::string shown = name;
                const int32_t keptLevel = level;
                // The call may come at once (a cached alliance): the state is set again with the tag.
                unsubscribe = cache->Subscribe(
                    post->ConqueredAllianceID(),
                    [self, shown, keptLevel](const AlliancePreferences::DataPtr& data) {
                        UIWorldModelNameTag* tag = self.Get();
                        if (tag == nullptr || !data) return;
                        const std::string shortName = data->ShortName.value_or(std::string());
                        tag->Set(keptLevel, shown, "[" + shortName + "] " + Translator::Get("$$Conquered"));
                    });
            }
        }
        break;
    }
    case TileTrait::TerritoryMarker: {
        name = model->Name();
        auto marker = tile ? tile->Territory() : nullptr;
        auto building = marker ? Skarvo::Model::AllianceBuilding::Get(marker->BuildingID()) : nullptr;
        // A flag shows its name without a badge. Another building shows its own level, and a
        // marker whose building is not found falls back to the model's level.
        const bool flag = building && building->FamilyID() == Skarvo::Model::AllianceBuilding::FlagFamilyID();
        if (!flag) level = building ? building->Level() : model->Level();
        break;
    }
    default:
        name = model->Name();
        level = model->Level();
        break;
    }
    Set(level, name, state);

    Skarvo::Model::User* user = Player();
    // An unsettled tile is never the player's own, whatever user ID the model reports.
    const bool own = tile && tile->Settled() && user != nullptr && model->UserID() == user->ID();
    if (Label* label = nameLabel.Get()) label->SetColor(own ? OwnNameColor : NameColor);
    frameSprite = own ? OwnFrameSprite : FrameSprite;
    // If the sprite cannot be loaded, the badge keeps the picture it had.
    if (Image* image = levelImage.Get())
        if (auto sprite = AssetAssist::LoadSprite(frameSprite)) image->SetImage(sprite);
    // Set() may have changed the pivot since the tag was first placed, so the position is written
    // once more for the pivot it has now.
    placed->SetAnchoredPosition(screenPosition);
}

// ---- the bubble tag ----

Motor::Color UIWorldModelBubbleTag::Colors(int32_t index) {
    // Guards the table lookup: indices 0 to 5 have a colour, and anything else is plain white.
    if (index < 0 || index > 5) return Motor::Color(1.0f, 1.0f, 1.0f, 1.0f);
    return UITextExtension::ParseHtmlColor(ColorHtml[index]);
}

// Does not call the base version, as it sets the default equation itself with a smaller upper end
// (1.5 instead of 2). Bubbles over normal resources get a range of their own, 0.6 to 1.3.
void UIWorldModelBubbleTag::Initialize() {
    overlayColorImage = FindImage("OverlayColor", transform());
    countLabel = FindLabel("OverlayColor/NumLabel", transform());
    defaultScaleEquation = CameraEquation(1.0f, 1.5f);
    normalResourceScaleEquation = CameraEquation(0.6f, 1.3f);
}

std::pair<Motor::Vector3, ScaleSimpleEquation> UIWorldModelBubbleTag::GetScale() const {
    const float distance = GetDistance();
    const TileModel* model = TargetModel();
    const ScaleSimpleEquation& equation = model != nullptr && model->Trait() == TileTrait::NormalResource
                                              ? normalResourceScaleEquation
                                              : defaultScaleEquation;
    // With no target or no camera the scale is zero. A clamped SetLocalScale() still raises it to
    // the smallest size if the equation has a line.
    if (distance == Largest) return {Motor::Vector3(0.0f, 0.0f, 0.0f), equation};
    const float value = equation.HasLine() ? equation.GetValue(distance) : 1.0f;
    return {Motor::Vector3(value, value, 1.0f), equation};
}

// The index passed in is the fallback, returned for a relation that has no colour of its own and
// when no game is running. The player's own alliance is tested first, and alliance 0, meaning
// none, never matches it.
int32_t UIWorldModelBubbleTag::DiplomacyColor(int32_t allianceID, int32_t index) {
    Skarvo::Model::User* user = Player();
    if (user != nullptr && allianceID != 0 && user->Alliance().AllianceID() == allianceID) return OwnAlliance;
    Controller::GameController* game = Controller::RunningGame();
    const auto relation = game != nullptr ? game->AllianceDiplomacy().GetDiplomacyTrait(allianceID)
                                          : Skarvo::Model::AllianceDiplomacyTrait::Neutral;
    switch (relation) {
    case Skarvo::Model::AllianceDiplomacyTrait::Union:
        return Union;
    case Skarvo::Model::AllianceDiplomacyTrait::Friendly:
        return Friendly;
    case Skarvo::Model::AllianceDiplomacyTrait::Enemy:
        return Enemy;
    default:
        return index;
    }
}

// Decides whether the bubble is active at all, and its count and colour. A tile with nobody on it
// switches the bubble off and returns early, leaving the previous colour and count untouched.
void UIWorldModelBubbleTag::BindTile() {
    TileModel* model = TargetModel();
    const auto& tile = model != nullptr ? model->Tile() : nullptr;
    Skarvo::Model::User* user = Player();
    const int32_t me = user != nullptr ? user->ID() : 0;
    int32_t index = Default;
    auto setCount = [this](const std::string& text) {
        if (Label* label = countLabel.Get()) label->SetLabel(text);
    };
    switch (tile ? tile->Trait() : TileTrait::Invalid) {
    case TileTrait::NormalResource: {
        // The empty tile is dealt with before the comparison with the player, so a missing player,
        // whose ID is taken as 0, is not mistaken for the occupant.
        const int32_t occupant = tile->OccupiedUserID();
        if (occupant == 0) {
            gameObject()->SetActive(false);
            return;
        }
        gameObject()->SetActive(true);
        // Clears the number a reused bubble may still carry from an elite resource or a dungeon.
        setCount("");
        if (occupant == me)
            index = Self;
        else if (const int32_t alliance = tile->OccupiedAllianceID(); alliance != 0)
            index = DiplomacyColor(alliance, index);
        break;
    }
    case TileTrait::EliteResource: {
        auto detail = tile->ElitePlantation();
        // The check for no gatherings also protects the read of the first one below.
        if (!detail || detail->Gatherings().Count() == 0) {
            gameObject()->SetActive(false);
            return;
        }
        gameObject()->SetActive(true);
        setCount(UITextExtension::AsCommaString(detail->Gatherings().Count()));
        // The player's own presence wins over everything else. Otherwise the first gathering alone
        // sets the colour, even if several alliances share the tile.
        if (detail->Contains(me)) {
            index = Self;
        } else {
            const auto& first = *detail->Gatherings().begin();
            index = DiplomacyColor(first.second ? first.second->GatheringAllianceID() : 0, index);
        }
        break;
    }
    case TileTrait::Dungeon: {
        auto detail = tile->Dungeon();
        if (!detail || detail->ExploringUserCount() < 1) {
            gameObject()->SetActive(false);
            return;
        }
        gameObject()->SetActive(true);
        // A dungeon shows how many users explore it and keeps the default colour, whoever they
        // are.
        setCount(UITextExtension::AsCommaString(detail->ExploringUserCount()));
        break;
    }
    default:
        gameObject()->SetActive(false);
        return;
    }
    colorIndex = index;
    if (Image* image = overlayColorImage.Get()) image->SetColor(Colors(index));
}

void UIWorldModelBubbleTag::UpdateTargetModel(Motor::Vector2 screenPosition) {
    if (RectTransform() == nullptr || !IsShow()) return;
    switch (TargetModel()->Trait()) {
    case TileTrait::NormalResource:
    case TileTrait::EliteResource:
    case TileTrait::Dungeon:
        RectTransform()->SetAnchoredPosition(screenPosition);
        BindTile();
        SetLocalScale(true);
        break;
    // A target whose trait is none of the three above has nothing for a bubble to show.
    default:
        Hide();
        break;
    }
}

// ---- the throne's countdown ----

void UIThroneModelTag::Initialize() {
    UIWorldModelTag::Initialize();
    timer = FindLabel("timer/Text", transform());
    // The time alone would not say what it counts down to.
    if (Label* caption = FindLabel("caption/Text", transform()))
        caption->SetLabel(Translator::Get("$$Throne war in"));
}

// True only while the start lies strictly in the future; without a game or a throne it is false,
// and the countdown is then hidden.
bool UIThroneModelTag::Counting() const {
    Controller::GameController* game = Controller::RunningGame();
    auto throne = game != nullptr ? game->WarOfThrone().Throne() : nullptr;
    return throne && throne->StartTime() > TimeHelper::Now();
}

void UIThroneModelTag::UpdateTargetModel(Motor::Vector2 screenPosition) {
    if (RectTransform() == nullptr || !IsShow() || !Counting()) {
        Hide();
        return;
    }
    RectTransform()->SetAnchoredPosition(screenPosition);
    SetLocalScale(true);
    // Writes the remaining time at once, so that a countdown just brought back does not show an
    // old text first.
    LateUpdate();
}

void UIThroneModelTag::LateUpdate() {
    if (!IsShow() || !Counting()) return;
    // Game and throne are used without a check because Counting() has just found both.
    Controller::GameController* game = Controller::RunningGame();
    auto throne = game->WarOfThrone().Throne();
    if (Label* label = timer.Get())
        label->SetLabel(UITextExtension::AsSimpleTime(throne->StartTime() - TimeHelper::Now()));
}

// ---- the manager ----

void WorldModelTagManager::Awake() {
    // The name and bubble children are templates: they are switched off here and copied by Make().
    // The throne's child is used directly as the one countdown tag and is never copied.
    UICanvasObject::Awake();
    if (Motor::Transform* name = FindChild("LevelTag", transform())) {
        NameTagPrefab = name->gameObject();
        name->gameObject()->SetActive(false);
    }
    if (Motor::Transform* bubble = FindChild("BubbleTag", transform())) {
        BubbleTagPrefab = bubble->gameObject();
        bubble->gameObject()->SetActive(false);
    }
    if (Motor::Transform* throne = FindChild("ThroneTag", transform())) {
        throneTag = throne->gameObject()->GetOrAddComponent<UIThroneModelTag>();
        throneTag->Initialize();
        throne->gameObject()->SetActive(false);
    }
}

// Initialize() runs once, when the copy is made; a tag taken from a pool keeps the parts it found
// then. The result is null if the template is missing.
template <class T> T* WorldModelTagManager::Make(Motor::GameObject* prefab) {
    if (prefab == nullptr) return nullptr;
    Motor::GameObject* copy = Motor::Object::Instantiate(prefab, transform(), false);
    T* tag = copy->GetOrAddComponent<T>();
    tag->Initialize();
    return tag;
}

UIWorldModelTag* WorldModelTagManager::AddNameTag(TileModel* model) {
    UIWorldModelNameTag* tag = nullptr;
    // A pooled reference can be empty when its object has been destroyed, so the loop drops such
    // entries until it finds a live tag or the pool runs out.
    while (tag == nullptr && !nameTagPool.empty()) {
        tag = nameTagPool.front().Get();
        nameTagPool.pop_front();
    }
    if (tag == nullptr) tag = Make<UIWorldModelNameTag>(NameTagPrefab.Get());
    if (tag == nullptr) return nullptr;
    tag->Bind(model);
    tag->Show();
    return tag;
}

UIWorldModelTag* WorldModelTagManager::AddBubbleTag(TileModel* model) {
    UIWorldModelBubbleTag* tag = nullptr;
    while (tag == nullptr && !bubbleTagPool.empty()) {
        tag = bubbleTagPool.front().Get();
        bubbleTagPool.pop_front();
    }
    if (tag == nullptr) tag = Make<UIWorldModelBubbleTag>(BubbleTagPrefab.Get());
    if (tag == nullptr) return nullptr;
    // The bubble is not shown here: BindTile() switches it on or off by the tile's state on the
    // next refresh.
    tag->Bind(model);
    return tag;
}

void WorldModelTagManager::AttachTag(TileModel* model) {
    if (model == nullptr) return;
    // One object stands at a key: tags left there by a binding that was never pooled go first.
    if (attachedTags.count(WorldLocationKey(model->Location())) != 0) DetachTag(model);
    // The name tag goes in before the bubble. Later code takes the front entry to reach the
    // object's model, and copes with an empty list.
    auto& list = attachedTags[WorldLocationKey(model->Location())];
    if (UIWorldModelTag* name = AddNameTag(model)) list.emplace_back(name);
    if (TileExtensions::NeedBubbleTag(model->Trait()))
        if (UIWorldModelTag* bubble = AddBubbleTag(model)) list.emplace_back(bubble);
}

// Like AttachTag(), but without a bubble even for a trait that would get one. The map entry is
// made only if a tag could be had.
void WorldModelTagManager::AttachNameTag(TileModel* model) {
    if (model == nullptr) return;
    if (attachedTags.count(WorldLocationKey(model->Location())) != 0) DetachTag(model);
    if (UIWorldModelTag* name = AddNameTag(model))
        attachedTags[WorldLocationKey(model->Location())].emplace_back(name);
}

// The countdown is kept outside attachedTags, so DetachTag() never touches it. Passing null
// unbinds it, and Show() then switches it off.
void WorldModelTagManager::SetThroneModel(TileModel* model) {
    if (UIThroneModelTag* tag = throneTag.Get()) {
        tag->Bind(model);
        tag->Show();
    }
}

// Clears the tag, then pools it or destroys it once its pool is full. If the limit were 10, pools
// holding 0 to 9 tags would take it, and at 10 it would be destroyed. A tag of another type is
// only cleared. The caller removes it from attachedTags.
void WorldModelTagManager::Detach(UIWorldModelTag* tag) {
    if (tag == nullptr) return;
    tag->Clear();
    if (auto* name = dynamic_cast<UIWorldModelNameTag*>(tag)) {
        if (nameTagPool.size() > NamePoolMaxCount - 1)
            Motor::Object::Destroy(name->gameObject());
        else
            nameTagPool.emplace_back(name);
    } else if (auto* bubble = dynamic_cast<UIWorldModelBubbleTag*>(tag)) {
        if (bubbleTagPool.size() > BubblePoosMaxCount - 1)
            Motor::Object::Destroy(bubble->gameObject());
        else
            bubbleTagPool.emplace_back(bubble);
    }
}

// Finds the tags by the model's present location, so it must be called before the model is given
// another coordinate; otherwise the old entry is not found. Calling it twice does no harm.
void WorldModelTagManager::DetachTag(const TileModel* model) {
    if (model == nullptr) return;
    auto found = attachedTags.find(WorldLocationKey(model->Location()));
    if (found == attachedTags.end()) return;
    // The list leaves the map first: destroying a tag never reaches into it.
    std::vector<Motor::Ref<UIWorldModelTag>> tags = std::move(found->second);
    attachedTags.erase(found);
    for (auto& tag : tags)
        Detach(tag.Get());
}

Motor::Vector2 WorldModelTagManager::CanvasSize() const {
    // In the canvas's own units, which a tag's anchored position is in (the canvas is drawn scaled to the
    // window).
    if (Motor::RectTransform* rect = RectTransform()) {
        const Motor::Rect area = Motor::RectTransformUtility::LocalRect(*rect);
        return Motor::Vector2(area.width, area.height);
    }
    return Motor::Vector2();
}

// Returns true when the target's anchor is on or near the screen and the tag was updated. That
// does not promise a visible tag, as the tag may still have hidden itself. It may also detach the
// tag and its whole list.
bool WorldModelTagManager::Refresh(UIWorldModelTag* tag, Motor::Vector2 halfScreen) {
    TileModel* model = tag->TargetModel();
    if (model == nullptr) {
        tag->Hide();
        return false;
    }
    const Motor::Vector3 anchor = model->GetAnchorWorldPosition(tag->AnchorTrait());
    Motor::Vector2 at;
    // A projection that has been set takes precedence over the world camera. With neither, the tag
    // cannot be placed and is hidden.
    if (ProjectToCanvas) {
        at = ProjectToCanvas(anchor);
    } else if (TouchCamera* camera = UIManager::Verify() ? UIManager::Instance()->WorldCamera() : nullptr) {
        const Motor::Vector3 p = camera->GetWorldToScreenPostion(anchor, CanvasSize());
        at = Motor::Vector2(p.x, p.y);
    } else {
        tag->Hide();
        return false;
    }
    // The fallback test allows a margin of a fifth, so that tags do not vanish right at the edge:
    // with half a width of 500, an x of 590 still counts as on screen.
    const bool onScreen = UIManager::Verify()
                              ? UIManager::Instance()->IsOnScreen(at)
                              : std::abs(at.x) < 1.2f * halfScreen.x && std::abs(at.y) < 1.2f * halfScreen.y;
    if (onScreen) {
        tag->UpdateTargetModel(at);
        return true;
    }
    // The throne's tag is never taken back: it is bound again with the throne.
    if (tag == throneTag.Get()) {
        tag->Hide();
        return false;
    }
    const Motor::Vector3 local = tag->transform()->localPosition();
    const float far = 2.0f * halfScreen.magnitude();
    // A tag is taken back only if its target is no longer shown and it already stands far out: a
    // half screen of 400 by 300 has magnitude 500, so beyond 1000. One still nearer is merely
    // hidden by the call at the end, which moves it far away.
    if (!tag->IsShow() && Motor::Vector2(local.x, local.y).magnitude() > far) {
        const int64_t key = tag->Index();
        Detach(tag);
        if (auto found = attachedTags.find(key); found != attachedTags.end()) {
            std::vector<Motor::Ref<UIWorldModelTag>> rest = std::move(found->second);
            attachedTags.erase(found);
            // The tag itself has been detached already, and skipping it keeps it from entering its
            // pool twice.
            for (auto& other : rest)
                if (other.Get() != tag) Detach(other.Get());
        }
        return false;
    }
    tag->Hide();
    return false;
}

void WorldModelTagManager::HideCoveredTags(std::vector<UIWorldModelNameTag*>& names,
                                           std::vector<UIWorldModelTag*>& bubbles,
                                           UIWorldModelTag* countdown) {
    // The player's own castle's name tag goes first, then the tags of the objects nearest the camera (the
    // lower ones on the screen), then those drawn on top.
    const Skarvo::Model::User* user = Player();
    // Tags arrive in drawing order, so the reversal puts the topmost first, and the stable sort
    // keeps it so among equal distances. The player's castle gets -1, which no real distance can
    // undercut.
    auto byDistance = [user](auto& tags) {
        using Tag = std::remove_pointer_t<typename std::decay_t<decltype(tags)>::value_type>;
        std::reverse(tags.begin(), tags.end());
        std::vector<std::pair<float, Tag*>> order;
        order.reserve(tags.size());
        for (Tag* tag : tags) {
            const TileModel* model = tag->TargetModel();
            const bool own = user != nullptr && model != nullptr && model->UserID() == user->ID() &&
                             model->Trait() == Skarvo::Model::TileTrait::UserCity;
            order.emplace_back(own ? -1.0f : tag->GetDistance(), tag);
        }
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < tags.size(); ++i)
            tags[i] = order[i].second;
    };
    byDistance(names);
    byDistance(bubbles);
    std::vector<KeptArea> kept;
    // The first to come keeps its place: a tag is hidden if it overlaps an area already kept, and
    // otherwise its own area is added. A hidden tag blocks nothing, so one behind it in the order
    // can still be shown.
    auto place = [&kept](UIWorldModelTag* tag) {
        const Motor::RectTransform* rect = tag->RectTransform();
        if (rect == nullptr || !tag->IsShow() || tag->Hidden()) return;
        const Motor::Rect area = DrawnArea(*tag, *rect);
        const int64_t key = tag->Index();
        // Areas with the same key belong to one object and may overlap, so a castle's own kept
        // area does not hide that castle's name.
        if (std::any_of(kept.begin(), kept.end(),
                        [&](const KeptArea& other) { return other.key != key && other.area.Overlaps(area); }))
            tag->Hide();
        else
            kept.push_back({key, area});
    };
    const std::vector<KeptArea> areas = KeptAreas ? KeptAreas() : std::vector<KeptArea>();
    // The areas no object owns (the open tile menu, the HUD's buttons) go before all, then the timers.
    for (const KeptArea& area : areas)
        if (area.key == NoObjectKey) kept.push_back(area);
    if (HudAreas)
        for (const Motor::Rect& area : HudAreas())
            kept.push_back({NoObjectKey, area});
    for (const KeptArea& area : areas)
        if (area.key != NoObjectKey) kept.push_back(area);
    if (countdown != nullptr) place(countdown);
    for (UIWorldModelNameTag* tag : names)
        place(tag);
    // Bubbles come after the names and so give way wherever they overlap another object's name.
    for (UIWorldModelTag* tag : bubbles)
        place(tag);
}

void WorldModelTagManager::RefreshAll() {
    struct Entry {
        Motor::Ref<UIWorldModelTag> tag;
        float height;
    };
    // Works on a copy of the references, because Refresh() can erase entries from attachedTags,
    // which would upset a loop running over the map itself.
    std::vector<Entry> all;
    for (const auto& [key, list] : attachedTags)
        for (const auto& ref : list)
            if (UIWorldModelTag* tag = ref.Get()) {
                const TileModel* model = tag->TargetModel();
                all.push_back(
                    {ref, model != nullptr ? model->GetAnchorWorldPosition(tag->AnchorTrait()).y : 0.0f});
            }
    // Tags with a lower anchor come first and get the lower sibling index, so those anchored
    // higher are drawn over them.
    std::stable_sort(all.begin(), all.end(),
                     [](const Entry& a, const Entry& b) { return a.height < b.height; });
    const Motor::Vector2 halfScreen =
        UIManager::Verify() ? UIManager::Instance()->HalfScreenSize : CanvasSize() * 0.5f;
    int sibling = 0;
    std::vector<UIWorldModelNameTag*> placed;
    std::vector<UIWorldModelTag*> bubbles;
    placed.reserve(all.size());
    for (Entry& entry : all) {
        UIWorldModelTag* tag = entry.tag.Get();
        // A tag taken back by an earlier one's detachment this pass is skipped.
        if (tag == nullptr || tag->TargetModel() == nullptr) continue;
        tag->SetSiblingIndex(sibling++);
        if (Refresh(tag, halfScreen)) {
            if (auto* name = dynamic_cast<UIWorldModelNameTag*>(tag))
                placed.push_back(name);
            else if (dynamic_cast<UIWorldModelBubbleTag*>(tag) != nullptr)
                bubbles.push_back(tag);
        }
    }
    // The throne's countdown is drawn last (on top), and is placed before the tags are kept.
    UIThroneModelTag* throne = throneTag.Get();
    const bool countdown = throne != nullptr && Refresh(throne, halfScreen);
    // Shifting comes before hiding, so that overlaps are judged by the places the tags end up in.
    KeepOffLooks(placed);
    HideCoveredTags(placed, bubbles, countdown ? throne : nullptr);
}

// Gives the screen box of each tagged object's picture, keyed like its tags. One tag is enough to
// reach the model, so only the front of each list is read. Objects without an enabled, active
// sprite under "Art" are left out.
std::vector<WorldModelTagManager::KeptArea> WorldModelTagManager::ShownLooks() const {
    std::vector<KeptArea> looks;
    TouchCamera* touch = UIManager::Verify() ? UIManager::Instance()->WorldCamera() : nullptr;
    const Motor::Camera* camera = touch != nullptr ? touch->CachedCamera() : nullptr;
    if (camera == nullptr) return looks;
    for (const auto& [key, list] : attachedTags) {
        const UIWorldModelTag* tag = list.empty() ? nullptr : list.front().Get();
        const TileModel* model = tag != nullptr ? tag->TargetModel() : nullptr;
        Motor::Transform* art = model != nullptr ? model->transform()->Find("Art") : nullptr;
        const auto* look =
            art != nullptr ? art->gameObject()->GetComponent<Motor::SpriteRenderer>() : nullptr;
        if (look == nullptr || !look->enabled || !art->gameObject()->activeInHierarchy()) continue;
        const std::optional<Motor::Rect> box = look->ScreenBox(*camera);
        if (box && box->width > 0.0f && box->height > 0.0f) looks.push_back({key, *box});
    }
    return looks;
}

// Moves name tags that lie over another object's picture, sideways if that suffices and else above
// their own. A tag for which no place is found stays where it is.
void WorldModelTagManager::KeepOffLooks(const std::vector<UIWorldModelNameTag*>& names) {
    const std::vector<KeptArea> looks = LookAreas ? LookAreas() : ShownLooks();
    if (looks.empty()) return;
    for (UIWorldModelNameTag* tag : names) {
        Motor::RectTransform* rect = tag->RectTransform();
        if (rect == nullptr || rect->parent() == nullptr || !tag->IsShow() || tag->Hidden()) continue;
        const std::optional<Motor::Rect> shown = ShownArea(*tag);
        if (!shown) continue;
        const int64_t key = tag->Index();
        // Whether the tag moved by (dx, dy) lies over no look of another object, nor (moved up) over its own.
        auto clear = [&](float dx, float dy) {
            const Motor::Rect moved(shown->x + dx, shown->y + dy, shown->width, shown->height);
            return std::none_of(looks.begin(), looks.end(), [&](const KeptArea& look) {
                // At its usual height a tag may touch its own object's picture; once it is raised,
                // that picture counts as an obstacle too.
                return (look.key != key || dy != 0.0f) && look.area.Overlaps(moved);
            });
        };
        if (clear(0.0f, 0.0f)) continue;
        // The smallest step to either side of an overlapped look, within half the tag's width, that leaves
        // every other look clear: first where the tag hangs, under its object's look; where the looks
        // around leave no room there (a post between a castle and the throne), just over its own look.
        auto sideways = [&](float dy) -> std::optional<float> {
            const Motor::Rect at(shown->x, shown->y + dy, shown->width, shown->height);
            // Zero is among the steps because a raised tag may need no sideways move at all.
            std::vector<float> steps{0.0f};
            for (const KeptArea& look : looks)
                if ((look.key != key || dy != 0.0f) && look.area.Overlaps(at)) {
                    // One unit beyond the picture's edge, so that the two no longer touch. A tag
                    // from 100 to 180 over a picture from 60 to 120 gets the steps 21 and -121;
                    // the limit is half its width, 40, so only 21 can be taken, and only if it is
                    // clear of the other pictures.
                    steps.push_back(look.area.xMax() - at.xMin() + 1.0f);
                    steps.push_back(look.area.xMin() - at.xMax() - 1.0f);
                }
            // Sorted by size whatever the direction, so the first step that fits is also the
            // shortest.
            std::sort(steps.begin(), steps.end(), [](float a, float b) { return std::abs(a) < std::abs(b); });
            const auto step = std::find_if(steps.begin(), steps.end(), [&](float dx) {
                return std::abs(dx) <= shown->width * 0.5f && clear(dx, dy);
            });
            return step != steps.end() ? std::optional<float>(*step) : std::nullopt;
        };
        Motor::Vector2 by;
        if (const auto dx = sideways(0.0f)) {
            by = Motor::Vector2(*dx, 0.0f);
        } else {
            const auto own = std::find_if(looks.begin(), looks.end(),
                                          [key](const KeptArea& look) { return look.key == key; });
            if (own == looks.end()) continue;
            // The rise that brings the tag's lower edge one unit above its own picture: a picture
            // top at 300 and a tag bottom at 250 give 51. A result of zero or less means the tag
            // is already above it, and nothing is tried.
            const float up = own->area.yMax() - shown->yMin() + 1.0f;
            const auto over = up > 0.0f ? sideways(up) : std::nullopt;
            if (!over) continue;
            by = Motor::Vector2(*over, up);
        }
        // The shift was measured in drawn units, while the anchored position is in the parent's
        // own: at a scale of 2, a shift of 30 becomes 15. A zero scale would divide by zero, so
        // the tag is then left in place.
        const Motor::Vector3 scale = rect->parent()->lossyScale();
        if (scale.x == 0.0f || scale.y == 0.0f) continue;
        rect->SetAnchoredPosition(rect->anchoredPosition() + Motor::Vector2(by.x / scale.x, by.y / scale.y));
    }
}

} // namespace Tarnwick::Skarvo::Client

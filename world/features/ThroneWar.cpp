/*
 * Draws the throne flag and the title marks that float over world objects, and answers the throne
 * entries of the world's context menu. The scene calls SceneThrone, which turns the war state and
 * a tile's owner into calls on ThroneIndicatorSystem; that system keeps one flag and one mark for
 * each title. An indicator then follows its target by itself in LateUpdate, and hides once the
 * target is gone or inactive. Popups are loaded on first use and, where data is needed, opened
 * when the controller replies.
 */
#include "world/features/ThroneWar.h"

#include <algorithm>
#include <optional>

#include "app/assets/AssetAssist.h"
#include "app/scenes/LazyPopup.h"
#include "app/scenes/UILayer.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "controllers/ThroneController.h"
#include "core/LogAssist.h"
#include "core/TimeHelper.h"
#include "data/ThroneTitle.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/WhileAlive.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "hud/bubbles/BubbleIndicator.h"
#include "model/common/UserAppearance.h"
#include "model/records/GameStates.h"
#include "model/world/TerritoryMarkerTileDetail.h"
#include "model/world/Throne.h"
#include "model/world/Tile.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"
#include "world/features/FeatureRows.h"
#include "world/features/ThroneCards.h"
#include "world/features/ThroneManager.h"
#include "world/model/TileModel.h"
#include "world/objects/AllianceBuildingModels.h"
#include "world/objects/SiteModels.h"
#include "world/objects/UserCastleModel.h"
#include "world/scene/WorldScene.h"

namespace Tarnwick::Skarvo::Client {

using FeatureUI::SetText;
using Skarvo::Model::World::ThroneStateTrait;

namespace {

// Without a running game the state is None, which WorldUpdated treats as a time with no flag.
ThroneStateTrait WarState() {
    Controller::GameController* game = Controller::RunningGame();
    return game != nullptr ? game->WarOfThrone().GetStateTrait() : ThroneStateTrait::None;
}

// A node counts only while it and its parents are active, so a mark does not hang over a hidden
// object.
bool Followable(Motor::Transform* node) {
    return node != nullptr && node->gameObject()->activeInHierarchy();
}

} // namespace

// ---- indicator ----

void UIThroneIndicator::Awake() {
    UIMonoObject::Awake();
    icon = FindImage("Icon", transform());
    if (Motor::Transform* fx = FindChild("Effect_AppointmentOfficer", transform())) buffFx = fx->gameObject();
    if (Motor::Transform* fx = FindChild("Effect_AppointmentVillain", transform()))
        debuffFx = fx->gameObject();
    // Both effects start off; UpdatePosition turns on the one that matches IsBuff once there is a
    // target.
    for (Motor::GameObject* fx : {buffFx.Get(), debuffFx.Get()})
        if (fx != nullptr) fx->SetActive(false);
}

void UIThroneIndicator::SetDefaultSprite(std::string_view iconName) {
    if (Image* i = icon.Get()) i->SetImage(AssetAssist::LoadIcon(iconName));
}

// A null target is only stored here. If the mark is still active, the next LateUpdate finds
// nothing to follow and releases it.
void UIThroneIndicator::SetTarget(Motor::Transform* followed) {
    target = followed;
    if (followed == nullptr) return;
    gameObject()->SetActive(true);
    UpdatePosition();
}

void UIThroneIndicator::SetKingTarget(Motor::Transform* followed, bool king) {
    if (Image* i = icon.Get())
        i->SetImage(AssetAssist::LoadThroneTitleSprite(king ? "Icon_256_King" : "Icon_256_Queen"));
    // Set before SetTarget, which places the mark at once and reads IsBuff to pick the effect.
    IsBuff = true;
    SetTarget(followed);
}

// An unknown title leaves the mark, its picture and its target unchanged.
void UIThroneIndicator::SetTitleTarget(Motor::Transform* followed, int32_t titleID) {
    const auto title = Model::ThroneTitle::Get(titleID);
    if (!title) return;
    if (Image* i = icon.Get()) i->SetImage(AssetAssist::LoadThroneTitleSprite(title->Icon()));
    IsBuff = title->Category() == Model::ThroneTitleCategory::Buff;
    SetTarget(followed);
}

// Dropping the target as well as deactivating matters: LateUpdate works on any mark with a target,
// and Shown and the check-and-hide calls compare targets.
void UIThroneIndicator::Release() {
    target.Reset();
    gameObject()->SetActive(false);
}

// Runs on each LateUpdate and whenever a target is set. It is also where a mark finds out that its
// object has vanished.
void UIThroneIndicator::UpdatePosition() {
    Motor::Transform* followed = target.Get();
    if (!Followable(followed)) {
        Release();
        return;
    }
    if (UIManager::Verify())
        if (Motor::RectTransform* rect = RectTransform()) {
            // The position is computed afresh from the target each time, so the step added by
            // KeepOffOthers does not pile up from frame to frame.
            const Motor::Vector2 at = UIManager::Instance()->GetWorldToScreenPostion(followed->position());
            rect->SetAnchoredPosition(Motor::Vector2(at.x, at.y + OffsetY));
            KeepOffOthers(*rect, *followed);
        }
    if (Motor::GameObject* fx = buffFx.Get()) fx->SetActive(IsBuff);
    if (Motor::GameObject* fx = debuffFx.Get()) fx->SetActive(!IsBuff);
}

// Moves the mark off the pictures of nearby objects. It must run after the anchored position is
// set, because it measures where the mark is drawn now. Without a KeptOffOthers source the mark
// stays right over its target.
void UIThroneIndicator::KeepOffOthers(Motor::RectTransform& rect, const Motor::Transform& followed) {
    if (!KeptOffOthers) return;
    const Motor::Rect area = DrawnArea();
    // The parent's scale converts between drawn size and anchored units. A scale of zero or less
    // is turned away because the step is divided by it below.
    const Motor::Transform* parent = rect.parent();
    const float scale = parent != nullptr ? parent->lossyScale().x : 0.0f;
    if (area.width <= 0.0f || area.height <= 0.0f || scale <= 0.0f) return;
    // The object the followed node belongs to (a castle's scene node, or its look under it).
    const Motor::Transform* own = &followed;
    // The followed node can lie deep inside a tile's model, so the search goes up to the tile;
    // otherwise the object's own picture could be taken for a neighbour's.
    if (const auto* tile = followed.gameObject()->GetComponentInParent<TileModel>()) own = tile->transform();
    const auto places = KeptOffOthers();
    const std::vector<Motor::Rect> others = OthersPlaces(places, own);
    // It never steps down onto the object it follows (its castle's look).
    const std::vector<Motor::Rect> clear = OwnPlaces(places, own);
    const Motor::Rect screen(0, 0, static_cast<float>(Motor::Screen::width()),
                             static_cast<float>(Motor::Screen::height()));
    const std::optional<Motor::Vector2> step =
        StepOff(area, others, clear, &screen, 2.0f * scale, KeepOffReach);
    // The step is measured in drawn units and the anchored position in the parent's: at scale 1.5
    // a step of 30 becomes 20. No step found means the mark keeps its place.
    if (step && (step->x != 0.0f || step->y != 0.0f))
        rect.SetAnchoredPosition(rect.anchoredPosition() + Motor::Vector2(step->x / scale, step->y / scale));
}

// Joins the rectangles of the graphics that can be seen, skipping disabled, fully transparent and
// empty ones, which would stretch the box without showing anything. Boxes from (0,0) to (10,10)
// and from (5,5) to (20,12) give (0,0) to (20,12). With nothing visible the result is an empty
// rectangle, which KeepOffOthers ignores.
Motor::Rect UIThroneIndicator::DrawnArea() const {
    std::optional<Motor::Rect> box;
    for (Motor::Graphic* graphic : transform()->GetComponentsInChildren<Motor::Graphic>()) {
        if (!graphic->isActiveAndEnabled() || graphic->color.a <= 0.0f || graphic->rectTransform() == nullptr)
            continue;
        const Motor::Rect r = Motor::RectTransformUtility::WorldRect(*graphic->rectTransform());
        if (r.width <= 0.0f || r.height <= 0.0f) continue;
        box = box ? Motor::Rect::MinMaxRect(std::min(box->xMin(), r.xMin()), std::min(box->yMin(), r.yMin()),
                                            std::max(box->xMax(), r.xMax()), std::max(box->yMax(), r.yMax()))
                  : r;
    }
    return box.value_or(Motor::Rect());
}

// An active mark without a target is updated too, so that UpdatePosition can release it.
void UIThroneIndicator::LateUpdate() {
    if (target.Get() != nullptr || gameObject()->activeSelf()) UpdatePosition();
}

// ---- the system ----

ThroneIndicatorSystem::ThroneIndicatorSystem(WorldScene& scene) {
    // If the UI manager or the overlay is missing, the references and the map stay empty, and the
    // system's other methods then do nothing.
    if (!UIManager::Verify()) return;
    UILayer* layer = scene.MainLayer();
    indicators = UIManager::Instance()->LoadUI<UIWorldIndicators>(
        UIWorldIndicators::AssetPath, layer != nullptr ? layer->transform() : nullptr);
    UIWorldIndicators* overlay = indicators.Get();
    if (overlay == nullptr) return;
    throneFlag = overlay->CreateThroneIndicator(overlay->transform(), "Icon_128_PastKings", 300.0f);
    // One mark per title, keyed by title ID, so giving a title a new target moves its mark instead
    // of adding a second. No icon name is passed, as SetTitleTarget or SetKingTarget chooses the
    // picture.
    for (const auto& row : Model::ThroneTitle::All())
        if (row) throneTitles[row->ID()] = overlay->CreateThroneIndicator(overlay->transform(), {}, 200.0f);
    // A holder's mark keeps off the pictures of the objects around the one it follows.
    Motor::Ref<WorldScene> world(&scene);
    // The marks call this later, so it refers to the scene through a Ref and reports no pictures
    // once the scene is gone.
    auto pictures = [world] {
        WorldScene* shown = world.Get();
        return shown != nullptr ? shown->ObjectPictureAreas()
                                : std::vector<std::pair<const Motor::Transform*, Motor::Rect>>{};
    };
    if (UIThroneIndicator* flag = throneFlag.Get()) flag->KeptOffOthers = pictures;
    for (const auto& [id, title] : throneTitles)
        if (UIThroneIndicator* mark = title.Get()) mark->KeptOffOthers = pictures;
}

UIThroneIndicator* ThroneIndicatorSystem::TitleIndicator(int32_t titleID) const {
    const auto found = throneTitles.find(titleID);
    return found != throneTitles.end() ? found->second.Get() : nullptr;
}

// True needs both a row in the title table and a live mark. Callers use the result of
// TitleIndicator without another null test on the strength of this.
bool ThroneIndicatorSystem::ExistTitleIndicator(int32_t titleID) const {
    return Model::ThroneTitle::Get(titleID) && TitleIndicator(titleID) != nullptr;
}

void ThroneIndicatorSystem::FlagSetTarget(Motor::Transform* target) {
    if (UIThroneIndicator* flag = throneFlag.Get()) flag->SetTarget(target);
}

void ThroneIndicatorSystem::HideFlag() {
    if (UIThroneIndicator* flag = throneFlag.Get()) flag->Release();
}

// Hides the flag only if it follows this very node, so a building that does not carry it cannot
// remove it from another. The null test keeps a flag without a target from matching a null
// argument.
void ThroneIndicatorSystem::CheckFlagTargetAndHide(Motor::Transform* target) {
    if (UIThroneIndicator* flag = throneFlag.Get();
        flag != nullptr && flag->Target() != nullptr && flag->Target() == target)
        flag->Release();
}

void ThroneIndicatorSystem::ThroneTitleSetTarget(Motor::Transform* target, int32_t titleID) {
    if (ExistTitleIndicator(titleID)) TitleIndicator(titleID)->SetTitleTarget(target, titleID);
}

// The king's mark is kept in the same map under the king's title ID, but its picture depends on
// the king or queen choice rather than on the title's row.
void ThroneIndicatorSystem::ThroneKingSetTarget(Motor::Transform* target, bool king) {
    if (UIThroneIndicator* indicator = TitleIndicator(Model::ThroneTitle::KingsTitleID()))
        indicator->SetKingTarget(target, king);
}

void ThroneIndicatorSystem::HideThroneTitle(int32_t titleID) {
    if (ExistTitleIndicator(titleID)) TitleIndicator(titleID)->Release();
}

// Used when a castle has no title, so there is no ID to look up and the marks are searched by the
// node they follow.
void ThroneIndicatorSystem::CheckThroneTitleAndHide(Motor::Transform* target) {
    for (auto& [id, indicator] : throneTitles)
        if (UIThroneIndicator* each = indicator.Get(); each != nullptr && each->Target() == target)
            each->Release();
}

// Lists the flag and title marks that have a living target and are active in the scene. The
// pointers are borrowed and the marks stay owned elsewhere.
std::vector<UIThroneIndicator*> ThroneIndicatorSystem::Shown() const {
    std::vector<UIThroneIndicator*> shown;
    auto add = [&shown](UIThroneIndicator* mark) {
        if (mark != nullptr && mark->Target() != nullptr && mark->gameObject()->activeInHierarchy())
            shown.push_back(mark);
    };
    add(throneFlag.Get());
    for (const auto& [id, mark] : throneTitles)
        add(mark.Get());
    return shown;
}

void ThroneIndicatorSystem::HideAllThroneTitle() {
    for (auto& [id, indicator] : throneTitles)
        if (UIThroneIndicator* each = indicator.Get()) each->Release();
}

// ---- the scene's throne ----

namespace {

// Gives null both when the scene has no manager popup and when the popup is of another type.
UIThroneManager* ManagerOf(WorldScene& scene) {
    return scene.ThroneManagerPopup ? dynamic_cast<UIThroneManager*>(scene.ThroneManagerPopup->Value())
                                    : nullptr;
}

// Returns the held popup while it lives; otherwise loads one under the scene's popup layer, hides
// it and remembers it in `held`. The caller opens it, and a popup destroyed in between is simply
// loaded again.
template <class T> T* Lazy(WorldScene& scene, Motor::Ref<T>& held, const char* path) {
    if (T* live = held.Get()) return live;
    if (!UIManager::Verify()) return nullptr;
    UILayer* layer = scene.PopupLayer();
    T* made =
        UIManager::Instance()->LoadPopupUI<T>(path, layer != nullptr ? layer->transform() : nullptr, true);
    if (made == nullptr) return nullptr;
    made->gameObject()->SetActive(false);
    held = made;
    return made;
}

// Connects one world scene to the throne. It refers to the scene by Ref but owns the indicator
// system.
class SceneThrone final : public WorldSceneContext::ThroneMarks {
public:
    explicit SceneThrone(WorldScene& scene) : scene(&scene) {}

    // Builds the system on the first call made once the main layer exists, and returns null before
    // that, so callers must test the result.
    ThroneIndicatorSystem* Indicators() {
        WorldScene* live = scene.Get();
        if (!system && live != nullptr && live->MainLayer() != nullptr)
            system = std::make_unique<ThroneIndicatorSystem>(*live);
        return system.get();
    }

    // Carries out a throne entry chosen on a world object. The target may be null or of another
    // kind; the casts turn that into null, and entries that need a certain object then stop.
    void Function(Skarvo::Model::FunctionType function, Client::Scenes::Model* target) override {
        WorldScene* live = scene.Get();
        Controller::GameController* game = Controller::RunningGame();
        if (live == nullptr || game == nullptr) return;
        using F = Skarvo::Model::FunctionType;
        Motor::Ref<WorldScene> self(live);
        auto* castle = dynamic_cast<UserCastleModel*>(target);
        switch (function) {
        case F::ThroneTip: {
            auto* model = dynamic_cast<TileModel*>(target);
            if (model == nullptr || !model->Tile()) return;
            if (UIThroneTip* tip = Lazy(*live, this->tip, UIThroneTip::AssetPath))
                tip->Open(model->Tile()->FamilyID());
            return;
        }
        case F::PastKings:
            // The marks live as long as their scene: the reply reaches them only while the scene does.
            game->WarOfThrone().GetHistories(
                Motor::WhileAlive(live, [this, self](std::shared_ptr<UIPastKings::Conquerors> list) {
                    if (WorldScene* s = self.Get())
                        if (UIPastKings* popup = Lazy(*s, pastKings, UIPastKings::AssetPath))
                            popup->Open(std::move(list));
                }));
            return;
        case F::Title:
            game->WarOfThrone().GetThronePrivilege([self] {
                if (WorldScene* s = self.Get())
                    if (auto* manager = ManagerOf(*s))
                        manager->Open(ThroneManagerArguments::TitleArgument(true));
            });
            return;
        case F::Offer:
        case F::AppointInfo: {
            // Only a castle has an owner to offer a title to or to show the title of.
            const auto owner = castle != nullptr && castle->Tile() ? castle->Tile()->Settler() : nullptr;
            if (!owner) {
                LogAssist::Warning("Required a UserCastleModel.");
                return;
            }
            const bool offer = function == F::Offer;
            // The reply captures the owner, not the castle's model, since the model may have left
            // the world by the time it comes. An offer opens the manager with this user filled in,
            // and the info entry opens the card of the title the user holds.
            game->WarOfThrone().GetThronePrivilege([self, owner, offer] {
                WorldScene* s = self.Get();
                if (s == nullptr) return;
                if (offer) {
                    if (auto* manager = ManagerOf(*s))
                        manager->Open(ThroneManagerArguments::TitleArgument(true, owner));
                } else if (UIManager::Verify()) {
                    if (auto* card = UIManager::Instance()->GetScenePopup<UIThroneTitleLeafletPopup>())
                        card->Open(owner->ThroneTitleID());
                }
            });
            return;
        }
        default:
            return;
        }
    }

    // While a model's context menu is open, BindThroneModel hides the mark above that model.
    bool IsContextOwner(const TileModel& model) {
        WorldScene* live = scene.Get();
        UIWorldModelContextMenu* menu = live != nullptr ? live->WorldModelContextMenu() : nullptr;
        return menu != nullptr && menu->GetTileModel() == &model && menu->IsShow;
    }

    // Decides which mark belongs over a model as it is bound. In an active war only alliance
    // buildings matter, for the flag; at other times only castles do, for the king's and other
    // title marks.
    void BindThroneModel(TileModel& model) override {
        Controller::GameController* game = Controller::RunningGame();
        ThroneIndicatorSystem* system = Indicators();
        if (game == nullptr || system == nullptr || !model.Tile()) return;
        auto& war = game->WarOfThrone();
        const ThroneStateTrait state = war.GetStateTrait();
        Motor::Transform* node = model.transform();
        if (Skarvo::Model::World::ThroneStateTraitExtensions::ActiveWarState(state)) {
            // In Phase1 the flag is left as it is, neither placed nor removed.
            if (dynamic_cast<AllianceBuildingModel*>(&model) == nullptr || state == ThroneStateTrait::Phase1)
                return;
            const auto record = war.Throne();
            const auto& territory = model.Tile()->Territory();
            // In Phase2 the flag belongs over the capital of the alliance that has captured the
            // throne, which is matched through the territory's alliance ID.
            if (state == ThroneStateTrait::Phase2 && dynamic_cast<AllianceCapitalModel*>(&model) != nullptr &&
                record && territory && territory->AllianceID() == record->CapturedAllianceID()) {
                if (IsContextOwner(model))
                    system->HideFlag();
                else
                    system->FlagSetTarget(node);
            } else {
                // Any other alliance building gives the flag up if it was carrying it, for example
                // after the throne has passed to another alliance.
                system->CheckFlagTargetAndHide(node);
            }
            return;
        }
        if (dynamic_cast<UserCastleModel*>(&model) == nullptr || !war.HaveKing()) return;
        const auto& tile = model.Tile();
        // The king is recognised by user ID before the settler's title is looked at, so the king's
        // castle gets the king's mark. The gender flag is true for a king and false for a queen,
        // and counts as true while there are no game states.
        if (war.IsKing(tile->OccupiedUserID())) {
            if (IsContextOwner(model))
                system->HideThroneTitle(Model::ThroneTitle::KingsTitleID());
            else
                system->ThroneKingSetTarget(node,
                                            game->GameStates() ? game->GameStates()->KingGender() : true);
            return;
        }
        if (!tile->Settled()) return;
        const auto settler = tile->Settler();
        // A title ID of 0 means none. The else branch then removes a mark left on this castle from
        // a title its owner no longer holds.
        if (settler && settler->ThroneTitleID() != 0) {
            if (IsContextOwner(model))
                system->HideThroneTitle(settler->ThroneTitleID());
            else
                system->ThroneTitleSetTarget(node, settler->ThroneTitleID());
        } else {
            system->CheckThroneTitleAndHide(node);
        }
    }

    // Clears the flag outside the war itself. In the other states it is left to BindThroneModel
    // and CarryFlag.
    void WorldUpdated() override {
        const ThroneStateTrait state = WarState();
        if (state == ThroneStateTrait::None || state == ThroneStateTrait::Preparation)
            if (ThroneIndicatorSystem* s = Indicators()) s->HideFlag();
    }

    // Lets the flag follow the given target while the crown is being moved, and hides it when the
    // move ends.
    void CarryFlag(Motor::Transform* target, bool needCrown) override {
        ThroneIndicatorSystem* s = Indicators();
        if (s == nullptr) return;
        if (needCrown) {
            s->FlagSetTarget(target);
            LogAssist::Warning("Carry a crown started.");
        } else {
            s->HideFlag();
            LogAssist::Warning("Crown moved completed.");
        }
    }

    // Title marks make way for the war. BindThroneModel does not put them back over castles while
    // the war state is active.
    void WarStarted() override {
        if (ThroneIndicatorSystem* s = Indicators()) s->HideAllThroneTitle();
    }

    void FlagReleased() override {
        if (ThroneIndicatorSystem* s = Indicators()) s->HideFlag();
    }

    // Reads `system` directly instead of calling Indicators(), since a const query must not build
    // it. If none has been built yet, there are no marks to report.
    std::vector<ShownMark> ShownMarks() const override {
        std::vector<ShownMark> marks;
        if (system)
            for (UIThroneIndicator* mark : system->Shown())
                marks.push_back({mark->Target(), mark->DrawnArea()});
        return marks;
    }

private:
    Motor::Ref<WorldScene> scene;
    std::unique_ptr<ThroneIndicatorSystem> system;
    Motor::Ref<UIThroneTip> tip;
    Motor::Ref<UIPastKings> pastKings;
};

} // namespace

// The scene owns the new object, and a throne installed earlier is destroyed by the assignment.
void InstallThroneWorld(WorldScene& scene) {
    scene.Throne = std::make_unique<SceneThrone>(scene);
}

} // namespace Tarnwick::Skarvo::Client

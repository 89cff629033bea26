/*
 * Connects the hero screens to the parts of the game that open them. Registration fills the screen
 * factories, the two hero picker hooks and the content icon hooks, so callers reach these screens
 * without naming their classes. Hooks that need the UI manager or the game controller are
 * installed separately, at registration and again on screen loads, because either may not exist
 * yet. Pickers and the skill tooltip are kept in static references and made again once the old
 * object is gone. The remaining functions put a hero's thumbnail on a node, at once or when it
 * first becomes active.
 */
#include "heroes/hall/HeroScreens.h"

#include "app/assets/AssetAssist.h"
#include "app/scenes/BaseScreens.h"
#include "controllers/GameController.h"
#include "controllers/HeroController.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "heroes/forge/HeroGemSlot.h"
#include "heroes/hall/HeroCollectorEffectUI.h"
#include "heroes/hall/HeroDetailMenu.h"
#include "heroes/hall/HeroNomination.h"
#include "heroes/hall/HeroPickers.h"
#include "heroes/hall/HeroPopupMenu.h"
#include "heroes/hall/HeroQueueProcessors.h"
#include "heroes/hall/HeroSkillSetter.h"
#include "heroes/hall/HeroThumbnail.h"
#include "hud/ContentIcons.h"
#include "hud/HudScreenFactories.h"
#include "hud/MarchHeroPicking.h"
#include "model/user/Hero.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// A report's hero row.
constexpr const char* HeroRowPath = "UI_Prefabs/Troop/Troop_HeroSelect";

// Open and close share this one reference, so closing reaches the tooltip that the last open used.
Motor::Ref<HeroSkillTooltip>& ReplayTooltip() {
    static Motor::Ref<HeroSkillTooltip> tooltip;
    return tooltip;
}

// The cast carries the controller's effect type over by number, so both enums must keep matching
// values.
void OpenCollectorEffect(Controller::HeroEffectType type, std::int32_t heroID) {
    if (!UIManager::Verify()) return;
    if (auto* effect = UIManager::Instance()->LoadUI<HeroCollectorEffectUI>(HeroCollectorEffectUI::AssetPath))
        effect->Initialize(static_cast<HeroCollectorEffectUI::EffectType>(type), heroID);
}

// The tooltip type and the hero-gained effect, once the UI manager and the hub exist.
void Install() {
    // Remembers which manager received the tooltip type. Repeated calls on the same manager do
    // nothing, while a replacement manager gets the type set again.
    static Motor::Ref<UIManager> installedOn;
    if (UIManager::Verify() && installedOn.Get() != UIManager::Instance()) {
        installedOn = UIManager::Instance();
        UIManager::Instance()->SetHeroSkillTooltipType<UIHeroSkillTooltip>();
    }
    if (Controller::GameController::Verify()) {
        auto& heroes = Controller::GameController::Instance()->Hero();
        // Fills the hook only while it is empty, so a handler set earlier stays in place.
        if (!heroes.LoadCollectorEffect) heroes.LoadCollectorEffect = &OpenCollectorEffect;
    }
}

// Factory function for screens that need no setup beyond loading. Installing first means the hooks
// are tried before the screen can use them.
template <class T> Motor::Component* Made(const HudScreenLoad& load) {
    Install();
    return HudScreenFactories::Load<T>(load);
}

// The march composer's hero picker: one picker, made on first use and reused while it lives.
void OpenMarchHeroPicker(MarchHeroPickRequest request) {
    static Motor::Ref<UIPopupTroopHero> made;
    UIPopupTroopHero* picker = made.Get();
    if (picker == nullptr) {
        if (!UIManager::Verify()) return;
        picker = UIManager::Instance()->LoadUI<UIPopupTroopHero>(UIPopupTroopHero::AssetPath);
        if (picker == nullptr) return;
        made = picker;
    }
    // Taken out of the request so the callback can own it after this function returns. The picker
    // reports a hero object, but the requester receives its family ID, and a null hero is dropped
    // without a call.
    auto confirm = std::move(request.Confirm);
    picker->Init(
        [confirm](std::shared_ptr<Model::Hero> hero) {
            if (hero && confirm) confirm(hero->FamilyID());
        },
        std::move(request.ExcludedHeroIDs), request.ShowMarchingHero);
    picker->OpenPopupMenu();
}

// The dungeon's hero picker: one picker, made on first use and reused while it lives.
void OpenDungeonHeroPicker(DungeonHeroPickRequest request) {
    static Motor::Ref<UIDungeonHeroListPopup> made;
    UIDungeonHeroListPopup* picker = made.Get();
    if (picker == nullptr) {
        if (!UIManager::Verify()) return;
        picker = UIManager::Instance()->LoadUI<UIDungeonHeroListPopup>(UIDungeonHeroListPopup::AssetPath);
        if (picker == nullptr) return;
        made = picker;
    }
    // The request is repacked as the tile the picker expects. On confirmation the order is
    // unpacked again into name, destination and parameter for the requester.
    DungeonTile tile;
    tile.Name = request.TargetName;
    tile.Location = request.Location;
    tile.DungeonID = request.DungeonID;
    auto confirm = std::move(request.Confirm);
    picker->Open(tile, [confirm](UIDungeonHeroListPopup*, const DungeonMarchOrder& order) {
        if (confirm) confirm(order.TargetName, order.Destination, order.Parameter);
    });
}

} // namespace

void RegisterHeroScreens() {
    RegisterHeroJobs();
    HudScreenFactories& factories = HudScreenFactories::Current();
    factories.Register({
        {&HeroPopupMenu::Screen,
         [](const HudScreenLoad& load) -> Motor::Component* {
             Install();
             HeroPopupMenu* screen = HudScreenFactories::Load<HeroPopupMenu>(load);
             // The layout is set up here, right after a successful load; a failed load returns
             // null to the caller untouched.
             if (screen != nullptr) screen->InitializeLayout();
             return screen;
         }},
        {&HeroDetailMenu::Screen, &Made<HeroDetailMenu>},
        {&HeroNominationPopup::Screen, &Made<HeroNominationPopup>},
        {&HeroEquipGemPopup::Screen,
         [](const HudScreenLoad& load) -> Motor::Component* {
             // Made once for the scene and kept closed until a slot opens it.
             Install();
             return HudScreenFactories::Load<HeroEquipGemPopup>(
                 HudScreenFactories::AsDeclared(load, HeroEquipGemPopup::Screen));
         }},
    });
    // Registered only when no factory holds this popup type, so an earlier registration wins.
    if (!factories.Has(BaseScreens::UIHeroLockedSkillPopup.popupType))
        factories.Register(BaseScreens::UIHeroLockedSkillPopup.popupType, &Made<UIHeroLockedSkillPopup>);
    MarchHeroPicking::Register(&OpenMarchHeroPicker);
    DungeonHeroPicking::Register(&OpenDungeonHeroPicker);
    ContentIcons::Current().HeroThumbnail = &ShowHeroThumbnail;
    // Builds a report row under the given parent from a hero appearance. A missing parent, hero or
    // prefab leaves the parent without a row.
    ContentIcons::Current().HeroRow = [](Motor::Transform* parent,
                                         const std::shared_ptr<const Model::World::HeroAppearance>& hero) {
        if (parent == nullptr || !hero) return;
        auto* row = AssetAssist::Instantiate<UITroopHeroListItem>(HeroRowPath, parent);
        if (row == nullptr) return;
        auto factor = std::make_shared<UITroopHeroListItemFactor>();
        factor->HeroAppearance = hero;
        row->OnEnter(std::move(factor));
    };
    Install();
}

namespace {
// A thumbnail bound while its object is inactive has not found its nodes yet: the binding waits for its
// first activation.
class PendingHeroThumbnail : public Motor::Behaviour {
public:
    PendingHeroThumbnail() = default;
    // A copy takes the behaviour base but not the waiting binding, which refers to the original's
    // thumbnail and not to the copy's.
    PendingHeroThumbnail(const PendingHeroThumbnail& other) : Motor::Behaviour(other) {}
    void OnEnable() override {
        // The binding is moved out before it runs and the field is then cleared, since a
        // moved-from function has no guaranteed state. Later activations therefore find nothing to
        // repeat.
        if (auto bind = std::move(Bind)) bind();
        Bind = nullptr;
    }
    std::function<void()> Bind;
};

// The reset comes first so that nothing from a previous hero remains. Level and rank are applied
// only when positive: with level 0 and rank 3, the rank is set and the level stays as the reset
// left it.
void BindThumbnail(HeroThumbnail& thumbnail, std::int32_t familyID, std::int32_t level, std::int32_t rank,
                   bool dead) {
    thumbnail.ResetUI();
    thumbnail.SetData(familyID);
    if (level > 0) thumbnail.SetLevel(level);
    if (rank > 0) thumbnail.SetRank(rank);
    if (dead) thumbnail.SetDead();
}
} // namespace

// Reuses a thumbnail found at or below the node, or instantiates one there. An active thumbnail is
// bound immediately; an inactive one gets its values stored for its next activation.
void ShowHeroThumbnail(Motor::Transform* node, std::int32_t familyID, std::int32_t level, std::int32_t rank,
                       bool dead) {
    if (node == nullptr) return;
    HeroThumbnail* thumbnail = node->GetComponentInChildren<HeroThumbnail>(true);
    if (thumbnail == nullptr)
        thumbnail = AssetAssist::Instantiate<HeroThumbnail>(HeroThumbnail::AssetPath, node);
    if (thumbnail == nullptr) return;
    if (thumbnail->gameObject()->activeInHierarchy()) {
        BindThumbnail(*thumbnail, familyID, level, rank, dead);
        return;
    }
    // The stored binding holds a reference that is checked when it runs, so a thumbnail destroyed
    // in the meantime is skipped.
    Motor::Ref<HeroThumbnail> target(thumbnail);
    // The pending component is reused and its binding overwritten, so the last call wins: level 5
    // followed by level 6 while inactive shows only 6.
    thumbnail->gameObject()->GetOrAddComponent<PendingHeroThumbnail>()->Bind = [target, familyID, level, rank,
                                                                                dead] {
        if (HeroThumbnail* live = target.Get()) BindThumbnail(*live, familyID, level, rank, dead);
    };
}

// Works on the node itself, adding the component there if needed, and does not instantiate the
// prefab. Values are applied at once with no reset, and a level or rank of zero is passed on too.
void BindHeroThumbnail(Motor::Transform* node, std::int32_t familyID, std::int32_t level, std::int32_t rank) {
    if (node == nullptr) return;
    HeroThumbnail* thumbnail = node->GetComponent<HeroThumbnail>();
    if (thumbnail == nullptr) thumbnail = node->gameObject()->AddComponent<HeroThumbnail>();
    thumbnail->SetData(familyID);
    thumbnail->SetLevel(level);
    thumbnail->SetRank(rank);
}

// Loads the tooltip on first use and reuses it while it lives, pointing it at the new skill and
// node each time. A failed load leaves the reference empty, so the next call tries again.
void OpenHeroSkillTooltip(std::int32_t familyID, const std::shared_ptr<const Model::SkillData>& skill,
                          Motor::Transform* at) {
    if (!UIManager::Verify()) return;
    HeroSkillTooltip* tooltip = ReplayTooltip().Get();
    if (tooltip == nullptr) {
        tooltip = UIManager::Instance()->LoadUI<HeroSkillTooltip>(HeroSkillTooltip::AssetPath);
        ReplayTooltip() = tooltip;
    }
    if (tooltip != nullptr) tooltip->InitWithAttach(familyID, skill, at);
}

// Never loads a tooltip just to close it; with none alive, nothing happens.
void CloseHeroSkillTooltip() {
    if (HeroSkillTooltip* tooltip = ReplayTooltip().Get()) tooltip->ClosePopupMenu();
}

} // namespace Tarnwick::Skarvo::Client

/*
 * Runs the research tree: it turns the research categories into tabs and tier rows, opens the
 * popup that suits a tapped family, and carries out start, instant finish and speed-up. Opening
 * builds the data once, draws it and subscribes to the academy's completion; closing drops that
 * subscription. Drawing goes from data to widgets, so tabs are marked before they are bound and
 * cached tier rows are bound to reused items. The popups receive their behaviour as handlers in a
 * factor, and these lead back to UpdateLayout after a change. The target of the running job is
 * remembered throughout, because the completion handler needs it when the job itself is no longer
 * there.
 */
#include "city/screens/research/AcademySkillTreePopupMenu.h"

#include "city/buildings/QueueBuildingKinds.h"
#include "city/queues/CityQueueManager.h"
#include "city/screens/common/ConstructBase.h"
#include "city/screens/common/ListRows.h"
#include "city/screens/research/AcademyPopupMenu.h"
#include "city/screens/research/AcademyTreeRows.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "controllers/StudyController.h"
#include "core/LogAssist.h"
#include "core/Subscription.h"
#include "data/Cost.h"
#include "data/Research.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

Controller::GameController* Game() {
    return Controller::GameController::Instance();
}

void Toast(Model::ToastTrait trait, const std::string& target = {}) {
    Controller::ShowToast(trait, target);
}

void NoGold() {
    Toast(Model::ToastTrait::NoResource, Localization::Translator::Get("$$Cash"));
}

// The category's numeric value serves directly as the index into the tier caches.
std::size_t TraitSlot(Model::ResearchCategoryTrait trait) {
    return static_cast<std::size_t>(trait);
}

} // namespace

// The lists are looked up before the UI manager is checked, so they are available even if the
// popups cannot be loaded. The timer and completed popups are loaded here beside the menu, while
// the upgrade popup is fetched from the scene when needed.
void AcademySkillTreePopupMenu::Awake() {
    BuildingMenuBase::Awake();
    if (Motor::Transform* list = FindChild("Scroll View_Tab/Viewport/Content", transform()))
        categoryContent = list;
    if (Motor::Transform* strip = FindChild("Scroll View_Tab", transform()))
        categoryScroll = strip->GetComponent<Motor::ScrollRect>();
    if (Motor::Transform* list = FindChild("Scroll View/Viewport/Content", transform())) tierContent = list;
    if (!UIManager::Verify()) return;
    UIManager& ui = *UIManager::Instance();
    Motor::Transform* parent = transform()->parent();
    timerPopup = ui.LoadPopupUI<UIPopupAcademyTimer>(UIPopupAcademyTimer::AssetPath, parent, true);
    completePopup = ui.LoadPopupUI<UIPopupAcademyComplete>(UIPopupAcademyComplete::AssetPath, parent, true);
    effect = ui.LoadUI<ResearchCompleteAnimation>(ResearchCompleteAnimation::AssetPath, parent);
}

void AcademySkillTreePopupMenu::InstallPopupMenu(BuildingModel* buildingModel) {
    // A building that is not an academy gives null, and the methods that need the academy then
    // return early.
    academyModel = dynamic_cast<AcademyModel*>(buildingModel);
    BuildingMenuBase::InstallPopupMenu(buildingModel);
}

void AcademySkillTreePopupMenu::OpenPopupMenu() {
    HelpKey = "HelpResearch";
    FullPopupBase::OpenPopupMenu();
    AcademyModel* academy = academyModel.Get();
    if (academy == nullptr) return;
    SetupResearchData();
    UpdateLayout();
    // Subscribed after the first layout, so the completion handler finds the data and widgets
    // ready.
    completed = academy->Complete.Subscribe([this](Client::Scenes::Model*) { OnResearchComplete(); });
}

void AcademySkillTreePopupMenu::ClosePopupMenu() {
    completed = Subscription();
    // Read before the base closes the menu and handed on afterwards, so the main popup opens only
    // once the tree has closed.
    AcademyModel* academy = academyModel.Get();
    BuildingMenuBase::ClosePopupMenu();
    if (MainPopupOpen) MainPopupOpen(academy);
}

void AcademySkillTreePopupMenu::LateUpdate() {
    BuildingMenuBase::LateUpdate();
    AcademyModel* academy = academyModel.Get();
    if (!IsOpen || academy == nullptr || !academy->IsQueueing()) return;
    // Noted every frame while a job runs, so the value is current whenever completion arrives,
    // whichever way the job was started.
    if (const auto job = academy->Job()) runningTarget = job->TargetID();
}

void AcademySkillTreePopupMenu::SetupResearchData() {
    // Built once per menu; later calls keep the selected category and the cached rows.
    if (researchFactors) return;
    researchFactors = std::make_unique<CategorizedResearchFactor>();
    selectedCategory = (*researchFactors)[Model::ResearchCategoryTrait::Resource];
    for (const auto& category : researchFactors->Factors) {
        // Empty entries and the Invalid category get no tab, so a tab's position need not equal
        // its category's numeric value.
        if (!category || category->Trait() == Model::ResearchCategoryTrait::Invalid) continue;
        auto tab = std::make_shared<AcademyCategoryTabData>();
        tab->CategoryFactor = category;
        tab->IsChecked = category->Trait() == Model::ResearchCategoryTrait::Resource;
        tab->TabSelected = [this](const std::shared_ptr<ResearchCategoryFactor>& chosen) {
            SelectTab(chosen);
        };
        categoryTabData.push_back(std::move(tab));
    }
    // One slot more than the count, because slots are indexed by category value: a count of 8
    // gives slots 0 to 8, so value 8 still fits.
    tierListData.assign(static_cast<std::size_t>(researchFactors->Count()) + 1, {});
    tierListMade.assign(tierListData.size(), false);
}

// Builds a category's rows on first request and returns the cached list afterwards. The reference
// points into tierListData, which a later call may enlarge, so finish with it before asking for
// another category.
const std::vector<std::shared_ptr<AcademyTierListData>>&
AcademySkillTreePopupMenu::TierRowsOf(const std::shared_ptr<ResearchCategoryFactor>& category) {
    const std::size_t slot = TraitSlot(category->Trait());
    if (slot >= tierListData.size()) {
        tierListData.resize(slot + 1);
        tierListMade.resize(slot + 1, false);
    }
    // A separate flag marks the list as made, so a category without tiers is not mistaken for one
    // still to be built.
    if (!tierListMade[slot]) {
        tierListMade[slot] = true;
        for (const auto& tier : category->TierFactors)
            tierListData[slot].push_back(std::make_shared<AcademyTierListData>(
                tier, academyModel.Get(), category,
                [this](const std::shared_ptr<ResearchFactor>& factor) { OpenSkillPopup(factor); }));
    }
    return tierListData[slot];
}

// Changes only the tab data; the widgets follow at the next BindTabs. With no category selected
// every tab is unchecked.
void AcademySkillTreePopupMenu::MarkTabs() {
    for (const auto& tab : categoryTabData)
        tab->IsChecked = selectedCategory && tab->CategoryFactor->Trait() == selectedCategory->Trait();
}

void AcademySkillTreePopupMenu::BindTabs() {
    Motor::Transform* content = categoryContent.Get();
    if (content == nullptr) return;
    MakeRowsOnce(content, tabs, categoryTabData.size());
    // Stops at the shorter of the two lists, so a tab widget that could not be made is not
    // accessed.
    for (std::size_t i = 0; i < tabs.size() && i < categoryTabData.size(); ++i)
        tabs[i]->Bind(categoryTabData[i]);
    LayOutList(content);
}

void AcademySkillTreePopupMenu::BindTiers() {
    Motor::Transform* content = tierContent.Get();
    if (content == nullptr || !selectedCategory) return;
    const auto& rows = TierRowsOf(selectedCategory);
    while (tiers.size() < rows.size() && UIManager::Verify()) {
        auto* row =
            UIManager::Instance()->LoadUI<UIAcademyTierListItem>(UIAcademyTierListItem::AssetPath, content);
        // Without this exit a failed load would repeat endlessly, as the number of tiers would not
        // grow.
        if (row == nullptr) break;
        AddListRow(content, row->transform());
        tiers.push_back(row);
    }
    // Categories differ in tier count, so items left from a longer one are hidden. Going from six
    // tiers to four switches off items 4 and 5.
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        tiers[i]->gameObject()->SetActive(i < rows.size());
        if (i < rows.size()) tiers[i]->Bind(rows[i]);
    }
    LayOutList(content);
}

void AcademySkillTreePopupMenu::SelectTab(const std::shared_ptr<ResearchCategoryFactor>& category) {
    if (!category) return;
    // The choice is stored before the academy is checked, so it is kept even when nothing can be
    // drawn now.
    selectedCategory = category;
    if (academyModel.Get() == nullptr) return;
    SetupResearchData();
    MarkTabs();
    BindTabs();
    BindTiers();
    // The first categories show from the strip's start, the later ones from its sixth tab on.
    const std::size_t shown = static_cast<int>(category->Trait()) <= 3 ? 0 : 5;
    Motor::ScrollRect* strip = categoryScroll.Get();
    // Scrolls only if the wanted tab exists. Category value 4 asks for index 5, so with five tabs
    // the strip stays put.
    if (strip != nullptr && shown < tabs.size())
        if (UIAcademyCategoryTabItem* tab = tabs[shown])
            if (auto* row = dynamic_cast<Motor::RectTransform*>(tab->transform()))
                strip->ScrollIntoView(*row);
}

void AcademySkillTreePopupMenu::UpdateLayout() {
    AcademyModel* academy = academyModel.Get();
    if (academy == nullptr) return;
    // Also notes the target here, so a job started a moment ago is remembered before the next
    // LateUpdate.
    if (academy->IsQueueing())
        if (const auto job = academy->Job()) runningTarget = job->TargetID();
    MarkTabs();
    BindTabs();
    BindTiers();
}

AcademySkillPopupBase* AcademySkillTreePopupMenu::PlaceAbove(AcademySkillPopupBase* popup) {
    if (popup != nullptr) popup->SetUpper(this);
    return popup;
}

// Chooses by state: the family now being researched gets the timer popup, any other family below
// its last level the upgrade popup, and the rest the completed popup. The running job is tested
// first, so a family under study never reaches the upgrade popup, while another family still does
// when the academy is busy.
void AcademySkillTreePopupMenu::OpenSkillPopup(const std::shared_ptr<ResearchFactor>& factor) {
    AcademyModel* academy = academyModel.Get();
    if (academy == nullptr || !factor) return;
    const auto job = academy->IsQueueing() ? academy->Job() : nullptr;
    const AcademyCloseHandler refresh = [this](void*, EventArgs<>&) { UpdateLayout(); };
    if (job && job->TargetID() == factor->ID()) {
        if (auto* popup = timerPopup.Get()) {
            PlaceAbove(popup);
            // The left handler is null because the timer popup cancels by itself and then calls
            // refresh, passed here as its close action.
            popup->Setup(std::make_shared<AcademySkillPopupFactor>(
                factor, academy, nullptr, [this](void*, AcademyButtonArgs&) { OnCashShorten(); }, refresh,
                nullptr));
        }
        return;
    }
    if (!factor->IsLevelMaximum()) {
        UIPopupAcademyUpgrade* popup =
            UIManager::Verify() ? UIManager::Instance()->GetScenePopup<UIPopupAcademyUpgrade>() : nullptr;
        if (popup == nullptr) {
            LogAssist::Error("Academy tree: no research upgrade popup in the scene");
            return;
        }
        // The handlers capture the shared factor, so the family stays alive as long as the popup
        // can call them. The button flag arrives in the arguments, and each handler tests it
        // itself.
        popup->Setup(std::make_shared<AcademySkillPopupFactor>(
            factor, academy,
            [this, factor](void*, AcademyButtonArgs& args) { OnInstant(args.Value(), factor); },
            [this, factor](void*, AcademyButtonArgs& args) { OnStart(args.Value(), factor->ID()); }, refresh,
            [this] { UpdateLayout(); }));
        return;
    }
    if (auto* popup = completePopup.Get()) {
        PlaceAbove(popup);
        popup->Setup(
            std::make_shared<AcademySkillPopupFactor>(factor, academy, nullptr, nullptr, refresh, nullptr));
    }
}

void AcademySkillTreePopupMenu::OnCashShorten() {
    AcademyModel* academy = academyModel.Get();
    auto* game = Game();
    const auto user = game != nullptr ? game->CurrentUser() : nullptr;
    if (academy == nullptr || !user) return;
    const auto job = academy->Job();
    if (!job || !job->IsQueueing()) return;
    // Worked out from the time left at the press, by the same rule as the timer popup's label.
    // Gold equal to the price is enough: at a price of 30, 30 gold goes on and 29 brings the
    // toast.
    const int32_t price = ResearchRules::FinishNowPrice(job->RemainTime());
    if (user->Inventory().Gold() < price) {
        NoGold();
        return;
    }
    if (!UIManager::Verify()) return;
    // Only the key goes into the confirmation, which may be answered after the academy object has
    // gone.
    const int32_t key = academy->BuildingKey();
    UIManager::Instance()->CreateCashShortenPopup(
        "GetNow", *academy, nullptr,
        [key](void*, EventArgs<CommonPopupBase*>&) {
            if (auto* upgrade = UIManager::Instance()->GetScenePopup<UIPopupAcademyUpgrade>())
                if (upgrade->IsOpen) upgrade->ClosePopupMenu();
            if (auto* manager = CityQueueManager::Instance()) manager->ShortenQueue(key);
        },
        nullptr, nullptr);
}

void AcademySkillTreePopupMenu::OnInstant(bool instantable, const std::shared_ptr<ResearchFactor>& factor) {
    AcademyModel* academy = academyModel.Get();
    auto* game = Game();
    const auto user = game != nullptr ? game->CurrentUser() : nullptr;
    const auto cost = factor ? factor->NextResearchCost() : nullptr;
    if (academy == nullptr || !user || !cost) return;
    // The price is computed again at the press, since the user's resources may have changed since
    // the popup was drawn.
    if (instantable && user->Inventory().Gold() >= cost->GetInstantCash(user->Inventory().Resource(), 0) &&
        UIManager::Verify()) {
        // The confirmation can outlast this menu. Through the weak reference the purchase still
        // goes ahead then, and just the animation and the redraw are left out.
        Motor::Ref<AcademySkillTreePopupMenu> self(this);
        UIManager::Instance()->CreateInstantPopup(
            "GetNow", academy->GetShortenName(factor->ID(), 1), academy->GetShortenDesc(factor->ID(), 1),
            cost, 0, 0, nullptr,
            [self, factor](void*, EventArgs<CommonPopupBase*>&) {
                if (auto* upgrade = UIManager::Instance()->GetScenePopup<UIPopupAcademyUpgrade>())
                    if (upgrade->IsOpen) upgrade->ClosePopupMenu();
                AcademySkillTreePopupMenu* tree = self.Get();
                if (tree != nullptr) {
                    // Read before Instant is called, while the next level is still the one being
                    // bought: a family at level 4 announces 5.
                    if (const auto next = factor->NextResearchData())
                        if (ResearchCompleteAnimation* shown = tree->effect.Get())
                            shown->Play(Localization::Translator::Get(
                                "{0} + {1}", {next->Name(), std::to_string(next->Level())}));
                }
                if (auto* hub = Game()) hub->Study().Instant(factor->ID());
                // Redraws after the purchase call, so the rows are bound again once it has been
                // made.
                if (tree != nullptr) tree->UpdateLayout();
            },
            nullptr, nullptr);
        return;
    }
    NoGold();
}

// Does nothing when the requirements are unmet. Otherwise the upgrade popup closes first, then the
// job is queued, and the final UpdateLayout both redraws the tree and records the new target.
void AcademySkillTreePopupMenu::OnStart(bool satisfied, int32_t targetID) {
    AcademyModel* academy = academyModel.Get();
    if (!satisfied || academy == nullptr) return;
    if (UIManager::Verify())
        if (auto* upgrade = UIManager::Instance()->GetScenePopup<UIPopupAcademyUpgrade>())
            if (upgrade->IsOpen) upgrade->ClosePopupMenu();
    if (ICityQueueAccess* queues = CityQueueAccess::Current()) queues->StartResearch(academy, targetID);
    UpdateLayout();
}

void AcademySkillTreePopupMenu::OnResearchComplete() {
    // The queue has let the job go by now: the level studied is the one last seen running.
    const int32_t studied = runningTarget;
    // Cleared before UpdateLayout, which may store the target of a job already running; clearing
    // afterwards would wipe that new value.
    runningTarget = 0;
    UpdateLayout();
    ShowCompletion(studied);
}

// The ID names the row the job started from, so the level announced is the one after it: a job on
// the level 3 row announces 4. An ID of 0 means no running job was seen, and then nothing plays.
void AcademySkillTreePopupMenu::ShowCompletion(int32_t studiedID) {
    const auto studied = studiedID != 0 ? Model::Research::Get(studiedID) : nullptr;
    const auto reached = studied ? studied->NextResearch() : nullptr;
    if (ResearchCompleteAnimation* shown = effect.Get(); shown != nullptr && reached)
        shown->Play(
            Localization::Translator::Get("{0} + {1}", {reached->Name(), std::to_string(reached->Level())}));
}

} // namespace Tarnwick::Skarvo::Client

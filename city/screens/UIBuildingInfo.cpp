/*
 * Fills the building information screen and reacts to its buttons. Awake finds the widgets once
 * and wires their actions; OpenPopupMenu then reads the installed BuildingModel, so a model has to
 * be installed before opening. The chosen level drives the effect rows, while the model's current
 * activity decides which of the cancel and demolish buttons is shown. SetButtons leaves behind a
 * remainTime function that LateUpdate calls each frame to refresh the countdown, so the two share
 * no other state. Cancel and demolish end in callbacks handed over through SetInvokeEvent.
 */
#include "city/screens/UIBuildingInfo.h"

#include <memory>
#include <vector>

#include "city/buildings/BuildingModel.h"
#include "city/buildings/CityQueueAccess.h"
#include "city/screens/UIBuildingUpgrade.h"
#include "controllers/GameController.h"
#include "core/Logger.h"
#include "data/Building.h"
#include "data/BuildingInfoDesc.h"
#include "data/BuildingSlotCategory.h"
#include "data/ModifierTrait.h"
#include "data/ToastTrait.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "model/user/CityQueue.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "platform/LumoManager.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// Accepts null because cached widgets can be absent when the prefab lacks them.
void SetShown(UIMonoObject* widget, bool shown) {
    if (widget != nullptr) widget->gameObject()->SetActive(shown);
}

std::string LevelText(int32_t level) {
    return "Lv." + std::to_string(level);
}

// Null while no game controller exists; callers check it before they use any of its functions.
Controller::GamePresenter* Presenter() {
    auto* game = Controller::GameController::Instance();
    return game != nullptr ? &game->Presenter() : nullptr;
}

} // namespace

// One site shared by all screens, created at the first call. The reference is mutable, so whoever
// configures the help pages writes through it.
UIBuildingInfo::HelpSite& UIBuildingInfo::Help() {
    static HelpSite site;
    return site;
}

// Number 12 gives the base address followed by /faq/get/12, with the client ID as the query
// parameter. An empty result is the sign for OnClickHelp to show a toast instead of a page.
std::string UIBuildingInfo::HelpAddress(int32_t number) {
    const HelpSite& site = Help();
    if (site.baseAddress.empty()) return {};
    return site.baseAddress + "/faq/get/" + std::to_string(number) + "?client_id=" + site.clientID;
}

void UIBuildingInfo::SetInvokeEvent(OnClickInvoke cancelUpgrade, OnClickInvoke demolition) {
    if (!cancelUpgrade || !demolition) {
        Logger::Error("====== Error - BuildingInfoPopupMenu::SetInvokeEvent - (parameter)");
        return;
    }
    CancelUpgrade = std::move(cancelUpgrade);
    Demolition = std::move(demolition);
}

// Each lookup depends on its parent having been found, so a missing group leaves its widgets empty
// and the null checks below skip their wiring. The two timer labels are looked up under their own
// buttons, since both have the same relative path.
void UIBuildingInfo::Awake() {
    BuildingMenuBase::Awake();
    if (Motor::Transform* middle = FindChild("Group_Middle", transform()))
        descLabel = FindLabel("Text", middle);
    if (Motor::Transform* contents = FindChild("Group_Contents", transform())) {
        levelLabel = FindLabel("Level_Text", contents);
        if (Motor::Transform* box = FindChild("Btn_Area/Button_box", contents)) {
            extraButton = FindButton("01_btn", box);
            cancelUpgradeButton = FindButton("02_btn", box);
            demolitionButton = FindButton("03_btn", box);
        }
        previousButton = FindButton("Left", contents);
        nextButton = FindButton("Right", contents);
        scroll = FindChild("Scroll View", contents);
    }
    if (Button* b = extraButton.Get()) b->SetAction([this](void*, EventArgs<>&) { OnClickHelp(); });
    if (Button* b = cancelUpgradeButton.Get()) {
        remainUpgradeTimeLabel = FindLabel("timer/Text", b->transform());
        b->SetAction([this](void*, EventArgs<>&) { OnClickCancel(); });
    }
    if (Button* b = demolitionButton.Get()) {
        demolitionTimeLabel = FindLabel("timer/Text", b->transform());
        b->SetAction([this](void*, EventArgs<>&) { OnClickDemolition(); });
    }
    // The lambdas read selectedLevel at the moment of the click, not when they are wired. Stepping
    // past either end needs no check here: at level 1 this asks for 0, which ChangeSelectLevel
    // ignores.
    if (Button* b = previousButton.Get())
        b->SetAction([this](void*, EventArgs<>&) { ChangeSelectLevel(selectedLevel - 1); });
    if (Button* b = nextButton.Get())
        b->SetAction([this](void*, EventArgs<>&) { ChangeSelectLevel(selectedLevel + 1); });
}

// Starts at the building's own level each time it opens, whatever level was browsed before. The
// level label is set here because Bind leaves it alone.
void UIBuildingInfo::OpenPopupMenu() {
    BuildingModel* model = InstalledModel();
    if (model == nullptr) {
        Logger::Error("InstallPopupMenu first.");
        return;
    }
    BuildingMenuBase::OpenPopupMenu();
    const auto row = model->Building();
    selectedLevel = row ? row->Level() : 0;
    if (Label* l = levelLabel.Get()) l->SetLabel(LevelText(selectedLevel));
    if (Label* d = descLabel.Get()) d->SetLabel(row ? row->Description() : std::string());
    Bind();
}

void UIBuildingInfo::Bind() {
    SetButtons();
    BindPassiveEffects();
}

// Picks one of three cases in order: a running upgrade, a resource building, then a research or
// training building. The upgrade comes first, so a resource building being upgraded offers cancel
// and no demolition.
void UIBuildingInfo::SetButtons() {
    BuildingModel* model = InstalledModel();
    Model::User* user = CurrentUser();
    const auto row = model != nullptr ? model->Building() : nullptr;
    if (!row || user == nullptr) return;
    const int32_t key = model->BuildingKey();
    if (model->IsUpgrading()) {
        SetShown(cancelUpgradeButton.Get(), true);
        SetShown(demolitionButton.Get(), false);
        // TryGet yields a pointer to a shared pointer, so both the entry and what it holds are
        // tested.
        if (const auto* queue = user->City().Constructions().TryGet(key); queue != nullptr && *queue) {
            // Held weakly so that the countdown does not keep a finished queue alive. Once the
            // queue is released, lock fails and the time reads 0.
            std::weak_ptr<const Model::CityQueue> tracked = *queue;
            remainTime = [tracked]() -> int32_t {
                const auto q = tracked.lock();
                auto* game = Controller::GameController::Instance();
                const auto& player = game != nullptr ? game->CurrentUser() : nullptr;
                return q && player ? q->GetRemainTime(player->Time()) : 0;
            };
        }
        return;
    }
    SetShown(cancelUpgradeButton.Get(), false);
    // Nothing the hidden label could show is tracked any more.
    remainTime = nullptr;
    // The demolition time is a fixed value from the building's data, so it is written once here
    // and needs no tracking per frame.
    if (row->SlotCategory() == Model::BuildingSlotCategory::Resource) {
        SetShown(demolitionButton.Get(), true);
        if (Label* time = demolitionTimeLabel.Get())
            time->SetLabel(UITextExtension::AsSimpleTime(row->DemolitionTime()));
        return;
    }
    SetShown(demolitionButton.Get(), false);
    const auto trait = row->Queue();
    if (trait == Model::ModifierTrait::ShortenResearchValue ||
        trait == Model::ModifierTrait::ShortenTrainValue) {
        // These buildings have something to cancel only while they work; idle, they show neither
        // button.
        SetShown(cancelUpgradeButton.Get(), model->IsWorking());
        if (model->IsWorking()) {
            // Captures the key, not the model or the job, and looks the job up at each call. The
            // function therefore stays valid after either is gone and returns 0 when no job is
            // found.
            remainTime = [key]() -> int32_t {
                ICityQueueAccess* queues = CityQueueAccess::Current();
                const auto job = queues != nullptr ? queues->GetJob(key) : nullptr;
                return job ? job->RemainTime() : 0;
            };
        }
    }
}

Motor::Transform* UIBuildingInfo::EffectContent() const {
    return UIBuildingUpgrade::ContentOf(scroll.Get());
}

// Collects the records first and builds the rows afterwards. The records come from the row of the
// same family at selectedLevel, which may differ from the level the building has.
void UIBuildingInfo::BindPassiveEffects() {
    BuildingModel* model = InstalledModel();
    const auto row = model != nullptr ? model->Building() : nullptr;
    if (!row) return;
    std::vector<BuildingInfoListItemData> records;
    if (const auto level = row->GetOtherLevel(selectedLevel)) {
        // A level without an info description lists its raw effects as modifier and value; one
        // with a description lists that description's keys in their place.
        if (level->InfoDesc().empty()) {
            for (const auto& effect : level->Effects())
                records.emplace_back(effect.Modifier(), effect.Value());
        } else if (const auto desc = Model::BuildingInfoDesc::Get(level->InfoDesc())) {
            for (const auto& keySet : desc->DescKey())
                records.emplace_back(keySet);
        }
    }
    Motor::Transform* content = EffectContent();
    // Old rows go before the check for the UI manager, so rows of a previously selected level do
    // not remain when new ones cannot be created.
    ClearListContent(content, "Title_Text");
    if (content == nullptr || !UIManager::Verify()) return;
    for (const auto& record : records) {
        auto* item =
            UIManager::Instance()->LoadUI<BuildingInfoListItem>(BuildingInfoListItem::AssetPath, content);
        if (item == nullptr) continue;
        item->Bind(record);
        AddListRow(content, item->transform());
    }
    // Runs once after the last row was added, as the layout depends on the full set.
    LayOutList(content);
}

// With a highest level of 10, levels 1 to 10 are accepted, while 0 and 11 leave the label and the
// rows as they are.
void UIBuildingInfo::ChangeSelectLevel(int32_t level) {
    BuildingModel* model = InstalledModel();
    const auto row = model != nullptr ? model->Building() : nullptr;
    if (!row || level < 1 || level > row->MaxLevel()) return;
    selectedLevel = level;
    if (Label* l = levelLabel.Get()) l->SetLabel(LevelText(selectedLevel));
    BindPassiveEffects();
}

void UIBuildingInfo::OnClickHelp() {
    BuildingModel* model = InstalledModel();
    const auto row = model != nullptr ? model->Building() : nullptr;
    // Zero means the building has no help page; it leads to the same toast as an unconfigured
    // site.
    const int32_t number = row ? row->DetailURL() : 0;
    const std::string address = number != 0 ? HelpAddress(number) : std::string();
    if (address.empty()) {
        // No page for the building (or no help site configured).
        if (auto* presenter = Presenter(); presenter != nullptr && presenter->ShowToast)
            presenter->ShowToast(Model::ToastTrait::ComingSoon, "", "", 0);
        return;
    }
    if (LumoManager::Verify()) LumoManager::Instance()->ShowBuildingDetails(address);
}

// Only asks for confirmation; the cancel itself happens in the popup's callback. The id selects
// the popup that fits what is being cancelled.
void UIBuildingInfo::OnClickCancel() {
    BuildingModel* model = InstalledModel();
    Model::User* user = CurrentUser();
    const auto row = model != nullptr ? model->Building() : nullptr;
    if (!row || user == nullptr) return;
    const char* id = "CancelUpgrade";
    // Level 0 means the first construction is still under way. It is tested first, so a research
    // building that is not built yet gets "CancelBuilding" and not "CancelResearchQueue".
    if (user->City().GetCurrentLevel(row->ID()) == 0)
        id = "CancelBuilding";
    else if (row->Queue() == Model::ModifierTrait::ShortenResearchValue)
        id = "CancelResearchQueue";
    else if (row->Queue() == Model::ModifierTrait::ShortenTrainValue)
        id = "CancelTrainingQueue";
    auto* presenter = Presenter();
    if (presenter == nullptr || !presenter->CreateBasicPopup) return;
    // The confirmation may come after the building went away: then nothing is cancelled here.
    Motor::Ref<BuildingModel> target(model);
    // The screen is referenced the same way, because it too may be destroyed before the player
    // answers. The callback looks both up again and tests CancelUpgrade at that time.
    Motor::Ref<UIBuildingInfo> self(this);
    presenter->CreateBasicPopup(id, [self, target] {
        UIBuildingInfo* screen = self.Get();
        BuildingModel* building = target.Get();
        if (screen != nullptr && building != nullptr && screen->CancelUpgrade)
            screen->CancelUpgrade(building);
    });
}

// Unlike cancel, this asks nothing itself: it calls the callback directly. The model is fetched
// before closing, and the menu closes even if there was nothing to call.
void UIBuildingInfo::OnClickDemolition() {
    BuildingModel* model = InstalledModel();
    if (model != nullptr && Demolition) Demolition(model);
    ClosePopupMenu();
}

void UIBuildingInfo::LateUpdate() {
    BuildingMenuBase::LateUpdate();
    // An empty remainTime must not be called, and a closed screen has no countdown to refresh.
    if (!remainTime || !IsOpen) return;
    if (Label* label = remainUpgradeTimeLabel.Get())
        label->SetLabel(UITextExtension::AsSimpleTime(remainTime()));
}

} // namespace Tarnwick::Skarvo::Client

/*
 * Drives the academy screen from two sources: the category factors built in Awake and the academy
 * model handed over by InstallPopupMenu. UpdateLayout binds the rows and picks the lower-level
 * view, building or running research, while LateUpdate refreshes only what changes with time:
 * remaining time, bar and price. Both note the running job's target in runningTarget, because
 * OnResearchComplete needs it after the queue has dropped the job. The model must be installed
 * before OpenPopupMenu, which binds the screen and subscribes to completions until ClosePopupMenu.
 */
#include "city/screens/research/AcademyPopupMenu.h"

#include "city/buildings/QueueBuildingKinds.h"
#include "city/queues/CityQueueManager.h"
#include "city/queues/CityQueueProcessor.h"
#include "city/screens/common/ConstructBase.h"
#include "city/screens/common/ListRows.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "core/LogAssist.h"
#include "core/Subscription.h"
#include "data/Building.h"
#include "data/Cost.h"
#include "data/Research.h"
#include "data/ResearchCategoryTrait.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"
#include "ui/effects/CultureNumber.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

Controller::GameController* Game() {
    return Controller::GameController::Instance();
}

void Toast(Model::ToastTrait trait, const std::string& target = {}) {
    Controller::ShowToast(trait, target);
}

// A progress of 0 to 1 as a percentage with one decimal.
std::string ProgressText(float progress) {
    // 0.256 gives "25.6%".
    return CultureNumber::Format(static_cast<double>(progress) * 100.0, "F1") + "%";
}

// Accepts null, so a prefab without one of the optional nodes just shows less.
void SetShown(Motor::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

} // namespace

// ---- completion effect ----

void ResearchCompleteAnimation::Awake() {
    UIMonoObject::Awake();
    description = FindLabel("Text", transform());
    if (Button* group = FindButton("Group", transform()))
        group->SetAction([this](void*, EventArgs<>&) { Stop(); });
    effect = gameObject()->GetComponentInChildren<EffectAnimation>(true);
    // The banner starts hidden; Play is what brings it up.
    gameObject()->SetActive(false);
}

void ResearchCompleteAnimation::OnEnable() {
    UIMonoObject::OnEnable();
    RegisterEnd();
}

// Called from both OnEnable and Play, since the effect may have no clip to name at the first of
// them. While none is found endRegistered stays false and the next call tries again; once it is
// set, the handler is not added a second time.
void ResearchCompleteAnimation::RegisterEnd() {
    EffectAnimation* shown = effect.Get();
    if (endRegistered || shown == nullptr) return;
    // The end event is held by the effect, so it carries a Ref to the banner, checked when the
    // clip ends, instead of a bare this.
    Motor::Ref<ResearchCompleteAnimation> self(this);
    auto stop = [self] {
        if (ResearchCompleteAnimation* banner = self.Get()) banner->Stop();
    };
    // The effect's clip: the one it plays, else the first of its animator (none before the effect woke).
    if (auto clip = shown->GetCurrentAnimationClip())
        shown->RegisterEndEvent(clip->name, stop);
    else if (!shown->AnimationClips().empty())
        shown->RegisterEndEvent(shown->AnimationClips().begin()->first, stop);
    else
        return;
    endRegistered = true;
}

void ResearchCompleteAnimation::Play(const std::string& text) {
    // The object is activated before its effect is started, as Stop leaves it inactive after each
    // showing.
    gameObject()->SetActive(true);
    if (Label* l = description.Get()) l->SetLabel(text);
    if (EffectAnimation* shown = effect.Get()) shown->Play();
    // Tried again after the effect has started, when it can have a current clip that OnEnable did
    // not find.
    RegisterEnd();
}

// Reached from the tap on the group and from the end of the clip. It can run twice for one
// showing, and the second run only repeats the same two calls.
void ResearchCompleteAnimation::Stop() {
    gameObject()->SetActive(false);
    if (EffectAnimation* shown = effect.Get()) shown->Stop();
}

// ---- category row ----

void UIAcademyCategoryListItem::Awake() {
    UIMonoObject::Awake();
    icon = FindImage("Icon_Skill", transform());
    skillName = FindLabel("skill_name", transform());
    skillDescription = FindLabel("description", transform());
    slider = FindSlider("Slider", transform());
    if (Motor::Transform* bar = FindChild("Slider", transform())) sliderLabel = FindLabel("Text", bar);
    if (Motor::Transform* mark = FindChild("Effect", transform())) effect = mark->gameObject();
    if (Button* button = FindButton("Btn", transform()))
        button->SetAction([this](void*, EventArgs<>&) { OnClick(); });
}

// Runs on every UpdateLayout with the same entry, reading progress afresh from the factor. An
// entry without a factor leaves the widgets as they were.
void UIAcademyCategoryListItem::OnEnter(const std::shared_ptr<AcademyCategoryListData>& entry) {
    data = entry;
    if (!data || !data->CategoryFactor) return;
    ResearchCategoryFactor& category = *data->CategoryFactor;
    if (Image* i = icon.Get()) i->SetImage(category.Image());
    if (Label* l = skillName.Get()) l->SetLabel(category.Name());
    if (Label* l = skillDescription.Get()) l->SetLabel(category.Desc());
    const float progress = category.ProgressValue();
    if (Slider* s = slider.Get()) s->SetValue(progress);
    if (Label* l = sliderLabel.Get()) l->SetLabel(ProgressText(progress));
    // The row knows nothing of the academy: the entry's callback leads back to the menu's
    // IsQueueing, which compares the running research's category with this one. With no callback
    // the mark is hidden.
    SetShown(effect.Get(), data->CheckQueueing && data->CheckQueueing(category.ID()));
}

void UIAcademyCategoryListItem::OnClick() {
    if (data && data->Click) data->Click(data->CategoryFactor);
}

bool UIAcademyCategoryListItem::EffectShown() const {
    Motor::GameObject* mark = effect.Get();
    return mark != nullptr && mark->activeSelf();
}

// ---- the academy's main screen ----

void AcademyPopupMenu::Awake() {
    BuildingMenuBase::Awake();
    researchFactors = std::make_unique<CategorizedResearchFactor>();
    // This order is the order of the rows. A category without a factor gets no entry and so no
    // row.
    for (Model::ResearchCategoryTrait trait :
         {Model::ResearchCategoryTrait::Resource, Model::ResearchCategoryTrait::Development,
          Model::ResearchCategoryTrait::Military}) {
        auto factor = (*researchFactors)[trait];
        if (!factor) continue;
        auto entry = std::make_shared<AcademyCategoryListData>();
        entry->CategoryFactor = factor;
        // The entries capture the menu itself, so they must not be used once the menu is gone.
        entry->CheckQueueing = [this](int32_t categoryID) { return IsQueueing(categoryID); };
        entry->Click = [this](const std::shared_ptr<ResearchCategoryFactor>& tapped) {
            // DetailPopupOpen is looked up at the tap, not here, so it may be assigned after
            // Awake. Until then a tap does nothing.
            if (DetailPopupOpen) DetailPopupOpen(tapped);
        };
        listData.push_back(std::move(entry));
    }
    if (Motor::Transform* list = FindChild("Scroll View", transform()))
        if (Motor::Transform* content = FindChild("Viewport/Content", list)) listContent = content;
    if (Motor::Transform* description = FindChild("Group_Description", transform())) {
        // Child "1" holds the building's description and child "2" the running research;
        // UpdateLayout shows one and hides the other.
        if (Motor::Transform* info = FindChild("1", description)) {
            buildingInfoGroup = info->gameObject();
            buildingDescription = FindLabel("Text", info);
        }
        if (Motor::Transform* research = FindChild("2", description)) {
            researchInfoGroup = research->gameObject();
            researchName = FindLabel("skill_name", research);
            researchDescription = FindLabel("description", research);
            researchTimeLabel = FindLabel("Time_Text", research);
            researchSlider = FindSlider("Slider", research);
            if (Button* cash = FindButton("btn", research)) {
                cashLabel = FindLabel("Text", cash->transform());
                cash->SetAction([this](void*, EventArgs<>&) { OnClickCash(); });
            }
        }
    }
    // Under the screen, last, so it shows (and takes its tap) above the list.
    if (UIManager::Verify())
        if (auto* made = UIManager::Instance()->LoadUI<ResearchCompleteAnimation>(
                ResearchCompleteAnimation::AssetPath, transform()))
            effect = made;
}

void AcademyPopupMenu::InstallPopupMenu(BuildingModel* buildingModel) {
    // A model of another kind leaves the Ref empty; OpenPopupMenu then returns before binding or
    // subscribing. The cast precedes the base call so that the academy is known while the base
    // installs the model.
    academyModel = dynamic_cast<AcademyModel*>(buildingModel);
    BuildingMenuBase::InstallPopupMenu(buildingModel);
}

void AcademyPopupMenu::OpenPopupMenu() {
    FullPopupBase::OpenPopupMenu();
    AcademyModel* academy = academyModel.Get();
    if (academy == nullptr) return;
    UpdateLayout();
    // Subscribed after the first layout, and only with an academy. The handler captures this,
    // which is why ClosePopupMenu must drop the subscription.
    completed = academy->Complete.Subscribe([this](Client::Scenes::Model*) { OnResearchComplete(); });
}

void AcademyPopupMenu::ClosePopupMenu() {
    // Assigning an empty Subscription lets go of the held one, so a completion after closing no
    // longer reaches this screen. It goes before the base closes the popup.
    completed = Subscription();
    BuildingMenuBase::ClosePopupMenu();
}

// False when the academy is idle. The job's target is a research id, so it is mapped to its
// category before the comparison.
bool AcademyPopupMenu::IsQueueing(int32_t categoryID) const {
    AcademyModel* academy = academyModel.Get();
    if (academy == nullptr || !academy->IsQueueing()) return false;
    auto job = academy->Job();
    return job && Model::Research::GetCategoryID(job->TargetID()) == categoryID;
}

void AcademyPopupMenu::UpdateLayout() {
    if (Motor::Transform* content = listContent.Get()) {
        // The rows are made once; every binding re-reads the player's progress.
        MakeRowsOnce(content, rows, listData.size());
        // Bounded by both sizes, as fewer rows than entries may exist when some could not be made.
        for (std::size_t i = 0; i < rows.size() && i < listData.size(); ++i)
            rows[i]->OnEnter(listData[i]);
        LayOutList(content);
    }
    AcademyModel* academy = academyModel.Get();
    // An academy that is not queueing is treated as having no job, even if Job() would return one.
    auto job = academy != nullptr && academy->IsQueueing() ? academy->Job() : nullptr;
    if (job) {
        // Only the branch with a job writes the target. The idle branch must leave it alone,
        // because a layout done between the end of the job and its completion event would
        // otherwise wipe the research to announce.
        runningTarget = job->TargetID();
        SetShown(researchInfoGroup.Get(), true);
        SetShown(buildingInfoGroup.Get(), false);
        const auto row = Model::Research::Get(job->TargetID());
        // An unknown research id blanks both texts, so those of an earlier research do not stay on
        // screen.
        if (Label* l = researchName.Get()) l->SetLabel(row ? row->Name() : std::string());
        if (Label* l = researchDescription.Get()) l->SetLabel(row ? row->Desc() : std::string());
    } else {
        SetShown(buildingInfoGroup.Get(), true);
        SetShown(researchInfoGroup.Get(), false);
        const auto building = academy != nullptr ? academy->Building() : nullptr;
        if (Label* l = buildingDescription.Get())
            l->SetLabel(building ? building->Description() : std::string());
    }
}

void AcademyPopupMenu::LateUpdate() {
    BuildingMenuBase::LateUpdate();
    AcademyModel* academy = academyModel.Get();
    // Ends early when closed or idle, so the time, bar and price keep their last values; they are
    // hidden with their group once UpdateLayout finds no job.
    if (!IsOpen || academy == nullptr || !academy->IsQueueing()) return;
    auto job = academy->Job();
    if (!job) return;
    // Noted here as well as in UpdateLayout, so a research that starts while the screen is open is
    // known when it completes.
    runningTarget = job->TargetID();
    const int32_t remain = job->RemainTime();
    if (Label* l = researchTimeLabel.Get()) l->SetLabel(UITextExtension::AsSimpleTime(remain));
    // Progress() belongs to the concrete processor, not to the interface the academy returns. A
    // job of another type leaves the bar where it is.
    if (Slider* s = researchSlider.Get())
        if (auto* processor = dynamic_cast<CityQueueProcessor*>(job.get()))
            s->SetValue(processor->Progress());
    // The price follows the remaining time, so it is worked out again on each pass.
    if (Label* l = cashLabel.Get()) l->SetLabel(std::to_string(ResearchRules::FinishNowPrice(remain)));
}

void AcademyPopupMenu::OnClickCash() {
    AcademyModel* academy = academyModel.Get();
    auto* game = Game();
    const auto user = game != nullptr ? game->CurrentUser() : nullptr;
    if (academy == nullptr || !user) return;
    auto job = academy->Job();
    if (!job || !job->IsQueueing()) return;
    // Computed from the time left at the tap and not read from the label, which shows the price of
    // the last LateUpdate.
    const int32_t price = ResearchRules::FinishNowPrice(job->RemainTime());
    // Gold equal to the price is enough: with a price of 100, holding 100 goes on to the
    // confirmation and 99 brings the toast.
    if (user->Inventory().Gold() < price) {
        Toast(Model::ToastTrait::NoResource, Localization::Translator::Get("$$Cash"));
        return;
    }
    if (!UIManager::Verify()) return;
    // The handler runs when the player confirms, perhaps much later, so it carries the building's
    // key and not the academy pointer. The manager finds the queue by that key.
    const int32_t key = academy->BuildingKey();
    UIManager::Instance()->CreateCashShortenPopup(
        "GetNow", *academy, nullptr,
        [key](void*, EventArgs<CommonPopupBase*>&) {
            if (auto* manager = CityQueueManager::Instance()) manager->ShortenQueue(key);
        },
        nullptr, nullptr);
}

void AcademyPopupMenu::OnResearchComplete() {
    // The queue has let the job go by now: the level studied is the one last seen running.
    const auto studied = runningTarget != 0 ? Model::Research::Get(runningTarget) : nullptr;
    // Cleared after the read and before UpdateLayout, which sets it again if another research is
    // already running. Clearing it afterwards would drop that new target, and reading it
    // afterwards would announce the wrong research.
    runningTarget = 0;
    UpdateLayout();
    const auto reached = studied ? studied->NextResearch() : nullptr;
    // The target is the level studied from, so the banner names the next row: a target whose next
    // row is level 4 is announced with the name and 4. Without a known target or a next row the
    // layout is still refreshed, but no banner plays.
    if (ResearchCompleteAnimation* shown = effect.Get(); shown != nullptr && reached)
        shown->Play(
            Localization::Translator::Get("{0} + {1}", {reached->Name(), std::to_string(reached->Level())}));
}

} // namespace Tarnwick::Skarvo::Client

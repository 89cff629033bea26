/*
 * Draws a research family into three popup layouts and passes their button presses to the handlers
 * carried by the factor. The base class fills the widgets the popups have in common, and the
 * upgrade popup then adds price, time and requirement rows, while the timer popup refreshes its
 * figures every frame. Both of these listen to the academy's completion event from opening until
 * closing. The academy is held only through weak references, so each use fetches it again and
 * copes with null. Callbacks that can run after a popup or factor has gone capture a weak
 * reference or a plain key instead of a raw pointer.
 */
#include "city/screens/research/AcademySkillPopups.h"

#include "app/assets/AssetAssist.h"
#include "app/scenes/SceneHelper.h"
#include "city/buildings/QueueBuildingKinds.h"
#include "city/buildings/SlotModel.h"
#include "city/buildings/SlotModels.h"
#include "city/queues/CityQueueManager.h"
#include "city/queues/CityQueueProcessor.h"
#include "city/screens/common/ConstructBase.h"
#include "city/screens/research/UIRequirementListItem.h"
#include "controllers/GameController.h"
#include "core/LogAssist.h"
#include "core/Subscription.h"
#include "data/Cost.h"
#include "data/Research.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/LabelButton.h"
#include "ui/controls/Slider.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// The academy's queue as the requirement rows read it, without keeping the academy alive.
class AcademyQueue final : public ICityQueueHelper {
public:
    explicit AcademyQueue(AcademyModel* academy) : academy(academy) {}
    // Nothing to set up here: both queries below ask the academy afresh at every call.
    void InitializeQueue() override {}
    bool IsQueueing() const override {
        AcademyModel* live = academy.Get();
        return live != nullptr && live->IsQueueing();
    }
    // Null when the academy is gone, which goes together with IsQueueing answering false.
    std::shared_ptr<ICityQueueProcessor> GetQueueProcessor() const override {
        AcademyModel* live = academy.Get();
        return live != nullptr ? live->GetQueueProcessor() : nullptr;
    }

private:
    Motor::Ref<AcademyModel> academy;
};

// Null without a game or a signed-in user. The raw pointer owns nothing, so use it within the
// calling method and do not store it.
Model::User* CurrentUser() {
    auto* game = Controller::GameController::Instance();
    return game != nullptr ? game->CurrentUser().get() : nullptr;
}

// A missing research row becomes an empty text, so callers need no null check of their own.
std::string EffectText(const std::shared_ptr<const Model::Research>& row) {
    return row ? UITextExtension::GetValueString(row->ModifierValue()) : std::string();
}

void Grey(LabelButton* button, bool grey) {
    if (button != nullptr) button->SetIsGrayScaled(grey);
}

} // namespace

// ---- factor ----

AcademySkillPopupFactor::AcademySkillPopupFactor(std::shared_ptr<Client::ResearchFactor> researchFactor,
                                                 AcademyModel* academy, AcademyButtonHandler leftButtonClick,
                                                 AcademyButtonHandler rightButtonClick,
                                                 AcademyCloseHandler closeAction,
                                                 std::function<void()> updateAction)
    : ResearchFactor(std::move(researchFactor)), LeftButtonClick(std::move(leftButtonClick)),
      RightButtonClick(std::move(rightButtonClick)), CloseAction(std::move(closeAction)),
      UpdateAction(std::move(updateAction)), academyModel(academy) {}

AcademyModel* AcademySkillPopupFactor::Academy() const {
    return academyModel.Get();
}

// The returned closure carries its own weak reference, not this factor, because the requirement
// rows may call it after the factor has been replaced.
RequirementClick AcademySkillPopupFactor::ShortenAction() const {
    Motor::Ref<AcademyModel> academyRef = academyModel;
    return [academyRef](void*, EventArgs<>&) {
        AcademyModel* academy = academyRef.Get();
        if (academy == nullptr || !UIManager::Verify()) return;
        // While the academy itself is upgraded, the job in its way is the construction.
        const ICityQueueDescriptor* descriptor = academy;
        // The descriptor starts as the academy and is swapped for its slot only when an upgrade is
        // under way and the slot is found, so the dereference below never meets null.
        if (academy->IsUpgrading())
            if (SlotModel* slot = academy->OwnSlotModel()) descriptor = slot;
        // The key is taken now and captured by value, so confirming later does not depend on the
        // academy object still existing.
        const int32_t key = academy->BuildingKey();
        UIManager::Instance()->CreateCashShortenPopup(
            "ResearchInstant", *descriptor, nullptr,
            [key](void*, EventArgs<CommonPopupBase*>&) {
                // The queue is shortened first and the resource display updated after it, so the
                // display is drawn from the state after the speed-up.
                if (auto* manager = CityQueueManager::Instance()) manager->ShortenQueue(key);
                SceneHelper::Content::UpdateResource();
            },
            nullptr, nullptr);
    };
}

// ---- base ----

void AcademySkillPopupBase::SetupLayout(void*, EventArgs<>&) {
    const auto factor = popupFactor ? popupFactor->ResearchFactor : nullptr;
    // Without a factor there is nothing to draw, and every widget keeps what it showed.
    if (!factor) {
        LogAssist::Error("Can't Find research factor");
        return;
    }
    // Each widget is filled only if this popup has it, which lets three different layouts share
    // the method.
    if (Label* l = titleLabel.Get()) l->SetLabel(factor->Name());
    if (Label* l = skillDesc.Get()) l->SetLabel(factor->Desc());
    if (Image* i = icon.Get()) i->SetImage(factor->Image());
    // Level over highest level: a family at level 3 of 10 reads "3/10".
    if (Label* l = achievement.Get())
        l->SetLabel(Localization::Translator::Get("{0}/{1}", {factor->Level(), factor->MaxLevel()}));
    if (Label* l = currentEffect.Get()) l->SetLabel(EffectText(factor->Data()));
    if (Label* l = nextEffect.Get())
        if (const auto next = factor->NextResearchData()) l->SetLabel(EffectText(next));
}

// ---- upgrade popup ----

void UIPopupAcademyUpgrade::LoadContentsComponents() {
    if (Motor::Transform* content = contents.Get())
        if (Motor::Transform* list = FindChild("Scroll View/Viewport/Content", content)) scrollContent = list;
    if (LabelButton* right = rightButton.Get())
        if (Motor::Transform* timer = FindChild("timer", right->transform()))
            timeLabel = FindLabel("Text", timer);
    // Both lambdas read the flag when the button is pressed, not when the action is set, so a
    // later RefreshButtons takes effect without binding the buttons again.
    if (LabelButton* b = leftButton.Get())
        b->SetAction([this](void*, EventArgs<>&) { InvokeLeftButtonAction(isInstantable); });
    if (LabelButton* b = rightButton.Get())
        b->SetAction([this](void*, EventArgs<>&) { InvokeRightButtonAction(isSatisfied); });
}

void UIPopupAcademyUpgrade::OpenPopupMenu() {
    AcademySkillPopupBase::OpenPopupMenu();
    AcademyModel* academy = popupFactor ? popupFactor->Academy() : nullptr;
    if (academy == nullptr) return;
    // The subscription is kept in a member because its lambda uses this popup directly;
    // ClosePopupMenu has to drop it.
    completed =
        academy->Complete.Subscribe([this](Client::Scenes::Model*) { AcademySkillPopupBase::SetupLayout(); });
}

void UIPopupAcademyUpgrade::ClosePopupMenu() {
    AcademySkillPopupBase::ClosePopupMenu();
    // Assigning an empty subscription lets go of the old one, so a research that completes while
    // the popup is closed does not redraw it.
    completed = Subscription();
}

void UIPopupAcademyUpgrade::SetupLayout(void* sender, EventArgs<>& args) {
    AcademySkillPopupBase::SetupLayout(sender, args);
    const auto factor = popupFactor ? popupFactor->ResearchFactor : nullptr;
    const auto next = factor ? factor->NextResearchData() : nullptr;
    const auto cost = factor ? factor->NextResearchCost() : nullptr;
    Model::User* user = CurrentUser();
    auto* game = Controller::GameController::Instance();
    // Past this check the next level, cost, user and game all exist. The factor does too, since
    // next and cost come from it, so popupFactor is used below without another test.
    if (!next || !cost || user == nullptr || game == nullptr) return;
    // The price comes from the same GetInstantCash call that the tree compares with the user's
    // gold, so change both together or the label and the check will disagree.
    if (LabelButton* b = leftButton.Get())
        b->SetText(UITextExtension::AsCommaString(cost->GetInstantCash(user->Inventory().Resource(), 0)));
    if (Label* l = timeLabel.Get()) l->SetLabel(UITextExtension::AsSimpleTime(cost->Time()));
    // The requirement's callbacks go through a weak reference, so a late refresh or navigation
    // finds null instead of a destroyed popup.
    Motor::Ref<UIPopupAcademyUpgrade> self(this);
    requirement = std::make_unique<Requirement>(
        *game, cost, next->Prerequisite(), std::make_shared<AcademyQueue>(popupFactor->Academy()),
        Localization::Translator::Get("$$연구"), AssetAssist::LoadIcon("Icon_128_CityInfo"),
        popupFactor->ShortenAction(),
        [self] {
            if (UIPopupAcademyUpgrade* popup = self.Get()) popup->RefreshList();
        },
        [self](void*, BuildingFocusArgs& focus) {
            if (UIPopupAcademyUpgrade* popup = self.Get()) popup->Navigate(focus.Value());
        });
    // Needs the requirement built just above, because both button flags are read from it.
    RefreshButtons();
    // The rows are rebuilt for this opening; the row objects are made as they are needed and reused.
    const auto& data = requirement->ScrollListData();
    Motor::Transform* content = scrollContent.Get();
    if (content == nullptr || !UIManager::Verify()) return;
    while (rows.size() < data.size()) {
        auto* row =
            UIManager::Instance()->LoadUI<UIRequirementListItem>(UIRequirementListItem::AssetPath, content);
        // A failed load must leave the loop: rows would not grow and the condition would stay true
        // for ever.
        if (row == nullptr) break;
        AddListRow(content, row->transform());
        rows.push_back(row);
    }
    // Spare rows are hidden, not destroyed. With five rows from an earlier opening and three
    // entries now, rows 0 to 2 are bound and rows 3 and 4 switched off.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->gameObject()->SetActive(i < data.size());
        if (i < data.size()) rows[i]->Bind(data[i]);
    }
    // Laid out last, when it is settled which rows are active.
    LayOutList(content);
}

// Stores both answers as well as greying the buttons, since the stored flags are what the button
// actions pass on. Without a requirement both are false.
void UIPopupAcademyUpgrade::RefreshButtons() {
    isInstantable = requirement && requirement->IsInstantable();
    isSatisfied = requirement && requirement->IsSatisfied();
    Grey(leftButton.Get(), !isInstantable);
    Grey(rightButton.Get(), !isSatisfied);
}

void UIPopupAcademyUpgrade::RefreshList() {
    // The requirement changed a row's current value itself: the rows show their data again.
    for (UIRequirementListItem* row : rows)
        if (row->gameObject()->activeSelf()) row->OnEnter(row->Data);
    // Lets the tree behind the popup redraw too; the action is optional and may be empty.
    if (popupFactor && popupFactor->UpdateAction) popupFactor->UpdateAction();
    RefreshButtons();
}

void UIPopupAcademyUpgrade::Navigate(const std::shared_ptr<const Model::Building>& building) {
    // Closes before looking at the building, so the popup goes away even when there is nowhere to
    // navigate to.
    ClosePopupMenu();
    if (!building) return;
    BuildingModel* model = SlotModels::GetGlobalBuildingModel(building->ID());
    if (NavigateModel) NavigateModel(model, building);
}

// ---- timer popup ----

void UIPopupAcademyTimer::LoadContentsComponents() {
    Motor::Transform* content = contents.Get();
    if (content == nullptr) return;
    slider = FindSlider("Slider", content);
    timeGaugeLabel = FindLabel("Time_Text", content);
}

void UIPopupAcademyTimer::OpenPopupMenu() {
    AcademySkillPopupBase::OpenPopupMenu();
    AcademyModel* academy = popupFactor ? popupFactor->Academy() : nullptr;
    if (academy == nullptr) return;
    // The running research is all this popup shows, so its completion closes the popup instead of
    // redrawing it.
    completed = academy->Complete.Subscribe([this](Client::Scenes::Model*) { Close(); });
}

void UIPopupAcademyTimer::ClosePopupMenu() {
    AcademySkillPopupBase::ClosePopupMenu();
    completed = Subscription();
}

// Polls the job each frame, since remaining time changes without an event. A closed popup, a
// missing academy or an idle queue ends the work early.
void UIPopupAcademyTimer::LateUpdate() {
    AcademySkillPopupBase::LateUpdate();
    AcademyModel* academy = popupFactor ? popupFactor->Academy() : nullptr;
    if (!IsOpen || academy == nullptr || !academy->IsQueueing()) return;
    const auto job = academy->Job();
    if (!job) return;
    const int32_t remain = job->RemainTime();
    if (Label* l = timeGaugeLabel.Get()) l->SetLabel(UITextExtension::AsSimpleTime(remain));
    // Progress is available only on the concrete processor type; with another kind of job the
    // slider stays where it is.
    if (Slider* s = slider.Get())
        if (auto* processor = dynamic_cast<CityQueueProcessor*>(job.get()))
            s->SetValue(processor->Progress());
    if (LabelButton* b = rightButton.Get()) b->SetText(std::to_string(ResearchRules::FinishNowPrice(remain)));
}

void UIPopupAcademyTimer::InvokeLeftButtonAction(bool flag) {
    AcademySkillPopupBase::InvokeLeftButtonAction(flag);
    // Keeps the factor shown at the moment of asking. The confirmation stays up after this popup
    // closes, and by its OK the popup could hold another factor.
    const auto factor = popupFactor;
    Motor::Ref<UIPopupAcademyTimer> self(this);
    if (UIManager::Verify())
        UIManager::Instance()->CreateBasicPopup("CancelResearchQueue", std::nullopt, std::nullopt, 0, nullptr,
                                                [self, factor](void*, EventArgs<CommonPopupBase*>&) {
                                                    if (UIPopupAcademyTimer* popup = self.Get())
                                                        popup->CancelResearch(factor);
                                                });
    Close();
}

void UIPopupAcademyTimer::CancelResearch(const std::shared_ptr<AcademySkillPopupFactor>& factor) {
    AcademyModel* academy = factor ? factor->Academy() : nullptr;
    if (academy == nullptr) return;
    // Cancels before running the close action, so the tree's redraw sees the queue without the
    // job.
    if (auto* manager = CityQueueManager::Instance()) manager->CancelQueue(academy->BuildingKey());
    if (factor->CloseAction) factor->CloseAction(this, EventArgs<>::Empty);
}

// ---- completed popup ----

void UIPopupAcademyComplete::InvokeLeftButtonAction(bool flag) {
    AcademySkillPopupBase::InvokeLeftButtonAction(flag);
    Close();
}

} // namespace Tarnwick::Skarvo::Client

/*
 * Builds and drives the quest screens: main quests with achievements, daily quests with their
 * point boxes, and chapter quests. QuestUIBind loads the first two on demand and passes its events
 * on to them. Each screen reads the current player, wraps the quest rows in factors, and binds
 * them to list items whose callbacks lead back to the screen through a Motor::Ref. A claim goes to
 * the quest controller first, then the reward is shown, and the main and daily screens redraw from
 * the changed state. Guidance closes the screen before it raises StartGuidance.
 */
#include "events/QuestScreens.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/assets/AssetAssist.h"
#include "controllers/GameController.h"
#include "controllers/QuestController.h"
#include "controllers/RunningGame.h"
#include "core/LogAssist.h"
#include "core/Subscription.h"
#include "data/ChapterQuest.h"
#include "data/DailyQuest.h"
#include "data/DailyQuestFamily.h"
#include "data/DailyQuestFamilyReward.h"
#include "data/Item.h"
#include "data/Resource.h"
#include "data/Reward.h"
#include "data/TextKey.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/ToggleGroup.h"
#include "events/EventUi.h"
#include "hud/SceneScreens.h"
#include "hud/widgets/CommonIcon.h"
#include "hud/widgets/UIRewardWidgets.h"
#include "model/user/User.h"
#include "model/user/UserAchievementComponent.h"
#include "model/user/UserQuestComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/OnOffToggle.h"
#include "ui/controls/Slider.h"
#include "ui/effects/UIPrefabInstantiator.h"
#include "ui/effects/UISkeletonScale.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

using EventUi::SetText;
using EventUi::Show;

// Passes null through, so the result of a failed FindChild can be handed in directly.
Motor::GameObject* ObjectOf(Motor::Transform* node) {
    return node != nullptr ? node->gameObject() : nullptr;
}

// Whether the reward gives anything its popup would show.
bool PaysSomething(const Model::Reward& reward) {
    if (reward.LordXP() > 0 || reward.Gold() > 0 || reward.Medal() > 0) return true;
    if (const auto resource = reward.Resource())
        if (resource->food > 0 || resource->wood > 0 || resource->iron > 0 || resource->mana > 0) return true;
    const auto items = reward.Items();
    // The item table itself can be null, which is tested before the loop. An entry with a count of
    // zero does not make the reward worth showing.
    if (!items.Equals(nullptr))
        for (const auto& [itemID, count] : items)
            if (count > 0) return true;
    return false;
}

// The claimed reward's popup; a claim that pays nothing opens no empty one.
void ShowReward(const std::shared_ptr<const Model::Reward>& reward) {
    if (!reward || !PaysSomething(*reward)) return;
    Controller::GameController* game = Controller::RunningGame();
    // The presenter's own function takes precedence when the running game has one set; the UI
    // manager is the fallback. Toast follows the same order.
    if (game != nullptr && game->Presenter().CreateRewardPopup) {
        game->Presenter().CreateRewardPopup("Reward", reward, "", 0);
        return;
    }
    if (UIManager::Verify())
        UIManager::Instance()->CreateRewardPopup("Reward", reward, "", nullptr, nullptr, nullptr);
}

void Toast(Model::ToastTrait trait) {
    Controller::GameController* game = Controller::RunningGame();
    if (game != nullptr && game->Presenter().ShowToast) {
        game->Presenter().ShowToast(trait, "", "", 0);
        return;
    }
    if (UIManager::Verify()) UIManager::Instance()->ShowToast(trait, "", "", 0);
}

// The icon of a row's "Group_Item" placeholder (its instance when it is one), set to show the icon only.
CommonIcon* FindRowIcon(UIMonoObject& row, std::string_view name) {
    Motor::Transform* node = row.FindChild(name);
    if (node == nullptr) return nullptr;
    // The node may hold an instantiator that stands for the icon or be the icon's own node, and
    // each needs a different lookup. The trait is set once here, so binding a row later only has
    // to change the sprite.
    auto* instantiator = node->gameObject()->GetComponent<UIPrefabInstantiator>();
    CommonIcon* icon = instantiator != nullptr ? row.FindCommonIcon(instantiator) : row.FindCommonIcon(node);
    if (icon != nullptr) icon->SetTrait(CommonIconTrait::OnlyIcon);
    return icon;
}

using EventUi::ClearChildren;

Motor::Transform* ListContent(Motor::Transform* list) {
    if (list == nullptr) return nullptr;
    // Rows belong under the content node of a scroll view. A list without that path is used as the
    // parent itself, so callers still have a place for rows.
    Motor::Transform* content = list->Find("Viewport/Content");
    return content != nullptr ? content : list;
}

Motor::Transform* PopupLayer() {
    if (!UIManager::Verify()) return nullptr;
    // The registered scene layer is preferred; the lookup by object name serves only when the
    // manager has none.
    if (UILayer* layer = UIManager::Instance()->ScenePopupLayer()) return layer->transform();
    return AssetAssist::FindObject("[PopupLayer]");
}

} // namespace

// ---- quest rows ----

template <class TData, class TFactor> void UIQuestListItem<TData, TFactor>::Initialize() {
    commonIcon = FindRowIcon(*this, "Group_Item");
    if (Motor::Transform* group = this->FindChild("Group_Title")) {
        title = this->FindLabel("Title", group);
        progress = this->FindLabel("Num", group);
    }
    if (Motor::Transform* buttons = this->FindChild("Group_Btn")) {
        complete = this->FindButton("Btn1", buttons);
        guidance = this->FindButton("Btn2", buttons);
    }
    if (Motor::Transform* content = this->FindChild("Group_Content"))
        icons = this->template AttachComponent<UIRewardIconSet>(content);
    // The actions are set once and read the bound data at the time of the click, so a row that is
    // bound again needs no new handlers.
    if (Button* b = complete.Get()) b->SetAction([this](void*, EventArgs<>&) { OnClickComplete(); });
    if (Button* b = guidance.Get())
        b->SetAction([this](void* sender, EventArgs<>&) { OnClickGuidance(sender); });
}

template <class TData, class TFactor>
void UIQuestListItem<TData, TFactor>::OnEnter(const std::shared_ptr<TData>& data) {
    // Without data the row keeps what it showed before, since nothing below runs.
    if (!data || !data->Factor) return;
    const TFactor& factor = *data->Factor;
    if (CommonIcon* icon = commonIcon.Get()) icon->BindIcon(AssetAssist::LoadSprite(factor.IconPath()));
    SetText(title.Get(), factor.Desc());
    SetText(progress.Get(), UITextExtension::AsOmittedString(factor.CurrentCount()) + "/" +
                                UITextExtension::AsOmittedString(factor.MaxCount()));
    // The factor replaces a missing reward by the empty one, which is why the result is used
    // without a null test.
    if (UIRewardIconSet* set = icons.Get()) set->Setup(*factor.Reward());
    // The claim and guidance buttons exclude each other. A row at 12 of 10 counts as done and
    // shows only the claim button; at 3 of 10 it shows guidance, provided the row offers any.
    const bool done = factor.IsCompleted();
    Show(complete.Get(), done);
    Show(guidance.Get(), !done && factor.HasGuidance());
}

template <class TData, class TFactor> void UIQuestListItem<TData, TFactor>::OnClickComplete() {
    const auto& data = this->Data;
    if (data && data->Complete) data->Complete(data->Factor);
}

template <class TData, class TFactor> void UIQuestListItem<TData, TFactor>::OnClickGuidance(void* sender) {
    const auto& data = this->Data;
    if (data && data->StartGuidance) data->StartGuidance(sender, data->Factor);
}

// The member functions are defined in this source file, so the types that other sources use must
// be instantiated here. A further row type built on this template needs its own line. Chapter
// quests have a separate class below.
template class UIQuestListItem<QuestListData, QuestFactor>;
template class UIQuestListItem<AchievementListData, AchievementFactor>;

// ---- main quest and achievement screen ----

void UIQuestPopup::Awake() {
    FullPopupBase::Awake();
    if (Motor::Transform* google = FindChild("Group_Bg/Google_Btn")) {
        if (Button* b = FindButton("Icon_Btn", google))
            b->SetAction([](void*, EventArgs<>&) { LogAssist::Error("google"); });
        // The button gets an action that only logs, and its node is then hidden.
        Show(google, false);
    }
    if (Motor::Transform* group = FindChild("Group_Tab/Group_Btn")) {
        questToggle = FindToggle<OnOffToggle>("Btn_1", group);
        achievementToggle = FindToggle<OnOffToggle>("Btn_2", group);
        // The two tabs switch each other off.
        auto* tabs = group->gameObject()->GetOrAddComponent<Motor::ToggleGroup>();
        for (OnOffToggle* toggle : {questToggle.Get(), achievementToggle.Get()})
            if (toggle != nullptr) toggle->SetToggleGroup(tabs);
    }
    // Finds the count label inside a tab. BuildQuests and BuildAchievements show or hide the
    // label's parent, so the whole badge disappears and not just the number.
    auto badge = [this](OnOffToggle* toggle) -> Label* {
        return toggle != nullptr ? FindLabel("Num_Count/Text", toggle->transform()) : nullptr;
    };
    questClearCount = badge(questToggle.Get());
    achievementClearCount = badge(achievementToggle.Get());
    // Both tabs lead to the same handler, which ignores the event's value and reads the state of
    // the quest tab instead. It therefore does not matter which of the two reported the change.
    for (OnOffToggle* toggle : {questToggle.Get(), achievementToggle.Get()})
        if (toggle != nullptr) toggle->OnValueChanged.Add([this](void*, EventArgs<bool>&) { OnToggled(); });
    questScroll = FindChild("Group_List/Quest_Scroll_View");
    achievementScroll = FindChild("Group_List/Achievement_Scroll_View");
}

void UIQuestPopup::Start() {
    FullPopupBase::Start();
    // The advisor's figure stands in the frame that carries the screen's skeleton scale, which sizes and
    // places it; a screen without one shows no figure.
    if (Motor::GameObject* old = skeleton.Get()) Motor::Object::Destroy(old);
    skeleton.Reset();
    UISkeletonScale* frame = GetComponentInChildren<UISkeletonScale>(true);
    if (frame == nullptr || !UIManager::Verify()) return;
    // The frame is both the parent of the figure and the object that adjusts it, so the figure
    // must exist under it before AdjustSkeleton is called.
    skeleton = UIManager::Instance()->GetSkeleton("AdvisorFigure", frame->transform());
    if (Motor::GameObject* figure = skeleton.Get()) frame->AdjustSkeleton(figure->transform());
}

void UIQuestPopup::OpenPopupMenu() {
    FullPopupBase::OpenPopupMenu();
    // Fills the lists on every opening, so progress made while the screen was closed is shown.
    OnToggled();
}

void UIQuestPopup::OnToggled() {
    OnOffToggle* toggle = questToggle.Get();
    // Without a quest tab the screen falls back to the quest list.
    const bool quests = toggle == nullptr || toggle->IsOn();
    Show(questScroll.Get(), quests);
    Show(achievementScroll.Get(), !quests);
    // Both data lists are rebuilt although one is visible, because each build also sets the count
    // on its tab. Row objects are created only for the visible list, in ShowList, which needs the
    // data ready.
    BuildQuests();
    BuildAchievements();
    ShowList(quests);
}

void UIQuestPopup::BuildQuests() {
    questData.clear();
    const Model::User* user = QuestUser();
    if (user == nullptr) return;
    std::vector<std::shared_ptr<const Model::Quest>> open;
    // The player's table supplies the IDs of the open quests; an ID without a quest row is left
    // out.
    for (const auto& [id, baseline] : user->Quest().MainQuests())
        if (auto row = Model::Quest::Get(id)) open.push_back(std::move(row));
    // The stable sort keeps quests with the same ShowOrder in the order of the player's table.
    std::stable_sort(open.begin(), open.end(),
                     [](const auto& a, const auto& b) { return a->ShowOrder() < b->ShowOrder(); });
    // The callbacks hold a reference that they test at each call, not a bare this, because a row's
    // data can outlive the screen.
    Motor::Ref<UIQuestPopup> self(this);
    int completed = 0;
    for (const auto& row : open) {
        auto data = std::make_shared<QuestListData>();
        data->Factor = std::make_shared<QuestFactor>(row);
        data->Complete = [self](const std::shared_ptr<QuestFactor>& factor) {
            if (UIQuestPopup* popup = self.Get()) popup->OnCompleteMain(factor);
        };
        data->StartGuidance = [self](void* sender, const std::shared_ptr<QuestFactor>& factor) {
            if (UIQuestPopup* popup = self.Get())
                popup->OnGuidance(sender, factor->GoalTrait(), factor->Key());
        };
        // Completed quests go to the front one by one, so among themselves they end up in reverse
        // order. With show orders 1, 2, 3, 4 and quests 2 and 4 completed, the list becomes 4, 2,
        // 1, 3.
        if (data->Factor->IsCompleted()) {
            questData.insert(questData.begin(), std::move(data));
            ++completed;
        } else {
            questData.push_back(std::move(data));
        }
    }
    // With nothing to claim the whole badge is hidden, so the text set afterwards is not seen.
    Show(questClearCount ? questClearCount->transform()->parent() : nullptr, completed > 0);
    SetText(questClearCount.Get(), UITextExtension::AsNoticeCount(completed));
}

void UIQuestPopup::BuildAchievements() {
    achievementData.clear();
    const Model::User* user = QuestUser();
    if (user == nullptr) return;
    Motor::Ref<UIQuestPopup> self(this);
    int completed = 0;
    for (const auto& [family, steps] : Model::Achievement::ByFamily()) {
        // Each family contributes at most one row. The number stored for the family, or 0 when
        // there is none, selects the step to show; if no row exists for that number, the family is
        // skipped.
        const int32_t* done = user->Achievement().Completed().TryGet(family);
        const auto next = Model::Achievement::Get(family, done != nullptr ? *done : 0);
        if (!next) continue;
        auto data = std::make_shared<AchievementListData>();
        data->Factor = std::make_shared<AchievementFactor>(next);
        data->Complete = [self](const std::shared_ptr<AchievementFactor>& factor) {
            if (UIQuestPopup* popup = self.Get()) popup->OnCompleteAchievement(factor);
        };
        data->StartGuidance = [self](void* sender, const std::shared_ptr<AchievementFactor>& factor) {
            if (UIQuestPopup* popup = self.Get())
                popup->OnGuidance(sender, factor->GoalTrait(), factor->Key());
        };
        // Same placement as for main quests: completed ones move to the front, the rest keep the
        // order in which the families are listed.
        if (data->Factor->IsCompleted()) {
            achievementData.insert(achievementData.begin(), std::move(data));
            ++completed;
        } else {
            achievementData.push_back(std::move(data));
        }
    }
    Show(achievementClearCount ? achievementClearCount->transform()->parent() : nullptr, completed > 0);
    SetText(achievementClearCount.Get(), UITextExtension::AsNoticeCount(completed));
}

void UIQuestPopup::ShowList(bool quests) {
    Motor::Transform* content = ListContent(quests ? questScroll.Get() : achievementScroll.Get());
    // The old rows go before the new ones are made, or the list would grow with each call. Only
    // the visible list is touched; the hidden one keeps its rows until its tab is chosen.
    ClearChildren(content);
    if (quests) {
        for (const auto& data : questData)
            if (auto* row = AssetAssist::Instantiate<QuestListItem>(QuestListItem::AssetPath, content))
                row->Bind(data);
    } else {
        for (const auto& data : achievementData)
            if (auto* row =
                    AssetAssist::Instantiate<AchievementListItem>(AchievementListItem::AssetPath, content))
                row->Bind(data);
    }
    // The layout is redone once after the rows are in place, not once for each row.
    EventUi::Relayout(content);
}

void UIQuestPopup::OnCompleteMain(const std::shared_ptr<QuestFactor>& factor) {
    Controller::GameController* game = Controller::RunningGame();
    if (game == nullptr || !factor) return;
    // The claim comes first, so subscribers to CompleteQuest and the rebuilt lists see the
    // player's state after it. The factor holds its quest row, so the reward can still be read.
    // OnToggled stands last because it clears questData and the rows, and the factor is not used
    // after it.
    game->Quest().CompleteMain(factor->ID());
    ShowReward(factor->Reward());
    EventArgs<std::shared_ptr<QuestFactor>> args(factor);
    CompleteQuest(this, args);
    OnToggled();
}

void UIQuestPopup::OnCompleteAchievement(const std::shared_ptr<AchievementFactor>& factor) {
    Controller::GameController* game = Controller::RunningGame();
    if (game == nullptr || !factor) return;
    // Works like the main quest claim, except that no CompleteQuest event is raised.
    game->Quest().CompleteAchievement(factor->ID());
    ShowReward(factor->Reward());
    OnToggled();
}

void UIQuestPopup::OnGuidance(void* sender, Model::GoalTrait goal, std::int32_t key) {
    // The screen closes before the event goes out, so it no longer covers the scene when the
    // guidance starts.
    ClosePopupMenu();
    GuidanceArgs args(goal, key);
    StartGuidance(sender, args);
}

// ---- daily quest grid row ----

void UIDailyQuestGridItem::Initialize() {
    questName = FindLabel("Bar_Bg/Text", nullptr);
    if (Motor::Transform* slide = FindChild("Item_Slide")) {
        icon = FindImage("Item_Bg/Icon", slide);
        slider = FindSlider("Slider", slide);
        if (slider) sliderLabel = FindLabel("Text", slider->transform());
    }
    point = FindLabel("Num_Point/Text", nullptr);
    effect = ObjectOf(FindChild("Effect"));
    if (Button* bg = FindButton("Bg"))
        bg->SetAction([this](void*, EventArgs<>&) {
            // The click uses the members that OnEnter stored last; a row without a factor or an
            // action ignores it.
            if (factor && clickAction) clickAction(factor);
        });
}

void UIDailyQuestGridItem::OnEnter(const std::shared_ptr<DailyQuestGridData>& data) {
    // Both members are replaced even for null data, so a row emptied this way cannot act on its
    // former quest.
    factor = data ? data->Factor : nullptr;
    clickAction = data ? data->Click : nullptr;
    if (!factor) return;
    SetText(questName.Get(), factor->Name());
    EventUi::SetIcon(icon.Get(), factor->IconPath());
    if (Image* image = icon.Get()) image->SetImage(AssetAssist::LoadSprite(factor->IconPath()));
    if (Slider* bar = slider.Get()) {
        bar->SetMaxValue(static_cast<float>(factor->MaxProgress()));
        bar->SetValue(static_cast<float>(factor->CurrentProgress()));
    }
    // The bar and the text share one scale: progress 6 of 15 puts the bar at 6 with a maximum of
    // 15, and the label gets the fraction 0.4 to print as a percentage.
    SetText(sliderLabel.Get(), UITextExtension::AsPercentage(factor->Percentage()));
    // These are the points of all steps together, not those of the next one: 10 points in 3 steps
    // show as +30.
    SetText(point.Get(), "+" + std::to_string(factor->MaxPoint()));
    Show(effect.Get(), factor->IsRewardable());
}

// ---- daily detail popup ----

void UIDailyDetailPopup::Awake() {
    SemiPopupBase::Awake();
    if (Motor::Transform* normal = FindChild("Normal")) titleLabel = FindLabel("Text", normal);
    if (Motor::Transform* head = FindChild("02_Description")) {
        icon = FindImage("Item_Icon", head);
        comment = FindLabel("Text_Description", head);
    }
    if (Motor::Transform* body = FindChild("02_Contents")) {
        description = FindLabel("Text", body);
        if (Motor::Transform* content = FindChild("Group_Content", body))
            icons = AttachComponent<UIRewardIconSet>(content);
        slider = FindSlider("Slider", body);
        if (slider) sliderLabel = FindLabel("Text", slider->transform());
    }
    complete = ObjectOf(FindChild("Text_Complete"));
    if (Motor::Transform* buttons = FindChild("03_Btn")) {
        if (Button* close = FindButton("01_Close", buttons))
            close->SetAction([this](void*, EventArgs<>&) { ClosePopupMenu(); });
        guidance = FindButton("02_Move", buttons);
    }
    if (Button* move = guidance.Get())
        move->SetAction([this](void* sender, EventArgs<>&) {
            // Factor and handler come from the latest Setup call, so one popup object serves all
            // daily quests.
            if (factor && startGuidance) startGuidance(sender, factor->GoalTrait(), factor->Key());
        });
}

void UIDailyDetailPopup::Setup(std::shared_ptr<DailyQuestFactor> shown, Handler handler) {
    // The handler is replaced before the null check. A null factor leaves the popup as it was,
    // open or closed, but without a quest to guide to.
    startGuidance = std::move(handler);
    factor = std::move(shown);
    if (!factor) return;
    SetText(titleLabel.Get(), factor->Name());
    if (Image* image = icon.Get()) image->SetImage(AssetAssist::LoadSprite(factor->IconPath()));
    SetText(comment.Get(), factor->Comment());
    SetText(description.Get(), factor->Desc());
    if (UIRewardIconSet* set = icons.Get()) set->Setup(*factor->Reward());
    if (Slider* bar = slider.Get()) {
        bar->SetMaxValue(static_cast<float>(factor->MaxProgress()));
        bar->SetValue(static_cast<float>(factor->CurrentProgress()));
    }
    SetText(sliderLabel.Get(),
            std::to_string(factor->CurrentProgress()) + " / " + std::to_string(factor->MaxProgress()));
    // The completion mark depends on progress alone, so a quest already claimed shows it too. The
    // guidance button depends only on the quest row and can appear beside the mark.
    Show(complete.Get(), factor->CurrentProgress() == factor->MaxProgress());
    Show(guidance.Get(), factor->ExposeGuidance());
    OpenPopupMenu();
}

// ---- daily quest screen ----

void UIDailyQuestPopup::Awake() {
    FullPopupBase::Awake();
    rewardGroup = FindChild("Box_Slide");
    if (rewardGroup) pointGauge = FindSlider("Slider", rewardGroup.Get());
    if (Motor::Transform* title = FindChild("Title_Point")) currentPoint = FindLabel("Text_Point", title);
    if (Motor::Transform* time = FindChild("Time_Bg")) remainTime = FindLabel("Time_Num", time);
    if (Motor::Transform* bottom = FindChild("Group_Bottom"))
        receiveAllButton = FindButton("Btn_Receive", bottom);
    if (Button* all = receiveAllButton.Get()) all->SetAction([this](void*, EventArgs<>&) { OnReceiveAll(); });
    gridContent = ListContent(FindChild("Grid"));
    if (UIManager::Verify()) {
        // The detail popup is loaded once together with the screen and hidden at once.
        // OnQuestClick fills and opens this same object each time; if loading failed, a click on
        // an unclaimable quest does nothing.
        popup =
            UIManager::Instance()->LoadUI<UIDailyDetailPopup>(UIDailyDetailPopup::AssetPath, PopupLayer());
        if (UIDailyDetailPopup* detail = popup.Get()) Show(detail->gameObject(), false);
    }
}

void UIDailyQuestPopup::Setup() {
    HelpKey = "HelpDailyMission";
    // The screen opens only if it is closed, so calling Setup on an open screen simply rebuilds
    // its contents.
    if (!IsOpen) FullPopupBase::OpenPopupMenu();
    const Model::User* user = QuestUser();
    // The reset time is read once here, and LateUpdate counts down to this stored value. Setup has
    // to run again to pick up a new one.
    resetTime = user != nullptr ? user->Quest().DailyResetTime() : DateTime();
    BuildBoxes();
    BuildGrid();
}

void UIDailyQuestPopup::BuildBoxes() {
    // The boxes are children of the slider group and not of a list, so they are tracked and
    // destroyed one by one. ClearChildren on that group would take the slider away as well.
    for (auto& box : rewardBoxes)
        EventUi::DestroyRow(box.Get());
    rewardBoxes.clear();
    const Model::User* user = QuestUser();
    if (user == nullptr) return;
    const auto family = Model::DailyQuest::GetFamily(user->Quest().DailyQuestFamilyID());
    if (!family) return;
    const std::int32_t max = family->MaxRewardPoint();
    Motor::Ref<UIDailyQuestPopup> self(this);
    for (const auto& entry : family->Rewards()) {
        if (!entry) continue;
        auto* box = AssetAssist::Instantiate<UIRewardBox>(BoxItemPath, rewardGroup.Get());
        if (box == nullptr) continue;
        // A box stands along the slider at its share of the points; the rectangle's placement reads the
        // anchored position, not the plain local one.
        Motor::Vector3 at = box->transform()->localPosition();
        // The offset is added to the place the prefab already has. A box at 40 of 100 points moves
        // by 0.4 times 950, which is 380; a box at the maximum moves by the full 950. A maximum of
        // zero adds no offset and avoids the division.
        at.x += max != 0 ? static_cast<float>(entry->Point()) / static_cast<float>(max) * 950.0f : 0.0f;
        box->transform()->SetLocalPosition(at);
        if (auto* rect = dynamic_cast<Motor::RectTransform*>(box->transform()))
            rect->SetAnchoredPosition(Motor::Vector2(at.x, at.y));
        const std::int32_t index = entry->Index();
        const std::int32_t threshold = entry->Point();
        // The box asks these functions for its state instead of storing it, and each one looks up
        // the player again. That is why RefreshBoxes only needs UpdateLayout after a claim. A box
        // is claimable once the total reaches its threshold and it has not been claimed: with
        // threshold 40, a total of 40 is enough.
        box->Setup(std::make_unique<UIRewardBoxFactor>(
            "UI_Img/06_Quest/" + entry->Icon(), entry->Point(),
            [index] {
                const Model::User* player = QuestUser();
                return player != nullptr && player->Quest().IsRewarded(index);
            },
            [index, threshold] {
                const Model::User* player = QuestUser();
                return player != nullptr && !player->Quest().IsRewarded(index) &&
                       player->Quest().GetDailyTotalPoint() >= threshold;
            },
            [self, entry] {
                if (UIDailyQuestPopup* screen = self.Get()) screen->OnBoxClick(entry);
            }));
        rewardBoxes.emplace_back(box);
    }
    const std::int32_t total = user->Quest().GetDailyTotalPoint();
    if (Slider* gauge = pointGauge.Get()) {
        gauge->SetMaxValue(static_cast<float>(max));
        gauge->SetValue(static_cast<float>(total));
    }
    SetText(currentPoint.Get(), std::to_string(total));
}

// Brings boxes, gauge and point text up to date without creating objects. The gauge keeps the
// maximum that BuildBoxes set, so this is enough as long as the quest family stays the same.
void UIDailyQuestPopup::RefreshBoxes() {
    for (auto& box : rewardBoxes)
        if (UIRewardBox* live = box.Get()) live->UpdateLayout();
    const Model::User* user = QuestUser();
    const std::int32_t total = user != nullptr ? user->Quest().GetDailyTotalPoint() : 0;
    if (Slider* gauge = pointGauge.Get()) gauge->SetValue(static_cast<float>(total));
    SetText(currentPoint.Get(), std::to_string(total));
}

void UIDailyQuestPopup::BuildGrid() {
    gridData.clear();
    // The data and the rows are removed before the player is checked, so without a player or a
    // family the grid stays empty instead of showing old quests.
    ClearChildren(gridContent.Get());
    const Model::User* user = QuestUser();
    if (user == nullptr) return;
    const auto family = Model::DailyQuest::GetFamily(user->Quest().DailyQuestFamilyID());
    if (!family || !family->Quests()) return;
    std::vector<std::shared_ptr<DailyQuestFactor>> factors;
    for (const auto& quest : *family->Quests())
        if (quest) factors.push_back(std::make_shared<DailyQuestFactor>(quest));
    // Claimed quests sink to the end, then the higher share of progress comes first, and ties go
    // to the higher order number. A claimable quest at 1.0, one at 0.4 and a claimed one at 1.0
    // appear in exactly that order.
    std::stable_sort(factors.begin(), factors.end(), [](const auto& a, const auto& b) {
        const bool doneA = a->IsRewarded();
        const bool doneB = b->IsRewarded();
        if (doneA != doneB) return doneB;
        if (a->Percentage() != b->Percentage()) return a->Percentage() > b->Percentage();
        return a->Order() > b->Order();
    });
    Motor::Ref<UIDailyQuestPopup> self(this);
    for (const auto& factor : factors) {
        auto data = std::make_shared<DailyQuestGridData>();
        data->Factor = factor;
        data->Click = [self](const std::shared_ptr<DailyQuestFactor>& clicked) {
            if (UIDailyQuestPopup* screen = self.Get()) screen->OnQuestClick(clicked);
        };
        gridData.push_back(data);
        if (auto* row = AssetAssist::Instantiate<UIDailyQuestGridItem>(UIDailyQuestGridItem::AssetPath,
                                                                       gridContent.Get()))
            row->Bind(data);
    }
    EventUi::Relayout(gridContent.Get());
    // The gray look only signals that nothing can be claimed. OnReceiveAll makes its own check and
    // answers with a toast.
    if (Button* all = receiveAllButton.Get()) all->SetIsGrayScaled(!user->Quest().IsDailyRewardableAll());
}

void UIDailyQuestPopup::OnQuestClick(const std::shared_ptr<DailyQuestFactor>& factor) {
    Controller::GameController* game = Controller::RunningGame();
    const Model::User* user = QuestUser();
    if (game == nullptr || user == nullptr || !factor) return;
    // One click has two meanings: a claimable quest is claimed at once, and any other opens the
    // detail popup.
    if (user->Quest().IsDailyRewardable(factor->ID())) {
        game->Quest().CompleteDaily(factor->ID());
        ShowReward(factor->Reward());
        // The grid is rebuilt because a claim can change the order and the claim effect of the
        // rows. The boxes follow since the point total may now reach further thresholds. The
        // reward is shown before this, as the rebuild discards the row that was clicked.
        BuildGrid();
        RefreshBoxes();
        return;
    }
    Motor::Ref<UIDailyQuestPopup> self(this);
    if (UIDailyDetailPopup* detail = popup.Get())
        detail->Setup(factor, [self](void* sender, Model::GoalTrait goal, std::int32_t key) {
            if (UIDailyQuestPopup* screen = self.Get()) screen->OnGuidance(sender, goal, key);
        });
}

void UIDailyQuestPopup::OnBoxClick(const std::shared_ptr<const Model::DailyQuestFamilyReward>& entry) {
    Controller::GameController* game = Controller::RunningGame();
    const Model::User* user = QuestUser();
    if (game == nullptr || user == nullptr || !entry) return;
    // Claimability is asked from the player's data again at the click and not taken from how the
    // box looked when it was last drawn.
    if (user->Quest().IsBoxRewardable(entry->Index())) {
        game->Quest().RewardBox(entry->Index());
        ShowReward(entry->Reward());
        // The quest rows show nothing of the boxes, so the grid is left alone. The button for
        // claiming everything does depend on them and is updated here, because only BuildGrid
        // would otherwise do it.
        RefreshBoxes();
        if (Button* all = receiveAllButton.Get()) all->SetIsGrayScaled(!user->Quest().IsDailyRewardableAll());
        return;
    }
    // A box that cannot be claimed shows its contents with the reason: already received, or points
    // still missing.
    const std::string text =
        TextKey::Get(user->Quest().IsRewarded(entry->Index()) ? "AlreadyReceived" : "NotFinished");
    if (UIManager::Verify())
        UIManager::Instance()->CreateRewardDescPopup("Reward", entry->Reward(), text, nullptr);
}

void UIDailyQuestPopup::OnReceiveAll() {
    Controller::GameController* game = Controller::RunningGame();
    const Model::User* user = QuestUser();
    if (game == nullptr || user == nullptr) return;
    if (!user->Quest().IsDailyRewardableAll()) {
        Toast(Model::ToastTrait::NoRewardAvailable);
        return;
    }
    // The sum must be taken before the claim. It covers what is claimable at this moment, and
    // after RewardDailyAll those rewards no longer count.
    const auto sum = user->Quest().GetTotalRewardableReward();
    game->Quest().RewardDailyAll();
    ShowReward(sum);
    RefreshBoxes();
    BuildGrid();
}

void UIDailyQuestPopup::OnGuidance(void* sender, Model::GoalTrait goal, std::int32_t key) {
    // The detail popup sits on another layer and is not closed along with the screen, so it is
    // closed first.
    if (UIDailyDetailPopup* detail = popup.Get()) detail->ClosePopupMenu();
    ClosePopupMenu();
    GuidanceArgs args(goal, key);
    StartGuidance(sender, args);
}

void UIDailyQuestPopup::LateUpdate() {
    if (!IsOpen) return;
    const Model::User* user = QuestUser();
    // The remaining time is worked out from the player's clock on each pass, not counted down in a
    // variable, so skipped frames cause no drift.
    if (user != nullptr) SetText(remainTime.Get(), EventUi::SimpleTime(resetTime - user->Now()));
}

void UIDailyQuestPopup::ClosePopupMenu() {
    FullPopupBase::ClosePopupMenu();
    // Boxes are removed on closing and made again by Setup. The grid rows stay until BuildGrid
    // clears them.
    for (auto& box : rewardBoxes)
        EventUi::DestroyRow(box.Get());
    rewardBoxes.clear();
}

// ---- quest binder ----

QuestUIBind* QuestUIBind::Load(Motor::Transform* root) {
    auto* object = Motor::GameObject::Create(std::string(SceneScreens::QuestUIBind.popupType));
    if (root != nullptr) object->transform()->SetParent(root, false);
    auto* bind = object->AddComponent<QuestUIBind>();
    // The root is kept because the popups loaded later are placed under it as well.
    bind->uiRoot = root;
    return bind;
}

UIQuestPopup* QuestUIBind::QuestPopup() {
    // The popup is loaded on the first request and reused while it lives. Once it has been
    // destroyed the reference yields null and the next request loads a new one.
    if (UIQuestPopup* live = questPopup.Get()) return live;
    if (!UIManager::Verify()) return nullptr;
    UIQuestPopup* made =
        UIManager::Instance()->LoadPopupUI<UIQuestPopup>(UIQuestPopup::AssetPath, uiRoot.Get(), true);
    if (made != nullptr) {
        // The events are handed over only when a popup has just been loaded, not when a living one
        // is returned.
        made->StartGuidance = StartGuidance;
        made->CompleteQuest = CompleteQuest;
    }
    questPopup = made;
    return made;
}

UIDailyQuestPopup* QuestUIBind::DailyQuestPopup() {
    if (UIDailyQuestPopup* live = dailyQuestPopup.Get()) return live;
    if (!UIManager::Verify()) return nullptr;
    UIDailyQuestPopup* made = UIManager::Instance()->LoadPopupUI<UIDailyQuestPopup>(
        UIDailyQuestPopup::AssetPath, uiRoot.Get(), true);
    // Only the guidance event is passed on; the daily screen raises no event for a claim.
    if (made != nullptr) made->StartGuidance = StartGuidance;
    dailyQuestPopup = made;
    return made;
}

std::shared_ptr<ISimpleExpireEvent> QuestUIBind::MakeRewardableEvent(RewardableChanged changed) {
    // The event reports once from its constructor, before it can be read: the first report is passed on
    // from the values it stored.
    // The event's own report reads it through a weak reference: a strong one would keep it alive for ever.
    auto made = std::make_shared<std::weak_ptr<QuestRewardableEvent>>();
    auto event = std::make_shared<QuestRewardableEvent>([made, changed](QuestRewardableTrait trait) {
        // During the event's constructor the weak reference is still empty, so that report ends
        // here. The caller gets the first state from the explicit call below instead, and hears it
        // once.
        const std::shared_ptr<QuestRewardableEvent> live = made->lock();
        if (!changed || !live) return;
        changed(static_cast<std::int32_t>(trait), live->MainRewardableCount, live->DailyRewardable);
    });
    *made = event;
    if (changed)
        changed(static_cast<std::int32_t>(QuestRewardableTrait::All), event->MainRewardableCount,
                event->DailyRewardable);
    return event;
}

Subscription QuestUIBind::SubscribeCompleteQuest(std::function<void()> completed) {
    // An empty function yields an empty subscription instead of a handler that would fail when the
    // event is raised.
    if (!completed) return {};
    return CompleteQuest.Subscribe(
        [completed = std::move(completed)](void*, EventArgs<std::shared_ptr<QuestFactor>>&) { completed(); });
}

void QuestUIBind::SetupMainPopup() {
    if (UIQuestPopup* popup = QuestPopup()) popup->OpenPopupMenu();
}

void QuestUIBind::SetupDailyPopup() {
    if (UIDailyQuestPopup* popup = DailyQuestPopup()) popup->Setup();
}

// ---- chapter reward icons ----

void UIChapterRewardIconSet::Init() {
    // Setup calls this each time, and the guard keeps the slots from being added twice. A missing
    // child still adds an empty entry, so slot 0 stays Icon1, slot 1 Icon2 and so on.
    if (isInit) return;
    isInit = true;
    for (int i = 1; i <= IconLimit; ++i)
        slots.emplace_back(ObjectOf(FindChild("Icon" + std::to_string(i))));
}

void UIChapterRewardIconSet::Setup(const Model::Reward& reward, bool animate) {
    Init();
    // The reward is flattened into one list first: experience, gold, resources, then items. The
    // slots take it from the left. With 100 experience, no gold, 500 food and one item there are
    // three entries, so the first three slots show and the rest are hidden. Entries beyond the
    // number of slots are not displayed.
    std::vector<RewardIconData> entries;
    if (reward.LordXP() > 0) entries.emplace_back(AssetAssist::LoadIcon("Icon_128_LordHP"), reward.LordXP());
    if (reward.Gold() > 0) entries.emplace_back(AssetAssist::LoadGoldIcon(), reward.Gold());
    if (const auto resource = reward.Resource()) {
        const std::pair<Model::ResourceType, std::int32_t> amounts[] = {
            {Model::ResourceType::Food, static_cast<std::int32_t>(resource->food)},
            {Model::ResourceType::Wood, static_cast<std::int32_t>(resource->wood)},
            {Model::ResourceType::Iron, static_cast<std::int32_t>(resource->iron)},
            {Model::ResourceType::Mana, static_cast<std::int32_t>(resource->mana)}};
        for (const auto& [type, amount] : amounts)
            if (amount > 0) entries.emplace_back(AssetAssist::LoadResourceIcon(type), amount);
    }
    for (const auto& [id, count] : reward.Items())
        entries.emplace_back(AssetAssist::LoadItemIcon(id), count);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Motor::GameObject* slot = slots[i].Get();
        if (slot == nullptr) continue;
        const bool shown = i < entries.size();
        Show(slot, shown);
        if (!shown) continue;
        slot->GetOrAddComponent<UIRewardIcon>()->Setup(entries[i]);
        // The loop ends after its first pass, so only the first animator found under the slot is
        // switched.
        for (Motor::Animator* animator : FindChildren<Motor::Animator>(slot->transform())) {
            animator->SetEnabled(animate);
            break;
        }
        if (Image* image = FindImage("Icon_Img", slot->transform())) image->SetImage(entries[i].Icon);
    }
}

// ---- chapter quest rows ----

void ChapterQuestListItem::Initialize() {
    commonIcon = FindRowIcon(*this, "Icon");
    if (Motor::Transform* bg = FindChild("Bg")) {
        title = FindLabel("Group_Text/Text", bg);
        progress = FindLabel("Group_Text/Num", bg);
        guidance = FindButton("Btn", bg);
    }
    completePanel = ObjectOf(FindChild("Dimmed"));
    if (Button* b = guidance.Get())
        b->SetAction([this](void* sender, EventArgs<>&) {
            // The data is read at the click, as in the other quest rows. There is no claim button
            // here because a chapter is claimed as a whole on the screen.
            if (Data && Data->StartGuidance) Data->StartGuidance(sender, Data->Factor);
        });
}

void ChapterQuestListItem::OnEnter(const std::shared_ptr<ChapterQuestListData>& data) {
    if (!data || !data->Factor) return;
    const ChapterQuestFactor& factor = *data->Factor;
    if (CommonIcon* icon = commonIcon.Get()) icon->BindIcon(AssetAssist::LoadSprite(factor.IconPath()));
    SetText(title.Get(), factor.Desc());
    SetText(progress.Get(), UITextExtension::AsOmittedString(factor.CurrentCount()) + "/" +
                                UITextExtension::AsOmittedString(factor.MaxCount()));
    // A completed quest is covered by its panel; the guidance button is not switched here.
    Show(completePanel.Get(), factor.IsCompleted());
}

// ---- chapter quest screen ----

void UIChapterQuestPopup::Awake() {
    SemiPopupBase::Awake();
    Motor::Transform* group = FindChild("Group");
    title = FindLabel("Pupup_Bg/01_Title/Text", group);
    contents = FindChild("Pupup_Bg/02_Contents", group);
    if (Motor::Transform* rewards = FindChild("Pupup_Bg/03_Reward", group))
        if (Motor::Transform* set = FindChild("Group_Reward", rewards))
            icons = AttachComponent<UIChapterRewardIconSet>(set);
    if (Motor::Transform* panel = FindChild("Pupup_Bg/04_Btn", group)) {
        rewardButtonPanel = panel->gameObject();
        if (Button* claim = FindButton("Btn", panel))
            claim->SetAction([this](void*, EventArgs<>&) { OnClaim(); });
    }
}

void UIChapterQuestPopup::Setup() {
    // An open screen is not opened again, only refreshed.
    if (!IsOpen) OpenPopupMenu();
    UpdateComponents();
}

void UIChapterQuestPopup::UpdateComponents() {
    questData.clear();
    // The old rows are destroyed before the checks below, so without a player or a chapter row the
    // screen shows no quests. The title then keeps its last text.
    for (auto& row : rows)
        EventUi::DestroyRow(row.Get());
    rows.clear();
    const Model::User* user = QuestUser();
    if (user == nullptr) return;
    const auto chapter = Model::ChapterQuest::Get(user->Quest().ChapterQuestIndex());
    if (!chapter) return;
    SetText(title.Get(), "Chapter " + std::to_string(chapter->Chapter()) + ". " + chapter->Name());
    Motor::Ref<UIChapterQuestPopup> self(this);
    std::size_t completed = 0;
    for (const auto& quest : chapter->Quest()) {
        if (!quest) continue;
        auto data = std::make_shared<ChapterQuestListData>();
        data->Factor = std::make_shared<ChapterQuestFactor>(quest);
        data->StartGuidance = [self](void* sender, const std::shared_ptr<ChapterQuestFactor>& factor) {
            UIChapterQuestPopup* popup = self.Get();
            if (popup == nullptr || !factor) return;
            // Closing comes before the event here too. Both the screen and the factor are tested
            // first, since the callback can run after the screen is gone.
            popup->ClosePopupMenu();
            GuidanceArgs args(factor->GoalTrait(), factor->Key());
            popup->StartGuidance(sender, args);
        };
        questData.push_back(data);
        if (auto* row = AssetAssist::Instantiate<ChapterQuestListItem>(ChapterQuestListItem::AssetPath,
                                                                       contents.Get())) {
            row->Bind(data);
            rows.emplace_back(row);
        }
        // Completion is counted from the factor, independent of whether the row object could be
        // created.
        if (data->Factor->IsCompleted()) ++completed;
    }
    EventUi::Relayout(contents.Get());
    // The claim button appears only when every quest of the chapter is done: 2 of 3 keeps it
    // hidden, 3 of 3 shows it. The same flag switches the animation of the reward icons.
    const bool all = completed >= chapter->Quest().size();
    Show(rewardButtonPanel.Get(), all);
    if (UIChapterRewardIconSet* set = icons.Get()) set->Setup(*RewardOrEmpty(chapter->Reward()), all);
}

void UIChapterQuestPopup::OnClaim() {
    Controller::GameController* game = Controller::RunningGame();
    const Model::User* user = QuestUser();
    if (game == nullptr || user == nullptr) return;
    // The index is read before the claim, because the claim moves the player on to the next
    // chapter. The reward row is looked up with this old index.
    const std::int32_t chapter = user->Quest().ChapterQuestIndex();
    game->Quest().CompleteChapterQuest(chapter);
    const auto row = Model::ChapterQuest::Get(chapter);
    Motor::Ref<UIChapterQuestPopup> self(this);
    auto afterReward = [self] {
        UIChapterQuestPopup* popup = self.Get();
        const Model::User* player = QuestUser();
        if (popup == nullptr || player == nullptr) return;
        // By now the player's index points at the next chapter, so the finished one lies one below
        // it: after claiming chapter index 4 the player stands at 5, and 5 - 1 gives 4 again. This
        // depends on a claim raising the index by exactly one.
        const auto finished = Model::ChapterQuest::Get(player->Quest().ChapterQuestIndex() - 1);
        // A dialogue number of 0 means the chapter has no closing dialogue. With a number but no
        // OpenDialogue function set, the number is only logged.
        if (finished && finished->ClearDialogue() != 0) {
            if (popup->OpenDialogue)
                popup->OpenDialogue(finished->ClearDialogue());
            else
                LogAssist::Info("Chapter dialogue " + std::to_string(finished->ClearDialogue()) +
                                " not shown");
        }
    };
    CommonPopupBase* reward = nullptr;
    if (UIManager::Verify())
        reward = UIManager::Instance()->CreateRewardPopup(
            "Reward", RewardOrEmpty(row ? row->Reward() : nullptr), "", nullptr, nullptr, afterReward);
    ClosePopupMenu();
    // Without a reward popup to close, the closing dialogue still follows the claim.
    if (reward == nullptr) afterReward();
}

} // namespace Tarnwick::Skarvo::Client

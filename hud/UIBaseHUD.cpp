/*
 * Binds the HUD's prefab nodes to controls by name and keeps badges, resources, profile, march
 * alarm, chat line and package offer in step with the model. `Awake` binds the five groups and
 * subscribes to the mail counts; `OnEnable` and `OnDisable` add and drop the chat subscriptions
 * and hero triggers; `LateUpdate` re-reads the divine power and chapter quest state. Popup
 * requests leave through callbacks that are tested before the call. A node the prefab lacks leaves
 * its cache empty, and the update methods check for that. Answers that arrive later hold a
 * `Motor::Ref` and test it before they touch the HUD.
 */
#include "hud/UIBaseHUD.h"

#include <algorithm>

#include "app/animation/AnimationAssist.h"
#include "app/assets/AssetAssist.h"
#include "app/scenes/Scene.h"
#include "app/scenes/SceneManager.h"
#include "app/sound/SoundManager.h"
#include "controllers/ChatController.h"
#include "controllers/GameController.h"
#include "controllers/ItemController.h"
#include "controllers/MailController.h"
#include "controllers/RunningGame.h"
#include "controllers/ThroneController.h"
#include "controllers/WorldController.h"
#include "core/Subscription.h"
#include "core/TimeHelper.h"
#include "core/TriggerManager.h"
#include "core/scene/MotorExtensions.h"
#include "data/ChapterQuest.h"
#include "data/DivinePower.h"
#include "data/MagicValue.h"
#include "data/ToastTrait.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "hud/GuidanceTracker.h"
#include "hud/LordProgress.h"
#include "hud/UIHUDBattlePower.h"
#include "hud/UIHUDWidgets.h"
#include "hud/UIUserProfile.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserCommunityComponent.h"
#include "model/user/UserDivinePowerComponent.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "model/user/UserQuestComponent.h"
#include "model/user/UserVipComponent.h"
#include "platform/VxAds.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/LabelButton.h"
#include "ui/effects/UIEffectLifetime.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using Model::Chatting::ChatChannelTrait;
using Model::Chatting::ChatMessage;

namespace {

// Null passes through, so the result of `FindChild` can be wrapped without a check of its own.
Motor::GameObject* ObjectOf(Motor::Transform* node) {
    return node != nullptr ? node->gameObject() : nullptr;
}

// A badge label's badge: the label's parent node.
Motor::GameObject* BadgeOf(Label* label) {
    // For a label on "Num_Count/Text" the badge is "Num_Count", so hiding it takes the plate away
    // along with the number.
    if (label == nullptr) return nullptr;
    Motor::Transform* parent = label->transform()->parent();
    return parent != nullptr ? parent->gameObject() : nullptr;
}

// A package ending this far ahead or more is shown without its countdown.
constexpr int64_t NoCountdownDays = 3650;

} // namespace

// Null without a running game or a logged-in user. The pointer is borrowed from the controller,
// which is why the methods here ask for it anew on each call and do not store it.
Model::User* UIBaseHUD::CurrentUser() {
    Controller::GameController* hub = Controller::RunningGame();
    return hub != nullptr ? hub->CurrentUser().get() : nullptr;
}

// ---- creation ----

void UIBaseHUD::Awake() {
    UICanvasObject::Awake();
    hudAnimatorAssist = gameObject()->GetOrAddComponent<AnimationAssist>();
    // The bottom group comes before the top one for a reason: `BindTopGroup` ends in
    // `UpdateUserProfile`, which reaches `RefreshInventory`, and that needs the `inventoryCount`
    // label found here. In the other order the inventory badge would miss its first count.
    BindBottomGroup();
    BindTopGroup();
    BindRightGroup();
    BindAlarmGroup();
    BindLeftGroup();
    // The mail badge: the server's unread counts now, and every later change.
    if (Controller::GameController* hub = Controller::RunningGame()) {
        // Both mail callbacks may run long after `Awake`, so they capture a `Ref` and test it,
        // where a bare `this` could point to a destroyed HUD.
        Motor::Ref<UIBaseHUD> self(this);
        mailSubscription = hub->Mail().OnUpdateUnreadCountHandler.Subscribe([self] {
            if (self) self->RefreshMail();
        });
        hub->Mail().UpdateCategroyUnreadCount([self] {
            if (self) self->RefreshMail();
        });
    }
}

void UIBaseHUD::BindBottomGroup() {
    Motor::Transform* bottom = FindChild("Group_Bottom", transform());
    Motor::Transform* common = bottom != nullptr ? FindChild("Group_Common", bottom) : nullptr;
    if (Motor::Transform* world = FindChild("Group_World", transform()))
        worldGroups["bottom"] = world->gameObject();
    // The world group is stored before this return, so it is known even when the common group is
    // missing.
    if (common == nullptr) return;
    if (Motor::Transform* menu = FindChild("Group_Menu", common)) {
        if (Motor::Transform* notice = FindChild("NoticeInfo", menu)) {
            notifyJoinAlliancePanel = notice->gameObject();
            notice->gameObject()->SetActive(false);
            // The notice stands over the chat line: its words join as its button does, where a tap on them
            // reached the chat line under them.
            if (Button* join = FindButton("Btn", notice))
                join->SetAction([this](void* sender, EventArgs<>& args) { ClickAlliance(sender, args); });
            if (Button* words = FindButton("Text", notice))
                words->SetAction([this](void* sender, EventArgs<>& args) { ClickAlliance(sender, args); });
        }
        // Finds a badge's label below a button and hides the badge until a first count arrives.
        // The result may be null, which `SetBadge` accepts later.
        auto badgeUnder = [this](Motor::Transform* button, std::string_view path) -> Label* {
            Motor::Transform* node = FindChild(path, button);
            Label* label = node != nullptr ? FindLabel(node) : nullptr;
            if (Motor::GameObject* badge = BadgeOf(label)) badge->SetActive(false);
            return label;
        };
        if (Button* inventory = FindButton("02_btn", menu)) {
            inventory->SetAction(
                [this](void* sender, EventArgs<>& args) { ClickInventoryButton(sender, args); });
            inventoryCount = badgeUnder(inventory->transform(), "Num_Count/Text");
        }
        if (Button* mail = FindButton("03_btn", menu)) {
            mail->SetAction([this](void* sender, EventArgs<>& args) { ClickMailBoxButton(sender, args); });
            mailCount = badgeUnder(mail->transform(), "Num_Count/Text");
        }
        if (Button* alliance = FindButton("05_btn", menu)) {
            alliance->SetAction([this](void* sender, EventArgs<>& args) { ClickAlliance(sender, args); });
            allianceCount = badgeUnder(alliance->transform(), "New/Text");
            // The guidance can point at the alliance button.
            if (Motor::Transform* icon = FindChild("Icon_Node", alliance->transform())) {
                auto* tracker = icon->gameObject()->GetOrAddComponent<GuidanceTracker>();
                tracker->TargetName = "ButtonAlliance";
                tracker->IsUI = true;
            }
        }
        if (Button* quest = FindButton("01_btn", menu)) {
            quest->SetAction([this](void* sender, EventArgs<>& args) { ClickQuest(sender, args); });
            questCount = badgeUnder(quest->transform(), "Num_Count/Text/Text");
        }
        if (Button* ranking = FindButton("04_btn", menu))
            ranking->SetAction([this](void* sender, EventArgs<>& args) { ClickRanking(sender, args); });
    }
    if (Motor::Transform* switcher = FindChild("btn_World", common))
        if (Button* button = FindButton("btn", switcher))
            button->SetAction(
                [this](void* sender, EventArgs<>& args) { ClickMoveToWorldButton(sender, args); });
    if (Motor::Transform* chatting = FindChild("Group_Chatting", common)) {
        if (Button* line = FindButton("Text", chatting)) {
            line->SetAction([this](void* sender, EventArgs<>& args) { ClickStartChatting(sender, args); });
            // One node serves as tap target and as text: the button's own label shows the last
            // message.
            chatMessage = FindLabel(line->transform());
            ShowChatLine("");
        }
        if (Motor::Transform* icon = FindChild("Chat_Icon", chatting)) {
            chatChannels = icon->gameObject()->GetOrAddComponent<UIHUDChatChannel>();
            chatChannels->Changed.Add(
                [this](void* sender, EventArgs<bool>& args) { OnChangedChatChannel(sender, args); });
            // Has to follow the assignment of `chatChannels`, because `RefreshLastMessageType`
            // returns at once without a selector. Until `SetRequestAllianceShortName` installs the
            // lookup, names appear without an alliance tag.
            RefreshLastMessageType(chatChannels->SelectedChannel());
        }
    }
}

void UIBaseHUD::BindTopGroup() {
    Motor::Transform* top = FindChild("Group_Top", transform());
    groupTop = top;
    if (top == nullptr) return;
    if (Motor::Transform* bar = FindChild("Bar", top)) {
        // Binds one of the two VIP panels. They differ in node name and caches but share the tap
        // handler, so a tap opens the same thing whether VIP is active or not.
        auto vipPanel = [this, bar](std::string_view name, UICache<Motor::GameObject>& panel,
                                    UICache<Button>& button, UICache<Label>& text) {
            Motor::Transform* node = FindChild(name, bar);
            if (node == nullptr) return;
            panel = node->gameObject();
            button = FindButton("Btn", node);
            text = FindLabel("Text", node);
            if (Button* b = button.Get())
                b->SetAction([this](void* sender, EventArgs<>& args) { ClickVIP(sender, args); });
        };
        vipPanel("Btn_Vip_Active", vipActivatePanel, vipActivatedButton, vipActiveText);
        vipPanel("Btn_Vip_Inactive", vipDeactivatePanel, vipDeactivatedButton, vipDeactiveText);
        // Called once both panels are bound, so that one is shown and the other hidden from the
        // start. Without a user the call changes nothing.
        UpdatedVIP();
        if (Motor::Transform* resources = FindChild("resources", bar)) {
            resourceBar = resources->gameObject()->GetOrAddComponent<UIHUDResourceBar>();
            resourceBar->UpdateResource();
        }
        if (Motor::Transform* power = FindChild("Feame_BattlePoint", bar))
            battelPower = power->gameObject()->GetOrAddComponent<UIHUDBattlePower>();
    }
    if (Motor::Transform* cash = FindChild("btn_SoulStone", top)) {
        cashButton = cash->gameObject()->GetOrAddComponent<UIResourceButton>();
        cashButton->SetAction([this](void*, EventArgs<>& args) { ClickCash(this, args); });
        if (Motor::Transform* effect = FindChild("GoldPlus_Effect", cash)) {
            depositCashEffect = effect->gameObject();
            // Off until `UpdateCash` sees the gold grow and replays it.
            effect->gameObject()->SetActive(false);
        }
    }
    // The names and the caches in `slots` are parallel arrays: index 0 is food, 1 wood, 2 iron, 3
    // mana. Reordering one without the other would bind a button to the wrong resource.
    static constexpr const char* ResourceButtons[4] = {"01_btn", "02_btn", "03_btn", "04_btn"};
    UICache<UIResourceButton>* slots[4] = {&foodButton, &woodButton, &ironButton, &manaButton};
    for (int i = 0; i < 4; ++i) {
        Motor::Transform* node = FindChild(ResourceButtons[i], top);
        if (node == nullptr) continue;
        *slots[i] = node->gameObject()->GetOrAddComponent<UIResourceButton>();
        // Resource types count from 1 where the arrays count from 0: "02_btn" has i = 1 and gets
        // the type with value 2. The type is captured by value, since `i` is gone by the time of a
        // tap.
        const auto type = static_cast<Model::ResourceType>(i + 1);
        (*slots[i])->SetAction([this, type](void*, EventArgs<>&) {
            EventArgs<Model::ResourceType> args(type);
            ClickedResource(this, args);
        });
    }
    // Taken over before the first `UpdateCash`, so that call finds no difference. With `prevCash`
    // at 0 and 500 gold owned, the HUD would greet the player with the deposit effect.
    if (Model::User* user = CurrentUser()) prevCash = user->Inventory().Gold();
    UpdateCash();
    if (Motor::Transform* profile = FindChild("btn_User_Profile", top)) {
        userProfile = profile->gameObject()->GetOrAddComponent<UIUserProfile>();
        userProfile->SetAction([this](void* sender, EventArgs<>& args) { ProfileClick(sender, args); });
        // Needs the profile, the battle power and the resource bar, all bound above; whatever is
        // still unbound is skipped.
        UpdateUserProfile();
    }
}

void UIBaseHUD::BindRightGroup() {
    Motor::Transform* right = FindChild("Group_Right", transform());
    if (right == nullptr) return;
    if (Motor::Transform* world = FindChild("Group_World", right)) worldGroups["right"] = world->gameObject();
    Motor::Transform* common = FindChild("Group_Common", right);
    if (common == nullptr) return;
    if (Motor::Transform* event = FindChild("Group_Event", common)) {
        packageButton = FindButton<LabelButton>(event);
        if (LabelButton* button = packageButton.Get())
            button->SetAction([this](void*, EventArgs<>&) {
                // The id is read at the time of the tap, so the button follows later offers
                // without being bound again; without an offer it is 0.
                EventArgs<int32_t> args(packageFactor ? packageFactor->ID : 0);
                ClickCashDetail(this, args);
            });
        packageIcon = FindImage("Icon_Node", event);
        // Hidden until `SetPackage` receives an offer.
        event->gameObject()->SetActive(false);
    }
    Controller::GameController* hub = Controller::RunningGame();
    if (Motor::Transform* crown = FindChild("Group_Crown", common)) {
        throneAlarm = crown->gameObject()->GetOrAddComponent<UIHUDThroneAlarm>();
        // The throne state is asked for at the tap and not captured here, because it can change
        // while the HUD lives. Without a running game the event carries `None`.
        throneAlarm->SetAction([this](void* sender, EventArgs<>&) {
            Controller::GameController* game = Controller::RunningGame();
            EventArgs<Model::World::ThroneStateTrait> args(
                game != nullptr ? game->WarOfThrone().GetStateTrait() : Model::World::ThroneStateTrait::None);
            ClickedThroneAlarm(sender, args);
        });
        crown->gameObject()->SetActive(hub != nullptr && hub->WarOfThrone().GetStateTrait() !=
                                                             Model::World::ThroneStateTrait::None);
    }
    if (Motor::Transform* userCrown = FindChild("Group_UserCrown", common)) {
        throneManager = userCrown->gameObject()->GetOrAddComponent<UIHUDThroneManager>();
        throneManager->SetAction(
            [this](void* sender, EventArgs<>& args) { ClickedManageThrone(sender, args); });
        // The first state only; `SetStartWar` and `SetThroneFinish` change it later.
        userCrown->gameObject()->SetActive(hub != nullptr && hub->WarOfThrone().CurrentUserIsKing());
    }
    if (Motor::Transform* prison = FindChild("Group_Prison", common)) {
        requestBailListButton = FindButton(prison);
        if (Button* button = requestBailListButton.Get()) {
            button->SetAction([this](void*, EventArgs<>&) {
                if (OpenRequestBailPopup) OpenRequestBailPopup();
            });
            // Runs after the button is cached, since the check returns without a button and would
            // leave the icon as the prefab has it.
            CheckBailIconActive();
        }
    }
}

void UIBaseHUD::BindAlarmGroup() {
    Motor::Transform* alarm = FindChild("Group_Alarm", transform());
    if (alarm == nullptr) return;
    groupAlarm = alarm->gameObject();
    animator = alarm->gameObject()->GetOrAddComponent<AnimationAssist>();
    if (Motor::Transform* count = FindChild("Num_Count", alarm)) alertCount = FindLabel("Text", count);
    SetAlertCount(0);
    if (Button* icon = FindButton("Icon", alarm))
        icon->SetAction([this](void*, EventArgs<>&) { ShowWatchTowerInformation(); });
    // Maps an alert trait to what the alarm does. Both rally traits play the attack alarm, and
    // `None` maps to `ReleaseAlert`, so `UpdateAlert` ends an alarm through the same lookup that
    // starts one. A trait without an entry leaves the alarm as it is.
    alertActions.clear();
    alertActions[Model::MarchAlertTrait::Attack] = [this] { PlayAlertOnAttack(); };
    alertActions[Model::MarchAlertTrait::RallyPreparation] = [this] { PlayAlertOnAttack(); };
    alertActions[Model::MarchAlertTrait::RallyIncoming] = [this] { PlayAlertOnAttack(); };
    alertActions[Model::MarchAlertTrait::Scout] = [this] { PlayAlertOnScout(); };
    alertActions[Model::MarchAlertTrait::Reinforcement] = [this] { PlayAlertOnSupport(); };
    alertActions[Model::MarchAlertTrait::War] = [this] { PlayAlertOnNormal(); };
    alertActions[Model::MarchAlertTrait::None] = [this] { ReleaseAlert(); };
    currentAlertTrait = Model::MarchAlertTrait::None;
    // The alarm starts hidden, and `UpdateAlert` then shows it if marches are already under way.
    // That call has to come last: it needs `groupAlarm`, the count label and the filled table.
    alarm->gameObject()->SetActive(false);
    UpdateAlert();
}

void UIBaseHUD::BindLeftGroup() {
    Motor::Transform* left = FindChild("Group_Left", transform());
    if (left == nullptr) return;
    if (Motor::Transform* city = FindChild("Group_City", left)) cityGroups["left"] = city->gameObject();
    if (Motor::Transform* world = FindChild("Group_World", left)) worldGroups["left"] = world->gameObject();

    // The divine-power shortcut.
    if (Motor::Transform* lordSkill = FindChild("Group_Common/Group_LordSkill", left)) {
        if (Motor::Transform* bar = FindChild("Skill_Bar", lordSkill)) {
            divinePowerSkillShortcut = bar->gameObject()->GetOrAddComponent<DivinePowerSkillShortcut>();
            divinePowerSkillShortcut->ClickedSkillButton.Add([this](void* sender, EventArgs<int32_t>& args) {
                DivinePowerSkillShortcut_ClickedSkillButton(sender, args);
            });
        }
        if (Motor::Transform* slot = FindChild("Num_Slot", lordSkill)) {
            divinePowerTableNumPanel = slot->gameObject();
            // The number label sits outside the skill bar's node, so it is handed to the bar,
            // which could not find it among its own children.
            if (DivinePowerSkillShortcut* bar = divinePowerSkillShortcut.Get())
                bar->SetTableNumLabel(FindLabel("Num", slot));
        }
        if (Motor::Transform* count = FindChild("Num_Count", lordSkill)) {
            usableDivinePower = count->gameObject();
            usableDivinePowerText = FindLabel("Text", count);
            count->gameObject()->SetActive(true);
            SetUsableDivinePowerTextNum();
        }
        if (Button* icon = FindButton("Icon", lordSkill))
            icon->SetAction([this](void*, EventArgs<>&) {
                // The toggle writes the flag that the next line reads, so the bar is refreshed
                // when it opens and not when it closes.
                SetActiveDivinePowerSkillShortcut(!divinePowerSkillShortcutActivated);
                if (divinePowerSkillShortcutActivated)
                    if (DivinePowerSkillShortcut* bar = divinePowerSkillShortcut.Get()) bar->Refresh();
            });
        // Starts closed, which also brings the flag, the bar and the number panel to one state
        // whatever the prefab had.
        SetActiveDivinePowerSkillShortcut(false);
    }
    if (Motor::Transform* animRoot = FindChild("LordSkill_Ani", transform())) {
        divinePowerAnimRoot = animRoot;
        animRoot->gameObject()->SetActive(true);
    }
    // Starts with an empty pool: animations are made on first use by `GetDivinePowerFx` and kept
    // under the root found above.
    divinePowerAnimPool.clear();
    divinePowerUsedFxRoot = FindChild("LordSkill_EffectText", transform());

    // The chapter quest.
    if (Motor::Transform* chapter = FindChild("Group_Common/Group_ChapterQuest", left)) {
        chapterQuestGroup = chapter->gameObject();
        chapter->gameObject()->SetActive(true);
        if (Button* icon = FindButton("Icon", chapter))
            icon->SetAction([this](void*, EventArgs<>&) { OnClickChapterQuestDetail(); });
        chapterQuestProgress = FindLabel("Num_Count/Text", chapter);
        chapterQuestAlert = ObjectOf(FindChild("Alert", chapter));
        chapterQuestEffect = ObjectOf(FindChild("Effect", chapter));
    }
}

// Both displays are polled once a frame, so no code has to announce a finished cooldown or quest
// step. Work added to either method is paid for in each frame.
void UIBaseHUD::LateUpdate() {
    SetUsableDivinePowerTextNum();
    CheckChapter();
}

// Chat is followed while the HUD is enabled. The mail subscription is made in `Awake` instead, so
// the mail badge stays current even while the HUD is disabled.
void UIBaseHUD::OnEnable() {
    UICanvasObject::OnEnable();
    if (Controller::GameController* hub = Controller::RunningGame()) {
        Motor::Ref<UIBaseHUD> self(this);
        auto& chat = hub->Chat();
        activeSubscriptions +=
            chat.OnReceivePublicMessageHandler.Subscribe([self](const std::shared_ptr<ChatMessage>& m) {
                if (self) self->OnReceivedPublicMessage(m);
            });
        // Alliance messages go to `OnReceivedWorldMessage`, which handles the Alliance channel
        // despite its name; the World channel belongs to `OnReceivedPublicMessage`.
        activeSubscriptions +=
            chat.OnReceiveAllianceMessageHandler.Subscribe([self](const std::shared_ptr<ChatMessage>& m) {
                if (self) self->OnReceivedWorldMessage(m);
            });
        activeSubscriptions +=
            chat.OnReceivePrivateMessageHandler.Subscribe([self](const std::shared_ptr<ChatMessage>& m) {
                if (self) self->OnReceivedPrivateMessage(m);
            });
    }
    // The flag keeps one registration per trigger even if this runs twice without an `OnDisable`
    // between. A second one would repeat the hero scan for the same event.
    if (!heroTriggersAdded) {
        for (TriggerType trigger : {TriggerType::HeroCaptured, TriggerType::HeroReleased,
                                    TriggerType::HeroReturned, TriggerType::HeroExecuted})
            TriggerManager::AddTrigger(trigger,
                                       TriggerManager::Action::Bind(this, &UIBaseHUD::OnHeroTrigger));
        heroTriggersAdded = true;
    }
}

void UIBaseHUD::OnDisable() {
    activeSubscriptions.Clear();
    if (heroTriggersAdded) {
        // The triggers and the bound method have to match those in `OnEnable`. A trigger added to
        // one list alone would stay registered, or be removed without having been added.
        for (TriggerType trigger : {TriggerType::HeroCaptured, TriggerType::HeroReleased,
                                    TriggerType::HeroReturned, TriggerType::HeroExecuted})
            TriggerManager::RemoveTrigger(trigger,
                                          TriggerManager::Action::Bind(this, &UIBaseHUD::OnHeroTrigger));
        heroTriggersAdded = false;
    }
    UICanvasObject::OnDisable();
}

// Ends what may still call back: the subscriptions, the scheduled bail check and the delayed
// divine power message. The base class comes last, after the HUD's own state is released.
void UIBaseHUD::Destroy() {
    mailSubscription = Subscription();
    activeSubscriptions.Clear();
    // Key 0 stands for no scheduled task.
    if (checkJailIconSchedulerTaskKey != 0) {
        if (Controller::GameController* hub = Controller::RunningGame())
            hub->TaskScheduler().Remove(checkJailIconSchedulerTaskKey);
        checkJailIconSchedulerTaskKey = 0;
    }
    if (cancelDivinePowerUsedFxAction) {
        // Moved out and cleared before the call, so the member is already empty if cancelling
        // leads back into this object.
        auto cancel = std::move(cancelDivinePowerUsedFxAction);
        cancelDivinePowerUsedFxAction = nullptr;
        cancel();
    }
    UICanvasObject::Destroy();
}

// The trigger's arguments are ignored: the check reads the whole hero list anew, so it makes no
// difference which hero changed or in what order events arrive.
void UIBaseHUD::OnHeroTrigger(const std::vector<std::any>&) {
    CheckBailIconActive();
}

// ---- click operations ----

void UIBaseHUD::ClickInventoryButton(void* sender, EventArgs<>& args) {
    // Calling an empty `std::function` throws `std::bad_function_call`, so this handler and those
    // below test theirs first; a tap without a receiver does nothing.
    if (onClickInventory) onClickInventory(sender, args);
}
void UIBaseHUD::ClickMoveToWorldButton(void* sender, EventArgs<>& args) {
    if (onClickMoveToWorld) onClickMoveToWorld(sender, args);
}
void UIBaseHUD::ClickMailBoxButton(void* sender, EventArgs<>& args) {
    if (onClickMailBox) onClickMailBox(sender, args);
}
void UIBaseHUD::ClickAlliance(void* sender, EventArgs<>& args) {
    // Reached from the alliance button and from both parts of the join notice.
    if (onClickAlliance) onClickAlliance(sender, args);
}
void UIBaseHUD::ClickQuest(void* sender, EventArgs<>& args) {
    if (onClickQuest) onClickQuest(sender, args);
}
void UIBaseHUD::ClickStartChatting(void* sender, EventArgs<>& args) {
    // Also called by `OnChangedChatChannel`, when the newly chosen channel had new messages.
    if (onClickStartChatting) onClickStartChatting(sender, args);
}
void UIBaseHUD::ClickVIP(void* sender, EventArgs<>& args) {
    if (onClickVip) onClickVip(sender, args);
}
void UIBaseHUD::ClickRanking(void* sender, EventArgs<>& args) {
    if (onClickRanking) onClickRanking(sender, args);
}

// ---- resources, gold, badges, VIP ----

Motor::Rect UIBaseHUD::DrawnArea(Motor::Button& button) {
    const float width = static_cast<float>(Motor::Screen::width());
    const float height = static_cast<float>(Motor::Screen::height());
    // Begins with the button's own rectangle, so the result covers at least that. The cast relies
    // on the caller: `ButtonAreas` tests the transform's type before it calls.
    Motor::Rect area =
        Motor::RectTransformUtility::WorldRect(*static_cast<Motor::RectTransform*>(button.transform()));
    for (Motor::Graphic* part : button.GetComponentsInChildren<Motor::Graphic>()) {
        // Parts that are disabled or nearly transparent (alpha below 0.05) draw nothing a player
        // would notice, so they must not enlarge the area.
        if (!part->isActiveAndEnabled() || part->color.a < 0.05f || part->rectTransform() == nullptr)
            continue;
        // An empty text still has a rectangle, though it draws no letters.
        if (auto* text = dynamic_cast<Motor::Text*>(part); text != nullptr && text->text().empty()) continue;
        const Motor::Rect r = Motor::RectTransformUtility::WorldRect(*part->rectTransform());
        // Leaves out empty rectangles and parts at least half the screen in both directions. On a
        // 1920 by 1080 screen a part of 1000 by 600 is skipped, while one of 1000 by 80 counts.
        // One full-screen part would otherwise make the button's area the whole screen.
        if (r.width <= 0 || r.height <= 0 || (r.width >= width * 0.5f && r.height >= height * 0.5f)) continue;
        // Grows the area to the union of both rectangles: x from 10 to 50 joined with a part from
        // 40 to 70 gives 10 to 70.
        area = Motor::Rect::MinMaxRect(std::min(area.xMin(), r.xMin()), std::min(area.yMin(), r.yMin()),
                                       std::max(area.xMax(), r.xMax()), std::max(area.yMax(), r.yMax()));
    }
    return area;
}

std::vector<Motor::Rect> UIBaseHUD::ButtonAreas() const {
    std::vector<Motor::Rect> areas;
    for (Motor::Button* button : GetComponentsInChildren<Motor::Button>())
        if (dynamic_cast<Motor::RectTransform*>(button->transform()) != nullptr &&
            button->isActiveAndEnabled())
            areas.push_back(DrawnArea(*button));
    return areas;
}

// Bands that are missing, inactive or without a `RectTransform` are left out, so the result can
// hold fewer than three areas and a position in it does not tell which band it is.
std::vector<Motor::Rect> UIBaseHUD::BandAreas() const {
    std::vector<Motor::Rect> areas;
    for (const char* path :
         {"Group_Top", "Group_Bottom/Group_Common/Group_Menu", "Group_Bottom/Group_Common/Group_Chatting"})
        if (auto* band = dynamic_cast<Motor::RectTransform*>(transform()->Find(path));
            band != nullptr && band->gameObject()->activeInHierarchy())
            areas.push_back(Motor::RectTransformUtility::WorldRect(*band));
    return areas;
}

// Gold and the inventory badge are refreshed along with the bar, so a caller needs this one call
// after the player's goods change.
void UIBaseHUD::UpdateResource() {
    if (UIHUDResourceBar* bar = resourceBar.Get()) bar->UpdateResource();
    UpdateCash();
    RefreshInventory();
}

// Compares the gold with the amount last shown. Going from 500 to 600 replays the deposit effect,
// from 600 to 450 reports a spend, and an equal amount just rewrites the text.
void UIBaseHUD::UpdateCash() {
    UIResourceButton* button = cashButton.Get();
    Model::User* user = CurrentUser();
    if (button == nullptr || user == nullptr) return;
    const int32_t gold = user->Inventory().Gold();
    if (gold > prevCash) {
        ReplayEffect(depositCashEffect.Get());
    } else if (gold < prevCash) {
        VxAds::Instance().trackingEvent("PREMIUM CURRENCY SPEND");
    }
    // Stored after the comparison; stored earlier, neither branch could be taken.
    prevCash = gold;
    button->SetText(UITextExtension::AsCommaString(gold));
}

void UIBaseHUD::UpdateFood(int64_t amount) {
    if (UIHUDResourceBar* bar = resourceBar.Get()) bar->UpdateFood(amount);
}
void UIBaseHUD::UpdateWood(int64_t amount) {
    if (UIHUDResourceBar* bar = resourceBar.Get()) bar->UpdateWood(amount);
}
void UIBaseHUD::UpdateIron(int64_t amount) {
    if (UIHUDResourceBar* bar = resourceBar.Get()) bar->UpdateIron(amount);
}
void UIBaseHUD::UpdateMana(int64_t amount) {
    if (UIHUDResourceBar* bar = resourceBar.Get()) bar->UpdateMana(amount);
}

// A count of 0 or less hides the badge. `textOnlyWhenShown` decides whether the text is still
// written then: mail passes true and keeps its last number in the hidden badge, the others pass
// false and write the 0 as well.
void UIBaseHUD::SetBadge(Label* badge, int32_t count, bool textOnlyWhenShown) {
    if (badge == nullptr) return;
    if (!textOnlyWhenShown || count > 0) badge->SetLabel(UITextExtension::AsNoticeCount(count));
    if (Motor::GameObject* node = BadgeOf(badge)) node->SetActive(count > 0);
}

void UIBaseHUD::RefreshInventory() {
    Controller::GameController* hub = Controller::RunningGame();
    // Without a logged-in user the badge keeps its last state, and the item controller is not
    // asked.
    if (hub == nullptr || hub->CurrentUser() == nullptr) return;
    SetBadge(inventoryCount.Get(), hub->Item().GetNewItemsCount(), false);
}

void UIBaseHUD::RefreshMail() {
    Controller::GameController* hub = Controller::RunningGame();
    if (hub == nullptr) return;
    SetBadge(mailCount.Get(), hub->Mail().GetUnreadCounts(), true);
}

void UIBaseHUD::RefreshAlliance(int32_t count) {
    SetBadge(allianceCount.Get(), count, false);
}

void UIBaseHUD::RefreshQuest(int32_t count) {
    SetBadge(questCount.Get(), count, false);
}

void UIBaseHUD::UpdatedVIP() {
    Model::User* user = CurrentUser();
    if (user == nullptr) return;
    const int32_t level = user->Vip().Level();
    const bool active = user->Vip().IsActive();
    // Both labels get the level, including the one on the hidden panel, so a change between active
    // and inactive shows the right number at once. After that one panel is on and the other off.
    if (Label* text = vipActiveText.Get()) text->SetLabel(std::to_string(level));
    if (Label* text = vipDeactiveText.Get()) text->SetLabel(std::to_string(level));
    if (Motor::GameObject* panel = vipActivatePanel.Get()) panel->SetActive(active);
    if (Motor::GameObject* panel = vipDeactivatePanel.Get()) panel->SetActive(!active);
}

// ---- profile ----

void UIBaseHUD::UpdateUserProfile() {
    // Each step looks up the profile and the user for itself, so these calls do not depend on one
    // another. The full refresh also covers resources, gold and the inventory badge through
    // `UpdateResource`.
    UpdateActingPoint();
    UpdateUserLevel();
    UpdateExperiencePoint();
    UpdateSkillPoint();
    UpdateBattlePoint();
    UpdateResource();
    UpdateThumbnail();
    UIUserProfile* profile = userProfile.Get();
    Model::User* user = CurrentUser();
    if (profile != nullptr && user != nullptr) profile->ActiveEquipmentTag(user->Equipment().HasWearable());
}

void UIBaseHUD::UpdateActingPoint() {
    UIUserProfile* profile = userProfile.Get();
    Model::User* user = CurrentUser();
    if (profile == nullptr || user == nullptr) return;
    // The limit shown is the one stamina recharges up to by itself. Items can fill it further, so
    // the first number may be above the second, as in 120 of 100.
    profile->SetActingPoint(user->General().CurrentStamina(),
                            Model::MagicValue::Get("magic.InitValue.MaxStamina"));
}

void UIBaseHUD::UpdateUserLevel() {
    UIUserProfile* profile = userProfile.Get();
    Model::User* user = CurrentUser();
    if (profile == nullptr || user == nullptr) return;
    profile->SetUserLevel(user->General().Level());
}

void UIBaseHUD::UpdateExperiencePoint() {
    UIUserProfile* profile = userProfile.Get();
    // The user check has to come before `PlayerFactor` is read, because its properties require a
    // logged-in player and throw without one.
    if (profile == nullptr || CurrentUser() == nullptr) return;
    const PlayerFactor lord;
    profile->SetExperiencePoint(lord.CurrentExp(), lord.CurrentMaxExp());
}

void UIBaseHUD::UpdateSkillPoint() {
    UIUserProfile* profile = userProfile.Get();
    Model::User* user = CurrentUser();
    if (profile == nullptr || user == nullptr) return;
    profile->SetDivinePowerPoint(user->DivinePower().RemainPoint());
}

void UIBaseHUD::UpdateBattlePoint() {
    // The battle power has its own widget, but it is updated here only when the profile is bound
    // too.
    if (userProfile.Get() == nullptr) return;
    if (UIHUDBattlePower* power = battelPower.Get()) power->UpdateBattlePower();
}

void UIBaseHUD::UpdateThumbnail() {
    UIUserProfile* profile = userProfile.Get();
    Model::User* user = CurrentUser();
    if (profile == nullptr || user == nullptr) return;
    profile->SetThumbnail(user->General().IconIndex());
}

// ---- package offer ----

void UIBaseHUD::SetPackage(std::optional<PackageFactor> factor) {
    // The offer is stored before any widget is looked up, so `UpdatePackage` and the tap handler
    // know it even if the button is missing. An empty optional clears the offer and hides the
    // button.
    packageFactor = std::move(factor);
    LabelButton* button = packageButton.Get();
    if (button != nullptr) button->gameObject()->SetActive(packageFactor.has_value());
    if (!packageFactor) return;
    // An offer without an icon name leaves the previous sprite in place.
    if (Image* icon = packageIcon.Get())
        if (!packageFactor->Icon.empty())
            icon->SetImage(AssetAssist::LoadCashShopSprite(packageFactor->Icon));
    if (button == nullptr) return;
    Model::User* user = CurrentUser();
    // The user's clock is preferred and the general one is the fallback when nobody is logged in.
    const DateTime now = user != nullptr ? user->Now() : TimeHelper::Now();
    const TimeSpan span = packageFactor->EndTime - now;
    // The limit itself counts as far ahead: an offer ending in exactly 3650 days has its countdown
    // hidden, one ending in 3 days shows it.
    if (Motor::Transform* countdown = FindChild("Text_Node", button->transform()))
        countdown->gameObject()->SetActive(span < TimeSpan::FromDays(static_cast<double>(NoCountdownDays)));
    // The countdown reads its time from the first frame it shows, not only from the scene's next update: a
    // HUD shown before that update would show an empty plate.
    if (span > TimeSpan()) button->SetText(UITextExtension::AsSimpleTime(span));
}

// The offer ends once its end time lies strictly before `now`; at the very moment it still shows
// zero time left. Ending it through `SetPackage` also clears the stored offer, so later updates
// return at the first line.
void UIBaseHUD::UpdatePackage(DateTime now) {
    if (!packageFactor) return;
    if (packageFactor->EndTime < now) {
        SetPackage(std::nullopt);
        return;
    }
    if (LabelButton* button = packageButton.Get())
        button->SetText(UITextExtension::AsSimpleTime(packageFactor->EndTime - now));
}

// ---- battle power and the slide animations ----

void UIBaseHUD::PlayIncleaseBattlePowerDirection(int32_t increase) {
    if (UIHUDBattlePower* power = battelPower.Get()) power->PlayIncleaseDirection(increase);
}

namespace {

// The clip is started before its length is read, because the length comes from the clip that is
// current after `Play`. Without an assist or a clip it is 0, so a caller that waits for the slide
// goes on at once.
float PlayClip(AnimationAssist* assist, std::string_view clip) {
    if (assist == nullptr) return 0.0f;
    assist->Play(clip);
    const AnimationAssist::Clip current = assist->GetCurrentAnimationClip();
    return current != nullptr ? current->length : 0.0f;
}

} // namespace

void UIBaseHUD::PlayHUDOut(float& duration) {
    duration = PlayClip(hudAnimatorAssist.Get(), "Hud_Out");
}

void UIBaseHUD::PlayHUDIn(float& duration) {
    duration = PlayClip(hudAnimatorAssist.Get(), "Hud_In");
}

// ---- march alarm ----

void UIBaseHUD::UpdateAlert() {
    // Count and trait are two separate readings: the label shows how many alerts are valid, while
    // a single trait picks the action. An update with an unchanged trait runs its action again.
    if (groupAlarm.Get() == nullptr) return;
    Controller::GameController* hub = Controller::RunningGame();
    if (hub == nullptr || hub->CurrentUser() == nullptr) return;
    SetAlertCount(hub->World().ValidAlertCount());
    currentAlertTrait = hub->World().GetAlertMaximum();
    auto action = alertActions.find(currentAlertTrait);
    if (action != alertActions.end() && action->second) action->second();
}

void UIBaseHUD::SetAlertCount(int32_t count) {
    // 99 is written as it is, 100 becomes "99+".
    if (Label* label = alertCount.Get()) label->SetLabel(count > 99 ? "99+" : std::to_string(count));
}

void UIBaseHUD::ShowWatchTowerInformation() {
    if (OpenWatchTowerPopup) OpenWatchTowerPopup();
}

// Shows the alarm group and starts the alert music. `SoundManager::Verify` is asked before
// `Instance`, so an alarm without a sound manager is silent but still visible.
bool UIBaseHUD::PlayAlert() {
    Motor::GameObject* group = groupAlarm.Get();
    if (group == nullptr) return false;
    if (!group->activeSelf()) group->SetActive(true);
    if (SoundManager::Verify()) SoundManager::Instance()->PlayBGM("BGM_Alert");
    return true;
}

// The group is shown before the triggers are set, so they reach an animator whose object is
// active. Triggers are set in the order given, the preparing one before the one for the alarm's
// kind.
void UIBaseHUD::PlayAlertTriggers(std::initializer_list<const char*> triggers) {
    AnimationAssist* assist = animator.Get();
    if (assist == nullptr) return;
    PlayAlert();
    for (const char* trigger : triggers)
        assist->SetTrigger(trigger);
}

void UIBaseHUD::PlayAlertOnAttack() {
    PlayAlertTriggers({"Ready", "Attack"});
}
void UIBaseHUD::PlayAlertOnScout() {
    PlayAlertTriggers({"Ready", "Scout"});
}
void UIBaseHUD::PlayAlertOnSupport() {
    // Support has a preparing trigger of its own, where attack and scout share "Ready".
    PlayAlertTriggers({"SupportReady", "Support"});
}
void UIBaseHUD::PlayAlertOnNormal() {
    PlayAlertTriggers({"Normal"});
}

// Hides the alarm and gives the music back to the scene. The scene is recognised by its type name,
// so a renamed scene class needs its text changed here; under any other name the current music
// plays on.
void UIBaseHUD::ReleaseAlert() {
    Motor::GameObject* group = groupAlarm.Get();
    if (group == nullptr) return;
    group->SetActive(false);
    Scene* scene = SceneManager::Instance()->CurrentScene();
    if (scene == nullptr || !SoundManager::Verify()) return;
    if (scene->Type.name == "CityScene")
        SoundManager::Instance()->PlayBGM("BGM_City");
    else if (scene->Type.name == "WorldMapScene")
        SoundManager::Instance()->PlayBGM("BGM_World");
}

// ---- throne and prison ----

void UIBaseHUD::SetThronePreparation() {
    if (UIHUDThroneAlarm* alarm = throneAlarm.Get()) alarm->gameObject()->SetActive(true);
}

void UIBaseHUD::SetStartWar() {
    // Throne management is withdrawn while the war runs; `SetThroneFinish` brings it back if the
    // player is then king.
    if (UIHUDThroneManager* manager = throneManager.Get()) manager->gameObject()->SetActive(false);
}

void UIBaseHUD::SetThroneFinish(bool released) {
    // With `released` true nothing changes: the alarm and the management button stay as they were.
    if (released) return;
    if (UIHUDThroneAlarm* alarm = throneAlarm.Get()) alarm->gameObject()->SetActive(false);
    Controller::GameController* hub = Controller::RunningGame();
    if (UIHUDThroneManager* manager = throneManager.Get())
        manager->gameObject()->SetActive(hub != nullptr && hub->WarOfThrone().CurrentUserIsKing());
}

// Shows the bail button while a hero is captured, and plans the next look for the moment the last
// of them becomes available. It runs at binding, on the four hero triggers and from its own
// scheduled task.
void UIBaseHUD::CheckBailIconActive() {
    Button* button = requestBailListButton.Get();
    Controller::GameController* hub = Controller::RunningGame();
    if (button == nullptr || hub == nullptr) return;
    // A pending check is removed first, so repeated triggers leave at most one task in the
    // scheduler.
    if (checkJailIconSchedulerTaskKey != 0) {
        hub->TaskScheduler().Remove(checkJailIconSchedulerTaskKey);
        checkJailIconSchedulerTaskKey = 0;
    }
    Model::User* user = hub->CurrentUser().get();
    bool any = false;
    DateTime latest;
    if (user != nullptr)
        for (const auto& [id, hero] : user->Hero().Heroes()) {
            if (hero == nullptr || hero->Status() != Model::HeroStatus::Captured) continue;
            // Keeps the latest time among the captured heroes: with 10:00 and 14:00 the next check
            // is planned for 14:00. `any` guards the first pass, when `latest` holds no real time
            // yet.
            latest = !any || hero->AvailableTime() > latest ? hero->AvailableTime() : latest;
            any = true;
        }
    button->gameObject()->SetActive(any);
    if (!any) return;
    // A time already past is not scheduled. Such a task would be due at once and plan itself again
    // for as long as the hero stays captured.
    if (latest > TimeHelper::Now()) {
        Motor::Ref<UIBaseHUD> self(this);
        checkJailIconSchedulerTaskKey = hub->TaskScheduler().Add(latest, [self] {
            if (!self) return;
            // This task has already run, so its key is forgotten before the new check, which would
            // otherwise try to remove it.
            self->checkJailIconSchedulerTaskKey = 0;
            self->CheckBailIconActive();
        });
    }
}

// ---- divine power ----

void UIBaseHUD::SetUsableDivinePowerTextNum() {
    // Both the number and the list are rebuilt from nothing on each call, so a skill that is
    // unequipped or cooling down drops out by itself.
    usableSkillNum = 0;
    divinePowerCheckList.clear();
    Motor::GameObject* badge = usableDivinePower.Get();
    Model::User* user = CurrentUser();
    if (user == nullptr) return;
    const auto& divine = user->DivinePower();
    for (const auto& [table, skills] : divine.EquippedSkills()) {
        if (skills == nullptr) continue;
        for (int32_t skill : *skills) {
            double remain = 0.0;
            // The call also fills `remain`, which is not needed for counting.
            if (divine.GetUseSkillStatus(skill, remain) !=
                Model::UserComponents::DivinePowerUseSkillState::Usable)
                continue;
            // A skill equipped in several tables counts once: with tables {5, 7} and {7}, all
            // usable, the badge shows 2 and not 3.
            if (std::find(divinePowerCheckList.begin(), divinePowerCheckList.end(), skill) !=
                divinePowerCheckList.end())
                continue;
            divinePowerCheckList.push_back(skill);
            ++usableSkillNum;
        }
    }
    if (badge == nullptr) return;
    badge->SetActive(usableSkillNum >= 1);
    // At zero the badge is hidden and its old text is left alone.
    if (usableSkillNum >= 1)
        if (Label* text = usableDivinePowerText.Get()) text->SetLabel(std::to_string(usableSkillNum));
}

// The one place that changes the flag, the bar and the table number together; setting one of them
// directly would let the toggle and the display disagree.
void UIBaseHUD::SetActiveDivinePowerSkillShortcut(bool open) {
    divinePowerSkillShortcutActivated = open;
    if (DivinePowerSkillShortcut* bar = divinePowerSkillShortcut.Get()) bar->gameObject()->SetActive(open);
    if (Motor::GameObject* panel = divinePowerTableNumPanel.Get()) panel->SetActive(open);
}

void UIBaseHUD::DivinePowerSkillShortcut_ClickedSkillButton(void*, EventArgs<int32_t>& args) {
    Model::User* user = CurrentUser();
    DivinePowerSkillShortcut* bar = divinePowerSkillShortcut.Get();
    if (user == nullptr || bar == nullptr) return;
    int32_t skillId = 0;
    // The event carries a slot, not a skill. The slot and the table the bar now shows give the
    // skill id, and a slot without a skill ends here.
    if (!user->DivinePower().TryGetEquippedSkillID(bar->TableIndex, args.Value(), skillId)) return;
    if (!OpenDivinePowerUsePopup) return;
    // The answer may come after the HUD is gone, hence the `Ref`; the skill id is copied, since
    // the event arguments do not outlive the tap.
    Motor::Ref<UIBaseHUD> self(this);
    OpenDivinePowerUsePopup(skillId,
                            [self, skillId](bool success, std::shared_ptr<const Model::Reward> reward) {
                                // Only a use the server accepted is celebrated.
                                if (self && success) self->PlayDivinePowerUsed(skillId, std::move(reward));
                            });
}

void UIBaseHUD::PlayDivinePowerUsed(int32_t skillId, std::shared_ptr<const Model::Reward> reward) {
    // Hides whatever animation is still showing, so that two uses in quick succession do not
    // overlap on screen.
    if (Motor::Transform* root = divinePowerAnimRoot.Get())
        for (int i = 0; i < root->childCount(); ++i)
            root->GetChild(i)->gameObject()->SetActive(false);
    if (DivinePowerAnimation* animation = GetDivinePowerFx(skillId)) {
        SetActiveDivinePowerSkillShortcut(false);
        animation->gameObject()->SetActive(true);
        // The wait refers to the animation and not to the HUD, so it tests whether that object
        // still exists before hiding it.
        Motor::Ref<DivinePowerAnimation> shown(animation);
        if (isActiveAndEnabled())
            MotorExtensions::WaitTime(this, animation->Duration, [shown] {
                if (shown) shown->gameObject()->SetActive(false);
            });
    }
    // A message still waiting from an earlier use is dropped, so the newest use is the one
    // announced.
    if (cancelDivinePowerUsedFxAction) {
        auto cancel = std::move(cancelDivinePowerUsedFxAction);
        cancelDivinePowerUsedFxAction = nullptr;
        cancel();
    }
    if (OnDivinePowerUsedFx && isActiveAndEnabled()) {
        Motor::Ref<UIBaseHUD> self(this);
        cancelDivinePowerUsedFxAction =
            MotorExtensions::WaitTime(this, divinePowerUsedFxDelayTime(), [self, skillId, reward] {
                if (!self) return;
                // Cleared first, so that neither `Destroy` nor the next use cancels a wait that is
                // already over.
                self->cancelDivinePowerUsedFxAction = nullptr;
                if (self->OnDivinePowerUsedFx)
                    self->OnDivinePowerUsedFx(skillId, self->divinePowerUsedFxRoot.Get(), reward);
            });
    }
}

// Returns the pooled animation of a skill or makes it. An entry whose object has been destroyed
// tests false and is made again; a failed attempt is not stored, so the next use tries once more.
DivinePowerAnimation* UIBaseHUD::GetDivinePowerFx(int32_t skillId) {
    if (!Model::DivinePower::ExistSkill(skillId)) return nullptr;
    auto pooled = divinePowerAnimPool.find(skillId);
    if (pooled != divinePowerAnimPool.end() && pooled->second) return pooled->second.Get();
    if (!MakeDivinePowerFx) return nullptr;
    DivinePowerAnimation* made = MakeDivinePowerFx(skillId, divinePowerAnimRoot.Get());
    if (made != nullptr) divinePowerAnimPool[skillId] = made;
    return made;
}

float UIBaseHUD::divinePowerUsedFxDelayTime() const {
    const int32_t delay = Model::MagicValue::Get("magic.InitValue.DivinePowerMessageDelay");
    // The division is done in whole numbers before the conversion, so a setting of 250 gives 2 and
    // one of 99 gives 0. Negative settings become 0.
    return static_cast<float>(std::max(0, delay / 100));
}

// ---- chapter quest ----

void UIBaseHUD::OnClickChapterQuestDetail() {
    ClickChapterQuestDetail(this, EventArgs<>::Empty);
}

void UIBaseHUD::CheckChapter() {
    Motor::GameObject* group = chapterQuestGroup.Get();
    Model::User* user = CurrentUser();
    if (group == nullptr || user == nullptr) return;
    const int32_t index = user->Quest().ChapterQuestIndex();
    // Chapter numbers run up to the size of the table: with 10 chapters, 10 is still shown and 11
    // means the last one is finished, which hides the group.
    if (index > static_cast<int32_t>(Model::ChapterQuest::All().size())) {
        group->SetActive(false);
        return;
    }
    const auto chapter = Model::ChapterQuest::Get(index);
    if (chapter == nullptr) return;
    const int32_t total = static_cast<int32_t>(chapter->Quest().size());
    int32_t completed = 0;
    // A quest counts once its progress reaches its value. With three quests at 5 of 5, 2 of 4 and
    // 1 of 1 the label reads "2/3", and the alert and effect stay off until it reads "3/3".
    for (const auto& quest : chapter->Quest())
        if (quest != nullptr && user->Quest().GetChapterSubProgress(quest->ID()) >= quest->Value())
            ++completed;
    if (Label* progress = chapterQuestProgress.Get())
        progress->SetTextFromStringFormat("{0}/{1}", {completed, total});
    const bool done = completed == total;
    if (Motor::GameObject* alert = chapterQuestAlert.Get()) alert->SetActive(done);
    if (Motor::GameObject* effect = chapterQuestEffect.Get()) effect->SetActive(done);
}

// ---- chat line ----

void UIBaseHUD::ShowChatLine(const std::string& text) {
    if (Label* label = chatMessage.Get()) label->SetLabel(text);
}

// The selector is moved first, because `RefreshLastMessageType` ignores a channel that is not the
// selected one.
void UIBaseHUD::BindChannelTrait(ChatChannelTrait channel) {
    if (UIHUDChatChannel* selector = chatChannels.Get()) selector->ForceUpdate(channel);
    RefreshLastMessageType(channel);
}

void UIBaseHUD::RefreshLastMessageType(ChatChannelTrait channel) {
    UIHUDChatChannel* selector = chatChannels.Get();
    if (selector == nullptr || channel != selector->SelectedChannel()) return;
    // A new serial makes name answers still on their way for the previous line out of date, so
    // they cannot write over this one.
    ++chatLineSerial;
    // Emptied before the search, so a channel without a permitted message does not go on showing
    // the text of another.
    ShowChatLine("");
    Controller::GameController* hub = Controller::RunningGame();
    Model::User* user = CurrentUser();
    if (hub == nullptr || user == nullptr) return;
    const auto blocked = user->Preference().BlockedUsers();
    auto allowed = [&blocked](const std::shared_ptr<ChatMessage>& m) {
        return m != nullptr && !blocked.ContainsKey(m->UserID());
    };
    std::shared_ptr<ChatMessage> found;
    if (channel == ChatChannelTrait::World || channel == ChatChannelTrait::Alliance) {
        const auto& list =
            channel == ChatChannelTrait::World ? hub->Chat().PublicMessage() : hub->Chat().AllianceMessage();
        // Searches from the end of the list, so the last message from a user who is not blocked is
        // taken.
        for (auto it = list.rbegin(); it != list.rend() && found == nullptr; ++it)
            if (allowed(*it)) found = *it;
    } else {
        // Private messages are spread over several conversations, so the send times are compared
        // across them all. Of two with the same time, the one visited later wins.
        for (const auto& [id, chats] : user->Community().ChatMessages()) {
            if (chats == nullptr) continue;
            for (const auto& m : *chats)
                if (allowed(m) && (found == nullptr || !(m->SendTime() < found->SendTime()))) found = m;
        }
    }
    if (found != nullptr) OnReceiveChatMessage(*found);
}

void UIBaseHUD::OnReceiveChatMessage(const ChatMessage& message) {
    Controller::GameController* hub = Controller::RunningGame();
    const std::string content = hub != nullptr ? hub->Chat().GetContent(message) : std::string();
    const auto& info = message.PlayerInfo();
    // A message without player information is shown under the name "System". It too raises the
    // serial, so a late alliance name cannot replace it.
    if (info == nullptr) {
        ++chatLineSerial;
        SetLastChatMessage("", "System", content);
        return;
    }
    const std::string userName = info->Name().value_or("");
    std::string shortName;
    // The number is taken before the name is requested, so the answer can be matched to this line.
    const std::uint64_t line = ++chatLineSerial;
    if (info->AllianceID() > 0 && RequestAllianceShortName) {
        Motor::Ref<UIBaseHUD> self(this);
        shortName = RequestAllianceShortName(info->AllianceID(),
                                             [self, line, userName, content](const std::string& name) {
                                                 if (self && self->chatLineSerial == line)
                                                     self->SetLastChatMessage(name, userName, content);
                                             });
    }
    SetLastChatMessage(shortName, userName, content);
}

void UIBaseHUD::SetRequestAllianceShortName(
    std::function<std::string(int32_t allianceId, std::function<void(const std::string&)> arrived)> request) {
    RequestAllianceShortName = std::move(request);
    // The line already on screen may lack its alliance tag, so it is drawn again now that names
    // can be requested.
    if (UIHUDChatChannel* selector = chatChannels.Get()) RefreshLastMessageType(selector->SelectedChannel());
}

void UIBaseHUD::SetLastChatMessage(const std::string& shortName, const std::string& userName,
                                   const std::string& content) {
    // Gives "[ABC]Name: hello" with an alliance tag and "Name: hello" without one, so no empty
    // brackets appear while a name is still unknown.
    const std::string prefix = shortName.empty() ? std::string() : "[" + shortName + "]";
    ShowChatLine(prefix + userName + ": " + Controller::ChatController::LimitLineContent(content));
}

void UIBaseHUD::OnChangedChatChannel(void* sender, EventArgs<bool>& hadNewMessages) {
    UIHUDChatChannel* selector = chatChannels.Get();
    if (selector == nullptr) return;
    const ChatChannelTrait channel = selector->SelectedChannel();
    // Any channel other than World and Alliance is announced as private chat, matching the search
    // in `RefreshLastMessageType`.
    const Model::ToastTrait toast = channel == ChatChannelTrait::World ? Model::ToastTrait::SelectWorldChat
                                    : channel == ChatChannelTrait::Alliance
                                        ? Model::ToastTrait::SelectAllianceChat
                                        : Model::ToastTrait::SelectPrivateChat;
    if (UIManager::Verify()) UIManager::Instance()->ShowToast(toast, "", "", 0);
    RefreshLastMessageType(channel);
    // Switching to a channel with unread messages opens the chat itself; otherwise the line below
    // is enough.
    if (hadNewMessages.Value()) ClickStartChatting(sender, EventArgs<>::Empty);
}

namespace {

// Common handling of the three message events. A message on the selected channel is marked as read
// and redraws the line; one on another channel stays new and just affects the tags.
void ReceivedOn(UIBaseHUD& hud, UIHUDChatChannel* selector, ChatChannelTrait channel,
                const std::shared_ptr<ChatMessage>& message) {
    if (selector == nullptr) return;
    if (selector->SelectedChannel() == channel) {
        // Has to happen before `RefreshNewTags`, which would otherwise still find the message
        // marked new on the channel being shown.
        if (message != nullptr) message->SetIsNew(false);
        // The line is drawn from the stored messages and not from the one received, so a blocked
        // sender does not appear in it.
        hud.RefreshLastMessageType(channel);
    }
    selector->RefreshNewTags();
}

} // namespace

void UIBaseHUD::OnReceivedPublicMessage(const std::shared_ptr<ChatMessage>& message) {
    ReceivedOn(*this, chatChannels.Get(), ChatChannelTrait::World, message);
}
void UIBaseHUD::OnReceivedWorldMessage(const std::shared_ptr<ChatMessage>& message) {
    ReceivedOn(*this, chatChannels.Get(), ChatChannelTrait::Alliance, message);
}
void UIBaseHUD::OnReceivedPrivateMessage(const std::shared_ptr<ChatMessage>& message) {
    ReceivedOn(*this, chatChannels.Get(), ChatChannelTrait::Private, message);
}

} // namespace Tarnwick::Skarvo::Client

/*
 * Puts live game data on the HUD's resource bar, chat channel selector and throne buttons.
 * Resource amounts change only when a caller pushes them or asks for a refresh from the current
 * user, while the throne widgets read the game controller every LateUpdate and remember the last
 * state they showed. A chat pick runs from Select through the chat controller to ForceUpdate,
 * which stores the choice and relights the tags, and ends with Changed. Awake has to run first,
 * because the other methods work on the nodes it binds and skip those it did not find.
 */
#include "hud/UIHUDWidgets.h"

#include "controllers/RunningGame.h"
#include "hud/UIBaseHUD.h"

#include <algorithm>

#include "app/assets/AssetAssist.h"
#include "controllers/AllianceController.h"
#include "controllers/ChatController.h"
#include "controllers/GameController.h"
#include "controllers/ThroneController.h"
#include "core/TimeHelper.h"
#include "core/scene/PrefsAssistor.h"
#include "data/TextKey.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/NodeLookup.h"
#include "engine/ui/Image.h"
#include "model/records/GameStates.h"
#include "model/user/User.h"
#include "model/user/UserCommunityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/world/Throne.h"
#include "ui/controls/Image.h"
#include "ui/effects/UIEffectLifetime.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

void UIResourceButton::Awake() {
    Button::Awake();
    amount = FindLabel("Text", transform());
    icon = FindChild("Icon", transform());
    // Only the buttons with a pulse carry the effect node.
    Motor::NodeLookup::Optional optional;
    // The effect starts switched off, so nothing pulses before the first PlayIconEffect.
    if (Motor::Transform* effect = FindChild("Icon_Effect", transform())) {
        iconEffect = effect->gameObject();
        effect->gameObject()->SetActive(false);
    }
}

void UIResourceButton::SetText(std::string_view text) {
    if (Label* label = amount.Get()) label->SetLabel(text);
}

// An empty optional means there is no label at all, which a caller can tell apart from a label
// with empty text.
std::optional<std::string> UIResourceButton::Text() const {
    if (Label* label = amount.Get()) return label->Text();
    return std::nullopt;
}

void UIResourceButton::PlayIconEffect() {
    ReplayEffect(iconEffect.Get());
}

void UIHUDResourceBar::Awake() {
    UIMonoObject::Awake();
    static constexpr const char* Names[4] = {"01_btn", "02_btn", "03_btn", "04_btn"};
    // The position in Names is the slot in `buttons`, and ButtonOf relies on that order. A missing
    // node leaves its slot empty, so ButtonOf returns null for it and Show skips it.
    for (int i = 0; i < 4; ++i)
        if (Motor::Transform* node = FindChild(Names[i], transform()))
            buttons[i] = node->gameObject()->GetOrAddComponent<UIResourceButton>();
}

void UIHUDResourceBar::UpdateResource() {
    Model::User* user = UIBaseHUD::CurrentUser();
    // Without a user the bar is left as it is: the old amounts stay and no button is hidden.
    if (user == nullptr) return;
    const auto& inventory = user->Inventory();
    UpdateResource(const_cast<Model::UserComponents::UserInventoryComponent&>(inventory).Resource(),
                   inventory.CanGather(Model::PlantationTrait::Iron),
                   inventory.CanGather(Model::PlantationTrait::Mana));
}

// All four amounts are written even when iron or mana is about to be hidden, so a button that
// appears later already carries its current amount.
void UIHUDResourceBar::UpdateResource(const Model::Resource& resource, bool ironShown, bool manaShown) {
    Show(Model::ResourceType::Food, resource.Food());
    Show(Model::ResourceType::Wood, resource.Wood());
    Show(Model::ResourceType::Iron, resource.Iron());
    Show(Model::ResourceType::Mana, resource.Mana());
    if (UIResourceButton* iron = ButtonOf(Model::ResourceType::Iron))
        iron->gameObject()->SetActive(ironShown);
    if (UIResourceButton* mana = ButtonOf(Model::ResourceType::Mana))
        mana->gameObject()->SetActive(manaShown);
}

UIResourceButton* UIHUDResourceBar::ButtonOf(Model::ResourceType type) const {
    // Resource types count from 1 and slots from 0: value 1 gives slot 0 ("01_btn") and value 4
    // gives slot 3 ("04_btn"). Values 0 and 5 give -1 and 4, which fail the range check and return
    // null.
    const int index = static_cast<int>(type) - 1;
    return index >= 0 && index < 4 ? buttons[index].Get() : nullptr;
}

void UIHUDResourceBar::Show(Model::ResourceType type, int64_t amount) {
    if (UIResourceButton* button = ButtonOf(type)) button->SetText(UITextExtension::AsOmittedString(amount));
}

namespace {
// These names are what ForceUpdate stores and Awake compares against, so both places must change
// together. Any other channel value is stored as "World".
const char* ChannelName(Model::Chatting::ChatChannelTrait channel) {
    switch (channel) {
    case Model::Chatting::ChatChannelTrait::Alliance:
        return "Alliance";
    case Model::Chatting::ChatChannelTrait::Private:
        return "Private";
    default:
        return "World";
    }
}
// Without a game controller the player counts as not joined, so the alliance channel cannot be
// picked.
bool AllianceJoined() {
    auto* hub = Controller::GameController::Instance();
    return hub != nullptr && hub->Alliance().Joined();
}
void ShowAllianceToast() {
    auto* hub = Controller::GameController::Instance();
    if (hub != nullptr && hub->Presenter().ShowToast)
        hub->Presenter().ShowToast(Model::ToastTrait::NoJoinAllianceChat, "", "", 0);
}
} // namespace

// The order matters: the icons and tints of the panel's entries must be read before the closing
// ForceUpdate, which copies the starting channel's pair onto the strip.
void UIHUDChatChannel::Awake() {
    Button::Awake();
    channelImage = gameObject()->GetComponent<Motor::Image>();
    representTag = FindChild("NewIcon", transform());
    selectPanel = FindChild("Group_Function", transform());
    if (Motor::Transform* bg = selectPanel.Get() ? FindChild("Bg_Chat", selectPanel.Get()) : nullptr) {
        for (int i = 0; i < 3; ++i) {
            // The loop index is also the channel's enum value: entry "Chat_01" is index 0 and
            // picks the channel of value 0. The nodes must therefore stay in the order of the
            // enum, which the sprite, tint and tag arrays share.
            Motor::Transform* entry = FindChild("Chat_0" + std::to_string(i + 1), bg);
            if (entry == nullptr) continue;
            if (auto* image = entry->gameObject()->GetComponent<Motor::Image>()) {
                chatChannelIconSprites[i] = image->sprite();
                chatChannelIconColours[i] = image->color;
                // Records that a real tint was read. Without this flag ForceUpdate would paint the
                // strip with the array's default white when an entry has no image.
                chatChannelIconRead[i] = true;
            }
            chatNewTags[i] = FindChild("NewIcon", entry);
            if (Button* pick = FindButton(entry)) {
                const auto channel = static_cast<ChannelTrait>(i);
                pick->SetAction([this, channel](void*, EventArgs<>&) { Select(channel); });
            }
        }
    }
    SetAction([this](void*, EventArgs<>&) { SetActiveSelectedPanel(!SelectedPanelShown()); });
    SetActiveSelectedPanel(false);
    ChannelTrait start = ChannelTrait::World;
    const std::string remembered = PrefsAssistor::Read(Prefs::LastHUDChannelTrait, "World");
    if (remembered == "Alliance") start = ChannelTrait::Alliance;
    if (remembered == "Private") start = ChannelTrait::Private;
    // A remembered alliance channel is no use after the player has left the alliance. The fallback
    // to World also replaces the stored preference, since ForceUpdate writes it again.
    if (start == ChannelTrait::Alliance && !AllianceJoined()) start = ChannelTrait::World;
    ForceUpdate(start);
}

// The channel indexes arrays of three, so its value must be 0 to 2. Messages are not marked as
// read here; that is left to Select.
void UIHUDChatChannel::ForceUpdate(ChannelTrait channel) {
    selected = channel;
    const int index = static_cast<int>(channel);
    const auto& icon = chatChannelIconSprites[index];
    if (channelImage != nullptr && icon) channelImage->SetSprite(icon);
    if (channelImage != nullptr && chatChannelIconRead[index]) {
        channelImage->color = chatChannelIconColours[index];
        // The colour is assigned directly to the image, so its vertices are marked dirty to have
        // the new tint drawn.
        channelImage->SetVerticesDirty();
    }
    PrefsAssistor::Write(Prefs::LastHUDChannelTrait, ChannelName(channel));
    PrefsAssistor::Save();
    RefreshNewTags();
}

// World and alliance messages come from the chat controller; any other channel is treated as
// private and searched partner by partner in the user's community data. One new message from one
// partner is enough. Null entries are skipped, and without a controller or user the answer is
// false.
bool UIHUDChatChannel::CheckNewTag(ChannelTrait channel) const {
    auto* hub = Controller::GameController::Instance();
    if (hub == nullptr) return false;
    const auto anyNew = [](const auto& list) {
        return std::any_of(list.begin(), list.end(), [](const auto& m) { return m && m->IsNew(); });
    };
    if (channel == ChannelTrait::World) return anyNew(hub->Chat().PublicMessage());
    if (channel == ChannelTrait::Alliance) return anyNew(hub->Chat().AllianceMessage());
    const auto& user = hub->CurrentUser();
    if (!user) return false;
    for (const auto& [partner, messages] : user->Community().ChatMessages())
        if (messages && anyNew(*messages)) return true;
    return false;
}

void UIHUDChatChannel::RefreshNewTags() {
    bool any = false;
    for (int i = 0; i < 3; ++i) {
        // Every channel is checked even after one is lit, because each has its own tag to switch
        // on or off.
        const bool lit = CheckNewTag(static_cast<ChannelTrait>(i));
        any = any || lit;
        if (Motor::Transform* tag = chatNewTags[i].Get()) tag->gameObject()->SetActive(lit);
    }
    if (Motor::Transform* tag = representTag.Get()) tag->gameObject()->SetActive(any);
}

// Picking the channel already selected only closes the panel: nothing is marked as read and
// Changed is not raised. A refused alliance pick returns early, so this method neither changes the
// selection nor closes the panel.
void UIHUDChatChannel::Select(ChannelTrait channel) {
    if (channel == ChannelTrait::Alliance && !AllianceJoined()) {
        ShowAllianceToast();
        return;
    }
    if (channel != selected) {
        // Taken before ReadAllMessage, because the event reports the state before the pick.
        // ForceUpdate follows the read so that the tags are refreshed from its result, and Changed
        // comes after it so that handlers already see the new SelectedChannel.
        const bool hadNew = CheckNewTag(channel);
        if (auto* hub = Controller::GameController::Instance()) hub->Chat().ReadAllMessage(channel);
        ForceUpdate(channel);
        EventArgs<bool> args(hadNew);
        Changed(this, args);
    }
    SetActiveSelectedPanel(false);
}

// Each call also resets the watcher in Update, so every opening again lets one Update pass before
// a release can close the panel.
void UIHUDChatChannel::SetActiveSelectedPanel(bool shown) {
    if (Motor::Transform* panel = selectPanel.Get()) panel->gameObject()->SetActive(shown);
    watching = shown;
    openingTouchDone = false;
}

bool UIHUDChatChannel::SelectedPanelShown() const {
    const Motor::Transform* panel = selectPanel.Get();
    return panel != nullptr && panel->gameObject()->activeSelf();
}

void UIHUDChatChannel::Update() {
    Button::Update();
    if (!watching) return;
    // The frame of the tap that opened the panel passes first; then the next release closes it (after the
    // panel's buttons had their click in the same frame).
    if (!openingTouchDone) {
        openingTouchDone = true;
        return;
    }
    // The mouse counts only when there are no touches. With touches, only the phase Ended closes
    // the panel; a cancelled touch leaves it open.
    bool released = Motor::Input::touchCount() == 0 ? Motor::Input::GetMouseButtonUp(0) : false;
    for (const auto& touch : Motor::Input::touches)
        if (touch.phase == Motor::TouchPhase::Ended) released = true;
    if (released) SetActiveSelectedPanel(false);
}

// ---- throne ----

namespace {
void Write(Label* label, const std::string& text) {
    if (label != nullptr) label->SetLabel(text);
}
} // namespace

void UIHUDThroneAlarm::Awake() {
    Button::Awake();
    crownImage = FindImage("Icon_Node", transform());
    for (int i = 0; i < 2; ++i)
        if (Motor::Transform* fx = FindChild("Effect" + std::to_string(i + 1), transform())) {
            crownFxs[i] = fx->gameObject();
            // Both effects start off to match the initial state None, since LateUpdate switches
            // them only when the state changes.
            fx->gameObject()->SetActive(false);
        }
    statusLabel = FindLabel("Text_Status", transform());
    capturedAllianceNameLabel = FindLabel("Text_Alliance", transform());
    eventTimeLabel = FindLabel("Text_Time", transform());
}

// Texts and crown are refreshed every frame, the effects only on a change of state. Without a
// throne or in state None the texts keep their last values, but the code below still runs and
// switches the effects off.
void UIHUDThroneAlarm::LateUpdate() {
    using State = Model::World::ThroneStateTrait;
    Controller::GameController* game = Controller::RunningGame();
    if (game == nullptr) return;
    auto& war = game->WarOfThrone();
    const auto throne = war.Throne();
    const State state = war.GetStateTrait();
    // Hidden first in every frame, so only the branch that shows a captor has to switch it on and
    // no other state has to clear it.
    if (Label* captured = capturedAllianceNameLabel.Get()) captured->gameObject()->SetActive(false);
    if (throne && state != State::None) {
        const DateTime now = TimeHelper::Now();
        const char* crown = "Crown_Hud_03";
        std::string status;
        // The end of the phase is read only in a war phase: before the war the record holds no
        // update time to count from.
        DateTime until;
        switch (state) {
        case State::Preparation:
            crown = "Crown_Hud_01";
            status = Localization::Translator::Get("$$남은 시간");
            // Each state counts down to its own moment: a start at 12:00 seen at 11:45 leaves 15
            // minutes.
            until = throne->StartTime();
            break;
        case State::Phase1:
            crown = "Crown_Hud_02";
            status = TextKey::Get("HolyWar_CatchCrown");
            until = throne->EndTime();
            break;
        case State::CarryingFlag:
            status = Localization::Translator::Get("$$이동 중");
            until = throne->UpdateTime();
            break;
        // Takes Phase2 and any state not named above. A captor with short name "ABC" shows as
        // "[ABC]", and a missing name as "[]".
        default:
            status = TextKey::Get("HolyWar_CrownDefense");
            until = throne->EndTime();
            if (Label* captured = capturedAllianceNameLabel.Get()) {
                captured->gameObject()->SetActive(true);
                captured->SetLabel("[" + throne->CapturedAllianceShortName().value_or(std::string()) + "]");
            }
            break;
        }
        if (Image* image = crownImage.Get()) image->SetImage(AssetAssist::LoadIcon(crown));
        Write(statusLabel.Get(), status);
        Write(eventTimeLabel.Get(), UITextExtension::AsSimpleTime(until - now));
    }
    if (state == currentState) return;
    currentState = state;
    const bool first = state == State::Phase1;
    // CarryingFlag and Phase2 share the second effect, so it stays on when the war moves between
    // them. Any state outside these and Phase1 turns both effects off.
    const bool second = state == State::CarryingFlag || state == State::Phase2;
    if (Motor::GameObject* fx = crownFxs[0].Get()) fx->SetActive(first);
    if (Motor::GameObject* fx = crownFxs[1].Get()) fx->SetActive(second);
}

void UIHUDThroneManager::Awake() {
    Button::Awake();
    iconImage = FindImage("Icon_Node", transform());
}

void UIHUDThroneManager::LateUpdate() {
    Controller::GameController* game = Controller::RunningGame();
    const auto& states = game != nullptr ? game->GameStates() : nullptr;
    if (!states) return;
    const bool king = states->KingGender();
    // `bound` tells "nothing shown yet" from "queen shown". Without it a queen on the first pass
    // would equal the initial false of `shownKing`, and her icon would never be loaded.
    if (bound && king == shownKing) return;
    bound = true;
    shownKing = king;
    if (Image* image = iconImage.Get())
        image->SetImage(AssetAssist::LoadThroneTitleSprite(king ? "Icon_256_King" : "Icon_256_Queen"));
}

} // namespace Tarnwick::Skarvo::Client

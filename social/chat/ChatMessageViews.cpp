/*
 * Fills one reusable chat row from a ChattingFactor. ChatListItem::OnEnter hides what the row
 * showed before, maps the line's trait to a holder child and hands the factor to the view there; a
 * bubble then also receives the row's one player picture through SetPlayerIcon. Views look up
 * their children once, from Awake or the first SetupChatting, and are refilled for each line.
 * Translation state stays in the factor, so a late answer is stored there and touches a view only
 * if that view still shows the same factor. The row takes its height last, after the view has set
 * its own.
 */
#include "social/chat/ChatMessageViews.h"

#include <any>

#include "app/assets/AssetAssist.h"
#include "app/scenes/SceneHelper.h"
#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "core/StringFormat.h"
#include "data/TextKey.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "hud/widgets/UIPlayerInfoPopup.h"
#include "model/user/User.h"
#include "net/connection/Routes.h"
#include "social/chat/ChatText.h"
#include "social/chat/UIHypertext.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UIHelper.h"
#include "ui/effects/UIPrefabInstantiator.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

using Model::Chatting::ChatMessageTrait;

namespace {

// Both keys reach TranslatedText through the Translator: this one while the request runs, the next
// one when the result holds no string.
constexpr std::string_view TranslatingKey = "$$<번역중입니다...>";
constexpr std::string_view TranslateFailedKey = "$$<번역에 실패하였습니다>";

// The time from a line's sending to the player's model clock, as the rows write it.
std::string ElapsedText(const Model::Chatting::ChatMessage& message) {
    const auto* game = Controller::GameController::Instance();
    const auto& user = game != nullptr ? game->CurrentUser() : nullptr;
    if (!user) return {};
    TimeSpan elapsed = user->Now() - message.SendTime();
    // A line stamped ahead of the player's clock would give a negative span: sent at 12:00:03 and
    // read at 12:00:00 makes -3 seconds, shown as zero.
    if (elapsed < TimeSpan::Zero) elapsed = TimeSpan::Zero;
    return UITextExtension::AsTimeText(elapsed);
}

// The text of a line with a text key: the client's own text, its arguments the sender's (cut, shown as
// typed).
std::string TextKeyText(const Model::Chatting::ChatMessage& message) {
    std::vector<FormatArg> args;
    for (const std::string& argument : message.ArgumentList())
        args.emplace_back(ChatText::ForDisplay(argument));
    // Dereferences TextKey unchecked, so a caller must first make sure that the line has one.
    return ::TextKey::Get(*message.TextKey(), std::span<const FormatArg>(args.data(), args.size()));
}

float PreferredHeightOf(Motor::GameObject* object) {
    auto* layout = object != nullptr ? object->GetComponent<Motor::LayoutElement>() : nullptr;
    return layout != nullptr ? layout->preferredHeight : 0.0f;
}
void SetPreferredHeight(Motor::GameObject* object, float height) {
    if (object == nullptr) return;
    object->GetOrAddComponent<Motor::LayoutElement>()->preferredHeight = height;
}

} // namespace

// ---- ChattingFactor ----

std::string ChattingFactor::Text() const {
    if (!ChattingMessage) return {};
    switch (ChattingMessage->Trait()) {
    case ChatMessageTrait::Message:
        // Until the answer arrives TranslatedText holds the waiting text, so the switched line is
        // not blank.
        if (ShowingTranslated) return TranslatedText;
        return ChatText::ForDisplay(ChattingMessage->Message().value_or(""));
    case ChatMessageTrait::WorldTargetSharing: {
        // The coordinate becomes one argument first: X 12 and Y 34 give "(12, 34)", which the
        // keyed text receives as a whole.
        const auto c = ChattingMessage->TargetCoordinate();
        return ::TextKey::Get("ChatTextShareCoord",
                              {FormatArg(StringFormat::Format("({0}, {1})", {c.X, c.Y}))});
    }
    default:
        // MessageWithTextKey lines end here too; UIChatMessage::SetupChatting takes their text
        // from TextKeyText instead.
        return {};
    }
}

// ---- coordinate links ----

void HyperLinkCoordinate(UIHypertext& label, const std::function<void(Model::World::Coordinate)>& move) {
    // Searches the label's current plain text, so the line must be set on the label before this
    // runs.
    const auto matches = UITextExtension::ExtractCoordinate(label.PlainText());
    if (!matches) return;
    for (const std::string& match : *matches) {
        // Splits at the first comma: "120, 45" gives x 120 and y 45, as std::stoi skips the space
        // before the second number.
        const auto comma = match.find(',');
        if (comma == std::string::npos) continue;
        int32_t x = 0, y = 0;
        try {
            x = std::stoi(match.substr(0, comma));
            y = std::stoi(match.substr(comma + 1));
        } catch (const std::exception&) {
            // std::stoi throws for text that is no number and for values beyond int; only this
            // match goes without a link, and the loop carries on.
            continue;
        }
        // x and y are copied because the action runs long after the loop. An empty move falls back
        // to the scene helper, which UIChatSystem relies on by passing nullptr.
        label.SetClickableText(match, Motor::Color(0, 0, 1, 1), [move, x, y](const std::string&) {
            if (move)
                move(Model::World::Coordinate(x, y));
            else
                SceneHelper::Content::MoveToWorldWithCoordinate(Model::World::Coordinate(x, y));
        });
    }
}

// ---- UIChatBase ----

Motor::Color UIChatBase::BubbleColor(MessageTarget target) {
    const int index = static_cast<int>(target);
    // None (-1) and Max (3) lie outside the table and get opaque white, while User (0) reads
    // "#DBCBAEFF".
    return UITextExtension::ParseHtmlColor(index >= 0 && index < 3 ? MessageBoxColor[index] : "#FFFFFFFF");
}

Controller::GameController& UIChatBase::Game() const {
    return *Controller::GameController::Instance();
}

void UIChatBase::Awake() {
    UIMonoObject::Awake();
    Bind();
}

void UIChatBase::Bind() {
    // Awake and SetupChatting both call this; the flag lets whichever comes first do the lookups
    // and makes the other return.
    if (bound) return;
    bound = true;
    tail = FindImage("Tale", transform());
    leftPlayerParent = FindChild("Group_Player_Left", transform());
    rightPlayerParent = FindChild("Group_Player_Right", transform());
    if (Motor::Transform* box = FindChild("Box", transform())) {
        nameLayout = box->gameObject()->GetComponent<Motor::VerticalLayoutGroup>();
        if (Motor::Transform* id = FindChild("Player_Id", box)) {
            level = FindLabel("Lv", id);
            allianceName = FindLabel("Guild", id);
            userName = FindLabel("Id", id);
        }
        if (Motor::Transform* bubble = FindChild("Group_Bubble/Bubble_Bg", box)) {
            messageBG = FindImage(bubble);
            elapsedTime = FindLabel("Time_Text", bubble);
        }
    }
}

void UIChatBase::SetupChatting(const ChattingFactorPtr& factor) {
    // Covers a view that is filled before its Awake has run. The call is virtual, so UIChatMessage
    // binds its text box as well.
    Bind();
    gameObject()->SetActive(true);
    Factor = factor;
    // Assigned even when null, so that SetPlayerIcon and the derived SetupChatting can test it and
    // stop instead of working on the previous line.
    ChattingMessage = factor ? factor->ChattingMessage : nullptr;
    if (!ChattingMessage) return;
    // A sender without player info still overwrites what the reused view showed: alliance id 0,
    // "Lv.0" and an empty name.
    const auto& info = ChattingMessage->PlayerInfo();
    UI::UIHelper::ApplyAllianceShortNameToLabel(info ? info->AllianceID() : 0, allianceName, "", "");
    if (level != nullptr) level->SetLabel("Lv." + std::to_string(info ? info->CastleLevel() : 0));
    if (userName != nullptr) userName->SetLabel(ChatText::ForDisplay(info ? info->Name().value_or("") : ""));
    if (elapsedTime != nullptr) elapsedTime->SetLabel(ElapsedText(*ChattingMessage));
}

void UIChatBase::SetPlayerIcon(UIPlayerAppearance* picture) {
    // Needs SetupChatting to have run for the same line, since it reads the message and factor
    // stored there.
    if (!ChattingMessage) return;
    const auto& user = Game().CurrentUser();
    const bool mine = user && ChattingMessage->UserID() == user->ID();
    const Motor::Color color = BubbleColor(mine ? MessageTarget::Me : MessageTarget::User);
    if (tail != nullptr) {
        // One tail image serves both sides: an x scale of -1 mirrors it, and its anchored x is 28
        // for the player's own line and -838 for others.
        tail->transform()->SetLocalScale(Motor::Vector3(mine ? 1.0f : -1.0f, 1.0f, 1.0f));
        if (auto* rect = tail->RectTransform())
            rect->SetAnchoredPosition(Motor::Vector2(mine ? 28.0f : -838.0f, -50.0f));
        tail->SetColor(color);
    }
    if (messageBG != nullptr) messageBG->SetColor(color);
    // Both parents are switched on each call, because the reused view may have shown the other
    // side before.
    Motor::Transform* shownParent = mine ? rightPlayerParent.Get() : leftPlayerParent.Get();
    Motor::Transform* hiddenParent = mine ? leftPlayerParent.Get() : rightPlayerParent.Get();
    if (shownParent != nullptr) shownParent->gameObject()->SetActive(true);
    if (hiddenParent != nullptr) hiddenParent->gameObject()->SetActive(false);
    if (picture == nullptr) return;
    if (shownParent != nullptr) picture->transform()->SetParent(shownParent, false);
    const auto& info = ChattingMessage->PlayerInfo();
    picture->SetPlayerIcon(info ? info->IconIndex() : 0, ChattingMessage->Vip());
    // The action holds the factor and not this view, so a tap reports the sender of the line for
    // which the picture was set.
    const ChattingFactorPtr factor = Factor;
    picture->OnClickPlayerIcon = [factor] {
        if (factor && factor->ChattingMessage && factor->OnClickPlayerIcon)
            factor->OnClickPlayerIcon(factor->ChattingMessage->UserID(),
                                      factor->ChattingMessage->PlayerInfo());
    };
}

// ---- UIChatMessage ----

void UIChatMessage::Bind() {
    // This test must come before the base call: UIChatBase::Bind sets the flag, and testing it
    // afterwards would leave the text box unbound.
    if (bound) return;
    UIChatBase::Bind();
    if (Motor::Transform* group = FindChild("Group_Text", transform())) {
        Motor::Transform* holder = group;
        // Group_Text may carry the Text itself or have it in a child; UIHypertext goes on the
        // object with the Text, or on the group if none is found.
        if (holder->gameObject()->GetComponent<Motor::Text>() == nullptr)
            if (auto* found = holder->gameObject()->GetComponentInChildren<Motor::Text>(true))
                holder = found->transform();
        textBox = holder->gameObject()->GetOrAddComponent<UIHypertext>();
        if (Motor::Text* text = textBox->TextComponent()) {
            // Taken before the first SetText, which changes the color and measures each later text
            // against this height.
            originalColor = text->color;
            defaultTextHeight = text->preferredHeight();
        }
    }
    translateButton = FindButton("Translate_Btn", transform());
    if (translateButton != nullptr)
        translateButton->SetAction([this](void*, EventArgs<>&) { OnClickTranslateButton(); });
    // SetText writes the same LayoutElement, so the starting height is saved here; otherwise each
    // line would build on the height of the one before.
    defaultElementHeight = PreferredHeightOf(gameObject());
}

void UIChatMessage::SetupChatting(const ChattingFactorPtr& factor) {
    UIChatBase::SetupChatting(factor);
    if (!ChattingMessage) return;
    // Text built from a key needs no translation, so its button is hidden. The button is set both
    // ways because the view is reused.
    const bool keyed = ChattingMessage->TextKey().has_value();
    if (translateButton != nullptr) translateButton->gameObject()->SetActive(!keyed);
    SetText(keyed ? TextKeyText(*ChattingMessage) : factor->Text());
}

void UIChatMessage::SetText(const std::string& value) {
    UIHypertext* label = textBox.Get();
    if (label == nullptr) return;
    label->SetText(value);
    // Written on each call, as the view may still have the translated color from the previous
    // line.
    if (Motor::Text* text = label->TextComponent())
        text->color = Factor && Factor->ShowingTranslated ? TranslatedColor : originalColor;
    const ChattingFactorPtr factor = Factor;
    HyperLinkCoordinate(*label, [factor](Model::World::Coordinate c) {
        (void)factor;
        SceneHelper::Content::MoveToWorldWithCoordinate(c);
    });
    // The element changes by as much as the text does: with a starting text of 30, a starting
    // element of 100 and a new text of 90, the height is 90 - 30 + 100 = 160. This must follow
    // SetText on the label, or the old text would be measured.
    if (Motor::Text* text = label->TextComponent())
        SetPreferredHeight(gameObject(), text->preferredHeight() - defaultTextHeight + defaultElementHeight);
}

void UIChatMessage::OnClickTranslateButton() {
    const ChattingFactorPtr factor = Factor;
    if (!factor || !factor->ChattingMessage ||
        factor->ChattingMessage->Trait() != ChatMessageTrait::Message || factor->ChattingMessage->TextKey())
        return;
    // The flag stays set in the factor, so later taps only switch between the two texts and a line
    // is requested at most once.
    if (!factor->TranslationRequested) {
        factor->TranslationRequested = true;
        factor->TranslatedText = Localization::Translator::Get(TranslatingKey);
        // ShowingTranslated is still false on the first tap, so Text() gives the sender's text and
        // not the waiting text stored just above. The flip below must stay after this line.
        const std::string original = factor->Text();
        auto request = Controller::Wire::Request(Game().Net(), Routes::Chat::Translate, original);
        // The view can be gone when the answer comes, so the callback tests a Ref to it; the
        // captured factor stays alive to receive the text.
        Motor::Ref<UIChatMessage> self(this);
        static_cast<const std::shared_ptr<Model::Net::NetRequest>&>(request)->AddComplete(
            [self, factor](Model::Net::NetRequest&, const std::any& result) {
                // The pointer form of any_cast gives null instead of throwing when the result
                // holds no string, which selects the failure text.
                const std::string* text = std::any_cast<std::string>(&result);
                // The server's translation is untrusted text as well.
                factor->TranslatedText = text != nullptr ? ChatText::ForDisplay(*text)
                                                         : Localization::Translator::Get(TranslateFailedKey);
                // The row may show another line by now, or the reader may have switched back to
                // the original; then the text is only stored, and Text() returns it when the
                // translation is shown again.
                if (self && self->Factor == factor && factor->ShowingTranslated)
                    self->SetText(factor->TranslatedText);
            });
    }
    // The first tap flips as well, which puts the waiting text on screen at once.
    factor->ShowingTranslated = !factor->ShowingTranslated;
    SetText(factor->Text());
}

// ---- UIChatSystem ----

void UIChatSystem::Awake() {
    UIMonoObject::Awake();
    Bind();
}

void UIChatSystem::Bind() {
    if (bound) return;
    bound = true;
    if (Motor::Transform* text = FindChild("Text", transform()))
        contentLabel = text->gameObject()->GetOrAddComponent<UIHypertext>();
    elapsedTime = FindLabel("Time_Text", transform());
}

void UIChatSystem::SetupChatting(const ChattingFactorPtr& factor) {
    Bind();
    gameObject()->SetActive(true);
    if (!factor || !factor->ChattingMessage) return;
    const auto& message = *factor->ChattingMessage;
    if (UIHypertext* label = contentLabel.Get()) {
        // A system line without a text key is shown as empty text; its raw message is not used.
        label->SetText(message.TextKey() ? TextKeyText(message) : std::string());
        HyperLinkCoordinate(*label, nullptr);
    }
    if (elapsedTime != nullptr) elapsedTime->SetLabel(ElapsedText(message));
}

// ---- ChatListItem ----

const char* ChatListItem::HolderOf(ChatMessageTrait trait) {
    // Each name returned here must also be in the list in Initialize, which fills chattingItems;
    // OnEnter leaves the row empty for a name it can't find there.
    switch (trait) {
    case ChatMessageTrait::SystemMessage:
        return "Chat_System_Item_Link";
    case ChatMessageTrait::CastleLevel:
    case ChatMessageTrait::WorldTargetSharing:
    case ChatMessageTrait::Message:
    // A line with a text key reads as a text line.
    case ChatMessageTrait::MessageWithTextKey:
        return "Chat_Normal_Item_Link";
    case ChatMessageTrait::ItemCraft:
    case ChatMessageTrait::ItemReinforce:
        return "Chat_Equip_Item_Link";
    case ChatMessageTrait::MiniGameResult:
        return "Chat_CardGame_Item_Link";
    case ChatMessageTrait::HeroAcquired:
    case ChatMessageTrait::HeroRankUp:
        return "Chat_Hero_Item_Link";
    case ChatMessageTrait::Scout:
        return "Chat_Recon_Item_Link";
    case ChatMessageTrait::BattleAlliance:
    case ChatMessageTrait::BattleAll:
        return "Chat_Battle_Item_Link";
    default:
        return nullptr;
    }
}

void ChatListItem::Initialize() {
    if (initialized) return;
    initialized = true;
    for (const char* name :
         {"Chat_System_Item_Link", "Chat_Normal_Item_Link", "Chat_Equip_Item_Link", "Chat_CardGame_Item_Link",
          "Chat_Hero_Item_Link", "Chat_Recon_Item_Link", "Chat_Battle_Item_Link"})
        if (Motor::Transform* holder = FindChild(name, transform())) chattingItems[name] = holder;
    // One picture is made per row and moved between its views; it starts hidden.
    if (Motor::Transform* made = AssetAssist::Instantiate(PlayerPath, transform())) {
        player = made->gameObject()->GetOrAddComponent<UIPlayerAppearance>();
        made->gameObject()->SetActive(false);
    }
}

namespace {
// The object that carries a holder's view: its loaded template when it is a holder of one, else itself.
Motor::GameObject* ViewObjectOf(Motor::Transform* holder) {
    if (auto* instantiator = holder->gameObject()->GetComponent<UIPrefabInstantiator>())
        if (Motor::GameObject* instance = instantiator->Instance()) return instance;
    return holder->gameObject();
}
} // namespace

void ChatListItem::OnEnter(const ChattingFactorPtr& factor) {
    Initialize();
    if (UIPlayerAppearance* picture = player.Get()) {
        // Takes the picture back to the row before the holders are switched off, since under the
        // old view's parent it would be hidden together with that view.
        picture->transform()->SetParent(transform(), false);
        picture->gameObject()->SetActive(false);
    }
    for (auto& [name, holder] : chattingItems)
        if (Motor::Transform* h = holder.Get()) h->gameObject()->SetActive(false);
    // Reset ahead of the early returns, so ShownView is null for a line that has no view.
    shown.Reset();
    if (!factor || !factor->ChattingMessage) return;
    const ChatMessageTrait trait = factor->ChattingMessage->Trait();
    const char* name = HolderOf(trait);
    if (name == nullptr) return;
    auto it = chattingItems.find(name);
    if (it == chattingItems.end() || it->second.Get() == nullptr) return;
    Motor::Transform* holder = it->second.Get();
    holder->gameObject()->SetActive(true);
    Motor::GameObject* view = ViewObjectOf(holder);
    if (trait == ChatMessageTrait::SystemMessage) {
        view->GetOrAddComponent<UIChatSystem>()->SetupChatting(factor);
    } else {
        // The view component stays on its object, so MakeChatView is needed only when none is
        // there yet. If it returns null, the holder is visible but not filled.
        UIChatBase* bubble = view->GetComponent<UIChatBase>();
        if (bubble == nullptr) bubble = MakeChatView(name, *view);
        if (bubble != nullptr) {
            bubble->SetupChatting(factor);
            bubble->SetPlayerIcon(player.Get());
        }
    }
    shown = view;
    // Must come after SetupChatting, because UIChatMessage sets its height while taking its text
    // and the row copies that value.
    SetPreferredHeight(gameObject(),
                       PreferredHeightOf(view != holder->gameObject() ? view : holder->gameObject()));
}

} // namespace Tarnwick::Skarvo::Client

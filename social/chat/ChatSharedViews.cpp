#include "social/chat/ChatSharedViews.h"

#include <string>

#include "app/scenes/SceneHelper.h"
#include "controllers/ChatController.h"
#include "controllers/GameController.h"
#include "core/StringFormat.h"
#include "data/HeroFamily.h"
#include "data/TextKey.h"
#include "engine/GameObject.h"
#include "model/records/Mail.h"
#include "model/records/ScoutReport.h"
#include "social/chat/ChatText.h"
#include "social/chat/UIHypertext.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

using MiniGame::FiveCardDraw::Card;
using Model::Chatting::ChatMessageTrait;

UIChatBase* MakeChatView(std::string_view holder, Motor::GameObject& view) {
    if (holder == "Chat_Normal_Item_Link") return view.GetOrAddComponent<UIChatMessage>();
    if (holder == "Chat_Battle_Item_Link") return view.GetOrAddComponent<UIChatBattle>();
    if (holder == "Chat_Recon_Item_Link") return view.GetOrAddComponent<UIChatScout>();
    if (holder == "Chat_Hero_Item_Link") return view.GetOrAddComponent<UIChatHeroShare>();
    if (holder == "Chat_Equip_Item_Link") return view.GetOrAddComponent<UIChatEquipItem>();
    if (holder == "Chat_CardGame_Item_Link") return view.GetOrAddComponent<UIChatMiniGameResult>();
    return nullptr;
}

namespace {
Motor::Transform* BubbleOf(Motor::Transform* view) {
    return view->Find("Box/Group_Bubble/Bubble_Bg");
}
} // namespace

// ---- report views ----

void UIChatCommon::Bind() {
    if (bound) return;
    UIChatBase::Bind();
    if (Motor::Transform* group = FindChild("Group_Text", transform())) {
        descName = FindLabel("Text_01", group);
        description = FindLabel("Text_02", group);
    }
}

void UIChatCommon::SetupChatting(const ChattingFactorPtr& factor) {
    UIChatBase::SetupChatting(factor);
    if (!ChattingMessage) return;
    if (descName != nullptr)
        descName->SetLabel(
            ChatText::ForDisplay(Controller::ChatController::GetMessageName(*ChattingMessage)));
    if (description != nullptr) description->SetLabel(Game().Chat().GetContent(*ChattingMessage));
}

void UIChatBattle::Bind() {
    if (bound) return;
    UIChatCommon::Bind();
    if (Motor::Transform* bubble = BubbleOf(transform())) openBattleReport = FindButton("Group_Item", bubble);
    if (openBattleReport != nullptr)
        openBattleReport->SetAction([this](void*, EventArgs<>&) {
            if (Factor && ChattingMessage && Factor->OnClickMailOpen)
                Factor->OnClickMailOpen(ChattingMessage->Mail());
        });
}

void UIChatBattle::SetupChatting(const ChattingFactorPtr& factor) {
    UIChatCommon::SetupChatting(factor);
}

void UIChatScout::Bind() {
    if (bound) return;
    UIChatCommon::Bind();
    if (Motor::Transform* bubble = BubbleOf(transform())) {
        openScoutReportButton = FindButton("Group_Item", bubble);
        if (Motor::Transform* where =
                FindChild("Group_Item/Text_Item/Group_Search/Icon/Text_Location", bubble))
            coordinateHypertext = where->gameObject()->GetOrAddComponent<UIHypertext>();
    }
    if (openScoutReportButton != nullptr)
        openScoutReportButton->SetAction([this](void*, EventArgs<>&) {
            if (Factor && ChattingMessage && Factor->OnClickMailOpen)
                Factor->OnClickMailOpen(ChattingMessage->Mail());
        });
}

void UIChatScout::SetupChatting(const ChattingFactorPtr& factor) {
    UIChatCommon::SetupChatting(factor);
    if (!ChattingMessage || !ChattingMessage->Mail() || !ChattingMessage->Mail()->ScoutReport()) return;
    const Model::World::Coordinate at = ChattingMessage->Mail()->ScoutReport()->Coordinate();
    if (UIHypertext* label = coordinateHypertext.Get()) {
        const std::string text = StringFormat::Format("{0},{1}", {at.X, at.Y});
        label->SetText(text);
        label->SetClickableText(text, Motor::Color(0, 0, 1, 1), [this, at](const std::string&) {
            coordinate = at;
            SceneHelper::Content::MoveToWorldWithCoordinate(at);
        });
    }
}

// ---- hero ----

void UIChatHeroShare::Bind() {
    if (bound) return;
    UIChatBase::Bind();
    if (Motor::Transform* item = FindChild("Group_Item", transform())) {
        heroNameLabel = FindLabel("Hero_Name", item);
        if (Motor::Transform* stars = FindChild("Group_Star", item))
            for (int k = 0; k < 5; ++k)
                rankStars[static_cast<std::size_t>(k)] = FindImage("Star" + std::to_string(k + 1), stars);
    }
    if (Motor::Transform* group = FindChild("Group_Text", transform())) {
        titleHeroNameLabel = FindLabel("Text_01", group);
        subTitleLabel = FindLabel("Text_02", group);
    }
}

void UIChatHeroShare::SetRank(int32_t rank) {
    for (int k = 1; k <= 5; ++k)
        if (Image* star = rankStars[static_cast<std::size_t>(k - 1)])
            star->gameObject()->SetActive(rank >= k);
}

void UIChatHeroShare::SetupChatting(const ChattingFactorPtr& factor) {
    UIChatBase::SetupChatting(factor);
    if (!ChattingMessage || !ChattingMessage->HeroAppearance()) return;
    const auto& hero = *ChattingMessage->HeroAppearance();
    const auto family = Model::HeroFamily::Get(hero.FamilyID());
    const std::string name = family ? family->Name() : std::string();
    if (heroNameLabel != nullptr) heroNameLabel->SetLabel(name);
    if (titleHeroNameLabel != nullptr) titleHeroNameLabel->SetLabel(name);
    // The sub-title reads as the line's content does (hero and sender, or hero and new rank).
    if (subTitleLabel != nullptr) subTitleLabel->SetLabel(Game().Chat().GetContent(*ChattingMessage));
    SetRank(hero.Rank());
}

// ---- equipment ----

void UIChatEquipItem::Bind() {
    if (bound) return;
    UIChatBase::Bind();
    if (Motor::Transform* bubble = BubbleOf(transform())) {
        itemNameLabel = FindLabel("Group_Text/Text_01", bubble);
        descriptionLabel = FindLabel("Group_Text/Text_02", bubble);
    }
}

void UIChatEquipItem::SetupChatting(const ChattingFactorPtr& factor) {
    UIChatBase::SetupChatting(factor);
    if (!ChattingMessage) return;
    if (descriptionLabel != nullptr)
        descriptionLabel->SetLabel(::TextKey::Get(ChattingMessage->Trait() == ChatMessageTrait::ItemCraft
                                                      ? "ChatTextMakeEquipment"
                                                      : "ChatTextUpgradeEquipment"));
    if (itemNameLabel != nullptr)
        itemNameLabel->SetLabel(ChattingMessage->EquipmentItem() ? ChattingMessage->EquipmentItem()->Name()
                                                                 : "");
}

// ---- card game ----

namespace {
std::string RankText(Card::RankTrait rank) {
    switch (rank) {
    case Card::RankTrait::Ace:
        return "A";
    case Card::RankTrait::Jack:
        return "J";
    case Card::RankTrait::Queen:
        return "Q";
    case Card::RankTrait::King:
        return "K";
    default:
        return std::to_string(static_cast<int>(rank));
    }
}
} // namespace

void UIChatMiniGameResult::CardBinder::Find() {
    if (found) return;
    found = true;
    Motor::Transform* front = FindChild("Card_Front", transform());
    if (front == nullptr) front = transform();
    suitImage = FindImage("Icon", front);
    rankLabel = FindLabel("TextUp", front);
    rankLabel2 = FindLabel("TextDown", front);
    effect = FindChild("Effect", front);
}

void UIChatMiniGameResult::CardBinder::Bind(const Card& card) {
    Find();
    if (rankLabel != nullptr) rankLabel->SetLabel(RankText(card.Rank()));
    if (rankLabel2 != nullptr) rankLabel2->SetLabel(RankText(card.Rank()));
}

void UIChatMiniGameResult::CardBinder::SetActiveEffect(bool shown) {
    Find();
    if (Motor::Transform* e = effect.Get()) e->gameObject()->SetActive(shown);
}

bool UIChatMiniGameResult::CardBinder::EffectShown() const {
    const Motor::Transform* e = effect.Get();
    return e != nullptr && e->gameObject()->activeSelf();
}

void UIChatMiniGameResult::Bind() {
    if (bound) return;
    UIChatBase::Bind();
    if (Motor::Transform* bubble = BubbleOf(transform())) {
        titleLabel = FindLabel("Group_Text/Text", bubble);
        rewardCountLabel = FindLabel("Group_Item/Reward_ItemText/Num_Text1_2", bubble);
        if (Motor::Transform* cards = FindChild("Group_Item/Group_Card", bubble))
            for (int k = 0; k < 5; ++k)
                if (Motor::Transform* holder = FindChild("Card" + std::to_string(k + 1) + "_link", cards))
                    cardBinder[static_cast<std::size_t>(k)] =
                        holder->gameObject()->GetOrAddComponent<CardBinder>();
    }
}

void UIChatMiniGameResult::BindCards(const Model::UserComponents::MiniGameDealResponse::CardArray& cards,
                                     Model::HandRankTrait hand) {
    std::array<int, 5> ranks{};
    for (std::size_t i = 0; i < 5; ++i)
        // A missing card takes a rank no card has, so it pairs with nothing.
        ranks[i] = i < cards.size() ? static_cast<int>(cards[i].Rank()) : -1 - static_cast<int>(i);
    const std::array<bool, 5> lit = ChatText::HighlightedCards(ranks, hand);
    for (std::size_t i = 0; i < 5; ++i) {
        CardBinder* binder = cardBinder[i];
        if (binder == nullptr) continue;
        if (i < cards.size()) binder->Bind(cards[i]);
        binder->SetActiveEffect(lit[i]);
    }
}

void UIChatMiniGameResult::SetupChatting(const ChattingFactorPtr& factor) {
    UIChatBase::SetupChatting(factor);
    if (!ChattingMessage || !ChattingMessage->MiniGameResult() ||
        !ChattingMessage->MiniGameResult()->DealResult())
        return;
    const auto& result = *ChattingMessage->MiniGameResult();
    const auto& cards = *result.DealResult();
    const auto& rankHand = Game().Chat().RankHand;
    const std::optional<Model::HandRankTrait> hand = rankHand ? rankHand(cards) : std::nullopt;
    if (titleLabel != nullptr)
        titleLabel->SetLabel(
            hand ? ::TextKey::Get("CardGameChatNotification", {FormatArg(Model::ToString(*hand))}) : "");
    if (rewardCountLabel != nullptr)
        rewardCountLabel->SetLabel(
            UITextExtension::AsCommaString(static_cast<int32_t>(result.GainedReward().second)));
    BindCards(cards, hand.value_or(Model::HandRankTrait::NoPair));
}

} // namespace Tarnwick::Skarvo::Client

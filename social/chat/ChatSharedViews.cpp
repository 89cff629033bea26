/*
 * Fills the chat bubbles for shared battle and scout reports, heroes, equipment and card game
 * results. MakeChatView turns a holder name into a view component, the view's Bind looks up its
 * widgets, and SetupChatting writes one message into them, so Bind has to come before the fields
 * are used. Each SetupChatting calls its parent first and then tests ChattingMessage and the
 * payload it needs. The battle view passes its two sides to UIPlayerLeastInfo panels, which find
 * their own widgets on first use. A widget that was not found stays null and is skipped.
 */
#include "social/chat/ChatSharedViews.h"

#include <string>

#include "app/assets/AssetAssist.h"
#include "app/scenes/SceneHelper.h"
#include "controllers/ChatController.h"
#include "controllers/GameController.h"
#include "core/LogAssist.h"
#include "core/StringFormat.h"
#include "data/AllianceBuilding.h"
#include "data/HeroFamily.h"
#include "data/Item.h"
#include "data/Modifier.h"
#include "data/Monster.h"
#include "data/TextKey.h"
#include "data/TileFamily.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "hud/ContentIcons.h"
#include "hud/UIUserProfile.h"
#include "hud/widgets/AllianceFlagPreset.h"
#include "hud/widgets/CardExtensions.h"
#include "hud/widgets/CommonIcon.h"
#include "model/records/BattleReport.h"
#include "model/records/BattleUser.h"
#include "model/records/BattleUserGroup.h"
#include "model/records/Mail.h"
#include "model/records/ScoutReport.h"
#include "model/user/EquipmentItem.h"
#include "social/chat/ChatText.h"
#include "social/chat/UIHypertext.h"
#include "social/reports/BattleReportInformation.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UIHelper.h"
#include "ui/effects/UIPrefabInstantiator.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

using MiniGame::FiveCardDraw::Card;
using Model::Chatting::ChatMessageTrait;

// The match is exact, so "Chat_Hero_Item" without "_Link" gives null, and the caller has to test
// the result. Because the component is fetched before one is added, asking again for the same
// object and name does not stack a second view on it.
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
// Needs a view that is not null. The result can be null when the prefab has no such path, and the
// Bind methods test it.
Motor::Transform* BubbleOf(Motor::Transform* view) {
    return view->Find("Box/Group_Bubble/Bubble_Bg");
}

// The object a holder stands for: the instance its placeholder made, or the holder itself.
Motor::GameObject* HeldObject(Motor::Transform* holder) {
    // Lets callers pass the result of a lookup straight in without testing it first.
    if (holder == nullptr) return nullptr;
    // A placeholder that has made no instance yet falls through to the holder itself. Callers that
    // keep the result therefore keep the holder, even if an instance appears later.
    if (auto* placeholder = holder->gameObject()->GetComponent<UIPrefabInstantiator>())
        if (Motor::GameObject* instance = placeholder->Instance()) return instance;
    return holder->gameObject();
}

void ShowObject(Motor::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

// A null object or a missing child is ignored, so one call serves prefabs with and without that
// part.
void ShowChild(Motor::GameObject* object, std::string_view name, bool shown) {
    if (object == nullptr) return;
    if (Motor::Transform* child = object->transform()->Find(name)) child->gameObject()->SetActive(shown);
}

// "{0},{1}" as one link to the map.
void SetCoordinateLink(UIHypertext* label, Model::World::Coordinate at, std::function<void()> tapped = {}) {
    // X 12 and Y 340 give the text "12,340". The same string is passed as the clickable part, so
    // the whole label is the link.
    if (label == nullptr) return;
    const std::string text = StringFormat::Format("{0},{1}", {at.X, at.Y});
    label->SetText(text);
    // The coordinate and the callback are captured by copy because the tap comes long after this
    // call has returned. The callback runs before the move, so its owner has recorded the tap by
    // the time the scene changes, and it is tested because the default argument is an empty
    // function.
    label->SetClickableText(text, Motor::Color(0, 0, 1, 1), [at, tapped](const std::string&) {
        if (tapped) tapped();
        SceneHelper::Content::MoveToWorldWithCoordinate(at);
    });
}
} // namespace

// ---- side panel ----

void UIPlayerLeastInfo::Find() {
    // Every setter calls this first, so a panel can be filled right after it is added to an
    // object.
    if (found) return;
    // Set before the lookups, so they run once even when some of them fail. A child added to the
    // panel afterwards is not picked up.
    found = true;
    userNameLabel = FindLabel("LV_Name", transform());
    if (Motor::Transform* content = FindChild("Group_Content", transform())) {
        lostPowerLabel = FindLabel("Battle_Text/Battle_Num", content);
        if (Motor::Transform* where = FindChild("Group_Search/Icon/Text_Location", content))
            coordinateLabel = where->gameObject()->GetOrAddComponent<UIHypertext>();
        // The object is resolved once and then cached, so it should be the one that stays on
        // screen. The setters show and hide it as a whole.
        if (Motor::GameObject* profile = HeldObject(FindChild("Player_Item", content))) {
            profile->GetOrAddComponent<UserProfileImage>();
            userProfile = profile;
        }
    }
    // The flag may sit directly under the panel or inside Group_Content; the second place is tried
    // only when the first has none.
    Motor::Transform* flag = FindChild("Alliance_Flag_Link", transform());
    if (flag == nullptr) flag = FindChild("Group_Content/Alliance_Flag_Link", transform());
    if (Motor::GameObject* emblem = HeldObject(flag))
        flagPreset = emblem->GetOrAddComponent<UIAllianceFlagPreset>();
}

// Shows a player. Panels are reused, so each of the three subject setters sets the visibility of
// both picture and flag; otherwise a panel that last showed a building would keep its flag beside
// the player.
void UIPlayerLeastInfo::SetUser(const Model::Mails::BattleUser& user) {
    Find();
    // The level text ends in a space to part it from what follows: castle level 12 gives "Lv.12 ".
    // A user without a name is passed on as an empty name.
    UI::UIHelper::ApplyAllianceShortNameToLabel(user.AllianceID(), userNameLabel,
                                                StringFormat::Format("Lv.{0} ", {user.CastleLevel()}),
                                                ChatText::ForDisplay(user.Name().value_or("")));
    if (Motor::GameObject* profile = userProfile.Get()) {
        profile->SetActive(true);
        profile->GetOrAddComponent<UserProfileImage>()->Setup(user.IconIndex());
    }
    if (UIAllianceFlagPreset* flag = flagPreset.Get()) flag->gameObject()->SetActive(false);
    SetCoordinate(user.Coordinate());
    // The loss is negated for display, so a loss of 1500 is formatted from -1500, and a loss of 0
    // stays 0.
    if (lostPowerLabel != nullptr)
        lostPowerLabel->SetLabel(UITextExtension::AsCommaString(-user.LostPower()));
}

// Shows a monster in the player's place. The coordinate and the loss come from the caller, since
// they are not read from the monster row.
void UIPlayerLeastInfo::SetMonster(const Model::Monster& monster, Model::World::Coordinate coordinate,
                                   int32_t lostPower) {
    Find();
    if (userNameLabel != nullptr) userNameLabel->SetLabel(monster.Name());
    if (Motor::GameObject* profile = userProfile.Get()) {
        profile->SetActive(true);
        // The face image is replaced directly instead of going through UserProfileImage::Setup,
        // which SetUser calls with a player's icon index. The same sprite is used for every
        // monster.
        if (Motor::Transform* face = profile->transform()->Find("Photo_mask/Face_Img"))
            if (auto* image = face->gameObject()->GetComponent<Image>())
                image->SetImage(AssetAssist::LoadSprite(MonsterProfileSprite));
    }
    if (UIAllianceFlagPreset* flag = flagPreset.Get()) flag->gameObject()->SetActive(false);
    SetCoordinate(coordinate);
    if (lostPowerLabel != nullptr) lostPowerLabel->SetLabel(UITextExtension::AsCommaString(-lostPower));
}

// Shows an alliance building, with the flag in place of the profile picture.
void UIPlayerLeastInfo::SetAllianceBuilding(int32_t buildingID, int32_t allianceID,
                                            Model::World::Coordinate coordinate, int32_t flagShapeID,
                                            int32_t flagColorID, int32_t flagMarkID) {
    Find();
    const auto building = Model::AllianceBuilding::Get(buildingID);
    UI::UIHelper::ApplyAllianceShortNameToLabel(allianceID, userNameLabel,
                                                "Lv." + std::to_string(building ? building->Level() : 0),
                                                building ? building->Name() : std::string("???"));
    ShowObject(userProfile.Get(), false);
    if (UIAllianceFlagPreset* flag = flagPreset.Get()) {
        flag->Bind(flagShapeID, flagColorID, flagMarkID);
        flag->gameObject()->SetActive(true);
    }
    SetCoordinate(coordinate);
    // This method is given no loss, so the label is reset to zero to clear the figure of an
    // earlier subject.
    if (lostPowerLabel != nullptr) lostPowerLabel->SetLabel("0");
}

// Calls Find itself because it can be used alone; after one of the other setters that call returns
// at once.
void UIPlayerLeastInfo::SetCoordinate(Model::World::Coordinate coordinate) {
    Find();
    SetCoordinateLink(coordinateLabel.Get(), coordinate);
}

// ---- report views ----

void UIChatCommon::Bind() {
    // Each Bind in the chain tests bound before it calls its parent and not again afterwards. The
    // lookups of every level thus run in the same first pass. Moving the test below the parent
    // call would skip them if the parent had set the flag.
    if (bound) return;
    UIChatBase::Bind();
    if (Motor::Transform* group = FindChild("Group_Text", transform())) {
        descName = FindLabel("Text_01", group);
        description = FindLabel("Text_02", group);
    }
}

void UIChatCommon::SetupChatting(const ChattingFactorPtr& factor) {
    UIChatBase::SetupChatting(factor);
    // This return leaves only this level. Derived classes go on after the call, which is why they
    // repeat the test.
    if (!ChattingMessage) return;
    if (descName != nullptr)
        descName->SetLabel(
            ChatText::ForDisplay(Controller::ChatController::GetMessageName(*ChattingMessage)));
    if (description != nullptr) description->SetLabel(Game().Chat().GetContent(*ChattingMessage));
}

void UIChatBattle::Bind() {
    if (bound) return;
    UIChatCommon::Bind();
    if (Motor::Transform* bubble = BubbleOf(transform())) {
        openBattleReport = FindButton("Group_Item", bubble);
        if (Motor::Transform* left = FindChild("Group_Left", bubble))
            ally = left->gameObject()->GetOrAddComponent<UIPlayerLeastInfo>();
        if (Motor::Transform* right = FindChild("Group_Right", bubble))
            opponent = right->gameObject()->GetOrAddComponent<UIPlayerLeastInfo>();
    }
    // The handler reads Factor and ChattingMessage when the tap happens, not when it is set up.
    // One handler set in Bind therefore serves a reused view and opens the mail of the message it
    // shows at that moment. It captures this, so the button must not fire after the view is gone.
    if (openBattleReport != nullptr)
        openBattleReport->SetAction([this](void*, EventArgs<>&) {
            if (Factor && ChattingMessage && Factor->OnClickMailOpen)
                Factor->OnClickMailOpen(ChattingMessage->Mail());
        });
}

// Puts the sender's side on the left and the other side on the right. The report's tile id then
// picks one of three layouts: throne guard, alliance building or plain player against player.
void UIChatBattle::SetupChatting(const ChattingFactorPtr& factor) {
    UIChatCommon::SetupChatting(factor);
    if (!ChattingMessage || !ChattingMessage->Mail() || !ChattingMessage->Mail()->BattleReport()) return;
    const Model::Mails::BattleReport& report = *ChattingMessage->Mail()->BattleReport();
    const auto& winner = report.Winner();
    const auto& loser = report.Loser();
    const int32_t sender = ChattingMessage->UserID();
    // Only membership in the winning group counts. A sender found in neither group is handled as
    // the loser, so the losing group goes to the left.
    const bool senderWon = winner && winner->Users() && winner->Users()->ContainsKey(sender);
    const auto& mine = senderWon ? winner : loser;
    const auto& theirs = senderWon ? loser : winner;
    UIPlayerLeastInfo* left = ally.Get();
    UIPlayerLeastInfo* right = opponent.Get();
    auto showUser = [](UIPlayerLeastInfo* panel,
                       const std::shared_ptr<Model::Mails::BattleUserGroup>& group) {
        // With no group or no representative user the panel is left unchanged, not cleared.
        if (panel == nullptr || !group) return;
        if (const auto& user = group->RepresentativeUser()) panel->SetUser(*user);
    };
    // The same id is looked up first as a tile and, only if that fails, as an alliance building
    // further down. An id present in both tables is treated as a tile, so the order of the two
    // lookups matters.
    const auto tile = Model::TileFamily::Get(report.TileFamilyID());
    if (tile) {
        if (tile->Trait() != Model::TileTrait::Throne) return; // other tiles leave the panels as they were
        showUser(left, mine);
        // In a throne battle the opposing group's representative id is used as a Monster id. A
        // missing group gives 0, which is then looked up like any other id.
        const int32_t monsterID = theirs ? theirs->RepresentativeUserID() : 0;
        const auto monster = Model::Monster::Get(monsterID);
        // The guard's information is told by the guard's own result: it lost its power when the sender won.
        const auto guard = PVPBattleInformationFactor::ThroneDefender(!senderWon, monsterID);
        // Both rows are needed for the right panel. The left one has already been filled at this
        // point and stays so.
        if (!monster || !guard) {
            LogAssist::Error("UIChatBattle: no Monster row " + std::to_string(monsterID));
            return;
        }
        if (right != nullptr) right->SetMonster(*monster, guard->BuildingCoordinate, guard->LostPower);
        return;
    }
    // Here a side without a user group stands for the building itself. If the sender's group lost
    // and the winner is null, the left panel shows the sender's representative and the right one
    // shows the building with its alliance flag.
    if (Model::AllianceBuilding::Get(report.TileFamilyID())) {
        auto side = [&](UIPlayerLeastInfo* panel,
                        const std::shared_ptr<Model::Mails::BattleUserGroup>& group) {
            if (panel == nullptr) return;
            if (group) return showUser(panel, group);
            panel->SetAllianceBuilding(report.TileFamilyID(), report.DefeatAllianceID(),
                                       report.AllianceBuildingCoordinate(), report.FlagShapeID(),
                                       report.FlagColorID(), report.FlagMarkID());
        };
        side(left, mine);
        side(right, theirs);
        return;
    }
    // Reached when the id is in neither table, so both sides are taken as players.
    showUser(left, mine);
    showUser(right, theirs);
}

void UIChatScout::Bind() {
    if (bound) return;
    UIChatCommon::Bind();
    // Looked up from the view's root, while the texts and the button below are looked up inside
    // the bubble.
    if (Motor::GameObject* profile = HeldObject(FindChild("Player_Item", transform()))) {
        profile->GetOrAddComponent<UserProfileImage>();
        userProfile = profile;
    }
    if (Motor::Transform* bubble = BubbleOf(transform())) {
        titleTargetNameLabel = FindLabel("Group_Text/Text_01", bubble);
        openScoutReportButton = FindButton("Group_Item", bubble);
        if (Motor::Transform* text = FindChild("Group_Item/Text_Item", bubble)) {
            targetNameLabel = FindLabel("LV_Name", text);
            lordLifeTitle = FindLabel("Lord_Life", text);
            lordLifeLabel = FindLabel("Lord_Life_Num", text);
            if (Motor::Transform* where = FindChild("Group_Search/Icon/Text_Location", text))
                coordinateHypertext = where->gameObject()->GetOrAddComponent<UIHypertext>();
        }
    }
    // Reads the current message at tap time, as the battle view's button does.
    if (openScoutReportButton != nullptr)
        openScoutReportButton->SetAction([this](void*, EventArgs<>&) {
            if (Factor && ChattingMessage && Factor->OnClickMailOpen)
                Factor->OnClickMailOpen(ChattingMessage->Mail());
        });
}

// Works out one target name from the report type, writes it to both name labels, then sets the
// link and the picture.
void UIChatScout::SetupChatting(const ChattingFactorPtr& factor) {
    UIChatCommon::SetupChatting(factor);
    if (!ChattingMessage || !ChattingMessage->Mail() || !ChattingMessage->Mail()->ScoutReport()) return;
    const Model::Mails::ScoutReport& report = *ChattingMessage->Mail()->ScoutReport();
    using Model::Mails::ScoutMailType;
    // A case that sets nothing leaves these empty and the alliance at 0. The labels are written
    // after the switch in every case, so a reused view does not keep the previous target's name.
    std::string prefix, suffix;
    int32_t allianceID = 0;
    const auto tile = Model::TileFamily::Get(report.TileFamilyID());
    switch (report.ScoutType()) {
    // City level 9 gives the prefix "Lv.9" with the city's name as suffix. Without a city both
    // labels get empty text.
    case ScoutMailType::UserCity:
        if (const auto& city = report.ScoutedCity()) {
            prefix = "Lv." + std::to_string(city->Level());
            suffix = ChatText::ForDisplay(city->Name().value_or(""));
            allianceID = city->AlliacneID();
        }
        break;
    case ScoutMailType::AllianceBuiilding: {
        const auto building = Model::AllianceBuilding::Get(report.AllianceBuildingID());
        prefix = "Lv." + std::to_string(building ? building->Level() : 0);
        suffix = building ? building->Name() : std::string("???");
        allianceID = report.RepresentativeID();
        break;
    }
    case ScoutMailType::Plantation:
        prefix = "Lv." + std::to_string(tile ? tile->Level() : 0);
        suffix = tile ? tile->Name() : std::string("???");
        // The first scouted user decides the alliance. An empty list or a null first entry leaves
        // it at 0.
        if (const auto& users = report.ScoutedUsers(); users && !users->empty() && users->front())
            allianceID = users->front()->AllianceID();
        break;
    // A throne post is shown by name alone, with no level and no alliance.
    case ScoutMailType::ThronePost:
        suffix = tile ? tile->Name() : std::string("???");
        break;
    }
    for (Label* label : {targetNameLabel, titleTargetNameLabel})
        UI::UIHelper::ApplyAllianceShortNameToLabel(allianceID, label, prefix, suffix);
    const Model::World::Coordinate at = report.Coordinate();
    // The member coordinate changes only when the link is tapped, just before the move to the map.
    // Filling the view does not touch it.
    SetCoordinateLink(coordinateHypertext.Get(), at, [this, at] { coordinate = at; });
    SetPicture(report);
}

// Chooses between photo and alliance flag, and fills the value line under the name. It runs on
// every fill, so each case also has to undo what another type left behind.
void UIChatScout::SetPicture(const Model::Mails::ScoutReport& report) {
    using Model::Mails::ScoutMailType;
    Motor::GameObject* profile = userProfile.Get();
    // Photo and flag exclude each other: the photo, its frame and the flag are switched together,
    // so changing from a city to a building hides the first two and shows the third.
    auto frame = [profile](bool photo) {
        ShowChild(profile, "Photo_mask", photo);
        ShowChild(profile, "Photo_Frame", photo);
        ShowChild(profile, "Alliance_Flag_Link", !photo);
    };
    auto bindFlag = [this, profile, &report] {
        // The flag is looked up at the first report that needs it and then kept. After a failed
        // lookup the next such report tries again.
        if (!flagPreset && profile != nullptr)
            if (Motor::GameObject* emblem = HeldObject(profile->transform()->Find("Alliance_Flag_Link")))
                flagPreset = emblem->GetOrAddComponent<UIAllianceFlagPreset>();
        if (UIAllianceFlagPreset* flag = flagPreset.Get())
            flag->Bind(report.FlagShapeID(), report.FlagColorID(), report.FlagMarkID());
    };
    // Title and value are set as a pair; two empty strings clear the line for types that have no
    // such value.
    auto life = [this](const std::string& title, const std::string& value) {
        if (lordLifeTitle != nullptr) lordLifeTitle->SetLabel(title);
        if (lordLifeLabel != nullptr) lordLifeLabel->SetLabel(value);
    };
    switch (report.ScoutType()) {
    case ScoutMailType::UserCity:
        frame(true);
        // A report without its city shows 0 here, and the picture below is then left as it was.
        life(Localization::Translator::Get("$$Lord HP"),
             UITextExtension::AsCommaString(report.ScoutedCity() ? report.ScoutedCity()->HP() : 0));
        if (profile != nullptr && report.ScoutedCity())
            profile->GetOrAddComponent<UserProfileImage>()->Setup(report.ScoutedCity()->IconIndex());
        break;
    case ScoutMailType::AllianceBuiilding:
        frame(false);
        bindFlag();
        life(Localization::Translator::Get("$$Durability"),
             UITextExtension::AsCommaString(report.Durability()));
        break;
    case ScoutMailType::Plantation:
        frame(false);
        bindFlag();
        life("", "");
        break;
    case ScoutMailType::ThronePost: {
        frame(true);
        const auto tile = Model::TileFamily::Get(report.TileFamilyID());
        // The tile's icon is drawn into the face image of the photo frame. If the image, the tile
        // or its icon is missing, the picture stays unchanged.
        if (Image* face = FindImage("Face_Img", transform()); face != nullptr && tile && tile->Icon())
            face->SetImage(AssetAssist::LoadIcon(*tile->Icon()));
        life("", "");
        break;
    }
    }
}

// ---- hero ----

void UIChatHeroShare::Bind() {
    if (bound) return;
    UIChatBase::Bind();
    if (Motor::Transform* item = FindChild("Group_Item", transform())) {
        heroThumbnail = FindChild("HeroThumbnail", item);
        heroNameLabel = FindLabel("Hero_Name", item);
        // "Star1" to "Star5" go to indexes 0 to 4. A star the prefab lacks is stored as null and
        // skipped in SetRank.
        if (Motor::Transform* stars = FindChild("Group_Star", item))
            for (int k = 0; k < 5; ++k)
                rankStars[static_cast<std::size_t>(k)] = FindImage("Star" + std::to_string(k + 1), stars);
    }
    if (Motor::Transform* group = FindChild("Group_Text", transform())) {
        titleHeroNameLabel = FindLabel("Text_01", group);
        subTitleLabel = FindLabel("Text_02", group);
    }
}

// Rank 3 shows Star1 to Star3 and hides Star4 and Star5. A rank of 0 or less hides all five, and
// one above 5 shows all. Every star is set each time, so a lower rank also clears stars left by a
// higher one.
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
    // An unknown family gives an empty name, which blanks both name labels instead of leaving the
    // last hero's name.
    const std::string name = family ? family->Name() : std::string();
    if (heroNameLabel != nullptr) heroNameLabel->SetLabel(name);
    if (titleHeroNameLabel != nullptr) titleHeroNameLabel->SetLabel(name);
    // The drawing hook may be unset, so it is tested along with the target before the call.
    if (auto& show = ContentIcons::Current().HeroThumbnail; show && heroThumbnail.Get() != nullptr)
        show(heroThumbnail.Get(), hero.FamilyID(), 0, hero.Rank(), false);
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
        if (Motor::Transform* item = FindChild("Group_Item", bubble)) {
            targetEquipment = FindChild("Group_Icon", item);
            // Every "Stat" label and every "Percent" label under the item's text groups, paired in order.
            std::vector<Label*> stats, values;
            // Walks the direct children because several of them share the name Group_Text, and a
            // lookup by name would not return each one.
            for (int i = 0; i < item->childCount(); ++i) {
                Motor::Transform* group = item->GetChild(i);
                if (group->name() != "Group_Text") continue;
                // Stats and values are collected in separate lists and paired by index. Each group
                // should therefore hold both labels or neither, since a group with just one would
                // shift all later pairs.
                if (Label* stat = FindLabel("Stat", group)) stats.push_back(stat);
                if (Label* value = FindLabel("Percent", group)) values.push_back(value);
            }
            // The shorter list sets the number of pairs: 3 stats and 2 values give 2 pairs.
            for (std::size_t i = 0; i < stats.size() && i < values.size(); ++i)
                ability.emplace_back(stats[i], values[i]);
        }
    }
}

void UIChatEquipItem::SetupChatting(const ChattingFactorPtr& factor) {
    UIChatBase::SetupChatting(factor);
    if (!ChattingMessage) return;
    // Any trait other than ItemCraft gets the upgrade text.
    if (descriptionLabel != nullptr)
        descriptionLabel->SetLabel(::TextKey::Get(ChattingMessage->Trait() == ChatMessageTrait::ItemCraft
                                                      ? "ChatTextMakeEquipment"
                                                      : "ChatTextUpgradeEquipment"));
    const auto& equipment = ChattingMessage->EquipmentItem();
    if (itemNameLabel != nullptr) itemNameLabel->SetLabel(equipment ? equipment->Name() : "");
    if (equipment)
        if (auto& show = ContentIcons::Current().EquipmentCell; show && targetEquipment.Get() != nullptr)
            show(targetEquipment.Get(), equipment);
    // The k-th pair shows the k-th stat of the item in its own order; pairs past its stats are emptied.
    const std::vector<Model::ModifierTrait> order =
        equipment ? equipment->Ability() : std::vector<Model::ModifierTrait>{};
    // Kept in a local because amount below points to an entry found through it and is read later
    // in the loop.
    const auto values = equipment ? equipment->GetAbilities() : Model::EquipmentItem::AbilityMap{};
    // With 4 pairs and an item of 2 stats, pairs 0 and 1 are filled while 2 and 3 are emptied.
    // Stats beyond the last pair are not shown.
    for (std::size_t k = 0; k < ability.size(); ++k) {
        auto [stat, value] = ability[k];
        if (k >= order.size()) {
            stat->SetLabel("");
            value->SetLabel("");
            continue;
        }
        const auto modifier = Model::Modifier::Get(order[k]);
        const int32_t* amount = values.TryGet(order[k]);
        stat->SetLabel(modifier ? modifier->Name() : std::string("???"));
        value->SetLabel(modifier
                            ? UITextExtension::GetModifierString(modifier, amount != nullptr ? *amount : 0)
                            : std::string());
    }
}

// ---- card game ----

void UIChatMiniGameResult::CardBinder::Find() {
    if (found) return;
    // Set first, so a card with missing parts is searched once and not on every deal.
    found = true;
    Motor::Transform* front = FindChild("Card_Front", transform());
    // Without a Card_Front child the card's own transform serves as the front.
    if (front == nullptr) front = transform();
    suitImage = FindImage("Icon", front);
    rankLabel = FindLabel("TextUp", front);
    rankLabel2 = FindLabel("TextDown", front);
    effect = FindChild("Effect", front);
}

// Draws the face of one card: the suit picks both sprite and colour, and the same rank text goes
// into both corner labels. The effect is left alone, as SetActiveEffect controls it.
void UIChatMiniGameResult::CardBinder::Bind(const Card& card) {
    Find();
    using MiniGame::FiveCardDraw::CardExtensions;
    if (suitImage != nullptr) {
        suitImage->SetImage(AssetAssist::LoadTavernSprite(card.Suit()));
        suitImage->SetColor(CardExtensions::ToColor(card.Suit()));
    }
    if (rankLabel != nullptr) rankLabel->SetLabel(CardExtensions::ToUIString(card.Rank()));
    if (rankLabel2 != nullptr) rankLabel2->SetLabel(CardExtensions::ToUIString(card.Rank()));
}

void UIChatMiniGameResult::CardBinder::SetActiveEffect(bool shown) {
    Find();
    if (Motor::Transform* e = effect.Get()) e->gameObject()->SetActive(shown);
}

// Being const, it does not call Find, so it can report only an effect that an earlier Bind or
// SetActiveEffect has looked up. It reads the effect's own flag, so a hidden parent does not
// change the answer.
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
        if (Motor::GameObject* icon = HeldObject(FindChild("Group_Item/Reward_ItemText/Reward_Item", bubble)))
            rewardCommonIcon = icon->GetOrAddComponent<CommonIcon>();
        // "Card1_link" to "Card5_link" fill slots 0 to 4. A missing holder fills no slot, and
        // BindCards skips a null one.
        if (Motor::Transform* cards = FindChild("Group_Item/Group_Card", bubble))
            for (int k = 0; k < 5; ++k)
                if (Motor::Transform* holder = FindChild("Card" + std::to_string(k + 1) + "_link", cards))
                    cardBinder[static_cast<std::size_t>(k)] =
                        holder->gameObject()->GetOrAddComponent<CardBinder>();
    }
}

// Draws the deal and lights the cards that make up the hand.
void UIChatMiniGameResult::BindCards(const Model::UserComponents::MiniGameDealResponse::CardArray& cards,
                                     Model::HandRankTrait hand) {
    std::array<int, 5> ranks{};
    // With 3 cards, slots 3 and 4 get ranks -4 and -5. They differ from each other as well, so two
    // empty slots do not look like a pair.
    for (std::size_t i = 0; i < 5; ++i)
        // A missing card takes a rank no card has, so it pairs with nothing.
        ranks[i] = i < cards.size() ? static_cast<int>(cards[i].Rank()) : -1 - static_cast<int>(i);
    const std::array<bool, 5> lit = ChatText::HighlightedCards(ranks, hand);
    for (std::size_t i = 0; i < 5; ++i) {
        CardBinder* binder = cardBinder[i];
        if (binder == nullptr) continue;
        // A slot without a card keeps the face it had; only its effect is updated.
        if (i < cards.size()) binder->Bind(cards[i]);
        // Set for every bound slot, lit or not, so the effect from an earlier message is switched
        // off on reuse.
        binder->SetActiveEffect(lit[i]);
    }
}

void UIChatMiniGameResult::SetupChatting(const ChattingFactorPtr& factor) {
    UIChatBase::SetupChatting(factor);
    // Without a deal nothing below is touched, so the title, reward and cards keep their earlier
    // content.
    if (!ChattingMessage || !ChattingMessage->MiniGameResult() ||
        !ChattingMessage->MiniGameResult()->DealResult())
        return;
    const auto& result = *ChattingMessage->MiniGameResult();
    const auto& cards = *result.DealResult();
    // The ranking function is a hook and may be unset, in which case the hand has no value, just
    // as when the function itself finds none.
    const auto& rankHand = Game().Chat().RankHand;
    const std::optional<Model::HandRankTrait> hand = rankHand ? rankHand(cards) : std::nullopt;
    // With no hand the title is emptied, so an old result's title does not stay above the new
    // cards.
    if (titleLabel != nullptr)
        titleLabel->SetLabel(
            hand ? ::TextKey::Get("CardGameChatNotification", {FormatArg(Model::ToString(*hand))}) : "");
    // The reward is a pair of item id and count. An id without an Item row leaves the icon as it
    // was, while the count is still written.
    if (CommonIcon* icon = rewardCommonIcon.Get())
        if (const auto item = Model::Item::Get(result.GainedReward().first)) icon->BindIconBgAmount(item);
    if (rewardCountLabel != nullptr)
        rewardCountLabel->SetLabel(
            UITextExtension::AsCommaString(static_cast<int32_t>(result.GainedReward().second)));
    // A deal without a ranked hand is drawn as NoPair, so the cards still get their faces and
    // their effects are still reset.
    BindCards(cards, hand.value_or(Model::HandRankTrait::NoPair));
}

} // namespace Tarnwick::Skarvo::Client

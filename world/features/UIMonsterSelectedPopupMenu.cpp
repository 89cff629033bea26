/*
 * Presents a selected monster and either starts a hunt or, when the player's kills do not yet
 * allow its level, offers a search instead. Show stores the hunt arguments, decides whether the
 * monster is huntable, fills texts, rewards and picture, and then opens the popup; the buttons act
 * on that stored state. The opening counter ties a late alliance name to the showing that asked
 * for it. Answers that arrive later hold a Ref to the popup and check it before use. Work outside
 * the popup goes through hooks such as attakEvent and OpenPurchase, which are tested before they
 * are called.
 */
#include "world/features/UIMonsterSelectedPopupMenu.h"

#include <random>

#include "app/assets/AssetAssist.h"
#include "controllers/AlliancePreferences.h"
#include "controllers/GameController.h"
#include "controllers/ItemController.h"
#include "controllers/RunningGame.h"
#include "controllers/WorldController.h"
#include "core/LogAssist.h"
#include "core/StringFormat.h"
#include "data/Gacha.h"
#include "data/Item.h"
#include "data/MagicValue.h"
#include "data/ModifierTrait.h"
#include "data/Monster.h"
#include "data/Popup.h"
#include "data/TextKey.h"
#include "data/TileFamily.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "data/VipLevelData.h"
#include "engine/GameObject.h"
#include "engine/NodeLookup.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "model/user/User.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserVipComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/MonsterTileDetail.h"
#include "model/world/Tile.h"
#include "model/world/WorldMap.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"
#include "world/objects/SiteModels.h"

namespace Tarnwick::Skarvo::Client {

using Localization::Translator;
using Model::ModifierTrait;
using Model::ToastTrait;

namespace {

void Toast(ToastTrait trait) {
    Controller::ShowToast(trait);
}

// A null label is skipped, so callers can pass the result of a lookup that found nothing.
void SetText(Label* label, const std::string& text) {
    if (label != nullptr) label->SetLabel(text);
}

// One generator for all showings, seeded on first use. Its state persists between calls, so the
// talk lines do not restart the same sequence each time.
std::minstd_rand& TalkRandom() {
    static std::minstd_rand random{std::random_device{}()};
    return random;
}

} // namespace

// ---- reward row ----

void UIMonsterHuntRewardListItem::Initialize() {
    name = FindLabel("Name", transform());
    icon = FindImage("Icon", transform());
    amount = FindLabel("Num", transform());
    if (Motor::Transform* tag = FindChild("First_Kill", transform())) firstKillIcon = tag->gameObject();
}

void UIMonsterHuntRewardListItem::OnEnter(const MonsterHuntRewardPtr& row) {
    if (!row) return;
    if (Label* l = name.Get()) l->SetLabel(row->Name);
    if (Image* i = icon.Get()) i->SetImage(row->Icon);
    // Amounts below 1 are shown as blank: 0 gives an empty label, 1 gives "1".
    if (Label* l = amount.Get())
        l->SetLabel(row->Amount >= 1 ? UITextExtension::AsCommaString(row->Amount) : "");
    if (Motor::GameObject* tag = firstKillIcon.Get()) tag->SetActive(row->FirstKill);
}

// ---- popup ----

void UIMonsterSelectedPopupMenu::Show(Motor::Component* widget, bool on) {
    // Switches the widget's whole game object, children included, and ignores a null widget.
    if (widget != nullptr) widget->gameObject()->SetActive(on);
}

void UIMonsterSelectedPopupMenu::Awake() {
    PopupMenuBase::Awake();
    Motor::Transform* root = transform();
    nameLabel = FindLabel("Title/Text", root);
    talkText = FindLabel("Bubble/Text", root);
    allianceName = FindLabel("Info/Alliance/Num", root);
    battlePower = FindLabel("Info/Power/Num", root);
    experiencePoint = FindLabel("Info/Exp/Num", root);
    if (Motor::Transform* stamina = FindChild("Stamina", root)) {
        staminaParts = stamina;
        staminaLabel = FindLabel("Num", stamina);
        if (Button* plus = FindButton("PlusBtn", stamina))
            plus->SetAction([this](void*, EventArgs<>&) { RechargeStamina(); });
    }
    autoOn = FindButton("AutoHunt/On", root);
    autoOff = FindButton("AutoHunt/Off", root);
    // Both faces share one handler because OnClickAutoHunt decides by isAutoHunt, not by which
    // button was pressed.
    for (Button* face : {autoOn.Get(), autoOff.Get()})
        if (face != nullptr) face->SetAction([this](void*, EventArgs<>&) { OnClickAutoHunt(); });
    searchText = FindLabel("Requirement", root);
    Show(searchText.Get(), false);
    if (Motor::Transform* marker = FindChild("First_Kill", root)) firstKill = marker;
    if (Motor::Transform* list = FindChild("Reward/Scroll View", root)) {
        auto* view = list->gameObject()->GetOrAddComponent<LoopScrollRect<MonsterHuntRewardPtr>>();
        view->SetItemPrefabPath(UIMonsterHuntRewardListItem::AssetPath);
        view->SetRowType<UIMonsterHuntRewardListItem>();
        scroll = view;
    }
    // The figure stands under its own stage object, far from the map.
    // The stage camera is the popup's own: a template may carry one, else it is made here.
    if (Motor::Transform* holder = FindChild("MonsterModel", root)) {
        {
            // This object lives only until the closing brace, so it covers the lookup of the face
            // and nothing after it. The camera lookup below has its own for the same reason.
            const Motor::NodeLookup::Optional ownFace;
            if (Motor::Transform* picture = FindChild("Face", holder))
                face = picture->gameObject()->GetComponent<Motor::Image>();
        }
        {
            const Motor::NodeLookup::Optional ownCamera;
            stage = FindChild("MonsterCamera", holder);
        }
        // Show hangs the monster's figure under the stage, so a template without one gets an empty
        // object here.
        if (stage.Get() == nullptr) {
            Motor::GameObject* camera = Motor::GameObject::Create("MonsterCamera");
            camera->transform()->SetParent(holder, false);
            stage = camera->transform();
        }
    }
    if (Button* cancel = FindButton("btn_Close", root))
        cancel->SetAction([this](void*, EventArgs<>&) { ClosePopupMenu(); });
    attackButton = FindButton("Group_Btn/Btn_Attack", root);
    if (Button* b = attackButton.Get()) b->SetAction([this](void*, EventArgs<>&) { Attack(); });
    searchButton = FindButton("Group_Btn/Btn_Search", root);
    // The popup closes before the search event is raised. The arguments are still there afterwards
    // because they belong to the popup and this class's ClosePopupMenu does not clear them.
    if (Button* b = searchButton.Get())
        b->SetAction([this](void* sender, EventArgs<>&) {
            ClosePopupMenu();
            if (searchEvent && huntArgs) searchEvent(sender, *huntArgs);
        });
}

// A null model is recorded but shows nothing. An unknown monster ID is logged, and the call ends
// before the popup is opened.
void UIMonsterSelectedPopupMenu::Show(NormalMonsterModel* model) {
    selectedModel = model;
    HelpKey = "HelpMonster";
    // Raised before any early return, so a name still awaited for the previous monster is dropped
    // in those cases too.
    ++opening;
    if (model == nullptr) return;
    const auto& tile = model->Tile();
    // Built anew for each showing, so an auto hunt that Attack enabled on the previous arguments
    // does not carry over. Without a tile the family ID is 0.
    huntArgs =
        std::make_unique<MonsterHuntEventArgs>(model->Name(), model->Location(), tile ? tile->FamilyID() : 0);
    const auto monster = Model::Monster::Get(model->MonsterID());
    if (!monster) {
        LogAssist::Error("Not Found Monster By MonsterId(" + std::to_string(model->MonsterID()) + ")");
        return;
    }
    // Has to run before SetActiveAutoHunt below, which reads the isHuntable that is decided here.
    CheckMonsterLevel(monster->Level());
    SetText(nameLabel.Get(), monster->Name());
    const bool first = std::uniform_int_distribution<int>(0, 1)(TalkRandom()) == 0;
    SetText(talkText.Get(), Translator::Get(first ? monster->Talk01() : monster->Talk02()));

    Controller::GameController* game = Controller::RunningGame();
    const int32_t owner =
        game != nullptr ? game->World().Map().GetMonsterTileOwnerAllianceID(model->Location(), model->Size())
                        : 0;
    // Cleared first, so the previous monster's alliance is not shown while the new name is awaited
    // or when there is no owner.
    SetText(allianceName.Get(), "");
    if (owner != 0) {
        Motor::Ref<UIMonsterSelectedPopupMenu> self(this);
        // If this request is made in showing 4 and another monster is shown before the answer,
        // opening is 5 by then and the name is discarded.
        const int64_t asked = opening;
        AlliancePreferences::Instance()->RequestName(owner, [self, asked](const std::string& name) {
            if (UIMonsterSelectedPopupMenu* live = self.Get(); live != nullptr && live->opening == asked)
                SetText(live->allianceName.Get(), name);
        });
    }
    SetText(battlePower.Get(), UITextExtension::AsCommaString(monster->BattlePower()));
    Model::User* user = Controller::SignedInUser();
    const int32_t xp = user != nullptr ? user->Status().GetFinalValue(ModifierTrait::IncreaseMonsterXPRate,
                                                                      monster->LordXP())
                                       : monster->LordXP();
    SetText(experiencePoint.Get(), "+" + UITextExtension::AsCommaString(xp));

    rewards->clear();
    // Fixed items come first, followed by the resource, normal, territory and first-kill gachas.
    // Item IDs without item data are skipped.
    if (tile && tile->Monster())
        for (const auto& [itemID, count] : tile->Monster()->FixedItems())
            if (const auto item = Model::Item::Get(itemID))
                rewards->push_back(std::make_shared<MonsterHuntRewardItem>(
                    item->Name(), item->Desc(), AssetAssist::LoadItemIcon(itemID), count));
    // An ID without gacha data adds no row, so the calls below need no check of their own.
    auto addGacha = [this](int32_t gachaID) {
        if (const auto gacha = Model::Gacha::Get(gachaID))
            rewards->push_back(std::make_shared<MonsterHuntRewardItem>(gacha->Name(), gacha->GetDesc(),
                                                                       AssetAssist::LoadIcon(gacha->Icon())));
    };
    addGacha(monster->ResourceGachaID());
    addGacha(monster->NormalGachaID());
    addGacha(monster->TerritoryGachaID());
    // Kept in a local because it decides both the extra reward row and the marker further down,
    // which have to agree.
    const bool firstKillOpen = user != nullptr && user->World().IsMonsterFirstKill(monster->ID());
    if (firstKillOpen) addGacha(monster->FirstKillGachaID());
    if (auto* view = scroll.Get()) view->InitData(rewards);

    if (Motor::Transform* holder = stage.Get()) {
        const auto family = tile ? tile->Family() : nullptr;
        // The tile family's model name takes precedence; the monster's own prefab name is used
        // when the family or its model name is absent.
        const std::string prefab =
            family && family->ModelName() ? *family->ModelName() : monster->PrefabName();
        // A figure of that name on the stage is the same kind of monster as last time and stays.
        if (Motor::NodeLookup::FindOptional(*holder, prefab) == nullptr) {
            // Runs from the last child to the first, so that a removal cannot shift the children
            // still to be visited.
            for (int i = holder->childCount() - 1; i >= 0; --i)
                Motor::Object::Destroy(holder->GetChild(i)->gameObject());
            std::string path = ModelPath;
            // ModelPath must contain "{0}": without it find returns npos and replace throws. The 3
            // is the length of that placeholder.
            path.replace(path.find("{0}"), 3, prefab);
            if (Motor::Transform* figure = AssetAssist::Instantiate(path, holder)) {
                figure->SetLocalPosition(
                    Motor::Vector3(monster->PrefabPositionX(), monster->PrefabPositionY(), 1.0f));
                figure->SetLocalEulerAngles(Motor::Vector3(0.0f, 220.0f, 0.0f));
                const float scale = monster->PrefabScale();
                figure->SetLocalScale(Motor::Vector3(scale, scale, scale));
                // The name is what the lookup above searches for at the next showing. Without it
                // the figure would not be recognised and would be built again.
                figure->gameObject()->SetName(prefab);
            }
        }
        // Runs for a kept figure too, since a monster with the same prefab can have another map
        // icon.
        ShowLook(holder, family && family->Icon() ? std::string(*family->Icon()) : std::string());
    }
    if (Motor::Transform* marker = firstKill.Get()) marker->gameObject()->SetActive(firstKillOpen);
    // Every showing that gets this far starts with auto hunt off, whatever was chosen for the
    // previous monster.
    SetActiveAutoHunt(false);
    OpenPopupMenu();
    // Undone by EnableMainLayer in ClosePopupMenu, so the two have to stay paired.
    DisableMainLayer();
    // Written at once, with the timer set to zero, so the next refresh comes about a second later.
    UpdateStamina();
    staminaTimer = 0.0f;
}

void UIMonsterSelectedPopupMenu::ShowLook(Motor::Transform* holder, const std::string& mapIcon) {
    // The figure's look is shown as the stage's picture; the figure itself stays out of sight (a sprite in
    // the popup's tree would stand on the map, not on the stage). Without a figure the monster's map icon
    // takes its place, never the template's stand-in.
    std::shared_ptr<const Motor::Sprite> look;
    // Every child is hidden, and the first one with a sprite supplies the look. A figure kept from
    // an earlier showing is already inactive here and still has to yield its sprite.
    for (int i = 0; i < holder->childCount(); ++i) {
        Motor::GameObject* figure = holder->GetChild(i)->gameObject();
        if (auto* body = figure->GetComponentInChildren<Motor::SpriteRenderer>(true);
            body != nullptr && !look)
            look = body->sprite();
        figure->SetActive(false);
    }
    if (!look && !mapIcon.empty()) look = AssetAssist::LoadIcon(mapIcon);
    if (Motor::Image* picture = face.Get()) {
        // With neither a figure's sprite nor a map icon, the picture is hidden, so the previous
        // monster's look does not remain.
        picture->gameObject()->SetActive(look != nullptr);
        if (look) {
            picture->SetSprite(look);
            picture->preserveAspect = true;
        }
    }
}

// A monster is huntable up to one level above the highest one killed. With 7 as the highest, level
// 8 can be attacked, while level 9 shows the search button and names the level 8 monster as the
// requirement. Without a signed-in user the highest counts as 0, which leaves level 1.
void UIMonsterSelectedPopupMenu::CheckMonsterLevel(int32_t level) {
    Model::User* user = Controller::SignedInUser();
    const int32_t killed = user != nullptr ? user->World().GetKilledMonsterMaxLevel() : 0;
    isHuntable = level <= killed + 1;
    Show(attackButton.Get(), isHuntable);
    if (Motor::Transform* parts = staminaParts.Get()) parts->gameObject()->SetActive(isHuntable);
    Show(searchButton.Get(), !isHuntable);
    Show(searchText.Get(), !isHuntable);
    if (isHuntable) return;
    const auto next = Model::Monster::GetbyLevel(killed + 1);
    if (!next) {
        LogAssist::Info("UIMonsterSelectedPopupMenu : can't find Monster");
        return;
    }
    SetText(searchText.Get(), ::TextKey::Get("RequirementHuntingMonsterLevel", {next->Name()}));
}

void UIMonsterSelectedPopupMenu::UpdateStamina() {
    Model::User* user = Controller::SignedInUser();
    if (Label* l = staminaLabel.Get(); l != nullptr && user != nullptr)
        l->SetLabel(UITextExtension::AsCommaString(user->General().CurrentStamina()) + "/" +
                    UITextExtension::AsCommaString(Model::MagicValue::Get("magic.InitValue.MaxStamina")));
}

// Refreshes the stamina about once a second while open. The timer goes back to zero instead of
// keeping the remainder, so 1.3 seconds also start a full new second.
void UIMonsterSelectedPopupMenu::LateUpdate() {
    if (!IsOpen) return;
    staminaTimer += Motor::Time::deltaTime();
    if (staminaTimer < 1.0f) return;
    staminaTimer = 0.0f;
    UpdateStamina();
}

// The attack, search and close buttons all end here, so each of them gives the main layer back.
void UIMonsterSelectedPopupMenu::ClosePopupMenu() {
    PopupMenuBase::ClosePopupMenu();
    EnableMainLayer();
}

// Too little stamina leads to the recharge instead, and the popup stays open. With a cost of 10,
// holding 10 is enough and 9 is not.
void UIMonsterSelectedPopupMenu::Attack() {
    Model::User* user = Controller::SignedInUser();
    if (user == nullptr || !huntArgs) return;
    if (user->General().CurrentStamina() < Model::MagicValue::Get("magic.InitValue.HuntingStamina")) {
        RechargeStamina();
        return;
    }
    // Set only after the stamina check, so a refused attempt leaves the arguments unchanged.
    if (isAutoHunt) huntArgs->EnableAutoHunt();
    if (attakEvent) attakEvent(attackButton.Get(), *huntArgs);
    ClosePopupMenu();
}

// A huntable monster shows exactly one of the two faces; one that cannot be hunted shows neither.
void UIMonsterSelectedPopupMenu::SetActiveAutoHunt(bool isActive) {
    isAutoHunt = isActive;
    Show(autoOn.Get(), isHuntable && isAutoHunt);
    Show(autoOff.Get(), isHuntable && !isAutoHunt);
}

// Switching on passes two VIP checks: a buff that is not available opens a popup with the required
// level, and one that is available but not enabled gives a toast. Switching off needs neither.
void UIMonsterSelectedPopupMenu::OnClickAutoHunt() {
    Model::User* user = Controller::SignedInUser();
    if (user == nullptr) return;
    if (!isAutoHunt) {
        if (!user->Vip().IsAvailableBuff(ModifierTrait::UnlockAutoHunting)) {
            const int32_t level = Model::VipLevelData::GetRequiredLevel(ModifierTrait::UnlockAutoHunting);
            if (UIManager::Verify()) {
                // Stays unset when the popup table has no such row, and the popup is still
                // created.
                std::optional<std::string> message;
                if (const auto row = UIManager::Instance()->PopupTable().Get("RequireVipLevel"))
                    message = StringFormat::Format(row->MsgText(), {level});
                Motor::Ref<UIMonsterSelectedPopupMenu> self(this);
                UIManager::Instance()->CreateBasicPopup("RequireVipLevel", std::nullopt, message, 0, nullptr,
                                                        [self](void*, EventArgs<CommonPopupBase*>&) {
                                                            if (UIMonsterSelectedPopupMenu* live = self.Get();
                                                                live != nullptr && live->RequestUIVip)
                                                                live->RequestUIVip();
                                                        });
            }
            return;
        }
        if (!user->Vip().IsEnabledBuff(ModifierTrait::UnlockAutoHunting)) {
            Toast(ToastTrait::ToastInactiveVIP);
            return;
        }
        SetActiveAutoHunt(true);
    } else {
        SetActiveAutoHunt(false);
    }
    // Reads the flag after the change, so the toast names the new state. Refused attempts have
    // already returned.
    Toast(isAutoHunt ? ToastTrait::AutoHuntingActivate : ToastTrait::AutoHuntingDeactivate);
}

// With no stamina item in the inventory the player is offered a purchase; otherwise the slider
// asks which item to use and how many.
void UIMonsterSelectedPopupMenu::RechargeStamina() {
    Model::User* user = Controller::SignedInUser();
    if (user == nullptr) return;
    Motor::Ref<UIMonsterSelectedPopupMenu> self(this);
    if (user->Inventory().GetItemList(ModifierTrait::AddLordStaminaValue).empty()) {
        auto buy = [self] {
            UIMonsterSelectedPopupMenu* live = self.Get();
            if (live == nullptr || !live->OpenPurchase) return;
            // The first item with the stamina modifier is the one offered. The return after it
            // keeps further matches from opening more purchases.
            for (const auto& item : Model::Item::All())
                if (item && item->ModifierTrait() == ModifierTrait::AddLordStaminaValue) {
                    live->OpenPurchase(item->ID(), [self] {
                        if (UIMonsterSelectedPopupMenu* again = self.Get()) again->UpdateStamina();
                    });
                    return;
                }
        };
        if (Controller::GameController* game = Controller::RunningGame())
            if (auto& show = game->Presenter().CreateBasicPopup) show("NoItemStamina", buy);
        return;
    }
    if (!OpenStaminaSlider) return;
    OpenStaminaSlider([self](int32_t itemID, int32_t amount) {
        // The running game is looked up when the slider answers, not captured beforehand, as it
        // may be gone by then. The item is used even if the popup no longer exists; only the label
        // refresh depends on it.
        if (Controller::GameController* game = Controller::RunningGame())
            game->Item().UseItem(itemID, amount, 0, Controller::ItemModifier::Invalid);
        if (UIMonsterSelectedPopupMenu* live = self.Get()) live->UpdateStamina();
    });
}

} // namespace Tarnwick::Skarvo::Client

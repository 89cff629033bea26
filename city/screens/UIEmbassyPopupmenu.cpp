/*
 * Shows the two reinforcement lists of the embassy and passes the row buttons on to the world
 * controller. Awake finds the nodes of both areas, then Setup opens the popup, subscribes to
 * reinforcement updates and fills the lists. A refresh reads the current user again through
 * EmbassyLists and rebuilds all rows of its area instead of patching them. A row knows only a
 * callback, and the march id bound into it leads back to the popup's click method.
 */
#include "city/screens/UIEmbassyPopupmenu.h"

#include "app/assets/AssetAssist.h"
#include "city/screens/common/ConstructBase.h"
#include "controllers/GameController.h"
#include "controllers/WorldController.h"
#include "core/Logger.h"
#include "core/Subscription.h"
#include "data/PlayerIcon.h"
#include "data/Translator.h"
#include "engine/Transform.h"
#include "model/user/User.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

Controller::GameController* Game() {
    return Controller::GameController::Instance();
}

void SetText(Label* label, const std::string& text) {
    if (label != nullptr) label->SetLabel(text);
}

} // namespace

// ---- rows ----

void UIEmbassyItem::Awake() {
    UIMonoObject::Awake();
    portrait = FindImage("Portrait", transform());
    targetName = FindLabel("Name", transform());
    troopsNum = FindLabel("Troops/Num", transform());
    // The button is wired once to OnClick, which looks up the stored action at the time of the
    // press, so OnEnter can set a new action without touching the button.
    if (Button* b = FindButton("Btn", transform())) b->SetAction([this](void*, EventArgs<>&) { OnClick(); });
}

void UIEmbassyItem::OnEnter(const std::string& name, int32_t troops, int32_t iconIndex,
                            std::function<void()> action) {
    SetText(targetName.Get(), name);
    // The row's count is plain digits, while the area totals get separators: 12500 troops read
    // "12500" here and "12,500" in the total.
    SetText(troopsNum.Get(), std::to_string(troops));
    const auto icon = Model::PlayerIcon::Get(iconIndex);
    if (Image* face = portrait.Get(); face != nullptr && icon != nullptr)
        face->SetImage(AssetAssist::LoadIcon(icon->Icon()));
    click = std::move(action);
}

void UIEmbassyItem::OnClick() {
    // Calling an empty std::function throws, so a row that was not given an action ignores the
    // press.
    if (click) click();
}

// ---- the popup ----

void UIEmbassyPopupmenu::FindArea(const char* nodeName, Area& area) {
    // Both areas use the same node names under different roots, so one search serves the two. A
    // missing root leaves the whole area unset, and the later writes to it are skipped.
    Motor::Transform* root = FindChild(nodeName, transform());
    if (root == nullptr) return;
    area.title = FindLabel("Bar/Title", root);
    if (Motor::Transform* info = FindChild("TroopsInfo", root)) {
        area.unitText = FindLabel("Text_Laout1/Text", info);
        area.unitCount = FindLabel("Text_Laout1/Num", info);
        area.troopsText = FindLabel("Text_Laout2/Text", info);
        area.troopsCount = FindLabel("Text_Laout2/Num1", info);
    }
    area.content = FindChild("Scroll View/Viewport/Content", root);
    area.empty = FindLabel("Scroll View/Text_Empty", root);
}

void UIEmbassyPopupmenu::Awake() {
    FullPopupBase::Awake();
    FindArea("1_Troops_List", upper);
    FindArea("2_Troops_List", lower);
    // These fields refer to the same labels as the area's own caches; the refresh methods write
    // the numbers through them.
    supportedArmyUnitCnt = upper.unitCount.Get();
    supportedTroopsCurrentNum = upper.troopsCount.Get();
    // The capacity label is looked up apart from FindArea because only the upper area shows a
    // maximum.
    if (Motor::Transform* root = FindChild("1_Troops_List", transform()))
        supportedTroopsMaxNum = FindLabel("TroopsInfo/Text_Laout2/Num2", root);
    supportingArmyUnitCnt = lower.unitCount.Get();
    supportingTroopsCurrentNum = lower.troopsCount.Get();
}

void UIEmbassyPopupmenu::Setup() {
    HelpKey = "HelpReinforcements";
    FullPopupBase::OpenPopupMenu();
    // An update rebuilds both lists whatever it was about, since its argument is ignored. The
    // handler captures this, so the subscription must not outlive the popup.
    if (auto* game = Game())
        reinforcements = game->World().UpdateReinforcementHandler.Subscribe([this](const auto&) {
            SetUpperElement();
            SetLowerElement();
        });
    // The first fill does not wait for an update. The titles and captions below are written only
    // here, as a refresh changes just the rows, the numbers and the visibility of the empty texts.
    SetUpperElement();
    SetLowerElement();
    using Localization::Translator;
    SetText(upper.title.Get(), Translator::Get("$$지원받은 병력"));
    SetText(upper.unitText.Get(), Translator::Get("$$부대수"));
    SetText(upper.troopsText.Get(), Translator::Get("$$병력수"));
    SetText(lower.title.Get(), Translator::Get("$$지원 병력"));
    SetText(lower.unitText.Get(), Translator::Get("$$부대수"));
    SetText(lower.troopsText.Get(), Translator::Get("$$병력수"));
    SetText(upper.empty.Get(), Translator::Get("$$No ally has troops stationed in your city."));
    SetText(lower.empty.Get(), Translator::Get("$$None of your troops are stationed with an ally."));
}

void UIEmbassyPopupmenu::ClosePopupMenu() {
    // Assigning an empty Subscription gives up the handler before the base closes the screen, so
    // later updates do not rebuild the lists of a closed popup.
    reinforcements = Subscription();
    FullPopupBase::ClosePopupMenu();
}

// Rebuilds one area's list from data. Row is the row type of either embassy list, and click is the
// popup method that a row's button calls with its march id.
template <class Row>
void UIEmbassyPopupmenu::Fill(Area& area, const char* asset, std::vector<UIEmbassyItem*>& rows,
                              const std::vector<Row>& data, void (UIEmbassyPopupmenu::*click)(int64_t)) {
    Motor::Transform* content = area.content.Get();
    // The vector holds plain pointers to the row widgets that are about to be cleared. Emptying it
    // first means that even the early return below leaves no old pointers behind.
    rows.clear();
    // An empty list says so rather than standing as a bare panel.
    if (Label* empty = area.empty.Get()) empty->gameObject()->SetActive(data.empty());
    if (content == nullptr || !UIManager::Verify()) return;
    ClearListContent(content, "");
    for (const Row& row : data) {
        auto* item = UIManager::Instance()->LoadUI<UIEmbassyItem>(asset, content);
        // A row whose prefab does not load is skipped, so rows can be shorter than data. The count
        // label is written from the data, not from the widgets.
        if (item == nullptr) continue;
        AddListRow(content, item->transform());
        // Copied out because the callback runs long after the data, a local of the calling
        // refresh, is gone.
        const int64_t marchID = row.marchID;
        int32_t troops = 0;
        // The two row types name their troop count differently. The requires test picks the
        // existing member at compile time, and the other branch is not instantiated.
        if constexpr (requires { row.troopsNum; })
            troops = row.troopsNum;
        else
            troops = row.troopsNumber;
        item->OnEnter(row.TargetName, troops, row.IconIndex,
                      [this, click, marchID] { (this->*click)(marchID); });
        rows.push_back(item);
    }
    // Laid out once, after the last row is in place.
    LayOutList(content);
}

void UIEmbassyPopupmenu::SetUpperElement() {
    auto* game = Game();
    const auto user = game != nullptr ? game->CurrentUser() : nullptr;
    // Without a user the area keeps what it last showed.
    if (!user) return;
    const auto shown = EmbassyLists::Supported(*user);
    Fill(upper, UIEmbassyItem::UpperAssetPath, upperRows, shown.rows, &UIEmbassyPopupmenu::OnClickSendBack);
    SetText(supportedArmyUnitCnt.Get(), std::to_string(shown.rows.size()));
    SetText(supportedTroopsCurrentNum.Get(),
            UITextExtension::AsCommaString(static_cast<int64_t>(shown.troops)));
    SetText(supportedTroopsMaxNum.Get(),
            UITextExtension::AsCommaString(static_cast<int64_t>(shown.capacity)));
}

void UIEmbassyPopupmenu::SetLowerElement() {
    auto* game = Game();
    const auto user = game != nullptr ? game->CurrentUser() : nullptr;
    if (!user) return;
    const auto shown = EmbassyLists::Supporting(*user, game->CurrentAlliance().get());
    Fill(lower, UIEmbassyItem::LowerAssetPath, lowerRows, shown.rows, &UIEmbassyPopupmenu::OnClickLeave);
    SetText(supportingArmyUnitCnt.Get(), std::to_string(shown.rows.size()));
    SetText(supportingTroopsCurrentNum.Get(),
            UITextExtension::AsCommaString(static_cast<int64_t>(shown.troops)));
}

void UIEmbassyPopupmenu::OnClickSendBack(int64_t marchID) {
    Logger::Debug("OnClickSendBackButton");
    // No callback is passed, so the list is rebuilt from the user's data as it stands right after
    // the call.
    if (auto* game = Game()) game->World().SendBack(marchID);
    SetUpperElement();
}

void UIEmbassyPopupmenu::OnClickLeave(int64_t marchID) {
    Logger::Debug("OnClickLeaveButton");
    // The answer may come after the screen went with its scene.
    Motor::Ref<UIEmbassyPopupmenu> self(this);
    // Only the lower list is refreshed, since it holds the player's own marches. The callback
    // captures the reference instead of this, and Get yields null once the popup is destroyed.
    if (auto* game = Game())
        game->World().Leave(marchID, [self] {
            if (UIEmbassyPopupmenu* popup = self.Get()) popup->SetLowerElement();
        });
}

} // namespace Tarnwick::Skarvo::Client

/*
 * Shows alliances in a searchable, paged list and lets a player without one join, apply or create
 * his own. Leaflets come from a caller or from the alliance controller, and are filtered, sorted
 * and wrapped into row factors shared with the scroll. A row sends its request to the controller
 * and reads the reply itself, while leaflet views and finished joins go back to the screen through
 * callbacks in the factor and leave it as events. The list is filled before the screen opens, so
 * its layout has to run again once it shows. The last search text and the page number decide what
 * the next page request asks for.
 */
#include "alliance/AllianceListPopup.h"

#include <algorithm>

#include "alliance/AllianceCreatePopup.h"
#include "alliance/AllianceScreenHelpers.h"
#include "controllers/AllianceController.h"
#include "controllers/GameController.h"
#include "controllers/WorldController.h"
#include "core/LogAssist.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/WhileAlive.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "hud/widgets/AllianceFlagPreset.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceHelper.h"
#include "model/alliance/AllianceLeaflet.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/March.h"
#include "model/world/MarchTrait.h"
#include "ui/controls/Button.h"
#include "ui/controls/InputField.h"
#include "ui/controls/Label.h"
#include "ui/effects/CultureNumber.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using Model::ToastTrait;
using Model::World::MarchStatus;
using Model::World::MarchTrait;

namespace {
constexpr const char* CantJoinAllianceMarchPopup = "CantJoinAllianceMarch";

void Toast(Controller::GameController& game, ToastTrait kind, const std::string& target = std::string(),
           int32_t number = 0) {
    // The presenter's hooks may be unset; the message is then dropped. Popup below follows the
    // same rule.
    if (game.Presenter().ShowToast) game.Presenter().ShowToast(kind, target, std::string(), number);
}

void Popup(Controller::GameController& game, const std::string& id) {
    if (game.Presenter().CreateBasicPopup) game.Presenter().CreateBasicPopup(id, {});
}

bool NearlyFull(const AllianceListItemFactor& factor) {
    // Integer arithmetic rounds the 90% limit down: a maximum of 50 gives 45, and 25 gives 225 /
    // 10 = 22. A factor without a leaflet compares 0 with 0 and counts as nearly full.
    return factor.MemberCount() >= (9 * factor.MaxMemberCount()) / 10;
}

using AllianceScreens::Show;

// True when the reply's requirements hold for the player.
bool MeetsRequirements(Controller::GameController& game, const Model::AllianceLeaflet& leaflet) {
    const auto& user = game.CurrentUser();
    // Without a user no requirement can be checked, so the answer is no.
    if (!user) return false;
    return user->City().CastleLevel() >= leaflet.RequiredCastleLevel &&
           user->TotalPower() >= leaflet.RequiredPower;
}

// Layout groups lay out on request only, and only the rows that show: after the rows changed, and once
// the screen shows (it is filled before it opens), the rows are placed one under the other again. Only
// the list's own group runs: a row keeps the layout of its template.
void LayOut(AllianceListScroll* list) {
    if (list == nullptr || !list->gameObject()->activeInHierarchy()) return;
    Motor::RectTransform* content = list->ScrollRect()->content();
    if (auto* group =
            content != nullptr ? content->gameObject()->GetComponent<Motor::LayoutGroup>() : nullptr)
        group->SetLayout();
}

void RequirementToast(Controller::GameController& game, const Model::AllianceLeaflet& leaflet) {
    // The castle level travels as the toast's text and the power as its number, since the toast
    // takes one of each.
    Toast(game, ToastTrait::AllianceRequirementUnsatisfied, std::to_string(leaflet.RequiredCastleLevel),
          leaflet.RequiredPower);
}
} // namespace

// ---- The row data ----

int32_t AllianceListItemFactor::AllianceID() const {
    // The accessors in this group answer 0 or false without a leaflet, so callers need not test
    // for one.
    return Leaflet ? Leaflet->AllianceID : 0;
}
int32_t AllianceListItemFactor::MemberCount() const {
    return Leaflet ? Leaflet->MemberCount : 0;
}
int32_t AllianceListItemFactor::MaxMemberCount() const {
    return Leaflet ? Leaflet->MaxMemberCount : 0;
}
bool AllianceListItemFactor::RequireApproval() const {
    return Leaflet && Leaflet->RequireApproval;
}

bool CanTryJoinAlliance(Controller::GameController& game, bool requireApproval) {
    // Only a direct join is held back by marches; an alliance that asks for approval gets its
    // application whatever the troops are doing.
    if (requireApproval) return true;
    if (game.World().GuardCastle() > 0) {
        Popup(game, CantJoinAllianceMarchPopup);
        return false;
    }
    if (const auto& user = game.CurrentUser()) {
        for (const auto& [id, march] : user->World().Marches()) {
            if (!march) continue;
            const MarchStatus status = march->Status();
            // Preparing and fighting marches block whatever their trait, but one on the road
            // blocks only if it is on its way to join a rally. A march with another trait in
            // Marching status does not stop the join.
            if (status == MarchStatus::Preparing || status == MarchStatus::Battle ||
                (status == MarchStatus::Marching && march->Trait() == MarchTrait::JoinRally)) {
                // Returning at the first blocking march also keeps the popup from being created
                // once per march.
                Popup(game, CantJoinAllianceMarchPopup);
                return false;
            }
        }
    }
    return true;
}

// ---- A row ----

Controller::GameController& UIAllianceListItem::Game() const {
    // A game set on the row takes precedence over the global instance. The result is a reference,
    // so one of the two must exist before a row is used.
    return game != nullptr ? *game : *Controller::GameController::Instance();
}

void UIAllianceListItem::Awake() {
    ListItem::Awake();
    Initialize();
}

void UIAllianceListItem::Initialize() {
    // Awake, Setup and OnEnter each call this, in whichever order the row is created and filled;
    // the flag lets the lookups and bindings happen once.
    if (isLoaded) return;
    isLoaded = true;
    Motor::Transform* bg = FindChild("Alliance_Bg", transform());
    if (Motor::Transform* names = FindChild("Text_GuildName", bg)) {
        targetAlias = FindLabel("Text_Guid", names);
        targetName = FindLabel("Text_Name", names);
    }
    leaderName = FindLabel("Text_Leader/Text_Name", bg);
    if (Motor::Transform* texts = FindChild("Group_Text", bg)) {
        headcount = FindLabel("Text1/Text", texts);
        power = FindLabel("Text2/Text", texts);
        area = FindLabel("Text3/Text", texts);
    }
    if (Motor::Transform* buttons = FindChild("Group_Btn", bg)) {
        language = FindLabel("Language_Text/Text", buttons);
        blueButton = FindButton("Btn1", buttons);
        greenButton = FindButton("Btn2", buttons);
        redButton = FindButton("Btn3", buttons);
    }
    // The three buttons differ in look only and share one action. What a press leads to depends on
    // the leaflet's approval setting, not on the button.
    for (auto* slot : {&blueButton, &greenButton, &redButton})
        if (Button* join = slot->Get()) join->SetAction([this](void*, EventArgs<>&) { TryJoinAlliance(); });
    information = FindButton("Alliance_Bg/Btn_Question", transform());
    if (Button* info = information.Get())
        info->SetAction([this](void*, EventArgs<>&) { Popup(Game(), "HelpAllianceLanding"); });
    frame = FindButton("Alliance_Bg", transform());
    flagPreset = AttachFlagPreset(FindChild("Flag_Link", bg));
}

void UIAllianceListItem::Setup(const std::shared_ptr<Model::AllianceLeaflet>& leaflet) {
    Initialize();
    // For a row used outside the scroll: it gets a factor with neither of the two callbacks that
    // MakeFactor supplies, then takes the same drawing path as a listed row.
    auto data = std::make_shared<AllianceListItemFactor>(leaflet, nullptr, nullptr, false);
    Data = data;
    OnEnter(data);
}

void UIAllianceListItem::OnEnter(const AllianceListItemFactorPtr& data) {
    Initialize();
    Data = data;
    const auto& alliance = Game().Alliance();
    // Joined is tested first, so the player's alliance is read only when he has one.
    const bool own = alliance.Joined() && data && data->AllianceID() == alliance.Alliance()->ID();
    Button* red = redButton.Get();
    // The group to show or hide is reached as the red button's parent; without that button the
    // group is left as it is.
    Motor::Transform* group = red != nullptr ? red->transform()->parent() : nullptr;
    if (own) {
        if (group != nullptr) group->gameObject()->SetActive(false);
        Show(information.Get(), true);
        // The player's own row loses its background action, so pressing it opens no leaflet. The
        // other branch sets it again, because rows are reused for different alliances.
        if (Button* bg = frame.Get()) bg->SetAction(nullptr);
    } else {
        if (Button* bg = frame.Get())
            bg->SetAction([this](void*, EventArgs<>&) {
                if (Data) Data->OpenLeafletUI();
            });
        if (group != nullptr) group->gameObject()->SetActive(true);
        Show(information.Get(), false);
    }
    // UpdateUI has the last word on the buttons: for a member it hides the group again, even on
    // another alliance's row where it was just switched on.
    UpdateUI();
}

void UIAllianceListItem::UpdateUI() {
    if (!Data || !Data->Leaflet) return;
    const auto& leaflet = *Data->Leaflet;
    if (Label* l = targetAlias.Get())
        l->SetLabel(UITextExtension::AsAllianceShortName(leaflet.AllianceShortName));
    if (Label* l = targetName.Get()) l->SetLabel(leaflet.AllianceName.value_or(std::string()));
    if (Label* l = leaderName.Get()) l->SetLabel(leaflet.MasterName.value_or(std::string()));
    if (Label* l = headcount.Get())
        l->SetLabel(std::to_string(leaflet.MemberCount) + "/" + std::to_string(leaflet.MaxMemberCount));
    if (Label* l = power.Get()) l->SetLabel(CultureNumber::Format(static_cast<int64_t>(leaflet.Power), "N0"));
    if (Label* l = area.Get())
        l->SetLabel(CultureNumber::Format(static_cast<int64_t>(leaflet.AreaSize), "N0"));
    if (Label* l = language.Get()) l->SetLabel(Localization::ToString(leaflet.LanguageCode));
    if (UIAllianceFlagPreset* flag = flagPreset.Get())
        flag->Bind(leaflet.FlagShapeID, leaflet.FlagColorID, leaflet.FlagMarkID);

    Button* red = redButton.Get();
    Motor::Transform* group = red != nullptr ? red->transform()->parent() : nullptr;
    // Anyone already in an alliance gets no join buttons. The early return leaves the three
    // buttons themselves unchanged, as their parent is hidden.
    if (Game().Alliance().Joined()) {
        if (group != nullptr) group->gameObject()->SetActive(false);
        return;
    }
    if (group != nullptr) group->gameObject()->SetActive(true);
    // One button shows at a time: red for joining directly, green for applying where approval is
    // required, and blue once the alliance's id is in the user's apply list.
    if (leaflet.RequireApproval) {
        const auto& user = Game().CurrentUser();
        const bool applied = user && user->Alliance().ApplyList().ContainsKey(leaflet.AllianceID);
        Show(red, false);
        Show(blueButton.Get(), applied);
        Show(greenButton.Get(), !applied);
    } else {
        Show(red, true);
        Show(blueButton.Get(), false);
        Show(greenButton.Get(), false);
    }
}

void UIAllianceListItem::TryJoinAlliance() {
    if (!Data) return;
    // This check comes before the request, and has already shown its popup when it says no.
    if (!CanTryJoinAlliance(Game(), Data->RequireApproval())) return;
    // The reply may come after the row is gone, so the callback, which uses the row, is wrapped in
    // WhileAlive.
    Game().Alliance().Apply(
        Data->AllianceID(),
        Motor::WhileAlive(
            this, [this](const std::shared_ptr<Model::AllianceLeaflet>& reply) { ProcessRequest(reply); }));
}

void UIAllianceListItem::ProcessRequest(const std::shared_ptr<Model::AllianceLeaflet>& reply) {
    // No leaflet in the reply means the application was lodged. Redrawing then turns the green
    // button blue, provided the apply list already holds the alliance.
    if (!reply) {
        Toast(Game(), ToastTrait::AllianceApplied);
        UpdateUI();
        return;
    }
    // A returned leaflet is measured against the player: with castle level 10 and power 50000
    // required, a level 12 castle with 40000 power fails and gets the requirement toast.
    if (MeetsRequirements(Game(), *reply)) {
        if (Data) Data->OpenMainUI();
    } else {
        RequirementToast(Game(), *reply);
    }
}

// ---- The list screen ----

Controller::GameController& AllianceListPopup::Game() const {
    return game != nullptr ? *game : *Controller::GameController::Instance();
}

void AllianceListPopup::Awake() {
    FullPopupBase::Awake();
    search = FindInputField("InputField_ID", transform());
    if (::InputField* field = search.Get())
        field->AddValidateInputEvent([](const std::string&, int, char32_t added) -> char32_t {
            // Must come before the cast, which keeps only 16 bits: 0x10041 would turn into 0x0041,
            // the letter A, and be judged as that. Returning 0 refuses the character.
            if (added > 0xFFFF) return 0;
            return Model::AllianceHelper::IsValidateNameCarachter(static_cast<char16_t>(added)) ? added : 0;
        });
    if (Button* go = FindButton("List/Button", transform()))
        go->SetAction([this](void*, EventArgs<>&) { OnClickSearch(); });
    if (Motor::Transform* node = FindChild("Scroll View", transform())) {
        auto* list = node->gameObject()->GetOrAddComponent<AllianceListScroll>();
        list->SetItemPrefabPath(UIAllianceListItem::Path);
        list->SetRowType<UIAllianceListItem>();
        scroll = list;
        // Pulled to its lower end: the next page, one request at a time.
        if (auto* rect = node->gameObject()->GetComponent<Motor::ScrollRect>())
            rect->onValueChanged.AddListener([this](Motor::Vector2 position) {
                // The position also changes while the list is being filled or hidden; the open and
                // non-empty tests keep that from requesting pages.
                if (position.y <= 0.0f && IsOpen && !factors->empty()) UpdateMoreList();
            });
    }
    Motor::Transform* bottom = FindChild("Group_Bottom", transform());
    if (bottom == nullptr) {
        LogAssist::Warning("Failed Not Found Button Parent");
    } else {
        createAlliance = FindButton("Btn", bottom);
        if (Button* create = createAlliance.Get())
            create->SetAction([this](void*, EventArgs<>&) { OnClickCreate(); });
        else
            LogAssist::Warning("Failed Not Found Create Alliance Button");
    }
    if (UIManager::Verify()) {
        // The create popup is loaded with the screen, as a sibling under the same parent, and kept
        // for the create button. Without a UI manager createPopup stays unset and the button does
        // nothing.
        auto* popup = UIManager::Instance()->LoadPopupUI<AllianceCreatePopup>(AllianceCreatePopup::Path,
                                                                              transform()->parent(), true);
        if (popup != nullptr) {
            popup->AfterCreated = [this] { OnCompleteCreate(); };
            createPopup = popup;
        }
    }
}

bool AllianceListPopup::IsOwnAlliance(const LeafletPtr& leaflet) const {
    const auto& alliance = Game().Alliance();
    const auto& user = Game().CurrentUser();
    // The leaflet is dereferenced without a test, so callers check it for null first.
    return alliance.Joined() && user && leaflet->AllianceID == user->Alliance().AllianceID();
}

AllianceListItemFactorPtr AllianceListPopup::MakeFactor(const LeafletPtr& leaflet) {
    return std::make_shared<AllianceListItemFactor>(
        leaflet, [this](const LeafletPtr& shown) { OnOpenLeaflet(shown); }, [this] { OnCompleteCreate(); },
        true);
}

void AllianceListPopup::Initialize(const LeafletList& leaflets) {
    // A new list starts paging from the beginning, both when a caller fills the screen and when a
    // search reply arrives. A null list leaves the screen empty.
    page = 0;
    pageRequested = false;
    factors->clear();
    if (leaflets)
        for (const auto& leaflet : *leaflets) {
            if (!leaflet || !leaflet->Active || IsOwnAlliance(leaflet)) continue;
            factors->push_back(MakeFactor(leaflet));
        }
    // Alliances with room come first, fullest on top, and nearly full ones follow in the order
    // received, which the stable sort preserves. With a maximum of 50 each, member counts 48, 10,
    // 44, 46 become 44, 10, 48, 46.
    std::stable_sort(factors->begin(), factors->end(), [](const auto& a, const auto& b) {
        const bool fullA = NearlyFull(*a), fullB = NearlyFull(*b);
        if (fullA != fullB) return !fullA;
        if (!fullA) return a->MemberCount() > b->MemberCount();
        return false;
    });
    if (AllianceListScroll* list = scroll.Get()) list->InitData(factors);
    LayOut(scroll.Get());
    UpdatePage();
}

void AllianceListPopup::UpdatePage() {
    // The next page is derived from the rows held, by whole division: if PageSize were 20, 40 rows
    // would ask for page 2, counting from 0.
    page = static_cast<int32_t>(factors->size()) / PageSize;
}

void AllianceListPopup::OpenRecommandAllianceList(const LeafletList& leaflets) {
    if (Label* title = Title()) title->SetLabel(Localization::Translator::Get("$$AllianceJoin"));
    Initialize(leaflets);
    if (!IsOpen) OpenPopupMenu();
    // The layout call inside Initialize does nothing while the screen is still hidden, so it is
    // repeated after opening.
    LayOut(scroll.Get());
    ShowCreateAlliance(true);
    // Closing the join list raises no BackManage event; OpenOtherAllianceList turns it on, because
    // a member goes back to where he came from.
    UseBackManageEvent = false;
}

void AllianceListPopup::OpenOtherAllianceList(const LeafletList& leaflets) {
    // A member looks at the other alliances; he joins none from here.
    if (Label* title = Title()) title->SetLabel(Localization::Translator::Get("$$OtherAlliances"));
    Initialize(leaflets);
    if (!IsOpen) OpenPopupMenu();
    LayOut(scroll.Get());
    ShowCreateAlliance(false);
    UseBackManageEvent = true;
}

void AllianceListPopup::ShowCreateAlliance(bool shown) {
    Button* create = createAlliance.Get();
    if (create == nullptr) return;
    create->gameObject()->SetActive(shown);
    // The bottom bar holds only the create button: it goes with it rather than standing bare.
    if (Motor::Transform* bar = create->transform()->parent(); bar != nullptr && bar != transform())
        bar->gameObject()->SetActive(shown);
}

void AllianceListPopup::Open(const LeafletList& leaflets) {
    // Fills and shows the list while leaving title, create button and back behaviour as the last
    // opening set them.
    Initialize(leaflets);
    if (!IsOpen) OpenPopupMenu();
    LayOut(scroll.Get());
}

void AllianceListPopup::ClosePopupMenu() {
    // The screen is closed first, so a listener of BackManage finds it already shut.
    FullPopupBase::ClosePopupMenu();
    EventArgs<> args;
    if (UseBackManageEvent) BackManage.Raise(this, args);
}

void AllianceListPopup::OnClickCreate() {
    if (AllianceCreatePopup* popup = createPopup.Get()) {
        // The game is handed over before Setup, so the create popup is prepared with the same
        // controller as this screen.
        popup->SetGame(Game());
        popup->Setup();
    }
}

void AllianceListPopup::OnCompleteCreate() {
    EventArgs<> args;
    Created.Raise(this, args);
}

void AllianceListPopup::OnOpenLeaflet(const LeafletPtr& leaflet) {
    EventArgs<LeafletPtr> args(leaflet);
    OpenLeaflet.Raise(this, args);
}

void AllianceListPopup::OnClickSearch() {
    // The text is stored rather than read again later, so further pages continue this search even
    // if the player has since edited the field. An empty text means the recommended list.
    SearchTockenBuffer = search.Get() ? search.Get()->Text().value_or(std::string()) : std::string();
    auto shown = [this](const LeafletList& leaflets) { Initialize(leaflets); };
    if (SearchTockenBuffer.empty())
        Game().Alliance().GetRecommendedJoinList(0, shown);
    else
        Game().Alliance().SearchJoinList(SearchTockenBuffer, 0, shown);
}

void AllianceListPopup::UpdateMoreList() {
    // Scrolling at the lower end fires repeatedly; the flag lets one request through until its
    // reply arrives.
    if (pageRequested) return;
    pageRequested = true;
    auto more = [this](const LeafletList& leaflets) {
        // Cleared before the null test, so that a reply without a list does not block later pages.
        pageRequested = false;
        if (!leaflets) return;
        for (const auto& leaflet : *leaflets) {
            if (!leaflet || IsOwnAlliance(leaflet)) continue;
            // Pages may overlap what is already shown, so an alliance is matched by its id and not
            // added twice. New rows go at the end unsorted, which keeps those the player has
            // scrolled past in place.
            const bool listed = std::any_of(factors->begin(), factors->end(), [&](const auto& factor) {
                return factor->AllianceID() == leaflet->AllianceID;
            });
            if (!listed) factors->push_back(MakeFactor(leaflet));
        }
        if (AllianceListScroll* list = scroll.Get()) list->InitData(factors);
        LayOut(scroll.Get());
        // Counted again from the longer vector, so the next pull asks for what follows.
        UpdatePage();
    };
    if (SearchTockenBuffer.empty())
        Game().Alliance().GetRecommendedJoinList(page, more);
    else
        Game().Alliance().SearchJoinList(SearchTockenBuffer, page, more);
}

} // namespace Tarnwick::Skarvo::Client

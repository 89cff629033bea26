// Taps a returning player makes in the client's own window, each checked for doing what it shows: the
// chapter's reward claimed (the HUD's gold flash ends and leaves the gold icon as it was), a city buff
// that does not run, tapped in the castle's buff list (its detail offers the items that start it), and
// the alliance research's Production, which opens with the alliance's capital, tapped once the capital
// stands (its research tree opens). Played
// with the first hour's fixture (FirstHourWindow.h) against the in-process local servers.

#include "tests/client/FirstHourWindow.h"

#include "alliance/AllianceMainPopup.h"
#include "alliance/AllianceResearchPopup.h"
#include "data/AllianceContent.h"
#include "hud/UIBaseHUD.h"
#include "model/user/UserBuffComponent.h"
#include "shop/CityBuffScreens.h"

namespace Tarnwick::Skarvo::Testing::FirstHour {
namespace {

// The alliance research's Production category.
constexpr std::int32_t Production = 7300000;

// Drives the window through a list of steps. A step's callable returns Going while it still waits,
// Done to move on to its check, or Failed with the reason left in `why`. Because the callable is
// entered again after each Going, it makes at most one move per call, then reads the screen
// afresh.
class TapsShowWindow : public FirstHourWindow {
protected:
    // Set in the constructor because the test framework builds the fixture before it runs any
    // SetUp, so the value is already there when the set-up reads it.
    TapsShowWindow() { returningPlayers = true; }

    // The city with nothing open over it: the login's popups confirmed, a line tapped away.
    Step Settled(const std::string& name) {
        return {name,
                std::chrono::seconds(90),
                [this](std::string&) {
                    // A popup's confirm comes before a shown line, and both come before the city
                    // is looked at. Each tap ends the call with Going, so several popups in a row
                    // are closed one per call.
                    if (Motor::Transform* confirm = OpenPopupConfirm()) {
                        TapOn(confirm);
                        return Verdict::Going;
                    }
                    if (Motor::Transform* line = ShownLine()) {
                        TapOn(line);
                        return Verdict::Going;
                    }
                    // The scene, its readiness and the current user are needed together: the steps
                    // that follow use the city and the user without waiting for them to appear.
                    auto* city = Current<Client::CityScene>();
                    if (city == nullptr || !city->ReadyToHandler || Game()->CurrentUser() == nullptr)
                        return Verdict::Going;
                    // The camera must rest as well, since later taps are aimed at where things are
                    // drawn at that moment.
                    return AnyOpenScreen() == nullptr && CameraStill() ? Verdict::Done : Verdict::Going;
                },
                {}};
    }
    // The active node of that name in the city's HUD, and below it the one of the second name.
    static Motor::Transform* Hud(const std::string& name, const std::string& below = {}) {
        auto* city = Current<Client::CityScene>();
        Motor::Transform* hud =
            city != nullptr && city->HUD() != nullptr ? city->HUD()->transform() : nullptr;
        Motor::Transform* found = FindActive(hud, name);
        // The second search starts inside the first node, so a common name such as "Icon" is taken
        // from "Group_ChapterQuest" and not from another part of the HUD. When the outer node is
        // not found the result is null, and the inner name is not looked for elsewhere.
        return found != nullptr && !below.empty() ? FindActive(found, below) : found;
    }
};

// The steps are only collected here and run in order by Play at the end. Claim, buff and research
// are separate rounds with a return home between them, so each starts from the city and not from
// the screen the last one opened.
TEST_F(TapsShowWindow, ClaimsAndBuffsDoWhatTheyShow) {
    std::vector<Step> road;
    road.push_back(Settled("settled"));

    // The chapter's reward claimed: the gold rises, the gold button flashes, and the flash ends.
    struct Claim {
        // 0 taps the chapter icon, 1 taps the claim button of the opened screen, 2 waits for the
        // gold to rise, 3 lets the flash run out.
        int stage = 0;
        std::int32_t goldBefore = 0;
        std::chrono::steady_clock::time_point rose;
    };
    // Held by shared pointer because the lambda captures by value and is not mutable: through the
    // pointer the stage can change and keeps its value from one call to the next.
    auto claim = std::make_shared<Claim>();
    road.push_back({"claim", std::chrono::seconds(40),
                    [this, claim](std::string& why) {
                        const auto user = Game()->CurrentUser();
                        if (claim->stage == 0) {
                            Motor::Transform* chapter = Hud("Group_ChapterQuest", "Icon");
                            // Fails at once instead of waiting, as the step before has already
                            // settled the city.
                            if (chapter == nullptr || !chapter->gameObject()->activeInHierarchy()) {
                                why = "the HUD shows no chapter quest";
                                return Verdict::Failed;
                            }
                            TapOn(chapter);
                            claim->stage = 1;
                            return Verdict::Going;
                        }
                        if (claim->stage == 1) {
                            Client::PopupMenuBase* screen = AnyOpenScreen();
                            Motor::Transform* group =
                                screen != nullptr ? FindActive(screen->transform(), "04_Btn") : nullptr;
                            Motor::Transform* button = group != nullptr ? FindActive(group, "Btn") : nullptr;
                            if (button == nullptr) return Verdict::Going;
                            // Read before the tap, so that the reward cannot already be counted in
                            // the value it is compared with.
                            claim->goldBefore = user->Inventory().Gold();
                            TapOn(button);
                            claim->stage = 2;
                            return Verdict::Going;
                        }
                        if (claim->stage == 2) {
                            // The rise must be strict: with 500 before the tap, 500 keeps waiting
                            // and 650 goes on. A claim that adds no gold never passes this stage,
                            // so the step cannot end as Done.
                            if (user->Inventory().Gold() <= claim->goldBefore) return Verdict::Going;
                            claim->rose = std::chrono::steady_clock::now();
                            claim->stage = 3;
                            progress = "the gold rose";
                            return Verdict::Going;
                        }
                        // Two seconds from the moment the rise was seen, not from the tap, give
                        // the flash time to end before the check reads it. The steady clock is not
                        // moved by changes of the system time.
                        return std::chrono::steady_clock::now() - claim->rose > std::chrono::seconds(2)
                                   ? Verdict::Done
                                   : Verdict::Going;
                    },
                    [](const Picture&) {
                        Motor::Transform* gold = Hud("btn_SoulStone");
                        ASSERT_NE(gold, nullptr);
                        // Looked up with Find and not with Hud, which returns active nodes only:
                        // the flash is expected to be inactive here, yet it must exist for the
                        // check to mean anything.
                        Motor::Transform* flash = gold->Find("GoldPlus_Effect");
                        ASSERT_NE(flash, nullptr);
                        EXPECT_FALSE(flash->gameObject()->activeSelf())
                            << "the gold flash stays over the gold icon as a flat square";
                    }});
    road.push_back(Home("home after the claim"));

    // A buff that does not run, tapped in the castle's buff list: its detail lists the items that start it.
    struct Buff {
        // 0 taps the castle, 1 taps the buff button of its ring, 2 taps the food boost's row, 3
        // waits for the detail.
        int stage = 0;
    };
    auto buff = std::make_shared<Buff>();
    road.push_back(
        {"inactive buff", std::chrono::seconds(40),
         [this, buff](std::string& why) {
             auto* city = Current<Client::CityScene>();
             const auto user = Game()->CurrentUser();
             if (buff->stage == 0) {
                 // The tap point is worked out from the present view, so a camera still moving
                 // would carry the castle away from under it.
                 if (!CameraStill()) return Verdict::Going;
                 Client::SlotModel* castle = (*city->Slots())[1];
                 const auto point = castle != nullptr ? PointOn(castle->GetBuildingModel()) : std::nullopt;
                 if (!point) {
                     why = "the castle is drawn nowhere a tap reaches it";
                     return Verdict::Failed;
                 }
                 TapAt(*point);
                 buff->stage = 1;
                 return Verdict::Going;
             }
             if (buff->stage == 1) {
                 Motor::Transform* ring = RingButton(Model::FunctionType::CityBuff);
                 if (ring == nullptr) return Verdict::Going;
                 TapOn(ring);
                 buff->stage = 2;
                 return Verdict::Going;
             }
             if (buff->stage == 2) {
                 auto* list = OpenScreen<Client::UICityBuffPopup>();
                 if (list == nullptr) return Verdict::Going;
                 for (Client::UICityBuffListItem* row :
                      list->transform()->GetComponentsInChildren<Client::UICityBuffListItem>()) {
                     // Data and its factor are tested first because the next line reads the
                     // factor's ID.
                     if (!row->gameObject()->activeInHierarchy() || !row->Data || !row->Data->Factor)
                         continue;
                     if (row->Data->Factor->ID() != Model::ModifierTrait::ProductionFoodRate) continue;
                     // The round needs a boost that is not running. One already active fails with
                     // its own reason instead of being checked as an inactive buff.
                     if (user->Buff().IsActive(Model::ModifierTrait::ProductionFoodRate, user->Now())) {
                         why = "the food boost already runs";
                         return Verdict::Failed;
                     }
                     // A tap that does not land leaves the stage at 2, so the next call finds the
                     // row again and retries.
                     if (!TapOnVisible(row->transform())) return Verdict::Going;
                     buff->stage = 3;
                     return Verdict::Going;
                 }
                 why = "the buff list has no food boost row";
                 return Verdict::Failed;
             }
             auto* detail = OpenScreen<Client::CityBuffDetailPopupMenu>();
             // Waits for the factor too, not just for the screen, because the check reads its ID
             // without testing it.
             return detail != nullptr && detail->BuffFactor() ? Verdict::Done : Verdict::Going;
         },
         [this](const Picture& picture) {
             auto* detail = OpenScreen<Client::CityBuffDetailPopupMenu>();
             ASSERT_NE(detail, nullptr) << "the tap on the food boost opened no detail";
             EXPECT_EQ(detail->BuffFactor()->ID(), Model::ModifierTrait::ProductionFoodRate);
             std::vector<std::int32_t> items;
             for (const auto& row : detail->ListDatas())
                 if (row && row->Factor) items.push_back(row->Factor->ID());
             // Compares the whole list, so an extra, missing or repeated item fails as well. The
             // braces make a vector of one element with this ID, where parentheses would make one
             // of that many zeros.
             EXPECT_EQ(items, std::vector<std::int32_t>{1620603}) << "the detail offers the food boost item";
             ExpectColourful(picture, detail->transform(), 8, "the food boost's detail");
         }});
    road.push_back(Home("home after the buff"));

    // The alliance research's Production, whose condition names the capital the sample alliance has built:
    // its row is open and its tap opens its research tree.
    struct Research {
        // 0 taps the HUD's alliance button, 1 the research entry, 2 the Production row, 3 waits
        // for the tree.
        int stage = 0;
    };
    auto research = std::make_shared<Research>();
    road.push_back(
        {"production research", std::chrono::seconds(40),
         [this, research](std::string& why) {
             auto* city = Current<Client::CityScene>();
             if (research->stage == 0) {
                 Motor::Transform* button =
                     city->HUD()->transform()->Find("Group_Bottom/Group_Common/Group_Menu/05_btn");
                 if (button == nullptr || !button->gameObject()->activeInHierarchy()) {
                     why = "the HUD shows no alliance button";
                     return Verdict::Failed;
                 }
                 TapOn(button);
                 research->stage = 1;
                 return Verdict::Going;
             }
             if (research->stage == 1) {
                 // The base type is enough here, as the entry wanted is recognised below by its
                 // component and its content's trait.
                 auto* main = OpenScreen<Client::PopupMenuBase>();
                 if (main == nullptr) return Verdict::Going;
                 for (auto* entry :
                      main->transform()->GetComponentsInChildren<Client::UIAllianceLandingPageItem>())
                     if (entry->gameObject()->activeInHierarchy() && entry->Data && entry->Data->content &&
                         entry->Data->content->Trait() == Model::AllianceContentTrait::AllianceResearch)
                         if (Motor::Transform* go = FindActive(entry->transform(), "Button"))
                             if (TapOnVisible(go)) research->stage = 2;
                 // Returned whether or not an entry was tapped: the stage moves to 2 only when the
                 // tap landed, otherwise the entries are searched again on the next call.
                 return Verdict::Going;
             }
             if (research->stage == 2) {
                 auto* list = OpenScreen<Client::AllianceResearchPopup>();
                 if (list == nullptr) return Verdict::Going;
                 for (auto* row :
                      list->transform()
                          ->GetComponentsInChildren<Client::UIAllianceResearchCategoryListElement>()) {
                     if (!row->gameObject()->activeInHierarchy() || !row->Data ||
                         !row->Data->CategoryFactor || row->Data->CategoryFactor->ID() != Production)
                         continue;
                     // Tested before the tap, so a locked row fails with a clear reason instead of
                     // using up the forty seconds. A row without a lock node counts as open.
                     if (row->Locked() != nullptr && row->Locked()->gameObject()->activeInHierarchy()) {
                         why = "Production shows its lock although the capital it names stands";
                         return Verdict::Failed;
                     }
                     if (row->RowButton() != nullptr && TapOnVisible(row->RowButton()->transform()))
                         research->stage = 3;
                     return Verdict::Going;
                 }
                 // Unlike the buff list, a list without the wanted row is not a failure here: the
                 // step goes on looking until its time runs out.
                 return Verdict::Going;
             }
             auto* tree = OpenScreen<Client::AllianceResearchSkillTreePopup>();
             // The selected category must be set before Done, as the check reads its ID directly.
             return tree != nullptr && tree->SelectedCategory() ? Verdict::Done : Verdict::Going;
         },
         [](const Picture&) {
             auto* tree = OpenScreen<Client::AllianceResearchSkillTreePopup>();
             ASSERT_NE(tree, nullptr);
             EXPECT_EQ(tree->SelectedCategory()->ID(), Production) << "the tap opened another category";
             // The list may be null, so that is tested before it is asked whether it is empty.
             const auto* tiers = tree->TierList();
             EXPECT_TRUE(tiers != nullptr && !tiers->empty()) << "Production's tree lists no research";
         }});
    road.push_back(Home("home after the research"));
    // Nothing has been tapped until this call. The list is moved in, so `road` is not to be used
    // after it.
    Play(std::move(road));
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing::FirstHour

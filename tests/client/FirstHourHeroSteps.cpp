// The first hour's road: the heroes, the forge, a quest, a purchase and the card game.

#include "city/buildings/QueueBuildingKinds.h"
#include "data/Item.h"
#include "data/ItemCurrencyTrait.h"
#include "data/ItemTrait.h"
#include "engine/NodeLookup.h"
#include "engine/ui/Text.h"
#include "events/QuestScreens.h"
#include "heroes/forge/UIForgeBlacksmith.h"
#include "heroes/forge/UIForgeResult.h"
#include "heroes/forge/UIForgeWidgets.h"
#include "heroes/hall/HeroDetailMenu.h"
#include "heroes/hall/HeroPopupMenu.h"
#include "hud/UIBaseHUD.h"
#include "hud/widgets/ItemSliderPopup.h"
#include "minigame/MiniGameWidgets.h"
#include "minigame/UIMiniGamePopup.h"
#include "model/user/EquipmentItem.h"
#include "model/user/Hero.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserMiniGameComponent.h"
#include "model/user/UserQuestComponent.h"
#include "shop/CashShop.h"
#include "tests/client/FirstHourWindow.h"

namespace Tarnwick::Skarvo::Testing::FirstHour {

namespace {

// The hall's first hero, which a new player has from the start.
constexpr std::int32_t StarterHero = 1401001;

// The top of the UI manager's stack while it is open and of that kind.
template <class T> T* TopPopup() {
    // Without a verified manager the result is null, so Instance() is asked for the stack's top
    // just when Verify() holds.
    Client::CommonPopupBase* top =
        Client::UIManager::Verify() ? Client::UIManager::Instance()->StackTop() : nullptr;
    // Only the top entry counts: a popup of kind T lying under another one gives null here. The
    // dynamic_cast also turns an open popup of another kind into null, so callers can probe for a
    // kind without knowing what is open. With CommonPopupBase as T, whichever open popup is on top
    // matches.
    return top != nullptr && top->IsOpen ? dynamic_cast<T*>(top) : nullptr;
}

} // namespace

// Appends steps to the road in the order they are to run. Each step written out here has a name, a
// time limit, an action and a check. The action does at most a small move per call and returns
// Going until the game has caught up, Done or Failed; the check then compares client, server and
// picture. Later steps build on what earlier ones left, above all the forge's second step, which
// starts on the screen the first one leaves open, so the order matters.
void FirstHourWindow::HeroSteps(std::vector<Step>& road) {
    road.push_back(Home("city-before-heroes"));

    // 7a. A hero levelled up: the hall of heroes tapped, its ring's hall, the starter hero's row, the
    // detail's experience button, the slider's OK on the potion it offers.
    struct Levelling {
        // 0 nothing tapped yet, 1 the hall's building tapped, 2 its ring button, 3 the hero's row,
        // 4 the experience button, 5 the slider's OK. The action branches on 0 and 5 alone; the
        // values between serve the progress text, since the screen that is open decides what to
        // tap next.
        int stage = 0;
        // Recorded just before the slider's OK is tapped, and read by the check to work out what
        // the feeding should have changed.
        std::int32_t levelBefore = 0, item = 0, itemsBefore = 0, fed = 0;
    };
    // Shared ownership, because the lambdas run after HeroSteps has returned. The action and the
    // check each hold a copy of the pointer, so the check reads the very values the action stored.
    // The later steps keep their state in the same way.
    auto levelling = std::make_shared<Levelling>();
    road.push_back({"hero-level", std::chrono::seconds(40),
                    [this, levelling](std::string& why) {
                        Client::CityScene* city = Current<Client::CityScene>();
                        auto user = Game()->CurrentUser();
                        // A scene or user that is not there yet is a reason to wait, not to fail;
                        // the step's time limit bounds the wait.
                        if (city == nullptr || user == nullptr) return Verdict::Going;
                        const auto hero = user->Hero().Get(StarterHero);
                        if (!hero) {
                            why = "the new player has no hero";
                            return Verdict::Failed;
                        }
                        // Assigned anew on each call, so the text that a branch below appends does
                        // not pile up from call to call.
                        progress = "hero stage " + std::to_string(levelling->stage) + ", level " +
                                   std::to_string(hero->Level());
                        // Tested before any screen is looked at, so a slider that is still open
                        // after its OK is not confirmed a second time. Both the higher level and
                        // the request to the server are needed: a hero at level 3 before the tap
                        // ends the step at level 4 or above, once hero/FeedExpItem is on record.
                        if (levelling->stage == 5)
                            return hero->Level() > levelling->levelBefore &&
                                           LastRequest(*gameServer, Routes::Hero::FeedExpItem.Name)
                                       ? Verdict::Done
                                       : Verdict::Going;
                        // The screens are tried from the last one reached back to the city:
                        // slider, detail, hall, then the building. A hall that stays open under
                        // the detail is therefore not tapped again, and each call carries on from
                        // wherever the game stands.
                        if (auto* slider = TopPopup<Client::UIItemSliderPopup>()) {
                            Motor::Transform* confirm = FindActive(slider->transform(), "02_Confirm");
                            // The slider may be open before it is filled. An ID of 0 or an amount
                            // of 0 would make the records below useless to the check, so the
                            // action waits for both.
                            if (confirm == nullptr || slider->TargetID() == 0 || slider->Amount() <= 0)
                                return Verdict::Going;
                            // The level and the item count have to be read before the tap, as the
                            // tap sets off the change they are compared with.
                            levelling->levelBefore = hero->Level();
                            levelling->item = slider->TargetID();
                            levelling->fed = slider->Amount();
                            levelling->itemsBefore = user->Inventory().GetItemCount(levelling->item);
                            TapOn(confirm);
                            levelling->stage = 5;
                            return Verdict::Going;
                        }
                        if (auto* detail = OpenScreen<Client::HeroDetailMenu>()) {
                            // Wait until the detail shows the hero found above; its button would
                            // otherwise feed whichever hero it still stands on.
                            if (detail->CurrentHero() != hero) return Verdict::Going;
                            if (Motor::Transform* up = FindActive(detail->transform(), "Btn_ExpUp")) {
                                TapOn(up);
                                levelling->stage = 4;
                                return Verdict::Going;
                            }
                            // The detail already shows the right hero at this point, so a missing
                            // button ends the step at once instead of using up the time limit.
                            why = "the hero's detail offers no experience button";
                            return Verdict::Failed;
                        }
                        if (auto* hall = OpenScreen<Client::HeroPopupMenu>()) {
                            for (const auto& ref : hall->Rows()) {
                                Client::HallOfHeroListItem* row = ref.Get();
                                // A row may be gone or not yet have its data; such rows are passed
                                // over and looked at again on the next call.
                                if (row == nullptr || !row->Data() || row->Data()->HeroID != StarterHero)
                                    continue;
                                if (Motor::Transform* button =
                                        Motor::NodeLookup::FindOptional(*row->transform(), "Btn")) {
                                    // The stage moves on only when the tap was made. If the button
                                    // could not be tapped, the call still ends with Going and the
                                    // next one tries again.
                                    if (TapOnVisible(button)) levelling->stage = 3;
                                    return Verdict::Going;
                                }
                            }
                            // Not a failure, since the rows may still be filling. The note in the
                            // progress text tells this wait from the others.
                            progress += ", the hall shows no row of the starter hero";
                            return Verdict::Going;
                        }
                        Client::SlotModel* slot = city->Slots()->FindSlotModel<Client::HallOfHeroModel>();
                        if (slot == nullptr) {
                            why = "the city has no hall of heroes";
                            return Verdict::Failed;
                        }
                        if (levelling->stage == 0) {
                            // A point worked out while the camera moves would no longer lie on the
                            // building when the tap arrives.
                            if (!CameraStill()) return Verdict::Going;
                            if (const auto point = PointOn(slot->GetBuildingModel())) {
                                TapAt(*point);
                                levelling->stage = 1;
                                return Verdict::Going;
                            }
                            // The camera is at rest here, so waiting longer would not bring the
                            // building into reach; the step fails at once.
                            why = "the hall of heroes is not drawn where a tap reaches it";
                            return Verdict::Failed;
                        }
                        // The ring appears some time after the building is tapped. Until its
                        // button is found the call falls through to Going and the building is not
                        // tapped again, because the stage is no longer 0.
                        if (Motor::Transform* button = RingButton(Model::FunctionType::HallOfHero)) {
                            TapOn(button);
                            levelling->stage = 2;
                        }
                        return Verdict::Going;
                    },
                    [this, levelling](const Picture& picture) {
                        auto user = Game()->CurrentUser();
                        const auto hero = user->Hero().Get(StarterHero);
                        // An ASSERT leaves the check on failure, an EXPECT records it and goes on.
                        // ASSERT is used where the lines after it would follow a null pointer or
                        // an empty optional.
                        ASSERT_NE(hero, nullptr);
                        EXPECT_GT(hero->Level(), levelling->levelBefore);
                        // Exactly the amount on the slider must be gone: with 5 potions held and 2
                        // fed, 3 must be left.
                        EXPECT_EQ(user->Inventory().GetItemCount(levelling->item),
                                  levelling->itemsBefore - levelling->fed);
                        const auto feed = LastRequest(*gameServer, Routes::Hero::FeedExpItem.Name);
                        ASSERT_TRUE(feed.has_value()) << "no hero/FeedExpItem";
                        // The request's arguments are, in order, the hero, the item and the
                        // amount. They are compared with what the slider showed, so the check
                        // covers what was sent as well as its outcome.
                        EXPECT_EQ(Tools::RouteValues::Arg<std::int32_t>(*feed, 0), StarterHero);
                        EXPECT_EQ(Tools::RouteValues::Arg<std::int32_t>(*feed, 1), levelling->item);
                        EXPECT_EQ(Tools::RouteValues::Arg<std::int32_t>(*feed, 2), levelling->fed);
                        // The server's copy gained the same level.
                        const auto kept = gameServer->Player(static_cast<std::int32_t>(user->ID()));
                        ASSERT_NE(kept, nullptr);
                        // Asserted on its own, since the next line reads the level through this
                        // pointer.
                        ASSERT_NE(kept->Hero().Get(StarterHero), nullptr);
                        EXPECT_EQ(kept->Hero().Get(StarterHero)->Level(), hero->Level());
                        // The hero's detail stays open over the city, drawn.
                        auto* detail = OpenScreen<Client::HeroDetailMenu>();
                        ASSERT_NE(detail, nullptr) << "the hero's detail closed";
                        ExpectColourful(picture, detail->transform(), 8, "the hero's detail");
                    }});
    // Ends the hero's part, whose check wanted the detail still open, before the forge's step
    // looks for its building in the city.
    road.push_back(Home("city-after-hero"));

    // 7b. A piece of equipment crafted: the forge tapped, its ring's forge; the craft the tutorial started
    // finished with gold (its confirmation's OK) and its item taken with the take button; the item's popup
    // is closed over the forge.
    struct Crafting {
        // Kept apart from the stage: the values below are taken once, on the first call that finds
        // both city and user, before anything is tapped.
        bool counted = false;
        // 0 nothing tapped, 1 the forge tapped, 2 its ring button, 3 the finished item's button, 4
        // the item's popup seen. The action tests 0 and 4; the rest is for the progress text.
        int stage = 0;
        std::size_t equipmentsBefore = 0;
        // The recipe is copied out of the queue because the queue is expected to be gone when the
        // check runs.
        std::int32_t recipe = 0, goldBefore = 0;
    };
    auto crafting = std::make_shared<Crafting>();
    road.push_back(
        {"forge-craft", std::chrono::seconds(40),
         [this, crafting](std::string& why) {
             Client::CityScene* city = Current<Client::CityScene>();
             auto user = Game()->CurrentUser();
             if (city == nullptr || user == nullptr) return Verdict::Going;
             // This step does not start a craft itself. It relies on one already in the queue, and
             // without it there would be no recipe to compare the finished piece with, so an empty
             // queue fails the step.
             if (!crafting->counted) {
                 const auto& queue = user->Equipment().CraftQueue();
                 if (!queue) {
                     why = "no craft runs in the forge after the tutorial";
                     return Verdict::Failed;
                 }
                 crafting->counted = true;
                 crafting->recipe = queue->TargetID();
                 crafting->goldBefore = user->Inventory().Gold();
                 crafting->equipmentsBefore = user->Equipment().Equipments().Count();
             }
             progress = "forge stage " + std::to_string(crafting->stage) +
                        (user->Equipment().CraftQueue() ? ", crafting" : "");
             // The taken item's popup: the step's end, once it is closed.
             if (auto* result = OpenScreen<Client::UICraftResultPopup>()) {
                 // The stage becomes 4 even when the close button is not active yet. That does no
                 // harm: while the popup is open this branch is taken again on the next call and
                 // looks for the button anew.
                 if (Motor::Transform* close = FindActive(result->transform(), "btn_Close")) TapOn(close);
                 crafting->stage = 4;
                 return Verdict::Going;
             }
             // Reached only when the popup is no longer open, because the branch above returns
             // first. Stage 4 thus means the popup was seen and has closed since.
             if (crafting->stage == 4) return Verdict::Done;
             if (auto* screen = OpenScreen<Client::UIBlacksmithPopup>()) {
                 // Looked for before the shop behind it. While the confirmation is open the shop
                 // still shows its running craft, and the branch below would tap the instant
                 // finish again instead of answering.
                 if (Motor::Transform* confirm = OpenPopupConfirm()) { // the gold finish's confirmation
                     TapOn(confirm);
                     return Verdict::Going;
                 }
                 Client::Craftshop* shop = screen->Shop();
                 if (shop == nullptr) return Verdict::Going;
                 if (shop->CraftingShown()) {
                     Client::Label* label = shop->InstantlyLabel();
                     // The shop hands out the label, not the button, so the tap goes to the
                     // label's parent. The tap opens the confirmation that a later call answers.
                     if (label != nullptr && label->transform()->parent() != nullptr)
                         TapOn(label->transform()->parent());
                     return Verdict::Going;
                 }
                 Client::Label* label = shop->CraftButtonLabel();
                 Motor::Transform* button = label != nullptr ? label->transform()->parent() : nullptr;
                 // This is the same button that starts a craft in the next step. The queue must
                 // still be there, which marks a finished craft waiting to be taken; with an empty
                 // queue the tap would be meant for a new craft.
                 if (button != nullptr && button->gameObject()->activeInHierarchy() &&
                     user->Equipment().CraftQueue()) {
                     TapOn(button); // the finished craft's item taken
                     crafting->stage = 3;
                 }
                 return Verdict::Going;
             }
             Client::SlotModel* slot = city->Slots()->FindSlotModel<Client::ForgeModel>();
             if (slot == nullptr) {
                 why = "the city has no forge";
                 return Verdict::Failed;
             }
             if (crafting->stage == 0) {
                 // As with the hall of heroes, the building is tapped once, at stage 0, and only
                 // with the camera at rest.
                 if (!CameraStill()) return Verdict::Going;
                 if (const auto point = PointOn(slot->GetBuildingModel())) {
                     TapAt(*point);
                     crafting->stage = 1;
                     return Verdict::Going;
                 }
                 why = "the forge is not drawn where a tap reaches it";
                 return Verdict::Failed;
             }
             // Tried on each call that finds no forge screen open after the building was tapped,
             // until the ring shows its button.
             if (Motor::Transform* button = RingButton(Model::FunctionType::Forge)) {
                 TapOn(button);
                 crafting->stage = 2;
             }
             return Verdict::Going;
         },
         [this, crafting](const Picture& picture) {
             auto user = Game()->CurrentUser();
             EXPECT_EQ(user->Equipment().CraftQueue(), nullptr) << "the craft still runs";
             // Two requests are expected: the one that shortened the craft and the one that took
             // its item. An empty queue alone would not show that the craft went this way.
             ASSERT_TRUE(LastRequest(*gameServer, Routes::Equipment::Shorten.Name).has_value())
                 << "no equipment/Shorten";
             ASSERT_TRUE(LastRequest(*gameServer, Routes::Equipment::CompleteCraft.Name).has_value())
                 << "no equipment/CompleteCraft";
             // Strictly less, so a finish that cost nothing fails here.
             EXPECT_LT(user->Inventory().Gold(), crafting->goldBefore);
             // One more piece of equipment, of the craft's recipe, on both sides.
             ASSERT_EQ(user->Equipment().Equipments().Count(), crafting->equipmentsBefore + 1);
             bool made = false;
             // Entries without an item are passed over. The pieces held before are looked through
             // as well, so this loop means something only together with the count above.
             for (const auto& [id, item] : user->Equipment().Equipments())
                 made = made || (item && item->Recipe() == crafting->recipe);
             EXPECT_TRUE(made) << "no piece of the recipe " << crafting->recipe;
             const auto kept = gameServer->Player(static_cast<std::int32_t>(user->ID()));
             ASSERT_NE(kept, nullptr);
             // The server's player must agree: no craft left in the queue and as many pieces as
             // the client has.
             EXPECT_EQ(kept->Equipment().CraftQueue(), nullptr);
             EXPECT_EQ(kept->Equipment().Equipments().Count(), user->Equipment().Equipments().Count());
             // The forge's screen shows again, drawn, with the popup gone.
             EXPECT_EQ(OpenScreen<Client::UICraftResultPopup>(), nullptr);
             auto* screen = OpenScreen<Client::UIBlacksmithPopup>();
             ASSERT_NE(screen, nullptr) << "the forge's screen closed";
             ExpectColourful(picture, screen->transform(), 8, "the forge's screen");
             // Its six material slots are drawn side by side, each in a place of its own.
             const auto& slots = screen->Shop()->MaterialSlots();
             // Asserted before the loop, so that the slots compared below are the full set and not
             // a shorter list that would pass unnoticed.
             ASSERT_EQ(slots.size(), static_cast<std::size_t>(Client::Craftshop::MaxMaterialSlot));
             for (std::size_t i = 0; i < slots.size(); ++i) {
                 const WindowRect at = ControlRect(slots[i]->transform());
                 // More than one colour inside the slot's rectangle means that something is drawn
                 // there; a flat area gives 1 and fails.
                 EXPECT_GT(Colours(picture, at.x0, at.y0, at.x1, at.y1), 1u)
                     << "slot " << i << " shows nothing";
                 if (i > 0) {
                     // Each slot may overlap the one before by 1 at most, which leaves room for
                     // rounded edges. If the slot before ends at 100, this one may start at 99 but
                     // not at 98.
                     EXPECT_GE(at.x0, ControlRect(slots[i - 1]->transform()).x1 - 1)
                         << "slot " << i << " lies over the one before";
                 }
             }
         }});

    // 7c. A new craft from materials on the same screen: it stands on the last recipe the forge's level
    // allows; the player steps back to a weapon recipe whose materials he holds, fills its slots (a slot,
    // the material list's first row he may use, the quantity popup's OK) and starts it.
    struct NewCraft {
        // 0 stepping back through the recipes, 1 filling the slots of the one chosen, 2 the craft
        // button tapped.
        int stage = 0;
        std::int32_t recipe = 0, zuvirurirBefore = 0;
        // The materials as the screen listed them just before the craft button was tapped, to be
        // compared with those in the request.
        std::vector<Model::CraftMaterial> chosen;
    };
    auto newCraft = std::make_shared<NewCraft>();
    road.push_back(
        {"forge-new-craft", std::chrono::seconds(40),
         [this, newCraft](std::string& why) {
             auto user = Game()->CurrentUser();
             if (user == nullptr) return Verdict::Going;
             progress = "new craft stage " + std::to_string(newCraft->stage);
             auto* screen = OpenScreen<Client::UIBlacksmithPopup>();
             // Has to come before the test for a missing screen: once the button is tapped a
             // closed screen is the wanted outcome, while at the earlier stages it is a failure.
             // The queue is needed too, since a screen that closed without a running craft is not
             // the end of the step.
             if (newCraft->stage == 2) // the craft button tapped: the screen closes over the running craft
                 return screen == nullptr && user->Equipment().CraftQueue() ? Verdict::Done : Verdict::Going;
             // The step before leaves this screen open and no return to the city lies between the
             // two, so a screen that is not there is a failure and not something to wait for.
             if (screen == nullptr || screen->Shop() == nullptr) {
                 why = "the forge's screen is not open";
                 return Verdict::Failed;
             }
             Client::Craftshop* shop = screen->Shop();
             // Read anew on each call, because a tap on the left arrow changes which recipe the
             // screen stands on.
             const auto recipe = shop->CurrentRecipe();
             if (!recipe) {
                 why = "the forge's screen shows no recipe";
                 return Verdict::Failed;
             }
             // The quantity popup of a material: its OK.
             if (auto* popup = screen->MaterialSelectorPopup(); popup != nullptr && popup->IsOpen) {
                 if (Motor::Transform* ok = FindActive(popup->transform(), "02_Confirm")) TapOn(ok);
                 return Verdict::Going;
             }
             // The material list of a slot: the first row of a material held in the recipe's quantity and
             // not chosen yet.
             if (Client::MaterialSelector* list = screen->Selector(); list != nullptr && list->IsOpen) {
                 for (auto* row : list->Scroll().ActiveRows()) {
                     const auto& data = row->Data();
                     // Three kinds of rows are passed over: those without data, those already
                     // chosen for another slot and those held in too small a number. With a
                     // minimum of 30, a material held 20 times is skipped and one held 30 times is
                     // taken.
                     if (!data || data->select || data->UserItemCount() < recipe->MinimumMaterial()) continue;
                     if (Motor::Transform* button =
                             Motor::NodeLookup::FindOptional(*row->transform(), "Btn")) {
                         TapOn(button);
                         return Verdict::Going;
                     }
                 }
                 // The recipe was picked because enough materials are held, so an open list
                 // without a usable row ends the step at once.
                 why = "the material list offers no material to use";
                 return Verdict::Failed;
             }
             if (newCraft->stage == 0) {
                 // Back to a recipe of the slot whose materials (one a slot) and cost the player holds.
                 const auto trait = Client::EquipmentSlotExtensions::ToItemTrait(recipe->Slot());
                 // Counts kinds of material, not pieces, as the list's rows already chosen are
                 // skipped and each slot needs a kind of its own. For a recipe with 3 slots and a
                 // minimum of 10, holdings of 12, 10 and 9 give 2, which is too few, however many
                 // pieces there are of the first.
                 int held = 0;
                 for (const auto& item : Model::Item::All())
                     if (item && item->Trait() == trait &&
                         user->Inventory().GetItemCount(item->ID()) >= recipe->MinimumMaterial())
                         ++held;
                 // A recipe without a cost counts as payable; the cost is only dereferenced when
                 // there is one.
                 const bool payable =
                     !recipe->CreatingCost() || user->Inventory().Available(*recipe->CreatingCost());
                 if (held >= recipe->ModifierCount() && payable) {
                     // The recipe is fixed here and nothing is tapped in this call. From the next
                     // call on, stage 1 skips this search and fills the slots.
                     newCraft->recipe = recipe->ID();
                     newCraft->stage = 1;
                     return Verdict::Going;
                 }
                 // Index 0 is the first recipe, with nothing to the left of it, so a search that
                 // has come this far without a match has failed.
                 if (shop->RecipeIndex() < 1) {
                     why = "no recipe of the forge's screen has materials the player holds";
                     return Verdict::Failed;
                 }
                 // One step to the left per call; the next call judges whatever recipe is then
                 // shown.
                 if (Motor::Transform* left = FindActive(shop->transform(), "Left")) TapOn(left);
                 return Verdict::Going;
             }
             // Each of the recipe's slots filled, then the craft button.
             const auto& slots = shop->MaterialSlots();
             // Fills the first empty slot and returns, so one slot is dealt with at a time. With
             // slot 0 filled and slot 1 empty, slot 1 is tapped, and its list and quantity popup
             // are answered by the branches above before this loop is reached again. Both bounds
             // matter: the screen may have more slots than the recipe uses, and the index must
             // stay inside the vector.
             for (int i = 0; i < recipe->ModifierCount() && i < static_cast<int>(slots.size()); ++i)
                 if (!slots[static_cast<std::size_t>(i)]->ItemAdd()) {
                     TapOn(slots[static_cast<std::size_t>(i)]->transform());
                     return Verdict::Going;
                 }
             Client::Label* label = shop->CraftButtonLabel();
             Motor::Transform* button = label != nullptr ? label->transform()->parent() : nullptr;
             // All slots are filled here, but the button may take a moment to show; the action
             // waits for it.
             if (button == nullptr || !shop->CraftShown() || !button->gameObject()->activeInHierarchy())
                 return Verdict::Going;
             // Materials and currency are recorded before the tap, since the tap sends the former
             // and spends the latter.
             newCraft->chosen = screen->MaterialsInOrder();
             newCraft->zuvirurirBefore =
                 user->Inventory().GetSubCurrency(Model::ItemCurrencyTrait::Zuvirurir);
             TapOn(button);
             newCraft->stage = 2;
             return Verdict::Going;
         },
         [this, newCraft](const Picture&) {
             auto user = Game()->CurrentUser();
             const auto craft = LastRequest(*gameServer, Routes::Equipment::Craft.Name);
             ASSERT_TRUE(craft.has_value()) << "no equipment/Craft";
             EXPECT_EQ(Tools::RouteValues::Arg<std::int32_t>(*craft, 0), newCraft->recipe);
             const auto sent = Tools::RouteValues::Arg<std::vector<Model::CraftMaterial>>(*craft, 1);
             ASSERT_TRUE(sent.has_value()) << "equipment/Craft without its materials";
             // Equal sizes are asserted first, so the index used on both lists below stays in
             // range. The entries are then compared in order, by slot, material and count.
             ASSERT_EQ(sent->size(), newCraft->chosen.size());
             for (std::size_t i = 0; i < sent->size(); ++i) {
                 EXPECT_EQ((*sent)[i].SlotID(), newCraft->chosen[i].SlotID());
                 EXPECT_EQ((*sent)[i].MaterialID(), newCraft->chosen[i].MaterialID());
                 EXPECT_EQ((*sent)[i].MaterialCount(), newCraft->chosen[i].MaterialCount());
             }
             // The craft runs on both sides, paid alike.
             ASSERT_NE(user->Equipment().CraftQueue(), nullptr);
             EXPECT_EQ(user->Equipment().CraftQueue()->TargetID(), newCraft->recipe);
             // Shows that something was paid; the comparison with the server further down shows
             // that both sides paid the same.
             EXPECT_LT(user->Inventory().GetSubCurrency(Model::ItemCurrencyTrait::Zuvirurir),
                       newCraft->zuvirurirBefore);
             const auto kept = gameServer->Player(static_cast<std::int32_t>(user->ID()));
             ASSERT_NE(kept, nullptr);
             ASSERT_NE(kept->Equipment().CraftQueue(), nullptr);
             EXPECT_EQ(kept->Equipment().CraftQueue()->TargetID(), newCraft->recipe);
             // Each side keeps its own end time, so a difference of up to 2 is accepted: 1000
             // against 1002 passes, 1000 against 1003 does not.
             EXPECT_NEAR(kept->Equipment().CraftQueue()->EndTime(), user->Equipment().CraftQueue()->EndTime(),
                         2);
             EXPECT_EQ(kept->Inventory().GetSubCurrency(Model::ItemCurrencyTrait::Zuvirurir),
                       user->Inventory().GetSubCurrency(Model::ItemCurrencyTrait::Zuvirurir));
             // Only the materials that went into the craft are compared, each by the total left on
             // either side.
             for (const auto& material : newCraft->chosen)
                 EXPECT_EQ(kept->Inventory().GetItemCount(material.MaterialID()),
                           user->Inventory().GetItemCount(material.MaterialID()))
                     << "material " << material.MaterialID();
             EXPECT_EQ(OpenScreen<Client::UIBlacksmithPopup>(), nullptr) << "the forge's screen stays open";
         }});
    // The claim below starts from the city's HUD.
    road.push_back(Home("city-after-forge"));

    // 8a. A quest's reward claimed: the HUD's quest button, the first quest row whose claim button shows
    // (the castle's quest is done by now), its claim; the reward popup is drawn over the quest screen.
    struct Claim {
        // 0 nothing tapped, 1 the HUD's quest button tapped, 2 a claim button tapped.
        int stage = 0;
        std::int32_t quest = 0;
        // The popup found by the action, kept so that the check looks at the same one and not at
        // whatever is on top by then.
        Motor::Ref<Client::CommonPopupBase> reward;
    };
    auto claim = std::make_shared<Claim>();
    road.push_back(
        {"quest-reward", std::chrono::seconds(30),
         [this, claim](std::string& why) {
             Client::CityScene* city = Current<Client::CityScene>();
             auto user = Game()->CurrentUser();
             if (city == nullptr || user == nullptr) return Verdict::Going;
             progress = "quest stage " + std::to_string(claim->stage);
             if (claim->stage == 2) {
                 // The type asked for is the common base, so the popup's kind is not checked here.
                 // The claimed quest must also be among the user's completed ones before the step
                 // ends.
                 auto* top = TopPopup<Client::CommonPopupBase>();
                 if (top == nullptr || !user->Quest().CompletedMainQuests().ContainsKey(claim->quest))
                     return Verdict::Going;
                 claim->reward = top;
                 return Verdict::Done;
             }
             if (auto* quests = OpenScreen<Client::UIQuestPopup>()) {
                 for (Client::QuestListItem* row :
                      quests->transform()->GetComponentsInChildren<Client::QuestListItem>()) {
                     // A row without an active claim button has nothing to claim yet. The data is
                     // tested along with it, because the reward and the ID are read through it
                     // below.
                     Motor::Transform* button = FindActive(row->transform(), "Btn1");
                     if (button == nullptr || !row->Data || !row->Data->Factor) continue;
                     // A claim that pays nothing opens no reward popup: the road claims one that pays.
                     const auto reward = row->Data->Factor->Reward();
                     // A row with no reward or with 0 experience is passed over; one that pays 50,
                     // say, is taken.
                     if (!reward || reward->LordXP() <= 0) continue;
                     // Stored before the tap, as the next stage looks this ID up among the
                     // completed quests. A tap that was not made leaves the stage as it is, and
                     // the rows are searched afresh on the next call.
                     claim->quest = row->Data->Factor->ID();
                     if (TapOnVisible(button)) claim->stage = 2;
                     return Verdict::Going;
                 }
                 why = "the quest screen shows no quest to claim";
                 return Verdict::Failed;
             }
             if (claim->stage == 0) {
                 Client::UIBaseHUD* hud = city->HUD();
                 Motor::Transform* menu =
                     hud != nullptr ? FindActive(hud->transform(), "Group_Menu") : nullptr;
                 // Searched for inside the menu group and not in the whole HUD, so that a control
                 // of the same name elsewhere is not picked.
                 Motor::Transform* button = menu != nullptr ? FindActive(menu, "01_btn") : nullptr;
                 if (button == nullptr) {
                     why = "the HUD shows no quest button";
                     return Verdict::Failed;
                 }
                 // Tapped once: at stage 1 the calls just wait for the quest screen to open.
                 TapOn(button);
                 claim->stage = 1;
             }
             return Verdict::Going;
         },
         [this, claim](const Picture& picture) {
             auto user = Game()->CurrentUser();
             const auto complete = LastRequest(*gameServer, Routes::Quest::CompleteMain.Name);
             ASSERT_TRUE(complete.has_value()) << "no quest/CompleteMain";
             // The request must name the very quest whose button was tapped, and both the client's
             // and the server's records must hold it as completed.
             EXPECT_EQ(Tools::RouteValues::Arg<std::int32_t>(*complete, 0), claim->quest);
             EXPECT_TRUE(user->Quest().CompletedMainQuests().ContainsKey(claim->quest));
             const auto kept = gameServer->Player(static_cast<std::int32_t>(user->ID()));
             ASSERT_NE(kept, nullptr);
             EXPECT_TRUE(kept->Quest().CompletedMainQuests().ContainsKey(claim->quest));
             // The quest rows' texts are translated: no key of the text table shows as it is.
             if (auto* quests = OpenScreen<Client::UIQuestPopup>()) {
                 for (Motor::Text* text : quests->transform()->GetComponentsInChildren<Motor::Text>()) {
                     // rfind with position 0 can only match at the start of the text. A text
                     // beginning with "$$" gives 0 and fails; one with "$$" further in, or without
                     // it, gives npos and passes.
                     EXPECT_NE(text->text().rfind("$$", 0), 0u) << "an untranslated text: " << text->text();
                 }
             }
             // The reward popup is drawn on top.
             Client::CommonPopupBase* reward = claim->reward.Get();
             // The popup may have gone since the action stored it, so the reference is tested for
             // null before IsOpen is read.
             ASSERT_TRUE(reward != nullptr && reward->IsOpen) << "the reward popup closed";
             ExpectColourful(picture, reward->transform(), 4, "the reward popup");
         }});
    road.push_back(Home("city-after-quest"));

    // 8b. A package bought through the stand-in store: the HUD's gold button opens the cash shop, the first
    // package's buy button; the store's stand-in takes the payment and the reward popup is drawn.
    struct Purchase {
        // 0 nothing tapped, 1 the HUD's gold button tapped, 2 the package's buy button tapped.
        int stage = 0;
        // The gold is recorded once for the client and once for the server, because the check
        // compares what each side gained and not their totals.
        std::int32_t package = 0, goldBefore = 0, keptGoldBefore = 0;
        Motor::Ref<Client::CommonPopupBase> reward;
    };
    auto purchase = std::make_shared<Purchase>();
    road.push_back(
        {"purchase", std::chrono::seconds(30),
         [this, purchase](std::string& why) {
             Client::CityScene* city = Current<Client::CityScene>();
             auto user = Game()->CurrentUser();
             if (city == nullptr || user == nullptr) return Verdict::Going;
             progress = "purchase stage " + std::to_string(purchase->stage);
             if (purchase->stage == 2) {
                 auto* top = TopPopup<Client::CommonPopupBase>();
                 // The three signs of a finished purchase may arrive in separate calls: a popup on
                 // top, the request on record and more gold than before. The step ends when all of
                 // them hold at once.
                 if (top == nullptr || !LastRequest(*gameServer, Routes::Payment::PurchasePackage.Name) ||
                     user->Inventory().Gold() <= purchase->goldBefore)
                     return Verdict::Going;
                 purchase->reward = top;
                 return Verdict::Done;
             }
             if (auto* shop = OpenScreen<Client::UICashShopPopup>()) {
                 for (Client::CashShopListItem* cell :
                      shop->transform()->GetComponentsInChildren<Client::CashShopListItem>()) {
                     // Cells without data or not shown are passed over, and so are those without
                     // an active buy button; the first one left is bought.
                     if (!cell->Data || !cell->gameObject()->activeInHierarchy()) continue;
                     Motor::Transform* buy = FindActive(cell->transform(), "Buy_Btn");
                     if (buy == nullptr) continue;
                     purchase->package = cell->Data->Factor.ID();
                     // The records are taken again on each call until the tap is made, so they
                     // hold the state right before the purchase.
                     purchase->goldBefore = user->Inventory().Gold();
                     if (const auto kept = gameServer->Player(static_cast<std::int32_t>(user->ID())))
                         purchase->keptGoldBefore = kept->Inventory().Gold();
                     if (TapOnVisible(buy)) purchase->stage = 2;
                     return Verdict::Going;
                 }
                 // The cells may still be filling, so an empty shop is waited for and only noted
                 // in the progress text.
                 progress += ", the cash shop shows no package to buy";
                 return Verdict::Going;
             }
             if (purchase->stage == 0) {
                 Client::UIBaseHUD* hud = city->HUD();
                 Client::UIResourceButton* gold = hud != nullptr ? hud->CashButton() : nullptr;
                 if (gold == nullptr || !gold->gameObject()->activeInHierarchy()) {
                     why = "the HUD shows no gold button";
                     return Verdict::Failed;
                 }
                 // At stage 0 the button is tried again on each call until the tap is made; after
                 // that the calls wait for the shop.
                 if (TapOnVisible(gold->transform())) purchase->stage = 1;
             }
             return Verdict::Going;
         },
         [this, purchase](const Picture& picture) {
             auto user = Game()->CurrentUser();
             const auto bought = LastRequest(*gameServer, Routes::Payment::PurchasePackage.Name);
             ASSERT_TRUE(bought.has_value()) << "no payment/PurchasePackage";
             EXPECT_EQ(Tools::RouteValues::Arg<std::int32_t>(*bought, 0), purchase->package);
             // A missing argument is turned into an empty string first, so a token that is absent
             // and one that is empty fail alike.
             EXPECT_FALSE(Tools::RouteValues::Arg<std::string>(*bought, 2).value_or("").empty())
                 << "the purchase carries no store token";
             EXPECT_GT(user->Inventory().Gold(), purchase->goldBefore);
             const auto kept = gameServer->Player(static_cast<std::int32_t>(user->ID()));
             ASSERT_NE(kept, nullptr);
             // The server's copy gained the package's gold as the client did.
             EXPECT_EQ(kept->Inventory().Gold() - purchase->keptGoldBefore,
                       user->Inventory().Gold() - purchase->goldBefore);
             Client::CommonPopupBase* reward = purchase->reward.Get();
             ASSERT_TRUE(reward != nullptr && reward->IsOpen) << "the reward popup closed";
             ExpectColourful(picture, reward->transform(), 4, "the reward popup");
         }});
    road.push_back(Home("city-after-purchase"));

    // 8c. One round of the card game: the chip bubble over the alley (or the alley's ring) opens it; the
    // stake button raises the stake to one chip, the open button deals the hand, the deal button draws the
    // round's last cards, and the round shows its result.
    struct Round {
        // 0 nothing tapped, 1 the bubble or the alley tapped, 2 the game's screen open, 3 the
        // hand's button just tapped. Only 0 is tested. Each call with the screen open puts it back
        // to 2 after the progress text was made, so 3 shows up in one report at most per tap.
        int stage = 0;
        // What the buttons tapped read: the one that dealt the hand and the one that drew the last cards.
        std::string dealt, drew;
    };
    // Gives the text found under a button, or an empty string when there is none, which then fails
    // the check's comparison with the expected caption.
    const auto caption = [](Motor::Transform* button) {
        auto* text = button->GetComponentInChildren<Motor::Text>();
        return text != nullptr ? text->text() : std::string();
    };
    auto round = std::make_shared<Round>();
    road.push_back({"card-game", std::chrono::seconds(45),
                    [this, round, caption](std::string& why) {
                        Client::CityScene* city = Current<Client::CityScene>();
                        auto user = Game()->CurrentUser();
                        if (city == nullptr || user == nullptr) return Verdict::Going;
                        progress = "card game stage " + std::to_string(round->stage);
                        if (auto* game = OpenScreen<Client::UIMiniGamePopup>()) {
                            progress += ", screen state " + std::to_string(static_cast<int>(game->State));
                            round->stage = 2;
                            // During a transition the state and the buttons may not match yet, so
                            // nothing is read from them or tapped.
                            if (game->IsOnTransition()) return Verdict::Going;
                            // The result alone does not end the step; the request that drew the
                            // last cards must be on record too.
                            if (game->State == Client::UIMiniGamePopup::States::Result)
                                return LastRequest(*gameServer, Routes::MiniGame::Deal.Name) ? Verdict::Done
                                                                                             : Verdict::Going;
                            // In this state the hand lies open and only the deal button matters.
                            // The branch returns in any case, so the stake is not touched again
                            // once the hand is dealt.
                            if (game->State == Client::UIMiniGamePopup::States::Drawned) {
                                if (Motor::Transform* deal = FindActive(game->transform(), "Btn_Deal")) {
                                    if (!game->DealGreyed()) {
                                        // The caption is read before the tap, since the button may
                                        // change once it is pressed.
                                        round->drew = caption(deal);
                                        TapOn(deal);
                                    }
                                }
                                return Verdict::Going;
                            }
                            Client::MiniGameBetButton* bet = game->BetButton();
                            if (bet == nullptr || bet->BetButton() == nullptr ||
                                !bet->BetButton()->gameObject()->activeInHierarchy())
                                return Verdict::Going;
                            // The stake is raised in one call and the hand opened in a later one.
                            // From 0 chips one tap is made; when the count reads 1 this branch is
                            // passed and the open button is next. The check wants a stake of
                            // exactly 1 in the request.
                            if (bet->DealChips() < 1) {
                                TapOn(bet->BetButton()->transform());
                                return Verdict::Going;
                            }
                            if (Motor::Transform* open = FindActive(game->transform(), "Btn_Open"))
                                if (!game->OpenGreyed()) {
                                    round->dealt = caption(open);
                                    TapOn(open);
                                    round->stage = 3;
                                }
                            return Verdict::Going;
                        }
                        Client::SlotModel* alley = nullptr;
                        // Goes through all slots without stopping, so with several alleys the last
                        // one is used. Slots without a model and models without a building are
                        // passed over.
                        for (Client::SlotModel* slot : city->Slots()->All())
                            if (Client::BuildingModel* model = slot->GetBuildingModel())
                                if (model->Building() &&
                                    model->Building()->Trait() == Model::BuildingTrait::Alleys)
                                    alley = slot;
                        if (alley == nullptr) {
                            why = "the city has no alley";
                            return Verdict::Failed;
                        }
                        // The bubble is tried first and, while it is there, the call ends here, so
                        // the way through the building and its ring is taken only when no bubble
                        // hangs over the alley.
                        if (Client::UIBubble* chips = BubbleOver(alley, Client::BubbleTypes::HoldingFirst)) {
                            if (Motor::Transform* button = FindActive(chips->transform(), "Image"))
                                if (TapOnVisible(button)) round->stage = 1;
                            return Verdict::Going;
                        }
                        if (round->stage == 0) {
                            // As with the other buildings, the tap waits for the camera to rest
                            // and is made once.
                            if (!CameraStill()) return Verdict::Going;
                            if (const auto point = PointOn(alley->GetBuildingModel())) {
                                TapAt(*point);
                                round->stage = 1;
                                return Verdict::Going;
                            }
                            why = "the alley is not drawn where a tap reaches it";
                            return Verdict::Failed;
                        }
                        // The stage stays at 1 here; it is the game's screen, once open, that
                        // moves it on.
                        if (Motor::Transform* button = RingButton(Model::FunctionType::MiniGame))
                            TapOn(button);
                        return Verdict::Going;
                    },
                    [this, round](const Picture& picture) {
                        auto user = Game()->CurrentUser();
                        const auto bet = LastRequest(*gameServer, Routes::MiniGame::Betting.Name);
                        ASSERT_TRUE(bet.has_value()) << "no MiniGame/Betting";
                        // The one chip staked by the action is what the request must carry.
                        EXPECT_EQ(Tools::RouteValues::Arg<std::int32_t>(*bet, 0), 1);
                        const auto deal = LastRequest(*gameServer, Routes::MiniGame::Deal.Name);
                        ASSERT_TRUE(deal.has_value()) << "no MiniGame/Deal";
                        // Only the presence of a list of numbers is checked, as which cards are
                        // exchanged is not fixed by this step.
                        EXPECT_TRUE(Tools::RouteValues::Arg<std::vector<std::int32_t>>(*deal, 0).has_value());
                        // Each button says what it did: the first dealt the hand, the second opened the
                        // round's last cards.
                        EXPECT_EQ(round->dealt, "DEAL");
                        EXPECT_EQ(round->drew, "OPEN");
                        // The stake and what the hand won back, alike on both sides.
                        const auto kept = gameServer->Player(static_cast<std::int32_t>(user->ID()));
                        ASSERT_NE(kept, nullptr);
                        // Totals are compared here, not gains, so both sides must have held the
                        // same number of chips before the round as well.
                        EXPECT_EQ(kept->Inventory().GetSubCurrency(Model::ItemCurrencyTrait::Chip),
                                  user->Inventory().GetSubCurrency(Model::ItemCurrencyTrait::Chip));
                        EXPECT_EQ(kept->MiniGame().RewardItemID(), user->MiniGame().RewardItemID());
                        // The result is drawn: the screen with its five cards, the hand's reward popup over
                        // them.
                        auto* game = OpenScreen<Client::UIMiniGamePopup>();
                        ASSERT_NE(game, nullptr) << "the card game closed";
                        // Asserted before front() is called below, which would be undefined on an
                        // empty list.
                        ASSERT_EQ(game->Cards().size(), 5u);
                        ExpectColourful(picture, game->transform(), 8, "the card game");
                        const WindowRect first = ControlRect(game->Cards().front()->transform());
                        // A card drawn with its face has several colours in its rectangle; a blank
                        // one gives 1 and fails.
                        EXPECT_GT(Colours(picture, first.x0, first.y0, first.x1, first.y1), 1u)
                            << "the first card shows one flat colour";
                    }});
    // Closes the last part the same way as the others, back in the city.
    road.push_back(Home("city-after-card-game"));
}

} // namespace Tarnwick::Skarvo::Testing::FirstHour

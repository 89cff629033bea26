// A new player's first hour, played in the client's own window under a private X server without a screen
// (scripts/with-xvfb.sh), against the in-process local servers: every tap is a mouse event posted to the
// window's event queue at the place where the thing to tap is drawn (found from the drawn objects, never by
// calling a handler), and after each step the window's pixels are checked for what the step names. The
// screenshots of the steps are written to SKARVO_FIRST_HOUR_SHOTS (a folder; by default one under the
// system's temporary folder) and kept when a step fails. docs/first-hour.md says how to add a step.

#include "tests/client/FirstHourWindow.h"

#include <map>
#include <set>

#include "city/buildings/QueueBuildingKinds.h"
#include "city/screens/troops/UITroopClinic.h"
#include "city/screens/troops/UITroopOrganizationItem.h"
#include "model/records/ServerRecords.h"
#include "model/user/UserTreatmentComponent.h"

namespace Tarnwick::Skarvo::Testing::FirstHour {

void FirstHourWindow::CitySteps(std::vector<Step>& road) {

    // 1. Launch, the prologue and the whole first-time tutorial: the download's question and the day's
    // log-in reward are confirmed, the finger's target tapped where the finger points (a city's slot or
    // building at the top of its picture, above the finger's tip, where a player taps what he sees), a line
    // tapped where it shows; the step ends when the server keeps the tutorial as finished and the city
    // stands.
    struct Pointed {
        std::set<std::int32_t> tappedAtTop; // the slots whose picture's top took the tutorial's tap
        Motor::Ref<Motor::Transform> slot;
        int taps = 0;
    };
    auto pointed = std::make_shared<Pointed>();
    road.push_back(
        {"tutorial", std::chrono::seconds(150),
         [this, pointed](std::string& why) {
             if (Motor::Transform* confirm = OpenPopupConfirm()) {
                 TapOn(confirm);
                 return Verdict::Going;
             }
             Client::IntroTutorialEmcee* emcee = Emcee();
             if (emcee == nullptr) {
                 const auto user = Game() != nullptr ? Game()->CurrentUser() : nullptr;
                 if (user == nullptr || Current<Client::CityScene>() == nullptr) return Verdict::Going;
                 auto kept = gameServer->Player(static_cast<std::int32_t>(user->ID()));
                 return kept != nullptr && kept->General().FinishedTutorial() ? Verdict::Done
                                                                              : Verdict::Going;
             }
             Motor::Transform* target = emcee->FingerShown() ? emcee->PointedModel() : nullptr;
             auto* slot =
                 target != nullptr ? target->gameObject()->GetComponent<Client::SlotModel>() : nullptr;
             if (slot != nullptr && Current<Client::CityScene>() != nullptr) {
                 if (pointed->slot.Get() != target) pointed->slot = target, pointed->taps = 0;
                 const std::optional<Motor::Vector2> top = TopOfPicture(slot->GetBuildingModel());
                 if (!top || !CameraStill() || Resting()) return Verdict::Going;
                 if (++pointed->taps > 3) {
                     why = "three taps at the top of slot " + std::to_string(slot->BuildingSlot()->ID()) +
                           "'s picture, where the tutorial's finger points, did not reach it";
                     return Verdict::Failed;
                 }
                 pointed->tappedAtTop.insert(slot->BuildingSlot()->ID());
                 TapAt(*top);
             } else if (emcee->FingerShown()) {
                 TapTheFinger(*emcee);
             } else if (emcee->FullScreenTouchShown()) {
                 Motor::Transform* line = ShownLine();
                 if (line == nullptr) return Verdict::Going; // the line is on its way
                 TapOn(line);
             }
             (void)why;
             return Verdict::Going;
         },
         [this, pointed](const Picture& picture) {
             EXPECT_EQ(ReportedPhases(*gameServer), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
             // The open field of the farm and the barracks were each tapped at the top of their pictures.
             EXPECT_TRUE(pointed->tappedAtTop.count(3) == 1 && pointed->tappedAtTop.count(22) == 1)
                 << pointed->tappedAtTop.size() << " slots tapped at their pictures' tops";
             EXPECT_TRUE(Game()->CurrentUser()->General().FinishedTutorial());
             // The city is drawn: its castle's picture stands where the castle's slot projects, and the
             // window shows more than a few colours (ground, buildings, the HUD).
             Client::CityScene* city = Current<Client::CityScene>();
             ASSERT_NE(city, nullptr);
             EXPECT_GT(Colours(picture, 0, 0, picture.width, picture.height), 40u);
             const Motor::Camera* camera =
                 city->Camera.Get() != nullptr ? city->Camera->CachedCamera() : nullptr;
             Client::SlotModels* slots = city->Slots();
             ASSERT_TRUE(camera != nullptr && slots != nullptr);
             Client::SlotModel* castle = (*slots)[1];
             ASSERT_TRUE(castle != nullptr && castle->HasBuildingModel());
             auto* look =
                 castle->GetBuildingModel()->transform()->GetComponentInChildren<Motor::SpriteRenderer>();
             ASSERT_TRUE(look != nullptr && look->sprite() != nullptr);
             float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
             for (const Motor::Vector3& corner : look->WorldCorners(*camera)) {
                 const Motor::Vector3 s = camera->WorldToScreenPoint(corner);
                 x0 = std::min(x0, s.x), x1 = std::max(x1, s.x), y0 = std::min(y0, s.y),
                 y1 = std::max(y1, s.y);
             }
             const Motor::Vector2 from = window->ScreenToWindow(Motor::Vector2(x0, y0));
             const Motor::Vector2 to = window->ScreenToWindow(Motor::Vector2(x1, y1));
             EXPECT_GT(Colours(picture, static_cast<int>(std::min(from.x, to.x)),
                               static_cast<int>(std::min(from.y, to.y)),
                               static_cast<int>(std::max(from.x, to.x)),
                               static_cast<int>(std::max(from.y, to.y))),
                       3u)
                 << "the castle's place shows one flat colour";
         }});
    // 2a. A farm on an empty slot whose production slot is open: the slot tapped where it is drawn, the
    // construction screen paged to the farm, its start button tapped (unless the tutorial's farm stands).
    struct Farm {
        Motor::Ref<Client::SlotModel> slot;
        int stage = 0;
    };
    auto farm = std::make_shared<Farm>();
    road.push_back(
        {"farm", std::chrono::seconds(30),
         [this, farm](std::string& why) {
             Client::CityScene* city = Current<Client::CityScene>();
             auto user = Game()->CurrentUser();
             if (city == nullptr || user == nullptr) return Verdict::Going;
             Client::UIBuildingConstruct* screen = city->ConstructScreen();
             if (farm->stage == 0) {
                 // The tutorial had the player build the farm on the open field: that farm is checked.
                 for (Client::ResourceSlotModel* slot : city->Slots()->Resources())
                     if (slot->HasBuildingModel() &&
                         Model::Building::GetFamilyID(slot->CurrentBuildingID()) == FarmFamily) {
                         farm->slot = slot;
                         farm->stage = 2;
                         return Verdict::Going;
                     }
                 if (!CameraStill()) return Verdict::Going;
                 for (Client::ResourceSlotModel* slot : city->Slots()->Resources()) {
                     if (slot->HasBuildingModel()) continue;
                     const auto property = Model::CityProperty::Get(slot->BuildingSlot()->UnlockCityLevel());
                     if (property &&
                         user->City().OpenedProductionBuildingSlotsCount() < property->ResourceSlot())
                         continue; // a locked slot only says so
                     if (const auto point = PointOn(slot->GetBuildingModel())) {
                         farm->slot = slot;
                         TapAt(*point);
                         farm->stage = 1;
                         return Verdict::Going;
                     }
                 }
                 why = "no open empty production slot is drawn where a tap reaches it";
                 return Verdict::Failed;
             }
             if (farm->stage == 1) {
                 if (!Shows(screen)) return Verdict::Going;
                 const auto shown = screen->ShownFamily();
                 if (!shown) return Verdict::Going;
                 if (shown->FamilyID() != FarmFamily) {
                     const auto& list = screen->CurrentBuildingList();
                     const auto at = std::find_if(list.begin(), list.end(), [](const auto& row) {
                         return row->FamilyID() == FarmFamily;
                     });
                     if (at == list.end()) {
                         why = "the construction screen offers no farm";
                         return Verdict::Failed;
                     }
                     const bool forward = at - list.begin() > screen->BuildingIndex();
                     const auto& arrow = forward ? screen->NextPreview() : screen->PreviousPreview();
                     TapOn(arrow.button->transform());
                     return Verdict::Going;
                 }
                 TapOn(screen->ConstructionButton()->transform());
                 farm->stage = 2;
                 return Verdict::Going;
             }
             // The farm's job fits in the free construction time: its free bubble finishes it.
             Client::SlotModel* slot = farm->slot.Get();
             if (slot == nullptr) {
                 why = "the farm's slot went away";
                 return Verdict::Failed;
             }
             const bool building = user->City().Constructions().ContainsKey(slot->BuildingKey());
             if (Model::Building::GetFamilyID(slot->CurrentBuildingID()) == FarmFamily &&
                 Model::Building::GetLevel(slot->CurrentBuildingID()) >= 1 && !building)
                 return Verdict::Done;
             progress = "farm on slot " + std::to_string(slot->BuildingSlot()->ID()) + ", building " +
                        std::to_string(slot->CurrentBuildingID()) + (building ? ", job running" : "");
             if (Client::UIBubble* free = BubbleOver(slot, Client::BubbleTypes::Free)) {
                 if (Motor::Transform* button = FindActive(free->transform(), "Image")) TapOn(button);
             }
             return Verdict::Going;
         },
         [this, farm](const Picture& picture) {
             Client::SlotModel* slot = farm->slot.Get();
             ASSERT_NE(slot, nullptr);
             const auto start = LastRequest(*gameServer, Routes::Construction::Start.Name);
             ASSERT_TRUE(start.has_value()) << "no construction/Start";
             EXPECT_EQ(Tools::RouteValues::Arg<std::int32_t>(*start, 0), slot->BuildingSlot()->ID());
             EXPECT_EQ(Tools::RouteValues::Arg<std::int32_t>(*start, 1), FarmFamily);
             EXPECT_TRUE(slot->HasBuildingModel());
             EXPECT_FALSE(Shows(Current<Client::CityScene>()->ConstructScreen()));
             ExpectDrawn(picture, slot->GetBuildingModel(), "the farm");
         }});
    // 2b. The castle to level 2: the castle tapped, its ring's upgrade, the upgrade screen's start; then the
    // running job sped up with an item from the ring's item speed-up, until the castle stands at level 2.
    struct Castle {
        int stage = 0;
        std::int32_t endBefore = 0;
        std::int32_t item = 0, itemsBefore = 0, goldBefore = 0;
    };
    auto castle = std::make_shared<Castle>();
    road.push_back(
        {"castle", std::chrono::seconds(40),
         [this, castle](std::string& why) {
             Client::CityScene* city = Current<Client::CityScene>();
             auto user = Game()->CurrentUser();
             if (city == nullptr || user == nullptr) return Verdict::Going;
             Client::SlotModel* slot = (*city->Slots())[1];
             if (slot == nullptr) {
                 why = "the city has no castle slot";
                 return Verdict::Failed;
             }
             const std::int32_t key = slot->BuildingKey();
             if (user->City().CastleLevel() >= 2) return Verdict::Done;
             const bool upgrading = user->City().Constructions().ContainsKey(key);
             progress = "castle stage " + std::to_string(castle->stage) + (upgrading ? ", upgrading" : "");
             Client::CommonPopupBase* top =
                 Client::UIManager::Verify() ? Client::UIManager::Instance()->StackTop() : nullptr;
             auto* speedUp =
                 top != nullptr && top->IsOpen ? dynamic_cast<Client::UIShortenPopup*>(top) : nullptr;
             const auto* job = user->City().Constructions().TryGet(key);
             const std::int32_t end = job != nullptr && *job ? (*job)->EndTime() : 0;
             switch (castle->stage) {
             case 0: // the castle tapped for its ring: first to upgrade, then for the item, then for gold
             case 3:
             case 7:
                 if (!CameraStill()) return Verdict::Going;
                 if (const auto point = PointOn(slot->GetBuildingModel())) {
                     TapAt(*point);
                     ++castle->stage;
                     return Verdict::Going;
                 }
                 why = "the castle is not drawn where a tap reaches it";
                 return Verdict::Failed;
             case 1:
             case 4:
             case 8: {
                 const auto function = castle->stage == 1   ? Model::FunctionType::Upgrade
                                       : castle->stage == 4 ? Model::FunctionType::SpeedupItem
                                                            : Model::FunctionType::SpeedupCash;
                 if (Motor::Transform* button = RingButton(function)) {
                     // The upgrading castle's ring offers no second upgrade, and its price stands on the
                     // gold finish.
                     auto* ring = city->BuildingContextMenu.Get();
                     const auto& trackers = ring->Trackers();
                     if (castle->stage != 1 &&
                         (RingButton(Model::FunctionType::Upgrade) != nullptr || trackers.size() < 2 ||
                          trackers[1] == nullptr || trackers[1]->TargetName != "ContextSpeedupCash")) {
                         why = "the upgrading castle's ring offers an upgrade or prices another button";
                         return Verdict::Failed;
                     }
                     TapOn(button);
                     ++castle->stage;
                 }
                 return Verdict::Going;
             }
             case 2: { // the upgrade screen's start, until the job runs
                 Client::UIBuildingUpgrade* screen = city->UpgradeScreen();
                 if (upgrading) {
                     castle->stage = 3;
                     return Verdict::Going;
                 }
                 if (Shows(screen) && screen->UpgradeButton() != nullptr &&
                     screen->UpgradeButton()->gameObject()->activeInHierarchy())
                     TapOn(screen->UpgradeButton()->transform());
                 return Verdict::Going;
             }
             case 5: // the speed-up popup with its held item chosen: its OK
                 if (speedUp == nullptr) return Verdict::Going;
                 if (Motor::Transform* confirm = FindActive(speedUp->transform(), "02_Confirm")) {
                     const auto rows = speedUp->Rows();
                     if (rows.empty()) {
                         why = "the speed-up popup lists no item";
                         return Verdict::Failed;
                     }
                     castle->item = rows.front().Item->ID();
                     castle->itemsBefore = user->Inventory().GetItemCount(castle->item);
                     castle->goldBefore = user->Inventory().Gold();
                     castle->endBefore = end;
                     TapOn(confirm);
                     castle->stage = 6;
                 }
                 return Verdict::Going;
             case 6: // the items took time off the job; the popup closes when no item is left
                 if (end >= castle->endBefore) return Verdict::Going;
                 if (speedUp != nullptr) {
                     if (Motor::Transform* close = FindActive(speedUp->transform(), "btn_Close"))
                         TapOn(close);
                     return Verdict::Going;
                 }
                 castle->stage = 7;
                 return Verdict::Going;
             default: // the gold finish's confirmation
                 if (Motor::Transform* confirm = OpenPopupConfirm()) TapOn(confirm);
                 return Verdict::Going;
             }
         },
         [this, castle](const Picture& picture) {
             auto user = Game()->CurrentUser();
             EXPECT_EQ(user->City().CastleLevel(), 2);
             const std::int32_t key = user->City().CastleBuildingKey();
             EXPECT_FALSE(user->City().Constructions().ContainsKey(key));
             // The server heard the upgrade, the item used on the castle's job, and the gold finish.
             const auto upgrade = LastRequest(*gameServer, Routes::Construction::Upgrade.Name);
             ASSERT_TRUE(upgrade.has_value()) << "no construction/Upgrade";
             EXPECT_EQ(Tools::RouteValues::Arg<std::int32_t>(*upgrade, 0), key);
             const auto item = LastRequest(*gameServer, Routes::Item::UseItem.Name);
             ASSERT_TRUE(item.has_value()) << "no item/useitem";
             EXPECT_EQ(Tools::RouteValues::Arg<std::int32_t>(*item, 0), castle->item);
             EXPECT_GE(Tools::RouteValues::Arg<std::int32_t>(*item, 1).value_or(0), 1);
             EXPECT_EQ(Tools::RouteValues::Arg<std::int64_t>(*item, 2), key);
             EXPECT_LT(user->Inventory().GetItemCount(castle->item), castle->itemsBefore);
             const auto finish = LastRequest(*gameServer, Routes::Construction::Shorten.Name);
             ASSERT_TRUE(finish.has_value()) << "no construction/Shorten";
             EXPECT_EQ(Tools::RouteValues::Arg<std::int32_t>(*finish, 0), key);
             EXPECT_LT(user->Inventory().Gold(), castle->goldBefore);
             Client::CityScene* city = Current<Client::CityScene>();
             ExpectDrawn(picture, (*city->Slots())[1]->GetBuildingModel(), "the castle");
         }});

    // 2c. A production building's stock collected: its harvest bubble tapped where it floats.
    // 2b. The castle's new level unlocks the trading port: its story is told, and no lesson follows it. The
    // growth lesson belongs to the lord's level 2 (whenever the hour brings it): named for the trading port
    // too, it played a second time. With no finger holding the taps, the bag's button opens the bag at
    // once; the back key closes it.
    struct Port {
        bool toldStory = false;
        int quietFrames = 0;
        bool bagTapped = false;
        bool bagOpened = false;
    };
    auto port = std::make_shared<Port>();
    road.push_back({"trading-port", std::chrono::seconds(60),
                    [this, port](std::string& why) {
                        Client::CityScene* city = Current<Client::CityScene>();
                        if (city == nullptr) return Verdict::Going;
                        if (Client::ContentsTutorialEmcee::IsPlaying()) {
                            why = "a lesson plays after the castle's level 2 (" +
                                  std::string(port->toldStory ? "after" : "before") +
                                  " the port's story); lessons so far:";
                            for (const auto& lesson : lessonsStarted)
                                why += " [" + lesson + "]";
                            return Verdict::Failed;
                        }
                        if (Motor::Transform* line = ShownLine()) {
                            port->toldStory = true;
                            TapOn(line);
                            return Verdict::Going;
                        }
                        if (!port->toldStory) {
                            progress = "the port's story not told yet";
                            return Verdict::Going;
                        }
                        // Two seconds after the story: time enough for a lesson the unlock would start.
                        if (++port->quietFrames < 120) return Verdict::Going;
                        if (!port->bagTapped) {
                            Motor::Transform* menu =
                                city->MainLayer() != nullptr
                                    ? FindActive(city->MainLayer()->transform(), "Group_Common")
                                    : nullptr;
                            Motor::Transform* bag =
                                menu != nullptr ? menu->Find("Group_Menu/02_btn") : nullptr;
                            if (bag == nullptr) {
                                why = "the HUD shows no bag after the port's story";
                                return Verdict::Failed;
                            }
                            TapOn(bag);
                            port->bagTapped = true;
                            return Verdict::Going;
                        }
                        if (AnyOpenScreen() != nullptr) {
                            port->bagOpened = true;
                            PressBack();
                            return Verdict::Going;
                        }
                        progress = "the bag tapped, no screen open";
                        return port->bagOpened ? Verdict::Done : Verdict::Going;
                    },
                    [port](const Picture& picture) {
                        EXPECT_TRUE(port->bagOpened) << "the bag's button did not open the bag";
                        EXPECT_FALSE(Client::ContentsTutorialEmcee::IsPlaying());
                        EXPECT_EQ(AnyOpenScreen(), nullptr);
                        EXPECT_GT(Colours(picture, 0, 0, picture.width, picture.height), 40u);
                    },
                    true});

    struct Harvest {
        Motor::Ref<Client::SlotModel> slot;
        std::int32_t key = 0;
        Model::ResourceType type = Model::ResourceType::Invalid;
        std::int32_t stockBefore = 0;
        bool tapped = false, byTutorial = false;
        Picture before;
        WindowRect bubble;
        std::vector<std::pair<int, int>> seen;
        Motor::Ref<Client::UIBubble> shown;
    };
    auto harvest = std::make_shared<Harvest>();
    road.push_back(
        {"collect", std::chrono::seconds(60),
         [this, harvest](std::string&) {
             Client::CityScene* city = Current<Client::CityScene>();
             auto user = Game()->CurrentUser();
             if (city == nullptr || user == nullptr) return Verdict::Going;
             // Done once the server heard the harvest and the bubble has gone (it slides away).
             if (harvest->tapped) {
                 Client::UIBubble* tapped = harvest->shown.Get();
                 const bool gone = tapped == nullptr || !tapped->gameObject()->activeInHierarchy();
                 return LastRequest(*gameServer, Routes::Construction::Collect.Name) && gone ? Verdict::Done
                                                                                             : Verdict::Going;
             }
             for (Client::ResourceSlotModel* slot : city->Slots()->Resources()) {
                 Client::UIBubble* bubble = BubbleOver(slot, Client::BubbleTypes::Gather);
                 Motor::Transform* button =
                     bubble != nullptr ? FindActive(bubble->transform(), "Image") : nullptr;
                 if (button == nullptr) continue;
                 harvest->slot = slot;
                 harvest->key = slot->BuildingKey();
                 const auto* record = user->City().ProductionBuildings().TryGet(harvest->key);
                 if (record == nullptr || !*record) continue;
                 harvest->type = (*record)->ResourceType();
                 harvest->stockBefore = user->Inventory().Resource().GetValue(harvest->type);
                 harvest->before = Take();
                 harvest->bubble = ControlRect(button);
                 harvest->seen = VisiblePoints(button);
                 if (!TapOnVisible(button)) {
                     progress = "the harvest bubble is covered";
                     return Verdict::Going;
                 }
                 harvest->tapped = true;
                 harvest->shown = bubble;
                 return Verdict::Going;
             }
             // The tutorial had the player collect the sawmill's harvest, and no stock has
             // grown since: that collection is checked.
             if (LastRequest(*gameServer, Routes::Construction::Collect.Name)) {
                 harvest->byTutorial = true;
                 return Verdict::Done;
             }
             progress = "no harvest bubble yet";
             return Verdict::Going;
         },
         [this, harvest](const Picture& picture) {
             auto user = Game()->CurrentUser();
             const auto collect = LastRequest(*gameServer, Routes::Construction::Collect.Name);
             ASSERT_TRUE(collect.has_value());
             if (harvest->byTutorial) {
                 std::int32_t sawmill = 0;
                 for (Client::ResourceSlotModel* slot : Current<Client::CityScene>()->Slots()->Resources())
                     if (Model::Building::GetFamilyID(slot->CurrentBuildingID()) == SawmillFamily)
                         sawmill = slot->BuildingKey();
                 EXPECT_EQ(Tools::RouteValues::Arg<std::int32_t>(*collect, 0), sawmill);
                 return;
             }
             EXPECT_EQ(Tools::RouteValues::Arg<std::int32_t>(*collect, 0), harvest->key);
             EXPECT_GT(user->Inventory().Resource().GetValue(harvest->type), harvest->stockBefore);
             EXPECT_EQ(BubbleOver(harvest->slot.Get(), Client::BubbleTypes::Gather), nullptr);
             // Where the bubble showed (the parts no other control covered), it shows no more.
             ASSERT_GT(harvest->seen.size(), 10u) << "the bubble was hardly visible";
             EXPECT_GT(ChangedAt(harvest->before, picture, harvest->seen), 0.5)
                 << "the harvest bubble still shows at (" << harvest->bubble.x0 << ", " << harvest->bubble.y0
                 << ")-(" << harvest->bubble.x1 << ", " << harvest->bubble.y1 << ")";
         }});

    // 3a. Troops trained in the barracks: the barracks tapped, its ring's training, the training screen's
    // train button with the count the screen offers.
    struct Training {
        int stage = 0;
        std::int32_t key = 0;
        std::int32_t troop = 0;
    };
    auto training = std::make_shared<Training>();
    road.push_back(
        {"train", std::chrono::seconds(30),
         [this, training](std::string& why) {
             Client::CityScene* city = Current<Client::CityScene>();
             auto user = Game()->CurrentUser();
             if (city == nullptr || user == nullptr) return Verdict::Going;
             Client::SlotModel* barracks =
                 city->Slots()->FindSlotModel(Model::BuildingSlotCategory::Default, BarracksFamily);
             if (barracks == nullptr || !barracks->HasBuildingModel()) {
                 why = "the city has no barracks";
                 return Verdict::Failed;
             }
             training->key = barracks->BuildingKey();
             if (user->Army().Trainings().ContainsKey(training->key)) return Verdict::Done;
             progress = "training stage " + std::to_string(training->stage);
             auto* screen = OpenScreen<Client::UITrainPopup>();
             switch (training->stage) {
             case 0:
                 if (!CameraStill()) return Verdict::Going;
                 if (const auto point = PointOn(barracks->GetBuildingModel())) {
                     TapAt(*point);
                     training->stage = 1;
                     return Verdict::Going;
                 }
                 why = "the barracks is not drawn where a tap reaches it";
                 return Verdict::Failed;
             case 1:
                 if (Motor::Transform* button = RingButton(Model::FunctionType::TrainTroop)) {
                     TapOn(button);
                     training->stage = 2;
                 }
                 return Verdict::Going;
             default: {
                 Motor::Transform* buttons =
                     screen != nullptr ? FindActive(screen->transform(), "Group_Btn_2ea_timer") : nullptr;
                 Motor::Transform* train = buttons != nullptr ? FindActive(buttons, "02_btn") : nullptr;
                 if (train != nullptr) TapOn(train);
                 return Verdict::Going;
             }
             }
         },
         [this, training](const Picture& picture) {
             auto user = Game()->CurrentUser();
             const auto* queue = user->Army().Trainings().TryGet(training->key);
             ASSERT_TRUE(queue != nullptr && *queue);
             EXPECT_GT((*queue)->Count(), 0);
             const auto start = LastRequest(*gameServer, Routes::Training::StartTraining.Name);
             ASSERT_TRUE(start.has_value()) << "no training/StartTraining";
             EXPECT_EQ(Tools::RouteValues::Arg<std::int32_t>(*start, 0), training->key);
             EXPECT_EQ(Tools::RouteValues::Arg<std::int32_t>(*start, 1), (*queue)->TargetID());
             EXPECT_EQ(Tools::RouteValues::Arg<std::int32_t>(*start, 2), (*queue)->Count());
             EXPECT_EQ(OpenScreen<Client::UITrainPopup>(), nullptr) << "the training screen stays open";
             Client::CityScene* city = Current<Client::CityScene>();
             ExpectDrawn(picture,
                         city->Slots()
                             ->FindSlotModel(Model::BuildingSlotCategory::Default, BarracksFamily)
                             ->GetBuildingModel(),
                         "the barracks");
         }});

    // 3b. Wounded troops healed in the clinic: the clinic tapped (the waiting wounded's bubble over it takes
    // the tap and opens the clinic screen; without it the ring's heal does), the screen's list of wounded
    // with all of them selected (the clinic holds them all); the last row's exclusion switch tapped, so that
    // only the others are healed; the cure button, paid in resources.
    struct Healing {
        int stage = 0;
        std::int32_t excluded = 0;
        std::map<std::int32_t, std::int32_t> woundedBefore;
        std::int32_t foodBefore = 0;
        Motor::Ref<Client::ClinicModel> clinic;
        // The screen as it stood at the cure's tap, and where its first row's troop picture was drawn.
        Picture listed;
        WindowRect firstIcon;
    };
    auto healing = std::make_shared<Healing>();
    road.push_back(
        {"heal", std::chrono::seconds(40),
         [this, healing](std::string& why) {
             Client::CityScene* city = Current<Client::CityScene>();
             auto user = Game()->CurrentUser();
             if (city == nullptr || user == nullptr) return Verdict::Going;
             auto* clinic = city->Slots()->GetBuildingModel<Client::ClinicModel>(-1);
             if (clinic == nullptr) {
                 why = "the city has no clinic";
                 return Verdict::Failed;
             }
             healing->clinic = clinic;
             auto* screen = OpenScreen<Client::UITroopClinic>();
             if (user->Treatment().Queue() && screen == nullptr) return Verdict::Done;
             progress = "healing stage " + std::to_string(healing->stage);
             switch (healing->stage) {
             case 0:
                 if (!CameraStill()) return Verdict::Going;
                 if (const auto point = PointOn(clinic)) {
                     TapAt(*point);
                     healing->stage = 1;
                     return Verdict::Going;
                 }
                 why = "the clinic is not drawn where a tap reaches it";
                 return Verdict::Failed;
             case 1: // the wounded's bubble over the clinic takes the tap and opens it; else the ring's heal
                 if (screen != nullptr) {
                     healing->stage = 2;
                     return Verdict::Going;
                 }
                 if (Motor::Transform* button = RingButton(Model::FunctionType::Heal)) {
                     TapOn(button);
                     healing->stage = 2;
                 }
                 return Verdict::Going;
             case 2: { // the list of wounded: every kind a row, each selected whole
                 if (screen == nullptr) return Verdict::Going;
                 const auto& rows = screen->Rows();
                 progress += ", " + std::to_string(rows.size()) + " rows";
                 if (rows.size() < 2) return Verdict::Going;
                 for (const auto& [troop, count] : user->Army().WoundedTroops())
                     if (count > 0) healing->woundedBefore[troop] = count;
                 if (rows.size() != healing->woundedBefore.size()) {
                     why = "the clinic lists " + std::to_string(rows.size()) + " rows for " +
                           std::to_string(healing->woundedBefore.size()) + " kinds of wounded";
                     return Verdict::Failed;
                 }
                 Client::UITroopOrganizationItem* last = rows.back();
                 Motor::Transform* toggle = FindActive(last->transform(), "Toggle_Exclude");
                 if (toggle == nullptr || !last->Entry()) return Verdict::Going;
                 healing->excluded = last->Entry()->ID();
                 healing->foodBefore = user->Inventory().Resource().GetValue(Model::ResourceType::Food);
                 TapOn(toggle);
                 healing->stage = 3;
                 return Verdict::Going;
             }
             default: { // the row is left out once its switch is on; then the cure
                 if (screen == nullptr) return Verdict::Going;
                 const auto target = screen->GetCureTarget();
                 if (target.count(healing->excluded) != 0) {
                     progress += ", the excluded row is still selected";
                     return Verdict::Going;
                 }
                 Motor::Transform* bottom = FindActive(screen->transform(), "Group_Bottom");
                 Motor::Transform* cure = bottom != nullptr ? FindActive(bottom, "02_btn") : nullptr;
                 Motor::Transform* icon = screen->Rows().empty()
                                              ? nullptr
                                              : FindActive(screen->Rows().front()->transform(), "Icon");
                 if (cure == nullptr || icon == nullptr) return Verdict::Going;
                 healing->listed = Take();
                 healing->firstIcon = ControlRect(icon);
                 TapOn(cure);
                 return Verdict::Going;
             }
             }
         },
         [this, healing](const Picture& picture) {
             auto user = Game()->CurrentUser();
             // Healed: every kind but the excluded one, all of its wounded.
             std::map<std::int32_t, std::int32_t> healed = healing->woundedBefore;
             healed.erase(healing->excluded);
             ASSERT_FALSE(healed.empty());
             const auto start = LastRequest(*gameServer, Routes::Treatment::Start.Name);
             ASSERT_TRUE(start.has_value()) << "no Treatment/Start";
             const auto parameter =
                 Tools::RouteValues::Arg<std::shared_ptr<Model::TreatmentParameter>>(*start, 0);
             ASSERT_TRUE(parameter.has_value() && *parameter != nullptr);
             std::map<std::int32_t, std::int32_t> sent;
             for (const auto& [troop, count] : (*parameter)->Troops())
                 sent[troop] = count;
             EXPECT_EQ(sent, healed);
             // The healed left the wounded for the clinic's running job; the excluded wait on.
             ASSERT_NE(user->Treatment().Queue(), nullptr);
             std::map<std::int32_t, std::int32_t> treated;
             for (const auto& [troop, count] : user->Treatment().Troops())
                 treated[troop] = count;
             EXPECT_EQ(treated, healed);
             for (const auto& [troop, count] : healed)
                 EXPECT_EQ(user->Army().GetWoundedTroopCount(troop), 0) << troop;
             EXPECT_EQ(user->Army().GetWoundedTroopCount(healing->excluded),
                       healing->woundedBefore[healing->excluded]);
             EXPECT_LT(user->Inventory().Resource().GetValue(Model::ResourceType::Food), healing->foodBefore);
             Client::ClinicModel* clinic = healing->clinic.Get();
             ASSERT_NE(clinic, nullptr);
             EXPECT_TRUE(clinic->IsQueueing());
             EXPECT_EQ(OpenScreen<Client::UITroopClinic>(), nullptr) << "the clinic screen stays open";
             ExpectDrawn(picture, clinic, "the clinic");
             // The list was drawn: its first row's troop picture showed more than one flat colour.
             const WindowRect& icon = healing->firstIcon;
             EXPECT_GT(Colours(healing->listed, icon.x0, icon.y0, icon.x1, icon.y1), 1u)
                 << "the first wounded row's troop picture shows one flat colour";
         }});

    // 3c. A research started in the academy: the academy tapped, its ring's research, the first category,
    // the first node of the tree whose research the player may start, its start button.
    struct Study {
        int stage = 0;
        std::size_t node = 0;
        std::int32_t research = 0;
        Motor::Ref<Client::AcademyResearchItem> shown;
    };
    auto study = std::make_shared<Study>();
    road.push_back(
        {"research", std::chrono::seconds(40),
         [this, study](std::string& why) {
             Client::CityScene* city = Current<Client::CityScene>();
             auto user = Game()->CurrentUser();
             if (city == nullptr || user == nullptr) return Verdict::Going;
             if (user->Research().Study()) return Verdict::Done;
             Client::SlotModel* academy =
                 city->Slots()->FindSlotModel(Model::BuildingSlotCategory::Default, AcademyFamily);
             if (academy == nullptr || !academy->HasBuildingModel()) {
                 why = "the city has no academy";
                 return Verdict::Failed;
             }
             progress =
                 "research stage " + std::to_string(study->stage) + ", node " + std::to_string(study->node);
             auto* main = OpenScreen<Client::AcademyPopupMenu>();
             auto* tree = OpenScreen<Client::AcademySkillTreePopupMenu>();
             auto* skill = OpenScreen<Client::UIPopupAcademyUpgrade>();
             if (skill != nullptr) {
                 // The node's research may start: its start button; else the popup is closed and the
                 // next node tried.
                 if (skill->IsSatisfied()) {
                     if (Motor::Transform* start = FindActive(skill->transform(), "02_btn")) TapOn(start);
                 } else if (Motor::Transform* close = FindActive(skill->transform(), "btn_Close")) {
                     ++study->node;
                     TapOn(close);
                 }
                 return Verdict::Going;
             }
             if (tree != nullptr) {
                 std::vector<Client::AcademyResearchItem*> nodes;
                 for (Client::UIAcademyTierListItem* tier : tree->Tiers())
                     if (tier != nullptr && !tier->Locked() && tier->gameObject()->activeInHierarchy())
                         for (Client::AcademyResearchItem* item : tier->ItemList())
                             if (item != nullptr && item->gameObject()->activeInHierarchy())
                                 nodes.push_back(item);
                 if (study->node >= nodes.size()) {
                     why = "no node of the first category's tree may be researched";
                     return Verdict::Failed;
                 }
                 Motor::Transform* icon = FindActive(nodes[study->node]->transform(), "Icon_Skill");
                 if (icon != nullptr && nodes[study->node]->Factor()) {
                     study->research = nodes[study->node]->Factor()->ID();
                     study->shown = nodes[study->node];
                     TapOn(icon);
                 }
                 return Verdict::Going;
             }
             if (main != nullptr) {
                 Motor::Transform* row = main->Rows().empty() || main->Rows().front() == nullptr
                                             ? nullptr
                                             : FindActive(main->Rows().front()->transform(), "Btn");
                 if (row != nullptr) TapOn(row);
                 return Verdict::Going;
             }
             if (study->stage == 0) {
                 if (!CameraStill()) return Verdict::Going;
                 if (const auto point = PointOn(academy->GetBuildingModel())) {
                     TapAt(*point);
                     study->stage = 1;
                     return Verdict::Going;
                 }
                 why = "the academy is not drawn where a tap reaches it";
                 return Verdict::Failed;
             }
             if (Motor::Transform* button = RingButton(Model::FunctionType::Research)) TapOn(button);
             return Verdict::Going;
         },
         [this, study](const Picture& picture) {
             auto user = Game()->CurrentUser();
             const auto& queue = user->Research().Study();
             ASSERT_NE(queue, nullptr);
             EXPECT_EQ(queue->TargetID(), study->research);
             const auto start = LastRequest(*gameServer, Routes::Study::Start.Name);
             ASSERT_TRUE(start.has_value()) << "no study/Start";
             EXPECT_EQ(Tools::RouteValues::Arg<std::int32_t>(*start, 0), study->research);
             // The tree stays open on the running research: its node is marked and its picture drawn.
             Client::AcademyResearchItem* node = study->shown.Get();
             ASSERT_NE(node, nullptr);
             EXPECT_TRUE(node->EffectShown());
             Motor::Transform* icon = FindActive(node->transform(), "Icon_Skill");
             ASSERT_NE(icon, nullptr);
             const WindowRect rect = ControlRect(icon);
             EXPECT_GT(Colours(picture, rect.x0, rect.y0, rect.x1, rect.y1), 1u)
                 << "the running research's node shows one flat colour";
         }});
}

Step FirstHourWindow::Home(const std::string& name) {
    return {name, std::chrono::seconds(20),
            [this](std::string& why) {
                if (Resting()) return Verdict::Going;
                if (Current<Client::CityScene>() == nullptr) {
                    why = "the back key goes back to the city only from its own screens";
                    return Verdict::Failed;
                }
                Client::App* app = Client::App::Instance();
                const bool backable = app != nullptr && !app->EscapeActions().empty();
                Client::CommonPopupBase* top =
                    Client::UIManager::Verify() ? Client::UIManager::Instance()->StackTop() : nullptr;
                Client::PopupMenuBase* screen = AnyOpenScreen();
                const bool open = (top != nullptr && top->IsOpen) || screen != nullptr;
                if (!open && !backable) return Verdict::Done;
                if (!backable) {
                    why = "the back key closes nothing while " +
                          (screen != nullptr ? screen->gameObject()->name() : top->gameObject()->name()) +
                          " is open";
                    return Verdict::Failed;
                }
                PressBack();
                return Verdict::Going;
            },
            [](const Picture&) {
                EXPECT_NE(Current<Client::CityScene>(), nullptr);
                EXPECT_EQ(AnyOpenScreen(), nullptr);
            }};
}

std::vector<Step> FirstHourWindow::Road() {
    std::vector<Step> road;
    CitySteps(road);
    // The heroes come before the world: the forge's step finishes the craft the tutorial started, with
    // gold, while it still runs.
    HeroSteps(road);
    WorldSteps(road);
    // The world's hunt and scout have put their reports in the mail box.
    MailSteps(road);
    AllianceSteps(road);
    road.push_back(Home("back in the city before the re-login"));
    road.push_back(Relogin("a re-login takes nothing back"));
    // Over the whole hour, the re-login's city included, the growth lesson played once: at the lord's
    // level 2, and not again for the castle's level 2 (step "trading-port") nor after the re-login.
    road.push_back({"lessons-once", std::chrono::seconds(20),
                    [frames = 0](std::string& why) mutable {
                        if (Client::ContentsTutorialEmcee::IsPlaying()) {
                            why = "a lesson plays after the re-login";
                            return Verdict::Failed;
                        }
                        return ++frames < 120 ? Verdict::Going : Verdict::Done;
                    },
                    [this](const Picture&) {
                        ASSERT_EQ(lessonsStarted.size(), 1u)
                            << "lessons started: " << ::testing::PrintToString(lessonsStarted);
                        EXPECT_EQ(lessonsStarted.front().rfind("ContentsTutorial_Growth", 0), 0u);
                        EXPECT_NE(lessonsStarted.front().find(" at lord 2,"), std::string::npos)
                            << lessonsStarted.front();
                    },
                    true});
    return road;
}

Step FirstHourWindow::Relogin(const std::string& name) {
    auto check = std::make_shared<ReloginCheck>(*gameServer, KnownWindowDifferences());
    return {name, std::chrono::seconds(60),
            [this, check, from = std::size_t{0}](std::string& why) mutable {
                if (Resting()) return Verdict::Going;
                const auto inCity = [] {
                    Client::CommonPopupBase* top =
                        Client::UIManager::Verify() ? Client::UIManager::Instance()->StackTop() : nullptr;
                    return Current<Client::CityScene>() != nullptr && AnyOpenScreen() == nullptr &&
                           (top == nullptr || !top->IsOpen);
                };
                const auto confirm = [this] {
                    if (Motor::Transform* button = OpenPopupConfirm()) TapOn(button);
                };
                if (!check->Started()) from = logged.size();
                if (!check->Frame(why, inCity, confirm)) {
                    progress = "the HUD read " + std::to_string(check->Figures().size()) + " figures";
                    return Verdict::Going;
                }
                // The lost connection's own lines are the step's, not faults of the road.
                const auto ours = [](const std::string& line) {
                    return line == "Game server connection dropped: closed by the server" ||
                           line == "The game restarts: the connection to the game server closed";
                };
                logged.erase(
                    std::remove_if(logged.begin() + static_cast<std::ptrdiff_t>(from), logged.end(), ours),
                    logged.end());
                return why.empty() ? Verdict::Done : Verdict::Failed;
            },
            [](const Picture&) { EXPECT_NE(Current<Client::CityScene>(), nullptr); }};
}

TEST_F(FirstHourWindow, ANewPlayersFirstHourPlaysByTapsOnWhatIsDrawn) {
    Play();
}

} // namespace Tarnwick::Skarvo::Testing::FirstHour

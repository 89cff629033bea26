/*
 * Runs the full-screen composer in which the player picks heroes and troops for a march, a rally
 * or a saved team. An entry method resets the mode, opens the popup, rebuilds the troop rows and
 * stores in confirmAction what the confirm button will do. The automatic choice waits in
 * pendingSteps until LateUpdate, so flags that an entry sets late, such as the rally cap, already
 * count. The two attendants hold the selection, and this class carries capacity, slider and text
 * changes between them and the widgets. An empty team slot can be edited in the middle of
 * composing, and the march is put back afterwards.
 */
#include "world/marches/UIMarchTroopOrganizer.h"

#include "hud/MarchHeroSeat.h"

#include <algorithm>
#include <cmath>

#include "app/assets/AssetAssist.h"
#include "controllers/AllianceController.h"
#include "controllers/GameController.h"
#include "controllers/GamePresenter.h"
#include "controllers/RunningGame.h"
#include "controllers/TroopFormationController.h"
#include "controllers/WorldController.h"
#include "core/LogAssist.h"
#include "core/MathHelper.h"
#include "core/TimeSpan.h"
#include "data/DivinePowerSkillTrait.h"
#include "data/HellGate.h"
#include "data/Item.h"
#include "data/ItemCurrencyTrait.h"
#include "data/ModifierTrait.h"
#include "data/TeamIconData.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "data/Troop.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/WhileAlive.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/ToggleGroup.h"
#include "hud/MarchHeroPicking.h"
#include "model/alliance/Alliance.h"
#include "model/user/Hero.h"
#include "model/user/TroopFormation.h"
#include "model/user/User.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserDivinePowerComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserTroopFormationComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/HellGateTileDetail.h"
#include "model/world/March.h"
#include "model/world/MarchParameter.h"
#include "model/world/Tile.h"
#include "model/world/WarRally.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/InputField.h"
#include "ui/controls/Label.h"
#include "ui/controls/LabelButton.h"
#include "ui/controls/Slider.h"
#include "ui/controls/Toggle.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"
#include "world/marches/MarchPopups.h"
#include "world/marches/UITrooptopTowButtons.h"
#include "world/model/TileModel.h"
#include "world/objects/SiteModels.h"

namespace Tarnwick::Skarvo::Client::Marches {

using Localization::Translator;
using Skarvo::Model::ModifierTrait;
using Skarvo::Model::World::MarchTrait;

namespace {

// A rally's waiting time as its box names it: whole hours as "1h", whole minutes as "5m", else seconds.
std::string WaitingTimeName(TimeSpan duration) {
    // The cast drops fractions of a second. Hours are tried before minutes, because 7200 is also a
    // multiple of 60 and would otherwise read 120m instead of 2h. 5400 is no whole number of hours
    // and gives 90m; zero falls through to 0s.
    const auto seconds = static_cast<int64_t>(duration.TotalSeconds());
    if (seconds > 0 && seconds % 3600 == 0) return std::to_string(seconds / 3600) + "h";
    if (seconds > 0 && seconds % 60 == 0) return std::to_string(seconds / 60) + "m";
    return std::to_string(seconds) + "s";
}

Controller::GameController* Game() {
    return Controller::GameController::Instance();
}

void Toast(Model::ToastTrait trait, const std::string& target = {}) {
    Controller::ShowToast(trait, target);
}

// Without a running game or a presenter that can create popups nothing is shown and ok is not run,
// so an action that waits for the player's answer does not happen.
void BasicPopup(const std::string& id, std::function<void()> ok) {
    if (auto* game = Game(); game != nullptr && game->Presenter().CreateBasicPopup)
        game->Presenter().CreateBasicPopup(id, std::move(ok));
}

void Show(Motor::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

bool Shown(const Motor::GameObject* object) {
    return object != nullptr && object->activeSelf();
}

std::shared_ptr<Model::Alliance> CurrentAlliance() {
    Controller::GameController* game = Game();
    return game != nullptr ? game->CurrentAlliance() : nullptr;
}

// Searches by family ID, the key that saved teams, seats and the hero picker exchange. The result
// is null without a user or when the hero is not owned, so callers have to handle null.
std::shared_ptr<Model::Hero> OwnedHero(int32_t familyID) {
    Model::User* user = MarchUser();
    if (user == nullptr) return nullptr;
    for (const auto& [id, hero] : user->Hero().Heroes())
        if (hero && hero->FamilyID() == familyID) return hero;
    return nullptr;
}

} // namespace

// ---- troop row ----

void UITroopOrganizationItem::Initialize() {
    troopIcon = FindImage("Icon", transform());
    tierIcon = FindImage("Grade/Icon_Grade", transform());
    nameLabel = FindLabel("Text_Name", transform());
    amountLabel = FindLabel("Group_Slider/Num", transform());
    slider = FindSlider("Group_Slider/Slider", transform());
    toggle = FindToggle("Toggle_Exclude", transform());
    dimmed = FindChild("Dimmed", transform());
    if (Slider* s = slider.Get())
        s->SetChangeEvent([this](void*, EventArgs<float>& args) {
            // OnEnter writes to the same controls that raise these events. It keeps binding set
            // meanwhile, so an event caused by showing a row is not taken for the player's input.
            if (binding || !Data) return;
            // Rounding gives a whole troop count: 12.6 becomes 13. The row is then shown again, so
            // the handle and the number display the count the row now holds, whatever DragTo made
            // of the value.
            Data->DragTo(static_cast<int32_t>(std::lround(args.Value())));
            OnEnter(Data);
        });
    if (Toggle* t = toggle.Get())
        t->OnValueChanged += [this](void*, EventArgs<bool>& args) {
            if (binding || !Data) return;
            Data->SetExclude(args.Value());
            OnEnter(Data);
        };
}

// Writes one row's state into the widgets and is called again after a drag or a toggle. Binding
// stays set until the last line; a return added in between would leave both controls deaf to the
// player.
void UITroopOrganizationItem::OnEnter(const TroopRowPtr& row) {
    if (!row) return;
    binding = true;
    if (Image* i = troopIcon.Get()) i->SetImage(AssetAssist::LoadIcon(row->IconFileName()));
    if (Image* i = tierIcon.Get()) i->SetImage(AssetAssist::LoadTierIcon(row->Tier()));
    if (Label* l = nameLabel.Get()) l->SetLabel(Translator::Get(row->Troop().Name()));
    if (Slider* s = slider.Get()) {
        s->SetMinValue(0);
        // The maximum goes in before the value. A widget last used for 100 troops and now given
        // 500 could otherwise hold its handle at the old end of the range.
        if (auto* engine = s->MGUISlider()) {
            engine->SetMaxValue(static_cast<float>(row->Count));
            engine->SetValueWithoutNotify(static_cast<float>(row->OrganizationalCount));
        }
    }
    if (Label* l = amountLabel.Get()) l->SetLabel(UITextExtension::AsCommaString(row->OrganizationalCount));
    if (Toggle* t = toggle.Get()) t->SetIsOn(row->Exclude);
    if (Motor::Transform* d = dimmed.Get()) d->gameObject()->SetActive(row->Exclude);
    binding = false;
}

// ---- formation icon ----

void UITroopFormationIcon::Awake() {
    UIMonoObject::Awake();
    if (Motor::Transform* node = FindChild("Select")) selectMark = node->gameObject();
    if (Motor::Transform* node = FindChild("Caution")) coutionMark = node->gameObject();
    number = FindLabel("Num", transform());
    // Both marks start hidden, so a new icon is neither selected nor cautioned, whatever state the
    // prefab was stored in.
    Show(selectMark.Get(), false);
    Show(coutionMark.Get(), false);
    // OnClick is looked up at the tap and not captured, so SetupFormationIcons can replace the
    // handler of an icon that is already wired. The slot passed on is the one SetSlotIndex set
    // last.
    if (Button* button = FindButton(transform()))
        button->SetAction([this](void*, EventArgs<>&) {
            if (OnClick) OnClick(slotIndex);
        });
}

void UITroopFormationIcon::SetSlotIndex(int32_t slot) {
    slotIndex = slot;
    if (Label* l = number.Get()) l->SetLabel(std::to_string(slot));
}

// Zero and an ID the table does not hold leave the picture and iconIndex as they were. The way
// back to no icon is SetDefaultIcon, whose index 0 SaveFormations reads as no choice made.
void UITroopFormationIcon::SetTeamIcon(int32_t iconID) {
    if (iconID == 0) return;
    const auto row = Model::TeamIconData::Get(iconID);
    if (!row) return;
    iconIndex = iconID;
    if (Image* image = FindImage("Icon", transform())) image->SetImage(AssetAssist::LoadIcon(row->Icon()));
}

void UITroopFormationIcon::SetDefaultIcon() {
    iconIndex = 0;
    if (Image* image = FindImage("Icon", transform())) image->SetImage(AssetAssist::LoadIcon(DefaultIcon));
}

void UITroopFormationIcon::Select(bool on) {
    selected = on;
    Show(selectMark.Get(), on);
}

void UITroopFormationIcon::SetActiveCoution(bool on) {
    coution = on;
    Show(coutionMark.Get(), on);
}

// ---- composer ----

UIMarchTroopOrganizer::UIMarchTroopOrganizer()
    : troops(std::make_unique<UITroopsOrganizationAttendant>(this)),
      heroes(std::make_unique<UIHeroOrganizationAttendant>(this)) {}

// A copy gets attendants of its own that report to the copy; with shared ones a tap on one
// composer would edit the other. Selection, mode flags and widget references are not taken over,
// and Awake finds the widgets again in the copy's own hierarchy.
UIMarchTroopOrganizer::UIMarchTroopOrganizer(const UIMarchTroopOrganizer& other)
    : FullPopupBase(other), MarchOrganizerOwner(),
      troops(std::make_unique<UITroopsOrganizationAttendant>(this)),
      heroes(std::make_unique<UIHeroOrganizationAttendant>(this)) {}

// Finds the widgets by node name and wires them. A missing node is skipped and leaves its
// reference empty, which is why later methods test a reference before they use it.
void UIMarchTroopOrganizer::Awake() {
    FullPopupBase::Awake();
    if (Motor::Transform* layout = FindChild("Group_Layout")) {
        if (Motor::Transform* node = FindChild("Scroll View", layout)) {
            auto* list = node->gameObject()->GetOrAddComponent<TroopRowScroll>();
            list->SetItemPrefabPath(UITroopOrganizationItem::AssetPath);
            list->SetRowType<UITroopOrganizationItem>();
            scroll = list;
        }
        if (Motor::Transform* row = FindChild("Group_Formation", layout)) {
            formationParent = row->gameObject();
            for (int32_t i = 0; i < FormationCount; ++i) {
                // Room for two digits and the terminator. Nodes are named from 01 while
                // formationIcons counts from 0, so node 03 is index 2 and later becomes slot 3.
                char name[4];
                std::snprintf(name, sizeof name, "%02d", i + 1);
                if (Motor::Transform* node = FindChild(name, row))
                    formationIcons[static_cast<std::size_t>(i)] =
                        node->gameObject()->GetOrAddComponent<UITroopFormationIcon>();
            }
        }
        if (Motor::Transform* slots = FindChild("Group_Hero", layout))
            for (int32_t i = 1; i <= MaxHeroSlot; ++i)
                if (Motor::Transform* node = FindChild("Slot" + std::to_string(i), slots))
                    heroes->AddTroopHeroItem(MarchHeroSeats::Attach(node));
        if (Motor::Transform* info = FindChild("Group_Info", layout)) {
            availableTroopLabel = FindLabel("AvailableTroop/Num", info);
            battlePowerLabel = FindLabel("BattlePower/Num", info);
            transportedVolumeLabel = FindLabel("TransportedVolume/Num", info);
        }
        if (Motor::Transform* bar = FindChild("RallyTime", layout)) {
            rallyTimeBar = bar->gameObject();
            // One waiting time at a time: picking one lets go of the other, and a tap on the chosen one
            // keeps it.
            auto* group = bar->gameObject()->GetOrAddComponent<Motor::ToggleGroup>();
            group->allowSwitchOff = false;
            // Each box names the waiting time it chooses, as the rally's table has it.
            const auto& durations = Model::World::WarRally::RecruitmentDuration();
            // Boxes and durations pair by index: Box1 shows durations[0], and the same index later
            // goes to DeclareRally. A missing box is stored as an empty entry, so the others keep
            // their index, and a box past the end of the table keeps the prefab's text.
            for (int32_t i = 0; i < MaxRallyTimerSlot; ++i) {
                Toggle* toggle = FindToggle("Box" + std::to_string(i + 1), bar);
                rallyTimeToggleList[static_cast<std::size_t>(i)] = toggle;
                if (toggle == nullptr) continue;
                toggle->SetToggleGroup(group);
                if (Label* name = FindLabel("Label", toggle->transform());
                    name != nullptr && static_cast<std::size_t>(i) < durations.size())
                    name->SetLabel(WaitingTimeName(durations[static_cast<std::size_t>(i)]));
            }
        }
    }
    if (Motor::Transform* top = FindChild("Group_TopBar")) {
        if (Motor::Transform* node = FindChild("TeamIcon", top)) {
            teamIconParent = node->gameObject();
            if (Motor::Transform* button = FindChild("Btn_TeamIcon", node)) {
                formationIconChangeButton = button->gameObject()->GetOrAddComponent<UITroopFormationIcon>();
                // The scene's icon picker: opened, then told where the chosen icon goes.
                formationIconChangeButton->OnClick = [this](int32_t) {
                    auto* picker = UIManager::Verify()
                                       ? UIManager::Instance()->GetScenePopup<UIPopupTeamIcon>()
                                       : nullptr;
                    if (picker == nullptr) return;
                    picker->OpenPopupMenu();
                    // The picker is a popup of its own and could answer after this composer is
                    // gone, hence the guard around the handler. The choice only changes the shown
                    // icon; it reaches the model when SaveFormations runs.
                    picker->Init(Motor::WhileAlive(
                        this, [this](const Model::TeamIconData& row) { OnClickConfirmIcon(row.ID()); }));
                };
            }
        }
        if (Motor::Transform* node = FindChild("BloodyTorch", top)) {
            bloodyTorchParent = node->gameObject();
            bloodyTorchCount = FindLabel("Num", node);
        }
    }
    if (Motor::Transform* bottom = FindChild("Group_Bottom")) {
        if (Motor::Transform* node = FindChild("Btn_Cancel", bottom)) {
            cancelButton = node->gameObject();
            // While a team is edited from within a march, cancel leads back to that march instead
            // of closing the screen. The back button further down makes the same distinction.
            if (Button* b = FindButton(node))
                b->SetAction([this](void*, EventArgs<>&) {
                    if (editor)
                        ReturnFromFormationEditor();
                    else
                        ClosePopupMenu();
                });
        }
        if (Motor::Transform* node = FindChild("Btn_Confirm", bottom)) {
            confirmButton = FindButton<LabelButton>(node);
            timer = FindLabel("Timer/Text", node);
            if (Motor::Transform* t = FindChild("Timer", node)) timerParent = t->gameObject();
            if (LabelButton* b = confirmButton.Get())
                b->SetAction([this](void*, EventArgs<>&) {
                    // The wiring stays the same for the life of the button; what a tap does
                    // depends on what confirmAction holds at that moment: sending the march,
                    // saving a team, or saving it and returning to the march.
                    if (confirmAction) confirmAction();
                });
        }
        if (Motor::Transform* node = FindChild("Btn_TorchConfirm", bottom)) {
            bloodyTorchConfirmButton = node->gameObject();
            bloodyTorchConfirmCount = FindLabel("Num", node);
            if (Button* b = FindButton(node))
                b->SetAction([this](void* s, EventArgs<>&) { OnClickTorchConfirm(s); });
        }
        if (Motor::Transform* quick = FindChild("QuickSetting", bottom)) {
            quickSettingParent = quick->gameObject();
            slider = FindSlider("Slider", quick);
            if (Slider* s = slider.Get()) {
                // Handlers from an earlier wiring are dropped first, so one move of the slider
                // does not run ChangeSlider twice. The range is in percent, which ChangeSlider
                // divides by 100.
                s->ClearEvent();
                s->SetMinValue(0);
                s->SetMaxValue(100);
                s->SetChangeEvent([this](void*, EventArgs<float>& args) { ChangeSlider(args.Value()); });
            }
            if (Motor::Transform* field = FindChild("InputField", quick)) {
                auto* input = field->gameObject()->GetOrAddComponent<::InputField>();
                sliderField = input;
                input->SetChangeEvent(
                    [this](void*, EventArgs<std::string>& args) { OnTextChanged(args.Value()); });
            }
            if (Button* b = FindButton("Btn_Plus", quick))
                b->SetAction([this](void*, EventArgs<>&) {
                    // One tap is one percent. SetSliderValue limits the result, so plus at 100
                    // stays at 100 and minus at 0 stays at 0.
                    if (Slider* s = slider.Get()) SetSliderValue(s->Value() + 1, false);
                });
            if (Button* b = FindButton("Btn_Minus", quick))
                b->SetAction([this](void*, EventArgs<>&) {
                    if (Slider* s = slider.Get()) SetSliderValue(s->Value() - 1, false);
                });
        }
        if (Motor::Transform* node = FindChild("Btn_Quick", bottom))
            quickSelectButton = FindButton<LabelButton>(node);
    }
    if (Button* back = BackButton())
        back->SetAction([this](void*, EventArgs<>&) {
            if (editor)
                ReturnFromFormationEditor();
            else
                ClickBackButton();
        });
}

void UIMarchTroopOrganizer::LateUpdate() {
    if (pendingSteps.empty()) return;
    // One step per frame end, in order.
    auto step = std::move(pendingSteps.front());
    // The step is moved out and removed before it runs, so a step that queues new ones or clears
    // the list does not destroy itself while running.
    pendingSteps.erase(pendingSteps.begin());
    if (step) step();
}

void UIMarchTroopOrganizer::OpenPopupMenu() {
    HelpKey = "HelpTroopSetting";
    FullPopupBase::OpenPopupMenu();
}

// Takes back what one use of the screen changed. Steps still queued must not act on the next
// march, and the torch button must not go on standing in for the normal confirm button.
void UIMarchTroopOrganizer::ClosePopupMenu() {
    FullPopupBase::ClosePopupMenu();
    pendingSteps.clear();
    if (LabelButton* b = confirmButton.Get()) b->gameObject()->SetActive(true);
    Show(bloodyTorchConfirmButton.Get(), false);
    Show(bloodyTorchParent.Get(), false);
    ClearSelectedFormation();
    editor.reset();
    // The hero menu of a seat goes with the composer: its choice would edit a seat no longer shown.
    if (UITrooptopTowButtons* menu = heroMenu.Get()) menu->Close();
}

std::string UIMarchTroopOrganizer::TitleText() const {
    if (Label* t = Title()) return t->Text().value_or(std::string());
    return {};
}

void UIMarchTroopOrganizer::SetTitleText(const std::string& text) {
    if (Label* t = Title()) t->SetLabel(text);
}

// Moves the slider within 0 to 100 and leaves the sharing out of troops to its change event. Use
// forceEvent when that has to happen even at an unchanged value, for example after the capacity
// changed. Without a slider widget a forced call goes straight to ChangeSlider and an unforced one
// does nothing.
void UIMarchTroopOrganizer::SetSliderValue(float value, bool forceEvent) {
    Slider* s = slider.Get();
    if (s == nullptr) {
        if (forceEvent) ChangeSlider(std::clamp(value, 0.0f, 100.0f));
        return;
    }
    const float before = s->Value();
    s->SetValue(std::clamp(value, 0.0f, 100.0f));
    // If the value did not move, the set may have raised no event, so one is forced. If it did
    // move, a second event would only repeat the work.
    if (forceEvent && before == s->Value()) s->ForceUpdate();
}

// ---- entries ----

void UIMarchTroopOrganizer::Init(Model::World::Coordinate destination, MarchTrait trait,
                                 int32_t tileFamilyID) {
    currentSelectedCoordinate = destination;
    currentMarchTrait = trait;
    currentTileFamilyID = tileFamilyID;
    // The rows are built with troopOrderFunc, so the entry must have set it before calling Init.
    // SetActiveUIState then hides the rally bar and the torches, and an entry that needs them has
    // to show them after Init.
    InitScroll();
    SetActiveUIState(false);
    if (LabelButton* b = confirmButton.Get()) b->SetText(Translator::Get("$$확인"));
    confirmAction = [this] { OnClickConfirm(this); };
    SetupFormationIcons();
}

void UIMarchTroopOrganizer::InitMarching(const std::string& targetName, Model::World::Coordinate destination,
                                         MarchTrait trait, int32_t tileFamilyID) {
    formationMode = false;
    isAutoHunt = false;
    // Only the rally entries carry the rally cap (they set it again right after this).
    isRally = false;
    // Sort order, gathering target and the marching-hero flag may be left over from the last use
    // of the screen, so they are set before the rows are built. A zero weight also makes the
    // volume text show the load without a target amount.
    troopOrderFunc = &UITroopsOrganizationAttendant::OrderByBattleCondition;
    troops->TargetResourceWeight = 0;
    troops->TargetResourceAmount = 0;
    heroes->ShowMarchingHero = false;
    OpenPopup(targetName);
    Init(destination, trait, tileFamilyID);
    // Steps of an earlier opening are dropped. The quick pick runs at a later frame end, when the
    // caller has already set isRally, so the capacity it asks for includes the host's limit.
    pendingSteps.clear();
    pendingSteps.emplace_back([this] { OnClickQuick(); });
}

void UIMarchTroopOrganizer::InitHuntingMarching(const std::string& targetName,
                                                Model::World::Coordinate destination, int32_t tileFamilyID,
                                                bool autoHunt) {
    Controller::GameController* game = Game();
    // When the world allows no further march the screen does not open, and no message is raised
    // here.
    if (game == nullptr || !game->World().AvailalbleMarching()) return;
    isRally = false;
    InitMarching(targetName, destination, MarchTrait::AttackMonster, tileFamilyID);
    // InitMarching clears this flag, so it has to be set afterwards. OnClickConfirm reads it to
    // choose which event arguments to send.
    isAutoHunt = autoHunt;
}

void UIMarchTroopOrganizer::OpenGatheringMarchOrganizer(const std::string& targetName,
                                                        Model::World::Coordinate destination,
                                                        int32_t resourceVal, int32_t tileFamilyID,
                                                        int32_t resourceWeight) {
    formationMode = false;
    isAutoHunt = false;
    isRally = false;
    troopOrderFunc = &UITroopsOrganizationAttendant::OrderByGatherCondition;
    troops->TargetResourceAmount = resourceVal;
    troops->TargetResourceWeight = resourceWeight;
    heroes->ShowMarchingHero = false;
    OpenPopup(targetName);
    Init(destination, MarchTrait::Gathering, tileFamilyID);
    heroes->SetAutoHero();
    troops->SetTroopCapacity(GetCapacityCount(heroes->TroopMarchCapacity()));
    pendingSteps.clear();
    // The slider is moved first and the troops are chosen by load in the step after it. Moving the
    // slider can run ChangeSlider, which shares troops out by percentage and would overwrite the
    // choice by load if it came second.
    pendingSteps.emplace_back([this] {
        SetSliderValue(0, false);
        ChangeQuickBtn(true);
    });
    pendingSteps.emplace_back([this] {
        troops->SetAutoTroopsOrgerByLoad();
        troops->UpdateTotalTroopInfo();
        UpdateTroopsDescription();
        UpdateScroll();
        // The slider still stands at 0 although the rows are now filled, so it is moved to the
        // percentage that matches them.
        ShowChosenShare();
    });
}

// Opens the composer for leading a rally. The user's own rally value is the base, and the
// alliance's modifier is applied to it when there is one. False means that nothing was opened, so
// a caller must not go on to add its own displays.
bool UIMarchTroopOrganizer::OpenRally(const std::string& targetName, Model::World::Coordinate destination,
                                      int32_t tileFamilyID, MarchTrait trait) {
    Model::User* user = MarchUser();
    hostRallyMarchTroopCount = user != nullptr ? user->Status()[ModifierTrait::MaxRallyTroopValue] : 0;
    if (auto alliance = CurrentAlliance())
        hostRallyMarchTroopCount =
            alliance->Status().GetFinalValue(ModifierTrait::MaxRallyTroopValue, hostRallyMarchTroopCount);
    // The rally's troops come from the city's obelisk: a city that has none yet (its castle unlocks it, it
    // is not built) would lead a rally of no troops. The player is told to build it instead.
    if (hostRallyMarchTroopCount <= 0) {
        Toast(Model::ToastTrait::RallyLocked);
        return false;
    }
    // InitMarching clears isRally and hides the waiting time bar, so both follow it. They are in
    // place before the queued quick pick runs.
    InitMarching(targetName, destination, trait, tileFamilyID);
    isRally = true;
    // In the loop below the first box comes last. Turning it on then settles the group's choice,
    // even if the group would not let an earlier box go while no other was chosen.
    Show(rallyTimeBar.Get(), true);
    // Each rally starts from the shortest waiting time, whatever the last one chose.
    for (int32_t i = MaxRallyTimerSlot - 1; i >= 0; --i)
        if (Toggle* t = rallyTimeToggleList[static_cast<std::size_t>(i)].Get()) t->SetIsOn(i == 0);
    return true;
}

void UIMarchTroopOrganizer::OpenAttackUserRally(TileModel* model) {
    Controller::GameController* game = Game();
    if (game == nullptr || !game->World().AvailalbleMarching()) return;
    if (model == nullptr) {
        LogAssist::Error("Error : Invalide Rally Model >> OpenAttackUserRally");
        return;
    }
    Model::User* user = MarchUser();
    if (user == nullptr) return;
    // The target's shield and the player's own are judged against this one moment. The target's
    // shield ends the attempt, while the player's own only puts a question in between.
    const DateTime now = user->Now();
    if (const auto& tile = model->Tile(); tile && tile->Trait() == Model::TileTrait::UserCity)
        if (const auto settler = tile->Settler(); settler && now < settler->ShieldEndTime) {
            Toast(Model::ToastTrait::NoActionWithShield);
            return;
        }
    // The values are copied because the rally may open later, from the popup's OK, when the tile
    // model may no longer exist.
    const std::string name = model->Name();
    const Model::World::Coordinate location = model->Location();
    const int32_t id = model->ID();
    auto open = [this, name, location, id] { OpenRally(name, location, id, MarchTrait::AttackUser); };
    if (now < user->Buff().GetShieldTime()) {
        BasicPopup("CancelShield", open);
        return;
    }
    open();
}

void UIMarchTroopOrganizer::OpenAttackHellGateRally(HellGateModel* model) {
    Controller::GameController* game = Game();
    if (game == nullptr || !game->World().AvailalbleMarching()) return;
    if (model == nullptr) {
        LogAssist::Error("Error : Invalide Rally Model >> OpenAttackHellGateRally");
        return;
    }
    Model::User* user = MarchUser();
    const auto torch = Model::Item::GetCurrency(Model::ItemCurrencyTrait::Torch);
    const int32_t owned = user != nullptr && torch ? user->Inventory().GetItemCount(torch->ID()) : 0;
    const auto detail = model->Detail();
    const auto data = detail ? detail->Data() : nullptr;
    // Without the gate's data no torch is required, and without a user or a torch item the player
    // counts as owning none. With 3 owned and 5 needed the shortage is announced and nothing
    // opens; with 5 owned the rally opens.
    neededBloodyTorchCount = data ? data->TicketCount() : 0;
    if (owned < neededBloodyTorchCount) {
        Toast(Model::ToastTrait::NoResource, torch ? Translator::Get(torch->Name()) : std::string());
        return;
    }
    // The torch display follows a successful opening, because Init has just hidden it and a
    // refused rally has no screen to show it on.
    if (OpenRally(model->Name(), model->Location(), model->ID(), MarchTrait::AttackHellGate))
        ShowBloodyTorch(owned);
}

void UIMarchTroopOrganizer::ShowBloodyTorch(int32_t owned) {
    Show(bloodyTorchParent.Get(), true);
    if (Label* l = bloodyTorchCount.Get()) l->SetLabel(UITextExtension::AsCommaString(owned));
    if (Label* l = bloodyTorchConfirmCount.Get()) {
        const std::string needed = UITextExtension::AsCommaString(neededBloodyTorchCount);
        l->SetLabel(owned < neededBloodyTorchCount ? "<color=#F31005FF>" + needed + "</color>" : needed);
    }
    // The torch button takes the place of the confirm button and leads to the same OnClickConfirm
    // after one more check. ClosePopupMenu swaps the two back.
    if (LabelButton* b = confirmButton.Get()) b->gameObject()->SetActive(false);
    Show(bloodyTorchConfirmButton.Get(), true);
}

void UIMarchTroopOrganizer::OnClickTorchConfirm(void* sender) {
    Model::User* user = MarchUser();
    // The stock is asked for again at the tap, because torches may have been spent since the
    // screen opened. The needed count is still the one read at the opening.
    if (user != nullptr &&
        user->Inventory().GetSubCurrency(Model::ItemCurrencyTrait::Torch) >= neededBloodyTorchCount) {
        OnClickConfirm(sender);
        return;
    }
    BasicPopup("RequireTorch", nullptr);
}

void UIMarchTroopOrganizer::JoinRally(const std::string& targetName, Model::World::Coordinate destination,
                                      int32_t tileFamilyID, int32_t maxRallyHostTroopCount) {
    // The host's limit becomes the cap in GetCapacityCount. No waiting time bar is shown here,
    // since the host has already chosen the time.
    hostRallyMarchTroopCount = maxRallyHostTroopCount;
    InitMarching(targetName, destination, MarchTrait::JoinRally, tileFamilyID);
    isRally = true;
}

void UIMarchTroopOrganizer::FinishDivinePowerSkill() {
    LogAssist::Info("Finished a WindsofWar.");
    // ChangeHero asks for the capacity anew and recomputes the march time, in which the speed
    // modifier of WindsofWar counts. It ignores its argument, so 0 stands for no particular seat.
    ChangeHero(0);
}

void UIMarchTroopOrganizer::FinishDivinePowerSkill(int32_t) {
    FinishDivinePowerSkill();
}

// ---- owner operations ----

int32_t UIMarchTroopOrganizer::GetCapacityCount(int32_t heroWeight) {
    Model::User* user = MarchUser();
    if (user == nullptr) return 0;
    // Hero weight and the user's modifier form the base from which the world component works out
    // the troop maximum. In a rally the host's limit is the ceiling: a maximum of 8000 against a
    // limit of 5000 gives 5000, while a plain march keeps 8000.
    const int32_t base = heroWeight + user->Status().GetFinalValue(ModifierTrait::CapacityMarchValue);
    int32_t capacity = user->World().GetMaxMarchTroopCount(base);
    if (isRally || currentMarchTrait == MarchTrait::JoinRally)
        capacity = std::min(hostRallyMarchTroopCount, capacity);
    return capacity;
}

// Heroes add to the capacity, so a changed seat can leave more troops chosen than may march. The
// rows are fitted to the new capacity first, then the totals are summed from the rows, then the
// texts are written from the totals.
void UIMarchTroopOrganizer::ChangeHero(int32_t) {
    troops->FitTroopData(GetCapacityCount(heroes->TroopMarchCapacity()));
    UpdateScroll();
    troops->UpdateTotalTroopInfo();
    UpdateTroopsDescription();
    ClearSelectedFormation();
}

void UIMarchTroopOrganizer::UpdateTroopsDescription() {
    Model::User* user = MarchUser();
    // The speed depends on the troops chosen, so without troops there is no march time and the
    // timer keeps its last text.
    if (troops->TotalTroopCount() > 0 && user != nullptr) {
        int32_t rate = user->Status().GetRate(ModifierTrait::SpeedupMarchRate);
        const auto alliance = CurrentAlliance();
        if (alliance) rate += alliance->Status()[ModifierTrait::SpeedupMarchRate];
        auto skill = [user](Model::DivinePowerSkillTrait trait, ModifierTrait modifier) {
            const auto modifiers = user->DivinePower().GetMarchSkillModifiers(trait);
            const int32_t* value = modifiers != nullptr ? modifiers.TryGet(modifier) : nullptr;
            return value != nullptr ? *value : 0;
        };
        rate += skill(Model::DivinePowerSkillTrait::WindsofWar, ModifierTrait::SpeedupMarchRate);
        // A monster hunt adds a second set of modifiers, from the user, the alliance and a
        // different skill, to the general march speed.
        if (currentMarchTrait == MarchTrait::AttackMonster) {
            rate += user->Status().GetRate(ModifierTrait::SpeedupMarchMonsterRate);
            if (alliance) rate += alliance->Status()[ModifierTrait::SpeedupMarchMonsterRate];
            rate +=
                skill(Model::DivinePowerSkillTrait::OrderofSuppress, ModifierTrait::SpeedupMarchMonsterRate);
        }
        // Rates are in thousandths and are summed before they are applied once. 100 from the user,
        // 50 from the alliance and 100 from a skill make 250, so the speed is multiplied by 1.25
        // and not by each rate in turn.
        const float speed = troops->CurrentMarchSpeed * (1.0f + MathHelper::Ratio(rate, 1000));
        // Lets through a positive speed below the largest float. A NaN fails the comparison as
        // well, and the label then stays as it was.
        if (speed > 0.0f && speed < std::numeric_limits<float>::max()) try {
                const TimeSpan time = Model::World::March::CalculateMarchTime(
                    user->World().CityLocation(), currentSelectedCoordinate, speed);
                if (Label* t = timer.Get())
                    t->SetLabel(UITextExtension::AsSimpleTime(static_cast<int32_t>(time.TotalSeconds())));
            } catch (const std::exception&) {
                // A time past the range keeps the label as it was.
            }
    }
    if (Label* l = availableTroopLabel.Get()) {
        const std::string text = troops->TotalTroopCountText() + "/" + troops->TotalTroopCapacityText();
        // The text is coloured only above the capacity: 5000 of 5000 stays plain, 5001 of 5000 is
        // coloured.
        l->SetLabel(troops->TotalTroopCount() > troops->TotalTroopCapacity()
                        ? std::string("<color=") + OverCapacityColour + ">" + text + "</color>"
                        : text);
    }
    if (Label* l = battlePowerLabel.Get()) l->SetLabel(troops->TotalPowerText());
    if (Label* l = transportedVolumeLabel.Get())
        l->SetLabel(troops->TargetResourceWeight != 0
                        ? troops->TotalTransportVolumeText() + "/" + troops->TargetResourceAmountText()
                        : troops->TotalTransportVolumeText());
    // Also takes the mark off the loaded team's icon, so a caller that wants an icon marked has to
    // select it after this call.
    ClearSelectedFormation();
}

void UIMarchTroopOrganizer::RefreshScrollItem(const UITroopOrganizationFactor&) {
    UpdateScroll();
}

void UIMarchTroopOrganizer::UpdateScroll() {
    if (TroopRowScroll* list = scroll.Get()) list->RefreshItems();
}

void UIMarchTroopOrganizer::OpenHeroPicker(IMarchHeroSeat*, std::vector<int32_t> excluded,
                                           bool showMarchingHero,
                                           std::function<void(std::shared_ptr<Model::Hero>)> confirm) {
    MarchHeroPickRequest request;
    request.ExcludedHeroIDs = excluded;
    request.ShowMarchingHero = showMarchingHero;
    // The picker answers with a family ID, which is looked up among the owned heroes at that
    // moment. The seat's callback receives null if the hero is no longer owned.
    request.Confirm = [confirm](int32_t familyID) {
        if (confirm) confirm(OwnedHero(familyID));
    };
    if (MarchHeroPicking::Open(request)) return;
    // Without the hero screens' picker: the first owned hero not placed yet (marching ones only when they
    // may be placed).
    Model::User* user = MarchUser();
    if (user == nullptr) return;
    // The first hero that passes both filters is taken. If none does, confirm is not called and
    // the seat keeps what it had.
    for (const auto& [id, hero] : user->Hero().Heroes()) {
        if (!hero || std::find(excluded.begin(), excluded.end(), hero->FamilyID()) != excluded.end())
            continue;
        if (!showMarchingHero && !hero->CanMarch()) continue;
        if (confirm) confirm(hero);
        return;
    }
}

void UIMarchTroopOrganizer::OpenHeroMenu(IMarchHeroSeat* slot) {
    if (slot == nullptr) return;
    // The menu is loaded at the first tap and kept for later ones. It hangs under the composer's
    // parent, not under the composer, so closing the composer has to close it explicitly.
    UITrooptopTowButtons* menu = heroMenu.Get();
    if (menu == nullptr && UIManager::Verify()) {
        menu = UIManager::Instance()->LoadUI<UITrooptopTowButtons>(UITrooptopTowButtons::AssetPath,
                                                                   transform()->parent());
        if (menu != nullptr) {
            // Left releases the slot's hero, right changes it; the tapped slot comes back as the sender.
            Motor::Ref<UIMarchTroopOrganizer> self(this);
            // The menu lives beside the composer and may outlast it, so the composer is reached
            // through a Ref that is tested at the tap. The sender began as an IMarchHeroSeat
            // pointer turned into a void pointer and must be cast back to exactly that type;
            // through another base the address could be wrong.
            menu->ClickLeftButton = [self](void* sender, EventArgs<>&) {
                if (UIMarchTroopOrganizer* composer = self.Get())
                    composer->heroes->OnClickHeroTrooptipCancel(static_cast<IMarchHeroSeat*>(sender));
            };
            menu->ClickRightButton = [self](void* sender, EventArgs<>&) {
                if (UIMarchTroopOrganizer* composer = self.Get())
                    composer->heroes->OnClickHeroTooltipConfirm(static_cast<IMarchHeroSeat*>(sender));
            };
            menu->Close();
            heroMenu = menu;
        }
    }
    // Without the menu's template a tap on a filled slot releases the hero.
    if (menu == nullptr) {
        heroes->OnClickHeroTrooptipCancel(slot);
        return;
    }
    const Motor::Vector3 start = HeroMenuStart(*menu, *slot);
    const Motor::Vector2 body = menu->Mover() != nullptr ? menu->Mover()->sizeDelta() : Motor::Vector2();
    const Motor::Vector3 offset = slot->SeatComponent()->transform()->position() - transform()->position();
    // The sign points from the seat to the composer's middle: -1 for a seat on the right, 1 for
    // one on the left, 0 in the centre. HeroMenuStart works out the same sign, and the two must
    // agree, because the offset given to Open leads back from the menu towards the seat.
    const float side = offset.x > 0.0f ? -1.0f : (offset.x < 0.0f ? 1.0f : 0.0f);
    const Motor::Canvas* own = UICanvas();
    menu->Open(Translator::Get("$$해제"), Translator::Get("$$변경"), static_cast<void*>(slot), nullptr, start,
               slot->SeatComponent()->transform(),
               Motor::Vector3(-side * body.x * 0.3f, body.y * 0.55f, 0.0f),
               own != nullptr ? own->sortingOrder() : 0);
}

Motor::Vector3 UIMarchTroopOrganizer::HeroMenuStart(const UITrooptopTowButtons& menu,
                                                    IMarchHeroSeat& slot) const {
    // Beside the slot, towards the composer's middle, its top at the slot's bottom.
    const Motor::Vector3 offset = slot.SeatComponent()->transform()->position() - transform()->position();
    const float side = offset.x > 0.0f ? -1.0f : (offset.x < 0.0f ? 1.0f : 0.0f);
    const Motor::Vector2 body = menu.Mover() != nullptr ? menu.Mover()->sizeDelta() : Motor::Vector2();
    const auto* rect = dynamic_cast<const Motor::RectTransform*>(slot.SeatComponent()->transform());
    const Motor::Vector2 own = rect != nullptr ? rect->sizeDelta() : Motor::Vector2();
    // Half the difference of the widths lines up the outer edges. A seat 100 wide at x 200 with a
    // menu 300 wide gives 200 - (150 - 50) = 100, so with centred pivots both end at 250.
    return Motor::Vector3(offset.x + side * (body.x * 0.5f - own.x * 0.5f), offset.y - own.y * 0.5f,
                          offset.z);
}

// One button serves two roles: true offers the quick pick, false offers to empty the selection.
// Caption and action change together, so the button does what it says.
void UIMarchTroopOrganizer::ChangeQuickBtn(bool quick) {
    LabelButton* b = quickSelectButton.Get();
    if (b == nullptr) return;
    b->SetText(Translator::Get(quick ? "$$빠른선택" : "$$비우기"));
    if (quick)
        b->SetAction([this](void*, EventArgs<>&) { OnClickQuick(); });
    else
        b->SetAction([this](void*, EventArgs<>&) { OnClickEmpty(); });
}

// Heroes are seated first because their weight counts in the capacity, and the capacity is set
// before the slider because the troops are shared out within it. The event is forced, since a
// slider already at 100 would otherwise leave the troops as they were.
void UIMarchTroopOrganizer::OnClickQuick() {
    heroes->SetAutoHero();
    troops->SetTroopCapacity(GetCapacityCount(heroes->TroopMarchCapacity()));
    SetSliderValue(100, true);
    ChangeQuickBtn(false);
}

void UIMarchTroopOrganizer::OnClickEmpty() {
    heroes->RemoveAllHero();
    troops->SetTroopCapacity(GetCapacityCount(heroes->TroopMarchCapacity()));
    SetSliderValue(0, true);
    ChangeQuickBtn(true);
}

void UIMarchTroopOrganizer::InitScroll() {
    // The list lets go of its items before the rows behind them are rebuilt. The vector behind
    // scrollData is refilled in place and then handed to the list again.
    if (TroopRowScroll* list = scroll.Get()) list->ClearItems();
    troops->UpdateTroopsData(troopOrderFunc);
    *scrollData = troops->Factors();
    if (TroopRowScroll* list = scroll.Get()) list->InitData(scrollData);
}

// Switches between the march layout and the team layout. The rally bar and the torches are hidden
// in both, so a caller that needs them shows them afterwards, as OpenRally and
// StartEditorCommonReturn do.
void UIMarchTroopOrganizer::SetActiveUIState(bool isFormation) {
    Show(rallyTimeBar.Get(), false);
    Show(bloodyTorchParent.Get(), false);
    Show(timerParent.Get(), !isFormation);
    Show(formationParent.Get(), !isFormation);
    Show(teamIconParent.Get(), isFormation);
    Show(cancelButton.Get(), isFormation);
}

void UIMarchTroopOrganizer::ShowChosenShare() {
    int64_t available = 0, chosen = 0;
    for (const auto& row : troops->Factors()) {
        // Excluded rows and golems are left out of both sums, so the percentage refers to the
        // troops the player can still choose from.
        if (row->Exclude || row->IsGolem()) continue;
        available += row->Count;
        chosen += row->OrganizationalCount;
    }
    // Multiplying before the integer division keeps the percent: 333 of 1000 gives 33, where
    // dividing first would give 0. The 64-bit sums leave room for large counts, and no available
    // troops give 0.
    const float share = available > 0 ? static_cast<float>(chosen * 100 / available) : 0.0f;
    // With the flag set ChangeSlider updates the field but leaves the rows alone; otherwise the
    // rounded percentage would be shared out again and replace the choice just made. It is cleared
    // last, because setting the field's text can come back through OnTextChanged.
    showingShare = true;
    SetSliderValue(share, false);
    if (::InputField* field = sliderField.Get()) field->SetText(std::to_string(static_cast<int32_t>(share)));
    showingShare = false;
}

void UIMarchTroopOrganizer::ChangeSlider(float value) {
    if (::InputField* field = sliderField.Get()) field->SetText(std::to_string(static_cast<int32_t>(value)));
    if (showingShare) return;
    // 50 percent is passed on as 0.5. The rows get their share first, because the totals are
    // summed from them and the texts are written from the totals.
    troops->SetAutoTroops(value / 100.0f);
    UpdateScroll();
    troops->UpdateTotalTroopInfo();
    UpdateTroopsDescription();
}

// The whole text has to be a number: an empty field, 12a or a number too long for the type counts
// as 0. The first clamp keeps the cast to int32_t in range, and SetSliderValue then limits the
// value to the slider, so 250 ends as 100.
void UIMarchTroopOrganizer::OnTextChanged(const std::string& text) {
    int32_t value = 0;
    try {
        std::size_t used = 0;
        const long parsed = std::stol(text, &used);
        if (used == text.size()) value = static_cast<int32_t>(std::clamp<long>(parsed, -1000, 1000));
    } catch (const std::exception&) {
        value = 0;
    }
    SetSliderValue(static_cast<float>(value), false);
}

void UIMarchTroopOrganizer::OnClickConfirm(void* sender) {
    const auto chosen = troops->GetMarchTroops();
    // A march without troops is refused and the screen stays open. A Dungeon march is the
    // exception and goes on with an empty troop map.
    if (!chosen && currentMarchTrait != MarchTrait::Dungeon) {
        Toast(Model::ToastTrait::NoTroop);
        return;
    }
    auto troopMap = std::make_shared<Model::World::MarchParameter::TroopMap>();
    if (chosen)
        for (const auto& [id, count] : *chosen)
            troopMap->Set(id, count);
    auto heroIds = std::make_shared<Model::World::MarchParameter::HeroIdList>();
    for (int32_t id : heroes->GetHeroIDs())
        heroIds->Add(id);
    auto parameter = std::make_shared<Model::World::MarchParameter>(currentMarchTrait, troopMap, heroIds);
    // The visible bar, not isRally, separates declaring a rally from sending a march: a player who
    // joins a rally has isRally set too, but no bar.
    if (Shown(rallyTimeBar.Get())) {
        int32_t chosenTime = -1;
        for (int32_t i = 0; i < MaxRallyTimerSlot && chosenTime < 0; ++i)
            if (Toggle* t = rallyTimeToggleList[static_cast<std::size_t>(i)].Get(); t != nullptr && t->IsOn())
                chosenTime = i;
        // The bar always holds a chosen time (OpenRally picks one, the group keeps one): without one the
        // rally is not declared and the screen stays.
        if (chosenTime < 0) {
            LogAssist::Error("UIMarchTroopOrganizer : no rally waiting time is chosen");
            return;
        }
        // A refused declaration throws: the screen stays open and the error display shows it.
        if (auto* game = Game()) game->World().DeclareRally(currentSelectedCoordinate, parameter, chosenTime);
    } else {
        // The target's name is read back from the title, so the title must name the target again
        // by the time the player confirms. StartEditorCommonReturn restores it for that reason.
        const std::string targetName = TitleText();
        if (isAutoHunt) {
            // The arguments live only until the handler returns, so a handler that needs them
            // later has to copy them. The screen closes after the handler, and an exception thrown
            // by it leaves the screen open.
            const UIAutoHuntingMarchSet args(targetName, currentSelectedCoordinate, parameter,
                                             currentTileFamilyID, true);
            if (onClickSetOut) onClickSetOut(sender, args);
        } else {
            const UITroopMarchSetOutEventArgs args(targetName, currentSelectedCoordinate, parameter);
            if (onClickSetOut) onClickSetOut(sender, args);
        }
    }
    ClosePopupMenu();
}

// ---- formations ----

UITroopFormationIcon* UIMarchTroopOrganizer::FormationIcon(int32_t index) const {
    if (index < 0 || index >= FormationCount) return nullptr;
    return formationIcons[static_cast<std::size_t>(index)].Get();
}

Toggle* UIMarchTroopOrganizer::RallyTimeToggle(int32_t index) const {
    if (index < 0 || index >= MaxRallyTimerSlot) return nullptr;
    return rallyTimeToggleList[static_cast<std::size_t>(index)].Get();
}

void UIMarchTroopOrganizer::SetupFormationIcons() {
    Model::User* user = MarchUser();
    for (int32_t i = 0; i < FormationCount; ++i) {
        UITroopFormationIcon* icon = FormationIcon(i);
        if (icon == nullptr) continue;
        const int32_t slot = i + 1;
        icon->SetSlotIndex(slot);
        icon->Select(false);
        const auto formations = user != nullptr ? user->Formation().Formations() : nullptr;
        const auto* saved = formations != nullptr ? formations.TryGet(slot) : nullptr;
        // A slot can be missing from the map or hold a null team, and both count as empty. A tap
        // on an empty slot offers to compose a team, while a tap on a saved one loads it.
        if (saved != nullptr && *saved) {
            icon->SetTeamIcon((*saved)->IconID());
            icon->OnClick = [this](int32_t s) { ClickFormationLoading(s); };
        } else {
            icon->SetDefaultIcon();
            icon->OnClick = [this](int32_t s) {
                BasicPopup("TeamSettingEmpty", [this, s] { ClickEmptyFormationOrganizing(s); });
            };
        }
    }
}

void UIMarchTroopOrganizer::SelectFormationIcon(int32_t slot) {
    // Slots count from 1 and the icon array from 0. A slot out of range gives null and, like a tap
    // on the icon already marked, changes nothing.
    UITroopFormationIcon* icon = FormationIcon(slot - 1);
    if (icon == nullptr || icon == selectedFormationIcon.Get()) return;
    if (UITroopFormationIcon* old = selectedFormationIcon.Get()) old->Select(false);
    icon->Select(true);
    selectedFormationIcon = icon;
}

void UIMarchTroopOrganizer::ClearSelectedFormation() {
    if (UITroopFormationIcon* old = selectedFormationIcon.Get()) old->Select(false);
    selectedFormationIcon.Reset();
}

void UIMarchTroopOrganizer::ClickFormationLoading(int32_t slot) {
    Model::User* user = MarchUser();
    if (user == nullptr) return;
    const auto formations = user->Formation().Formations();
    const auto* saved = formations != nullptr ? formations.TryGet(slot) : nullptr;
    if (saved == nullptr || !*saved) return;
    const Model::TroopFormation& formation = **saved;
    SelectFormationIcon(slot);
    InitScroll();
    // The number of troops the team asks for, before any limit. FitOrganizeCount gets it together
    // with the capacity that the heroes seated below allow.
    int32_t total = 0;
    for (const auto& [id, count] : formation.Troops())
        total += count;
    int32_t next = 0;
    for (int32_t id : formation.Heroes()) {
        const auto hero = OwnedHero(id);
        // Heroes who are not owned or not free are skipped and the next ones move up. With the
        // second of three away, the first and the third take seats 0 and 1, and the loop below
        // clears the remaining seats.
        if (!hero || hero->Status() != Model::HeroStatus::Normal) continue;
        heroes->SetHero(next++, hero);
    }
    for (; next < heroes->MaxSlotCount(); ++next)
        heroes->SetHero(next, nullptr);
    for (const auto& [id, count] : formation.Troops())
        troops->SetOrganizeCount(id, count);
    troops->FitOrganizeCount(GetCapacityCount(heroes->TroopMarchCapacity()), total);
    UpdateScroll();
    troops->UpdateTotalTroopInfo();
}

// Fills seats and rows from a saved team. False tells that a hero is not owned or a troop count
// was not accepted; the rest is applied all the same, and the team editor shows the caution mark.
// Unlike ClickFormationLoading it seats owned heroes whatever their status, so a team can be
// edited while its heroes are out.
bool UIMarchTroopOrganizer::SetTroopFormation(const Model::TroopFormation& formation) {
    heroes->ShowMarchingHero = true;
    bool complete = true;
    int32_t next = 0;
    for (int32_t id : formation.Heroes()) {
        const auto hero = OwnedHero(id);
        if (!hero) {
            complete = false;
            continue;
        }
        heroes->SetHero(next++, hero);
    }
    for (; next < heroes->MaxSlotCount(); ++next)
        heroes->SetHero(next, nullptr);
    troops->SetTroopCapacity(GetCapacityCount(heroes->TroopMarchCapacity()));
    for (const auto& [id, count] : formation.Troops())
        if (!troops->SetOrganizeCount(id, count)) complete = false;
    return complete;
}

void UIMarchTroopOrganizer::UpdateScrollByFormation(int32_t slot) {
    Model::User* user = MarchUser();
    if (user == nullptr) return;
    SelectFormationIcon(slot);
    // The rows are rebuilt before the team is applied, because counts set earlier would go to rows
    // that this call replaces.
    InitScroll();
    const auto formations = user->Formation().Formations();
    if (const auto* saved = formations != nullptr ? formations.TryGet(slot) : nullptr;
        saved != nullptr && *saved)
        SetTroopFormation(**saved);
    troops->FitTroopData(GetCapacityCount(heroes->TroopMarchCapacity()));
    UpdateScroll();
}

void UIMarchTroopOrganizer::OpenFormationOrganizer(int32_t slot) {
    formationMode = true;
    isRally = false;
    isAutoHunt = false;
    // A quick pick still queued by the march would overwrite the team's troops at a later frame
    // end.
    pendingSteps.clear();
    SetSliderValue(0, false);
    // From the open composer (an empty team's offer to compose it) only the title changes.
    if (!IsOpen)
        OpenPopup(Translator::Get("$$Select Troops"));
    else if (Label* label = Title())
        label->SetLabel(Translator::Get("$$Select Troops"));
    troopOrderFunc = &UITroopsOrganizationAttendant::OrderByBattleCondition;
    if (TroopRowScroll* list = scroll.Get()) list->ClearItems();
    heroes->ShowMarchingHero = true;
    // These rows come from UpdateFormationTroopsData, not from the method a march uses, so the way
    // back to a march has to rebuild them with InitScroll.
    troops->UpdateFormationTroopsData(troopOrderFunc);
    *scrollData = troops->Factors();
    if (TroopRowScroll* list = scroll.Get()) list->InitData(scrollData);
    Model::User* user = MarchUser();
    const auto formations = user != nullptr ? user->Formation().Formations() : nullptr;
    const auto* saved = formations != nullptr ? formations.TryGet(slot) : nullptr;
    bool caution = false;
    if (saved != nullptr && *saved) {
        const Model::TroopFormation copy((*saved)->IconID(), (*saved)->Troops(), (*saved)->Heroes());
        caution = !SetTroopFormation(copy);
        ChangeQuickBtn(false);
        if (UITroopFormationIcon* b = formationIconChangeButton.Get()) b->SetTeamIcon(copy.IconID());
    } else {
        // A slot without a saved team starts with empty seats, no troops chosen and the quick pick
        // on offer.
        OnClickEmpty();
    }
    troops->UpdateTotalTroopInfo();
    UpdateTroopsDescription();
    UpdateScroll();
    SetActiveUIState(true);
    if (UITroopFormationIcon* b = formationIconChangeButton.Get()) {
        b->SetSlotIndex(slot);
        b->SetActiveCoution(caution);
    }
    if (LabelButton* b = confirmButton.Get()) {
        // A rally that needs torches has hidden this button, and the team editor can be opened on
        // top of such a rally.
        b->gameObject()->SetActive(true);
        b->SetText(Translator::Get("$$저장"));
    }
    confirmAction = [this, slot] { ClickSaveButton(slot); };
}

// False means that no troops were chosen: the player has been told, nothing was stored, and the
// calling save action stops there so the editing can go on.
bool UIMarchTroopOrganizer::SaveFormations(int32_t slot) {
    const auto chosen = troops->GetMarchTroops();
    if (!chosen) {
        Toast(Model::ToastTrait::NoTroop);
        return false;
    }
    UITroopFormationIcon* button = formationIconChangeButton.Get();
    int32_t icon = button != nullptr ? button->IconIndex() : 0;
    // Index 0 means that no icon was picked, so the table's default is stored. The button is given
    // the same icon, and ClickSaveButton, which reads the index afterwards, reports the one that
    // was saved.
    if (icon == 0)
        if (const auto first = Model::TeamIconData::GetDefault()) icon = first->ID();
    if (button != nullptr) button->SetTeamIcon(icon);
    auto formation = std::make_shared<Model::TroopFormation>(icon, *chosen, heroes->GetHeroIDs());
    if (auto* game = Game()) game->Formation().SetFormation(slot, formation);
    return true;
}

void UIMarchTroopOrganizer::ClickSaveButton(int32_t slot) {
    if (!SaveFormations(slot)) return;
    // The icon is read before closing, so the event carries the saved one. The event comes after
    // closing, so a listener finds the composer already shut and can open something else.
    const int32_t icon =
        formationIconChangeButton.Get() != nullptr ? formationIconChangeButton->IconIndex() : 0;
    ClosePopupMenu();
    if (onFormationSaved) onFormationSaved(this, FormationSavedArgs{slot, icon});
}

void UIMarchTroopOrganizer::OnClickConfirmIcon(int32_t iconID) {
    if (UITroopFormationIcon* b = formationIconChangeButton.Get()) b->SetTeamIcon(iconID);
}

// Composes a team for an empty slot in the middle of a march. The march is remembered first,
// because OpenFormationOrganizer replaces the rows, empties the seats and changes the title.
void UIMarchTroopOrganizer::ClickEmptyFormationOrganizing(int32_t slot) {
    Remembered kept;
    kept.heroes = heroes->GetHeroIDs();
    if (const auto chosen = troops->GetMarchTroops()) kept.troops = *chosen;
    kept.title = TitleText();
    kept.rallyBar = Shown(rallyTimeBar.Get());
    kept.torch = Shown(bloodyTorchParent.Get());
    kept.torchConfirm = Shown(bloodyTorchConfirmButton.Get());
    kept.destination = currentSelectedCoordinate;
    kept.trait = currentMarchTrait;
    kept.tileFamilyID = currentTileFamilyID;
    const bool wasRally = isRally;
    const int32_t cap = hostRallyMarchTroopCount;
    const bool hunt = isAutoHunt;
    OpenFormationOrganizer(slot);
    // The march being composed stays what it was.
    isRally = wasRally;
    hostRallyMarchTroopCount = cap;
    isAutoHunt = hunt;
    // OpenFormationOrganizer has just shown the normal confirm button; with the torch button left
    // on there would be two.
    Show(bloodyTorchConfirmButton.Get(), false);
    // From here on cancel and back return to the march, because they test whether editor holds a
    // value. The confirm action is replaced below, as the one set by OpenFormationOrganizer would
    // close the whole screen after saving.
    editor = kept;
    editorSlot = slot;
    confirmAction = [this, slot] { SaveAndReturnFromFormationEditor(slot); };
}

// The last step of both ways back; it needs a value in editor. The callers have gone through
// SetActiveUIState, which hid the rally bar and the torches, and this shows again what the march
// had. The copy is taken because reset destroys the stored value.
void UIMarchTroopOrganizer::StartEditorCommonReturn() {
    const Remembered kept = *editor;
    editor.reset();
    formationMode = false;
    SetTitleText(kept.title);
    Show(rallyTimeBar.Get(), kept.rallyBar);
    Show(bloodyTorchParent.Get(), kept.torch);
    if (kept.torchConfirm) {
        Show(bloodyTorchConfirmButton.Get(), true);
        if (LabelButton* b = confirmButton.Get()) b->gameObject()->SetActive(false);
    } else if (LabelButton* b = confirmButton.Get()) {
        b->SetText(Translator::Get("$$확인"));
    }
    confirmAction = [this] { OnClickConfirm(this); };
}

void UIMarchTroopOrganizer::ReturnFromFormationEditor() {
    if (!editor) return;
    const Remembered kept = *editor;
    SetActiveUIState(false);
    heroes->ShowMarchingHero = false;
    for (int32_t k = 0; k < heroes->MaxSlotCount(); ++k) {
        // Seats past the remembered heroes get ID 0 and are emptied: with two heroes kept, seats 0
        // and 1 are filled and seat 2 onwards is cleared, whatever the editor had put there.
        const int32_t id =
            k < static_cast<int32_t>(kept.heroes.size()) ? kept.heroes[static_cast<std::size_t>(k)] : 0;
        heroes->SetHero(k, id != 0 ? OwnedHero(id) : nullptr);
    }
    // Rows first, counts second: this replaces the editor's rows with those of the march, and the
    // remembered counts would be lost if they were set before it.
    InitScroll();
    for (const auto& [id, count] : kept.troops)
        troops->SetOrganizeCount(id, count);
    troops->SetTroopCapacity(GetCapacityCount(heroes->TroopMarchCapacity()));
    troops->UpdateTotalTroopInfo();
    UpdateTroopsDescription();
    UpdateScroll();
    StartEditorCommonReturn();
}

void UIMarchTroopOrganizer::SaveAndReturnFromFormationEditor(int32_t slot) {
    // If the team cannot be saved, the editor stays open with the march still remembered.
    // Otherwise the march continues with the team just saved, not with the troops chosen before.
    if (!editor || !SaveFormations(slot)) return;
    const Remembered kept = *editor;
    heroes->ShowMarchingHero = false;
    // Init also sets up the formation icons again, so the slot just saved shows its icon and from
    // now on loads its team instead of offering to compose one.
    Init(kept.destination, kept.trait, kept.tileFamilyID);
    UpdateScrollByFormation(slot);
    troops->UpdateTotalTroopInfo();
    UpdateTroopsDescription();
    StartEditorCommonReturn();
}

} // namespace Tarnwick::Skarvo::Client::Marches

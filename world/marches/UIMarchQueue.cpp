/*
 * Keeps the list of the player's marches under way and draws one row for each. UpdateMarch takes a
 * march of the current user, finds the table entry for its kind and status, and writes both into a
 * factor, the state behind a row; InsertQueue ties a new factor to a reused or copied row. From
 * then on LateUpdate drives Step, which redraws the rows from their factors, retires finished ones
 * and lays out what is left. Table entries come from one static table shared by the whole process.
 * Awake must have found the containers and the row template before a row can be inserted.
 */
#include "world/marches/UIMarchQueue.h"

#include <algorithm>
#include <cmath>

#include "app/assets/AssetAssist.h"
#include "controllers/GameController.h"
#include "controllers/WorldController.h"
#include "core/LogAssist.h"
#include "core/TimeHelper.h"
#include "data/AllianceBuilding.h"
#include "data/BinaryReader.h"
#include "data/MarchQueueFamily.h"
#include "data/PlantationTrait.h"
#include "data/TileFamily.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "model/user/User.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/March.h"
#include "model/world/TerritoryMarkerTileDetail.h"
#include "model/world/Tile.h"
#include "model/world/WorldMap.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/LabelButton.h"
#include "ui/controls/SlideImage.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

using Localization::Translator;
using Model::World::MarchStatus;
using Model::World::MarchTrait;

// The names double as translation keys: Refresh passes them to Translator::Get for the caption of
// the row's button, so changing a string here changes which text is looked up.
std::string ToString(MarchButtonType type) {
    switch (type) {
    case MarchButtonType::Recall:
        return "Recall";
    case MarchButtonType::Speed:
        return "Speed";
    case MarchButtonType::Return:
        return "Return";
    case MarchButtonType::Check:
        return "Check";
    default:
        return "Invalid";
    }
}

// ---- the design table ----

namespace {

// Two sources of entries, switched by loaded: families when a table was set, plain otherwise. The
// two are not mixed, so a kind absent from a loaded table has no entry at all.
struct Table {
    bool loaded = false;
    // The design table's load whose families these are (0: none of the data manager's loads).
    std::uint64_t adoptedLoad = 0;
    std::map<MarchTrait, std::shared_ptr<MarchQueueFamily>> families;
    // The plain entries used while no table is loaded, made on demand.
    std::map<std::pair<MarchTrait, MarchStatus>, std::shared_ptr<MarchQueue>> plain;
    // One family per kind, shared by that kind's plain entries of different statuses. It carries
    // only the ID, and it must stay here because the entries point back to it with a raw pointer.
    std::map<MarchTrait, std::shared_ptr<MarchQueueFamily>> plainFamilies;
};

// A function-local static is built on the first call, so the table can be used however early
// another static asks for it.
Table& Rows() {
    static Table table;
    return table;
}

// The families of the data manager's latest load of the table, once per load: what the file says wins over
// the plain entries and over families set before that load.
void AdoptLoadedTable() {
    // Runs at the start of each lookup, so it has to be cheap when nothing changed. With
    // adoptedLoad 1 and Loads() 2 the families are rebuilt and adoptedLoad becomes 2; the next
    // lookup returns at once.
    const std::uint64_t loads = Model::MarchQueueTable::Loads();
    if (loads == 0 || loads == Rows().adoptedLoad) return;
    std::vector<std::shared_ptr<MarchQueueFamily>> families;
    for (const auto& row : Model::MarchQueueTable::Families()) {
        auto family = std::make_shared<MarchQueueFamily>();
        family->ID = static_cast<MarchTrait>(row->id);
        family->Icon = row->icon.value_or("");
        if (row->queueDetail)
            for (const auto& detail : *row->queueDetail) {
                // A missing entry is kept as null so that the others keep their positions; Get and
                // SetFamilies both skip nulls.
                if (!detail) {
                    family->QueueDetail.push_back(nullptr);
                    continue;
                }
                auto entry = std::make_shared<MarchQueue>();
                entry->MarchStatus = static_cast<MarchStatus>(detail->marchStatus);
                // Translated once, at adoption: the entry holds the finished text, not the key, so
                // a later change of language does not reach it until the table is set again.
                if (detail->desc) entry->Desc = Translator::Get(*detail->desc);
                entry->ButtonType = static_cast<MarchButtonType>(detail->buttonType);
                family->QueueDetail.push_back(std::move(entry));
            }
        families.push_back(std::move(family));
    }
    // SetFamilies also records the load number, which is what stops the next lookup from adopting
    // the same load again.
    MarchQueue::SetFamilies(std::move(families));
}

// The button of a plain entry, where no table says which one to show. A marching or withdrawing
// troop gets Speed, one staying at its target gets Return, and one in battle, preparing or queued
// gets Check; other statuses give Invalid.
MarchButtonType ButtonFor(MarchStatus status) {
    switch (status) {
    case MarchStatus::Marching:
    case MarchStatus::Withdrawing:
        return MarchButtonType::Speed;
    case MarchStatus::Gathering:
    case MarchStatus::Reinforcing:
    case MarchStatus::Exploring:
        return MarchButtonType::Return;
    case MarchStatus::Battle:
    case MarchStatus::Preparing:
    case MarchStatus::Queued:
        return MarchButtonType::Check;
    default:
        return MarchButtonType::Invalid;
    }
}

} // namespace

MarchTrait MarchQueue::ID() const {
    return family != nullptr ? family->ID : MarchTrait::Invalid;
}

const std::string& MarchQueue::Icon() const {
    // Returned by reference, so the empty string has to outlive the call.
    static const std::string none;
    return family != nullptr ? family->Icon : none;
}

// Finds the entry for a kind and status. With a loaded table the result is null when the kind or
// the status is absent; without one an entry is made on first request and kept, so the result is
// then never null.
std::shared_ptr<const MarchQueue> MarchQueue::Get(MarchTrait id, Model::World::MarchStatus status) {
    AdoptLoadedTable();
    Table& table = Rows();
    if (table.loaded) {
        auto found = table.families.find(id);
        if (found == table.families.end() || !found->second) return nullptr;
        for (const auto& entry : found->second->QueueDetail)
            if (entry && entry->MarchStatus == status) return entry;
        return nullptr;
    }
    // operator[] leaves a null slot for a new pair, which the block below fills. Later calls with
    // the same pair return the same object.
    auto& entry = table.plain[{id, status}];
    if (!entry) {
        auto& family = table.plainFamilies[id];
        if (!family) {
            family = std::make_shared<MarchQueueFamily>();
            family->ID = id;
        }
        // Desc and the family's Icon stay empty here, so DescriptionOf falls back to the names of
        // the target and SetIcon loads nothing for a march without a plantation trait.
        entry = std::make_shared<MarchQueue>();
        entry->MarchStatus = status;
        entry->ButtonType = ButtonFor(status);
        entry->family = family.get();
    }
    return entry;
}

// Reads one entry: a presence byte, the status, an optional text key, then the button type. The
// order is the format, so the reads cannot be swapped. The family pointer is not set here;
// SetFamilies does that once the family is complete.
std::shared_ptr<MarchQueue> MarchQueue::DeserializeFrom(Model::BinaryReader& reader) {
    if (reader.ReadByte() == 0) return nullptr;
    auto entry = std::make_shared<MarchQueue>();
    entry->MarchStatus = static_cast<Model::World::MarchStatus>(reader.ReadInt32());
    // An optional string: the reader takes its presence byte.
    if (const auto desc = reader.ReadString()) entry->Desc = Translator::Get(*desc);
    entry->ButtonType = static_cast<MarchButtonType>(reader.ReadInt32());
    return entry;
}

std::shared_ptr<MarchQueueFamily> MarchQueueFamily::DeserializeFrom(Model::BinaryReader& reader) {
    if (reader.ReadByte() == 0) return nullptr;
    auto family = std::make_shared<MarchQueueFamily>();
    family->ID = static_cast<MarchTrait>(reader.ReadInt32());
    family->Icon = reader.ReadString().value_or("");
    if (reader.ReadByte() != 0) {
        const int32_t count = reader.ReadInt32();
        // Even an absent entry takes one byte, its presence byte, so a count above the bytes left
        // cannot be right: 50 entries with 20 bytes remaining is refused before the loop starts.
        // The sign is tested first because a negative count would turn huge in the cast.
        if (count < 0 || static_cast<std::size_t>(count) > reader.Remaining())
            throw std::out_of_range("MarchQueue: entry count past the data");
        for (int32_t i = 0; i < count; ++i)
            family->QueueDetail.push_back(MarchQueue::DeserializeFrom(reader));
    }
    return family;
}

// Family records follow one another until the bytes run out, with no count in front. The table is
// replaced only after the last one is read, so an exception on the way leaves the former table in
// place.
void MarchQueue::LoadData(std::span<const uint8_t> content) {
    Model::BinaryReader reader(content);
    std::vector<std::shared_ptr<MarchQueueFamily>> families;
    while (reader.Remaining() > 0)
        families.push_back(MarchQueueFamily::DeserializeFrom(reader));
    SetFamilies(std::move(families));
}

// Replaces the whole table, dropping null families and linking the entries to their family. When
// two families have the same ID, the later one wins.
void MarchQueue::SetFamilies(std::vector<std::shared_ptr<MarchQueueFamily>> families) {
    Table& table = Rows();
    table.families.clear();
    for (auto& family : families) {
        if (!family) continue;
        // The family owns its entries through shared_ptr, so the link back is a raw pointer; a
        // shared one would form a cycle and neither would be freed.
        for (auto& entry : family->QueueDetail)
            if (entry) entry->family = family.get();
        table.families[family->ID] = family;
    }
    table.loaded = true;
    // Marks the current load as already dealt with, so families set by hand after load 1 stay in
    // use until load 2 arrives, instead of being overwritten at the next lookup.
    table.adoptedLoad = Model::MarchQueueTable::Loads();
}

// Goes back to the plain entries. These are not erased, so entries handed out earlier from that
// side stay the same objects.
void MarchQueue::Clear() {
    Table& table = Rows();
    table.loaded = false;
    table.families.clear();
    // Until the next load: the plain entries.
    table.adoptedLoad = Model::MarchQueueTable::Loads();
}

// ---- factor ----

MarchStatus UIMarchQueueFactor::Status() const {
    return data ? data->MarchStatus : MarchStatus::Invalid;
}

MarchButtonType UIMarchQueueFactor::ButtonType() const {
    return data ? data->ButtonType : MarchButtonType::Invalid;
}

// A plantation trait other than 0 decides the picture; otherwise the table's icon is used. With
// neither, the Icon set before is kept. It reads data, so callers assign data first.
void UIMarchQueueFactor::SetIcon(int32_t plantationTrait) {
    if (plantationTrait != 0) {
        Icon = AssetAssist::LoadPlantationResourceIcon(static_cast<Model::PlantationTrait>(plantationTrait));
        return;
    }
    if (data && !data->Icon().empty()) Icon = AssetAssist::LoadIcon(data->Icon());
}

void UIMarchQueueFactor::SetData(std::shared_ptr<const MarchQueue> entry, int32_t plantationTrait,
                                 const Model::World::March& march, std::optional<std::string> targetName) {
    // Drops a state older than the one held. An equal update time passes, because a shortened
    // march can keep its update time and change only its end; UpdateMarch relies on that.
    if (UpdateTime > march.UpdateTime()) return;
    UpdateTime = march.UpdateTime();
    EndTime = march.EndTime();
    shortenTime = march.ShortenTime();
    lastProgress = march.Progress();
    data = std::move(entry);
    TargetName = std::move(targetName);
    SetIcon(plantationTrait);
}

// Fills the factor from given values instead of a march, with no check of age: each call
// overwrites the times and progress.
void UIMarchQueueFactor::SetTutorialData(std::shared_ptr<const MarchQueue> entry, int32_t plantationTrait,
                                         std::string targetName, DateTime updateTime, DateTime endTime,
                                         double progress) {
    UpdateTime = updateTime;
    EndTime = endTime;
    lastProgress = progress;
    data = std::move(entry);
    TargetName = std::move(targetName);
    SetIcon(plantationTrait);
}

// Raises FinishEvent for a march that has come home or was flagged by ForceFinishQueue. Both lines
// can fire in one call; with Remove as the handler the second call finds nothing left to erase.
// The caller must hold a reference, since Remove may drop the list's own.
void UIMarchQueueFactor::Update(DateTime now) {
    if (Status() == MarchStatus::Withdrawing && IsFinish(now) && FinishEvent) FinishEvent(this);
    if (IsInstantReturned && FinishEvent) FinishEvent(this);
}

int32_t UIMarchQueueFactor::RemainTime(DateTime now) const {
    // Integer division cuts the fraction towards zero, so 90.9 seconds left gives 90, and half a
    // second past the end gives 0, not -1.
    return static_cast<int32_t>((EndTime.Ticks() - now.Ticks()) / TimeSpan::TicksPerSecond);
}

std::string UIMarchQueueFactor::RemainTimeText(DateTime now) const {
    // The added second makes up for the cut fraction: 90.9 seconds left reads as 91, and the last
    // 0.4 seconds still read as 1 instead of 0.
    return UITextExtension::AsSimpleTime(RemainTime(now) + 1);
}

// Spreads what was left of the way at the last update over the time of the leg. With lastProgress
// 0.2, a leg of 100 seconds and 50 gone, the result is 0.2 + 0.8 * 0.5 = 0.6. A shortenTime of 20
// seconds counts as time already travelled, on both sides: 70 / 120 gives about 0.67. The clamp
// holds a clock before the update or past the end within 0 to 1.
float UIMarchQueueFactor::Progress(DateTime now) const {
    const double a = static_cast<double>(now.Ticks() - UpdateTime.Ticks() + shortenTime.Ticks());
    const double b = static_cast<double>(EndTime.Ticks() - UpdateTime.Ticks() + shortenTime.Ticks());
    if (b <= 0.0) return 1.0f; // no leg left: the march stands at its end
    return static_cast<float>(std::clamp(lastProgress + (1.0 - lastProgress) * a / b, 0.0, 1.0));
}

// ---- row ----

void UIMarchQueue::InitilizeUI() {
    if (Motor::Transform* node = FindChild("Button", transform())) {
        actionName = FindLabel("Text", node);
        if (Button* b = FindButton(node))
            b->SetAction([this](void*, EventArgs<>&) {
                if (shortcutClick) shortcutClick(this);
            });
    }
    // A first caption only; Refresh replaces it with the text for the factor's button type.
    if (Label* l = actionName.Get()) l->SetLabel(Translator::Get("$$가속"));
    desc = FindLabel(transform()->Find("Text"));
    timeLabel = FindLabel("Time", transform());
    slide = FindImage<SlideImage>("Bar", transform());
    icon = FindImage("Image", transform());
    Button* row = FindButton(transform());
    if (row == nullptr) {
        // Without a button on the row's root a tap on the row would go nowhere, so an engine
        // button is added and the lookup repeated to get the control around it.
        transform()->gameObject()->GetOrAddComponent<Motor::Button>();
        row = FindButton(transform());
    }
    if (row != nullptr)
        row->SetAction([this](void*, EventArgs<>&) {
            if (clickQueueEvent) clickQueueEvent(this);
        });
}

void UIMarchQueue::Finish() {
    if (finishEvent) finishEvent(this);
}

// Only hides the row. It remains a child of the container, where InsertQueue finds it by its
// inactive state and uses it again.
void UIMarchQueue::FinishQueue() {
    LogAssist::Info("FinishQueue" + std::to_string(MarchID()));
    gameObject()->SetActive(false);
}

// Draws the factor's state and ends the row when its march is over. The countdown and the finish
// test go by now, while the bar goes by syncNow. A flagged instant return ends the row before
// anything is drawn.
void UIMarchQueue::Refresh(DateTime now, DateTime syncNow, bool tutorial) {
    if (!Factor) return;
    if (Factor->IsInstantReturned) {
        Finish();
        return;
    }
    if (Factor->Icon)
        if (Image* i = icon.Get()) i->SetImage(Factor->Icon);
    if (Label* l = actionName.Get()) l->SetLabel(Translator::Get(ToString(Factor->ButtonType())));
    if (Label* l = desc.Get()) l->SetLabel(Factor->TargetName.value_or(""));
    if (Label* l = timeLabel.Get()) {
        // A reinforcing march shows no countdown, nor does a gathering one in the tutorial. The
        // label's object is switched back on otherwise, since the status of a row can change from
        // one refresh to the next.
        const bool hidden = Factor->Status() == MarchStatus::Reinforcing ||
                            (tutorial && Factor->Status() == MarchStatus::Gathering);
        l->gameObject()->SetActive(!hidden);
        if (!hidden) l->SetLabel(Factor->RemainTimeText(now));
    }
    if (SlideImage* s = slide.Get()) s->SetValue(Factor->Progress(syncNow));
    if (Factor->Status() == MarchStatus::Withdrawing && Factor->IsFinish(now)) Finish();
}

// ---- list ----

Label* UISpreadMarchListButton::NumberCountLabel() {
    if (Label* cached = numberCountLabel.Get()) return cached;
    Label* found = FindLabel("Num_Count/Text", transform());
    numberCountLabel = found;
    return found;
}

void UIMarchQueueList::Awake() {
    UIMonoObject::Awake();
    if (Motor::Transform* node = FindChild("Btn", transform())) {
        SpreadMarchQueueListButton = FindButton<UISpreadMarchListButton>(node);
        if (UISpreadMarchListButton* b = SpreadMarchQueueListButton.Get())
            b->SetAction([this](void*, EventArgs<>&) { ToggleList(); });
    }
    if (Motor::Transform* on = FindChild("On", transform())) {
        listParent = on->gameObject();
        Motor::Transform* content = FindChild("Content", on);
        // Rows go into the content node, or straight under the list node when the prefab has none.
        contents = content != nullptr ? content : on;
        if (Motor::Transform* empty = FindChild("Empty", on)) emptyCaption = empty->gameObject();
    }
    // The template hangs under this object, not under the rows' container: InsertQueue takes the
    // first inactive child there for a retired row and would otherwise pick the template itself.
    if (Motor::Transform* copy = AssetAssist::Instantiate(UIMarchQueue::AssetPath, transform())) {
        copy->gameObject()->SetActive(false);
        rowTemplate = copy->gameObject();
    }
    if (Motor::GameObject* parent = listParent.Get()) parent->SetActive(false);
    RefreshCount();
}

Label* UIMarchQueueList::CountLabel() const {
    UISpreadMarchListButton* button = SpreadMarchQueueListButton.Get();
    return button != nullptr ? button->NumberCountLabel() : nullptr;
}

void UIMarchQueueList::RefreshCount() {
    const std::string count = std::to_string(marchQeueuFactors.size());
    Label* l = CountLabel();
    if (l == nullptr) return;
    l->SetLabel(count);
    // Like the HUD's other badges, the count stands only while there is something to count (the
    // tutorial's hand-made row is not counted).
    if (Motor::Transform* badge = l->transform()->parent())
        badge->gameObject()->SetActive(!marchQeueuFactors.empty());
}

// Compares addresses only, so a factor that is no longer in the list is simply not found. The row
// is not touched here; it hides itself through its finishEvent.
void UIMarchQueueList::Remove(UIMarchQueueFactor* factor) {
    marchQeueuFactors.erase(
        std::remove_if(marchQeueuFactors.begin(), marchQeueuFactors.end(),
                       [factor](const MarchQueueFactorPtr& f) { return f.get() == factor; }),
        marchQeueuFactors.end());
    RefreshCount();
}

// The text under a row, chosen by kind. The table's text comes first; then monsters and gathering
// take the tile family's name, while marches to a user take the march's target name and after that
// whatever stands on the destination tile. Kinds not listed give nullopt, which Refresh shows as
// an empty text.
std::optional<std::string> UIMarchQueueList::DescriptionOf(const MarchQueue& entry,
                                                           const Model::World::March& march) {
    const auto family = Model::TileFamily::Get(march.TileFamilyID());
    switch (entry.ID()) {
    case MarchTrait::AttackMonster:
    case MarchTrait::Gathering:
    case MarchTrait::Dungeon:
    case MarchTrait::AttackHellGate:
        if (!entry.Desc.empty()) return entry.Desc;
        return family ? Translator::Get(family->Name()) : std::string();
    case MarchTrait::AttackUser:
    case MarchTrait::ScoutUser:
    case MarchTrait::SupportUser:
    case MarchTrait::JoinRally: {
        if (!entry.Desc.empty()) return entry.Desc;
        if (march.TargetName() && !march.TargetName()->empty()) return *march.TargetName();
        Controller::GameController* game = Controller::GameController::Instance();
        // The map is asked only when the march carries no name of its own. On the tile an elite
        // resource is named by its family, and a territory by its alliance building, before the
        // tile's own target name is used.
        const auto tile = game != nullptr ? game->World().Map()[march.Destination()] : nullptr;
        if (!tile) return std::string("$$Unknown");
        if (tile->Trait() == Model::TileTrait::EliteResource)
            if (const auto f = tile->Family()) return Translator::Get(f->Name());
        if (const auto& territory = tile->Territory())
            if (const auto building = Model::AllianceBuilding::Get(territory->BuildingID()))
                return Translator::Get(building->Name());
        return tile->TargetName();
    }
    case MarchTrait::ReturningHero:
        return entry.Desc;
    default:
        return std::nullopt;
    }
}

// Brings the row of one march up to date, making factor and row on the first call for its ID. An
// ID the current user has no march for is ignored.
void UIMarchQueueList::UpdateMarch(int64_t marchID) {
    Controller::GameController* game = Controller::GameController::Instance();
    Model::User* user = game != nullptr ? game->CurrentUser().get() : nullptr;
    const auto march = user != nullptr ? user->World().GetMarch(marchID) : nullptr;
    if (!march) return;
    MarchQueueFactorPtr factor;
    for (const auto& f : marchQeueuFactors)
        if (f->MarchID == marchID) factor = f;
    if (!factor) {
        factor = std::make_shared<UIMarchQueueFactor>(marchID, [this](UIMarchQueueFactor* f) { Remove(f); });
        marchQeueuFactors.push_back(factor);
        InsertQueue(factor);
        RefreshCount();
    }
    const bool newer = factor->UpdateTime < march->UpdateTime();
    // Catches a speed-up that moves the end but not the update time: both updated at second 100,
    // with the end moved from 400 to 340, is not newer yet must still be taken over.
    const bool shortened = factor->UpdateTime == march->UpdateTime() && factor->EndTime != march->EndTime();
    if (!newer && !shortened) return;
    const auto family = Model::TileFamily::Get(march->TileFamilyID());
    const int32_t plantation = family ? static_cast<int32_t>(family->PlantationTrait()) : 0;
    const auto entry = MarchQueue::Get(march->Trait(), march->Status());
    if (!entry) {
        LogAssist::Warning("MarchQueue: no entry for march kind " +
                           std::to_string(static_cast<int>(march->Trait())));
        return;
    }
    factor->SetData(entry, plantation, *march, DescriptionOf(*entry, *march));
}

// Gives the factor a visible row, a retired one if there is any, else a copy of the template.
// Returns null when the container or the template is absent. The caller adds the factor to the
// counted list; a row inserted directly is shown but not counted.
UIMarchQueue* UIMarchQueueList::InsertQueue(MarchQueueFactorPtr factor) {
    Motor::Transform* content = contents.Get();
    if (content == nullptr) return nullptr;
    UIMarchQueue* row = nullptr;
    // A retired row is hidden by itself; rows of a collapsed list are hidden only by the list, and stay.
    for (int i = 0; i < content->childCount(); ++i) {
        Motor::Transform* child = content->GetChild(i);
        if (child->gameObject()->activeSelf()) continue;
        row = child->gameObject()->GetComponent<UIMarchQueue>();
        break;
    }
    if (row == nullptr) {
        Motor::GameObject* templ = rowTemplate.Get();
        if (templ == nullptr) return nullptr;
        Motor::GameObject* copy = Motor::Object::Instantiate(templ, content, false);
        copy->SetName(templ->name());
        row = copy->GetOrAddComponent<UIMarchQueue>();
        // Done once per copy; a reused row already has its controls and click handlers.
        row->InitilizeUI();
    }
    row->gameObject()->SetActive(true);
    row->SetFactor(std::move(factor));
    // Assigned on each insertion, also for a reused row, so that its taps and its finish lead to
    // this list.
    row->finishEvent = [](UIMarchQueue* r) { r->FinishQueue(); };
    row->clickQueueEvent = [this](UIMarchQueue* r) {
        if (OnClickMarchQueue) OnClickMarchQueue(r);
    };
    row->shortcutClick = [this](UIMarchQueue* r) {
        if (MarchShortcutClick) MarchShortcutClick(r);
    };
    row->transform()->SetLocalScale(Motor::Vector3(1, 1, 1));
    // Forces a new layout in the next Step even if the number of rows is unchanged: when one of
    // three retires and another takes its place before that Step, the count is 3 both times.
    laidRows = -1;
    RefreshCount();
    if (Motor::GameObject* parent = listParent.Get()) parent->SetActive(true);
    return row;
}

// Only sets the flag. The next Step does the rest: Refresh hides the row, and the factor's Update
// then removes it from the list.
void UIMarchQueueList::ForceFinishQueue(int64_t marchID) {
    for (const auto& f : marchQeueuFactors)
        if (f->MarchID == marchID) f->IsInstantReturned = true;
}

void UIMarchQueueList::ToggleList() {
    Motor::GameObject* parent = listParent.Get();
    if (parent == nullptr) return;
    // Goes by what is really visible: if the list is on but a parent is hidden, the call leaves it
    // on instead of switching it off.
    parent->SetActive(!parent->activeInHierarchy());
}

// Includes hidden rows, so callers test activeSelf themselves. Children without the row component,
// such as a caption, are passed over.
std::vector<UIMarchQueue*> UIMarchQueueList::Rows() const {
    std::vector<UIMarchQueue*> rows;
    if (Motor::Transform* content = contents.Get())
        for (int i = 0; i < content->childCount(); ++i)
            if (auto* row = content->GetChild(i)->gameObject()->GetComponent<UIMarchQueue>())
                rows.push_back(row);
    return rows;
}

// One frame of the list: rows first, then factors, then layout, so a row that ends in this frame
// is already left out of the count and the layout. Testing activeSelf keeps the rows of a
// collapsed list running too, so their marches still finish.
void UIMarchQueueList::Step(DateTime now, DateTime syncNow) {
    for (UIMarchQueue* row : Rows())
        if (row->gameObject()->activeSelf()) row->Refresh(now, syncNow, IsTutorialScene);
    const auto factors = marchQeueuFactors; // a finish removes from the list
    for (const auto& f : factors)
        f->Update(now);
    const auto rows = Rows();
    const auto shown = static_cast<int32_t>(std::count_if(
        rows.begin(), rows.end(), [](const UIMarchQueue* row) { return row->gameObject()->activeSelf(); }));
    // The shown rows stand one under another from the container's top, laid out again whenever one
    // comes or goes (each would else keep the template's place, all over each other).
    if (shown != laidRows)
        if (auto* content = dynamic_cast<Motor::RectTransform*>(contents.Get())) {
            Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
            laidRows = shown;
        }
    // The list opened with no march out says so instead of opening on nothing.
    if (Motor::GameObject* empty = emptyCaption.Get())
        if (empty->activeSelf() != (shown == 0)) empty->SetActive(shown == 0);
}

// Without a current user nothing advances. The user's clock drives countdowns and finishes,
// TimeHelper's clock the bars.
void UIMarchQueueList::LateUpdate() {
    Controller::GameController* game = Controller::GameController::Instance();
    Model::User* user = game != nullptr ? game->CurrentUser().get() : nullptr;
    if (user == nullptr) return;
    Step(user->Now(), TimeHelper::Now());
}

} // namespace Tarnwick::Skarvo::Client

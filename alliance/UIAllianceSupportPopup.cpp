/*
 * Turns help requests into display rows and shows them in a scrolling list with one button for
 * helping everyone. Get joins a request with the requesting member's data into a row of finished
 * texts and counts, so the list element needs no model access. UpdateList hands the rows to the
 * list, whose elements draw them on OnEnter. The button only raises HelpAll; the work is left to
 * the handlers added to it.
 */
#include "alliance/UIAllianceSupportPopup.h"

#include <utility>

#include "controllers/AllianceController.h"
#include "controllers/GameController.h"
#include "core/LogAssist.h"
#include "core/StringFormat.h"
#include "data/Building.h"
#include "data/Research.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "hud/widgets/UIPlayerInfoPopup.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceSupport.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

using Model::AllianceSupportTrait;

// ---- Row data ----

std::shared_ptr<AllianceSupportScrollListData>
AllianceSupportScrollListData::Get(const Model::AllianceSupport& request) {
    // Yields null when no game is running, when the player has no alliance or when the requester
    // is not among its members, so callers must be ready to drop the row.
    if (!Controller::GameController::Verify()) return nullptr;
    const auto& alliance = Controller::GameController::Instance()->Alliance().Alliance();
    const auto member = alliance ? alliance->Member().Get(request.UserID()) : nullptr;
    if (!member) {
        LogAssist::Info("don't exist");
        return nullptr;
    }
    auto row = std::make_shared<AllianceSupportScrollListData>();
    // The lord's level, named so: the member list beside it gives the castle's.
    row->UserLordLevel = Localization::Translator::Get(
        "$$Lord Lv.{0}", {FormatArg(UITextExtension::AsCommaString(member->LordLevel()))});
    row->UserName = member->UserName().value_or(std::string());
    row->UserIconIndex = member->IconIndex();
    row->QueName = GetQueueName(request);
    row->MaxCount = request.MaxCount();
    row->ReceiveCount = request.ReceiveCount();
    return row;
}

// Names the job being helped. Study and Construction look up their target and fall back to a plain
// word if the data has no such entry; Forge and Treatment carry no target name.
std::string AllianceSupportScrollListData::GetQueueName(const Model::AllianceSupport& request) {
    switch (request.TargetTrait()) {
    case AllianceSupportTrait::Study:
        if (const auto research = Model::Research::Get(request.TargetID()))
            return StringFormat::Format("{0}.{1}",
                                        {UITextExtension::AsLevelText(research->Tier()), research->Name()});
        return "Study";
    case AllianceSupportTrait::Construction:
        if (const auto building = Model::Building::Get(request.TargetID())) {
            // The level being built is the next one.
            const auto next = building->NextBuilding();
            // A building with a next level shows that one: a target of level 4 followed by level 5
            // is labelled 5. At the end of the chain there is no next, so its own level is used.
            return StringFormat::Format(
                "{0}.{1}",
                {UITextExtension::AsLevelText(next ? next->Level() : building->Level()), building->Name()});
        }
        return "Construction";
    case AllianceSupportTrait::Forge:
        return "Forge";
    case AllianceSupportTrait::Treatment:
        return "Treatment";
    case AllianceSupportTrait::Invalid:
        break;
    }
    // Reached by Invalid and by values outside the enumeration alike.
    return "Invalid";
}

// ---- A row ----

std::string AllianceHelpScrollElement::HelpText(int32_t receiveCount, int32_t maxCount) {
    return "Help " + std::to_string(receiveCount) + "/" + std::to_string(maxCount);
}

void AllianceHelpScrollElement::Initialize() {
    // The flag is set before the search, so the nodes are looked up once even if the group is
    // missing; OnEnter then skips the labels and slider it could not find.
    if (found) return;
    found = true;
    Motor::Transform* group = FindChild("Alliance_Bg/Group_TextSlide", transform());
    if (group == nullptr) return;
    level = FindLabel("Text_LvName/Text_Lv", group);
    name = FindLabel("Text_LvName/Text_Name", group);
    queName = FindLabel("Text_QueName", group);
    helpCnt = FindLabel("Slider/Text_Help", group);
    helpCntSlider = FindSlider("Slider", group);
    portrait = FindChild("Alliance_Bg/Player_Icon", transform());
}

void AllianceHelpScrollElement::OnEnter(const AllianceSupportRow& data) {
    // Repeated for each row shown, at no cost after the first time, so the element works even if
    // it is entered before being initialized.
    Initialize();
    // Empty data leaves the texts of the row shown before in place.
    if (!data) return;
    if (Label* l = level.Get()) l->SetLabel(data->UserLordLevel);
    if (Label* l = name.Get()) l->SetLabel(data->UserName);
    if (Label* l = queName.Get()) l->SetLabel(data->QueName);
    if (Label* l = helpCnt.Get()) l->SetLabel(HelpText(data->ReceiveCount, data->MaxCount));
    // A request that allows no help shows an empty gauge rather than dividing by zero.
    if (Slider* s = helpCntSlider.Get())
        s->SetValue(data->MaxCount > 0 ? static_cast<float>(data->ReceiveCount) * s->MaxValue() /
                                             static_cast<float>(data->MaxCount)
                                       : 0.0f);
    ShowPlayerPortrait(portrait.Get(), data->UserIconIndex);
}

// ---- The popup ----

void UIAllianceSupportPopup::Awake() {
    FullPopupBase::Awake();
    if (Button* button = FindButton("Group_Bottom/Btn_Help", transform())) {
        helpAllButton = button;
        // The event is raised at tap time, so handlers added after Awake are reached as well.
        button->SetAction([this](void* sender, EventArgs<>& args) { HelpAll.Raise(sender, args); });
    }
    if (Motor::Transform* node = FindChild("Scroll View", transform())) {
        auto* list = node->gameObject()->GetOrAddComponent<UIAllianceSupportList>();
        // The prefab path and the row type tell the list what to build, so both are set before the
        // list is stored for UpdateList to fill.
        list->SetItemPrefabPath(AllianceHelpScrollElement::Path);
        list->SetRowType<AllianceHelpScrollElement>();
        supportListScroll = list;
    }
    emptyText = FindChild("NoHelp_Text", transform());
}

// Handlers add up: a second call does not replace the first, and setting the same one twice runs
// it twice per tap. An empty function is ignored.
void UIAllianceSupportPopup::SetHelpAllHandler(std::function<void(void*, EventArgs<>&)> handler) {
    if (handler) HelpAll.Add(std::move(handler));
}

void UIAllianceSupportPopup::OpenPopupMenu() {
    FullPopupBase::OpenPopupMenu();
    HelpKey = "HelpAllianceHelp";
}

void UIAllianceSupportPopup::UpdateList(const std::vector<AllianceSupportRow>& shown) {
    // A fresh shared copy on each update, so the caller may change or drop its own vector while
    // the list still uses this one.
    rows = std::make_shared<std::vector<AllianceSupportRow>>(shown);
    if (UIAllianceSupportList* list = supportListScroll.Get()) {
        // No rows means clearing what an earlier update left, rather than starting the list on
        // empty data.
        if (rows->empty())
            list->ClearItems();
        else
            list->InitData(rows);
    }
    // An empty list says so.
    if (Motor::Transform* text = emptyText.Get()) text->gameObject()->SetActive(rows->empty());
}

} // namespace Tarnwick::Skarvo::Client

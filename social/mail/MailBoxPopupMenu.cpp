/*
 * Runs the mail box as two depths: a column of category buttons, and a panel with the rows of the
 * chosen category. Choosing a category only sends a request; the answer builds the row entries,
 * shows the panel and moves the depth to Contents. Closing from there folds the panel first, and a
 * second close shuts the popup. The current category and the entry list are shared state:
 * refreshing repeats the request for that category, and the open-all and delete-all buttons act on
 * the entries listed.
 */
#include "social/mail/MailBoxPopupMenu.h"

#include <algorithm>

#include "app/animation/AnimationAssist.h"
#include "controllers/GameController.h"
#include "controllers/MailController.h"
#include "core/Subscription.h"
#include "engine/GameObject.h"
#include "engine/WhileAlive.h"
#include "model/records/Mail.h"
#include "ui/controls/Button.h"

namespace Tarnwick::Skarvo::Client {

using Model::Mails::MailStatus;

Controller::GameController& MailBoxPopupMenu::Game() const {
    // The fallback is dereferenced unchecked, so the global controller must exist whenever none
    // was set.
    return game != nullptr ? *game : *Controller::GameController::Instance();
}

void MailBoxPopupMenu::Awake() {
    FullPopupBase::Awake();
    Bind();
}

void MailBoxPopupMenu::Bind() {
    // Both Awake and OpenPopupMenu call this, whichever comes first; a second pass would add the
    // category buttons to the list again.
    if (bound) return;
    bound = true;
    if (Motor::Transform* column = FindChild("Mail_Category", transform())) {
        for (int i = 0; i < column->childCount(); ++i) {
            Motor::Transform* child = column->GetChild(i);
            // A child's position decides its category: the first is the unread button and child 3
            // stands for category value 3. Reordering the children of the column therefore changes
            // what the buttons open, and LightCategory relies on the same positions.
            if (i == 0) {
                auto* unread = child->gameObject()->GetOrAddComponent<UIUnreadCategoryMailListItem>();
                unread->SetGame(game);
                unread->Initialize([this] { ShowMailList(MailCategory::Unread); });
                mailCategoryItems.emplace_back(unread);
            } else {
                auto* item = child->gameObject()->GetOrAddComponent<UIMailCategoryListItem>();
                item->SetGame(game);
                item->Initialize(static_cast<MailCategory>(i),
                                 [this](MailCategory category) { ShowMailList(category); });
                mailCategoryItems.emplace_back(item);
            }
        }
    }
    if (Motor::Transform* panel = FindChild("Group_2Depth", transform())) {
        contents = panel;
        constentsAnimatorAssist = panel->gameObject()->GetComponent<AnimationAssist>();
        noMailTransform = FindChild("NoMail_Text", panel);
        if (auto* list = FindChild<UIMailList>(panel)) {
            mailScrollRect = list;
        } else if (Motor::Transform* view = FindChild("Scroll View", panel)) {
            mailScrollRect = view->gameObject()->GetOrAddComponent<UIMailList>();
        }
        if (UIMailList* list = mailScrollRect.Get()) {
            // Prefab and row type are set here, before UpdateMailList hands the list its first
            // data.
            list->SetItemPrefabPath(MailListItem::Path);
            list->SetRowType<MailListItem>();
        }
        if (Motor::Transform* bottom = FindChild("Bottom", panel)) {
            bottom->gameObject()->SetActive(true);
            if (Button* all = FindButton("Btn_1", bottom))
                all->SetAction([this](void*, EventArgs<>&) { OnOpenAll(); });
            if (Button* all = FindButton("Btn_2", bottom))
                all->SetAction([this](void*, EventArgs<>&) { OnDeleteAll(); });
        }
    }
    if (Button* clean = FindButton("Btn_OldMailClean", transform()))
        clean->SetAction([this](void*, EventArgs<>&) { OnClickOldMailCleanPopup(); });
    openDepth = MailBoxOpenDepth::List;
}

void MailBoxPopupMenu::PlayDepth(const char* state) {
    if (AnimationAssist* animation = constentsAnimatorAssist.Get()) animation->Play(state);
}

void MailBoxPopupMenu::LightCategory(std::optional<MailCategory> shown) {
    // The unread button first, then one per category in the category's order.
    for (std::size_t i = 0; i < mailCategoryItems.size(); ++i)
        if (UIMailCategroyListBaseItem* button = mailCategoryItems[i].Get())
            button->ShowChosen(shown && static_cast<int>(i) == static_cast<int>(*shown));
}

void MailBoxPopupMenu::OpenPopupMenu() {
    Bind();
    FullPopupBase::OpenPopupMenu();
    openDepth = MailBoxOpenDepth::List;
    // The panel stays hidden until an answer reaches UpdateMailList, so rows from the last visit
    // don't show in the meantime.
    if (Motor::Transform* panel = contents.Get()) panel->gameObject()->SetActive(false);
    // A box opened with no unread mail shows its column alone: no button lit from the last visit.
    LightCategory(std::nullopt);
    RefreshMailCategoryElement();
    if (Game().Mail().GetUnreadCounts() > 0) ShowMailList(MailCategory::Unread);
    // The handler holds a Ref and tests it, so a count update arriving after the box is gone does
    // nothing.
    Motor::Ref<MailBoxPopupMenu> self(this);
    unreadSubscription = Game().Mail().OnUpdateUnreadCountHandler.Subscribe([self] {
        if (self) self->RefreshMailCategoryElement();
    });
}

void MailBoxPopupMenu::ClosePopupMenu() {
    // With the panel open, closing only returns to the column. The popup stays open and keeps
    // listening for unread counts, hence the return before the base class's close.
    if (openDepth == MailBoxOpenDepth::Contents) {
        PlayDepth("Depth_close");
        if (Motor::Transform* panel = contents.Get()) panel->gameObject()->SetActive(false);
        openDepth = MailBoxOpenDepth::List;
        LightCategory(std::nullopt);
        RefreshMailCategoryElement();
        return;
    }
    FullPopupBase::ClosePopupMenu();
    unreadSubscription = Subscription();
}

void MailBoxPopupMenu::Release() {
    FullPopupBase::Release();
    openDepth = MailBoxOpenDepth::None;
}

void MailBoxPopupMenu::ShowMailList(MailCategory category) {
    // Set before the request, because UpdateMailList reads it to decide how to group the answer.
    CurrentCategory = category;
    LightCategory(category);
    Motor::Ref<MailBoxPopupMenu> self(this);
    auto answer = [self](MailList list) {
        if (self) self->UpdateMailList(std::move(list));
    };
    if (category == MailCategory::Unread)
        Game().Mail().UpdateUnreadMails(answer);
    else
        Game().Mail().UpdateCategoryMails(category, answer);
}

void MailBoxPopupMenu::UpdateMailList(MailList mailList) {
    // A new list each time: the rows of the last one may still be running their handlers.
    mailDataList = std::make_shared<std::vector<UIMailItemFactorPtr>>();
    auto& controller = Game();
    Motor::Ref<MailBoxPopupMenu> self(this);
    auto click = [self](const MailPtr& mail) {
        if (self) self->ClickMail(mail);
    };
    // Captured by value, so a row's reload asks for the category it was listed under, even if
    // another has been chosen since.
    const MailCategory category = CurrentCategory;
    auto reload = [self, category] {
        if (self) self->ShowMailList(category);
    };
    // Nulls go first; the filter and the loop below dereference each mail.
    mailList.erase(std::remove(mailList.begin(), mailList.end(), nullptr), mailList.end());
    if (!mailList.empty()) {
        if (category == MailCategory::Unread || category == MailCategory::Scout) {
            // Scout reports are shown as one row per scouter, holding all of that scouter's mail
            // ids. With ids 1, 2 and 3 under one scouter and 4 under another, two rows result.
            for (auto& [scouter, ids] : controller.Mail().ScoutedMailIDList()) {
                auto entry = std::make_shared<UIMailItemFactor>(ids, click, reload);
                const auto first = entry->Mail(controller);
                // Under Unread, a group is left out when its mail can't be found or has already
                // been read; under Scout it is listed regardless.
                if (category == MailCategory::Unread &&
                    (!first || first->ReceiverStatus() == MailStatus::Read))
                    continue;
                mailDataList->push_back(std::move(entry));
            }
            // The reports are already represented by their groups, so they are taken out here to
            // avoid listing them twice.
            mailList.erase(
                std::remove_if(mailList.begin(), mailList.end(),
                               [](const MailPtr& mail) { return mail->ScoutedReport() != nullptr; }),
                mailList.end());
        }
        for (const auto& mail : mailList)
            mailDataList->push_back(std::make_shared<UIMailItemFactor>(mail->ID(), click, reload));
        for (const auto& entry : *mailDataList)
            entry->SwipingStart = [self](const UIMailItemFactorPtr& data) {
                if (self) self->OnSwipingStart(data);
            };
        auto sendTime = [&controller](const UIMailItemFactorPtr& entry) {
            const auto mail = entry->Mail(controller);
            // An entry whose mail can't be found gets the earliest time and so sinks to the bottom
            // of the list.
            return mail ? mail->SendTime() : DateTime::MinValue;
        };
        // Newest first. Entries with equal times keep the order they were added in, which puts
        // scout groups ahead of single mails.
        std::stable_sort(mailDataList->begin(), mailDataList->end(),
                         [&](const UIMailItemFactorPtr& a, const UIMailItemFactorPtr& b) {
                             return sendTime(a) > sendTime(b);
                         });
    }
    // The panel is shown before its rows are made: a row made under the hidden panel would wake only when
    // it is shown, and its slide would then forget the width the row gave it (its first tap would only
    // close it instead of opening the mail).
    if (Motor::Transform* panel = contents.Get()) panel->gameObject()->SetActive(true);
    if (UIMailList* list = mailScrollRect.Get()) {
        list->InitData(mailDataList);
        // The rows exist only once InitData has run, so they get the game pointer afterwards.
        for (MailListItem* row : list->Rows())
            row->SetGame(game);
    }
    if (Motor::Transform* none = noMailTransform.Get()) none->gameObject()->SetActive(mailDataList->empty());
    PlayDepth("Depth_open");
    // From now on the next ClosePopupMenu folds the panel instead of shutting the box.
    openDepth = MailBoxOpenDepth::Contents;
}

void MailBoxPopupMenu::RefreshMailList() {
    // Goes through the full request and rebuild, unlike RefreshMailElement, which redraws the
    // present rows without asking for anything.
    ShowMailList(CurrentCategory);
}

void MailBoxPopupMenu::RefreshMailElement() {
    if (UIMailList* list = mailScrollRect.Get()) list->RedrawRows();
}

void MailBoxPopupMenu::RefreshMailCategoryElement() {
    for (auto& item : mailCategoryItems)
        if (UIMailCategroyListBaseItem* button = item.Get()) button->UpdateInfo();
}

void MailBoxPopupMenu::ClickMail(const MailPtr& mail) {
    if (OnClickMail) OnClickMail(mail);
    // Redrawn after the click action, so that a change it made to the mail shows in its row.
    RefreshMailElement();
}

void MailBoxPopupMenu::OnSwipingStart(const UIMailItemFactorPtr& data) {
    UIMailList* list = mailScrollRect.Get();
    if (list == nullptr) return;
    // Rows other than the swiped one are entered again with the data they already hold. Entries
    // are compared by pointer, so the row where the swipe began is left alone.
    for (MailListItem* row : list->Rows())
        if (row->Data && row->Data != data) row->OnEnter(row->Data);
}

std::vector<int64_t> MailBoxPopupMenu::AllMailIDs() const {
    std::vector<int64_t> ids;
    // A scout group adds all its ids: one group of three and two single mails give five. Only the
    // category now listed is covered.
    for (const auto& entry : *mailDataList)
        if (entry) ids.insert(ids.end(), entry->MailIDList.begin(), entry->MailIDList.end());
    return ids;
}

void MailBoxPopupMenu::OnOpenAll() {
    // The box shows the mails read once the server has read them.
    Game().Mail().ReadList(AllMailIDs(), Motor::WhileAlive(this, [this] {
                               RefreshMailCategoryElement();
                               RefreshMailElement();
                           }));
}

void MailBoxPopupMenu::OnDeleteAll() {
    // The ids are collected before the list is replaced; the other way round there would be
    // nothing to delete. The rows are emptied at once, without waiting for an answer.
    Game().Mail().DeleteList(AllMailIDs());
    mailDataList = std::make_shared<std::vector<UIMailItemFactorPtr>>();
    if (UIMailList* list = mailScrollRect.Get()) list->InitData(mailDataList);
    RefreshMailCategoryElement();
    // The panel is open when its button is pressed, so this folds back to the category column and
    // leaves the box open.
    ClosePopupMenu();
}

void MailBoxPopupMenu::OnClickOldMailCleanPopup() {
    if (OpenOldMailCleanPopupAction) OpenOldMailCleanPopupAction();
}

} // namespace Tarnwick::Skarvo::Client

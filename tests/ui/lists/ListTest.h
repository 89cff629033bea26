#pragma once
// A vertical pooled list over numbered entries: a scroll view of a given height, a content with a vertical
// layout group, and a row template 100 high whose rows remember what they were bound to.
#include <memory>
#include <vector>

#include "core/scene/ListElement.h"
#include "engine/LayoutElement.h"
#include "engine/Motor.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "ui/lists/PooledScrollRect.h"

namespace ListTest {

struct Entry {
    int id = 0;
};
using EntryPtr = std::shared_ptr<Entry>;

class Row : public ListElement<EntryPtr> {
public:
    using ListElement<EntryPtr>::Setup;
    void Setup(const EntryPtr& entry) override {
        ListElement<EntryPtr>::Setup(entry);
        bound = entry;
        ++binds;
    }
    EntryPtr bound;
    int binds = 0;
};

class RowList : public Tarnwick::Skarvo::Client::PooledScrollRect<EntryPtr, Row> {};

inline std::shared_ptr<std::vector<EntryPtr>> Entries(int count) {
    auto list = std::make_shared<std::vector<EntryPtr>>();
    list->reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        list->push_back(std::make_shared<Entry>(Entry{i}));
    return list;
}

// The list object with its scroll view and content; the template is a hidden row 100 high.
struct ListRig {
    RowList* list = nullptr;
    Motor::ScrollRect* view = nullptr;
    Motor::RectTransform* content = nullptr;
    Motor::VerticalLayoutGroup* group = nullptr;
    Motor::GameObject* rowTemplate = nullptr;

    explicit ListRig(float viewHeight, float spacing = 0, int topPadding = 0, float rowHeight = 100) {
        Motor::GameObject* g = Motor::GameObject::CreateUI("List");
        static_cast<Motor::RectTransform*>(g->transform())->SetSizeDelta(Motor::Vector2(400, viewHeight));
        g->SetActive(false);
        view = g->AddComponent<Motor::ScrollRect>();
        view->horizontal = false;
        Motor::GameObject* c = Motor::GameObject::CreateUI("Content");
        c->transform()->SetParent(g->transform(), false);
        content = static_cast<Motor::RectTransform*>(c->transform());
        content->SetAnchorMin(Motor::Vector2(0, 1));
        content->SetAnchorMax(Motor::Vector2(0, 1));
        content->SetPivot(Motor::Vector2(0, 1));
        content->SetSizeDelta(Motor::Vector2(400, viewHeight));
        group = c->AddComponent<Motor::VerticalLayoutGroup>();
        group->spacing = spacing;
        group->padding.top = topPadding;
        view->SetContent(content);
        rowTemplate = Motor::GameObject::CreateUI("Row");
        rowTemplate->AddComponent<Motor::LayoutElement>()->minHeight = rowHeight;
        rowTemplate->AddComponent<Row>();
        rowTemplate->SetActive(false);
        list = g->AddComponent<RowList>();
        g->SetActive(true);
        list->SetTemplate(rowTemplate);
    }

    // Moves the content down the list by `delta` units (negative: back up).
    void Scroll(float delta) const { view->Scroll(Motor::Vector2(0, delta)); }
};

} // namespace ListTest

#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/assets/AssetAssist.h"
#include "core/LogAssist.h"
#include "core/scene/ListElement.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/PooledScrollRect.h"

namespace Tarnwick::Skarvo::Client {

// The element of a looping view: binds its entry to the ListItem<T> row on its object (nothing when the
// object has none).
template <class T> class LoopRowElement : public ListElement<T> {
public:
    using ListElement<T>::Setup;
    void Setup(const T& entry) override {
        ListElement<T>::Setup(entry);
        if (auto* row = this->gameObject()->template GetComponent<ListItem<T>>()) row->Bind(entry);
    }
};

// Our looping list view: rows made from a template path with a row type chosen by the screen, recycled
// while scrolling (over the pooled list), each row bound by ListItem's Initialize-once, OnEnter-each-time
// rule. The screen sets the template and the row type before binding data.
template <class T> class LoopScrollRect : public PooledScrollRect<T, LoopRowElement<T>> {
    using Base = PooledScrollRect<T, LoopRowElement<T>>;

public:
    LoopScrollRect() = default;
    LoopScrollRect(const LoopScrollRect& other)
        : Base(other), prefabPath(other.prefabPath), attachRow(other.attachRow) {}

    std::string prefabPath;

    // The row component attached to every row object (one already there is kept).
    template <class TRow> void SetRowType() {
        static_assert(std::is_base_of_v<ListItem<T>, TRow>, "the row type must be a ListItem of the entries");
        attachRow = [](Motor::GameObject* row) { row->template GetOrAddComponent<TRow>(); };
    }
    // Loads the row template (once per path), then binds the entries.
    void RefillCells(std::shared_ptr<std::vector<T>> data) {
        if (templatePath != prefabPath || rowTemplate.Get() == nullptr) {
            if (Motor::GameObject* old = rowTemplate.Get()) Motor::Object::Destroy(old);
            rowTemplate.Reset();
            templatePath = prefabPath;
            if (Motor::Transform* loaded = AssetAssist::Instantiate(prefabPath, this->transform())) {
                loaded->gameObject()->SetActive(false);
                rowTemplate = loaded->gameObject();
            } else {
                LogAssist::Error("====== Error - LoopScrollRect::RefillCells - (Prefab NULL) - " +
                                 prefabPath);
            }
        }
        if (Motor::GameObject* templ = rowTemplate.Get()) {
            if (attachRow) attachRow(templ);
            this->SetTemplate(templ);
        }
        Base::InitData(std::move(data));
    }

    // The list operations the screens use.
    void SetItemPrefabPath(std::string path) { prefabPath = std::move(path); }
    void InitData(std::shared_ptr<std::vector<T>> data) { RefillCells(std::move(data)); }
    void RefreshItems() { this->RebindAll(); }
    void ClearItems() { this->Clear(); }
    // Removes the matching entries; with refresh the rows follow at once.
    template <class Pred> void RemoveDatas(Pred pred, bool refresh) {
        const auto& data = this->DataAll();
        if (!data) return;
        data->erase(std::remove_if(data->begin(), data->end(), pred), data->end());
        if (!refresh) return;
        if (data->empty()) {
            this->Release();
            return;
        }
        this->ScrollMoved();
        this->RebindAll();
    }
    // Scrolls the entry at that index into view.
    void FocusItem(int index) {
        const auto& data = this->DataAll();
        if (data && index >= 0 && index < static_cast<int>(data->size()))
            this->Moved((*data)[static_cast<std::size_t>(index)]);
    }
    float verticalNormalizedPosition() { return this->ScrollRect()->normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) {
        this->ScrollRect()->SetVerticalNormalizedPosition(value);
    }

private:
    std::function<void(Motor::GameObject*)> attachRow;
    std::string templatePath;
    Motor::Ref<Motor::GameObject> rowTemplate;
};

} // namespace Tarnwick::Skarvo::Client

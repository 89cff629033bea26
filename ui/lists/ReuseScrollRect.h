/*
 * Keeps a window of live elements over a longer data vector. Awake creates the pool, SetupData
 * stores the entries and builds elements from the last one upward, and from then on each change of
 * the scroll value runs ScrollMove. The drag handlers only arm a marker that ScrollMove needs
 * before it inserts or gives back anything. The element list, the two indices and the data vector
 * are shared by these steps and have to change together. Awake must come before SetupData, since
 * building takes its elements from the pool.
 */
#pragma once

#include <algorithm>
#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/assets/PoolManager.h"
#include "core/LogAssist.h"
#include "core/scene/ListElement.h"
#include "engine/LayoutElement.h"
#include "engine/Ref.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"

namespace Tarnwick::Skarvo::Client {

// A recycling list built into the engine scroll view itself: it fills the view from the end of the data
// backwards (the last entry at the bottom), takes its elements from a pool of its own ("[PoolManager]"
// under the list) and, while the user drags, adds elements at either end and gives back those that have
// left the view.
//
// itemTypeStart and itemTypeEnd name the entries of the next insertion at each side and stay within
// 0..count - 1 (so entry 0 is never inserted at the start, and the end inserts only once entries are
// appended). A template whose minimum height is not positive is refused: nothing is measured or made.
template <class T, class TItem> class ReuseScrollRect : public Motor::ScrollRect {
    // The list calls GetHeight, LayoutElement and Setup with a std::any on its elements, so a
    // wrong row type is stopped here at compile time.
    static_assert(std::is_base_of_v<ListElement<void>, TItem>, "TItem must be a list element");

public:
    ReuseScrollRect() = default;
    // Only the base and the template are taken over. Data, elements, pool and indices start at
    // their defaults, and listening starts false, so the copy registers a listener bound to
    // itself.
    ReuseScrollRect(const ReuseScrollRect& other) : Motor::ScrollRect(other), templete(other.templete) {}

    Motor::Ref<Motor::Transform> templete;

    void Awake() override {
        Motor::ScrollRect::Awake();
        Motor::GameObject* holder = Motor::GameObject::CreateUI("[PoolManager]");
        holder->transform()->SetParent(transform(), false);
        pool = holder->AddComponent<PoolManager>();
        pool.Get()->SetupPool(templete.Get());
        listData.clear();
    }
    // Before Awake there is no pool and the template is merely stored, for Awake to hand on;
    // afterwards the pool gets it at once.
    void SetTemplate(Motor::Transform* templ) {
        templete = templ;
        if (PoolManager* p = pool.Get()) p->SetupPool(templ);
    }

    void SetupData(std::vector<T> datas) {
        listData = std::move(datas);
        // Ten entries give 9 for both indices. An empty vector gives -1, which the loop in Init
        // and the empty test in ScrollMove both stop at.
        itemTypeStart = itemTypeEnd = static_cast<int>(listData.size()) - 1;
        Init();
        // The listener is added once per object. Without the flag, every later SetupData would add
        // another and ScrollMove would run several times for one change.
        if (!listening) {
            onValueChanged.AddListener([this](Motor::Vector2) { ScrollMove(); });
            listening = true;
        }
    }
    // Appending makes no element by itself. It raises the count above itemTypeEnd, which lets
    // NewItemAtEnd pass its guard on a later step.
    void AddData(T addData) { listData.push_back(std::move(addData)); }
    void AddGroupData(const std::vector<T>& addData) {
        listData.insert(listData.end(), addData.begin(), addData.end());
    }
    void Clear() {
        Release();
        listData.clear();
    }
    // Destroys the live elements instead of returning them to the pool, and keeps the data; Clear
    // drops that as well. Elements already destroyed elsewhere are skipped.
    virtual void Release() {
        if (vertical)
            SetVerticalNormalizedPosition(1.0f);
        else
            SetHorizontalNormalizedPosition(0.0f);
        for (TItem* element : activeElements)
            if (Motor::IsAlive(element)) Motor::Object::Destroy(element->gameObject());
        activeElements.clear();
        itemTypeStart = itemTypeEnd = 0;
    }

    // Caches the spacing once it is positive, so a later change to the group is not noticed. Zero
    // or negative values are looked up again on each call and returned as 0, as is a content
    // without a layout group.
    float ContentSpacing() {
        if (contentSpacing > 0) return contentSpacing;
        Motor::RectTransform* c = content();
        if (c == nullptr) return 0;
        if (auto* group = c->gameObject()->GetComponent<Motor::LayoutGroup>())
            contentSpacing = group->spacing;
        return std::max(0.0f, contentSpacing);
    }
    // Extent along the scroll axis including one gap. With a spacing of 8, a height of 120 gives
    // 128, while a height of 0 falls back to a minimum of 100 and gives 108. Vertical wins if both
    // axes are enabled.
    float GetSize(TItem* item) {
        if (item == nullptr) return 0;
        if (vertical) {
            const float h = item->GetHeight();
            return (h > 0 ? h : item->LayoutElement()->minHeight) + ContentSpacing();
        }
        if (horizontal) return item->LayoutElement()->minWidth + ContentSpacing();
        return 0;
    }
    // Adds the content's own offset to the element's place inside it, so the result moves with
    // scrolling: an element at -300 in a content at 750 gives 450.
    float GetPos(TItem* item) const {
        Motor::RectTransform* c = content();
        if (item == nullptr || c == nullptr) return 0;
        if (vertical) return item->transform()->localPosition().y + c->localPosition().y;
        if (horizontal) return item->transform()->localPosition().x + c->localPosition().x;
        return 0;
    }
    // Appends bare elements: they get no data and no name, and the indices do not move. A failed
    // pull is left out.
    void InitializeElements(int count) {
        for (int i = 0; i < count; ++i)
            if (TItem* item = InstantiateNextItem()) activeElements.push_back(item);
    }
    void CheckEndPosition() {
        if (V() >= C() - A() * Sign() && itemTypeEnd < static_cast<int>(listData.size())) NewItemAtEnd();
    }
    // Both steps clamp instead of wrapping. With ten entries, Subtract keeps 0 at 0 and Add keeps
    // 9 at 9.
    void Subtract(int& i) const { i = std::max(i - 1, 0); }
    void Add(int& i) const {
        i = i + 1;
        if (i >= static_cast<int>(listData.size())) i = static_cast<int>(listData.size()) - 1;
    }

    void OnBeginDrag(Motor::PointerEventData& eventData) override {
        // A marker, not a distance: any non-zero value means dragged. It is set before the base
        // handler so that a scroll step raised inside that call would already count.
        dragOffset = Motor::Vector2(1, 1);
        Motor::ScrollRect::OnBeginDrag(eventData);
    }
    void OnDrag(Motor::PointerEventData& eventData) override {
        dragOffset = Motor::Vector2(1, 1);
        Motor::ScrollRect::OnDrag(eventData);
    }

    // One step of every change of the scroll position.
    void ScrollMove() {
        if (!initialize || listData.empty() || !gameObject()->activeInHierarchy()) return;
        bool added = false;
        const bool dragged = !(dragOffset == Motor::Vector2());
        if (static_cast<int>(listData.size()) >= itemTypeEnd && itemTypeStart >= 0) {
            // The content's far edge has come inside the view. Vertically, with a view of 400, a
            // content of 600 and a position of -250, 400 > 350 holds and an entry is added.
            if (A() > 0 && V() > C() + P() * Sign()) {
                if (dragged) {
                    NewItemAtEnd();
                    added = true;
                }
            } else if (A() < 0 && P() * Sign() < V() * 0.5f) {
                if (dragged) {
                    NewItemAtStart();
                    added = true;
                }
            }
        }
        // A step that tried to insert gives nothing back, so the list is not changed at both ends
        // at once.
        if (activeElements.empty() || added || !dragged) return;
        TItem* first = activeElements.front();
        // With a view of 400, a first element at 450 lies beyond it. Clearing the marker limits
        // this to one element until the next drag event.
        if (A() > 0 && GetPos(first) > V()) {
            dragOffset = Motor::Vector2();
            activeElements.erase(activeElements.begin());
            pool.Get()->ReturnObject(first->transform());
            // If 6 to 9 are live, itemTypeStart is 5. Giving back 6 moves it to 6, so the next
            // insertion at the start makes that entry again.
            Add(itemTypeStart);
        }
        if (activeElements.empty()) return;
        TItem* last = activeElements.back();
        if (A() < 0 && GetPos(last) > -(V() + GetSize(last))) {
            dragOffset = Motor::Vector2();
            activeElements.pop_back();
            pool.Get()->ReturnObject(last->transform());
            Subtract(itemTypeEnd);
        }
    }

    const std::vector<TItem*>& ActiveElements() const { return activeElements; }
    const std::vector<T>& ListData() const { return listData; }
    int ItemTypeStart() const { return itemTypeStart; }
    int ItemTypeEnd() const { return itemTypeEnd; }
    PoolManager* Pool() const { return pool.Get(); }

private:
    float Dim(Motor::Vector2 v) const { return vertical ? v.y : (horizontal ? v.x : 0.0f); }
    // Turns horizontal offsets around so that one set of comparisons serves both axes. With
    // neither axis enabled, Dim and this are 0 and ScrollMove neither adds nor removes.
    float Sign() const { return vertical ? 1.0f : (horizontal ? -1.0f : 0.0f); }
    float V() const {
        auto* own = dynamic_cast<Motor::RectTransform*>(transform());
        return own != nullptr ? Dim(Motor::RectTransformUtility::Size(*own)) : 0.0f;
    }
    float A() const { return content() != nullptr ? Dim(content()->anchoredPosition()) : 0.0f; }
    float C() const {
        return content() != nullptr ? Dim(Motor::RectTransformUtility::Size(*content())) : 0.0f;
    }
    float P() const {
        if (content() == nullptr) return 0;
        const Motor::Vector3 p = content()->localPosition();
        return Dim(Motor::Vector2(p.x, p.y));
    }

    // Returns null before Awake or when the pool yields nothing, so callers must check. A recycled
    // object keeps its TItem; one without it gets it here.
    TItem* InstantiateNextItem() {
        PoolManager* p = pool.Get();
        if (p == nullptr) return nullptr;
        Motor::Transform* object = p->PullObject(content());
        if (object == nullptr) return nullptr;
        return object->gameObject()->template GetOrAddComponent<TItem>();
    }
    void Init() {
        initialize = true;
        Motor::Transform* templ = templete.Get();
        auto* layout = templ != nullptr ? templ->gameObject()->GetComponent<Motor::LayoutElement>() : nullptr;
        // The minimum height is the step of the loop below, which would never end with a step of
        // 0.
        if (layout == nullptr || layout->minHeight <= 0) {
            LogAssist::Error("====== Error - ReuseScrollRect::Init - (templete min height not positive)");
            return;
        }
        const float view = V();
        for (float s = 0; s < view; s += layout->minHeight) {
            Motor::Transform* measured = pool.Get()->PullObject(content());
            if (measured == nullptr) return;
            pool.Get()->ReturnObject(measured);
        }
        float total = 0;
        // Fills about a third more than the view, spacing not counted. With a view of 400 and rows
        // of 100 the limit is 520, so six rows are made; from ten entries these are 9 down to 4,
        // leaving itemTypeStart at 3.
        while (total <= view * 1.3f && itemTypeStart >= 1) {
            TItem* item = InitializeReverse();
            if (item == nullptr) break;
            const float h = item->GetHeight();
            total += h > 0 ? h : layout->minHeight;
        }
    }
    // Callers must ensure itemTypeStart is a valid index. Data and name are taken before Subtract,
    // because afterwards the index means the next entry. First sibling and front of the vector go
    // together, keeping list order equal to display order. The std::any holds a copy of the entry.
    TItem* InitializeReverse() {
        TItem* item = InstantiateNextItem();
        if (item == nullptr) return nullptr;
        item->transform()->SetAsFirstSibling();
        item->Setup(std::any(listData[static_cast<std::size_t>(itemTypeStart)]));
        item->gameObject()->SetName(std::to_string(itemTypeStart));
        Subtract(itemTypeStart);
        activeElements.insert(activeElements.begin(), item);
        return item;
    }
    void NewItemAtStart() {
        // Subtract stops at 0, so without this test entry 0 would be inserted again on each
        // further step.
        if (itemTypeStart < 1) return;
        InitializeReverse();
    }
    void NewItemAtEnd() {
        // Add stops at the last index, so without this test that entry would be inserted over and
        // over.
        if (itemTypeEnd >= static_cast<int>(listData.size()) - 1) return;
        TItem* item = InstantiateNextItem();
        if (item == nullptr) return;
        item->transform()->SetAsLastSibling();
        item->Setup(std::any(listData[static_cast<std::size_t>(itemTypeEnd)]));
        item->gameObject()->SetName(std::to_string(itemTypeEnd));
        Add(itemTypeEnd);
        activeElements.push_back(item);
    }

    Motor::Ref<PoolManager> pool;
    std::vector<T> listData;
    std::vector<TItem*> activeElements;
    // Negative means not read yet; see ContentSpacing.
    float contentSpacing = -1;
    int itemTypeStart = 0;
    int itemTypeEnd = 0;
    bool initialize = false;
    bool listening = false;
    Motor::Vector2 dragOffset;
};

} // namespace Tarnwick::Skarvo::Client

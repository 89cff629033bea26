#pragma once

#include <algorithm>
#include <any>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "app/assets/AssetAssist.h"
#include "core/LogAssist.h"
#include "core/scene/ListElement.h"
#include "core/scene/MonoObject.h"
#include "engine/Debug.h"
#include "engine/LayoutElement.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "ui/controls/UIFold.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

// The client's recycling list for long lists inside one engine scroll view (on the same object, added with
// the list): only the rows that fit in the view plus one exist, after an invisible spacer as long as the
// rows scrolled past; when the view moves by a row, the elements of one end move to the other and every
// element is bound again. T is the entry type (a record pointer; a null entry is skipped), TItem the
// element, a ListElement<T>.
//
// Calling order: SetTemplate once, then InitData whenever the data changes (it clears first);
// UpdateListItemUI refreshes the rows in place; Clear or Release when done.
//
// Element k of the list shows entry (culled rows × columns + k). When the bound list grows or shrinks
// under the view without a new InitData, the next scroll step adds or removes elements at the end and
// binds every element again at the place the view is in (the position is not moved back to the start).
//
// Snapping (horizontal lists, InitData with snap true): the content's pivot sits on the first element's
// centre, and once the finger lets go the content glides until the element nearest the view's centre
// stands on it; that element is told its selection (CheckIndex) when the glide has slowed down. The list
// takes the drag events of its own object (the scroll view's), so a drag starts and ends the snapping.
template <class T, class TItem>
class PooledScrollRect : public MonoObject, public Motor::IBeginDragHandler, public Motor::IEndDragHandler {
    static_assert(std::is_base_of_v<ListElement<void>, TItem>, "TItem must be a list element");

public:
    enum class UIAlignment : int32_t { None = 0, Horizone = 1, Vertical = 2, Grid = 3, Max = 4 };
    enum class RepurposeMethod : int32_t { TopGoesToBottom = 0, BottomGoesToTop = 1 };
    using DataList = std::vector<T>;

    PooledScrollRect() = default;
    // A copy binds nothing: it finds its own scroll view and makes its own spacer and elements.
    PooledScrollRect(const PooledScrollRect& other)
        : MonoObject(other), _templates(other._templates), _elementSnap(other._elementSnap) {}

    // Extra templates handed to every new element.
    std::vector<Motor::GameObject*> _templates;

    void Awake() override {
        MonoObject::Awake();
        gameObject()->template GetOrAddComponent<Motor::ScrollRect>();
    }
    void OnEnable() override {
        if (_scrollRect.Get() == nullptr) ScrollRect();
        if (spacer.Get() == nullptr) SpawnSpacer();
        // Elements made while the list was hidden were laid out without their rows.
        LayOutContent();
    }
    void OnDisable() override {
        if (Motor::ScrollRect* view = _scrollRect.Get()) view->onValueChanged.RemoveAllListeners();
        listener = 0;
        ResetLayoutPosition();
    }

    Motor::ScrollRect* ScrollRect() {
        if (_scrollRect.Get() == nullptr)
            _scrollRect = gameObject()->template GetOrAddComponent<Motor::ScrollRect>();
        return _scrollRect.Get();
    }

    // ---- set-up ----
    void SetTemplate(Motor::GameObject* templ) {
        _template = templ;
        auto* layout = templ != nullptr ? templ->GetComponent<Motor::LayoutElement>() : nullptr;
        if (layout == nullptr) {
            LogAssist::Error("====== Error - PooledScrollRect::SetTemplete - (LayoutElement Component NULL)");
            return;
        }
        Motor::ScrollRect* view = ScrollRect();
        if (view->horizontal)
            elementSize = layout->minWidth > 0 ? layout->minWidth : layout->preferredWidth;
        else if (view->vertical)
            elementSize = layout->minHeight > 0 ? layout->minHeight : layout->preferredHeight;
        SetLayoutPosition();
        if (elementSize <= 0)
            LogAssist::Error("====== Error - PooledScrollRect::SetTemplete - templete Element Size Error");
    }
    void SetTemplate(const Motor::Component* element) {
        SetTemplate(element != nullptr ? element->gameObject() : nullptr);
    }
    void SetDetailObject(UIFold* foldObject) { _detailView = foldObject; }

    // Binds the data (the caller's list itself) and builds the elements; an empty list leaves the list
    // empty and unbound.
    void InitData(std::shared_ptr<DataList> data, bool snap = false) {
        Clear();
        _elementSnap = snap;
        if (!data || data->empty()) return;
        _scrollListData = std::move(data);
        _lastCulledAbove = -1;
        ScrollMoved();
        ResetLayoutPosition();
        LayOutContent();
        if (_elementSnap) InitElementSnap();
        Listen();
    }

    // Refreshes every row in place. Snapping: the last row that reports true is the chosen one, and a
    // glide that came to rest is started again toward it.
    void UpdateListItemUI() {
        int last = -1;
        for (std::size_t k = 0; k < _activeElements.size(); ++k)
            if (_activeElements[k]->UpdateUI()) last = static_cast<int>(k);
        if (!_elementSnap) return;
        const int previous = _minElement;
        // No row reporting true keeps the row the list stands on.
        if (last >= 0) _minElement = last;
        _dragging = false;
        if (_select) {
            Motor::Debug::Log("now velocity : " + std::to_string(_velocity));
            // Toward the chosen row: a later row lies left of the centre's content position.
            _velocity = _minElement >= previous ? -300.0f : 300.0f;
            _select = false;
            StopListening();
        }
    }

    // ---- snapping ----
    // The drags of the list's own object; a list without snapping leaves its rows alone.
    void OnBeginDrag(Motor::PointerEventData&) override {
        if (_elementSnap) OnDragStart();
    }
    void OnEndDrag(Motor::PointerEventData&) override {
        if (_elementSnap) OnDragEnd();
    }
    void OnDragStart() {
        _setIndex = false;
        _dragging = true;
        _select = false;
        for (TItem* element : _activeElements)
            element->OnDeSelected();
    }
    void OnDragEnd() { _dragging = false; }

    void Update() override {
        if (!_elementSnap) return;
        if (!_select && !_activeElements.empty() && _distance.size() == _activeElements.size() &&
            _center.Get() != nullptr && _panel.Get() != nullptr) {
            const float centre = CentreX(_center.Get());
            float nearest = 0;
            for (std::size_t k = 0; k < _activeElements.size(); ++k) {
                _distance[k] = std::abs(centre - CentreX(_activeElements[k]->transform()));
                if (k == 0 || _distance[k] < nearest) nearest = _distance[k];
            }
            if (_dragging) {
                for (std::size_t k = 0; k < _distance.size(); ++k)
                    if (_distance[k] == nearest) _minElement = static_cast<int>(k);
            } else {
                LerfToElement(static_cast<float>(_minElement * -_elementdistance));
                return;
            }
        }
        MeasureVelocity();
    }

    // Snapping: the content's speed along x over the last frame (units per second).
    float Velocity() const { return _velocity; }
    int MinElement() const { return _minElement; }
    bool Selected() const { return _select; }

    // ---- jumps ----
    // Scrolls to a normalised position along the list's axis (0 the start, 1 the end of the data).
    void Moved(float position) {
        if (position > 0.01f) SetAxisPosition(0.01f);
        ScrollMoved();
        SetAxisPosition(position);
    }
    // Scrolls so that the entry shows.
    void Moved(const T& data) {
        const int index = IndexOf(data);
        if (index < 0) return;
        const float a = static_cast<float>(index + 1);
        const int entries = TotalNumElements();
        float position;
        if (static_cast<float>(scrollAreaViewCount) > a)
            position = 0.0f;
        else if (a > static_cast<float>(entries - scrollAreaViewCount + 1))
            position = 1.0f;
        else
            position = scrollContentSize > 0 ? a * (elementSize + spacing) / scrollContentSize : 0.0f;
        Moved(position);
    }
    void ScrollToDataImmediately(const T& data) {
        const int i = IndexOf(data);
        if (i < 0) return;
        const int entries = TotalNumElements();
        float x;
        if (i + 1 < scrollAreaViewCount)
            x = 1.0f;
        else if (entries - scrollAreaViewCount + 1 < i + 1)
            x = 0.0f;
        else
            x = scrollContentSize > 0
                    ? 1.0f - static_cast<float>(i) * (elementSize + spacing) / scrollContentSize
                    : 1.0f;
        if (ScrollRect()->vertical) ScrollRect()->SetVerticalNormalizedPosition(x);
    }

    // Release, then unbinds the data and drops the scroll listener.
    void Clear() {
        Release();
        _scrollListData.reset();
        if (Motor::ScrollRect* view = _scrollRect.Get()) view->onValueChanged.RemoveAllListeners();
        listener = 0;
    }
    // Back to the start, every element destroyed; the data stays bound.
    void Release() {
        ResetScrollPosition();
        for (TItem* element : _activeElements)
            if (Motor::IsAlive(element)) Motor::Object::Destroy(element->gameObject());
        _activeElements.clear();
        _lastCulledAbove = -1;
    }

    // ---- reading ----
    int TotalNumElements() const { return _scrollListData ? static_cast<int>(_scrollListData->size()) : 0; }
    const std::vector<TItem*>& ActiveElements() const { return _activeElements; }
    const std::shared_ptr<DataList>& DataAll() const { return _scrollListData; }
    UIAlignment Alignment() const { return _scrollAlignment; }
    int GetShowCount() {
        if (elementSize <= 0) return 0;
        const int count = static_cast<int>(std::ceil(ViewLength() / elementSize));
        return _scrollAlignment == UIAlignment::Grid ? count * Columns() : count;
    }
    // True when the children of the content are longer together than the view.
    bool JudgmentScroll() {
        Motor::RectTransform* content = ScrollRect()->content();
        if (content == nullptr) return false;
        float total = 0;
        for (int i = 0; i < content->childCount(); ++i) {
            auto* child = dynamic_cast<Motor::RectTransform*>(content->GetChild(i));
            if (child == nullptr) {
                LogAssist::Error("====== Error - PooledScrollRect::JudgmentScroll - (prameter)");
                return false;
            }
            const Motor::Rect r = Motor::RectTransformUtility::LocalRect(*child);
            total += ScrollRect()->vertical ? r.height : r.width;
        }
        return total > ViewLength();
    }
    int LastCulledAbove() const { return _lastCulledAbove; }
    // Binds every element again to the entry it stands for (after the entries changed in place).
    void RebindAll() {
        if (_scrollListData && _lastCulledAbove >= 0) Rebind(_lastCulledAbove * Columns(), false);
    }
    float ElementSize() const { return elementSize; }
    Motor::RectTransform* Spacer() const { return spacerRect.Get(); }

    // One scroll step: content size, spacer, the culled count and the elements bound to it.
    void ScrollMoved() {
        if (elementSize == 0 || TotalNumElements() == 0) return;
        const float L = ViewLength();
        const int entries = TotalNumElements();
        float step = 0;
        int n = 0;
        if (_scrollAlignment == UIAlignment::Grid) {
            auto* grid = _layoutGroup.Get() != nullptr
                             ? dynamic_cast<Motor::GridLayoutGroup*>(_layoutGroup.Get())
                             : nullptr;
            if (grid == nullptr) return;
            spacing = grid->spacing.y;
            const float edge = grid->padding.top >= 1 ? static_cast<float>(grid->padding.top) : spacing;
            // Whole rows: a last row with a single cell is a row, or that cell could never scroll into view.
            const int rows = (entries + Columns() - 1) / Columns();
            const float extra = _detailView.Get() != nullptr
                                    ? static_cast<float>(_activeElements.size()) * elementSize
                                    : 0.0f;
            AdjustContentSize(std::max(L, 2 * edge + rows * elementSize + spacing * (rows - 1)), extra);
            step = elementSize;
            n = rows;
        } else if (auto* group = Group()) {
            float edge =
                _scrollAlignment == UIAlignment::Horizone ? static_cast<float>(group->padding.left) : 0.0f;
            spacing = group->spacing;
            if (edge <= 0) edge = spacing * 0.5f;
            n = entries;
            AdjustContentSize(static_cast<float>(_offset) + n * elementSize + spacing * (n - 1) + 2 * edge,
                              0.0f);
            step = elementSize + spacing;
        } else {
            LogAssist::Error("====== Error - PooledScrollRect::ScrollMove - (layoutGroup NULL)");
            return;
        }
        if (step <= 0) return;
        int visible = static_cast<int>(std::ceil(L / step));
        scrollAreaViewCount = static_cast<int>(std::floor(L / elementSize));
        const float p = GetScrollRectNormalizedPosition();
        const int culled = std::clamp(static_cast<int>(std::floor(static_cast<float>(n - visible) * p)), 0,
                                      std::max(0, n - visible - 1));
        if (_scrollAlignment == UIAlignment::Grid) visible *= Columns();
        AdjustSpacer(static_cast<float>(culled) * (spacing + elementSize));
        const int required = _scrollAlignment == UIAlignment::Grid ? std::min(visible + Columns(), entries)
                                                                   : std::min(visible + 1, n);
        if (required != static_cast<int>(_activeElements.size())) {
            InitializeElements(required, culled);
        } else if (culled != _lastCulledAbove) {
            RepurposeElement(culled <= _lastCulledAbove ? RepurposeMethod::BottomGoesToTop
                                                        : RepurposeMethod::TopGoesToBottom,
                             culled);
        }
        _lastCulledAbove = culled;
        // The content's width changes once the padding is back after the first step: the pivot follows it,
        // or the row on the centre would drift off it.
        if (_elementSnap) ResizingSnapPivot();
        LayOutContent();
    }

private:
    void Listen() {
        if (listener == 0)
            listener = ScrollRect()->onValueChanged.AddListener([this](Motor::Vector2) { ScrollMoved(); });
    }
    void StopListening() {
        if (listener != 0) ScrollRect()->onValueChanged.RemoveListener(listener);
        listener = 0;
    }

    // The world x of a rectangle's centre.
    static float CentreX(Motor::Transform* t) {
        auto* rect = dynamic_cast<Motor::RectTransform*>(t);
        if (rect == nullptr) return t->position().x;
        const Motor::Rect r = Motor::RectTransformUtility::WorldRect(*rect);
        return (r.xMin() + r.xMax()) * 0.5f;
    }
    void InitElementSnap() {
        _distance.assign(_activeElements.size(), 0.0f);
        _elementdistance = static_cast<int>(std::abs(elementSize + spacing));
        _center = dynamic_cast<Motor::RectTransform*>(transform());
        _panel = ScrollRect()->content();
        if (Motor::RectTransform* content = _panel.Get()) _lastContentX = content->anchoredPosition().x;
    }
    // The content's pivot on the first element's centre, so that content x = −k × pitch centres element k.
    void ResizingSnapPivot() {
        if (_activeElements.size() < 2) return;
        Motor::RectTransform* content = ScrollRect()->content();
        if (content == nullptr) return;
        const float width = Motor::RectTransformUtility::LocalRect(*content).width;
        if (width <= 0) return;
        content->SetPivot(Motor::Vector2((spacing + elementSize * 0.5f) / width, 0.5f));
    }
    void LerfToElement(float target) {
        Motor::RectTransform* content = _panel.Get();
        Motor::Vector2 pos = content->anchoredPosition();
        pos.x = pos.x + (target - pos.x) * std::clamp(Motor::Time::deltaTime() * 10.0f, 0.0f, 1.0f);
        content->SetAnchoredPosition(pos);
        MeasureVelocity();
        if (_velocity * _velocity <= 10000.0f && !_setIndex) {
            if (_minElement >= 0 && _minElement < static_cast<int>(_activeElements.size()))
                _activeElements[static_cast<std::size_t>(_minElement)]->CheckIndex(_minElement);
            _setIndex = true;
        }
        if (_velocity == 0.0f) {
            _select = true;
            Listen();
        }
    }
    // The engine's scroll view keeps no speed: the list reads it off the content's moves between frames.
    void MeasureVelocity() {
        Motor::RectTransform* content = _panel.Get();
        if (content == nullptr) return;
        const float x = content->anchoredPosition().x;
        const float dt = Motor::Time::deltaTime();
        if (x != _lastContentX || dt > 0) _velocity = dt > 0 ? (x - _lastContentX) / dt : 0.0f;
        _lastContentX = x;
    }

    static bool IsNull(const T& entry) {
        if constexpr (std::is_constructible_v<bool, const T&>)
            return !static_cast<bool>(entry);
        else
            return false;
    }
    int IndexOf(const T& data) const {
        if (!_scrollListData) return -1;
        if constexpr (std::equality_comparable<T>) {
            auto it = std::find(_scrollListData->begin(), _scrollListData->end(), data);
            return it == _scrollListData->end() ? -1 : static_cast<int>(it - _scrollListData->begin());
        } else {
            // Plain entries cannot be compared: only the very entry of the list is found.
            for (std::size_t i = 0; i < _scrollListData->size(); ++i)
                if (&(*_scrollListData)[i] == &data) return static_cast<int>(i);
            return -1;
        }
    }
    Motor::LayoutGroup* Group() const {
        return _layoutGroup.Get() != nullptr ? dynamic_cast<Motor::LayoutGroup*>(_layoutGroup.Get())
                                             : nullptr;
    }
    int Columns() const {
        if (_scrollAlignment != UIAlignment::Grid) return 1;
        auto* grid = dynamic_cast<Motor::GridLayoutGroup*>(_layoutGroup.Get());
        return grid != nullptr && grid->constraintCount > 0 ? grid->constraintCount : 1;
    }
    float ViewLength() {
        auto* own = dynamic_cast<Motor::RectTransform*>(transform());
        if (own == nullptr) return 0;
        const Motor::Rect r = Motor::RectTransformUtility::LocalRect(*own);
        return ScrollRect()->vertical ? r.height : r.width;
    }
    float GetScrollRectNormalizedPosition() {
        const Motor::Vector2 pos = ScrollRect()->normalizedPosition();
        return ScrollRect()->vertical ? std::clamp(1.0f - pos.y, 0.0f, 1.0f) : std::clamp(pos.x, 0.0f, 1.0f);
    }
    // Along the list's axis: horizontal for a horizontal layout, vertical otherwise; 0 the start.
    void SetAxisPosition(float position) {
        if (_scrollAlignment == UIAlignment::Horizone)
            ScrollRect()->SetHorizontalNormalizedPosition(position);
        else
            ScrollRect()->SetVerticalNormalizedPosition(1.0f - position);
    }
    void ResetScrollPosition() {
        Motor::ScrollRect* view = ScrollRect();
        if (view->vertical)
            view->SetVerticalNormalizedPosition(1.0f);
        else
            view->SetHorizontalNormalizedPosition(0.0f);
    }

    // The content's layout group places the spacer and the elements one after the other. The engine runs
    // no layout pass of its own, so the list runs it whenever the content changes (a hidden content has
    // no active children to place: it is laid out when it shows).
    void LayOutContent() {
        Motor::ScrollRect* view = _scrollRect.Get();
        Motor::RectTransform* content = view != nullptr ? view->content() : nullptr;
        if (content == nullptr || !content->gameObject()->activeInHierarchy()) return;
        if (_layoutGroup.Get() == nullptr || !_layoutGroup->enabled()) return;
        if (auto* grid = dynamic_cast<Motor::GridLayoutGroup*>(_layoutGroup.Get()))
            grid->SetLayout();
        else if (auto* group = Group())
            group->SetLayout();
    }

    void SetLayoutPosition() {
        Motor::RectTransform* content = ScrollRect()->content();
        if (content == nullptr) return;
        _anchoredPostion = content->anchoredPosition();
        Motor::GameObject* g = content->gameObject();
        if (auto* h = g->GetComponent<Motor::HorizontalLayoutGroup>()) {
            _layoutGroup = h;
            _scrollAlignment = UIAlignment::Horizone;
            _offset = h->padding.left;
            if (h->spacing > 0) h->padding.left -= static_cast<int>(h->spacing);
        } else if (auto* v = g->GetComponent<Motor::VerticalLayoutGroup>()) {
            _layoutGroup = v;
            _scrollAlignment = UIAlignment::Vertical;
            _offset = v->padding.top;
            if (v->spacing > 0) v->padding.top -= static_cast<int>(v->spacing);
        } else if (auto* grid = g->GetComponent<Motor::GridLayoutGroup>()) {
            _layoutGroup = grid;
            _scrollAlignment = UIAlignment::Grid;
        } else {
            LogAssist::Error("====== Error - PooledScrollRect::OnEnable - (Layout Group NULL)");
        }
    }
    void ResetLayoutPosition() {
        if (_scrollAlignment == UIAlignment::Vertical) {
            if (auto* group = Group()) group->padding.top = _offset;
        } else if (_scrollAlignment == UIAlignment::Horizone) {
            if (auto* group = Group()) group->padding.left = _offset;
        }
        if (Motor::ScrollRect* view = _scrollRect.Get())
            if (Motor::RectTransform* content = view->content())
                content->SetAnchoredPosition(_anchoredPostion);
    }

    void SpawnSpacer() {
        Motor::RectTransform* content = ScrollRect()->content();
        if (content == nullptr) return;
        Motor::GameObject* g = Motor::GameObject::CreateUI("Spacer");
        auto* element = g->AddComponent<Motor::LayoutElement>();
        if (ScrollRect()->vertical)
            element->minHeight = 0;
        else
            element->minWidth = 0;
        g->transform()->SetParent(content, false);
        g->transform()->SetAsFirstSibling();
        auto* rect = static_cast<Motor::RectTransform*>(g->transform());
        float width = 0;
        if (auto* viewport = ScrollRect()->viewport())
            width = Motor::RectTransformUtility::LocalRect(*viewport).width;
        rect->SetSizeDelta(Motor::Vector2(width, 0));
        rect->SetPivot(Motor::Vector2(0, 1));
        rect->SetAnchorMin(Motor::Vector2(0, 1));
        rect->SetAnchorMax(Motor::Vector2(0, 1));
        spacer = element;
        spacerRect = rect;
    }
    void AdjustSpacer(float size) {
        if (_elementSnap) return;
        Motor::LayoutElement* element = spacer.Get();
        Motor::RectTransform* rect = spacerRect.Get();
        if (element == nullptr || rect == nullptr) return;
        Motor::Vector2 delta = rect->sizeDelta();
        if (ScrollRect()->vertical) {
            element->minHeight = size;
            delta.y = size;
        } else {
            element->minWidth = size;
            delta.x = size;
        }
        rect->SetSizeDelta(delta);
        element->gameObject()->SetActive(size > 0);
    }
    void AdjustContentSize(float size, float contentSize) {
        Motor::RectTransform* content = ScrollRect()->content();
        if (content == nullptr) return;
        Motor::Vector2 delta = content->sizeDelta();
        float length = size;
        if (UIFold* detail = _detailView.Get()) {
            if (auto* rect = detail->RectTransform()) {
                const Motor::Rect r = Motor::RectTransformUtility::LocalRect(*rect);
                length = (ScrollRect()->vertical ? r.height : r.width) + contentSize;
            }
        }
        if (ScrollRect()->vertical)
            delta.y = length;
        else
            delta.x = length;
        content->SetSizeDelta(delta);
        scrollContentSize = length;
    }

    TItem* MakeElement(int dataIndex, int position) {
        Motor::GameObject* copy = AssetAssist::Clone(_template.Get());
        if (copy == nullptr) return nullptr;
        copy->transform()->SetParent(ScrollRect()->content(), false);
        TItem* item = copy->template GetOrAddComponent<TItem>();
        UIManager::Localization(copy->transform());
        item->SetElements(_templates);
        item->Setup(std::any((*_scrollListData)[static_cast<std::size_t>(dataIndex)]));
        item->SetElementIndex(position);
        copy->SetName(std::to_string(position));
        return item;
    }

    void InitializeElements(int required, int culled) {
        const int entries = TotalNumElements();
        const bool first = _activeElements.empty();
        if (first) {
            for (int i = 0; i < required && culled + i < entries; ++i)
                if (TItem* item = MakeElement(culled + i, i)) _activeElements.push_back(item);
            ResetScrollPosition();
            if (_elementSnap) {
                if (Motor::LayoutElement* s = spacer.Get()) s->gameObject()->SetActive(false);
                ResizingSnapPivot();
            }
            return;
        }
        // The bound list changed under the view: as many elements as now needed, all bound again here.
        while (static_cast<int>(_activeElements.size()) > required) {
            TItem* last = _activeElements.back();
            _activeElements.pop_back();
            if (Motor::IsAlive(last)) Motor::Object::Destroy(last->gameObject());
        }
        while (static_cast<int>(_activeElements.size()) < required &&
               culled * Columns() + static_cast<int>(_activeElements.size()) < entries) {
            const int k = static_cast<int>(_activeElements.size());
            if (TItem* item = MakeElement(culled * Columns() + k, k))
                _activeElements.push_back(item);
            else
                break;
        }
        Rebind(culled * Columns(), false);
    }

    void RepurposeElement(RepurposeMethod method, int culled) {
        const int columns = Columns();
        const int first = culled * columns;
        if (_activeElements.empty()) return;
        if (method == RepurposeMethod::BottomGoesToTop) {
            for (int i = 0; i < columns && i < static_cast<int>(_activeElements.size()); ++i) {
                TItem* last = _activeElements.back();
                _activeElements.pop_back();
                _activeElements.insert(_activeElements.begin() + i, last);
                if (!last->ActiveInHierarchy()) last->gameObject()->SetActive(true);
                last->transform()->SetSiblingIndex(
                    _activeElements[static_cast<std::size_t>(i + 1)]->transform()->GetSiblingIndex());
            }
            Rebind(first, true);
        } else {
            for (int i = 0; i < columns; ++i) {
                TItem* head = _activeElements.front();
                _activeElements.erase(_activeElements.begin());
                _activeElements.push_back(head);
                const std::size_t count = _activeElements.size();
                if (count >= 2)
                    head->transform()->SetSiblingIndex(
                        _activeElements[count - 2]->transform()->GetSiblingIndex() + 1);
            }
            Rebind(first, false);
        }
    }

    // Every element k shows entry first + k; an entry past the end hides its element, a null one keeps
    // the element's old binding (logged).
    void Rebind(int first, bool keepOnNull) {
        const int entries = TotalNumElements();
        for (std::size_t k = 0; k < _activeElements.size(); ++k) {
            TItem* element = _activeElements[k];
            const int index = first + static_cast<int>(k);
            if (index < entries && !IsNull((*_scrollListData)[static_cast<std::size_t>(index)])) {
                element->Setup(std::any((*_scrollListData)[static_cast<std::size_t>(index)]));
                element->gameObject()->SetName(std::to_string(index));
            } else if (keepOnNull && index < entries) {
                LogAssist::Error("====== Error - PooledScrollRect::RequrposeElement - (data index Error)");
            } else {
                element->SetActive(false);
            }
        }
    }

    float elementSize = 0;
    float spacing = 0;
    float scrollContentSize = 0;
    int scrollAreaViewCount = 0;
    Motor::Ref<Motor::GameObject> _template;
    std::shared_ptr<DataList> _scrollListData;
    Motor::Ref<Motor::ScrollRect> _scrollRect;
    UIAlignment _scrollAlignment = UIAlignment::None;
    Motor::Ref<Motor::Behaviour> _layoutGroup;
    Motor::Ref<Motor::LayoutElement> spacer;
    Motor::Ref<Motor::RectTransform> spacerRect;
    std::vector<TItem*> _activeElements;
    int _lastCulledAbove = -1;
    int _offset = 0;
    Motor::Vector2 _anchoredPostion;
    bool _select = false;
    bool _elementSnap = false;
    Motor::Ref<Motor::RectTransform> _panel;
    Motor::Ref<Motor::RectTransform> _center;
    std::vector<float> _distance;
    bool _dragging = false;
    int _elementdistance = 0;
    int _minElement = 0;
    bool _setIndex = false;
    float _velocity = 0;
    float _lastContentX = 0;
    Motor::UIEvent<Motor::Vector2>::Id listener = 0;
    Motor::Ref<UIFold> _detailView;
};

// The same list over plain entries and plain elements, configured entirely on the screen object.
class PooledReuseScroll : public PooledScrollRect<std::any, ListElement<>> {};

} // namespace Tarnwick::Skarvo::Client

#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include "core/StandardThrow.h"
#include "core/scene/ReuseScrollElement.h"

// One row of a recycling scroll list. ListElement<> is the untyped row; ListElement<T> binds entries of
// type T. Virtual operations in the order rows extend them: SetElements, Setup, UpdateUI (bodies for the
// row base's abstract operations), OnSelected, SetElementIndex, OnDeSelected, GetHeight; ListElement<T>
// adds the typed Setup last.
template <class T = void> class ListElement;

template <> class ListElement<void> : public Tarnwick::Skarvo::Client::ReuseScrollElement {
public:
    // The row's position in its list, written by SetElementIndex.
    int32_t Index = 0;

    void SetElements(const std::vector<Motor::GameObject*>& /*elements*/) override {}
    void Setup(const std::any& /*listData*/) override {}
    bool UpdateUI() override { return true; }
    virtual void OnSelected() {}
    virtual void SetElementIndex(int32_t index) { Index = index; }
    virtual void OnDeSelected() {}
    virtual float GetHeight() { return 0.0f; }

    // OnSelected when `index` is the row's own.
    void CheckIndex(int32_t index) {
        if (index == Index) OnSelected();
    }
    void SetAsFirstSibling() { transform()->SetAsFirstSibling(); }
    void SetAsLastSibiling() { transform()->SetAsLastSibling(); }
};

// A row bound to entries of type T. A row that overrides only the typed Setup adds
// `using ListElement<T>::Setup;` to keep the untyped one visible.
template <class T> class ListElement : public ListElement<void> {
public:
    // Converts the entry to T and calls the typed Setup. An empty entry gives T{} (the null record for a
    // shared pointer); an entry of another type throws InvalidCastException.
    void Setup(const std::any& listData) override {
        if (!listData.has_value()) {
            if constexpr (std::is_default_constructible_v<T>) {
                Setup(T{});
                return;
            } else {
                Tarnwick::Skarvo::Detail::ThrowNullReference();
            }
        }
        const T* entry = std::any_cast<T>(&listData);
        if (entry == nullptr) Tarnwick::Skarvo::Detail::ThrowInvalidCast();
        Setup(*entry);
    }

    // Shows the row's object when it is not active in the hierarchy.
    virtual void Setup(const T& /*listData*/) {
        if (!ActiveInHierarchy()) gameObject()->SetActive(true);
    }
};

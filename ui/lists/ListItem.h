#pragma once

#include <type_traits>

#include "core/scene/UIMonoObject.h"

namespace Tarnwick::Skarvo::Client {

// The base of the rows of the looping list views: Initialize once per row object (to find its child
// controls), OnEnter at every binding (to show the entry). Data is the entry the row shows; a copied row
// starts without one, so it is initialised again.
template <class T> class ListItem : public UIMonoObject {
public:
    ListItem() = default;
    ListItem(const ListItem& other) : UIMonoObject(other) {}

    T Data{};

    virtual void Initialize() {}
    virtual void OnEnter(const T& data) = 0;

    // Whether Data is still unset (a null record, or never bound for a value type).
    bool DataUnset() const {
        if constexpr (std::is_constructible_v<bool, const T&>)
            return !static_cast<bool>(Data);
        else
            return !bound_;
    }
    // The looping view's binding of one entry: Initialize when Data is unset, then Data, then OnEnter.
    void Bind(const T& entry) {
        if (DataUnset()) Initialize();
        Data = entry;
        bound_ = true;
        OnEnter(entry);
    }

private:
    bool bound_ = false;
};

} // namespace Tarnwick::Skarvo::Client

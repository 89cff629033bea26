#pragma once

// The detail panel under a row of an item grid: closed, or open on one of the row's slots (`TailIndex`). A
// tap on a slot opens the panel on it, a tap on the slot it is open on closes it, a tap on another slot
// moves it there.

#include <cstdint>

namespace Tarnwick::Skarvo::Client {

struct GridRowFold {
    std::int32_t TailIndex = -1;

    bool Foldout() const { return foldout; }
    // Folding also clears the selection.
    void SetFoldout(bool value) {
        foldout = value;
        if (!value) TailIndex = -1;
    }
    // The tap on the slot `index`; true when the panel is open after it.
    bool TapSlot(std::int32_t index) {
        if (!foldout) {
            SetFoldout(true);
            TailIndex = index;
        } else if (TailIndex == index) {
            SetFoldout(false);
        } else {
            TailIndex = index;
        }
        return foldout;
    }

private:
    bool foldout = false;
};

} // namespace Tarnwick::Skarvo::Client

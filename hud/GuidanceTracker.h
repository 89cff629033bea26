#pragma once

// The marker of an element quest guidance can point at: a building, a slot, a HUD button, a list item.
// Screens of every feature place it (by code or in their templates, type "GuidanceTracker"); the guidance
// processor (tutorial/) finds it by TargetName, attaches its finger and, when the element is tapped, runs the
// action it left here. Main thread only.

#include <functional>
#include <string>
#include <utility>

#include "engine/Behaviour.h"

namespace Tarnwick::Skarvo::Client {

class GuidanceTracker : public Motor::Behaviour {
public:
    // The name targets are matched against (exact, case-sensitive).
    std::string TargetName;
    // True for an element of the UI canvas, false for an object of the 3D scene.
    bool IsUI = false;

    void SetAfterProcess(std::function<void()> action) { afterProcess = std::move(action); }
    bool HasAfterProcess() const { return static_cast<bool>(afterProcess); }
    // Runs the action left by the processor (when set) and clears it first, so it runs once.
    void InvokeAndClear() {
        auto action = std::move(afterProcess);
        afterProcess = nullptr;
        if (action) action();
    }

    // Makes the type known to templates ("GuidanceTracker" with the fields "TargetName" and "IsUI").
    static void Register();

private:
    std::function<void()> afterProcess;
};

} // namespace Tarnwick::Skarvo::Client

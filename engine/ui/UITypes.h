#pragma once

namespace Motor {

// Registers the engine's UI components with the template type registry, under their class names, with the
// fields templates may set. Safe to call more than once.
void RegisterUITypes();

} // namespace Motor

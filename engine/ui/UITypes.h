#pragma once

namespace Motor {

// Registers the engine's UI components with the template type registry, under their class names, with the
// fields templates may set, and the world's renderers with them (RegisterGraphicsTypes). Safe to call more
// than once.
void RegisterUITypes();

} // namespace Motor

#pragma once

namespace Tarnwick::Skarvo::Client {

// Registers the engine's UI components and the client's own UI components (widget wrappers, blocking,
// effects, sorting orders, placeholders, swipers) with the template type registry, so templates can name
// them; and installs the placeholder search of the named-child lookups. Safe to call more than once.
void RegisterUIControlTypes();

} // namespace Tarnwick::Skarvo::Client

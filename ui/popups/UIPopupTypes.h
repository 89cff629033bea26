#pragma once

namespace Tarnwick::Skarvo::Client {

// Registers the UI framework's popup, list and tooltip components with the template type registry (the
// widgets first, through RegisterUIControlTypes), so that templates can name them. Safe to call more than
// once.
void RegisterUIPopupTypes();

} // namespace Tarnwick::Skarvo::Client

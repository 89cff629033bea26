#pragma once

#include "ui/controls/PopupUIBinder.h"
#include "ui/popups/PopupMenuBase.h"

namespace Tarnwick::Skarvo::Client {

// The registry of a hub's popups by type: tests them, acts on them and closes the open ones.
class PopupUIBinder : public BasicPopupUIBinder<PopupMenuBase> {};

} // namespace Tarnwick::Skarvo::Client

#pragma once

// The item view record and its checks live with the HUD's widgets (the city's resource popup lists items
// too).
#include "hud/widgets/ItemFactor.h"

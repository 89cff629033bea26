/*
 * Holds the one shared set of picture hooks, empty until installed.
 */
#include "hud/ContentIcons.h"

namespace Tarnwick::Skarvo::Client {

ContentIcons& ContentIcons::Current() {
    static ContentIcons icons;
    return icons;
}

} // namespace Tarnwick::Skarvo::Client

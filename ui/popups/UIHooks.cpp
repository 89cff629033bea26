/*
 * Holds the single set of hooks, created on first use.
 */
#include "ui/popups/UIHooks.h"

namespace Tarnwick::Skarvo::Client {

UIHooks& UIHooks::Current() {
    static UIHooks hooks;
    return hooks;
}

} // namespace Tarnwick::Skarvo::Client

/*
 * Holds the single hook table, created empty on first use.
 */
#include "app/startup/StartupHooks.h"

namespace Tarnwick::Skarvo::Client {

StartupHooks& StartupHooks::Current() {
    static StartupHooks hooks;
    return hooks;
}

} // namespace Tarnwick::Skarvo::Client

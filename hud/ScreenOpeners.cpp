/*
 * Keeps a map from screen name to opener: features fill it through `Register`, and `Open` looks
 * the name up and runs what it finds.
 */
#include "hud/ScreenOpeners.h"

#include <stdexcept>
#include <utility>

namespace Tarnwick::Skarvo::Client {

void ScreenOpeners::Register(std::string_view screen, Opener opener) {
    if (!opener) {
        throw std::invalid_argument("ScreenOpeners: no opener given for \"" + std::string(screen) + "\"");
    }
    // `try_emplace` leaves an existing entry as it was, so a second registration throws without
    // replacing the first opener.
    auto [it, added] = openers_.try_emplace(std::string(screen), std::move(opener));
    if (!added) {
        throw std::logic_error("ScreenOpeners: \"" + std::string(screen) + "\" is registered already");
    }
}

void ScreenOpeners::Unregister(std::string_view screen) {
    // The map's transparent comparison finds a `string_view` without building a string.
    auto it = openers_.find(screen);
    if (it != openers_.end()) {
        openers_.erase(it);
    }
}

bool ScreenOpeners::Has(std::string_view screen) const {
    return openers_.find(screen) != openers_.end();
}

bool ScreenOpeners::Open(std::string_view screen, const std::string& argument) const {
    auto it = openers_.find(screen);
    if (it == openers_.end()) {
        return false;
    }
    // A copy, so that an opener that unregisters its own screen does not destroy itself while it runs.
    Opener opener = it->second;
    // The opener runs before true is returned, so an exception from it reaches the caller.
    opener(argument);
    return true;
}

ScreenOpeners& ScreenOpeners::Current() {
    static ScreenOpeners openers;
    return openers;
}

} // namespace Tarnwick::Skarvo::Client

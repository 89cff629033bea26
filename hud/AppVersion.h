#pragma once

// The application's own version and the latest one the publisher's version file named, as the lord's
// settings show them. Start-up owns both; the composition root installs the reader. Without a reader both
// read empty. Main thread only.

#include <functional>
#include <string>

namespace Tarnwick::Skarvo::Client {

struct AppVersion {
    std::string Own;
    std::string Latest;

    static std::function<AppVersion()>& Reader() {
        static std::function<AppVersion()> reader;
        return reader;
    }
    static AppVersion Read() { return Reader() ? Reader()() : AppVersion{}; }
};

} // namespace Tarnwick::Skarvo::Client

#pragma once

// A meeting point of two features: one installs the opener of its screen for a kind of request, the other
// asks it to open with a request of that kind. Each kind of request has its own opener. Main thread only.

#include <functional>
#include <utility>

namespace Tarnwick::Skarvo::Client {

template <class Request> class InstalledOpener {
public:
    using Opener = std::function<void(Request)>;
    // Installs the opener; null removes it.
    static void Register(Opener opener) { Installed() = std::move(opener); }
    static bool IsInstalled() { return static_cast<bool>(Installed()); }
    // False (nothing opened) without an opener.
    static bool Open(Request request) {
        if (!Installed()) return false;
        Installed()(std::move(request));
        return true;
    }

private:
    static Opener& Installed() {
        static Opener opener;
        return opener;
    }
};

} // namespace Tarnwick::Skarvo::Client

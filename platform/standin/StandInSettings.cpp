/*
 * Builds settings from the defaults, overriding a field only when its environment variable is set
 * and not empty.
 */
#include "platform/standin/StandInSettings.h"

#include <cstdlib>
#include <string_view>

namespace Tarnwick::Skarvo::Client::StandIn {

StandInSettings StandInSettings::FromEnvironment() {
    StandInSettings s;
    auto env = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        // An empty variable counts as unset, so the default stays.
        if (v == nullptr || *v == '\0') return std::nullopt;
        return std::string(v);
    };
    if (auto v = env("SKARVO_STANDIN_ACCOUNT")) s.testAccountName = *v;
    // The comparison is exact and case-sensitive: "fail" selects Fail, while "Fail" or a
    // misspelling ends up as Complete.
    if (auto v = env("SKARVO_STANDIN_PURCHASE")) {
        if (*v == "fail")
            s.purchase = Purchase::Fail;
        else if (*v == "cancel")
            s.purchase = Purchase::Cancel;
        else if (*v == "interrupted")
            s.purchase = Purchase::Interrupted;
        else
            s.purchase = Purchase::Complete;
    }
    if (auto v = env("SKARVO_STANDIN_CATALOGUE")) s.catalogueFile = *v;
    if (auto v = env("SKARVO_STANDIN_STORE_KEY")) s.storeKeyFile = *v;
    // Only "1" allows it; "true" gives false.
    if (auto v = env("SKARVO_STANDIN_OPEN_URLS")) s.openUrls = *v == "1";
    return s;
}

} // namespace Tarnwick::Skarvo::Client::StandIn

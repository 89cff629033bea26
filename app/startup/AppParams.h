#pragma once

#include <cstdint>
#include <string>

#include "app/assets/AssetTrait.h"

namespace Tarnwick::Skarvo::Client {

// The start-up parameters the application object holds and hands to the resource manager.
struct AppParams {
    // The object-storage bucket of the configuration origin.
    static inline std::string Bucket = "skarvo-live";

    bool IsOnDoodleUI = false;
    bool SkipCI = false;
    std::int32_t TargetFrameRate = 30;
    Client::AssetTrait AssetTrait = Client::AssetTrait::Editor;
    // The configuration origin followed by "/config/"; fixed when the record is made.
    std::string ConfigUri;

    AppParams() : ConfigUri(ContentOrigin() + "/config/") {}

    static AppParams DefaultArgs();
    static AppParams GetMobilePlatformArgs();
    // Takes IsOnDoodleUI, SkipCI, TargetFrameRate and AssetTrait from `other`; ConfigUri stays.
    void Update(const AppParams& other);

    // The content host that serves the configuration origin (an https object-storage host, formed from
    // Bucket): also the default of the configuration's content addresses. A local run points it at its
    // own server (plain http only for loopback hosts; anything else that is not https is refused).
    static std::string ContentOrigin();
    static bool SetContentOrigin(const std::string& origin);
    static void ResetContentOrigin();

private:
    template <class T> static T GetCheckDiffAndValue(const T& current, const T& value) {
        return current == value ? current : value;
    }
};

} // namespace Tarnwick::Skarvo::Client

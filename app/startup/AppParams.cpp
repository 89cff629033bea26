/*
 * Builds the start-up parameter records and decides which host content is fetched from. The host
 * is derived from Bucket unless SetContentOrigin has stored an override, which is shared by the
 * whole process. A record fixes its ConfigUri when it is constructed, so an override reaches only
 * records made after it.
 */
#include "app/startup/AppParams.h"

#include <optional>

#include "app/startup/WebRequest.h"
#include "core/Logger.h"

namespace Tarnwick::Skarvo::Client {

namespace {
std::optional<std::string>& OriginOverride() {
    static std::optional<std::string> origin;
    return origin;
}
} // namespace

AppParams AppParams::DefaultArgs() {
    AppParams params;
    params.SkipCI = false;
    params.TargetFrameRate = 30;
    params.AssetTrait = Client::AssetTrait::Editor;
    params.IsOnDoodleUI = false;
    return params;
}

AppParams AppParams::GetMobilePlatformArgs() {
    AppParams params = DefaultArgs();
    params.SkipCI = false;
    params.AssetTrait = Client::AssetTrait::Develop;
    return params;
}

// In effect a plain copy of the four fields: a false in `other` also clears a true here, so local
// changes must follow this call.
void AppParams::Update(const AppParams& other) {
    IsOnDoodleUI = GetCheckDiffAndValue(IsOnDoodleUI, other.IsOnDoodleUI);
    SkipCI = GetCheckDiffAndValue(SkipCI, other.SkipCI);
    TargetFrameRate = GetCheckDiffAndValue(TargetFrameRate, other.TargetFrameRate);
    AssetTrait = GetCheckDiffAndValue(AssetTrait, other.AssetTrait);
}

std::string AppParams::ContentOrigin() {
    if (OriginOverride()) return *OriginOverride();
    return "https://" + Bucket + ".objects.tarnwick.net";
}

bool AppParams::SetContentOrigin(const std::string& origin) {
    std::string why;
    std::string trimmed = origin;
    // Trailing slashes go because users of the origin append paths that begin with one.
    while (!trimmed.empty() && trimmed.back() == '/')
        trimmed.pop_back();
    // A refused origin leaves the earlier override, if there is one, in force.
    if (!WebRequest::IsAllowedUrl(trimmed + "/", &why)) {
        Logger::Error("====== Error - AppParams::SetContentOrigin - ({0}) - {1}", {origin, why});
        return false;
    }
    OriginOverride() = trimmed;
    return true;
}

void AppParams::ResetContentOrigin() {
    OriginOverride().reset();
}

} // namespace Tarnwick::Skarvo::Client

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/KvLoginType.h"

namespace Tarnwick::Skarvo::Client {

enum class PushAgreeOption : int32_t { NOT_INITIALIZED = -1, ENABLED = 0, DISABLED = 1 };
enum class GoogleSignInInsteadOfGcidLoginOption : int32_t { NOT_INITIALIZED = -1, DISABLED = 0, ENABLED = 1 };

// The plain copy of the options that their JSON form is written from.
struct KvOptionSerializableWrapper {
    std::optional<std::vector<KvLoginType>> defaultLoginTypeList;
    PushAgreeOption skipPushAgree = PushAgreeOption::NOT_INITIALIZED;
    GoogleSignInInsteadOfGcidLoginOption googleSignInInsteadOfGcidLogin =
        GoogleSignInInsteadOfGcidLoginOption::NOT_INITIALIZED;
};

// Options of the native SDK; a new one has every field unset.
class KvOptions {
public:
    const std::optional<std::vector<KvLoginType>>& DefaultLoginTypeList() const {
        return defaultLoginTypeList;
    }
    void SetDefaultLoginTypeList(std::optional<std::vector<KvLoginType>> list) {
        defaultLoginTypeList = std::move(list);
    }
    bool isSkipPushAgree() const { return static_cast<int32_t>(skipPushAgree) == 1; }
    void setSkipPushAgree(bool skip) { skipPushAgree = static_cast<PushAgreeOption>(skip ? 1 : 0); }
    bool isGoogleSignInInsteadOfGcidLogin() const {
        return static_cast<int32_t>(googleSignInInsteadOfGcidLogin) == 1;
    }
    void setGoogleSignInInsteadOfGcidLogin(bool enable) {
        googleSignInInsteadOfGcidLogin = static_cast<GoogleSignInInsteadOfGcidLoginOption>(enable ? 1 : 0);
    }

    // The options' JSON form: an indented object with the three fields by name, the enumerations as
    // integers and the list as an array of integers (null when unset).
    std::string ToString() const;
    // Reads that form; a text that cannot be read gives unset options.
    static KvOptions FromJson(std::string_view text);

    std::optional<std::vector<KvLoginType>> defaultLoginTypeList;
    PushAgreeOption skipPushAgree = PushAgreeOption::NOT_INITIALIZED;
    GoogleSignInInsteadOfGcidLoginOption googleSignInInsteadOfGcidLogin =
        GoogleSignInInsteadOfGcidLoginOption::NOT_INITIALIZED;
};

} // namespace Tarnwick::Skarvo::Client

#include "platform/KvOptions.h"

#include <nlohmann/json.hpp>

namespace Tarnwick::Skarvo::Client {

std::string KvOptions::ToString() const {
    KvOptionSerializableWrapper wrapper{defaultLoginTypeList, skipPushAgree, googleSignInInsteadOfGcidLogin};
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    if (wrapper.defaultLoginTypeList) {
        json["defaultLoginTypeList"] = nlohmann::ordered_json::array();
        for (KvLoginType type : *wrapper.defaultLoginTypeList)
            json["defaultLoginTypeList"].push_back(static_cast<int32_t>(type));
    } else {
        json["defaultLoginTypeList"] = nullptr;
    }
    json["skipPushAgree"] = static_cast<int32_t>(wrapper.skipPushAgree);
    json["googleSignInInsteadOfGcidLogin"] = static_cast<int32_t>(wrapper.googleSignInInsteadOfGcidLogin);
    return json.dump(4);
}

KvOptions KvOptions::FromJson(std::string_view text) {
    KvOptions options;
    try {
        auto json = nlohmann::json::parse(text.begin(), text.end());
        KvOptionSerializableWrapper wrapper;
        if (auto it = json.find("defaultLoginTypeList"); it != json.end() && it->is_array()) {
            std::vector<KvLoginType> list;
            for (const auto& v : *it)
                list.push_back(static_cast<KvLoginType>(v.get<int32_t>()));
            wrapper.defaultLoginTypeList = std::move(list);
        }
        if (auto it = json.find("skipPushAgree"); it != json.end())
            wrapper.skipPushAgree = static_cast<PushAgreeOption>(it->get<int32_t>());
        if (auto it = json.find("googleSignInInsteadOfGcidLogin"); it != json.end())
            wrapper.googleSignInInsteadOfGcidLogin =
                static_cast<GoogleSignInInsteadOfGcidLoginOption>(it->get<int32_t>());
        options.defaultLoginTypeList = std::move(wrapper.defaultLoginTypeList);
        options.skipPushAgree = wrapper.skipPushAgree;
        options.googleSignInInsteadOfGcidLogin = wrapper.googleSignInInsteadOfGcidLogin;
    } catch (const nlohmann::json::exception&) {
        return KvOptions();
    }
    return options;
}

} // namespace Tarnwick::Skarvo::Client

#include "platform/KvCSInfo.h"

#include "platform/KvArgumentText.h"

namespace Tarnwick::Skarvo::Client {

std::string KvCSInfo::CustomerServiceText() const {
    std::vector<std::pair<std::string, std::string>> entries;
    if (questionInfos) {
        KvArgumentText infos;
        for (const auto& info : *questionInfos)
            infos.Add(std::optional<std::string>(info));
        entries.emplace_back("questionInfos", infos.ToString());
    }
    for (const auto& [key, value] : *this)
        entries.emplace_back(key, KvArgumentText::Quote(value.value_or("")));
    return KvArgumentText::Object(entries);
}

} // namespace Tarnwick::Skarvo::Client

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/Dictionary.h"
#include "core/List.h"
#include "data/RankingTrait.h"
#include "model/records/MailCategory.h"
#include "model/records/RankingEntity.h"
#include "model/world/AllianceSite.h"

namespace Tarnwick::Skarvo {

// The one message that holds these four map shapes; it gives the codec their entry forms, which also serve
// the replies whose whole body is such a map. Nothing sends it. Every map starts absent; the reader makes a
// map when its first entry arrives, so an absent map and an empty one stay apart.
class ProtobufDummy {
public:
    static constexpr std::string_view TypeName = "ProtobufDummy";

    using TextListMap = Dictionary<std::string, std::shared_ptr<List<std::string>>>;
    using SiteListMap =
        Dictionary<int32_t, std::shared_ptr<List<std::shared_ptr<Model::World::AllianceSite>>>>;
    using MailCountMap = Dictionary<Model::Mails::MailCategory, int32_t>;
    using RankingMap = Dictionary<Model::RankingTrait, std::shared_ptr<Model::RankingEntity>>;

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("dic1", self.dic1);
        v("dic2", self.dic2);
        v("dic3", self.dic3);
        v("dic4", self.dic4);
    }

    std::shared_ptr<TextListMap> dic1;
    std::shared_ptr<SiteListMap> dic2;
    std::shared_ptr<MailCountMap> dic3;
    std::shared_ptr<RankingMap> dic4;
};

} // namespace Tarnwick::Skarvo

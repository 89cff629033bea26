/*
 * Describes one ranking by its trait, its texts and an order number. The trait's number is the
 * table's index key, so Get casts the trait and passes it on, while the order column plays no part
 * in the lookup.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/BinaryReader.h"
#include "data/GameData.h"
#include "data/RankingTrait.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// A ranking of the ranking screens ("Ranking" table, indexed by RankingTrait).
class RankingData : public GameData<RankingData> {
public:
    static constexpr std::string_view TypeName = "RankingData";

    static void LoadData(std::string_view fileName);
    static std::shared_ptr<const RankingData> Get(Model::RankingTrait trait) {
        return GameData<RankingData>::Get(static_cast<int32_t>(trait));
    }

    static std::shared_ptr<RankingData> DeserializeFrom(BinaryReader& reader);
    // Self may be const or not, so one column list can serve both filling a row and reading from
    // it.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("RankingTrait", self.rankingTrait);
        v("Name", self.name);
        v("Comment", self.comment);
        v("Order", self.order);
        v("Desc", self.desc);
    }

    // This method's name hides the enum inside the class, hence the Model:: prefix where the type
    // is meant.
    Model::RankingTrait RankingTrait() const { return rankingTrait; }
    TextView Name() const { return name.Text(); }
    TextView Comment() const { return comment.Text(); }
    int32_t Order() const { return order; }
    // A format text with {0}.
    TextView Desc() const { return desc.Text(); }

    // TotalPower is number 0, so a row whose trait was not set looks like that ranking.
    Model::RankingTrait rankingTrait = Model::RankingTrait::TotalPower;
    TranslatedText name;
    TranslatedText comment;
    int32_t order = 0;
    TranslatedText desc;
};

} // namespace Tarnwick::Skarvo::Model

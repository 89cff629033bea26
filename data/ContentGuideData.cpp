/*
 * Keeps the content guides in an index by id that is built aside and swapped in whole, so a load
 * that throws leaves the earlier guides in place.
 */
#include "data/ContentGuideData.h"

#include <map>

#include "core/Logger.h"
#include "data/DataLoader.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Index = std::map<std::string, std::shared_ptr<const ContentGuideData>, std::less<>>;

std::shared_ptr<const Index>& Current() {
    // Starts as an empty index, not null, so Get can dereference it before the first load.
    static std::shared_ptr<const Index> index = std::make_shared<Index>();
    return index;
}

} // namespace

void ContentGuideData::LoadData(std::string_view fileName) {
    LoadData(DataLoader::Load<ContentGuideData>(fileName));
}

void ContentGuideData::LoadData(std::vector<std::shared_ptr<ContentGuideData>> rows) {
    auto index = std::make_shared<Index>();
    for (auto& row : rows) {
        if (!row) continue;
        // A guide must name its screen and hold a page: anything else could only show an empty mask.
        if (!row->id || row->id->empty() || row->PageCount() == 0) {
            Logger::Warning("ContentGuide: a row without an id or pages is left out");
            continue;
        }
        // The first row of an id is already in the index when a second arrives, and the whole load
        // is then refused.
        if (!index->emplace(*row->id, row).second)
            throw std::invalid_argument("ContentGuide: the id " + *row->id + " is used twice");
    }
    Current() = std::move(index);
}

// The returned pointer shares ownership, so a guide in use survives a later reload.
std::shared_ptr<const ContentGuideData> ContentGuideData::Get(std::string_view id) {
    const auto& index = *Current();
    const auto found = index.find(id);
    return found != index.end() ? found->second : nullptr;
}

std::shared_ptr<ContentGuideData> ContentGuideData::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<ContentGuideData>(reader);
}

} // namespace Tarnwick::Skarvo::Model

/*
 * Loads the context menu rows by id and condenses the six function fields into one list.
 */
#include "data/ContextList.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

void ContextList::LoadData(std::string_view fileName) {
    GameData<ContextList>::LoadData(fileName, [](const ContextList& row) { return row.id; });
}

// Fields of None, A, None, B give the list A, B; repeated functions are kept. Clearing first stops
// a second call from appending.
void ContextList::AfterRead() {
    functions.clear();
    for (FunctionType function : {function1, function2, function3, function4, function5, function6}) {
        if (function != FunctionType::None) functions.push_back(function);
    }
}

std::shared_ptr<ContextList> ContextList::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<ContextList>(reader);
}

} // namespace Tarnwick::Skarvo::Model

#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/FunctionType.h"
#include "data/GameData.h"

namespace Tarnwick::Skarvo::Model {

// Which buttons a context menu offers ("ContextList" table, indexed by ID): up to six functions.
class ContextList : public GameData<ContextList> {
public:
    static constexpr std::string_view TypeName = "ContextList";

    static void LoadData(std::string_view fileName);

    // function1 .. function6 in that order, without None. Built once when the row is read (rows are shared
    // read-only, so nothing is filled in later).
    const std::vector<FunctionType>& Functions() const { return functions; }

    static std::shared_ptr<ContextList> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("function1", self.function1);
        v("function2", self.function2);
        v("function3", self.function3);
        v("function4", self.function4);
        v("function5", self.function5);
        v("function6", self.function6);
    }
    void AfterRead();

    int32_t ID() const { return id; }

    int32_t id = 0;
    FunctionType function1 = FunctionType::None;
    FunctionType function2 = FunctionType::None;
    FunctionType function3 = FunctionType::None;
    FunctionType function4 = FunctionType::None;
    FunctionType function5 = FunctionType::None;
    FunctionType function6 = FunctionType::None;

private:
    std::vector<FunctionType> functions;
};

} // namespace Tarnwick::Skarvo::Model

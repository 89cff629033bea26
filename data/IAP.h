#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/BinaryReader.h"
#include "data/GameData.h"
#include "data/TextOrEmpty.h"

namespace Tarnwick::Skarvo::Model {

// A store product ("IAP" table, indexed by ID) with the default price shown until the store answers. The
// billing bridge seeds its price list from these rows and asks the store for every PID, in load order.
class IAP : public GameData<IAP> {
public:
    static constexpr std::string_view TypeName = "IAP";

    // Also builds the lookup by PID. Two rows with one PID fail with the sorted map's duplicate-key
    // ArgumentException, and then nothing changes.
    static void LoadData(std::string_view fileName);
    // The row of that exact product id, or null.
    static std::shared_ptr<const IAP> GetByPID(std::string_view productId);

    static std::shared_ptr<IAP> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("PID", self.pid);
        v("Name", self.name);
        v("DefaultLocalizedPrice", self.defaultLocalizedPrice);
        v("DefaultCurrencyCode", self.defaultCurrencyCode);
        v("DefaultAmountMicros", self.defaultAmountMicros);
    }

    int32_t ID() const { return id; }
    TextView PID() const { return TextOrEmpty(pid); }
    // Untranslated.
    TextView Name() const { return TextOrEmpty(name); }
    TextView DefaultLocalizedPrice() const { return TextOrEmpty(defaultLocalizedPrice); }
    TextView DefaultCurrencyCode() const { return TextOrEmpty(defaultCurrencyCode); }
    // Millionths of the currency unit.
    int64_t DefaultAmountMicros() const { return defaultAmountMicros; }

    int32_t id = 0;
    TableText pid;
    TableText name;
    TableText defaultLocalizedPrice;
    TableText defaultCurrencyCode;
    int64_t defaultAmountMicros = 0;
};

} // namespace Tarnwick::Skarvo::Model

/*
 * Writes the loaded store product table as indented JSON text with a closing newline, skipping
 * empty rows.
 */
#include "tools/localserver/LocalStoreCatalogue.h"

#include <nlohmann/json.hpp>

#include "data/IAP.h"

namespace Tarnwick::Skarvo::Tools {

std::string LocalStoreCatalogue() {
    nlohmann::json products = nlohmann::json::array();
    for (const auto& row : Model::IAP::All()) {
        if (!row) continue;
        products.push_back({{"productId", row->PID()},
                            {"localizedTitle", row->Name()},
                            {"localizedPrice", row->DefaultLocalizedPrice()},
                            {"priceCurrencyCode", row->DefaultCurrencyCode()},
                            {"priceAmountMicros", row->DefaultAmountMicros()}});
    }
    // Text stays as UTF-8 instead of being escaped, and invalid bytes become replacement
    // characters; the default handler would throw and lose the whole catalogue over one bad name.
    return nlohmann::json{{"products", std::move(products)}}.dump(2, ' ', false,
                                                                  nlohmann::json::error_handler_t::replace) +
           "\n";
}

} // namespace Tarnwick::Skarvo::Tools

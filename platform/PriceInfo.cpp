/*
 * Splits a store's localised price text into a currency part and a number, scanning once from the
 * first digit onwards.
 */
#include "platform/PriceInfo.h"

#include <cstdlib>

namespace Tarnwick::Skarvo::Client {

PriceInfo::PriceInfo(std::string currencyCode, int64_t amountMicros, std::string localizedPrice)
    : CurrencyCode(std::move(currencyCode)), AmountMicros(amountMicros) {
    std::string currency;
    // Must come before localizedPrice is moved into its field below, because a moved-from string
    // no longer reliably holds the text.
    Derive(localizedPrice, currency, Price);
    Currency = std::move(currency);
    LocalizedPrice = std::move(localizedPrice);
}

void PriceInfo::Derive(const std::string& localizedPrice, std::string& currency, double& price) {
    auto at = localizedPrice.find_first_of("0123456789");
    if (at == std::string::npos) {
        currency = localizedPrice;
        price = 0;
        return;
    }
    // Spaces are kept, so "€ 4,99" gives "€ " with its trailing space. For "4,99 €" the currency
    // is empty, as nothing precedes the digit.
    currency = localizedPrice.substr(0, at);
    // The number the digits and the first decimal mark form. A comma before three digits groups
    // thousands ("1,299.50"); any other comma is the decimal mark ("4,99 €").
    std::string number;
    bool point = false;
    for (std::size_t i = at; i < localizedPrice.size(); ++i) {
        char c = localizedPrice[i];
        if (c >= '0' && c <= '9') {
            number += c;
        } else if (c == '.' && !point) {
            point = true;
            number += '.';
        } else if (c == ',' && !point) {
            // Counts the digits directly after the comma. In "1,299.50" there are three, so the
            // comma is dropped and the number becomes 1299.50; in "4,99 €" there are two, so it
            // becomes 4.99.
            std::size_t digits = 0;
            while (i + 1 + digits < localizedPrice.size() && localizedPrice[i + 1 + digits] >= '0' &&
                   localizedPrice[i + 1 + digits] <= '9')
                ++digits;
            if (digits == 3) continue;
            point = true;
            number += '.';
        } else {
            // Ends the number at the first other character, such as the space in "4,99 €", or at a
            // second mark once the decimal point is set.
            break;
        }
    }
    price = std::strtod(number.c_str(), nullptr);
}

} // namespace Tarnwick::Skarvo::Client

#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Tarnwick::Skarvo::Client {

// A store price. Currency and Price are derived from the localised price text: the part before its first
// decimal digit, and the rest read as a decimal number. The all-empty value (no texts, zeros) stands for
// a product that the table does not hold.
struct PriceInfo {
    PriceInfo() = default;
    PriceInfo(std::string currencyCode, int64_t amountMicros, std::string localizedPrice);

    // A text without a digit gives the whole text as Currency and Price 0. After the first digit the
    // number runs to the first character that is no digit or decimal mark (a sign after the amount is
    // ignored); a comma before exactly three digits groups thousands, any other comma is the decimal mark.
    static void Derive(const std::string& localizedPrice, std::string& currency, double& price);

    bool IsEmpty() const { return !CurrencyCode && !LocalizedPrice && AmountMicros == 0; }

    std::optional<std::string> CurrencyCode;
    int64_t AmountMicros = 0;
    std::optional<std::string> LocalizedPrice;
    std::optional<std::string> Currency;
    double Price = 0;
};

} // namespace Tarnwick::Skarvo::Client

#pragma once

#include <string_view>

namespace Tarnwick::Skarvo::Client {

// Parameter names of the social network's app events.
struct KvFBAppEventParameterName {
    static constexpr std::string_view PaymentInfoAvailable = "fb_payment_info_available";
    static constexpr std::string_view NumItems = "fb_num_items";
    static constexpr std::string_view RegistrationMethod = "fb_registration_method";
    static constexpr std::string_view Success = "fb_success";
    static constexpr std::string_view SearchString = "fb_search_string";
    static constexpr std::string_view MaxRatingValue = "fb_max_rating_value";
    static constexpr std::string_view ContentType = "fb_content_type";
    static constexpr std::string_view ContentID = "fb_content_id";
    static constexpr std::string_view Currency = "fb_currency";
    static constexpr std::string_view Level = "fb_level";
    static constexpr std::string_view Description = "fb_description";
};

} // namespace Tarnwick::Skarvo::Client

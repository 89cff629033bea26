#pragma once

#include <string_view>

namespace Tarnwick::Skarvo::Client {

// Event names of the social network's app events.
struct KvFBAppEventName {
    static constexpr std::string_view Rated = "fb_mobile_rate";
    static constexpr std::string_view Purchased = "fb_mobile_purchase";
    static constexpr std::string_view InitiatedCheckout = "fb_mobile_initiated_checkout";
    static constexpr std::string_view Searched = "fb_mobile_search";
    static constexpr std::string_view ViewedContent = "fb_mobile_content_view";
    static constexpr std::string_view UnlockedAchievement = "fb_mobile_achievement_unlocked";
    static constexpr std::string_view SpentCredits = "fb_mobile_spent_credits";
    static constexpr std::string_view AddedPaymentInfo = "fb_mobile_add_payment_info";
    static constexpr std::string_view ActivatedApp = "fb_mobile_activate_app";
    static constexpr std::string_view AchievedLevel = "fb_mobile_level_achieved";
    static constexpr std::string_view AddedToCart = "fb_mobile_add_to_cart";
    static constexpr std::string_view CompletedTutorial = "fb_mobile_tutorial_completion";
    static constexpr std::string_view CompletedRegistration = "fb_mobile_complete_registration";
    static constexpr std::string_view AddedToWishlist = "fb_mobile_add_to_wishlist";
};

} // namespace Tarnwick::Skarvo::Client

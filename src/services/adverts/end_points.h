#pragma once

// The names by which the game asks for adverts, and under which the remote configuration switches them on.
namespace Zorvan3D::inline Ads::EndPoint {

// Rewarded.
constexpr auto DAILY_VIDEO = "daily_video_ads_endpoint_of_reward_ads";
constexpr auto TRIAL_WEAPON = "trying_weapon_5stars_at_gameplay_reward_ads";
constexpr auto RESULT = "result_popup_endpoint_of_reward_ads";
constexpr auto REVIVE = "revive_popup_reward_ads";
constexpr auto OPEN_CHEST = "open_chest_at_homescreen_reward_ads";
constexpr auto DAILY_GIFT = "daily_gift_endpoint_of_reward_ads";
constexpr auto EVENT = "event_ui_endpoint_of_reward_ads";
constexpr auto RENEW_OFFER = "renew_iap_chest_offer_reward_ads";

constexpr auto END_OF_LEVEL_INTERSTITIAL = "end_level_endpoint_of_interstitial_ads";
constexpr auto HOME_BANNER = "homescreen_banner_ads";

}  // namespace Zorvan3D::inline Ads::EndPoint

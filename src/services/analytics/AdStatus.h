/// The kinds of advert, and what can become of a request for one.
#pragma once

enum class AdType { Interstitial, VideoReward, Banner };

enum class AdEvent {
    Fail = -1,
    Load,
    Offer,
    Show,
    Success,
    Click,
    Close,
    Cancel,
    NotInternet,
    NotAvailable,
    NotTimeToShow
};

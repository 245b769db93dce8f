#pragma once
// AdUnitIds: the ad units the adverts are requested for (authored in content/ads.json).
#include <string>

namespace game {

struct AdUnitIds {
    std::string rewardX2Coins;
    std::string reward10Warriors;
    std::string banner;
};

}  // namespace game

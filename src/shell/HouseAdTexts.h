#pragma once
// What the house ads say: the break's texts and the banner's tips, in Korean or English.
#include <string>
#include <vector>

#include "platform/services/HouseVideo.h"

namespace tolm {

HouseBreakTexts HouseBreakTextsFor(bool korean);
std::vector<std::string> HouseBannerTipsFor(bool korean);

}  // namespace tolm

/*
 * Supplies the wording of the house ads as plain values. The caller passes the language in, and
 * both functions build a fresh result, so texts already handed out keep their language until they
 * are asked for again.
 */
#include "shell/HouseAdTexts.h"

#include <array>

#include "shell/Bilingual.h"

namespace tolm {

namespace {

// Korean comes first in each pair. The array size is fixed, so a ninth tip needs the 8 raised too.
// Figures such as the 3 minutes are plain text and do not follow the game's settings.
constexpr std::array<Bilingual, 8> kTips = {{
    {"팁: 선물상자를 누르면 보석을 받을 수 있어요", "Tip: tap a gift box for gems"},
    {"팁: 6의 배수 수심은 시간 안에 목표를 채워야 해요",
     "Tip: every sixth depth step is against the clock"},
    {"팁: 배가 가득 차면 적재용량을 늘려주세요", "Tip: a full boat stops you - upgrade its storage"},
    {"팁: 쉬지 않고 쏘면 크레이지 타임이 시작돼요", "Tip: keep shooting to start Crazy time!"},
    {"팁: 더 좋은 작살은 업그레이드 한계를 넓혀줘요", "Tip: better harpoons raise the upgrade limits"},
    {"팁: 업적보상에서 보석을 받아가세요", "Tip: claim your gems in Rewards"},
    {"팁: 산소가 바닥나면 수면으로 돌아가요", "Tip: when the oxygen runs out you go back up"},
    {"팁: 무료보석은 3분마다 다시 받을 수 있어요", "Tip: free gems come back every 3 minutes"},
}};

}  // namespace

HouseBreakTexts HouseBreakTextsFor(bool korean) {
  HouseBreakTexts t;
  t.title = korean ? "잠시 쉬어가요" : "A short break";
  t.message = korean ? "하르벤 키우기를 즐겨주셔서 고마워요!\n잠시 후 보상을 받을 수 있어요."
                     : "Thank you for playing THE TOLM KING!\nYour reward is on its way.";
  // The language is settled here, not at each tick: the stored function takes only the seconds, so
  // 5 gives "Reward in 5 s" in English.
  if (korean) {
    t.countdown = [](int s) { return std::to_string(s) + "초 후 보상"; };
  } else {
    t.countdown = [](int s) { return "Reward in " + std::to_string(s) + " s"; };
  }
  t.ready = korean ? "보상 준비 완료!" : "Your reward is ready!";
  t.skip = korean ? "건너뛰기 (보상 없음)" : "Skip (no reward)";
  t.collect = korean ? "보상 받기" : "Get reward";
  return t;
}

std::vector<std::string> HouseBannerTipsFor(bool korean) {
  std::vector<std::string> tips;
  for (const Bilingual& tip : kTips) tips.emplace_back(korean ? tip.korean : tip.english);
  return tips;
}

}  // namespace tolm

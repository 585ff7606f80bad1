/*
 * Reads the language and the gem count from GameVar on each showing, so a change to either while
 * the popup is open appears at the next opening; unset texts are skipped.
 */
#include "shell/FreeBosukPop.h"

#include <string>

#include "platform/render/Text.h"
#include "state/GameVar.h"

namespace tolm {

void FreeBosukPop::OnEnable() {
  const bool korean = GameVar.nara == "Korean";
  const std::string n = std::to_string(GameVar.free_gem_num);
  if (title_txt) title_txt->text = korean ? "잠시 눈좀쉬게하고" : "See a Ads for a while";
  if (title__1_txt) title__1_txt->text = korean ? n + "개받기" : "Reward: " + n + " Gem";
  if (yes_txt) yes_txt->text = korean ? "눈좀쉬기\n(광고시청)" : "See Ads";
  if (no_txt) no_txt->text = korean ? "취소" : "Cancel";
}

}  // namespace tolm

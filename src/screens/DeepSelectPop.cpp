/*
 * Gates jumps to fixed depth steps by the deepest step reached. Showing the screen recolours its
 * options; a press arrives as text, is parsed, and is checked against GameVar.deep_level again
 * before BGManager is asked to move.
 */
#include "screens/DeepSelectPop.h"

#include <charconv>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Text.h"
#include "state/GameVar.h"
#include "state/Tags.h"
#include "world/BGManager.h"

namespace tolm {

void DeepSelectPop::Awake() {
  aBGManager = scene().FindComponentWithTag<BGManager>(tags::kBGManager);
  AnswerText("SelectDeep", [this](const std::string& step) {
    int d = 0;
    auto [end, error] = std::from_chars(step.data(), step.data() + step.size(), d);
    // Both tests are needed: from_chars stops at the first non-digit without an error, so "15x"
    // would otherwise pass as 15.
    if (error == std::errc() && end == step.data() + step.size()) SelectDeep(d);
  });
}

void DeepSelectPop::OnEnable() {
  for (size_t i = 0; i < kDeepOptions; ++i) {
    if (!txt[i]) continue;
    txt[i]->color = GameVar.deep_level < kDeepOptionTable[i].deep_level ? kLocked : kOpen;
  }
}

void DeepSelectPop::SelectDeep(int d) {
  // d is widened from 32 bits (a negative step reads as huge and is ignored).
  if (GameVar.deep_level < static_cast<uint64_t>(static_cast<int64_t>(d))) return;
  if (aBGManager) {
    // While target_deep_level is 1, d only has to pass the check above; the call made here takes
    // no step.
    if (GameVar.target_deep_level == 1)
      aBGManager->SetStepDeepPos();
    else
      aBGManager->SetSelectDeepPos(static_cast<uint64_t>(static_cast<int64_t>(d)));
  }
  gameObject().SetActive(false);
}

}  // namespace tolm

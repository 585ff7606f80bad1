#include "screens/MapPop.h"

#include <string>

#include "platform/core/Transform.h"
#include "platform/render/Text.h"
#include "screens/ScreenKit.h"
#include "state/GameVar.h"

namespace tolm {

float MapPop::ArrowY(uint64_t deep_level) {
  // total_fish_sort_num is set when the fish manager starts; before that there is no scale.
  if (GameVar.total_fish_sort_num <= 0) return -27.0f;
  const float per_step = -467.0f / static_cast<float>(GameVar.total_fish_sort_num);
  const float drop = per_step * static_cast<float>(deep_level);
  return drop - 27.0f;
}

void MapPop::OnEnable() {
  kit::Write(title_txt, kit::Pick("나의 최고수심", "My Best depth is"));
  kit::Write(susim_txt, std::to_string(GameVar.deep_level * 20) + "m");
  if (arrow_t) arrow_t->localPosition.y = ArrowY(GameVar.deep_level);
}

}  // namespace tolm

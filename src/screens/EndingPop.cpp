/*
 * Shows the closing story and plays the ending sound when the screen is enabled, then hides the
 * screen when its button is pressed. Story supplies the text both on showing and after a language
 * change.
 */
#include "screens/EndingPop.h"

#include "platform/core/GameObject.h"
#include "platform/render/Text.h"
#include "screens/ScreenKit.h"
#include "shell/SoundManager.h"

namespace tolm {

// Both versions are string literals, so the returned pointer stays valid for the whole run and
// must not be freed.
const char* EndingPop::Story(bool korean) {
  return korean
             ? "망망대해를 지배하고 있는 괴수 '고지라' 까지 물리친 주인공..\n\n그는 최고수심에 "
               "있는 모든 생물체를 물리치고 바다의 진정한 주인이 되었다.\n\n그는 이제 전설이 "
               "되어 후세에 길이길이 본받는 인물이 될것이며,\n\n바다를 정복한 최초의 인류가 "
               "될것이다.\n\n그는 진정한 톨므왕이 되었다.           \n\n수고하셨습니다."
             : "this guy who defeated even the monster 'Gozira' that dominates the sea...\n\nHe "
               "defeated all the creatures in the deepest water and became the true master of the "
               "sea.\n\nhe will be a figure to be imited for generations to come,\n\nhe will be "
               "the "
               "first humans to conquer the sea..\nHe became a true Tolm King.           \nThank "
               "you for playing this game.";
}

void EndingPop::Awake() {
  Answer("btn", [this] { btn(); });
  // Only the text is rewritten here; calling OnEnable instead would play the ending sound again.
  kit::OnLanguageChangeWhileShown(*this, [this] { kit::Write(conv_txt, Story(kit::Korean())); });
}

void EndingPop::OnEnable() {
  PlaySound(scene(), "end");
  kit::Write(conv_txt, Story(kit::Korean()));
}

void EndingPop::btn() {
  PlaySound(scene(), "button");
  gameObject().SetActive(false);
}

}  // namespace tolm

#include "platform/app/Clipboard.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "platform/core/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// SDL keeps a clipboard of its own in a browser, which no other page or program sees; the page's
// clipboard (web/tolmking-pre.js) reaches the browser's and shows the text to copy or a field to
// paste into when the browser refuses.
EM_JS(int, tolm_clip_copy, (const char* text), {
  return Module['tolmClip'] ? Module['tolmClip'].copy(UTF8ToString(text)) : 0;
});
EM_JS(char*, tolm_clip_text, (), {
  var text = Module['tolmClip'] ? Module['tolmClip'].text() : "";
  var size = lengthBytesUTF8(text) + 1, out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});

// Text the page was given to paste (the browser's clipboard read, its paste field, a paste of the
// page): typed into the game as a keyboard types, in pieces that fit an SDL text event.
extern "C" EMSCRIPTEN_KEEPALIVE void tolm_web_type(const char* text) {
  if (!text) return;
  const std::string all(text);
  constexpr size_t kPiece = sizeof(SDL_TextInputEvent::text) - 1;
  for (size_t at = 0; at < all.size();) {
    size_t end = std::min(all.size(), at + kPiece);
    // Never split a UTF-8 sequence: back off continuation bytes.
    while (end < all.size() && end > at + 1 && (static_cast<unsigned char>(all[end]) & 0xC0) == 0x80)
      --end;
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.timestamp = SDL_GetTicks();
    all.copy(e.text.text, end - at, at);
    if (SDL_PushEvent(&e) < 0) {
      tolm::LogError("Clipboard: the pasted text could not be typed: {}", SDL_GetError());
      return;
    }
    at = end;
  }
}
#endif

namespace tolm {

namespace {
Clipboard* installed = nullptr;
}  // namespace

#ifdef __EMSCRIPTEN__
std::string SystemClipboard::Text() const {
  char* text = tolm_clip_text();
  std::string out = text ? text : "";
  free(text);
  return out;
}

bool SystemClipboard::SetText(std::string_view text) {
  const std::string copy(text);
  return tolm_clip_copy(copy.c_str()) != 0;
}

bool SystemClipboard::AnswersLater() const { return true; }
#else
std::string SystemClipboard::Text() const {
  if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_HasClipboardText()) return {};
  char* text = SDL_GetClipboardText();
  std::string out = text ? text : "";
  SDL_free(text);
  return out;
}

bool SystemClipboard::SetText(std::string_view text) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
  const std::string copy(text);
  if (SDL_SetClipboardText(copy.c_str()) == 0) return true;
  LogError("Clipboard: the text could not be copied: {}", SDL_GetError());
  return false;
}

bool SystemClipboard::AnswersLater() const { return false; }
#endif

Clipboard& LocalClipboard() {
  static SystemClipboard system;
  return installed ? *installed : system;
}

void InstallClipboard(Clipboard* clipboard) {
  installed = clipboard;
}

}  // namespace tolm

#include "platform/app/Clipboard.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace tolm {

namespace {
Clipboard* installed = nullptr;
}  // namespace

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

Clipboard& LocalClipboard() {
  static SystemClipboard system;
  return installed ? *installed : system;
}

void InstallClipboard(Clipboard* clipboard) {
  installed = clipboard;
}

}  // namespace tolm

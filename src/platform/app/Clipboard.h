#pragma once
// The device's clipboard, for texts a player moves in and out of the game (the save code). The
// game reads it only through LocalClipboard(); tests install their own.
#include <string>
#include <string_view>

namespace tolm {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // The clipboard's text; empty when there is none or no clipboard can be reached.
  virtual std::string Text() const = 0;
  // Puts `text` on the clipboard; false when it could not.
  virtual bool SetText(std::string_view text) = 0;
  // True where reading takes a moment and the text arrives later by itself (typed into the
  // focused text field), so that an empty Text() does not mean an empty clipboard.
  virtual bool AnswersLater() const { return false; }
};

// SDL's clipboard: the system's while a window runs (a clipboard of its own on platforms SDL has
// none for); nothing without SDL's video. In a browser, the browser's clipboard through the page
// (web/tolmking-pre.js): reading it takes a moment (and the player's leave), so Text() is empty
// there while the page asks the browser and opens its paste box; what arrives is typed into the
// focused text field.
class SystemClipboard : public Clipboard {
 public:
  std::string Text() const override;
  bool SetText(std::string_view text) override;
  bool AnswersLater() const override;
};

// The clipboard the game uses: the system's, unless one was installed.
Clipboard& LocalClipboard();
// Installs `clipboard` (which must outlive its installation); nullptr goes back to the system's.
void InstallClipboard(Clipboard* clipboard);

}  // namespace tolm

#pragma once
// The game in a web browser: the browser calls DesktopApp::Tick once per animation frame
// (emscripten_set_main_loop), the page's visibility pauses and resumes it, and a quit ends the
// loop with a message from the page (web/tolmking-pre.js). Only in the web build.
#ifdef __EMSCRIPTEN__
#include <memory>

namespace tolm {

class DesktopApp;

// Hands the program to the browser's frame loop; never returns.
[[noreturn]] void RunInBrowser(std::unique_ptr<DesktopApp> app);

// Opens a link in a new tab that gets no handle on the game's page.
void OpenUrlInNewTab(const char* url);

}  // namespace tolm
#endif

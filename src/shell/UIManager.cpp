// Placeholder definitions; the owner replaces this file with the real code.
#include "shell/UIManager.h"

#include "platform/core/Scene.h"

namespace tolm {

UIManager::UIManager() {}  // NOT-BUILT-YET
void UIManager::Start() {}  // NOT-BUILT-YET
bool UIManager::isPopup() const { return false; }  // NOT-BUILT-YET
void UIManager::hadan_button(const std::string&) {}  // NOT-BUILT-YET
void UIManager::hadan_button_x() {}  // NOT-BUILT-YET
void UIManager::mission() {}  // NOT-BUILT-YET
void UIManager::x_mission() {}  // NOT-BUILT-YET
void UIManager::map() {}  // NOT-BUILT-YET
void UIManager::x_map() {}  // NOT-BUILT-YET
void UIManager::select_deep() {}  // NOT-BUILT-YET
void UIManager::x_select_deep() {}  // NOT-BUILT-YET
void UIManager::env() {}  // NOT-BUILT-YET
void UIManager::x_env() {}  // NOT-BUILT-YET
void UIManager::jaehwa_plus() {}  // NOT-BUILT-YET
void UIManager::x_jaehwa_plus() {}  // NOT-BUILT-YET
void UIManager::cupon() {}  // NOT-BUILT-YET
void UIManager::x_cupon() {}  // NOT-BUILT-YET
void UIManager::OpenGiftBox() {}  // NOT-BUILT-YET
void UIManager::item_show(bool) {}  // NOT-BUILT-YET
void UIManager::item_show_btn_orizin() {}  // NOT-BUILT-YET
bool UIManager::isItemBtnOpen() const { return false; }  // NOT-BUILT-YET
void UIManager::zoom_in() {}  // NOT-BUILT-YET
void UIManager::zoom_out() {}  // NOT-BUILT-YET
void UIManager::Alert(const std::string&) {}  // NOT-BUILT-YET
void UIManager::AlertSuccess(const std::string&) {}  // NOT-BUILT-YET
void UIManager::check_mission_isreward() {}  // NOT-BUILT-YET
void UIManager::check_upgrade_enable() {}  // NOT-BUILT-YET
void UIManager::ShowMessage(const char*, const std::string&) {}  // NOT-BUILT-YET
bool UIManager::OpenTopScreen(GameObject*) { return false; }  // NOT-BUILT-YET
void UIManager::CloseScreen(GameObject*) {}  // NOT-BUILT-YET

}  // namespace tolm

// Placeholder definitions; the owner replaces this file with the real code.
// The HUD manager's reward, coupon and ranking operations (free gems, coupons, leaderboards).
#include "shell/UIManager.h"

#include "platform/core/Scene.h"

namespace tolm {

void UIManager::Rank() {}  // NOT-BUILT-YET
void UIManager::x_Rank() {}  // NOT-BUILT-YET
void UIManager::FreeBosuk() {}  // NOT-BUILT-YET
void UIManager::FreeBosuk_x() {}  // NOT-BUILT-YET
void UIManager::FreeBosuk_ok() {}  // NOT-BUILT-YET
void UIManager::StartFreeBosukCount() {}  // NOT-BUILT-YET
void UIManager::free_bosuk_timer() {}  // NOT-BUILT-YET
void UIManager::GetFreeGem() {}  // NOT-BUILT-YET
void UIManager::Btn_Cupon() {}  // NOT-BUILT-YET
std::string UIManager::GetTodayCode() const { return {}; }  // NOT-BUILT-YET
std::string UIManager::GetChar(const std::string&) const { return {}; }  // NOT-BUILT-YET
void UIManager::Report() {}  // NOT-BUILT-YET

}  // namespace tolm

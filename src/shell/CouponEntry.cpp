/*
 * Prepares the coupon popup's text field at each showing and passes its submit event on to the UI
 * manager's Btn_Cupon.
 */
#include "shell/CouponEntry.h"

#include "platform/core/Scene.h"
#include "platform/ui/TextField.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"
#include "state/Tags.h"

namespace tolm {

void CouponEntry::Awake() {
  aUIManager = scene().FindComponentWithTag<UIManager>(tags::kUIManager);
  Answer("Erase", [this] {
    if (field) field->Erase();
  });
  if (field)
    field->submitted.Subscribe(*this, [this] {
      if (aUIManager) aUIManager->Btn_Cupon();
    });
}

void CouponEntry::OnEnable() {
  if (!field) return;
  // Chosen at each showing, so a changed display language takes effect here.
  field->placeholder = GameVar.nara == "Korean" ? "쿠폰 번호를 입력하세요" : "Enter a coupon";
  field->Clear();
}

}  // namespace tolm

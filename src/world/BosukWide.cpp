/*
 * Scales a HUD element up tick by tick on request. A request during a running widening is dropped,
 * so the growth neither restarts nor doubles in speed.
 */
#include "world/BosukWide.h"

#include "platform/core/GameObject.h"

namespace tolm {

void BosukWide::Awake() {
  rt = &transform();
  Answer("wide", [this] { wide(); });
}

void BosukWide::wide() {
  if (IsInvoking("wide_start")) return;
  InvokeRepeating(
      "wide_start", [this] { wide_start(); }, 0.01f, 0.01f);
}

void BosukWide::wide_start() {
  rt->localScale = {a, b, 1};
  a += 0.05f;
  b += 0.05f;
  if (a > 2) {
    CancelInvoke("wide_start");
    a = 1;
    b = 1;
  }
}

}  // namespace tolm

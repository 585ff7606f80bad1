#pragma once
// Marks the ending object; it has no data and no behaviour.
#include "platform/core/Component.h"

namespace tolm {

class Ending : public Component {};

}  // namespace tolm

#pragma once
// Removes a one-shot sound object once its sound has ended: checks every 0.5 s.
#include "platform/core/Component.h"

namespace tolm {

class AudioSource;

class SoundAutoDestruct : public Component {
 public:
  void OnEnable() override;  // takes the object's audio and starts the checks

 private:
  Routine CheckEnded();
  AudioSource* voice_ = nullptr;
};

}  // namespace tolm

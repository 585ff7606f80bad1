#include "world/SheepManager.h"

#include <array>

#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "state/GameVar.h"

namespace tolm {

namespace {

struct BoatKind {
  Vec3 block_line;
  int rods;
};
// Kinds 1-9: where the rope meets the boat (local to the picture) and how many rods it carries.
constexpr std::array<BoatKind, 9> kKinds = {{
    {{-6.5343f, 467.84f, 14}, 0},
    {{-6.5343f, 465.2686f, 14}, 0},
    {{-6.5343f, 492.51f, 14}, 0},
    {{-6.5343f, 488.07f, 14}, 0},
    {{-6.5343f, 480.82f, 14}, 0},
    {{-6.5343f, 526.41f, 14}, 1},
    {{5, 495.3f, 14}, 2},
    {{5, 548.44f, 14}, 2},
    {{5, 554.6f, 14}, 2},
}};

constexpr Vec3 kSingleRodBlock{-609.5f, 981.1f, 4};

void Show(GameObject* o) {
  if (o) o->SetActive(true);
}

}  // namespace

void SheepManager::Awake() {
  t = &transform();
  if (GameObject* img = gameObject().FindChild("img")) {
    sheep_sprite = img->GetComponent<Sprite>();
    if (GameObject* block = img->FindChild("block_line")) block_line_t = &block->transform();
  }
}

void SheepManager::Start() {
  SetSheep();
}

// The picture keeps its natural size under the scaled "img" node and sits on the water line (this
// node's origin) with its bottom quarter under water.
void SheepManager::FitPicture() {
  sheep_sprite->size = {};
  Vec2 natural = sheep_sprite->DrawnSize();
  Transform& img = sheep_sprite->transform();
  float scale = img.localScale.x != 0 ? img.localScale.x : 1.0f;
  sheep_sprite->size = natural * (1.0f / scale);
  img.localPosition.y = natural.y / 4;
}

void SheepManager::SetSheep() {
  uint64_t kind = GameVar.sheep_sort;
  if (sheep_sprite) {
    sheep_sprite->sprite = "sheep_" + std::to_string(kind);
    FitPicture();
  }
  if (kind >= 1 && kind <= kKinds.size()) {
    const BoatKind& k = kKinds[kind - 1];
    temp = k.block_line;
    // Rods are only ever shown: boat kinds only grow.
    if (k.rods >= 1) {
      Show(Rod_1);
      Show(jji_1);
      if (rod_1_block_t) Show(&rod_1_block_t->gameObject());
    }
    if (k.rods == 1 && rod_1_block_t) rod_1_block_t->localPosition = kSingleRodBlock;
    if (k.rods >= 2) {
      Show(Rod_2);
      Show(jji_2);
      if (rod_2_block_t) Show(&rod_2_block_t->gameObject());
    }
  }
  // Any other kind keeps the position applied last.
  if (block_line_t) block_line_t->localPosition = temp;
}

}  // namespace tolm

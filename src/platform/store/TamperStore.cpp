/*
 * Stores each value with two companion entries, a digest and the index of the key-list entry that
 * went into it, and returns the value only if the digest can be rebuilt from what is stored.
 * Writes draw an index from the generator and build the digest in Expected; reads take the stored
 * index and go through the same Expected, so both sides must turn a value into text identically.
 * Sign and Verifies do this for values held outside the store.
 */
#include "platform/store/TamperStore.h"

#include <md5.h>

#include <random>

#include "platform/store/PrefStore.h"

namespace tolm {
namespace {

constexpr std::string_view kCheckSuffix = "_encryption_check";
constexpr std::string_view kUsedKeySuffix = "_used_key";

std::string Companion(std::string_view key, std::string_view suffix) {
  std::string name;
  name.reserve(key.size() + suffix.size());
  name.append(key).append(suffix);
  return name;
}

uint64_t EntropySeed() {
  // Each draw gives 32 bits, so two are combined to fill the 64-bit seed.
  std::random_device device;
  return (static_cast<uint64_t>(device()) << 32) ^ device();
}

}  // namespace

TamperStore::TamperStore(PrefStore& store, TamperKeys keys, uint64_t seed)
    : store_(store), keys_(std::move(keys)), random_state_(seed) {}

TamperStore::TamperStore(PrefStore& store, TamperKeys keys)
    : TamperStore(store, std::move(keys), EntropySeed()) {}

std::string TamperStore::Digest(std::string_view bytes) {
  MD5_CTX context;
  MD5Init(&context);
  MD5Update(&context, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  uint8_t digest[MD5_DIGEST_LENGTH];
  MD5Final(digest, &context);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text(2 * MD5_DIGEST_LENGTH, '0');
  for (int i = 0; i < MD5_DIGEST_LENGTH; ++i) {
    // High half first: the byte 0xa7 becomes 'a' then '7'.
    text[2 * i] = kHex[digest[i] >> 4];
    text[2 * i + 1] = kHex[digest[i] & 0x0f];
  }
  return text;
}

// splitmix64: small, and the same sequence on every standard library.
int TamperStore::NextIndex() {
  uint64_t z = (random_state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  z ^= z >> 31;
  // The remainder is taken on the unsigned value, so with five entries the index is 0..4 and never
  // negative.
  return static_cast<int>(z % keys_.key_list.size());
}

// For the integer 42 the hashed text is "int_", the private key, "_", the chosen entry and "_42".
// The index is not checked here; callers pass one from NextIndex or test its range first.
std::string TamperStore::Expected(std::string_view type, int index, std::string_view value) const {
  std::string text;
  text.reserve(type.size() + keys_.private_key.size() + 8 + value.size() + 3);
  text.append(type).append("_").append(keys_.private_key).append("_");
  text.append(keys_.key_list[static_cast<size_t>(index)]).append("_").append(value);
  return Digest(text);
}

bool TamperStore::WriteCheck(std::string_view key, std::string_view type, std::string_view value) {
  const int index = NextIndex();
  return store_.SetString(Companion(key, kCheckSuffix), Expected(type, index, value)) &&
         store_.SetInt(Companion(key, kUsedKeySuffix), index);
}

bool TamperStore::Holds(std::string_view key, std::string_view type, std::string_view value) const {
  const std::string used_key = Companion(key, kUsedKeySuffix);
  const std::optional<int32_t> stored = store_.FindInt(used_key);
  // An absent index falls through to 0 below, while one present under another type is refused.
  if (!stored && store_.HasKey(used_key)) return false;
  const int index = stored.value_or(0);
  if (index < 0 || index >= static_cast<int>(keys_.key_list.size())) return false;
  const std::optional<std::string> check = store_.FindString(Companion(key, kCheckSuffix));
  return check && *check == Expected(type, index, value);
}

bool TamperStore::SetInt(std::string_view key, int32_t value) {
  PrefStore::Batch batch(store_);
  const std::string text = std::to_string(value);
  const bool written = store_.SetInt(key, value) && WriteCheck(key, "int", text);
  // Commit stands first so that it runs even when a write failed; the result is true only if both
  // succeeded.
  return batch.Commit() && written;
}

bool TamperStore::SetString(std::string_view key, std::string_view value) {
  PrefStore::Batch batch(store_);
  const bool written = store_.SetString(key, value) && WriteCheck(key, "string", value);
  return batch.Commit() && written;
}

int32_t TamperStore::GetInt(std::string_view key, int32_t fallback) const {
  std::optional<int32_t> value = store_.FindInt(key);
  if (!value) {
    if (store_.HasKey(key)) return fallback;  // a text (or other type) where an integer belongs
    // An absent value is checked as the text "0". If the value 7 is removed but its check remains,
    // the digests differ and the fallback is returned.
    value = 0;
  }
  return Holds(key, "int", std::to_string(*value)) ? *value : fallback;
}

std::string TamperStore::GetString(std::string_view key, std::string_view fallback) const {
  std::optional<std::string> value = store_.FindString(key);
  if (!value) {
    if (store_.HasKey(key)) return std::string(fallback);
    value.emplace();
  }
  return Holds(key, "string", *value) ? std::move(*value) : std::string(fallback);
}

// Stores nothing but advances the generator. The index has to travel with the digest, because
// Verifies rebuilds the digest from it.
TamperStore::Check TamperStore::Sign(Kind kind, std::string_view value) {
  const int index = NextIndex();
  return {Expected(kind == Kind::Int ? "int" : "string", index, value), index};
}

bool TamperStore::Verifies(Kind kind, std::string_view value, const Check& check) const {
  if (check.index < 0 || check.index >= static_cast<int>(keys_.key_list.size())) return false;
  return check.digest == Expected(kind == Kind::Int ? "int" : "string", check.index, value);
}

bool TamperStore::Holds(std::string_view key, Kind kind) const {
  // Stricter than GetInt and GetString, which let an absent value stand as 0 or empty.
  if (!store_.HasKey(key)) return false;
  if (kind == Kind::Int) {
    const std::optional<int32_t> value = store_.FindInt(key);
    return value && Holds(key, "int", std::to_string(*value));
  }
  const std::optional<std::string> value = store_.FindString(key);
  return value && Holds(key, "string", *value);
}

TamperStore TamperStore::Over(PrefStore& other) const {
  // The generator state is only read here, so this object's own sequence does not move.
  return TamperStore(other, keys_, random_state_ ^ 0x5bd1e995u);
}

}  // namespace tolm

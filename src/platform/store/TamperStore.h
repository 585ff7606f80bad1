#pragma once
// The tamper-evident layer over the preference store. Next to every value K it keeps
// K + "_encryption_check", the MD5 of type + "_" + private key + "_" + one entry of the key list
// + "_" + the value as text (32 lowercase hex digits), and K + "_used_key", the entry's index
// 0..4. A value is read back only when its check holds.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tolm {

class PrefStore;

struct TamperKeys {
  std::string private_key;              // 21 letters or digits, the same in every build
  std::array<std::string, 5> key_list;  // five texts of 8 characters, the same in every build
};

class TamperStore {
 public:
  // Works on `store`, which must outlive it. `seed` drives the choice of key-list entries.
  TamperStore(PrefStore& store, TamperKeys keys, uint64_t seed);
  // As above, seeded from the system's entropy.
  TamperStore(PrefStore& store, TamperKeys keys);

  // The plain store underneath, for the keys that carry no check.
  PrefStore& Plain() { return store_; }

  // Stores the value and a fresh check (a new random entry); the three writes commit together,
  // on their own outside a batch. False when they could not be written.
  bool SetInt(std::string_view key, int32_t value);
  bool SetString(std::string_view key, std::string_view value);

  // The stored value when its check holds, else `fallback`. An absent value reads as 0 or empty
  // (and must still pass the check); a value of the other type, a missing or malformed check or
  // an index outside 0..4 is rejected.
  int32_t GetInt(std::string_view key, int32_t fallback) const;
  std::string GetString(std::string_view key, std::string_view fallback) const;

  // MD5 (RFC 1321) of the bytes, as 32 lowercase hex digits.
  static std::string Digest(std::string_view bytes);

  // ---- checks apart from a stored value (a save carried elsewhere, a backup being judged) ----
  enum class Kind { Int, String };  // the "int" and "string" of the check
  struct Check {
    std::string digest;  // 32 lowercase hex digits
    int32_t index = 0;   // the key-list entry it was made with, 0..4
  };
  // A fresh check (a new random entry) for a value written as text (decimal for an integer).
  Check Sign(Kind kind, std::string_view value);
  // Whether `check` is the check of this value under these keys.
  bool Verifies(Kind kind, std::string_view value, const Check& check) const;
  // Whether the stored value of `key` is of this kind and its check holds, so that a read gives
  // the value and not the fallback. An absent key fails (it has no check).
  bool Holds(std::string_view key, Kind kind) const;
  // The same keys over another store (a backup), with its own generator.
  TamperStore Over(PrefStore& other) const;

 private:
  std::string Expected(std::string_view type, int index, std::string_view value) const;
  bool WriteCheck(std::string_view key, std::string_view type, std::string_view value);
  bool Holds(std::string_view key, std::string_view type, std::string_view value) const;
  int NextIndex();

  PrefStore& store_;
  TamperKeys keys_;
  uint64_t random_state_;
};

}  // namespace tolm

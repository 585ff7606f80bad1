#pragma once
// OGG Vorbis decoding (stb_vorbis), kept out of every other file: the decoder defines one-letter
// macros.
#include <cstdint>
#include <string>
#include <vector>

namespace tolm {

struct DecodedSound {
  std::vector<int16_t> samples;  // interleaved frames
  int channels = 0;
  int frequency = 0;
};

// Decodes a whole OGG Vorbis file held in memory. False, with `error` set, when the bytes are not
// a Vorbis stream.
bool DecodeVorbis(const std::vector<uint8_t>& bytes, DecodedSound& out, std::string& error);

}  // namespace tolm

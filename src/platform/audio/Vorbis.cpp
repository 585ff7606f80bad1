#include "platform/audio/Vorbis.h"

#include <climits>
#include <cstdlib>

// Debian ships stb_vorbis as one file holding the decoder itself; this is the one place that
// compiles it. It comes last because it defines macros such as L, C and R.
#include <stb_vorbis.h>

namespace tolm {

bool DecodeVorbis(const std::vector<uint8_t>& bytes, DecodedSound& out, std::string& error) {
  out = {};
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
    error = bytes.empty() ? "the file is empty" : "the file is too large";
    return false;
  }
  int channels = 0, frequency = 0;
  short* samples = nullptr;
  const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()),
                                              &channels, &frequency, &samples);
  if (frames < 0 || !samples || channels <= 0 || frequency <= 0) {
    std::free(samples);
    error = "not an OGG Vorbis file";
    return false;
  }
  out.channels = channels;
  out.frequency = frequency;
  out.samples.assign(samples,
                     samples + static_cast<size_t>(frames) * static_cast<size_t>(channels));
  std::free(samples);
  return true;
}

}  // namespace tolm

/*
 * Opens at the end to learn the size, then rewinds for one read; a short read discards everything.
 */
#include "platform/render/FileBytes.h"

#include <fstream>

namespace tolm {

std::string ReadFileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return {};
  std::streamoff size = in.tellg();
  if (size <= 0) return {};
  std::string bytes(static_cast<size_t>(size), '\0');
  in.seekg(0);
  if (!in.read(bytes.data(), size)) return {};
  return bytes;
}

}  // namespace tolm

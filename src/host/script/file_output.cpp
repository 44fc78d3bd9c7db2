/*
 * Writes a byte vector to a file in binary mode, replacing what it held.
 */
#include "host/script/file_output.h"

#include <cstdio>

namespace script {

bool WriteWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // Buffered bytes may fail only here, so the close counts too.
  const bool closed = std::fclose(file) == 0;
  return written && closed;
}

}  // namespace script

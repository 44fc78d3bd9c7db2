#include "host/common/current_directory.h"

#include <fstream>

namespace pastorion::host {

std::optional<std::vector<std::uint8_t>> ReadCurrentDirectoryFile(const std::string& name,
                                                                  std::size_t max_bytes) {
  std::ifstream file(name, std::ios::binary);
  if (!file) return std::nullopt;
  std::vector<std::uint8_t> bytes(max_bytes + 1);
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (file.bad()) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  return bytes;
}

}  // namespace pastorion::host

// Files of the current directory, for the graphics library's driver files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pastorion::host {

// The file's bytes, at most max_bytes + 1 of them; nothing when it cannot be
// read.
std::optional<std::vector<std::uint8_t>> ReadCurrentDirectoryFile(const std::string& name,
                                                                  std::size_t max_bytes);

}  // namespace pastorion::host

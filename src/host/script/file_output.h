// Writing a file whole, for the pictures and sounds that tools and tests ask for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace script {

// False when the file cannot be written, in part or at all.
bool WriteWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace script

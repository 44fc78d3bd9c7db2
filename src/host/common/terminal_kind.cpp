#include "host/common/terminal_kind.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace pastorion::host {
namespace {

// The legacy and the 32-bit-number formats of a compiled entry.
constexpr int kMagic16 = 0432;
constexpr int kMagic32 = 01036;
constexpr std::size_t kHeaderBytes = 12;
// cursor_address is string capability 10 in the terminfo order.
constexpr std::size_t kCursorAddress = 10;
// The capability comes well before this in any entry.
constexpr std::streamsize kEnoughBytes = 4096;
constexpr std::string_view kSystemFolders[] = {"/etc/terminfo", "/lib/terminfo",
                                               "/usr/share/terminfo"};

int Short(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8;
}

std::optional<std::string> ReadEntry(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string bytes(kEnoughBytes, '\0');
  file.read(bytes.data(), kEnoughBytes);
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  return bytes;
}

void AddFolders(const char* list, std::vector<std::string>& folders) {
  std::string_view rest = list;
  while (true) {
    const std::size_t colon = rest.find(':');
    const std::string_view folder = rest.substr(0, colon);
    // An empty entry stands for the system's folders.
    if (folder.empty()) {
      folders.insert(folders.end(), std::begin(kSystemFolders), std::end(kSystemFolders));
    } else {
      folders.emplace_back(folder);
    }
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
}

}  // namespace

std::optional<bool> EntryCanPlaceCursor(std::string_view entry) {
  if (entry.size() < kHeaderBytes) return std::nullopt;
  const int magic = Short(entry, 0);
  if (magic != kMagic16 && magic != kMagic32) return std::nullopt;
  const std::size_t number_bytes = magic == kMagic16 ? 2 : 4;
  const auto names = static_cast<std::size_t>(Short(entry, 2));
  const auto booleans = static_cast<std::size_t>(Short(entry, 4));
  const auto numbers = static_cast<std::size_t>(Short(entry, 6));
  const auto strings = static_cast<std::size_t>(Short(entry, 8));
  std::size_t at = kHeaderBytes + names + booleans;
  at += at % 2;  // numbers start on an even byte
  at += numbers * number_bytes;
  if (strings <= kCursorAddress) return false;
  at += kCursorAddress * 2;
  if (at + 2 > entry.size()) return std::nullopt;
  // An offset of -1 is an absent capability, -2 a cancelled one.
  return static_cast<std::int16_t>(Short(entry, at)) >= 0;
}

bool TerminalTypeTakesAnsi(std::string_view term,
                           const std::vector<std::string>& terminfo_folders) {
  // Without a type nothing says that escape sequences will be understood, and
  // plain text reads on any terminal; the common tools' "auto" colour treats
  // an unset or empty TERM as "dumb" too.
  if (term.empty() || term == "dumb") return false;
  if (term.find('/') == std::string_view::npos) {
    const std::string name(term);
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x",
                  static_cast<unsigned>(static_cast<std::uint8_t>(term[0])));
    for (const std::string& folder : terminfo_folders) {
      // Entries sit under their first letter, or its code in hexadecimal.
      for (const std::string& sub : {std::string(1, term[0]), std::string(hex)}) {
        const auto entry = ReadEntry(folder + "/" + sub + "/" + name);
        if (!entry) continue;
        if (const auto can_place = EntryCanPlaceCursor(*entry)) return *can_place;
      }
    }
  }
  // A type without a readable entry says nothing against it, and nearly every
  // terminal in use takes these sequences.
  return true;
}

std::vector<std::string> TerminfoFolders() {
  std::vector<std::string> folders;
  if (const char* terminfo = std::getenv("TERMINFO"); terminfo != nullptr && *terminfo != '\0') {
    folders.emplace_back(terminfo);
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    folders.push_back(std::string(home) + "/.terminfo");
  }
  if (const char* dirs = std::getenv("TERMINFO_DIRS"); dirs != nullptr && *dirs != '\0') {
    AddFolders(dirs, folders);
  } else {
    AddFolders("", folders);
  }
  return folders;
}

bool StandardOutputTakesAnsi() {
  if (isatty(STDOUT_FILENO) != 1) return false;
  const char* term = std::getenv("TERM");
  return TerminalTypeTakesAnsi(term != nullptr ? term : "", TerminfoFolders());
}

}  // namespace pastorion::host

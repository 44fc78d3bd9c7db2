// Whether standard output is a terminal that takes the mirror's ANSI
// sequences: one that can place its cursor. Told from TERM and the type's
// compiled terminfo entry, read directly: the one capability asked about is
// not worth a terminal library.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pastorion::host {

// Whether a compiled terminfo entry has cursor addressing ("cup"); nothing
// when the bytes are not such an entry.
std::optional<bool> EntryCanPlaceCursor(std::string_view entry);

// Whether a terminal of type `term` takes ANSI sequences, with its terminfo
// entry looked for in `terminfo_folders`, in order.
bool TerminalTypeTakesAnsi(std::string_view term, const std::vector<std::string>& terminfo_folders);

// The folders terminfo entries are looked for in, as the terminal library
// looks: TERMINFO, ~/.terminfo, TERMINFO_DIRS, then the system's own.
std::vector<std::string> TerminfoFolders();

// Standard output is a terminal, and one that takes ANSI sequences.
bool StandardOutputTakesAnsi();

}  // namespace pastorion::host

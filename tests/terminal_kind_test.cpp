/*
 * Checks how a terminal type is judged able or unable to take ANSI sequences. EntryCanPlaceCursor
 * reads one compiled terminfo entry, TerminalTypeTakesAnsi looks a type up in a list of folders,
 * and TerminfoFolders builds such a list from the environment. Entry builds the bytes of an entry
 * for the first two, and the TerminalType fixture files them in temporary folders. The last test
 * changes the environment of the whole process.
 */
#include "host/common/terminal_kind.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "case_names.h"

namespace pastorion::host {
namespace {

constexpr int kAbsent = -1;
constexpr int kCancelled = -2;

// A compiled terminfo entry: its names, a few booleans and numbers, and the
// given string offsets (cursor addressing is the eleventh).
std::string Entry(std::vector<int> string_offsets, bool wide_numbers = false,
                  std::string names = "test|an entry for tests") {
  std::string entry;
  // Low byte first, as terminfo stores its numbers. Negative values come out in two's complement:
  // kAbsent as FF FF, kCancelled as FE FF.
  auto put_short = [&](int value) {
    entry += static_cast<char>(value & 0xFF);
    entry += static_cast<char>((value >> 8) & 0xFF);
  };
  // The terminating zero belongs to the names section, so it must be added before the size is
  // written to the header.
  names += '\0';
  const std::string booleans = "\1\0\1";
  const int numbers[] = {80, 24};
  // The first short is the format's magic number, in octal as the leading zeros say; it tells a
  // reader whether numbers take two or four bytes. The sizes that follow must stay in this order.
  put_short(wide_numbers ? 01036 : 0432);
  put_short(static_cast<int>(names.size()));
  put_short(static_cast<int>(booleans.size()));
  put_short(2);
  put_short(static_cast<int>(string_offsets.size()));
  put_short(8);
  entry += names;
  entry += booleans;
  // Numbers start at an even offset. The default names take 24 bytes with their zero and "te|odd"
  // takes 7, so just one of those two entries gets this byte.
  if (entry.size() % 2 != 0) entry += '\0';
  for (const int number : numbers) {
    put_short(number);
    // The wide format's numbers are 32-bit; read as 16-bit they would shift
    // the string offsets by one place each.
    if (wide_numbers) put_short(0);
  }
  for (const int offset : string_offsets) put_short(offset);
  // The string table must be exactly the 8 bytes announced in the header.
  entry += std::string("\x1b[%i%p1%d;%p2%dH", 16).substr(0, 8);
  return entry;
}

// Index 10 is the eleventh string. The other eleven stay absent, so an answer of true can come
// from that place alone.
std::vector<int> WithCursorAddress(int offset) {
  std::vector<int> offsets(12, kAbsent);
  offsets[10] = offset;
  return offsets;
}

// can_place has three outcomes: true, false for a readable entry without cursor addressing, and
// nullopt for bytes that are no complete entry.
struct EntryCase {
  const char* name;
  std::string entry;
  std::optional<bool> can_place;
};
std::string CaseName(const EntryCase& c) { return case_names::FromWords(c.name); }
// gtest prints a failing parameter through this; without it the message would show raw bytes.
std::ostream& operator<<(std::ostream& out, const EntryCase& c) { return out << c.name; }

class CompiledEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(CompiledEntry, TellsWhetherTheCursorCanBePlaced) {
  EXPECT_EQ(EntryCanPlaceCursor(GetParam().entry), GetParam().can_place);
}

// An offset of 0 is a valid place in the string table and counts as present. A list of only three
// strings is still a sound entry and gives false, whereas forty bytes end before the string
// offsets begin, which gives nullopt.
INSTANTIATE_TEST_SUITE_P(
    Entries, CompiledEntry,
    ::testing::Values(EntryCase{"with cursor addressing", Entry(WithCursorAddress(0)), true},
                      EntryCase{"without", Entry(WithCursorAddress(kAbsent)), false},
                      EntryCase{"cancelled", Entry(WithCursorAddress(kCancelled)), false},
                      EntryCase{"fewer strings than that", Entry({0, 2, kAbsent}), false},
                      EntryCase{"wide numbers with",
                                [] {
                                  // Two wide numbers carry four extra bytes, so a reader that took
                                  // them as 16-bit would find index 8 in place of 10. That one is
                                  // absent, and the answer would wrongly be false.
                                  std::vector<int> offsets = WithCursorAddress(0);
                                  offsets[9] = kAbsent;  // where 16-bit numbers would put it
                                  return Entry(offsets, true);
                                }(),
                                true},
                      EntryCase{"no padding before the numbers",
                                Entry(WithCursorAddress(0), false, "te|odd"), true},
                      EntryCase{"not an entry", "#!/bin/sh\necho no terminfo here\n", std::nullopt},
                      EntryCase{"cut short", Entry(WithCursorAddress(0)).substr(0, 40),
                                std::nullopt},
                      EntryCase{"empty", "", std::nullopt}),
    case_names::ByCaseName());

TEST(CompiledEntry, ReadsTheSystemsOwnEntries) {
  for (const auto& [path, can_place] :
       {std::pair{"/lib/terminfo/d/dumb", false}, std::pair{"/lib/terminfo/x/xterm", true},
        std::pair{"/lib/terminfo/v/vt100", true}}) {
    std::ifstream file(path, std::ios::binary);
    // Systems differ in what they install, so a missing file is passed over.
    if (!file) continue;
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string entry((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    EXPECT_EQ(EntryCanPlaceCursor(entry), can_place) << path;
  }
}

// Two terminfo folders of the test's own.
class TerminalType : public ::testing::Test {
 protected:
  TerminalType() {
    // mkdtemp writes the final name over the X's, so the pattern has to be a writable array.
    char pattern[] = "/tmp/pastorion-terminfo-XXXXXX";
    root_ = mkdtemp(pattern);
    // The order is the search order. Neither folder exists until Put files something in it.
    folders_ = {(root_ / "first").string(), (root_ / "second").string()};
  }
  ~TerminalType() override { std::filesystem::remove_all(root_); }

  void Put(int folder, const std::string& sub, const std::string& name, const std::string& entry) {
    const auto dir = std::filesystem::path(folders_[static_cast<std::size_t>(folder)]) / sub;
    std::filesystem::create_directories(dir);
    std::ofstream(dir / name, std::ios::binary) << entry;
  }

  std::filesystem::path root_;
  std::vector<std::string> folders_;
};

TEST_F(TerminalType, TakesAnsiUnlessItsEntryCannotPlaceTheCursor) {
  const std::string glass = Entry(WithCursorAddress(kAbsent));
  const std::string screen = Entry(WithCursorAddress(0));
  Put(0, "g", "glass", glass);
  Put(0, "s", "screen", screen);
  Put(0, "74", "teletype", glass);  // under the letter's code, as some systems file them
  Put(0, "f", "first-wins", glass);
  Put(1, "f", "first-wins", screen);
  Put(1, "s", "second-only", glass);
  Put(0, "b", "broken", "not an entry");
  Put(1, "b", "broken", glass);
  Put(0, "d", "dumb", screen);
  struct Case {
    const char* term;
    bool ansi;
  };
  // "first-wins" is settled by the first folder although the second says otherwise. "broken" must
  // go on to the second folder: stopping at the unreadable entry would make it unknown, and
  // unknown types count as ANSI. "dumb" is refused in spite of an entry that can place the cursor,
  // and a name with slashes is treated as unknown.
  for (const Case c : {Case{"screen", true}, Case{"glass", false}, Case{"teletype", false},
                       Case{"first-wins", false}, Case{"second-only", false}, Case{"broken", false},
                       Case{"no-such-type", true}, Case{"dumb", false}, Case{"", false},
                       Case{"../g/glass", true}}) {
    EXPECT_EQ(TerminalTypeTakesAnsi(c.term, folders_), c.ansi) << "TERM=" << c.term;
  }
}

TEST(TerminfoFolders, FollowTheVariablesThenTheSystem) {
  const char* home = std::getenv("HOME");
  // Copied at once, because setenv below may invalidate the pointer from getenv.
  const std::string saved_home = home != nullptr ? home : "";
  setenv("TERMINFO", "/own", 1);
  setenv("HOME", "/home/minister", 1);
  // The empty item between the two colons stands for the system's own folders, so they appear
  // between /a and /b.
  setenv("TERMINFO_DIRS", "/a::/b", 1);
  EXPECT_EQ(TerminfoFolders(),
            (std::vector<std::string>{"/own", "/home/minister/.terminfo", "/a", "/etc/terminfo",
                                      "/lib/terminfo", "/usr/share/terminfo", "/b"}));
  unsetenv("TERMINFO");
  unsetenv("TERMINFO_DIRS");
  EXPECT_EQ(TerminfoFolders(),
            (std::vector<std::string>{"/home/minister/.terminfo", "/etc/terminfo", "/lib/terminfo",
                                      "/usr/share/terminfo"}));
  setenv("HOME", saved_home.c_str(), 1);
}

}  // namespace
}  // namespace pastorion::host

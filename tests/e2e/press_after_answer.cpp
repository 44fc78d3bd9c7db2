// A second press after a click on an answer, at chosen offsets: the X
// server itself times the presses (XTest's delays) and stamps them (XInput
// 2's raw events), and the screen shows when the program began waiting on
// the next statement (its text drawn anew, with the arrow, as the wait
// begins). A press made after that must be taken, one released before it
// must not; near the moment itself, where the screen cannot tell, either is
// right. Whether it was taken shows after a last small move of the pointer:
// its arrow comes on the next statement, or on the one after.
//
//   press_after_answer SCREEN_FILE X Y
//
// SCREEN_FILE is the virtual display's screen (Xvfb -fbdir), X Y where the
// program's page stands on it. The program waits on a statement, its pointer
// anywhere. Prints one line a case and exits 1 when any case went wrong.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// The monotonic clock, in microseconds.
std::int64_t Now_us() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000;
}

void Sleep_us(std::int64_t us) {
  const timespec pause{static_cast<time_t>(us / 1'000'000),
                       static_cast<long>(us % 1'000'000) * 1000};
  nanosleep(&pause, nullptr);
}

// The virtual display's screen, an XWD file the server draws into.
class ScreenFile {
 public:
  explicit ScreenFile(const char* path) {
    const int fd = open(path, O_RDONLY);
    struct stat info {};
    if (fd < 0 || fstat(fd, &info) != 0) return;
    void* mapped =
        mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_SHARED, fd, 0);
    close(fd);
    if (mapped == MAP_FAILED) return;
    bytes_ = static_cast<const std::uint8_t*>(mapped);
    pixels_at_ = Word(0) + Word(76) * 12;
    line_bytes_ = Word(48);
  }
  bool ok() const { return bytes_ != nullptr; }
  // 0xRRGGBB of a screen pixel.
  std::uint32_t Pixel(int x, int y) const {
    const std::uint8_t* p = bytes_ + pixels_at_ + static_cast<std::size_t>(y) * line_bytes_ +
                            static_cast<std::size_t>(x) * 4;
    return static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[0];
  }

 private:
  std::uint32_t Word(std::size_t at) const {
    return static_cast<std::uint32_t>(bytes_[at]) << 24 | bytes_[at + 1] << 16 |
           bytes_[at + 2] << 8 | bytes_[at + 3];
  }

  const std::uint8_t* bytes_ = nullptr;
  std::size_t pixels_at_ = 0;
  std::size_t line_bytes_ = 0;
};

struct Point {
  int x;
  int y;
};

// The page's place on the screen and what the cases look at on it.
struct Page {
  const ScreenFile& screen;
  int x0;
  int y0;

  // The program's own arrow at a page position: a black tip over a white body.
  bool ArrowAt(Point at) const {
    return screen.Pixel(x0 + at.x, y0 + at.y) == 0 &&
           screen.Pixel(x0 + at.x + 1, y0 + at.y + 3) == 0xFFFFFF;
  }
  // Panel rows 5 and 6, where the statement is written.
  std::uint64_t Statement() const {
    std::uint64_t hash = 14695981039346656037u;
    for (int y = 120; y <= 155; ++y) {
      for (int x = 70; x <= 570; ++x) {
        hash = (hash ^ screen.Pixel(x0 + x, y0 + y)) * 1099511628211u;
      }
    }
    return hash;
  }
  // The statement once the server has finished writing it: the same twice.
  std::uint64_t SettledStatement() const {
    std::uint64_t before = Statement();
    for (;;) {
      Sleep_us(500);
      const std::uint64_t now = Statement();
      if (now == before) return now;
      before = now;
    }
  }
};

// "Not so true", where a person clicks it, and a little to its right.
constexpr Point kBar{324, 260};
constexpr Point kBeside{332, 260};

// The X server's clock (milliseconds) against the monotonic one, found by
// changing a property of a window of our own and reading the server's time
// of it: the quickest of a few tries.
class ServerClock {
 public:
  explicit ServerClock(Display* display) {
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(display, window, PropertyChangeMask);
    const Atom atom = XInternAtom(display, "PRESS_AFTER_ANSWER", False);
    std::int64_t best_width = -1;
    for (int i = 0; i < 20; ++i) {
      const std::int64_t before = Now_us();
      XChangeProperty(display, window, atom, XA_STRING, 8, PropModeAppend, nullptr, 0);
      XEvent event;
      XWindowEvent(display, window, PropertyChangeMask, &event);
      const std::int64_t after = Now_us();
      if (best_width < 0 || after - before < best_width) {
        best_width = after - before;
        // The server's millisecond began up to 1 ms before it stamped.
        offset_us_ =
            static_cast<std::int64_t>(event.xproperty.time) * 1000 + 500 - (before + after) / 2;
      }
    }
    XDestroyWindow(display, window);
  }
  // The server's time, in microseconds, of a monotonic reading.
  std::int64_t ServerTime_us(std::int64_t monotonic_us) const { return monotonic_us + offset_us_; }

 private:
  std::int64_t offset_us_ = 0;
};

// The server's raw input events, with its times of them.
struct RawEvent {
  int type;  // XI_RawButtonPress, ...
  int detail;
  std::int64_t time_us;
};

class RawEvents {
 public:
  explicit RawEvents(Display* display) : display_(display) {
    int event = 0, error = 0;
    // From 2.1 on, raw events come while a press holds the pointer grabbed.
    int major = 2, minor = 2;
    ok_ = XQueryExtension(display, "XInputExtension", &opcode_, &event, &error) &&
          XIQueryVersion(display, &major, &minor) == Success;
    if (!ok_) return;
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XIEventMask mask{XIAllMasterDevices, sizeof bits, bits};
    XISetMask(bits, XI_RawButtonPress);
    XISetMask(bits, XI_RawButtonRelease);
    XISetMask(bits, XI_RawKeyPress);
    XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
    XSync(display, False);
  }
  bool ok() const { return ok_; }
  // Every raw event the server has sent since the last call.
  std::vector<RawEvent> Take() {
    std::vector<RawEvent> taken;
    XSync(display_, False);
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      XGenericEventCookie& cookie = event.xcookie;
      if (cookie.type != GenericEvent || cookie.extension != opcode_) continue;
      if (XGetEventData(display_, &cookie) == 0) continue;
      const auto* raw = static_cast<const XIRawEvent*>(cookie.data);
      taken.push_back({cookie.evtype, raw->detail, static_cast<std::int64_t>(raw->time) * 1000});
      XFreeEventData(display_, &cookie);
    }
    return taken;
  }

 private:
  Display* display_;
  int opcode_ = 0;
  bool ok_ = false;
};

enum class Press { kClick, kTenMillisecondClick, kReturn, kSpace };

struct Case {
  Press press;
  int offset_ms;  // from the first click to the second press
};

const char* Name(Press press) {
  switch (press) {
    case Press::kClick:
      return "click";
    case Press::kTenMillisecondClick:
      return "10 ms click";
    case Press::kReturn:
      return "Return";
    case Press::kSpace:
      return "space";
  }
  return "";
}

// What one case saw: the server's times, in microseconds.
struct Seen {
  std::int64_t statement_before = 0;  // the last look that found the old statement
  std::int64_t statement_after = 0;   // the first that found the next
  std::int64_t second_down = 0;
  std::int64_t second_ends = 0;  // its release (a key's click is at its press)
  bool taken = false;
};

// Waits for a condition, looking every half millisecond; false after `limit_us`.
template <typename Condition>
bool Until(Condition condition, std::int64_t limit_us = 20'000'000) {
  const std::int64_t deadline = Now_us() + limit_us;
  while (!condition()) {
    if (Now_us() > deadline) return false;
    Sleep_us(500);
  }
  return true;
}

class Hand {
 public:
  Hand(Display* display, const Page& page) : display_(display), page_(page) {}

  void MoveTo(Point at, unsigned long delay_ms = 0) {
    XTestFakeMotionEvent(display_, -1, page_.x0 + at.x, page_.y0 + at.y, delay_ms);
  }
  void Button(bool down, unsigned long delay_ms) {
    XTestFakeButtonEvent(display_, 1, down ? True : False, delay_ms);
  }
  void Key(KeySym key, bool down, unsigned long delay_ms) {
    XTestFakeKeyEvent(display_, CodeOf(key), down ? True : False, delay_ms);
  }
  int CodeOf(KeySym key) { return XKeysymToKeycode(display_, key); }
  void Send() { XFlush(display_); }

 private:
  Display* display_;
  const Page& page_;
};

// One case: the click on the answer, the second press `offset_ms` after it,
// and the last small move 30 ms after that; nothing when the screen did not
// come as it should.
std::optional<Seen> Run(const Case& c, const Page& page, Hand& hand, RawEvents& raw,
                        const ServerClock& clock, std::string& why_not) {
  hand.MoveTo(kBar);
  hand.Send();
  if (!Until([&] { return page.ArrowAt(kBar); })) {
    why_not = "the statement did not wait with the arrow on the bar";
    return std::nullopt;
  }
  const std::uint64_t first = page.SettledStatement();
  raw.Take();
  hand.Button(true, 0);
  hand.Button(false, 0);
  const auto delay = static_cast<unsigned long>(c.offset_ms);
  KeySym key = 0;
  switch (c.press) {
    case Press::kClick:
      hand.Button(true, delay);
      hand.Button(false, 0);
      break;
    case Press::kTenMillisecondClick:
      hand.Button(true, delay);
      hand.Button(false, 10);
      break;
    case Press::kReturn:
    case Press::kSpace:
      key = c.press == Press::kReturn ? XK_Return : XK_space;
      hand.Key(key, true, delay);
      hand.Key(key, false, 30);
      break;
  }
  hand.MoveTo(kBeside, 30);
  hand.Send();

  Seen seen;
  std::int64_t looked = Now_us();
  const bool came = Until([&] {
    const std::int64_t before = Now_us();
    if (page.Statement() == first) {
      looked = before;
      return false;
    }
    seen.statement_before = clock.ServerTime_us(looked);
    seen.statement_after = clock.ServerTime_us(Now_us());
    return true;
  });
  if (!came) {
    why_not = "the next statement never came";
    return std::nullopt;
  }
  const std::uint64_t next = page.SettledStatement();
  if (!Until([&] { return page.ArrowAt(kBeside); })) {
    why_not = "the arrow never came to the last move";
    return std::nullopt;
  }
  seen.taken = page.SettledStatement() != next;

  // The server's times of the second press and its end.
  int presses = 0;
  const int code = key != 0 ? hand.CodeOf(key) : 0;
  for (const RawEvent& event : raw.Take()) {
    if (key == 0 && event.detail == 1) {
      if (event.type == XI_RawButtonPress && ++presses == 2) seen.second_down = event.time_us;
      if (event.type == XI_RawButtonRelease && presses == 2) seen.second_ends = event.time_us;
    } else if (key != 0 && event.detail == code && event.type == XI_RawKeyPress) {
      seen.second_down = seen.second_ends = event.time_us;
    }
  }
  if (seen.second_down == 0 || seen.second_ends == 0) {
    why_not = "the server reported no second press";
    return std::nullopt;
  }
  return seen;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: press_after_answer SCREEN_FILE X Y\n");
    return 2;
  }
  const ScreenFile screen(argv[1]);
  Display* input = XOpenDisplay(nullptr);
  Display* watch = XOpenDisplay(nullptr);
  int xtest_event = 0, xtest_error = 0, xtest_major = 0, xtest_minor = 0;
  if (!screen.ok() || input == nullptr || watch == nullptr ||
      !XTestQueryExtension(input, &xtest_event, &xtest_error, &xtest_major, &xtest_minor)) {
    std::fprintf(stderr, "press_after_answer: no screen file, display or XTest\n");
    return 2;
  }
  RawEvents raw(watch);
  if (!raw.ok()) {
    std::fprintf(stderr, "press_after_answer: the display has no XInput 2\n");
    return 2;
  }
  const ServerClock clock(watch);
  const Page page{screen, std::atoi(argv[2]), std::atoi(argv[3])};
  Hand hand(input, page);

  // Around the moment the next statement comes, 550 ms and more after the
  // click, and on either side of it.
  const int offsets_ms[] = {400, 480, 520, 545, 555, 565, 590, 610, 630, 650, 700};
  std::vector<Case> cases;
  for (const Press press :
       {Press::kClick, Press::kTenMillisecondClick, Press::kReturn, Press::kSpace}) {
    for (const int offset : offsets_ms) cases.push_back({press, offset});
  }
  int wrong = 0;
  int told[2] = {0, 0};  // cases the screen could tell: not taken, taken
  for (const Case& c : cases) {
    std::string why_not;
    const std::optional<Seen> seen = Run(c, page, hand, raw, clock, why_not);
    if (!seen) {
      std::printf("FAIL: %s %d ms after the click: %s\n", Name(c.press), c.offset_ms,
                  why_not.c_str());
      return 1;
    }
    // The screen shows the next statement as the program begins to wait for
    // it, but a loaded machine may hold either the program or the server up
    // between the two: this near, either outcome is right.
    constexpr std::int64_t kNear_us = 30'000;
    const char* expected = "either";
    if (seen->second_ends >= seen->statement_after + kNear_us) expected = "taken";
    if (seen->second_ends < seen->statement_before - kNear_us) expected = "not taken";
    const char* outcome = seen->taken ? "taken" : "not taken";
    const bool right = std::string(expected) == "either" || std::string(expected) == outcome;
    if (std::string(expected) != "either") ++told[seen->taken ? 1 : 0];
    if (!right) ++wrong;
    const auto ms = [&](std::int64_t us) {
      return static_cast<double>(us - seen->statement_after) / 1000;
    };
    std::printf(
        "%s%s %d ms after the click: pressed at %+.1f ms, ended at %+.1f ms from the "
        "next statement seen (%.1f ms after the last look before it): %s, expected %s\n",
        right ? "" : "FAIL: ", Name(c.press), c.offset_ms, ms(seen->second_down),
        ms(seen->second_ends), -ms(seen->statement_before), outcome, expected);
  }
  // A run whose every case fell near the moment would have shown nothing.
  if (told[0] == 0 || told[1] == 0) {
    std::printf(
        "FAIL: the screen could not tell the moment well enough: %d cases told taken, "
        "%d not taken\n",
        told[1], told[0]);
    return 1;
  }
  return wrong == 0 ? 0 : 1;
}

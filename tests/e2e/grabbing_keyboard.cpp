// Types keys at the display server as a keyboard does (XTest), on commands
// read line by line from standard input, and can hold the server for itself
// in between. While it is held the server takes requests from this client
// alone: another client's (a program moving the pointer, say) wait until it
// lets go, while the keys typed meanwhile reach that client all the same.
// Each command is answered with a line "done" once the server has taken it.
//
//   grab        hold the server
//   ungrab      let it go
//   key NAME    press and release the key of that keysym name (Tab, Down)
//
//   grabbing_keyboard <COMMANDS
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdio>
#include <iostream>
#include <string>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "grabbing_keyboard: cannot open the display\n");
    return 1;
  }
  int event_base = 0;
  int error_base = 0;
  int major = 0;
  int minor = 0;
  if (XTestQueryExtension(display, &event_base, &error_base, &major, &minor) == 0) {
    std::fprintf(stderr, "grabbing_keyboard: the display has no XTEST extension\n");
    return 1;
  }
  std::string command;
  while (std::getline(std::cin, command)) {
    if (command == "grab") {
      XGrabServer(display);
    } else if (command == "ungrab") {
      XUngrabServer(display);
    } else if (command.starts_with("key ")) {
      const KeySym key = XStringToKeysym(command.substr(4).c_str());
      const KeyCode code = key == NoSymbol ? 0 : XKeysymToKeycode(display, key);
      if (code == 0) {
        std::fprintf(stderr, "grabbing_keyboard: no key %s\n", command.substr(4).c_str());
        return 1;
      }
      XTestFakeKeyEvent(display, code, True, CurrentTime);
      XTestFakeKeyEvent(display, code, False, CurrentTime);
    } else {
      std::fprintf(stderr, "grabbing_keyboard: unknown command: %s\n", command.c_str());
      return 2;
    }
    XSync(display, False);
    std::printf("done\n");
    std::fflush(stdout);
  }
  XCloseDisplay(display);
  return 0;
}

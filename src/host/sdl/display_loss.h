// The X display server can go away under a running program (killed, or its
// connection lost). Xlib then calls its I/O error handler and ends the
// process, whether or not the handler returns; nothing the program did
// afterwards could reach its window anyway. The handler installed here says
// so in one line of the program's own and ends the process with
// kDisplayLostExitCode. exit() still gives the terminal back (the terminal
// session's atexit step); the machine's exit steps do not run.
#pragma once

namespace pastorion::sdl {

inline constexpr int kDisplayLostExitCode = 3;

// Once SDL's video is running: on X11, the program's own I/O error handler.
void EndOnDisplayLoss();

}  // namespace pastorion::sdl

// The window the page is shown in: titled "Pastorion" with the program's
// icon, the 640 x 480 page scaled by a whole factor, letterboxed,
// nearest-neighbour; resizable down to half the page, never opened larger
// than the desktop's usable area, and full screen on request. The system pointer is hidden over it:
// the PC draws its own.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "host/common/frame_painter.h"
#include "host/common/scaled_copy.h"
#include "pc/frame.h"
#include "pc/host.h"
#include "pc/text_screen.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace pastorion::sdl {

// The largest whole factor by which the page fits into width x height; 1 when
// even the page itself does not fit.
int WholeScaleToFit(int width, int height);

struct WindowSize {
  int width = 0;
  int height = 0;
};
// The window's size on a desktop whose usable area is width x height: the
// page at its whole scale, cut to the usable area, and never below the
// window's minimum size.
WindowSize OpeningSize(int width, int height);
// Half the page each way: smaller, its text could not be read.
inline constexpr WindowSize kMinimumWindowSize{pc::Frame::kWidth / 2, pc::Frame::kHeight / 2};

class PageWindow {
 public:
  // Nothing when no window could be made.
  static std::unique_ptr<PageWindow> Open();
  ~PageWindow();
  PageWindow(const PageWindow&) = delete;
  PageWindow& operator=(const PageWindow&) = delete;

  std::uint32_t id() const;
  // The display's refresh rate, or 60 when it is not known.
  double refresh_hz() const;

  // Paints what changed since the last frame and presents it.
  void Show(const pc::Frame& frame);
  // Paints the text screen as the text mode shows it in the glyphs of
  // `code_page`, and presents it.
  void ShowTextScreen(const pc::TextScreen& screen, pc::CodePage code_page);
  // The next frame is painted whole (another machine's page comes).
  void Forget() { painter_.Forget(); }
  // Presents the last picture again (the window was uncovered or resized).
  void Redraw();
  // After a change of the window's size: a whole factor while the page fits.
  void FitScale();
  void ToggleFullscreen();
  void Hide();
  // Places the system's pointer over page position (x, y).
  void WarpPointer(int x, int y);

 private:
  PageWindow(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture);
  // The window's framebuffer and the page's place in it, when the rows can be
  // copied into it directly: the software renderer at a whole scale.
  struct DirectCopy {
    host::Framebuffer framebuffer;
    host::ScaledPlacement placement;
  };
  std::optional<DirectCopy> DirectCopyTarget();
  // Sends only the changed rows to the display once they were copied into
  // the framebuffer; false when the whole window must be presented.
  bool SendRows(const std::vector<host::FramePainter::Rows>& changed, bool copied);

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_Texture* texture_;
  host::FramePainter painter_;
  bool draws_into_framebuffer_ = false;  // SDL's software renderer
  bool whole_scale_ = false;
  std::vector<SDL_Rect> sent_;
};

}  // namespace pastorion::sdl

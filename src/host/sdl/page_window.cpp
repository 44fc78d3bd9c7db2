#include "host/sdl/page_window.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

#include "host/common/frame_painter.h"
#include "host/common/text_screen_painter.h"
#include "host/sdl/window_icon.h"

namespace pastorion::sdl {

using pc::Frame;

int WholeScaleToFit(int width, int height) {
  return std::max(1, std::min(width / Frame::kWidth, height / Frame::kHeight));
}

WindowSize OpeningSize(int width, int height) {
  // On a desktop smaller than the page the window fits it, and the page
  // shrinks into the window.
  const int scale = WholeScaleToFit(width, height);
  return {std::min(Frame::kWidth * scale, std::max(width, kMinimumWindowSize.width)),
          std::min(Frame::kHeight * scale, std::max(height, kMinimumWindowSize.height))};
}

std::unique_ptr<PageWindow> PageWindow::Open() {
  // SDL's software renderer into the window's own framebuffer: without a GPU
  // driver OpenGL is Mesa's llvmpipe, which costs 80 MiB and a tenth of a
  // second to start and presents slower at every scale. A user's
  // SDL_RENDER_DRIVER or SDL_FRAMEBUFFER_ACCELERATION still choose.
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  SDL_Rect desktop{0, 0, Frame::kWidth, Frame::kHeight};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const WindowSize size = OpeningSize(desktop.w, desktop.h);
  SDL_Window* window = SDL_CreateWindow("Pastorion", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        size.width, size.height, SDL_WINDOW_RESIZABLE);
  if (window == nullptr) return nullptr;
  // No vsync: presenting must never hold up the program's own clock.
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  SDL_Texture* texture = renderer == nullptr ? nullptr
                                             : SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                                 SDL_TEXTUREACCESS_STREAMING,
                                                                 Frame::kWidth, Frame::kHeight);
  if (texture == nullptr) {
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return nullptr;
  }
  // After the renderer, which may make the window anew for OpenGL.
  SDL_SetWindowMinimumSize(window, kMinimumWindowSize.width, kMinimumWindowSize.height);
  SetWindowIcon(window);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  // The renderer letterboxes the page and maps mouse events back to it.
  SDL_RenderSetLogicalSize(renderer, Frame::kWidth, Frame::kHeight);
  SDL_ShowCursor(SDL_DISABLE);
  auto page_window = std::unique_ptr<PageWindow>(new PageWindow(window, renderer, texture));
  page_window->FitScale();
  return page_window;
}

PageWindow::PageWindow(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture)
    : window_(window), renderer_(renderer), texture_(texture) {
  SDL_RendererInfo info{};
  draws_into_framebuffer_ =
      SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "software";
}

PageWindow::~PageWindow() {
  SDL_ShowCursor(SDL_ENABLE);
  SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

std::uint32_t PageWindow::id() const { return SDL_GetWindowID(window_); }

double PageWindow::refresh_hz() const {
  SDL_DisplayMode mode{};
  if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) {
    return mode.refresh_rate;
  }
  return 60;
}

void PageWindow::Show(const Frame& frame) {
  const std::vector<host::FramePainter::Rows>& changed = painter_.Compare(frame);
  if (changed.empty()) return;
  std::optional<DirectCopy> direct = DirectCopyTarget();
  for (const host::FramePainter::Rows& rows : changed) {
    // Only the rows locked are written, and all of them: what a locked
    // texture held before is not kept on every renderer.
    const SDL_Rect rect{0, rows.first, Frame::kWidth, rows.end - rows.first};
    void* pixels = nullptr;
    int pitch_bytes = 0;
    if (SDL_LockTexture(texture_, &rect, &pixels, &pitch_bytes) != 0) {
      painter_.Forget();
      direct.reset();
      continue;
    }
    const int pitch = pitch_bytes / static_cast<int>(sizeof(std::uint32_t));
    auto* argb = static_cast<std::uint32_t*>(pixels);
    painter_.Paint(frame, rows, argb, pitch);
    if (direct) {
      host::CopyScaled(argb, pitch, Frame::kWidth, rows.first, rows.end - rows.first,
                       direct->framebuffer, direct->placement);
    }
    SDL_UnlockTexture(texture_);
  }
  if (!SendRows(changed, direct.has_value())) Redraw();
}

std::optional<PageWindow::DirectCopy> PageWindow::DirectCopyTarget() {
  // Between whole factors the rows' edges would fall between window pixels.
  if (!draws_into_framebuffer_ || !whole_scale_) return std::nullopt;
  float scale_x = 0, scale_y = 0;
  SDL_RenderGetScale(renderer_, &scale_x, &scale_y);
  const int scale = static_cast<int>(scale_x);
  if (scale_x != static_cast<float>(scale) || scale_y != scale_x) return std::nullopt;
  // The same surface the software renderer draws into, made anew by SDL
  // after a change of size.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr || SDL_MUSTLOCK(surface)) return std::nullopt;
  DirectCopy direct;
  switch (surface->format->format) {
    case SDL_PIXELFORMAT_ARGB8888:
      break;
    case SDL_PIXELFORMAT_RGB888:
      direct.placement.keep_bits = 0x00FFFFFFu;
      break;
    default:
      return std::nullopt;
  }
  direct.framebuffer = {static_cast<std::uint8_t*>(surface->pixels), surface->pitch, surface->w,
                        surface->h};
  SDL_RenderLogicalToWindow(renderer_, 0, 0, &direct.placement.left, &direct.placement.top);
  direct.placement.scale = scale;
  if (!host::FitsInside(direct.framebuffer, direct.placement, Frame::kWidth, Frame::kHeight)) {
    return std::nullopt;
  }
  return direct;
}

bool PageWindow::SendRows(const std::vector<host::FramePainter::Rows>& changed, bool copied) {
  if (!copied) return false;
  sent_.clear();
  for (const host::FramePainter::Rows& rows : changed) {
    int left = 0, top = 0, right = 0, bottom = 0;
    SDL_RenderLogicalToWindow(renderer_, 0, static_cast<float>(rows.first), &left, &top);
    SDL_RenderLogicalToWindow(renderer_, Frame::kWidth, static_cast<float>(rows.end), &right,
                              &bottom);
    sent_.push_back({left, top, right - left, bottom - top});
  }
  // A present of the software renderer sends the whole framebuffer to the
  // display: at 4x, 20 MB for a button. The rows copied are all that differs
  // from what the display shows.
  return SDL_UpdateWindowSurfaceRects(window_, sent_.data(), static_cast<int>(sent_.size())) == 0;
}

void PageWindow::ShowTextScreen(const pc::TextScreen& screen, pc::CodePage code_page) {
  void* pixels = nullptr;
  int pitch_bytes = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch_bytes) == 0) {
    const int pitch = pitch_bytes / static_cast<int>(sizeof(std::uint32_t));
    auto* argb = static_cast<std::uint32_t*>(pixels);
    std::fill_n(argb, pitch * Frame::kHeight, 0xFF000000u);
    // The text mode's 400 lines in the middle of the page's 480, as a
    // monitor shows them beside a 480-line mode: same width, a band of
    // black above and below.
    const int top = (Frame::kHeight - screen.rows() * host::kTextCellHeight) / 2;
    const int left = (Frame::kWidth - screen.columns() * host::kTextCellWidth) / 2;
    if (top >= 0 && left >= 0) {
      host::PaintTextScreen(screen, code_page, argb + top * pitch + left, pitch);
    }
    SDL_UnlockTexture(texture_);
  }
  // The page's rows in the texture are gone.
  painter_.Forget();
  Redraw();
}

void PageWindow::Redraw() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

void PageWindow::FitScale() {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  // Whole factors keep every pixel the same size; a window smaller than the
  // page shrinks it instead of cutting it.
  const bool page_fits = width >= Frame::kWidth && height >= Frame::kHeight;
  SDL_RenderSetIntegerScale(renderer_, page_fits ? SDL_TRUE : SDL_FALSE);
  whole_scale_ = page_fits;
}

void PageWindow::ToggleFullscreen() {
  const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  FitScale();
}

void PageWindow::Hide() { SDL_HideWindow(window_); }

void PageWindow::WarpPointer(int x, int y) {
  // The middle of the page pixel, so that the way back lands on it again.
  int window_x = 0;
  int window_y = 0;
  SDL_RenderLogicalToWindow(renderer_, static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F,
                            &window_x, &window_y);
  SDL_WarpMouseInWindow(window_, window_x, window_y);
}

}  // namespace pastorion::sdl

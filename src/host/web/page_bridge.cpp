#include "host/web/page_bridge.h"

#include <emscripten.h>

#include <array>
#include <cstdint>
#include <string>

#include "host/common/code_page_text.h"
#include "host/web/web_speaker.h"

// The bodies below are JavaScript, which clang-format would lay out as C++
// (`!==` becomes `!= =`).
// clang-format off
EM_JS(void, JsPresent, (const std::uint8_t* rgba, int width, int height),
      { Module.page.present(HEAPU8.buffer, rgba, width, height); });

EM_ASYNC_JS(void, JsWait, (double timeout_ms), { await Module.page.wait(timeout_ms); });

EM_JS(int, JsTakeEvents, (double* out, int max_events), {
  const taken = Module.page.takeEvents(max_events);
  HEAPF64.set(taken, out >> 3);
  return taken.length / 5;
});

EM_JS(void, JsSoundChanged, (), { Module.page.soundChanged(); });

EM_JS(void, JsPrint, (const char* utf8), { Module.page.print(UTF8ToString(utf8)); });

EM_ASYNC_JS(void, JsAwaitRestart, (), { await Module.page.ended(); });

EM_JS(void, JsDescribe, (const char* text, const char* choices, int settled), {
  Module.page.describe(UTF8ToString(text), UTF8ToString(choices), settled !== 0);
});
// clang-format on

namespace {

pastorion::web::WebSpeaker* page_speaker = nullptr;

}  // namespace

// Called by the page's audio output, which starts only after the web host
// has registered its speaker.
extern "C" {

EMSCRIPTEN_KEEPALIVE void WebAudioStart(int sample_rate, int block_samples) {
  page_speaker->Start(sample_rate, block_samples);
}

EMSCRIPTEN_KEEPALIVE const float* WebAudioRender(int count) { return page_speaker->Render(count); }

EMSCRIPTEN_KEEPALIVE int WebAudioSilent() { return page_speaker->silent() ? 1 : 0; }

}  // extern "C"

namespace pastorion::web {

void SetPageSpeaker(WebSpeaker* speaker) { page_speaker = speaker; }

void PagePresent(const std::uint8_t* rgba, int width, int height) {
  JsPresent(rgba, width, height);
}

void PageWait(double timeout_ms) { JsWait(timeout_ms); }

void PageTakeEvents(const host::ProgramClock& clock, std::vector<pc::PointerEvent>& events) {
  constexpr int kBatch = 64;
  // Each event is five numbers: kind, x, y, button and the page's time stamp
  // in milliseconds, on the clock the monotonic clock reads in the browser.
  std::array<double, 5 * kBatch> taken{};
  for (;;) {
    const int count = JsTakeEvents(taken.data(), kBatch);
    for (int i = 0; i < count; ++i) {
      const double* event = &taken[static_cast<std::size_t>(5 * i)];
      events.push_back({.kind = static_cast<pc::PointerEvent::Kind>(event[0]),
                        .x = static_cast<int>(event[1]),
                        .y = static_cast<int>(event[2]),
                        .button = static_cast<int>(event[3]),
                        .at = clock.ProgramTimeAt(static_cast<std::int64_t>(event[4] * 1e6))});
    }
    if (count < kBatch) return;
  }
}

void PageSoundChanged() { JsSoundChanged(); }

void PagePrint(const std::string& utf8) { JsPrint(utf8.c_str()); }

void PageAwaitRestart() { JsAwaitRestart(); }

void PageDescribe(const std::vector<std::string>& paragraphs,
                  const std::vector<pc::Choice>& choices, pc::CodePage code_page, bool settled) {
  // One paragraph to a line; a choice as "left top right bottom caption".
  std::string text;
  for (const std::string& paragraph : paragraphs) {
    if (!text.empty()) text += '\n';
    host::AppendGlyphsAsUtf8(paragraph, code_page, text);
  }
  std::string lines;
  for (const pc::Choice& choice : choices) {
    if (!lines.empty()) lines += '\n';
    lines += std::to_string(choice.left) + ' ' + std::to_string(choice.top) + ' ' +
             std::to_string(choice.right) + ' ' + std::to_string(choice.bottom) + ' ';
    host::AppendGlyphsAsUtf8(choice.caption, code_page, lines);
  }
  JsDescribe(text.c_str(), lines.c_str(), settled ? 1 : 0);
}

}  // namespace pastorion::web

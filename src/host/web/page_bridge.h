// What the web host asks of the page around it (page/page.js). Only this
// file's source talks to JavaScript.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/common/program_clock.h"
#include "pc/host.h"
#include "pc/screen_description.h"

namespace pastorion::web {

class WebSpeaker;

// The speaker the page's audio output asks for samples (none: silence).
void SetPageSpeaker(WebSpeaker* speaker);

// Shows width x height pixels of RGBA bytes on the canvas.
void PagePresent(const std::uint8_t* rgba, int width, int height);

// Suspends the program until the next pointer event or until timeout_ms
// have passed (negative: no time limit; 0: only what the browser has
// waiting runs).
void PageWait(double timeout_ms);

// The pointer events that came in since the last call, in order, each at the
// program time of its page event's time stamp on `clock`.
void PageTakeEvents(const host::ProgramClock& clock, std::vector<pc::PointerEvent>& events);

// The speaker has something new to play.
void PageSoundChanged();

// Puts the text into the print-only element and opens the print dialog.
void PagePrint(const std::string& utf8);

// The run is over; returns when the user asks for another.
void PageAwaitRestart();

// The mirror of the screen beside the canvas, for assistive technology: its
// paragraphs and its choices (text of `code_page`). `settled` when the screen
// waits on them (or is the run's last text screen): then the text that is new
// is announced.
void PageDescribe(const std::vector<std::string>& paragraphs,
                  const std::vector<pc::Choice>& choices, pc::CodePage code_page, bool settled);

}  // namespace pastorion::web

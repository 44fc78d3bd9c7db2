// The planned whole interview and what the script host made of it, for the
// browser tests to hold the page to: the clicks with the golden picture each
// is made on, the shortlist, the printout of the printed page, the speaker
// timeline of the first click and the closing text screen.
//
//   web_plan GOLDEN_DIR OUT_DIR
//
// Writes OUT_DIR/plan.json, OUT_DIR/closing_screen.rgba (640 x 400 RGBA) and
// OUT_DIR/skipped_greeting.rgba (640 x 480: the page after both buttons held
// on the greeting, waiting for the next answer).
// First checks each kept screen on the script host against its golden
// picture, so that a page that differs is the browser host's fault.
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "host/common/cp437.h"
#include "host/common/text_screen_painter.h"
#include "host/script/png_image.h"
#include "host/script/script_host.h"
#include "interview/run_program.h"
#include "interview_plan.h"
#include "pc/machine.h"

namespace {

std::string Json(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// Gives the first `count` clicks of the plan on a fresh machine and runs the
// program until it waits for the next one (or ends); gives the page then.
pc::Frame RunClicks(script::ScriptHost& host, std::size_t count) {
  interview_plan::Give(interview_plan::WholeInterview(), count, host.hand());
  pc::Machine machine(host);
  try {
    pastorion::RunProgram(machine);
  } catch (const script::ScriptExhausted&) {
    // The program is waiting for the next click.
  }
  return machine.frame();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s GOLDEN_DIR OUT_DIR\n", argv[0]);
    return 2;
  }
  const std::string golden_dir = argv[1];
  const std::string out_dir = argv[2];
  const interview_plan::Plan& plan = interview_plan::WholeInterview();

  // Where the program itself placed the pointer before a kept screen's
  // click, after the click before it: the arrow stands there.
  std::vector<std::optional<script::PointerPosition>> placed(plan.clicks.size());
  for (std::size_t i = 0; i < plan.clicks.size(); ++i) {
    if (plan.clicks[i].screen.empty()) continue;
    script::ScriptHost host;
    const pc::Frame frame = RunClicks(host, i);
    const std::string golden = golden_dir + "/" + std::string(plan.clicks[i].screen) + ".png";
    if (const auto differs = script::CompareWithPng(frame, golden)) {
      std::fprintf(stderr, "click %zu is not made on %s: %s\n", i, golden.c_str(),
                   differs->c_str());
      return 1;
    }
    script::ScriptHost before;
    if (i > 0) RunClicks(before, i - 1);
    if (host.warps().size() > before.warps().size()) placed[i] = host.warps().back();
  }

  // Both buttons pressed at once on the greeting, beside its buttons, and
  // held for half a second: the choice is skipped and the next question
  // asked.
  std::string skipped_rgba;
  script::PointerPosition skipped_pointer;
  {
    script::ScriptHost skipping;
    skipping.hand()
        .Move(400, 440)
        .Press(script::kRightButton)
        .Press(script::kLeftButton)
        .Wait(500)
        .Release(script::kLeftButton)
        .Release(script::kRightButton);
    pc::Machine machine(skipping);
    try {
      pastorion::RunProgram(machine);
    } catch (const script::ScriptExhausted&) {
    }
    if (!skipping.warps().empty()) skipped_pointer = skipping.warps().back();
    const script::RgbImage image = script::FrameToRgb(machine.frame());
    for (std::size_t i = 0; i < image.rgb.size(); i += 3) {
      skipped_rgba.append(reinterpret_cast<const char*>(&image.rgb[i]), 3);
      skipped_rgba += static_cast<char>(0xFF);
    }
  }

  script::ScriptHost host;
  interview_plan::Give(plan, plan.clicks.size(), host.hand());
  pc::Machine machine(host);
  const int exit_code = pastorion::RunProgram(machine);

  // The first click's chirp: from the first tone to the speaker's last stop
  // before the next screen's first.
  const std::vector<pc::SpeakerChange>& timeline = host.speaker_timeline();
  std::string sound = "[";
  for (std::size_t i = 0; i < timeline.size(); ++i) {
    const pc::ProgramTime gap = i == 0 ? 0 : timeline[i].at - timeline[i - 1].at;
    if (i > 0 && gap > 100'000) break;
    if (i > 0) sound += ",";
    sound += "[" + std::to_string(timeline[i].at - timeline[0].at) + "," +
             std::to_string(timeline[i].freq_hz) + "]";
  }
  sound += "]";

  std::string printout;
  pastorion::host::AppendCp437TextAsUtf8(host.printout(), printout);

  std::string json = "{\n\"exit_code\": " + std::to_string(exit_code) + ",\n\"clicks\": [\n";
  for (std::size_t i = 0; i < plan.clicks.size(); ++i) {
    const interview_plan::Click& c = plan.clicks[i];
    json += (i == 0 ? "" : ",\n");
    json += "{\"caption\": " + Json(c.caption) + ", \"x\": " + std::to_string(c.x) +
            ", \"y\": " + std::to_string(c.y) +
            ", \"screen\": " + (c.screen.empty() ? std::string("null") : Json(c.screen)) +
            ", \"placed\": " +
            (placed[i] ? "{\"x\": " + std::to_string(placed[i]->x) +
                             ", \"y\": " + std::to_string(placed[i]->y) + "}"
                       : std::string("null")) +
            "}";
  }
  json += "\n],\n\"shortlist\": [";
  for (std::size_t i = 0; i < plan.shortlist.size(); ++i) {
    json += (i == 0 ? "" : ", ") + Json(plan.shortlist[i]);
  }
  json += "],\n\"skipped_greeting_pointer\": {\"x\": " + std::to_string(skipped_pointer.x) +
          ", \"y\": " + std::to_string(skipped_pointer.y) + "}";
  json += ",\n\"printed_area\": " + Json(plan.printed_area) + ",\n\"printout\": " + Json(printout) +
          ",\n\"click_sound\": " + sound + "\n}\n";

  std::ofstream plan_file(out_dir + "/plan.json");
  plan_file << json;

  const pc::TextScreen& text = machine.text_screen();
  const int width = text.columns() * pastorion::host::kTextCellWidth;
  const int height = text.rows() * pastorion::host::kTextCellHeight;
  std::vector<std::uint32_t> argb(static_cast<std::size_t>(width * height));
  pastorion::host::PaintTextScreen(text, argb.data(), width);
  std::string rgba;
  for (const std::uint32_t p : argb) {
    rgba += static_cast<char>((p >> 16) & 0xFF);
    rgba += static_cast<char>((p >> 8) & 0xFF);
    rgba += static_cast<char>(p & 0xFF);
    rgba += static_cast<char>(0xFF);
  }
  std::ofstream screen_file(out_dir + "/closing_screen.rgba", std::ios::binary);
  screen_file << rgba;
  std::ofstream skipped_file(out_dir + "/skipped_greeting.rgba", std::ios::binary);
  skipped_file << skipped_rgba;
  plan_file.close();
  screen_file.close();
  skipped_file.close();
  if (!plan_file || !screen_file || !skipped_file) {
    std::fprintf(stderr, "cannot write into %s\n", out_dir.c_str());
    return 1;
  }
  return exit_code;
}

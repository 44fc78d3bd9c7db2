// The web page's script queues pointer events as numbers, and the bridge casts
// them to PointerEvent::Kind: the two must keep the same numbers.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "pc/host.h"

namespace {

using Kind = pc::PointerEvent::Kind;

std::string PageScript() {
  std::ifstream in(PASTORION_SOURCE_DIR "/src/host/web/page/page.js");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(PageEventKinds, ThePageScriptNumbersEachKindAsTheMachineDoes) {
  const std::string script = PageScript();
  ASSERT_FALSE(script.empty()) << "src/host/web/page/page.js could not be read";
  const struct {
    const char* page_name;
    const char* kind_name;
    Kind kind;
  } kinds[] = {
      {"kMotion", "kMotion", Kind::kMotion},
      {"kDown", "kButtonDown", Kind::kButtonDown},
      {"kUp", "kButtonUp", Kind::kButtonUp},
  };
  for (const auto& k : kinds) {
    std::smatch found;
    const std::regex declaration("\\bconst\\s+" + std::string(k.page_name) +
                                 "\\s*=\\s*(\\d+)\\s*;");
    ASSERT_TRUE(std::regex_search(script, found, declaration))
        << "src/host/web/page/page.js no longer declares 'const " << k.page_name
        << " = <number>;', the number it queues for PointerEvent::Kind::" << k.kind_name;
    EXPECT_EQ(std::stoi(found[1].str()), static_cast<int>(k.kind))
        << "src/host/web/page/page.js queues " << k.page_name << " as " << found[1].str()
        << " but PointerEvent::Kind::" << k.kind_name << " is " << static_cast<int>(k.kind)
        << ": the web page's events would reach the machine as another kind";
  }
}

}  // namespace

// Names for the cases of parameterised suites, so that a case reads as what
// it tries (Adapters/EgaMono, Years/1995) in test lists, in failures and in
// `ctest -R`; gtest allows only letters, digits and '_' in them. And printers
// for the values the tests compare, which gtest would show as raw bytes.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

#include "host/script/script_host.h"
#include "pc/host.h"

namespace case_names {

// "three serious, ties by area order" -> "ThreeSeriousTiesByAreaOrder".
inline std::string FromWords(std::string_view words) {
  std::string name;
  bool word_start = true;
  for (const char c : words) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) == 0) {
      word_start = true;
      continue;
    }
    name += word_start ? static_cast<char>(std::toupper(u)) : c;
    word_start = false;
  }
  return name;
}

// A number as a name: -3 -> "Minus3", 200.81 -> "200_81".
inline std::string FromNumber(double value) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%g", value < 0 ? -value : value);
  std::string text = digits;
  for (char& c : text) {
    if (c == '.') c = '_';
  }
  return value < 0 ? "Minus" + text : text;
}

inline std::string_view AdapterName(pc::Adapter adapter) {
  switch (adapter) {
    case pc::Adapter::kNone:
      return "None";
    case pc::Adapter::kMda:
      return "Mda";
    case pc::Adapter::kCga:
      return "Cga";
    case pc::Adapter::kEgaMono:
      return "EgaMono";
    case pc::Adapter::kEgaColour:
      return "EgaColour";
    case pc::Adapter::kVgaMono:
      return "VgaMono";
    case pc::Adapter::kVgaColour:
      return "VgaColour";
    case pc::Adapter::kMcgaMono:
      return "McgaMono";
    case pc::Adapter::kMcgaColour:
      return "McgaColour";
    case pc::Adapter::kHercules:
      return "Hercules";
    case pc::Adapter::kIbm8514:
      return "Ibm8514";
  }
  return "Unknown";
}

inline std::string_view PrinterStatusName(pc::PrinterStatus status) {
  switch (status) {
    case pc::PrinterStatus::kOk:
      return "Ok";
    case pc::PrinterStatus::kNotReady:
      return "NotReady";
    case pc::PrinterStatus::kWriteFault:
      return "WriteFault";
    case pc::PrinterStatus::kGeneralFailure:
      return "GeneralFailure";
    case pc::PrinterStatus::kOutOfPaper:
      return "OutOfPaper";
  }
  return "Unknown";
}

// The name generator of a suite whose case type has a CaseName(const Case&)
// beside it.
struct ByCaseName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return CaseName(info.param);
  }
};

}  // namespace case_names

namespace pc {

inline void PrintTo(Adapter adapter, std::ostream* out) {
  *out << case_names::AdapterName(adapter);
}
inline std::string CaseName(Adapter adapter) {
  return std::string(case_names::AdapterName(adapter));
}

inline std::string CaseName(Language language) {
  return language == Language::kSpanish ? "Spanish" : "English";
}
inline void PrintTo(Language language, std::ostream* out) { *out << CaseName(language); }
// A status the test did not expect reads as its name and code, not as a byte.
inline void PrintTo(PrinterStatus status, std::ostream* out) {
  *out << case_names::PrinterStatusName(status) << " (" << static_cast<int>(status) << ")";
}
inline void PrintTo(const PrinterReply& reply, std::ostream* out) {
  PrintTo(reply.status, out);
  if (reply.may_still_print) *out << ", may still print";
}

}  // namespace pc

namespace script {

inline void PrintTo(const PointerPosition& position, std::ostream* out) {
  *out << "(" << position.x << ", " << position.y << ")";
}

}  // namespace script

// How the desktop decides the user's language: GNU's variables, and the
// command line's --language over them.
#include "host/common/language_choice.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "host/common/command_line.h"

namespace pastorion::host {
namespace {

using pc::Language;

struct Environment {
  const char* what;
  std::map<std::string, std::string> variables;
  Language expected;
};

const Environment kEnvironments[] = {
    {"nothing set", {}, Language::kEnglish},
    {"a Spanish LANG", {{"LANG", "es_ES.UTF-8"}}, Language::kSpanish},
    {"LANG of the language alone", {{"LANG", "es"}}, Language::kSpanish},
    {"LANG of another country", {{"LANG", "es_MX.UTF-8"}}, Language::kSpanish},
    {"an English LANG", {{"LANG", "en_US.UTF-8"}}, Language::kEnglish},
    {"POSIX", {{"LANG", "POSIX"}}, Language::kEnglish},
    {"Basque in Spain", {{"LANG", "eu_ES.UTF-8"}}, Language::kEnglish},
    {"es without an underscore after it", {{"LANG", "es.UTF-8"}}, Language::kEnglish},
    {"LC_ALL outranks LANG", {{"LC_ALL", "C.UTF-8"}, {"LANG", "es_ES.UTF-8"}}, Language::kEnglish},
    {"an empty LC_ALL is passed over",
     {{"LC_ALL", ""}, {"LANG", "es_CL.UTF-8"}},
     Language::kSpanish},
    {"LC_MESSAGES outranks LANG",
     {{"LC_MESSAGES", "es_AR.UTF-8"}, {"LANG", "en_US.UTF-8"}},
     Language::kSpanish},
    {"LC_ALL outranks LC_MESSAGES",
     {{"LC_ALL", "en_GB.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}},
     Language::kEnglish},
    {"LANGUAGE outranks LC_ALL", {{"LANGUAGE", "es"}, {"LC_ALL", "C"}}, Language::kSpanish},
    {"LANGUAGE's first Spanish or English entry decides",
     {{"LANGUAGE", "fr:es_MX:en"}, {"LANG", "en_US.UTF-8"}},
     Language::kSpanish},
    {"English before Spanish in LANGUAGE",
     {{"LANGUAGE", "de:en_GB:es"}, {"LANG", "es_ES.UTF-8"}},
     Language::kEnglish},
    {"LANGUAGE without either",
     {{"LANGUAGE", "fr:de"}, {"LANG", "es_ES.UTF-8"}},
     Language::kSpanish},
    {"an empty LANGUAGE", {{"LANGUAGE", ""}, {"LANG", "es_ES.UTF-8"}}, Language::kSpanish},
    {"an empty entry of LANGUAGE", {{"LANGUAGE", ":es"}}, Language::kSpanish},
};

TEST(LanguageChoice, GnusVariablesDecideByTheirRule) {
  for (const Environment& environment : kEnvironments) {
    const auto variable = [&](const char* name) -> const char* {
      const auto found = environment.variables.find(name);
      return found == environment.variables.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(LanguageFromEnvironment(variable), environment.expected) << environment.what;
  }
}

TEST(LanguageChoice, TheCommandLineNamesALanguageOrLeavesItToTheEnvironment) {
  struct Case {
    std::vector<std::string> arguments;
    std::optional<Language> expected;
  };
  const Case kCases[] = {
      {{}, std::nullopt},
      {{"--language=es"}, Language::kSpanish},
      {{"--language", "en"}, Language::kEnglish},
      {{"--lang=es"}, Language::kSpanish},
      {{"--language=es", "--language=en"}, Language::kEnglish},
  };
  for (const Case& c : kCases) {
    std::vector<std::string> words = {"pastorion"};
    words.insert(words.end(), c.arguments.begin(), c.arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const CommandLine line =
        AnswerCommandLine(static_cast<int>(words.size()), argv.data(), ProgramHelp{});
    const std::string shown = testing::PrintToString(c.arguments);
    EXPECT_FALSE(line.exit_code) << shown;
    EXPECT_EQ(line.language, c.expected) << shown;
  }
}

}  // namespace
}  // namespace pastorion::host

// How a host decides the user's language (pc::MachineSetup::language): by name,
// from a command line or the web page, and by GNU's variables on a desktop.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "pc/host.h"

namespace pastorion::host {

// The language of a code: "en" English, "es" Spanish; nothing for any other.
std::optional<pc::Language> LanguageNamed(std::string_view code);

// A variable of the environment, or null when it is not set (std::getenv).
using EnvironmentVariable = std::function<const char*(const char*)>;

// The language GNU's variables ask for, by this rule: LANGUAGE first, a
// colon-separated list whose first entry that begins with "es" or "en"
// decides; else the first of LC_ALL, LC_MESSAGES and LANG that is set and
// not empty: "es" or "es_..." is Spanish, anything else English. English
// when none decides. The variables alone decide: the locale they name need
// not be installed.
pc::Language LanguageFromEnvironment(const EnvironmentVariable& variable);

}  // namespace pastorion::host

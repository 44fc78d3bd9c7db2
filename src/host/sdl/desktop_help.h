// What the desktop program's --help says of it.
#pragma once

#include "host/common/command_line.h"

namespace pastorion::sdl {

inline constexpr host::ProgramHelp kDesktopHelp{
    .about =
        "An interactive self-assessment for church ministers: a hundred statements\n"
        "about your ministry, a diagnosis of twenty-five problem areas, and advice\n"
        "to read on the screen or print.\n"
        "\n"
        "Click with the left mouse button; hold the left and right buttons together\n"
        "to skip a question. F11 or Alt+Enter toggles full screen.\n",
    .notes =
        "Without --language, the environment decides: LANGUAGE first (its first\n"
        "entry that begins with es or en), else the first of LC_ALL, LC_MESSAGES\n"
        "and LANG that is set and not empty: es or es_* gives Spanish, anything\n"
        "else English. The locale need not be installed.\n"
        "\n"
        "Printing goes to the default CUPS destination (PRINTER or LPDEST choose\n"
        "another).\n"
        "\n"
        "Exit status: 0 when the run ends normally, 1 when graphics cannot start,\n"
        "2 when the command line is wrong, 3 when the display goes away during the\n"
        "run, 160 when standard output cannot be written. A printer that fails does\n"
        "not end the run.\n",
};

}  // namespace pastorion::sdl

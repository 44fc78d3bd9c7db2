// Standard input, output and error, made sure of before anything else runs.
#pragma once

namespace pastorion::host {

// Opens each of descriptors 0, 1 and 2 that is closed onto /dev/null. A
// process started with one of them closed would otherwise hand that number
// to the first file a library opens (the display server's socket, say), and
// the console's writes or a library's error lines would go down it.
void OpenMissingStandardStreams();

}  // namespace pastorion::host

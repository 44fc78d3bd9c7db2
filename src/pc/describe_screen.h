// The calls by which the program describes its screen to the machine: our
// own extension of the PC, which had no such thing. The program tells the
// machine what its screen says and which choices it waits on; the machine
// keeps that with the page and hands it to the host with every frame
// (Frame::description, a ScreenDescription), so that a host can move the
// pointer from choice to choice by keyboard, or show the text to a screen
// reader. A description changes nothing on the page, costs no program time
// and makes no sound.
#pragma once

#include <string>
#include <vector>

#include "pc/screen_description.h"

namespace pc {

// The screen's text has changed: the machine asks `source` for it when it
// next hands a frame to the host, so that a screen which writes many rows is
// read once, as it is shown.
void TextChanged(TextSource source);
// The choices of the wait that begins, in the order it tests them; an empty
// list when the program no longer takes a choice.
void DescribeChoices(std::vector<Choice> choices);

}  // namespace pc

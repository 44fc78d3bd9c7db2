// A hand that skips a dialogue choice: used by the dialogue's own test and by
// the back-to-back interviews, whose skipper leaves every starting value.
#pragma once

#include "host/script/scripted_hand.h"

namespace pastorion_test {

// Both buttons held beside every button: the left one first, which misses,
// then the right one, pressed during the miss and still held when the wait
// looks again; both released at once, and the wait ends without a choice.
// The hand then rests past the next screen's pauses, so that a click after
// it comes while that screen waits.
inline void SkipWithBothButtons(script::ScriptedHand& hand) {
  hand.Wait(10)
      .Move(320, 140)
      .Press(script::kLeftButton)
      .Wait(100)
      .Press(script::kRightButton)
      .Wait(1)
      .ReleaseBoth()
      .Wait(1000);
}

}  // namespace pastorion_test

// A one-pole high-pass: what a small speaker's cone does to the lowest
// frequencies. It takes away the DC that a part of a square wave's cycle
// leaves behind, so that a tone cut off mid-cycle does not leave an offset.
#pragma once

namespace pastorion::host {

class HighPass {
 public:
  HighPass(double cutoff_hz, int sample_rate);

  void Process(float* samples, int count);

 private:
  double pole_;
  double last_in_ = 0;
  double last_out_ = 0;
};

}  // namespace pastorion::host

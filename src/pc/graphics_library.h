// The graphics library's state behind the free functions of graphics.h.
#pragma once

namespace pc {

class Machine;

class GraphicsLibrary {
 public:
  explicit GraphicsLibrary(Machine& machine);

 private:
  Machine& machine_;
};

}  // namespace pc

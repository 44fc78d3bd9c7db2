// The Spanish edition's words of the start-up failure a user can meet: the
// lead of the line that reports a graphics start that failed, before the
// graphics library's own text.
#pragma once

#include <string_view>

namespace pastorion::es {

// Code page 850 bytes.
std::string_view GraphicsErrorLead();

}  // namespace pastorion::es

#include "pc/user_language.h"

#include "pc/machine.h"

namespace pc {

Language UserLanguage() { return Machine::Current().setup().language; }

}  // namespace pc

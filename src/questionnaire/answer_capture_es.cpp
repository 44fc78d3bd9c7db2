#include "questionnaire/answer_capture_es.h"

#include "pc/code_page_850.h"

namespace pastorion::es {

using namespace pc::literals;

// A caption of n characters at a reference x rounded down to x8 is centred
// at x8 + 4n - 0.5, so an odd n can be centred exactly at 323.5 and an even
// one ("Muy cierto") falls 4 pixels to one side.
const AnswerScreenWords& AnswerScreen() {
  static constexpr AnswerScreenWords kWords{
      .bars = {{
          {"Muy cierto"_cp850, 280, 177},
          {"Bastante cierto"_cp850, 264, 217},
          {"Poco cierto"_cp850, 286, 257},
          {"Nada cierto"_cp850, 286, 297},
      }},
      .back_up = {"Atrás"_cp850, 304, 382},
      .instruction = "     Haga clic en la barra que mejor refleje su respuesta."_cp850,
  };
  return kWords;
}

}  // namespace pastorion::es

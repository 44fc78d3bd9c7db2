#include "advice/print_messages_es.h"

#include "pc/code_page_850.h"

namespace pastorion::es {
namespace {

using namespace pc::literals;

// The run-time error numbers of the printer's failures.
constexpr std::uint16_t kNotReady = 152;
constexpr std::uint16_t kOutOfPaper = 159;
constexpr std::uint16_t kWriteFault = 160;

constexpr std::string_view kTryAgain =
    "haga clic en \"Imprimir\" para reintentar o en \"Cancelar\"."_cp850;

}  // namespace

PrintMessage PrintPrompt() {
  return {"Asegúrese de que su impresora esté EN LÍNEA y luego haga clic"_cp850,
          "en \"Imprimir\" para imprimir o en \"Cancelar\" para cancelar."_cp850};
}

PrintMessage PrintFailureMessage(std::uint16_t error) {
  switch (error) {
    case kNotReady:
      return {"La impresora no está lista o está FUERA DE LÍNEA.  Revísela y"_cp850, kTryAgain};
    case kOutOfPaper:
      return {"La  impresora  se  ha quedado  sin  papel.  Póngale  papel  y"_cp850, kTryAgain};
    case kWriteFault:
      return {"La  impresora  indica  un  error  de  escritura.  Revísela  y"_cp850, kTryAgain};
    default:
      return {"La impresora  indica que  hay un  fallo general.  Revísela  y"_cp850, kTryAgain};
  }
}

std::string_view PageMayStillPrint() {
  return "Aun así, es posible que la página llegue a imprimirse."_cp850;
}

}  // namespace pastorion::es

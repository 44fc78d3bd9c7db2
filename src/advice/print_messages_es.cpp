#include "advice/print_messages_es.h"

#include "pc/code_page_850.h"

namespace pastorion::es {

using namespace pc::literals;

const PrintWords& PrintMessages() {
  static constexpr PrintWords kWords{
      .prompt = {"Asegúrese de que su impresora esté EN LÍNEA y luego haga clic"_cp850,
                 "en \"Imprimir\" para imprimir o en \"Cancelar\" para cancelar."},
      .not_ready = "La impresora no está lista o está FUERA DE LÍNEA.  Revísela y"_cp850,
      .out_of_paper = "La  impresora  se  ha quedado  sin  papel.  Póngale  papel  y"_cp850,
      .write_fault = "La  impresora  indica  un  error  de  escritura.  Revísela  y"_cp850,
      .general_failure = "La impresora  indica que  hay un  fallo general.  Revísela  y"_cp850,
      .try_again = "haga clic en \"Imprimir\" para reintentar o en \"Cancelar\".",
      .may_still_print = "La página que falló aún puede salir. Mire antes de imprimir."_cp850,
  };
  return kWords;
}

}  // namespace pastorion::es

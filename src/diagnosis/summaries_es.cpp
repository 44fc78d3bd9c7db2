#include "diagnosis/summaries_es.h"

#include <array>

#include "pc/code_page_850.h"

namespace pastorion::es {
namespace {

using namespace pc::literals;
using enum SummaryInsert;

// The rows and paragraphs of each summary stand where the English summary's
// do, and so does the row that inserts the count of serious areas.
constexpr SummaryRow kThankYou{6, "¡Gracias, "_cp850, kFormOfAddress, "!"_cp850};

constexpr SummaryRow kS1[] = {
    kThankYou,
    {8, "Después de pensarlo bien, todo parece"_cp850},
    {9, "ir viento en popa para usted.  No en-"_cp850},
    {10, "cuentro áreas problemáticas graves en"_cp850},
    {11, "su ministerio. ¡Bien hecho!"_cp850},
    {13, "No obstante,  quizá le convenga pres-"_cp850},
    {14, "tar atención  a las seis áreas  de la"_cp850},
    {15, "lista de  la izquierda.  Creo  que en"_cp850},
    {16, "ellas podría mejorar."_cp850},
    {18, "Haga clic en cualquiera  de los boto-"_cp850},
    {19, "nes de la izquierda para ver sugeren-"_cp850},
    {20, "cias punto por punto."_cp850},
};

constexpr SummaryRow kS2[] = {
    kThankYou,
    {8, "Después de pensarlo  bien,  y a pesar"_cp850},
    {9, "de sus sentimientos encontrados,  las"_cp850},
    {10, "cosas parecen  ir especialmente  bien"_cp850},
    {11, "en su ministerio. ¡Bien hecho!"_cp850},
    {13, "No obstante,  quizá le convenga pres-"_cp850},
    {14, "tar atención  a las seis áreas  de la"_cp850},
    {15, "lista de  la izquierda.  Creo  que en"_cp850},
    {16, "ellas podría mejorar."_cp850},
    {18, "Haga clic en cualquiera  de los boto-"_cp850},
    {19, "nes de la izquierda para ver sugeren-"_cp850},
    {20, "cias punto por punto."_cp850},
};

constexpr SummaryRow kS3[] = {
    kThankYou,
    {8, "Después de pensarlo  bien,  y a pesar"_cp850},
    {9, "de  sus sentimientos  negativos,  las"_cp850},
    {10, "cosas  parecen  marchar  especialmen-"_cp850},
    {11, "te bien  en su  ministerio.  Así que,"_cp850},
    {12, "¡ánimo, "_cp850, kFormOfAddress, "! ¡Lo ha hecho bien!"_cp850},
    {14, "No obstante,  quizá le convenga pres-"_cp850},
    {15, "tar atención  a las seis áreas  de la"_cp850},
    {16, "lista de  la izquierda.  Creo  que en"_cp850},
    {17, "ellas podría mejorar."_cp850},
    {19, "Haga clic en cualquiera  de los boto-"_cp850},
    {20, "nes de la izquierda para ver sugeren-"_cp850},
    {21, "cias punto por punto."_cp850},
};

constexpr SummaryRow kS4[] = {
    kThankYou,
    {8, "Después de pensarlo bien,  en general"_cp850},
    {9, "las cosas parecen irle bien.  Sin em-"_cp850},
    {10, "bargo, el primer punto de la lista de"_cp850},
    {11, "la izquierda parece ser  un área pro-"_cp850},
    {12, "blemática potencialmente grave."_cp850},
    {14, "Los otros  cinco puntos  de la  lista"_cp850},
    {15, "son áreas en las que podría mejorar."_cp850},
    {17, "Haga clic en cualquiera  de los boto-"_cp850},
    {18, "nes de la izquierda para ver sugeren-"_cp850},
    {19, "cias punto por punto."_cp850},
};

constexpr SummaryRow kS5[] = {
    kThankYou,
    {8, "Después de pensarlo  bien,  sí parece"_cp850},
    {9, "haber algunas áreas problemáticas po-"_cp850},
    {10, "tencialmente graves en su ministerio."_cp850},
    {11, "Los "_cp850, kSeriousCount, " primeros puntos  de la lista de"_cp850},
    {12, "la izquierda  parecen ser  áreas pro-"_cp850},
    {13, "blemáticas potencialmente graves."_cp850},
    {15, "Los  demás  puntos de  la  lista  son"_cp850},
    {16, "áreas en las que podría mejorar."_cp850},
    {18, "Haga clic en cualquiera  de los boto-"_cp850},
    {19, "nes de la izquierda para ver sugeren-"_cp850},
    {20, "cias punto por punto."_cp850},
};

constexpr SummaryRow kS6[] = {
    kThankYou,
    {8, "Después de pensarlo bien,  parece que"_cp850},
    {9, "hay áreas problemáticas potencialmen-"_cp850},
    {10, "te graves en su ministerio."_cp850},
    {12, "Los  "_cp850, kSeriousCount, " primeros  puntos  de la  lista"_cp850},
    {13, "de la izquierda  merecen una atención"_cp850},
    {14, "seria. El último punto de la lista es"_cp850},
    {15, "un área en la que podría mejorar."_cp850},
    {17, "Haga clic en cualquiera  de los boto-"_cp850},
    {18, "nes de la izquierda para ver sugeren-"_cp850},
    {19, "cias punto por punto."_cp850},
};

constexpr SummaryRow kS7[] = {
    kThankYou,
    {8, "Después de pensarlo bien,  hay varias"_cp850},
    {9, "áreas  de su  ministerio que  merecen"_cp850},
    {10, "una atención seria.  De hecho,  los 6"_cp850},
    {11, "puntos de  la lista  de la  izquierda"_cp850},
    {12, "parecen ser  áreas problemáticas  po-"_cp850},
    {13, "tencialmente graves."_cp850},
    {15, "¡Pero no se desanime! ¡No hay ninguna"_cp850},
    {16, "que no tenga remedio!"_cp850},
    {18, "Haga clic en cualquiera  de los boto-"_cp850},
    {19, "nes de la izquierda para ver sugeren-"_cp850},
    {20, "cias punto por punto."_cp850},
};

constexpr SummaryRow kS8[] = {
    kThankYou,
    {8, "Después de pensarlo  bien,  y a pesar"_cp850},
    {9, "de  sus sentimientos  negativos,  las"_cp850},
    {10, "cosas parecen ir bastante  bien en su"_cp850},
    {11, "ministerio. ¡Así que anímese!"_cp850},
    {13, "De la lista de la izquierda,  solo el"_cp850},
    {14, "primer punto parece ser  un área pro-"_cp850},
    {15, "blemática potencialmente  grave.  Los"_cp850},
    {16, "demás puntos  de la  lista son  todos"_cp850},
    {17, "áreas en las que podría mejorar."_cp850},
    {19, "Haga clic en cualquiera  de los boto-"_cp850},
    {20, "nes de la izquierda para ver sugeren-"_cp850},
    {21, "cias punto por punto."_cp850},
};

constexpr SummaryRow kS9[] = {
    kThankYou,
    {8, "Después de pensarlo bien, hay algunas"_cp850},
    {9, "áreas  de su  ministerio que  merecen"_cp850},
    {10, "una atención seria.  De hecho, parece"_cp850},
    {11, "que los "_cp850, kSeriousCount, " primeros puntos de la lista"_cp850},
    {12, "de la izquierda son áreas problemáti-"_cp850},
    {13, "cas potencialmente graves."_cp850},
    {15, "¡Pero no se desanime! ¡No hay ninguna"_cp850},
    {16, "que no tenga remedio!"_cp850},
    {18, "Haga clic en cualquiera  de los boto-"_cp850},
    {19, "nes de la izquierda para ver sugeren-"_cp850},
    {20, "cias punto por punto."_cp850},
};

constexpr std::array<std::span<const SummaryRow>, kSummaryCount> kSummaries = {
    kS1, kS2, kS3, kS4, kS5, kS6, kS7, kS8, kS9};

}  // namespace

std::span<const SummaryRow> SummaryRows(int number) { return kSummaries.at(number - 1); }

}  // namespace pastorion::es

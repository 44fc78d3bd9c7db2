#include "interview/opening_dialogue_es.h"

#include <array>

#include "pc/code_page_850.h"

namespace pastorion::es {
namespace {

using namespace pc::literals;

// Full rows are 61 characters wide, as the English ones: widened gaps and
// words split between syllables make them so. Every row stands where its
// English row does.
constexpr std::array<ProseRow, 2> kTerribleEncouragement{{
    {7, "Nos tomaremos todo el tiempo que haga falta,  y juntos encon-"_cp850},
    {8, "traremos una solución a sus dificultades."_cp850},
}};
constexpr std::array<ProseRow, 2> kMiddlingEncouragement{{
    {7, "Nos tomaremos  todo el tiempo  necesario para aclarar  lo que"_cp850},
    {8, "pueda estar empañando su ministerio."_cp850},
}};
constexpr std::array<ProseRow, 2> kFineEncouragement{{
    {7, "Aun cuando todo marcha bien, es bueno detenerse a reflexionar"_cp850},
    {8, "con calma sobre el propio llamado."_cp850},
}};
constexpr std::array<ProseRow, 5> kQuestionnaireAccount{{
    {10, "Juntos repasaremos 100 afirmaciones,  y  usted juzgará en qué"_cp850},
    {11, "medida se aplica cada una a  su ministerio,  en una escala de"_cp850},
    {12, "\"Muy cierto\" a \"Nada cierto\"."_cp850},
    {14, "Después lo meditaré todo y  le señalaré las áreas problemáti-"_cp850},
    {15, "cas que encuentre, junto con algunas soluciones sugeridas."_cp850},
}};

constexpr std::array<ProseRow, 13> kInformation{{
    {5, "Muchas veces se ha hecho  esta pregunta:  \"¿Quién pastorea al"_cp850},
    {6, "pastor?\""_cp850},
    {8, "Pastorion analizará sus respuestas a 100 preguntas, identifi-"_cp850},
    {9, "cará las áreas  problemáticas de su ministerio  y le ofrecerá"_cp850},
    {10, "soluciones prácticas punto por punto."_cp850},
    {12, "Yo también  soy pastor,  y  llevo más  de veinte  años en  el"_cp850},
    {13, "pastorado. En este tiempo he visto cuántas veces los pastores"_cp850},
    {14, "llevan  solos sus  cargas,  sin nadie  a quien  acudir.  Este"_cp850},
    {15, "programa reúne lo que he aprendido de muchos colegas,  con la"_cp850},
    {16, "esperanza de que también a usted le sirva de ayuda."_cp850},
    {18, "Si  algunos de  los  problemas que  tratan  las preguntas  le"_cp850},
    {19, "resultan desconocidos,  tenga por seguro que existen... ¡y dé"_cp850},
    {20, "gracias a Dios de no tenerlos!"_cp850},
}};

}  // namespace

const DialogueWords& Dialogue() {
  static constexpr DialogueWords kWords{
      .greetings = {{
          {0, "¡Buenos días!"_cp850, "¿Cómo le va en el ministerio esta mañana?"_cp850},
          {12, "¡Buenas tardes!"_cp850, "¿Cómo le va en el ministerio esta tarde?"_cp850},
          {20, "¡Buenas noches!"_cp850, "¿Cómo le va en el ministerio esta noche?"_cp850},
      }},
      .instruction = {"Por favor,  haga clic con el botón  izquierdo del ratón en la"_cp850,
                      "respuesta que corresponda."_cp850},
      .mood_buttons = {{{"¡Bien!"_cp850, 170, 245},
                        {"Regular"_cp850, 275, 245},
                        {"¡Muy mal!"_cp850, 400, 245}}},
      .replies = {"¡Vaya! Nadie dijo que el ministerio fuera fácil."_cp850,
                  "Ya veo... el ministerio tiene sus altibajos."_cp850, "¡Excelente!"_cp850},
      .address_question = {"Una pregunta, ya que desde aquí no puedo ver con quién hablo:"_cp850,
                           "¿es usted Hermano o Hermana?"_cp850},
      .address_buttons = {{{"Hermano"_cp850, 224, 323}, {"Hermana"_cp850, 360, 323}}},
      .brother = "Hermano"_cp850,
      .sister = "Hermana"_cp850,
      .wife = "esposa"_cp850,
      .husband = "esposo"_cp850,
      .thanks_lead = "¡Ah, gracias, "_cp850,
      .thanks_tail = "!"_cp850,
      .introduction = "¡Llámeme Jorim!"_cp850,
      .introduction_buttons = {{{"Información"_cp850, 216, 382}, {"Continuar"_cp850, 360, 382}}},
      .briefing_lead = "Bien, "_cp850,
      .briefing_tail = ", estoy aquí para hablar de su ministerio."_cp850,
      .send_off = "¡Manos a la obra!..."_cp850,
      .briefing_continue = {"Continuar"_cp850, 288, 345},
      .information_continue = {"Continuar"_cp850, 340, 389},
  };
  return kWords;
}

const Greeting& GreetingAt(std::uint16_t hour) {
  const auto& greetings = Dialogue().greetings;
  std::size_t chosen = 0;
  for (std::size_t i = 0; i < greetings.size(); ++i) {
    if (hour >= greetings[i].first_hour) chosen = i;
  }
  return greetings[chosen];
}

std::vector<ProseRow> BriefingRows(std::uint8_t mood) {
  std::vector<ProseRow> rows;
  if (mood == 0) rows.assign(kTerribleEncouragement.begin(), kTerribleEncouragement.end());
  if (mood == 1) rows.assign(kMiddlingEncouragement.begin(), kMiddlingEncouragement.end());
  if (mood == 2) rows.assign(kFineEncouragement.begin(), kFineEncouragement.end());
  rows.insert(rows.end(), kQuestionnaireAccount.begin(), kQuestionnaireAccount.end());
  return rows;
}

std::span<const ProseRow> InformationRows() { return kInformation; }

}  // namespace pastorion::es

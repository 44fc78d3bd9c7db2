#include "questionnaire/statement_bank.h"

#include <array>
#include <string_view>

#include "questionnaire/statement_bank_es.h"
#include "run_state/edition.h"
#include "run_state/run_state.h"

namespace pastorion {
namespace {

// The rows are stored ready to draw: at most 61 visible characters from the
// left text column, the second row indented to the number prefix, a word split
// between the rows ending the first with a hyphen. Statement n belongs to area
// (n - 1) % 25 + 1, so the table runs through the 25 areas four times.
// Five one-row statements keep a second row of blanks, which draws nothing.
// The four statements that name the spouse hold their Sister's rows too.
// Each polarity follows what its statement says: '+' where agreeing is a sign
// of health, '-' where it is a sign of a problem. Statements 19, 59, 69 and 94
// speak of health and so carry '+', and 85 speaks of a problem and carries
// '-'; marked the other way, a minister who agrees with them would be scored
// as troubled where the words say the church is well, and the other way about.
constexpr std::array<StatementWording, kStatementCount> kWordings = {{
    {'-', {"1. Church leaders have overridden or cancelled my instruct- ", "   ions."}},
    {'+',
     {"2. I regularly set aside time to spend with my wife and ", "   children."},
     {"2. I regularly set aside time to spend with my husband and ", "   children."}},
    {'-', {"3. Attendance at our church services is low.", ""}},
    {'-', {"4. I feel driven to keep pushing on without ever letting up.", ""}},
    {'-', {"5. When our church calls for volunteers, very few people come", "   forward to help."}},
    {'+', {"6. Our denomination remains faithful to the calling of", "   Christ's church."}},
    {'+', {"7. Our treasurer keeps a firm hand on every part of the", "   church's finances."}},
    {'-', {"8. Members often complain that I do not visit them.", "   "}},
    {'+', {"9. I often preach the message of salvation.", "   "}},
    {'+', {"10. Our church's attention is turned outward, beyond itself.", "    "}},
    {'-', {"11. Without our church's fund-raising events, we might not", "    meet our budget."}},
    {'-',
     {"12. Some of our leaders and I differ on matters that are",
      "    fundamental to the church."}},
    {'+', {"13. I have tried to make room in our church for a broad range", "    of believers."}},
    {'+', {"14. The prayer and devotional life of our church is in good", "    health."}},
    {'+', {"15. Our church cares warmly about its young people.", ""}},
    {'-', {"16. Our Sunday School draws only small numbers.", ""}},
    {'+', {"17. I am content with the retirement provision our church", "    makes for me."}},
    {'-',
     {"18. The pace of my week is set by the demands of the church",
      "    rather than by my own plans."}},
    {'+', {"19. Our leadership gives ample time to matters of spiritual", "    importance."}},
    {'-', {"20. I often hear of discontent and quarrels among our", "    members."}},
    {'+',
     {"21. Every sermon I preach carries one clear message that our", "    members remember."}},
    {'+', {"22. Our church secretary does the job well.", ""}},
    {'+', {"23. Our church's leaders are deeply committed.", ""}},
    {'-', {"24. Members have been victimised or even jailed for belonging", "    to our church."}},
    {'-',
     {"25. The leaders of our church are sharply divided among them-",
      "    selves on fundamentals."}},

    {'-', {"26. Some of our leaders have done things of doubtful", "    integrity."}},
    {'+',
     {"27. My relationship to my wife is free from tension.", ""},
     {"27. My relationship to my husband is free from tension.", ""}},
    {'-', {"28. Church attendance has barely grown since I became", "    minister here."}},
    {'+', {"29. I have plenty of time away from work for rest and relax-", "    ation."}},
    {'-', {"30. Members turn out poorly for church functions.", " "}},
    {'+', {"31. Our denomination has dealt capably with its internal", "    crises."}},
    {'-', {"32. Our church is short of money.", ""}},
    {'+',
     {"33. I am satisfied that our members receive enough personal", "    attention from me."}},
    {'+', {"34. I often apply Biblical law to every area of our members'", "    lives."}},
    {'+', {"35. Our church regularly gives its support to mission work", "    and to charity."}},
    {'-', {"36. Our members find the fund-raising efforts a burden.", ""}},
    {'-', {"37. Our leaders have not taken to heart the vision I have for", "    our church."}},
    {'+', {"38. Our members are taken into confidence on all major", "    decisions."}},
    {'-',
     {"39. A large proportion of our church's Bible studies are run ", "    by me or my wife."},
     {"39. A large proportion of our church's Bible studies are run ", "    by me or my husband."}},
    {'+', {"40. Our young people help to plan their own programme.", ""}},
    {'-', {"41. Our Sunday School has barely grown since I became", "    minister here."}},
    {'+', {"42. Measured against our members' incomes, the salary I", "    receive is fair."}},
    {'-', {"43. Much of my energy goes into dealing with members'", "    quarrels."}},
    {'-', {"44. Our leaders' meetings deal mostly with worldly business.", ""}},
    {'-', {"45. Our members dwell too much on side issues.", ""}},
    {'+',
     {"46. My sermons are applied to the practical, everyday situ-",
      "    ations that our members face."}},
    {'+', {"47. Our membership records are thorough and up to date.", ""}},
    {'+', {"48. Each of our leaders has a clearly defined area of respon-", "    sibility."}},
    {'-', {"49. Persecution has cost our church material assets.", ""}},
    {'-', {"50. Factions seeking power have arisen in our church.", ""}},

    {'+', {"51. I have held our leaders to strict Biblical standards of", "    conduct."}},
    {'-',
     {"52. My wife and I mostly discuss church matters when we", "    are together."},
     {"52. My husband and I mostly discuss church matters when we", "    are together."}},
    {'-', {"53. I worry about how committed our members really are.", ""}},
    {'+', {"54. I feel in control of a well-balanced schedule.", ""}},
    {'-',
     {"55. Our members show little interest in the church's func-", "    tions and activities."}},
    {'-', {"56. Our denomination has wavered in facing its internal", "    problems."}},
    {'+', {"57. Our church has given generously to missions and char-", "    itable causes."}},
    {'-', {"58. I cannot keep up with all the visiting that is expected", "    of me."}},
    {'+', {"59. Our members know well how Scripture should shape their", "    daily living."}},
    {'+', {"60. Our leadership is eager to find ways of extending God's", "    kingdom."}},
    {'+', {"61. Our fund-raising has brought in as much as we had antici-", "    pated."}},
    {'-', {"62. Our leadership often rejects my proposals.", ""}},
    {'+',
     {"63. I work to help every member of our church find and use", "    their spiritual gifts."}},
    {'+',
     {"64. Our small groups draw every one of their members into", "    active participation."}},
    {'+', {"65. Our youth ministry is lively.", " "}},
    {'-', {"66. Our Sunday School has too few teachers and helpers.", ""}},
    {'+', {"67. I am content with my remuneration package as a whole.", ""}},
    {'+', {"68. I know where my ministry is heading and why.", ""}},
    {'+',
     {"69. Our leaders' reports show a keen eye for the spiritual", "    growth of our church."}},
    {'-', {"70. The petty criticism of some of our members has left me", "    disheartened."}},
    {'+', {"71. My sermons give our members a practical grasp of Bible", "    truth."}},
    {'+', {"72. Our church office is well equipped.", ""}},
    {'+', {"73. Our leaders report back regularly on the tasks they are", "    given."}},
    {'-', {"74. I have been victimised or jailed because of my ministry.", ""}},
    {'-', {"75. Many of our members are at odds with one another.", ""}},

    {'+', {"76. Our leaders respect my leadership and authority.", ""}},
    {'+', {"77. I can truly unwind when I am at home.", ""}},
    {'+', {"78. The various groups and activities in our church draw good", "    numbers."}},
    {'+', {"79. My working hours stay close to those of a normal working", "    week."}},
    {'+', {"80. Finding people to fill tasks and posts in our church is", "    easy."}},
    {'-', {"81. Our denomination has drifted from the vision on which it", "    was founded."}},
    {'-', {"82. Our church buildings are not properly kept up.", ""}},
    {'-', {"83. Our members do not understand the limits on the time I", "    have available."}},
    {'+', {"84. Our members are keen to bear witness to their faith.", ""}},
    {'-', {"85. Our leaders are too taken up with the needs of our own", "    church."}},
    {'-', {"86. Our members' support for fund-raising events has disap-", "    pointed me."}},
    {'-', {"87. My efforts to move our church forward have come to a", "    standstill."}},
    {'-', {"88. Cliques in our church have at times forced decisions", "    through."}},
    {'+', {"89. Most of our members take part in small groups.", ""}},
    {'+', {"90. Our leaders have put time and money into building up our", "    youth work."}},
    {'+', {"91. Our Sunday School is a visible part of our church's pro-", "    gramme."}},
    {'-', {"92. I can hardly afford more than the basic necessities of", "    life."}},
    {'+', {"93. Criticism and opposition do not easily slow me down.", ""}},
    {'+', {"94. Our leaders' meetings often make room for prayer and", "    Bible study."}},
    {'-', {"95. Sniping and bickering among our members trouble me.", ""}},
    {'+', {"96. When I preach, I use the everyday language of conver-", "    sation."}},
    {'-', {"97. Office administration takes up too much of the time I", "    have for ministry."}},
    {'-',
     {"98. Our leaders are unreliable about keeping their appoint-",
      "    ments and finishing their tasks."}},
    {'-', {"99. Others have shunned or maligned our church for the stand", "    it takes."}},
    {'-', {"100. Strife within our church has led people to resign.", ""}},
}};

}  // namespace

const std::array<StatementWording, kStatementCount>& StatementWordings() { return kWordings; }

void FillStatementBank() {
  RunState& run = RunState::Current();
  auto& bank = run.StatementBank;
  const auto& wordings = InEdition(StatementWordings(), es::StatementWordings());
  // Only the edition's exact word for husband selects the Sister's rows;
  // anything else, even an empty or differently capitalised word, keeps the
  // Brother's.
  const bool husband = run.SpouseWord == AddressWordsInEdition().husband;
  for (int n = 1; n <= kStatementCount; ++n) bank[n].Score = 0;
  for (int n = 1; n <= kStatementCount; ++n) {
    const StatementWording& wording = wordings[n - 1];
    const StatementRows& rows =
        husband && wording.VariesWithSex() ? wording.husband_rows : wording.rows;
    bank[n].FirstRow = rows.first;
    bank[n].SecondRow = rows.second;
    bank[n].Polarity = wording.polarity;
  }
}

}  // namespace pastorion

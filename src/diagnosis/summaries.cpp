#include "diagnosis/summaries.h"

#include <array>

namespace pastorion {
namespace {

using enum SummaryInsert;

constexpr SummaryRow kThankYou{6, "Thank you, ", kFormOfAddress, "!"};

constexpr SummaryRow kS1[] = {
    kThankYou,
    {8, "After thinking it through,  things do"},
    {9, "seem  to be plain  sailing for you. I"},
    {10, "find no serious problem areas in your"},
    {11, "ministry. Good going!"},
    {13, "However,  you might like to give some"},
    {14, "attention to the  six areas listed on"},
    {15, "the left. I feel that these are areas"},
    {16, "for potential improvement."},
    {18, "Click on any of the boxes on the left"},
    {19, "to display point for  point  suggest-"},
    {20, "ions."},
};

constexpr SummaryRow kS2[] = {
    kThankYou,
    {8, "After thinking it through,  and  des-"},
    {9, "pite  your ambiguous feelings, things"},
    {10, "seem to be going particularly well in"},
    {11, "your ministry. Good going!"},
    {13, "However,  you might like to give some"},
    {14, "attention to the  six areas listed on"},
    {15, "the left. I feel that these are areas"},
    {16, "for potential improvement."},
    {18, "Click on any of the boxes on the left"},
    {19, "to display point for  point  suggest-"},
    {20, "ions."},
};

constexpr SummaryRow kS3[] = {
    kThankYou,
    {8, "After thinking it through,  and  des-"},
    {9, "pite  your  negative feelings, things"},
    {10, "seem to be going particularly well in"},
    {11, "your ministry. So look on the  bright"},
    {12, "side, ", kFormOfAddress, "! You've done well!"},
    {14, "However,  you might like to give some"},
    {15, "attention to the  six areas listed on"},
    {16, "the left. I feel that these are areas"},
    {17, "for potential improvement."},
    {19, "Click on any of the boxes on the left"},
    {20, "to display point for  point  suggest-"},
    {21, "ions."},
};

constexpr SummaryRow kS4[] = {
    kThankYou,
    {8, "After  thinking  it  through,  things"},
    {9, "seem to be going well for you in  ge-"},
    {10, "neral. However, the first item on the"},
    {11, "list on the left  would  seem to be a"},
    {12, "potentially serious problem area."},
    {14, "The other five items on the list  are"},
    {15, "all areas for potential improvement."},
    {17, "Click on any of the boxes on the left"},
    {18, "to display point for  point  suggest-"},
    {19, "ions."},
};

constexpr SummaryRow kS5[] = {
    kThankYou,
    {8, "After  thinking  it through, there do"},
    {9, "seem to be some  potentially  serious"},
    {10, "problem  areas  in your ministry. The"},
    {11, "first ", kSeriousCount, " items on the list on the left"},
    {12, "would  seem to be potentially serious"},
    {13, "problem areas."},
    {15, "The other items on the list are areas"},
    {16, "for potential improvement."},
    {18, "Click on any of the boxes on the left"},
    {19, "to display point for  point  suggest-"},
    {20, "ions."},
};

constexpr SummaryRow kS6[] = {
    kThankYou,
    {8, "After thinking it through, there seem"},
    {9, "to be some potentially serious  prob-"},
    {10, "lem areas in your ministry."},
    {12, "The first ", kSeriousCount, " items on the list on  the"},
    {13, "left would deserve serious attention."},
    {14, "The last item on the list is  an area"},
    {15, "for potential improvement."},
    {17, "Click on any of the boxes on the left"},
    {18, "to display point for  point  suggest-"},
    {19, "ions."},
};

constexpr SummaryRow kS7[] = {
    kThankYou,
    {8, "After  thinking it through, there are"},
    {9, "several areas in your  ministry  that"},
    {10, "deserve serious  attention.  In  fact"},
    {11, "all  6  items on the list on the left"},
    {12, "would seem to  be potentially serious"},
    {13, "problem areas."},
    {15, "But  don't  be  discouraged!  There's"},
    {16, "not one that can't be cured!"},
    {18, "Click on any of the boxes on the left"},
    {19, "to display point for  point  suggest-"},
    {20, "ions."},
};

constexpr SummaryRow kS8[] = {
    kThankYou,
    {8, "After thinking it through,  and  des-"},
    {9, "pite  your  negative feelings, things"},
    {10, "seem to be going fairly well in  your"},
    {11, "ministry! So look on the bright side!"},
    {13, "On the list on  the  left,  only  the"},
    {14, "first item would seem to be a  poten-"},
    {15, "tially  serious  problem  area.  How-"},
    {16, "ever, the other items on the list are"},
    {17, "all areas for potential improvement."},
    {19, "Click on any of the boxes on the left"},
    {20, "to display point for  point  suggest-"},
    {21, "ions."},
};

constexpr SummaryRow kS9[] = {
    kThankYou,
    {8, "After  thinking it through, there are"},
    {9, "some areas in your  ministry that de-"},
    {10, "serve some serious attention. In fact"},
    {11, "the first ", kSeriousCount, " items on the list on  the"},
    {12, "left  would  seem  to  be potentially"},
    {13, "serious problem areas."},
    {15, "But  don't  be  discouraged!  There's"},
    {16, "not one that can't be cured!"},
    {18, "Click on any of the boxes on the left"},
    {19, "to display point for  point  suggest-"},
    {20, "ions."},
};

constexpr std::array<std::span<const SummaryRow>, kSummaryCount> kSummaries = {
    kS1, kS2, kS3, kS4, kS5, kS6, kS7, kS8, kS9};

// Rows: Mood 0 (Terrible), 1 (Middling), 2 (Fine); columns: SeriousCount
// "0" to "6".
constexpr int kChoice[3][7] = {
    {3, 8, 9, 9, 9, 9, 7},
    {2, 4, 5, 5, 5, 6, 7},
    {1, 4, 5, 5, 5, 6, 7},
};

}  // namespace

std::span<const SummaryRow> SummaryRows(int number) { return kSummaries.at(number - 1); }

int ChooseSummary(std::uint8_t mood, char serious_count) {
  if (mood > 2 || serious_count < '0' || serious_count > '6') return 0;
  return kChoice[mood][serious_count - '0'];
}

std::string BuildSummaryRow(const SummaryRow& row, std::string_view form_of_address,
                            char serious_count) {
  std::string text(row.lead);
  switch (row.insert) {
    case kNone:
      break;
    case kFormOfAddress:
      text += form_of_address;
      break;
    case kSeriousCount:
      text += serious_count;
      break;
  }
  text += row.tail;
  return text;
}

}  // namespace pastorion

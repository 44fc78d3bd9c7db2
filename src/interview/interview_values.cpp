#include "interview/interview_values.h"

namespace pastorion {

InterviewValues Interview;

}  // namespace pastorion

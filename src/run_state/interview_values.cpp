#include "run_state/interview_values.h"

namespace pastorion {

InterviewValues Interview;

}  // namespace pastorion

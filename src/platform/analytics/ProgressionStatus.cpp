/*
 * Gives each status its text name; a value outside the enum yields an empty string.
 */
#include "platform/analytics/ProgressionStatus.h"

const char* ProgressionStatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start: return "Start";
    case ProgressionStatus::Complete: return "Complete";
    case ProgressionStatus::Fail: return "Fail";
  }
  return "";
}

/*
 * Maps each show result to its name; a value outside the enum gives empty text.
 */
#include "platform/ads/NetworkBListener.h"

const char* NetworkBShowResultName(NetworkBShowResult result) {
  switch (result) {
    case NetworkBShowResult::failed: return "failed";
    case NetworkBShowResult::skipped: return "skipped";
    case NetworkBShowResult::finished: return "finished";
  }
  return "";
}

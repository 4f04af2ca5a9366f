#pragma once
// One analytics progression event: a status and a one- or two-level name.
#include "platform/analytics/ProgressionStatus.h"

#include <optional>
#include <string>

struct ProgressionEvent {
  ProgressionStatus status = ProgressionStatus::Start;
  std::string progression01;
  std::optional<std::string> progression02;

  // "Start:My_InGame3", "Start:AdscriptScene:GameOpened".
  std::string ToString() const;
  // {"event":"progression","status":"Start","progression":["AdscriptScene","GameOpened"]}
  std::string ToJsonLine() const;
};

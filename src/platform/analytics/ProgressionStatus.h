#pragma once
// The status of an analytics progression event.
enum class ProgressionStatus { Start, Complete, Fail };

// "Start", "Complete", "Fail".
const char* ProgressionStatusName(ProgressionStatus status);

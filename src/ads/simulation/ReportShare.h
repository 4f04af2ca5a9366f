#pragma once
// A count's share of a total, 0 when there is nothing to share.
inline double ReportShare(int count, int total) { return total == 0 ? 0.0 : static_cast<double>(count) / total; }

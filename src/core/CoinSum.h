#pragma once
// Coins added to a balance. The store keeps the balance as a 32-bit integer: a sum past the largest
// such value stays at it (logged) instead of wrapping round to a negative balance, and likewise at the
// smallest for a debit.
#include <string_view>

// The balance after `credit` coins are added; `what` names the credit in the log line.
int CoinSum(int balance, int credit, std::string_view what);

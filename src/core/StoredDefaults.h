#pragma once
// First-run values of the stored keys. Each writes only keys that are absent, so running it again,
// at every start, never disturbs progress.

// The seven progress keys: no coins, the first animal of each family owned, level 1 of each open.
void SetStoredDefaults();
// The three gift flags, "false" (not taken).
void SetBootGiftDefaults();

#pragma once
// Every run-wide value the ad layer keeps, back as a fresh launch starts it: an empty store in memory,
// no analytics sink, the device online, the mediator's flags, the remote cursors and the in-house ad
// turn at their start.
// For runs of the mediator inside one process: the waterfall simulator's sessions and the tests.
void ResetAdLayerForFreshLaunch();

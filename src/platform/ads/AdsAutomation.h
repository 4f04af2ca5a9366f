#pragma once
// The ad networks' part of automation scripts:
//   ads NETWORK fill|nofill       every later load of that network fills, or none does
//   ads watch|skip|close|click    what the viewer does with every ad shown from now on
// and the dump section "ads": each network's settings and state, "onScreen" (the ad covering the
// game, or null) and "shown" (every ad shown in the run: network, kind, time), plus the fields added
// through AdNetworks::AddDumpFields.
class AdNetworks;
class Automation;

void AddAdsAutomation(Automation& automation, AdNetworks& networks);

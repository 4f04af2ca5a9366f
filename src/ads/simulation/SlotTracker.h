#pragma once
// Follows the interstitial ad slots of one session frame by frame and files each slot, once it has
// run, under its outcome in the report of its kind. A slot is the mediator's ShowAd, run by a delayed
// call some seconds after the page that made it; what it did shows in the mediator's counters (the
// start threshold's counter grows on a skip, the ads-order cursor moves when a waterfall is asked,
// neither moves when the pause drops the slot) and on the ad screen (the network ad put on it).
// A slot whose waterfall put no network ad on screen may still open the in-house popup, after up
// to 2 s; it counts as served by nothing when the popup has not opened by then. Two slots that fall
// due in the same frame (a level-fail delay that ends where a longer level-complete delay does)
// cannot be told apart: the first is filed with what both did, the second as dropped.
// It also notes, for the session, when each interstitial came on screen and at which slot NetworkA
// or NetworkC was first found blocked by a failed load.
#include "ads/simulation/SessionAdsReport.h"
#include "ads/simulation/SlotReport.h"
#include "platform/time/GameTime.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

class AdNetworks;
class Engine;

class SlotTracker {
public:
  explicit SlotTracker(Engine& engine);

  // Right after the mediator was told of the page that makes a slot in `delaySeconds` (the delay it
  // was given): the slot runs in the first frame that reaches the same due time.
  void SlotMade(SlotReport& kind, double delaySeconds);
  // Around each frame.
  void BeforeFrame();
  void AfterFrame();
  // The in-house popup opened in the frame just run.
  void InHouseOpened();
  // At the end of the session: slots still waiting for the popup got nothing; what the session
  // showed joins `sessions`.
  void Finish(SessionAdsReport& sessions);

private:
  struct Counters {
    int skips = 0;
    int cursor = 0;
    std::size_t shown = 0;
  };
  struct Pending {
    Ticks due = 0;
    SlotReport* kind = nullptr;
    AdSource first = AdSource::none;
  };

  Counters Read() const;
  void FileRun(SlotReport& kind);
  void NoteBlockedNetworks();

  Engine& engine_;
  AdNetworks& networks_;
  std::deque<Pending> made_;
  std::deque<Pending> awaitingInHouse_;
  Counters before_;
  int slotsRun_ = 0;
  std::vector<double> adTimes_;
  std::optional<int> networkABlockedAt_;
  std::optional<int> networkCBlockedAt_;
  bool networkARequested_ = false;
};

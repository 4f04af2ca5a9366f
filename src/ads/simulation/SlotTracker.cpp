#include "ads/simulation/SlotTracker.h"

#include "ads/AdScript.h"
#include "core/GameEnumsData.h"
#include "platform/ads/AdNetworks.h"
#include "platform/object/Engine.h"
#include "promo/ZorvoXMLReader.h"

#include <algorithm>
#include <utility>

namespace {
// The longest wait of a waterfall before it opens the in-house popup, with a frame to spare.
constexpr double kInHouseWindow = 2.0 + 1.0 / 30.0;

// The ads-order entry at `cursor`, or -1 where the list has none (as the mediator reads it).
int EntryAt(int cursor) {
  const ZorvoXMLReader* reader = ZorvoXMLReader::mee.Get();
  return reader == nullptr ? -1 : AdScript::EntryAt(reader->adsOrderData, cursor);
}
}  // namespace

SlotTracker::SlotTracker(Engine& engine) : engine_(engine), networks_(AdNetworks::Of(engine)) {}

void SlotTracker::SlotMade(SlotReport& kind, double delaySeconds) {
  const Pending slot{engine_.Time().NowTicks() + std::max<Ticks>(0, SecondsToTicks(delaySeconds)), &kind};
  // In the order they fall due, as the delayed calls run them: a level-fail slot made after a
  // level-complete one may come first when its delay is shorter.
  const auto later = std::upper_bound(made_.begin(), made_.end(), slot,
                                      [](const Pending& a, const Pending& b) { return a.due < b.due; });
  made_.insert(later, slot);
}

SlotTracker::Counters SlotTracker::Read() const {
  return {GameEnumsData::showAdFromIndex, GameEnumsData::adsOrder, networks_.Shown().size()};
}

void SlotTracker::BeforeFrame() {
  if (!made_.empty()) before_ = Read();
}

void SlotTracker::AfterFrame() {
  const Ticks now = engine_.Time().NowTicks();
  while (!awaitingInHouse_.empty() && awaitingInHouse_.front().due < now) {
    ++awaitingInHouse_.front().kind->Served(awaitingInHouse_.front().first, AdSource::none);
    awaitingInHouse_.pop_front();
  }
  while (!made_.empty() && made_.front().due <= now) {
    FileRun(*made_.front().kind);
    made_.pop_front();
  }
}

void SlotTracker::FileRun(SlotReport& kind) {
  ++slotsRun_;
  const Counters after = Read();
  const AdSource first = SlotReport::FirstAskedBy(EntryAt(before_.cursor));
  if (after.skips != before_.skips) {
    ++kind.skipped;
  } else if (after.cursor == before_.cursor) {
    ++kind.dropped;
  } else if (first == AdSource::none) {
    ++kind.noSource;
  } else {
    const std::vector<ShownAd> shown = networks_.Shown();
    const auto ad = std::find_if(shown.begin() + static_cast<std::ptrdiff_t>(before_.shown), shown.end(),
                                 [](const ShownAd& a) { return a.kind == AdKind::interstitial; });
    if (ad != shown.end()) {
      ++kind.Served(first, AdSourceOfNetwork(ad->network).value_or(AdSource::none));
      adTimes_.push_back(ad->time);
    } else {
      awaitingInHouse_.push_back({engine_.Time().NowTicks() + SecondsToTicks(kInHouseWindow), &kind, first});
    }
  }
  NoteBlockedNetworks();
  // A second slot of the same frame sees this one's effects as already there.
  before_ = after;
}

// A failed load leaves the mediator's request flag set until a show that can no longer come.
void SlotTracker::NoteBlockedNetworks() {
  const nlohmann::json a = networks_.State(AdNetworkId::NetworkA)["interstitials"];
  networkARequested_ = networkARequested_ || !a.empty();
  if (!networkABlockedAt_ && AdScript::isNetworkAInterstitialAdLoaded && !a.empty() && a.back()["state"] == "failed")
    networkABlockedAt_ = slotsRun_;
  if (!networkCBlockedAt_ && AdScript::isNetworkCAdLoaded &&
      networks_.State(AdNetworkId::NetworkC)["interstitial"] == "failed")
    networkCBlockedAt_ = slotsRun_;
}

void SlotTracker::InHouseOpened() {
  if (awaitingInHouse_.empty()) return;
  ++awaitingInHouse_.front().kind->Served(awaitingInHouse_.front().first, AdSource::inHouse);
  awaitingInHouse_.pop_front();
  adTimes_.push_back(engine_.Time().UnscaledNow());
}

void SlotTracker::Finish(SessionAdsReport& sessions) {
  for (const Pending& slot : awaitingInHouse_) ++slot.kind->Served(slot.first, AdSource::none);
  awaitingInHouse_.clear();
  sessions.adsPerSession.push_back(static_cast<int>(adTimes_.size()));
  std::sort(adTimes_.begin(), adTimes_.end());
  for (std::size_t i = 1; i < adTimes_.size(); ++i) sessions.secondsBetweenAds.push_back(adTimes_[i] - adTimes_[i - 1]);
  for (auto [blockedAt, blocked] : {std::pair{networkABlockedAt_, &sessions.networkABlocked},
                                    std::pair{networkCBlockedAt_, &sessions.networkCBlocked}}) {
    if (!blockedAt) continue;
    ++blocked->sessions;
    blocked->firstSlots.push_back(*blockedAt);
  }
  if (!networkARequested_ && slotsRun_ > 0) ++sessions.networkANeverRequested;
}

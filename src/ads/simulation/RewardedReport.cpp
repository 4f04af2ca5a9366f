/*
 * Writes the rewarded-request counts as JSON, each outcome with its share of all requests.
 */
#include "ads/simulation/RewardedReport.h"

#include "ads/simulation/ReportShare.h"

nlohmann::json RewardedReport::Json() const {
  nlohmann::json servedJson = nlohmann::json::object();
  nlohmann::json shares = nlohmann::json::object();
  for (AdSource network : kNetworks) {
    servedJson[AdSourceName(network)] = Served(network);
    shares[AdSourceName(network)] = ReportShare(Served(network), requests);
  }
  shares["toast"] = ReportShare(toasts, requests);
  shares["nothing"] = ReportShare(nothing, requests);
  // Paid resumes are also counted under their network, so this share comes on top of the others:
  // 10 requests with 7 served, 2 toasts, 1 nothing and 5 paid give 0.7, 0.2, 0.1 and 0.5.
  shares["paidResumes"] = ReportShare(paidResumes, requests);
  return {{"requests", requests}, {"served", std::move(servedJson)}, {"toast", toasts},
          {"nothing", nothing},   {"paidResumes", paidResumes},      {"shares", std::move(shares)}};
}

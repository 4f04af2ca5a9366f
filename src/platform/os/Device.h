#pragma once
// What the game asks of the device: whether any network is reachable, the application's package
// identifier and product name, and opening a link (a store page, a web page) outside the game. The
// program sets them once at start-up; tests and automation change the reachability to play a run
// offline. Main thread only, except the reachability, which the ad networks' threads read as well.
#include <atomic>
#include <string>
#include <utility>
#include <vector>

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Device {
public:
  static NetworkReachability InternetReachability() { return reachability_.load(); }
  static void SetInternetReachability(NetworkReachability reachability) { reachability_.store(reachability); }

  static const std::string& PackageIdentifier() { return packageIdentifier_; }
  static const std::string& ProductName() { return productName_; }
  static void SetApplication(std::string packageIdentifier, std::string productName) {
    packageIdentifier_ = std::move(packageIdentifier);
    productName_ = std::move(productName);
  }

  // Hands the link to the device when UrlPolicy allows it, and refuses it with a warning otherwise.
  // On the desktop the browser or store handler opens it only in a real window session
  // (DesktopSession); a headless or offscreen run just records it.
  static void OpenURL(const std::string& url);
  // The links handed over in the run, oldest first.
  static const std::vector<std::string>& OpenedUrls() { return openedUrls_; }
  // The links refused in the run, oldest first, each with the reason.
  struct RefusedUrl {
    std::string url;
    std::string reason;
  };
  static const std::vector<RefusedUrl>& RefusedUrls() { return refusedUrls_; }

private:
  static inline std::vector<std::string> openedUrls_;
  static inline std::vector<RefusedUrl> refusedUrls_;
  static inline std::atomic<NetworkReachability> reachability_{NetworkReachability::ReachableViaLocalAreaNetwork};
  static inline std::string packageIdentifier_ = "com.zorvogames.animalrace";
  static inline std::string productName_ = "Animal Obstacle Race";
};

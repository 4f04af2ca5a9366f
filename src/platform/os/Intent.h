#pragma once
// A request handed to the device for another app to carry out, in the phone's terms: an action, the
// type of what it carries and named extras.
#include <map>
#include <string>

struct Intent {
  static constexpr const char* ACTION_SEND = "android.intent.action.SEND";
  static constexpr const char* EXTRA_SUBJECT = "android.intent.extra.SUBJECT";
  static constexpr const char* EXTRA_TEXT = "android.intent.extra.TEXT";

  std::string action;
  std::string type;
  std::map<std::string, std::string> extras;

  std::string Extra(const std::string& key) const {
    const auto found = extras.find(key);
    return found == extras.end() ? std::string() : found->second;
  }
};

/*
 * Registers a dump section whose callback reads the toasts afresh whenever the dump asks for it.
 */
#include "platform/os/ToastsAutomation.h"

#include "platform/automation/Automation.h"
#include "platform/object/Engine.h"
#include "platform/os/Toasts.h"

void AddToastsAutomation(Automation& automation) {
  Engine& engine = automation.GetEngine();
  // The callback holds the engine by reference, so the engine must outlive every use of the
  // section.
  automation.AddDumpSection("toasts", [&engine] {
    const Toasts& toasts = Toasts::Of(engine);
    nlohmann::json shown = nlohmann::json::array();
    for (const Toast& toast : toasts.Shown())
      shown.push_back({{"text", toast.text}, {"time", TicksToSeconds(toast.shownAt)}});
    const auto onScreen = toasts.OnScreen();
    // With no toast showing, "onScreen" is a JSON null, not an empty string.
    return nlohmann::json{{"shown", shown}, {"onScreen", onScreen ? nlohmann::json(onScreen->text) : nlohmann::json()}};
  });
}

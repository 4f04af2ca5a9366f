/*
 * Puts the script commands and dump sections of the separate subsystems onto one `Automation`, by
 * calling their registration functions in turn. Toasts, analytics and promo are handed the
 * automation alone, ads gets the `AdNetworks` looked up from the engine, and the others get the
 * engine itself. A new subsystem becomes scriptable here by adding its call.
 */
#include "scenes/GameAutomation.h"

#include "menu/MenuAutomation.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/AdsAutomation.h"
#include "platform/analytics/AnalyticsAutomation.h"
#include "platform/automation/Automation.h"
#include "platform/input/InputAutomation.h"
#include "platform/notify/NotificationsAutomation.h"
#include "platform/os/DeviceAutomation.h"
#include "platform/os/ToastsAutomation.h"
#include "platform/render/RenderAutomation.h"
#include "platform/ui/UiAutomation.h"
#include "promo/PromoAutomation.h"
#include "race/RaceAutomation.h"

void AddGameAutomation(Automation& automation, Engine& engine) {
  AddUiAutomation(automation, engine);
  AddMenuAutomation(automation, engine);
  AddToastsAutomation(automation);
  AddInputAutomation(automation, engine);
  AddDeviceAutomation(automation, engine);
  AddNotificationsAutomation(automation, engine);
  AddRaceAutomation(automation, engine);
  AddRenderAutomation(automation, engine);
  AddAdsAutomation(automation, AdNetworks::Of(engine));
  AddAnalyticsAutomation(automation);
  AddPromoAutomation(automation);
}

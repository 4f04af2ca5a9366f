#pragma once
// The dump's "promo" section: whether the remote configuration arrived, what it switched on, and which
// promotional pictures are in their places (downloaded or the built-in stand-ins).
class Automation;

void AddPromoAutomation(Automation& automation);

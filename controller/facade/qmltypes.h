// The controller's types for the screens.
#pragma once

// Registers "OrvaneQmlEnums 1.0" (OrvaneEnums) and "orvane.lib 1.0" (Orvane and
// OverviewRowModel). Call it once, before the first engine loads a screen.
void registerOrvaneQmlTypes();

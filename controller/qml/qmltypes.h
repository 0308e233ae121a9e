// The controller's types for the screens.
#pragma once

#include <QtGlobal>

// Registers the modules "OrvaneQmlEnums 1.0" (OrvaneEnums) and "orvane.lib 1.0"
// (Orvane and OverviewRowModel), described in controller/qml/CMakeLists.txt. Call it
// before the first engine loads a screen; later calls do nothing.
void registerOrvaneQmlTypes();

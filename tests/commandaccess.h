// Controller state the command tests set up and inspect.
#pragma once

#include <QTimer>

#include "commandfixture.h"
#include "orvane.h"
#include "orvanetestsetup.h"

using A = OrvaneTestAccess;

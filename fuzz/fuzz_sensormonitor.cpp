// Sensor-monitor reply: the lines it yields for the log.
#include "fuzzcommon.h"

#include "historyparse.h"

ORVANE_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    historyparse::sensorMonitorLog(fuzzcommon::bytes(data, size));
    return 0;
}

/*
 * Sets TZ only where it is unset, then has tzset read it.
 */
#include "platform/base/LocalTimeZone.h"

#include <cstdlib>
#include <ctime>

void PinLocalTimeZone()
{
    ::setenv("TZ", ":/etc/localtime", /*overwrite=*/0);
    ::tzset();
}

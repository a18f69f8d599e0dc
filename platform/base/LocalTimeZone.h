#pragma once
// The C library looks the local time zone up again on every local-time conversion
// when TZ is unset (a stat of the zone file each time); reading a package converts
// every entry's time, so a package of 100,000 entries made 600,000 such look-ups.
// Naming the zone file once, before any thread starts, lets it read the zone once.
// A TZ the user has set is kept.
void PinLocalTimeZone();

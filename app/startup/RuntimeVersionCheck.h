#pragma once
// The first step of start-up: the media libraries the editor runs with must be at
// least as new as those it was built for; otherwise the user is told which version
// was found and the start ends.
#include <cstdint>

#include "platform/media/probe/MediaLibraryVersion.h"

// True when version reaches minimum; else the message naming the version was shown.
bool CheckRuntimeVersion(const MediaLibraryVersion& version, uint32_t minimum);
// The check for the libraries loaded into this process.
bool CheckRuntimeVersion();

#include "platform/base/HResult.h"
// Keeps the target non-empty; the codes are header-only.

// Compiled only by the fw_headless_guard test, which expects this include to fail.
#include <wx/dc.h>

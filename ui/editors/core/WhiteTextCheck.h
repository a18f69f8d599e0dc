#pragma once
// Whether formatted text holds words coloured white (or nearly so): they vanish on an
// object whose first colour is white.
#include <string_view>

bool HasWhiteText(std::string_view rtf);

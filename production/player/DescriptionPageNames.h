#pragma once
// The three page names a production description gives the player (A, B and C, written
// in the order A, C, B) and the template name its pages are made from: both follow
// from the listing mode, the output type and the page switches.
#include <wx/string.h>

class ProductionSettings;

struct DescriptionPageNames {
    wxString a, b, c;
    // The settings' template name, or the one these pages need instead.
    wxString templateName;
};

DescriptionPageNames ChooseDescriptionPageNames(const ProductionSettings& settings);

/*
 * Assembles a production wizard in preset editing mode over the caller's objects and runs it. The
 * pages work on those objects directly and nothing here undoes their changes, so a caller that
 * gets false has to restore the old values itself.
 */
#include "ui/wizards/presets/PresetWizard.h"

#include <wx/utils.h>

#include "resources/StringTable.h"
#include "ui/wizards/productionwizard/OutputSizePage.h"
#include "ui/wizards/presets/PresetWizardPage434.h"
#include "ui/wizards/player/ProductionPage1940.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/productionwizard/ProductionWizardPages.h"
#include "ui/wizards/core/PresetWizardIds.h"

bool RunPresetWizard(wxWindow* parent, PresetList& presets, PresetEntry& entry, int ownIndex,
                     ProductionSettings& settings)
{
    // The busy cursor covers only the building of the pages; it ends before Run, where the user
    // starts to work.
    wxBeginBusyCursor();
    ProductionWizard wizard(parent, LoadResourceString(ownIndex < 0 ? PresetText::NewCaption : PresetText::EditCaption));
    wizard.settings = &settings;
    wizard.presetList = &presets;
    wizard.presetEditMode = true;
    wizard.AddPage(new PresetWizardPage434(&wizard, &entry, ownIndex));
    wizard.AddPage(new OutputSizePage(&wizard));
    // A player preset chooses its template and size as a production does.
    wizard.AddPage(new ProductionPage1940(&wizard));
    AddOutputFormatPages(wizard);
    wxEndBusyCursor();
    return wizard.Run() == wxID_OK;
}

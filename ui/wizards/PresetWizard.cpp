/*
 * Runs the production wizard as an editor for a single preset. The wizard is pointed at the
 * caller's settings and preset list, switched to preset editing and given its pages, then run as a
 * dialog. The return value is true only if it ended with OK.
 */
#include "ui/wizards/PresetWizard.h"

#include <wx/utils.h>

#include "resources/StringTable.h"
#include "ui/wizards/OutputSizePage.h"
#include "ui/wizards/PresetWizardPage434.h"
#include "ui/wizards/ProductionPage1474.h"
#include "ui/wizards/ProductionPage245.h"
#include "ui/wizards/ProductionPage246.h"
#include "ui/wizards/ProductionPage247.h"
#include "ui/wizards/ProductionPage248.h"
#include "ui/wizards/ProductionPage249.h"
#include "ui/wizards/ProductionPage250.h"
#include "ui/wizards/ProductionPage3082.h"
#include "ui/wizards/ProductionPage3083.h"
#include "ui/wizards/ProductionPage3175.h"
#include "ui/wizards/ProductionWizard.h"
#include "ui/wizards/core/PresetWizardIds.h"

bool RunPresetWizard(wxWindow* parent, PresetList& presets, PresetEntry& entry, int ownIndex,
                     ProductionSettings& settings)
{
    wxBeginBusyCursor();
    // A negative ownIndex means a new preset; 0 and above mean an existing one is edited.
    ProductionWizard wizard(parent, LoadResourceString(ownIndex < 0 ? PresetText::NewCaption : PresetText::EditCaption));
    // Set before the pages are created, so a page can rely on them from its constructor on. The
    // pointers refer to the caller's objects, which outlive the wizard here.
    wizard.settings = &settings;
    wizard.presetList = &presets;
    wizard.presetEditMode = true;
    // Only this page receives the preset entry and its index; the others get just the wizard.
    wizard.AddPage(new PresetWizardPage434(&wizard, &entry, ownIndex));
    wizard.AddPage(new OutputSizePage(&wizard));
    wizard.AddPage(new ProductionPage245(&wizard));
    wizard.AddPage(new ProductionPage246(&wizard));
    wizard.AddPage(new ProductionPage247(&wizard));
    wizard.AddPage(new ProductionPage248(&wizard));
    // Page 250 is added ahead of 249, so the sequence does not follow the numbers.
    wizard.AddPage(new ProductionPage250(&wizard));
    wizard.AddPage(new ProductionPage249(&wizard));
    wizard.AddPage(new ProductionPage1474(&wizard));
    wizard.AddPage(new ProductionPage3082(&wizard));
    wizard.AddPage(new ProductionPage3083(&wizard));
    wizard.AddPage(new ProductionPage3175(&wizard));
    // Ends the wait cursor before Run, or it would stay on while the user works in the dialog.
    wxEndBusyCursor();
    return wizard.Run() == wxID_OK;
}

/*
 * Stores which MPEG-4 variant the output uses and derives the output's frame size from it. The
 * control's event calls Commit, which writes variant and size together, while SelectVariant brings
 * the stored variant back into the control. Both directions pass through VariantOfRow, so control
 * and settings agree on the same four values.
 */
#include "ui/wizards/formats/ProductionPage3083.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "document/output/OutputSize.h"
#include "document/settings/ProductionSettings.h"
#include "resources/StringTable.h"
#include "ui/wizards/LabelledFields.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/core/ProductionWizardIds.h"

namespace {
// Rows 0, 1 and 3 store themselves; every other row and value is the second variant.
int VariantOfRow(int row)
{
    // Row 3 gives 3, while 7, or the -1 of an empty selection, gives 2.
    return row == 0 || row == 1 || row == 3 ? row : 2;
}
} // namespace

ProductionPage3083::ProductionPage3083(ProductionWizard* wizard)
    : ProduceWizardPage(wizard, WizardPage::Mpeg4, WizardText::Mpeg4Title, WizardText::Mpeg4Subtitle,
                        WizardHelp::Mpeg4)
{
}

void ProductionPage3083::CreateControls()
{
    wxBoxSizer* own = CreateFrame(true);
    m_variant = new wxChoice(this, IDC_EXTRA_MPEG4_VARIANT);
    own->Add(LabelledRow(WizardText::Mpeg4VariantLabel, m_variant));
    m_variant->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { Commit(); });
}

void ProductionPage3083::OnInitDialog()
{
    // The order matters: a row's index is the variant number that gets stored, so moving a text
    // would change what existing settings select.
    for (const int text : {WizardText::Mpeg4Variant0, WizardText::Mpeg4Variant1, WizardText::Mpeg4Variant2,
                           WizardText::Mpeg4Variant3})
        m_variant->Append(LoadResourceString(text));
    InitPage();
    m_initialised = true;
}

void ProductionPage3083::SelectVariant()
{
    m_variant->SetSelection(VariantOfRow(Settings().output.format.mpeg4Variant));
}

void ProductionPage3083::UpdateControls()
{
    ProduceWizardPage::UpdateControls();
    m_variant->Enable(CustomSettingsUsed());
    if (Job()) {
        SelectVariant();
        RefreshSummary();
    }
}

void ProductionPage3083::OnSetActive()
{
    Sheet().SetWizardButtons(!Job() || Wizard().presetEditMode || Wizard().formatPagesFinish ? WizardBackFinish
                                                                                           : WizardBackNext);
    ProductionSettings& settings = Settings();
    settings.outputList.outputListOption1487 = 0;
    settings.outputList.companionRequested = 0;
    settings.outputList.outputInOwnFolder = 0;
    // Showing the page already changes the settings: the three list options and the picture are
    // switched off before the summary is refreshed.
    settings.output.pictureEnabled = 0;
    SelectVariant();
    RefreshSummary();
}

bool ProductionPage3083::Commit()
{
    if (!m_initialised)
        return false;
    OutputFormatRecord& format = Settings().output.format;
    format.mpeg4Variant = VariantOfRow(m_variant->GetSelection());
    // The variant names the size the file goes out at.
    const FrameSize size = Mpeg4VariantSize(format.mpeg4Variant);
    // Mode, width and height are set as a group, so a size left from an earlier choice does not
    // outlive a change of variant.
    format.sizeMode = 2;
    format.customWidth = size.width;
    format.customHeight = size.height;
    RefreshSummary();
    return true;
}

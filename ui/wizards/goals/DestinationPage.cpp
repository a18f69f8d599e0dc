/*
 * Holds the production's results for the pages derived from it, paints the header picture and
 * opens the output's folder. SetTexts supplies the files and summary; until then the path is
 * empty, so OutputFolder has nothing to split and OpenOutputFolder gives false.
 */
#include "ui/wizards/goals/DestinationPage.h"

#include <wx/dcclient.h>

#include "document/output/ResultLauncher.h"
#include "platform/files/PathHelpers.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/WizardSheetBase.h"

namespace {
constexpr int kDestinationTitle = 28529;
} // namespace

DestinationPage::DestinationPage(ProductionWizard* wizard, int templateId, int subtitleId)
    : ProductionWizardPage(wizard, templateId, kDestinationTitle, subtitleId, WizardHelp::Destination)
{
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) { PaintHeaderImage(); });
    // The picture keeps to the corner as the sheet is resized.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        // The whole page is repainted, or the picture would remain at its old corner too; Skip
        // lets the normal layout still run.
        Refresh();
        event.Skip();
    });
}

void DestinationPage::PaintHeaderImage()
{
    // A paint handler must create this even when there is no picture to draw.
    wxPaintDC dc(this);
    const wxBitmap& picture = Wizard().headerImage;
    // In a 600 by 400 client area a 100 by 80 picture is drawn at 500, 320.
    if (picture.IsOk())
        dc.DrawBitmap(picture, GetClientSize().x - picture.GetWidth(), GetClientSize().y - picture.GetHeight(), true);
}

void DestinationPage::SetTexts(const std::vector<wxString>& producedFiles, const wxString& summary)
{
    m_writtenFiles = producedFiles;
    m_outputPath = producedFiles.empty() ? wxString() : producedFiles.front();
    m_summary = summary;
}

void DestinationPage::OnSetActive()
{
    Sheet().SetWizardButtons(WizardBackFinish);
    ShowFields();
}

wxString DestinationPage::OutputFolder() const
{
    wxString folder, name;
    SplitFolderAndName(m_outputPath, &folder, &name);
    return folder;
}

bool DestinationPage::OpenOutputFolder() const
{
    return OpenFolderOfOutput(m_outputPath);
}

bool OpenFolderOfOutput(const wxString& outputPath)
{
    wxString folder, name;
    SplitFolderAndName(outputPath, &folder, &name);
    return !folder.empty() && GetResultLauncher().OpenFile(folder);
}

/*
 * Edits the picture laid over the output: its file, position, margins, scale, opacity and colour
 * key, with a live preview. The constructor builds the controls from the stored placement and then
 * fills in the file. After that, changes to the placement controls run UpdateControls, which
 * rebuilds a PicturePlacement from the controls and hands it to the preview. The settings are read
 * throughout but written only on OK, after ConfirmPicture has accepted the file.
 */
#include "ui/wizards/productionwizard/PictureOptionsDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/clrpicker.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tokenzr.h>

#include "document/settings/ProductionSettings.h"
#include "platform/files/UserFolders.h"
#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "ui/toolkit/services/HelpSystem.h"
#include "ui/wizards/ImageWnd.h"
#include "ui/wizards/LabelledFields.h"
#include "ui/wizards/productionwizard/PicturePlacementPreview.h"
#include "ui/wizards/core/ProductionWizardIds.h"

namespace {
constexpr int kPlacementCaption = 28950, kPlacementEnabledLabel = 28951, kPlacementFileLabel = 28952,
              kPlacementBrowseLabel = 28953, kPlacementWhereGroup = 28954, kPlacementAnchorNames = 28955,
              kPlacementMarginXLabel = 28956, kPlacementMarginYLabel = 28957, kPlacementScaleLabel = 28958,
              kPlacementOpacityLabel = 28959, kPlacementKeyLabel = 28960, kPlacementToleranceLabel = 28961;
constexpr int kPictureOptionsHelp = 10000250;

// The key colour is packed with red in the high byte: 0x3366CC gives red 0x33, green 0x66 and blue
// 0xCC. This is the reverse of the byte order used for the background colour on the output size
// page.
wxColour PlacementKeyColour(uint32_t rgb)
{
    return wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}
} // namespace

// AddControls must come first, since the lines after it fill the controls it creates.
PictureOptionsDialog::PictureOptionsDialog(wxWindow* parent, ProductionSettings& settings, wxSize frameSize)
    : DialogBase(parent, wxID_ANY, LoadResourceString(kPlacementCaption)), m_settings(settings), m_frameSize(frameSize)
{
    const OutputSettings& output = settings.output;
    AddControls(PicturePlacement::FromValues(output.pictureValues));
    // An enabled picture without a file opens as switched off, and OK then stores it that way.
    m_enabled->SetValue(output.pictureEnabled != 0 && !output.pictureFile.empty());
    // ChangeValue sends no wxEVT_TEXT, so the handler that passes the path to the preview does not
    // run. The preview therefore gets the picture explicitly in the next line.
    m_path->ChangeValue(output.pictureFile);
    m_preview->SetPicture(output.pictureFile);
    UpdateControls();
    FinishLayout(wxOK | wxCANCEL | wxHELP);
    // The order matters: if ConfirmPicture refuses the file, the && skips the transfer, so the
    // settings stay untouched.
    CloseOnOkWhen([this] { return ConfirmPicture() && TransferDataFromWindow(); });
    Bind(
        wxEVT_BUTTON,
        [](wxCommandEvent&) { HelpSystem(GetShippedDataFolder() + "help").ShowContext(kPictureOptionsHelp); },
        wxID_HELP);
}

// Creates all controls, sets the placement values and only then binds the events. The switch and
// the file path are left to the constructor.
void PictureOptionsDialog::AddControls(const PicturePlacement& placement)
{
    m_enabled = new wxCheckBox(this, wxID_ANY, LoadResourceString(kPlacementEnabledLabel));
    ContentSizer()->Add(m_enabled, 0, wxBOTTOM, FromDIP(6));
    auto* fileRow = new wxBoxSizer(wxHORIZONTAL);
    m_path = new wxTextCtrl(this, wxID_ANY);
    m_path->SetMinSize(FromDIP(wxSize(220, -1)));
    m_browse = new wxButton(this, wxID_ANY, LoadResourceString(kPlacementBrowseLabel));
    auto* fileLabel = new wxStaticText(this, wxID_ANY, LoadResourceString(kPlacementFileLabel));
    fileRow->Add(fileLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(6));
    fileRow->Add(m_path, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(4));
    fileRow->Add(m_browse, 0, wxALIGN_CENTER_VERTICAL);
    ContentSizer()->Add(fileRow, 0, wxEXPAND | wxBOTTOM, FromDIP(8));

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    auto* where = new wxStaticBoxSizer(wxVERTICAL, this, LoadResourceString(kPlacementWhereGroup));
    wxWindow* box = where->GetStaticBox();
    auto* anchors = new wxGridSizer(3, 3, FromDIP(2), FromDIP(10));
    // The resource holds the tooltips as one string with a name per line. If it has fewer names
    // than there are buttons, the remaining buttons get no tooltip.
    wxArrayString names = wxStringTokenize(LoadResourceString(kPlacementAnchorNames), "\n");
    // The button index is the anchor value itself. The grid fills row by row, so index 5 is the
    // right column of the middle row.
    for (size_t i = 0; i < m_anchors.size(); ++i) {
        m_anchors[i] =
            new wxRadioButton(box, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        if (i < names.size())
            m_anchors[i]->SetToolTip(names[i]);
        anchors->Add(m_anchors[i], 0, wxALIGN_CENTER);
    }
    // The checked at() throws for an anchor that has no button instead of reaching past the array.
    m_anchors.at(static_cast<size_t>(placement.anchor))->SetValue(true);
    where->Add(anchors, 0, wxALIGN_CENTER | wxALL, FromDIP(4));
    // Builds a number field limited to the given range. Its parent is the static box, as wxWidgets
    // recommends for controls inside a wxStaticBoxSizer.
    const auto spin = [&](int min, int max, int value) {
        auto* field = new wxSpinCtrl(box, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, min,
                                     max, value);
        field->SetMinSize(wxSize(FromDIP(110), -1));
        return field;
    };
    m_marginX = spin(0, PicturePlacement::kMaxMargin, placement.marginX);
    m_marginY = spin(0, PicturePlacement::kMaxMargin, placement.marginY);
    m_scale = spin(PicturePlacement::kMinScale, PicturePlacement::kMaxScale, placement.scalePercent);
    m_opacity = spin(0, 100, placement.opacityPercent);
    m_keyOn = new wxCheckBox(box, wxID_ANY, LoadResourceString(kPlacementKeyLabel));
    m_keyOn->SetValue(placement.keyOn);
    m_keyColour = new wxColourPickerCtrl(box, wxID_ANY, PlacementKeyColour(placement.keyColour));
    m_tolerance = spin(0, PicturePlacement::kMaxTolerance, placement.keyTolerance);
    auto* grid = new wxFlexGridSizer(2, wxSize(FromDIP(8), FromDIP(4)));
    AddGridRow(grid, kPlacementMarginXLabel, m_marginX);
    AddGridRow(grid, kPlacementMarginYLabel, m_marginY);
    AddGridRow(grid, kPlacementScaleLabel, m_scale);
    AddGridRow(grid, kPlacementOpacityLabel, m_opacity);
    grid->Add(m_keyOn, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_keyColour, 0, wxALIGN_CENTER_VERTICAL);
    AddGridRow(grid, kPlacementToleranceLabel, m_tolerance);
    where->Add(grid, 0, wxALL, FromDIP(4));
    columns->Add(where, 0, wxEXPAND | wxRIGHT, FromDIP(8));
    m_preview = new PicturePlacementPreview(this, m_frameSize);
    columns->Add(m_preview, 1, wxEXPAND);
    ContentSizer()->Add(columns, 1, wxEXPAND);

    // Events are bound last because UpdateControls reads every placement control and the preview.
    // A handler running during creation would meet pointers that are not set yet.
    m_enabled->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { UpdateControls(); });
    m_keyOn->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { UpdateControls(); });
    m_browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(); });
    // Runs for typed text as well as for the SetValue in OnBrowse, so both ways of naming a file
    // refresh the preview.
    m_path->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { m_preview->SetPicture(m_path->GetValue()); });
    for (wxRadioButton* radio : m_anchors)
        radio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { UpdateControls(); });
    for (wxSpinCtrl* field : {m_marginX, m_marginY, m_scale, m_opacity, m_tolerance}) {
        // The spin event covers the arrows and the text event covers typing, so the preview
        // follows each digit before the field is left.
        field->Bind(wxEVT_SPINCTRL, [this](wxCommandEvent&) { UpdateControls(); });
        field->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { UpdateControls(); });
    }
    m_keyColour->Bind(wxEVT_COLOURPICKER_CHANGED, [this](wxColourPickerEvent&) { UpdateControls(); });
}

// Starts from the stored values and replaces those that have a control, so a value without one is
// carried through. If no anchor button is selected, the stored anchor stays. The final FromValues
// turns the numbers back into a placement.
PicturePlacement PictureOptionsDialog::ShownPlacement() const
{
    PicturePlacement::Values values = PicturePlacement::FromValues(m_settings.output.pictureValues).ToValues();
    for (size_t i = 0; i < m_anchors.size(); ++i)
        if (m_anchors[i]->GetValue())
            values[PicturePlacement::AnchorValue] = static_cast<int>(i);
    values[PicturePlacement::MarginX] = m_marginX->GetValue();
    values[PicturePlacement::MarginY] = m_marginY->GetValue();
    values[PicturePlacement::ScalePercent] = m_scale->GetValue();
    values[PicturePlacement::OpacityPercent] = m_opacity->GetValue();
    values[PicturePlacement::KeyOn] = m_keyOn->GetValue() ? 1 : 0;
    const wxColour key = m_keyColour->GetColour();
    // Packs the colour the way PlacementKeyColour unpacks it: red 0x12, green 0x34 and blue 0x56
    // give 0x123456.
    values[PicturePlacement::KeyColour] = (key.Red() << 16) | (key.Green() << 8) | key.Blue();
    values[PicturePlacement::KeyTolerance] = m_tolerance->GetValue();
    return PicturePlacement::FromValues(values);
}

// The key colour and its tolerance need both the picture and the key switched on. The preview gets
// the placement even when the picture is off.
void PictureOptionsDialog::UpdateControls()
{
    const bool on = m_enabled->GetValue();
    for (wxWindow* control : std::initializer_list<wxWindow*>{m_path, m_browse, m_marginX, m_marginY, m_scale,
                                                              m_opacity, m_keyOn})
        control->Enable(on);
    for (wxRadioButton* radio : m_anchors)
        radio->Enable(on);
    m_keyColour->Enable(on && m_keyOn->GetValue());
    m_tolerance->Enable(on && m_keyOn->GetValue());
    m_preview->SetPlacement(ShownPlacement());
}

void PictureOptionsDialog::OnBrowse()
{
    FileChoice choice;
    choice.title = LoadResourceString(WizardText::OptionsPictureBrowse);
    choice.fileName = m_path->GetValue();
    choice.filter = LoadResourceString(WizardText::OptionsPictureFilter);
    // Cancelling the file prompt gives no path and leaves the field alone. SetValue is used here,
    // not ChangeValue, because its text event is what updates the preview.
    if (const std::optional<wxString> path = GetUserPrompt().ChooseFile(choice))
        m_path->SetValue(*path);
}

// Accepts any path while the picture is switched off; otherwise the file must be a readable
// picture. A refusal shows a warning and puts the focus on the path so that it can be corrected.
bool PictureOptionsDialog::ConfirmPicture()
{
    const wxString path = m_path->GetValue().Strip(wxString::both);
    if (!m_enabled->GetValue() || ImageWnd::IsReadablePicture(path))
        return true;
    GetUserPrompt().Ask(FormatResourceString(WizardText::OptionsPictureUnreadable, path), PromptOk | PromptIconWarning);
    m_path->SetFocus();
    return false;
}

bool PictureOptionsDialog::TransferDataFromWindow()
{
    OutputSettings& output = m_settings.output;
    output.pictureEnabled = m_enabled->GetValue() ? 1 : 0;
    // Strips the path just as ConfirmPicture does, so the stored path is the one that was checked.
    output.pictureFile = m_path->GetValue().Strip(wxString::both);
    // The path and the placement are stored even when the picture is switched off, so switching it
    // on later brings them back.
    const PicturePlacement::Values shown = ShownPlacement().ToValues();
    // The reserved values are kept as they were stored.
    for (int i = 0; i <= PicturePlacement::KeyTolerance; ++i)
        output.pictureValues[static_cast<size_t>(i)] = shown[static_cast<size_t>(i)];
    return true;
}

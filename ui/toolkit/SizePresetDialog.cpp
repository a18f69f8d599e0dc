/*
 * Feeds the chosen or typed preset text through ApplyPresetText, the one place that parses it and
 * resizes the view. Choosing from the list also records the index in the view, while typing leaves
 * that index alone. Text that doesn't parse changes neither m_size nor the view, and only the
 * typed path reports it.
 */
#include "ui/toolkit/SizePresetDialog.h"

#include "platform/prompt/UserPrompt.h"
#include "resources/StringTable.h"
#include "ui/toolkit/core/ToolkitIds.h"

SizePresetDialog::SizePresetDialog(wxWindow* parent, const wxString& title, const wxArrayString& presets)
    : TrackerDialog(parent, wxID_ANY, title)
{
    m_presets = new wxComboBox(this, IDC_SIZE_PRESET_COMBO, wxString(), wxDefaultPosition, wxSize(180, -1), presets,
                               wxCB_DROPDOWN | wxTE_PROCESS_ENTER);
    ControlsSizer()->Add(m_presets, 0, wxALIGN_CENTER_VERTICAL);
    m_presets->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnPresetSelChange(); });
    m_presets->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { OnPresetTyped(); });
    FinishLayout();
}

void SizePresetDialog::SelectPreset(int index)
{
    m_presets->SetSelection(index);
    // SetSelection raises no wxEVT_COMBOBOX, so the handler is called directly.
    OnPresetSelChange();
}

void SizePresetDialog::OnPresetSelChange()
{
    const int selection = m_presets->GetSelection();
    View()->SetSelectedPreset(selection);
    if (selection != wxNOT_FOUND)
        ApplyPresetText(m_presets->GetString(static_cast<unsigned>(selection)));
    Refresh();
}

void SizePresetDialog::OnPresetTyped()
{
    if (!ApplyPresetText(m_presets->GetValue()))
        GetUserPrompt().Ask(FormatResourceString(IDS_SIZE_PRESET_INVALID, m_presets->GetValue()),
                            PromptOk | PromptIconWarning);
}

bool SizePresetDialog::ApplyPresetText(const wxString& text)
{
    const std::optional<FrameSize> size = ParseSizePreset(text);
    if (!size)
        return false;
    m_size = size;
    const PixelRect now = View()->TrackedRect();
    View()->SetTrackedRect({now.x, now.y, size->width, size->height});
    // The rectangle's offset is repeated as a margin on the far sides: at (20, 20), 1280 x 720
    // needs content of 1320 x 760.
    View()->SetContentSize(wxSize(size->width + 2 * now.x, size->height + 2 * now.y));
    return true;
}

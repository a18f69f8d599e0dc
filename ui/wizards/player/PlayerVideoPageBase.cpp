/*
 * Builds and runs the type radios and the streamed and MPEG-4 groups, working on whichever records
 * the derived page returns from Package, Format and Stream. A derived constructor calls
 * BuildControls first and SetMode later, since SetMode needs both the controls and those
 * overrides. Handlers write edits to the records at once, and RefreshGroups carries the records
 * back into the controls. m_mode decides which group is visible, and m_updating keeps the frame
 * rate and streamed value handlers from storing text that code puts into the fields. The frame
 * rate is one record shared by both groups.
 */
#include "ui/wizards/player/PlayerVideoPageBase.h"

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "document/settings/ProductionSettings.h"
#include "resources/StringTable.h"
#include "ui/wizards/formats/FrameRateCombo.h"
#include "ui/wizards/LabelledFields.h"
#include "ui/wizards/core/FrameRateText.h"
#include "ui/wizards/core/PlayerOptionsIds.h"

namespace {

// Top of both bit rate sliders and of typed bit rates. Times 1024 it is 20,480,000, which still
// fits an int.
constexpr int kMaxKbits = 20000;
// Limit for a typed frame rate in both groups, so the streamed field can take more than its list
// offers.
constexpr int kMaxRate = 30;

// The streamed video's rates stop at 15, the MPEG-4 video's go to 30.
std::span<const int> StreamedRateRows()
{
    // first(8) requires FrameRateRows to have at least eight entries.
    return FrameRateRows().first(8);
}

// The field starts empty and is filled by RefreshGroups; the width is scaled to the display's DPI.
wxTextCtrl* NumberEdit(wxWindow* parent, int id)
{
    return new wxTextCtrl(parent, id, wxString(), wxDefaultPosition, parent->FromDIP(wxSize(64, -1)));
}

// The row order is relied on elsewhere: row 0 is by quality, row 1 by bit rate, and each group's
// handler turns the row into its own stored value.
wxChoice* RateModeChoice(wxWindow* parent, int id)
{
    auto* choice = new wxChoice(parent, id);
    choice->Append(LoadResourceString(PlayerOptionsText::ByQuality));
    choice->Append(LoadResourceString(PlayerOptionsText::ByBitRate));
    return choice;
}

// A rate is kept as a fraction: 30 over 2 shows as 15. A zero divisor shows as 0 instead of
// dividing by zero.
void ShowRate(wxComboBox* field, std::span<const int> rows, const CodecSettings& rate)
{
    ShowFrameRate(field, rows, rate.divisor ? rate.rate / rate.divisor : 0);
}

// ChangeValue, unlike SetValue, sends no wxEVT_TEXT. Slider handlers can therefore update the
// field without its handler storing the number again.
void SetEditNumber(wxTextCtrl* edit, int value)
{
    edit->ChangeValue(wxString::Format("%d", value));
}

// Walks nested sizers, since the controls sit in grids inside the box. Spacers have neither window
// nor sizer and are skipped.
void EnableSizerWindows(wxSizer* sizer, bool enable)
{
    for (wxSizerItem* item : sizer->GetChildren()) {
        if (wxWindow* window = item->GetWindow())
            window->Enable(enable);
        else if (wxSizer* inner = item->GetSizer())
            EnableSizerWindows(inner, enable);
    }
}

} // namespace

// Creates no controls: the record accessors are pure virtual here, so the derived constructor
// starts the building.
PlayerVideoPageBase::PlayerVideoPageBase(PlayerOptionsSheet& sheet) : PlayerOptionsPage(sheet) {}

// Must run once, before SetMode, EnableGroups or RefreshGroups, which use the boxes and controls
// without checking them for null.
void PlayerVideoPageBase::BuildControls(wxBoxSizer* page, int movieGroupTitle)
{
    auto* types = new wxStaticBoxSizer(wxVERTICAL, this, LoadResourceString(PlayerOptionsText::OutputType));
    // wxRB_GROUP starts the group and the next two radios join it by being created after it, so
    // the creation order matters.
    m_typeMovie = new wxRadioButton(types->GetStaticBox(), PlayerOptionsId::TypeMovie,
                                    LoadResourceString(PlayerOptionsText::TypeMovie), wxDefaultPosition,
                                    wxDefaultSize, wxRB_GROUP);
    m_typeMpeg4 = new wxRadioButton(types->GetStaticBox(), PlayerOptionsId::TypeMpeg4,
                                    LoadResourceString(PlayerOptionsText::TypeMpeg4));
    m_typeStreamed = new wxRadioButton(types->GetStaticBox(), PlayerOptionsId::TypeStreamed,
                                       LoadResourceString(PlayerOptionsText::TypeStreamed));
    for (wxRadioButton* radio : {m_typeMovie, m_typeMpeg4, m_typeStreamed})
        types->Add(radio, 0, wxALL, 3);
    page->Add(types, 0, wxEXPAND | wxBOTTOM, 8);

    // Left empty for the derived page, which adds its own controls.
    m_movieBox = new wxStaticBoxSizer(wxVERTICAL, this, LoadResourceString(movieGroupTitle));
    page->Add(m_movieBox, 0, wxEXPAND | wxBOTTOM, 8);
    m_streamedBox = BuildStreamedGroup();
    page->Add(m_streamedBox, 0, wxEXPAND | wxBOTTOM, 8);
    m_mpeg4Box = BuildMpeg4Group();
    page->Add(m_mpeg4Box, 0, wxEXPAND | wxBOTTOM, 8);
    // Only the movie group stays visible until SetMode picks the group of the stored type.
    page->Show(m_streamedBox, false);
    page->Show(m_mpeg4Box, false);
    BindHandlers();
}

// Quality and bit rate share one number field here; RefreshGroups switches its label, its number
// and the slider below it when the rate mode changes.
wxStaticBoxSizer* PlayerVideoPageBase::BuildStreamedGroup()
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, LoadResourceString(PlayerOptionsText::StreamedGroup));
    wxWindow* parent = box->GetStaticBox();
    auto* grid = new wxFlexGridSizer(2, 6, 8);
    m_streamedRate = CreateFrameRateCombo(parent, StreamedRateRows());
    m_streamedRate->SetId(PlayerOptionsId::StreamedRate);
    AddGridRow(grid, PlayerOptionsText::FrameRate, m_streamedRate);
    m_streamedRateMode = RateModeChoice(parent, PlayerOptionsId::StreamedRateMode);
    AddGridRow(grid, PlayerOptionsText::RateMode, m_streamedRateMode);
    m_streamedValueLabel = new wxStaticText(parent, wxID_ANY, LoadResourceString(PlayerOptionsText::BitRate));
    m_streamedValue = NumberEdit(parent, PlayerOptionsId::StreamedValue);
    grid->Add(m_streamedValueLabel, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_streamedValue);
    // Counted in frames, 1 to 10000, where the MPEG-4 group counts seconds.
    m_streamedKeyFrames = new wxSpinCtrl(parent, PlayerOptionsId::StreamedKeyFrames, wxString(), wxDefaultPosition,
                                         wxDefaultSize, wxSP_ARROW_KEYS, 1, 10000, 1);
    AddGridRow(grid, PlayerOptionsText::KeyFrameFrames, m_streamedKeyFrames);
    box->Add(grid, 0, wxALL, 4);
    // One slider shows at a time: the quality's or the bit rate's.
    m_streamedQuality = new wxSlider(parent, PlayerOptionsId::StreamedQuality, 1, 1, 100);
    m_streamedBitRate = new wxSlider(parent, PlayerOptionsId::StreamedBitRate, 1, 1, kMaxKbits);
    box->Add(m_streamedQuality, 0, wxEXPAND | wxALL, 4);
    box->Add(m_streamedBitRate, 0, wxEXPAND | wxALL, 4);
    return box;
}

// Unlike the streamed group, quality and bit rate each have a full row of label, slider and field,
// and RefreshGroups hides one of the rows. The middle column grows so that the sliders take the
// spare width.
wxStaticBoxSizer* PlayerVideoPageBase::BuildMpeg4Group()
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, LoadResourceString(PlayerOptionsText::Mpeg4Group));
    wxWindow* parent = box->GetStaticBox();
    auto* grid = new wxFlexGridSizer(3, 6, 8);
    grid->AddGrowableCol(1);
    m_mpeg4Rate = CreateFrameRateCombo(parent, FrameRateRows());
    m_mpeg4Rate->SetId(PlayerOptionsId::Mpeg4Rate);
    grid->Add(new wxStaticText(parent, wxID_ANY, LoadResourceString(PlayerOptionsText::FrameRate)), 0,
              wxALIGN_CENTER_VERTICAL);
    grid->Add(m_mpeg4Rate);
    // Fills the third cell of the row; without it the next label would land there and shift every
    // later row.
    grid->AddSpacer(0);
    m_mpeg4RateMode = RateModeChoice(parent, PlayerOptionsId::Mpeg4RateMode);
    grid->Add(new wxStaticText(parent, wxID_ANY, LoadResourceString(PlayerOptionsText::RateMode)), 0,
              wxALIGN_CENTER_VERTICAL);
    grid->Add(m_mpeg4RateMode);
    grid->AddSpacer(0);
    m_mpeg4QualityLabel = new wxStaticText(parent, wxID_ANY, LoadResourceString(PlayerOptionsText::Quality));
    m_mpeg4Quality = new wxSlider(parent, PlayerOptionsId::Mpeg4Quality, 1, 1, 100);
    m_mpeg4QualityEdit = NumberEdit(parent, PlayerOptionsId::Mpeg4QualityEdit);
    m_mpeg4BitRateLabel = new wxStaticText(parent, wxID_ANY, LoadResourceString(PlayerOptionsText::BitRate));
    m_mpeg4BitRate = new wxSlider(parent, PlayerOptionsId::Mpeg4BitRate, 1, 1, kMaxKbits);
    m_mpeg4BitRateEdit = NumberEdit(parent, PlayerOptionsId::Mpeg4BitRateEdit);
    // Six windows over three columns make two rows, so their order here is the layout. Only the
    // sliders expand.
    for (wxWindow* window : {static_cast<wxWindow*>(m_mpeg4QualityLabel), static_cast<wxWindow*>(m_mpeg4Quality),
                             static_cast<wxWindow*>(m_mpeg4QualityEdit), static_cast<wxWindow*>(m_mpeg4BitRateLabel),
                             static_cast<wxWindow*>(m_mpeg4BitRate), static_cast<wxWindow*>(m_mpeg4BitRateEdit)})
        grid->Add(window, 0, wxALIGN_CENTER_VERTICAL | (dynamic_cast<wxSlider*>(window) ? wxEXPAND : 0));
    m_mpeg4KeyFrames = new wxSpinCtrl(parent, PlayerOptionsId::Mpeg4KeyFrames, wxString(), wxDefaultPosition,
                                      wxDefaultSize, wxSP_ARROW_KEYS, 1, 10, 1);
    grid->Add(new wxStaticText(parent, wxID_ANY, LoadResourceString(PlayerOptionsText::KeyFrameSeconds)), 0,
              wxALIGN_CENTER_VERTICAL);
    grid->Add(m_mpeg4KeyFrames);
    box->Add(grid, 0, wxEXPAND | wxALL, 4);
    return box;
}

// The lambdas ask for the records at each event instead of keeping references, so a handler always
// works on what the accessors return at that moment.
void PlayerVideoPageBase::BindHandlers()
{
    m_streamedRateMode->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        // Stored as 0 for quality and 1 for bit rate.
        Package().rateMode = m_streamedRateMode->GetSelection() != 0 ? 1 : 0;
        MarkModified();
        RefreshGroups();
    });
    m_streamedValue->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnStreamedValueEdited(); });
    m_streamedQuality->Bind(wxEVT_SLIDER, [this](wxCommandEvent&) {
        Package().quality = m_streamedQuality->GetValue();
        // The number field is shared, so the slider writes to it only while its own quantity is
        // the one shown. The bit rate slider does the same.
        if (Package().rateMode == 0)
            SetEditNumber(m_streamedValue, Package().quality);
        MarkModified();
    });
    m_streamedBitRate->Bind(wxEVT_SLIDER, [this](wxCommandEvent&) {
        Package().bitRate = m_streamedBitRate->GetValue();
        if (Package().rateMode == 1)
            SetEditNumber(m_streamedValue, Package().bitRate);
        MarkModified();
    });
    m_streamedKeyFrames->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent&) {
        Package().value2007 = m_streamedKeyFrames->GetValue();
        MarkModified();
    });
    m_mpeg4RateMode->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        // This record counts differently from the streamed one: 1 is quality and 2 is bit rate.
        Stream().streamRateMode = m_mpeg4RateMode->GetSelection() == 1 ? 2 : 1;
        MarkModified();
        RefreshGroups();
    });
    m_mpeg4BitRateEdit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        // Without a readable number, the slider and the record keep their values.
        if (const std::optional<int> kbits = ReadClampedEdit(m_mpeg4BitRateEdit, 1, kMaxKbits)) {
            m_mpeg4BitRate->SetValue(*kbits);
            // The control works in units of 1024 and the record in single units: 500 is stored as
            // 512000. RefreshGroups divides by the same factor.
            Stream().streamBitRate = *kbits * 1024;
            MarkModified();
        }
    });
    m_mpeg4QualityEdit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        if (const std::optional<int> quality = ReadClampedEdit(m_mpeg4QualityEdit, 1, 100)) {
            m_mpeg4Quality->SetValue(*quality);
            Stream().streamQuality = *quality;
            MarkModified();
        }
    });
    m_mpeg4BitRate->Bind(wxEVT_SLIDER, [this](wxCommandEvent&) {
        Stream().streamBitRate = m_mpeg4BitRate->GetValue() * 1024;
        SetEditNumber(m_mpeg4BitRateEdit, m_mpeg4BitRate->GetValue());
        MarkModified();
    });
    m_mpeg4Quality->Bind(wxEVT_SLIDER, [this](wxCommandEvent&) {
        Stream().streamQuality = m_mpeg4Quality->GetValue();
        SetEditNumber(m_mpeg4QualityEdit, m_mpeg4Quality->GetValue());
        MarkModified();
    });
    m_mpeg4KeyFrames->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent&) {
        Stream().value2466 = m_mpeg4KeyFrames->GetValue();
        MarkModified();
    });
    // Both fields store into the same record. The one not being edited catches up at the next
    // RefreshGroups.
    for (wxComboBox* field : {m_streamedRate, m_mpeg4Rate}) {
        const auto store = [this, field](wxCommandEvent&) {
            if (m_updating)
                return;
            StoreRate(Format().videoFrameRate, ReadFrameRateField(field, kMaxRate));
            MarkModified();
        };
        field->Bind(wxEVT_TEXT, store);
        field->Bind(wxEVT_COMBOBOX, store);
    }
}

// The rate mode decides the range, the record's member and the slider together. With 250 typed,
// the bit rate becomes 250, while in quality mode the limit of 100 applies.
void PlayerVideoPageBase::OnStreamedValueEdited()
{
    if (m_updating)
        return;
    PackageSettings& package = Package();
    const bool byBitRate = package.rateMode == 1;
    const std::optional<int> value = ReadClampedEdit(m_streamedValue, 1, byBitRate ? kMaxKbits : 100);
    // An empty optional means there is nothing to store, so the last value stays.
    if (!value)
        return;
    (byBitRate ? package.bitRate : package.quality) = *value;
    (byBitRate ? m_streamedBitRate : m_streamedQuality)->SetValue(*value);
    MarkModified();
}

// Replaces the whole record with a divisor of 1, so an earlier fraction such as 30 over 2 becomes
// 15 over 1 once 15 is entered.
void PlayerVideoPageBase::StoreRate(CodecSettings& rate, uint32_t framesPerSecond)
{
    rate = CodecSettings{framesPerSecond, 1, 1};
}

void PlayerVideoPageBase::SetMode(int mode)
{
    // Nothing is refreshed when the mode stays the same; a caller whose settings may have changed
    // calls RefreshGroups itself.
    if (mode == m_mode)
        return;
    // Set before RefreshGroups, which reads it to decide what to show.
    m_mode = mode;
    wxSizer* page = GetSizer();
    page->Show(m_movieBox, mode == kMovieMode, true);
    page->Show(m_streamedBox, mode == kStreamedMode, true);
    page->Show(m_mpeg4Box, mode == kMpeg4Mode, true);
    // Showing a box's sizer shows every control in it, both the quality and the bit rate ones. The
    // refresh has to come afterwards to hide the half that is not in use.
    RefreshGroups();
    RelayoutPage();
}

// Takes the mode as an argument because it may run before SetMode has stored it. It enables every
// control of the group, so finer rules must be applied after it.
void PlayerVideoPageBase::EnableGroups(int mode)
{
    EnableSizerWindows(m_movieBox, mode == kMovieMode);
    EnableSizerWindows(m_streamedBox, mode == kStreamedMode);
    EnableSizerWindows(m_mpeg4Box, mode == kMpeg4Mode);
}

// Copies the records into both groups, including the hidden one, so that a group is already filled
// when it is shown. The guard stops the rate handlers from storing the text being set.
void PlayerVideoPageBase::RefreshGroups()
{
    PageUpdating updating(m_updating);
    const PackageSettings& package = Package();
    const SectionGroupE8& stream = Stream();
    const bool streamed = m_mode == kStreamedMode, mpeg4 = m_mode == kMpeg4Mode;

    ShowRate(m_streamedRate, StreamedRateRows(), Format().videoFrameRate);
    m_streamedRateMode->SetSelection(package.rateMode == 1 ? 1 : 0);
    const bool byBitRate = package.rateMode == 1;
    m_streamedQuality->SetValue(package.quality);
    m_streamedBitRate->SetValue(package.bitRate);
    SetEditNumber(m_streamedValue, byBitRate ? package.bitRate : package.quality);
    m_streamedValueLabel->SetLabel(LoadResourceString(byBitRate ? PlayerOptionsText::BitRate : PlayerOptionsText::Quality));
    m_streamedKeyFrames->SetValue(package.value2007);
    // Outside streamed mode both sliders are hidden; within it the rate mode picks one.
    m_streamedBox->Show(m_streamedQuality, streamed && !byBitRate);
    m_streamedBox->Show(m_streamedBitRate, streamed && byBitRate);

    ShowRate(m_mpeg4Rate, FrameRateRows(), Format().videoFrameRate);
    // A stored mode other than 2 counts as quality.
    const bool mpeg4ByBitRate = stream.streamRateMode == 2;
    m_mpeg4RateMode->SetSelection(mpeg4ByBitRate ? 1 : 0);
    for (wxWindow* window : {static_cast<wxWindow*>(m_mpeg4QualityLabel), static_cast<wxWindow*>(m_mpeg4Quality),
                             static_cast<wxWindow*>(m_mpeg4QualityEdit)})
        window->Show(mpeg4 && !mpeg4ByBitRate);
    for (wxWindow* window : {static_cast<wxWindow*>(m_mpeg4BitRateLabel), static_cast<wxWindow*>(m_mpeg4BitRate),
                             static_cast<wxWindow*>(m_mpeg4BitRateEdit)})
        window->Show(mpeg4 && mpeg4ByBitRate);
    // Integer division drops the remainder: 500000 shows as 488. The record keeps 500000 until the
    // bit rate is edited, and entering 488 then stores 499712.
    m_mpeg4BitRate->SetValue(stream.streamBitRate / 1024);
    SetEditNumber(m_mpeg4BitRateEdit, stream.streamBitRate / 1024);
    m_mpeg4Quality->SetValue(stream.streamQuality);
    SetEditNumber(m_mpeg4QualityEdit, stream.streamQuality);
    m_mpeg4KeyFrames->SetValue(stream.value2466);
    // Hidden and shown rows change the space needed, so the layout is redone last.
    RelayoutPage();
}

// Types other than 8 and 9 select MPEG-4, matching ModeOfType, so the radio and the visible group
// agree.
void PlayerVideoPageBase::CheckTypeRadio(uint32_t type)
{
    (type == 8 ? m_typeMovie : type == 9 ? m_typeStreamed : m_typeMpeg4)->SetValue(true);
}

bool PlayerVideoPageBase::Leave()
{
    // A typed rate is shown as the number it stored.
    PageUpdating updating(m_updating);
    // Both fields are rewritten from the shared record, whichever group is visible; a zero divisor
    // gives 0.
    const uint32_t rate = Format().videoFrameRate.divisor ? Format().videoFrameRate.rate / Format().videoFrameRate.divisor : 0;
    for (wxComboBox* field : {m_streamedRate, m_mpeg4Rate})
        RewriteFrameRateField(field, rate);
    return true;
}

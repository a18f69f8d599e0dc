/*
 * Lets the user choose between a listed player size and typed sizes for the video and a second
 * area. The typed numbers live in the settings, not in the controls: a field is read when it is
 * left or Enter is pressed, checked together with the other stored sizes, and stored only if the
 * template accepts the result. A refused entry puts the stored numbers back on show. ShowFor has
 * to run first, because the layout it keeps decides which fields can be used and how a size is
 * checked. The owner hears of changes through the callback given to the constructor.
 */
#include "ui/wizards/player/PlayerSizeEditor.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "document/settings/ProductionSettings.h"
#include "resources/StringTable.h"
#include "ui/dialogs/core/OutputSizeIds.h"
#include "ui/toolkit/controls/HintWindow.h"
#include "ui/wizards/core/PlayerPageIds.h"
#include "ui/wizards/core/PlayerSizeEntry.h"

namespace {

constexpr int kTypedSizeMode = 2;
constexpr FrameSize kStartingVideo{640, 480};
constexpr FrameSize kStartingSecond{160, 120};

// Returns a reference, so the same lookup serves for reading and writing. The video's numbers lie
// in the main output format and the second area's in the companion's.
int& StoredValue(ProductionSettings& settings, PlayerSizeEditor::Field field)
{
    OutputFormatRecord& video = settings.output.format;
    OutputFormatRecord& second = settings.companion.output.format;
    switch (field) {
    case PlayerSizeEditor::VideoWidth:
        return video.customWidth;
    case PlayerSizeEditor::VideoHeight:
        return video.customHeight;
    case PlayerSizeEditor::SecondWidth:
        return second.customWidth;
    case PlayerSizeEditor::SecondHeight:
        break;
    }
    return second.customHeight;
}

} // namespace

PlayerSizeEditor::PlayerSizeEditor(wxWindow* parent, std::function<ProductionSettings&()> settings,
                                   std::function<void()> changed)
    : wxPanel(parent), m_settings(std::move(settings)), m_changed(std::move(changed))
{
    m_listed = new wxRadioButton(this, IDC_SIZE_OPTION, LoadResourceString(PlayerPageText::ListedSize),
                                 wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_typed = new wxRadioButton(this, IDC_EDIT_AREAS, LoadResourceString(PlayerPageText::TypedSize));
    const int ids[] = {IDC_VIDEO_WIDTH, IDC_VIDEO_HEIGHT, IDC_SECOND_WIDTH, IDC_SECOND_HEIGHT};
    // The position in this array doubles as the Field value, so ids, m_fields and the enumeration
    // must keep one order: video width, video height, second width, second height.
    for (size_t n = 0; n < m_fields.size(); ++n)
        m_fields[n] = new wxTextCtrl(this, ids[n], wxString(), wxDefaultPosition, FromDIP(wxSize(64, -1)),
                                     wxTE_PROCESS_ENTER);
    m_secondLabel = new wxStaticText(this, wxID_ANY, LoadResourceString(PlayerPageText::SecondLabel));

    auto* choice = new wxBoxSizer(wxHORIZONTAL);
    choice->Add(m_listed, 0, wxRIGHT, 16);
    choice->Add(m_typed);
    auto* sizes = new wxFlexGridSizer(4, wxSize(6, 4));
    const auto addRow = [&](wxWindow* label, wxTextCtrl* width, wxTextCtrl* height) {
        sizes->Add(label, 0, wxALIGN_CENTER_VERTICAL);
        sizes->Add(width);
        sizes->Add(new wxStaticText(this, wxID_ANY, "x"), 0, wxALIGN_CENTER_VERTICAL);
        sizes->Add(height);
    };
    addRow(new wxStaticText(this, wxID_ANY, LoadResourceString(PlayerPageText::VideoLabel)), m_fields[VideoWidth],
           m_fields[VideoHeight]);
    addRow(m_secondLabel, m_fields[SecondWidth], m_fields[SecondHeight]);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(choice, 0, wxBOTTOM, 4);
    top->Add(sizes, 0, wxLEFT, 20);
    SetSizer(top);

    m_listed->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ChooseTyped(false); });
    m_typed->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ChooseTyped(true); });
    for (size_t n = 0; n < m_fields.size(); ++n) {
        const auto field = static_cast<Field>(n);
        // A value is taken once it is complete: when the field is left or Enter pressed.
        m_fields[n]->Bind(wxEVT_KILL_FOCUS, [this, field](wxFocusEvent& event) {
            // Leaving a field counts only in typed mode. The callback runs after each accepted
            // value, even one equal to the stored number.
            if (Typed() && TakeField(field))
                m_changed();
            // The native control needs the focus event too, so it is passed on whether or not the
            // value was accepted.
            event.Skip();
        });
        m_fields[n]->Bind(wxEVT_TEXT_ENTER, [this, field](wxCommandEvent&) {
            if (TakeField(field))
                m_changed();
        });
    }
}

void PlayerSizeEditor::ShowFor(const PlayerLayoutTemplate& layout)
{
    // Kept before anything else, since ShowSettings and EnableFields both read it.
    m_layout = layout;
    // Modes 0 and 1 select the listed size and any other value the typed one. Setting a radio
    // button from code sends no event, so ChooseTyped does not run and the settings stay
    // untouched.
    const int mode = m_settings().output.format.sizeMode;
    (mode == 0 || mode == 1 ? m_listed : m_typed)->SetValue(true);
    ShowSettings();
    EnableFields();
}

bool PlayerSizeEditor::Typed() const
{
    return m_typed->GetValue();
}

void PlayerSizeEditor::ChooseTyped(bool typed)
{
    // Only the change to typed sizes writes settings here; for the change back, the callback is
    // all the owner gets.
    if (typed) {
        ProductionSettings& settings = m_settings();
        settings.output.format.sizeMode = kTypedSizeMode;
        settings.companion.output.format.sizeMode = kTypedSizeMode;
        // The areas start from the size the settings hold, or a common one when that
        // is none the player can show.
        if (!CheckPlayerSize(m_layout, {StoredValue(settings, VideoWidth), StoredValue(settings, VideoHeight)},
                             {StoredValue(settings, SecondWidth), StoredValue(settings, SecondHeight)})
                 .Accepted()) {
            // The four values are replaced together, even if only one was at fault, so the result
            // is a matching set: 640x480 with 160x120.
            for (const auto& [field, value] : {std::pair{VideoWidth, kStartingVideo.width},
                                               {VideoHeight, kStartingVideo.height},
                                               {SecondWidth, kStartingSecond.width},
                                               {SecondHeight, kStartingSecond.height}})
                StoredValue(settings, field) = value;
        }
        ShowSettings();
    }
    EnableFields();
    m_changed();
}

void PlayerSizeEditor::EnableFields()
{
    const bool typed = Typed();
    m_fields[VideoWidth]->Enable(typed);
    m_fields[VideoHeight]->Enable(typed);
    // The second width needs a template with a second area size, while the second height can be
    // typed only when that area lies beside the video; otherwise it follows from the width.
    m_fields[SecondWidth]->Enable(typed && HasSecondAreaSize(m_layout));
    m_fields[SecondHeight]->Enable(typed && m_layout.besideVideo);
}

void PlayerSizeEditor::ShowSettings()
{
    ProductionSettings& settings = m_settings();
    // ChangeValue sends no text events, so showing the stored numbers does not look like typing.
    for (size_t n = 0; n < m_fields.size(); ++n)
        m_fields[n]->ChangeValue(wxString::Format("%d", StoredValue(settings, static_cast<Field>(n))));
    // A size the template does not let the user type shows nothing.
    if (!m_layout.besideVideo)
        m_fields[SecondHeight]->ChangeValue(wxString());
    if (!HasSecondAreaSize(m_layout))
        m_fields[SecondWidth]->ChangeValue(wxString());
}

bool PlayerSizeEditor::TakeField(Field field)
{
    ProductionSettings& settings = m_settings();
    // The check works on local copies, so a refusal leaves the settings as they were and
    // ShowSettings can bring the old numbers back.
    FrameSize video{StoredValue(settings, VideoWidth), StoredValue(settings, VideoHeight)};
    const FrameSize previousSecond{StoredValue(settings, SecondWidth), StoredValue(settings, SecondHeight)};
    FrameSize second = previousSecond;
    long typed = 0;
    // Text that is no number, or one outside 1..100000, becomes 0 and is left to CheckPlayerSize
    // to judge.
    const bool number = m_fields[field]->GetValue().ToLong(&typed) && typed > 0 && typed <= 100000;
    int* target[] = {&video.width, &video.height, &second.width, &second.height};
    *target[field] = number ? int(typed) : 0;
    // A second area without a height of its own keeps its shape.
    if (field == SecondWidth && !m_layout.besideVideo)
        second.height = SecondHeightForWidth(second.width, previousSecond);
    const PlayerSizeRefusal refusal = CheckPlayerSize(m_layout, video, second);
    if (!refusal.Accepted()) {
        ShowSettings();
        GetHintWindow().ShowText(m_fields[field], wxString(), FormatResourceString(refusal.textId, refusal.limit),
                                 4000);
        return false;
    }
    StoredValue(settings, VideoWidth) = video.width;
    StoredValue(settings, VideoHeight) = video.height;
    // Without a second area size, the companion's stored numbers are left alone.
    if (HasSecondAreaSize(m_layout)) {
        StoredValue(settings, SecondWidth) = second.width;
        StoredValue(settings, SecondHeight) = second.height;
    }
    return true;
}

bool PlayerSizeEditor::TakeFields()
{
    if (!Typed())
        return true;
    // Disabled fields are skipped because ShowSettings may have blanked them, and an empty text
    // would be read as 0. The first refusal ends the loop; fields accepted before it stay stored.
    for (Field field : {VideoWidth, VideoHeight, SecondWidth, SecondHeight})
        if (m_fields[field]->IsEnabled() && !TakeField(field))
            return false;
    return true;
}

OutputSizeLayout PlayerSizeEditor::TypedLayout() const
{
    const ProductionSettings& settings = m_settings();
    OutputSizeLayout layout(true);
    // Marked as a custom size whatever the radio buttons say; the numbers come from the settings,
    // so text still being typed is not included.
    layout.isCustomSize = 1;
    layout.videoWidth = settings.output.format.customWidth;
    layout.videoHeight = settings.output.format.customHeight;
    layout.secondWidth = settings.companion.output.format.customWidth;
    layout.secondHeight = settings.companion.output.format.customHeight;
    // The cast avoids whole-number division: 640x480 gives 1.333 rather than 1. A height of 0 or
    // less falls back to 4:3 instead of dividing by it.
    const double aspect = layout.videoHeight > 0 ? double(layout.videoWidth) / layout.videoHeight : 4.0 / 3.0;
    layout.SetPreviewSize(ComputePreviewSize(layout, m_layout.besideVideo, m_layout.secondArea,
                                             !m_layout.noControlBar, &settings, aspect));
    return layout;
}

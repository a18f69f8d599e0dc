/*
 * Edits the sound processing settings that a timeline renderer holds: noise removal, a compressor
 * and further filters. LoadFromItem copies the renderer's settings into the controls; a change by
 * the user goes the other way, through Current, which merges the controls into the renderer's
 * settings, and Apply, which stores the result and greys what has no effect. The compressor's
 * three values appear both as sliders and as texts, and come from a preset or from the custom set
 * in m_custom. m_filling marks changes made by the pane itself, and m_dirty marks the texts that
 * the user has typed in.
 */
#include "ui/panes/ItemParamsPane.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/TimeSelectionModel.h"
#include "model/timeline/TimelineModel.h"
#include "platform/prompt/UserPrompt.h"
#include "playback/renderer/TimelineRenderer.h"
#include "resources/StringTable.h"
#include "ui/hosts/ItemParamsHost.h"
#include "ui/panes/core/SoundPaneIds.h"
#include "ui/toolkit/controls/HintWindow.h"

using namespace soundmapping;

namespace {

constexpr int kStrTitle = 3036;
constexpr int kStrNoiseGroup = 1207;
constexpr int kStrRemoveNoise = 1200;
constexpr int kStrStrength = 1205;
constexpr int kStrCompressorGroup = 1208;
constexpr int kStrCompress = 1211;
constexpr int kStrPreset = 29560;
constexpr int kStrFirstPreset = 1213; // then the other two presets and the custom entry
constexpr int kStrRatio = 1217;
constexpr int kStrThreshold = 1218;
constexpr int kStrGain = 1220;
constexpr int kStrRangeDoubles = 1321;
constexpr int kStrRangeIntegers = 1322;
// The custom entry stands right after the presets in the choice, so an index below this one is
// also an index into Presets().
constexpr int kCustomIndex = kPresetCount;
constexpr int kHintMs = 4000;
constexpr int kHintWrapWidth = 260;
constexpr int kSliderWidth = 120;
// The order is fixed: a position here is also the index into m_dirty, and ValidateEdit maps the
// ids to 0, 1 and 2 in the same order.
constexpr int kEditIds[] = {ItemParamsPane::IdRatioEdit, ItemParamsPane::IdThresholdEdit,
                            ItemParamsPane::IdGainEdit};

wxSlider* MakeSlider(wxWindow* parent, int id, int value, int low, int high, int ticks)
{
    auto* slider = new wxSlider(parent, id, value, low, high, wxDefaultPosition, wxSize(parent->FromDIP(kSliderWidth), -1),
                                wxSL_HORIZONTAL | wxSL_AUTOTICKS);
    slider->SetTickFreq(ticks);
    return slider;
}

} // namespace

// Builds the three groups inside a scrolled body, then binds the events. The controls are children
// of their group's static box, not of the pane, so their ids are found by a search through all
// descendants.
ItemParamsPane::ItemParamsPane(wxWindow* parent)
    : PaneFormView(parent),
      m_worker(*this, {[this] { OnLearningTick(); }, [this](const QuietStretch& found) { OnStretchFound(found); }})
{
    GetHeader().SetTitle(kStrTitle);
    SetKeepChildrenBelowHeader(false);

    // The groups scroll below the header when the pane is short or narrow.
    auto* body = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxHSCROLL);
    body->SetScrollRate(10, 10);
    auto* noise = new wxStaticBoxSizer(wxVERTICAL, body, LoadResourceString(kStrNoiseGroup));
    wxWindow* noiseBox = noise->GetStaticBox();
    m_denoise = new wxCheckBox(noiseBox, IdDenoise, LoadResourceString(kStrRemoveNoise));
    m_learn = new wxButton(noiseBox, IdLearn, LoadResourceString(soundpane::kStrLearn));
    m_noiseStatus = new wxStaticText(noiseBox, IdNoiseStatus, LoadResourceString(soundpane::kStrNotLearned));
    m_strength = MakeSlider(noiseBox, IdStrength, kLevelScale, 0, kLevelScale, 20);
    auto* strengthRow = new wxBoxSizer(wxHORIZONTAL);
    strengthRow->Add(new wxStaticText(noiseBox, wxID_ANY, LoadResourceString(kStrStrength)), 0,
                     wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    strengthRow->Add(m_strength, 1, wxEXPAND);
    m_learnStatus = new wxStaticText(noiseBox, soundpane::IdLearnStatus, LoadResourceString(soundpane::kStrLearnHint));
    // Wrap puts line breaks into the present label only; a label set later has to be wrapped
    // again.
    m_learnStatus->Wrap(FromDIP(kHintWrapWidth));
    // wxRB_GROUP starts a set of radio buttons that excludes one another, and the next button
    // without the flag joins it.
    m_findQuiet = new wxRadioButton(noiseBox, soundpane::IdFindQuiet, LoadResourceString(soundpane::kStrFindQuiet),
                                    wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_learnSelection =
        new wxRadioButton(noiseBox, soundpane::IdLearnSelection, LoadResourceString(soundpane::kStrLearnSelection));
    m_findQuiet->SetValue(true);
    m_progress = new wxGauge(noiseBox, soundpane::IdProgress, kLevelScale, wxDefaultPosition,
                             wxSize(FromDIP(kSliderWidth), FromDIP(14)));
    m_progress->SetValue(kLevelScale);
    auto* kinds = new wxBoxSizer(wxHORIZONTAL);
    kinds->Add(new wxStaticText(noiseBox, wxID_ANY, LoadResourceString(soundpane::kStrNoiseKind)), 0,
               wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    const std::pair<int, int> kindRadios[] = {{soundpane::IdSteadyHiss, soundpane::kStrSteadyHiss},
                                              {soundpane::IdCrackle, soundpane::kStrCrackle},
                                              {soundpane::IdOldRecording, soundpane::kStrOldRecording}};
    for (size_t kind = 0; kind < std::size(kindRadios); ++kind) {
        // The first kind starts a second radio set. Without its flag the kinds would join the two
        // learning choices above, and picking a kind would clear the choice made there.
        m_noiseKinds[kind] = new wxRadioButton(noiseBox, kindRadios[kind].first,
                                               LoadResourceString(kindRadios[kind].second), wxDefaultPosition,
                                               wxDefaultSize, kind == 0 ? wxRB_GROUP : 0);
        kinds->Add(m_noiseKinds[kind], 0, wxRIGHT, 6);
    }
    noise->Add(m_learnStatus, 0, wxALL, 4);
    noise->Add(m_findQuiet, 0, wxLEFT | wxRIGHT | wxTOP, 4);
    noise->Add(m_learnSelection, 0, wxLEFT | wxRIGHT | wxBOTTOM, 4);
    auto* learnRow = new wxBoxSizer(wxHORIZONTAL);
    learnRow->Add(m_learn, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    learnRow->Add(m_progress, 1, wxALIGN_CENTER_VERTICAL);
    noise->Add(learnRow, 0, wxEXPAND | wxALL, 4);
    noise->Add(m_noiseStatus, 0, wxALL, 4);
    noise->Add(m_denoise, 0, wxALL, 4);
    noise->Add(kinds, 0, wxALL, 4);
    noise->Add(strengthRow, 0, wxEXPAND | wxALL, 4);

    auto* compressor = new wxStaticBoxSizer(wxVERTICAL, body, LoadResourceString(kStrCompressorGroup));
    wxWindow* compressorBox = compressor->GetStaticBox();
    m_compress = new wxCheckBox(compressorBox, IdCompress, LoadResourceString(kStrCompress));
    m_preset = new wxChoice(compressorBox, IdPreset);
    // The loop runs one past the presets, so the last string appended is the custom entry at
    // kCustomIndex.
    for (int i = 0; i <= kPresetCount; ++i)
        m_preset->Append(LoadResourceString(kStrFirstPreset + i));
    // The ratio slider has a scale of its own, converted by RatioToSlider and SliderToRatio, while
    // the threshold and gain sliders hold the values themselves as whole numbers.
    m_ratioSlider = MakeSlider(compressorBox, IdRatioSlider, 1, kRatioSliderMin, kRatioSliderMax, 5);
    m_thresholdSlider = MakeSlider(compressorBox, IdThresholdSlider, -18, static_cast<int>(kThresholdMin),
                                   static_cast<int>(kThresholdMax), 5);
    m_gainSlider =
        MakeSlider(compressorBox, IdGainSlider, 0, static_cast<int>(kGainMin), static_cast<int>(kGainMax), 5);
    const wxSize editSize(FromDIP(56), -1);
    m_ratioEdit = new wxTextCtrl(compressorBox, IdRatioEdit, wxEmptyString, wxDefaultPosition, editSize,
                                 wxTE_PROCESS_ENTER);
    m_thresholdEdit = new wxTextCtrl(compressorBox, IdThresholdEdit, wxEmptyString, wxDefaultPosition, editSize,
                                     wxTE_PROCESS_ENTER);
    m_gainEdit =
        new wxTextCtrl(compressorBox, IdGainEdit, wxEmptyString, wxDefaultPosition, editSize, wxTE_PROCESS_ENTER);
    auto* grid = new wxFlexGridSizer(3, 6, 6);
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(compressorBox, wxID_ANY, LoadResourceString(kStrPreset)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_preset, 0, wxEXPAND);
    // An empty third cell completes the preset's row; without it the ratio label would land in
    // that cell and shift the rows below.
    grid->AddSpacer(0);
    const std::pair<int, std::pair<wxSlider*, wxTextCtrl*>> rows[] = {
        {kStrRatio, {m_ratioSlider, m_ratioEdit}},
        {kStrThreshold, {m_thresholdSlider, m_thresholdEdit}},
        {kStrGain, {m_gainSlider, m_gainEdit}}};
    for (const auto& [label, controls] : rows) {
        grid->Add(new wxStaticText(compressorBox, wxID_ANY, LoadResourceString(label)), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(controls.first, 1, wxEXPAND);
        grid->Add(controls.second, 0, wxALIGN_CENTER_VERTICAL);
    }
    compressor->Add(m_compress, 0, wxALL, 4);
    compressor->Add(grid, 0, wxEXPAND | wxALL, 4);

    auto* groups = new wxBoxSizer(wxVERTICAL);
    groups->Add(noise, 0, wxEXPAND | wxALL, 6);
    groups->Add(compressor, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    // This has to come before the events are bound, because it creates m_peakLevel, m_cutRumble
    // and m_limitPeaks, which the loops below use.
    BuildFurtherFilters(body, groups);
    body->SetSizer(groups);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(&GetHeader(), 0, wxEXPAND);
    column->Add(body, 1, wxEXPAND);
    SetSizer(column);

    m_learn->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnLearn(); });
    m_preset->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnPresetChosen(); });
    for (wxSlider* slider : {m_strength, m_ratioSlider, m_thresholdSlider, m_gainSlider, m_peakLevel})
        slider->Bind(wxEVT_SLIDER, &ItemParamsPane::OnSlider, this);
    // A check box needs no handling of its own: Current reads all the boxes again, and Apply
    // stores them and updates which controls are enabled.
    for (wxCheckBox* check : {m_denoise, m_compress, m_cutRumble, m_limitPeaks})
        check->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { Apply(Current()); });
    for (wxRadioButton* kind : m_noiseKinds)
        kind->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { Apply(Current()); });
    Bind(wxEVT_SHOW, &ItemParamsPane::OnShown, this);
    g_timeSelection.AddListener(this);
    for (int index = 0; index < 3; ++index) {
        // Only typing by the user may mark a text for checking, so changes made while the pane
        // fills its controls are left out.
        FindWindow(kEditIds[index])->Bind(wxEVT_TEXT, [this, index](wxCommandEvent&) {
            if (!m_filling)
                m_dirty[index] = true;
        });
    }
    // The key hook reaches the pane from a focused child before the child handles the key, which
    // lets the pane take Enter and Escape first.
    Bind(wxEVT_CHAR_HOOK, &ItemParamsPane::OnCharHook, this);
    ShowCompressorValues(m_custom);
    m_preset->SetSelection(1);
}

ItemParamsPane::~ItemParamsPane()
{
    // The worker posts to this pane: it ends before the pane does.
    m_worker.Stop();
    // The global selection outlives the pane and must not keep a pointer to it.
    g_timeSelection.RemoveListener(this);
}

void ItemParamsPane::BuildFurtherFilters(wxWindow* parent, wxSizer* column)
{
    auto* group = new wxStaticBoxSizer(wxVERTICAL, parent, LoadResourceString(soundpane::kStrFurtherFilters));
    wxWindow* box = group->GetStaticBox();
    m_cutRumble = new wxCheckBox(box, soundpane::IdCutRumble, LoadResourceString(soundpane::kStrCutRumble));
    m_limitPeaks = new wxCheckBox(box, soundpane::IdLimitPeaks, LoadResourceString(soundpane::kStrLimitPeaks));
    m_peakLevel = MakeSlider(box, soundpane::IdPeakLevel, kLevelScale, 0, kLevelScale, 20);
    auto* limitRow = new wxBoxSizer(wxHORIZONTAL);
    limitRow->Add(m_limitPeaks, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    limitRow->Add(m_peakLevel, 1, wxEXPAND);
    group->Add(m_cutRumble, 0, wxALL, 4);
    group->Add(limitRow, 0, wxEXPAND | wxALL, 4);
    column->Add(group, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
}

// Gives null without a model, without a renderer, or when the renderer is of another type. Callers
// have to test the result.
TimelineRenderer* ItemParamsPane::Renderer() const
{
    return m_model ? dynamic_cast<TimelineRenderer*>(m_model->GetRenderer()) : nullptr;
}

// Starts from the renderer's settings, so that what is not read from a control here survives: the
// learned noise floor and the compressor's ratio, threshold and gain. A caller that changes those
// three sets them on the result. Without a renderer the start is a default SoundProcessing.
SoundProcessing ItemParamsPane::Current() const
{
    SoundProcessing settings;
    if (const TimelineRenderer* renderer = Renderer())
        settings = renderer->GetSoundProcessing();
    settings.denoise = m_denoise->GetValue();
    settings.strength = SliderToLevel(m_strength->GetValue());
    settings.compress = m_compress->GetValue();
    for (int kind = 0; kind < 3; ++kind)
        if (m_noiseKinds[kind]->GetValue())
            settings.noiseKind = kind;
    settings.cutRumble = m_cutRumble->GetValue();
    settings.limitPeaks = m_limitPeaks->GetValue();
    settings.peakLevel = SliderToLevel(m_peakLevel->GetValue());
    return settings;
}

// Without a renderer nothing is stored, but the controls are still enabled or greyed to match the
// settings.
void ItemParamsPane::Apply(const SoundProcessing& settings)
{
    if (TimelineRenderer* renderer = Renderer())
        renderer->SetSoundProcessing(settings);
    EnableControls(settings);
}

void ItemParamsPane::LoadFromItem()
{
    const SoundProcessing settings = Renderer() ? Renderer()->GetSoundProcessing() : SoundProcessing{};
    m_filling = true;
    m_denoise->SetValue(settings.denoise);
    m_strength->SetValue(LevelToSlider(settings.strength));
    m_compress->SetValue(settings.compress);
    // The stored kind is limited to the three buttons before it is used as an index: -1 selects
    // the first and 7 the third.
    m_noiseKinds[std::clamp(settings.noiseKind, 0, 2)]->SetValue(true);
    m_cutRumble->SetValue(settings.cutRumble);
    m_limitPeaks->SetValue(settings.limitPeaks);
    m_peakLevel->SetValue(LevelToSlider(settings.peakLevel));
    const CompressorValues values{settings.ratio, settings.thresholdDb, settings.gainDb};
    // The values count as custom unless all of them equal a preset's.
    int preset = kCustomIndex;
    for (int i = 0; i < kPresetCount; ++i)
        if (Presets()[i] == values)
            preset = i;
    // m_custom is replaced only by values that match no preset. Loading a preset thus leaves the
    // last custom set ready for when the custom entry is chosen.
    if (preset == kCustomIndex)
        m_custom = values;
    m_preset->SetSelection(preset);
    ShowCompressorValues(values);
    m_filling = false;
    ShowNoiseStatus(settings);
    EnableControls(settings);
}

// Shows one set of values in both the texts and the sliders without storing anything. ChangeValue,
// unlike SetValue, sends no text event.
void ItemParamsPane::ShowCompressorValues(const CompressorValues& values)
{
    // The earlier state is put back at the end rather than false, because LoadFromItem calls this
    // in the middle of its own filling.
    const bool filling = m_filling;
    m_filling = true;
    m_ratioEdit->ChangeValue(FormatField(Field::Ratio, values.ratio));
    m_thresholdEdit->ChangeValue(FormatField(Field::Threshold, values.thresholdDb));
    m_gainEdit->ChangeValue(FormatField(Field::Gain, values.gainDb));
    m_ratioSlider->SetValue(RatioToSlider(values.ratio));
    // The slider shows the nearest whole number, -17.6 as -18, while the text is made from the
    // exact value.
    m_thresholdSlider->SetValue(static_cast<int>(std::lround(values.thresholdDb)));
    m_gainSlider->SetValue(static_cast<int>(std::lround(values.gainDb)));
    // The texts now come from the given values, so none of them counts as typed in.
    std::fill(std::begin(m_dirty), std::end(m_dirty), false);
    m_filling = filling;
}

void ItemParamsPane::ShowNoiseStatus(const SoundProcessing& settings)
{
    m_noiseStatus->SetLabel(settings.floorLearned
                                ? wxString::Format(LoadResourceString(soundpane::kStrLearnedAt), settings.noiseFloorDb)
                                : LoadResourceString(soundpane::kStrNotLearned));
}

// Noise removal can be switched on only after a noise floor was learned, and its strength and
// kinds need it to be on as well. With a floor learned and removal off, the check box is enabled
// but the slider and the kinds are grey. The check boxes for compressing, rumble and peaks are
// left as they are.
void ItemParamsPane::EnableControls(const SoundProcessing& settings)
{
    m_denoise->Enable(settings.floorLearned);
    m_strength->Enable(settings.floorLearned && settings.denoise);
    for (wxRadioButton* kind : m_noiseKinds)
        kind->Enable(settings.floorLearned && settings.denoise);
    m_peakLevel->Enable(settings.limitPeaks);
    for (wxWindow* control : std::initializer_list<wxWindow*>{m_preset, m_ratioSlider, m_thresholdSlider,
                                                               m_gainSlider, m_ratioEdit, m_thresholdEdit, m_gainEdit})
        control->Enable(settings.compress);
}

// Makes the values the custom set, selects the custom entry and stores them in the renderer.
// Setting the selection from code sends no choice event, so OnPresetChosen does not run.
void ItemParamsPane::StoreCustom(const CompressorValues& values)
{
    m_custom = values;
    m_preset->SetSelection(kCustomIndex);
    SoundProcessing settings = Current();
    settings.ratio = values.ratio;
    settings.thresholdDb = values.thresholdDb;
    settings.gainDb = values.gainDb;
    Apply(settings);
}

void ItemParamsPane::OnPresetChosen()
{
    const int index = m_preset->GetSelection();
    // The custom entry, and also a missing selection (-1), take the values from m_custom. Choosing
    // a preset leaves m_custom alone, so the user can go back to it.
    const CompressorValues values = index >= 0 && index < kPresetCount ? Presets()[index] : m_custom;
    SoundProcessing settings = Current();
    settings.ratio = values.ratio;
    settings.thresholdDb = values.thresholdDb;
    settings.gainDb = values.gainDb;
    ShowCompressorValues(values);
    Apply(settings);
}

void ItemParamsPane::OnSlider(wxCommandEvent& event)
{
    // These two sliders are read by Current itself and have no part in the compressor's values, so
    // the preset stays selected.
    if (event.GetId() == IdStrength || event.GetId() == soundpane::IdPeakLevel) {
        Apply(Current());
        return;
    }
    // A moved slider keeps the other two values in force (a preset's among them).
    const SoundProcessing settings = Current();
    // With a preset of ratio 4, threshold -20 and gain 3, moving the threshold to -25 makes the
    // custom set 4, -25 and 3.
    CompressorValues values{settings.ratio, settings.thresholdDb, settings.gainDb};
    if (event.GetId() == IdRatioSlider)
        values.ratio = SliderToRatio(m_ratioSlider->GetValue());
    else if (event.GetId() == IdThresholdSlider)
        values.thresholdDb = m_thresholdSlider->GetValue();
    else
        values.gainDb = m_gainSlider->GetValue();
    ShowCompressorValues(values);
    StoreCustom(values);
}

// Checks one text if it was typed in, brings its value into range, shows a hint when it had to be
// refused, and stores the outcome. The result is false only for a text that was not a number or
// lay outside its range; an untouched text passes at once.
bool ItemParamsPane::ValidateEdit(int id)
{
    const int index = id == IdRatioEdit ? 0 : id == IdThresholdEdit ? 1 : 2;
    if (!m_dirty[index])
        return true;
    // Cleared at the start, so the same text is judged once: a second call without new typing
    // returns true.
    m_dirty[index] = false;
    const Field field = index == 0 ? Field::Ratio : index == 1 ? Field::Threshold : Field::Gain;
    auto* edit = static_cast<wxTextCtrl*>(FindWindow(id));
    double value = 0.0;
    const bool number = ParseField(edit->GetValue(), &value);
    if (!number)
        value = std::nan("");
    // ClampField stands first so that it runs even when the text was no number and can adjust the
    // value that is used below. The second test then makes the result false whatever ClampField
    // returned.
    const bool inside = ClampField(field, &value) && number;
    if (!inside) {
        const wxString hint =
            field == Field::Threshold
                ? wxString::Format(LoadResourceString(kStrRangeIntegers), static_cast<int>(kThresholdMin),
                                   static_cast<int>(kThresholdMax))
                : wxString::Format(LoadResourceString(kStrRangeDoubles), field == Field::Ratio ? kRatioMin : kGainMin,
                                   field == Field::Ratio ? kRatioMax : kGainMax);
        HintWindow& hints = GetHintWindow();
        const wxPoint corner = edit->GetScreenPosition();
        // The hint appears a little right of and below the text's top left corner, in screen
        // coordinates, and is asked to stay for kHintMs.
        hints.SetPosition(corner.x + 20, corner.y + 20);
        hints.ShowText(edit, wxString(), hint, kHintMs);
    }
    // A typed value joins the custom set: the other two come from it.
    CompressorValues values = m_custom;
    const SoundProcessing settings = Current();
    const double current = field == Field::Ratio ? settings.ratio
                           : field == Field::Threshold ? settings.thresholdDb
                                                       : settings.gainDb;
    (field == Field::Ratio ? values.ratio : field == Field::Threshold ? values.thresholdDb : values.gainDb) = value;
    // Typing the value already in force does not leave a preset: with a preset's ratio of 4,
    // typing 4.0 only rewrites the text. A different value, or any typed value while the custom
    // entry is selected, is stored as custom.
    if (value != current || m_preset->GetSelection() == kCustomIndex) {
        ShowCompressorValues(values);
        StoreCustom(values);
    } else {
        ShowCompressorValues({settings.ratio, settings.thresholdDb, settings.gainDb});
    }
    return inside;
}

bool ItemParamsPane::ValidateAll()
{
    bool valid = true;
    for (const int id : kEditIds)
        valid = ValidateEdit(id) && valid;
    return valid;
}

// Escape and Ctrl+Enter ask the host to close the pane, and plain Enter in one of the three texts
// checks that text.
void ItemParamsPane::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    const bool enter = key == WXK_RETURN || key == WXK_NUMPAD_ENTER;
    if (key == WXK_ESCAPE || (enter && event.ControlDown())) {
        // A refused text keeps the pane open and is replaced by the value now in force. Pressing
        // the key again finds nothing typed in, so the check passes.
        if (!ValidateAll() || IsFocusedComboDropped())
            return;
        // The host is optional. It is told true for Ctrl+Enter and false for Escape.
        if (m_host)
            m_host->OnItemParamsClosed(key != WXK_ESCAPE);
        return;
    }
    if (enter) {
        const wxWindow* focus = FindFocus();
        for (const int id : kEditIds)
            if (focus && focus->GetId() == id && focus->GetParent() && IsDescendant(const_cast<wxWindow*>(focus))) {
                // Returning without Skip ends the key here, so the text control does not get this
                // Enter as well.
                ValidateEdit(id);
                return;
            }
    }
    // Skip lets other keys go on to the focused control; without it they would be swallowed and
    // typing in the pane would stop working.
    event.Skip();
}

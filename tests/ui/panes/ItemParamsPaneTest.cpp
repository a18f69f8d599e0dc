// The sound processing pane in a frame of its own over a project whose clip has two
// seconds of hiss and then a tone: learning the noise needs a selection, learns the
// hiss's level from it and switches the filter on; the compressor's slider and entry
// boxes make a custom set held to its bounds; Esc and Ctrl+Enter close the pane,
// undoing or keeping; pictures of the pane at two sizes (saved where FW_SCREENSHOT_DIR
// names a folder).
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "model/TimeSelectionModel.h"
#include "tests/production/NumberedProject.h"
#include "tests/ui/toolkit/ScreenshotSupport.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "ui/hosts/ItemParamsHost.h"
#include "ui/panes/ItemParamsPane.h"
#include "ui/panes/core/SoundPaneIds.h"
#include "ui/toolkit/controls/HintWindow.h"

namespace {

// Plays by the time selection's mode alone: the test moves the position itself.
class ClosingHost : public ItemParamsHost {
public:
    int64_t GetPreviewPosition() override { return position; }
    void SetTrackToolMode(bool) override {}
    void OnItemParamsClosed(bool keep) override { closes.push_back(keep); }
    void PlayPreviewSelection() override
    {
        ++plays;
        g_timeSelection.SetMode(TimeSelectionModel::ModePlaying);
    }
    void StopPreview() override { g_timeSelection.SetMode(TimeSelectionModel::ModeStopped); }
    std::vector<bool> closes;
    int plays = 0;
    int64_t position = 0;
};

class ItemParamsPaneTest : public WxServicesTest {
protected:
    ItemParamsPaneTest()
        : m_project([](testmedia::ClipSpec& spec) {
              spec.frameCount = 100;
              spec.toneAmplitude = 0.1;
              spec.toneFrom = 2.0;
              spec.hissAmplitude = 0.02;
          })
    {
        m_project.AddClip(0, 4 * NumberedProject::Sec, 0, 0);
        m_project.Renderer().Update(0);
        m_frame = new wxFrame(nullptr, wxID_ANY, "sound", wxPoint(0, 0), wxSize(420, 560));
        m_pane = new ItemParamsPane(m_frame);
        m_pane->SetHost(&m_host);
        m_pane->SetModel(&m_project.model);
        m_pane->LoadFromItem();
        m_frame->Show();
        RunLoopUntil([&] { return m_pane->IsShownOnScreen(); });
        g_timeSelection.SetSelection(0, 0, 0);
    }
    ~ItemParamsPaneTest() override { m_frame->Destroy(); }

    template <typename T>
    T& Control(int id) { return *static_cast<T*>(m_pane->FindWindow(id)); }
    const SoundProcessing& Settings() { return m_project.Renderer().GetSoundProcessing(); }

    void Click(wxWindow& window)
    {
        m_input.MouseMove(window.GetScreenRect().GetPosition() + wxPoint(8, window.GetSize().y / 2));
        PumpFor(std::chrono::milliseconds(50));
        m_input.MouseClick();
        PumpFor(std::chrono::milliseconds(150));
    }
    // Focuses the entry box and types text over what it holds, then a key.
    void TypeInto(wxTextCtrl& edit, const char* text, int key, int modifiers = wxMOD_NONE)
    {
        edit.SetFocus();
        edit.SelectAll();
        PumpFor(std::chrono::milliseconds(50));
        m_input.Text(text);
        m_input.Char(key, modifiers);
        PumpFor(std::chrono::milliseconds(150));
    }


    NumberedProject m_project;
    ClosingHost m_host;
    wxFrame* m_frame = nullptr;
    ItemParamsPane* m_pane = nullptr;
    wxUIActionSimulator m_input;
};

// Learning from the selection: it needs one, plays it, and learns the hiss's level from
// what played once the preview stops.
TEST_F(ItemParamsPaneTest, LearningFromTheSelectionPlaysItAndSwitchesTheFilterOn)
{
    EXPECT_FALSE(Control<wxCheckBox>(ItemParamsPane::IdDenoise).IsEnabled()) << "nothing learned yet";
    Click(Control<wxRadioButton>(soundpane::IdLearnSelection));
    Click(Control<wxWindow>(ItemParamsPane::IdLearn));
    ASSERT_EQ(m_prompt.QuestionTexts().size(), 1u) << "an empty selection is refused with a message";
    EXPECT_EQ(m_host.plays, 0);

    g_timeSelection.SetSelection(2 * NumberedProject::Sec, 0, 0); // the first 2 s, dragged backwards
    Click(Control<wxWindow>(ItemParamsPane::IdLearn));
    EXPECT_EQ(m_host.plays, 1);
    EXPECT_TRUE(m_pane->IsLearning());
    EXPECT_FALSE(Control<wxRadioButton>(soundpane::IdFindQuiet).IsEnabled()) << "no other way while it runs";
    EXPECT_FALSE(Settings().floorLearned);
    // The preview reaches the selection's end and stops.
    m_host.position = 2 * NumberedProject::Sec;
    g_timeSelection.SetMode(TimeSelectionModel::ModeStopped);
    EXPECT_FALSE(m_pane->IsLearning());
    ASSERT_TRUE(Settings().floorLearned);
    EXPECT_TRUE(Settings().denoise);
    EXPECT_NEAR(Settings().noiseFloorDb, 20.0 * std::log10(0.02 / std::sqrt(3.0)), 1.0);
    EXPECT_TRUE(Control<wxStaticText>(ItemParamsPane::IdNoiseStatus).GetLabel().Contains("learned"));
    EXPECT_TRUE(Control<wxSlider>(ItemParamsPane::IdStrength).IsEnabled());

    Click(Control<wxCheckBox>(ItemParamsPane::IdDenoise));
    EXPECT_FALSE(Settings().denoise) << "the check switches the learned filter off";
    SaveScreenshot(*m_frame, "sound-pane-420.png");
    m_frame->SetSize(300, 380);
    SaveScreenshot(*m_frame, "sound-pane-300.png");
}

// The kind of noise, the rumble cut and the peak limiter with its level go to the
// renderer as they are clicked.
TEST_F(ItemParamsPaneTest, TheKindOfNoiseAndTheFurtherFiltersActAtOnce)
{
    m_frame->SetSize(420, 760); // the whole pane on screen
    PumpFor(std::chrono::milliseconds(100));
    m_host.position = 2 * NumberedProject::Sec;
    Click(Control<wxRadioButton>(soundpane::IdLearnSelection));
    g_timeSelection.SetSelection(0, 2 * NumberedProject::Sec, 0);
    Click(Control<wxWindow>(ItemParamsPane::IdLearn));
    g_timeSelection.SetMode(TimeSelectionModel::ModeStopped);
    ASSERT_TRUE(Settings().floorLearned);

    Click(Control<wxRadioButton>(soundpane::IdOldRecording));
    EXPECT_EQ(Settings().noiseKind, SoundProcessing::OldRecording);
    Click(Control<wxRadioButton>(soundpane::IdCrackle));
    EXPECT_EQ(Settings().noiseKind, SoundProcessing::Crackle);
    Click(Control<wxCheckBox>(soundpane::IdCutRumble));
    EXPECT_TRUE(Settings().cutRumble);
    auto& level = Control<wxSlider>(soundpane::IdPeakLevel);
    EXPECT_FALSE(level.IsEnabled()) << "the level belongs to the limiter";
    Click(Control<wxCheckBox>(soundpane::IdLimitPeaks));
    EXPECT_TRUE(Settings().limitPeaks);
    ASSERT_TRUE(level.IsEnabled());
    level.SetFocus();
    PumpFor(std::chrono::milliseconds(50));
    m_input.Char(WXK_HOME);
    PumpFor(std::chrono::milliseconds(150));
    EXPECT_DOUBLE_EQ(Settings().peakLevel, 0.0);
    m_input.Char(WXK_RIGHT);
    PumpFor(std::chrono::milliseconds(150));
    EXPECT_DOUBLE_EQ(Settings().peakLevel, soundmapping::SliderToLevel(level.GetValue()));
    EXPECT_GT(Settings().peakLevel, 0.0);
}

TEST_F(ItemParamsPaneTest, CompressorValuesBecomeACustomSetHeldToTheirBounds)
{
    Click(Control<wxCheckBox>(ItemParamsPane::IdCompress));
    ASSERT_TRUE(Settings().compress);
    auto& preset = Control<wxChoice>(ItemParamsPane::IdPreset);
    const double presetThreshold = Settings().thresholdDb;

    // A slider moved by its key keeps the preset's other values.
    auto& ratio = Control<wxSlider>(ItemParamsPane::IdRatioSlider);
    ratio.SetFocus();
    PumpFor(std::chrono::milliseconds(50));
    const int before = ratio.GetValue();
    m_input.Char(WXK_RIGHT);
    PumpFor(std::chrono::milliseconds(150));
    ASSERT_NE(ratio.GetValue(), before);
    EXPECT_EQ(preset.GetSelection(), soundmapping::kPresetCount) << "the custom entry";
    EXPECT_DOUBLE_EQ(Settings().ratio, soundmapping::SliderToRatio(ratio.GetValue()));
    EXPECT_DOUBLE_EQ(Settings().thresholdDb, presetThreshold);

    struct Case {
        int id;
        const char* typed;
        const char* shown;
        bool hinted;
    };
    const Case cases[] = {{ItemParamsPane::IdRatioEdit, "0", "1.0", true},
                          {ItemParamsPane::IdThresholdEdit, "-75", "-60", true},
                          {ItemParamsPane::IdGainEdit, "12", "12", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        HideHintWindow();
        auto& edit = Control<wxTextCtrl>(c.id);
        TypeInto(edit, c.typed, WXK_RETURN);
        EXPECT_EQ(edit.GetValue(), c.shown);
        EXPECT_EQ(GetHintWindow().IsShown(), c.hinted);
    }
    EXPECT_DOUBLE_EQ(Settings().ratio, 1.0);
    EXPECT_DOUBLE_EQ(Settings().thresholdDb, -60.0);
    EXPECT_DOUBLE_EQ(Settings().gainDb, 12.0);

    // Back to a preset: its values, and they act at once.
    preset.SetSelection(0);
    wxCommandEvent chosen(wxEVT_CHOICE, preset.GetId());
    chosen.SetInt(0);
    preset.GetEventHandler()->ProcessEvent(chosen);
    EXPECT_DOUBLE_EQ(Settings().ratio, soundmapping::Presets()[0].ratio);
    EXPECT_EQ(Control<wxTextCtrl>(ItemParamsPane::IdRatioEdit).GetValue(), "2.0");
}

TEST_F(ItemParamsPaneTest, EscUndoesAndCtrlEnterKeeps)
{
    Control<wxCheckBox>(ItemParamsPane::IdCompress).SetFocus();
    PumpFor(std::chrono::milliseconds(50));
    m_input.Char(WXK_ESCAPE);
    PumpFor(std::chrono::milliseconds(100));
    m_input.Char(WXK_RETURN, wxMOD_CONTROL);
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(m_host.closes, (std::vector<bool>{false, true}));
}

} // namespace

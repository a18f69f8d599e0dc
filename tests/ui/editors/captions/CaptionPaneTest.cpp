// The caption pane in a frame of its own over a project of one generated clip, driven
// with real keys and clicks: captions typed and started at the play position, keys
// that keep segments apart, timing by clicking words while the preview plays, Unicode
// pasted as it is, the characters-per-line limit and whether its lines fit the video,
// the pane's own hints, and the typed captions in the frames of a produced MP4 at
// their times.
#include <algorithm>

#include <wx/clipbrd.h>
#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "model/overlays/CaptionRecord.h"
#include "model/TimeSelectionModel.h"
#include "playback/renderer/RendererOutputSettings.h"
#include "document/settings/ProductionSettings.h"
#include "tests/production/NumberedProject.h"
#include "tests/support/media/MediaMeasures.h"
#include "tests/ui/toolkit/ScreenshotSupport.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "tests/support/TimeUnits.h"
#include "ui/editors/captions/CaptionEditorWnd.h"
#include "ui/editors/captions/CaptionMarkerStrip.h"
#include "ui/editors/captions/CaptionPane.h"
#include "ui/hosts/CaptionPaneHost.h"
#include "ui/toolkit/controls/HintWindow.h"

namespace {

// Plays by moving the time selection as the preview would.
class PlayingHost : public CaptionPaneHost {
public:
    ProductionSettings* GetSettings(ProductionSettings** out) override
    {
        if (out)
            *out = &settings;
        return &settings;
    }
    ProjectDocument* TouchDocument() override { return nullptr; }
    void OnCaptionPaneClosed() override { ++closes; }
    // Stopping to insert keeps the play position, as the main window's pause does.
    void StopPlayback() override
    {
        if (g_timeSelection.GetMode() == TimeSelectionModel::ModePlaying)
            g_timeSelection.SetMode(TimeSelectionModel::ModePaused);
    }
    void PausePlayback() override { g_timeSelection.SetMode(TimeSelectionModel::ModePaused); }
    void PlayFrom(int64_t time) override
    {
        plays.push_back(time);
        g_timeSelection.SetPosition(time);
        g_timeSelection.SetMode(TimeSelectionModel::ModePlaying);
    }
    void OnCaptionsChanged() override { ++changes; }
    bool IsCaptionPreviewOn() const override { return previewOn; }
    void SetCaptionPreviewOn(bool on) override { previewOn = on; }
    void ShowCaptionMenu(int, const wxPoint&, bool) override {}

    ProductionSettings settings;
    std::vector<int64_t> plays;
    bool previewOn = true;
    int closes = 0;
    int changes = 0;
};

class CaptionPaneTest : public WxServicesTest {
protected:
    CaptionPaneTest()
    {
        m_project.AddClip(0, 3 * Sec, 0, 0);
        m_project.Renderer().Update(0);
        g_timeSelection.SetSelection(0, 0, 0);
        g_timeSelection.SetPosition(0);
        g_timeSelection.SetMode(TimeSelectionModel::ModeStopped);
        m_frame = new wxFrame(nullptr, wxID_ANY, "captions", wxPoint(0, 0), wxSize(760, 480));
        m_pane = new CaptionPane(m_frame);
        m_pane->SetHost(&m_host);
        // Made hidden and shown when opened, as the main window does.
        m_pane->Hide();
        m_frame->Show();
        m_pane->Show();
        RunLoopUntil([&] { return m_pane->IsShownOnScreen(); });
        m_pane->SetModel(&m_project.model);
    }
    ~CaptionPaneTest() override
    {
        HideHintWindow();
        m_frame->Destroy();
        PumpFor(std::chrono::milliseconds(50));
    }

    CaptionEditCtrl& Edit() { return m_pane->Editor().Edit(); }
    TimelineModel& Model() { return m_project.model; }
    void AddCaption(int64_t time, const wxString& text)
    {
        CaptionRecord caption;
        caption.time = time;
        caption.text = text;
        Model().AddCaption(caption);
    }
    // (time, text) of every caption of the list.
    std::vector<std::pair<int64_t, wxString>> Captions()
    {
        std::vector<std::pair<int64_t, wxString>> captions;
        for (int i = 0; i < Model().GetCaptionCount(); ++i)
            captions.emplace_back(Model().GetCaptionTime(i), Model().GetCaptionAt(i)->text);
        return captions;
    }
    // Clicks at a screen point and waits until the window there has had the release, so
    // that what follows happens after the click on a busy machine too.
    void ClickAt(const wxPoint& screen)
    {
        auto released = std::make_shared<bool>(false);
        wxWindow* target = wxFindWindowAtPoint(screen);
        if (target)
            target->Bind(wxEVT_LEFT_UP, [released](wxMouseEvent& event) {
                *released = true;
                event.Skip();
            });
        m_input.MouseMove(screen);
        // A starved display server may not have moved the pointer yet: a click before
        // the target has seen it enter can be lost.
        RunLoopUntil([&] {
            wxPoint at;
            return wxFindWindowAtPointer(at) == target;
        });
        PumpFor(std::chrono::milliseconds(50));
        m_input.MouseClick();
        RunLoopUntil([&] { return *released; });
        PumpFor(std::chrono::milliseconds(50));
    }
    // Clicks the window once it is the one found at the point clicked: on a busy machine
    // the pane may not be laid out yet, and a click where its controls still lie on top
    // of each other reaches another of them.
    void Click(wxWindow& window)
    {
        const auto point = [&] { return window.GetScreenRect().GetPosition() + wxPoint(8, window.GetSize().y / 2); };
        RunLoopUntil([&] { return wxFindWindowAtPoint(point()) == &window; });
        ClickAt(point());
    }
    // Clicks into the text on the character at index.
    void ClickChar(int index)
    {
        ClickAt(Edit().ClientToScreen(Edit().PositionToCoords(index)) + wxPoint(2, Edit().GetCharHeight() / 2));
    }
    void Type(const char* text)
    {
        m_input.Text(text);
        PumpFor(std::chrono::milliseconds(150));
    }
    void Key(int key, int modifiers = wxMOD_NONE)
    {
        m_input.Char(key, modifiers);
        PumpFor(std::chrono::milliseconds(120));
    }
    void FocusTextAt(long caret)
    {
        Edit().SetFocus();
        Edit().SetInsertionPoint(caret);
        PumpFor(std::chrono::milliseconds(60));
    }
    // Plays on to time, as the preview reports its position.
    static void PlayTo(int64_t time) { g_timeSelection.SetPosition(time); }

    NumberedProject m_project{[](testmedia::ClipSpec& spec) { spec.frameCount = 75; }};
    PlayingHost m_host;
    wxFrame* m_frame = nullptr;
    CaptionPane* m_pane = nullptr;
    wxUIActionSimulator m_input;
};

TEST_F(CaptionPaneTest, TypedCaptionsStartAtThePlayPositionAndShowInTheProducedFrames)
{
    Click(Edit());
    Type("Hello");
    RunLoopUntil([&] { return Model().GetCaptionCount() == 1; });
    g_timeSelection.SetMode(TimeSelectionModel::ModePaused);
    PlayTo(Sec);
    Key(WXK_END);
    Key(WXK_RETURN, wxMOD_CONTROL | wxMOD_SHIFT); // a caption at the play position
    Type("World");
    PlayTo(2 * Sec);
    Key(WXK_RETURN, wxMOD_CONTROL | wxMOD_SHIFT);
    Type("Again");
    using CaptionList = std::vector<std::pair<int64_t, wxString>>;
    const CaptionList typed = {{0, "Hello"}, {Sec, "World"}, {2 * Sec, "Again"}};
    ASSERT_EQ(Captions(), typed);
    EXPECT_EQ(Edit().GetValue(), "Hello\nWorld\nAgain");
    EXPECT_TRUE(m_prompt.QuestionTexts().empty());

    // 30 ms after a caption's start is taken: a message, and nothing changes.
    PlayTo(2 * Sec + CaptionPane::kMinimumSpacing - 1);
    Click(*m_pane->FindWindow(CaptionPane::IdInsert));
    EXPECT_EQ(m_prompt.QuestionTexts().size(), 1u);
    EXPECT_EQ(Captions(), typed);
    PlayTo(2 * Sec + CaptionPane::kMinimumSpacing);
    EXPECT_TRUE(m_pane->IsTimeFree(2 * Sec + CaptionPane::kMinimumSpacing));
    SaveScreenshot(*m_frame, "caption-pane-760.png");
    m_frame->SetSize(420, 300);
    SaveScreenshot(*m_frame, "caption-pane-420.png");

    // Produced with captions on, the frames show them at their times; a production
    // without captions is the reference.
    RendererOutputSettings output;
    output.captionsEnabled = 1;
    output.captionInsidePicture = 1;
    m_project.Renderer().SetOutputType(&output);
    const auto withCaptions = testmedia::DecodePictures(m_project.Produce("captions.mp4")).frames;
    Model().ClearCaptions();
    const auto without = testmedia::DecodePictures(m_project.Produce("plain.mp4")).frames;
    m_project.Renderer().SetOutputType(nullptr);
    ASSERT_GE(withCaptions.size(), 70u);
    ASSERT_EQ(withCaptions.size(), without.size());
    const PixelRect bottom{0, 24, 64, 24};
    for (const int frame : {10, 35, 60}) // in "Hello", "World" and "Again"
        EXPECT_LT(testmedia::YuvPsnr(*withCaptions[frame], *without[frame], bottom, bottom), 25.0) << frame;
}

TEST_F(CaptionPaneTest, KeysNeverJoinCaptionsButDeletingAWholeOneRemovesIt)
{
    AddCaption(0, "first");
    AddCaption(Sec, "second");
    AddCaption(2 * Sec, "third");
    m_pane->LoadCaptions();
    ASSERT_EQ(Edit().GetValue(), "first\nsecond\nthird");

    FocusTextAt(6); // the start of "second"
    Key(WXK_BACK);
    FocusTextAt(5); // the end of "first"
    Key(WXK_DELETE);
    EXPECT_EQ(Edit().GetValue(), "first\nsecond\nthird") << "Backspace and Delete at a boundary are refused";

    FocusTextAt(2);
    Key(WXK_RETURN); // a line inside the first caption
    EXPECT_EQ(Edit().GetValue(), "fi\nrst\nsecond\nthird");
    EXPECT_EQ(Edit().GetSegmentLine(1), 2);
    EXPECT_EQ(Model().GetCaptionAt(0)->text, "fi\nrst");

    Edit().SetSelection(7, 14); // "second" with its break
    Key(WXK_DELETE);
    using CaptionList = std::vector<std::pair<int64_t, wxString>>;
    EXPECT_EQ(Captions(), (CaptionList{{0, "fi\nrst"}, {2 * Sec, "third"}}));

    // An empty caption goes with a Backspace at its start.
    g_timeSelection.SetSelection(Sec, Sec, 0);
    FocusTextAt(6);
    Click(*m_pane->FindWindow(CaptionPane::IdInsert));
    ASSERT_EQ(Model().GetCaptionCount(), 3);
    ASSERT_TRUE(Edit().GetSegmentText(1).empty());
    FocusTextAt(Edit().GetSegmentCharIndex(1));
    Key(WXK_BACK);
    EXPECT_EQ(Captions(), (CaptionList{{0, "fi\nrst"}, {2 * Sec, "third"}}));
}

TEST_F(CaptionPaneTest, DraggingAMarkerMovesTheBoundaryBetweenItsNeighboursOnly)
{
    AddCaption(0, "a\nb\nc");
    AddCaption(Sec, "d\ne");
    AddCaption(2 * Sec, "f");
    m_pane->LoadCaptions();
    CaptionMarkerStrip& strip = m_pane->Editor().MarkerStrip();
    const int lineHeight = Edit().GetCharHeight();
    const auto lineY = [&](int line) {
        return Edit().PositionToCoords(CaptionSegments::LineStart(Edit().GetValue(), line)).y + lineHeight / 2;
    };
    const auto drag = [&](int segment, int toLine) {
        PumpFor(std::chrono::milliseconds(500)); // laid out, and no double click with the last press
        const wxRect marker = strip.MarkerRect(segment);
        const wxPoint from = strip.ClientToScreen(wxPoint(marker.x + marker.width / 2, marker.y + marker.height / 2));
        m_input.MouseMove(from);
        PumpFor(std::chrono::milliseconds(50));
        m_input.MouseDown();
        PumpFor(std::chrono::milliseconds(50));
        m_input.MouseMove(wxPoint(from.x, strip.ClientToScreen(wxPoint(0, lineY(toLine))).y));
        PumpFor(std::chrono::milliseconds(80));
        m_input.MouseUp();
        PumpFor(std::chrono::milliseconds(120));
    };
    drag(1, 0); // onto the first caption's first line: refused
    drag(1, 5); // onto the third caption's line: refused
    EXPECT_EQ(Edit().GetSegmentLine(1), 3);
    drag(1, 2);
    EXPECT_EQ(Edit().GetSegmentLine(1), 2);
    using CaptionList = std::vector<std::pair<int64_t, wxString>>;
    EXPECT_EQ(Captions(), (CaptionList{{0, "a\nb"}, {Sec, "c\nd\ne"}, {2 * Sec, "f"}}));
}

TEST_F(CaptionPaneTest, ClickingWordsWhileThePreviewPlaysTimesTheCaptions)
{
    AddCaption(0, "one two three four");
    m_pane->LoadCaptions();
    Click(*m_pane->FindWindow(CaptionPane::IdSync));
    ASSERT_TRUE(RunLoopUntil([&] { return m_pane->IsSyncActive(); })) << "one caption: timing restarts without asking";
    EXPECT_EQ(m_host.plays, (std::vector<int64_t>{0}));
    EXPECT_FALSE(Edit().IsEditable());

    PlayTo(Sec);
    ClickChar(5); // inside "two"
    PlayTo(Sec + Sec / 2);
    ClickChar(1); // "one" is timed already: only a beep
    PlayTo(2 * Sec);
    ClickChar(10); // "three"
    using CaptionList = std::vector<std::pair<int64_t, wxString>>;
    EXPECT_EQ(Captions(), (CaptionList{{0, "one "}, {Sec, "two "}, {2 * Sec, "three four"}}));
    EXPECT_EQ(Edit().GetInsertionPoint(), 0) << "clicks while timing never move the caret";

    Click(*m_pane->FindWindow(CaptionPane::IdSync)); // pause
    EXPECT_TRUE(m_pane->IsSyncPaused());
    EXPECT_EQ(g_timeSelection.GetMode(), TimeSelectionModel::ModePaused);
    EXPECT_TRUE(Edit().IsEditable());
    PlayTo(Sec + Sec / 2); // the user looked back while paused
    Click(*m_pane->FindWindow(CaptionPane::IdSync)); // resume
    EXPECT_EQ(m_host.plays.back(), 2 * Sec) << "from the later of the pause and the last caption";

    g_timeSelection.SetMode(TimeSelectionModel::ModeStopped);
    EXPECT_FALSE(m_pane->IsSyncActive()) << "the preview stopping ends the timing";
    EXPECT_TRUE(Edit().IsEditable());
}

TEST_F(CaptionPaneTest, TimingOverSeveralCaptionsAsksFirstAndCancelChangesNothing)
{
    AddCaption(0, "one two");
    AddCaption(Sec, "three four");
    m_pane->LoadCaptions();
    FocusTextAt(10); // in the second caption
    using CaptionList = std::vector<std::pair<int64_t, wxString>>;
    const CaptionList before = Captions();
    EXPECT_TRUE(RunAnsweringModalDialog([&] { m_pane->ToggleSync(); },
                                        [](wxUIActionSimulator& keys) { keys.Char(WXK_ESCAPE); }));
    EXPECT_FALSE(m_pane->IsSyncActive()) << "cancelled";
    EXPECT_EQ(Captions(), before);
    EXPECT_TRUE(m_host.plays.empty());

    // Return takes the offered choice: start again from one caption at 0 holding all the text.
    EXPECT_TRUE(RunAnsweringModalDialog([&] { m_pane->ToggleSync(); },
                                        [](wxUIActionSimulator& keys) { keys.Char(WXK_RETURN); }));
    ASSERT_TRUE(m_pane->IsSyncActive());
    EXPECT_EQ(m_host.plays, (std::vector<int64_t>{0}));
    EXPECT_EQ(Captions(), (CaptionList{{0, "one two\nthree four"}}));
    SaveScreenshot(*m_frame, "caption-pane-timing.png");
}

TEST_F(CaptionPaneTest, PastedTextKeepsItsUnicodeCharacters)
{
    AddCaption(0, "");
    m_pane->LoadCaptions();
    const wxString pasted = wxString::FromUTF8("Grüße ✓ 字幕\r\nnext");
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject(pasted));
    wxTheClipboard->Close();
    FocusTextAt(0);
    Click(*m_pane->FindWindow(CaptionPane::IdPaste));
    EXPECT_EQ(Edit().GetValue(), wxString::FromUTF8("Grüße ✓ 字幕\nnext"));
    EXPECT_EQ(Model().GetCaptionAt(0)->text, wxString::FromUTF8("Grüße ✓ 字幕\nnext"));
    m_pane->OnPasteCaptions(); // within 200 ms of the click's paste: refused
    EXPECT_EQ(Edit().GetValue(), wxString::FromUTF8("Grüße ✓ 字幕\nnext"));
    FocusTextAt(0);
    Key('V', wxMOD_CONTROL);
    EXPECT_TRUE(Edit().GetValue().StartsWith(wxString::FromUTF8("Grüße ✓ 字幕\nnextGrüße")));
}

TEST_F(CaptionPaneTest, CharactersPerLineOutsideItsRangeAreRefused)
{
    auto& field = *static_cast<wxTextCtrl*>(m_pane->FindWindow(CaptionPane::IdCharsPerLine));
    const int width = m_pane->Editor().Edit().GetSize().x;
    for (const char* refused : {"101", "15", "many"}) {
        field.SetFocus();
        field.SelectAll();
        Type(refused);
        Key(WXK_RETURN);
        EXPECT_EQ(m_pane->GetCharsPerLine(), 32) << refused;
        EXPECT_EQ(field.GetValue(), "32") << refused;
    }
    field.SelectAll();
    Type("48");
    Key(WXK_RETURN);
    EXPECT_EQ(m_pane->GetCharsPerLine(), 48);
    PumpFor(std::chrono::milliseconds(100));
    EXPECT_GT(m_pane->Editor().Edit().GetSize().x, width) << "the text widens for longer lines";
}

TEST_F(CaptionPaneTest, ALimitWhoseLinesAreWiderThanTheVideoIsKeptWithAHint)
{
    Model().SetFrameSize(320, 240);
    auto& field = *static_cast<wxTextCtrl*>(m_pane->FindWindow(CaptionPane::IdCharsPerLine));
    struct Case {
        const char* typed;
        bool hinted;
    };
    // Sixteen letters of the caption font fit 320 pixels, a hundred never do.
    for (const Case& c : {Case{"16", false}, Case{"100", true}}) {
        HideHintWindow();
        field.SetFocus();
        field.SelectAll();
        Type(c.typed);
        Key(WXK_RETURN);
        EXPECT_EQ(m_pane->GetCharsPerLine(), wxAtoi(c.typed)) << c.typed << ": the limit is applied";
        const HintWindow& hint = GetHintWindow();
        EXPECT_EQ(hint.IsShown() && hint.GetOwner() == &field, c.hinted) << c.typed;
    }
}

TEST_F(CaptionPaneTest, TheLongCaptionAndPasteHintsShowThreeTimesOverAllRuns)
{
    // Each paste adds five lines to the caption: more than the preview shows.
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject("one\ntwo\nthree\nfour\nfive"));
    wxTheClipboard->Close();
    const int hintsWere = std::exchange(g_hintsEnabled, 1);
    AddCaption(0, "short");
    m_pane->LoadCaptions();
    const auto hintOn = [](const wxWindow* owner) {
        return GetHintWindow().IsShown() && GetHintWindow().GetOwner() == owner;
    };
    m_pane->OnIdleTimeout();
    EXPECT_FALSE(hintOn(&Edit())) << "a caption of one line is not long";
    EXPECT_EQ(m_host.settings.general.longCaptionHintCount, 0);

    wxWindow& paste = *m_pane->FindWindow(CaptionPane::IdPaste);
    for (int round = 1; round <= 4; ++round) {
        HideHintWindow();
        PumpFor(std::chrono::milliseconds(250)); // past the paste throttle
        FocusTextAt(0);
        Click(paste);
        EXPECT_EQ(hintOn(&paste), round <= 3) << "paste " << round;
        EXPECT_EQ(m_host.settings.general.pasteHintCount, std::min(round, 3));
        HideHintWindow();
        m_pane->OnIdleTimeout();
        EXPECT_EQ(hintOn(&Edit()), round <= 3) << "rest " << round;
        EXPECT_EQ(m_host.settings.general.longCaptionHintCount, std::min(round, 3));
    }
    g_hintsEnabled = hintsWere;
}

} // namespace

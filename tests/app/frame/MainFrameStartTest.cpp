// The main window in its first moments, started as the program starts it: the menus'
// titles are there with the first paint and their items come in the idle turns after
// it. Whatever the user does before then, with the keys or the mouse, reaches what it
// asks for once, and nothing in the window moves when the rest arrives.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <wx/aui/auibar.h>
#include <wx/eventfilter.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/utils.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include "app/commands/EditDialogs.h"
#include "document/preferences/HotkeyRecord.h"
#include "model/TimeValues.h"
#include "model/items/StreamType.h"
#include "playback/renderer/TimelineRendererFactory.h"
#include "production/sample/GeneratedProject.h"
#include "tests/app/frame/MainFrameFixture.h"
#include "tests/support/media/TestClip.h"
#include "ui/panes/ClipBinPane.h"
#include "tests/ui/toolkit/ScreenshotSupport.h"

namespace {

using namespace std::chrono_literals;

class MainFrameStartTest : public MainFrameTestBase {
protected:
    static wxString ShortcutOf(MainFrame& frame, int command)
    {
        const wxMenuItem* item = frame.GetMenuBar()->FindItem(command);
        return item ? item->GetItemLabel().AfterFirst('\t') : wxString("(no item)");
    }
    size_t AskedForFiles() const { return m_prompt.FileChoices().size(); }

    // A project of one second of video, written to the temporary folder.
    wxString WriteOneClipProject()
    {
        testmedia::ClipSpec spec;
        spec.frameCount = 25;
        EXPECT_EQ(testmedia::WriteClip(m_dir / "clip.mp4", spec), "");
        GeneratedProject project;
        project.clips.push_back({StreamMainVideo, 0, UnitsPerSecond, wxString::FromUTF8((m_dir / "clip.mp4").string()),
                                 spec.width, spec.height, false, {}});
        const wxString path = wxString::FromUTF8((m_dir / "clip.fwp").string());
        wxString error;
        EXPECT_TRUE(WriteGeneratedProject(project, path, &error)) << error;
        // Writing it put the program's renderer factory aside.
        InstallTimelineRendererFactory();
        return path;
    }
};

// Counts the marker names asked for, and cancels each.
class NamesAsked : public EditDialogs {
public:
    explicit NamesAsked(int& asked) : m_asked(asked) {}
    std::optional<double> AskNumber(int, double, double, double) override { return std::nullopt; }
    bool ShowOptionalNotice(int, int) override { return false; }
    std::optional<wxString> AskName(int, const wxString&) override { return ++m_asked, std::nullopt; }
    OptionalAnswer AskOptionalQuestion(int, int) override { return {}; }

private:
    int& m_asked;
};

// What the user does in the first moments (after what comes first), and whether it
// was done.
struct EarlyAction {
    const char* name;
    std::function<void(MainFrame&)> before;
    std::function<void(MainFrame&, wxWindow& focus)> act;
    std::function<bool()> done;
};

TEST_F(MainFrameStartTest, KeysAndMenusReachTheirCommandsBeforeTheMenusItemsArrive)
{
    const wxString savedAs = wxString::FromUTF8((m_dir / "saved.fwp").string());
    const wxString project = WriteOneClipProject();
    size_t files = 0;
    int names = 0;
    const auto asksForAFile = [&] { return AskedForFiles() > files; };
    wxUIActionSimulator input;
    const EarlyAction actions[] = {
        // Pressed once: the press that brings the menus' items in is not lost.
        {"Ctrl+O", {},
         [&](MainFrame& frame, wxWindow& focus) {
             frame.Raise();
             focus.SetFocus();
             ASSERT_TRUE(RunLoopUntil([&] { return frame.IsActive() && HasFocusWithin(&focus); }));
             PumpFor(100ms);
             input.Char('O', wxMOD_CONTROL);
         },
         asksForAFile},
        {"Ctrl+S", {},
         [&](MainFrame& frame, wxWindow& focus) {
             m_prompt.QueueFile(savedAs);
             PressUntil(frame, focus, 'S', wxMOD_CONTROL, asksForAFile);
         },
         [&] { return m_frames.back() && m_frames.back()->GetProjectPath() == savedAs; }},
        // The user's hotkey for a marker on F9, over the clip of a project opened at
        // once: the marker's name is asked.
        {"F9",
         [&](MainFrame& frame) {
             frame.RequestOpenFile({project});
             ASSERT_TRUE(RunLoopUntil([&] { return frame.GetProjectPath() == project; }));
             frame.SetEditDialogs(std::make_unique<NamesAsked>(names));
             frame.GetHotkeys().Find(HotkeyTable::kCommandMarker)->SetWord(HotkeyRecord::kFunctionKey | 9);
             frame.RebuildAccelerators();
         },
         [&](MainFrame& frame, wxWindow& focus) {
             PressUntil(frame, focus, WXK_F9, wxMOD_NONE, [&] { return names > 0; });
         },
         [&] { return names > 0; }},
        // Alt+P opens the Project menu, whose first item imports media.
        {"Alt+P, Enter", {},
         [&](MainFrame& frame, wxWindow& focus) {
             for (int attempt = 0; attempt < 5 && !asksForAFile(); ++attempt) {
                 frame.Raise();
                 focus.SetFocus();
                 PumpFor(100ms);
                 input.Char('p', wxMOD_ALT);
                 PumpFor(200ms);
                 input.Char(WXK_RETURN);
                 PumpFor(300ms);
             }
         },
         asksForAFile},
        // A click on the File menu's title, then the second item: Open.
        {"a click on File", {},
         [&](MainFrame& frame, wxWindow&) {
             const wxRect bar = frame.GetMenuBar()->GetScreenRect();
             for (int attempt = 0; attempt < 5 && !asksForAFile(); ++attempt) {
                 frame.Raise();
                 input.MouseMove(bar.x + 15, bar.y + bar.height / 2);
                 PumpFor(100ms);
                 input.MouseClick();
                 PumpFor(300ms);
                 for (const int key : {WXK_DOWN, WXK_DOWN, WXK_RETURN}) {
                     input.Char(key);
                     PumpFor(100ms);
                 }
                 PumpFor(200ms);
                 if (!asksForAFile())
                     input.Char(WXK_ESCAPE);
             }
         },
         asksForAFile},
    };
    // While the first screen comes, and once it is in (the menus' items wait for the
    // first key, menu or command).
    for (const bool firstScreenIn : {false, true})
    for (const EarlyAction& action : actions) {
        SCOPED_TRACE(action.name);
        SCOPED_TRACE(firstScreenIn ? "the first screen in" : "the first screen coming");
        files = AskedForFiles();
        names = 0;
        std::optional<IdleTurnsHeld> held(std::in_place);
        MainFrame& frame = StartFrame();
        ASSERT_TRUE(RunLoopUntil([&] { return frame.IsShownOnScreen(); }));
        if (firstScreenIn) {
            held.reset();
            ASSERT_TRUE(RunLoopUntil([&] { return frame.AreFirstScreenPiecesBuilt(); }));
        }
        PumpFor(100ms);
        ASSERT_FALSE(frame.IsDockedPieceBuilt(DockedPiece::MenuItems));
        ASSERT_EQ(frame.GetMenuBar()->GetMenuCount(), 6u);
        if (action.before)
            action.before(frame);

        action.act(frame, *frame.GetPaneWindow(SwitchablePane::ClipBin));
        EXPECT_TRUE(RunLoopUntil(action.done));
        // The items came with it, showing their shortcuts.
        EXPECT_TRUE(frame.IsDockedPieceBuilt(DockedPiece::MenuItems));
        EXPECT_EQ(ShortcutOf(frame, MainFrame::CmdOpenProject), wxAcceleratorEntry(wxACCEL_CTRL, 'O').ToString());

        // From now on the shortcut is the item's: one press asks once.
        held.reset();
        ASSERT_TRUE(RunLoopUntil([&] { return frame.AreFirstScreenPiecesBuilt(); }));
        const size_t before = AskedForFiles();
        m_prompt.QueueFile(std::nullopt);
        PressUntil(frame, *frame.GetPaneWindow(SwitchablePane::ClipBin), 'O', wxMOD_CONTROL,
                   [&] { return AskedForFiles() > before; });
        PumpFor(300ms);
        EXPECT_EQ(AskedForFiles(), before + 1);

        frame.GetDocument().SetModified(false);
        frame.Close();
        ASSERT_TRUE(RunLoopUntil([&] { return !m_frames.back(); }));
    }
}

// Where the window's bars and panes are on the screen; the toolbar by its height only,
// as its width follows its buttons.
std::map<wxString, wxRect> Places(MainFrame& frame)
{
    std::map<wxString, wxRect> places;
    wxAuiPaneInfoArray& panes = frame.GetDockManager().GetAllPanes();
    for (size_t index = 0; index < panes.GetCount(); ++index) {
        const wxAuiPaneInfo& pane = panes[index];
        if (!pane.IsShown() || !pane.IsDocked())
            continue;
        wxRect place = pane.window->GetScreenRect();
        if (pane.name == MainFrame::kToolbar)
            place.width = 0;
        places[pane.name] = place;
    }
    places["menu bar"] = frame.GetMenuBar()->GetScreenRect();
    return places;
}

// What the screen shows of window, taken from the display as a person sees it.
wxImage ScreenPixels(wxWindow& window, const std::filesystem::path& file)
{
    window.Update();
    PumpFor(std::chrono::milliseconds(300));
    return ScreenPixelsOf(window.GetScreenRect(), file);
}

// The first pixel where two pictures differ, as "x,y"; "" when none does.
std::string FirstDifference(const wxImage& a, const wxImage& b)
{
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize())
        return "not two pictures of one size";
    const size_t bytes = static_cast<size_t>(a.GetWidth()) * a.GetHeight() * 3;
    const auto at = std::mismatch(a.GetData(), a.GetData() + bytes, b.GetData()).first;
    if (at == a.GetData() + bytes)
        return "";
    const auto pixel = (at - a.GetData()) / 3;
    return std::to_string(pixel % a.GetWidth()) + "," + std::to_string(pixel / a.GetWidth());
}

TEST_F(MainFrameStartTest, NothingMovesWhenTheMenusItemsTheButtonsAndTheBarsContentsArrive)
{
    for (const wxSize size : {wxSize(), wxSize(800, 600)}) {
        SCOPED_TRACE(size.x ? "800 x 600" : "the size of the first start");
        std::optional<IdleTurnsHeld> held(std::in_place);
        MainFrame& frame = StartFrame();
        if (size.x)
            frame.SetSize(size);
        ASSERT_TRUE(RunLoopUntil([&] { return frame.IsShownOnScreen(); }));
        PumpFor(300ms);
        ASSERT_FALSE(frame.IsDockedPieceBuilt(DockedPiece::ToolbarTools));
        ASSERT_FALSE(frame.IsDockedPieceBuilt(DockedPiece::LibraryList));
        const std::map<wxString, wxRect> first = Places(frame);
        // The empty library looks the same before and after its list arrives.
        const wxImage library = ScreenPixels(frame.GetLibrary(), m_dir / "library-first.png");
        SaveScreenshot(frame, size.x ? "start-small-first-paint.png" : "start-first-paint.png");

        held.reset();
        ASSERT_TRUE(RunLoopUntil([&] { return frame.AreFirstScreenPiecesBuilt(); }));
        PumpFor(300ms);
        EXPECT_NE(frame.GetToolbar()->FindTool(MainFrame::CmdProduce), nullptr);
        const std::map<wxString, wxRect> full = Places(frame);
        for (const auto& [name, place] : first) {
            ASSERT_TRUE(full.count(name)) << name;
            EXPECT_EQ(full.at(name), place) << name;
        }
        ASSERT_TRUE(frame.GetLibrary().IsListBuilt());
        EXPECT_EQ(FirstDifference(ScreenPixels(frame.GetLibrary(), m_dir / "library-full.png"), library), "");
        // Nothing the screen does not show was built: no menu item, no other pane, and
        // no window of its own (the floating preview pane, the full-screen popup).
        EXPECT_FALSE(frame.IsDockedPieceBuilt(DockedPiece::MenuItems));
        for (const SwitchablePaneRow& row : SwitchablePaneRows()) {
            if (row.pane != SwitchablePane::ClipBin) {
                EXPECT_EQ(frame.FindPaneWindow(row.pane), nullptr) << static_cast<int>(row.pane);
            }
        }
        for (const wxWindow* window : wxTopLevelWindows) {
            EXPECT_TRUE(window == &frame || window->GetParent() != &frame) << window->GetClassInfo()->GetClassName();
        }
        SaveScreenshot(frame, size.x ? "start-small-full.png" : "start-full.png");
        frame.Close();
        ASSERT_TRUE(RunLoopUntil([&] { return !m_frames.back(); }));
    }
}

// Counts the paints of the program's windows, by the window's size and class.
class PaintCounter : public wxEventFilter {
public:
    PaintCounter() { wxEvtHandler::AddFilter(this); }
    ~PaintCounter() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_PAINT)
            if (const auto* window = wxDynamicCast(event.GetEventObject(), wxWindow))
                ++painted[wxString::Format("%s %dx%d", window->GetClassInfo()->GetClassName(), window->GetSize().x,
                                           window->GetSize().y)];
        return Event_Skip;
    }
    std::map<wxString, int> painted;
};

// Once the window is complete, a user who does nothing costs nothing: the timers that
// keep the panes' controls up to date repaint only what changed.
TEST_F(MainFrameStartTest, AWindowAtRestPaintsNothing)
{
    MainFrame& frame = StartFrame();
    ASSERT_TRUE(RunLoopUntil([&] { return frame.AreFirstScreenPiecesBuilt(); }));
    PaintCounter counter;
    // The last of the start's paints may come late on a busy machine: quiet for half a
    // second first, or ten seconds gone.
    for (int step = 0; step < 20; ++step) {
        counter.painted.clear();
        PumpFor(500ms);
        if (counter.painted.empty())
            break;
    }
    counter.painted.clear();
    PumpFor(1500ms);
    for (const auto& [window, paints] : counter.painted)
        ADD_FAILURE() << window << " painted " << paints << " times";
}

} // namespace

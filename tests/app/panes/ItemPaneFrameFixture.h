#pragma once
// The main window for tests of the item panes with real input under Xvfb: clicks,
// typing, a drag on the preview's region, the project saved and opened again, and
// produced to a file whose pictures are decoded.
#include <wx/checkbox.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "playback/view/PreviewCanvas.h"
#include "production/session/ModelProduction.h"
#include "production/session/ProductionExportJob.h"
#include "production/session/ProductionSession.h"
#include "tests/app/timeline/TimelineFrameFixture.h"
#include "tests/support/media/MediaMeasures.h"
#include "tests/production/QuietProduction.h"
#include "ui/toolkit/core/ProgressTaskList.h"

class ItemPaneFrameTest : public TimelineFrameTest {
protected:
    void ClickAt(const wxPoint& screen, bool twice = false)
    {
        m_input.MouseMove(screen);
        PumpFor(std::chrono::milliseconds(60));
        twice ? m_input.MouseDblClick() : m_input.MouseClick();
        PumpFor(std::chrono::milliseconds(200));
    }
    void ClickCheck(wxCheckBox& box) { ClickAt(box.GetScreenRect().GetPosition() + wxPoint(8, box.GetSize().y / 2)); }
    // Clicks into window near its left edge until it has the focus.
    void ClickInto(wxWindow& window)
    {
        ClickAt(window.GetScreenRect().GetPosition() + wxPoint(10, window.GetSize().y / 2));
        ASSERT_TRUE(RunLoopUntil([&] { return wxWindow::FindFocus() == &window; }));
    }
    // Replaces the field's text by typing, then presses Enter.
    void TypeInto(wxTextCtrl& field, const char* text)
    {
        ClickInto(field);
        field.SelectAll();
        m_input.Text(text);
        m_input.Char(WXK_RETURN);
        PumpFor(std::chrono::milliseconds(150));
    }
    // Drags on the project preview from a point of it by (dx, dy) screen pixels.
    void DragOnPreview(const wxPoint& from, int dx, int dy)
    {
        const wxPoint start = m_frame->GetPreviewCanvasWindow().ProjectPreview().ClientToScreen(from);
        m_input.MouseMove(start);
        PumpFor(std::chrono::milliseconds(60));
        m_input.MouseDown();
        PumpFor(std::chrono::milliseconds(60));
        for (int step = 1; step <= 4; ++step) {
            m_input.MouseMove(start + wxPoint(dx * step / 4, dy * step / 4));
            PumpFor(std::chrono::milliseconds(40));
        }
        m_input.MouseUp();
        PumpFor(std::chrono::milliseconds(200));
    }
    // Presses at the screen point from, moves to to in steps and releases there.
    void DragOnScreen(wxPoint from, wxPoint to)
    {
        m_frame->Raise();
        DragPointer(m_input, from, to);
        PumpFor(std::chrono::milliseconds(100));
    }
    // Presses key in row until the undo history moves.
    void PressForStep(wxWindow& row, int key, int modifiers = wxMOD_NONE)
    {
        const int steps = m_frame->GetDocument().GetHistoryPosition();
        PressUntil(*m_frame, row, key, modifiers,
                   [&] { return m_frame->GetDocument().GetHistoryPosition() != steps; });
        PumpFor(std::chrono::milliseconds(200));
    }
    // Saves the project and opens it in a new main window.
    MainFrame& SaveAndReopen()
    {
        EXPECT_TRUE(m_frame->SaveProject());
        const wxString path = m_frame->GetProjectPath();
        MainFrame& reopened = MakeFrame();
        reopened.RequestOpenFile({path});
        EXPECT_TRUE(RunLoopUntil([&] { return reopened.GetProjectPath() == path; }));
        return reopened;
    }
    // Produces the project of frame to a file in the test's folder and decodes its
    // first pictures.
    testmedia::DecodedPictures Produce(MainFrame& frame, const char* name)
    {
        const wxString produced = Wx(m_dir / name);
        const ModelProductionResult result =
            ProduceQuietlyByExtension(frame.GetDocument().GetModel(), frame.GetSettings(), produced);
        EXPECT_TRUE(result.Produced()) << result.failureText;
        return testmedia::DecodePictures(m_dir / name, 3);
    }

    // The Y and the V (red difference) samples of a 4:2:0 picture at a frame pixel.
    static int LumaAt(const AVFrame& picture, int x, int y) { return picture.data[0][y * picture.linesize[0] + x]; }
    static int RedDifferenceAt(const AVFrame& picture, int x, int y)
    {
        return picture.data[2][(y / 2) * picture.linesize[2] + x / 2];
    }

    wxUIActionSimulator m_input;
};

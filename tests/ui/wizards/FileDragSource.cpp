// A small program that offers files to drag, as a file manager does: a window at the
// given screen position that starts a drag of the named files (text/uri-list over
// XDND) when the mouse is pressed and moved on it. It writes its ready file once the
// window is on the screen and ends when the drag has ended.
//
//   fw_test_file_drag_source READY_FILE X Y FILE...
#include <cstdlib>

#include <wx/app.h>
#include <wx/dnd.h>
#include <wx/ffile.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/timer.h>

namespace {

class DragSourceFrame : public wxFrame {
public:
    DragSourceFrame(const wxString& readyFile, const wxPoint& at, const wxArrayString& files)
        : wxFrame(nullptr, wxID_ANY, "Files to drag", at, wxSize(160, 120)), m_readyFile(readyFile), m_files(files)
    {
        auto* panel = new wxPanel(this);
        panel->SetBackgroundColour(*wxBLUE);
        panel->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
            m_pressedAt = event.GetPosition();
            event.Skip();
        });
        panel->Bind(wxEVT_MOTION, [this, panel](wxMouseEvent& event) {
            const wxPoint moved = event.GetPosition() - m_pressedAt;
            if (!event.LeftIsDown() || m_dragged || std::abs(moved.x) + std::abs(moved.y) < 6)
                return;
            m_dragged = true;
            wxFileDataObject data;
            for (const wxString& file : m_files)
                data.AddFile(file);
            wxDropSource source(data, panel);
            source.DoDragDrop(wxDrag_CopyOnly);
            Close(true);
        });
        m_ready.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            if (!IsShownOnScreen())
                return;
            m_ready.Stop();
            wxFFile(m_readyFile, "w").Write(wxString::Format("%d %d\n", GetScreenPosition().x, GetScreenPosition().y));
        });
        m_ready.Start(50);
    }

private:
    wxString m_readyFile;
    wxArrayString m_files;
    wxPoint m_pressedAt;
    bool m_dragged = false;
    wxTimer m_ready;
};

class DragSourceApp : public wxApp {
public:
    bool OnInit() override
    {
        if (argc < 5)
            return false;
        long x = 0, y = 0;
        argv[2].ToLong(&x);
        argv[3].ToLong(&y);
        wxArrayString files;
        for (int i = 4; i < argc; ++i)
            files.Add(argv[i]);
        (new DragSourceFrame(argv[1], wxPoint(static_cast<int>(x), static_cast<int>(y)), files))->Show();
        return true;
    }
};

} // namespace

wxIMPLEMENT_APP(DragSourceApp);

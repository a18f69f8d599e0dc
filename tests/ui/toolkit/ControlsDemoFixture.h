/*
 * Builds one frame with a vertically sized panel, and gives the tests helpers that move the real
 * pointer, press real keys and then run the event loop so that the effects can arrive. A test adds
 * its controls first, then shows the window and waits, and sends input last, because screen
 * positions and keyboard focus depend on a window that is laid out and on screen. A scripted
 * prompt is registered from construction to destruction, so it is in place for the whole test.
 */
#pragma once
// A demo window holding every reusable control, driven by real mouse and keyboard
// events; each test reads the control's values back.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

#include <wx/display.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include "WxTestSupport.h"
#include "ui/toolkit/controls/BitmapSlider.h"
#include "ui/toolkit/controls/CheckTreeListBox.h"
#include "ui/toolkit/controls/ColourControlBase.h"
#include "ui/toolkit/controls/ColourSwatchButton.h"
#include "ui/toolkit/controls/FontPickerCombo.h"
#include "ui/toolkit/controls/FontSizeCombo.h"
#include "ui/toolkit/controls/IconComboBox.h"
#include "ui/toolkit/dialogs/NumberEntryDialog.h"
#include "ui/toolkit/dialogs/OptionsPage3060Dialog.h"
#include "ui/toolkit/controls/PicturePreview.h"
#include "ui/toolkit/dialogs/SizePresetDialog.h"
#include "ui/toolkit/dialogs/SortedListDialog.h"
#include "ui/toolkit/dialogs/TrackerDialog.h"
#include "ui/toolkit/core/ToolkitIds.h"
#include "ui/toolkit/core/FontSizeText.h"

class ControlsDemoTest : public ::testing::Test {
protected:
    ControlsDemoTest()
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "controls", wxPoint(20, 20), wxSize(900, 700));
        m_panel = new wxPanel(m_frame);
        m_sizer = new wxBoxSizer(wxVERTICAL);
        m_panel->SetSizer(m_sizer);
        SetUserPrompt(&m_prompt);
    }
    ~ControlsDemoTest() override
    {
        // Destroy just schedules a frame for deletion. Processing pending events lets it go here
        // rather than during the next test, and the prompt is unregistered last, before the member
        // it points to dies.
        m_frame->Destroy();
        wxTheApp->ProcessPendingEvents();
        SetUserPrompt(nullptr);
    }

    // Adds a control to the window.
    template <typename Control>
    Control* Add(Control* control)
    {
        m_sizer->Add(control, 0, wxALL, 5);
        return control;
    }

    void ShowAndWait()
    {
        m_panel->Layout();
        m_frame->Show();
        m_frame->Raise();
        RunLoopUntil([&] { return m_frame->IsShownOnScreen(); });
        PumpFor(std::chrono::milliseconds(100)); // let the display map and settle
    }

    // The simulator works in screen coordinates, hence the conversion. The pause after the move
    // lets the control see the pointer arrive before the press.
    void ClickAt(wxWindow* window, const wxPoint& clientPoint)
    {
        m_input.MouseMove(window->ClientToScreen(clientPoint));
        PumpFor(std::chrono::milliseconds(20));
        m_input.MouseClick();
        PumpFor(std::chrono::milliseconds(50));
    }

    // Shows a dialog without its modal loop and waits until it is on screen.
    void ShowDialog(wxDialog* dialog)
    {
        dialog->Show();
        dialog->Raise();
        RunLoopUntil([&] { return dialog->IsShownOnScreen(); });
        PumpFor(std::chrono::milliseconds(100));
    }

    // Goes to whichever window has the focus, so a test must focus its control first.
    void Key(int keyCode, int modifiers = wxMOD_NONE)
    {
        m_input.Char(keyCode, modifiers);
        PumpFor(std::chrono::milliseconds(50));
    }

    void Type(const char* text)
    {
        m_input.Text(text);
        PumpFor(std::chrono::milliseconds(50));
    }

    // The frame owns the panel, and the panel owns its sizer and the added controls; tests delete
    // none of them.
    wxFrame* m_frame;
    wxPanel* m_panel;
    wxBoxSizer* m_sizer;
    wxUIActionSimulator m_input;
    ScriptedPrompt m_prompt;
};


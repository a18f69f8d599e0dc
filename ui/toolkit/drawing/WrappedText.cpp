/*
 * Collects the lines the toolkit's wrapper breaks the text into, and shortens with an ellipsis
 * those still wider than the width.
 */
#include "ui/toolkit/drawing/WrappedText.h"

#include <wx/control.h>
#include <wx/dcclient.h>
#include <wx/textwrapper.h>
#include <wx/window.h>

wxString WrappedText(wxWindow& window, const wxString& text, int width)
{
    class Wrapper : public wxTextWrapper {
    public:
        Wrapper(wxWindow& window, int width) : m_window(window), m_width(width) {}
        wxString result;

    protected:
        void OnOutputLine(const wxString& line) override
        {
            if (m_window.GetTextExtent(line).x <= m_width) {
                result += line;
                return;
            }
            // A new context does not have to start with the window's font, so it is set to match
            // the measurement above.
            wxClientDC dc(&m_window);
            dc.SetFont(m_window.GetFont());
            result += wxControl::Ellipsize(line, dc, wxELLIPSIZE_END, m_width);
        }
        // Called between lines, so the last line gets no break.
        void OnNewLine() override { result += '\n'; }

    private:
        wxWindow& m_window;
        int m_width;
    } wrapper(window, width);
    wrapper.Wrap(&window, text, width);
    return wrapper.result;
}

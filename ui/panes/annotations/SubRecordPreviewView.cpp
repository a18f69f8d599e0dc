/*
 * Draws a small picture of an element's first sub-record: the title, the text, then rows with
 * boxes or an empty answer field. ShowElement() keeps a copy, so the caller's element may go away
 * afterwards, and Clear() only drops the shown flag. Both just request a repaint; OnPaint does the
 * drawing from top to bottom.
 */
#include "ui/panes/annotations/SubRecordPreviewView.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "model/overlays/AnnotationQueries.h"
#include "ui/panes/core/annotations/SubRecordRules.h"

namespace {

// Red is in the high byte: 0x336699 gives 0x33, 0x66 and 0x99. The casts cut off the bits above.
wxColour ColourOf(uint32_t rgb)
{
    return wxColour(static_cast<unsigned char>(rgb >> 16), static_cast<unsigned char>(rgb >> 8),
                    static_cast<unsigned char>(rgb));
}

constexpr int kPad = 8;
constexpr int kBox = 12;

} // namespace

SubRecordPreviewView::SubRecordPreviewView(wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(-1, 130), wxBORDER_THEME | wxFULL_REPAINT_ON_RESIZE)
{
    // wxAutoBufferedPaintDC needs this style; the background is then not erased separately, so
    // OnPaint has to fill the whole area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(wxSize(120, 130));
    Bind(wxEVT_PAINT, &SubRecordPreviewView::OnPaint, this);
}

void SubRecordPreviewView::ShowElement(const AnnotationElement& element)
{
    m_element = element;
    m_shown = true;
    Refresh();
}

void SubRecordPreviewView::Clear()
{
    m_shown = false;
    Refresh();
}

void SubRecordPreviewView::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    // Also guards the front() below, which needs at least one sub-record.
    if (!m_shown || m_element.subRecords.empty()) {
        dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_APPWORKSPACE)));
        dc.Clear();
        return;
    }
    const AnnotationSubRecord& question = m_element.subRecords.front();
    const AnnotationOptions& options = GetEffectiveOptions(question, &m_element);
    const wxColour text = ColourOf(options.colour1);
    dc.SetBackground(wxBrush(ColourOf(options.colour2)));
    dc.Clear();
    dc.SetTextForeground(text);
    dc.SetPen(wxPen(text));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    const wxFont normal = GetFont();
    int y = kPad;
    // Captures y by reference, so a call moves the position on for the next one. The font is set
    // first because the step depends on it: a character height of 16 moves y by 20.
    const auto line = [&](const wxString& content, int x, const wxFont& font) {
        dc.SetFont(font);
        dc.DrawText(content, x, y);
        y += dc.GetCharHeight() + 4;
    };
    line(m_element.title, kPad, normal.Bold());
    line(subrecordrules::FlattenText(question.Text()), kPad, normal.Larger());
    // A view 100 wide gives a field of 84; at 50 the result would be 34, so 40 is used.
    const int fieldWidth = std::max(40, size.x - 2 * kPad);
    if (question.kind == 0) {
        const bool marks = QueryMarks(question, &m_element);
        // Rows that would start below the visible area are not drawn; the last one drawn may be
        // cut off.
        for (size_t row = 0; row < question.rows.size() && y < size.y; ++row) {
            // Placed before line() is called, which moves y past this row.
            wxRect box(kPad, y + 2, kBox, kBox);
            dc.DrawRectangle(box);
            if (marks && subrecordrules::IsRowMarked(question, static_cast<int>(row)))
                dc.DrawCheckMark(box.Deflate(2));
            line(question.rows[row].first, kPad + kBox + 6, normal);
            if (options.rowTextFlag) {
                // The text after a row is drawn lighter, smaller and further in, at x 38 against
                // 26. The colour must be set back, or the next row would be drawn in it too.
                dc.SetTextForeground(text.ChangeLightness(140));
                line(GetRowText(question, static_cast<int>(row), &m_element), kPad + kBox + 18, normal.Smaller());
                dc.SetTextForeground(text);
            }
        }
    } else {
        // An answer to type: one line for a typed answer, a box for an open text.
        const int height = question.kind == 1 ? dc.GetCharHeight() + 8 : 3 * dc.GetCharHeight();
        // The height follows the font set last, the enlarged one of the text above: at a character
        // height of 20, kind 1 gets 28 and another kind 60.
        dc.DrawRectangle(kPad, y + 2, fieldWidth, height);
    }
}

/*
 * Builds caption files as one text in memory and then writes them: a SAMI document, or a
 * clock-timed text in one of two forms. Each builder puts down a header, then an entry per caption
 * in the order given, then an ending. The Write methods pass the finished text to WriteText, which
 * shows a failure to the user and returns nothing, so callers do not learn of it.
 */
#include "document/media/CaptionFileWriter.h"

#include "document/markup/MarkupFiles.h"
#include "model/TimeValues.h"
#include "resources/AskUser.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

constexpr int IDS_CAPTION_FILE_FAILED = 1512; // %s: why the file could not be written
constexpr size_t MaxErrorText = 260;
constexpr size_t MaxLinesPerCaption = 3;
const wxString LineEnd = wxT("\r\n");

// The caption document.
const wxString DocumentHeader1 = wxT("<SAMI>\r\n");
const wxString DocumentHeader2 = wxT("<HEAD>\r\n");
const wxString DocumentFontPattern = wxT("<STYLE TYPE=\"text/css\"><!-- P { font-family: %s; } --></STYLE>\r\n");
const wxString DocumentHeader4 = wxT("</HEAD>\r\n");
const wxString DocumentHeader5 = wxT("<BODY>\r\n");
const wxString DocumentStartPattern = wxT("<SYNC Start=%lld>");
const wxString DocumentParagraph = wxT("<P>");
const wxString DocumentClosing = wxT("</BODY>\r\n</SAMI>\r\n");
// Both forms of the caption time text.
const wxString LinePattern = wxT("%s<br>");
// Stops inside the tag; FirstFormWidthPattern adds the width and closes it, so the two must be
// used together.
const wxString FirstFormFontPattern = wxT("<window type=\"generic\" face=\"%s\"");
const wxString FirstFormWidthPattern = wxT(" width=\"%d\">\r\n");
// Hours are not padded, while the other parts take two digits, as in 1:02:03.45.
const wxString FirstFormTimePattern = wxT("<time begin=\"%lld:%02lld:%02lld.%02lld\"/><clear/>");
const wxString SecondFormLengthPattern = wxT("[INFORMATION]\r\n[LENGTH]%lld:%02lld:%02lld.%02lld\r\n[END INFORMATION]\r\n");
const wxString SecondFormFontPattern = wxT("[SUBTITLE]\r\n[FONT]%s\r\n");
const wxString SecondFormTimePattern = wxT("%lld:%02lld:%02lld.%02lld\r\n");
const wxString SecondFormSeparator = wxT(" ");
const wxString SecondFormClosing = wxT("[END SUBTITLE]\r\n");

// Fits any pattern that takes hours, minutes, seconds and hundredths in that order. The casts are
// there because %lld expects long long, and int64_t is plain long on some platforms.
wxString FormatClock(const wxString& pattern, int64_t time)
{
    const ClockValues clock = ToClockValues(time);
    return wxString::Format(pattern, static_cast<long long>(clock.hours), static_cast<long long>(clock.minutes),
                            static_cast<long long>(clock.seconds), static_cast<long long>(clock.hundredths));
}

// A caption of five lines shows three. One without lines shows none but still gets its time entry.
size_t ShownLines(const CaptionRecord& caption)
{
    return std::min(caption.lines.size(), MaxLinesPerCaption);
}

void WriteText(const wxString& path, const wxString& text)
{
    if (WriteFileText(path, text))
        return;
    // errno is turned into text right after the failure, since later library calls may change it.
    wxString reason = wxString::FromUTF8(std::strerror(errno));
    if (reason.length() > MaxErrorText)
        reason.Truncate(MaxErrorText);
    AskUser(PromptOk | PromptIconWarning, IDS_CAPTION_FILE_FAILED, reason);
}

} // namespace

// A time of 3,723,456 ms holds 3723 whole seconds, which gives 1 hour, 2 minutes and 3 seconds;
// the remaining 456 ms give 45 hundredths, cut and not rounded. Hours do not wrap at 24.
ClockValues ToClockValues(int64_t time)
{
    const int64_t milliseconds = time / UnitsPerMillisecond;
    const int64_t whole = time / UnitsPerSecond;
    return {whole / 3600, (whole / 60) % 60, whole % 60, (milliseconds % 1000) / 10};
}

wxString CaptionFileWriter::CaptionDocumentText() const
{
    wxString text = DocumentHeader1 + DocumentHeader2 + wxString::Format(DocumentFontPattern, m_fontName) +
                    DocumentHeader4 + DocumentHeader5;
    for (const CaptionRecord& caption : m_captions) {
        // Start counts whole milliseconds; anything finer is cut off.
        text += wxString::Format(DocumentStartPattern, static_cast<long long>(caption.time / UnitsPerMillisecond));
        text += DocumentParagraph;
        for (size_t line = 0; line < ShownLines(caption); ++line)
            text += wxString::Format(LinePattern, caption.lines[line]);
        text += LineEnd;
    }
    return text + DocumentClosing;
}

wxString CaptionFileWriter::CaptionTimeText(bool firstForm, int outputWidth) const
{
    wxString text;
    if (firstForm) {
        // Only this form states the width; the second form ignores outputWidth.
        text = wxString::Format(FirstFormFontPattern, m_fontName) + wxString::Format(FirstFormWidthPattern, outputWidth);
        for (const CaptionRecord& caption : m_captions) {
            text += FormatClock(FirstFormTimePattern, caption.time);
            for (size_t line = 0; line < ShownLines(caption); ++line)
                text += wxString::Format(LinePattern, caption.lines[line]);
            text += LineEnd;
        }
        // The last entry stands at the duration and carries the clear tag but no text.
        return text + FormatClock(FirstFormTimePattern, m_duration);
    }
    // This form states the duration twice, as the length in its header and as the last time before
    // the closing.
    text = FormatClock(SecondFormLengthPattern, m_duration) + wxString::Format(SecondFormFontPattern, m_fontName);
    for (const CaptionRecord& caption : m_captions) {
        text += FormatClock(SecondFormTimePattern, caption.time);
        for (size_t line = 0; line < ShownLines(caption); ++line) {
            // The separator goes only between lines, so the lines "a" and "b" become "a<br>
            // b<br>".
            if (line > 0)
                text += SecondFormSeparator;
            text += wxString::Format(LinePattern, caption.lines[line]);
        }
        text += LineEnd;
    }
    return text + FormatClock(SecondFormTimePattern, m_duration) + SecondFormClosing;
}

void CaptionFileWriter::WriteCaptionDocument(const wxString& path) const
{
    WriteText(path, CaptionDocumentText());
}

void CaptionFileWriter::WriteCaptionTimeText(bool firstForm, const wxString& path, int outputWidth) const
{
    WriteText(path, CaptionTimeText(firstForm, outputWidth));
}

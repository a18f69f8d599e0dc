/*
 * Builds the chapter list and the chapter page as text and saves both through Write, under the
 * output path with a changed extension. SegmentEntries makes the entries for both, its variant
 * choosing their form; ListHeader and PageHeader open the document, and the calling method closes
 * it. When the production is a single file, the caption forms first write a caption file and then
 * refer to it by name.
 */
#include "production/finishing/ChapterDocuments.h"

#include <algorithm>
#include <mutex>
#include <string>

#include "document/output/FileNameText.h"
#include "document/markup/MarkupFiles.h"
#include "document/markup/MarkupSyntax.h"
#include "document/media/CaptionFileWriter.h"
#include "platform/files/PathHelpers.h"
#include "platform/thread/UiDispatcher.h"
#include "production/finishing/FinishingIds.h"
#include "production/session/ProductionExportJob.h"
#include "production/session/ProductionOutputSize.h"
#include "production/session/ProductionSession.h"
#include "production/finishing/SegmentOutputs.h"
#include "production/session/SessionRoles.h"
#include "resources/AskUser.h"

namespace {

constexpr int64_t UnitsPerMs = 10'000;
// Timed entries state their lengths in seconds.
constexpr double TimedEntryDivisor = 1000.0;

// text escaped for markup (element content and attribute values alike).
wxString EscapedText(const wxString& text)
{
    std::string out;
    markup::AppendEscaped(out, text.utf8_string(), true);
    return wxString::FromUTF8(out);
}

wxString CaptionFontName(const TimelineRenderer* renderer)
{
    return renderer && renderer->outputSettings ? renderer->outputSettings->captionFontName : wxString("Sans");
}

CaptionFileWriter CaptionWriter(const ProductionSession& session)
{
    std::vector<CaptionRecord> captions;
    TimelineRenderer* renderer = session.exportJob ? session.exportJob->Renderer() : nullptr;
    if (renderer) {
        // The captions are copied under the renderer's lock, so that the slower file writing needs
        // no lock. Without an export job or renderer the writer gets an empty list.
        std::lock_guard<std::mutex> lock(renderer->captionLock);
        captions = renderer->captions;
    }
    const int64_t duration = session.exportJob ? session.exportJob->GetDuration() : 0;
    return CaptionFileWriter(std::move(captions), duration, CaptionFontName(renderer));
}

float LengthInUnits(int64_t start, int64_t end)
{
    // Each time is cut to whole milliseconds before the subtraction, so that adjoining segments
    // share the same rounded boundary. Start 19,999 and end 10,020,000 give 1002 - 1 = 1001 ms, or
    // 1.001 s; subtracting first would give 1000 ms.
    return static_cast<float>(static_cast<double>(end / UnitsPerMs - start / UnitsPerMs) / TimedEntryDivisor);
}

} // namespace

void ChapterDocuments::Write(const wxString& path, const wxString& text, int failureId) const
{
    if (WriteFileText(path, text))
        return;
    // The id and path are captured by value, because the message may run on the UI thread after
    // this call has returned.
    GetUiDispatcher().Post([failureId, path] { AskUser(PromptOk | PromptIconWarning, failureId, path); });
}

wxString ChapterDocuments::ListHeader() const
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<chapters>\n  <title>" + EscapedText(m_session.outputTitle) +
           "</title>\n";
}

void ChapterDocuments::WriteChapterList()
{
    if (!IsPerSegmentProduction(m_session))
        return;
    const wxString text = ListHeader() + SegmentEntries(-1, false) + "</chapters>\n";
    Write(SetFileExtension(m_session.effectiveOutputPath, ListExtension), text, IDS_CHAPTER_LIST_FAILED);
}

void ChapterDocuments::WriteChapterListWithCaptions()
{
    wxString text = ListHeader();
    if (IsPerSegmentProduction(m_session)) {
        text += SegmentEntries(-1, false);
    } else {
        const wxString captionPath = SetFileExtension(m_session.effectiveOutputPath, CaptionDocumentExtension);
        // The caption document is written at the full path, while the list names only its file, so
        // the two have to stay in one folder.
        CaptionWriter(m_session).WriteCaptionDocument(captionPath);
        text += "  <chapter>\n    <name>" + EscapedText(m_session.outputFileName) + "</name>\n    <file>" +
                EscapedText(m_session.outputFileName) + "</file>\n    <captions>" +
                EscapedText(GetFileNameOfPath(captionPath)) + "</captions>\n  </chapter>\n";
    }
    text += "</chapters>\n";
    Write(SetFileExtension(m_session.effectiveOutputPath, ListExtension), text, IDS_CHAPTER_LIST_FAILED);
}

// variant -1: the chapter list's entries.
wxString ChapterDocuments::SegmentEntries(int variant, bool cutToRange) const
{
    const ProductionSettings& settings = *m_session.settings;
    // Timed entries need variant 0, output type 6 and both segment flags; if one is lacking,
    // variant 0 falls through to plain file links.
    const bool timed = variant == 0 && OutputTypeOf(settings) == 6 && FilePerSegmentOn(settings) &&
                       SegmentChaptersOn(settings);
    const int64_t rangeEnd = settings.general.rangeEnd;
    wxString text;
    for (const SegmentOutput& segment : CollectSegmentOutputs(m_session)) {
        const wxString file = EscapedText(segment.name);
        if (variant < 0) {
            text += "  <chapter>\n    <name>" + EscapedText(segment.title) + "</name>\n    <file>" + file +
                    "</file>\n  </chapter>\n";
        } else if (variant == 1) {
            text += "  <li><a href=\"" + file + "\">" + EscapedText(segment.title) + "</a></li>\n";
        } else if (timed) {
            // A rangeEnd of -1 means no limit. Otherwise a segment from 0 to 90 s with the range
            // ending at 60 s states 60.000. Only the stated length is cut, not the file.
            const int64_t end = cutToRange && rangeEnd != -1 ? std::min(segment.end, rangeEnd) : segment.end;
            text += wxString::Format("  <li data-length=\"%.3f\">", LengthInUnits(segment.start, end));
            // A timed entry refers to picture and sound as two files that share the segment's base
            // name. The extension is swapped on the raw name and the result escaped afterwards, so
            // the swap never has to deal with escaped characters.
            text += "<video src=\"" + EscapedText(SetFileExtension(segment.name, "avi")) + "\"></video>";
            text += "<audio src=\"" + EscapedText(SetFileExtension(segment.name, "wav")) + "\"></audio></li>\n";
        } else {
            text += "  <li><a href=\"" + file + "\">" + file + "</a></li>\n";
        }
    }
    return text;
}

// Leaves the body element open; the callers append their content and close body and html.
wxString ChapterDocuments::PageHeader(int variant, int width, int height, int captionHeight, bool withCaptions) const
{
    wxString text = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                    EscapedText(m_session.outputTitle) + "</title>\n";
    text += variant == 1 ? "<meta name=\"chapters\" content=\"names\">\n" : "<meta name=\"chapters\" content=\"files\">\n";
    text += "<style>\n";
    // The video box includes the caption area: with height 480 and captionHeight 60 it is 540
    // high, and the captions rule below starts at 480 to cover the last 60 pixels.
    text += wxString::Format("video { width: %dpx; height: %dpx; }\n", width, height + captionHeight);
    // Here the list may take at most the video's size and scrolls beyond it; in the other case it
    // has a fixed width and grows downwards.
    if (variant == 1 || withCaptions)
        text += wxString::Format(".chapters { max-width: %dpx; max-height: %dpx; overflow: auto; }\n", width, height);
    else
        text += wxString::Format(".chapters { width: %dpx; min-height: %dpx; }\n", width, height);
    if (withCaptions)
        text += wxString::Format(".captions { top: %dpx; height: %dpx; width: %dpx; }\n", height, captionHeight,
                                 width);
    text += "</style>\n</head>\n<body>\n";
    return text;
}

void ChapterDocuments::WriteChapterPage(int variant)
{
    if (!IsPerSegmentProduction(m_session))
        return;
    int width = 0, height = 0;
    GetProductionOutputSize(*m_session.settings, m_session.exportJob, &width, &height);
    // Unlike the page with captions, this one passes true for cutToRange, so the timed lengths end
    // at the production's range.
    const wxString text = PageHeader(variant, width, height, 0, false) + "<ol class=\"chapters\">\n" +
                          SegmentEntries(variant, true) + "</ol>\n</body>\n</html>\n";
    Write(SetFileExtension(m_session.effectiveOutputPath, PageExtension), text, IDS_CHAPTER_PAGE_FAILED);
}

void ChapterDocuments::WriteChapterPageWithCaptions(int variant)
{
    int width = 0, height = 0;
    GetProductionOutputSize(*m_session.settings, m_session.exportJob, &width, &height);
    const TimelineRenderer* renderer = m_session.exportJob ? m_session.exportJob->Renderer() : nullptr;
    // Without a renderer the caption area is 0 pixels high and the video box keeps the plain
    // output size.
    const int captionHeight = renderer ? renderer->GetCaptionAreaHeight() : 0;
    // This extension and the flag given to WriteCaptionTimeText both follow from variant and must
    // change together: variant 1 means .srt and false, any other .txt and true.
    const wxString captionPath =
        SetFileExtension(m_session.effectiveOutputPath, CaptionTextExtensions[variant == 1 ? 1 : 0]);

    wxString text = PageHeader(variant, width, height, captionHeight, true);
    // With one file per segment the page lists only the segments; captionPath is used in the
    // single-file branch alone.
    if (IsPerSegmentProduction(m_session)) {
        text += "<ol class=\"chapters\">\n" + SegmentEntries(variant, false) + "</ol>\n";
    } else {
        // Written ahead of the page, whose track element names this file without its folder.
        CaptionWriter(m_session).WriteCaptionTimeText(variant != 1, captionPath, width);
        text += "<video src=\"" + EscapedText(m_session.outputFileName) + "\" controls>";
        text += "<track kind=\"captions\" src=\"" + EscapedText(GetFileNameOfPath(captionPath)) + "\"></video>\n";
        text += "<div class=\"captions\"></div>\n";
    }
    text += "</body>\n</html>\n";
    Write(SetFileExtension(m_session.effectiveOutputPath, PageExtension), text, IDS_CHAPTER_PAGE_FAILED);
}

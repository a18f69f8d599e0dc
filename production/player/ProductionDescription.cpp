/*
 * Gathers the facts about one production into a markup document that a player reads. Write drives
 * it: it settles sizes, durations and chapter spans from the session's settings, its timeline
 * model and the request's renderer, then writes them in a fixed order, handing the larger groups
 * of rows to helpers that append to the same document. WriteOutputs adds what the add-in callbacks
 * report about the files. The renderer may be null, and then its values fall back to zeros, empty
 * lists or defaults. The result goes to the caller and, on request, to the path SavedPath gives.
 */
#include "production/player/ProductionDescription.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>

#include "document/output/ChapterOutputs.h"
#include "document/output/FileNameText.h"
#include "document/markup/MarkupDocument.h"
#include "document/markup/MarkupFiles.h"
#include "document/output/ProductionEngine.h"
#include "document/output/OutputFileNames.h"
#include "document/output/OutputNaming.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "platform/files/PathHelpers.h"
#include "playback/compose/CaptionLineMeasure.h"
#include "playback/renderer/TimelineRenderer.h"
#include "production/addins/AddInHostCallbacks.h"
#include "production/player/DescriptionSpans.h"
#include "production/player/PlayerArea.h"
#include "production/session/ProductionExportJob.h"
#include "production/session/ProductionOutputSize.h"
#include "production/session/ProductionSession.h"
#include "production/session/SessionRoles.h"
#include "ui/toolkit/core/ProgressTaskList.h"

namespace {

// Timeline times are whole numbers of these units and become seconds only when written: 25,000,000
// units are 2.5 seconds.
constexpr double kDescriptionUnitsPerSecond = 1e7;
constexpr int DefaultCaptionLineHeight = 24;
constexpr int TypeWithoutHeight = 13; // audio only: the player shows a bar of fixed width
constexpr int AudioBarWidth = 640;
// A single page beside a video of another kind keeps this much room for its list.
constexpr int SinglePageSideWidth = 186;

using Type = MarkupValueType;

// The zeros stand when there is no renderer to ask, and the callers treat a zero rate as unknown.
struct ClipSize {
    int width = 0, height = 0;
    double rate = 0.0;
};

// The chapters of the renderer a description is written from, as the chapter rules read them.
class ChapterView : public ProductionRenderer {
public:
    // The pointer is borrowed and may be null, since Write builds the view before it knows of any
    // chapter. GetChapters and GetTotalDuration dereference it, so they may be called only when
    // there is a renderer.
    explicit ChapterView(const TimelineRenderer* renderer) : m_renderer(renderer) {}
    const std::vector<ChapterEntry>& GetChapters() const override { return m_renderer->chapters; }
    int64_t GetTotalDuration() const override { return m_renderer->GetDuration(); }
    const MediaItemSource* GetMediaSource() const override { return nullptr; }

private:
    const TimelineRenderer* m_renderer;
};

// Without a renderer the result keeps its zeros, so Write can ask for both video streams without
// testing first.
ClipSize LargestClip(TimelineRenderer* renderer, int stream)
{
    ClipSize size;
    if (renderer)
        renderer->GetLargestClipSize(stream, &size.width, &size.height, &size.rate, nullptr, false);
    return size;
}

// A rate from a numerator and denominator, else the clip's, else the default; rounded.
double WholeRate(const CodecSettings& rate, double clipRate)
{
    // The cast comes before the division to keep the fraction: 30000 over 1001 gives 29.97, which
    // rounds to 30, where whole-number division would give 29. A zero divisor counts as no rate,
    // so a clip rate of 23.976 would then give 24, and no clip rate either gives 15.
    double value = rate.divisor ? static_cast<double>(rate.rate) / rate.divisor : 0.0;
    if (value <= 0.0)
        value = clipRate;
    if (value <= 0.0)
        value = ProductionDescription::DefaultFrameRate;
    return std::floor(value + 0.5);
}

} // namespace

// Every value comes from one callbacks object built on the session, so the description and the
// add-ins get the same answers. The kind codes collected here drive both the list of kinds and the
// list of files.
void ProductionDescription::WriteOutputs(MarkupDocument& doc) const
{
    // What the production writes, as its add-ins learn it.
    const AddInHostCallbacks host(&m_session, m_session.fileSet.get());
    doc.BeginElement("Properties");
    for (const wxString& name : host.PropertyNames()) {
        doc.BeginElement("Property");
        doc.WriteText("Name", name);
        doc.WriteText("Value", host.PropertyText(name));
        doc.WriteText("Description", {}); // the property table holds no descriptions
        doc.EndElement("Property");
    }
    doc.EndElement("Properties");

    const std::vector<int> kinds = host.PresentKinds();
    doc.WriteValue("OutputKindCount", Type::Int32, static_cast<int64_t>(kinds.size()));
    doc.BeginElement("OutputKinds");
    for (const int code : kinds) {
        doc.BeginElement("OutputKind");
        // The kind code is itself the index into the name table, with no bounds check here, so a
        // new kind needs its name at the matching place in that table.
        doc.WriteText(KindValueName, AddInHostCallbacks::KindNames()[static_cast<size_t>(code)]);
        doc.EndElement("OutputKind");
    }
    doc.EndElement("OutputKinds");
    doc.WriteValue("OutputFileCount", Type::Int32, host.OutputFileCount());
    doc.BeginElement("OutputFiles");
    for (const int code : kinds) {
        const int count = host.KindFileCount(code);
        // Index starts again at 0 for each kind and Count repeats on each file: three files of one
        // kind carry Index 0, 1 and 2, each with Count 3.
        for (int index = 0; index < count; ++index) {
            doc.BeginElement("OutputFile");
            doc.WriteText("Path", host.KindFilePath(code, index));
            // Sizes go out as text formatted from a 64-bit value, so a file above 2 GB keeps its
            // full size.
            doc.WriteText("Size", wxString::Format("%lld", static_cast<long long>(host.KindFileSize(code, index))));
            doc.WriteText(KindValueName, AddInHostCallbacks::KindNames()[static_cast<size_t>(code)]);
            doc.WriteValue("Index", Type::Int32, index);
            doc.WriteValue("Count", Type::Int32, count);
            doc.EndElement("OutputFile");
        }
    }
    doc.EndElement("OutputFiles");
    wxString typeName, companionTypeName;
    host.OutputTypeName(&typeName);
    host.CompanionTypeName(&companionTypeName);
    doc.WriteText("OutputFolder", host.OutputFolder());
    doc.WriteText("OutputTypeName", typeName);
    doc.WriteText("CompanionTypeName", companionTypeName);
    doc.WriteText("SegmentCount", wxString::Format("%d", host.SegmentCount()));
    // The player counts a production whose files an add-in adds as one with files.
    int segmentFiles = host.SegmentFileCount();
    if (segmentFiles == 0 && ExtraFileListSwitch(*m_session.settings) != 0)
        segmentFiles = 1;
    doc.WriteText("SegmentFileCount", wxString::Format("%d", segmentFiles));
    doc.WriteText("TotalOutputSize", wxString::Format("%lld", static_cast<long long>(host.TotalOutputSize())));
}

// Joins the output's folder, the prefix from the output naming and the fixed description file
// name. Nothing is put between the prefix and the file name, so a prefix that names a sub-folder
// must bring its own trailing separator.
wxString ProductionDescription::SavedPath(const wxString& outputPath) const
{
    wxString folder, prefix;
    SplitFolderAndName(outputPath, &folder, nullptr);
    SplitOutputPath(outputPath, nullptr, &prefix, m_session.settings);
    return NormalizePath(WithTrailingSeparator(folder)) + prefix + OutputNames::kDescriptionFileName;
}

// Builds the whole text in a local document and moves it into the caller's at the end, so the
// caller's document keeps its old content until then. The session's settings must be set, and its
// export job too when the request has a renderer.
void ProductionDescription::Write(MarkupDocument* document, const DescriptionRequest& request) const
{
    const ProductionSettings& settings = *m_session.settings;
    TimelineRenderer* renderer = request.renderer;
    // Can be null even when there is a renderer, so later uses test this pointer and not the
    // renderer.
    const RendererOutputSettings* captionSettings = renderer ? renderer->outputSettings : nullptr;
    const uint32_t type = OutputTypeOf(settings);
    const int64_t rangeStart = settings.general.rangeStart, rangeEnd = settings.general.rangeEnd;
    // A limit of -1 means not set. The durations are cut only when both limits are set, while the
    // chapter starts further down look at the start alone.
    const bool rangeSet = rangeStart != -1 && rangeEnd != -1;
    const int captionHeight = renderer ? renderer->GetCaptionAreaHeight() : 0;
    MarkupDocument doc;
    doc.AppendText(MarkupDocument::FormatHeaderLine(VersionName, VersionText));
    doc.BeginElement(RootElement);

    WriteHeadRows(doc, request.outputPath);
    wxString title, prefix;
    SplitOutputPath(request.outputPath, &title, &prefix, &settings);
    doc.WriteText("OutputTitle", title);
    doc.WriteText("SubfolderPrefix", prefix);
    doc.WriteValue("UsesSubfolder", Type::Int32, UsesOutputSubfolder(&settings) ? 1 : 0);

    // Sizes and rates.
    const ClipSize main = LargestClip(renderer, StreamMainVideo);
    const ClipSize second = LargestClip(renderer, StreamSecondVideo);
    int width = 0, height = 0;
    GetProductionOutputSize(settings, m_session.exportJob, &width, &height);
    // The fixed width also keeps audio-only output out of the fallback below: 640 by 0 is not zero
    // in both directions, so the request's sizes are used only if it overrides the geometry.
    if (type == TypeWithoutHeight) {
        width = AudioBarWidth;
        height = 0;
    }
    int companionWidth = 0, companionHeight = 0;
    // The request's four sizes are taken together, either because it asks for that or because the
    // settings give no output size. They are used as they stand, with no caption height added.
    if (request.overrideGeometry || (width == 0 && height == 0)) {
        width = request.outputWidth;
        height = request.outputHeight;
        companionWidth = request.companionWidth;
        companionHeight = request.companionHeight;
    } else {
        // Captions shown under the picture of a player output make the player taller.
        if (IsPlayerOutputType(type) && captionSettings && captionSettings->captionAreaHeight > 0 &&
            captionSettings->captionInsidePicture == 0)
            height += captionHeight;
        const OutputFormatRecord& companion = settings.companion.output.format;
        if (CompanionVideoOn(settings)) {
            // A custom companion size counts only when the mode is on and both sides are non-zero.
            // With 800 by 0 the size of the largest clip on the second video stream is used
            // instead, for both sides.
            const bool custom = companion.sizeMode != 0 && companion.customWidth && companion.customHeight;
            companionWidth = custom ? companion.customWidth : second.width;
            companionHeight = custom ? companion.customHeight : second.height;
        } else if (SinglePageOn(settings)) {
            companionWidth = IsPlayerOutputType(type) ? companion.customWidth : SinglePageSideWidth;
            companionHeight = companion.customHeight;
        }
    }
    // This is the size the renderer draws at, which can differ from the output size taken from the
    // settings or the request, so the two are written under separate names.
    const FrameSize rendered = renderer ? renderer->GetOutputSize() : FrameSize{};
    doc.WriteValue("VideoWidth", Type::Int32, rendered.width);
    doc.WriteValue("VideoHeight", Type::Int32, rendered.height);
    doc.WriteReal("VideoRate", static_cast<float>(renderer ? m_session.exportJob->GetFrameRate() : 0.0));
    doc.WriteValue("MainClipWidth", Type::Int32, main.width);
    doc.WriteValue("MainClipHeight", Type::Int32, main.height);
    doc.WriteReal("MainClipRate", static_cast<float>(main.rate));
    doc.WriteValue("SecondClipWidth", Type::Int32, second.width);
    doc.WriteValue("SecondClipHeight", Type::Int32, second.height);
    doc.WriteReal("SecondClipRate", static_cast<float>(second.rate));

    // Durations: the longest main stream, the companion's streams, cut to the range.
    const TimelineModel* model = m_session.model;
    int64_t duration = 0, companionDuration = 0;
    if (renderer && model) {
        // The longer of the main picture and main sound counts: 60 seconds of video with 62 of
        // audio lasts 62. The two other audio streams can lengthen it only when there is no
        // companion video.
        duration = std::max(model->GetMainVideoLength(), model->GetStreamLength(StreamMainAudio));
        if (!CompanionVideoOn(settings))
            duration = std::max({duration, model->GetStreamLength(StreamAudio), model->GetStreamLength(StreamExtraAudio)});
        companionDuration = std::max(model->GetStreamLength(StreamSecondVideo), model->GetStreamLength(StreamSecondAudio));
    }
    // Because one branch is a temporary, the conditional yields a copy of the renderer's chapters,
    // and the reference keeps that copy alive until Write returns. The chapter view below reads
    // the renderer's own list by the same indexes, so that list must not change meanwhile.
    const std::vector<ChapterEntry>& chapters = renderer ? renderer->chapters : std::vector<ChapterEntry>{};
    const int64_t total = renderer ? renderer->GetDuration() : 0;
    // An index past the last chapter is treated like -1 and falls through to the range. For a
    // valid one, both durations become the length of that chapter's span, whatever the streams'
    // lengths.
    if (request.chapterIndex >= 0 && static_cast<size_t>(request.chapterIndex) < chapters.size()) {
        const DescriptionSpan span = ChapterSpan(chapters, static_cast<size_t>(request.chapterIndex), total, rangeStart, rangeEnd);
        duration = companionDuration = span.end - span.start;
    } else if (rangeSet) {
        // The end is capped at the stream's own length before the start is taken off: a 60 second
        // stream with a range from 10 to 70 seconds gives 50, not 60.
        duration = std::min(duration, rangeEnd) - rangeStart;
        companionDuration = std::min(companionDuration, rangeEnd) - rangeStart;
    }
    // A production whose length was fixed before it ran lasts that long.
    const ProgressTaskList* progress = m_session.progressDialog;
    // The recorded length replaces only the main duration; the companion's keeps the value worked
    // out above.
    const int64_t playedLength = progress && progress->HasRecordedLength() ? progress->GetRecordedLength() : duration;
    doc.WriteReal("Duration", static_cast<float>(static_cast<double>(playedLength) / kDescriptionUnitsPerSecond));
    doc.WriteReal("CompanionDuration", static_cast<float>(static_cast<double>(companionDuration) / kDescriptionUnitsPerSecond));
    doc.WriteReal("OutputRate", static_cast<float>(WholeRate(settings.output.format.videoFrameRate, main.rate)));
    doc.WriteReal("CompanionRate",
                  static_cast<float>(WholeRate(settings.companion.output.format.videoFrameRate, second.rate)));
    doc.WriteValue("OutputWidth", Type::Int32, width);
    doc.WriteValue("OutputHeight", Type::Int32, height);
    doc.WriteValue("VideoAreaWidth", Type::Int32, width);
    doc.WriteValue("VideoAreaHeight", Type::Int32, height);
    doc.WriteValue("CompanionWidth", Type::Int32, companionWidth);
    doc.WriteValue("CompanionHeight", Type::Int32, companionHeight);
    doc.WriteValue("Option5", Type::Int32, request.option5);
    doc.WriteValue("Option10", Type::Int32, request.option10);
    doc.WriteValue("PlayerAreaExtra", Type::Int32, GetPlayerAreaExtra(settings.playerPage));
    doc.WriteValue("IncludeAudio", Type::Int32, settings.output.format.includeAudio);
    // The value's type depends on the renderer too: a 64-bit total with one, a 32-bit zero
    // without.
    if (renderer)
        doc.WriteValue("TotalDuration", Type::Int64, total);
    else
        doc.WriteValue("TotalDuration", Type::Int32, 0);
    WritePlayerAreaRows(doc, height + captionHeight, companionWidth, companionHeight, request);
    WritePlayerPageRows(doc, request.outputPath);
    for (const auto& [name, value] : {std::pair{"Option4", request.option4},
                                      {"Option6", request.option6},
                                      {"Option7", request.option7},
                                      {"Option8", request.option8}})
        doc.WriteValue(name, Type::Int32, value);
    WriteProgressRows(doc);
    // A request for a single chapter turns off the split by item names. The overlay, annotation
    // and caption writers all receive this same list, so the pieces they write match by position.
    const std::vector<DescriptionSpan> pieces =
        DescriptionPieces(chapters, PerItemNamesOn(settings) && request.chapterIndex < 0, total, rangeStart, rangeEnd);
    if (renderer && !renderer->overlayObjects.empty())
        WriteOverlayPieces(doc, *renderer, pieces, width, height);
    doc.WriteValue("RangeStart", Type::Int64, rangeStart);
    doc.WriteValue("RangeEnd", Type::Int64, rangeEnd);

    // Chapters: spans, lengths, starts relative to the range, and the list.
    doc.BeginElement("ChapterSpans");
    // This list and the two after it hold one entry per chapter in the same order, so a reader can
    // match them by position. Chapters outside the range keep their entries for that reason.
    for (size_t i = 0; i < chapters.size(); ++i) {
        const DescriptionSpan span = ChapterSpan(chapters, i, total, rangeStart, rangeEnd);
        doc.BeginElement("Span");
        doc.WriteValue("Start", Type::Int64, span.start);
        doc.WriteValue("End", Type::Int64, span.end);
        doc.EndElement("Span");
    }
    doc.EndElement("ChapterSpans");
    doc.BeginElement("ChapterLengths");
    for (size_t i = 0; i < chapters.size(); ++i) {
        const DescriptionSpan span = ChapterSpan(chapters, i, total, rangeStart, rangeEnd);
        doc.BeginElement("Length");
        doc.WriteValue("Value", Type::Int64, span.end - span.start);
        doc.EndElement("Length");
    }
    doc.EndElement("ChapterLengths");
    doc.BeginElement("ChapterStarts");
    for (const ChapterEntry& chapter : chapters) {
        doc.BeginElement("Start");
        // With a range starting at 10 seconds, a chapter at 12 seconds starts at 20,000,000 units,
        // and one at 4 seconds is held at 0 instead of going negative.
        doc.WriteValue("Value", Type::Int64, rangeStart == -1 ? chapter.time : std::max<int64_t>(0, chapter.time - rangeStart));
        doc.EndElement("Start");
    }
    doc.EndElement("ChapterStarts");
    const bool annotations = renderer && !renderer->annotationElements.empty();
    doc.WriteValue("HasAnnotations", Type::Int32, annotations ? 1 : 0);
    WritePlayerLabels(doc);
    doc.WriteText("StartChapterName", settings.outputList.startChapterName);
    if (annotations)
        WriteAnnotationPieces(doc, *renderer, pieces, request);
    doc.BeginElement("ChapterList");
    const ChapterView chapterView(renderer);
    for (size_t i = 0; i < chapters.size(); ++i) {
        const ChapterEntry& chapter = chapters[i];
        // PrepareMarkupText changes its argument in place, so it works on a copy and the chapter
        // entry keeps its title.
        wxString chapterTitle = chapter.title;
        PrepareMarkupText(chapterTitle);
        doc.BeginElement("Chapter");
        doc.WriteText("Title", chapterTitle);
        doc.WriteText("Target", chapter.target);
        // This time counts from the start of the timeline, unlike the entries of ChapterStarts,
        // which count from the range's start.
        doc.WriteValue("Time", Type::Int64, chapter.time);
        doc.WriteValue("Value", Type::UInt32, static_cast<uint32_t>(chapter.value));
        doc.WriteValue("OutsideRange", Type::Int32,
                       IsSegmentOutsideRange(&settings, chapterView, static_cast<int>(i)) ? 1 : 0);
        doc.EndElement("Chapter");
    }
    doc.EndElement("ChapterList");

    // Captions.
    int captionCount = 0;
    if (renderer) {
        // The lock guards only the reading of the count and is released at the end of this block,
        // before the later calls into the renderer.
        std::lock_guard<std::mutex> lock(renderer->captionLock);
        captionCount = static_cast<int>(renderer->captions.size());
    }
    const bool captions = captionSettings && captionSettings->captionsEnabled && captionCount > 0;
    if (captions)
        WriteCaptionPieces(doc, *renderer, pieces);
    // The default stands only without a renderer; with one, the height is measured from the
    // caption font, its size and the output width, and an empty font name is passed when there are
    // no caption settings.
    int lineHeight = DefaultCaptionLineHeight;
    if (renderer) {
        const wxString fontName = captionSettings ? captionSettings->captionFontName : wxString();
        lineHeight = CaptionLineMeasure::LineHeight(fontName, renderer->captionFontSize, width);
    }
    doc.WriteValue("CaptionLineHeight", Type::Int32, lineHeight);
    doc.WriteValue("CaptionFontSize", Type::Int32, renderer ? renderer->captionFontSize : 0);
    doc.WriteValue("CaptionCount", Type::Int32, renderer ? captionCount : 0);
    doc.WriteValue("CaptionHeight", Type::Int32, request.option7 == 0 ? captionHeight : 0);
    // The element is written even when captions are off or there are none, so it may be empty but
    // is present in each description.
    doc.BeginElement("Captions");
    if (captions) {
        // The renderer saves its state into a document of its own, which is then appended inside
        // the open element. Unset limits are passed on as -1.
        MarkupDocument state;
        renderer->SaveState(state, false, rangeStart, rangeEnd);
        doc.AppendDocument(state);
    }
    doc.EndElement("Captions");
    doc.WriteValue("CaptionLines", Type::Int32, captionSettings ? captionSettings->captionLineCount : 0);

    WriteOutputs(doc);
    doc.WriteValue("RangeStartUnmapped", Type::Int64, rangeStart);
    doc.WriteValue("RangeEndUnmapped", Type::Int64, rangeEnd);
    doc.WriteText("WorkFolder", settings.general.workFolder);
    WriteOptions(doc, captionSettings);
    doc.EndElement(RootElement);
    *document = std::move(doc);
    // The text is read from the caller's document because the local one has just been moved from
    // and must not be used again.
    if (request.save)
        WriteFileText(SavedPath(request.outputPath), document->Text());
}

/*
 * Builds the closing report of a production by appending to one shared text, m_text. Each public
 * builder first calls Beginning, which replaces that text and fills the list of segment outputs,
 * then adds durations and sizes unless a folder listing already covers them, and ends with
 * CommonEnd. Times in 100 ns units pass through ToMs to AppendDuration, which prints whole
 * seconds. File sizes are read from disk while the text is built, so the outputs must be in place
 * by then; a missing one shows as 0 bytes where SizeOf does the reading.
 */
#include "production/finishing/ResultReport.h"

#include <algorithm>

#include "document/output/FileNameText.h"
#include "document/package/FileTransfer.h"
#include "document/output/OutputFileSet.h"
#include "document/output/OutputNaming.h"
#include "document/assets/PresetEntry.h"
#include "document/assets/PresetList.h"
#include "document/output/ProductionSummaries.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "platform/files/PathHelpers.h"
#include "playback/renderer/MediaFileQueries.h"
#include "production/finishing/FinishingIds.h"
#include "production/session/ProductionExportJob.h"
#include "production/session/ProductionOutputSize.h"
#include "production/session/ProductionSession.h"
#include "production/finishing/SegmentOutputs.h"
#include "production/session/SessionRoles.h"
#include "resources/StringTable.h"
#include "ui/toolkit/core/FileSizeText.h"

namespace {

constexpr int64_t UnitsPerMs = 10'000;
constexpr const char* LineBreak = "\n";
constexpr const char* PageExtension = "html";

// A missing or unreadable file counts 0 bytes.
int64_t SizeOf(const wxString& path) { return path.empty() ? 0 : std::max<int64_t>(GetFileSize64(path), 0); }

// 100 ns units to milliseconds, with the rounding addend.
int64_t ToMs(int64_t units, int addend) { return units / UnitsPerMs + addend; }

// The addend is in milliseconds and matters because AppendDuration cuts to whole seconds. 500
// rounds to the nearest second (61,700 ms becomes 62,200, shown as 62 s); 1 only lifts a value cut
// just below a second (59,999 ms becomes 60,000, shown as one minute).
int64_t MediaDurationMs(const wxString& path, int addend) { return ToMs(MediaFileQueries::Duration(path), addend); }

wxString YesNo(bool on) { return LoadResourceString(on ? IDS_REPORT_YES : IDS_REPORT_NO); }

} // namespace

// The compression report looks for its files under these two names, so whatever writes them has to
// use the same ones; otherwise SizeOf finds nothing and reports 0.
wxString ResultReport::CompressedVideoPath(const wxString& path) { return SetFileExtension(path, "avi"); }
wxString ResultReport::CompressedAudioPath(const wxString& path) { return SetFileExtension(path, "wav"); }

// Must run before anything else is appended, because it assigns m_text instead of adding to it;
// that also lets one object build several reports in turn.
wxString ResultReport::Beginning(std::vector<Output>* perSegment)
{
    const ProductionSession& s = m_session;
    const ProductionSettings& settings = *s.settings;
    wxString folder, name;
    SplitFolderAndName(s.effectiveOutputPath, &folder, &name);
    OutputFileSet files;
    perSegment->clear();
    // Listing mode 0 reports the output as a whole and leaves perSegment empty. An empty list
    // therefore has two meanings, and the builders test the same listing condition again to tell
    // this case from a single file.
    if (ListingOn(settings) && ListingMode(settings) == 0) {
        files.Init(name, folder, nullptr, &settings, nullptr);
        m_text = files.BuildReport();
        m_text << LoadResourceString(IDS_REPORT_SIZE) << FormatFileSize(s.effectiveOutputPath) << LineBreak;
        return m_text;
    }
    const std::vector<SegmentOutput> segments = CollectSegmentOutputs(s);
    if (!segments.empty()) {
        std::vector<wxString> names;
        // The report keeps path and span of each segment for sizes and durations, while the file
        // set is given the names alone. Both lists keep the segments' order.
        for (const SegmentOutput& segment : segments) {
            perSegment->push_back({segment.path, segment.name, segment.start, segment.end});
            names.push_back(segment.name);
        }
        files.Init(name, folder, nullptr, &settings, &names);
    } else {
        files.Init(name, folder, nullptr, &settings, nullptr);
    }
    m_text = files.BuildReport();
    return m_text;
}

void ResultReport::AppendDuration(int stringId, const wxString* name, int64_t durationMs)
{
    // Negative lengths count as 0. 3,725,500 ms gives 3725 s, split into 1 h, 2 min and 5 s; hours
    // are not wrapped at 24.
    const int64_t seconds = std::max<int64_t>(durationMs, 0) / 1000;
    const int hours = static_cast<int>(seconds / 3600), minutes = static_cast<int>(seconds / 60 % 60),
              secs = static_cast<int>(seconds % 60);
    // With a name, the string behind stringId must take the name ahead of the three numbers;
    // without one, the numbers alone. Callers have to pick the id to match.
    if (name)
        m_text << FormatResourceString(stringId, *name, hours, minutes, secs);
    else
        m_text << FormatResourceString(stringId, hours, minutes, secs);
}

// The extra MPEG-4 and audio-only outputs of one output; breaks: the plain report's line breaks.
void ResultReport::ExtraLines(const wxString& path, const wxString& name, bool breaks, int audioLabel)
{
    const ProductionSession& s = m_session;
    const bool mpeg4 = ExtraMpeg4OutputOn(*s.settings);
    const bool audio = ExtraAudioOutputOn(*s.settings);
    if (mpeg4) {
        const wxString suffixed = MakeSuffixedName(name, s.settings);
        // The printed name carries the subfolder prefix, whereas the size is read from the folder
        // that path itself lies in.
        m_text << FormatResourceString(IDS_REPORT_FILE, s.subfolderName + suffixed)
               << FormatFileSize(GetFolderOfPath(path) + suffixed);
        if (breaks)
            m_text << LineBreak;
    }
    if (audio) {
        const wxString audioName = MakeAudioCompanionName(name, s.settings);
        // audioLabel is used only when the MPEG-4 line came before; an audio output on its own
        // gets the general file label.
        m_text << FormatResourceString(mpeg4 ? audioLabel : IDS_REPORT_FILE, s.subfolderName + audioName)
               << FormatFileSize(GetFolderOfPath(path) + audioName);
        if (breaks)
            m_text << LineBreak;
    }
}

// Appends the settings part that closes each report. subFolderLine is false for packages, which
// leave the subfolder flag out.
void ResultReport::CommonEnd(bool subFolderLine)
{
    const ProductionSession& s = m_session;
    const ProductionSettings& settings = *s.settings;
    m_text << LoadResourceString(IDS_REPORT_SETTINGS);
    // The writers are optional, so both summaries that need them are skipped when there are none,
    // while the flags between them are still printed.
    if (m_writers)
        WriteSummaryByType(m_text, settings, s.exportJob, *m_writers);
    if (OutputTypeOf(settings) == 4)
        m_text << LineBreak << LoadResourceString(IDS_REPORT_GENERIC_TASK) << LineBreak;
    m_text << LoadResourceString(IDS_REPORT_FOLDER_FLAG) << YesNo(OwnOutputFolderOn(settings)) << LineBreak;
    if (subFolderLine)
        m_text << LoadResourceString(IDS_REPORT_SUBFOLDER_FLAG) << YesNo(SubFolderSwitchOn(settings)) << LineBreak;
    m_text << LoadResourceString(IDS_REPORT_CHAPTERS_FLAG) << YesNo(SegmentChaptersOn(settings)) << LineBreak;
    // No line break follows this flag: the preset line below brings its own in front, so the text
    // does not end in an empty line when there is no preset to name.
    m_text << LoadResourceString(IDS_REPORT_LISTING_FLAG) << YesNo(ListingOn(settings));
    if (m_writers)
        WriteExtraOutputsSummary(m_text, settings, s.exportJob, *m_writers);
    // The preset is named only for sessions with a caller value set. The list is loaded afresh
    // here, so the index is checked against the presets that exist now.
    if (s.callerValue) {
        PresetList presets;
        presets.LoadAll(0, false);
        // The settings may name a preset that was removed since: no line then.
        const int index = settings.output.format.presetIndex;
        if (index >= 0 && index < presets.GetCount())
            m_text << LineBreak << LoadResourceString(IDS_REPORT_PRESET) << presets.GetAt(index)->GetName();
        // The name has already been copied into m_text, so the entries are no longer needed.
        presets.Clear();
    }
}

wxString ResultReport::WritePlainReport()
{
    const ProductionSession& s = m_session;
    const ProductionSettings& settings = *s.settings;
    const uint32_t type = OutputTypeOf(settings);
    std::vector<Output> outputs;
    // Same test as in Beginning: when it holds, the size is already in the text and both branches
    // below are skipped, leaving only the settings part.
    const bool listFolder = ListingOn(settings) && ListingMode(settings) == 0;
    Beginning(&outputs);
    if (!listFolder && !outputs.empty()) {
        // Encoder outputs (type 3) last from chapter to chapter; the others are measured.
        for (size_t n = 0; n < outputs.size(); ++n) {
            const Output& output = outputs[n];
            // A segment's span comes from the chapter times in 100 ns units, so type 3 needs no
            // look into the file; for other types the file's own duration is read.
            const int64_t ms = type == 3 ? ToMs(output.end - output.start, 1) : MediaDurationMs(output.path, 1);
            AppendDuration(IDS_REPORT_FILE_DURATION, &output.name, ms);
            m_text << FormatResourceString(IDS_REPORT_NAMED_FILE, output.name) << FormatFileSize(output.path);
            ExtraLines(output.path, output.name, true, IDS_REPORT_NAMED_FILE);
            // Separates the outputs by an empty line; the last one gets its break from the line
            // after the branches.
            if (n + 1 < outputs.size())
                m_text << LineBreak;
        }
    } else if (!listFolder) {
        // For these types, and for production goal 6, the timeline's length is reported instead of
        // the file's. The types alone do not guarantee a model, hence the second test of s.model
        // below: without one, the file is measured after all.
        const bool modelLength = (s.model && settings.tailOptions.productionGoal == 6) || type == 3 || type == 7 ||
                                 type == 12 || type == 14;
        const int64_t ms = modelLength && s.model ? ToMs(s.model->GetDuration(), 500)
                                                  : MediaDurationMs(s.effectiveOutputPath, 500);
        // A single output needs no name beside its size. Once extra files are listed too, the main
        // file is named as well, so that each size can be told apart.
        if (!ExtraMpeg4OutputOn(settings) && !ExtraAudioOutputOn(settings)) {
            AppendDuration(IDS_REPORT_DURATION, nullptr, ms);
            m_text << LoadResourceString(IDS_REPORT_SIZE);
        } else {
            AppendDuration(IDS_REPORT_DURATION_WITH_FILES, nullptr, ms);
            // The label follows the MPEG-4 switch, in step with the choice ExtraLines makes for
            // the audio file.
            m_text << FormatResourceString(ExtraMpeg4OutputOn(settings) ? IDS_REPORT_NAMED_FILE : IDS_REPORT_FILE,
                                           s.outputFileName);
        }
        m_text << FormatFileSize(s.effectiveOutputPath);
        ExtraLines(s.effectiveOutputPath, s.outputFileName, true, IDS_REPORT_NAMED_FILE);
    }
    m_text << LineBreak;
    CommonEnd(true);
    return m_text;
}

wxString ResultReport::WriteCompressionReport(const std::vector<CompressionStatistics>* items, bool separateAudio,
                                              int64_t durationMs)
{
    // Returns before Beginning, so a missing list leaves m_text as it was. An empty list is
    // different: the report is written, without statistics.
    if (!items)
        return wxString();
    std::vector<Output> outputs;
    const bool listFolder = ListingOn(*m_session.settings) && ListingMode(*m_session.settings) == 0;
    Beginning(&outputs);
    // Prints the size of one output. With separate audio the sum comes first and then its parts:
    // 3000 bytes of video and 500 of audio are shown as 3500, followed by 3000 and 500. Without it
    // the .wav file is not looked at.
    const auto sizePart = [&](const wxString& path) {
        const int64_t video = SizeOf(CompressedVideoPath(path));
        if (!separateAudio) {
            m_text << FormatByteSize(static_cast<uint64_t>(video));
            return;
        }
        const int64_t audio = SizeOf(CompressedAudioPath(path));
        m_text << FormatByteSize(static_cast<uint64_t>(video + audio)) << LoadResourceString(IDS_REPORT_VIDEO_PART)
               << ValuePrefix << FormatByteSize(static_cast<uint64_t>(video))
               << LoadResourceString(IDS_REPORT_AUDIO_PART) << ValuePrefix
               << FormatByteSize(static_cast<uint64_t>(audio)) << LoadResourceString(IDS_REPORT_PARTS_END);
    };
    if (!listFolder && !outputs.empty()) {
        for (size_t n = 0; n < outputs.size(); ++n) {
            // The caller passes one duration, which is printed for each output; the segments' own
            // spans are not used here.
            AppendDuration(IDS_REPORT_FILE_DURATION, &outputs[n].name, durationMs);
            m_text << FormatResourceString(IDS_REPORT_FILE, outputs[n].name);
            sizePart(outputs[n].path);
            m_text << LineBreak;
            // Statistics belong to outputs by position. The list may be shorter than the outputs,
            // and those beyond its end are listed without the two values.
            if (n < items->size())
                m_text << FormatResourceString(IDS_REPORT_FILE_FIRST_STATISTIC, (*items)[n].first)
                       << FormatResourceString(IDS_REPORT_FILE_SECOND_STATISTIC, (*items)[n].second);
        }
    } else if (!listFolder) {
        AppendDuration(IDS_REPORT_DURATION, nullptr, durationMs);
        m_text << LoadResourceString(IDS_REPORT_SIZE);
        sizePart(m_session.effectiveOutputPath);
        m_text << ClosingText;
        // The single file takes the first entry; front() on an empty list would be undefined.
        if (!items->empty())
            m_text << FormatResourceString(IDS_REPORT_FIRST_STATISTIC, items->front().first)
                   << FormatResourceString(IDS_REPORT_SECOND_STATISTIC, items->front().second);
    }
    m_text << LoadResourceString(IDS_REPORT_COMPRESSION_END);
    CommonEnd(true);
    return m_text;
}

// The caller adds up total; nothing is summed here. With a movie of 900 bytes and pages of 80 and
// 20, total has to arrive as 1000.
void ResultReport::AppendBreakdown(int64_t total, int64_t movie, const int64_t* companion, int64_t firstPage,
                                   int64_t secondPage)
{
    const auto part = [this](int64_t size, int label) {
        m_text << ValuePrefix << FormatByteSize(static_cast<uint64_t>(size)) << LabelSeparator
               << LoadResourceString(label);
    };
    // SizeOf gives 0 for a page that does not exist. Without a first page there is nothing to
    // break down, and the movie's size stands alone.
    if (firstPage <= 0) {
        m_text << FormatByteSize(static_cast<uint64_t>(movie));
        return;
    }
    m_text << FormatByteSize(static_cast<uint64_t>(total)) << LabelSeparator << LoadResourceString(IDS_REPORT_TOTAL)
           << ItemSeparator;
    part(movie, IDS_REPORT_MOVIE);
    m_text << ItemSeparator;
    // Null leaves the companion part out, while a pointer to 0 still prints it with a size of 0.
    // That is why the parameter is a pointer and not a plain number.
    if (companion) {
        part(*companion, IDS_REPORT_COMPANION_VIDEO);
        m_text << ItemSeparator;
    }
    part(firstPage, IDS_REPORT_FIRST_PAGE);
    m_text << ItemSeparator;
    if (secondPage > 0) {
        part(secondPage, IDS_REPORT_SECOND_PAGE);
        m_text << ClosingText;
    }
}

void ResultReport::AppendPlayerSizes()
{
    const ProductionSession& s = m_session;
    const ProductionSettings& settings = *s.settings;
    int width = settings.output.format.customWidth, height = settings.output.format.customHeight;
    // One missing dimension is enough to ask for the production's size, and both variables are
    // handed over to be filled.
    if (width == 0 || height == 0)
        GetProductionOutputSize(settings, s.exportJob, &width, &height);
    m_text << FormatResourceString(IDS_REPORT_OUTPUT_SIZE, width, height);
    const bool companion = CompanionVideoOn(settings);
    // Read even when the companion video is off, because segment chapters widen the player by this
    // same width.
    int companionWidth = settings.companion.output.format.customWidth;
    int companionHeight = settings.companion.output.format.customHeight;
    if (companion)
        m_text << FormatResourceString(IDS_REPORT_COMPANION_SIZE, companionWidth, companionHeight);
    // The side area adds to the width and the caption area to the height: a 1280 x 720 output with
    // a 320 wide companion and 60 rows of captions makes a 1600 x 780 player. Without a job or
    // renderer no caption height is added.
    int playerWidth = width + (companion || SegmentChaptersOn(settings) ? companionWidth : 0);
    int playerHeight = height;
    if (const TimelineRenderer* renderer = s.exportJob ? s.exportJob->Renderer() : nullptr)
        playerHeight += renderer->GetCaptionAreaHeight();
    m_text << FormatResourceString(IDS_REPORT_PLAYER_SIZE, playerWidth, playerHeight);
}

wxString ResultReport::WritePackageReport()
{
    const ProductionSession& s = m_session;
    const ProductionSettings& settings = *s.settings;
    std::vector<Output> outputs;
    const bool listFolder = ListingOn(settings) && ListingMode(settings) == 0;
    Beginning(&outputs);
    wxString folder, title;
    SplitFolderAndName(s.effectiveOutputPath, &folder, nullptr);
    SplitFileTitle(s.effectiveOutputPath, &title, nullptr);
    // The first page lies beside the output under the same title, with the page extension. The
    // second comes from the settings; if that is empty, SizeOf counts it as 0.
    const wxString firstPage = folder + title + "." + PageExtension;
    const wxString secondPage = PageAddressSetting(settings);
    if (!listFolder && !outputs.empty()) {
        for (const Output& output : outputs) {
            const int64_t movie = SizeOf(output.path);
            const int64_t first = SizeOf(firstPage), second = SizeOf(secondPage);
            AppendDuration(IDS_REPORT_FILE_DURATION, &output.name, ToMs(output.end - output.start, 500));
            m_text << FormatResourceString(IDS_REPORT_FILE, output.name);
            // All segments share the two pages, so each segment's total includes both in full;
            // adding the totals up would count the pages repeatedly.
            AppendBreakdown(movie + first + second, movie, nullptr, first, second);
            ExtraLines(output.path, output.name, false, IDS_REPORT_FILE);
        }
    } else if (!listFolder) {
        const int64_t movie = SizeOf(s.effectiveOutputPath);
        int64_t total = movie;
        int64_t companionSize = 0;
        if (CompanionVideoOn(settings)) {
            // The companion's name is built from the title without extension, and its size goes
            // into the total before the pages are added.
            companionSize = SizeOf(NormalizePath(folder) + s.subfolderName +
                                   MakeCompanionVideoName(title, s.settings, false));
            total += companionSize;
        }
        const int64_t first = SizeOf(firstPage), second = SizeOf(secondPage);
        total += first + second;
        // With a model, the job's duration is reported, or 0 when there is no job. Without a
        // model, the temporary file is measured.
        const int64_t length = s.exportJob ? s.exportJob->GetDuration() : 0;
        AppendDuration(IDS_REPORT_DURATION, nullptr, s.model ? ToMs(length, 1) : MediaDurationMs(s.tempPath, 1));
        m_text << LoadResourceString(IDS_REPORT_SIZE);
        // The address is passed only when the companion is on, so that a switched-off companion
        // does not appear as a part of 0 bytes.
        AppendBreakdown(total, movie, CompanionVideoOn(settings) ? &companionSize : nullptr, first, second);
        ExtraLines(s.effectiveOutputPath, s.outputFileName, true, IDS_REPORT_NAMED_FILE);
    }
    // Stands outside the branches, so the sizes of the player follow in listing mode too.
    AppendPlayerSizes();
    CommonEnd(false);
    return m_text;
}

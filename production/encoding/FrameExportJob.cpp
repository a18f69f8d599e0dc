/*
 * Turns each source video into an animated GIF in two stages, because the shared palette can only
 * be chosen once every frame has been read. ExportFile first reads the whole video, holding the
 * changed rectangle of each frame in memory and counting its colours. It then builds the palette,
 * maps the held pixels to indices and saves the result. Run takes the files in order and stops at
 * the first failure; its m_fileIndex also tells ExportFile where the file stands in the overall
 * progress.
 */
#include "production/encoding/FrameExportJob.h"

#include <algorithm>
#include <chrono>

#include "production/encoding/AviReader.h"
#include "production/session/ProductionFiles.h"
#include "production/session/ProductionIds.h"
#include "production/format/GifPalette.h"
#include "resources/StringTable.h"

namespace {

// Leaves the top byte out, so pixels that differ only there count as equal.
constexpr uint32_t kRgbMask = 0x00FFFFFF;
constexpr auto kExportProgressInterval = std::chrono::milliseconds(500);
constexpr int kStatisticsEntries = 256;

// A kept frame before the palette is known: its rectangle's colours and which of its
// pixels are unchanged (see-through).
struct KeptFrame {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<uint32_t> pixels;    // 0x00RRGGBB
    std::vector<uint8_t> transparent; // 1: unchanged since the last kept frame
    int64_t timeMs = 0;
    bool anyTransparent = false;
};

// right and bottom lie one past the last pixel, so a width is simply right - left.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return left >= right || top >= bottom; }
};

// The bounding rectangle of the pixels that differ between two frames of one size.
Rect ChangedRect(const RgbFrame& before, const RgbFrame& after)
{
    // Starts inside out, so the first differing pixel sets all four sides and a rectangle without
    // any stays Empty. A single change at x 5, y 7 gives 5, 7, 6, 8.
    Rect rect{after.Width(), after.Height(), 0, 0};
    for (int y = 0; y < after.Height(); ++y) {
        const uint32_t* a = before.Row(y);
        const uint32_t* b = after.Row(y);
        for (int x = 0; x < after.Width(); ++x)
            if (((a[x] ^ b[x]) & kRgbMask) != 0) {
                rect.left = std::min(rect.left, x);
                rect.right = std::max(rect.right, x + 1);
                rect.top = std::min(rect.top, y);
                rect.bottom = std::max(rect.bottom, y + 1);
            }
    }
    return rect;
}

// Adds the frame's shown pixels to the counts, a run of one colour at a time: pictures
// hold long runs, and a lookup per pixel would cost most of the export.
void CountColours(const KeptFrame& frame, GifColourCounts& counts)
{
    const size_t size = frame.pixels.size();
    for (size_t i = 0; i < size;) {
        if (frame.transparent[i]) {
            ++i;
            continue;
        }
        const uint32_t colour = frame.pixels[i];
        size_t end = i + 1;
        // A see-through pixel ends the run even when its colour matches, because it is not drawn
        // and must not weigh on the palette.
        while (end < size && frame.pixels[end] == colour && !frame.transparent[end])
            ++end;
        counts[colour] += end - i;
        i = end;
    }
}

// A null previous leaves every pixel opaque, as the first frame has nothing beneath it to show
// through.
KeptFrame Keep(const RgbFrame& frame, const RgbFrame* previous, const Rect& rect, int64_t timeMs)
{
    KeptFrame kept;
    kept.left = rect.left;
    kept.top = rect.top;
    kept.width = rect.right - rect.left;
    kept.height = rect.bottom - rect.top;
    kept.timeMs = timeMs;
    kept.pixels.resize(static_cast<size_t>(kept.width) * static_cast<size_t>(kept.height));
    kept.transparent.assign(kept.pixels.size(), 0);
    size_t i = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x, ++i) {
            const uint32_t pixel = frame.Pixel(x, y) & kRgbMask;
            kept.pixels[i] = pixel;
            if (previous && (previous->Pixel(x, y) & kRgbMask) == pixel) {
                kept.transparent[i] = 1;
                kept.anyTransparent = true;
            }
        }
    return kept;
}

} // namespace

bool FrameExportJob::SetFiles(const std::vector<wxString>& sources, const std::vector<wxString>& outputs)
{
    m_sources = sources;
    m_outputs = outputs;
    return m_sources.size() == m_outputs.size();
}

bool FrameExportJob::Run()
{
    m_failure.clear();
    // A job without files counts as failed.
    bool written = !m_sources.empty();
    for (m_fileIndex = 0; written && m_fileIndex < m_sources.size() && m_fileIndex < m_outputs.size(); ++m_fileIndex) {
        const wxString& output = m_outputs[m_fileIndex];
        // ExportFile writes to the path it is handed here, not to output itself.
        written = Succeeded(WriteBeside(output, [&](const wxString& temporary) {
            return ExportFile(m_sources[m_fileIndex], temporary);
        }));
    }
    if (progress)
        progress(100);
    return written;
}

HResult FrameExportJob::ExportFile(const wxString& source, const wxString& output)
{
    AviReader reader;
    if (Failed(reader.Open(source))) {
        m_failure = reader.ErrorText();
        return E_FAIL;
    }
    if (detail)
        detail(LoadResourceString(IDS_GIF_READING));
    const int fileCount = static_cast<int>(m_sources.size());
    // At least 1, as it divides the progress below.
    const int64_t frameCount = std::max<int64_t>(1, reader.FrameCount());
    auto lastReport = std::chrono::steady_clock::now();

    std::vector<KeptFrame> kept;
    RgbFrame previous, frame;
    GifColourCounts counts;
    for (;;) {
        // A stop leaves m_failure empty, which sets it apart from an error.
        if (stopped && stopped())
            return E_ABORT;
        // Taken before the read, so that it is the number of the frame about to be read.
        const int64_t index = reader.FramesRead();
        const HResult read = reader.ReadVideoFrame(frame);
        // S_FALSE is a success code that Failed would let through, so the end of the video needs
        // its own test.
        if (read == S_FALSE)
            break;
        if (Failed(read)) {
            m_failure = reader.ErrorText();
            return E_FAIL;
        }
        const auto now = std::chrono::steady_clock::now();
        if (progress && now - lastReport >= kExportProgressInterval) {
            lastReport = now;
            // Each file gets an equal share of the run. In the second of two files, frame 50 of
            // 200 gives 25 / 2 = 12, plus 50 for the first file: 62.
            progress(static_cast<int>(index * 100 / frameCount) / fileCount +
                     static_cast<int>(m_fileIndex) * 100 / fileCount);
        }
        const int64_t timeMs = reader.FrameTimeMs(index);
        if (kept.empty()) {
            kept.push_back(Keep(frame, nullptr, Rect{0, 0, frame.Width(), frame.Height()}, timeMs));
        } else {
            const Rect rect = ChangedRect(previous, frame);
            if (rect.Empty())
                continue; // the kept frame simply lasts longer
            kept.push_back(Keep(frame, &previous, rect, timeMs));
        }
        CountColours(kept.back(), counts);
        // The old picture's buffer becomes the one the next read fills. An unchanged frame skips
        // the swap without harm, since previous already shows the same colours.
        std::swap(previous, frame);
    }
    if (kept.empty()) {
        m_failure = wxString::Format("%s has no pictures that can be read.", source);
        return E_FAIL;
    }
    // A video that breaks off early fails instead of giving a shortened GIF. Without a known frame
    // count there is nothing to compare.
    if (reader.FrameCount() > 0 && reader.FramesRead() < reader.FrameCount()) {
        m_failure = wxString::Format("Only %lld of the %lld frames of %s could be read.",
                                     static_cast<long long>(reader.FramesRead()),
                                     static_cast<long long>(reader.FrameCount()), source);
        return E_FAIL;
    }
    if (detail)
        detail(LoadResourceString(IDS_GIF_COLOURS));

    // Colour depth from the colours other than black, as many as a full palette holds.
    int used = 0;
    for (const auto& [rgb, count] : counts)
        used += rgb != 0 ? 1 : 0;
    GifAnimation animation;
    // The one is added whether or not black occurs: black, red and blue give 2 + 1 = 3, while 300
    // other colours are capped to 256 + 1 = 257.
    animation.depth = GifDepthForCount(std::min(used, kStatisticsEntries) + 1);
    animation.palette = BuildGifPalette(animation.depth, counts);
    // The last palette entry marks see-through pixels in every frame; with 256 entries that is
    // index 255, which still fits a byte.
    const uint8_t keyIndex = static_cast<uint8_t>(animation.palette.size() - 1);
    GifColourMapper mapper(animation.palette);

    // Delays in centiseconds from the rounded frame times, so that they add up to the
    // duration without drift.
    const int64_t endMs = reader.FrameTimeMs(reader.FramesRead());
    for (size_t k = 0; k < kept.size(); ++k) {
        const KeptFrame& source = kept[k];
        GifFrame gif;
        gif.left = source.left;
        gif.top = source.top;
        gif.width = source.width;
        gif.height = source.height;
        gif.transparent = source.anyTransparent;
        const int64_t nextMs = k + 1 < kept.size() ? kept[k + 1].timeMs : endMs;
        // Both ends are rounded before subtracting, so errors cannot pile up. Frames at 0, 33 and
        // 67 ms with the end at 100 round to 0, 3, 7 and 10, giving delays of 3, 4 and 3.
        gif.delayCentiseconds = static_cast<int>((nextMs + 5) / 10 - (source.timeMs + 5) / 10);
        gif.indices.resize(source.pixels.size());
        for (size_t i = 0; i < source.pixels.size(); ++i)
            gif.indices[i] = source.transparent[i] ? keyIndex : mapper.Map(source.pixels[i]);
        // The first kept frame covers the whole picture, so the canvas gets the full size even if
        // later rectangles are small.
        animation.width = std::max(animation.width, gif.left + gif.width);
        animation.height = std::max(animation.height, gif.top + gif.height);
        animation.frames.push_back(std::move(gif));
    }
    // The last check for a stop before the file is written.
    if (stopped && stopped())
        return E_ABORT;
    if (detail)
        detail(LoadResourceString(IDS_GIF_WRITING));
    wxString reason;
    if (Failed(SaveGif(animation, output, &reason))) {
        m_failure = wxString::Format("%s could not be written: %s.", output, reason);
        return E_FAIL;
    }
    return S_OK;
}

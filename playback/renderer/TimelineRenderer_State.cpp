// The renderer's sections of project files and production descriptions: the caption
// settings and captions, the second video's clip records, and the element names of
// the overlay object kinds.
#include <algorithm>

#include "document/markup/MarkupDocument.h"
#include "document/markup/MarkupFiles.h"
#include "model/TimeValues.h"
#include "model/timeline/TimelineModel.h"
#include "playback/compose/OverlayKindNames.h"
#include "playback/renderer/RendererStateNames.h"
#include "playback/renderer/TimelineRenderer.h"
#include "platform/media/edit/SoundProcessingText.h"

namespace names = RendererStateNames;

namespace {

// The production form joins up to this many further lines of a caption.
constexpr size_t kProductionCaptionLines = 3;
// Goes between joined lines only, so lines A and B give "A\nB" with no break after the last.
const wxString kProductionLineSeparator = wxT("\n");

// Writes a time as plain decimal text that ParseTime reads back unchanged. The cast matches %lld,
// since int64_t need not be long long on every platform.
wxString TimeText(int64_t time)
{
    return wxString::Format(wxT("%lld"), static_cast<long long>(time));
}

// On failure *out is left as it was. ReadMediaRecord relies on this: a fade length that does not
// parse keeps the value the record already had.
bool ParseTime(const wxString& text, int64_t* out)
{
    long long value = 0;
    // The text goes into a local first, because the conversion may write to its target even when
    // it fails. Empty text and trailing characters count as failure.
    if (!text.ToLongLong(&value))
        return false;
    *out = value;
    return true;
}

// True only when the element is found and its text is a whole number. The search starts at the
// cursor, so callers reset it to 0 to look from the beginning.
bool ReadTimeText(const MarkupDocument& element, const wxString& name, int64_t* out, int& cursor)
{
    wxString text;
    return element.ReadText(name, text, cursor) && ParseTime(text, out);
}

// A stored COLORREF (0x00BBGGRR) and an opaque ARGB colour, both ways.
uint32_t ColorRefFromArgb(uint32_t argb)
{
    // Swaps the red and blue bytes and drops alpha: 0xFF102030 becomes 0x00302010.
    return ((argb & 0xFF) << 16) | (argb & 0xFF00) | ((argb >> 16) & 0xFF);
}
uint32_t ArgbFromColorRef(uint32_t colorRef)
{
    // The same swap undoes itself, so 0x00302010 gives 0xFF102030. Alpha is not stored, so a
    // colour always comes back opaque.
    return 0xFF000000u | ColorRefFromArgb(colorRef);
}

} // namespace

// Picks the captions of a range and gives each its time counted from the range's start. The
// results point into the captions list, so the caller must hold captionLock until it has finished
// with them.
std::vector<TimelineRenderer::ChosenCaption> TimelineRenderer::ChooseCaptions(int64_t rangeStart,
                                                                             int64_t rangeEnd) const
{
    std::vector<ChosenCaption> chosen;
    // A -1 at either end means no range: every caption is chosen and keeps its own time.
    const bool everything = rangeStart == -1 || rangeEnd == -1;
    for (size_t i = 0; i < captions.size(); ++i) {
        const int64_t time = captions[i].time;
        if (everything)
            chosen.push_back({&captions[i], time});
        else if (time > rangeStart) {
            // The end is exclusive. For a range of 100 to 200, a caption at 150 is chosen with
            // time 50 and one at 200 is left out. The branch below looks only at the next caption,
            // which relies on the list being in time order: with captions at 50 and 120, the first
            // opens the range at 0 and the second follows at 20.
            if (time < rangeEnd)
                chosen.push_back({&captions[i], time - rangeStart});
        } else if (i + 1 < captions.size() && captions[i + 1].time > rangeStart) {
            // Still showing when the range starts: it opens the range.
            chosen.push_back({&captions[i], 0});
        }
    }
    return chosen;
}

HResult TimelineRenderer::SaveState(MarkupDocument& document, int64_t rangeStart, int64_t rangeEnd)
{
    return SaveState(document, true, rangeStart, rangeEnd);
}

// Writes one of two forms. The full form is a state element with settings and captions, which
// LoadState reads back; the other is a bare run of production captions with times in seconds.
HResult TimelineRenderer::SaveState(MarkupDocument& document, bool full, int64_t rangeStart, int64_t rangeEnd)
{
    // Held to the end of the function because the chosen captions are pointers into the list.
    std::lock_guard lock(captionLock);
    const std::vector<ChosenCaption> chosen = ChooseCaptions(rangeStart, rangeEnd);
    if (!full) {
        for (const ChosenCaption& caption : chosen) {
            // MapRange changes both ends in place. A caption is a single moment, so both start out
            // equal and only the first is written. Without a model the time stays unmapped.
            int64_t first = caption.time, second = caption.time;
            if (m_model)
                m_model->MapRange(&first, &second);
            wxString text;
            // A caption with five lines is written with its first three; one with fewer gives them
            // all.
            const size_t count = std::min(caption.record->lines.size(), kProductionCaptionLines);
            for (size_t i = 0; i < count; ++i) {
                // A copy, so that preparing the text for markup leaves the caption in memory as it
                // is.
                wxString line = caption.record->lines[i];
                PrepareMarkupText(line);
                text += (i ? kProductionLineSeparator : wxString()) + line;
            }
            document.BeginElement(names::ProductionCaption);
            // Units are turned into seconds with three decimals: a time of 2.5 times
            // UnitsPerSecond is written as 2.500.
            document.WriteText(names::CaptionTime,
                              wxString::Format(wxT("%.3f"), static_cast<double>(first) / UnitsPerSecond));
            document.WriteText(names::CaptionText, text);
            document.EndElement(names::ProductionCaption);
        }
        return S_OK;
    }
    document.BeginElement(names::State);
    document.WriteValue(names::CaptionFontSize, MarkupValueType::Int32, captionFontSize);
    document.WriteValue(names::ReserveCaptionArea, MarkupValueType::Int32, reserveCaptionArea);
    // Without output settings these two values are left out of the file, and LoadState skips them
    // under the same condition.
    if (outputSettings) {
        document.WriteValue(names::CaptionsInside, MarkupValueType::Int32, outputSettings->captionInsidePicture);
        document.WriteValue(names::CaptionsEnabled, MarkupValueType::Int32, outputSettings->captionsEnabled);
    }
    // Taken from the renderer's own copy, so it is saved even when there is no audio group.
    document.WriteText(names::SoundProcessing, SoundProcessingToText(m_soundProcessing));
    for (const ChosenCaption& caption : chosen) {
        document.BeginElement(names::Caption);
        // The chosen time, not the record's own: when only a range is saved, its captions count
        // from the range's start.
        document.WriteValue(names::CaptionTime, MarkupValueType::Int64, caption.time);
        document.WriteText(names::CaptionText, caption.record->text);
        for (const wxString& line : caption.record->lines)
            document.WriteText(names::CaptionLine, line);
        document.EndElement(names::Caption);
    }
    document.EndElement(names::State);
    return S_OK;
}

// Replaces the captions and sound processing with those in the element. The new captions are built
// in a local list and moved in at the end, so the lock is not held while parsing.
HResult TimelineRenderer::LoadState(MarkupDocument& element)
{
    {
        // The inner scope releases the lock before parsing starts. Until the final move, other
        // users of the list find it empty.
        std::lock_guard lock(captionLock);
        captions.clear();
    }
    MarkupDocument inner;
    int found = 0;
    // Accepts either a parent that holds the state element or the state element itself. The
    // reference may refer to inner, which therefore has to live as long as it does.
    const MarkupDocument& state = element.FindChild(names::State, inner, found) ? inner : element;
    int cursor = 0;
    state.ReadValue(names::CaptionFontSize, captionFontSize, cursor, MarkupValueType::Int32);
    // Back to 0 before each different name, so the values may stand in any order in the file.
    cursor = 0;
    state.ReadValue(names::ReserveCaptionArea, reserveCaptionArea, cursor, MarkupValueType::Int32);
    if (outputSettings) {
        cursor = 0;
        state.ReadValue(names::CaptionsInside, outputSettings->captionInsidePicture, cursor, MarkupValueType::Int32);
        cursor = 0;
        state.ReadValue(names::CaptionsEnabled, outputSettings->captionsEnabled, cursor, MarkupValueType::Int32);
    }
    wxString sound;
    cursor = 0;
    state.ReadText(names::SoundProcessing, sound, cursor);
    m_soundProcessing = SoundProcessingFromText(sound);
    // Applied at once when the group exists. MirrorModel hands over m_soundProcessing again on
    // each rebuild, so a group made later gets it too.
    if (EditGroup* audio = AudioGroup())
        audio->SetProcessing(m_soundProcessing);
    std::vector<CaptionRecord> loaded;
    MarkupDocument child;
    cursor = 0;
    // Here the cursor is kept between calls; that is what moves the search on to the next caption.
    while (state.FindChild(names::Caption, child, cursor)) {
        CaptionRecord record(m_model);
        int at = 0;
        child.ReadValue64(names::CaptionTime, record.time, at);
        at = 0;
        child.ReadText(names::CaptionText, record.text, at);
        // Line breaks are kept in one form in memory.
        record.text.Replace(wxT("\r\n"), wxT("\n"));
        // Has to follow the replacement of the pairs: done first, it would turn each \r\n into two
        // line breaks.
        record.text.Replace(wxT("\r"), wxT("\n"));
        wxString line;
        at = 0;
        while (child.ReadText(names::CaptionLine, line, at))
            record.lines.push_back(line);
        loaded.push_back(std::move(record));
    }
    std::lock_guard lock(captionLock);
    captions = std::move(loaded);
    return S_OK;
}

HResult TimelineRenderer::SaveMediaRecords(MarkupDocument& document)
{
    document.BeginElement(names::ClipRecords);
    for (size_t i = 0; i < mediaRecords.size(); ++i) {
        const ItemVisualProperties& record = *mediaRecords[i];
        // Null for a record of another kind. Such a record is still written, with both range lists
        // empty.
        const auto* params = dynamic_cast<const MediaParamsRecord*>(&record);
        document.BeginElement(names::ClipRecord);
        // ReadMediaRecord requires this number but does not use its value; the order of the
        // elements decides the order after loading.
        document.WriteValue(names::Index, MarkupValueType::Int32, static_cast<int64_t>(i));
        document.WriteValue(names::ItemId, MarkupValueType::Int32, record.itemId);
        document.WriteValue(names::PlacementBottom, MarkupValueType::Int32, record.rect.Bottom());
        document.WriteValue(names::PlacementTop, MarkupValueType::Int32, record.rect.y);
        document.WriteValue(names::PlacementLeft, MarkupValueType::Int32, record.rect.x);
        document.WriteValue(names::PlacementRight, MarkupValueType::Int32, record.rect.Right());
        // These times are text, while the ranges below use the same names with Int64 values. The
        // loader makes the same distinction, so both sides have to change together.
        document.WriteText(names::TimeEnd, TimeText(record.secondTime));
        document.WriteText(names::TimeStart, TimeText(record.firstTime));
        document.WriteReal(names::Scale, record.factor);
        document.WriteValue(names::SourceWidth, MarkupValueType::Word, static_cast<uint32_t>(record.sourceWidth));
        document.WriteValue(names::SourceHeight, MarkupValueType::Word, static_cast<uint32_t>(record.sourceHeight));
        document.WriteText(names::FadeIn, TimeText(record.firstLength));
        document.WriteText(names::FadeOut, TimeText(record.secondLength));
        document.WriteValue(names::Option, MarkupValueType::Int32, record.option);
        document.WriteValue(names::Word1, MarkupValueType::Int32, record.words[0]);
        document.WriteValue(names::Word3, MarkupValueType::Int32, record.words[2]);
        document.WriteValue(names::Colour, MarkupValueType::Word, ColorRefFromArgb(record.colour));
        document.WriteValue(names::Mode, MarkupValueType::Int32, record.mode);
        document.WriteValue(names::Word2, MarkupValueType::Int32, record.words[1]);
        // The first pass writes the ordinary ranges, the second the swap ranges. The list number
        // and the element names must switch together.
        for (const bool swap : {false, true}) {
            const int list = swap ? MediaParamsRecord::kSwapList : 0;
            document.BeginElement(swap ? names::SwapRanges : names::Ranges);
            for (int r = 0; params && r < params->RangeCount(list); ++r) {
                int64_t start = 0, end = 0;
                if (Failed(params->GetRange(r, &start, &end, list)))
                    continue;
                document.BeginElement(swap ? names::SwapRange : names::Range);
                document.WriteValue(names::TimeStart, MarkupValueType::Int64, start);
                document.WriteValue(names::TimeEnd, MarkupValueType::Int64, end);
                document.EndElement(swap ? names::SwapRange : names::Range);
            }
            document.EndElement(swap ? names::SwapRanges : names::Ranges);
        }
        document.EndElement(names::ClipRecord);
    }
    document.EndElement(names::ClipRecords);
    return S_OK;
}

HResult TimelineRenderer::LoadMediaRecords(MarkupDocument& element)
{
    return LoadMediaRecords(element, nullptr);
}

// Returns null when a required value is missing or unreadable, and the caller then drops that
// record alone. Ranges are not read here; LoadMediaRecords adds them.
std::unique_ptr<MediaParamsRecord> TimelineRenderer::ReadMediaRecord(const MarkupDocument& element) const
{
    int cursor = 0;
    int32_t index = 0, itemId = 0;
    if (!element.ReadValue(names::Index, index, cursor, MarkupValueType::Int32))
        return nullptr;
    cursor = 0;
    if (!element.ReadValue(names::ItemId, itemId, cursor, MarkupValueType::Int32))
        return nullptr;
    auto record = std::make_unique<MediaParamsRecord>(itemId, m_model);
    // Required values, each read from the start so that their order does not matter.
    int32_t bottom = 0, top = 0, left = 0, right = 0;
    // Also used further down for optional values, where its result is ignored and a missing value
    // does not reject the record.
    const auto required = [&](const wxString& name, int32_t& value) {
        int at = 0;
        return element.ReadValue(name, value, at, MarkupValueType::Int32);
    };
    if (!required(names::PlacementBottom, bottom) || !required(names::PlacementTop, top)
        || !required(names::PlacementLeft, left) || !required(names::PlacementRight, right))
        return nullptr;
    record->rect = EdgeRect{left, top, right, bottom}.ToPixelRect();
    int at = 0;
    int64_t start = 0, end = 0;
    const bool haveStart = ReadTimeText(element, names::TimeStart, &start, at);
    at = 0;
    const bool haveEnd = ReadTimeText(element, names::TimeEnd, &end, at);
    if (!haveStart || !haveEnd)
        return nullptr;
    record->firstTime = start;
    record->secondTime = end;
    at = 0;
    // The result is not checked, so a record without a scale is still accepted.
    element.ReadValueEx(names::Scale, record->factor, at);
    uint32_t width = 0, height = 0;
    at = 0;
    if (!element.ReadValue(names::SourceWidth, width, at, MarkupValueType::Word))
        return nullptr;
    at = 0;
    if (!element.ReadValue(names::SourceHeight, height, at, MarkupValueType::Word))
        return nullptr;
    record->sourceWidth = static_cast<int>(width);
    record->sourceHeight = static_cast<int>(height);
    // Optional values keep their defaults when absent.
    wxString text;
    at = 0;
    if (element.ReadText(names::FadeIn, text, at) && !text.IsEmpty())
        ParseTime(text, &record->firstLength);
    at = 0;
    if (element.ReadText(names::FadeOut, text, at) && !text.IsEmpty())
        ParseTime(text, &record->secondLength);
    required(names::Option, record->option);
    required(names::Word1, record->words[0]);
    required(names::Word3, record->words[2]);
    uint32_t colorRef = 0;
    at = 0;
    // Set only when a colour was read; otherwise the 0 in colorRef would turn into opaque black.
    if (element.ReadValue(names::Colour, colorRef, at, MarkupValueType::Word))
        record->colour = ArgbFromColorRef(colorRef);
    required(names::Mode, record->mode);
    required(names::Word2, record->words[1]);
    return record;
}

// Replaces all media records. Unreadable records, those whose item id is in skip, and those whose
// item the model does not have are passed over, and the result is still S_OK.
HResult TimelineRenderer::LoadMediaRecords(MarkupDocument& element, const std::vector<int>* skip)
{
    while (!mediaRecords.empty())
        mediaRecords.pop_back();
    MarkupDocument inner;
    int found = 0;
    const MarkupDocument& list = element.FindChild(names::ClipRecords, inner, found) ? inner : element;
    MarkupDocument child;
    int cursor = 0;
    while (list.FindChild(names::ClipRecord, child, cursor)) {
        std::unique_ptr<MediaParamsRecord> record = ReadMediaRecord(child);
        if (!record)
            continue;
        if (skip && std::find(skip->begin(), skip->end(), record->itemId) != skip->end())
            continue;
        TimelineItem* item = nullptr;
        // Only the existence of the item matters; the pointer is not used. Without a model this
        // check is left out and the record is kept.
        if (m_model && !m_model->FindItem(record->itemId, &item))
            continue;
        for (const bool swap : {false, true}) {
            MarkupDocument ranges, range;
            int at = 0;
            if (!child.FindChild(swap ? names::SwapRanges : names::Ranges, ranges, at))
                continue;
            int rangeCursor = 0;
            while (ranges.FindChild(swap ? names::SwapRange : names::Range, range, rangeCursor)) {
                int64_t start = 0, end = 0;
                int r = 0;
                // A range missing either end is skipped alone. rangeCursor has already moved past
                // it, so the loop goes on with the next one.
                if (!range.ReadValue64(names::TimeStart, start, r))
                    continue;
                r = 0;
                if (!range.ReadValue64(names::TimeEnd, end, r))
                    continue;
                if (swap)
                    record->AddRangeToList1(start, end);
                else
                    record->AddRangeToList0(start, end);
            }
        }
        mediaRecords.push_back(std::move(record));
    }
    return S_OK;
}

// The name is filled in either way. False tells the caller that it is the object's type name,
// because OverlayKindNames has none for it.
bool TimelineRenderer::GetObjectElementName(const OverlayObject& object, wxString* name) const
{
    if (OverlayKindNames::NameOf(object, name))
        return true;
    *name = object.GetTypeName();
    return false;
}

std::unique_ptr<OverlayObject> TimelineRenderer::CreateObjectByName(const wxString& name) const
{
    // Objects are made with the model as their host and no owner yet.
    return OverlayKindNames::Create(name, m_model, 0);
}

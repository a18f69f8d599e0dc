/*
 * Stores the model's region items and rebuilds them with a check of their values. WriteRegionItem
 * and ReadRegionItem list the same values in the same order, and the reader passes one running
 * position through all of them, so a new value has to go at the same place in both. Load gathers
 * the items in a collection of its own and hands it to the model only after the last one has
 * passed, so a damaged section does not leave the model half filled.
 */
#include "document/sections/RegionItemSection.h"

#include "document/DocumentIds.h"
#include "document/sections/ListSection.h"
#include "document/markup/MarkupDocument.h"
#include "document/project/ProjectFormat.h"
#include "model/overlays/RegionItemCollection.h"
#include "model/timeline/TimelineModel.h"
#include "resources/StringTable.h"

#include <cmath>

using namespace ProjectFormat;

namespace {

// Colours have 24 bits here: 0xFFFFFF is accepted and 0x1000000 is refused.
constexpr uint32_t LargestColour = 0xFFFFFF;
// Bounds the frame's width and height and, as a float, the item's position and size.
constexpr int LargestFrameSide = 16384;
constexpr int LargestTextOption = 2;

void WriteRegionItem(MarkupDocument& out, const RegionItem& item)
{
    out.WriteValue(RegionIdValue, MarkupValueType::Int32, item.id);
    out.WriteText(RegionNameValue, item.name);
    out.WriteText(RegionPictureValue, item.picturePath);
    out.WriteValue(RegionBackColourValue, MarkupValueType::Word, item.backColour);
    out.WriteValue(RegionTextColourValue, MarkupValueType::Word, item.textColour);
    out.WriteValue(RegionExtraValue, MarkupValueType::Int32, item.extraValue);
    out.WriteValue(RegionTextFlagValue, MarkupValueType::Int32, item.textFlag);
    out.WriteValue(RegionTextOptionValue, MarkupValueType::Int32, item.textOption);
    out.WriteUtf8Text(RegionRichTextValue, item.richText);
    out.WriteReal(RegionLeftValue, item.left);
    out.WriteReal(RegionTopValue, item.top);
    out.WriteReal(RegionWidthValue, item.width);
    out.WriteReal(RegionHeightValue, item.height);
    out.WriteValue(RegionSpareAValue, MarkupValueType::Word, item.spareA);
    out.WriteValue(RegionSpareBValue, MarkupValueType::Word, item.spareB);
    out.WriteValue(RegionFrameWidthValue, MarkupValueType::Int32, item.frameWidth);
    out.WriteValue(RegionFrameHeightValue, MarkupValueType::Int32, item.frameHeight);
    ListSection::WriteElements(out, RegionEntryElement, item.entries, [](MarkupDocument& out, const RegionItemEntry& entry) {
        out.WriteText(RegionEntryTextValue, entry.text);
        // The numbers share one value name, so only their order tells them apart. Reordering the
        // array would change what stored files mean.
        for (const int32_t value : entry.values)
            out.WriteValue(RegionEntryNumberValue, MarkupValueType::Int32, value);
    });
}

// Reads one item; the name of the first missing or damaged value, or empty.
wxString ReadRegionItem(const MarkupDocument& element, int& at, RegionItem& item)
{
    // Reads into a local first, so the field changes only when the value is present and in range.
    // With bounds 0 and 2, a stored 3 returns false and leaves the field as it was.
    const auto readInt = [&](const wxString& name, int& field, int lowest, int highest) {
        int32_t value = 0;
        if (!element.ReadValue(name, value, at, MarkupValueType::Int32) || value < lowest || value > highest)
            return false;
        field = value;
        return true;
    };
    const auto readColour = [&](const wxString& name, uint32_t& field) {
        return element.ReadValue(name, field, at, MarkupValueType::Word) && field <= LargestColour;
    };
    // NaN and infinity are refused along with negative numbers, so later arithmetic on the item
    // starts from finite values.
    const auto readCoordinate = [&](const wxString& name, float& field) {
        return element.ReadValueEx(name, field, at) && std::isfinite(field) && field >= 0.0f &&
               field <= static_cast<float>(LargestFrameSide);
    };
    if (!readInt(RegionIdValue, item.id, 0, MaxStoredItemId))
        return RegionIdValue;
    // The results of these two reads are not checked: an item may lack a name or a picture and is
    // still accepted.
    element.ReadText(RegionNameValue, item.name, at);
    element.ReadText(RegionPictureValue, item.picturePath, at);
    if (!readColour(RegionBackColourValue, item.backColour))
        return RegionBackColourValue;
    if (!readColour(RegionTextColourValue, item.textColour))
        return RegionTextColourValue;
    // These two are optional and have no range, so any stored number is taken over. The same holds
    // for the two spare values further down.
    element.ReadValue(RegionExtraValue, item.extraValue, at, MarkupValueType::Int32);
    element.ReadValue(RegionTextFlagValue, item.textFlag, at, MarkupValueType::Int32);
    if (!readInt(RegionTextOptionValue, item.textOption, 0, LargestTextOption))
        return RegionTextOptionValue;
    // A string_view owns no characters, so the text is copied into the item, which lives on after
    // the element is gone.
    std::string_view rtf;
    if (element.ReadUtf8Text(RegionRichTextValue, rtf, at))
        item.richText.assign(rtf);
    // Pairs each value name with the field it fills, in stored order, so that one check serves all
    // four and the failing name can be returned. Each is checked by itself: a left of 16000 with a
    // width of 1000 passes.
    for (const auto& [name, field] : {std::pair{&RegionLeftValue, &item.left}, std::pair{&RegionTopValue, &item.top},
                                      std::pair{&RegionWidthValue, &item.width}, std::pair{&RegionHeightValue, &item.height}})
        if (!readCoordinate(*name, *field))
            return *name;
    element.ReadValue(RegionSpareAValue, item.spareA, at, MarkupValueType::Word);
    element.ReadValue(RegionSpareBValue, item.spareB, at, MarkupValueType::Word);
    if (!readInt(RegionFrameWidthValue, item.frameWidth, 0, LargestFrameSide))
        return RegionFrameWidthValue;
    if (!readInt(RegionFrameHeightValue, item.frameHeight, 0, LargestFrameSide))
        return RegionFrameHeightValue;
    // The lambda cannot return from the outer function, so a failure is noted here and returned
    // after the walk. The incomplete entry is still appended, which does no harm to the model
    // because Load drops an item with a non-empty result.
    wxString damagedEntry;
    ListSection::ReadElements(element, RegionEntryElement, [&](const MarkupDocument& entryElement, int& entryAt) {
        RegionItemEntry entry;
        entryElement.ReadText(RegionEntryTextValue, entry.text, entryAt);
        // The array's fixed length decides how many numbers an entry must hold; one too few marks
        // the item as damaged.
        for (int32_t& value : entry.values)
            if (!entryElement.ReadValue(RegionEntryNumberValue, value, entryAt, MarkupValueType::Int32))
                damagedEntry = RegionEntryNumberValue;
        item.entries.push_back(entry);
    });
    return damagedEntry;
}

} // namespace

namespace RegionItemSection {

void Save(const TimelineModel& model, MarkupDocument& out)
{
    out.BeginElement(RegionItemListElement);
    for (const auto& [id, item] : model.GetRegionItems().Items()) {
        out.BeginElement(RegionItemElement);
        WriteRegionItem(out, *item);
        out.EndElement(RegionItemElement);
    }
    out.EndElement(RegionItemListElement);
}

bool Load(TimelineModel& model, const MarkupDocument& section, wxString* error)
{
    RegionItemCollection loaded(&model);
    int position = 0;
    wxString damaged;
    ListSection::ReadElements(section, RegionItemElement, [&](const MarkupDocument& element, int& at) {
        // The walk goes on after a failure, so the remaining elements are skipped here. This keeps
        // position and damaged at the first bad item.
        if (!damaged.empty())
            return;
        // Counted from 1 for the message: a fault in the third element is reported as item 3.
        ++position;
        auto item = loaded.CreateItem();
        damaged = ReadRegionItem(element, at, *item);
        // The item is moved into the collection only when it was read whole; AddItem's refusal is
        // then reported under the id's name.
        if (damaged.empty() && !loaded.AddItem(std::move(item)))
            damaged = RegionIdValue; // used twice
    });
    if (!damaged.empty()) {
        if (error)
            *error = FormatResourceString(IDS_PROJECT_BAD_REGION_ITEM, position, damaged);
        return false;
    }
    // Reached only when no item failed, so the model's own items are still in place after a false
    // result.
    model.GetRegionItems().TakeItemsFrom(loaded);
    return true;
}

} // namespace RegionItemSection

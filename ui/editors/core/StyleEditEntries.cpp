/*
 * Works on copies of the user's styles, so that the stored records change only when
 * ApplyStyleEntries takes the list back. UserStyleEntries makes the copies; a new style goes
 * through NewStyleTarget, which picks free paths, and then NewStyleEntry. The checks only report a
 * string or a corrected value and leave applying it to the caller. A deletion just sets removeFlag
 * here: the record and its files go later, in OverlayStyleRecords::PurgeRemoved.
 */
#include "ui/editors/core/StyleEditEntries.h"

#include <algorithm>

#include "document/output/FileNameText.h"
#include "document/assets/StyleFiles.h"
#include "model/overlays/OverlayObject.h"
#include "platform/files/PathHelpers.h"
#include "ui/editors/core/EditorIds.h"
#include "ui/editors/core/OverlayStyleRecords.h"

namespace {

// Texts a style's name may not hold: it is shown on one line of the lists.
const wxString kForbiddenNameTexts[] = {wxT("\n"), wxT("\t")};

// The entries are asked as well as the disk: a new entry's files are written only by
// ApplyStyleEntries, so two new styles could otherwise get the same paths.
bool TargetTaken(const StyleTarget& target, const std::vector<StyleEditEntry>& entries)
{
    const bool listed = std::any_of(entries.begin(), entries.end(), [&target](const StyleEditEntry& entry) {
        return entry.definitionPath == target.definition || entry.imagePath == target.key ||
               entry.record.key == target.key;
    });
    return listed || FileExists(target.key) || FileExists(target.definition);
}

// The largest value field may hold plus one.
int FieldLimit(StyleField field, const StyleNumbers& numbers, int width, int height)
{
    // With width 100 and a right margin of 30 the left limit is 70, so left may be 0 to 69 and one
    // pixel remains between the margins.
    switch (field) {
    case StyleField::Left: return width - numbers[StyleField::Right];
    case StyleField::Right: return width - numbers[StyleField::Left];
    case StyleField::Top: return height - numbers[StyleField::Bottom];
    case StyleField::Bottom: return height - numbers[StyleField::Top];
    case StyleField::MarkerX: return width;
    case StyleField::MarkerY: return height;
    }
    return 0;
}

void UpdateObjectsOfStyle(const StyleEditEntry& entry, const std::vector<OverlayObject*>& objects)
{
    const OverlayObjectRecord& record = entry.record;
    for (OverlayObject* object : objects) {
        if (object->key != record.key)
            continue;
        object->styleName = record.displayName;
        object->slice = {record.sliceTop, record.sliceLeft, record.sliceRight, record.sliceBottom};
    }
}

} // namespace

std::vector<StyleEditEntry> UserStyleEntries(const std::vector<OverlayObjectRecord>& records)
{
    std::vector<StyleEditEntry> entries;
    for (const OverlayObjectRecord& record : records) {
        if (!OverlayStyleRecords::IsInUserFolder(record))
            continue;
        StyleEditEntry entry;
        entry.existing = true;
        entry.definitionPath = StyleDefinitionPath(record.key);
        entry.imagePath = record.key;
        entry.record = record;
        entries.push_back(std::move(entry));
    }
    return entries;
}

int CheckStylePicturePath(const wxString& path, wxString* rejected)
{
    const wxString typed = wxString(path).Trim(true).Trim(false);
    // A slash is needed after the first character: /pics/box.png passes, /box.png and /pics/ do
    // not.
    if (typed.empty() || typed.find('/', 1) == wxString::npos || typed.EndsWith(wxT("/")))
        return EditorString::kPicturePathBad;
    const wxString name = wxString(GetFileNameOfPath(typed)).Trim(true).Trim(false);
    if (name.empty())
        return EditorString::kPictureNameEmpty;
    // Control characters are refused in both parts, but only the name has to be a plain file name,
    // since a folder holds slashes. The folder comes first, so rejected gets it when both are bad.
    for (const wxString& part : {GetFolderOfPath(typed), name}) {
        const bool control = std::any_of(part.begin(), part.end(), [](wxUniChar c) { return c < 0x20 || c == 0x7F; });
        if (control || (part == name && !IsPlainFileName(name))) {
            if (rejected)
                *rejected = part;
            return EditorString::kPicturePathRefused;
        }
    }
    return 0;
}

int CheckStyleName(const wxString& name)
{
    // Tested before trimming, as Trim would remove a tab or line break at the ends: a name of one
    // tab is reported as forbidden, not as empty.
    for (const wxString& text : kForbiddenNameTexts)
        if (name.Contains(text))
            return EditorString::kStyleNameForbidden;
    return wxString(name).Trim(true).Trim(false).empty() ? EditorString::kStyleNameEmpty : 0;
}

StyleTarget NewStyleTarget(const wxString& folder, const wxString& path, const std::vector<StyleEditEntry>& entries)
{
    const wxString base = WithTrailingSeparator(folder);
    const wxString name = GetFileNameOfPath(path);
    StyleTarget target{base + name, StyleDefinitionPath(base + name)};
    const wxString title = StripFileExtension(name);
    const wxString extension = GetFileExtension(name);
    // When box.png is taken this tries box (1).png, then box (2).png, until both the picture path
    // and the definition path are free. The two are rebuilt together so that they keep the same
    // name.
    for (int number = 1; TargetTaken(target, entries); ++number) {
        wxString numbered = wxString::Format(wxT("%s (%d)"), title, number);
        if (!extension.empty())
            numbered += wxT(".") + extension;
        target = {base + numbered, StyleDefinitionPath(base + numbered)};
    }
    return target;
}

StyleEditEntry NewStyleEntry(const wxString& path, const StyleTarget& target, const wxString& name)
{
    StyleEditEntry entry;
    entry.modified = true;
    entry.definitionPath = target.definition;
    entry.imagePath = path;
    OverlayObjectRecord& record = entry.record;
    record.key = target.key;
    record.displayName = name;
    record.orientationAllowed.fill(1);
    record.usesColourA = record.usesColourB = 1;
    // The copied picture belongs to the style and goes when the style is deleted.
    record.resource.file = target.key;
    return entry;
}

StyleFieldCheck CheckStyleField(StyleField field, int value, const StyleNumbers& numbers, int width, int height)
{
    const int limit = FieldLimit(field, numbers, width, height);
    if (value >= 0 && value < limit)
        return {};
    // With limit 70, a value of 80 or of -5 is corrected to 69, the largest allowed. formatArg
    // starts as the limit; the too-large hints for left and top set it to -1.
    StyleFieldCheck check{false, limit - 1, 0, limit};
    const bool tooLarge = value >= limit;
    switch (field) {
    case StyleField::Left:
        check.stringId = tooLarge ? EditorString::kLeftMarginTooLarge : EditorString::kLeftMarginNegative;
        check.formatArg = tooLarge ? -1 : limit;
        break;
    case StyleField::Top:
        check.stringId = tooLarge ? EditorString::kTopMarginTooLarge : EditorString::kTopMarginNegative;
        check.formatArg = tooLarge ? -1 : limit;
        break;
    case StyleField::Right: check.stringId = EditorString::kRightMarginWrong; break;
    case StyleField::Bottom: check.stringId = EditorString::kBottomMarginWrong; break;
    case StyleField::MarkerX: check.stringId = EditorString::kMarkerXWrong; break;
    case StyleField::MarkerY: check.stringId = EditorString::kMarkerYWrong; break;
    }
    return check;
}

void ApplyStyleEntries(std::vector<StyleEditEntry>& entries, OverlayStyleRecords& styles,
                       const std::vector<OverlayObject*>& objects)
{
    std::vector<OverlayObjectRecord>& records = styles.Records();
    for (StyleEditEntry& entry : entries) {
        if (!entry.existing) {
            // A style added and deleted again in the manager was not written yet and is just
            // dropped. The record joins the list only after WriteStyle succeeds. existing stays
            // false, so a second call with the same entries would add the style again.
            if (!entry.record.removeFlag && WriteStyle(entry.definitionPath, entry.imagePath, entry.record))
                records.push_back(entry.record);
            continue;
        }
        // A deletion needs modified set as well, or it is passed over here.
        if (!entry.modified)
            continue;
        UpdateObjectsOfStyle(entry, objects);
        const auto stored = std::find_if(records.begin(), records.end(), [&entry](const OverlayObjectRecord& record) {
            // Records already flagged for removal are passed over, so a deleted one is not brought
            // back by an entry of the same key.
            return !record.removeFlag && record.key == entry.record.key;
        });
        if (stored != records.end())
            *stored = entry.record;
        // A deleted style is not written again; clearing modified makes a later call with these
        // entries skip it.
        if (entry.record.removeFlag)
            entry.modified = false;
        else
            WriteStyle(entry.definitionPath, entry.record.key, entry.record);
    }
}

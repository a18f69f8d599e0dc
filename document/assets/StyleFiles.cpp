/*
 * Reads and writes overlay object styles, each a picture with a definition document beside it. A
 * definition stores file names only, and the reader puts the definition's folder in front of them,
 * so a style folder can be moved as a whole. ReadStyleDefinition and WriteStyle must go through
 * the fields in the same order, because several values share one element name and are told apart
 * by position. WriteStyle moves picture and definition into place as a group, and
 * RemoveUnfinishedStyles clears up what an interrupted group left behind.
 */
#include "document/assets/StyleFiles.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <system_error>

#include "document/output/FileNameText.h"
#include "document/package/FileTransfer.h"
#include "document/markup/MarkupDocument.h"
#include "document/markup/MarkupFiles.h"
#include "document/assets/ObjectRecordFile.h"
#include "platform/files/AtomicFileWriter.h"
#include "platform/files/PathHelpers.h"
#include "platform/files/UniqueFd.h"
#include "platform/files/UserFolders.h"

namespace {

namespace field {
const wxString Marker = wxT("marker");
const wxString MarkerOn = wxT("markerOn");
const wxString Slice = wxT("slice"); // top, left, bottom, right
const wxString Orientation = wxT("orientation");
const wxString UsesColour = wxT("usesColour");
const wxString Extra = wxT("extra");
const wxString DefaultSize = wxT("defaultSize");
const wxString Shape = wxT("shape");
const wxString ShapeValue = wxT("value");
const wxString ResourceFile = wxT("resourceFile");
const wxString ResourceExtra = wxT("resourceExtra");
} // namespace field

// Limits of the values a definition may hold.
constexpr int kMaxPixels = 99999;
constexpr size_t kMaxShapes = 16;
constexpr size_t kMaxNameLength = 256;

int ReadInt(const MarkupDocument& element, const wxString& name, int fallback, int& cursor)
{
    // A read that stores nothing leaves fallback. The shared cursor moves on with each value
    // found, so two calls with one name give its first and second value.
    int value = fallback;
    element.ReadTypedInt(name, value, cursor, MarkupValueType::Int32);
    return value;
}

void ReadShapes(const MarkupDocument& element, OverlayObjectRecord& record)
{
    MarkupDocument shape;
    int at = 0;
    // Shapes past the sixteenth are dropped. at walks over the shapes, while cursor starts afresh
    // inside each one, and values a shape lacks are 0.
    while (record.shapes.size() < kMaxShapes && element.FindChild(field::Shape, shape, at)) {
        OverlayObjectRecord::ShapeEntry entry{};
        int cursor = 0;
        for (int& value : entry)
            value = ReadInt(shape, field::ShapeValue, 0, cursor);
        record.shapes.push_back(entry);
    }
}

// Puts every value back in its range.
void Bound(OverlayObjectRecord& record)
{
    // Values out of range are pulled in, not refused: -5 becomes 0 and 120000 becomes 99999.
    for (int* pixels : {&record.markerX, &record.markerY, &record.sliceTop, &record.sliceLeft, &record.sliceBottom,
                        &record.sliceRight})
        *pixels = std::clamp(*pixels, 0, kMaxPixels);
    // A missing size is read as -1, so 0 and below end up the same as no size given.
    for (int* size : {&record.defaultWidth, &record.defaultHeight})
        *size = *size < 1 ? -1 : std::min(*size, kMaxPixels);
    for (int* flag : {&record.markerOn, &record.usesColourA, &record.usesColourB})
        *flag = *flag != 0;
    for (int& allowed : record.orientationAllowed)
        allowed = allowed != 0;
    // At least one orientation must remain allowed; when all are 0 the first is switched on.
    if (std::none_of(record.orientationAllowed.begin(), record.orientationAllowed.end(), [](int on) { return on; }))
        record.orientationAllowed[0] = 1;
    record.displayName.Truncate(kMaxNameLength);
    record.removeFlag = 0;
}

} // namespace

wxString StyleDefinitionPath(const wxString& key)
{
    wxString folder, name;
    SplitFolderAndName(key, &folder, &name);
    // Only the extension changes, so arrow.png and arrow.svg in one folder lead to the same
    // definition.
    return folder + SetFileExtension(name, StyleDefinitionExtension);
}

wxString ShippedStyleFolder()
{
    return GetShippedDataFolder() + wxT("styles/");
}

wxString UserStyleFolder()
{
    return GetDataFolder() + wxT("styles/");
}

wxString LocateStylePicture(const wxString& key)
{
    // A key that names an existing file is used as it is. One from a styles folder that is not
    // there is looked up by its file name alone, in the user's folder before the shipped one; when
    // neither has it, the key comes back unchanged.
    if (key.empty() || FileExists(key) || !key.Contains(wxT("/styles/")))
        return key;
    const wxString name = GetFileNameOfPath(key);
    for (const wxString& folder : {UserStyleFolder(), ShippedStyleFolder()})
        if (FileExists(folder + name))
            return folder + name;
    return key;
}

bool ReadStyleDefinition(const wxString& definitionPath, OverlayObjectRecord* record)
{
    wxString text;
    if (!ReadFileText(definitionPath, text))
        return false;
    const MarkupDocument document = MarkupDocument::FromText(text);
    MarkupDocument element;
    int at = 0;
    if (!document.IsWellFormed() || !document.FindChild(objectrecordfile::Record, element, at))
        return false;
    // Values are gathered in a local record, so the caller's stays untouched when the definition
    // is refused.
    OverlayObjectRecord read;
    int cursor = 0;
    wxString pictureName;
    element.ReadText(objectrecordfile::Key, pictureName, cursor);
    // A key that is not a plain file name could lead out of the definition's folder, so the whole
    // definition is refused. The resource file below is optional and is merely left out.
    if (!IsPlainFileName(pictureName))
        return false;
    read.key = GetFolderOfPath(definitionPath) + pictureName;
    element.ReadText(objectrecordfile::Name, read.displayName, cursor);
    read.markerX = ReadInt(element, field::Marker, 0, cursor);
    read.markerY = ReadInt(element, field::Marker, 0, cursor);
    read.markerOn = ReadInt(element, field::MarkerOn, 0, cursor);
    for (int* margin : {&read.sliceTop, &read.sliceLeft, &read.sliceBottom, &read.sliceRight})
        *margin = ReadInt(element, field::Slice, 0, cursor);
    // A missing entry keeps the record's own default.
    for (int& allowed : read.orientationAllowed)
        allowed = ReadInt(element, field::Orientation, allowed, cursor);
    read.usesColourA = ReadInt(element, field::UsesColour, 0, cursor);
    read.usesColourB = ReadInt(element, field::UsesColour, 0, cursor);
    read.extraA = ReadInt(element, field::Extra, read.extraA, cursor);
    read.extraB = ReadInt(element, field::Extra, read.extraB, cursor);
    read.defaultWidth = ReadInt(element, field::DefaultSize, -1, cursor);
    read.defaultHeight = ReadInt(element, field::DefaultSize, -1, cursor);
    wxString resourceName;
    int resourceAt = 0;
    if (element.ReadText(field::ResourceFile, resourceName, resourceAt) && IsPlainFileName(resourceName))
        read.resource.file = GetFolderOfPath(definitionPath) + resourceName;
    element.ReadText(field::ResourceExtra, read.resource.extra, resourceAt);
    ReadShapes(element, read);
    Bound(read);
    if (record)
        *record = std::move(read);
    return true;
}

bool LoadStyleRecord(OverlayObjectRecord& record, const wxString& key)
{
    return !key.empty() && ReadStyleDefinition(StyleDefinitionPath(key), &record);
}

void LoadStyleRecords(std::vector<OverlayObjectRecord>& records, const wxString& folder, const wxString& userFolder)
{
    RemoveUnfinishedStyles(userFolder);
    for (const wxString& each : {folder, userFolder}) {
        std::vector<std::filesystem::path> definitions;
        std::error_code error;
        // With the error code overloads, a missing or unreadable folder ends the loop instead of
        // throwing.
        for (std::filesystem::directory_iterator entry(ToFsPath(each), error), end; !error && entry != end;
             entry.increment(error)) {
            if (entry->path().extension() == "." + StyleDefinitionExtension.utf8_string())
                definitions.push_back(entry->path());
        }
        std::sort(definitions.begin(), definitions.end());
        for (const std::filesystem::path& path : definitions) {
            OverlayObjectRecord record;
            // A key includes its folder, so styles of one file name in two folders are both
            // listed, while a second call for the same folders adds nothing twice. A definition
            // that cannot be read leaves the key empty and is skipped.
            const bool listed = ReadStyleDefinition(wxString::FromUTF8(path.string()), &record) &&
                                std::any_of(records.begin(), records.end(),
                                            [&](const OverlayObjectRecord& known) { return known.key == record.key; });
            if (!record.key.empty() && !listed)
                records.push_back(std::move(record));
        }
    }
}

bool WriteStyle(const wxString& definitionPath, const wxString& imagePath, const OverlayObjectRecord& record)
{
    // The definition stores only the picture's name, so both must lie in one folder for the reader
    // to find the picture again.
    if (GetFolderOfPath(definitionPath) != GetFolderOfPath(record.key) || !IsPlainFileName(GetFileNameOfPath(record.key)))
        return false;
    RemoveUnfinishedStyles(GetFolderOfPath(definitionPath));
    // With an empty imagePath, or one that is already the key, the picture stays as it is and only
    // the definition is written.
    const bool copied = !imagePath.empty() && ToFsPath(imagePath) != ToFsPath(record.key);
    if (copied && FileExists(record.key))
        return false; // a new style's picture never replaces another file
    MarkupDocument document;
    document.BeginElement(objectrecordfile::Record);
    document.WriteText(objectrecordfile::Key, GetFileNameOfPath(record.key));
    document.WriteText(objectrecordfile::Name, record.displayName);
    const auto write = [&document](const wxString& name, int value) {
        document.WriteValue(name, MarkupValueType::Int32, value);
    };
    // From here on the order must match ReadStyleDefinition: the two marker values are x then y,
    // the four slices top, left, bottom, right.
    write(field::Marker, record.markerX);
    write(field::Marker, record.markerY);
    write(field::MarkerOn, record.markerOn);
    for (const int margin : {record.sliceTop, record.sliceLeft, record.sliceBottom, record.sliceRight})
        write(field::Slice, margin);
    for (const int allowed : record.orientationAllowed)
        write(field::Orientation, allowed);
    write(field::UsesColour, record.usesColourA);
    write(field::UsesColour, record.usesColourB);
    write(field::Extra, record.extraA);
    write(field::Extra, record.extraB);
    write(field::DefaultSize, record.defaultWidth);
    write(field::DefaultSize, record.defaultHeight);
    // A resource file from another folder could not be found again by its bare name, so it is not
    // recorded.
    if (!record.resource.file.empty() && GetFolderOfPath(record.resource.file) == GetFolderOfPath(definitionPath))
        document.WriteText(field::ResourceFile, GetFileNameOfPath(record.resource.file));
    document.WriteText(field::ResourceExtra, record.resource.extra);
    for (const OverlayObjectRecord::ShapeEntry& shape : record.shapes) {
        document.BeginElement(field::Shape);
        for (const int value : shape)
            write(field::ShapeValue, value);
        document.EndElement(field::Shape);
    }
    document.EndElement(objectrecordfile::Record);

    // The picture is written beside its place and moved there just before the
    // definition, so that a save cut short leaves no torn picture, and one cut between
    // the two moves leaves the definition's temporary file that marks the picture as
    // unfinished (see RemoveUnfinishedStyles).
    std::vector<AtomicFileWriter::GroupFile> files;
    // The lambdas refer to a parameter and a local by reference, so the group must be written
    // before this function returns.
    if (copied)
        files.push_back({record.key, [&imagePath](int descriptor, const wxString&) {
                             const UniqueFd source(::open(PathBytes(imagePath).c_str(), O_RDONLY | O_CLOEXEC));
                             return source.Get() >= 0 && CopyFileContent(source.Get(), descriptor);
                         }, {.backupPath = {}, .newFileMode = 0644}});
    const std::string text = document.Text().utf8_string();
    files.push_back({definitionPath, [&text](int descriptor, const wxString&) {
                         return AtomicFileWriter::WriteAll(descriptor, text);
                     }, {}});
    if (AtomicFileWriter::WriteGroup(files))
        return true;
    // copied means no file stood at the key before, so a picture found there now came from this
    // call. It stays if a definition exists, which may refer to it.
    if (copied && !FileExists(definitionPath))
        RemoveFileIfPresent(record.key);
    return false;
}

void RemoveUnfinishedStyles(const wxString& folder)
{
    std::vector<wxString> unfinished;
    AtomicFileWriter::RemoveStaleTemporaries(folder, &unfinished);
    for (const wxString& definition : unfinished) {
        // Where the definition exists, an earlier or finished save stands behind it and its
        // picture must stay.
        if (GetFileExtension(definition) != StyleDefinitionExtension || FileExists(definition))
            continue;
        // The pictures moved into place for a definition that never followed.
        std::error_code error;
        for (std::filesystem::directory_iterator entry(ToFsPath(folder), error), end; !error && entry != end;
             entry.increment(error)) {
            const wxString picture = PathFromBytes(entry->path().string());
            // StyleDefinitionPath leads from a picture to its definition, so an unfinished
            // definition titled arrow takes arrow.png with it. The definition's own path leads to
            // itself and is excluded.
            if (picture != definition && StyleDefinitionPath(picture) == definition)
                RemoveFileIfPresent(picture);
        }
    }
}

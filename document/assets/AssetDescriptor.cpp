/*
 * Turns the descriptor documents of a folder into a list of entries with their pictures already
 * decoded and scaled. LoadAssetDescriptors finds and sorts the files, reads each one whole and
 * hands the parsed document to AssetDescriptor::Load, which builds both pictures through
 * ReadPicture and LoadAssetImage. A picture that fails leaves its entry in the list without that
 * image. GetAssetDescriptorList keeps one such list for the life of the process.
 */
#include "document/assets/AssetDescriptor.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <wx/dir.h>

#include "document/DocumentIds.h"
#include "document/output/FileNameText.h"
#include "document/markup/MarkupDocument.h"
#include "document/markup/MarkupFiles.h"
#include "platform/files/PathHelpers.h"
#include "platform/files/UserFolders.h"
#include "resources/StringTable.h"

namespace {

const wxString kAssetNameValue = "Name";
const wxString kTitleValue = "TitleNumber";
const wxString kFirstPictureElement = "FirstPicture";
const wxString kSecondPictureElement = "SecondPicture";
const wxString kPathValue = "Path";
const wxString kWidthValue = "Width";
const wxString kHeightValue = "Height";
const wxString kTextValue = "Text";
const char* kDescriptorExtension = "fwasset";

// A picture path must stay inside the asset folder.
bool IsInsideFolder(const wxString& relativePath)
{
    if (relativePath.empty() || relativePath.StartsWith("/"))
        return false;
    // The escape character is turned off so that a backslash stays part of a name. Whole parts are
    // compared: a/../b.png is refused, a..b/c.png is accepted.
    for (const wxString& part : wxSplit(relativePath, '/', '\0'))
        if (part == "..")
            return false;
    return true;
}

std::unique_ptr<AssetImage> ReadPicture(const MarkupDocument& document, const wxString& element, int& cursor,
                                        const wxString& folder)
{
    MarkupDocument picture;
    wxString path;
    int width = 0;
    int height = 0;
    if (document.FindChild(element, picture, cursor)) {
        int inner = 0;
        picture.ReadText(kPathValue, path, inner);
        inner = 0;
        picture.ReadTypedInt(kWidthValue, width, inner, MarkupValueType::Int32);
        inner = 0;
        picture.ReadTypedInt(kHeightValue, height, inner, MarkupValueType::Int32);
    }
    // Without the element the path is still empty, which IsInsideFolder refuses, so the result is
    // an AssetImage with no picture and never a null pointer.
    return std::make_unique<AssetImage>(folder, path, width, height);
}

bool ReadBytes(const wxString& path, std::string& bytes)
{
    std::ifstream in(path.utf8_string(), std::ios::binary);
    if (!in)
        return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // tellg gives -1 on failure. The size is bounded before the resize, so an oversized file costs
    // no memory.
    if (size < 0 || static_cast<uint64_t>(size) > kMaxMarkupFileBytes)
        return false;
    in.seekg(0);
    bytes.resize(static_cast<size_t>(size));
    return static_cast<bool>(in.read(bytes.data(), size));
}

} // namespace

std::optional<PictureImage> LoadAssetImage(const wxString& path, int width, int height)
{
    std::optional<PictureImage> image = PictureImage::FromFile(path);
    if (!image || (image->Width() == width && image->Height() == height))
        return image;
    // A decoded picture has a positive size, so a descriptor lacking a width or height, read as 0,
    // ends here without an image.
    if (width <= 0 || height <= 0)
        return std::nullopt;
    return image->ScaledTo(width, height);
}

AssetImage::AssetImage(const wxString& folder, const wxString& relativePath, int width, int height)
{
    if (IsInsideFolder(relativePath))
        m_image = LoadAssetImage(WithTrailingSeparator(folder) + relativePath, width, height);
}

bool AssetDescriptor::Load(const MarkupDocument& document, const wxString& folder)
{
    int cursor = 0;
    document.ReadText(kAssetNameValue, m_name, cursor);
    int titleNumber = 0;
    document.ReadTypedInt(kTitleValue, titleNumber, cursor, MarkupValueType::Int32);
    // A stored 3 becomes string id 2231; a missing number gives 2228 itself.
    m_titleStringId = titleNumber + kFirstTitleStringId;
    m_firstPicture = ReadPicture(document, kFirstPictureElement, cursor, folder);
    m_secondPicture = ReadPicture(document, kSecondPictureElement, cursor, folder);
    document.ReadText(kTextValue, m_text, cursor);
    return true;
}

wxString GetAssetFolder()
{
    return GetShippedDataFolder() + "assets/";
}

AssetDescriptorList LoadAssetDescriptors(const wxString& folder)
{
    AssetDescriptorList list;
    wxDir dir;
    if (!FolderExists(folder) || !dir.Open(folder))
        return list;
    std::vector<wxString> names;
    wxString entry;
    for (bool found = dir.GetFirst(&entry, LoadResourceString(kStrAssetSearchPattern), wxDIR_FILES); found;
         found = dir.GetNext(&entry))
        names.push_back(entry);
    // A directory listing comes in no fixed order; sorting keeps the list the same from run to
    // run.
    std::sort(names.begin(), names.end());
    for (const wxString& name : names) {
        const wxString path = SetFileExtension(WithTrailingSeparator(folder) + name, kDescriptorExtension);
        std::string bytes;
        if (!ReadBytes(path, bytes))
            continue;
        auto descriptor = std::make_unique<AssetDescriptor>();
        if (descriptor->Load(MarkupDocument::ConstructFromText(bytes), folder))
            list.push_back(std::move(descriptor));
    }
    return list;
}

const AssetDescriptorList& GetAssetDescriptorList()
{
    // Built on the first call and kept until the process ends, so pointers into it stay valid, but
    // files added later are not seen.
    static const AssetDescriptorList list = LoadAssetDescriptors(GetAssetFolder());
    return list;
}

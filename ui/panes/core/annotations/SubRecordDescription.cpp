/*
 * Turns an annotation element into a small markup document and back, and carries that document
 * through a file in a folder. Describe and Read are the two halves in memory and must agree on the
 * root name; WriteToFolder and ReadFromFolder add the file around them. The values themselves are
 * written and read by ModelListSections.
 */
#include "ui/panes/core/annotations/SubRecordDescription.h"

#include <unistd.h>

#include <string>

#include "document/sections/ModelListSections.h"
#include "platform/files/AtomicFileWriter.h"
#include "platform/files/OwnRegularFile.h"
#include "platform/files/PathHelpers.h"
#include "platform/files/UniqueFd.h"

namespace subrecorddescription {

namespace {

const wxChar* const kRootName = wxT("AnnotationPreview");
// A description is a few kilobytes; anything far larger is not one of ours.
constexpr size_t kMaxFileBytes = 4 * 1024 * 1024;

// Accepts a folder with or without its closing slash: both "/a" and "/a/" give
// "/a/annotation-preview.xml". An empty folder gives the bare file name.
wxString PathIn(const wxString& folder)
{
    return folder.empty() || folder.EndsWith(wxT("/")) ? folder + kFileName : folder + wxT("/") + kFileName;
}

} // namespace

const wxChar* const kFileName = wxT("annotation-preview.xml");

MarkupDocument Describe(const AnnotationElement& element, const AnnotationSubRecord* subRecord)
{
    // Works on a copy, because the element's own list of sub-records is replaced by the single one
    // described.
    AnnotationElement described(element);
    described.subRecords.clear();
    if (subRecord)
        described.subRecords.push_back(*subRecord);
    MarkupDocument description;
    description.BeginElement(kRootName);
    ModelListSections::WriteAnnotationValues(description, described);
    description.EndElement(kRootName);
    return description;
}

bool Read(const MarkupDocument& description, AnnotationElement& element)
{
    MarkupDocument root;
    int cursor = 0;
    if (!description.FindChild(kRootName, root, cursor))
        return false;
    // Starts from a fresh element so that nothing the caller held before survives. This happens
    // only after the root was found, so a failed Read leaves the caller's element untouched.
    element = AnnotationElement();
    int inner = 0;
    ModelListSections::ReadAnnotationValues(root, inner, element);
    return true;
}

bool WriteToFolder(const MarkupDocument& description, const wxString& folder, wxString* error)
{
    if (!FolderExists(folder) && !CreateFolderPath(folder, error))
        return false;
    return AtomicFileWriter::Write(PathIn(folder), description.Utf8Text(), {}, error);
}

bool ReadFromFolder(const wxString& folder, AnnotationElement& element)
{
    struct stat info {};
    const UniqueFd file(OpenOwnRegularFile(PathIn(folder), &info));
    // The descriptor is tested first, as the size means nothing when the open failed. The size
    // limit comes before the buffer is allocated.
    if (file.Get() < 0 || static_cast<size_t>(info.st_size) > kMaxFileBytes)
        return false;
    std::string bytes(static_cast<size_t>(info.st_size), '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(file.Get(), bytes.data() + done, bytes.size() - done);
        // A read may return fewer bytes than asked, hence the loop. Zero means the file ended
        // before the size found at opening, and a partial description is not parsed.
        if (got <= 0)
            return false;
        done += static_cast<size_t>(got);
    }
    return Read(MarkupDocument::ConstructFromText(bytes), element);
}

} // namespace subrecorddescription

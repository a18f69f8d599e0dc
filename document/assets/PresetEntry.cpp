/*
 * Holds a preset in memory and moves it to and from its document. Save and Load each set up an
 * archive in their own mode and pass it to the same Serialize, so reading and writing visit the
 * same values in the same order. A value added there takes part in both.
 */
#include "document/assets/PresetEntry.h"

#include "document/markup/MarkupFiles.h"
#include "document/settings/SettingsArchive.h"
#include "document/settings/WaveFormatBlocks.h"
#include "platform/files/PathHelpers.h"

namespace {
const wxString kPresetNameValue = "PresetName";
const wxString kDescriptionValue = "PresetDescription";
const wxString kPictureValue = "PresetPicture";
} // namespace

PresetEntry::PresetEntry(const ProductionSettings* source)
    : m_settings(std::make_unique<ProductionSettings>(source ? *source : ProductionSettings()))
{
    m_settings->output.pcmFormat = DefaultPcmFormat();
    m_settings->companion.output.pcmFormat = DefaultPcmFormat();
    m_settings->output.compressedFormat = DefaultCompressedFormat();
}

void PresetEntry::Serialize(SettingsArchive& archive)
{
    archive.VisitString(kPresetNameValue, m_name, m_name, nullptr);
    // The member itself is converted for the visit and converted back after it, in both modes,
    // which is one reason why saving needs a non-const entry.
    PrepareMarkupText(m_description);
    archive.VisitString(kDescriptionValue, m_description, m_description, nullptr);
    RestoreMarkupText(m_description);
    VisitPicture(archive);
    if (m_settings)
        m_settings->Serialize(archive);
}

void PresetEntry::VisitPicture(SettingsArchive& archive)
{
    std::vector<uint8_t> bytes;
    if (archive.IsWriting() && m_picture)
        bytes = m_picture->ToPngBytes();
    archive.VisitBlob(kPictureValue, bytes, nullptr, nullptr);
    // A block that is not a picture leaves the entry without one.
    if (archive.IsReading())
        m_picture = bytes.empty() ? std::nullopt : PictureImage::FromPngBytes(bytes);
}

bool PresetEntry::Save(const wxString& path)
{
    m_filePath = path;
    // No path for the archive: it would write again when destroyed.
    SettingsArchive archive(ArchiveMode::WriteDocument, wxString());
    Serialize(archive);
    const bool written = WriteFileText(path, archive.FinishDocument().Text());
    // Only a successful write clears the mark, since the file then holds what is in memory.
    if (written)
        m_damaged = false;
    return written;
}

bool PresetEntry::Load(const wxString& path)
{
    m_filePath = path;
    wxString text;
    const bool readable = ReadFileText(path, text);
    SettingsArchive archive(ArchiveMode::ReadDocument);
    archive.Document() = MarkupDocument::FromText(text);
    m_damaged = !readable || !archive.Document().IsWellFormed();
    if (!m_damaged)
        Serialize(archive);
    // This comes after Serialize, which would otherwise put the stored name back: a renamed file
    // renames the preset. A damaged entry gets its name here too.
    SplitFileTitle(path, &m_name, nullptr);
    return !m_damaged;
}

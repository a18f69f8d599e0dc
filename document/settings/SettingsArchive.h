#pragma once
// The one visitor through which every settings group resets, copies, stores and
// loads its fields. A group lists each field once, in a fixed order, as a call with
// the field's name, the field, its default and the same field of a source group; the
// archive's mode decides what the call does. Documents are read by consuming each
// value found, so a document is read correctly when its fields are visited in the
// order they were written, even where two groups use the same names.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <wx/string.h>

#include "document/markup/MarkupDocument.h"
#include "document/settings/ValueName.h"
#include "platform/profile/ProfileSection.h"

class PathList;
class ProfileStore;

enum class ArchiveMode : int {
    Reset = 0,         // every field takes its default
    Copy = 1,          // every field takes the source's value
    WriteProfile = 2,  // into the profile section, extended by sections
    ReadProfile = 3,   // from the profile section given, as it is at the first value read
    ReadDocument = 4,  // from the document read at construction or placed in the archive
    WriteDocument = 5, // into a document built inside an open root element
};

class SettingsArchive {
public:
    explicit SettingsArchive(ArchiveMode mode);
    // Modes 2 and 3: text is the profile section. Modes 4 and 5: text is the file;
    // mode 4 reads it now (an unreadable file reads as an empty document).
    SettingsArchive(ArchiveMode mode, const wxString& text);
    // A mode-5 archive with a file writes it here, once.
    ~SettingsArchive();
    SettingsArchive(const SettingsArchive&) = delete;
    SettingsArchive& operator=(const SettingsArchive&) = delete;

    ArchiveMode Mode() const { return m_mode; }
    bool IsReading() const { return m_mode == ArchiveMode::ReadProfile || m_mode == ArchiveMode::ReadDocument; }
    bool IsWriting() const { return m_mode == ArchiveMode::WriteProfile || m_mode == ArchiveMode::WriteDocument; }

    // Profile modes use this store instead of the process's profile.
    void UseProfile(ProfileStore& profile)
    {
        m_profile = &profile;
        m_sectionEntries.reset();
    }
    const wxString& Section() const { return m_section; }

    // Mode 4: the document to read; owners may place one here before the visit.
    MarkupDocument& Document() { return m_document; }
    // Mode 5: closes the root element (once) and gives the finished document.
    MarkupDocument& FinishDocument();
    // Mode 5: closes the root element (once) and writes the file; true on success.
    bool CloseAndWrite();

    void SetVersion(const wxString& version) { m_version = version; }
    const wxString& Version() const { return m_version; }

    // Act in modes 2 and 5 only: a profile sub-section, or a nested element.
    void BeginSection(const wxString& name);
    void EndSection(const wxString& name);

    void VisitString(const ValueName& name, wxString& field, const wxString& byDefault, const wxString* source);
    void VisitStringArray(const ValueName& name, PathList& field, const wxString& byDefault, const PathList* source);
    void VisitSigned(const ValueName& name, int32_t& field, int32_t byDefault, const int32_t* source);
    // Stored like VisitSigned.
    void VisitInt(const ValueName& name, int& field, int byDefault, const int* source);
    void VisitUnsigned(const ValueName& name, uint32_t& field, uint32_t byDefault, const uint32_t* source);
    void VisitWord(const ValueName& name, uint32_t& field, uint32_t byDefault, const uint32_t* source);
    // Stored as the integer (value x scale + 0.5) truncated toward zero.
    void VisitScaledFloat(const ValueName& name, float& field, float byDefault, float scale, const float* source);
    // On/off entries stored as one bit mask; source (mode 1) has as many entries.
    void VisitFlagArray(const ValueName& name, std::span<int> entries, int defaultIndex, const int* source);
    void VisitBlob(const ValueName& name, std::vector<uint8_t>& field, const std::vector<uint8_t>* byDefault,
                   const std::vector<uint8_t>* source);
    void VisitSubDocument(const ValueName& name, MarkupDocument& field, const wxString& byDefault,
                          const MarkupDocument* source);

    // Bit i % 32 for entry i, set when the entry is exactly 1.
    static uint32_t PackFlags(std::span<const int> entries);
    static void UnpackFlags(uint32_t mask, std::span<int> entries);
    static int32_t ScaleToInteger(float value, float scale);

private:
    template <typename T>
    void VisitInteger(const ValueName& name, T& field, T byDefault, const T* source, MarkupValueType type);
    // One plain value in every mode: reset and copy alike for all kinds, the profile
    // and the document through the kind's own storage (WriteProfile, ReadProfile,
    // ReadDocument, WriteDocument). An unnamed value is neither stored nor read.
    template <typename T, typename Storage>
    void VisitPlain(const ValueName& name, T& field, const T& byDefault, const T* source, const Storage& storage);
    // Mode 4: reads with read(cursor) from the start and consumes what was found.
    template <typename Read>
    bool ReadAndConsume(const wxString& name, Read read);
    ProfileStore& Profile() const;
    // Mode 3: the section's entries, read from the profile at the first value.
    const ProfileSection& SectionEntries();
    void CloseRoot();

    wxString m_path;
    MarkupDocument m_document;
    wxString m_section;
    ArchiveMode m_mode;
    wxString m_version;
    bool m_rootClosed = false;
    ProfileStore* m_profile = nullptr;
    std::optional<ProfileSection> m_sectionEntries;
};

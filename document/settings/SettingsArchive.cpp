#include "document/settings/SettingsArchive.h"

#include <cmath>
#include <limits>

#include "document/markup/MarkupFiles.h"
#include "document/preferences/PathList.h"
#include "platform/profile/ProfileStore.h"

namespace {
const wxString kRootElement = "Settings";
const wxString kDocumentLabel = "settings";
// Sub-sections are nested groups of the profile.
constexpr wxChar kSectionSeparator = '/';
} // namespace

SettingsArchive::SettingsArchive(ArchiveMode mode) : m_mode(mode)
{
    m_document.SetAuxiliaryText(0, kDocumentLabel);
}

SettingsArchive::SettingsArchive(ArchiveMode mode, const wxString& text) : SettingsArchive(mode)
{
    switch (mode) {
    case ArchiveMode::WriteProfile:
    case ArchiveMode::ReadProfile:
        m_section = text;
        break;
    case ArchiveMode::ReadDocument:
        m_path = text;
        if (!m_path.empty()) {
            wxString fileText;
            if (ReadFileText(m_path, fileText))
                m_document.SetText(fileText);
        }
        break;
    case ArchiveMode::WriteDocument:
        m_path = text;
        m_document.BeginElement(kRootElement);
        break;
    default:
        break;
    }
}

SettingsArchive::~SettingsArchive()
{
    if (m_mode == ArchiveMode::WriteDocument && !m_path.empty())
        CloseAndWrite();
}

ProfileStore& SettingsArchive::Profile() const
{
    return m_profile ? *m_profile : GetProfile();
}

const ProfileSection& SettingsArchive::SectionEntries()
{
    if (!m_sectionEntries)
        m_sectionEntries = Profile().ReadSection(m_section);
    return *m_sectionEntries;
}

void SettingsArchive::CloseRoot()
{
    if (!m_rootClosed) {
        m_document.EndElement(kRootElement);
        m_rootClosed = true;
    }
}

MarkupDocument& SettingsArchive::FinishDocument()
{
    if (m_mode == ArchiveMode::WriteDocument)
        CloseRoot();
    return m_document;
}

bool SettingsArchive::CloseAndWrite()
{
    CloseRoot();
    return WriteFileText(m_path, m_document.Text());
}

void SettingsArchive::BeginSection(const wxString& name)
{
    if (m_mode == ArchiveMode::WriteProfile) {
        m_section += kSectionSeparator;
        m_section += name;
    } else if (m_mode == ArchiveMode::WriteDocument) {
        m_document.BeginElement(name);
    }
}

void SettingsArchive::EndSection(const wxString& name)
{
    if (m_mode == ArchiveMode::WriteDocument) {
        m_document.EndElement(name);
        return;
    }
    if (m_mode != ArchiveMode::WriteProfile)
        return;
    // Cut at the innermost occurrence of the name as a whole section, never inside a
    // longer name that merely starts with it.
    const wxString component = wxString(kSectionSeparator) + name;
    size_t from = m_section.length();
    while (from > 0) {
        const size_t at = m_section.rfind(component, from - 1);
        if (at == wxString::npos || at == 0)
            return;
        const size_t after = at + component.length();
        if (after == m_section.length() || m_section[after] == kSectionSeparator) {
            m_section.Truncate(at);
            return;
        }
        from = at;
    }
}

template <typename Read>
bool SettingsArchive::ReadAndConsume(const wxString& name, Read read)
{
    int cursor = 0;
    if (!read(cursor))
        return false;
    cursor = 0;
    m_document.ConsumeValue(name, cursor, 1);
    return true;
}

template <typename T, typename Storage>
void SettingsArchive::VisitPlain(const ValueName& name, T& field, const T& byDefault, const T* source,
                                 const Storage& storage)
{
    switch (m_mode) {
    case ArchiveMode::Reset:
        field = byDefault;
        break;
    case ArchiveMode::Copy:
        if (source)
            field = *source;
        break;
    case ArchiveMode::WriteProfile:
        if (!name.empty())
            storage.WriteProfile(name.Text(), field);
        break;
    case ArchiveMode::ReadProfile:
        field = name.empty() ? byDefault : storage.ReadProfile(SectionEntries(), name.Utf8(), byDefault);
        break;
    case ArchiveMode::ReadDocument: {
        // A value missing from the document keeps the field as it is.
        const wxString key = name.Text();
        T value = field;
        if (ReadAndConsume(key, [&](int& cursor) { return storage.ReadDocument(key, value, cursor); }))
            field = value;
        break;
    }
    case ArchiveMode::WriteDocument:
        if (!name.empty())
            storage.WriteDocument(name.Text(), field);
        break;
    }
}

template <typename T>
void SettingsArchive::VisitInteger(const ValueName& name, T& field, T byDefault, const T* source, MarkupValueType type)
{
    struct {
        SettingsArchive& archive;
        MarkupValueType type;
        void WriteProfile(const wxString& key, T value) const
        {
            archive.Profile().WriteInt(archive.m_section, key, static_cast<int>(value));
        }
        T ReadProfile(const ProfileSection& entries, std::string_view key, T byDefault) const
        {
            return static_cast<T>(entries.GetInt(key, static_cast<int>(byDefault)));
        }
        bool ReadDocument(const wxString& key, T& value, int& cursor) const
        {
            return archive.m_document.ReadValue(key, value, cursor, type);
        }
        void WriteDocument(const wxString& key, T value) const { archive.m_document.WriteValue(key, type, value); }
    } storage{*this, type};
    VisitPlain(name, field, byDefault, source, storage);
}

void SettingsArchive::VisitSigned(const ValueName& name, int32_t& field, int32_t byDefault, const int32_t* source)
{
    VisitInteger(name, field, byDefault, source, MarkupValueType::Int32);
}

void SettingsArchive::VisitInt(const ValueName& name, int& field, int byDefault, const int* source)
{
    VisitInteger<int32_t>(name, field, byDefault, source, MarkupValueType::Int32);
}

void SettingsArchive::VisitUnsigned(const ValueName& name, uint32_t& field, uint32_t byDefault, const uint32_t* source)
{
    VisitInteger(name, field, byDefault, source, MarkupValueType::UInt32);
}

void SettingsArchive::VisitWord(const ValueName& name, uint32_t& field, uint32_t byDefault, const uint32_t* source)
{
    VisitInteger(name, field, byDefault, source, MarkupValueType::Word);
}

void SettingsArchive::VisitString(const ValueName& name, wxString& field, const wxString& byDefault,
                                  const wxString* source)
{
    struct {
        SettingsArchive& archive;
        void WriteProfile(const wxString& key, const wxString& value) const
        {
            archive.Profile().WriteString(archive.m_section, key, value);
        }
        wxString ReadProfile(const ProfileSection& entries, std::string_view key, const wxString& byDefault) const
        {
            return entries.GetString(key, byDefault);
        }
        bool ReadDocument(const wxString& key, wxString& value, int& cursor) const
        {
            return archive.m_document.ReadText(key, value, cursor);
        }
        void WriteDocument(const wxString& key, const wxString& value) const
        {
            archive.m_document.WriteText(key, value);
        }
    } storage{*this};
    VisitPlain(name, field, byDefault, source, storage);
}

void SettingsArchive::VisitStringArray(const ValueName& name, PathList& field, const wxString& byDefault,
                                       const PathList* source)
{
    wxString joined;
    switch (m_mode) {
    case ArchiveMode::Reset:
        field.Split(byDefault);
        break;
    case ArchiveMode::Copy:
        if (source)
            field.Split(source->Join());
        break;
    case ArchiveMode::WriteProfile:
    case ArchiveMode::WriteDocument:
        joined = field.Join();
        VisitString(name, joined, byDefault, nullptr);
        break;
    case ArchiveMode::ReadProfile:
        joined = byDefault;
        VisitString(name, joined, byDefault, nullptr);
        field.Split(joined);
        break;
    case ArchiveMode::ReadDocument:
        // A list missing from the document becomes empty.
        VisitString(name, joined, byDefault, nullptr);
        field.Split(joined);
        break;
    }
}

int32_t SettingsArchive::ScaleToInteger(float value, float scale)
{
    const double scaled = std::trunc(static_cast<double>(value) * scale + 0.5);
    // Out-of-range values saturate instead of overflowing the conversion.
    if (std::isnan(scaled))
        return 0;
    if (scaled <= std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    if (scaled >= std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(scaled);
}

void SettingsArchive::VisitScaledFloat(const ValueName& name, float& field, float byDefault, float scale,
                                       const float* source)
{
    int32_t integer = 0;
    switch (m_mode) {
    case ArchiveMode::Reset:
        field = byDefault;
        break;
    case ArchiveMode::Copy:
        if (source)
            field = *source;
        break;
    case ArchiveMode::WriteProfile:
    case ArchiveMode::WriteDocument:
        integer = ScaleToInteger(field, scale);
        VisitSigned(name, integer, 0, nullptr);
        break;
    case ArchiveMode::ReadProfile:
        integer = ScaleToInteger(byDefault, scale);
        VisitSigned(name, integer, integer, nullptr);
        field = static_cast<float>(integer / static_cast<double>(scale));
        break;
    case ArchiveMode::ReadDocument:
        // A value missing from the document keeps the field, as every other value does.
        if (const wxString key = name.Text(); ReadAndConsume(key, [&](int& cursor) {
                return m_document.ReadValue(key, integer, cursor, MarkupValueType::Int32);
            }))
            field = static_cast<float>(integer / static_cast<double>(scale));
        break;
    }
}

uint32_t SettingsArchive::PackFlags(std::span<const int> entries)
{
    uint32_t mask = 0;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i] == 1)
            mask |= 1u << (i % 32);
    return mask;
}

void SettingsArchive::UnpackFlags(uint32_t mask, std::span<int> entries)
{
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i] = (mask >> (i % 32)) & 1u ? 1 : 0;
}

void SettingsArchive::VisitFlagArray(const ValueName& name, std::span<int> entries, int defaultIndex,
                                     const int* source)
{
    uint32_t mask = 0;
    switch (m_mode) {
    case ArchiveMode::Reset:
        std::fill(entries.begin(), entries.end(), 0);
        if (defaultIndex >= 0 && static_cast<size_t>(defaultIndex) < entries.size())
            entries[static_cast<size_t>(defaultIndex)] = 1;
        break;
    case ArchiveMode::Copy:
        if (source)
            UnpackFlags(PackFlags({source, entries.size()}), entries);
        break;
    case ArchiveMode::WriteProfile:
    case ArchiveMode::WriteDocument:
        mask = PackFlags(entries);
        VisitUnsigned(name, mask, 0, nullptr);
        break;
    case ArchiveMode::ReadProfile:
    case ArchiveMode::ReadDocument:
        mask = 1u << (static_cast<unsigned>(defaultIndex) % 32);
        VisitUnsigned(name, mask, mask, nullptr);
        UnpackFlags(mask, entries);
        break;
    }
}

void SettingsArchive::VisitBlob(const ValueName& name, std::vector<uint8_t>& field,
                                const std::vector<uint8_t>* byDefault, const std::vector<uint8_t>* source)
{
    switch (m_mode) {
    case ArchiveMode::Reset:
        field = byDefault ? *byDefault : std::vector<uint8_t>();
        break;
    case ArchiveMode::Copy:
        // Copying a block onto itself keeps it; the vector never reads freed memory.
        if (source != &field)
            field = source ? *source : std::vector<uint8_t>();
        break;
    case ArchiveMode::WriteProfile:
        if (!name.empty() && !field.empty())
            Profile().WriteBinary(m_section, name.Text(), field);
        break;
    case ArchiveMode::ReadProfile: {
        field.clear();
        std::vector<uint8_t> bytes;
        if (!name.empty() && SectionEntries().GetBinary(name.Utf8(), bytes))
            field = std::move(bytes);
        break;
    }
    case ArchiveMode::ReadDocument: {
        // A block missing from the document leaves the field without a block.
        std::vector<uint8_t> bytes;
        const wxString key = name.Text();
        ReadAndConsume(key, [&](int& cursor) { return m_document.ReadBlock(key, bytes, cursor); });
        field = std::move(bytes);
        break;
    }
    case ArchiveMode::WriteDocument:
        if (!name.empty())
            m_document.WriteBlock(name.Text(), field);
        break;
    }
}

void SettingsArchive::VisitSubDocument(const ValueName& name, MarkupDocument& field, const wxString& byDefault,
                                       const MarkupDocument* source)
{
    wxString text;
    switch (m_mode) {
    case ArchiveMode::Reset:
        field = MarkupDocument::FromText(byDefault);
        break;
    case ArchiveMode::Copy:
        if (source)
            field = *source;
        break;
    case ArchiveMode::WriteProfile:
    case ArchiveMode::WriteDocument:
        text = field.Text();
        VisitString(name, text, byDefault, nullptr);
        break;
    case ArchiveMode::ReadProfile:
        text = byDefault;
        VisitString(name, text, byDefault, nullptr);
        field = MarkupDocument::FromText(text);
        break;
    case ArchiveMode::ReadDocument: {
        const wxString key = name.Text();
        ReadAndConsume(key, [&](int& cursor) { return m_document.FindChild(key, field, cursor); });
        break;
    }
    }
}

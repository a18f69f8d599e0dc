/*
 * Hands each member of a settings group to a SettingsArchive together with its stored name, its
 * default and the matching member of an optional source group. A group's Visit builds one binder
 * and calls it once per field, so the order of those calls is the order in which the archive sees
 * the values. Most calls pass the member itself by reference; 16-bit and time fields go through an
 * int temporary that is written back afterwards.
 */
#pragma once
// Binds a group's visitor to the archive: each call names a field by its value name,
// its member and its default, and the binder finds the same member in the source.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "document/markup/MarkupDocument.h"
#include "document/preferences/PathList.h"
#include "document/settings/SettingsArchive.h"

template <typename Group>
class SettingsFields {
public:
    // The binder keeps references and a bare pointer, so archive, group and source must outlive
    // it. CopyGroup passes a source; ResetGroup and Serialize pass null.
    SettingsFields(SettingsArchive& archive, Group& group, const Group* source)
        : m_archive(archive), m_group(group), m_source(source)
    {
    }

    SettingsArchive& Archive() const { return m_archive; }

    void Int(const char* name, int Group::*field, int byDefault)
    {
        m_archive.VisitInt(name, m_group.*field, byDefault, Source(field));
    }
    void Signed(const char* name, int32_t Group::*field, int32_t byDefault)
    {
        m_archive.VisitSigned(name, m_group.*field, byDefault, Source(field));
    }
    void Unsigned(const char* name, uint32_t Group::*field, uint32_t byDefault)
    {
        m_archive.VisitUnsigned(name, m_group.*field, byDefault, Source(field));
    }
    void Word(const char* name, uint32_t Group::*field, uint32_t byDefault)
    {
        m_archive.VisitWord(name, m_group.*field, byDefault, Source(field));
    }
    // A 16-bit field visited as an int through a 32-bit temporary.
    template <typename Short>
    void Int16(const char* name, Short Group::*field, int byDefault)
    {
        // The temporary is needed because VisitInt takes an int by reference, which cannot bind to
        // a 16-bit member.
        int value = m_group.*field;
        const int source = m_source ? m_source->*field : 0;
        m_archive.VisitInt(name, value, byDefault, m_source ? &source : nullptr);
        // Written back in every mode. The cast keeps the low 16 bits only, so a visited 70000
        // would end up as 4464.
        m_group.*field = static_cast<Short>(value);
    }
    // A time (100 ns units) stored as whole milliseconds.
    void Milliseconds(const char* name, int64_t Group::*field, int64_t byDefault)
    {
        constexpr int64_t unitsPerMillisecond = 10'000;
        // Division drops the part below a millisecond, so 25,000 units give 2. The clamp comes
        // before the narrowing, so times beyond about 24.8 days stop at the int limit instead of
        // wrapping.
        const auto milliseconds = [](int64_t time) {
            return static_cast<int>(std::clamp<int64_t>(time / unitsPerMillisecond, INT32_MIN, INT32_MAX));
        };
        int value = milliseconds(m_group.*field);
        const int source = m_source ? milliseconds(m_source->*field) : 0;
        m_archive.VisitInt(name, value, milliseconds(byDefault), m_source ? &source : nullptr);
        // The member is a whole number of milliseconds after any visit: 25,000 units come back as
        // 20,000. Widening before the multiplication keeps large values from overflowing 32 bits.
        m_group.*field = int64_t{value} * unitsPerMillisecond;
    }
    void Text(const char* name, wxString Group::*field, const wxString& byDefault)
    {
        m_archive.VisitString(name, m_group.*field, byDefault, Source(field));
    }
    void Paths(const char* name, PathList Group::*field, const wxString& byDefault = wxString())
    {
        m_archive.VisitStringArray(name, m_group.*field, byDefault, Source(field));
    }
    void Real(const char* name, float Group::*field, float byDefault, float scale)
    {
        m_archive.VisitScaledFloat(name, m_group.*field, byDefault, scale, Source(field));
    }
    template <size_t Count>
    void Flags(const char* name, std::array<int, Count> Group::*field, int defaultIndex)
    {
        // The source travels as a bare pointer without a length; the shared Count in the member
        // type guarantees it has as many entries as the field.
        m_archive.VisitFlagArray(name, m_group.*field, defaultIndex, m_source ? (m_source->*field).data() : nullptr);
    }
    void Block(const char* name, std::vector<uint8_t> Group::*field)
    {
        m_archive.VisitBlob(name, m_group.*field, nullptr, Source(field));
    }
    void Document(const char* name, MarkupDocument Group::*field, const wxString& byDefault)
    {
        m_archive.VisitSubDocument(name, m_group.*field, byDefault, Source(field));
    }

private:
    // Null stays null, since a member of a missing source must not be addressed.
    template <typename T>
    const T* Source(T Group::*field) const
    {
        return m_source ? &(m_source->*field) : nullptr;
    }

    SettingsArchive& m_archive;
    Group& m_group;
    const Group* m_source;
};

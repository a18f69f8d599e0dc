#pragma once
// The element-tree text document through which every stored file is written and
// read. Writers build it front to back (open an element, append values and blocks,
// close it) as UTF-8 text; readers look items up by name with a cursor that walks the
// content in text order, descending into elements. Callers may append raw text or
// replace it, and reads then start from the new text. The text is parsed once, on the
// first read after a change; a child read from an element is a view of its parent's
// parse, not a copy, so a whole file is parsed once however deep it is read. A view
// becomes text of its own again when it is changed.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <wx/string.h>

#include "document/markup/MarkupValueType.h"

class MarkupFileReader;
class MarkupIndex;

class MarkupDocument {
public:
    MarkupDocument();
    virtual ~MarkupDocument();
    MarkupDocument(const MarkupDocument& other);
    MarkupDocument& operator=(const MarkupDocument& other);
    MarkupDocument(MarkupDocument&& other) noexcept;
    MarkupDocument& operator=(MarkupDocument&& other) noexcept;

    // A document holding text: a fixed text, a string resource, a file read into
    // memory or a text value read from another document.
    static MarkupDocument FromText(const wxString& text);
    // The same from 8-bit text (UTF-8; bytes that are not UTF-8 are taken as Latin-1).
    static MarkupDocument ConstructFromText(std::string_view bytes);
    // A document over a whole file's UTF-8 text, which it takes over and parses where it
    // lies, on the first read of an item: header values are read without parsing the
    // rest. Text() then gives the document written afresh.
    static MarkupDocument FromUtf8(std::string utf8);
    // The same over a file, read a piece at a time on the first read of an item, so
    // that a large file is never held whole.
    static MarkupDocument FromFile(std::unique_ptr<MarkupFileReader> file);

    // Resets the parse and write state; the text stays.
    void Init();

    wxString Text() const;
    // The same as UTF-8, as it goes to a file.
    const std::string& Utf8Text() const;
    void SetText(const wxString& text);
    void AppendText(const wxString& text);
    // Appends the text of another document.
    void AppendDocument(const MarkupDocument& other);
    // Has write add a section at the outer level, as if it were written into a document
    // of its own and appended, without the copy (same text, whatever is open here).
    void AppendSection(const std::function<void(MarkupDocument&)>& write);
    // Has the text written from now on handed to sink in pieces of about a megabyte, so
    // that a large document goes to a file without being held whole; the document then
    // holds only what was not handed on yet, until FinishSpill hands that on too. For
    // documents that are only written. The sink stays with this object: copies and
    // moves neither take nor replace it.
    using Sink = std::function<bool(std::string_view bytes)>;
    void SpillTo(Sink sink);
    // Hands the rest to the sink and stops; false when any piece could not be taken.
    bool FinishSpill();
    // False when the text cannot be parsed (nothing is then found in it).
    bool IsWellFormed() const;

    // Two labels for the document's user, carried along by copies. The settings
    // archive marks its working documents with the first.
    const wxString& AuxiliaryText(int which) const { return m_auxiliary[which & 1]; }
    void SetAuxiliaryText(int which, const wxString& text) { m_auxiliary[which & 1] = text; }

    // Writing: appends at the end of the text, inside the element open now.
    void BeginElement(const wxString& name);
    void EndElement(const wxString& name);
    void WriteText(const wxString& name, const wxString& text);
    // The same for text that is UTF-8 already (number texts made on the stack).
    void WriteUtf8Text(const wxString& name, std::string_view utf8);
    // Types Int32, UInt32, Word and Int64; Int32, UInt32 and Word keep the low 32 bits.
    void WriteValue(const wxString& name, MarkupValueType type, int64_t value);
    void WriteReal(const wxString& name, float value);
    void WriteBlock(const wxString& name, std::span<const uint8_t> data);

    // Reading: each looks for the first item of that name from cursor on (0 is the
    // start), in text order and inside elements, and on success moves cursor past
    // it. On false nothing changes, so callers preset their defaults.
    bool FindChild(const wxString& name, MarkupDocument& child, int& cursor) const;
    bool HasChild(const wxString& name, int& cursor) const;
    bool ReadText(const wxString& name, wxString& text, int& cursor) const;
    // The same as the UTF-8 the document holds, valid while the document is unchanged.
    bool ReadUtf8Text(const wxString& name, std::string_view& text, int& cursor) const;
    // A 32-bit value (types Int32, UInt32, Word) into a 32-bit slot.
    bool ReadValue(const wxString& name, uint32_t& value, int& cursor, MarkupValueType type) const;
    bool ReadValue(const wxString& name, int32_t& value, int& cursor, MarkupValueType type) const;
    bool ReadValueEx(const wxString& name, float& value, int& cursor) const;
    bool ReadValue64(const wxString& name, int64_t& value, int& cursor) const;
    bool ReadTypedInt(const wxString& name, int& field, int& cursor, MarkupValueType type) const;
    bool ReadBlock(const wxString& name, std::vector<uint8_t>& data, int& cursor) const;
    // Copies a block into a buffer of fixed size; a block of another size is refused.
    bool ReadBlockInto(const wxString& name, std::span<uint8_t> buffer, int& cursor) const;
    // Removes the next count items of that name from cursor on, each with everything
    // inside it; true when at least one was removed.
    bool ConsumeValue(const wxString& name, int& cursor, int count = 1);

    // Header lines: written as raw text ahead of the elements (a file's version).
    static wxString FormatHeaderLine(const wxString& name, const wxString& value);
    bool ReadHeaderValue(const wxString& name, wxString& value, int& cursor) const;

private:
    // The parse this document reads, made on first use.
    MarkupIndex& Index() const;
    // The item of that name from cursor on, as an index into Index(), or -1.
    int Locate(const wxString& name, int cursor) const;
    // The cursor just past the item Locate found, and everything inside it.
    int CursorAfter(int found) const;
    bool ReadInteger(const wxString& name, int64_t& value, int& cursor) const;
    // The text written afresh from the parse (a view's, or one with removals).
    void AppendParsedText(std::string& out) const;
    // Makes m_utf8 the document's true state again, before it is used or changed.
    void SettleText() const;
    // Parses the file this document reads, if it has not been.
    void ParseFile() const;
    void TextChanged();
    void Spill(size_t atLeast);
    int Depth() const { return m_openDepth; }

    mutable std::string m_utf8;                   // the text, UTF-8, when m_hasText
    mutable bool m_hasText = true;                // else the parse is the true state
    mutable bool m_parseInPlace = false;          // the parse may take m_utf8 over
    mutable std::shared_ptr<MarkupIndex> m_index; // parsed text; null until a read
    mutable std::shared_ptr<MarkupFileReader> m_file; // the text, when not parsed yet
    mutable int m_first = 0;                      // the range of m_index read here
    mutable int m_end = 0;
    mutable bool m_wholeIndex = true;             // the range is all of m_index
    int m_openDepth = 0;                          // write state: elements open
    Sink m_sink;                                  // where written text goes, if set
    bool m_sinkFailed = false;
    wxString m_auxiliary[2];
};

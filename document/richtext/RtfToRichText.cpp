/*
 * Reads RTF in a single pass into paragraphs and runs, and takes input without the RTF signature
 * as plain UTF-8 text. Read hands each byte to the group, control or text handling, and what is to
 * be shown ends up in TextChar, which attaches the format in force. Formatting lives in a stack of
 * group states, so a closing brace restores what held before the group. The font and colour tables
 * are filled from their own groups and must be complete before the text that uses them. Malformed
 * input is not reported: what cannot be used is dropped and reading goes on.
 */
#include "document/richtext/RtfToRichText.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {

// Groups nested deeper than this are read as if they were skipped destinations.
constexpr size_t kMaxGroupDepth = 256;
constexpr size_t kMaxWordLength = 32;
// Ten digits cannot overflow the 64-bit sum in ReadControl; further digits are consumed but not
// counted.
constexpr size_t kMaxNumberDigits = 10;
constexpr int kMaxHalfPoints = 3276; // 32760 twips, the largest size the editor takes

// Code page 1252 from 0x80 to 0x9F; the rest of the page is Latin-1.
constexpr std::array<uint16_t, 32> kCp1252High = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// Only 0x80 to 0x9F need the table: 0x80 takes entry 0, while 0xE9 is already its own Unicode
// value.
uint32_t FromCodePage(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : byte;
}

// Groups whose content is not text of the document.
constexpr std::string_view kSkippedDestinations[] = {
    "stylesheet", "info",       "pict",        "object",     "header",      "headerl",  "headerr",  "headerf",
    "footer",     "footerl",    "footerr",     "footerf",    "footnote",    "annotation", "atnid",  "atnauthor",
    "xe",         "tc",         "listtable",   "listoverridetable", "revtbl", "rsidtbl", "generator", "filetbl",
    "themedata",  "colorschememapping", "latentstyles", "datastore", "xmlnstbl", "fldinst", "bkmkstart",
    "bkmkend",    "pntext",     "pntxta",      "pntxtb",     "txe",         "template", "comment",  "title",
    "subject",    "author",     "operator",    "keywords",   "doccomm",     "buptim",   "creatim",  "revtim",
    "printim",    "userprops",  "objdata",     "objclass",   "mmathPr",     "pgdsctbl", "shppict",  "nonshppict"};

// Decides what becomes of a group's characters: they join the current paragraph, build a font
// name, end a colour entry or are dropped.
enum class Destination { Text, FontTable, ColourTable, Skipped };

// The settings that a group inherits by copy and gives up when it closes. Tables, pending
// surrogates and the paragraph being built are kept in the reader instead, since they outlast a
// group.
struct GroupState {
    Destination destination = Destination::Text;
    int font = -1; // index into the font table; -1: the default font
    // 0 means that no size was given, which leaves the choice to the drawer.
    int halfPoints = 0;
    int colour = 0; // index into the colour table; 0: automatic
    bool bold = false, italic = false, underline = false;
    ParagraphAlign align = ParagraphAlign::Left;
    int unicodeSkip = 1;
};

class RtfReader {
public:
    // Only a view is kept, so the text must outlive the reader.
    explicit RtfReader(std::string_view rtf) : m_in(rtf) {}

    RichText Read()
    {
        // The base state below the document's own group gives State() an element before the first
        // brace is read.
        m_states.push_back({});
        while (m_at < m_in.size()) {
            const char c = m_in[m_at++];
            if (m_excessDepth > 0)
                SkipExcessGroup(c);
            else if (c == '{')
                OpenGroup();
            else if (c == '}')
                CloseGroup();
            else if (c == '\\')
                ReadControl();
            else if (c != '\r' && c != '\n')
                TextByte(static_cast<unsigned char>(c));
        }
        // A last paragraph without \par still counts, but the empty one that follows a final \par
        // does not, so a text ending in \par gains no blank line.
        if (m_touched || !m_paragraph.runs.empty())
            m_text.paragraphs.push_back(std::move(m_paragraph));
        m_text.Normalise();
        return std::move(m_text);
    }

private:
    GroupState& State() { return m_states.back(); }

    void OpenGroup()
    {
        m_skip = 0;
        // The brace that meets the limit opens the first excess group; its own closing brace
        // brings the count back to 0 and normal reading resumes.
        if (m_states.size() >= kMaxGroupDepth) {
            m_excessDepth = 1;
            return;
        }
        m_states.push_back(State());
        m_groupStart = true;
    }

    void CloseGroup()
    {
        m_skip = 0;
        m_groupStart = false;
        // The last name in a group may lack its semicolon. When it had one, the name is empty by
        // now and the call does nothing.
        if (State().destination == Destination::FontTable)
            CommitFontName();
        // Closing the document's group leaves just the base state. A stray brace may remove even
        // that, which is harmless only because reading stops at once and State() is not used
        // again.
        m_states.pop_back();
        // The document's own group ends the document; whatever follows is not part of it.
        if (m_states.size() <= 1)
            m_at = m_in.size();
    }

    // Inside groups nested too deep only the braces are followed.
    void SkipExcessGroup(char c)
    {
        // The character after a backslash is passed over so that \{ and \} do not change the
        // depth.
        if (c == '\\')
            m_at = std::min(m_at + 1, m_in.size());
        else if (c == '{')
            ++m_excessDepth;
        else if (c == '}')
            --m_excessDepth;
    }

    // A control word or symbol after a backslash.
    void ReadControl()
    {
        if (m_at >= m_in.size())
            return;
        const char c = m_in[m_at];
        if (!IsLetter(c)) {
            ++m_at;
            ControlSymbol(c);
            return;
        }
        const size_t start = m_at;
        while (m_at < m_in.size() && IsLetter(m_in[m_at]) && m_at - start < kMaxWordLength)
            ++m_at;
        const std::string_view word = m_in.substr(start, m_at - start);
        std::optional<int> number;
        bool negative = false;
        // A minus sign belongs to the word only when a digit follows; otherwise it stays in the
        // input as text.
        if (m_at < m_in.size() && m_in[m_at] == '-' && m_at + 1 < m_in.size() && IsDigit(m_in[m_at + 1])) {
            negative = true;
            ++m_at;
        }
        if (m_at < m_in.size() && IsDigit(m_in[m_at])) {
            int64_t value = 0;
            size_t digits = 0;
            while (m_at < m_in.size() && IsDigit(m_in[m_at])) {
                if (digits++ < kMaxNumberDigits)
                    value = value * 10 + (m_in[m_at] - '0');
                ++m_at;
            }
            // Capping before the sign is applied keeps both the value and its negative within int.
            value = std::min<int64_t>(value, INT32_MAX);
            number = static_cast<int>(negative ? -value : value);
        }
        // One space ends a control word and is not text; a second space is.
        if (m_at < m_in.size() && m_in[m_at] == ' ')
            ++m_at;
        const bool firstInGroup = m_groupStart;
        m_groupStart = false;
        ControlWord(word, number, firstInGroup);
    }

    void ControlSymbol(char c)
    {
        if (c == '*') {
            m_ignorable = true; // the group's destination word follows; the group stays just opened
            return;
        }
        m_groupStart = false;
        switch (c) {
        case '\\':
        case '{':
        case '}': TextChar(static_cast<unsigned char>(c)); break;
        case '\'': {
            // For \'e9 this gives 14 * 16 + 9 = 233. A digit that is not hexadecimal makes the
            // value negative, and an escape cut off by the end of input gives -1; either way
            // nothing is added.
            const int value = m_at + 1 < m_in.size() ? Hex(m_in[m_at]) * 16 + Hex(m_in[m_at + 1]) : -1;
            m_at = std::min(m_at + 2, m_in.size());
            // Marked as escaped so that \'3b in the colour table is not taken for the semicolon
            // that ends an entry.
            if (value >= 0)
                TextByte(static_cast<unsigned char>(value), true);
            break;
        }
        case '~': TextChar(0x00A0); break;
        case '_': TextChar(0x2011); break;
        case '\n':
        case '\r': EndParagraph(); break;
        default: break; // \- (optional hyphen), \| and the rest show nothing
        }
        m_ignorable = false;
    }

    void ControlWord(std::string_view word, std::optional<int> number, bool firstInGroup)
    {
        // The mark set by \* covers one word only, so it is cleared whatever this word turns out
        // to be.
        const bool ignorable = m_ignorable;
        m_ignorable = false;
        GroupState& state = State();
        // A missing number counts as 1, so \b switches bold on and \b0 switches it off.
        const int value = number.value_or(1);
        if (firstInGroup && SetsDestination(word, ignorable))
            return;
        if (state.destination == Destination::ColourTable) {
            ColourComponent(word, value);
            return;
        }
        if (word == "u") {
            UnicodeUnit(value);
            m_skip = state.unicodeSkip;
            return;
        }
        if (m_skip > 0) {
            --m_skip; // a control word counts as one of the characters \u's stand-ins skip
            return;
        }
        if (word == "uc")
            state.unicodeSkip = std::clamp(value, 0, 16);
        else if (word == "f" && state.destination == Destination::FontTable)
            m_fontNumber = value;
        else if (word == "f")
            state.font = FontIndexOf(value);
        else if (word == "deff")
            m_defaultFontNumber = value;
        else if (word == "fs")
            state.halfPoints = std::clamp(value, 0, kMaxHalfPoints);
        else if (word == "cf")
            state.colour = std::max(value, 0);
        else if (word == "b")
            state.bold = value != 0;
        else if (word == "i")
            state.italic = value != 0;
        else if (word == "ulnone" || (word == "ul" && value == 0))
            state.underline = false;
        else if (word.starts_with("ul") && word != "ulc")
            state.underline = true;
        else if (word == "plain")
            state.font = -1, state.halfPoints = 0, state.colour = 0, state.bold = state.italic = state.underline = false;
        else if (word == "pard")
            SetAlign(ParagraphAlign::Left);
        else if (word == "ql" || word == "qj" || word == "qd")
            SetAlign(ParagraphAlign::Left);
        else if (word == "qc")
            SetAlign(ParagraphAlign::Centre);
        else if (word == "qr")
            SetAlign(ParagraphAlign::Right);
        else if (word == "par" || word == "sect")
            EndParagraph();
        else if (word == "bin")
            m_at = std::min(m_in.size(), m_at + static_cast<size_t>(std::max(value, 0)));
        else
            SpecialCharacter(word);
    }

    // A destination word at the start of a group; true when it set one.
    bool SetsDestination(std::string_view word, bool ignorable)
    {
        GroupState& state = State();
        // A skipped group cannot be turned back into a text or table group by a destination word
        // nested inside it.
        if (state.destination == Destination::Skipped)
            return true;
        if (word == "fonttbl") {
            state.destination = Destination::FontTable;
            m_fontName.clear();
            return true;
        }
        if (word == "colortbl") {
            state.destination = Destination::ColourTable;
            ResetColour();
            return true;
        }
        // With \* in front, a word other than the two table words above makes the whole group
        // skipped, as in {\*\foo text}. Without it, an unlisted word is treated as ordinary
        // formatting.
        if (ignorable || std::find(std::begin(kSkippedDestinations), std::end(kSkippedDestinations), word) !=
                             std::end(kSkippedDestinations)) {
            state.destination = Destination::Skipped;
            return true;
        }
        return false;
    }

    void SpecialCharacter(std::string_view word)
    {
        static constexpr std::pair<std::string_view, uint32_t> kCharacters[] = {
            {"tab", '\t'},        {"line", '\n'},       {"emdash", 0x2014}, {"endash", 0x2013},
            {"bullet", 0x2022},   {"lquote", 0x2018},   {"rquote", 0x2019}, {"ldblquote", 0x201C},
            {"rdblquote", 0x201D}, {"emspace", 0x2003}, {"enspace", 0x2002}, {"qmspace", 0x2005}};
        // A word that is not in the list shows nothing, which is how unknown control words are
        // ignored.
        for (const auto& [name, code] : kCharacters)
            if (word == name)
                TextChar(code);
    }

    void SetAlign(ParagraphAlign align)
    {
        // The group's state carries the alignment on to later paragraphs, while the current
        // paragraph takes it at once, including text already read.
        State().align = align;
        if (State().destination == Destination::Text) {
            m_paragraph.align = align;
            m_touched = true;
        }
    }

    void EndParagraph()
    {
        // A \par inside a table or a skipped group must not break the paragraph around it.
        if (State().destination != Destination::Text)
            return;
        m_text.paragraphs.push_back(std::move(m_paragraph));
        m_paragraph = RichTextParagraph();
        // Alignment lasts across \par until \pard or another alignment word changes it.
        m_paragraph.align = State().align;
        m_touched = false;
    }

    void UnicodeUnit(int value)
    {
        // The cast undoes the signed form: -10179 becomes 0xD83D again.
        const uint32_t unit = static_cast<uint16_t>(value);
        if (unit >= 0xD800 && unit < 0xDC00) {
            m_highSurrogate = unit;
            return;
        }
        if (unit >= 0xDC00 && unit < 0xE000) {
            // 0xD83D followed by 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. A second half
            // with no first half held is dropped.
            if (m_highSurrogate)
                TextChar(0x10000 + ((m_highSurrogate - 0xD800) << 10) + (unit - 0xDC00));
            m_highSurrogate = 0;
            return;
        }
        m_highSurrogate = 0;
        TextChar(unit);
    }

    // A byte of text, or of a \'hh escape, in the document's code page.
    void TextByte(unsigned char byte, bool escaped = false)
    {
        if (m_skip > 0) {
            --m_skip;
            return;
        }
        if (State().destination == Destination::FontTable) {
            if (byte == ';')
                CommitFontName();
            else
                TextChar(FromCodePage(byte));
            return;
        }
        if (State().destination == Destination::ColourTable && byte == ';' && !escaped) {
            // An entry with no components is stored as empty, meaning automatic. The table
            // ";\red255\green0\blue0;" thus gives an empty entry 0 and 0xFF0000 as entry 1, which
            // \cf1 selects.
            m_colours.push_back(m_colourSeen ? std::optional<uint32_t>(m_colour) : std::nullopt);
            ResetColour();
            return;
        }
        TextChar(FromCodePage(byte));
    }

    void TextChar(uint32_t code)
    {
        const GroupState& state = State();
        if (!IsRichTextCharacter(code))
            return;
        if (state.destination == Destination::FontTable) {
            if (code >= 0x20)
                m_fontName += wxUniChar(code);
            return;
        }
        if (state.destination != Destination::Text)
            return;
        RichTextFormat format;
        // The default font is looked up as text arrives, when the font table has been read. It
        // also serves a run whose \f number the table lacked.
        const int font = state.font >= 0 ? state.font : FontIndexOf(m_defaultFontNumber);
        if (font >= 0 && static_cast<size_t>(font) < m_fonts.size())
            format.face = m_fonts[static_cast<size_t>(font)].second;
        // \fs24 is 12 points, or 240 twips.
        format.sizeTwips = state.halfPoints * 10;
        // Index 0, an index past the table and an empty entry all leave the automatic colour in
        // place.
        if (state.colour > 0 && static_cast<size_t>(state.colour) < m_colours.size() && m_colours[state.colour]) {
            format.colour = *m_colours[state.colour];
            format.autoColour = false;
        }
        format.bold = state.bold;
        format.italic = state.italic;
        format.underline = state.underline;
        // A new run starts only where the resolved format changes, so repeated control words and
        // groups without effect do not split the text.
        if (m_paragraph.runs.empty() || !(m_paragraph.runs.back().format == format))
            m_paragraph.runs.push_back({wxString(), format});
        m_paragraph.runs.back().text += wxUniChar(code);
        m_touched = true;
    }

    void CommitFontName()
    {
        wxString name = m_fontName.Strip(wxString::both);
        m_fontName.clear();
        if (name.empty())
            return;
        // The first name given for a number wins. Entries are not replaced or moved, so the
        // indexes held in group states stay valid.
        const auto found = std::find_if(m_fonts.begin(), m_fonts.end(),
                                        [this](const auto& entry) { return entry.first == m_fontNumber; });
        if (found == m_fonts.end())
            m_fonts.emplace_back(m_fontNumber, name);
    }

    // The table index of font number n; -1 when the table lacks it.
    int FontIndexOf(int n) const
    {
        for (size_t index = 0; index < m_fonts.size(); ++index)
            if (m_fonts[index].first == n)
                return static_cast<int>(index);
        return -1;
    }

    void ColourComponent(std::string_view word, int value)
    {
        const uint32_t component = static_cast<uint32_t>(std::clamp(value, 0, 255));
        // Each component replaces its own byte and leaves the other two, so they may come in any
        // order.
        if (word == "red")
            m_colour = (m_colour & 0x00FFFF) | (component << 16);
        else if (word == "green")
            m_colour = (m_colour & 0xFF00FF) | (component << 8);
        else if (word == "blue")
            m_colour = (m_colour & 0xFFFF00) | component;
        else
            return;
        // Set even when the value is 0, which tells an explicit black entry from the empty
        // automatic one.
        m_colourSeen = true;
    }

    void ResetColour()
    {
        m_colour = 0;
        m_colourSeen = false;
    }

    static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static int Hex(char c)
    {
        if (IsDigit(c))
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        // Even paired with the largest valid digit the sum stays below zero: 15 * 16 - 256 = -16.
        return -256; // makes the whole escape negative
    }

    std::string_view m_in;
    size_t m_at = 0;
    std::vector<GroupState> m_states;
    bool m_groupStart = false;
    // Set by \* until the next control word has been read.
    bool m_ignorable = false;
    size_t m_excessDepth = 0; // groups open beyond kMaxGroupDepth
    int m_skip = 0; // stand-in characters of the last \u still to pass over
    uint32_t m_highSurrogate = 0;

    std::vector<std::pair<int, wxString>> m_fonts; // font number, face
    int m_fontNumber = 0;
    // -1 until \deff is read; text then has no face unless \f selects one.
    int m_defaultFontNumber = -1;
    wxString m_fontName;
    std::vector<std::optional<uint32_t>> m_colours; // entry 0 is normally the automatic colour
    uint32_t m_colour = 0;
    bool m_colourSeen = false;

    RichText m_text;
    RichTextParagraph m_paragraph;
    bool m_touched = false; // the current paragraph has text or an alignment of its own
};

bool IsRtf(std::string_view text)
{
    // Leading white space is allowed, and only the opening signature is tested, not whether the
    // rest is well formed.
    const size_t start = text.find_first_not_of(" \t\r\n");
    return start != std::string_view::npos && text.substr(start).starts_with("{\\rtf");
}

} // namespace

RichText RtfToRichText(std::string_view rtf)
{
    if (!IsRtf(rtf))
        return RichText::FromPlainText(wxString::FromUTF8(rtf.data(), rtf.size()));
    return RtfReader(rtf).Read();
}

wxString RtfToPlainText(std::string_view rtf)
{
    return RtfToRichText(rtf).PlainText();
}

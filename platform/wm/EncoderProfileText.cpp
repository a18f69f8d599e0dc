/*
 * Translates between EncoderProfile and its XML text. For reading, Reader::Profile checks size,
 * syntax, root element, version, name and description, then gives each child element to Stream,
 * which checks the attributes through Number and OptionalNumber. The first failure ends the read
 * with its reason stored by Fail, and no partial profile is returned. WriteEncoderProfile builds
 * the same structure from the same name table.
 */
#include "platform/wm/EncoderProfileText.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <sstream>

#include <pugixml.hpp>

namespace {

constexpr const char* kRootName = "encoder-profile";
constexpr int kVersion = 1;
constexpr size_t kMaxStreams = 8;
constexpr size_t kMaxNameLength = 200;
constexpr size_t kMaxDescriptionLength = 2000;

using Kind = EncoderProfileStream::Kind;

struct KindName {
    Kind kind;
    const char* element;
};
// The reader looks up kinds by element name here and the writer does the reverse. The writer
// counts on finding its kind, so a new Kind needs an entry in this table.
constexpr std::array<KindName, 3> kKindNames = {{{Kind::Audio, "audio"}, {Kind::Video, "video"},
                                                 {Kind::Picture, "picture"}}};

// A whole number of text within [low, high]; none for anything else (signs, blanks,
// fractions, values out of range).
std::optional<int64_t> WholeNumber(const char* text, int64_t low, int64_t high)
{
    // An empty text is refused here as well, because its first character is the terminator; the
    // loop alone would turn it into 0.
    if (!text || *text < '0' || *text > '9')
        return std::nullopt;
    int64_t value = 0;
    for (const char* c = text; *c; ++c) {
        // Testing value against high before the multiplication keeps long digit strings from
        // overflowing. With high at 120, "99999" grows to 9, 99 and 999 and is refused at the
        // fourth digit.
        if (*c < '0' || *c > '9' || value > high)
            return std::nullopt;
        value = value * 10 + (*c - '0');
    }
    // The loop tests the value before it adds a digit, so the result of the last digit is checked
    // only here: with high at 120, "121" gets this far.
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

// Tabs and line breaks count as control characters too.
bool HasControlCharacters(const wxString& text)
{
    for (wxUniChar c : text)
        if (c < 0x20 || c == 0x7f)
            return true;
    return false;
}

struct Reader {
    wxString* error;

    // Returns false so that a check can store its reason and leave in one statement; Profile,
    // which returns an optional, adds std::nullopt after a comma.
    bool Fail(const wxString& why)
    {
        if (error)
            *error = why;
        return false;
    }

    // An attribute that must be present and in range.
    bool Number(const pugi::xml_node& node, const char* name, int64_t low, int64_t high, int64_t* out)
    {
        const pugi::xml_attribute attribute = node.attribute(name);
        // A missing attribute is passed on as null, which WholeNumber refuses, so it gets the same
        // message as a malformed one.
        const std::optional<int64_t> value = WholeNumber(attribute ? attribute.value() : nullptr, low, high);
        if (!value)
            return Fail(wxString::Format("The %s value of a %s stream must be a whole number from %lld to %lld", name,
                                         node.name(), static_cast<long long>(low), static_cast<long long>(high)));
        *out = *value;
        return true;
    }
    // An attribute that may be left out (0 then).
    bool OptionalNumber(const pugi::xml_node& node, const char* name, int64_t high, int* out)
    {
        // Only a missing attribute falls back to 0. One that is present must be valid, so an empty
        // framerate is refused.
        if (!node.attribute(name)) {
            *out = 0;
            return true;
        }
        int64_t value = 0;
        if (!Number(node, name, 0, high, &value))
            return false;
        *out = static_cast<int>(value);
        return true;
    }

    bool Stream(const pugi::xml_node& node, EncoderProfileStream* stream)
    {
        const auto kind = std::find_if(kKindNames.begin(), kKindNames.end(),
                                       [&](const KindName& k) { return std::string_view(node.name()) == k.element; });
        // The element name comes from the file and may be very long, so the message quotes at most
        // 40 characters of it.
        if (kind == kKindNames.end())
            return Fail(wxString::Format("A profile has no stream of the kind \"%s\"",
                                         wxString::FromUTF8(node.name()).Left(40)));
        stream->kind = kind->kind;
        if (!Number(node, "bitrate", 1000, 100'000'000, &stream->bitsPerSecond))
            return false;
        // Number writes int64_t values, so the audio fields go through locals; the ranges checked
        // here make the narrowing to int lossless.
        if (stream->kind == Kind::Audio) {
            int64_t rate = 0, channels = 0;
            if (!Number(node, "samplerate", 8000, 96000, &rate) || !Number(node, "channels", 1, 2, &channels))
                return false;
            stream->sampleRate = static_cast<int>(rate);
            stream->channels = static_cast<int>(channels);
            return true;
        }
        // Video and picture streams both end up here. Leaving out either attribute is allowed and
        // gives 0.
        return OptionalNumber(node, "framerate", 120, &stream->framesPerSecond) &&
               OptionalNumber(node, "keyframes", 60, &stream->keyFrameSeconds);
    }

    std::optional<EncoderProfile> Profile(std::string_view text)
    {
        // Comes before parsing, so that an oversized text costs no work: 65,536 bytes still pass,
        // one more does not.
        if (text.size() > kMaxEncoderProfileBytes)
            return Fail("The profile is too large"), std::nullopt;
        pugi::xml_document document;
        const pugi::xml_parse_result parsed =
            document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!parsed)
            return Fail(wxString::Format("The profile is not well-formed: %s", parsed.description())), std::nullopt;
        const pugi::xml_node root = document.document_element();
        if (std::string_view(root.name()) != kRootName)
            return Fail("The file is not an encoder profile"), std::nullopt;
        // A missing version reads as -1 and one without digits as 0, so neither equals kVersion.
        if (root.attribute("version").as_int(-1) != kVersion)
            return Fail("The profile is of a version this program does not read"), std::nullopt;
        EncoderProfile profile;
        // Trim() cuts blanks on the right and Trim(false) on the left, so a name made of blanks
        // becomes empty and is refused below.
        profile.name = wxString::FromUTF8(root.attribute("name").value()).Trim().Trim(false);
        profile.description = wxString::FromUTF8(root.attribute("description").value()).Trim().Trim(false);
        if (profile.name.empty() || profile.name.length() > kMaxNameLength || HasControlCharacters(profile.name))
            return Fail("A profile needs a name of at most 200 characters"), std::nullopt;
        if (profile.description.length() > kMaxDescriptionLength || HasControlCharacters(profile.description))
            return Fail("The profile's description is too long or holds control characters"), std::nullopt;
        for (const pugi::xml_node& node : root.children()) {
            // Stray text between the stream elements is skipped, whereas an element of an unknown
            // kind makes the whole profile fail.
            if (node.type() != pugi::node_element)
                continue;
            // Tested before the element is read, so the eighth stream is still accepted and a
            // ninth element is refused.
            if (profile.streams.size() == kMaxStreams)
                return Fail("A profile has at most 8 streams"), std::nullopt;
            EncoderProfileStream stream;
            if (!Stream(node, &stream))
                return std::nullopt;
            profile.streams.push_back(stream);
        }
        if (profile.streams.empty())
            return Fail("The profile has no stream"), std::nullopt;
        return profile;
    }
};

} // namespace

std::optional<EncoderProfile> ReadEncoderProfile(std::string_view text, wxString* error)
{
    return Reader{error}.Profile(text);
}

std::string WriteEncoderProfile(const EncoderProfile& profile)
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(kRootName);
    root.append_attribute("version") = kVersion;
    // pugixml copies the value, so the temporary UTF-8 buffer needs to last only to the end of
    // this statement.
    root.append_attribute("name") = profile.name.utf8_str().data();
    root.append_attribute("description") = profile.description.utf8_str().data();
    // The order of the streams is kept, because FirstOf picks by position.
    for (const EncoderProfileStream& stream : profile.streams) {
        const auto kind = std::find_if(kKindNames.begin(), kKindNames.end(),
                                       [&](const KindName& k) { return k.kind == stream.kind; });
        pugi::xml_node node = root.append_child(kind->element);
        node.append_attribute("bitrate") = static_cast<long long>(stream.bitsPerSecond);
        if (stream.kind == Kind::Audio) {
            node.append_attribute("samplerate") = stream.sampleRate;
            node.append_attribute("channels") = stream.channels;
            continue;
        }
        // The reader turns a missing attribute into 0, so leaving out a zero loses nothing.
        if (stream.framesPerSecond)
            node.append_attribute("framerate") = stream.framesPerSecond;
        if (stream.keyFrameSeconds)
            node.append_attribute("keyframes") = stream.keyFrameSeconds;
    }
    std::ostringstream text;
    // This also puts an XML declaration at the top, which the reader's default parse options drop.
    document.save(text, "  ");
    return text.str();
}

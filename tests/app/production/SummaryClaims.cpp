/*
 * Checks a produced file against what the wizard's summary told the user about it.
 * ReadSummaryClaims turns the summary's lines into optional claims, and CompareClaims holds these
 * against the facts read from the file, taking the project's own rate and sound where the summary
 * refers to them. A value the summary does not state is not compared, but a summary without a
 * single checkable claim counts as a difference. The answer is a text with the differences, empty
 * when both agree.
 */
#include "tests/app/production/SummaryClaims.h"

#include <cmath>
#include <regex>
#include <sstream>

#include <wx/tokenzr.h>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "document/DocumentIds.h"
#include "platform/avi/CompressorRegistry.h"
#include "resources/StringTable.h"
#include "tests/production/ProducedFileFacts.h"
#include "ui/wizards/core/SummaryStringIds.h"

namespace {

using namespace SummaryText;

// The codec names the summaries use that are not compressor descriptions.
struct NamedCodec {
    const char* text;
    const char* codec; // as libavcodec names it; a prefix for the PCM family
};
constexpr NamedCodec kVideoNames[] = {{"H.264", "h264"}, {"Flash video", "flv1"}};
// The table is used twice: reading matches and stores the left name, and the comparison later
// looks up the codec prefix for it. A name added here is therefore known to both.
constexpr NamedCodec kSoundNames[] = {{"AAC", "aac"}, {"MP3", "mp3"}, {"PCM", "pcm_"}};

bool StartsWithLabel(const wxString& line, int labelId)
{
    // This is a plain prefix test, so a label that begins like a longer one matches both; the
    // order in which labels are tried matters.
    return line.StartsWith(LoadResourceString(labelId));
}

wxString AfterLabel(const wxString& line, int labelId)
{
    // The caller must have matched the label first, as its length is cut off unseen. With the
    // label "Size", the line "Size: 160 x 120" becomes ": 160 x 120" and then "160 x 120".
    wxString value = line.Mid(LoadResourceString(labelId).length());
    value.Trim(false);
    if (value.StartsWith(":"))
        value = value.Mid(1);
    return value.Strip(wxString::both);
}

std::optional<double> Number(const std::string& text, const std::string& after)
{
    std::smatch match;
    // The unit is part of the pattern, so numbers with another unit are passed over: in "128
    // kbit/s, 44.1 kHz" the search for kHz finds 44.1. An empty unit takes the first number.
    if (std::regex_search(text, match, std::regex(R"(([0-9]+(?:\.[0-9]+)?))" + after)))
        return std::stod(match[1]);
    return std::nullopt;
}

// The libavcodec name of a compressor the summaries name by its description.
std::string CodecOfCompressor(const wxString& text)
{
    for (const NamedCodec& named : kVideoNames)
        if (text == named.text)
            return named.codec;
    for (const CompressorInfo& info : CompressorRegistry::All())
        if (info.description && text == info.description)
            if (const AVCodec* encoder = avcodec_find_encoder_by_name(info.encoder))
                return avcodec_get_name(encoder->id);
    if (text == LoadResourceString(Uncompressed) || text.EndsWith(LoadResourceString(Uncompressed)))
        return "rawvideo";
    // An unknown name gives an empty codec, which differs from that of a file with video and so is
    // reported.
    return {};
}

void ReadSoundWords(SummaryClaims& claims, const wxString& value)
{
    const std::string text = value.utf8_string();
    if (value.Contains(LoadResourceString(NoSound)))
        claims.noSound = true;
    if (value.Contains(LoadResourceString(ProjectSound)))
        claims.projectSound = true;
    if (const auto kHz = Number(text, R"(\s*kHz)"))
        claims.sampleRate = static_cast<int>(std::lround(*kHz * 1000));
    if (const auto kbits = Number(text, R"(\s*kbit/s)"))
        claims.soundKilobits = static_cast<int>(*kbits);
    // Both sides are lowered, so the word is found at the start of a text or within it. If both
    // words occur, mono wins.
    if (value.Lower().Contains(LoadResourceString(Mono).Lower()))
        claims.channels = 1;
    else if (value.Lower().Contains(LoadResourceString(Stereo).Lower()))
        claims.channels = 2;
    for (const NamedCodec& named : kSoundNames)
        if (value.StartsWith(named.text))
            claims.soundCodec = named.text;
}

} // namespace

SummaryClaims ReadSummaryClaims(const wxString& summary)
{
    SummaryClaims claims;
    for (const wxString& line : wxSplit(summary, '\n')) {
        // The main output's lines end where the companion's block or the switches begin.
        if (StartsWithLabel(line, kStrSummaryCompanionHeading) || StartsWithLabel(line, kStrSummaryLabelInterleave))
            break;
        if (StartsWithLabel(line, SizeLabel)) {
            std::smatch match;
            const std::string value = AfterLabel(line, SizeLabel).utf8_string();
            // Width and height are set together or not at all. CompareClaims relies on this: it
            // tests the width alone and then reads both.
            if (std::regex_search(value, match, std::regex(R"(([0-9]+) x ([0-9]+))"))) {
                claims.width = std::stoi(match[1]);
                claims.height = std::stoi(match[2]);
            }
        } else if (StartsWithLabel(line, RateLabel)) {
            const wxString value = AfterLabel(line, RateLabel);
            if (value == "as the project")
                claims.rateOfProject = true;
            else if (const auto rate = Number(value.utf8_string(), ""))
                claims.frameRate = *rate;
        } else if (StartsWithLabel(line, CompressorLabel)) {
            claims.videoCodec = AfterLabel(line, CompressorLabel);
        } else {
            // The first label that fits ends the search, so a line is read once. Lines without a
            // known label are ignored, and several sound lines add to the same claims.
            for (const int label : {SoundFormatLabel, SoundQualityLabel, SoundLabel, AudioOnlyLabel})
                if (StartsWithLabel(line, label)) {
                    ReadSoundWords(claims, AfterLabel(line, label));
                    break;
                }
        }
    }
    return claims;
}

std::string CompareClaims(const SummaryClaims& claims, const ProducedFileFacts& facts, const ProjectFacts& project)
{
    std::ostringstream differences;
    const auto differ = [&](const std::string& what, const auto& said, const auto& made) {
        differences << what << ": the summary says " << said << ", the file has " << made << "\n";
    };
    if (!facts.opened)
        return "the file does not open\n";
    if (claims.width && (*claims.width != facts.width || *claims.height != facts.height))
        differ("size", std::to_string(*claims.width) + " x " + std::to_string(*claims.height),
               std::to_string(facts.width) + " x " + std::to_string(facts.height));
    const std::optional<double> rate = claims.rateOfProject ? std::optional<double>(project.frameRate) : claims.frameRate;
    // The slack covers a rate the summary prints rounded: 30 for 29.97 passes, 15 for 14.9 does
    // not.
    if (rate && std::fabs(*rate - facts.frameRate) > 0.05)
        differ("frame rate", *rate, facts.frameRate);
    if (claims.videoCodec) {
        const std::string codec = CodecOfCompressor(*claims.videoCodec);
        if (codec != facts.videoCodec)
            differ("video codec", claims.videoCodec->utf8_string() + " (" + codec + ")", facts.videoCodec);
    }
    if (claims.noSound && !facts.audioCodec.empty())
        differ("sound", "none", facts.audioCodec);
    // 0 stands for "nothing claimed" and skips the check below. A reference to the project's sound
    // takes precedence over numbers read from the summary.
    const int sampleRate = claims.projectSound ? project.sampleRate : claims.sampleRate.value_or(0);
    const int channels = claims.projectSound ? project.channels : claims.channels.value_or(0);
    if (sampleRate && sampleRate != facts.sampleRate)
        differ("sample rate", sampleRate, facts.sampleRate);
    if (channels && channels != facts.channels)
        differ("channels", channels, facts.channels);
    if (claims.soundCodec) {
        std::string codec;
        for (const NamedCodec& named : kSoundNames)
            if (*claims.soundCodec == named.text)
                codec = named.codec;
        // Searching backwards from position 0 is a test for a prefix, so "pcm_" accepts pcm_s16le
        // and its relatives.
        if (facts.audioCodec.rfind(codec, 0) != 0)
            differ("sound codec", claims.soundCodec->utf8_string(), facts.audioCodec);
    }
    // A stated bit rate is what the sound is coded at; an uncompressed sound has none
    // to state. (AAC's rate is a target its encoder averages around over a long run.)
    if (claims.soundKilobits && !facts.audioCodec.empty() && facts.audioCodec != "aac") {
        const bool uncompressed = facts.audioCodec.rfind("pcm_", 0) == 0;
        // The slack is a tenth in whole kilobits: for 128 it is 12, so 116 to 140 pass.
        if (uncompressed || std::abs(facts.audioBitRate / 1000 - *claims.soundKilobits) > *claims.soundKilobits / 10)
            differ("sound bit rate", std::to_string(*claims.soundKilobits) + " kbit/s",
                   uncompressed ? facts.audioCodec : std::to_string(facts.audioBitRate / 1000) + " kbit/s");
    }
    // Without this check, a summary whose labels were no longer recognised would pass, as nothing
    // would be compared.
    const bool claimsAnything = claims.width || rate || claims.videoCodec || claims.noSound || sampleRate || channels ||
                                claims.soundCodec || claims.soundKilobits;
    if (!claimsAnything)
        differences << "the summary says nothing to check\n";
    // The file's facts are added only to an existing difference, so that agreement still gives an
    // empty text.
    if (!differences.str().empty())
        differences << "(the file: " << facts.container << ", " << facts.videoCodec << " " << facts.width << " x "
                    << facts.height << " at " << facts.frameRate << ", " << facts.videoFrames << " pictures in "
                    << facts.duration << "; " << facts.audioCodec << " " << facts.sampleRate << " Hz "
                    << facts.channels << " ch " << facts.audioBitRate << " bit/s)\n";
    return differences.str();
}

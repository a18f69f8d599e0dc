#pragma once
// The profile format: one XML element per profile, its streams as child elements.
//
//   <encoder-profile version="1" name="Video for the web" description="...">
//     <audio bitrate="64000" samplerate="44100" channels="2"/>
//     <video bitrate="700000" framerate="25" keyframes="5"/>
//   </encoder-profile>
//
// Profile files come from outside (the program's and the user's profile folders, and
// the text a production record stores), so the reader checks every value against
// its range and refuses what it does not know, with the reason.
#include <optional>
#include <string_view>

#include <wx/string.h>

#include "platform/wm/EncoderProfile.h"

// The largest profile text read, in bytes.
inline constexpr size_t kMaxEncoderProfileBytes = 64 * 1024;

// The profile of text (UTF-8), or none with the reason in error.
std::optional<EncoderProfile> ReadEncoderProfile(std::string_view text, wxString* error = nullptr);
// The text of profile, which ReadEncoderProfile reads back as the same profile.
std::string WriteEncoderProfile(const EncoderProfile& profile);

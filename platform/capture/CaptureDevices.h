#pragma once
// The capture devices the user can record from, found through libavdevice: sound
// sources of the PulseAudio server (else ALSA's default device), Video4Linux2 cameras,
// and the screen of the X display the program runs on.
#include <string>
#include <vector>

struct CaptureSource {
    std::string format; // libavdevice input: "pulse", "alsa", "video4linux2" or "x11grab"
    std::string device; // the device as that input names it
    std::string label;  // shown to the user

    bool IsVideo() const { return format == "video4linux2" || format == "x11grab"; }
    bool operator==(const CaptureSource&) const = default;
};

// Registers libavdevice's inputs once; safe to call from any thread.
void RegisterCaptureInputs();

// Whether an ALSA device name is one of a sound card's; the others are plugins
// ("null" captures endless silence, "jack" needs its server) that record no microphone.
bool IsAlsaCardDevice(const std::string& name);

// Microphones and other sound sources, the default first; empty without a sound server
// or card.
std::vector<CaptureSource> ListSoundSources();
// Cameras, then the screen of $DISPLAY when there is one.
std::vector<CaptureSource> ListVideoSources();

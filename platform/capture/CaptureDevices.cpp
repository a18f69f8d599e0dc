/*
 * Asks libavdevice inputs for their devices and turns the answers into lists of CaptureSource.
 * Both list functions register the inputs first, since they cannot be found by name before that,
 * and DevicesOf does the query, the filtering and the ordering. An input that is absent or reports
 * an error adds nothing to the list.
 */
#include "platform/capture/CaptureDevices.h"

#include <cstdlib>
#include <mutex>

extern "C" {
#include <libavdevice/avdevice.h>
#include <libavformat/avformat.h>
}

namespace {

// The devices one libavdevice input reports; none when it has no list or no server.
std::vector<CaptureSource> DevicesOf(const char* format)
{
    std::vector<CaptureSource> sources;
    const AVInputFormat* input = av_find_input_format(format);
    AVDeviceInfoList* list = nullptr;
    if (!input || avdevice_list_input_sources(input, nullptr, nullptr, &list) < 0 || !list)
        return sources;
    for (int index = 0; index < list->nb_devices; ++index) {
        const AVDeviceInfo* info = list->devices[index];
        CaptureSource source{format, info->device_name ? info->device_name : "",
                             info->device_description ? info->device_description : ""};
        // A name such as "hw:CARD=PCH,DEV=0" passes, while "default" does not.
        if (source.format == "alsa" && !IsAlsaCardDevice(source.device))
            continue;
        if (source.label.empty())
            source.label = source.device;
        // The default goes in front of the devices collected so far. If the filter above dropped
        // it, the others keep the order in which they were reported.
        if (index == list->default_device)
            sources.insert(sources.begin(), source);
        else
            sources.push_back(source);
    }
    avdevice_free_list_devices(&list);
    return sources;
}

} // namespace

bool IsAlsaCardDevice(const std::string& name)
{
    return name.find("CARD=") != std::string::npos;
}

void RegisterCaptureInputs()
{
    static std::once_flag once;
    std::call_once(once, [] { avdevice_register_all(); });
}

std::vector<CaptureSource> ListSoundSources()
{
    RegisterCaptureInputs();
    std::vector<CaptureSource> sources = DevicesOf("pulse");
    // ALSA is asked only when PulseAudio gave no source, so one list does not mix the two.
    if (sources.empty() && av_find_input_format("alsa"))
        sources = DevicesOf("alsa");
    return sources;
}

std::vector<CaptureSource> ListVideoSources()
{
    RegisterCaptureInputs();
    std::vector<CaptureSource> sources = DevicesOf("video4linux2");
    const char* display = std::getenv("DISPLAY");
    if (display && *display && av_find_input_format("x11grab"))
        sources.push_back({"x11grab", display, std::string("Screen ") + display});
    return sources;
}

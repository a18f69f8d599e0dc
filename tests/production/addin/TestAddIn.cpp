// A production add-in for the add-in manager's tests, built once per kind. Its run
// asks the host for what a finishing add-in needs and reports what it got as its
// status text, so that the test can check the host's answers.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "production/addins/AddInProtocol.h"

#ifdef FW_TEST_ADDIN_VERSION_NUMBERS
#define FW_TEST_ADDIN_VERSION(...) FW_ADDIN_VERSION(__VA_ARGS__)
FW_TEST_ADDIN_VERSION(FW_TEST_ADDIN_VERSION_NUMBERS);
#endif

namespace {

FwAddInHost* g_host = nullptr;
FwProductionInfo* g_info = nullptr;

// Says done from a thread of its own, as add-ins that work in the background do.
struct Worker {
    ~Worker()
    {
        if (thread.joinable())
            thread.join();
    }
    std::thread thread;
} g_worker;

std::u16string Units(const std::string& text) { return {text.begin(), text.end()}; }
std::string Narrow(const std::u16string& text) { return {text.begin(), text.end()}; }

void Copy(const std::u16string& text, char16_t* buffer, int32_t capacity)
{
    for (int32_t i = 0; i < capacity; ++i)
        buffer[i] = i < static_cast<int32_t>(text.size()) ? text[static_cast<size_t>(i)] : 0;
}

// Asks for a text by the two-call rule: first its size, then the text.
template <typename Query>
std::u16string AskText(Query query)
{
    int32_t capacity = 0;
    query(nullptr, &capacity);
    std::u16string text(static_cast<size_t>(capacity), u'\0');
    query(text.data(), &capacity);
    text.resize(text.empty() ? 0 : text.size() - 1);
    return text;
}

std::string Report()
{
    const FwAddInHostTable& host = *g_host->table;
    std::string report;
    // The copy rule: a short buffer gets a cut copy without terminator.
    int32_t needed = 0;
    const int32_t returned = host.GetOutputTitle(g_host, nullptr, &needed);
    char16_t shortBuffer[5] = {u'#', u'#', u'#', u'#', u'#'};
    int32_t capacity = 4;
    host.GetOutputTitle(g_host, shortBuffer, &capacity);
    report += "title=" + Narrow(AskText([](char16_t* b, int32_t* c) { g_host->table->GetOutputTitle(g_host, b, c); }));
    report += ";needed=" + std::to_string(needed) + "/" + std::to_string(returned);
    report += ";cut=" + Narrow(std::u16string(shortBuffer, 5)) + "/" + std::to_string(capacity);
    report += ";type=" + Narrow(AskText([](char16_t* b, int32_t* c) { g_host->table->GetOutputTypeName(g_host, b, c); }));
    report += ";kinds=" + std::to_string(host.GetKindCount(g_host));
    const std::u16string video = u"video", audio = u"audio";
    report += ";video=" + std::to_string(host.IsKindPresent(g_host, video.c_str(), 5));
    report += ";audio=" + std::to_string(host.IsKindPresent(g_host, audio.c_str(), 5));
    report += ";videoFiles=" + std::to_string(host.GetKindFileCount(g_host, video.c_str(), 5));
    int32_t pathCapacity = 0;
    host.GetKindFilePath(g_host, video.c_str(), 5, nullptr, &pathCapacity, 1);
    report += ";pastLast=" + std::to_string(pathCapacity);
    int64_t seconds = -1;
    if (g_info)
        g_info->table->GetProductionLength(g_info, &seconds);
    report += ";seconds=" + std::to_string(seconds);
    report += ";cancelled=" + std::to_string(host.IsCancelled(g_host));
    return report;
}

// The player queries of the production-information interface, for a packaged output.
std::string PlayerReport()
{
    const FwProductionInfoTable& info = *g_info->table;
    std::string report;
    const auto name = [&](const char* label, int32_t (*query)(FwProductionInfo*, char16_t*, int32_t*)) {
        int32_t capacity = 0;
        const int32_t has = query(g_info, nullptr, &capacity);
        const std::u16string text = has ? AskText([&](char16_t* b, int32_t* c) { query(g_info, b, c); }) : u"-";
        report += std::string(label) + "=" + Narrow(text) + ";";
    };
    name("folder", info.GetCompanionFolderName);
    name("player", info.GetPlayerFileName);
    name("companion", info.GetCompanionFileName);
    name("package", info.GetPackagePageName);
    name("extras", info.GetExtraOutputsXml);
    report += "flags=" + std::to_string(info.IsAutoPlayOn(g_info)) + std::to_string(info.IsLoopOn(g_info)) +
              std::to_string(info.AreControlsOn(g_info)) + std::to_string(info.IsFullWindowOn(g_info)) + ";";
    int32_t quality = -1;
    const int32_t valid = info.GetQuality(g_info, &quality);
    report += "quality=" + std::to_string(valid) + "/" + std::to_string(quality) + ";";
    name("options", info.GetPlayerOptionsXml);
    return report;
}

void SayStatus(const std::string& text)
{
    const std::u16string units = Units(text);
    g_host->table->SetStatus(g_host, units.c_str(), static_cast<int32_t>(units.size()));
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) void fw_addin_kind(char16_t* buffer, int32_t capacity)
{
#if defined(FW_TEST_ADDIN_WIZARD)
    Copy(u"wizard", buffer, capacity);
#elif defined(FW_TEST_ADDIN_PUBLISHING)
    Copy(u"publishing", buffer, capacity);
#else
    Copy(u"finishing", buffer, capacity);
#endif
}

__attribute__((visibility("default"))) void fw_addin_set_host(FwAddInHost* host, const char16_t*) { g_host = host; }

__attribute__((visibility("default"))) void fw_addin_set_info(FwProductionInfo* info) { g_info = info; }

// The replacement named by FW_TEST_ADDIN_UPDATE, when set.
__attribute__((visibility("default"))) int32_t fw_addin_update(char16_t* buffer, int32_t capacity)
{
    const char* update = std::getenv("FW_TEST_ADDIN_UPDATE");
    if (!update || !*update)
        return 0;
    Copy(Units(update), buffer, capacity);
    return 1;
}

__attribute__((visibility("default"))) void fw_addin_run()
{
    if (g_worker.thread.joinable())
        g_worker.thread.join();
    g_worker.thread = std::thread([] {
        SayStatus(Report());
        // Each run adds the title of the production it ran over to FW_TEST_ADDIN_RUN_LOG.
        if (const char* log = std::getenv("FW_TEST_ADDIN_RUN_LOG")) {
            std::ofstream out(log, std::ios::app);
            out << Narrow(AskText([](char16_t* b, int32_t* c) { g_host->table->GetOutputTitle(g_host, b, c); })) << "\n";
        }
        // Works as long as FW_TEST_ADDIN_DELAY_MS says, unless the host cancels.
        const char* delay = std::getenv("FW_TEST_ADDIN_DELAY_MS");
        for (int waited = 0; delay && waited < std::atoi(delay) && !g_host->table->IsCancelled(g_host); waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (g_host->table->IsCancelled(g_host))
            SayStatus("cancelled");
        g_host->table->SetProgress(g_host, 50.0f);
        g_host->table->NotifyDone(g_host);
    });
}

// Fails when FW_TEST_ADDIN_FAIL is set; leaves a mark file holding the output files it
// was told of when FW_TEST_ADDIN_MARK names one.
// Reports the player queries instead when FW_TEST_ADDIN_REPORT is "player".
__attribute__((visibility("default"))) int32_t fw_addin_run_report()
{
    const char* which = std::getenv("FW_TEST_ADDIN_REPORT");
    SayStatus(which && std::string(which) == "player" ? PlayerReport() : Report());
    if (const char* mark = std::getenv("FW_TEST_ADDIN_MARK")) {
        const std::string files =
            Narrow(AskText([](char16_t* b, int32_t* c) { g_host->table->GetOutputFilesXml(g_host, b, c); }));
        FILE* file = std::fopen(mark, "w");
        std::fputs(files.c_str(), file);
        std::fclose(file);
    }
    g_host->table->NotifyDone(g_host);
    return std::getenv("FW_TEST_ADDIN_FAIL") ? 0 : 1;
}

#ifdef FW_TEST_ADDIN_WIZARD
// Command 4 makes new settings, which the settings read afterwards hold too.
bool g_newSettingsMade = false;

// Its settings: a title, two name and value pairs (three after command 4), a name
// without a value, a summary.
__attribute__((visibility("default"))) uint8_t fw_addin_read_settings(char16_t* buffer, int32_t* capacity)
{
    const std::u16string made = g_newSettingsMade ? u"<v n=\"Name\" t=\"1\">made</v><v n=\"Value\" t=\"1\">new</v>" : u"";
    const std::u16string text = u"<v n=\"Title\" t=\"1\">Upload</v>"
                                u"<v n=\"Name\" t=\"1\">server</v><v n=\"Value\" t=\"1\">example.org</v>"
                                u"<v n=\"Name\" t=\"1\">user</v><v n=\"Value\" t=\"1\">me &amp; you</v>" +
                                made +
                                u"<v n=\"Name\" t=\"1\">dangling</v>"
                                u"<v n=\"Summary\" t=\"1\">To example.org</v>";
    const auto needed = static_cast<int32_t>(text.size() + 1);
    if (buffer)
        Copy(text, buffer, *capacity < needed ? *capacity : needed);
    *capacity = needed;
    return 1;
}

// The settings the host chose are written, one a line, to the file that
// FW_TEST_ADDIN_SETTINGS_LOG names.
__attribute__((visibility("default"))) void fw_addin_pass_text(const char16_t* text)
{
    if (const char* log = std::getenv("FW_TEST_ADDIN_SETTINGS_LOG")) {
        std::ofstream out(log, std::ios::app);
        out << Narrow(text) << "\n";
    }
}
#else
__attribute__((visibility("default"))) void fw_addin_configure()
{
    const std::u16string title = u"configured";
    g_host->table->SetTitle(g_host, title.c_str(), static_cast<int32_t>(title.size()));
}
#endif

// An add-in that lets an exception out: the host must catch it.
__attribute__((visibility("default"))) uint8_t fw_addin_poll() { throw std::runtime_error("the poll broke"); }

// Command 1 asks whether it takes the production: yes, unless FW_TEST_ADDIN_NOT_READY is set.
__attribute__((visibility("default"))) uint8_t fw_addin_command(int32_t command)
{
#ifdef FW_TEST_ADDIN_WIZARD
    if (command == 4) {
        g_newSettingsMade = true;
        return 1;
    }
#endif
    return command == 7 || (command == 1 && !std::getenv("FW_TEST_ADDIN_NOT_READY")) ? 1 : 0;
}

} // extern "C"

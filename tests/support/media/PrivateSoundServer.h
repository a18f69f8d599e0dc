#pragma once
// A PulseAudio server of the test's own: a null output under a temporary runtime
// folder, never the user's server. While it runs, this process's sound clients
// (PULSE_SERVER) talk to it; its output's monitor is the source to record. Tones are
// played into the output with paplay.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

class PrivateSoundServer {
public:
    static constexpr const char* kMonitor = "fwtest.monitor";

    PrivateSoundServer();
    ~PrivateSoundServer();
    PrivateSoundServer(const PrivateSoundServer&) = delete;
    PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

    // False (with the reason in Error()) when the server did not come up.
    bool IsRunning() const { return m_pid > 0 && m_error.empty(); }
    const std::string& Error() const { return m_error; }

    // Plays a sine of hz at half scale for seconds into the output, in the background.
    void PlayTone(double hz, double seconds);
    // Ends the server at once, as when a device goes away.
    void Kill();

private:
    // quiet: the program's output is thrown away.
    pid_t Spawn(const std::vector<std::string>& arguments, bool quiet = false);
    bool WaitUntilAnswering();
    bool Answers();

    TempDir m_folder;
    std::filesystem::path m_socket;
    pid_t m_pid = -1;
    std::vector<pid_t> m_players;
    std::string m_previousServer;
    bool m_hadServer = false;
    std::string m_error;
    int m_toneCount = 0;
};

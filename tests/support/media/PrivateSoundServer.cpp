/*
 * Runs a pulseaudio child process with a null sink and plays generated tones into it through
 * paplay children. The constructor remembers PULSE_SERVER, starts the server, points this process
 * at the new socket and waits until a pactl query succeeds. Spawn starts every child with the same
 * private environment. The destructor ends players and server and puts PULSE_SERVER back, so
 * objects of this class must not overlap in one process.
 */
#include "tests/support/media/PrivateSoundServer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "tests/support/media/TestClip.h"

extern char** environ;

PrivateSoundServer::PrivateSoundServer()
{
    m_socket = m_folder / "native";
    // The value is copied before setenv below replaces it, since the pointer from getenv need not
    // stay valid after that.
    if (const char* server = std::getenv("PULSE_SERVER")) {
        m_hadServer = true;
        m_previousServer = server;
    }
    m_pid = Spawn({"pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n", "--disallow-exit",
                   "--disable-shm=yes", "--log-target=stderr", "--log-level=error",
                   "--load=module-null-sink sink_name=fwtest rate=44100 channels=2",
                   "--load=module-native-protocol-unix auth-anonymous=1 socket=" + m_socket.string()});
    if (m_pid <= 0) {
        m_error = "cannot start pulseaudio";
        return;
    }
    setenv("PULSE_SERVER", ("unix:" + m_socket.string()).c_str(), 1);
    if (!WaitUntilAnswering())
        m_error = "pulseaudio did not answer on its socket";
}

PrivateSoundServer::~PrivateSoundServer()
{
    // Each killed child is also waited for, otherwise it would stay behind as a zombie until the
    // test process ends.
    for (const pid_t player : m_players) {
        kill(player, SIGKILL);
        waitpid(player, nullptr, 0);
    }
    Kill();
    if (m_hadServer)
        setenv("PULSE_SERVER", m_previousServer.c_str(), 1);
    else
        unsetenv("PULSE_SERVER");
}

pid_t PrivateSoundServer::Spawn(const std::vector<std::string>& arguments, bool quiet)
{
    // The server and its clients keep their runtime files and cookie in the test's folder.
    std::vector<std::string> variables = {"XDG_RUNTIME_DIR=" + m_folder.Path().string(),
                                          "HOME=" + m_folder.Path().string(),
                                          "PULSE_RUNTIME_PATH=" + m_folder.Path().string(),
                                          "PULSE_SERVER=unix:" + m_socket.string()};
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        // rfind(prefix, 0) is 0 exactly when the text starts with the prefix. An entry is kept
        // only when all three results are non-zero, so inherited values cannot compete with the
        // ones set above.
        if (text.rfind("XDG_RUNTIME_DIR=", 0) && text.rfind("HOME=", 0) && text.rfind("PULSE_", 0))
            variables.push_back(text);
    }
    // Both arrays only point into the strings of arguments and variables, so neither vector may
    // change between here and the spawn. The closing null pointers mark the ends.
    std::vector<char*> argv, envp;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet)
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // posix_spawnp returns an error number, 0 for success, and looks the program up in PATH.
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

bool PrivateSoundServer::WaitUntilAnswering()
{
    // The socket appears before the server serves it: a client asked too early, on a
    // busy machine, finds no server and so no monitor to record.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until) {
        if (std::filesystem::exists(m_socket) && Answers())
            return true;
        // With WNOHANG the call gives 0 while the server runs and its pid once it has ended. That
        // also reaps it, so m_pid is reset to keep Kill from signalling a number the system may
        // have given to another process.
        if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
            m_pid = -1;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

bool PrivateSoundServer::Answers()
{
    const pid_t query = Spawn({"pactl", "info"}, true);
    int status = 0;
    return query > 0 && waitpid(query, &status, 0) == query && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void PrivateSoundServer::PlayTone(double hz, double seconds)
{
    testmedia::ClipSpec spec;
    spec.frameCount = 0;
    spec.audioRate = 44100;
    spec.audioChannels = 2;
    spec.toneHz = hz;
    spec.audioSeconds = seconds;
    // The counter gives each tone its own file, so a new tone does not overwrite one still being
    // played.
    const std::filesystem::path tone = m_folder / ("tone" + std::to_string(m_toneCount++) + ".wav");
    if (!testmedia::WriteClip(tone, spec).empty())
        return;
    const pid_t player = Spawn({"paplay", "--device=fwtest", "--latency-msec=30", tone.string()});
    if (player > 0)
        m_players.push_back(player);
}

void PrivateSoundServer::Kill()
{
    // Makes a second call harmless: the destructor calls this again after a test has already ended
    // the server.
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
    m_pid = -1;
}

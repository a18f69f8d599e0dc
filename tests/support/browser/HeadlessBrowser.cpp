/*
 * Runs Chromium as a child process and drives it with JSON commands over two pipes, each message
 * ended by a zero byte. The constructor spawns the process, creates a tab and attaches to it; the
 * session id it gets back addresses the later page commands, and a non-empty one is what Started
 * reports. Page operations go through Send, which writes one command and reads with ReadMessage
 * until the answer with the same id arrives. A step that fails leaves its reason in m_failure,
 * which Failure joins with the end of the log. Nothing here is locked, so calls on one object must
 * not overlap.
 */
#include "tests/support/browser/HeadlessBrowser.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include <wx/base64.h>

#include "tests/support/browser/JsonValue.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
// How long Send waits for one answer, counted from when the command is written. A promise awaited
// by Evaluate has to settle within it too, whatever timeout WaitUntil was given.
constexpr auto kCommandTimeout = std::chrono::seconds(30);

// The switches that keep a test browser to itself: no sandbox (tests may run as
// root), no GPU, none of the background connections a closed network refuses, a
// profile of its own, and videos that start without a user's gesture.
std::vector<std::string> Switches(const std::filesystem::path& profile, int width, int height)
{
    return {"--headless",
            "--no-sandbox",
            "--disable-gpu",
            "--disable-quic",
            "--no-first-run",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            "--user-data-dir=" + profile.string(),
            "--autoplay-policy=no-user-gesture-required",
            "--remote-debugging-pipe",
            "--window-size=" + std::to_string(width) + "," + std::to_string(height),
            "about:blank"};
}

// A pipe end above the descriptors the browser expects its pipe on (3 and 4), closed
// on exec unless the spawn moves it there.
int HighDescriptor(int fd)
{
    // The duplicate gets the lowest free number from 10 up. Had fromBrowser[1] been 3, the child's
    // first dup2 would overwrite it before the second could move it to 4.
    const int high = fcntl(fd, F_DUPFD_CLOEXEC, 10);
    close(fd);
    return high;
}

// Turns a path into an absolute file address. Bytes outside the listed characters are
// percent-encoded, so a '#' or '?' in a file name stays part of the path instead of starting a
// fragment or query.
std::string FileAddress(const std::filesystem::path& path)
{
    static const char* hex = "0123456789ABCDEF";
    std::string address = "file://";
    // The bytes are taken as unsigned because isalnum and the index c >> 4 both need values that
    // are not negative, also for the bytes of UTF-8 names.
    for (const unsigned char c : std::filesystem::absolute(path).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            address += char(c);
        } else {
            // The high four bits give the first digit and the low four the second: a space, 0x20,
            // becomes %20.
            address += '%';
            address += hex[c >> 4];
            address += hex[c & 15];
        }
    }
    return address;
}

// Arrays and objects give only a fixed marker, so a script whose result matters has to return a
// string, number or boolean, as ElementBox does by joining its numbers.
std::string ValueText(const JsonValue& value)
{
    switch (value.kind()) {
    case JsonValue::Kind::String: return value.Text();
    case JsonValue::Kind::Boolean: return value.Boolean() ? "true" : "false";
    case JsonValue::Kind::Number: {
        std::ostringstream text;
        text << value.Number();
        return text.str();
    }
    case JsonValue::Kind::Null: return "null";
    default: return "[object]";
    }
}

} // namespace

std::filesystem::path HeadlessBrowser::Program()
{
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / "chromium";
        // An empty entry, as between the colons of "/bin::/usr/bin", is passed over rather than
        // taken as the current folder.
        if (!folder.empty() && access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

// Each step needs the one before it. An early return leaves m_session empty, so Started is false,
// and the destructor still ends whatever was started.
HeadlessBrowser::HeadlessBrowser(int width, int height)
{
    const std::filesystem::path program = Program();
    if (program.empty()) {
        m_failure = "no browser installed";
        return;
    }
    int toBrowser[2], fromBrowser[2];
    if (pipe(toBrowser) != 0 || pipe(fromBrowser) != 0) {
        m_failure = "no pipe";
        return;
    }
    // All four ends become close-on-exec, so the browser keeps only its copies at 3 and 4. If it
    // also held the writing end of its own command pipe, it would not see that pipe close when the
    // test lets go of it.
    for (int* fd : {&toBrowser[0], &toBrowser[1], &fromBrowser[0], &fromBrowser[1]})
        *fd = HighDescriptor(*fd);

    std::vector<std::string> arguments = Switches(m_profile / "profile", width, height);
    arguments.insert(arguments.begin(), program.string());
    // The pointers lead into the strings of arguments, which must stay unchanged until the spawn
    // is done.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const std::string log = (m_profile / "browser.log").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries these out in order. The copies made by dup2 are not close-on-exec, so 3
    // and 4 survive the start of the program; descriptor 2 copies 1 and so has to follow the
    // opening of the log.
    posix_spawn_file_actions_adddup2(&actions, toBrowser[0], 3);
    posix_spawn_file_actions_adddup2(&actions, fromBrowser[1], 4);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const int spawned = posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's copy of fromBrowser[1] still open, reading would not report the end of the
    // pipe when the browser exits.
    close(toBrowser[0]);
    close(fromBrowser[1]);
    m_toBrowser = toBrowser[1];
    m_fromBrowser = fromBrowser[0];
    if (spawned != 0) {
        // The pid is unspecified after a failed spawn; -1 keeps Stop from waiting for or killing
        // some other process.
        m_pid = -1;
        m_failure = "the browser did not start";
        return;
    }

    // These two commands address the browser itself, as there is no session yet. "flatten" lets
    // the tab's messages share this pipe, marked with their sessionId.
    JsonValue target;
    if (!Send("Target.createTarget", R"({"url":"about:blank"})", &target, false))
        return;
    JsonValue attached;
    if (!Send("Target.attachToTarget",
              "{\"targetId\":" + JsonValue::Quoted(target["targetId"].Text()) + ",\"flatten\":true}", &attached,
              false))
        return;
    m_session = attached["sessionId"].Text();
    // With a scale factor of 1, a page pixel is a picture pixel, so the boxes, clicks and
    // screenshots share coordinates.
    const std::string metrics = "{\"width\":" + std::to_string(width) + ",\"height\":" + std::to_string(height) +
                                ",\"deviceScaleFactor\":1,\"mobile\":false}";
    if (!Send("Emulation.setDeviceMetricsOverride", metrics, nullptr))
        m_session.clear();
}

// The body runs before the members are destroyed, so the browser has ended before m_profile, where
// it keeps its files, goes away.
HeadlessBrowser::~HeadlessBrowser() { Stop(); }

void HeadlessBrowser::Stop()
{
    if (m_pid > 0) {
        if (m_toBrowser >= 0) {
            // The id 0 cannot meet one of Send's, which count from 1. The size() + 1 includes the
            // string's closing zero, which ends the message.
            const std::string close = R"({"id":0,"method":"Browser.close"})";
            [[maybe_unused]] const ssize_t sent = write(m_toBrowser, close.c_str(), close.size() + 1);
        }
        int status = 0;
        const Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
        // waitpid gives 0 while the browser still runs. After five seconds it is killed, and the
        // second, blocking call collects it so that no zombie process remains.
        while (waitpid(m_pid, &status, WNOHANG) == 0) {
            if (Clock::now() > deadline) {
                kill(m_pid, SIGKILL);
                waitpid(m_pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        m_pid = -1;
    }
    for (int* fd : {&m_toBrowser, &m_fromBrowser})
        if (*fd >= 0) {
            close(*fd);
            *fd = -1;
        }
}

std::string HeadlessBrowser::Failure() const
{
    std::ifstream log(m_profile / "browser.log");
    std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    if (text.size() > 2000)
        text = text.substr(text.size() - 2000);
    return m_failure + "\n" + text;
}

// Hands out one message and keeps the rest in m_received. If a read brings "A", a zero and "B",
// this returns A, and B waits until its own zero has arrived.
bool HeadlessBrowser::ReadMessage(std::string& message, Clock::time_point deadline)
{
    for (;;) {
        const size_t end = m_received.find('\0');
        if (end != std::string::npos) {
            message = m_received.substr(0, end);
            m_received.erase(0, end + 1);
            return true;
        }
        // Worked out anew on each pass, so partial messages and interrupted polls do not extend
        // the deadline.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd wanted{m_fromBrowser, POLLIN, 0};
        const int ready = poll(&wanted, 1, int(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        char buffer[65536];
        const ssize_t got = read(m_fromBrowser, buffer, sizeof buffer);
        if (got <= 0)
            return false;
        m_received.append(buffer, size_t(got));
    }
}

// params must be a complete JSON object, since it is put in as it stands. result may be null and
// is written only on success.
bool HeadlessBrowser::Send(const std::string& method, const std::string& params, JsonValue* result, bool inPage)
{
    if (m_toBrowser < 0)
        return false;
    const int id = m_nextId++;
    std::string command = "{\"id\":" + std::to_string(id) + ",\"method\":" + JsonValue::Quoted(method) +
                          ",\"params\":" + params;
    if (inPage)
        command += ",\"sessionId\":" + JsonValue::Quoted(m_session);
    command += "}";
    command += '\0';
    // A write may take only part of a long command; the loop goes on from there.
    for (size_t written = 0; written < command.size();) {
        const ssize_t sent = write(m_toBrowser, command.data() + written, command.size() - written);
        if (sent <= 0) {
            m_failure = method + ": the browser's pipe is closed";
            return false;
        }
        written += size_t(sent);
    }
    const Clock::time_point deadline = Clock::now() + kCommandTimeout;
    std::string message;
    // An answer that came too late for its own command is still in the pipe and is dropped here by
    // its older id.
    while (ReadMessage(message, deadline)) {
        JsonValue answer = JsonValue::Parse(message);
        if (answer["id"].kind() != JsonValue::Kind::Number || int(answer["id"].Number()) != id)
            continue; // an event, or the answer to another command
        if (!answer["error"].IsNull()) {
            m_failure = method + ": " + answer["error"]["message"].Text();
            return false;
        }
        if (result)
            *result = answer["result"];
        return true;
    }
    // Also reached when the pipe has ended or failed, as ReadMessage returns false for these as
    // for a timeout.
    m_failure = method + ": no answer from the browser";
    return false;
}

bool HeadlessBrowser::Open(const std::filesystem::path& page)
{
    JsonValue navigated;
    if (!Send("Page.navigate", "{\"url\":" + JsonValue::Quoted(FileAddress(page)) + "}", &navigated))
        return false;
    // A failed load still counts as an answered command and gives its reason in errorText; without
    // one, the absent member reads as empty text.
    if (!navigated["errorText"].Text().empty()) {
        m_failure = "Page.navigate: " + navigated["errorText"].Text();
        return false;
    }
    // The starting about:blank is complete too, so the protocol is tested as well.
    return WaitUntil("document.readyState === 'complete' && location.protocol === 'file:'");
}

std::optional<std::string> HeadlessBrowser::Evaluate(const std::string& expression)
{
    JsonValue evaluated;
    if (!Send("Runtime.evaluate",
              "{\"expression\":" + JsonValue::Quoted(expression) + ",\"returnByValue\":true,\"awaitPromise\":true}",
              &evaluated))
        return std::nullopt;
    if (!evaluated["exceptionDetails"].IsNull()) {
        const JsonValue& details = evaluated["exceptionDetails"];
        m_failure = expression + ": " +
                    (details["exception"]["description"].Text().empty() ? details["text"].Text()
                                                                        : details["exception"]["description"].Text());
        return std::nullopt;
    }
    return ValueText(evaluated["result"]["value"]);
}

bool HeadlessBrowser::WaitUntil(const std::string& condition, std::chrono::milliseconds timeout)
{
    const Clock::time_point deadline = Clock::now() + timeout;
    for (;;) {
        // The !! makes the value a boolean, so a non-empty string counts as true, and so does a
        // promise, which is not awaited here.
        const std::optional<std::string> value = Evaluate("!!(" + condition + ")");
        if (value && *value == "true")
            return true;
        // A condition that throws, perhaps because its element is not there yet, is tried again
        // until the deadline.
        if (!value && !Started())
            return false;
        if (Clock::now() > deadline) {
            m_failure = "not true in time: " + condition;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

std::optional<PixelRect> HeadlessBrowser::ElementBox(const std::string& selector)
{
    // Edges of 10.4, 20.6, 99.5 and 50 come back as "10 21 100 50". A missing element or a failed
    // evaluation leaves no text, and reading the first number fails.
    const std::optional<std::string> box =
        Evaluate("(function (e) { if (!e) return ''; var r = e.getBoundingClientRect(); return [r.left, r.top, "
                 "r.width, r.height].map(Math.round).join(' '); })(document.querySelector(" +
                 JsonValue::Quoted(selector) + "))");
    PixelRect rect;
    std::istringstream numbers(box ? *box : std::string());
    if (!(numbers >> rect.x >> rect.y >> rect.width >> rect.height))
        return std::nullopt;
    return rect;
}

bool HeadlessBrowser::Click(int x, int y)
{
    const std::string at = "\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y);
    // The pointer is moved first so that the page sees it arrive; the first event that fails stops
    // the rest.
    return Send("Input.dispatchMouseEvent", "{\"type\":\"mouseMoved\"," + at + "}", nullptr) &&
           Send("Input.dispatchMouseEvent",
                "{\"type\":\"mousePressed\",\"button\":\"left\",\"clickCount\":1," + at + "}", nullptr) &&
           Send("Input.dispatchMouseEvent",
                "{\"type\":\"mouseReleased\",\"button\":\"left\",\"clickCount\":1," + at + "}", nullptr);
}

bool HeadlessBrowser::SaveScreenshot(const std::filesystem::path& path)
{
    JsonValue shot;
    if (!Send("Page.captureScreenshot", R"({"format":"png"})", &shot))
        return false;
    const wxMemoryBuffer png = wxBase64Decode(wxString::FromUTF8(shot["data"].Text()));
    std::ofstream file(path, std::ios::binary);
    file.write(static_cast<const char*>(png.GetData()), std::streamsize(png.GetDataLen()));
    return png.GetDataLen() > 0 && bool(file);
}

#pragma once
// The distribution's Chromium, headless and driven over its debugging pipe, for tests
// of the pages the program writes: it opens a page from a file, runs expressions in it,
// clicks into it with real input events and takes its picture. Each browser has a
// profile of its own in a temporary folder and is ended with the object. Tests skip
// when no browser is installed (Available).
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>

#include "platform/base/PixelRect.h"
#include "tests/support/TempDir.h"

class JsonValue;

class HeadlessBrowser {
public:
    // The browser program found on the PATH; empty when there is none.
    static std::filesystem::path Program();
    static bool Available() { return !Program().empty(); }

    // Starts the browser with a view of width x height pixels; Started says whether it
    // came up, and Failure why not.
    HeadlessBrowser(int width, int height);
    ~HeadlessBrowser();
    HeadlessBrowser(const HeadlessBrowser&) = delete;
    HeadlessBrowser& operator=(const HeadlessBrowser&) = delete;

    bool Started() const { return m_session.size() > 0; }
    // What went wrong last, with the end of the browser's own log.
    std::string Failure() const;

    // Opens the page from its file and waits until it has loaded.
    bool Open(const std::filesystem::path& page);
    // The value of a script expression in the page, as text (a string as it is, other
    // values as String() gives them; a promise is awaited); nothing when it throws.
    std::optional<std::string> Evaluate(const std::string& expression);
    // Evaluates condition until it is true or timeout has passed.
    bool WaitUntil(const std::string& condition, std::chrono::milliseconds timeout = std::chrono::seconds(20));
    // Where the first element matching the selector stands in the view, rounded to
    // whole pixels; nothing when there is none.
    std::optional<PixelRect> ElementBox(const std::string& selector);
    // A left click at (x, y) of the view, with the browser's own mouse events.
    bool Click(int x, int y);
    // The view's picture as a PNG file at path.
    bool SaveScreenshot(const std::filesystem::path& path);

private:
    bool Send(const std::string& method, const std::string& params, JsonValue* result, bool inPage = true);
    bool ReadMessage(std::string& message, std::chrono::steady_clock::time_point deadline);
    void Stop();

    TempDir m_profile;
    pid_t m_pid = -1;
    int m_toBrowser = -1;
    int m_fromBrowser = -1;
    std::string m_received; // bytes read but not yet split into messages
    std::string m_session;
    int m_nextId = 1;
    std::string m_failure;
};

#pragma once
// What the command-links bar tells the main window.
class CommandLinksHost {
public:
    // The user closed the bar: it stays hidden when the library comes back.
    virtual void OnLinksClosed() = 0;

protected:
    ~CommandLinksHost() = default;
};

// main() of the UI test suites: a real wx application object on a real display (Xvfb
// in CI), with no main loop running; tests pump events themselves.
#include <cstdio>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

namespace {

class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
    // A failed wx assertion fails the running test; the default shows a modal dialog
    // that nobody answers, and the suite hangs until ctest's time-out.
    void OnAssertFailure(const wxChar* file, int line, const wxChar* func, const wxChar* cond,
                         const wxChar* msg) override
    {
        ADD_FAILURE_AT(wxString(file).utf8_string().c_str(), line)
            << "wx assertion " << wxString(cond).utf8_string() << " in " << wxString(func).utf8_string() << ": "
            << wxString(msg).utf8_string();
    }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "The UI tests need a display (run them under xvfb-run).\n");
        return 1;
    }
    const int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}

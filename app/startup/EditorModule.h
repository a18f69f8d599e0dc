#pragma once
// The editor (its windows, the toolkit and every library they need) is a module of its
// own that the program loads only when a window is wanted: a headless production,
// --help and --version start without loading the window system at all.

// The module's entry: parses the editor's part of the command line and runs the
// editor; the process's exit code. usage follows the message about an unknown option.
extern "C" using EditorMainFunction = int(int argc, char** argv, const char* usage);
inline constexpr char kEditorMainSymbol[] = "framewright_editor_main";

// The module's file name; it lies beside the executable in a build and in
// FW_EDITOR_MODULE_DIR (relative to the executable's folder) once installed.
inline constexpr char kEditorModuleName[] = "framewright-editor.so";

// Loads the editor module and runs its entry; the exit code (1, with the reason on
// stderr, when the module cannot be loaded).
int RunEditorModule(int argc, char** argv, const char* usage);

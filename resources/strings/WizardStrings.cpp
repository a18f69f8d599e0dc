// Texts of the production wizards, by id.
#include "resources/StringTable.h"

#include <initializer_list>

// Supplies the labels, questions and errors of the package wizard, along with its file filters and
// player options. The errors follow the inputs: the file to pack, the package name, and the first
// and second further file, of which the second may be left out. The ending .fwx stands both in the
// error 173 and in the filter 187, so the two must change together.
std::span<const StringEntry> WizardStrings()
{
    // Filter texts hold pairs of a description and its patterns, parted by a vertical bar, with
    // semicolons between patterns. 189 has three pairs, so it offers three choices; a lost bar
    // would shift every pair after it. The bar in 171 is just one of the forbidden characters. In
    // 202 the doubled percent sign prints one: 42 gives "Packing: 42% done".
    static const std::initializer_list<StringEntry> entries = {
        {152, "Choose a file that exists as the file to pack."},
        {156, "Enter the name of the package to make."},
        {171, "A name may not hold any of these characters: * ? \" < > |"},
        {173, "The package name must end in .fwx."},
        {181, "The player output %s needs its page beside it, but that page cannot be found."},
        {182, "The package %s already exists. Replace it?"},
        {183, "The package name names a folder or a file that cannot be replaced."},
        {184, "Choose a file that exists as the first further file."},
        {185, "Choose a file that exists as the second further file, or leave it out."},
        {186, "Save the package as"},
        {187, "Packages (*.fwx)|*.fwx|All files (*)|*"},
        {188, "Choose the file to pack"},
        {189, "Videos (*.avi;*.mp4;*.mov;*.wmv)|*.avi;*.mp4;*.mov;*.wmv|Player outputs (*.swf;*.flv)|*.swf;*.flv|All files (*)|*"},
        {192, "Making the package"},
        {195, "The packing engine is not available, so no package can be made."},
        {196, "Choose the first further file"},
        {199, "Texts (*.txt)|*.txt|All files (*)|*"},
        {200, "Choose the second further file"},
        {201, "Videos (*.wmv)|*.wmv|All files (*)|*"},
        {202, "Packing: %d%% done"},
        {503, "Make a package"},
        {27100, "File to pack:"},
        {27101, "Package:"},
        {27102, "Open the package when it is done"},
        {27103, "Make another package afterwards"},
        {27104, "Pack the video alone"},
        {27105, "Pack the video with a player"},
        {27106, "Add the note on the screen codec"},
        {27107, "Background colour..."},
        {27108, "First further file:"},
        {27109, "Also pack a second further file:"},
        {27110, "These files go into the package:"},
        {27111, "Browse..."},
        {27120, "Start playing at once"},
        {27121, "Play in a loop"},
        {27122, "Rewind at the end"},
        {27123, "Hold the last frame"},
        {27124, "Start in full screen"},
        {27125, "Show the controls on hover"},
        {27126, "Hide the controls"},
        {27127, "Show captions"},
        {27128, "Scale to fit the window"},
        {27129, "Start muted"},
        {27130, "Show chapters"},
        {27131, "Turn the keyboard keys off"},
    };
    // The caller reads the static entries in place, in the order written above.
    return {entries.begin(), entries.end()};
}

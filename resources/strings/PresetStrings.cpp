// Texts of the preset manager, the preset wizard and the file-list wizard, by id.
#include "resources/StringTable.h"

#include <initializer_list>

// Supplies the texts for making, editing, deleting and replacing presets, and the report on a
// batch of files. Parts of that report are fragments with their own spaces and commas: a name,
// 582, a time, 583 and another time join into "a.avi started 10:00, ended 10:05". Trimming the
// spaces would run the words together.
std::span<const StringEntry> PresetStrings()
{
    // The text of 1414 is written as two adjacent literals, which the language joins into one, so
    // it needs no comma between them. A comma there would end the text early and break the entry.
    static const std::initializer_list<StringEntry> entries = {
        {232, "New preset"},
        {233, "Name the new preset"},
        {234, "Give the preset a name, a description and the kind of output it makes."},
        {485, "Delete the selected preset? Its file is removed as well."},
        {486, "Enter a name for the preset."},
        {489, "Edit Preset"},
        {491, "New Preset"},
        {624, "Edit the preset"},
        {625, "Change the preset's name, its description or the kind of output it makes."},
        {888, "A preset named \"%s\" exists already, or the name is reserved. Choose another name."},
        {1414, "These files cannot be produced: the project files cannot be read, the others are gone.\n\n%s\n"
               "Produce the other files?"},
        {581, "not produced"},
        {582, " started "},
        {583, ", ended "},
        {584, "The production failed. "},
        {585, "The batch was stopped; these files were not produced:"},
        {1399, "A preset is stored in a file named after it, so this name cannot be used. "},
        {28751, "Presets"},
        {28752, "&Name:"},
        {28753, "&Description:"},
        {28754, "&New..."},
        {28755, "&Edit..."},
        {28756, "&Delete"},
        {28757, "Settings:"},
        {28758, "&Preset:"},
        {28759, "... and more"},
        {28760, "cannot be read as a project or a media file; not produced"},
        {28761, "Produced as %s"},
        {1846, "A preset named %s exists already. Replace its settings?"},
        {1850, "Save as a preset"},
        {28570, "Save as a preset..."},
    };
    // Callers may keep this span, since the list it points into outlives the call.
    return {entries.begin(), entries.end()};
}

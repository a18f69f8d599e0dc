#pragma once
// The process-wide cache of open media sources that the items' media objects share:
// one entry per file, holding the file's decoded levels while it is open, a level
// factor and the reopen state. Used on the user-interface thread, and by the workers
// that decode levels for the timeline through GetLevels; the lock guards the entries.
#include "model/media/LevelEnvelope.h"

#include <memory>
#include <mutex>
#include <vector>

#include <wx/string.h>

class MediaSourceCache {
public:
    // The index of the file's entry, added when there is none.
    int Register(const wxString& path);
    int GetCount() const;
    wxString GetPath(int index) const;
    // Lets go of the open source; the entry stays.
    void Close(int index);
    // Reopens the source at its next use (reopen flag 1, state word 0).
    void MarkForReopen(int index);
    bool IsMarkedForReopen(int index) const;
    // Takes the entry out; later entries move up.
    void Unregister(int index);
    bool IsOpen(int index) const;

    // The factor by which the file's level is scaled; 1.0 for unknown files.
    double GetLevelFactor(const wxString& path) const;
    void SetLevelFactor(const wxString& path, double factor);

    // The file's levels, decoded at the first use after a (re)open.
    std::shared_ptr<const LevelEnvelope> GetLevels(const wxString& path);
    // The file's levels when they are decoded already, else null; never decodes.
    std::shared_ptr<const LevelEnvelope> FindLevels(const wxString& path) const;
    // Frees every open source (the media layer's process-wide resources).
    void ReleaseResources();

private:
    struct Entry {
        wxString path;
        std::shared_ptr<const LevelEnvelope> levels; // null while closed
        double levelFactor = 1.0;
        int reopen = 0;
        int state = 0;
    };
    int FindLocked(const wxString& path) const;

    mutable std::mutex m_lock;
    std::vector<Entry> m_entries;
};

extern MediaSourceCache g_mediaSourceCache;
// While set, item titles are empty and item media objects are not registered again.
extern bool g_itemMediaDisabled;

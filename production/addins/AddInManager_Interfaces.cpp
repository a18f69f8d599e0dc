// The host's two interfaces as add-ins see them: C tables whose functions find the
// manager behind the interface pointer. Nothing thrown inside gets out to the add-in.
#include "production/addins/AddInHostCallbacks.h"
#include "production/addins/AddInManager.h"
#include "production/addins/AddInTexts.h"
#include "production/history/HistoryIds.h"
#include "resources/StringTable.h"

namespace {

// The manager's name for add-ins; a stored value of the protocol.
const char* const kHostName = "Framewright";

// Finds the manager an interface pointer belongs to; a null pointer gives null, which With turns
// into its fallback.
template <typename Face>
AddInManager* Owner(Face* self)
{
    // The cast holds only while the Face lies at the very start of InterfaceRecord, so that both
    // share one address; a member placed before it would make owner read from the wrong place.
    return self ? reinterpret_cast<AddInManager::InterfaceRecord<Face>*>(self)->owner : nullptr;
}

// Runs body with the manager behind self; fallback when there is none or body throws.
template <typename Face, typename Result, typename Body>
Result With(Face* self, Result fallback, Body body)
{
    try {
        AddInManager* manager = Owner(self);
        // Result takes its type from the fallback, and the body's value is converted to it. The
        // void table entries have nothing to return, so their bodies end in a 0 that is dropped.
        return manager ? body(*manager) : fallback;
    } catch (...) {
        return fallback;
    }
}

// The same for queries answered by the production's callbacks.
template <typename Face, typename Result, typename Body>
Result WithCallbacks(Face* self, Result fallback, Body body)
{
    // No manager, no callbacks and an exception all give the same fallback, so an add-in that gets
    // 0 from a count cannot tell these cases from a real 0.
    return With(self, fallback, [&](AddInManager& manager) {
        AddInHostCallbacks* callbacks = manager.Callbacks();
        return callbacks ? body(*callbacks) : fallback;
    });
}

// Fills the QueryInterface slot of both tables, so an add-in holding either interface can ask for
// the other. An id that is neither gives null.
template <typename Face>
void* Query(Face* self, uint32_t id)
{
    // The cast makes Result a void pointer; a bare nullptr would make it nullptr_t, which cannot
    // carry an interface.
    return With(self, static_cast<void*>(nullptr), [id](AddInManager& manager) -> void* {
        if (id == FW_ADDIN_HOST_INTERFACE)
            return manager.HostInterface();
        if (id == FW_PRODUCTION_INFO_INTERFACE)
            return manager.InfoInterface();
        return nullptr;
    });
}

// The manager owns its interfaces; counting keeps the protocol's shape only.
template <typename Face>
uint32_t Count(Face*)
{
    // Fills both the AddRef and Release slots, so a Release frees nothing and calls need not
    // balance.
    return 1;
}

// Each code indexes the name table directly, so it must lie in 0..kKindCount-1. The -1 that
// KindCode gives must not come here: the cast would turn it into a huge index.
std::vector<wxString> KindNameList(const std::vector<int>& codes)
{
    std::vector<wxString> names;
    for (int code : codes)
        names.push_back(AddInHostCallbacks::KindNames()[static_cast<size_t>(code)]);
    return names;
}

std::vector<int> AllKindCodes()
{
    std::vector<int> codes;
    for (int code = 0; code < AddInHostCallbacks::kKindCount; ++code)
        codes.push_back(code);
    return codes;
}

// A length of zero or less gives -1 without reading name. The kind queries hand that -1 on to the
// callbacks, which therefore have to take it as a code.
int KindCode(const char16_t* name, int32_t length)
{
    return length > 0 ? AddInHostCallbacks::KindCodeOf(TextFromAddIn(name, length)) : -1;
}

// A name query of the player: copied by the copy rule only when the production has one.
template <bool (AddInHostCallbacks::*Query)(wxString*) const>
int32_t PlayerName(FwProductionInfo* self, char16_t* buffer, int32_t* capacity)
{
    // The query is a template argument, not a capture, so each use is a plain function that fits a
    // C table slot.
    return WithCallbacks(self, 0, [&](AddInHostCallbacks& c) {
        wxString name;
        if (!(c.*Query)(&name))
            return 0;
        // The copy's own result is dropped: the 1 means that the name exists, even when the buffer
        // is null and only the length was asked for.
        CopyTextToAddIn(name, buffer, capacity);
        return 1;
    });
}

template <AddInHostCallbacks::PlayerFlag Flag>
int32_t PlayerSwitch(FwProductionInfo* self)
{
    return WithCallbacks(self, 0, [](AddInHostCallbacks& c) { return c.PlayerFlagOn(Flag) ? 1 : 0; });
}

// The entries are matched to FwAddInHostTable by position alone, so their order must follow the
// struct. Neighbours of the same signature, such as the output path and folder, could be swapped
// without a compile error. The lambdas capture nothing, because only then do they convert to C
// function pointers; what they need comes through self.
const FwAddInHostTable kHostTable = {
    sizeof(FwAddInHostTable),
    Count<FwAddInHost>,
    Count<FwAddInHost>,
    Query<FwAddInHost>,
    [](FwAddInHost* self) { With(self, 0, [](AddInManager& m) { return m.NotifyDone(), 0; }); },
    [](FwAddInHost* self, float percent) { With(self, 0, [percent](AddInManager& m) { return m.SetProgress(percent), 0; }); },
    [](FwAddInHost* self, int32_t show) { With(self, 0, [show](AddInManager& m) { return m.ShowProgress(show != 0), 0; }); },
    [](FwAddInHost* self, const char16_t* text, int32_t length) {
        With(self, 0, [&](AddInManager& m) {
            // A null or empty text leaves the title as it was, so an add-in cannot clear it this
            // way. The status entry below keeps the same rule.
            if (text && length > 0)
                m.SetTitle(TextFromAddIn(text, length));
            return 0;
        });
    },
    [](FwAddInHost* self, const char16_t* text, int32_t length) {
        With(self, 0, [&](AddInManager& m) {
            if (text && length > 0)
                m.SetStatus(TextFromAddIn(text, length));
            return 0;
        });
    },
    [](FwAddInHost* self) { return With(self, 0, [](AddInManager& m) { return m.IsCancelled() ? 1 : 0; }); },
    [](FwAddInHost*, char16_t* buffer, int32_t* capacity) { return CopyTextToAddIn(kHostName, buffer, capacity); },
    [](FwAddInHost*, char16_t* buffer, int32_t* capacity) {
        return CopyTextToAddIn(LoadResourceString(IDS_HOST_DESCRIPTION), buffer, capacity);
    },
    [](FwAddInHost*) { return static_cast<int32_t>(AddInHostCallbacks::kKindCount); },
    [](FwAddInHost*, char16_t* buffer, int32_t* capacity) {
        return CopyTextToAddIn(ValueListXml("Kinds", "Kind", KindNameList(AllKindCodes())), buffer, capacity);
    },
    [](FwAddInHost* self, char16_t* buffer, int32_t* capacity) {
        // Returns 1 instead of the copy's result, so a production without any kinds still answers
        // with an empty list, while 0 is left for the fallback.
        return WithCallbacks(self, 0, [&](AddInHostCallbacks& c) {
            CopyTextToAddIn(ValueListXml("Kinds", "Kind", KindNameList(c.PresentKinds())), buffer, capacity);
            return 1;
        });
    },
    [](FwAddInHost* self, char16_t* buffer, int32_t* capacity) {
        return WithCallbacks(self, 0, [&](AddInHostCallbacks& c) { return CopyTextToAddIn(c.OutputTitle(), buffer, capacity); });
    },
    [](FwAddInHost* self, char16_t* buffer, int32_t* capacity) {
        return WithCallbacks(self, 0, [&](AddInHostCallbacks& c) {
            wxString name;
            // The name starts empty, so if nothing is written to it the add-in gets an empty text,
            // and by the copy rule a capacity of 1.
            c.OutputTypeName(&name);
            return CopyTextToAddIn(name, buffer, capacity);
        });
    },
    [](FwAddInHost* self, char16_t* buffer, int32_t* capacity) {
        return WithCallbacks(self, 0, [&](AddInHostCallbacks& c) { return CopyTextToAddIn(c.OutputPath(), buffer, capacity); });
    },
    [](FwAddInHost* self, char16_t* buffer, int32_t* capacity) {
        return WithCallbacks(self, 0, [&](AddInHostCallbacks& c) { return CopyTextToAddIn(c.OutputFolder(), buffer, capacity); });
    },
    [](FwAddInHost* self) {
        // Counts the same list that the next entry writes out as names.
        return WithCallbacks(self, 0, [](AddInHostCallbacks& c) { return static_cast<int32_t>(c.PropertyNames().size()); });
    },
    [](FwAddInHost* self, char16_t* buffer, int32_t* capacity) {
        return WithCallbacks(self, 0, [&](AddInHostCallbacks& c) {
            return CopyTextToAddIn(ValueListXml("Properties", "Property", c.PropertyNames()), buffer, capacity);
        });
    },
    [](FwAddInHost* self, const char16_t* name, int32_t length, char16_t* buffer, int32_t* capacity) {
        return WithCallbacks(self, 0, [&](AddInHostCallbacks& c) {
            return CopyTextToAddIn(c.PropertyText(TextFromAddIn(name, length)), buffer, capacity);
        });
    },
    [](FwAddInHost* self) { return WithCallbacks(self, 0, [](AddInHostCallbacks& c) { return c.SegmentCount(); }); },
    [](FwAddInHost* self) { return WithCallbacks(self, 0, [](AddInHostCallbacks& c) { return c.SegmentFileCount(); }); },
    [](FwAddInHost* self) { return WithCallbacks(self, 0, [](AddInHostCallbacks& c) { return c.OutputFileCount(); }); },
    [](FwAddInHost* self, char16_t* buffer, int32_t* capacity) {
        return WithCallbacks(self, 0, [&](AddInHostCallbacks& c) {
            CopyTextToAddIn(ValueListXml("Files", "File", c.OutputFiles()), buffer, capacity);
            return 1;
        });
    },
    [](FwAddInHost* self) {
        return WithCallbacks(self, 0, [](AddInHostCallbacks& c) { return static_cast<int32_t>(c.PresentKinds().size()); });
    },
    [](FwAddInHost* self) { return WithCallbacks(self, int64_t{0}, [](AddInHostCallbacks& c) { return c.TotalOutputSize(); }); },
    [](FwAddInHost* self, const char16_t* kind, int32_t length) {
        return WithCallbacks(self, 0, [&](AddInHostCallbacks& c) { return c.IsKindPresent(KindCode(kind, length)) ? 1 : 0; });
    },
    [](FwAddInHost* self, const char16_t* kind, int32_t length) {
        return WithCallbacks(self, 0, [&](AddInHostCallbacks& c) { return c.KindFileCount(KindCode(kind, length)); });
    },
    [](FwAddInHost* self, const char16_t* kind, int32_t length, char16_t* buffer, int32_t* capacity, int32_t index) {
        // The index is passed on as the add-in gave it; its range is left to KindFilePath.
        return WithCallbacks(self, 0, [&](AddInHostCallbacks& c) {
            return CopyTextToAddIn(c.KindFilePath(KindCode(kind, length), index), buffer, capacity);
        });
    },
    [](FwAddInHost* self, const char16_t* kind, int32_t length, int32_t index) {
        // The fallback has to be a 64-bit zero, here and for the total size, because it sets the
        // result type. With a plain 0 a size of 5000000000 bytes would be cut to 32 bits and come
        // back as 705032704.
        return WithCallbacks(self, int64_t{0},
                             [&](AddInHostCallbacks& c) { return c.KindFileSize(KindCode(kind, length), index); });
    },
    [](FwAddInHost* self, int32_t value) { With(self, 0, [value](AddInManager& m) { return m.SetHostValue(value), 0; }); },
};

// Matched to FwProductionInfoTable by position, like the host's table. The name queries share one
// signature, as do the four switches, so a wrong order among them would compile and answer with
// the wrong value.
const FwProductionInfoTable kInfoTable = {
    sizeof(FwProductionInfoTable),
    Count<FwProductionInfo>,
    Count<FwProductionInfo>,
    Query<FwProductionInfo>,
    [](FwProductionInfo*, char16_t* buffer, int32_t* capacity) {
        CopyTextToAddIn(LoadResourceString(IDS_ADDIN_INFO_NAME), buffer, capacity);
        return 1;
    },
    [](FwProductionInfo* self, int32_t* width, int32_t* height) {
        return WithCallbacks(self, 0, [&](AddInHostCallbacks& c) {
            // Both values start at 0 and are written whether or not the size is known; the return
            // value tells which. Either pointer may be null. Without callbacks nothing is written,
            // so the add-in's variables keep what they held.
            int w = 0, h = 0;
            const bool known = c.OutputSize(&w, &h);
            if (width)
                *width = w;
            if (height)
                *height = h;
            return known ? 1 : 0;
        });
    },
    [](FwProductionInfo* self, int64_t* seconds) {
        return WithCallbacks(self, 0, [&](AddInHostCallbacks& c) {
            int64_t length = 0;
            const bool known = c.ProductionLengthSeconds(&length);
            if (seconds)
                *seconds = length;
            return known ? 1 : 0;
        });
    },
    [](FwProductionInfo* self, char16_t* buffer, int32_t* capacity) {
        return WithCallbacks(self, 0, [&](AddInHostCallbacks& c) {
            wxString colour;
            // Unlike the size and length queries, this one leaves the add-in's buffer and capacity
            // untouched when there is no value.
            const bool set = c.BackgroundColour(&colour);
            if (set)
                CopyTextToAddIn(colour, buffer, capacity);
            return set ? 1 : 0;
        });
    },
    [](FwProductionInfo* self, char16_t* buffer, int32_t* capacity) {
        return WithCallbacks(self, 0, [&](AddInHostCallbacks& c) {
            CopyTextToAddIn(ValueListXml("Outputs", "Output", c.OutputNames()), buffer, capacity);
            return 1;
        });
    },
    [](FwProductionInfo* self, int32_t* quality) {
        return WithCallbacks(self, 0, [&](AddInHostCallbacks& c) {
            // Quality 0 is a valid setting, so an add-in has to look at the return value and not
            // at the number.
            int value = 0;
            const bool valid = c.Quality(&value);
            if (quality)
                *quality = value;
            return valid ? 1 : 0;
        });
    },
    PlayerName<&AddInHostCallbacks::CompanionFolderName>,
    PlayerName<&AddInHostCallbacks::PlayerFileName>,
    PlayerSwitch<AddInHostCallbacks::PlayerFlag::AutoPlay>,
    PlayerSwitch<AddInHostCallbacks::PlayerFlag::Loop>,
    PlayerSwitch<AddInHostCallbacks::PlayerFlag::Controls>,
    PlayerSwitch<AddInHostCallbacks::PlayerFlag::FullWindow>,
    [](FwProductionInfo* self, char16_t* buffer, int32_t* capacity) {
        return WithCallbacks(self, 0, [&](AddInHostCallbacks& c) {
            // Fetched once, so the test for empty and the text are made from the same list.
            const std::vector<wxString> names = c.ExtraOutputs();
            if (names.empty())
                return 0;
            CopyTextToAddIn(ValueListXml("ExtraOutputs", "ExtraOutput", names), buffer, capacity);
            return 1;
        });
    },
    PlayerName<&AddInHostCallbacks::CompanionFileName>,
    PlayerName<&AddInHostCallbacks::PackagePageName>,
    [](FwProductionInfo* self, char16_t* buffer, int32_t* capacity) {
        return WithCallbacks(self, 0, [&](AddInHostCallbacks& c) {
            CopyTextToAddIn(c.PlayerOptionsXml(), buffer, capacity);
            return 1;
        });
    },
};

} // namespace

// The table is a constant with static storage, so the pointer is never null, needs no release and
// can be shared by all interface objects.
const FwAddInHostTable* AddInHostTable() { return &kHostTable; }
const FwProductionInfoTable* AddInInfoTable() { return &kInfoTable; }

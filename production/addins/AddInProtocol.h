#pragma once
/* The protocol between the editor and its production add-ins: the C functions an
 * add-in library exports, and the two interfaces the host hands it. The layout is
 * plain C so that an add-in may be written in any language.
 *
 * - Texts are zero-terminated UTF-16 (char16_t).
 * - Every function that returns text into the caller's buffer follows one rule: the
 *   caller passes a buffer (may be null) and a pointer to its capacity in characters.
 *   With a buffer, the host copies min(capacity, length + 1) characters (the
 *   terminator only when there is room); with or without one, it sets the capacity
 *   to length + 1. Ask once with a null buffer, then again with a buffer that size.
 * - Nothing may throw across this boundary, in either direction: the host catches what
 *   an add-in throws and reports it; an add-in must not let exceptions out of the
 *   functions it exports, and host functions never throw.
 * - Host functions may be called from any thread.
 * - Tables only ever grow at their end; `size` is the table's size in bytes, so an
 *   add-in built against an older table can tell which entries exist.
 */
#include <stdint.h>
#ifndef __cplusplus
#include <uchar.h>
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct FwAddInHost FwAddInHost;
typedef struct FwProductionInfo FwProductionInfo;

/* The interfaces an object answers through QueryInterface. */
#define FW_ADDIN_HOST_INTERFACE 0x46574831u /* "FWH1" */
#define FW_PRODUCTION_INFO_INTERFACE 0x46574931u /* "FWI1" */

/* The kinds an add-in names itself by (kind query). */
#define FW_ADDIN_KIND_WIZARD u"wizard"       /* kind 1: takes part in the wizard */
#define FW_ADDIN_KIND_FINISHING u"finishing" /* kind 2: works on the outputs */
#define FW_ADDIN_KIND_PUBLISHING u"publishing" /* kind 4: hands the outputs on */

/* An add-in's version, read from its file without loading it: an update replaces an
 * installed add-in of the same file name only when its version is the same or newer.
 * Four numbers, most significant first; write FW_ADDIN_VERSION(1, 2, 0, 0); once in
 * the add-in. An add-in without one is never replaced from the update folder. */
#define FW_ADDIN_VERSION_SECTION "fw_addin_version"
#define FW_ADDIN_VERSION(major, minor, patch, build)                                                              \
    __attribute__((used, section(FW_ADDIN_VERSION_SECTION))) static const uint16_t fw_addin_version_numbers[4] = { \
        (major), (minor), (patch), (build)}

/* The settings text of a kind-1 add-in (settings export): values of one element-tree
 * document, <v n="name" t="1">text</v>. */
#define FW_ADDIN_SETTINGS_TITLE u"Title"     /* the first text */
#define FW_ADDIN_SETTINGS_SUMMARY u"Summary" /* the second text */
#define FW_ADDIN_SETTINGS_NAME u"Name"       /* name and value pairs, in order */
#define FW_ADDIN_SETTINGS_VALUE u"Value"

/* The longest text the host lends an add-in for the kind and update queries. */
#define FW_ADDIN_TEXT_CAPACITY 260

typedef struct FwAddInHostTable {
    uint32_t size;
    /* Reference counting and interface query of the host object. */
    uint32_t (*AddRef)(FwAddInHost* self);
    uint32_t (*Release)(FwAddInHost* self);
    void* (*QueryInterface)(FwAddInHost* self, uint32_t interfaceId);
    /* Progress. */
    void (*NotifyDone)(FwAddInHost* self);
    void (*SetProgress)(FwAddInHost* self, float percent);
    void (*ShowProgress)(FwAddInHost* self, int32_t show);
    void (*SetTitle)(FwAddInHost* self, const char16_t* text, int32_t length);
    void (*SetStatus)(FwAddInHost* self, const char16_t* text, int32_t length);
    int32_t (*IsCancelled)(FwAddInHost* self);
    /* The host. */
    int32_t (*GetHostName)(FwAddInHost* self, char16_t* buffer, int32_t* capacity);
    int32_t (*GetHostDescription)(FwAddInHost* self, char16_t* buffer, int32_t* capacity);
    /* Output kinds: names of the kind table; lists are <Kinds><Kind>name</Kind>...</Kinds>. */
    int32_t (*GetKindCount)(FwAddInHost* self);
    int32_t (*GetKindNamesXml)(FwAddInHost* self, char16_t* buffer, int32_t* capacity);
    int32_t (*GetOutputKindsXml)(FwAddInHost* self, char16_t* buffer, int32_t* capacity);
    /* The production's output. */
    int32_t (*GetOutputTitle)(FwAddInHost* self, char16_t* buffer, int32_t* capacity);
    int32_t (*GetOutputTypeName)(FwAddInHost* self, char16_t* buffer, int32_t* capacity);
    int32_t (*GetOutputPath)(FwAddInHost* self, char16_t* buffer, int32_t* capacity);
    int32_t (*GetOutputFolder)(FwAddInHost* self, char16_t* buffer, int32_t* capacity);
    /* Production information texts. */
    int32_t (*GetPropertyCount)(FwAddInHost* self);
    int32_t (*GetPropertyNamesXml)(FwAddInHost* self, char16_t* buffer, int32_t* capacity);
    int32_t (*GetPropertyValue)(FwAddInHost* self, const char16_t* name, int32_t nameLength, char16_t* buffer,
                                int32_t* capacity);
    /* Files. */
    int32_t (*GetSegmentCount)(FwAddInHost* self);
    int32_t (*GetSegmentFileCount)(FwAddInHost* self);
    int32_t (*GetOutputFileCount)(FwAddInHost* self);
    int32_t (*GetOutputFilesXml)(FwAddInHost* self, char16_t* buffer, int32_t* capacity);
    int32_t (*CountPresentKinds)(FwAddInHost* self);
    int64_t (*GetTotalOutputSize)(FwAddInHost* self);
    int32_t (*IsKindPresent)(FwAddInHost* self, const char16_t* kind, int32_t length);
    int32_t (*GetKindFileCount)(FwAddInHost* self, const char16_t* kind, int32_t length);
    int32_t (*GetKindFilePath)(FwAddInHost* self, const char16_t* kind, int32_t length, char16_t* buffer,
                               int32_t* capacity, int32_t index);
    int64_t (*GetKindFileSize)(FwAddInHost* self, const char16_t* kind, int32_t length, int32_t index);
    /* A value the add-in keeps in the host; the host does not read it. */
    void (*SetHostValue)(FwAddInHost* self, int32_t value);
} FwAddInHostTable;

struct FwAddInHost {
    const FwAddInHostTable* table;
};

typedef struct FwProductionInfoTable {
    uint32_t size;
    uint32_t (*AddRef)(FwProductionInfo* self);
    uint32_t (*Release)(FwProductionInfo* self);
    void* (*QueryInterface)(FwProductionInfo* self, uint32_t interfaceId);
    int32_t (*GetFixedText)(FwProductionInfo* self, char16_t* buffer, int32_t* capacity);
    int32_t (*GetOutputSize)(FwProductionInfo* self, int32_t* width, int32_t* height);
    /* Whole seconds; 0 (false) without a production. */
    int32_t (*GetProductionLength)(FwProductionInfo* self, int64_t* seconds);
    /* "RRGGBB" in hexadecimal; 0 when no colour is set. */
    int32_t (*GetBackgroundColour)(FwProductionInfo* self, char16_t* buffer, int32_t* capacity);
    int32_t (*GetOutputNamesXml)(FwProductionInfo* self, char16_t* buffer, int32_t* capacity);
    /* 0..100 (true), else 0 and false. */
    int32_t (*GetQuality)(FwProductionInfo* self, int32_t* quality);
    /* The player of a packaged output (types 8, 9 and 14). Each name query copies by
     * the copy rule and returns non-zero when the production writes that file or
     * folder; otherwise it returns 0 and copies nothing. */
    /* The folder beside a packaged output (types 8 and 14 with a player page). */
    int32_t (*GetCompanionFolderName)(FwProductionInfo* self, char16_t* buffer, int32_t* capacity);
    /* The page that embeds the player. */
    int32_t (*GetPlayerFileName)(FwProductionInfo* self, char16_t* buffer, int32_t* capacity);
    /* The player's switches: non-zero when on. Full window needs the player page as well. */
    int32_t (*IsAutoPlayOn)(FwProductionInfo* self);
    int32_t (*IsLoopOn)(FwProductionInfo* self);
    int32_t (*AreControlsOn)(FwProductionInfo* self);
    int32_t (*IsFullWindowOn)(FwProductionInfo* self);
    /* <ExtraOutputs><ExtraOutput>name</ExtraOutput>...</ExtraOutputs>: the extra MPEG-4
     * output, the extra audio output, the extra file; non-zero when any is listed. */
    int32_t (*GetExtraOutputsXml)(FwProductionInfo* self, char16_t* buffer, int32_t* capacity);
    /* The player page of a packaged output. */
    int32_t (*GetCompanionFileName)(FwProductionInfo* self, char16_t* buffer, int32_t* capacity);
    /* The package page written beside a packaged output. */
    int32_t (*GetPackagePageName)(FwProductionInfo* self, char16_t* buffer, int32_t* capacity);
    /* <PlayerOptions>: an element for each of AutoPlay, Loop and Controls that is on,
     * <Size> "window" or "fixed", <Colour> when set, <Skin>, <CompanionFile> when the
     * player page stands for the output, <Quality> when set; always non-zero. */
    int32_t (*GetPlayerOptionsXml)(FwProductionInfo* self, char16_t* buffer, int32_t* capacity);
} FwProductionInfoTable;

struct FwProductionInfo {
    const FwProductionInfoTable* table;
};

/* The functions an add-in exports. Only the kind query is required. */
typedef void (*FwAddInKindQuery)(char16_t* buffer, int32_t capacity); /* "fw_addin_kind" */
typedef void (*FwAddInSetHost)(FwAddInHost* host, const char16_t* description); /* "fw_addin_set_host" */
typedef void (*FwAddInSetInfo)(FwProductionInfo* info); /* "fw_addin_set_info" */
/* Non-zero when a replacement exists: its file name, inside the add-in's own folder. */
typedef int32_t (*FwAddInUpdateQuery)(char16_t* buffer, int32_t capacity); /* "fw_addin_update" */
typedef void (*FwAddInRun)(void); /* "fw_addin_run": calls NotifyDone when finished */
typedef int32_t (*FwAddInRunAndReport)(void); /* "fw_addin_run_report" */
typedef void (*FwAddInConfigure)(void); /* "fw_addin_configure" */
/* Kind 1 only. */
typedef void (*FwAddInSetOption)(int32_t value); /* "fw_addin_set_option" */
typedef uint8_t (*FwAddInQueryText)(char16_t* buffer, int32_t* capacity); /* "fw_addin_query_text" */
typedef uint8_t (*FwAddInReadSettings)(char16_t* buffer, int32_t* capacity); /* "fw_addin_read_settings" */
typedef void (*FwAddInPassText)(const char16_t* text); /* "fw_addin_pass_text" */
typedef uint8_t (*FwAddInCommand)(int32_t command); /* "fw_addin_command" */
typedef uint8_t (*FwAddInPoll)(void); /* "fw_addin_poll" */

#ifdef __cplusplus
}
#endif

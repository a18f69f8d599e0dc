/*
 * Picks one of the fixed name sets, and the template name that goes with it, from the listing
 * mode, output type and page switches. The tests run from special to general and the first match
 * returns, so their order is part of the rules.
 */
#include "production/player/DescriptionPageNames.h"

#include "document/output/OutputFileNames.h"
#include "document/settings/OutputListSettings.h"
#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"

namespace {

// The fixed name sets the player knows its pages by. Stored in descriptions: never
// renamed.
struct NameSet {
    const char* a;
    const char* b;
    const char* c;
};
constexpr NameSet kPlayerPages = {"player", "config", "extra"};     // set 1
constexpr NameSet kPlayerOnlyPage = {"", "", "player"};             // set 1b
constexpr NameSet kPlayerWithPage = {"player-page", "config", "player"}; // set 2
constexpr NameSet kListedPages = {"index", "contents", "media"};    // set 3
constexpr NameSet kSinglePage = {"single-index", "single-contents", "single-media"}; // set 4
constexpr NameSet kSingleCodecPage = {"codec-single-index", "codec-single-contents", "codec-single-media"}; // set 5
constexpr NameSet kCodecPages = {"codec-index", "codec-contents", "codec-media"}; // set 6
constexpr NameSet kGalleryPages = {"gallery", "gallery-contents", "gallery-media"}; // set 7

DescriptionPageNames Names(const NameSet& set, const wxString& templateName)
{
    return {set.a, set.b, set.c, templateName};
}

} // namespace

DescriptionPageNames ChooseDescriptionPageNames(const ProductionSettings& s)
{
    const uint32_t type = OutputTypeOf(s);
    const int mode = ListingMode(s);
    const wxString& kept = s.outputList.templateName;
    // Taken from a freshly built settings object, so it follows whatever default that type
    // defines.
    const wxString defaultTemplate = OutputListSettings().templateName;
    // Audio-only output is settled before the gallery test, so in mode 2 it still gets the listed
    // pages.
    if ((mode == 0 || mode == 2) && type == OutputType::AudioOnly)
        return Names(kListedPages, kept);
    if (mode == 2) {
        DescriptionPageNames names = Names(kGalleryPages, OutputNames::kMode2TemplateName);
        // Only the first name changes; the other two stay those of the gallery, giving
        // player-page, gallery-contents and gallery-media.
        if (IsPlayerOutputType(type) && PlayerPageOn(s))
            names.a = kPlayerWithPage.a;
        return names;
    }
    // The remaining modes have no pages: the names are empty and the settings' template name is
    // passed through.
    if (mode != 0)
        return {{}, {}, {}, kept};
    if (IsPlayerOutputType(type)) {
        // The player page switch wins over the page style, which is looked at only when the switch
        // is off.
        if (PlayerPageOn(s))
            return Names(kPlayerWithPage, kPlayerWithPage.a);
        if (PageStyle(s) == 2)
            return Names(kPlayerPages, kPlayerPages.a);
        return Names(kPlayerOnlyPage, kPlayerOnlyPage.a);
    }
    const bool codec = type == OutputType::Encoder || type == OutputType::ScreenCodec;
    // A single page uses the default template in place of the one in the settings; the listed and
    // codec pages keep the latter.
    if (SinglePageOn(s))
        return Names(codec ? kSingleCodecPage : kSinglePage, defaultTemplate);
    return Names(codec ? kCodecPages : kListedPages, kept);
}

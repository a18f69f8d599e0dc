#pragma once
// The pages made from a production's description: the listing page of a production in
// a folder of listed outputs, naming its files and the folder's other productions,
// and the package page of a packaged production. Templates come from the player
// template folders (listing-page.html, package-page.html), built-in ones where those
// have none; every name and text from the description or the output list is escaped
// into the page, which is UTF-8.
#include <wx/string.h>

class MarkupDocument;

class DescriptionTransform {
public:
    static constexpr const char* kListingTemplate = "listing-page.html";
    static constexpr const char* kPackageTemplate = "package-page.html";

    // The listing page with the description's values filled in; the tags of the page
    // itself ({{target}}, {{prefix}}, {{player_page}}, {{config_page}}) stay for the
    // caller. listPath: the folder's output list (may be missing); templatePath: the
    // template variant's folder, searched before templateFolder; filesFolder: the
    // folder of the files from the page's (empty: beside it), ending in a separator.
    static wxString ListingPage(const MarkupDocument& description, const wxString& listPath,
                                const wxString& templatePath, const wxString& templateFolder,
                                const wxString& filesFolder = wxString());
    // The package page, complete.
    static wxString PackagePage(const MarkupDocument& description, const wxString& templateFolder);
};

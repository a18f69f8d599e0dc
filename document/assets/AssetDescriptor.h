#pragma once
// A named entry the production wizard and a dialog offer the user: a title string,
// a text and two pictures, read from a descriptor document in the shipped asset
// folder.
#include <memory>
#include <optional>
#include <vector>

#include <wx/string.h>

#include "document/assets/PictureImage.h"

class MarkupDocument;

// A picture of an asset, loaded at the size its descriptor asks for.
class AssetImage {
public:
    // folder + relativePath; a path that leaves the folder or a file that is not a
    // picture gives no image.
    AssetImage(const wxString& folder, const wxString& relativePath, int width, int height);
    const std::optional<PictureImage>& Image() const { return m_image; }

private:
    std::optional<PictureImage> m_image;
};

// The picture at path, scaled to width x height unless it has that size already.
std::optional<PictureImage> LoadAssetImage(const wxString& path, int width, int height);

class AssetDescriptor {
public:
    // The stored title number counts from this string id.
    static constexpr int kFirstTitleStringId = 2228;

    // Reads the name, the title number, the two pictures (from folder) and the
    // text; missing values stay empty. True.
    bool Load(const MarkupDocument& document, const wxString& folder);

    const wxString& GetName() const { return m_name; }
    const wxString& GetText() const { return m_text; }
    int GetTitleStringId() const { return m_titleStringId; }
    const AssetImage* GetFirstPicture() const { return m_firstPicture.get(); }
    const AssetImage* GetSecondPicture() const { return m_secondPicture.get(); }

private:
    wxString m_name;
    wxString m_text;
    std::unique_ptr<AssetImage> m_firstPicture;
    std::unique_ptr<AssetImage> m_secondPicture;
    int m_titleStringId = kFirstTitleStringId;
};

using AssetDescriptorList = std::vector<std::unique_ptr<AssetDescriptor>>;

// The shipped asset folder.
wxString GetAssetFolder();
// Every descriptor of folder, in name order; a file that cannot be read is skipped.
AssetDescriptorList LoadAssetDescriptors(const wxString& folder);
// The descriptors of the shipped asset folder, read on the first call.
const AssetDescriptorList& GetAssetDescriptorList();

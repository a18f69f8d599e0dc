#pragma once
// The reference the project benchmarks measure against: pugixml alone parsing a file
// and visiting every node and attribute.
#include <cstddef>
#include <filesystem>
#include <iterator>

#include <pugixml.hpp>

// The nodes and attributes visited; 0 when the file could not be parsed.
inline size_t PugiParseAndWalk(const std::filesystem::path& file)
{
    pugi::xml_document tree;
    if (!tree.load_file(file.c_str(), pugi::parse_default | pugi::parse_pi))
        return 0;
    struct Walker : pugi::xml_tree_walker {
        size_t visited = 0;
        bool for_each(pugi::xml_node& node) override
        {
            visited += 1 + static_cast<size_t>(std::distance(node.attributes_begin(), node.attributes_end()));
            return true;
        }
    } walker;
    tree.traverse(walker);
    return walker.visited;
}

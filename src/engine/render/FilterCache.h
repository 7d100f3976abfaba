#pragma once

#include "engine/render/FilteredPicture.h"

#include <unordered_map>

namespace tarrowind {

/// The pictures of the filtered objects that the last frame drew.
class FilterCache {
public:
    /// The address is only a hint: a picture checks for itself what it shows.
    FilteredPicture& pictureOf(const DisplayObject& object)
    {
        Entry& entry = _entries[&object];
        entry.isUsed = true;
        return entry.picture;
    }

    /// Drops the pictures that nobody has asked for since the last call.
    void dropUnused()
    {
        std::erase_if(_entries, [](const auto& pair) { return !pair.second.isUsed; });
        for (auto& [object, entry] : _entries)
            entry.isUsed = false;
    }

private:
    struct Entry {
        FilteredPicture picture;
        bool isUsed = false;
    };

    std::unordered_map<const DisplayObject*, Entry> _entries;
};

} // namespace tarrowind

// The attribute values of a reply row for each entry of a field map, read in
// one pass over the row: asking the row for every entry by name compares each
// of its names with each of the map's.
#pragma once

#include "connector/FieldMapEntry.h"

#include <pugixml.hpp>
#include <string_view>
#include <utility>
#include <vector>

class CRowAttributes {
public:
    // A NULL map reads nothing.
    explicit CRowAttributes(const FieldMapEntry* pMap);

    // As node.attribute(name) for every entry: the first attribute of the name.
    void Read(pugi::xml_node row);
    // NULL when the row has no attribute of the entry's name.
    const char* GetValue(size_t nEntry) const { return m_values[nEntry]; }

private:
    // Names with their entry numbers, sorted so that equal names sit together.
    std::vector<std::pair<std::string_view, size_t>> m_names;
    std::vector<const char*> m_values;
};

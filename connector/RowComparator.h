// IRowComparator: orders two reply rows for the record builder's sort;
// below 0, 0 or above 0 as the first row sorts before, with or after the
// second.
#pragma once

#include <pugixml.hpp>

class IRowComparator {
public:
    virtual int CompareRows(const int* pContext, pugi::xml_node first, pugi::xml_node second) = 0;

protected:
    ~IRowComparator() = default;
};

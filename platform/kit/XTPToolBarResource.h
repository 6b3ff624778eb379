// A TOOLBAR resource read from the resource module or the program: its
// buttons' commands (0 for a separator) and its image size.
#pragma once

#include "platform/core/Size.h"

#include <vector>

class CXTPToolBarResource {
public:
    static BOOL Read(UINT nIDResource, std::vector<UINT>& commands, CSize& szImage);
};

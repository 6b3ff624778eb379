// The kit's colours by index: 0 to 30 are the system colours, the indexes
// from XPCOLOR_TOOLBAR_FACE on a table of the kit's own that starts from
// colours mixed out of the system's and that themes fill with theirs.
#pragma once

#include "platform/core/Types.h"
#include "platform/kit/XTDefines.h"

#include <array>

class CXTPColorManager {
public:
    CXTPColorManager();

    // 0 for an index outside both ranges.
    COLORREF GetColor(int nIndex) const;
    // A theme's colours for some of the kit's indexes; system indexes are ignored.
    void SetColors(int cElements, const int* lpaElements, const COLORREF* lpaRgbValues);
    // The kit's table as mixed from the current system colours again.
    void RefreshColors();

private:
    static constexpr int kTableSize = XPCOLOR_LAST - XPCOLOR_BASE;

    std::array<COLORREF, kTableSize> m_table;
};

// The process-wide colour manager.
CXTPColorManager* XTPColorManager();

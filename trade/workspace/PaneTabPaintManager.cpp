#include "trade/workspace/PaneTabPaintManager.h"

void CPaneTabPaintManager::RefreshMetrics()
{
    if (m_bUseOwnFont) {
        LOGFONT logFont = {};
        if (::SystemParametersInfo(SPI_GETICONTITLELOGFONT, sizeof(logFont), &logFont, 0))
            SetFontIndirect(&logFont);
    }
    CXTPTabPaintManager::RefreshMetrics();
}

/*
 * Refuses a drag onto any sticker but top and bottom before the base class is asked.
 */
#include "trade/workspace/TradePaneContext.h"

BOOL CTradePaneContext::IsAllowedTarget(XTPDockingContextStickerType sticker, CXTPDockingPaneBase* pTarget) const
{
    if (sticker != xtpStickerTop && sticker != xtpStickerBottom)
        return FALSE;
    return CXTPDockingPaneContext::IsAllowedTarget(sticker, pTarget);
}

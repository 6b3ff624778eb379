/*
 * Narrows what the base list paints and reacts to inside the module. Painting goes ahead only with
 * a colour set, a tick pane and a paint DC; the base class then draws the rows. A notification
 * either asks for data, rebuilds the list, updates the current price row or repaints. The list
 * rectangle and the bar's strip share one width, so both must change together.
 */
#include "panes/tick/TickRSInfoHKModuleWnd.h"

#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockTickTables.h"
#include "panes/ModeData.h"
#include "panes/tick/TickPaneWnd.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CTickRSInfoHKModuleWnd, CTickRSInfoWnd)

BEGIN_MESSAGE_MAP(CTickRSInfoHKModuleWnd, CTickRSInfoWnd)
    ON_HK_TAB_MODULE_MESSAGES()
END_MESSAGE_MAP()

namespace {

constexpr int kBarWidth = 16;
constexpr int kRecordSymbolSize = 20;

} // namespace

// A DC that is not a CPaintDC is left undrawn, so a caller passing another kind gets nothing.
void CTickRSInfoHKModuleWnd::DrawContent(CDC* pDC)
{
    if (GetColorSet() == NULL || GetTickPaneOf(NULL) == NULL || dynamic_cast<CPaintDC*>(pDC) == NULL)
        return;
    CTickRSInfoWnd::DrawContent(pDC);
}

// The title line is the list's header row: the rows start under it, so the
// rows counted for scrolling are the rows drawn.
CRect CTickRSInfoHKModuleWnd::GetListRect(CDC* pDC, BOOL bHeader)
{
    return ListRect(pDC, bHeader, kBarWidth);
}

CRect CTickRSInfoHKModuleWnd::GetSideStripRect()
{
    CRect rc;
    GetClientRect(&rc);
    rc.left = rc.right - kBarWidth;
    // In borderless full screen the strip moves out of the client area: at a client width of 200
    // it goes from 184..200 to 203..219.
    if (GetModeData() != NULL && IsBorderlessFullScreenOf(this))
        rc.OffsetRect(rc.Width() + 3, 0);
    return rc;
}

// Kinds 3, 4 and 5 count only when the record's symbol is the key's; kinds 1, 2, 8 and 11 go by
// bForKey.
void CTickRSInfoHKModuleWnd::OnZNDataNotify(int nKind, void* pData, BOOL bForKey)
{
    CStockKey* pKey = GetTickPaneOf(NULL) != NULL ? GetStockKey() : NULL;
    if (pKey == NULL)
        return;
    char szSymbol[kRecordSymbolSize + 1] = {};
    if (pData != NULL)
        strncpy(szSymbol, static_cast<const char*>(pData), kRecordSymbolSize);
    const BOOL bMine = pData != NULL && IsRecordOfKey(szSymbol);
    BOOL bChanged = FALSE;
    switch (nKind) {
    case 1:
    case 2:
        if (bForKey) {
            pKey->UpdateDBData(MU_DB_PRICELEVELS, "");
            CStockKey::AddInfoData(MU_INFO_LEVEL_NAMES);
        }
        return;
    case 3:
        if (!bMine)
            return;
        ClearScrollBar();
        ClearItems();
        pKey->UpdateDBData(MU_DB_PRICELEVELS, "");
        LoadItems();
        CalcColumnWidths();
        UpdateScroll(2);
        Invalidate();
        return;
    case 4:
    case 5:
        bChanged = bMine && UpdateCurrentPriceItem();
        break;
    case 8:
        if (bForKey) {
            LoadItems();
            CalcColumnWidths();
            bChanged = TRUE;
        }
        break;
    case 11:
        if (bForKey)
            Invalidate();
        return;
    default:
        return;
    }
    if (!bChanged)
        return;
    UpdateScroll(4);
    CClientDC dc(this);
    const CRect rcRows = GetListRect(&dc, FALSE);
    InvalidateRect(&rcRows, TRUE);
}

/*
 * Fills the inherited trade list from simulated series 49 in place of the base's own setup: the
 * constructor sets the series and columns, and each symbol change requests ticks before the base
 * reacts. Notifications are filtered by redraw flag and symbol, then passed to the base. Printing
 * yields the list for symbol type 1 and a centred notice for other types.
 */
#include "panes/tick/TickStockSimulate.h"

#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CTickStockSimulate, CTickTSWnd)

namespace {

const int kSimulatedSeries = 49;
// The trailing zeros are padding, as the constructor sets the column count to 5.
const int kStockFields[TS_MAX_COLUMNS] = {47, 49, 50, 48, 51, 0, 0};
const int kNoticeText = 41099;

struct CColumnTitle {
    int nField;
    int nString;
};

const CColumnTitle kTitles[] = {
    {47, 39003}, {48, 39026}, {49, 39007}, {50, 39008}, {51, 39027}, {52, 39006}, {99, 39017}};

} // namespace

CTickStockSimulate::CTickStockSimulate()
{
    m_nTickSeries = kSimulatedSeries;
    memcpy(m_anColumnField[0], kStockFields, sizeof(kStockFields));
    m_anColumnCount[0] = 5;
}

void CTickStockSimulate::UpdateSimTicks()
{
    CStockKey* pKey = GetStockKey();
    if (pKey != NULL && GetModeData() != NULL)
        pKey->UpdateTick(kSimulatedSeries, 0, 0);
}

void CTickStockSimulate::OnSymbolChange()
{
    UpdateSimTicks();
    CTickTSWnd::OnSymbolChange();
}

void CTickStockSimulate::OnZNDataNotify(int nKind, void* pData, BOOL bRedraw)
{
    // Even a symbol change waits for a notification that asks for a redraw.
    if (!bRedraw)
        return;
    // pData is read as a symbol string for kinds 4 and 5 only. With "ABC" in the pane and "abc"
    // arriving, kind 4 is dropped and kind 5 goes on. Without a pane or symbol text to compare,
    // the notification passes.
    if ((nKind == 4 || nKind == 5) && pData != NULL) {
        CString strPane;
        auto* pPane = dynamic_cast<CTickPaneWnd*>(GetOwnerWnd());
        if (pPane != NULL && pPane->GetSymbolText(strPane) && !strPane.IsEmpty()) {
            const char* pszSymbol = static_cast<const char*>(pData);
            if (nKind == 4 ? strPane.Compare(pszSymbol) != 0 : strPane.CompareNoCase(pszSymbol) != 0)
                return;
        }
    }
    CTickTSWnd::OnZNDataNotify(nKind, pData, bRedraw);
}

void CTickStockSimulate::Print(CDC* pDC, int nScale)
{
    CStockKey* pKey = GetStockKey();
    if (pDC == NULL || pKey == NULL)
        return;
    if (pKey->GetSymbolType() == 1) {
        CTickTSWnd::Print(pDC, nScale);
        return;
    }
    CRect rc;
    GetClientRect(&rc);
    DrawSimNotice(pDC, rc);
}

void CTickStockSimulate::DrawSimNotice(CDC* pDC, const CRect& rc)
{
    CColorSet* pColors = GetColorSet();
    CTickModeData* pData = GetModeData();
    // Tested before the fill, so a missing resource leaves the area untouched rather than blank.
    if (pDC == NULL || pColors == NULL || rc.IsRectEmpty() || pData == NULL)
        return;
    pDC->FillSolidRect(&rc, pColors->GetColor(TS_COLOR_BACK));
    CString strText;
    strText.LoadString(kNoticeText);
    DrawCentredText(pDC, pData->GetFont(0), pColors->GetColor(TS_COLOR_MARK), strText, rc, DT_CENTER);
}

CString CTickStockSimulate::GetColumnTitle(int nField)
{
    // Stays empty for a field absent from the table; 49 loads string 39007.
    CString strTitle;
    for (const CColumnTitle& title : kTitles) {
        if (title.nField == nField)
            strTitle.LoadString(title.nString);
    }
    return strTitle;
}

int CTickStockSimulate::GetLayoutOfSymbolType(int)
{
    // The constructor fills row 0 alone, so the symbol type is ignored.
    return 0;
}

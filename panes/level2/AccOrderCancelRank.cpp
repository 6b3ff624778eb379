/*
 * Shows two ranked lists side by side from two pool keys, one per list. AcquireKeys builds the
 * codes and requests the data, notifications go to the keys and trigger a reload, and FillRows
 * rebuilds m_arrRowIndex. Cell texts, column widths and clicks all reach the tick data through
 * that index, so it must be rebuilt whenever the keys or their ticks change. Mouse handling packs
 * list and row into one number, which HitTestSymbol makes and the handlers split again.
 */
#include "panes/level2/AccOrderCancelRank.h"

#include "base/SymbolInput.h"
#include "outside/muStock/StockKey.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CAccOrderCancelRank, CRankBase)

BEGIN_MESSAGE_MAP(CAccOrderCancelRank, CRankBase)
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

namespace {

// Tick list 1 of a rank code: its ranked rows.
const int kRows = 1;

} // namespace

CAccOrderCancelRank::CAccOrderCancelRank()
{
    // Inside a constructor the virtual GetRankCode resolves to this class's version, not to an
    // override further down. AcquireKeys builds the codes again later, when overrides do apply.
    SetColumns({RANKCOL_NUMBER, RANKCOL_SYMBOL, RANKCOL_VALUE});
    for (int nList = 0; nList < 2; ++nList)
        m_nRowCount[nList] = ORDERCANCEL_ROWS;
}

CAccOrderCancelRank::~CAccOrderCancelRank()
{
    m_poolMgr.ClearPoolStockKey();
}

void CAccOrderCancelRank::SetColumns(std::initializer_list<int> kinds)
{
    for (int nList = 0; nList < 2; ++nList) {
        m_nColumnCount[nList] = static_cast<int>(kinds.size());
        int i = 0;
        for (int nKind : kinds)
            m_nColumnID[nList][i++] = nKind;
        m_strCode[nList] = GetRankCode(0, nList);
    }
}

CString CAccOrderCancelRank::GetRankCode(int nChoice, int nList)
{
    CString strCode;
    // Choice 0 with list 0 gives "04AB.SH", choice 1 with list 1 gives "04BA.SH". The list letter
    // runs backwards: list 0 is B, list 1 is A.
    strCode.Format("04%c%c.SH", nChoice == 0 ? 'A' : 'B', nList == 0 ? 'B' : 'A');
    return strCode;
}

void CAccOrderCancelRank::AcquireKeys()
{
    for (int nList = 1; nList >= 0; --nList) {
        // The code is made afresh from the current selector choice, so a changed choice takes
        // effect here. A key that cannot be had leaves a null slot, which the readers below check
        // for.
        m_strCode[nList] = GetRankCode(m_nExchSel, nList);
        m_pKey[nList] = AcquirePoolKey(m_strCode[nList]);
        if (m_pKey[nList] != NULL) {
            m_pKey[nList]->UpdateQuote();
            m_pKey[nList]->UpdateTick(kRows, 0, 0);
        }
    }
}

BOOL CAccOrderCancelRank::PollKeys()
{
    return PollRankKeys(m_pKey, kRows);
}

void CAccOrderCancelRank::RebuildRowIndexes()
{
    for (int nList = 0; nList < 2; ++nList) {
        std::vector<int>& rows = m_arrRowIndex[nList];
        rows.clear();
        if (m_pKey[nList] == NULL)
            continue;
        // The clamp matters because a negative count cast to size_t would ask reserve for a huge
        // size. Display row r maps to tick r; a null key leaves the list empty.
        const int n = std::max(0, m_pKey[nList]->GetTickCurrentIndex(kRows));
        rows.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            rows.push_back(i);
    }
}

void CAccOrderCancelRank::FillRows()
{
    RebuildRowIndexes();
}

void CAccOrderCancelRank::OnZNDataNotify(int nKind, void* pData, BOOL)
{
    // Nothing is handled until both keys exist.
    if (m_pKey[0] == NULL || m_pKey[1] == NULL)
        return;
    // Both keys take every notification before the reload, so that Reload reads what they have
    // just received. Only kinds 3 to 6 cause one.
    for (CStockKey* pKey : m_pKey)
        pKey->OnZNSDataNotify(nKind, pData);
    if (nKind >= 3 && nKind <= 6)
        Reload();
}

void CAccOrderCancelRank::OnRefresh()
{
    ReloadAll();
}

CString CAccOrderCancelRank::GetRowSymbol(int nList, int r) const
{
    CStockKey* pKey = m_pKey[nList];
    // The range check makes the index access below valid. The key is tested too, since AcquireKeys
    // can null it while m_arrRowIndex still holds the rows of the previous key.
    if (pKey == NULL || r < 0 || r >= GetListRowCount(nList))
        return CString();
    const int nIndex = m_arrRowIndex[nList][static_cast<size_t>(r)];
    const int nCode = pKey->GetTickField(kRows, nIndex, 1);
    if (nCode == MU_NOVALUE)
        return CString();
    CString strSymbol;
    FormatRankSymbol(nCode, pKey->GetTickField(kRows, nIndex, 112), &strSymbol);
    return strSymbol;
}

CString CAccOrderCancelRank::GetCellText(int nList, int r, int nKind, int* pnFont, int* pnColor, UINT* pnAlign)
{
    *pnFont = 1;
    *pnColor = 27;
    *pnAlign = DT_RIGHT;
    // Row r must not be negative; only the upper end is checked here.
    const BOOL bRow = r < GetListRowCount(nList) && m_pKey[nList] != NULL;
    CString strText = "--";
    switch (nKind) {
    case RANKCOL_NUMBER:
        *pnAlign = DT_CENTER;
        strText.Format("%d", r + 1);
        break;
    case RANKCOL_SYMBOL: {
        *pnFont = 0;
        *pnAlign = DT_LEFT;
        const CString strSymbol = GetRowSymbol(nList, r);
        if (!strSymbol.IsEmpty()) {
            strText = GetSymbolDisplayName(strSymbol, "", TRUE);
            *pnColor = -1;
        }
        break;
    }
    case RANKCOL_VALUE:
        if (bRow) {
            // RANKCOL_VALUE serves both as the column kind and as the number of the tick field to
            // read.
            m_pKey[nList]->GetTickFieldString(kRows, m_arrRowIndex[nList][static_cast<size_t>(r)], RANKCOL_VALUE,
                strText, 0);
            strText = GroupThousands(strText);
            *pnColor = 361;
        }
        break;
    default:
        break;
    }
    return strText;
}

// Finds the widest text of each column over both lists, which share one set of widths: 40 in one
// list and 52 in the other give 52. The flag says whether the result differs from
// m_arrColumnWidth. Without a window, or with a share still unresolved, it is FALSE, so partial
// widths are not reported as a change.
CRankBase::CWidths CAccOrderCancelRank::MeasureBodyWidths(int)
{
    std::vector<int> widths(RANK_COLUMNS, 0);
    if (GetSafeHwnd() == NULL)
        return {widths, FALSE};
    CClientDC dc(this);
    for (int nList = 0; nList < 2; ++nList) {
        if (m_pKey[nList] == NULL)
            continue;
        for (int i = 0; i < m_nColumnCount[nList]; ++i) {
            const int nKind = m_nColumnID[nList][i];
            for (int r = 0; r < ORDERCANCEL_ROWS && r < GetListRowCount(nList); ++r) {
                // A row without its share ends the pass with what it gathered.
                if (nKind == RANKCOL_SYMBOL && GetRowSymbol(nList, r).IsEmpty())
                    return {widths, FALSE};
                int nFont = 0;
                int nColor = 0;
                UINT nAlign = 0;
                const CString strText = GetCellText(nList, r, nKind, &nFont, &nColor, &nAlign);
                int& nWidth = widths[static_cast<size_t>(i)];
                nWidth = std::max(nWidth, GetTextWidth(&dc, nFont, strText, TRUE));
            }
        }
    }
    const BOOL bDiffers = widths != m_arrColumnWidth;
    return {widths, bDiffers};
}

CString CAccOrderCancelRank::GetColumnTitle(int nKind, int)
{
    switch (nKind) {
    case RANKCOL_NUMBER:
        return LoadKnownText(62540, {62540});
    case RANKCOL_SYMBOL:
        return LoadKnownText(62541, {62541});
    case RANKCOL_VALUE:
        return LoadKnownText(62551, {62551});
    case RANKCOL_CODE:
        return LoadKnownText(62542, {62542});
    default:
        return CString();
    }
}

CString CAccOrderCancelRank::GetListTitle(int nList)
{
    return LoadKnownText(nList == 1 ? 62610 : nList == 2 ? 62611 : 0, {62610, 62611});
}

CString CAccOrderCancelRank::GetTitleText(int nPart)
{
    // Parts count from 0, list titles from 1.
    return GetListTitle(nPart + 1);
}

int CAccOrderCancelRank::HitTestSymbol(CPoint pt)
{
    CRect rcContent;
    GetContentRect(&rcContent);
    // The height test also guards the division below against a row height of zero.
    if (!rcContent.PtInRect(pt) || m_nRowHeight <= 0)
        return -1;
    for (int nList = 0; nList < 2; ++nList) {
        if (!m_rcBody[nList].PtInRect(pt))
            continue;
        // With a body top of 100 and rows 20 high, y 165 gives row 3, returned as 3 for the first
        // list and 13 for the second. A hit does not promise a share: GetRowSymbol may still
        // return an empty string.
        const int r = (pt.y - m_rcBody[nList].top) / m_nRowHeight;
        return r >= 0 && r < ORDERCANCEL_ROWS ? r + nList * ORDERCANCEL_ROWS : -1;
    }
    return -1;
}

BOOL CAccOrderCancelRank::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // WM_SETCURSOR carries no position, so it is asked for here. Repainting only when the row
    // changes avoids a redraw on every mouse move.
    CPoint pt;
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    const int nHover = HitTestSymbol(pt);
    if (nHover != m_nHoverRow) {
        m_nHoverRow = nHover;
        Invalidate(TRUE);
    }
    return CRankBase::OnSetCursor(pWnd, nHitTest, message);
}

void CAccOrderCancelRank::OnSymbolClick(CPoint point, BOOL bDouble)
{
    const int nHit = HitTestSymbol(point);
    // Undoes HitTestSymbol's packing: 13 / 10 is list 1 and 13 % 10 is row 3.
    if (nHit >= 0)
        LinkRankSymbol(GetRowSymbol(nHit / ORDERCANCEL_ROWS, nHit % ORDERCANCEL_ROWS), bDouble);
}

void CAccOrderCancelRank::OnLButtonDown(UINT, CPoint point)
{
    OnSymbolClick(point, FALSE);
}

void CAccOrderCancelRank::OnLButtonDblClk(UINT, CPoint point)
{
    // The first press has already linked the symbol through OnLButtonDown with FALSE; this second
    // call passes TRUE.
    OnSymbolClick(point, TRUE);
}

void CAccOrderCancelRank::OnContextMenu(CWnd* pWnd, CPoint point)
{
    // Uses the row last hovered rather than point, which is in screen coordinates and is (-1, -1)
    // when the menu is opened from the keyboard. If no symbol menu is shown, the base class
    // handles the message.
    if (m_nHoverRow >= 0
        && ShowSymbolMenu(GetRowSymbol(m_nHoverRow / ORDERCANCEL_ROWS, m_nHoverRow % ORDERCANCEL_ROWS), point))
        return;
    CRankBase::OnContextMenu(pWnd, point);
}

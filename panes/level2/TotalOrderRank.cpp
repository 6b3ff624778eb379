/*
 * Two rank symbols feed two tables of ten rows, and the mouse links a ranked name to the page or
 * opens its menu. AcquireKeys picks the pair of symbols for the current exchange choice and asks
 * for their tick list, and FillRows turns its entries into display rows. Data notices go to both
 * keys first and then reload the tables. Clicks, hovering and the context menu share one hit
 * number, which holds part and row together. HitTestRow tests m_rcBody, whose left and right edges
 * DrawBody narrows to the name column.
 */
#include "panes/level2/TotalOrderRank.h"

#include "base/SymbolInput.h"
#include "outside/muStock/StockKey.h"

IMPLEMENT_DYNCREATE(CTotalOrderRank, CRankBase)

BEGIN_MESSAGE_MAP(CTotalOrderRank, CRankBase)
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONDOWN()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

namespace {

const int kColumns[] = {62540, 62541, 62544, 62548, 62553};

// Tick list 1 of a rank symbol: its entries.
const int kEntries = 1;

} // namespace

CTotalOrderRank::CTotalOrderRank()
{
    // The choice is the low bit of the index and the part the high one, so choice 1 of part 0
    // lands in slot 1 and choice 0 of part 1 in slot 2. AcquireKeys relies on this when it adds 2
    // for the second part.
    for (int nChoice = 0; nChoice < 2; ++nChoice)
        for (int nPart = 0; nPart < 2; ++nPart)
            m_strRankCode[nChoice + 2 * nPart] = GetRankCode(nChoice, nPart);
    m_nLayout = 0;
    for (int nPart = 0; nPart < 2; ++nPart) {
        m_nRowCount[nPart] = TOTALORDER_ROWS;
        m_nColumnCount[nPart] = static_cast<int>(std::size(kColumns));
        for (size_t i = 0; i < std::size(kColumns); ++i)
            m_nColumnID[nPart][i] = kColumns[i];
        // Both tables have ten placeholder rows from the start, so they can be drawn and hit
        // before any data comes.
        m_arrRows[nPart].assign(TOTALORDER_ROWS, CTotalOrderRow());
    }
}

CTotalOrderRank::~CTotalOrderRank()
{
    m_poolMgr.ClearPoolStockKey();
}

CString CTotalOrderRank::GetRankCode(int nChoice, int nPart)
{
    static const char* const s_codes[4] = {"01AB.SH", "01BB.SH", "01AA.SH", "01BA.SH"};
    return s_codes[(nChoice & 1) + 2 * (nPart & 1)];
}

void CTotalOrderRank::AcquireKeys()
{
    m_pRankKey[0] = AcquirePoolKey(m_strRankCode[m_nExchSel]);
    m_pRankKey[1] = AcquirePoolKey(m_strRankCode[m_nExchSel + 2]);
    for (CStockKey* pKey : m_pRankKey)
        if (pKey != NULL)
            pKey->UpdateTick(kEntries, 0, 0);
}

BOOL CTotalOrderRank::PollKeys()
{
    return PollRankKeys(m_pRankKey, kEntries);
}

void CTotalOrderRank::FillRows()
{
    for (int nPart = 0; nPart < 2; ++nPart) {
        CStockKey* pKey = m_pRankKey[nPart];
        // Without the first key neither table is touched; without the second, part 0 is already
        // refilled and part 1 keeps its former rows.
        if (pKey == NULL)
            return;
        std::vector<CTotalOrderRow>& rows = m_arrRows[nPart];
        rows.assign(static_cast<size_t>(m_nRowCount[nPart]), CTotalOrderRow());
        for (int j = 0; j < m_nRowCount[nPart]; ++j) {
            CTotalOrderRow& row = rows[static_cast<size_t>(j)];
            row.strRank.Format("%d", j + 1);
            const int nCode = pKey->GetTickField(kEntries, j, 1);
            // An entry without a code keeps its rank number, while its name, symbol and figures
            // stay at their placeholders.
            if (nCode == MU_NOVALUE)
                continue;
            FormatRankSymbol(nCode, pKey->GetTickField(kEntries, j, 112), &row.strSymbol);
            row.strName = GetSymbolDisplayName(row.strSymbol, "", TRUE);
            row.nValue1 = pKey->GetTickField(kEntries, j, 255);
            row.nValue2 = pKey->GetTickField(kEntries, j, 51);
            row.nAmount = pKey->GetTickField(kEntries, j, 150);
            row.nAmountUnit = pKey->GetTickField(kEntries, j, 149);
        }
    }
}

void CTotalOrderRank::OnZNDataNotify(int nKind, void* pData, BOOL)
{
    // Both keys must exist, because the loop below calls them unchecked.
    if (m_pRankKey[0] == NULL || m_pRankKey[1] == NULL)
        return;
    for (CStockKey* pKey : m_pRankKey)
        pKey->OnZNSDataNotify(nKind, pData);
    if (nKind >= 3 && nKind <= 6)
        Reload();
}

void CTotalOrderRank::OnRefresh()
{
    ReloadAll();
}

CString CTotalOrderRank::GetTitleText(int nPart)
{
    return LoadKnownText(nPart == 0 ? 62604 : nPart == 1 ? 62605 : 0, {62604, 62605});
}

CString CTotalOrderRank::GetColumnTitle(int nColumnID, int)
{
    return LoadKnownText(nColumnID, {62540, 62541, 62542, 62543, 62544, 62548, 62553});
}

int CTotalOrderRank::HitTestRow(CPoint pt)
{
    CRect rcContent;
    GetContentRect(&rcContent);
    if (!rcContent.PtInRect(pt) || m_nRowHeight <= 0)
        return -1;
    for (int nPart = 0; nPart < 2; ++nPart) {
        if (!m_rcBody[nPart].PtInRect(pt))
            continue;
        // With the body's top at 100 and rows 20 high, y = 165 gives row 3, returned as 3 in part
        // 0 and as 13 in part 1.
        const int nRow = (pt.y - m_rcBody[nPart].top) / m_nRowHeight;
        return nRow >= 0 && nRow < TOTALORDER_ROWS ? nRow + nPart * TOTALORDER_ROWS : -1;
    }
    return -1;
}

BOOL CTotalOrderRank::ClickRow(CPoint pt, BOOL bDouble)
{
    const int nHit = HitTestRow(pt);
    if (nHit < 0)
        return FALSE;
    // Division gives the part and the remainder the row: hit 13 is row 3 of part 1.
    const std::vector<CTotalOrderRow>& rows = m_arrRows[nHit / TOTALORDER_ROWS];
    const size_t nRow = static_cast<size_t>(nHit % TOTALORDER_ROWS);
    return nRow < rows.size() && LinkRankSymbol(rows[nRow].strSymbol, bDouble);
}

BOOL CTotalOrderRank::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CPoint pt;
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    const int nHover = HitTestRow(pt);
    // The cursor message comes with every mouse move, so the window is repainted just when the row
    // under the mouse changes.
    if (nHover != m_nHoverRow) {
        m_nHoverRow = nHover;
        Invalidate(TRUE);
    }
    return CRankBase::OnSetCursor(pWnd, nHitTest, message);
}

void CTotalOrderRank::OnLButtonDown(UINT, CPoint point)
{
    ClickRow(point, FALSE);
}

void CTotalOrderRank::OnLButtonDblClk(UINT, CPoint point)
{
    ClickRow(point, TRUE);
}

void CTotalOrderRank::OnContextMenu(CWnd* pWnd, CPoint point)
{
    // The menu belongs to the row last hovered, not to the point passed in; with no such row, or
    // no menu shown, the base class handles the click.
    if (m_nHoverRow >= 0) {
        const std::vector<CTotalOrderRow>& rows = m_arrRows[m_nHoverRow / TOTALORDER_ROWS];
        const size_t nRow = static_cast<size_t>(m_nHoverRow % TOTALORDER_ROWS);
        if (nRow < rows.size() && ShowSymbolMenu(rows[nRow].strSymbol, point))
            return;
    }
    CRankBase::OnContextMenu(pWnd, point);
}

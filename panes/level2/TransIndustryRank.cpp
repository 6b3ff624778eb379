/*
 * One rank symbol supplies a list of industries, and the members of one opened industry unfold
 * between the industry rows. FillRows cuts the flat member list into industries by their counts
 * and finds the open one again by its code. The open row and the hovers are kept for each exchange
 * choice, and m_nRowCount[1] holds the number of member lines unfolded. HitTestRow and
 * RecalcLayout both depend on that count, so code that opens or closes an industry must set it
 * before the layout is recalculated. Industry names arrive separately from the quotes, and their
 * arrival refills the rows.
 */
#include "panes/level2/TransIndustryRank.h"

#include "base/SymbolInput.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockKeyInfoLists.h"
#include "panes/ModeData.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CTransIndustryRank, CRankBase)

BEGIN_MESSAGE_MAP(CTransIndustryRank, CRankBase)
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONDOWN()
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_EXCHSEL_CHANGED, OnExchSelChangedHere)
END_MESSAGE_MAP()

namespace {

// Tick list 1 holds the industries, 28 their members one industry after the other.
const int kIndustries = 1;
const int kMembers = 28;
const int kIndustryColumns[] = {62540, 62550, 62553};
const int kMemberColumns[] = {62540, 62541, 62553};

} // namespace

CTransIndustryRank::CTransIndustryRank()
{
    m_strRankCode[0] = "02A.SH";
    m_strRankCode[1] = "02B.SH";
    m_nLayout = 1;
    m_nColumnCount[0] = m_nColumnCount[1] = 3;
    for (int i = 0; i < 3; ++i) {
        m_nColumnID[0][i] = kIndustryColumns[i];
        m_nColumnID[1][i] = kMemberColumns[i];
    }
}

CTransIndustryRank::~CTransIndustryRank()
{
    CStockKey::RemoveInfoData(MU_INFO_INDUSTRY);
    // The key came from the pool, so the pointer is dropped before the pool is cleared.
    m_pRankKey = NULL;
    m_poolMgr.ClearPoolStockKey();
}

const CIndustryRow* CTransIndustryRank::GetOpenIndustry() const
{
    const int e = m_nExpanded[m_nExchSel];
    // The saved index is checked against the current list, so an index beyond a shortened list
    // counts as nothing open. The pointer is good until m_arrIndustries is next changed.
    return e >= 0 && e < static_cast<int>(m_arrIndustries.size()) ? &m_arrIndustries[static_cast<size_t>(e)] : NULL;
}

void CTransIndustryRank::AcquireKeys()
{
    m_pRankKey = AcquirePoolKey(m_strRankCode[m_nExchSel]);
    CStockKey::AddInfoData(MU_INFO_INDUSTRY);
    if (m_pRankKey != NULL) {
        m_pRankKey->UpdateTick(kIndustries, 0, 0);
        m_pRankKey->UpdateTick(kMembers, 0, 0);
    }
}

BOOL CTransIndustryRank::PollKeys()
{
    if (m_pRankKey == NULL)
        return FALSE;
    // A change in the quote or in either list is enough; all three are then asked for again, so
    // that industries and members are renewed together.
    if (!m_pRankKey->IsQuoteUpdated() && !m_pRankKey->IsTickUpdated(kIndustries) && !m_pRankKey->IsTickUpdated(kMembers))
        return FALSE;
    m_pRankKey->UpdateQuote();
    m_pRankKey->UpdateTick(kIndustries, 0, 0);
    m_pRankKey->UpdateTick(kMembers, 0, 0);
    return TRUE;
}

BOOL CTransIndustryRank::LoadIndustryNames()
{
    const CPtrArray* pRows = CStockKey::GetInfoArray(MU_INFO_INDUSTRY);
    if (pRows == NULL)
        return FALSE;
    for (INT_PTR i = 0; i < pRows->GetSize(); ++i) {
        const auto* pRow = static_cast<const CStringArray*>(pRows->GetAt(i));
        // A row needs both a code and a name; shorter ones are skipped. A code seen again
        // overwrites its earlier name.
        if (pRow != NULL && pRow->GetSize() > 1)
            m_mapIndustryName[pRow->GetAt(0)] = pRow->GetAt(1);
    }
    return pRows->GetSize() > 0;
}

void CTransIndustryRank::FillRows()
{
    if (m_pRankKey == NULL)
        return;
    m_nRowCount[0] = m_pRankKey->GetTickCurrentIndex(kIndustries);
    const int nAllMembers = m_pRankKey->GetTickCurrentIndex(kMembers);
    int& nOpen = m_nExpanded[m_nExchSel];
    const CIndustryRow* pOpen = GetOpenIndustry();
    // The code is copied because pOpen points into the array that is cleared next.
    const CString strOpenCode = pOpen != NULL ? pOpen->strCode : CString();
    m_arrIndustries.clear();
    // This position in the flat member list runs on across the industries: with counts 3 and 2,
    // the first takes entries 0 to 2 and the second 3 and 4.
    int m = 0;
    for (int j = 0; j < m_nRowCount[0]; ++j) {
        CIndustryRow industry;
        industry.strRank.Format("%d", j + 1);
        const int nCode = m_pRankKey->GetTickField(kIndustries, j, 1);
        if (nCode != MU_NOVALUE) {
            industry.strCode.Format("%d", nCode);
            industry.strCode = industry.strCode.Left(15);
            industry.strCode.TrimRight();
        }
        // The lookup uses the trimmed decimal code, so the name list must spell its codes the same
        // way; an unknown code keeps the row's default name.
        const auto name = m_mapIndustryName.find(industry.strCode);
        if (name != m_mapIndustryName.end())
            industry.strName = name->second;
        // The same industry stays open across reloads.
        if (!strOpenCode.IsEmpty() && industry.strCode == strOpenCode)
            nOpen = j;
        industry.nValue = m_pRankKey->GetTickField(kIndustries, j, 51);
        const int nCount = m_pRankKey->GetTickField(kIndustries, j, 256);
        if (nAllMembers != 0) {
            // This comes after the search for the open code. If the open industry moved from row 2
            // to row 5, row 2 sets the count first and row 5 then replaces it with its own.
            if (j == nOpen)
                m_nRowCount[1] = std::max(0, nCount);
            // The loop also stops at the end of the member list, so an industry may hold fewer
            // members than its count says.
            for (int k = 0; k < nCount && m < nAllMembers; ++k, ++m) {
                CIndustryMember member;
                member.strRank.Format("%d", k + 1);
                FormatRankSymbol(m_pRankKey->GetTickField(kMembers, m, 1), m_pRankKey->GetTickField(kMembers, m, 112),
                    &member.strSymbol);
                member.strName = GetSymbolDisplayName(member.strSymbol, "", TRUE);
                member.nValue = m_pRankKey->GetTickField(kMembers, m, 51);
                industry.arrMembers.push_back(member);
            }
        }
        m_arrIndustries.push_back(industry);
    }
}

void CTransIndustryRank::OnSymbolChange()
{
    ResetScroll();
    AcquireKeys();
    // Names are loaded before the reload so that rows filled from then on can find them.
    LoadIndustryNames();
    Reload();
}

void CTransIndustryRank::OnZNDataNotify(int nKind, void* pData, BOOL)
{
    if (m_pRankKey == NULL)
        return;
    m_pRankKey->OnZNSDataNotify(nKind, pData);
    if (nKind >= 3 && nKind <= 6) {
        Reload();
    } else if (nKind == 11 && LoadIndustryNames()) {
        // New names change the text and so the widths of both tables; the rows are therefore
        // refilled first, then measured, laid out and painted.
        FillRows();
        UpdateColumnWidths(TRUE, TRUE, 0);
        UpdateColumnWidths(TRUE, TRUE, 1);
        RecalcLayout(FALSE);
        RedrawNow();
    }
}

void CTransIndustryRank::OnRefresh()
{
    ReloadAll();
}

LRESULT CTransIndustryRank::OnExchSelChangedHere(WPARAM wParam, LPARAM lParam)
{
    // The choice being left forgets its open industry and hovers.
    m_nExpanded[m_nExchSel] = m_nHoverIndustry[m_nExchSel] = m_nHoverMember[m_nExchSel] = -1;
    m_nRowCount[1] = 0;
    // The base handler runs last, since the resets above use m_nExchSel as the index of the choice
    // being left.
    return OnExchSelChanged(wParam, lParam);
}

CString CTransIndustryRank::GetTitleText(int nPart)
{
    return LoadKnownText(nPart == 0 ? 62606 : nPart == 1 ? 62607 : 0, {62606, 62607});
}

CString CTransIndustryRank::GetColumnTitle(int nColumnID, int)
{
    return LoadKnownText(nColumnID, {62540, 62541, 62542, 62550, 62553});
}

int CTransIndustryRank::HitTestRow(CPoint pt, int nPart)
{
    CRect rcContent;
    GetContentRect(&rcContent);
    if ((nPart != 0 && nPart != 1) || !rcContent.PtInRect(pt) || !m_rcBody[nPart].PtInRect(pt) || m_nRowHeight <= 0)
        return -1;
    int nRow = (pt.y - m_rcBody[nPart].top) / m_nRowHeight;
    if (nPart == 0 && !m_rcBody[1].IsRectEmpty() && pt.y >= m_rcBody[1].bottom)
        nRow -= m_nRowCount[1] + 1;
    return nRow >= 0 && nRow < m_nRowCount[nPart] ? nRow : -1;
}

CRect CTransIndustryRank::GetMemberArea() const
{
    CRect rc = m_rcBody[1];
    // The header line above the member rows belongs to the area too; an empty rectangle stays
    // empty.
    if (!rc.IsRectEmpty())
        rc.top -= m_nRowHeight;
    return rc;
}

BOOL CTransIndustryRank::ClickMember(CPoint pt, BOOL bDouble)
{
    const CIndustryRow* pOpen = GetOpenIndustry();
    if (pOpen == NULL || GetOwnerPane() == NULL || GetModeData() == NULL)
        return FALSE;
    const int nRow = HitTestRow(pt, 1);
    // The hit test goes by m_nRowCount[1], which FillRows takes from the announced count, so the
    // row is checked again against the members really loaded.
    if (nRow < 0 || nRow >= static_cast<int>(pOpen->arrMembers.size()))
        return FALSE;
    return LinkRankSymbol(pOpen->arrMembers[static_cast<size_t>(nRow)].strSymbol, bDouble);
}

void CTransIndustryRank::ToggleIndustry(int nRow)
{
    int& nOpen = m_nExpanded[m_nExchSel];
    // A click on the open industry closes it, and a click on another moves the opening there, so
    // at most one is open for a choice.
    if (nRow == nOpen) {
        nOpen = -1;
        m_nHoverMember[m_nExchSel] = -1;
        m_nRowCount[1] = 0;
    } else if (nRow >= 0 && nRow < static_cast<int>(m_arrIndustries.size())) {
        nOpen = nRow;
        // The count must be set before RecalcLayout, which works out the scroll range and position
        // from it.
        m_nRowCount[1] = static_cast<int>(m_arrIndustries[static_cast<size_t>(nRow)].arrMembers.size());
    }
    RecalcLayout(TRUE);
    RedrawNow();
}

BOOL CTransIndustryRank::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // Both hovers are cleared first, so an industry and a member are not marked at the same time.
    m_nHoverMember[m_nExchSel] = m_nHoverIndustry[m_nExchSel] = -1;
    CPoint pt;
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    // The member area is tested before the industry body, because the members lie between the
    // industry rows.
    if (GetOpenIndustry() != NULL && GetMemberArea().PtInRect(pt)) {
        m_nHoverMember[m_nExchSel] = HitTestRow(pt, 1);
        if (m_nHoverMember[m_nExchSel] != -1)
            Invalidate(TRUE);
    } else if (m_rcBody[0].PtInRect(pt)) {
        m_nHoverIndustry[m_nExchSel] = HitTestRow(pt, 0);
        Invalidate(TRUE);
    }
    return CRankBase::OnSetCursor(pWnd, nHitTest, message);
}

void CTransIndustryRank::OnLButtonDown(UINT, CPoint point)
{
    if (ClickMember(point, FALSE))
        return;
    // A click in the member area that linked nothing, such as one on its header, must not go on to
    // toggle an industry.
    if (GetOpenIndustry() != NULL && GetMemberArea().PtInRect(point))
        return;
    if (!m_rcBody[0].PtInRect(point))
        return;
    const int nRow = HitTestRow(point, 0);
    if (nRow >= 0)
        ToggleIndustry(nRow);
}

void CTransIndustryRank::OnLButtonDblClk(UINT, CPoint point)
{
    ClickMember(point, TRUE);
}

void CTransIndustryRank::OnContextMenu(CWnd* pWnd, CPoint point)
{
    const CIndustryRow* pOpen = GetOpenIndustry();
    // The menu follows the hovered member, not the point; the index is checked again because a
    // reload may have shortened the list since the last mouse move.
    const int nMember = m_nHoverMember[m_nExchSel];
    if (pOpen != NULL && nMember >= 0 && nMember < static_cast<int>(pOpen->arrMembers.size())
        && ShowSymbolMenu(pOpen->arrMembers[static_cast<size_t>(nMember)].strSymbol, point))
        return;
    CRankBase::OnContextMenu(pWnd, point);
}

void CTransIndustryRank::RecalcLayout(BOOL bEnsureVisible)
{
    if (GetSafeHwnd() == NULL || m_wndVScroll.GetSafeHwnd() == NULL)
        return;
    CRect rcContent;
    GetContentRect(&rcContent);
    if (rcContent.IsRectEmpty())
        return;
    {
        // The inner block releases the device context as soon as the row height is known.
        CClientDC dc(this);
        m_nRowHeight = CalcRowHeight(&dc) + 6;
    }
    const int e = GetOpenIndustry() != NULL ? m_nExpanded[m_nExchSel] : -1;
    const int nLines = rcContent.Height() / m_nRowHeight;
    // A closed table needs one header line besides the industries, an open one a second header and
    // the members. With 20 lines and 15 industries no bar is needed; opening one with 8 members
    // makes 25 lines, so the bar appears.
    m_bVScroll = e < 0 ? nLines < m_nRowCount[0] + 1 : nLines < m_nRowCount[0] + 2 + m_nRowCount[1];
    m_nColumnPad = CalcColumnPad(rcContent.Width() - (m_bVScroll ? RANK_SCROLL_SIZE + 1 : 0));
    // Padding is worked out after the vertical bar is decided, since the bar takes width from the
    // columns; the horizontal bar then depends on the padded total.
    const int nTable = m_nColumnPad * m_nColumnCount[0] + GetWidthSum();
    m_bHScroll = rcContent.Width() - (m_bVScroll ? RANK_SCROLL_SIZE : 0) < nTable;
    int nPos = m_wndVScroll.GetScrollPos();
    const int nMax = e < 0 ? m_nRowCount[0] : m_nRowCount[0] + 1 + m_nRowCount[1];
    nPos = std::min(nPos, nMax);
    if (e >= 0 && bEnsureVisible) {
        // The members come into view without the industry leaving it.
        if (nPos + nLines - 1 < e + 2 + m_nRowCount[1])
            nPos = e + m_nRowCount[1] - nLines + 3;
        // Industry e lies on line e + 1, so this cap keeps it at the top when its members don't
        // all fit: with 30 members the position would be 22 but is held at 10.
        nPos = std::min(nPos, e + 1);
    }
    PlaceBars(rcContent, nTable, nMax, nLines, nPos);
}

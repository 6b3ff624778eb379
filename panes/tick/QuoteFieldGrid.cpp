#include "panes/tick/QuoteFieldGrid.h"

#include "base/TextUtil.h"
#include "frame/FrameMgr.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "panes/option/calc/CalcFieldService.h"
#include "panes/tick/TickChildWnd.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"

BEGIN_MESSAGE_MAP(CQuoteFieldGrid, CTableWndBase)
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
    ON_WM_MOUSEWHEEL()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_SETCURSOR()
    ON_WM_CONTEXTMENU()
    ON_WM_TIMER()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipNeedText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipNeedText)
END_MESSAGE_MAP()

namespace {

constexpr UINT kDerivedTitles = 40401;
constexpr UINT kCompareTitles = 40421;

} // namespace

CQuoteFieldGrid::CQuoteFieldGrid()
{
    ResetSortStates();
}

CQuoteFieldGrid::~CQuoteFieldGrid() = default;

int CQuoteFieldGrid::Create(CWnd* pParent, const RECT& rect, UINT nID, int nColumns)
{
    if (!CTableWndBase::Create(pParent, rect, nID))
        return -1;
    m_nDataColumns = std::min(nColumns, QUOTEGRID_MAX_COLUMNS);
    m_arrFields.SetSize(m_nDataColumns);
    SetFixedColumnCount(m_nDataColumns);
    ScrollToColumn(m_nDataColumns + 1);
    EnableToolTips(TRUE);
    EnableHeartbeat(TRUE);
    return 0;
}

void CQuoteFieldGrid::SetColumnField(int nCol, int nField)
{
    if (nCol >= 0 && nCol < m_arrFields.GetSize())
        m_arrFields[nCol] = static_cast<UINT>(nField);
}

int CQuoteFieldGrid::GetColumnField(int nCol) const
{
    return nCol >= 0 && nCol < m_arrFields.GetSize() ? static_cast<int>(m_arrFields[nCol]) : 0;
}

BOOL CQuoteFieldGrid::AddColumns(const CUIntArray& arWidths, int nTitleSet)
{
    for (INT_PTR i = 0; i < arWidths.GetSize(); ++i) {
        CString strTitle;
        if (nTitleSet == 1 || nTitleSet == 2)
            strTitle = LoadResString((nTitleSet == 1 ? kDerivedTitles : kCompareTitles) + static_cast<UINT>(i));
        AddColumn(strTitle, static_cast<int>(arWidths[i]), TRUE);
    }
    return TRUE;
}

BOOL CQuoteFieldGrid::SetRowCount(int nCount)
{
    if (nCount < 0)
        return FALSE;
    m_nRowCount = nCount;
    return TRUE;
}

void CQuoteFieldGrid::SetDataSource(CCalcFieldService* pService, int nKind, BOOL bRefresh)
{
    m_pService = pService;
    m_nKind = nKind;
    m_rows.clear();
    if (bRefresh)
        RefreshRows();
}

void CQuoteFieldGrid::StoreColumnWidth(int nCol, int nWidth)
{
    if (nCol >= 0 && nCol < GetColumnCount())
        m_columns[static_cast<size_t>(nCol)].nWidth = nWidth;
}

void CQuoteFieldGrid::TakeSelectedDataIndex(int nRow)
{
    const int nAt = m_nTopRow + nRow;
    if (m_pService != NULL && !m_rows.empty() && nAt >= 0 && nAt < static_cast<int>(m_rows.size()))
        m_nSelDataIndex = m_rows[static_cast<size_t>(nAt)].nDataIndex;
}

BOOL CQuoteFieldGrid::SetCurSel(int nRow)
{
    const int nOld = m_nCurSel;
    m_nCurSel = nRow;
    TakeSelectedDataIndex(nRow);
    InvalidateRow(nOld, FALSE);
    InvalidateRow(nRow, FALSE);
    return TRUE;
}

BOOL CQuoteFieldGrid::SelectPrevRow()
{
    const int nOld = m_nCurSel;
    const int nNew = nOld - 1;
    TakeSelectedDataIndex(nNew);
    if (nNew < 0)
        return FALSE;
    m_nCurSel = nNew;
    InvalidateRow(nOld, FALSE);
    InvalidateRow(nNew, FALSE);
    return TRUE;
}

BOOL CQuoteFieldGrid::SelectNextRow()
{
    const int nInView = GetRowsInView();
    const int nOld = m_nCurSel;
    const int nNew = nOld + 1;
    TakeSelectedDataIndex(nNew);
    if (nNew >= nInView) {
        InvalidateRow(nOld, FALSE);
        return FALSE;
    }
    m_nCurSel = nNew;
    InvalidateRow(nOld, FALSE);
    InvalidateRow(nNew, FALSE);
    return TRUE;
}

int CQuoteFieldGrid::GetRowDataIndex(int nRow) const
{
    if (m_rows.empty())
        return nRow;
    return nRow >= 0 && nRow < static_cast<int>(m_rows.size()) ? m_rows[static_cast<size_t>(nRow)].nDataIndex : -1;
}

int CQuoteFieldGrid::FindColumnOfField(int nField) const
{
    for (INT_PTR i = 0; i < m_arrFields.GetSize(); ++i) {
        if (static_cast<int>(m_arrFields[i]) == nField)
            return static_cast<int>(i);
    }
    return -1;
}

CModeData* CQuoteFieldGrid::GetModeData() const
{
    CTickPaneWnd* pPane = GetHostPane();
    return pPane != NULL ? pPane->GetModeData(1) : NULL;
}

BOOL CQuoteFieldGrid::SetTopRow(int nTop)
{
    HideAlertMarks();
    m_nTopRow = nTop;
    ClearViewHighlights();
    if (m_hWnd != NULL) {
        CRect rcHeader;
        GetHeaderRect(&rcHeader);
        CRect rcClient;
        GetClientRect(&rcClient);
        const CRect rcRows(rcHeader.left, rcHeader.bottom, rcHeader.right, rcClient.bottom);
        InvalidateRect(&rcRows, TRUE);
    }
    return TRUE;
}

BOOL CQuoteFieldGrid::EnableHeartbeat(BOOL bOn)
{
    CFrameMgr* pMgr = GetFrameMgr();
    if (pMgr == NULL)
        return FALSE;
    return bOn ? pMgr->AddTimerSink(this) : pMgr->RemoveTimerSink(this);
}

int CQuoteFieldGrid::RecalcColumns()
{
    for (CTableColumn& column : m_columns)
        column.bShown = column.nWidth > 0;
    return CTableWndBase::RecalcColumns();
}

void CQuoteFieldGrid::OnSize(UINT nType, int cx, int cy)
{
    CTableWndBase::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED && cx != 0 && cy != 0)
        ClearViewHighlights();
}

void CQuoteFieldGrid::OnDestroy()
{
    EnableHeartbeat(FALSE);
    ClearAlertMarks();
    CTableWndBase::OnDestroy();
}

CStockKey* CQuoteFieldGrid::KeyOfDataIndex(int nDataIndex) const
{
    if (m_pPool == NULL || nDataIndex < 0 || nDataIndex >= static_cast<int>(m_symbols.size()))
        return NULL;
    return m_pPool->GetPoolStockKey(m_symbols[static_cast<size_t>(nDataIndex)]);
}

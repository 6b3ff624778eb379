#include "panes/quote/QuoteGridWnd.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CQuoteGridWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BOOL CQuoteGridWnd::Create(CWnd* pParent, UINT nID, CQuoteCellSource* pSource)
{
    m_pSource = pSource;
    return CWnd::Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(), pParent, nID);
}

int CQuoteGridWnd::RowFromY(int y) const
{
    if (y <= 0) {
        CRect rect;
        GetClientRect(&rect);
        return std::max(0, (rect.Height() - kHeaderHeight) / kRowHeight);
    }
    return std::max(0, (y - kHeaderHeight) / kRowHeight);
}

CRect CQuoteGridWnd::GetCellRect(int nVisibleRow, int nColumn) const
{
    const int x = nColumn * kColumnWidth;
    const int y = kHeaderHeight + nVisibleRow * kRowHeight;
    return CRect(x, y, x + kColumnWidth, y + kRowHeight);
}

void CQuoteGridWnd::RedrawCell(int nVisibleRow, int nColumn)
{
    RedrawCells(nVisibleRow, {nColumn});
}

void CQuoteGridWnd::RedrawCells(int nVisibleRow, const std::vector<int>& columns)
{
    if (columns.empty() || m_hWnd == NULL || !IsWindowVisible())
        return;
    CClientDC dc(this);
    for (int nColumn : columns)
        DrawCell(&dc, nVisibleRow, nColumn);
}

void CQuoteGridWnd::RedrawFieldCells(int nVisibleRow, int nField)
{
    std::vector<int> columns;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i] == nField)
            columns.push_back(static_cast<int>(i));
    }
    RedrawCells(nVisibleRow, columns);
}

BOOL CQuoteGridWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CQuoteGridWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    const COLORREF crBack = m_pSource != NULL ? m_pSource->GetGridColor(20) : RGB(0, 0, 0);
    dc.FillSolidRect(&rect, crBack);
    dc.SetBkMode(TRANSPARENT);
    dc.SelectStockObject(DEFAULT_GUI_FONT);
    dc.SetTextColor(m_pSource != NULL ? m_pSource->GetGridColor(21) : RGB(255, 255, 255));
    for (size_t i = 0; i < m_fields.size(); ++i) {
        CRect rcHead(static_cast<int>(i) * kColumnWidth, 0, static_cast<int>(i + 1) * kColumnWidth, kHeaderHeight);
        CString text;
        text.Format("%d", m_fields[i]);
        dc.DrawText(text, &rcHead, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    const int nRows = RowFromY(0);
    for (int nRow = 0; nRow < nRows; ++nRow) {
        for (size_t i = 0; i < m_fields.size(); ++i)
            DrawCell(&dc, nRow, static_cast<int>(i));
    }
}

void CQuoteGridWnd::DrawCell(CDC* pDC, int nVisibleRow, int nColumn)
{
    if (m_pSource == NULL || nColumn < 0 || nColumn >= static_cast<int>(m_fields.size()))
        return;
    CRect rect = GetCellRect(nVisibleRow, nColumn);
    const BOOL bCursor = m_bFocus && nVisibleRow == m_nCursorRow;
    pDC->FillSolidRect(&rect, m_pSource->GetGridColor(bCursor ? 22 : 20));
    CString text;
    COLORREF crText = m_pSource->GetGridColor(21);
    if (!m_pSource->GetCellText(m_nTopRow + nVisibleRow, m_fields[static_cast<size_t>(nColumn)], &text, &crText))
        return;
    pDC->SetBkMode(TRANSPARENT);
    pDC->SelectStockObject(DEFAULT_GUI_FONT);
    pDC->SetTextColor(crText);
    rect.DeflateRect(2, 0);
    pDC->DrawText(text, &rect, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

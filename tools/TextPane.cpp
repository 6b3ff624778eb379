#include "tools/TextPane.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/FontMgr2.h"
#include "charts/tools/ToolPaneBase.h"
#include "quotedata/DrawPrimitives.h"
#include "tools/ExamineFrame.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CTextPane, CDialogBar)

namespace {
const UINT kPaneTemplate = 9484;
const UINT kPaneStyle = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_SIZE_DYNAMIC;
const DWORD kFloatStyle = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
const CPoint kParked(3000, 3000);
// How near the inspected column may come to the frame's sides.
const int kAvoidMargin = 8;
const int kColorBack = 20;
const int kColorEqual = 21;
const int kColorUp = 28;
const int kColorDown = 29;
const int kFallbackFontSize = 15;
const UINT kMsgRelayout = 0x609;

int TextWidth(CDC& dc, const CString& str)
{
    return str.IsEmpty() ? 0 : dc.GetTextExtent(str).cx;
}
} // namespace

BEGIN_MESSAGE_MAP(CTextPane, CDialogBar)
    ON_WM_WINDOWPOSCHANGED()
    ON_MESSAGE(WM_ZUL_ACTIVEPANECHANGE, OnActivePaneChanged)
    ON_MESSAGE(kMsgRelayout, OnRelayout)
END_MESSAGE_MAP()

CTextPane::CTextPane() : m_pDockFrame(NULL), m_sizeDocked(0, 0), m_sizeCurrent(0, 0), m_nColumns(0) {}

CTextPane::~CTextPane() {}

BOOL CTextPane::Create(CFrameWnd* pFrame, UINT nCaptionID, UINT nBarID, int nColumns, const CFontSetting& font)
{
    return CreateIn(pFrame, nCaptionID, nBarID, nColumns, font, RUNTIME_CLASS(CInspectFrame));
}

BOOL CTextPane::CreateIn(CFrameWnd* pFrame, UINT nCaptionID, UINT nBarID, int nColumns, const CFontSetting& font,
    CRuntimeClass* pFrameClass)
{
    if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL)
        return FALSE;
    if (!CDialogBar::Create(pFrame, kPaneTemplate, kPaneStyle, nBarID))
        return FALSE;
    SetWindowText(LoadResString(nCaptionID));
    EnableDocking(0);
    CRuntimeClass* pOldClass = pFrame->m_pFloatingFrameClass;
    pFrame->m_pFloatingFrameClass = pFrameClass;
    pFrame->FloatControlBar(this, kParked, kFloatStyle);
    pFrame->m_pFloatingFrameClass = pOldClass;
    m_pDockFrame = GetDockingFrame();
    if (m_pDockFrame == NULL || !m_pDockFrame->IsKindOf(pFrameClass))
        return FALSE;
    pFrame->ShowControlBar(this, FALSE, FALSE);
    m_pDockFrame->SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    m_sizeDocked = m_sizeDefault;
    m_sizeCurrent = m_sizeDocked;
    m_nColumns = nColumns;
    m_font = font;
    return TRUE;
}

void CTextPane::SetFontAndColumns(const CFontSetting& font, int nColumns)
{
    const CFontSetting previous = m_font;
    m_font = font;
    m_nColumns = nColumns;
    if (LayOutWithFallback(&previous))
        m_sizeCurrent = m_layouts.front().size;
    if (m_pDockFrame != NULL && ::IsWindow(m_pDockFrame->GetSafeHwnd()))
        m_pDockFrame->RecalcLayout();
    Invalidate(FALSE);
}

CFont* CTextPane::GetPaneFont() const
{
    CFontMgr2* pFonts = GetFontMgr2();
    CFontRef* pRef = NULL;
    if (pFonts == NULL || m_font.GetFontSize() <= 0 || !pFonts->GetDefaultFontRef(m_font.GetFontSize(), &pRef)
        || pRef == NULL)
        return NULL;
    return pRef->GetFont();
}

CSize CTextPane::GetLayoutSize(int nLayout) const
{
    return nLayout >= 0 && nLayout < GetLayoutCount() ? m_layouts[static_cast<size_t>(nLayout)].size : CSize(0, 0);
}

int CTextPane::GetLayoutColumns(int nLayout) const
{
    return nLayout >= 0 && nLayout < GetLayoutCount() ? m_layouts[static_cast<size_t>(nLayout)].nColumns : 0;
}

CSize CTextPane::CalcDynamicLayout(int nLength, DWORD dwMode)
{
    if ((dwMode & (LM_HORZDOCK | LM_VERTDOCK)) != 0) {
        if ((dwMode & LM_STRETCH) == 0)
            return m_sizeDocked;
        return (dwMode & LM_HORZ) != 0 ? CSize(32767, m_sizeDocked.cy) : CSize(m_sizeDocked.cx, 32767);
    }
    if ((dwMode & LM_MRUWIDTH) != 0 || m_layouts.empty())
        return m_sizeCurrent;
    const int nLast = GetLayoutCount() - 1;
    int nPick = 0;
    if ((dwMode & LM_LENGTHY) == 0) {
        nPick = nLast;
        for (int i = 1; i <= nLast; ++i)
            if (m_layouts[static_cast<size_t>(i)].size.cx > nLength) {
                nPick = i - 1;
                break;
            }
    } else if (m_layouts.back().size.cy < nLength) {
        int i = nLast;
        while (i >= 0 && nLength >= m_layouts[static_cast<size_t>(i)].size.cy)
            --i;
        nPick = i + 1;
    } else {
        nPick = nLast;
    }
    m_nLayout = nPick;
    m_sizeCurrent = m_layouts[static_cast<size_t>(nPick)].size;
    m_bSizeChanged = TRUE;
    return m_sizeCurrent;
}

CWnd* CTextPane::GetSource() const
{
    return m_hSource != NULL && ::IsWindow(m_hSource) ? CWnd::FromHandlePermanent(m_hSource) : NULL;
}

void CTextPane::Reset()
{
    m_rows.clear();
    m_layouts.clear();
    m_nLayout = 0;
    m_point = CToolPoint();
    m_nKind = 8;
    m_hSource = NULL;
}

void CTextPane::OnWindowPosChanged(WINDOWPOS* pPos)
{
    CDialogBar::OnWindowPosChanged(pPos);
    // Hidden, the pane forgets its rows: the next inspection lays it out anew.
    if (pPos != NULL && (pPos->flags & SWP_HIDEWINDOW) != 0)
        Reset();
}

LRESULT CTextPane::OnActivePaneChanged(WPARAM, LPARAM lParam)
{
    if (reinterpret_cast<CWnd*>(lParam) != GetSource() && m_pDockSite != NULL)
        m_pDockSite->ShowControlBar(this, FALSE, FALSE);
    return 0;
}

LRESULT CTextPane::OnRelayout(WPARAM, LPARAM)
{
    Invalidate(TRUE);
    return 0;
}

// Layouts by growing column count, each the first that takes as few rows.
BOOL CTextPane::LayOut()
{
    m_layouts.clear();
    m_nLayout = 0;
    const int nCount = static_cast<int>(m_rows.size());
    if (nCount == 0 || GetSafeHwnd() == NULL)
        return FALSE;
    CClientDC dc(this);
    CFont* pFont = GetPaneFont();
    CFont* pOld = pFont != NULL ? dc.SelectObject(pFont) : NULL;
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    m_nRowHeight = tm.tmHeight;
    m_nGap = m_nRowHeight;
    const int nHorz = dc.GetDeviceCaps(HORZRES);
    const int nVert = dc.GetDeviceCaps(VERTRES);
    for (int c = 1; c <= nCount; ++c) {
        const int r = (nCount + c - 1) / c;
        if (!m_layouts.empty() && m_layouts.back().nRows == r)
            continue;
        CColumnLayout layout;
        layout.nRows = r;
        layout.nColumns = c;
        layout.widths.assign(static_cast<size_t>(c), {0, 0});
        int nWidth = (2 * c + 3) * m_nMargin;
        for (int k = 0; k < c; ++k) {
            auto& [nCaption, nValue] = layout.widths[static_cast<size_t>(k)];
            for (int m = 0; m < r && m + k * r < nCount; ++m) {
                const CInspectItem& row = m_rows[static_cast<size_t>(m + k * r)];
                nCaption = std::max(nCaption, TextWidth(dc, row.strLabel));
                nValue = std::max(nValue, TextWidth(dc, row.strValue + row.strMark));
            }
            nValue += m_nMargin;
            nWidth += nCaption + nValue + m_nGap;
        }
        layout.size = CSize(nWidth, (r + 4) * m_nMargin + r * m_nRowHeight);
        if (layout.size.cy <= nVert - 50 && layout.size.cx <= nHorz)
            m_layouts.push_back(std::move(layout));
    }
    if (pOld != NULL)
        dc.SelectObject(pOld);
    return !m_layouts.empty();
}

BOOL CTextPane::LayOutWithFallback(const CFontSetting* pPrevious)
{
    if (LayOut())
        return TRUE;
    if (pPrevious != NULL) {
        m_font = *pPrevious;
        if (LayOut())
            return TRUE;
    }
    m_font.SetFontSize(kFallbackFontSize);
    return LayOut();
}

BOOL CTextPane::NeedsRelayout(const CInspectItem* pRows, int nRows)
{
    CFont* pFont = GetPaneFont();
    if (GetSafeHwnd() == NULL || pFont == NULL)
        return FALSE;
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(pFont);
    auto widest = [&dc](const CInspectItem* pFirst, int n) {
        std::pair<int, int> w(0, 0);
        for (int i = 0; i < n; ++i) {
            w.first = std::max(w.first, TextWidth(dc, pFirst[i].strLabel));
            w.second = std::max(w.second, TextWidth(dc, pFirst[i].strValue + pFirst[i].strMark));
        }
        return w;
    };
    const std::pair<int, int> shown = widest(m_rows.data(), static_cast<int>(m_rows.size()));
    const std::pair<int, int> next = widest(pRows, nRows);
    dc.SelectObject(pOld);
    return !(shown.first >= next.first && shown.second >= next.second
        && shown.first + shown.second >= next.first + next.second);
}

void CTextPane::MoveFrame(CPoint pt, BOOL bShow)
{
    if (m_pDockFrame != NULL && ::IsWindow(m_pDockFrame->GetSafeHwnd()))
        m_pDockFrame->SetWindowPos(NULL, pt.x, pt.y, 0, 0,
            SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER | (bShow ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

void CTextPane::ShowPane()
{
    if (CFrameWnd* pFrame = m_pDockSite) {
        pFrame->ShowControlBar(this, TRUE, FALSE);
        pFrame->RecalcLayout();
    }
}

void CTextPane::ShowInspection(CWnd* pSource, const CToolPoint& pt, int nKind, int nSubChart, int nRows,
    const CInspectItem* pRows, BOOL bFollow, BOOL bShow)
{
    if (m_pDockFrame == NULL || !::IsWindow(m_pDockFrame->GetSafeHwnd()) || pSource == NULL || nRows <= 0
        || pRows == NULL)
        return;
    const BOOL bWasShown = m_pDockFrame->IsWindowVisible();
    CRect rcOld;
    m_pDockFrame->GetWindowRect(&rcOld);
    POINT ptData = {0, 0};
    CToolPoint point = pt;
    if (auto* pHost = dynamic_cast<CToolPaneBase*>(pSource))
        pHost->ToolPointToPixel(nSubChart, &point, &ptData);
    CPoint ptCursor(ptData);
    pSource->ClientToScreen(&ptCursor);
    // A pane a chart kept hidden comes back laid out anew once it may show.
    const BOOL bBack = bShow && !IsWindowVisible();
    if (bBack || pSource->GetSafeHwnd() != m_hSource || nRows != static_cast<int>(m_rows.size())
        || nKind != m_nKind) {
        const BOOL bWider = !m_rows.empty() && NeedsRelayout(pRows, nRows);
        m_rows.assign(pRows, pRows + nRows);
        m_point = pt;
        m_nKind = nKind;
        m_hSource = pSource->GetSafeHwnd();
        if (!LayOutWithFallback(NULL))
            return;
        m_sizeCurrent = m_layouts.front().size;
        m_pDockFrame->RecalcLayout();
        CRect rcFrame;
        m_pDockFrame->GetWindowRect(&rcFrame);
        CRect rcSource;
        pSource->GetWindowRect(&rcSource);
        CRect rcBoth;
        rcBoth.UnionRect(&rcFrame, &rcSource);
        const BOOL bOutside = rcBoth != rcSource;
        const BOOL bOverCursor = ptCursor.x >= rcFrame.left && ptCursor.x <= rcFrame.right;
        MoveFrame(kParked, bShow);
        if (bShow)
            ShowPane();
        const CPoint ptNew = !bWasShown || bWider || bOutside || bOverCursor ? CalcFramePosition(pSource, ptCursor.x)
                                                                            : rcOld.TopLeft();
        MoveFrame(ptNew, bShow);
        Invalidate(FALSE);
        UpdateWindow();
        return;
    }
    if (!IsWindowVisible())
        return;
    m_point = pt;
    m_nKind = nKind;
    const BOOL bWider = NeedsRelayout(pRows, nRows);
    m_rows.assign(pRows, pRows + nRows);
    CRect rcAvoid = rcOld;
    rcAvoid.InflateRect(kAvoidMargin, 0);
    const BOOL bNearCursor = ptCursor.x >= rcAvoid.left && ptCursor.x <= rcAvoid.right;
    if (bWider) {
        SetFontAndColumns(m_font, m_nColumns);
        MoveFrame(kParked, bShow);
        ShowPane();
        CRect rcNew;
        m_pDockFrame->GetWindowRect(&rcNew);
        rcNew.InflateRect(kAvoidMargin, 0);
        MoveFrame(ptCursor.x >= rcNew.left && ptCursor.x <= rcNew.right ? CalcFramePosition(pSource, ptCursor.x)
                                                                         : rcOld.TopLeft(),
            bShow);
    } else if (bFollow && bNearCursor) {
        const CPoint ptNew = CalcFramePosition(pSource, ptCursor.x);
        if (ptNew != CPoint(0, 0)) {
            MoveFrame(ptNew, bShow);
            pSource->UpdateWindow();
        }
    }
    CRect rc;
    GetClientRect(&rc);
    rc.DeflateRect(2 * m_nMargin, 2 * m_nMargin);
    InvalidateRect(&rc, FALSE);
    UpdateWindow();
}

BOOL CTextPane::IsFreePosition(
    int left, int top, const CSize& size, const CRect& rcClient, const CRect& rcWork, const int* pAvoidX)
{
    const CRect rc(left, top, left + size.cx, top + size.cy);
    auto straddles = [&rc](const CRect& rcArea) {
        CRect rcCommon;
        CRect rcBoth;
        rcBoth.UnionRect(&rc, &rcArea);
        return rcCommon.IntersectRect(&rc, &rcArea) && rcBoth != rcArea;
    };
    if (straddles(rcWork) || straddles(rcClient))
        return FALSE;
    if (pAvoidX != NULL && *pAvoidX >= rc.left && *pAvoidX <= rc.right)
        return FALSE;
    return left >= 0 && top >= 0;
}

CPoint CTextPane::CalcFramePosition(CWnd* pSource, int x)
{
    if (pSource == NULL || m_pDockFrame == NULL)
        return CPoint(0, 0);
    CRect s;
    pSource->GetWindowRect(&s);
    CRect rcFrame;
    m_pDockFrame->GetWindowRect(&rcFrame);
    const CSize size(rcFrame.Width() + 16, rcFrame.Height());
    const int w = size.cx;
    const int h = size.cy;
    CRect m = s;
    if (auto* pMDI = dynamic_cast<CMDIFrameWnd*>(m_pDockSite))
        if (pMDI->m_hWndMDIClient != NULL && ::IsWindow(pMDI->m_hWndMDIClient))
            ::GetWindowRect(pMDI->m_hWndMDIClient, &m);
    CRect a = m;
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    if (HMONITOR hMonitor = ::MonitorFromRect(&m, MONITOR_DEFAULTTONEAREST))
        if (::GetMonitorInfo(hMonitor, &info))
            a = info.rcWork;
    const CPoint beside[] = {{s.left - w, s.top}, {s.left - w, s.bottom - h}, {s.right, s.top}, {s.right, s.bottom - h}};
    const CPoint around[] = {{s.left, s.top - h}, {s.right - w, s.top - h}, {s.left, s.bottom}, {s.right - w, s.bottom}};
    const CPoint inside[] = {{s.left, s.top}, {s.left, s.bottom - h}, {s.right - w, s.top}, {s.right - w, s.bottom - h}};
    const CPoint corners[] = {{m.left, m.top}, {m.left, m.bottom - h}, {m.right - w, m.top}, {m.right - w, m.bottom - h}};
    struct Group {
        const CPoint* pPoints;
        const CRect* pClient;
        const int* pAvoid;
    };
    const Group groups[] = {
        {w < h ? beside : around, &m, NULL},
        {w < h ? around : beside, &m, NULL},
        {inside, &m, &x},
        {corners, &m, &x},
        {corners, &rcFrame, &x},
    };
    for (const Group& group : groups)
        for (int i = 0; i < 4; ++i)
            if (IsFreePosition(group.pPoints[i].x, group.pPoints[i].y, size, *group.pClient, a, group.pAvoid))
                return group.pPoints[i];
    return m.TopLeft();
}

void CTextPane::DoPaint(CDC* pDC)
{
    if (pDC == NULL || m_rows.empty() || m_layouts.empty())
        return;
    // The main window's colours: the pane's own parent is its mini frame.
    CColorSet* pColors = GetColorSetOf(m_pDockSite);
    if (pColors == NULL)
        return;
    if (m_bSizeChanged) {
        m_bSizeChanged = FALSE;
        Invalidate(FALSE);
        return;
    }
    const CColumnLayout& layout = m_layouts[static_cast<size_t>(m_nLayout)];
    CFont* pFont = GetPaneFont();
    CFont* pOld = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    const COLORREF crBack = pColors->GetColor(kColorBack);
    const CSize digit = pDC->GetTextExtent("9");
    int x = 0;
    size_t i = 0;
    for (const auto& [nCaption, nValue] : layout.widths) {
        const int x0 = x + 2 * m_nMargin;
        for (int k = 0; k < layout.nRows; ++k, ++i) {
            const int y = k * m_nRowHeight + (k + 2) * m_nMargin;
            CRect rcCaption(x0 - m_nMargin / 2, y - m_nMargin / 2, x0 + nCaption + m_nGap / 2, y + m_nRowHeight + m_nMargin);
            CRect rcValue(x0 + nCaption + m_nGap / 2, rcCaption.top,
                x0 + nCaption + m_nGap + nValue + 3 * m_nMargin / 2 + 1, rcCaption.bottom);
            if (i >= m_rows.size()) {
                CRect rcCell(rcCaption.left, rcCaption.top, rcValue.right, rcValue.bottom);
                pDC->FillSolidRect(&rcCell, crBack);
                continue;
            }
            const CInspectItem& row = m_rows[i];
            pDC->SetTextColor(row.crColor);
            pDC->SetBkColor(crBack);
            ::ExtTextOut(pDC->m_hDC, x0, y, ETO_OPAQUE | ETO_CLIPPED, &rcCaption, row.strLabel,
                static_cast<UINT>(row.strLabel.GetLength()), NULL);
            ::ExtTextOut(pDC->m_hDC, x0 + nCaption + m_nGap, y, ETO_OPAQUE | ETO_CLIPPED, &rcValue, row.strValue,
                static_cast<UINT>(row.strValue.GetLength()), NULL);
            const int xMark = rcValue.left + m_nGap / 2 + TextWidth(*pDC, row.strValue) + digit.cx / 2;
            const BOOL bUp = row.IsMark("U");
            if (bUp || row.IsMark("D")) {
                DrawUpDownArrow(pDC, bUp, pColors->GetColor(bUp ? kColorUp : kColorDown), xMark, y, digit.cx, digit.cy,
                    rcValue.Height());
            } else if (row.IsMark("N")) {
                CRect rcMark(xMark, rcValue.top, xMark + digit.cx, rcValue.bottom);
                pDC->SetTextColor(pColors->GetColor(kColorEqual));
                pDC->DrawText("=", &rcMark, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
            }
        }
        x += nValue + nCaption + m_nGap + 2 * m_nMargin;
    }
    CRect rc;
    GetClientRect(&rc);
    rc.DeflateRect(m_nMargin, m_nMargin);
    ::DrawEdge(pDC->m_hDC, &rc, EDGE_SUNKEN, BF_RECT);
    if (pOld != NULL)
        pDC->SelectObject(pOld);
}

/*
 * Feeds the scrolling row with fills taken one at a time from m_source and dresses it in the
 * pane's fonts, speed and colours. AddReports and SetReports just load the source; a fill reaches
 * the row when InitItems or AppendItems asks for the next line. The settings are looked up through
 * the parent window on each call, so a change there shows at the next use, though items already
 * laid out need RemeasureAll.
 */
#include "panes/index/MatchReportMarqueeWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "panes/ModeData.h"
#include "panes/PaneWnd.h"
#include "panes/index/MatchReportMarqueeItem.h"
#include "panes/reports/MatchReportModeData.h"


BEGIN_MESSAGE_MAP(CMatchReportMarqueeWnd, CMarqueeWnd)
    ON_WM_SIZE()
    ON_WM_LBUTTONUP()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

BOOL CMatchReportMarqueeWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // The class has no background brush, so Windows erases nothing and DrawBackground does the
    // filling.
    if (cs.lpszClass == NULL)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, NULL);
    return CMarqueeWnd::PreCreateWindow(cs);
}

// NULL when the parent is not a pane or has no such settings; the font getters then fall back on
// the base and ApplySpeed does nothing.
CModeData* CMatchReportMarqueeWnd::GetPaneSettings()
{
    auto* pPane = dynamic_cast<CPaneWnd*>(GetParent());
    return pPane != NULL ? pPane->GetModeData(CMatchReportModeData::MODE) : NULL;
}

CFontRef* CMatchReportMarqueeWnd::GetFontRef(int nType)
{
    CModeData* pData = GetPaneSettings();
    return pData != NULL ? pData->GetFontSetting().GetFont(nType, FALSE) : CMarqueeWnd::GetFontRef(nType);
}

CFont* CMatchReportMarqueeWnd::GetFont(int nType)
{
    CModeData* pData = GetPaneSettings();
    return pData != NULL ? pData->GetFont(nType) : CMarqueeWnd::GetFont(nType);
}

BOOL CMatchReportMarqueeWnd::CreateItems(CMarqueeItemArray& arr, int nCount)
{
    return MakeItems<CMatchReportMarqueeItem>(arr, nCount);
}

// Adds to the row without emptying it, so Reload calls ClearAll first.
BOOL CMatchReportMarqueeWnd::InitItems(CMarqueeItemArray& arr)
{
    AppendItems(arr);
    return TRUE;
}

void CMatchReportMarqueeWnd::AppendItems(CMarqueeItemArray& arr)
{
    CMarqueeItemArray added;
    if (!CreateItems(added, 1))
        return;
    CMatchReportLine line;
    // With no line to give, the item still joins the row with its default record.
    if (m_source.GetNextLine(&line))
        static_cast<CMatchReportMarqueeItem*>(added[0])->SetRecord(&line);
    // Only the pointer is passed on; from here the item belongs to arr and is freed with that row.
    arr.Append(added);
}

void CMatchReportMarqueeWnd::AddReports(CMsgSymbol* pSymbol)
{
    m_source.AddFromMessage(pSymbol);
}

void CMatchReportMarqueeWnd::SetReports(const CMatchReportLineList& list)
{
    m_source.LoadFromList(list);
}

// Forgets the recent fills as well as the queue, where Reload drops just the queue and builds the
// row from what remains.
void CMatchReportMarqueeWnd::ResetData()
{
    m_source.ClearRecent();
    m_source.ClearQueue();
    ClearAll();
    if (GetSafeHwnd() != NULL)
        Invalidate(FALSE);
}

void CMatchReportMarqueeWnd::Reload()
{
    // The queue is cleared even before the window exists; laying out the row has to wait for a
    // window.
    m_source.ClearQueue();
    if (GetSafeHwnd() == NULL)
        return;
    ClearAll();
    InitItems(m_arRows[0]);
    MeasureRow(0);
    Invalidate(FALSE);
}

void CMatchReportMarqueeWnd::RemeasureAll()
{
    if (GetSafeHwnd() == NULL)
        return;
    for (int nRow = 0; nRow < m_nRowCount && nRow < MARQUEE_ROWS; ++nRow)
        MeasureRow(nRow);
    Invalidate(FALSE);
}

void CMatchReportMarqueeWnd::ApplySpeed()
{
    auto* pData = dynamic_cast<CMatchReportModeData*>(GetPaneSettings());
    if (pData == NULL)
        return;
    const int nSpeed = pData->GetSpeed();
    // Any other setting leaves the current speed alone.
    if (nSpeed >= 1 && nSpeed <= 3)
        SetSpeed((nSpeed - 1) * 3);
}

void CMatchReportMarqueeWnd::OnBarContextMenu(CWnd*, int x, int y)
{
    // The pane gets its own handle as the clicked window, so it treats the click as one on itself.
    // MAKELPARAM keeps 16 bits of each coordinate, enough for negative positions if they are read
    // back as signed.
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pParent->GetSafeHwnd()), MAKELPARAM(x, y));
}

void CMatchReportMarqueeWnd::OnContextMenu(CWnd* pWnd, CPoint point)
{
    OnBarContextMenu(pWnd, point.x, point.y);
}

void CMatchReportMarqueeWnd::DrawBackground(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    CColorSet* pColors = GetColorSetOf(this);
    pDC->FillSolidRect(&rc, pColors != NULL ? pColors->GetColor(20) : RGB(0, 0, 0));
}

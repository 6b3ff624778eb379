#include "panes/index/AdvPaneWnd.h"

#include "panes/AdvModeData.h"

IMPLEMENT_DYNCREATE(CAdvPaneWnd, CPaneWnd)

namespace {

const int kFrameColor = 2;
const int kTitleHeight = 18;
const int kGap = 2;

struct CChartKinds {
    int nIndex0, nIndex1, nStat0, nStat1, nSeries;
};

// By chart id 1 to 12.
const CChartKinds kChartKinds[12] = {
    {1, 1, 11, 11, 2},
    {4, 5, 12, 13, 2},
    {8, 8, 14, 14, 2},
    {19, 19, 15, 15, 2},
    {20, 20, 16, 16, 2},
    {6, 7, 17, 18, 2},
    {8, 8, 14, 14, 1},
    {8, 8, 14, 14, 1},
    {26, 26, 23, 23, 1},
    {26, 26, 23, 23, 1},
    {1, 11, 1, 11, 2},
    {1, 11, 1, 11, 2},
};

BOOL IsMainland(int nAdvID)
{
    return nAdvID == 11 || nAdvID == 12;
}

} // namespace

LPCTSTR CAdvPaneWnd::GetIndexSymbol(int nAdvID)
{
    if (nAdvID >= 1 && nAdvID <= 10)
        return "TSE.TW";
    if (nAdvID == 11)
        return "000001.SH";
    return nAdvID == 12 ? "399001.SZ" : "";
}

BOOL CAdvPaneWnd::GetTickKinds(int nAdvID, int* pIndex0, int* pIndex1, int* pStat0, int* pStat1, int* pSeries)
{
    if (nAdvID < 1 || nAdvID > 12)
        return FALSE;
    const CChartKinds& kinds = kChartKinds[nAdvID - 1];
    *pIndex0 = kinds.nIndex0;
    *pIndex1 = kinds.nIndex1;
    *pStat0 = kinds.nStat0;
    *pStat1 = kinds.nStat1;
    *pSeries = kinds.nSeries;
    return TRUE;
}

CAdvModeData* CAdvPaneWnd::GetAdvModeData()
{
    return dynamic_cast<CAdvModeData*>(GetModeData(CAdvModeData::MODE));
}

void CAdvPaneWnd::CalcLayout()
{
    CRect rc;
    GetClientRect(&rc);
    CAdvModeData* pData = GetAdvModeData();
    m_rcTitle.SetRectEmpty();
    m_rcStat.SetRectEmpty();
    m_rcIndex.SetRectEmpty();
    if (pData == NULL)
        return;
    if (pData->GetShowTitle() != 0) {
        m_rcTitle = CRect(rc.left, rc.top, rc.right, rc.top + kTitleHeight);
        rc.top = m_rcTitle.bottom;
    }
    rc.DeflateRect(kGap, kGap);
    if (rc.IsRectEmpty())
        return;
    if (IsMainland(pData->GetAdvID())) {
        m_rcIndex = rc;
    } else if (pData->GetType() == 2) {
        // The index chart stands left of the statistics chart.
        m_rcIndex = CRect(rc.left, rc.top, rc.left + rc.Width() / 2 - kGap, rc.bottom);
        m_rcStat = CRect(m_rcIndex.right + 2 * kGap, rc.top, rc.right, rc.bottom);
    } else {
        m_rcStat = rc;
    }
}

void CAdvPaneWnd::DrawPane(CDC* pDC)
{
    CAdvModeData* pData = GetAdvModeData();
    if (pData == NULL) {
        CPaneWnd::DrawPane(pDC);
        return;
    }
    CalcLayout();
    FillPane(pDC);
    if (!m_rcTitle.IsRectEmpty()) {
        CRect title = m_rcTitle;
        title.left += kGap;
        pDC->DrawText(GetPaneTitle(FALSE) + " " + GetIndexSymbol(pData->GetAdvID()), &title,
            DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    CBrush frame(GetPaneColor(kFrameColor, RGB(128, 128, 128)));
    for (const CRect* pArea : {&m_rcIndex, &m_rcStat})
        if (!pArea->IsRectEmpty())
            pDC->FrameRect(pArea, static_cast<HBRUSH>(frame.GetSafeHandle()));
}

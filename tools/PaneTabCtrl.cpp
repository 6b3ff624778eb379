#include "tools/PaneTabCtrl.h"

namespace {

const int kTabFontHeight = -12;

} // namespace

BEGIN_MESSAGE_MAP(CPaneTabCtrl, CMUTabCtrl)
    ON_WM_CREATE()
END_MESSAGE_MAP()

CPaneTabCtrl::CPaneTabCtrl() = default;

CPaneTabCtrl::~CPaneTabCtrl() = default;

int CPaneTabCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMUTabCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_toolTip.Create(this);
    return 0;
}

BOOL CPaneTabCtrl::SetTabFont(CFont* pFont, BOOL bRedraw)
{
    LOGFONT lf;
    if (pFont == NULL || pFont->GetSafeHandle() == NULL || pFont->GetLogFont(&lf) == 0)
        return FALSE;
    lf.lfHeight = kTabFontHeight;
    m_font.DeleteObject();
    if (!m_font.CreateFontIndirect(&lf))
        return FALSE;
    if (bRedraw && GetSafeHwnd() != NULL) {
        Invalidate();
        UpdateWindow();
    }
    return TRUE;
}

void CPaneTabCtrl::RecalcTabPositions()
{
    if (GetSafeHwnd() == NULL)
        return;
    if (m_toolTip.GetSafeHwnd() != NULL) {
        while (m_toolTip.GetToolCount() > 0)
            m_toolTip.DelTool(this, static_cast<UINT_PTR>(m_toolTip.GetToolCount()));
        for (int i = 0; i < GetTabCount(); ++i) {
            const CRect rcTab = GetTabRect(i);
            m_toolTip.AddTool(this, GetToolTipText(i), &rcTab, static_cast<UINT_PTR>(i + 1));
        }
    }
    Invalidate();
}

void CPaneTabCtrl::DrawTabs(CDC* pDC, const CRect& rcClient)
{
    pDC->FillSolidRect(rcClient, GetBKColor());
    CFont* pOld = GetTabFont() != NULL ? pDC->SelectObject(GetTabFont()) : NULL;
    pDC->SetBkMode(TRANSPARENT);
    for (int i = 0; i < GetTabCount(); ++i) {
        CRect rcTab = GetTabRect(i);
        if (i == GetCurSel())
            pDC->FillSolidRect(rcTab, ::GetSysColor(COLOR_WINDOW));
        pDC->Draw3dRect(rcTab, ::GetSysColor(COLOR_3DHILIGHT), ::GetSysColor(COLOR_3DSHADOW));
        pDC->DrawText(GetTabText(i), rcTab, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    if (pOld != NULL)
        pDC->SelectObject(pOld);
}

void CPaneTabCtrl::Print(CDC* pDC, int)
{
    if (pDC == NULL || GetSafeHwnd() == NULL)
        return;
    CRect rcClient;
    GetClientRect(rcClient);
    if (rcClient.IsRectEmpty())
        return;
    CDC memDC;
    CBitmap bitmap;
    if (!memDC.CreateCompatibleDC(pDC) || !bitmap.CreateCompatibleBitmap(pDC, rcClient.Width(), rcClient.Height())) {
        DrawTabs(pDC, rcClient);
        return;
    }
    CBitmap* pOldBitmap = memDC.SelectObject(&bitmap);
    DrawTabs(&memDC, rcClient);
    pDC->BitBlt(0, 0, rcClient.Width(), rcClient.Height(), &memDC, 0, 0, SRCCOPY);
    memDC.SelectObject(pOldBitmap);
}

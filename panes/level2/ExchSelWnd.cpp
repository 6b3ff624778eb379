/*
 * Shows two radio buttons whose checked state mirrors the rank type held in the parent tick
 * window's mode data. A click checks the button, writes the type and then posts the choice to the
 * parent; SyncFromModeData goes the other way, from the stored type to the buttons. Choices count
 * from 0 on the buttons and in the message, but from 1 in the stored type. Without a CTickChildWnd
 * as parent the type reads as 1 and writes are dropped.
 */
#include "panes/level2/ExchSelWnd.h"

#include "base/AppContext.h"
#include "base/BufferedPaint.h"
#include "base/ColorSet.h"
#include "base/CtlColorBrush.h"
#include "base/FontSelectGuard.h"
#include "base/MemDCCache.h"
#include "panes/tick/TickChildWnd.h"
#include "panes/tick/TickModeData.h"

IMPLEMENT_DYNCREATE(CExchSelWnd, CWnd)

BEGIN_MESSAGE_MAP(CExchSelWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_CTLCOLOR()
    ON_COMMAND_RANGE(EXCHSEL_FIRST_ID, EXCHSEL_SECOND_ID, OnSelectExchange)
END_MESSAGE_MAP()

namespace {

const int kRadioMark = 14;
const int kLeft = 6;

CString LoadText(UINT nID)
{
    CString str;
    str.LoadString(nID);
    return str;
}

} // namespace

CExchSelWnd::CExchSelWnd() = default;

CExchSelWnd::~CExchSelWnd()
{
    // The brush handle is filled in through the pointer OnCtlColor hands to RenewStaticColors, so
    // the last one is released here.
    if (m_hbrBack != NULL)
        ::DeleteObject(m_hbrBack);
}

int CExchSelWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Each button is a group of its own: the strip sets both marks itself.
    const DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON;
    if (!m_btnFirst.Create(LoadText(62602), dwStyle, CRect(), this, EXCHSEL_FIRST_ID)
        || !m_btnSecond.Create(LoadText(62603), dwStyle, CRect(), this, EXCHSEL_SECOND_ID))
        return -1;
    // A stored type other than 1 checks the second button here, whereas SyncFromModeData leaves
    // the buttons alone for types other than 1 and 2.
    Check(GetRankType() == 1 ? 0 : 1);
    return 0;
}

// Since each button is its own group, Windows does not clear the other one on a click; both marks
// have to be set together here. A value other than 0 or 1 clears both.
void CExchSelWnd::Check(int nSel)
{
    m_btnFirst.SetCheck(nSel == 0 ? BST_CHECKED : BST_UNCHECKED);
    m_btnSecond.SetCheck(nSel == 1 ? BST_CHECKED : BST_UNCHECKED);
}

void CExchSelWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0 || GetParent() == NULL)
        return;
    // The DC serves only to measure the texts. With cy 20 and a first text of 40 by 12, nTop is 3,
    // the bottom 19 and the width 58, so the second button starts at x 70.
    CClientDC dc(this);
    const int nTop = (cy - kRadioMark) / 2;
    int x = kLeft;
    int nBottom = nTop;
    for (CButton* pButton : {&m_btnFirst, &m_btnSecond}) {
        // A size message can come before OnCreate has made the buttons.
        if (pButton->GetSafeHwnd() == NULL)
            continue;
        CString strText;
        pButton->GetWindowText(strText);
        CFontSelectGuard guard(&dc, pButton->GetFont());
        const CSize sz = dc.GetTextExtent(strText);
        // The second button keeps the first one's top and bottom.
        if (pButton == &m_btnFirst)
            nBottom = nTop + sz.cy + 4;
        const int nWidth = kRadioMark + sz.cx + 4;
        pButton->MoveWindow(x, nTop, nWidth, nBottom - nTop);
        x += nWidth + kLeft;
    }
}

CDC* CExchSelWnd::GetBufferDC(int cx, int cy, BOOL bRecreate)
{
    // One cache serves all strips, so its picture is valid only for the paint in progress and must
    // be drawn anew each time.
    static CMemDCCache s_cache;
    return s_cache.GetMemDC(cx, cy, bRecreate);
}

void CExchSelWnd::DrawBackground(CDC* pDC)
{
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, pColors->GetColor(20));
}

void CExchSelWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    PaintThroughBuffer(&dc, GetBufferDC(rc.Width(), rc.Height(), FALSE), [this](CDC* pDC) { DrawBackground(pDC); });
}

HBRUSH CExchSelWnd::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    CColorSet* pColors = GetColorSetOf(this);
    // The static colors are renewed on each request, so a changed color set takes effect at the
    // next repaint; without a color set or brush the default handling applies.
    HBRUSH hBrush = pColors != NULL ? RenewStaticColors(pDC, pColors, nCtlColor, &m_hbrBack) : NULL;
    return hBrush != NULL ? hBrush : CWnd::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CExchSelWnd::OnSelectExchange(UINT nID)
{
    const int nSel = nID == EXCHSEL_FIRST_ID ? 0 : 1;
    Check(nSel);
    // Stored before the message goes out, so whoever handles it already reads the new type: the
    // second button stores 2 and posts 1.
    SetRankType(nSel + 1);
    CWnd* pParent = GetParent();
    if (pParent == NULL)
        return;
    pParent->PostMessage(WM_EXCHSEL_CHANGED, static_cast<WPARAM>(nID - EXCHSEL_FIRST_ID), 0);
    // Focus moves on to the parent's parent, as the clicked button would otherwise keep it and
    // take the arrow keys.
    if (CWnd* pPane = pParent->GetParent())
        pPane->SetFocus();
}

int CExchSelWnd::GetSel()
{
    if (m_btnFirst.GetSafeHwnd() != NULL && m_btnFirst.GetCheck() == BST_CHECKED)
        return 0;
    if (m_btnSecond.GetSafeHwnd() != NULL && m_btnSecond.GetCheck() == BST_CHECKED)
        return 1;
    return -1;
}

void CExchSelWnd::SyncFromModeData(BOOL bShow)
{
    if (!bShow)
        return;
    const int nType = GetRankType();
    // The buttons are touched only when they differ from the stored type, which spares a needless
    // repaint.
    if (nType == 1 && GetSel() != 0)
        Check(0);
    else if (nType == 2 && GetSel() != 1)
        Check(1);
}

CTickModeData* CExchSelWnd::GetModeData()
{
    auto* pParent = dynamic_cast<CTickChildWnd*>(GetParent());
    return pParent != NULL ? pParent->GetModeData() : NULL;
}

int CExchSelWnd::GetRankType()
{
    CTickModeData* pData = GetModeData();
    return pData != NULL ? pData->GetRankType() : 1;
}

void CExchSelWnd::SetRankType(int nType)
{
    if (CTickModeData* pData = GetModeData())
        pData->SetRankType(nType);
}

void CExchSelWnd::Print(CDC* pDC, int nScale)
{
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors == NULL || pDC == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, pColors->GetColor(20));
    // Buttons do not print themselves here: the strip draws their marks and texts.
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(pColors->GetColor(21));
    for (CButton* pButton : {&m_btnFirst, &m_btnSecond}) {
        if (pButton->GetSafeHwnd() == NULL)
            continue;
        CRect rcButton;
        pButton->GetWindowRect(&rcButton);
        ScreenToClient(&rcButton);
        // Client coordinates are multiplied for the target: at nScale 4, a button from x 6 to 64
        // prints from 24 to 256.
        rcButton = CRect(rcButton.left * nScale, rcButton.top * nScale, rcButton.right * nScale, rcButton.bottom * nScale);
        CString strText;
        pButton->GetWindowText(strText);
        strText = (pButton->GetCheck() == BST_CHECKED ? "(*) " : "( ) ") + strText;
        // The guard lives for one pass of the loop, so each text is measured and drawn in its own
        // button's font.
        CFontSelectGuard guard(pDC, pButton->GetFont());
        pDC->DrawText(strText, &rcButton, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    }
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
}

void CExchSelWnd::Redraw()
{
    if (GetSafeHwnd() == NULL)
        return;
    Invalidate(TRUE);
    // Paints at once instead of waiting for the next paint message.
    UpdateWindow();
}

#include "panes/level2/BidAskChart.h"

#include "app/muApp.h"
#include "app/util/ColorSet.h"
#include "charts/ToolPoint.h"
#include "panes/level2/BidAskSplitWnd.h"

IMPLEMENT_DYNCREATE(CBidAskChart, CBidAskChildWnd)

BEGIN_MESSAGE_MAP(CBidAskChart, CBidAskChildWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {

const int kBackColor = 20;

} // namespace

CBidAskSplitWnd* CBidAskChart::GetSplitWnd() const
{
    return dynamic_cast<CBidAskSplitWnd*>(GetParent());
}

void CBidAskChart::Recalc()
{
    Invalidate(FALSE);
}

CRect CBidAskChart::UpdateForNewData(int)
{
    return CRect();
}

void CBidAskChart::ReanchorTool() {}

BOOL CBidAskChart::GetLastToolPoint(CToolPoint*)
{
    return FALSE;
}

void CBidAskChart::AnchorToolAtLastPoint(int) {}

void CBidAskChart::OnColorSetChange()
{
    Invalidate(FALSE);
}

void CBidAskChart::OnFontChange()
{
    Invalidate(FALSE);
}

BOOL CBidAskChart::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CBidAskChart::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CColorSet* pColors = GetColorSetOf(this);
    dc.FillSolidRect(&client, pColors != NULL ? pColors->GetColor(kBackColor) : RGB(0, 0, 0));
}

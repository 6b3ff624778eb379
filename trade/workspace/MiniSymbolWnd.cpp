/*
 * Paints a black panel and, on a double click, sends its parent a fixed sample order. The order
 * goes by SendMessage, which returns only after the parent has handled it, so the pointer stays
 * valid throughout.
 */
#include "trade/workspace/MiniSymbolWnd.h"

#include "outside/muTrade/MiniTradeBase.h"

#include <memory>

BEGIN_MESSAGE_MAP(CMiniSymbolWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDBLCLK()
    ON_MESSAGE(MINISYM_WM_SYMBOL, OnSymbol)
END_MESSAGE_MAP()

namespace {
// The container casts the WPARAM back to int, so the negative code survives the trip.
const WPARAM kShowOrder = static_cast<WPARAM>(-11);
}

void CMiniSymbolWnd::OnPaint()
{
    // Needed even for a plain fill: CPaintDC validates the window, and without it WM_PAINT would
    // keep coming.
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    dc.FillSolidRect(&rc, RGB(0, 0, 0));
}

void CMiniSymbolWnd::OnLButtonDblClk(UINT, CPoint)
{
    CWnd* pParent = GetParent();
    if (pParent == nullptr)
        return;
    // The container only reads the order: it goes once sent, on every path.
    auto pOrder = std::make_unique<COrder>();
    pOrder->SetSymbol("2330.TW");
    pOrder->SetLegKind(0);
    pOrder->SetSide('B');
    pOrder->SetPriceType(0);
    pOrder->SetPrice(10.5);
    pOrder->SetQuantity(10);
    pParent->SendMessage(MUT_WM_MINITRADE, kShowOrder, reinterpret_cast<LPARAM>(pOrder.get()));
}

LRESULT CMiniSymbolWnd::OnSymbol(WPARAM, LPARAM lParam)
{
    // Only tells whether a symbol pointer came; nothing is read from it or kept.
    return lParam != 0 ? TRUE : FALSE;
}

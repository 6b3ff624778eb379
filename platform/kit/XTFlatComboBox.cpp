#include "platform/kit/XTFlatComboBox.h"

#include "platform/gdi/SysColors.h"
#include "platform/user/SystemMetrics.h"

IMPLEMENT_DYNAMIC(CXTFlatComboBox, CComboBox)

namespace {

// The combo box's own edge, which the flat frame covers.
constexpr int kEdge = 2;

} // namespace

void CXTFlatComboBox::DrawFlat()
{
    if ((GetStyle() & 0x3) == CBS_SIMPLE)
        return;
    CClientDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    const bool enabled = IsWindowEnabled() != FALSE;
    const bool lit = IsLit();
    const COLORREF line = ::GetSysColor(lit ? COLOR_HIGHLIGHT : COLOR_BTNSHADOW);
    DrawFlatFrame(&dc, rect, kEdge, line, ::GetSysColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
    // The drop button: a face with a line before it and a small arrow of rows.
    const int width = ::GetSystemMetrics(SM_CXVSCROLL);
    CRect button(rect.right - kEdge - 1 - width, 1, rect.right - 1, rect.bottom - 1);
    dc.FillSolidRect(&button, ::GetSysColor(COLOR_BTNFACE));
    dc.FillSolidRect(button.left, button.top, 1, button.Height(), lit ? line : ::GetSysColor(COLOR_BTNFACE));
    const COLORREF arrow = ::GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    const CPoint centre = button.CenterPoint();
    for (int row = 0; row < 4; ++row)
        dc.FillSolidRect(centre.x - 3 + row, centre.y - 2 + row, 7 - 2 * row, 1, arrow);
}

#include "platform/kit/XTFlatEdit.h"

#include "platform/gdi/SysColors.h"

IMPLEMENT_DYNAMIC(CXTFlatEdit, CEdit)

void CXTFlatEdit::DrawFlat()
{
    CRect window;
    GetWindowRect(&window);
    CPoint client(0, 0);
    ClientToScreen(&client);
    // The frame is as thick as the edit's border; without one there is nothing to draw.
    const int thickness = client.x - window.left;
    if (thickness <= 0)
        return;
    CWindowDC dc(this);
    const bool editable = IsWindowEnabled() && (GetStyle() & ES_READONLY) == 0;
    const COLORREF line = ::GetSysColor(IsLit() ? COLOR_HIGHLIGHT : COLOR_BTNSHADOW);
    DrawFlatFrame(&dc, CRect(0, 0, window.Width(), window.Height()), thickness, line,
        ::GetSysColor(editable ? COLOR_WINDOW : COLOR_BTNFACE));
}

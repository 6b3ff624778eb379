#include "platform/kit/XTCheckListBox.h"

#include "platform/gdi/SysColors.h"
#include "platform/mfc/Brush.h"
#include "platform/mfc/DC.h"

IMPLEMENT_DYNAMIC(CXTCheckListBox, CCheckListBox)

void CXTCheckListBox::DrawCheckBox(HDC hDC, const CRect& rectBox, int nCheck, BOOL bEnabled)
{
    CDC* pDC = CDC::FromHandle(hDC);
    pDC->FillSolidRect(&rectBox, ::GetSysColor(bEnabled ? COLOR_WINDOW : COLOR_BTNFACE));
    CBrush frame(::GetSysColor(COLOR_BTNSHADOW));
    pDC->FrameRect(&rectBox, frame);
    if (nCheck == BST_UNCHECKED)
        return;
    // A tick of three-pixel strokes; grey for the third state and for a disabled item.
    const COLORREF mark = ::GetSysColor(nCheck == BST_INDETERMINATE || !bEnabled ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT);
    const int left = rectBox.left + 3;
    const int bottom = rectBox.bottom - 4;
    for (int i = 0; i < 7; ++i) {
        // Down for three columns, then up to the right.
        int y = i <= 2 ? bottom - 2 + i : bottom - (i - 2);
        pDC->FillSolidRect(left + i, y - 2, 1, 3, mark);
    }
}

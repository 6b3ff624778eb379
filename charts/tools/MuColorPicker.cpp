/*
 * Answers the show-popup message by filling a palette from the window's colour set and opening a
 * popup that starts from the current colour.
 */
#include "charts/tools/MuColorPicker.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "outside/muUI/MyXTColorPopup.h"

IMPLEMENT_DYNAMIC(CMuColorPicker, CXTColorPicker)

BEGIN_MESSAGE_MAP(CMuColorPicker, CXTColorPicker)
    ON_MESSAGE(CPM_XT_SHOWPOPUP, OnShowPopup)
END_MESSAGE_MAP()

LRESULT CMuColorPicker::OnShowPopup(WPARAM, LPARAM)
{
    // Without a colour set the entries stay 0, which is black.
    COLORREF colors[PALETTE_COLORS] = {};
    if (CColorSet* pColors = GetColorSetOf(this))
        pColors->LoadSelectSymbolColors(PALETTE_COLORS, colors, 0);
    CRect rc;
    GetClientRect(&rc);
    rc.DeflateRect(1, 1);
    ClientToScreen(&rc);
    // Once its window is made, the popup deletes itself when it closes.
    auto* pPopup = new CMyXTColorPopup(TRUE, 0);
    if (!pPopup->Create(rc, this, PALETTE_COLORS, colors, GetColor(), GetDefaultColor())) {
        // A popup whose window was never made gets no chance to delete itself.
        delete pPopup;
        return 0;
    }
    pPopup->SetFocus();
    return 0;
}

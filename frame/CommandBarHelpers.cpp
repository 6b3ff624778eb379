#include "frame/CommandBarHelpers.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "frame/BarComboBox.h"

#include <algorithm>

namespace {
// The pane modes' names are strings 36001 + mode.
const UINT kModeNameBase = 36001;
const int kLastMode = 16;
}

BOOL IsFloatingBar(CXTPCommandBar* pBar)
{
    return pBar != NULL && pBar->GetSafeHwnd() != NULL && pBar->GetPosition() == xtpBarFloating;
}

BOOL IsModeHidden(int nMode)
{
    if (nMode == 16)
        return TRUE;
    if (nMode == 14) {
        IAppContext* pApp = GetAppContext();
        return pApp == NULL || (pApp->GetTradeType() != 1 && pApp->GetTradeType() != 2);
    }
    return FALSE;
}

BOOL FillModeCombo(CWnd* pWnd, CXTPControlComboBox* pCombo)
{
    if (pWnd == NULL || pCombo == NULL)
        return FALSE;
    pCombo->ResetContent();
    for (int nMode = 1; nMode <= kLastMode; ++nMode) {
        if (IsModeHidden(nMode))
            continue;
        int nItem = pCombo->AddString(LoadResString(kModeNameBase + static_cast<UINT>(nMode)));
        pCombo->SetItemData(nItem, static_cast<DWORD_PTR>(nMode));
    }
    if (pWnd->GetSafeHwnd() == NULL)
        return TRUE;
    auto* pBarCombo = DYNAMIC_DOWNCAST(CBarComboBox, pCombo);
    if (pBarCombo != NULL && !pWnd->IsWindowVisible()) {
        pBarCombo->FitWidthAtMeasure();
        return TRUE;
    }
    CWindowDC dc(pWnd);
    AdjustDropDownWidth(pCombo, &dc, TRUE, -1);
    return TRUE;
}

void AdjustDropDownWidth(CXTPControlComboBox* pCombo, CDC* pDC, BOOL bResizeControl, int nMinWidth)
{
    if (pCombo == NULL || pDC == NULL)
        return;
    int nWidth = nMinWidth;
    for (int i = 0; i < pCombo->GetCount(); ++i)
        nWidth = std::max(nWidth, static_cast<int>(pDC->GetTextExtent(pCombo->GetLBText(i)).cx));
    nWidth += 2;
    if (pCombo->GetStyle() == xtpButtonCaption)
        nWidth += pDC->GetTextExtent(pCombo->GetCaption()).cx;
    if (nWidth > 0 && pCombo->GetWidth() < nWidth) {
        pCombo->SetDropDownWidth(nWidth + (bResizeControl ? ::GetSystemMetrics(SM_CXHTHUMB) : 2));
        if (bResizeControl)
            pCombo->SetWidth(pCombo->GetDropDownWidth());
    } else if (pCombo->GetDropDownWidth() != pCombo->GetWidth()) {
        pCombo->SetDropDownWidth(pCombo->GetWidth());
    }
}

void HideWhileDockedVertically(CXTPControl* pControl, DWORD dwLayoutMode)
{
    pControl->SetHideFlag(xtpHideDockingPosition, (dwLayoutMode & LM_VERTDOCK) != 0);
}

BOOL LoadMenuIntoBar(CXTPCommandBar* pPopup, UINT nMenu)
{
    CMenu menu;
    if (pPopup == NULL || !menu.LoadMenu(nMenu))
        return FALSE;
    CMenu* pItems = menu.GetSubMenu(0) != NULL ? menu.GetSubMenu(0) : &menu;
    pPopup->GetControls()->RemoveAll();
    return pPopup->GetControls()->LoadMenu(pItems);
}

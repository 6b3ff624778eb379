// CIndexPaneWnd: what the index panes of one mode data share: the font,
// title and settings commands, the context menu's common part, the colour
// set and printing through a memory DC.
#pragma once

#include "base/ModalGuard.h"
#include "panes/PaneSettingsDispatch.h"
#include "panes/PaneWnd.h"

#include <functional>

class CIndexPaneWnd : public CPaneWnd {
    DECLARE_DYNAMIC(CIndexPaneWnd)
public:
    void PrintAt(CDC* pDC, int nScale, int nArg, CRect rcPage, int dx, int dy) override;
    int Print(CDC* pDC, int nScale) override;

protected:
    // The pane's own mode data; NULL while it has none.
    virtual CModeData* GetIndexModeData() = 0;
    // The memory DC a print draws into, NULL to draw on the printer's DC.
    virtual CDC* GetPrintMemDC(int cx, int cy, BOOL bRecreate) = 0;
    // After a font command changed the size, before the pane is drawn again.
    virtual void OnFontSizeChanged() {}

    // The pane's menu nMenuID with the pane's own items added by pAddItems,
    // the page's and the options' items, tracked at point with nTrackFlags.
    void ShowPaneMenu(UINT nMenuID, UINT nTrackFlags, CPoint point, const std::function<void(CMenu*)>& pAddItems);

    template <typename TData>
    void ToggleShowTitle(TData* pData)
    {
        if (pData == NULL)
            return;
        pData->SetShowTitle(pData->GetShowTitle() != 0 ? 0 : 1);
        Invalidate();
        SetPageModified(2);
    }

    template <typename TData>
    void UpdateShowTitle(TData* pData, CCmdUI* pCmdUI)
    {
        if (pData != NULL)
            pCmdUI->SetCheck(pData->GetShowTitle() != 0 ? 1 : 0);
        CanUpdateCmd(pCmdUI);
    }

    // The mode's settings sheet over a copy of pData; OK gives the copy to
    // apply.
    template <typename TData, typename FApply>
    void ShowModeSheet(TData* pData, FApply apply)
    {
        if (pData == NULL || IsPageLocked())
            return;
        CModalGuard guard;
        if (!CModalGuard::CanShowModal(this))
            return;
        TData copy;
        copy.CopyFrom(pData);
        if (CPaneSettingsDispatch::EditModeSettings(TData::MODE, this, copy)) {
            apply(&copy);
            Invalidate();
        }
    }

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnFontSize(UINT nID);
    afx_msg LRESULT OnColorSetChange(WPARAM wParam, LPARAM lParam);
    afx_msg void OnShowModeMenu();
    DECLARE_MESSAGE_MAP()
};

// CTSPaneBackgroundView: a time-and-sales view that holds the pane's list and
// settings and draws the pane's background under the title band; the base of
// the alert board and the marquee.
#pragma once

#include "panes/quote/ITSPaneView.h"

class CStockListHolder;

class CTSPaneBackgroundView : public CWnd, public ITSPaneView {
public:
    CTSPaneBackgroundView(RUVModeData* pData, CStockListHolder* pHolder, UINT nID)
        : m_pData(pData), m_pHolder(pHolder), m_nID(nID)
    {
    }

    BOOL Create(CWnd* pParent, const CRect& rcClient, const CRect& rcTitle, int nColumns) override;
    BOOL Destroy() override;
    BOOL SetData(CListID*, RUVModeData* pData) override;
    void OnFontChange() override { Invalidate(); }
    void Reapply() override { Invalidate(); }
    void OnColorSetChange() override { Invalidate(); }
    void Refresh(const CRect&, const CRect&) override { Invalidate(); }
    void Print(CDC*, int) override {}
    void Layout(const CRect& rcClient, const CRect& rcTitle, int nMode) override;
    void DrawTitle(CDC*, const CRect&, CFont*) override {}
    void SetMarqueeSpeed(int) override {}
    BOOL Freeze(BOOL bFreeze) override;
    BOOL Reserved12(int) override { return TRUE; }
    BOOL Reserved13(int) override { return TRUE; }
    int GetSymbolText(CString* pText) override;
    // Non-zero: the pane goes on with the list's own handling.
    LRESULT OnZNDataNotify(WPARAM, LPARAM) override { return 1; }
    void OnMUSNotify(WPARAM, LPARAM) override {}

    int GetColumns() const { return m_nColumns; }
    BOOL IsFrozen() const { return m_bFrozen; }

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

    RUVModeData* m_pData;
    CStockListHolder* m_pHolder;

private:
    UINT m_nID;
    int m_nColumns = 1;
    BOOL m_bFrozen = FALSE;
};

// CQuickTradeDlg3: the dialog of the variant-3 quick-trade window (template
// 244). A settings button in its caption opens the window's settings; the
// user drags its top or bottom edge down to a floor of the frame, the
// caption and the quick bar's band; the settings' bar size picks its size
// and font, wider by the side panel while that shows.
#pragma once

#include "trade/quicktrade/QuickTradeBodyDlg.h"
#include "trade/quicktrade/QuickTradeWnd3.h"

#define QT_BMP_SETTINGS 25148
#define QT_BMP_SETTINGS_HOT 25149

class CQuickTradeDlg3 : public CQuickTradeBodyDlg<CQuickTradeDlg3, CQuickTradeWnd3, CTradeBarSetting3> {
public:
    CQuickTradeDlg3();

    // Then the size preset.
    BOOL InitSettings(CTradeBarSetting3* pSetting) override;
    BOOL InitSideBar(CSideBarStatus* pStatus);
    // NULL without a body.
    CSideBarStatus* GetSideBarStatus();
    // The size preset and font of the settings' bar size.
    void Relayout();
    // The lowest height a drag leaves.
    int GetMinHeight();
    // Within 4 pixels of the top edge (a top drag) or else the bottom one.
    BOOL IsOnResizeEdge(CPoint ptScreen);
    CRect GetSettingsButtonRect() const { return m_rcSettings; }
    BOOL IsDragging() const { return m_bDragging; }
    CFont& GetDialogFont() { return m_font; }

protected:
    BOOL FitsBodyAtInit() const override { return FALSE; }
    // The settings record goes to the registry first.
    void OnClosing() override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg LRESULT OnRelayout(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    int GetTopBand();
    void DrawSettingsButton(UINT nBitmap);
    // A window-relative point of the settings button.
    BOOL IsOnSettingsButton(CPoint ptScreen) const;

    CRect m_rcSettings;
    CFont m_font;
    BOOL m_bDragging = FALSE;
    BOOL m_bTopEdge = FALSE;
};

// The quote board of the Hong Kong page: for a Hong Kong stock the
// volume-ratio bar of the two trade sides and under it one line with the
// two sides' captions and shares. The board's field templates are never
// drawn; its data handling, timers and buttons are kept.
#pragma once

#include "panes/tick/TickQuoteWnd.h"

class CTickQuoteHKModuleWnd : public CTickQuoteWnd {
    DECLARE_DYNCREATE(CTickQuoteHKModuleWnd)
public:
    void DrawContent(CDC* pDC) override;
    void OnSymbolChange() override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bForKey) override;
    void OnWindowStatus(BOOL bShown) override;
    void Print(CDC* pDC, int nScale) override;
    void DrawAll(CDC* pDC, CRect rcClient, CRect rcClip) override;

    // The page's fast tick: repainted while the shares are still placeholders.
    void RepaintIfPlaceholder();

    CString GetLeftRatio() const { return m_strLeftRatio; }
    CString GetRightRatio() const { return m_strRightRatio; }

protected:
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg LRESULT OnToolDataChanged(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    BOOL DrawModule(CDC* pDC, CRect rcArea, CStockKey* pKey);
    BOOL DrawRatioBar(CDC* pDC, CRect rcRow);
    BOOL DrawRatioLine(CDC* pDC, CRect rcArea);
    // "..." when the text's rectangle is narrower than the text and than a
    // sample of one character and the ellipsis in the DC's font.
    void FitText(CDC* pDC, CString* pText, CRect* pRect, BOOL bDigits);

private:
    // The first pass of the paint, with the frame and the copy to the window.
    void DrawFramed(CDC* pDC, const CRect& rcClip);
    void Reload(CStockKey* pKey);

    CString m_strLeftRatio;
    CString m_strRightRatio;
};

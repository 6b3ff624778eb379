// One alert on the time-and-sales marquee: the symbol's name, the alert's
// time, its price (coloured, on a limit highlighted) and its change behind an
// up or down triangle. A placeholder (key -1) shows the time and the login
// message and answers no clicks.
#pragma once

#include "panes/index/MarqueeItem.h"

class CTickMarqueeItem : public CMarqueeItem {
public:
    void SetName(const CString& str) { m_strText = str; }
    void SetTimeText(const CString& str) { m_strTime = str; }
    void SetPriceText(const CString& str) { m_strPrice = str; }
    void SetChangeText(const CString& str) { m_strChange = str; }
    void SetPrice(int n) { m_nPrice = n; }
    void SetChange(int n) { m_nChange = n; }
    void SetLimitUp(int n) { m_nLimitUp = n; }
    void SetLimitDown(int n) { m_nLimitDown = n; }
    void SetSymbolType(int n) { m_nSymbolType = n; }
    void SetSymbol(const CString& str) { m_strSymbol = str; }
    void SetKey(int n) { m_nKey = n; }
    const CString& GetSymbol() const { return m_strSymbol; }
    int GetKey() const { return m_nKey; }
    const CString& GetName() const { return m_strText; }
    const CString& GetPriceText() const { return m_strPrice; }
    // 1 plain, 2 up, 3 down, 4 at the upper limit, 5 at the lower limit.
    int GetColorState() const;

    void Draw(MarqueeDrawInfo info) override;
    void Measure(CDC* pDC, CFontRef* pTextFont, CFontRef* pDigitFont) override;
    // 1 on the name of an alert, else 0.
    int HitTest(int x, int y) override;
    int GetWidth() override;
    CRect GetPartRect(int nPart) override;
    int GetTextWidth() override;
    BOOL OnToolTipText(NMHDR* pNMHDR, LRESULT* pResult) override;
    void CopyFrom(const CMarqueeItem& item) override;
    // The pane's alert menu for the item's key.
    void OnContextMenu(CMarqueeWnd* pBar, int x, int y) override;

private:
    int GetItemHeight() const;

    CRect m_rcPrice;
    CRect m_rcChange;
    CRect m_rcTime;
    CString m_strPrice;
    CString m_strChange;
    CString m_strTime;
    int m_nLimitUp = 0;
    int m_nLimitDown = 0;
    int m_nChange = 0;
    int m_nPrice = 0;
    int m_nSymbolType = 0;
    CString m_strSymbol;
    int m_nKey = -1;
};

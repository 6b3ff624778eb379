// One headline on the news ticker: its time and its title. A click on it
// opens the article in the main window's news message bar.
#pragma once

#include "panes/index/MarqueeItem.h"
#include "panes/news/NewsMarqueeQueue.h"

class CNewsMarqueeItem : public CMarqueeItem {
public:
    // Fills the item and measures it in pFont.
    void SetNews(const NewsMarqueeEntry& entry, CDC* pDC, CFontRef* pFont);
    const NewsHeadline& GetNewsRecord() const { return m_newsRecord; }
    const CString& GetSymbols() const { return m_strSymbols; }
    const CString& GetTime() const { return m_strTime; }
    const CString& GetTitle() const { return m_strTitle; }

    void Draw(MarqueeDrawInfo info) override;
    void Measure(CDC* pDC, CFontRef* pTextFont, CFontRef* pDigitFont) override;
    // 2 on the title, 1 on the time, else 0.
    int HitTest(int x, int y) override;
    int GetWidth() override;
    CRect GetPartRect(int nPart) override;
    int GetTextWidth() override;
    BOOL OnToolTipText(NMHDR* pNMHDR, LRESULT* pResult) override;
    void CopyFrom(const CMarqueeItem& item) override;
    void OnContextMenu(CMarqueeWnd*, int, int) override {}

private:
    CString m_strTime;
    CString m_strTitle;
    CString m_strSymbols;
    NewsHeadline m_newsRecord {};
    CRect m_rcTime;
    CRect m_rcTitle;
};

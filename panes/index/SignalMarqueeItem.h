// One signal on the signal pane's marquee: its time, the symbol's name, the
// price (up/down colours, limits highlighted), the change behind a triangle
// and the signal's message in the colour of its kind. A signal without a
// symbol is the placeholder: the time and the login message.
#pragma once

#include "panes/index/MarqueeItem.h"
#include "panes/signal/SignalItem.h"

class CSignalMarqueeItem : public CMarqueeItem {
public:
    enum { PART_TIME, PART_NAME, PART_PRICE, PART_CHANGE, PART_MESSAGE, PART_COUNT };

    // Measures the item when a DC is given; an empty signal changes nothing.
    void SetSignal(const SignalItemPtr& pSignal, const CString& strMessage, CDC* pDC = nullptr,
        CFontRef* pTextFont = nullptr, CFontRef* pDigitFont = nullptr);
    const SignalItemPtr& GetSignal() const { return m_spSignal; }
    const CString& GetMessage() const { return m_strMessage; }
    CString GetSymbolID() const;
    void SetMessageColor(int nColor) { m_nMessageColor = nColor; }
    int GetMessageColor() const { return m_nMessageColor; }

    void Draw(MarqueeDrawInfo info) override;
    void Measure(CDC* pDC, CFontRef* pTextFont, CFontRef* pDigitFont) override;
    // 1 on the name, else 0.
    int HitTest(int x, int y) override;
    int GetWidth() override;
    CRect GetPartRect(int nPart) override;
    int GetTextWidth() override;
    BOOL OnToolTipText(NMHDR* pNMHDR, LRESULT* pResult) override;
    void CopyFrom(const CMarqueeItem& item) override;

private:
    void FillName();
    // Computed from the symbol's price steps when the signal brought none.
    CString ChangeText();

    CRect m_rcPart[PART_COUNT];
    SignalItemPtr m_spSignal;
    CString m_strMessage;
    int m_nMessageColor = 27;
};

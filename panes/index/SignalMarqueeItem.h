// One signal on the signal pane's marquee: its time, symbol name, price and
// alert, in the colour of its move against the reference price.
#pragma once

#include "panes/index/MarqueeItem.h"
#include "panes/signal/SignalItem.h"

class CSignalMarqueeItem : public CMarqueeItem {
public:
    void SetSignal(const SignalItemPtr& pItem, const CString& strText);
    const SignalItemPtr& GetSignal() const { return m_pItem; }
    void Draw(MarqueeDrawInfo info) override;
    void CopyFrom(const CMarqueeItem& item) override;
    int GetSpacing() override { return 40; }

private:
    SignalItemPtr m_pItem;
};

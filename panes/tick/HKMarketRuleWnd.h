// Kind 43 of the tick pane's sub-windows: the Hong Kong market rules of a
// stock, three titled sections of caption and value pairs two a row (the
// pre-opening session, the volatility control and the closing auction), or a
// notice for a symbol without them. It is a quote board in all but its
// drawing, captions, value texts and buttons.
#pragma once

#include "panes/tick/TickQuoteWnd.h"

#define TICK_KIND_HKMARKETRULEWND 43

class CHKMarketRuleWnd : public CTickQuoteWnd {
    DECLARE_DYNCREATE(CHKMarketRuleWnd)
public:
    // One titled section: its title string and its field ids, the left
    // column's first; -1 is an empty place.
    struct CSection {
        UINT nTitle;
        const int* pFields;
        int nCount;
    };
    static const CSection* GetSections(int* pCount);

    void OnSymbolChange() override;
    void OnWindowStatus(BOOL bShown) override;
    CString GetFieldTitle(int nField) override;
    void CreateButtons() override;
    void DrawAll(CDC* pDC, CRect rcArea, CRect rcClip) override;
    void DoDrawQDT_123(CDC* pDC, CRect rcArea, CStockAttr* pAttr) override;
    void DrawFieldValue(CDC* pDC, CRect rcCell, CRect rcClip, int nField, int nAlign) override;
    int FormatFieldValue(int nField, CString& strText) override;

    // The title's box, framed, from rc's top.
    CRect DrawSectionTitle(CDC* pDC, CString strTitle, CRect rc);
    void DrawRuleRows(CDC* pDC, int n, CRect rc, const int* pFields, int nGap);
    void DrawRuleNotice(CDC* pDC, const CRect* pRect);

protected:
    DECLARE_MESSAGE_MAP()
};

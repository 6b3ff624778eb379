// CViewStrategy: the trade workspace's view of ready-made option strategies,
// a scrolling grid of cards read from its layout, one card a rule. A card's
// first button takes the rule's own legs for the near month, its second the
// candidates chosen in the list dialog; either goes as a strategy vector
// through the main window to the strategy deal view.
#pragma once

#include "panes/option/strategy/StrategyPane.h"
#include "trade/viewbase/ViewBase.h"

class CStrategyPackVector;

#define VIEWSTRATEGY_CARD_WIDTH 232
#define VIEWSTRATEGY_CARD_HEIGHT 243
#define VIEWSTRATEGY_PICTURE_WIDTH 204
#define VIEWSTRATEGY_PICTURE_HEIGHT 153
// Command ids of the cards' buttons: card i has 740 + 2i and 741 + 2i.
#define VIEWSTRATEGY_FIRST_CMD 740
#define VIEWSTRATEGY_LAST_CMD 789

class CViewStrategy : public CViewBase {
    DECLARE_DYNCREATE(CViewStrategy)
public:
    CViewStrategy();
    ~CViewStrategy() override;

    // Reads the cards and their pictures, the first time the layout loads.
    void ExchangeLayout(CXTPPropExchange* pPX) override;
    CXTPImageManager* GetImageManager() const { return m_pImageManager; }
    const CArray<CStrategyPane*, CStrategyPane*>& GetCards() const { return m_cards; }
    const CString& GetUnderlying() const { return m_strUnderlying; }
    CXTTipWindow* GetTipWindow() { return &m_wndTip; }

    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnInitialUpdate() override;
    LRESULT PaintBuffered() override;

    // A card's button: the own strategy or the list dialog's choice to the
    // strategy deal view.
    void OnCardButton(UINT nID);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    DECLARE_MESSAGE_MAP()

private:
    // The cards in rows across cx, then the scroll sizes for them.
    void LayoutCards(int cx, UINT nType, int cy);
    void ShowButtonTip(CPoint point, CWnd* pChild);
    // Posts the vector to the main window for the deal view of the
    // workspace's order target; deletes it when it cannot go.
    void PostPacks(CStrategyPackVector* pPacks);
    void DeleteCards();

    CXTPImageManager* m_pImageManager = nullptr;
    CArray<CStrategyPane*, CStrategyPane*> m_cards;
    CString m_strUnderlying;
    CXTTipWindow m_wndTip;
};

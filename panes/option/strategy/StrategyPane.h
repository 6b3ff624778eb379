// CStrategyPane: one card of the strategy view, a ready-made strategy's
// title, one-line description and payoff picture with two buttons under
// them. The card owns the rule that builds the strategy's legs; it never
// makes a window of its own: its buttons are children of the view, which
// paints the card through Draw.
#pragma once

#include "panes/option/strategy/StrategyPaneButton.h"
#include "platform/kit.h"
#include "platform/mfc.h"

#include <memory>

class CRuleBase;

#define STRATEGYPANE_BUTTON_WIDTH 46
#define STRATEGYPANE_BUTTON_HEIGHT 22
// Captions of the own-strategy and the list button.
#define IDS_STRATEGY_OWN 38977
#define IDS_STRATEGY_LIST 38978

class CStrategyPane : public CWnd {
    DECLARE_DYNCREATE(CStrategyPane)
public:
    CStrategyPane();
    ~CStrategyPane() override;

    // The rule made from its class, holding the underlying; FALSE, leaving
    // the card without a rule, for a null class or one that cannot be made.
    BOOL SetRule(CRuntimeClass* pRuleClass, LPCTSTR lpszUnderlying);
    CRuleBase* GetRule() const { return m_pRule.get(); }

    // Both buttons as children of pParent; TRUE when both exist.
    BOOL CreateButtons(CWnd* pParent, UINT nFirstID, UINT nSecondID);
    // The card's place in the view's scrolled coordinates; the buttons
    // follow it to its bottom-right corner. TRUE when a button moved.
    BOOL SetCardRect(int nLeft, int nTop, int nRight, int nBottom);
    const CRect& GetCardRect() const { return m_rcCard; }
    // The card at its rectangle moved by (dx, dy), with the picture when given.
    void Draw(CDC* pDC, CXTPImageManagerIcon* pImage, int dx, int dy);

    CStrategyPaneButton* GetFirstButton() { return &m_btnFirst; }
    CStrategyPaneButton* GetSecondButton() { return &m_btnSecond; }

    CString m_strName;
    CString m_strDescription;
    int m_nIconIndex = -1;

private:
    // Moves the button to the target in document coordinates; TRUE when it moved.
    static BOOL PlaceButton(CWnd* pButton, const CRect& rcNow, const CRect& rcTarget, CPoint ptScroll);

    std::unique_ptr<CRuleBase> m_pRule;
    CStrategyPaneButton m_btnFirst;
    CStrategyPaneButton m_btnSecond;
    CRect m_rcCard;
};

// A symbol or a list a pane picked, handed on by the page view.
#include "pages/windows/PageViewWnd.h"

#include "base/MainWindow.h"
#include "pages/windows/PageRuleMgr.h"
#include "pages/windows/PageRuleTarget.h"
#include "panes/PaneFrame.h"
#include "panes/PaneItem.h"
#include "panes/PaneWnd.h"

namespace {
const int kQuoteTableMode = 4;

// SendMessage returns after the pane has handled the message, so the pointer into strText holds
// for the whole call.
void SendPaneSymbol(CWnd* pPane, const CString& strText)
{
    pPane->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(strText.GetString()), 0);
}
} // namespace

// The steps run from the narrowest taker to the widest: page rules, the main window's record, then
// either its active view or the sync group of the active pane. A step that takes the symbol ends
// the method.
void CPageViewWnd::BroadcastSymbol(const CPageSymbolRecord& record)
{
    auto* pActive = dynamic_cast<CPaneWnd*>(GetActivePaneWnd());
    CPaneItem* pActiveItem = m_pActiveFrame != NULL ? m_pActiveFrame->GetActiveItem() : NULL;
    if (record.pSymbol == NULL || record.pSymbol->IsEmpty() || pActive == NULL || pActiveItem == NULL)
        return;
    CWnd* pSender = record.pSender != NULL ? record.pSender : pActive;
    // Rules are asked before anything is recorded, so a symbol that a rule takes leaves no record
    // and reaches no pane.
    if (pActiveItem->GetMode() == kQuoteTableMode && m_pRules != NULL) {
        CPageRuleTarget target(this);
        if (m_pRules->ApplySymbolRules(NULL, &target, *record.pSymbol))
            return;
    }
    // From here on the replacement text, when there is one, is what is recorded and also what the
    // view and the panes receive.
    CString strText = record.strText.IsEmpty() ? *record.pSymbol : record.strText;
    IMainWindow* pMain = GetMainWindowOf(this);
    if (pMain != NULL)
        pMain->RecordSymbol(strText, record.nArg, record.bFlag);
    if (record.bToMainView) {
        if (pMain != NULL)
            pMain->HandSymbolToView(strText, FALSE);
        return;
    }
    if (!record.bToSyncGroup)
        return;
    // A pick of another pane reaches the group only through an active pane
    // that takes it.
    if (pSender != pActive) {
        if (!pActive->AcceptSymbol(&strText))
            return;
        SendPaneSymbol(pActive, strText);
    }
    const int nSyncID = pActiveItem->GetSyncID();
    if (nSyncID < 0)
        return;
    for (int i = 0; i < GetPaneFrameCount(); ++i) {
        CPaneFrame* pFrame = GetPaneFrame(i);
        if (pFrame == NULL)
            continue;
        const BOOL bAllTabs = pFrame->IsMultiSync();
        for (int t = 0; t < pFrame->GetTabCount(); ++t) {
            CPaneWnd* pPane = pFrame->GetPaneWnd(t);
            CPaneItem* pItem = pFrame->GetItem(t);
            // The active pane is passed over as well as the sender: either it is the sender, or it
            // was sent the symbol above.
            if (pPane == NULL || pItem == NULL || pPane == pSender || pPane == pActive || pItem->GetSyncID() != nSyncID)
                continue;
            // A tab behind the active one is sent the symbol only when its frame is MultiSync.
            if (bAllTabs || t == pFrame->GetActiveTab())
                SendPaneSymbol(pPane, strText);
        }
    }
}

void CPageViewWnd::PassListToMainWindow(int nKind, CListID* pID)
{
    if (IMainWindow* pMain = GetMainWindowOf(this))
        pMain->PassListToLinkedWindows(nKind, pID);
}

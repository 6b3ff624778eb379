/*
 * Keeps a row of bar slots addressed by consecutive command IDs, and makes, switches and sizes the
 * bars in them. SetSlot must give a slot its class before Select can make a bar there; later
 * selections reuse that bar. The slots own their bars, so a host calls DestroyAll from its own
 * WM_DESTROY handling.
 */
#include "trade/quicktrade/QuickBarSlots.h"

CQuickBarSlots::CQuickBarSlots(UINT nFirstCommand, int nSlots)
    : m_nFirst(nFirstCommand)
    , m_slots(static_cast<size_t>(nSlots))
{
}

void CQuickBarSlots::SetSlot(int nIndex, UINT nControlID, CRuntimeClass* pClass)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    m_slots[static_cast<size_t>(nIndex)].nControlID = nControlID;
    m_slots[static_cast<size_t>(nIndex)].pClass = pClass;
}

// With first command 1000 and three slots, 1000 to 1002 pass and 1003 fails. After DestroyAll no
// command passes.
BOOL CQuickBarSlots::IsCommand(UINT nCommand) const
{
    return nCommand >= m_nFirst && nCommand < m_nFirst + static_cast<UINT>(m_slots.size());
}

void CQuickBarSlots::UpdateCommand(CCmdUI* pCmdUI) const
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(pCmdUI->m_nID == GetActiveCommand());
}

CQuickBarBase* CQuickBarSlots::GetActive() const
{
    if (m_nActive < 0 || m_nActive >= GetCount())
        return NULL;
    return m_slots[static_cast<size_t>(m_nActive)].pBar.get();
}

BOOL CQuickBarSlots::Select(UINT nCommand, CWnd* pHost)
{
    if (!IsCommand(nCommand) || pHost == NULL)
        return FALSE;
    if (CQuickBarBase* pOld = GetActive(); pOld != NULL && pOld->GetSafeHwnd() != NULL)
        pOld->ShowWindow(SW_HIDE);
    const int nIndex = static_cast<int>(nCommand - m_nFirst);
    Slot& slot = m_slots[static_cast<size_t>(nIndex)];
    if (slot.pClass == NULL)
        return FALSE;
    // Set before the bar is made: if making it fails, GetActive returns NULL and NeedsSelect lets
    // the same command try again.
    m_nActive = nIndex;
    if (slot.pBar == NULL) {
        CObject* pObject = slot.pClass->CreateObject();
        auto* pBar = dynamic_cast<CQuickBarBase*>(pObject);
        if (pBar == NULL) {
            delete pObject;
            return FALSE;
        }
        slot.pBar.reset(pBar);
        if (!pBar->CtxCreate(slot.nControlID, pHost)) {
            slot.pBar.reset();
            return FALSE;
        }
        CRect rect;
        pHost->GetClientRect(&rect);
        // SWP_NOMOVE makes the zero position irrelevant. The bar gets its size while hidden, so
        // InitAfterCreate already works with the final client area.
        pBar->SetWindowPos(NULL, 0, 0, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOMOVE | SWP_HIDEWINDOW);
        pBar->InitAfterCreate();
    }
    slot.pBar->ShowWindow(SW_SHOW);
    return TRUE;
}

void CQuickBarSlots::ForEachBar(const std::function<void(CQuickBarBase&)>& fn)
{
    for (Slot& slot : m_slots) {
        if (slot.pBar != NULL)
            fn(*slot.pBar);
    }
}

void CQuickBarSlots::SizeBars(int cx, int cy)
{
    // A minimized host reports a zero size; the bars keep their last one.
    if (cx == 0 || cy == 0)
        return;
    // Hidden bars are sized too, because Select sizes a bar only when it makes it.
    ForEachBar([&](CQuickBarBase& bar) {
        if (bar.GetSafeHwnd() != NULL)
            bar.SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    });
}

void CQuickBarSlots::DestroyAll()
{
    ForEachBar([](CQuickBarBase& bar) {
        if (bar.GetSafeHwnd() != NULL)
            bar.DestroyWindow();
    });
    m_slots.clear();
    m_nActive = 0;
}

// CQuickBarSlots: the bar slots of a quick-bar host: one a bar kind, each
// bar made from its run-time class on first selection, one of them shown.
#pragma once

#include "outside/muTrade/QuickBarBase.h"
#include "platform/mfc.h"

#include <functional>
#include <memory>
#include <vector>

class CQuickBarSlots {
public:
    struct Slot {
        UINT nControlID = 0;
        CRuntimeClass* pClass = NULL;
        std::unique_ptr<CQuickBarBase> pBar;
    };

    // nFirstCommand selects slot 0; nSlots slots, all empty.
    CQuickBarSlots(UINT nFirstCommand, int nSlots);
    CQuickBarSlots(const CQuickBarSlots&) = delete;
    CQuickBarSlots& operator=(const CQuickBarSlots&) = delete;

    void SetSlot(int nIndex, UINT nControlID, CRuntimeClass* pClass);
    // The bar of a command: the shown one hidden, the new one made (child
    // of pHost, sized to it) and shown. FALSE when nothing is shown: a
    // command outside the range, an empty slot, or a bar that could not be
    // made, which is let go so that the next selection tries again.
    BOOL Select(UINT nCommand, CWnd* pHost);
    // The shown slot's bar; NULL when it has none.
    CQuickBarBase* GetActive() const;
    UINT GetActiveCommand() const { return m_nFirst + static_cast<UINT>(m_nActive); }
    BOOL IsCommand(UINT nCommand) const;
    // A command selects its bar unless that bar is the one shown.
    BOOL NeedsSelect(UINT nCommand) const { return nCommand != GetActiveCommand() || GetActive() == NULL; }
    // Every bar command enabled, the shown one's checked.
    void UpdateCommand(CCmdUI* pCmdUI) const;
    int GetCount() const { return static_cast<int>(m_slots.size()); }
    void ForEachBar(const std::function<void(CQuickBarBase&)>& fn);
    void SizeBars(int cx, int cy);
    // Every bar's window destroyed, the bars deleted and the slots emptied.
    void DestroyAll();

private:
    UINT m_nFirst;
    int m_nActive = 0;
    std::vector<Slot> m_slots;
};

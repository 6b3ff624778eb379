// A settings page's pair of lists: the items that can be chosen and the
// chosen ones in order with their ticks, and the add, remove, up and down
// buttons between them.
#pragma once

#include "outside/muUI/MUIconButton.h"
#include "platform/mfc.h"
#include "platform/mfc/Button.h"
#include "platform/mfc/CheckListBox.h"

#include <functional>

class CChosenItemLists {
public:
    struct Ids {
        int nAvailable;
        int nChosen;
        int nAdd;
        int nRemove;
        int nUp;
        int nDown;
    };
    // REFILL puts back the available list after REMOVED left the chosen one.
    using Refill = std::function<void(const CString& strRemoved)>;

    CChosenItemLists(CWnd* pPage, CListBox& available, CCheckListBox& chosen, const Ids& ids, Refill refill);

    // The two lists and the four buttons bound to their items, once.
    void Bind(CDataExchange* pDX, CButton& add, CButton& remove, CMUIconButton& up, CMUIconButton& down);
    // The chosen entries' texts leave the available list (a prefix match
    // that ignores case); the first entries of both selected.
    void RemoveShownItems();
    void UpdateAddRemove();
    void UpdateArrows(int nIndex);
    // The buttons' and lists' notifications; FALSE for any other.
    BOOL OnCommand(int nID, UINT nCode);

private:
    void UpdateAddFor(const CString& strText);
    BOOL HasSelection(CListBox& list);
    void OnAdd();
    void OnRemove();
    void OnMove(int nStep);
    void EnableItem(int nID, BOOL bEnable);
    void GoTo(int nID);

    CWnd* m_pPage;
    CListBox& m_available;
    CCheckListBox& m_chosen;
    Ids m_ids;
    Refill m_refill;
};

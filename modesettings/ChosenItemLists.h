// A settings page's pair of lists: the items that can be chosen and the
// chosen ones in order with their ticks, and the add, remove, up and down
// buttons between them.
#pragma once

#include "outside/muUI/MUIconButton.h"
#include "platform/mfc.h"
#include "platform/mfc/Button.h"
#include "platform/mfc/CheckListBox.h"
#include "platform/core/UIntArray.h"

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
    // How an available entry is known among the chosen: by its text (a
    // prefix match that ignores case), or by its item data, so that a name
    // beginning another's is still an entry of its own.
    enum class Match { ByText, ByData };

    CChosenItemLists(CWnd* pPage, CListBox& available, CCheckListBox& chosen, const Ids& ids, Refill refill,
        Match match = Match::ByText);

    // The chosen list holds the entries of IDS with a name (the string
    // TEXTOF gives; 0 for none), in order, those in TICKED ticked; the last
    // one selected.
    void FillChosen(const CUIntArray& ids, const CUIntArray& ticked, const std::function<UINT(UINT)>& textOf);
    // The chosen entries' ids in order, and those ticked.
    void GetChosen(CUIntArray& ids, CUIntArray& ticked) const;
    // The two lists and the four buttons bound to their items, once.
    void Bind(CDataExchange* pDX, CButton& add, CButton& remove, CMUIconButton& up, CMUIconButton& down);
    // The chosen entries leave the available list; the first entries of
    // both selected.
    void RemoveShownItems();
    void UpdateAddRemove();
    void UpdateArrows(int nIndex);
    // The buttons' and lists' notifications; FALSE for any other.
    BOOL OnCommand(int nID, UINT nCode);

private:
    // The entry of LIST that stands for available entry NAVAILABLE; -1 for none.
    int FindIn(CListBox& list, int nAvailable) const;
    void UpdateAddFor(int nAvailable);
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
    Match m_match;
};

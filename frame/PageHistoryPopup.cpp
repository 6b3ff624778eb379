/*
 * Rebuilds a history popup from scratch, numbering its items by their distance from the current
 * page.
 */
#include "frame/PageHistoryPopup.h"

#include <algorithm>

namespace {
const int kFirstBackItem = 6301;
const int kFirstForwardItem = 6351;
const size_t kMaxBackItems = 49;
const size_t kMaxForwardItems = 48;
}

void FillHistoryPopup(CXTPCommandBar* pPopup, const std::vector<CPageHistoryEntry>& history, BOOL bBack)
{
    if (pPopup == NULL)
        return;
    pPopup->GetControls()->RemoveAll();
    size_t nItems = std::min(history.size(), bBack ? kMaxBackItems : kMaxForwardItems);
    for (size_t i = 0; i < nItems; ++i) {
        // With three entries, back item 6301 is history[2] and forward item 6351 is history[0].
        const CPageHistoryEntry& entry = bBack ? history[history.size() - 1 - i] : history[i];
        CString strCaption = entry.strTitle.IsEmpty() ? entry.strAddress : entry.strTitle;
        // A single ampersand would be taken as a mnemonic mark and vanish from the caption.
        strCaption.Replace("&", "&&");
        int nID = (bBack ? kFirstBackItem : kFirstForwardItem) + static_cast<int>(i);
        pPopup->GetControls()->Add(xtpControlButton, nID)->SetCaption(strCaption);
    }
}

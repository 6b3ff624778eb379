/*
 * Rebuilds one popup from a message record on Show, after closing a popup that is still up, and
 * hands it to the corner placement, whose result the caller gets.
 */
#include "frame/MsgPopup.h"

#include "frame/PopupPlacement.h"

namespace {
const CSize kPopupSize(280, 120);
const int kMargin = 8;
const int kTitleHeight = 20;
}

BOOL CMsgPopup::Show(const MSGPOPUPRECORD& record, CWnd* pParent)
{
    if (IsShown())
        m_popup.Close();
    m_popup.RemoveAllItems();
    CRect rcTitle(kMargin, kMargin, kPopupSize.cx - kMargin, kMargin + kTitleHeight);
    CXTPPopupItem* pTitle = m_popup.AddItem(new CXTPPopupItem(rcTitle, record.strTitle));
    pTitle->SetBold(TRUE);
    // The text starts where the title ends: with these sizes the title runs from 8 to 28 and the
    // text from 28 to 112.
    CRect rcText(kMargin, rcTitle.bottom, kPopupSize.cx - kMargin, kPopupSize.cy - kMargin);
    CXTPPopupItem* pText = m_popup.AddItem(new CXTPPopupItem(rcText, record.strText));
    pText->SetID(static_cast<int>(record.nCmdID));
    m_popup.SetShowDelay(record.nShowDelay);
    return ShowPopupInCorner(m_popup, kPopupSize, pParent);
}

BOOL CMsgPopup::IsShown() const
{
    return m_popup.GetPopupState() != xtpPopupStateClosed;
}

#include "panes/PaneSettingsDispatch.h"

#include "app/util/ModalGuard.h"
#include "panes/ColumnTitleDlg.h"
#include "panes/ModeData.h"
#include "panes/PaneFrame.h"
#include "panes/PaneItem.h"
#include "panes/PaneWnd.h"

#include <memory>

namespace {

// A new object of the settings' own class holding their values.
std::unique_ptr<CModeData> CopyOf(CModeData* pData)
{
    CObject* pObject = pData->GetRuntimeClass()->CreateObject();
    std::unique_ptr<CModeData> pCopy(dynamic_cast<CModeData*>(pObject));
    if (pCopy == nullptr) {
        delete pObject;
        return nullptr;
    }
    pCopy->CopyFrom(pData);
    return pCopy;
}

} // namespace

void CPaneSettingsDispatch::OnModeSettings(UINT nID)
{
    if (m_pFrame == NULL)
        return;
    if (nID == PANE_FORWARD_SETTINGS_COMMAND)
        m_pFrame->SendMessage(WM_COMMAND, PANE_SETTINGS_FORWARD_TARGET, 0);
    else if (nID == PANE_MODE_SETTINGS_LAST)
        m_pFrame->SendMessage(WM_COMMAND, PANE_SYSTEM_PAGE_MENU_COMMAND, 0);
    else if (nID == PANE_COLUMN_TITLE_COMMAND)
        OnColumnTitle();
}

void CPaneSettingsDispatch::OnColumnTitle()
{
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(m_pFrame))
        return;
    CPaneItem* pItem = m_pFrame->GetActiveItem();
    CModeData* pData = pItem != NULL ? pItem->GetActiveModeData() : NULL;
    if (pData == NULL)
        return;
    std::unique_ptr<CModeData> pCopy = CopyOf(pData);
    if (pCopy == nullptr)
        return;
    CColumnTitleDlg dlg(m_pFrame, pCopy.get());
    // Cancel hands the copy over too: a set edited in the title manager
    // meanwhile shows its new fields.
    if (dlg.DoModal() == 0)
        return;
    pCopy->CopyFrom(dlg.GetSettings());
    if (CPaneWnd* pWnd = m_pFrame->GetActivePaneWnd())
        pWnd->ApplyModeData(pCopy.get());
}

void CPaneSettingsDispatch::OnColumnCount(UINT nID)
{
    if (m_pFrame == NULL || nID < PANE_COLUMN_COUNT_FIRST || nID > PANE_COLUMN_COUNT_LAST)
        return;
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(m_pFrame))
        return;
    CPaneItem* pItem = m_pFrame->GetActiveItem();
    CModeData* pData = pItem != NULL ? pItem->GetActiveModeData() : NULL;
    CPaneWnd* pWnd = m_pFrame->GetActivePaneWnd();
    if (pData == NULL || pWnd == NULL)
        return;
    std::unique_ptr<CModeData> pCopy = CopyOf(pData);
    if (pCopy != nullptr && pCopy->SetColumnCount(static_cast<int>(nID - PANE_COLUMN_COUNT_FIRST) + 1))
        pWnd->ApplyModeData(pCopy.get());
}

/*
 * Finds the pane and its settings, lets the derived command edit a copy, and repaints only if the
 * edit was confirmed and ApplyKChartSettings reported success. A window of another type, or a pane
 * without settings, ends the command.
 */
#include "charts/settings/DialogCommand.h"

#include "base/ModalGuard.h"
#include "charts/KChartPaneWnd.h"
#include "charts/settings/KChartModeData.h"

void CDialogCommand::Execute(CWnd* pWnd)
{
    auto* pPane = dynamic_cast<CKChartPaneWnd*>(pWnd);
    CKChartModeData* pData = pPane != NULL ? pPane->GetKChartModeData() : NULL;
    if (pData == NULL)
        return;
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(pPane))
        return;
    CKChartModeData copy;
    PrepareCopy(copy, *pData);
    if (EditCopy(pPane, *pData, copy) && pPane->ApplyKChartSettings(pData, &copy))
        pPane->Invalidate();
}

void CDialogCommand::PrepareCopy(CKChartModeData& copy, CKChartModeData& data) const
{
    copy.CopyFrom(&data);
}

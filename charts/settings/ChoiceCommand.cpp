#include "charts/settings/ChoiceCommand.h"

#include "app/util/ModalGuard.h"
#include "charts/KChartPaneWnd.h"
#include "charts/settings/ChoiceListDlg.h"
#include "charts/settings/ChoiceProvider.h"
#include "charts/settings/KChartModeData.h"

void CChoiceCommand::Execute(CWnd* pWnd)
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
    CChoiceProvider& provider = GetProvider();
    provider.Init(&copy);
    CChoiceListDlg dlg(pPane);
    dlg.SetProvider(&provider);
    if (dlg.DoModal() != IDOK)
        return;
    provider.ApplyTo(&copy);
    AfterChoice(copy);
    if (pPane->ApplyKChartSettings(pData, &copy))
        pPane->Invalidate();
}

void CChoiceCommand::PrepareCopy(CKChartModeData& copy, CKChartModeData& data) const
{
    copy = data;
}

void CChoiceCommand::AfterChoice(CKChartModeData&) const {}

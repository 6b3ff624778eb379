/*
 * Starts from a copy of the pane's settings and selects area 0 after a confirmed choice.
 */
#include "charts/settings/ChooseChartTypeCommand.h"

#include "charts/settings/KChartModeData.h"

void CChooseChartTypeCommand::PrepareCopy(CKChartModeData& copy, CKChartModeData& data) const
{
    copy.CopyFrom(&data);
}

void CChooseChartTypeCommand::AfterChoice(CKChartModeData& copy) const
{
    copy.SetSelectedArea(0);
}

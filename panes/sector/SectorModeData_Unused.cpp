/*
 * Copies sector settings from another object of the CSectorModeData family; a null, foreign or
 * identical source changes nothing.
 */
#include "panes/sector/SectorModeData_Unused.h"

IMPLEMENT_DYNCREATE(CSectorModeData_Unused, CSectorModeData)

void CSectorModeData_Unused::CopyFrom(const CModeData* pSrc)
{
    const auto* pSector = dynamic_cast<const CSectorModeData*>(pSrc);
    if (pSector == NULL || pSector == this)
        return;
    CModeData::operator=(*pSector);
    CopySectorFields(*pSector);
}

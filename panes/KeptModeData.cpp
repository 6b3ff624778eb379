/*
 * Carries a mode's element from load to save: Load names nothing as read, so all but "Index" and
 * "Init" is kept.
 */
#include "panes/KeptModeData.h"

IMPLEMENT_DYNCREATE(CKeptModeData, CModeData)

void CKeptModeData::CopyFrom(const CModeData* pSrc)
{
    const auto* pKept = dynamic_cast<const CKeptModeData*>(pSrc);
    if (pKept == NULL)
        return;
    CModeData::operator=(*pKept);
    m_kept = pKept->m_kept;
}

BOOL CKeptModeData::Save(IAttrSet* pSet, int)
{
    return m_kept.WriteBack(pSet);
}

BOOL CKeptModeData::Load(IAttrSet* pSet, int)
{
    m_kept.Keep(pSet, {});
    return TRUE;
}

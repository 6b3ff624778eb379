#include "trade/views/ViewQuery.h"

IMPLEMENT_DYNAMIC(CViewQuery, CViewTitleReport)

CViewQuery::CViewQuery(UINT nIDTemplate) : CViewTitleReport(nIDTemplate)
{
    m_bAutoQuery = true;
}

CViewQuery::~CViewQuery() = default;

#include "outside/muTrade/OrderHelper.h"

BOOL COrderHelper::CreditSummary(CBookReport& report) const
{
    if (!m_bCredit)
        return FALSE;
    report = m_credit;
    return TRUE;
}

CCreditVector* COrderHelper::ViewLayoutCredit()
{
    return m_bCredit ? &m_credits : nullptr;
}

void COrderHelper::SetCredit(const CBookReport& report, const CCreditVector& positions)
{
    m_credit = report;
    m_credits = positions;
    m_bCredit = TRUE;
}

void COrderHelper::CleanCredit()
{
    m_bCredit = FALSE;
    m_credit = CBookReport();
    m_credits.clear();
}

#include "outside/MUPVHssion/Session.h"

#include <algorithm>
#include <cmath>

CSession::CSession(long nPrice, long nUpper, long nLower, double dVolume, double, double)
    : m_nPrice(nPrice)
    , m_nUpper(std::max(nUpper, nPrice))
    , m_nLower(std::min(nLower, nPrice))
    , m_nVolume(std::llround(dVolume))
{
}

void CSession::Merge(const CSession& other)
{
    if (other.m_nVolume > m_nVolume || (other.m_nVolume == m_nVolume && other.m_nPrice < m_nPrice))
        m_nPrice = other.m_nPrice;
    Take(other);
}

void CSession::Take(const CSession& other)
{
    m_nUpper = std::max(m_nUpper, other.m_nUpper);
    m_nLower = std::min(m_nLower, other.m_nLower);
    m_nVolume += other.m_nVolume;
}

#include "outside/simmarket/SimPaths.h"

CSimPaths::CSimPaths(const std::vector<CSimInstrument>& instruments, ULONGLONG seed)
    : m_instruments(instruments), m_nSeed(seed)
{
}

CSimPath& CSimPaths::Get(int symbol)
{
    if (m_paths.size() <= static_cast<size_t>(symbol))
        m_paths.resize(m_instruments.size());
    if (!m_paths[symbol])
        m_paths[symbol] = std::make_unique<CSimPath>(m_instruments[symbol], m_nSeed);
    return *m_paths[symbol];
}

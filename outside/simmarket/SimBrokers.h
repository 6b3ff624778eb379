// The Hong Kong exchange's participants as the market numbers its brokers:
// each firm owns a range of four-digit broker numbers. Some numbers belong
// to no firm, as on the exchange a retired number does.
#pragma once

#include <vector>

struct CSimBrokerRange {
    int m_nFirst;
    int m_nLast;
    const char* m_pszName;
};

const std::vector<CSimBrokerRange>& SimBrokerRanges();

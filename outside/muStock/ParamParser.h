// Number pairs of a notification's text, "first,second" parts split by ';'.
#pragma once

#include "platform/core/Types.h"

#include <vector>

class CParamParser {
public:
    // FALSE for a NULL text; a part that is no pair still counts, and its
    // fnGetParamPair fails.
    BOOL fnParseParam(LPCSTR pszText);
    int fnGetLength() const { return static_cast<int>(m_pairs.size()); }
    BOOL fnGetParamPair(int nIndex, int& nFirst, int& nSecond) const;

private:
    struct CPair {
        BOOL m_bValid;
        int m_nFirst;
        int m_nSecond;
    };
    std::vector<CPair> m_pairs;
};

#include "outside/muStock/ParamParser.h"

#include <charconv>
#include <string_view>

namespace {

BOOL ReadNumber(std::string_view text, int& nValue)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.empty())
        return FALSE;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), nValue);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

BOOL CParamParser::fnParseParam(LPCSTR pszText)
{
    m_pairs.clear();
    if (pszText == nullptr)
        return FALSE;
    std::string_view rest(pszText);
    while (!rest.empty()) {
        const size_t nEnd = rest.find(';');
        const std::string_view part = rest.substr(0, nEnd);
        rest = nEnd == std::string_view::npos ? std::string_view() : rest.substr(nEnd + 1);
        if (part.find_first_not_of(' ') == std::string_view::npos)
            continue;
        CPair pair{FALSE, 0, 0};
        const size_t nComma = part.find(',');
        if (nComma != std::string_view::npos)
            pair.m_bValid = ReadNumber(part.substr(0, nComma), pair.m_nFirst)
                && ReadNumber(part.substr(nComma + 1), pair.m_nSecond);
        m_pairs.push_back(pair);
    }
    return TRUE;
}

BOOL CParamParser::fnGetParamPair(int nIndex, int& nFirst, int& nSecond) const
{
    if (nIndex < 0 || nIndex >= fnGetLength() || !m_pairs[static_cast<size_t>(nIndex)].m_bValid)
        return FALSE;
    nFirst = m_pairs[static_cast<size_t>(nIndex)].m_nFirst;
    nSecond = m_pairs[static_cast<size_t>(nIndex)].m_nSecond;
    return TRUE;
}

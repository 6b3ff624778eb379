// The alert groups and their records: the alerts the data server raises, by market.
#include "outside/muSymbol/MUSymbolListMgr.h"

#include "outside/simmarket/SimAlerts.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <iterator>

// GetBaseAttrs writes the direction at this offset with memcpy, so the build must stop if the
// reserved bytes move.
static_assert(offsetof(ZNBaseAttr, m_reserved) == MU_ALERT_DIRECTION_OFFSET);

namespace {

// The order counts: a market's place here is added to kFirstAlertGroupName, so market 7 at place 1
// takes string 47344.
const int kAlertMarkets[] = {1, 7, 8};
// The group names: strings 47343 (Taiwan), 47344 (Hong Kong), 47345 (mainland).
const UINT kFirstAlertGroupName = 47343;
// A group's sub-groups, one a kind of alert: price alerts (47346), volume alerts (47347).
const struct {
    int nKind;
    UINT nName;
} kAlertKinds[] = {{24, 47346}, {25, 47347}};

void PutText(char* target, size_t size, const CString& text)
{
    // The field is cleared first and at most size - 1 bytes are copied, so a zero byte always ends
    // the text. The size must be at least 1.
    memset(target, 0, size);
    memcpy(target, text.GetString(), std::min(static_cast<size_t>(text.GetLength()), size - 1));
}

} // namespace

void CMUSymbolListMgr::BuildAlertGroups()
{
    for (size_t k = 0; k < std::size(kAlertMarkets); ++k) {
        const int nMarket = kAlertMarkets[k];
        BOOL bAny = FALSE;
        for (const CSimAlertRule& rule : SimDefaultAlertRules())
            bAny = bAny || rule.m_nMarket == nMarket;
        // A market without rules gets no group, so a group's index is not its place in
        // kAlertMarkets.
        if (!bAny)
            continue;
        auto group = std::make_unique<CGroup>();
        group->m_nKind = MU_GROUP_ALERT;
        group->m_strID.Format("%d", nMarket);
        group->m_strName.LoadString(kFirstAlertGroupName + static_cast<UINT>(k));
        for (const auto& kind : kAlertKinds) {
            auto sub = std::make_unique<CGroup>();
            sub->m_nKind = MU_GROUP_ALERT;
            sub->m_strID.Format("%d", kind.nKind);
            sub->m_strName.LoadString(kind.nName);
            for (const CSimAlertRule& rule : SimDefaultAlertRules()) {
                if (rule.m_nMarket != nMarket || rule.m_nKind != kind.nKind)
                    continue;
                // A rule is stored as a symbol record, its id in the code field and its name in
                // the name field, so GetGroupSymbolInfo can hand out alerts like symbols.
                SymbolInfo member = {};
                member.m_nExchID = static_cast<short>(nMarket);
                PutText(member.m_szCode, sizeof(member.m_szCode), rule.m_strID);
                PutText(member.m_szName, sizeof(member.m_szName), rule.m_strName);
                sub->m_symbols.push_back(member);
            }
            if (!sub->m_symbols.empty())
                group->m_subs.push_back(std::move(sub));
        }
        // Groups are appended here; BuildGroups empties m_alertGroups before the call, or they
        // would double.
        m_alertGroups.push_back(std::move(group));
    }
}

BOOL CMUSymbolListMgr::GetBaseAttrs(int nGroup, int nType, ZNBaseAttr** ppAttrs, int* pnCount, int) const
{
    if (ppAttrs == nullptr || pnCount == nullptr)
        return FALSE;
    *ppAttrs = nullptr;
    *pnCount = 0;
    if (nType != MU_ATTR_ALERT)
        return FALSE;
    std::vector<const CSimAlertRule*> rules;
    for (const CSimAlertRule& rule : SimDefaultAlertRules())
        if (rule.m_nMarket == nGroup)
            rules.push_back(&rule);
    if (rules.empty())
        return FALSE;
    // The array passes to the caller, who must release it with free since it comes from calloc.
    // Zeroed records also leave the fields not set below at 0.
    auto* pAttrs = static_cast<ZNBaseAttr*>(calloc(rules.size(), sizeof(ZNBaseAttr)));
    if (pAttrs == nullptr)
        return FALSE;
    for (size_t i = 0; i < rules.size(); ++i) {
        ZNBaseAttr& attr = pAttrs[i];
        attr.m_info.m_nExchID = static_cast<short>(nGroup);
        attr.m_info.m_nType = static_cast<short>(MU_ATTR_ALERT);
        PutText(attr.m_info.m_szCode, sizeof(attr.m_info.m_szCode), rules[i]->m_strID);
        PutText(attr.m_info.m_szName, sizeof(attr.m_info.m_szName), rules[i]->m_strName);
        // A positive direction is written as 0, zero or a negative one as 1.
        const short nDirection = rules[i]->m_nDirection > 0 ? 0 : 1;
        memcpy(reinterpret_cast<char*>(&attr) + MU_ALERT_DIRECTION_OFFSET, &nDirection, sizeof(nDirection));
    }
    *ppAttrs = pAttrs;
    *pnCount = static_cast<int>(rules.size());
    return TRUE;
}

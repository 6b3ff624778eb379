#include "outside/simmarket/SimUniverse.h"

#include "outside/muCommon/JsonParse.h"
#include "platform/kernel/AppPaths.h"

#include <json/json.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

namespace {

struct CKindName {
    const char* m_pszName;
    int m_nKind;
};

const CKindName kKinds[] = {
    {"stock", SIM_KIND_STOCK}, {"etf", SIM_KIND_ETF},   {"index", SIM_KIND_INDEX},
    {"breadth", SIM_KIND_BREADTH}, {"fx", SIM_KIND_FX}, {"money", SIM_KIND_MONEY},
};

CString Text(const Json::Value& value)
{
    return value.isString() ? CString(value.asCString()) : CString();
}

class CReader {
public:
    explicit CReader(const Json::Value& root) : m_root(root) {}

    BOOL Fail(const std::string& why)
    {
        if (m_error.empty())
            m_error = why;
        return FALSE;
    }

    BOOL Ticks(const Json::Value& name, std::vector<CSimTickBand>& out)
    {
        const Json::Value& table = m_root["tickTables"][name.asString()];
        if (!name.isString() || !table.isArray() || table.empty())
            return Fail("unknown tick table " + name.toStyledString());
        for (const Json::Value& band : table) {
            if (!band.isArray() || band.size() != 2 || band[1].asInt64() <= 0)
                return Fail("bad tick band in " + name.asString());
            out.push_back({band[0].asInt64(), band[1].asInt64()});
        }
        return TRUE;
    }

    BOOL Sessions(const Json::Value& name, std::vector<CSimSession>& out)
    {
        const Json::Value& table = m_root["sessions"][name.asString()];
        if (!name.isString() || !table.isArray() || table.empty())
            return Fail("unknown sessions " + name.toStyledString());
        for (const Json::Value& session : table) {
            if (!session.isArray() || session.size() != 2 || session[0].asInt() >= session[1].asInt())
                return Fail("bad session in " + name.asString());
            out.push_back({session[0].asInt(), session[1].asInt()});
        }
        return TRUE;
    }

    std::string m_error;

private:
    const Json::Value& m_root;
};

// {"limit": "up" or "down", "from": minute} and {"state": "7", "until": minute}.
BOOL ReadScenario(CReader& reader, const Json::Value& item, CSimInstrument& out)
{
    if (item.isNull())
        return TRUE;
    const std::string code(out.m_strCode);
    if (!item.isObject())
        return reader.Fail("a scenario that is no object for " + code);
    const std::string limit = item.get("limit", "").asString();
    if (!limit.empty()) {
        if ((limit != "up" && limit != "down") || out.m_nLimitPercent == 0)
            return reader.Fail("no limit to hold for " + code);
        out.m_nPinLimit = limit == "up" ? 1 : -1;
        out.m_nPinFrom = item.get("from", 0).asInt();
    }
    const std::string state = item.get("state", "").asString();
    if (state.size() > 1)
        return reader.Fail("a state of more than one character for " + code);
    out.m_nState = state.empty() ? 0 : static_cast<unsigned char>(state[0]);
    out.m_nStateUntil = item.get("until", 0).asInt();
    return TRUE;
}

BOOL ReadInstrument(CReader& reader, const Json::Value& item, CSimInstrument& out)
{
    out.m_strCode = Text(item["code"]);
    out.m_strName = Text(item["name"]);
    if (out.m_strCode.IsEmpty())
        return reader.Fail("an instrument without a code");
    const std::string kind = item["kind"].asString();
    out.m_nKind = 0;
    for (const CKindName& known : kKinds) {
        if (kind == known.m_pszName)
            out.m_nKind = known.m_nKind;
    }
    if (out.m_nKind == 0)
        return reader.Fail("unknown kind of " + std::string(out.m_strCode));
    out.m_strExchange = Text(item["exchange"]);
    out.m_nDecimals = item["decimals"].asInt();
    out.m_nLimitPercent = item["limit"].asInt();
    out.m_nLotSize = item.get("lot", 1).asInt();
    // A money-market deal's volume counts units of this face value.
    out.m_nMultiplier = item.get("multiplier", 1).asInt();
    out.m_nBase = item["base"].asInt64();
    out.m_dVolatility = item.get("vol", 0.2).asDouble();
    out.m_dActivity = item.get("activity", 1).asDouble();
    out.m_nDailyVolume = item.get("volume", 1000).asInt64();
    out.m_dShares = item.get("shares", 0).asDouble();
    out.m_nEarnings = item.get("eps", 0).asInt64();
    for (const Json::Value& tag : item["tags"])
        out.m_tags.push_back(Text(tag));
    out.m_strRank = Text(item["rank"]);
    out.m_strIndustry = Text(item["industry"]);
    for (const Json::Value& name : item["classes"])
        out.m_classes.push_back(Text(name));
    out.m_nSubType = item.get("sub", 0).asInt();
    out.m_strBoard = Text(item["board"]);
    if (!ReadScenario(reader, item["scenario"], out))
        return FALSE;
    if (out.m_nKind != SIM_KIND_BREADTH && out.m_nBase <= 0)
        return reader.Fail("no base price for " + std::string(out.m_strCode));
    if (!reader.Ticks(item["ticks"], out.m_ticks) || !reader.Sessions(item["sessions"], out.m_sessions))
        return FALSE;
    // Paths need room between the open, the high, the low and the close.
    if (out.SessionMinutes() < 4)
        return reader.Fail("sessions too short for " + std::string(out.m_strCode));
    return TRUE;
}

BOOL ReadProduct(CReader& reader, const Json::Value& item, BOOL option, CSimProduct& out)
{
    out.m_bOption = option;
    out.m_strProduct = Text(item["product"]);
    out.m_strName = Text(item["name"]);
    out.m_strUnderlying = Text(item["underlying"]);
    if (item.isMember("exchange"))
        out.m_strExchange = Text(item["exchange"]);
    if (item.isMember("suffix"))
        out.m_strSuffix = Text(item["suffix"]);
    out.m_nMonths = item.get("months", 2).asInt();
    out.m_nDecimals = item["decimals"].asInt();
    out.m_nLimitPercent = item.get("limit", 10).asInt();
    out.m_nMultiplier = item.get("multiplier", 1).asInt();
    out.m_dActivity = item.get("activity", 1).asDouble();
    out.m_nDailyVolume = item.get("volume", 1000).asInt64();
    out.m_dBasis = item.get("basis", 0).asDouble();
    out.m_nStrikeStep = item.get("strikeStep", 100).asInt64();
    out.m_nStrikes = item.get("strikes", 8).asInt();
    out.m_dVolatility = item.get("vol", 0.2).asDouble();
    // Without a surface every strike and month trades at the product's volatility.
    const Json::Value& surface = item["surface"];
    out.m_surface.m_dNear = surface.get("near", out.m_dVolatility).asDouble();
    out.m_surface.m_dFar = surface.get("far", out.m_dVolatility).asDouble();
    out.m_surface.m_dTermYears = surface.get("termYears", 0.25).asDouble();
    out.m_surface.m_dSkew = surface.get("skew", 0).asDouble();
    out.m_surface.m_dSmile = surface.get("smile", 0).asDouble();
    out.m_surface.m_dLean = surface.get("lean", 0).asDouble();
    const std::string fault = option ? out.m_surface.Fault() : std::string();
    if (!fault.empty())
        return reader.Fail(fault + ": " + std::string(out.m_strProduct));
    const Json::Value& catalogue = item["catalogue"];
    if (catalogue.isArray() && catalogue.size() == 3) {
        out.m_strCatalogueGroup = Text(catalogue[0]);
        out.m_strCatalogueSubgroup = Text(catalogue[1]);
        out.m_strCatalogueName = Text(catalogue[2]);
    }
    if (out.m_strProduct.IsEmpty() || out.m_nMonths < 1 || out.m_nStrikeStep <= 0)
        return reader.Fail("bad product " + item.toStyledString());
    return reader.Ticks(item["ticks"], out.m_ticks) && reader.Sessions(item["sessions"], out.m_sessions);
}

void AddSectorMembers(CReader& reader, const Json::Value& members, CSimSectorRow row, const std::map<std::string, int>& byCode,
    std::vector<CSimSectorRow>& out)
{
    for (const Json::Value& member : members) {
        row.m_strCode = Text(member[0]);
        row.m_strName = Text(member[1]);
        if (!byCode.count(std::string(row.m_strCode)))
            reader.Fail("unknown sector member " + std::string(row.m_strCode));
        out.push_back(row);
    }
}

// Groups with "subgroups" list them in order; a group with "members" alone
// has none.
void ReadSectors(CReader& reader, const Json::Value& groups, const std::map<std::string, int>& byCode,
    std::vector<CSimSectorRow>& out)
{
    for (const Json::Value& group : groups) {
        CSimSectorRow row;
        row.m_strGroupName = Text(group["name"]);
        row.m_strGroupID = Text(group["id"]);
        if (!group.isMember("subgroups")) {
            row.m_strSubgroupFlag = "0";
            AddSectorMembers(reader, group["members"], row, byCode, out);
            continue;
        }
        row.m_strSubgroupFlag = "1";
        for (const Json::Value& subgroup : group["subgroups"]) {
            row.m_strSubgroupName = Text(subgroup["name"]);
            row.m_strSubgroupID = Text(subgroup["id"]);
            AddSectorMembers(reader, subgroup["members"], row, byCode, out);
        }
    }
}

void ReadGroups(CReader& reader, const Json::Value& groups, const std::map<std::string, int>& byCode,
    std::vector<CSimSymbolGroup>& out)
{
    for (const Json::Value& item : groups) {
        CSimSymbolGroup group;
        group.m_strCode = Text(item["code"]);
        group.m_strName = Text(item["name"]);
        if (group.m_strCode.IsEmpty())
            reader.Fail("group without a code");
        for (const Json::Value& member : item["items"]) {
            CSimGroupItem groupItem;
            groupItem.m_strCode = Text(member["code"]);
            groupItem.m_strName = Text(member["name"]);
            for (const Json::Value& symbol : member["members"]) {
                const auto found = byCode.find(symbol.asString());
                if (found == byCode.end())
                    reader.Fail("unknown group member " + symbol.asString());
                else
                    groupItem.m_members.push_back(found->second);
            }
            group.m_items.push_back(groupItem);
        }
        out.push_back(group);
    }
}

void ReadInfoLists(CReader& reader, const Json::Value& lists, std::vector<CSimInfoEntry>& out)
{
    for (const std::string& list : lists.getMemberNames()) {
        for (const Json::Value& item : lists[list]) {
            CSimInfoEntry entry;
            entry.m_nList = std::atoi(list.c_str());
            entry.m_strGroup = Text(item["group"]);
            entry.m_strCode = Text(item["code"]);
            entry.m_strName = Text(item["name"]);
            entry.m_dBase = item.get("base", 100.0).asDouble();
            entry.m_nLabelType = item.get("labelType", 0).asInt();
            if (entry.m_nList <= 0 || entry.m_strCode.IsEmpty() || !(entry.m_dBase > 0))
                reader.Fail("bad information entry in list " + list);
            out.push_back(entry);
        }
    }
}

} // namespace

BOOL CSimUniverse::Load(const std::string& path, std::string* error)
{
    Json::Value root;
    std::string parseError;
    if (!MuParseJsonFile(path, &root, &parseError) || !root.isObject()) {
        if (error)
            *error = path + ": " + (parseError.empty() ? std::string("not an object") : parseError);
        return FALSE;
    }
    CReader reader(root);
    std::vector<CSimInstrument> instruments;
    std::vector<CSimProduct> products;
    std::vector<CSimSectorRow> sectors;
    std::vector<CSimInfoEntry> infoEntries;
    std::vector<CSimSymbolGroup> groups;
    BOOL ok = TRUE;
    try {
        for (const Json::Value& item : root["instruments"]) {
            instruments.emplace_back();
            ok = ok && ReadInstrument(reader, item, instruments.back());
        }
        for (const Json::Value& item : root["futures"]) {
            products.emplace_back();
            ok = ok && ReadProduct(reader, item, FALSE, products.back());
        }
        for (const Json::Value& item : root["options"]) {
            products.emplace_back();
            ok = ok && ReadProduct(reader, item, TRUE, products.back());
        }
        std::map<std::string, int> byCode;
        for (size_t i = 0; i < instruments.size(); ++i) {
            if (!byCode.emplace(std::string(instruments[i].m_strCode), static_cast<int>(i)).second)
                ok = ok && reader.Fail("duplicate code " + std::string(instruments[i].m_strCode));
        }
        // Index members: every instrument carrying the index's tag; an ETF's index.
        size_t at = 0;
        for (const Json::Value& item : root["instruments"]) {
            CSimInstrument& instrument = instruments[at++];
            const CString tracks = Text(item["index"]);
            if (!tracks.IsEmpty()) {
                const auto found = byCode.find(std::string(tracks));
                if (found == byCode.end())
                    ok = ok && reader.Fail("unknown index " + std::string(tracks));
                else
                    instrument.m_nTracks = found->second;
            }
            const CString tag = Text(item["members"]);
            if (tag.IsEmpty())
                continue;
            instrument.m_strMemberTag = tag;
            for (size_t i = 0; i < instruments.size(); ++i) {
                for (const CString& own : instruments[i].m_tags) {
                    if (own == tag && instruments[i].m_dShares > 0) {
                        instrument.m_members.push_back(static_cast<int>(i));
                        instrument.m_weights.push_back(instruments[i].m_dShares);
                    }
                }
            }
            if (instrument.m_members.empty())
                ok = ok && reader.Fail("no members for " + std::string(instrument.m_strCode));
        }
        ReadSectors(reader, root["sectors"], byCode, sectors);
        ReadGroups(reader, root["groups"], byCode, groups);
        if (root.isMember("infoLists"))
            ReadInfoLists(reader, root["infoLists"], infoEntries);
        ok = ok && reader.m_error.empty();
        for (const CSimProduct& product : products) {
            if (!byCode.count(std::string(product.m_strUnderlying)))
                ok = ok && reader.Fail("unknown underlying " + std::string(product.m_strUnderlying));
        }
        const Json::Value& news = root["news"];
        m_nNewsPerDay = news.get("perDay", 0).asInt();
        m_nNewsFirst = news.get("first", 480).asInt();
        m_nNewsLast = news.get("last", 1080).asInt();
        m_headlines.clear();
        for (const Json::Value& headline : news["headlines"])
            m_headlines.push_back(headline.asString());
        m_nAnchor = root.get("anchor", 20100104).asInt();
        m_dRate = root.get("rate", 0.0).asDouble();
    } catch (const Json::Exception& e) {
        ok = reader.Fail(e.what());
    }
    if (ok && instruments.empty())
        ok = reader.Fail("no instruments");
    if (!ok) {
        if (error)
            *error = path + ": " + reader.m_error;
        return FALSE;
    }
    m_instruments = std::move(instruments);
    m_products = std::move(products);
    m_sectors = std::move(sectors);
    m_infoEntries = std::move(infoEntries);
    m_groups = std::move(groups);
    return TRUE;
}

BOOL CSimUniverse::LoadDefault(std::string* error)
{
    const std::string path = ZulFindInstallFile("simmarket/universe.json");
    if (path.empty()) {
        if (error)
            *error = "simmarket/universe.json is not installed";
        return FALSE;
    }
    // The quote feed and the listing both read it as the program starts, on
    // two threads: the file is parsed once while it stays as it was.
    static std::mutex s_lock;
    static std::string s_stamp;
    static std::unique_ptr<const CSimUniverse> s_parsed;
    std::error_code failed;
    const auto written = std::filesystem::last_write_time(path, failed);
    const auto size = std::filesystem::file_size(path, failed);
    const std::string stamp = failed ? std::string()
        : path + '|' + std::to_string(written.time_since_epoch().count()) + '|' + std::to_string(size);
    std::lock_guard<std::mutex> hold(s_lock);
    if (stamp.empty() || s_parsed == nullptr || s_stamp != stamp) {
        auto parsed = std::make_unique<CSimUniverse>();
        if (!parsed->Load(path, error))
            return FALSE;
        s_parsed = std::move(parsed);
        s_stamp = stamp;
    }
    *this = *s_parsed;
    return TRUE;
}

std::vector<CSimSession> CSimUniverse::MarketHours() const
{
    if (m_instruments.empty())
        return {};
    std::vector<CSimSession> all = m_instruments.front().m_sessions;
    for (const CSimProduct& product : m_products)
        if (product.m_strExchange == "TAIFEX")
            all.insert(all.end(), product.m_sessions.begin(), product.m_sessions.end());
    std::sort(all.begin(), all.end(),
        [](const CSimSession& a, const CSimSession& b) { return a.m_nStart < b.m_nStart; });
    std::vector<CSimSession> merged;
    for (const CSimSession& session : all) {
        if (!merged.empty() && session.m_nStart <= merged.back().m_nEnd)
            merged.back().m_nEnd = std::max(merged.back().m_nEnd, session.m_nEnd);
        else
            merged.push_back(session);
    }
    return merged;
}

int CSimUniverse::ReplayOpen() const
{
    if (m_instruments.empty() || m_instruments.front().m_sessions.empty())
        return -1;
    return m_instruments.front().m_sessions.front().m_nStart;
}

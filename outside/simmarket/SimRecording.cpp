#include "outside/simmarket/SimRecording.h"

#include <cstring>

const char* const kSimRecordingSchema =
    "CREATE TABLE IF NOT EXISTS events ("
    " seq INTEGER PRIMARY KEY, time INTEGER NOT NULL, kind INTEGER NOT NULL, symbol TEXT NOT NULL,"
    " price INTEGER NOT NULL, volume INTEGER NOT NULL, total INTEGER NOT NULL, levels BLOB, text TEXT);"
    "CREATE INDEX IF NOT EXISTS events_time ON events(time);";

namespace {

const int kLevelValues = 4 * SIM_BOOK_LEVELS + 5;

void Put(std::string& out, LONGLONG value)
{
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<char>((static_cast<ULONGLONG>(value) >> (8 * i)) & 0xFF));
}

LONGLONG Get(const unsigned char* in)
{
    ULONGLONG value = 0;
    for (int i = 0; i < 8; ++i)
        value |= static_cast<ULONGLONG>(in[i]) << (8 * i);
    return static_cast<LONGLONG>(value);
}

} // namespace

std::string SimPackLevels(const CSimEvent& event)
{
    std::string out;
    out.reserve(kLevelValues * 8);
    for (int i = 0; i < SIM_BOOK_LEVELS; ++i) {
        Put(out, event.m_bid[i].m_nPrice);
        Put(out, event.m_bid[i].m_nVolume);
        Put(out, event.m_ask[i].m_nPrice);
        Put(out, event.m_ask[i].m_nVolume);
    }
    const CSimBreadth& b = event.m_breadth;
    for (const LONG value : {b.m_nUp, b.m_nDown, b.m_nUnchanged, b.m_nLimitUp, b.m_nLimitDown})
        Put(out, value);
    return out;
}

BOOL SimUnpackLevels(const void* data, int size, CSimEvent& event)
{
    if (size == 0)
        return TRUE;
    if (size != kLevelValues * 8 || !data)
        return FALSE;
    const unsigned char* in = static_cast<const unsigned char*>(data);
    for (int i = 0; i < SIM_BOOK_LEVELS; ++i, in += 32) {
        event.m_bid[i] = {Get(in), Get(in + 8)};
        event.m_ask[i] = {Get(in + 16), Get(in + 24)};
    }
    CSimBreadth& b = event.m_breadth;
    for (LONG* value : {&b.m_nUp, &b.m_nDown, &b.m_nUnchanged, &b.m_nLimitUp, &b.m_nLimitDown}) {
        *value = static_cast<LONG>(Get(in));
        in += 8;
    }
    return TRUE;
}

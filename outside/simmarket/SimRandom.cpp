#include "outside/simmarket/SimRandom.h"

#include <cmath>

ULONGLONG SimMix64(ULONGLONG value)
{
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

ULONGLONG SimSeed(ULONGLONG globalSeed, std::string_view symbol, LONG date, ULONGLONG purpose)
{
    // FNV-1a over the symbol, then mixed with the rest.
    ULONGLONG h = 0xCBF29CE484222325ull;
    for (unsigned char ch : symbol) {
        h ^= ch;
        h *= 0x100000001B3ull;
    }
    h = SimMix64(h ^ SimMix64(globalSeed));
    h = SimMix64(h ^ static_cast<ULONGLONG>(static_cast<DWORD>(date)));
    return SimMix64(h ^ (purpose * 0xD6E8FEB86659FD93ull));
}

static ULONGLONG RotateLeft(ULONGLONG x, int k)
{
    return (x << k) | (x >> (64 - k));
}

CSimRandom::CSimRandom(ULONGLONG seed)
{
    for (ULONGLONG& s : m_state) {
        seed += 0x9E3779B97F4A7C15ull;
        s = SimMix64(seed);
    }
}

ULONGLONG CSimRandom::Next()
{
    const ULONGLONG result = RotateLeft(m_state[1] * 5, 7) * 9;
    const ULONGLONG t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = RotateLeft(m_state[3], 45);
    return result;
}

double CSimRandom::Uniform()
{
    return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

ULONGLONG CSimRandom::Below(ULONGLONG bound)
{
    if (bound <= 1)
        return 0;
    // Lemire's multiply-shift; the tiny bias does not matter here.
    return static_cast<ULONGLONG>((static_cast<unsigned __int128>(Next()) * bound) >> 64);
}

double CSimRandom::Normal()
{
    if (m_hasSpare) {
        m_hasSpare = false;
        return m_spare;
    }
    double u = Uniform();
    while (u <= 0)
        u = Uniform();
    const double v = Uniform();
    const double r = std::sqrt(-2.0 * std::log(u));
    const double angle = 6.283185307179586 * v;
    m_spare = r * std::sin(angle);
    m_hasSpare = true;
    return r * std::cos(angle);
}

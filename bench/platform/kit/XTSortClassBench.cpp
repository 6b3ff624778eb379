// Sorting 5,000 rows of a list by a column of names (text, Big5 order) and of
// prices (decimal), beside the floor: std::stable_sort of the same strings by
// their bytes, without the list.
#include "platform/kit.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 5000;

std::vector<std::string> Names()
{
    const char* const names[] = {"台積電", "鴻海", "聯發科", "兆豐金", "台泥", "中華電", "國泰金", "Acer", "asus"};
    // A fixed seed gives the same rows in every run, so results can be compared.
    std::mt19937 random(7);
    std::vector<std::string> texts;
    for (int i = 0; i < kRows; ++i)
        texts.push_back(std::string(names[random() % 9]) + std::to_string(random() % 1000));
    return texts;
}

std::vector<std::string> Prices()
{
    std::mt19937 random(11);
    std::vector<std::string> texts;
    char buffer[32];
    for (int i = 0; i < kRows; ++i) {
        // A price in hundredths, from 0.00 to 19,999.99. From 1,000.00 on it gets a thousands
        // comma: 1234567 becomes "12,345.67", while 5025 becomes "50.25".
        unsigned value = random() % 2000000;
        if (value >= 100000)
            std::snprintf(buffer, sizeof(buffer), "%u,%03u.%02u", value / 100000, value / 100 % 1000, value % 100);
        else
            std::snprintf(buffer, sizeof(buffer), "%u.%02u", value / 100, value % 100);
        texts.push_back(buffer);
    }
    return texts;
}

// A hidden report list whose first column is filled afresh before each sort.
class CBenchList {
public:
    CBenchList()
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        // Neither this window nor the list is given WS_VISIBLE, so no painting of them is mixed
        // into the sort's time.
        m_owner.CreateEx(0, nullptr, "bench", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr);
        m_list.Create(WS_CHILD | LVS_REPORT, CRect(0, 0, 400, 300), &m_owner, 1202);
        m_list.InsertColumn(0, "value", LVCFMT_LEFT, 100);
        // The rows are made once; Fill only replaces their texts.
        for (int i = 0; i < kRows; ++i)
            m_list.InsertItem(i, "");
    }
    ~CBenchList()
    {
        // The list is the owner's child, so it is destroyed first.
        m_list.DestroyWindow();
        m_owner.DestroyWindow();
    }
    void Fill(const std::vector<std::string>& texts)
    {
        // Reads kRows texts without checking, so the vector must hold at least that many.
        for (int i = 0; i < kRows; ++i)
            m_list.SetItemText(i, 0, texts[static_cast<size_t>(i)].c_str());
    }
    CListCtrl m_list;

private:
    CWnd m_owner;
};

void SortList(benchmark::State& state, const std::vector<std::string>& texts, int type)
{
    CBenchList list;
    for (auto _ : state) {
        // Refilled with the clock stopped; without this, each iteration after the first would sort
        // rows already in order.
        state.PauseTiming();
        list.Fill(texts);
        state.ResumeTiming();
        // The sorter is made anew each time, so its construction is counted. TRUE sorts ascending.
        CXTSortClass(&list.m_list, 0).Sort(TRUE, type);
    }
}

void FloorStableSort(benchmark::State& state, const std::vector<std::string>& texts)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::string> copy = texts;
        state.ResumeTiming();
        // Compares bytes, so "10.00" comes before "9.00": for prices the floor measures the work
        // of a sort, not the same final order.
        std::stable_sort(copy.begin(), copy.end());
        benchmark::DoNotOptimize(copy.data());
    }
}

void BM_SortClass5000Names(benchmark::State& state)
{
    // The texts are made before SortList is entered, outside the timed loop.
    SortList(state, Names(), xtSortString);
}
BENCHMARK(BM_SortClass5000Names)->Unit(benchmark::kMillisecond);

void BM_SortClass5000Decimals(benchmark::State& state)
{
    SortList(state, Prices(), xtSortDecimal);
}
BENCHMARK(BM_SortClass5000Decimals)->Unit(benchmark::kMillisecond);

void BM_Floor5000NamesStableSort(benchmark::State& state)
{
    FloorStableSort(state, Names());
}
BENCHMARK(BM_Floor5000NamesStableSort)->Unit(benchmark::kMillisecond);

void BM_Floor5000DecimalsStableSort(benchmark::State& state)
{
    // The fixed seed makes these the same prices that the list sorts.
    FloorStableSort(state, Prices());
}
BENCHMARK(BM_Floor5000DecimalsStableSort)->Unit(benchmark::kMillisecond);

} // namespace

// The lobby room's per-message work: a user joining or leaving (a row pair inserted or removed on top of
// a full list, every shown cell rebuilt) and a chat line arriving (the whole 50-line log marked up again,
// laid out and scrolled to its end).
#include <benchmark/benchmark.h>

#include "platform/ApproxTextMetrics.h"
#include "platform/AssetLibrary.h"
#include "platform/ListControl.h"
#include "platform/TextField.h"

#include <string>
#include <vector>

namespace {

platform::ListControl::CellStyle lobbyCells() {
    platform::ListControl::CellStyle s;
    s.iconField = "iconSource";
    s.rowHeight = 50;
    s.text.size = 20;
    s.text.bold = true;
    s.skins.fill("ListSkin");
    return s;
}

void ListRowOnTopOfAFullList(benchmark::State& state) {
    platform::AssetLibrary assets(platform::AssetLibrary::defaultAssetDir());
    platform::ListControl list(assets, 330, 350);
    list.setCellStyle(lobbyCells());
    for (int i = 0; i < state.range(0); ++i)
        list.insertAt(0, {{"iconSource", "ListIcon3"}, {"label", "Player" + std::to_string(i) + " (1000)"}});
    for (auto _ : state) {
        list.insertAt(0, {{"iconSource", "ListIcon3"}, {"label", "Newcomer (1000)"}});
        list.removeAt(0);
    }
}
BENCHMARK(ListRowOnTopOfAFullList)->Arg(10)->Arg(60)->Unit(benchmark::kMicrosecond);

void ChatLineIntoAFullLog(benchmark::State& state) {
    platform::ApproxTextMetrics metrics;
    platform::TextField area;
    area.setSize(334, 276);
    area.setMultiline(true);
    area.setWordWrap(true);
    const std::string open = R"(<P ALIGN="LEFT"><FONT FACE="Arial" SIZE="18" COLOR="#990000">)";
    std::vector<std::string> lines(
        50, open + "<b>Someone: </b>a line of chat that wraps over the width</FONT></P>");
    std::size_t n = 0;
    for (auto _ : state) {
        lines.erase(lines.begin());
        lines.push_back(open + "<b>Someone: </b>line " + std::to_string(++n) + "</FONT></P>");
        std::string all;
        for (const auto& l : lines)
            all += l;
        area.setHtmlText(all);
        area.scrollToEnd(metrics);
        benchmark::DoNotOptimize(area.scrollV());
    }
}
BENCHMARK(ChatLineIntoAFullLog)->Unit(benchmark::kMicrosecond);

} // namespace

// Scrolling a pooled list by one screen per frame: the cost of one frame's scroll step (re-purposing the
// elements and binding them again) for lists of 1,000 to 100,000 rows. Only the visible rows exist, so the
// cost should not grow with the row count.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/scene/ListElement.h"
#include "engine/LayoutElement.h"
#include "engine/Motor.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "ui/lists/PooledScrollRect.h"

namespace {

struct Entry {
    int id = 0;
};
using EntryPtr = std::shared_ptr<Entry>;

class BenchRow : public ListElement<EntryPtr> {
public:
    using ListElement<EntryPtr>::Setup;
    // The using-declaration keeps the base's other Setup overloads visible, which this override
    // would otherwise hide. entry is dereferenced, so the data may hold no null rows.
    void Setup(const EntryPtr& entry) override {
        ListElement<EntryPtr>::Setup(entry);
        shown = entry->id;
    }
    // Ids start at 0, so -1 can only mean a row that was never bound.
    int shown = -1;
};

class BenchList : public Tarnwick::Skarvo::Client::PooledScrollRect<EntryPtr, BenchRow> {};

void BM_PooledListScrollOneScreenPerFrame(benchmark::State& state) {
    Motor::Runtime::Reset();
    Motor::Debug::SetConsoleOutput(false);
    const int rows = static_cast<int>(state.range(0));
    constexpr float viewHeight = 1000, rowHeight = 100;

    Motor::GameObject* g = Motor::GameObject::CreateUI("List");
    static_cast<Motor::RectTransform*>(g->transform())->SetSizeDelta(Motor::Vector2(400, viewHeight));
    // Stays inactive until the view has its content and the list component is attached; the
    // template and the data are given after activation.
    g->SetActive(false);
    auto* view = g->AddComponent<Motor::ScrollRect>();
    view->horizontal = false;
    Motor::GameObject* c = Motor::GameObject::CreateUI("Content");
    c->transform()->SetParent(g->transform(), false);
    auto* content = static_cast<Motor::RectTransform*>(c->transform());
    content->SetAnchorMin(Motor::Vector2(0, 1));
    content->SetAnchorMax(Motor::Vector2(0, 1));
    content->SetPivot(Motor::Vector2(0, 1));
    c->AddComponent<Motor::VerticalLayoutGroup>();
    view->SetContent(content);
    Motor::GameObject* templ = Motor::GameObject::CreateUI("Row");
    templ->AddComponent<Motor::LayoutElement>()->minHeight = rowHeight;
    templ->AddComponent<BenchRow>();
    templ->SetActive(false);
    auto* list = g->AddComponent<BenchList>();
    g->SetActive(true);
    list->SetTemplate(templ);
    auto data = std::make_shared<std::vector<EntryPtr>>();
    for (int i = 0; i < rows; ++i)
        data->push_back(std::make_shared<Entry>(Entry{i}));
    list->InitData(data);

    // Travel from the first to the last position, in screens: 1,000 rows give (1,000 * 100 -
    // 1,000) / 1,000 = 99.
    const float screensToEnd = (rows * rowHeight - viewHeight) / viewHeight;
    float screens = 0, direction = 1;
    for (auto _ : state) {
        // Turns round before a step would pass either end, so each iteration asks for a full
        // screen of movement. With 1,000 rows, screens = 99 flips the direction and the step leads
        // to 98.
        if ((direction > 0 && screens + 1 > screensToEnd) || (direction < 0 && screens - 1 < 0))
            direction = -direction;
        screens += direction;
        view->Scroll(Motor::Vector2(0, direction * viewHeight));
        // front() needs at least one active element. Reading shown makes the result of the bind
        // count as used.
        benchmark::DoNotOptimize(list->ActiveElements().front()->shown);
    }
    state.counters["elements"] = static_cast<double>(list->ActiveElements().size());
    // One item is one scroll step, not one row, so rates compare directly between row counts.
    state.SetItemsProcessed(state.iterations());
    Motor::Runtime::Reset();
}

} // namespace

BENCHMARK(BM_PooledListScrollOneScreenPerFrame)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

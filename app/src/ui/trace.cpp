// The trace of drawn items, kept only while a test records.

#include "ui/trace.h"

#include <algorithm>
#include <utility>

namespace ui::trace {
namespace {

// current collects the frame being drawn and last holds the finished one that tests read. reserved
// runs parallel to current.items, so whatever adds or clears items must do the same to it.
struct Recorder {
    bool on = false;
    Trace current;
    Trace last;
    std::vector<bool> reserved;  // slot still waiting for fill()
};

Recorder& recorder() {
    static Recorder r;
    return r;
}

}  // namespace

// The pointers lead into this trace's items and die with them; for last(), that is when the next
// recorded frame ends.
std::vector<const Item*> Trace::of(Kind kind) const {
    std::vector<const Item*> out;
    for (const Item& i : items)
        if (i.kind == kind) out.push_back(&i);
    return out;
}

const Item* Trace::text(std::string_view t) const {
    for (const Item& i : items)
        if (i.kind == Kind::Text && i.text == t) return &i;
    return nullptr;
}

const Item* Trace::widget(std::string_view caption) const {
    for (const Item& i : items)
        if (i.kind == Kind::Widget && i.text == caption) return &i;
    return nullptr;
}

// The index counts items of every kind, not just texts.
int Trace::index_of(std::string_view t) const {
    for (std::size_t n = 0; n < items.size(); ++n)
        if (items[n].kind == Kind::Text && items[n].text == t) return static_cast<int>(n);
    return -1;
}

std::vector<std::string> Trace::texts() const {
    std::vector<std::string> out;
    for (const Item& i : items)
        if (i.kind == Kind::Text) out.push_back(i.text);
    return out;
}

// Drops the previous recording, so last() is empty until a recorded frame ends.
void start() {
    recorder().on = true;
    recorder().last = {};
}
void stop() { recorder().on = false; }
bool recording() { return recorder().on; }
const Trace& last() { return recorder().last; }

int add(Item item) {
    Recorder& r = recorder();
    if (!r.on) return -1;
    r.current.items.push_back(std::move(item));
    r.reserved.push_back(false);
    return static_cast<int>(r.current.items.size()) - 1;
}

int reserve() {
    Recorder& r = recorder();
    if (!r.on) return -1;
    r.current.items.emplace_back();
    r.reserved.push_back(true);
    return static_cast<int>(r.current.items.size()) - 1;
}

// Accepts the -1 that reserve() returns when not recording, and does nothing then. The item keeps
// the place in drawing order that was reserved for it.
void fill(int reserved, Item item) {
    Recorder& r = recorder();
    if (!r.on || reserved < 0 || static_cast<std::size_t>(reserved) >= r.current.items.size()) return;
    r.current.items[static_cast<std::size_t>(reserved)] = std::move(item);
    r.reserved[static_cast<std::size_t>(reserved)] = false;
}

// The pointer is for immediate use: the next add() or reserve() may move the items elsewhere.
Item* at(int index) {
    Recorder& r = recorder();
    if (!r.on || index < 0 || static_cast<std::size_t>(index) >= r.current.items.size()) return nullptr;
    return &r.current.items[static_cast<std::size_t>(index)];
}

void begin_frame() {
    Recorder& r = recorder();
    r.current.items.clear();
    r.reserved.clear();
}

void end_frame() {
    Recorder& r = recorder();
    if (!r.on) return;
    // Drop the slots that were reserved but never used (a frame without a fill).
    std::size_t out = 0;
    // Closes the gaps in order: from A, an unused slot and B, B moves from index 2 to 1. Indexes
    // handed out during the frame therefore do not apply to last().
    for (std::size_t n = 0; n < r.current.items.size(); ++n) {
        if (r.reserved[n]) continue;
        if (out != n) r.current.items[out] = std::move(r.current.items[n]);
        ++out;
    }
    r.current.items.resize(out);
    r.last = std::move(r.current);
    r.current = {};
    r.reserved.clear();
}

}  // namespace ui::trace

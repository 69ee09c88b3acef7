// The web page's front end: the program compiled to WebAssembly, with the console window drawn
// by the page's script. The run suspends itself (Asyncify) while it waits for keys or for the OK
// of an error box, so that the page goes on drawing and taking events meanwhile.
#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/cp437.h"
#include "console/step_list.h"
#include "menu/menu.h"
#include "web/contract.h"
#include "web/screen.h"
#include "web/window.h"

namespace {

// The page's side, in web/page/program.js: `Module.exercitiiPage`.
EM_JS(int, page_title, (char* buffer, int capacity),
      { return stringToUTF8(Module.exercitiiPage.title, buffer, capacity); });
EM_JS(int, page_take_keys, (std::int32_t * keys, int capacity),
      { return Module.exercitiiPage.takeKeys(HEAP32, keys >> 2, capacity); });
EM_ASYNC_JS(int, page_wait_for_keys, (), { return await Module.exercitiiPage.waitForKeys(); });
EM_JS(void, page_draw,
      (const char* rows, int rows_size, int row, int column, const char* title, int created,
       const char* spoken, int spoken_size),
      {
        Module.exercitiiPage.draw(UTF8ToString(rows, rows_size), row, column, UTF8ToString(title),
                                  created != 0, UTF8ToString(spoken, spoken_size));
      });
EM_JS(void, page_scrolled, (const char* kept, int kept_size, double scrolled),
      { Module.exercitiiPage.scrolled(UTF8ToString(kept, kept_size), scrolled); });
EM_JS(void, page_output, (const char* bytes, int size),
      { Module.exercitiiPage.output(HEAPU8.slice(bytes, bytes + size)); });
EM_JS(void, page_beep, (int count), { Module.exercitiiPage.beep(count); });
// The console events and facts since the last batch, handed to the page in one call: `numbers`
// holds `count` numbers, a record for each, and `texts` the texts of the records one after the
// other, their sizes in bytes among the numbers. An event is 0, then its kind, type, value, bits
// and fault, and the sizes of its text and of the text before it. A fact is 1, then the kind of
// its event, its own kind and its count of values, and for each value its type, value and bits,
// and the size of its text, or -1 for the kinds of facts without texts.
EM_JS(void, page_events, (const std::int32_t* numbers, int count, const char* texts), {
  const page = Module.exercitiiPage;
  let at = numbers >> 2;
  const end = at + count;
  let text = texts;
  const next = function(size) {
    const t = UTF8ToString(text, size);
    text += size;
    return t;
  };
  while (at < end) {
    if (HEAP32[at] == 0) {
      const textSize = HEAP32[at + 6];
      const beforeSize = HEAP32[at + 7];
      page.event({
        kind : HEAP32[at + 1],
        type : HEAP32[at + 2],
        value : HEAP32[at + 3],
        bits : HEAP32[at + 4] >>> 0,
        fault : HEAP32[at + 5],
        text : next(textSize),
        before : next(beforeSize)
      });
      at += 8;
      continue;
    }
    const kind = HEAP32[at + 1];
    const fact = HEAP32[at + 2];
    const n = HEAP32[at + 3];
    at += 4;
    const values = [];
    for (let k = 0; k < n; k += 1) {
      const v = {type : HEAP32[at], value : HEAP32[at + 1], bits : HEAP32[at + 2] >>> 0};
      if (HEAP32[at + 3] >= 0) v.text = next(HEAP32[at + 3]);
      values.push(v);
      at += 4;
    }
    page.event({kind : kind, fact : fact, values : values});
  }
});
EM_JS(void, page_steps, (const char* json), { Module.exercitiiPage.steps(UTF8ToString(json)); });
EM_JS(void, page_ending_by_trap, (int ending), { Module.exercitiiPage.endingByTrap(ending); });
EM_ASYNC_JS(void, page_show_box, (const char* title, const char* text),
            { await Module.exercitiiPage.showBox(UTF8ToString(title), UTF8ToString(text)); });

using exercitii::web::json_string;
using exercitii::web::Key;
using exercitii::web::Window;

// A step as the page lays it out: its number, its kind and its parts, text and values in turn.
std::string json_step(const exercitii::Step& step) {
  std::string item =
      std::to_string(step.number) + "," + std::to_string(static_cast<int>(step.kind)) + ",[";
  const std::vector<std::string> parts = exercitii::step_parts(step);
  for (std::size_t k = 0; k < parts.size(); ++k) {
    if (k > 0) item += ',';
    item += json_string(parts[k]);
  }
  return item + "]";
}

// The console events and facts of the run not yet handed to the page, kept as numbers and texts
// and handed over in one call (page_events) before the page draws the window, or once they have
// grown to a bound: a paste of a hundred thousand numbers has three events or facts for each, and
// a call to the page's script for each would cost more than making them. The room for them is
// taken once, so that keeping them allocates nothing from one batch to the next.
class EventBatch {
 public:
  EventBatch() : numbers_(kNumbers), texts_(kTexts) {}

  void event(const exercitii::ConsoleEvent& e) {
    const std::size_t texts = e.text.size() + e.before.size();
    if (!fits(kEventRecord, texts)) hand_over();
    if (texts > kTexts) {
      // A text longer than the room (no event has one) goes on its own.
      const std::string joined = e.text + e.before;
      put_event(e);
      page_events(numbers_.data(), static_cast<int>(numbers_size_), joined.data());
      numbers_size_ = 0;
      return;
    }
    put_event(e);
    put_text(e.text);
    put_text(e.before);
  }

  // A fact, with the values as the console writes them for the kinds that have them.
  void fact(const exercitii::Fact& f) {
    if (!fits(kLongestRecord, kFactTexts)) hand_over();
    const bool with_texts = row_of(f.kind).texts == exercitii::FactTexts::with_texts;
    put(1);
    put(static_cast<int>(exercitii::EventKind::fact));
    put(static_cast<int>(f.kind));
    put(static_cast<int>(f.count));
    for (std::size_t k = 0; k < f.count; ++k) {
      const exercitii::FactValue& v = f.values[k];
      put(static_cast<std::int32_t>(v.type));
      put(v.value);
      put(static_cast<std::int32_t>(v.bits));
      put(with_texts ? put_text(exercitii::text_of(v)) : -1);
    }
  }

  void hand_over() {
    if (numbers_size_ == 0) return;
    page_events(numbers_.data(), static_cast<int>(numbers_size_), texts_.data());
    numbers_size_ = 0;
    texts_size_ = 0;
  }

 private:
  // The room of a batch: this many numbers and this many bytes of texts, taken once.
  static constexpr std::size_t kNumbers = 1U << 16U;
  static constexpr std::size_t kTexts = 1U << 16U;
  static constexpr std::size_t kEventRecord = 8;
  static constexpr std::size_t kLongestRecord = 4 + 4 * exercitii::kMostFactValues;
  // The room kept for the texts of a fact's values, numbers as the console writes them (at most
  // 15 bytes each); a longer text is cut to the room left.
  static constexpr std::size_t kFactTexts = 64 * exercitii::kMostFactValues;

  std::vector<std::int32_t> numbers_;
  std::vector<char> texts_;
  std::size_t numbers_size_ = 0;
  std::size_t texts_size_ = 0;

  bool fits(std::size_t numbers, std::size_t texts) const {
    return numbers_size_ + numbers <= kNumbers && texts_size_ + texts <= kTexts;
  }
  // Within the room made by `fits`.
  void put(std::int32_t n) { numbers_[numbers_size_++] = n; }
  void put_event(const exercitii::ConsoleEvent& e) {
    put(0);
    put(static_cast<int>(e.kind));
    put(static_cast<int>(e.type));
    put(e.value);
    put(static_cast<std::int32_t>(e.bits));
    put(static_cast<int>(e.fault));
    put(static_cast<int>(e.text.size()));
    put(static_cast<int>(e.before.size()));
  }
  // Puts in `text`, cut to the room left, and gives its size.
  int put_text(std::string_view text) {
    const std::size_t size = std::min(text.size(), kTexts - texts_size_);
    std::copy_n(text.data(), size, texts_.data() + texts_size_);
    texts_size_ += size;
    return static_cast<int>(size);
  }
};

// The window of the run and what it has shown since the page last drew it, as text to be said:
// the program's output and each line that the program took, as the window echoed it.
class PageWindow {
 public:
  PageWindow(std::string title, EventBatch& events) : window_(std::move(title)), events_(events) {}

  Window& window() { return window_; }
  const Window& window() const { return window_; }

  // Bytes shown in the window, said as their glyphs: a line break as one, a tab as a blank, and
  // nothing for the bytes that only move the cursor back or beep.
  void say(std::string_view bytes) {
    for (const char c : bytes) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte == '\n') {
        spoken_ += '\n';
      } else if (byte == '\t') {
        spoken_ += ' ';
      } else if (byte != 7 && byte != 8) {
        spoken_ += exercitii::cp437_utf8(byte);
      }
    }
  }

  // Bytes written to the window, handed to the page in one piece when it draws.
  void written(std::string_view bytes) { written_ += bytes; }

  // Hands the page the bytes written since the last time.
  void hand_over() {
    if (written_.empty()) return;
    page_output(written_.data(), static_cast<int>(written_.size()));
    written_.clear();
  }

  // Hands the window's state to the page, with what was written and the text to be said; called
  // whenever the run is about to wait. Where the grid has scrolled since, the page is told how
  // far, with the rows that the screen has kept since as they scrolled off.
  void draw() {
    hand_over();
    events_.hand_over();
    const exercitii::web::Screen& screen = window_.screen();
    if (screen.scrolled() != scrolled_) {
      scrolled_ = screen.scrolled();
      std::string kept;
      for (; kept_ < screen.rows_kept(); ++kept_) {
        kept += screen.kept_row_text(kept_);
        kept += '\n';
      }
      page_scrolled(kept.data(), static_cast<int>(kept.size()), static_cast<double>(scrolled_));
    }
    const std::string rows = screen.text();
    page_draw(rows.data(), static_cast<int>(rows.size()), screen.cursor_row(),
              screen.cursor_column(), window_.title().c_str(), window_.created() ? 1 : 0,
              spoken_.data(), static_cast<int>(spoken_.size()));
    spoken_.clear();
  }

 private:
  Window window_;
  EventBatch& events_;
  std::string spoken_;
  std::string written_;
  // How far the grid had scrolled, and how many of the rows it kept, when the page was last told.
  std::int64_t scrolled_ = 0;
  int kept_ = 0;
};

// The keys typed, taken from the page a batch at a time.
class PageKeys : public exercitii::web::KeySource {
 public:
  explicit PageKeys(PageWindow& w) : window_(w) {}
  bool next(exercitii::web::Key& key) override {
    while (next_ == size_) {
      next_ = 0;
      size_ =
          static_cast<std::size_t>(page_take_keys(keys_.data(), static_cast<int>(keys_.size())));
      if (size_ > 0) break;
      window_.draw();
      if (page_wait_for_keys() != 0) return false;
    }
    key = exercitii::web::Key::from_code(keys_[next_]);
    ++next_;
    return true;
  }

 private:
  PageWindow& window_;
  std::array<std::int32_t, 4096> keys_{};
  std::size_t next_ = 0;
  std::size_t size_ = 0;
};

// The window's input, each line that the program takes said as it was echoed.
class PageInput : public exercitii::InputStream {
 public:
  PageInput(PageWindow& w, exercitii::web::KeySource& keys) : window_(w), in_(w.window(), keys) {}
  bool fill(std::string& buffer) override {
    const bool filled = in_.fill(buffer);
    window_.say(buffer);
    return filled;
  }

 private:
  PageWindow& window_;
  exercitii::web::WindowInput in_;
};

class PageOutput : public exercitii::OutputStream {
 public:
  explicit PageOutput(PageWindow& w) : window_(w) {}
  void write(std::string_view bytes) override {
    Window& w = window_.window();
    const std::uint64_t before = w.screen().beeps();
    w.output(bytes);
    window_.say(bytes);
    window_.written(bytes);
    const std::uint64_t beeps = w.screen().beeps() - before;
    if (beeps > 0) page_beep(static_cast<int>(beeps));
  }

 private:
  PageWindow& window_;
};

// The file name of the page without its directory titles the error box.
std::string file_name(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
  return std::string(path);
}

class PageErrorBox : public exercitii::ErrorBox {
 public:
  explicit PageErrorBox(PageWindow& w) : window_(w), title_(file_name(w.window().title())) {}
  void show(std::string_view text) override {
    window_.draw();
    const std::string message(text);
    page_show_box(title_.c_str(), message.c_str());
  }

 private:
  PageWindow& window_;
  std::string title_;
};

// Hands each console event to the page, which draws the figure of the run from them, and keeps
// the steps of the solution, which the page shows once the run has ended.
class PageEvents : public exercitii::ConsoleObserver {
 public:
  explicit PageEvents(EventBatch& batch) : batch_(batch) {}

  void on_event(const exercitii::ConsoleEvent& e) override { batch_.event(e); }
  void on_step(exercitii::Step&& step) override { steps_.add(std::move(step)); }
  void on_steps_lost() noexcept override { steps_.lose_the_rest(); }
  void on_fact(const exercitii::Fact& f) override { batch_.fact(f); }

  // Hands the page the steps kept, as JSON: [number, kind, [parts]] for each, its text and its
  // values in turn (exercitii::step_parts); the number 0 for a step that stands for those left
  // out, which has a fourth item, the steps kept of them, and, where some were not kept, last
  // among them a step that says how many.
  void hand_over_steps() const {
    std::vector<exercitii::StepList::Gap> gaps;
    std::string list = "[";
    std::size_t gap = 0;
    for (const exercitii::Step& step : steps_.steps(&gaps)) {
      if (list.size() > 1) list += ',';
      list += "[" + json_step(step);
      if (step.kind == exercitii::StepKind::omitted) {
        const exercitii::StepList::Gap& g = gaps[gap++];
        list += ",[";
        for (const exercitii::Step& kept : g.kept)
          list += (list.back() == '[' ? "[" : ",[") + json_step(kept) + "]";
        if (g.kept.size() < g.count) {
          const exercitii::Step rest{
              exercitii::StepKind::folded_rest,
              {exercitii::count_of(g.count - g.kept.size(), "un pas", "pași"),
               static_cast<std::int64_t>(exercitii::StepList::kFolded)},
              0};
          list += (list.back() == '[' ? "[" : ",[") + json_step(rest) + "]";
        }
        list += "]";
      }
      list += "]";
    }
    list += "]";
    page_steps(list.c_str());
  }

 private:
  EventBatch& batch_;
  exercitii::StepList steps_;
};

// The output of the run in progress, for `exercitii_ring_bell`.
PageOutput* current_output = nullptr;

}  // namespace

// For the page's tests: writes byte 7 to the window as the program would. No exercise writes it.
extern "C" EMSCRIPTEN_KEEPALIVE void exercitii_ring_bell() {
  if (current_output != nullptr) current_output->write("\a");
}

// One run: the menu, the choice and its exercise, in a fresh window titled with the page's path.
// The result is the way the run ended, as `exercitii::Ending` numbers it. The integer divide
// fault instead ends the program as WebAssembly ends code that faults, by a trap, once the page
// has been told which ending it is.
extern "C" EMSCRIPTEN_KEEPALIVE int exercitii_run() {
  using namespace exercitii;
  std::array<char, 4096> title{};
  page_title(title.data(), static_cast<int>(title.size()));
  EventBatch batch;
  PageWindow window(title.data(), batch);
  PageKeys keys(window);
  PageInput in(window, keys);
  PageOutput out(window);
  current_output = &out;
  PageErrorBox box(window);
  Console con(in, out, box);
  PageEvents events(batch);
  con.set_observer(&events);
  const Outcome outcome = run_session(con);
  events.hand_over_steps();
  if (outcome.ending == Ending::integer_divide_fault) {
    // The page keeps what the window showed when the program stopped.
    window.draw();
    page_ending_by_trap(static_cast<int>(outcome.ending));
    __builtin_trap();
  }
  if (outcome.ending == Ending::normal) window.window().end_run();
  window.draw();
  current_output = nullptr;
  return static_cast<int>(outcome.ending);
}

// The web page's front end: the program compiled to WebAssembly, with the console window drawn
// by the page's script. The run suspends itself (Asyncify) while it waits for keys or for the OK
// of an error box, so that the page goes on drawing and taking events meanwhile.
#include <emscripten.h>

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
EM_JS(void, page_event,
      (int kind, int type, int value, int bits, int fault, const char* text, int text_size,
       const char* before, int before_size),
      {
        Module.exercitiiPage.event({
          kind : kind,
          type : type,
          value : value,
          bits : bits >>> 0,
          fault : fault,
          text : UTF8ToString(text, text_size),
          before : UTF8ToString(before, before_size)
        });
      });
// A fact: the kind of its event, its own kind, and for each value its type and its value or bits
// (three numbers from `numbers`), with the values as the console writes them, one to a line, for
// the kinds that have them (an empty `texts` otherwise).
EM_JS(void, page_fact,
      (int kind, int fact, const std::int32_t* numbers, int count, const char* texts,
       int texts_size),
      {
        const words = texts_size > 0 ? UTF8ToString(texts, texts_size).split('\n') : null;
        const values = [];
        for (let k = 0; k < count; k += 1) {
          const at = (numbers >> 2) + 3 * k;
          const v = {type : HEAP32[at], value : HEAP32[at + 1], bits : HEAP32[at + 2] >>> 0};
          if (words) v.text = words[k];
          values.push(v);
        }
        Module.exercitiiPage.event({kind : kind, fact : fact, values : values});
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

// The window of the run and what it has shown since the page last drew it, as text to be said:
// the program's output and each line that the program took, as the window echoed it.
class PageWindow {
 public:
  explicit PageWindow(std::string title) : window_(std::move(title)) {}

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
  void on_event(const exercitii::ConsoleEvent& e) override {
    page_event(static_cast<int>(e.kind), static_cast<int>(e.type), e.value,
               static_cast<int>(e.bits), static_cast<int>(e.fault), e.text.data(),
               static_cast<int>(e.text.size()), e.before.data(), static_cast<int>(e.before.size()));
  }
  void on_step(exercitii::Step&& step) override { steps_.add(std::move(step)); }
  void on_steps_lost() noexcept override { steps_.lose_the_rest(); }
  // The texts go in a buffer kept from one fact to the next: a fact is told for each number of
  // a long paste, and with nothing to free here the call to the page stays a plain call.
  void on_fact(const exercitii::Fact& f) override {
    std::array<std::int32_t, 3 * exercitii::kMostFactValues> numbers{};
    const bool with_texts = row_of(f.kind).texts == exercitii::FactTexts::with_texts;
    texts_.clear();
    for (std::size_t k = 0; k < f.count; ++k) {
      const exercitii::FactValue& v = f.values[k];
      numbers[3 * k] = static_cast<std::int32_t>(v.type);
      numbers[3 * k + 1] = v.value;
      numbers[3 * k + 2] = static_cast<std::int32_t>(v.bits);
      if (!with_texts) continue;
      if (k > 0) texts_ += '\n';
      texts_ += exercitii::text_of(v);
    }
    page_fact(static_cast<int>(exercitii::EventKind::fact), static_cast<int>(f.kind),
              numbers.data(), static_cast<int>(f.count), texts_.data(),
              static_cast<int>(texts_.size()));
  }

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
  exercitii::StepList steps_;
  std::string texts_;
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
  PageWindow window(title.data());
  PageKeys keys(window);
  PageInput in(window, keys);
  PageOutput out(window);
  current_output = &out;
  PageErrorBox box(window);
  Console con(in, out, box);
  PageEvents events;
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

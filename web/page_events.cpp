// The page's events of one run, written natively, for the tests of the page's figures: the run
// takes its input from standard input, and standard output gets, as one JSON object, the contract
// that the program hands the page, every console event and fact as page.cpp hands it to the page
// (the kinds, types and faults by number, for the page to name), the bytes written, the answer
// (what the run wrote after its last read, as the steps of the solution give it) and how the run
// ended, by the number of its ending:
//   {"contract":{...},"events":[{"kind":0,"type":0,...},...],"output":"...","answer":"...",
//    "ending":0}
// A byte of the output beyond ASCII is written as the character of the same number.
#include <cstdint>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "console/facts.h"
#include "console/in_memory.h"
#include "menu/menu.h"
#include "web/contract.h"

namespace {

using exercitii::web::json_string;

std::string number(std::int64_t v) {
  return std::to_string(v);
}

// `bytes` as a JSON string, each byte the character of its number.
std::string json_bytes(std::string_view bytes) {
  std::string quoted = "\"";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte < 0x20 || byte >= 0x80) {
      constexpr std::string_view kHex = "0123456789abcdef";
      quoted += "\\u00";
      quoted += kHex[byte >> 4U];
      quoted += kHex[byte & 0xFU];
    } else {
      quoted += c;
    }
  }
  return quoted + '"';
}

class Events : public exercitii::ConsoleObserver {
 public:
  // As page_event hands it to the page.
  void on_event(const exercitii::ConsoleEvent& e) override {
    add("{\"kind\":" + number(static_cast<int>(e.kind)) +
        ",\"type\":" + number(static_cast<int>(e.type)) + ",\"value\":" + number(e.value) +
        ",\"bits\":" + number(e.bits) + ",\"fault\":" + number(static_cast<int>(e.fault)) +
        ",\"text\":" + json_string(e.text) + ",\"before\":" + json_string(e.before) + "}");
  }
  // As page_fact hands it to the page.
  void on_fact(const exercitii::Fact& f) override {
    const bool with_texts = row_of(f.kind).texts == exercitii::FactTexts::with_texts;
    std::string values;
    for (std::size_t k = 0; k < f.count; ++k) {
      const exercitii::FactValue& v = f.values[k];
      if (k > 0) values += ',';
      values += "{\"type\":" + number(static_cast<int>(v.type)) + ",\"value\":" + number(v.value) +
                ",\"bits\":" + number(v.bits);
      if (with_texts) values += ",\"text\":" + json_string(exercitii::text_of(v));
      values += "}";
    }
    add("{\"kind\":" + number(static_cast<int>(exercitii::EventKind::fact)) +
        ",\"fact\":" + number(static_cast<int>(f.kind)) + ",\"values\":[" + values + "]}");
  }
  std::string list = "[";

 private:
  void add(const std::string& event) {
    if (list.size() > 1) list += ',';
    list += event;
  }
};

}  // namespace

int main() {
  const std::string input((std::istreambuf_iterator<char>(std::cin)), {});
  exercitii::StringInput in(input);
  exercitii::StringOutput out;
  exercitii::SilentBox box;
  exercitii::Console con(in, out, box);
  Events events;
  con.set_observer(&events);
  const exercitii::Outcome outcome = exercitii::run_session(con);
  std::cout << "{\"contract\":" << exercitii::web::contract_json() << ",\"events\":" << events.list
            << "],\"output\":" << json_bytes(out.text)
            << ",\"answer\":" << json_string(con.written_since_read())
            << ",\"ending\":" << static_cast<int>(outcome.ending) << "}\n";
  return 0;
}

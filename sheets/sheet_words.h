// The worksheets' own words, in Romanian with diacritics, each written once: the titles, the
// line of the pupil's name, the room for an answer and the sentences of the key. The statements
// and the words of the answers are beside their exercises (equations.cpp and the others).
#pragma once

#include <array>
#include <string_view>

namespace exercitii {

inline constexpr std::string_view kWorksheetTitle = "Fișă de lucru";
inline constexpr std::string_view kKeyTitle = "Cheia fișei de lucru";
inline constexpr std::string_view kVersion = "varianta";
inline constexpr std::string_view kNameLine =
    "Numele și prenumele: ______________________________  Clasa: ________";
inline constexpr std::string_view kAnswerLabel = "Răspuns:";
inline constexpr std::string_view kMadeAgain = "Aceeași fișă, cu cheia ei, se face din nou cu:";
inline constexpr std::string_view kKeyIsTheProgramsOwn =
    "Fiecare răspuns este cel pe care îl scrie programul când se tastează datele problemei; "
    "o capcană este o problemă la care răspunsul programului nu este cel din matematică.";
inline constexpr std::string_view kTrapMark = "(capcană)";
inline constexpr std::string_view kWrites = "programul scrie:";
inline constexpr std::string_view kWritesFirst = "programul scrie întâi:";
inline constexpr std::string_view kWritesNothing = "programul nu scrie nimic";
inline constexpr std::string_view kAfterReport = "după mesajul";
inline constexpr std::string_view kStopsWithReport = "programul se oprește cu mesajul";
inline constexpr std::string_view kStopsByIntegerDivide =
    "programul se oprește: împărțire întreagă imposibilă (împărțitor 0 sau cât prea mare)";
inline constexpr std::string_view kUnreadAnswer = "răspunsul programului nu are o formă cunoscută";

// Every one of them, for the spelling check.
inline constexpr std::array kSheetWords = {
    kWorksheetTitle,
    kKeyTitle,
    kVersion,
    kNameLine,
    kAnswerLabel,
    kMadeAgain,
    kKeyIsTheProgramsOwn,
    kTrapMark,
    kWrites,
    kWritesFirst,
    kWritesNothing,
    kAfterReport,
    kStopsWithReport,
    kStopsByIntegerDivide,
    kUnreadAnswer,
};

}  // namespace exercitii

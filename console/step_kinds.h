// The kinds of steps of a solution and their wording, for a pupil: one row each, its name, its
// category and its Romanian text, in which "{name}" stands for a value that the step gives,
// written as the console writes numbers. A name written twice in a text stands for the same value.
// Both the terminal (--pasi) and the web page (through its contract) write the steps from this
// table, and tests/steps/ spells every text.
//
// The category says what a step notes, beside the plain steps of the exercise's algorithm:
//   plain     a step of the algorithm, a read, a comparison, the answer
//   wrap      a whole number that left the range of its type and kept only its low bits
//   absorbed  a term that a sum left as it was, being too small beside it
//   fault     a read that failed, an arithmetic fault and the operation that raised it
//   zero      a real that became 0, or subnormal, at a store
//   math      what mathematics says where the program departs from it: a rounding, the school
//             rule of division, a loop that runs once where mathematics runs none, a menu line
//             that promises something else
// Every step but a plain one is a note, which a long run always shows. Every kind whose text
// begins "În matematică" is named math_..., whatever its category: the line that sets the exact
// value beside the program's.
#pragma once

#include <string_view>

namespace exercitii {

// The heading of the list of steps.
inline constexpr std::string_view kStepsTitle = "Pașii rezolvării";

}  // namespace exercitii

// The second entry of each row in EXERCITII_STEP_KINDS is one of these names, so a new category
// goes here before a row uses it. The console's reads give a step its values in the order in which
// their names first appear in the text: read_octal_stop gets c, typed, value, though {c} stands
// there twice. Reordering a sentence can therefore swap its values. For example, 40000 read into a
// 16-bit integer is stored as 40000 - 65536 = -25536, and math_read_wrap16, a wrap, gets 40000 for
// {value32} and -25536 for {value}. Inside the table use block comments: a line comment would
// swallow the rows continued after it.
#define EXERCITII_STEP_CATEGORIES(X) X(plain) X(wrap) X(absorbed) X(fault) X(zero) X(math)

// clang-format off
#define EXERCITII_STEP_KINDS(X)                                                                    \
  /* The menu and the end of the run. */                                                           \
  X(choice, plain, "Ai ales exercițiul {n}.")                                                      \
  X(no_choice, plain, "Nu există exercițiul {n}, așa că programul nu face nimic.")                 \
  X(credits, plain, "Alegerea 25 nu apare în meniu: ea arată un ecran de prezentare.")             \
  X(answer, plain, "Răspunsul scris de program: {answer}")                                         \
  X(no_answer, plain, "Programul nu scrie niciun răspuns.")                                        \
  X(written_before_fault, plain, "Înainte de eroare, programul a scris: {text}")                   \
  X(omitted, plain, "Pași care nu sunt arătați aici: {count}.")                                    \
  X(folded_rest, plain, "Ceilalți {count} de aici nu sunt păstrați: dintr-o listă lungă de pași "  \
                        "se păstrează, în afara celor arătați, doar primii {kept}.")               \
  X(steps_unwritten, plain, "Pașii nu au mai avut loc în memorie; răspunsul programului este "     \
                            "totuși întreg.")                                                      \
  X(steps_lost, plain, "Pașii de după pasul {n} nu au mai avut loc în memorie; răspunsul "         \
                       "programului este totuși întreg.")                                          \
  /* Reads. */                                                                                     \
  X(read, plain, "După „{prompt}” ai scris {typed}.")                                              \
  X(reads, plain, "După „{first}”, …, „{last}” ai scris, pe rând, {count}: {values}.")             \
  X(read_long, plain, "După „{prompt}” ai scris un număr lung, de {length}: începe cu {start} "    \
                      "și se termină cu {end}.")                                                   \
  X(read_octal, plain, "{typed} este scris în baza 8, pentru că cifrele lui încep cu 0: "          \
                       "înseamnă {value}.")                                                        \
  X(read_octal_stop, plain, "Un număr care începe cu 0 este scris în baza 8, unde cifrele merg "   \
                            "de la 0 la 7: „{c}” nu este o cifră în baza 8, așa că numărul se "    \
                            "termină înaintea lui, iar „{c}” rămâne în intrare. Se citește "       \
                            "{typed}, adică {value}.")                                             \
  X(read_zero_stop, plain, "Un număr care începe cu 0 este scris în baza 8, unde cifrele merg "    \
                           "de la 0 la 7: „{c}” nu este o cifră în baza 8, așa că se citește "     \
                           "doar 0, iar „{c}” rămâne în intrare.")                                 \
  X(read_hex, plain, "{typed} este scris în baza 16, pentru că cifrele lui încep cu 0x: "          \
                     "înseamnă {value}.")                                                          \
  X(math_read_wrap32, wrap, "În matematică numărul este {typed}, dar un întreg de 32 de biți "     \
                            "merge doar de la -2147483648 la 2147483647: se păstrează ultimii "    \
                            "32 de biți ai lui, adică {value}.")                                   \
  X(math_read_wrap16, wrap, "În matematică numărul este {value32}, dar un întreg de 16 biți "      \
                            "merge doar de la -32768 la 32767: se păstrează ultimii 16 biți ai "   \
                            "lui, adică {value}.")                                                 \
  X(read_stop, plain, "Numărul se termină înainte de „{c}”, care rămâne în intrare.")              \
  X(read_stop_point, plain, "Un număr întreg nu are zecimale: numărul se termină înainte de "      \
                            "„.”, care rămâne în intrare.")                                        \
  X(read_stop_comma, plain, "Numerele cu zecimale se scriu cu punct, nu cu virgulă, ca în 2.5: "   \
                            "numărul se termină înainte de „,”, care rămâne în intrare.")          \
  X(read_stop_byte, plain, "Numărul se termină înainte de caracterul cu codul {code}, care "       \
                           "rămâne în intrare.")                                                   \
  X(math_read_inexact, math, "În matematică numărul este {typed}; un număr real în simplă "        \
                             "precizie nu îl poate păstra exact, așa că se păstrează cel mai "     \
                             "apropiat de el, {exact}.")                                           \
  X(math_read_too_large, math, "În matematică numărul este {typed}, mai mare în valoare "          \
                               "absolută decât orice număr real în simplă precizie: se "           \
                               "păstrează cel mai apropiat de el, {value}.")                       \
  X(math_read_too_small, zero, "În matematică numărul este {typed}, diferit de 0, dar niciun "     \
                               "număr real în simplă precizie diferit de 0 nu este atât de "       \
                               "aproape de 0: se păstrează 0.")                                    \
  X(read_no_number, fault, "După „{prompt}” nu urmează un număr, ci „{c}”: citirea nu reușește, "  \
                           "iar de acum nicio citire nu mai ia nimic din intrare.")                \
  X(read_no_number_byte, fault, "După „{prompt}” nu urmează un număr, ci caracterul cu codul "     \
                                "{code}: citirea nu reușește, iar de acum nicio citire nu mai "    \
                                "ia nimic din intrare.")                                           \
  X(read_unfinished, fault, "După „{prompt}” ai scris {typed}, dar după el lipsesc cifrele "       \
                            "numărului: citirea nu reușește, iar de acum nicio citire nu mai ia "  \
                            "nimic din intrare.")                                                  \
  X(read_end, fault, "După „{prompt}” intrarea s-a terminat înainte de un număr: citirea nu "      \
                     "reușește, iar de acum nicio citire nu mai ia nimic din intrare.")            \
  X(read_zero, plain, "Întregul de 32 de biți citit astfel primește totuși valoarea 0.")           \
  X(read_kept, plain, "Variabila citită își păstrează valoarea, {value}.")                         \
  X(read_skipped, plain, "După „{prompt}” nu se mai citește nimic: rămâne valoarea {value}.")      \
  /* Faults, each with the operation that raises it. */                                            \
  X(fault_invalid, fault, "Eroarea „{report}” înseamnă o operație fără rezultat. Programul se "    \
                          "oprește aici, cu codul de ieșire {status}.")                            \
  X(fault_divide_by_zero, fault, "Eroarea „{report}” înseamnă o împărțire la 0. Programul se "     \
                                 "oprește aici, cu codul de ieșire {status}.")                     \
  X(fault_overflow, fault, "Eroarea „{report}” înseamnă un rezultat prea mare pentru un număr "    \
                           "real în simplă precizie. Programul se oprește aici, cu codul de "      \
                           "ieșire {status}.")                                                     \
  X(sqrt_domain, fault, "Eroarea „{report}”: numărul {value} este negativ, iar rădăcina pătrată "  \
                        "a unui număr negativ nu este un număr real. Rezultatul este NaN, adică "  \
                        "„nu este un număr”, iar programul merge mai departe.")                    \
  X(fault_integer_divide, fault, "Procesorul oprește aici programul, iar răspunsul rămâne cel "    \
                                 "scris până acum.")                                               \
  X(fault_integer_by_zero, fault, "Împărțirea întreagă {what} = {x} : {y} nu se poate face: "      \
                                  "împărțitorul este 0.")                                          \
  X(fault_integer_too_large, fault, "Împărțirea întreagă {what} = {x} : {y} nu se poate face: "    \
                                    "câtul ar fi 32768, iar un întreg de 16 biți merge doar "      \
                                    "până la 32767.")                                              \
  X(fault_real_by_zero, fault, "Împărțirea {what} = {x} / 0 nu are rezultat: nu se poate "         \
                               "împărți la 0.")                                                    \
  X(fault_real_zero_by_zero, fault, "Împărțirea {what} = 0 / 0 nu are rezultat.")                  \
  X(fault_compare_nan, fault, "Comparația lui {what} = {x} cu NaN nu are rezultat.")               \
  X(fault_store_overflow, fault, "{what} = {value} este mai mare în valoare absolută decât "       \
                                 "orice număr real în simplă precizie: nu se poate păstra.")       \
  /* Whole numbers that wrap around, and reals that a store rounds. */                             \
  X(math_wrap32, wrap, "În matematică rezultatul este {exact}, dar un întreg de 32 de biți "       \
                       "merge doar de la -2147483648 la 2147483647: se păstrează ultimii 32 de "   \
                       "biți, iar {what} devine {value}.")                                         \
  X(math_wrap16, wrap, "În matematică rezultatul este {exact}, dar un întreg de 16 biți merge "    \
                       "doar de la -32768 la 32767: se păstrează ultimii 16 biți, iar {what} "     \
                       "devine {value}.")                                                          \
  X(math_store_rounded, math, "În matematică {what} = {exact}; un număr real în simplă precizie "  \
                              "nu îl poate păstra exact, așa că se păstrează cel mai apropiat "    \
                              "de el, {kept}, scris {stored}.")                                    \
  X(math_store_zero, zero, "În matematică {what} = {exact}, diferit de 0, dar niciun număr real "  \
                           "în simplă precizie diferit de 0 nu este atât de aproape de 0: se "     \
                           "păstrează 0.")                                                         \
  X(math_store_subnormal, zero, "În matematică {what} = {exact}; atât de aproape de 0, numerele "  \
                                "reale în simplă precizie au mai puține cifre, așa că se "         \
                                "păstrează {kept}, scris {stored}.")                               \
  X(math_loop_once, math, "În matematică, pentru n = {n} nu ar urma niciun pas; programul "        \
                          "verifică însă condiția buclei abia după primul pas, așa că îl face o "  \
                          "dată.")                                                                 \
  /* Two numbers compared, and the outcome. */                                                     \
  X(order_less, plain, "{x} = {vx} și {y} = {vy}, deci {x} < {y}.")                                \
  X(order_at_least, plain, "{x} = {vx} și {y} = {vy}, deci {x} ≥ {y}.")                            \
  X(order_greater, plain, "{x} = {vx} și {y} = {vy}, deci {x} > {y}.")                             \
  X(order_at_most, plain, "{x} = {vx} și {y} = {vy}, deci {x} ≤ {y}.")                             \
  /* Choice 1: the sides of a triangle. */                                                         \
  X(triangle_test, plain, "Testul {k}, pentru latura {side} = {value}: S = {p}·{p} + {q}·{q} + "   \
                          "2·{p}·{q}·({dividend} : {divisor}), în întregi de 32 de biți, cu "      \
                          "împărțire întreagă.")                                                   \
  X(triangle_sum, plain, "S = {squares} + {cross} · {quotient} = {sum}.")                          \
  X(triangle_root, plain, "√S = √{sum} = {root}.")                                                 \
  X(triangle_holds, plain, "Latura {side} = {value} este egală cu √S: testul reușește.")           \
  X(triangle_fails, plain, "Latura {side} = {value} nu este egală cu √S: testul nu reușește.")     \
  X(math_triangle_sum, math, "În matematică, fără să se păstreze doar ultimii 32 de biți, S = "    \
                             "{sum}, iar testul {verdict}.")                                       \
  X(triangle_yes, plain, "Un test a reușit, așa că programul răspunde că numerele pot fi "         \
                         "laturile unui triunghi.")                                                \
  X(triangle_no, plain, "Niciun test nu a reușit, așa că programul răspunde că numerele nu pot "   \
                        "fi laturile unui triunghi.")                                              \
  /* Choice 4: the signs of the roots, from whole coefficients. */                                 \
  X(root_signs_terms, plain, "b·b = {bb} și 4·a·c = {ac4}, în întregi de 16 biți.")                \
  X(root_signs_no_real, plain, "{bb} < {ac4}, deci programul conclude că ecuația nu are "          \
                               "rădăcini reale.")                                                  \
  X(root_signs_equal, plain, "{bb} = {ac4}, deci programul conclude că ecuația are două "          \
                             "rădăcini reale egale.")                                              \
  X(root_signs_two, plain, "{bb} > {ac4}, deci programul conclude că ecuația are două rădăcini "   \
                           "reale.")                                                               \
  X(math_roots_none, math, "În matematică Δ = b² − 4·a·c = {d} < 0: ecuația nu are rădăcini "      \
                           "reale.")                                                               \
  X(math_roots_double, math, "În matematică Δ = b² − 4·a·c = 0: ecuația are două rădăcini reale "  \
                             "egale.")                                                             \
  X(math_roots_two, math, "În matematică Δ = b² − 4·a·c = {d} > 0: ecuația are două rădăcini "     \
                          "reale diferite.")                                                       \
  X(root_signs_quotients, plain, "Programul află apoi semnele rădăcinilor, oricare ar fi Δ, din "  \
                                 "câturile întregi c : a, pentru produsul lor, și (-b) : a, "      \
                                 "pentru suma lor.")                                               \
  X(root_signs_quotient_values, plain, "c : a = {c} : {a} = {product}, iar (-b) : a = {nb} : "     \
                                       "{a} = {sum}.")                                             \
  X(root_signs_zero_positive, plain, "Câtul produsului este 0, iar al sumei {sum} > 0: "           \
                                     "programul conclude că o rădăcină este 0, iar cealaltă "      \
                                     "este pozitivă.")                                             \
  X(root_signs_zero_negative, plain, "Câtul produsului este 0, iar al sumei {sum} ≤ 0: "           \
                                     "programul conclude că o rădăcină este 0, iar cealaltă "      \
                                     "este negativă.")                                             \
  X(root_signs_both_positive, plain, "Câtul produsului {product} > 0, iar al sumei {sum} > 0: "    \
                                     "programul conclude că ambele rădăcini sunt pozitive.")       \
  X(root_signs_both_negative, plain, "Câtul produsului {product} > 0, iar al sumei {sum} < 0: "    \
                                     "programul conclude că ambele rădăcini sunt negative.")       \
  X(root_signs_sum_zero, plain, "Câtul produsului {product} > 0, dar al sumei este 0: programul "  \
                                "nu mai scrie nimic despre semne.")                                \
  X(root_signs_opposite, plain, "Câtul produsului {product} < 0, iar al sumei este 0: programul "  \
                                "conclude că rădăcinile sunt opuse, x1 = -x2.")                    \
  X(root_signs_positive_larger, plain, "Câtul produsului {product} < 0, iar al sumei {sum} > 0: "  \
                                       "programul conclude că rădăcinile au semne diferite, iar "  \
                                       "cea pozitivă are modulul mai mare.")                       \
  X(root_signs_negative_larger, plain, "Câtul produsului {product} < 0, iar al sumei {sum} < 0: "  \
                                       "programul conclude că rădăcinile au semne diferite, iar "  \
                                       "cea negativă are modulul mai mare.")                       \
  X(math_signs_not_real, math, "În matematică rădăcinile nu sunt numere reale, așa că nu sunt "    \
                               "nici pozitive, nici negative.")                                    \
  X(math_signs, math, "În matematică produsul rădăcinilor este c / a = {p}, iar suma lor este "    \
                      "-b / a = {s}: {verdict}.")                                                  \
  /* Choice 5: the circle. */                                                                      \
  X(math_circle_pi, math, "În matematică π ≈ 3.14159265358979; programul folosește cel mai "       \
                          "apropiat număr real în simplă precizie, ≈ 3.14159274101257.")           \
  X(circle_area, plain, "Aria: A = π · R · R = π · {R} · {R} = {A}, cu numărul în simplă "         \
                        "precizie în loc de π.")                                                   \
  X(circle_length, plain, "Lungimea cercului: L = 2 · π · R = 2 · π · {R} = {L}, cu numărul în "   \
                          "simplă precizie în loc de π.")                                          \
  X(math_circle, math, "În matematică {what} = {formula} = {exact}; programul păstrează {what} "   \
                       "= {kept}, scris {stored}, pentru că rotunjește la simplă precizie și pe "  \
                       "π, și rezultatul.")                                                        \
  /* Choices 6 and 17: the discriminant. */                                                        \
  X(discriminant, plain, "Discriminantul este Δ = b² − 4·a·c = {b2} − {ac4} = {d}.")               \
  /* Choice 6: the equation of the second degree. */                                               \
  X(quadratic_first_degree, plain, "a = 0, deci ecuația este de gradul întâi: b·x + c = 0.")       \
  X(quadratic_linear_root, plain, "b = {b} nu este 0, deci x = -c / b = {nc} / {divisor} = {x}.")  \
  X(quadratic_linear_any, plain, "b = 0 și c = 0: orice x este soluție, deci ecuația este "        \
                                 "nedeterminată.")                                                 \
  X(quadratic_linear_none, plain, "b = 0, dar c = {c} nu este 0: nicio valoare a lui x nu este "   \
                                  "soluție, deci ecuația este imposibilă.")                        \
  X(quadratic_no_roots, plain, "Δ = {d} < 0: ecuația nu are rădăcini reale.")                      \
  X(quadratic_double, plain, "Δ = 0: ecuația are o rădăcină dublă, x1 = x2 = -b / (2·a) = {nb} "   \
                             "/ {a2} = {x}.")                                                      \
  X(quadratic_double_program, plain, "Δ a fost păstrat ca 0, deci programul conclude că ecuația "  \
                                     "are o rădăcină dublă, x1 = x2 = -b / (2·a) = {nb} / {a2} = " \
                                     "{x}.")                                                       \
  X(math_quadratic_two_roots, math, "În matematică Δ = {d}, mai mare decât 0, deci ecuația are "   \
                                    "două rădăcini reale diferite: x1 = {x1} și x2 = {x2}.")       \
  X(math_quadratic_no_roots, math, "În matematică Δ = {d}, mai mic decât 0, deci ecuația nu are "  \
                                   "rădăcini reale.")                                              \
  X(quadratic_two, plain, "Δ = {d} > 0: ecuația are două rădăcini reale, iar √Δ = {root}.")        \
  X(quadratic_x1, plain, "x1 = (-b − √Δ) / (2·a) = ({nb} − {root}) / {a2} = {x1}.")                \
  X(quadratic_x2, plain, "x2 = (-b + √Δ) / (2·a) = ({nb} + {root}) / {a2} = {x2}.")                \
  X(math_quadratic_root, math, "În matematică {what} = {exact}; programul are {what} = {stored}, "  \
                               "pentru că l-a calculat din Δ rotunjit la simplă precizie, nu din "  \
                               "Δ exact.")                                                         \
  /* Choice 7: the equation of the first degree. */                                                \
  X(first_degree_any, plain, "a = 0 și b = 0: orice x este soluție, deci ecuația este "            \
                             "nedeterminată.")                                                     \
  X(first_degree_none, plain, "a = 0, dar b = {b} nu este 0: nicio valoare a lui x nu este "       \
                              "soluție, deci ecuația este imposibilă.")                            \
  X(first_degree_root, plain, "a = {a} nu este 0, deci x = -b / a = {nb} / {divisor} = {x}.")      \
  /* Choice 17: the nature of the roots. */                                                        \
  X(roots_nature_no_roots, plain, "Δ = {d} < 0: ecuația nu are soluții reale.")                    \
  X(roots_nature_quotients, plain, "Produsul rădăcinilor este p = c / a = {c} / {a}, iar suma "    \
                                   "lor este s = -b / a = {nb} / {a}.")                            \
  X(roots_nature_quotient_values, plain, "p = {p} și s = {s}.")                                    \
  X(roots_nature_double_zero, plain, "Δ = 0 și s = 0: rădăcina dublă este 0.")                     \
  X(roots_nature_double_positive, plain, "Δ = 0 și s = {s} > 0: rădăcina dublă este pozitivă.")    \
  X(roots_nature_double_negative, plain, "Δ = 0 și s = {s} < 0: rădăcina dublă este negativă.")    \
  X(roots_nature_zero_positive, plain, "Δ > 0, p = 0 și s = {s} > 0: o rădăcină este 0, iar "      \
                                       "cealaltă este pozitivă.")                                  \
  X(roots_nature_zero_negative, plain, "Δ > 0, p = 0 și s = {s} ≤ 0: o rădăcină este 0, iar "      \
                                       "cealaltă este negativă.")                                  \
  X(roots_nature_both_positive, plain, "Δ > 0, p = {p} > 0 și s = {s} > 0: ambele rădăcini sunt "  \
                                       "pozitive.")                                                \
  X(roots_nature_both_negative, plain, "Δ > 0, p = {p} > 0 și s = {s} ≤ 0: ambele rădăcini sunt "  \
                                       "negative.")                                                \
  X(roots_nature_opposite, plain, "Δ > 0, p = {p} < 0 și s = 0: rădăcinile sunt opuse.")           \
  X(roots_nature_positive_larger, plain, "Δ > 0, p = {p} < 0 și s = {s} > 0: rădăcinile au "       \
                                         "semne diferite, iar cea pozitivă are modulul mai "       \
                                         "mare.")                                                  \
  X(roots_nature_negative_larger, plain, "Δ > 0, p = {p} < 0 și s = {s} < 0: rădăcinile au "       \
                                         "semne diferite, iar cea negativă are modulul mai "       \
                                         "mare.")                                                  \
  X(math_roots_nature, math, "În matematică Δ = {d}, p = c / a = {p} și s = -b / a = {s}: "        \
                             "{verdict}.")                                                         \
  /* Choice 2: the sign; choice 9: the larger of two; choice 18: quotient and remainder. */        \
  X(sign_negative, plain, "a = {a} < 0, deci a este negativ.")                                     \
  X(sign_positive, plain, "a = {a} > 0, deci a este pozitiv.")                                     \
  X(sign_zero, plain, "a = 0 nu este nici negativ, nici pozitiv, așa că programul nu scrie "       \
                      "nimic.")                                                                    \
  X(larger_first, plain, "a = {a} > b = {b}, deci programul scrie a.")                             \
  X(larger_second, plain, "a = {a} nu este mai mare decât b = {b}, deci programul scrie b.")       \
  X(quotient_divide, plain, "Împărțim a = {a} la b = {b}, cu împărțire întreagă.")                 \
  X(quotient_result, plain, "{a} = {b} · {c_factor} + {r_term}: câtul este c = {c}, iar restul "   \
                            "este r = {r}.")                                                       \
  X(math_school_division, math, "În matematică, după regula de la școală, restul este între 0 "    \
                                "și {largest}: {a} = {b} · {q_factor} + {r}, deci câtul este "     \
                                "{q}, iar restul {r}. Programul împarte cu trunchiere spre 0, "    \
                                "iar restul lui are semnul lui a.")                                \
  /* Choice 3: four numbers in order. */                                                           \
  X(descending_order, plain, "Programul scrie numerele de la cel mai mare la cel mai mic: "        \
                             "{list}.")                                                            \
  X(math_menu_ascending, math, "În matematică ordinea crescătoare a numerelor este {list}, cum "   \
                               "promite meniul; programul le scrie însă în ordine "                \
                               "descrescătoare.")                                                  \
  /* Choice 8: the largest number from three digits. */                                            \
  X(largest_digits_units, plain, "c este restul împărțirii lui {n} la 10: c = {c}; apoi n = {n} "  \
                                 ": 10 = {rest}.")                                                 \
  X(largest_digits_tens, plain, "b este restul împărțirii lui {n} la 10: b = {b}; apoi n = {n} "   \
                                ": 10 = {rest}.")                                                  \
  X(largest_digits_hundreds, plain, "a = n = {a}.")                                                \
  X(largest_digits_largest, plain, "Cel mai mare număr: n = 100·{x} + 10·{y} + {z} = 100·{vx} + "  \
                                   "10·{vy} + {vz} = {n}.")                                        \
  /* Choices 14 and 15: the digits of a number. */                                                 \
  X(number_digits_start, plain, "Numărul se construiește cifră cu cifră: m pornește de la 0, "     \
                                "iar fiecare cifră a se adaugă la dreapta lui, deci m devine m "   \
                                "· 10 + a.")                                                       \
  X(number_digits_digit, plain, "m = m · 10 + a = {m} · 10 + {a} = {result}.")                     \
  X(number_digits_done, plain, "i = {i} > n = {n}: s-au citit toate cifrele.")                     \
  X(number_digits_limit, plain, "După 32767 de cifre, poziția i nu mai poate crește în 16 biți: "  \
                                "citirea se oprește aici.")                                        \
  X(count_digits_pass, plain, "n = n : 10 = {n} : 10 = {q}, iar k = {k}.")                         \
  X(count_digits_done, plain, "n = {n} nu este mai mare decât 0: numărarea se oprește, cu k = "    \
                              "{k}.")                                                              \
  X(math_count_negative, math, "În matematică {n} are {digits}; programul numără însă doar cât "   \
                               "timp câtul este pozitiv, deci pentru un număr negativ răspunde "   \
                               "1.")                                                               \
  /* Choice 19: sums of two squares. */                                                            \
  X(two_squares_quarter, plain, "De la 33554432 în sus, numerele reale în simplă precizie sunt "   \
                                "toate multipli de 4, deci și n = {n}; perechile lui n sunt "      \
                                "perechile lui n / 4 = {quarter}, cu fiecare număr înmulțit cu "   \
                                "2.")                                                              \
  X(two_squares_search, plain, "Căutăm perechile de numere întregi pozitive i și j cu i·i + j·j "  \
                               "= {n}, i și j mergând de la 1 până la n / 2 = {half}.")            \
  X(two_squares_pair, plain, "{i}·{i} + {j}·{j} = {ii} + {jj} = {sum}: programul scrie perechea "  \
                             "i = {i}, j = {j}.")                                                  \
  /* Choices 10, 12 and 21: a sequence folded as it is read. */                                    \
  X(loop_done, plain, "i = {i} > n = {n}: citirea numerelor se oprește.")                          \
  X(loop_limit, plain, "După 32767 de numere, poziția i nu mai poate crește în 16 biți: citirea "  \
                       "se oprește aici.")                                                         \
  X(remainder_count_match, plain, "a = {a}: restul împărțirii lui {a} la p = {p} este {r}, egal "  \
                                  "cu k, deci j = {j}.")                                           \
  X(remainder_count_no_match, plain, "a = {a}: restul împărțirii lui {a} la p = {p} este {r}, "    \
                                     "diferit de k = {k}, deci j rămâne {j}.")                     \
  X(math_remainder, math, "În matematică, după regula de la școală, restul împărțirii lui {a} "    \
                          "la {p} este {r}, între 0 și {largest}: {a} = {p_factor} · {q_factor} "  \
                          "+ {r}. Programul dă restul cu semnul lui {a}: {program}.")              \
  X(nonzero_product_multiply, plain, "a = {a} nu este 0: p = p · a = {p} · {a_factor} = "          \
                                     "{product}.")                                                 \
  X(nonzero_product_zero, plain, "a = 0: p rămâne {p}.")                                           \
  X(odd_even_odd, plain, "Poziția {i} este impară: s = s + a = {s} + {a} = {result}.")             \
  X(odd_even_even, plain, "Poziția {i} este pară: p = p · a = {p} · {a} = {result}.")              \
  X(math_odd_sum, math, "În matematică suma numerelor de pe pozițiile impare este {exact}; "       \
                        "programul are s = {s}, pentru că păstrează doar ultimii 16 biți ai "      \
                        "fiecărui rezultat.")                                                      \
  X(math_even_product, math, "În matematică produsul numerelor de pe pozițiile pare este {exact}; " \
                             "programul are p = {p}, pentru că păstrează doar ultimii 16 biți ai " \
                             "fiecărui rezultat.")                                                 \
  /* Choice 20: the halving mean. */                                                               \
  X(halving_mean_first, plain, "Media pornește de la primul număr: p = {p}.")                      \
  X(halving_mean_add, plain, "a = {a} > 0: p = (p + a) / 2 = ({p} + {a}) / 2 = {result}.")         \
  X(halving_mean_skip, plain, "a = {a} nu este pozitiv: p rămâne {p}.")                            \
  X(counter_stuck, plain, "Contorul i este un număr real în simplă precizie și nu mai crește "     \
                          "după 16777216, așa că nu ar trece niciodată de n: bucla s-ar repeta "   \
                          "la nesfârșit, iar programul o oprește aici.")                           \
  X(math_mean_two_reads, math, "În matematică, pentru n = {n}, șirul ar avea mai puțin de două "   \
                               "numere; programul citește totuși două: primul înaintea buclei, "    \
                               "al doilea la primul pas al ei, căci condiția i ≤ n se verifică "    \
                               "abia după pas.")                                                   \
  X(math_menu_mean, math, "În matematică media aritmetică a celor {count} citite este {mean}, "    \
                          "cum promite meniul; programul calculează altceva: fiecare număr "       \
                          "pozitiv nou face media doar cu rezultatul de până atunci, așa că "      \
                          "ultimele numere cântăresc mai mult.")                                   \
  /* Choices 11 and 13: the series sums. */                                                        \
  X(reciprocal_squares_start, plain, "E = 1/(1·1) + 1/(2·2) + 1/(3·3) + …, câte un termen la "     \
                                     "fiecare trecere, cât timp i ≤ n = {n}.")                     \
  X(fraction_series_start, plain, "E = 1/(2·3) + 2/(3·4) + 3/(4·5) + …, câte un termen la "        \
                                  "fiecare trecere, cât timp i ≤ n = {n}.")                        \
  X(reciprocal_squares_pass, plain, "Trecerea {i}: 1/(i·i) = 1/({i}·{i}) = {term}, iar suma "      \
                                    "parțială devine E = {E}.")                                    \
  X(fraction_series_pass, plain, "Trecerea {j}: j/(a·k) = {j}/({a}·{k}) = {term}, iar suma "       \
                                 "parțială devine E = {E}.")                                       \
  X(series_stretch, plain, "De la trecerea {from} la trecerea {to}, fiecare termen adaugă la E "   \
                           "aceeași cantitate, rotunjită la simplă precizie: {D}. Suma parțială "  \
                           "devine E = {E}.")                                                      \
  X(series_absorbed, absorbed, "De la i = {from} la i = {to}, E rămâne {E}: fiecare termen este "  \
                               "mai mic decât jumătate din distanța până la următorul număr "      \
                               "real în simplă precizie, așa că adunarea lui nu schimbă E.")       \
  X(series_done, plain, "i = {i} > n = {n}: suma se oprește.")                                     \
  X(series_passes, plain, "Bucla a făcut {passes}, câte una pentru fiecare i de la 1 la {last}.")  \
  X(math_series, math, "În matematică, cu {count}, suma este {exact}; programul are E = {E}, "     \
                       "pentru că rotunjește E la simplă precizie după fiecare termen.")           \
  X(math_series_limit, math, "În matematică, când n crește, suma se apropie de π²/6 ≈ "            \
                             "1.64493406684823.")                                                  \
  X(math_series_empty, math, "În matematică suma nu are niciun termen pentru n = {n}, deci este "  \
                             "0; programul face totuși o trecere, pentru că verifică i ≤ n abia "  \
                             "după ea.")                                                           \
  /* Choice 16: three reciprocals. */                                                              \
  X(reciprocals_formula, plain, "E = 1/x + 1/y + 1/z = 1/{x} + 1/{y} + 1/{z}.")                    \
  X(reciprocals_value, plain, "1/x = {qx}, 1/y = {qy}, 1/z = {qz}, deci E = {E}.")                 \
  /* Choices 22, 23 and 24: lists that are sorted. */                                              \
  X(list_too_long, plain, "n = {n} este mai mare decât 100, câte numere încap în șir: se citesc "  \
                          "doar primele 100.")                                                     \
  X(list_negative, plain, "n = {n} este negativ: nu se citește niciun număr, ca pentru n = 0.")    \
  X(exchange_sort_swap, plain, "a[{i}] = {x} > a[{j}] = {y}: le schimbăm între ele.")              \
  X(exchange_sort_pass, plain, "Trecerea {p} prin șir s-a încheiat cu ok = 1, deci urmează o "     \
                               "nouă trecere; șirul este acum {list}.")                            \
  X(exchange_sort_sorted, plain, "Trecerea {p} nu a schimbat nimic, deci ok = 0: șirul este "      \
                                 "ordonat.")                                                       \
  X(minimum_sort_place, plain, "Locul {i}: cel mai mic număr dintre a[{i}], …, a[{last}] este "    \
                               "{min}, aflat la a[{k}]; a[{i}] și a[{k}] se schimbă între ele, "   \
                               "iar șirul devine {list}.")                                         \
  X(minimum_sort_in_place, plain, "Locul {i}: cel mai mic număr dintre a[{i}], …, a[{last}] "      \
                                  "este {min}, chiar a[{i}], care rămâne pe loc.")                 \
  X(neighbour_ratio_divide, plain, "Împărțim a[{i}] = {x} la a[{j}] = {y}.")                       \
  X(neighbour_ratio_kept, plain, "Câtul este {q}, diferit de 0, deci r = câtul.")                  \
  X(neighbour_ratio_zero_quotient, plain, "Câtul este 0, deci r rămâne {r}.")                      \
  X(neighbour_ratio_no_pair, plain, "Nu există două numere vecine de împărțit: r rămâne 0.")       \
  X(math_menu_ratio, math, "În matematică cel mai mare raport dintre două numere vecine din "      \
                           "șirul ordonat este {largest}, cum promite meniul; programul scrie "    \
                           "însă câtul ultimei perechi, {last}.")
// clang-format on

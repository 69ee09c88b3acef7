// The kinds of steps of a solution and their wording, for a pupil: one row each, its name and
// its Romanian text, in which "{name}" stands for a value that the step gives, written as the
// console writes numbers. A name written twice in a text stands for the same value. Both the
// terminal (--pasi) and the web page (through its contract) write the steps from this table,
// and tests/steps/ spells every text.
#pragma once

#include <string_view>

namespace exercitii {

// The heading of the list of steps.
inline constexpr std::string_view kStepsTitle = "Pașii rezolvării";

}  // namespace exercitii

// clang-format off
#define EXERCITII_STEP_KINDS(X)                                                                    \
  /* The menu and the end of the run. */                                                           \
  X(choice, "Ai ales exercițiul {n}.")                                                             \
  X(no_choice, "Nu există exercițiul {n}, așa că programul nu face nimic.")                        \
  X(credits, "Alegerea 25 nu apare în meniu: ea arată un ecran de prezentare.")                    \
  X(answer, "Răspunsul scris de program: {answer}")                                                \
  X(no_answer, "Programul nu scrie niciun răspuns.")                                               \
  X(written_before_fault, "Înainte de eroare, programul a scris: {text}")                          \
  X(omitted, "Pași care nu sunt arătați aici: {count}.")                                           \
  /* Reads. */                                                                                     \
  X(read, "După „{prompt}” ai scris {typed}.")                                                     \
  X(read_octal, "{typed} este scris în baza 8, pentru că cifrele lui încep cu 0: înseamnă "        \
                "{value}.")                                                                        \
  X(read_hex, "{typed} este scris în baza 16, pentru că cifrele lui încep cu 0x: înseamnă "        \
              "{value}.")                                                                          \
  X(read_wrap32_up, "{typed} depășește 2147483647, cel mai mare întreg de 32 de biți: se "         \
                    "păstrează doar ultimii 32 de biți ai lui, adică {value}.")                    \
  X(read_wrap32_down, "{typed} coboară sub -2147483648, cel mai mic întreg de 32 de biți: se "     \
                      "păstrează doar ultimii 32 de biți ai lui, adică {value}.")                  \
  X(read_wrap16, "{value32} nu încape într-un întreg de 16 biți, care merge de la -32768 la "      \
                 "32767: se păstrează doar ultimii 16 biți, adică {value}.")                       \
  X(read_stop, "Numărul se termină înainte de „{c}”, care rămâne pentru citirea următoare.")       \
  X(read_stop_byte, "Numărul se termină înainte de caracterul cu codul {code}, care rămâne "       \
                    "pentru citirea următoare.")                                                   \
  X(read_inexact, "{typed} nu se poate păstra exact ca număr real simplu: se păstrează {exact}, "  \
                  "cel mai apropiat număr real simplu.")                                           \
  X(read_too_large, "{typed} depășește, în valoare absolută, cel mai mare număr real simplu: se "  \
                    "păstrează {value}.")                                                          \
  X(read_too_small, "{typed} este prea aproape de 0 pentru un număr real simplu: se păstrează 0.") \
  X(read_no_number, "După „{prompt}” nu urmează un număr, ci „{c}”: citirea nu reușește, iar de "  \
                    "acum nicio citire nu mai ia ceva din intrare.")                               \
  X(read_no_number_byte, "După „{prompt}” nu urmează un număr, ci caracterul cu codul {code}: "    \
                         "citirea nu reușește, iar de acum nicio citire nu mai ia ceva din "       \
                         "intrare.")                                                               \
  X(read_unfinished, "După „{prompt}” ai scris „{typed}”, dar după el lipsesc cifrele "            \
                     "numărului: citirea nu reușește, iar de acum nicio citire nu mai ia ceva "    \
                     "din intrare.")                                                               \
  X(read_end, "După „{prompt}” intrarea s-a terminat înainte de un număr: citirea nu reușește, "   \
              "iar de acum nicio citire nu mai ia ceva din intrare.")                              \
  X(read_zero, "Întregul de 32 de biți citit astfel primește totuși valoarea 0.")                  \
  X(read_kept, "Variabila citită își păstrează valoarea, {value}.")                                \
  X(read_skipped, "După „{prompt}” nu se mai citește nimic: rămâne valoarea {value}.")             \
  /* Faults. */                                                                                    \
  X(fault_invalid, "Eroarea „{report}” înseamnă o operație fără rezultat: 0 împărțit la 0, o "     \
                   "comparație sau o scriere a lui NaN, ori un număr real prea mare ca să "        \
                   "devină întreg. Programul se oprește aici, cu starea {status}.")                \
  X(fault_divide_by_zero, "Eroarea „{report}” înseamnă o împărțire la 0 a unui număr diferit "     \
                          "de 0. Programul se oprește aici, cu starea {status}.")                  \
  X(fault_overflow, "Eroarea „{report}” înseamnă că un rezultat este prea mare pentru un număr "   \
                    "real simplu, cel mai mare fiind {largest}. Programul se oprește aici, cu "    \
                    "starea {status}.")                                                            \
  X(sqrt_domain, "Eroarea „{report}”: numărul {value} este negativ, iar rădăcina pătrată a "       \
                 "unui număr negativ nu este un număr real. Rezultatul este NaN, adică „nu "       \
                 "este un număr”, iar programul merge mai departe.")                               \
  X(fault_integer_divide, "Împărțirea întreagă nu se poate face: împărțitorul este 0, sau "        \
                          "câtul nu încape în 16 biți, ca la -32768 : (-1). Procesorul oprește "   \
                          "programul, care nu mai scrie nimic.")                                   \
  /* Whole numbers that wrap around. */                                                            \
  X(wrap32_up, "{what} depășește 2147483647, cel mai mare întreg de 32 de biți: se păstrează "     \
               "doar ultimii 32 de biți ai rezultatului, adică {value}.")                          \
  X(wrap32_down, "{what} coboară sub -2147483648, cel mai mic întreg de 32 de biți: se "           \
                 "păstrează doar ultimii 32 de biți ai rezultatului, adică {value}.")              \
  X(wrap16_up, "{what} depășește 32767, cel mai mare întreg de 16 biți: se păstrează doar "        \
               "ultimii 16 biți ai rezultatului, adică {value}.")                                  \
  X(wrap16_down, "{what} coboară sub -32768, cel mai mic întreg de 16 biți: se păstrează doar "    \
                 "ultimii 16 biți ai rezultatului, adică {value}.")                                \
  /* Two numbers compared, and the outcome. */                                                     \
  X(order_less, "{x} = {vx} și {y} = {vy}, deci {x} < {y}.")                                       \
  X(order_at_least, "{x} = {vx} și {y} = {vy}, deci {x} ≥ {y}.")                                   \
  X(order_greater, "{x} = {vx} și {y} = {vy}, deci {x} > {y}.")                                    \
  X(order_at_most, "{x} = {vx} și {y} = {vy}, deci {x} ≤ {y}.")                                    \
  /* Choice 1: the sides of a triangle. */                                                         \
  X(triangle_test, "Testul {k}, pentru latura {side} = {value}: S = {p}·{p} + {q}·{q} + "          \
                   "2·{p}·{q}·({dividend} : {divisor}), în întregi de 32 de biți, cu împărțire "   \
                   "întreagă.")                                                                    \
  X(triangle_sum, "S = {squares} + {cross} · {quotient} = {sum}.")                                 \
  X(triangle_root, "√S = √{sum} = {root}.")                                                        \
  X(triangle_holds, "Latura {side} = {value} este egală cu √S: testul reușește.")                  \
  X(triangle_fails, "Latura {side} = {value} nu este egală cu √S: testul nu reușește.")            \
  X(triangle_yes, "Un test a reușit, așa că programul răspunde că numerele pot fi laturile unui "  \
                  "triunghi.")                                                                     \
  X(triangle_no, "Niciun test nu a reușit, așa că programul răspunde că numerele nu pot fi laturile " \
                 "unui triunghi.")                                                                 \
  /* Choice 4: the signs of the roots, from whole coefficients. */                                 \
  X(root_signs_terms, "b·b = {bb} și 4·a·c = {ac4}, în întregi de 16 biți.")                       \
  X(root_signs_no_real, "{bb} < {ac4}, deci ecuația nu are rădăcini reale.")                       \
  X(root_signs_equal, "{bb} = {ac4}, deci ecuația are două rădăcini reale egale.")                 \
  X(root_signs_two, "{bb} > {ac4}, deci ecuația are două rădăcini reale.")                         \
  X(root_signs_quotients, "Semnele rădăcinilor se află din câturile întregi c : a, pentru produsul lor, " \
                          "și (-b) : a, pentru suma lor.")                                         \
  X(root_signs_quotient_values, "c : a = {c} : {a} = {product}, iar (-b) : a = {nb} : {a} = {sum}.") \
  X(root_signs_zero_positive, "Produsul este 0 și suma {sum} > 0: o rădăcină este 0, iar cealaltă este " \
                              "pozitivă.")                                                         \
  X(root_signs_zero_negative, "Produsul este 0 și suma {sum} ≤ 0: o rădăcină este 0, iar cealaltă este " \
                              "negativă.")                                                         \
  X(root_signs_both_positive, "Produsul {product} > 0 și suma {sum} > 0: ambele rădăcini sunt pozitive.") \
  X(root_signs_both_negative, "Produsul {product} > 0 și suma {sum} < 0: ambele rădăcini sunt negative.") \
  X(root_signs_sum_zero, "Produsul {product} > 0, dar suma este 0: programul nu mai scrie nimic despre " \
                         "semne.")                                                                 \
  X(root_signs_opposite, "Produsul {product} < 0 și suma 0: rădăcinile sunt opuse, x1 = -x2.")     \
  X(root_signs_positive_larger, "Produsul {product} < 0 și suma {sum} > 0: rădăcinile au semne "   \
                                "diferite, iar cea pozitivă are modulul mai mare.")                \
  X(root_signs_negative_larger, "Produsul {product} < 0 și suma {sum} < 0: rădăcinile au semne "   \
                                "diferite, iar cea negativă are modulul mai mare.")                \
  /* Choice 5: the circle. */                                                                      \
  X(circle_area, "Aria: A = π · R · R = {pi} · {R} · {R} = {A}.")                                  \
  X(circle_length, "Lungimea cercului: L = 2 · π · R = 2 · {pi} · {R} = {L}.")                     \
  /* Choices 6 and 17: the discriminant. */                                                        \
  X(discriminant, "Discriminantul este Δ = b² − 4·a·c = {b2} − {ac4} = {d}.")                      \
  X(discriminant_rounded, "Δ nu se poate păstra exact ca număr real simplu: se păstrează {d}, "    \
                          "cel mai apropiat număr real simplu.")                                   \
  /* Choice 6: the equation of the second degree. */                                               \
  X(quadratic_first_degree, "a = 0, deci ecuația este de gradul întâi: b·x + c = 0.")              \
  X(quadratic_linear_root, "b = {b} nu este 0, deci x = -c / b = {nc} / {divisor} = {x}.")         \
  X(quadratic_linear_any, "b = 0 și c = 0: orice x este soluție, deci ecuația este nedeterminată.") \
  X(quadratic_linear_none, "b = 0, dar c = {c} nu este 0: nicio valoare a lui x nu este soluție, deci " \
                           "ecuația este imposibilă.")                                             \
  X(quadratic_no_roots, "Δ = {d} < 0: ecuația nu are rădăcini reale.")                             \
  X(quadratic_double, "Δ = 0: ecuația are o rădăcină dublă, x1 = x2 = -b / (2·a) = {nb} / {a2} = {x}.") \
  X(quadratic_two, "Δ = {d} > 0: ecuația are două rădăcini reale, iar √Δ = {root}.")               \
  X(quadratic_x1, "x1 = (-b − √Δ) / (2·a) = ({nb} − {root}) / {a2} = {x1}.")                       \
  X(quadratic_x2, "x2 = (-b + √Δ) / (2·a) = ({nb} + {root}) / {a2} = {x2}.")                       \
  /* Choice 7: the equation of the first degree. */                                                \
  X(first_degree_any, "a = 0 și b = 0: orice x este soluție, deci ecuația este nedeterminată.")    \
  X(first_degree_none, "a = 0, dar b = {b} nu este 0: nicio valoare a lui x nu este soluție, deci " \
                       "ecuația este imposibilă.")                                                 \
  X(first_degree_root, "a = {a} nu este 0, deci x = -b / a = {nb} / {divisor} = {x}.")             \
  /* Choice 17: the nature of the roots. */                                                        \
  X(roots_nature_no_roots, "Δ = {d} < 0: ecuația nu are soluții reale.")                           \
  X(roots_nature_quotients, "Produsul rădăcinilor este p = c / a = {c} / {a}, iar suma lor este "  \
                            "s = -b / a = {nb} / {a}.")                                            \
  X(roots_nature_quotient_values, "p = {p} și s = {s}.")                                           \
  X(roots_nature_double_zero, "Δ = 0 și s = 0: rădăcina dublă este 0.")                            \
  X(roots_nature_double_positive, "Δ = 0 și s = {s} > 0: rădăcina dublă este pozitivă.")           \
  X(roots_nature_double_negative, "Δ = 0 și s = {s} < 0: rădăcina dublă este negativă.")           \
  X(roots_nature_zero_positive, "Δ > 0, p = 0 și s = {s} > 0: o rădăcină este 0, iar cealaltă este " \
                                "pozitivă.")                                                       \
  X(roots_nature_zero_negative, "Δ > 0, p = 0 și s = {s} ≤ 0: o rădăcină este 0, iar cealaltă este " \
                                "negativă.")                                                       \
  X(roots_nature_both_positive, "Δ > 0, p = {p} > 0 și s = {s} > 0: ambele rădăcini sunt pozitive.") \
  X(roots_nature_both_negative, "Δ > 0, p = {p} > 0 și s = {s} ≤ 0: ambele rădăcini sunt negative.") \
  X(roots_nature_opposite, "Δ > 0, p = {p} < 0 și s = 0: rădăcinile sunt opuse.")                  \
  X(roots_nature_positive_larger, "Δ > 0, p = {p} < 0 și s = {s} > 0: rădăcinile au semne diferite, iar " \
                                  "cea pozitivă are modulul mai mare.")                            \
  X(roots_nature_negative_larger, "Δ > 0, p = {p} < 0 și s = {s} < 0: rădăcinile au semne diferite, iar " \
                                  "cea negativă are modulul mai mare.")                            \
  /* Choice 2: the sign; choice 9: the larger of two; choice 18: quotient and remainder. */        \
  X(sign_negative, "a = {a} < 0, deci a este negativ.")                                            \
  X(sign_positive, "a = {a} > 0, deci a este pozitiv.")                                            \
  X(sign_zero, "a = 0 nu este nici negativ, nici pozitiv, așa că programul nu scrie nimic.")       \
  X(larger_first, "a = {a} > b = {b}, deci programul scrie a.")                                    \
  X(larger_second, "a = {a} nu este mai mare decât b = {b}, deci programul scrie b.")              \
  X(quotient_divide, "Împărțim a = {a} la b = {b}, cu împărțire întreagă.")                        \
  X(quotient_result, "{a} = {b} · {c_factor} + {r_term}: câtul este c = {c}, iar restul este r = {r}.") \
  /* Choice 8: the largest number from three digits. */                                            \
  X(largest_digits_units, "c este restul împărțirii lui {n} la 10: c = {c}; apoi n = {n} : 10 = {rest}.") \
  X(largest_digits_tens, "b este restul împărțirii lui {n} la 10: b = {b}; apoi n = {n} : 10 = {rest}.") \
  X(largest_digits_hundreds, "a = n = {a}.")                                                       \
  X(largest_digits_largest, "Cel mai mare număr: n = 100·{x} + 10·{y} + {z} = 100·{vx} + 10·{vy} + {vz} = " \
                            "{n}.")                                                                \
  /* Choices 14 and 15: the digits of a number. */                                                 \
  X(number_digits_start, "Numărul se construiește cifră cu cifră: m pornește de la 0, iar fiecare cifră a " \
                         "îl face m · 10 + a.")                                                    \
  X(number_digits_digit, "m = m · 10 + a = {m} · 10 + {a} = {result}.")                            \
  X(number_digits_done, "i = {i} > n = {n}: s-au citit toate cifrele.")                            \
  X(number_digits_limit, "După 32767 de cifre, poziția i nu mai poate crește în 16 biți: citirea se " \
                         "oprește aici.")                                                          \
  X(count_digits_pass, "n = n : 10 = {n} : 10 = {q}, iar k = {k}.")                                \
  X(count_digits_done, "n = {n} nu este mai mare decât 0: numărarea se oprește, cu k = {k}.")      \
  /* Choice 19: sums of two squares. */                                                            \
  X(two_squares_quarter, "n = {n} este cel puțin 33554432: de aici, numerele reale simple sunt multipli " \
                         "de 4, iar perechile lui n sunt perechile lui n / 4 = {quarter}, înmulțite cu 2.") \
  X(two_squares_search, "Căutăm perechile de numere întregi pozitive i și j cu i·i + j·j = {n}, i și j " \
                        "mergând de la 1 până la n / 2 = {half}.")                                 \
  X(two_squares_pair, "{i}·{i} + {j}·{j} = {ii} + {jj} = {sum}: programul scrie perechea i = {i}, " \
                      "j = {j}.")                                                                  \
  /* Choices 10, 12 and 21: a sequence folded as it is read. */                                    \
  X(loop_done, "i = {i} > n = {n}: citirea numerelor se oprește.")                                 \
  X(loop_limit, "După 32767 de numere, poziția i nu mai poate crește în 16 biți: citirea se "      \
                "oprește aici.")                                                                   \
  X(remainder_count_match, "a = {a}: restul împărțirii lui {a} la p = {p} este {r}, egal cu k, deci " \
                           "j = {j}.")                                                             \
  X(remainder_count_no_match, "a = {a}: restul împărțirii lui {a} la p = {p} este {r}, diferit de k = {k}, " \
                              "deci j rămâne {j}.")                                                \
  X(nonzero_product_multiply, "a = {a} nu este 0: p = p · a = {p} · {a_factor} = {product}.")      \
  X(nonzero_product_zero, "a = 0: p rămâne {p}.")                                                  \
  X(odd_even_odd, "Poziția {i} este impară: s = s + a = {s} + {a} = {result}.")                    \
  X(odd_even_even, "Poziția {i} este pară: p = p · a = {p} · {a} = {result}.")                     \
  /* Choice 20: the halving mean. */                                                               \
  X(halving_mean_first, "Media pornește de la primul număr: p = {p}.")                             \
  X(halving_mean_add, "a = {a} > 0: p = (p + a) / 2 = ({p} + {a}) / 2 = {result}.")                \
  X(halving_mean_skip, "a = {a} nu este pozitiv: p rămâne {p}.")                                   \
  X(counter_stuck, "Contorul i este un număr real simplu și nu mai crește după 16777216: bucla "   \
                   "se oprește aici.")                                                             \
  /* Choices 11 and 13: the series sums. */                                                        \
  X(reciprocal_squares_start, "E = 1/(1·1) + 1/(2·2) + 1/(3·3) + …, câte un termen la fiecare trecere, cât " \
                              "timp i ≤ n = {n}.")                                                 \
  X(fraction_series_start, "E = 1/(2·3) + 2/(3·4) + 3/(4·5) + …, câte un termen la fiecare trecere, cât " \
                           "timp i ≤ n = {n}.")                                                    \
  X(reciprocal_squares_pass, "Trecerea {i}: 1/(i·i) = 1/({i}·{i}) = {term}, iar suma parțială devine E = {E}.") \
  X(fraction_series_pass, "Trecerea {j}: j/(a·k) = {j}/({a}·{k}) = {term}, iar suma parțială devine " \
                          "E = {E}.")                                                              \
  X(series_stretch, "Trecerile {from}–{to}: fiecare adaugă la E aceeași cantitate rotunjită, {D}, " \
                    "așa că sunt făcute toate deodată; suma parțială devine E = {E}.")             \
  X(series_done, "i = {i} > n = {n}: suma se oprește.")                                            \
  X(series_unchanged, "Trecerea nu a mai schimbat suma: termenii următori sunt și mai mici, deci " \
                      "nici ei nu ar schimba-o; suma se oprește.")                                 \
  X(series_total, "Treceri în total: {passes}; dintre ele, {taken} au fost făcute deodată.")       \
  /* Choice 16: three reciprocals. */                                                              \
  X(reciprocals_formula, "E = 1/x + 1/y + 1/z = 1/{x} + 1/{y} + 1/{z}.")                           \
  X(reciprocals_value, "1/x = {qx}, 1/y = {qy}, 1/z = {qz}, deci E = {E}.")                        \
  /* Choices 22, 23 and 24: lists that are sorted. */                                              \
  X(list_too_long, "n = {n} este mai mare decât 100, câte numere încap în șir: se citesc doar "    \
                   "primele 100.")                                                                 \
  X(list_negative, "n = {n} este negativ: nu se citește niciun număr, ca pentru n = 0.")           \
  X(exchange_sort_swap, "a[{i}] = {x} > a[{j}] = {y}: le schimbăm între ele.")                     \
  X(exchange_sort_pass, "Trecerea {p} prin șir s-a încheiat cu ok = 1, deci urmează o nouă trecere.") \
  X(exchange_sort_sorted, "Trecerea {p} nu a schimbat nimic, deci ok = 0: șirul este ordonat.")    \
  X(minimum_sort_place, "Locul {i}: cel mai mic număr dintre a[{i}], …, a[{last}] este {min}, aflat la " \
                        "a[{k}]; a[{i}] și a[{k}] se schimbă între ele.")                          \
  X(minimum_sort_in_place, "Locul {i}: cel mai mic număr dintre a[{i}], …, a[{last}] este {min}, chiar " \
                           "a[{i}], care rămâne pe loc.")                                          \
  X(neighbour_ratio_divide, "Împărțim a[{i}] = {x} la a[{j}] = {y}.")                              \
  X(neighbour_ratio_kept, "Câtul este {q}, diferit de 0, deci r = {r}.")                           \
  X(neighbour_ratio_zero_quotient, "Câtul este 0, deci r rămâne {r}.")                             \
  X(neighbour_ratio_no_pair, "Nu există două numere vecine de împărțit: r rămâne 0.")
// clang-format on

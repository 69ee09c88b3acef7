// The table of choices: each choice's number, name and menu line, and the routine it runs.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "console/console.h"
#include "exercises/exercises.h"

namespace exercitii {

// The credits screen of the hidden choice 25 (25_credits.cpp).
void credits(Console& con);

struct Choice {
  int number;             // what the user types to run it
  std::string_view name;  // the name of the routine it runs, by which the front ends know it
  std::string_view line;  // its line in the menu, ending with the number; empty when not listed
  void (*run)(Console& con);
};

// A row of the table, named after its routine.
#define EXERCITII_CHOICE(number, routine, line) (Choice{number, #routine, line, routine})

// The menu writes the lines in this order, and choice n runs row n - 1. The lines are the
// program's own texts, byte for byte, slips included: "triungiului" (1), no "Pt " in front of
// line 3, and "2numere" without a blank (24).
inline constexpr std::array<Choice, 25> kChoices = {{
    EXERCITII_CHOICE(1, triangle_sides,
                     "Pt aflarea daca trei nr date pot fi laturi ale triungiului(1)"),
    EXERCITII_CHOICE(2, sign_of_number, "Pt aflarea daca un numar este pozitiv sau negativ(2)"),
    // The line says ascending; the exercise writes the four numbers in descending order.
    EXERCITII_CHOICE(3, descending_four,
                     "afisarea in ordine crescatoare a patru nr(metoda cu if)(3)"),
    EXERCITII_CHOICE(4, root_signs,
                     "Pt aflarea solutiilor daca se dau indicii a,b,c ale ec de gr 2(4)"),
    EXERCITII_CHOICE(5, circle, "Pt aflarea lungimii si ariei unui cerc(5)"),
    EXERCITII_CHOICE(6, quadratic_equation, "Pt alta varianta a lui 4(6)"),
    EXERCITII_CHOICE(7, first_degree_equation, "Pt aflarea solutiei unei ecuatii de gradul 1(7)"),
    EXERCITII_CHOICE(8, largest_from_digits, "Pt aflarea max unui nr de trei cifre(8)"),
    EXERCITII_CHOICE(9, larger_of_two, "Pt aflarea max dintre 2 nr(9)"),
    EXERCITII_CHOICE(10, remainder_count,
                     "Pt aflarea cate nr dintr-un sir n impartite la p dau restul k(10)"),
    EXERCITII_CHOICE(11, reciprocal_squares_sum,
                     "Pt aflarea rez unei ec E=1+1/2*2+1/3*3...+1/n*n(11)"),
    EXERCITII_CHOICE(12, nonzero_product,
                     "Pt aflarea produsului nr diferite de 0 dintr-un sir(12)"),
    EXERCITII_CHOICE(13, fraction_series_sum,
                     "Pt aflarea rez unei ecuatii E=1/2*3+1/3*4+...+n/(n+1)*(n+2)(13)"),
    EXERCITII_CHOICE(14, number_from_digits, "Pt aflarea unui nr dupa ce se dau cifrele sale(14)"),
    EXERCITII_CHOICE(15, count_digits, "Pt aflarea nr cifrelor unui nr(15)"),
    EXERCITII_CHOICE(16, three_reciprocals, "Pt aflarea unei expresii=1/x+1/y+1/z(16)"),
    EXERCITII_CHOICE(17, quadratic_roots_nature,
                     "Pt aflarea naturii radacinilor unei ec de forma ax*x+bx+c=0(17)"),
    EXERCITII_CHOICE(18, quotient_and_remainder,
                     "Pt aflarea catului si restului impartirii a doua nr date(18)"),
    EXERCITII_CHOICE(19, sums_of_two_squares,
                     "Pt a afla daca un numar natural poate fi scris ca suma de patrate(19)"),
    // The exercise averages by halving, not the arithmetic mean the line names.
    EXERCITII_CHOICE(20, halving_mean,
                     "Pt aflarea mediei aritmetice a unui sir pana la intalnirea lui 0(20)"),
    EXERCITII_CHOICE(21, odd_sum_even_product,
                     "Pt aflarea sumei factorilor 1,3,5.. si produsul 2,4,6..(numarul lor)(21)"),
    EXERCITII_CHOICE(22, sort_by_exchange, "Pt a sorta un sir de numere prin maxim(22)"),
    EXERCITII_CHOICE(23, sort_by_minimum, "Pt a sorta un sir de numere prin minim(23)"),
    // The exercise writes the ratio of the last two numbers of the sorted list.
    EXERCITII_CHOICE(24, neighbour_ratio,
                     "Pt a afla cel mai mare raport dintre 2numere al unui raport(24)"),
    EXERCITII_CHOICE(25, credits, ""),
}};

#undef EXERCITII_CHOICE

// The prompt after the menu, before the choice is read.
inline constexpr std::string_view kChoicePrompt = "Ce doriti?=";

namespace detail {

// Whether `c.line` is empty or ends with the choice's number in parentheses, as "...(17)".
constexpr bool ends_with_its_number(const Choice& c) {
  if (c.line.empty()) return true;
  std::string_view rest = c.line;
  if (!rest.ends_with(')')) return false;
  rest.remove_suffix(1);
  for (int n = c.number; n > 0; n /= 10) {
    if (rest.empty() || rest.back() != '0' + n % 10) return false;
    rest.remove_suffix(1);
  }
  return rest.ends_with('(');
}

// Whether row k holds choice k + 1, its line ending with that number.
constexpr bool numbered_in_order() {
  for (std::size_t k = 0; k < kChoices.size(); ++k) {
    if (kChoices[k].number != static_cast<int>(k + 1)) return false;
    if (!ends_with_its_number(kChoices[k])) return false;
  }
  return true;
}

// Whether no two rows have the same name.
constexpr bool names_distinct() {
  for (std::size_t k = 0; k < kChoices.size(); ++k)
    for (std::size_t j = 0; j < k; ++j)
      if (kChoices[j].name == kChoices[k].name) return false;
  return true;
}

}  // namespace detail

static_assert(detail::numbered_in_order(), "row k of the table holds choice k + 1");
static_assert(detail::names_distinct(), "each choice has a name of its own");

}  // namespace exercitii

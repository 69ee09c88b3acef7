#include "menu/menu.h"

#include <array>
#include <string_view>

#include "exercises/exercises.h"

namespace exercitii {

namespace {

constexpr std::array<std::string_view, 24> kMenu = {
    "Pt aflarea daca trei nr date pot fi laturi ale triungiului(1)",
    "Pt aflarea daca un numar este pozitiv sau negativ(2)",
    "afisarea in ordine crescatoare a patru nr(metoda cu if)(3)",
    "Pt aflarea solutiilor daca se dau indicii a,b,c ale ec de gr 2(4)",
    "Pt aflarea lungimii si ariei unui cerc(5)",
    "Pt alta varianta a lui 4(6)",
    "Pt aflarea solutiei unei ecuatii de gradul 1(7)",
    "Pt aflarea max unui nr de trei cifre(8)",
    "Pt aflarea max dintre 2 nr(9)",
    "Pt aflarea cate nr dintr-un sir n impartite la p dau restul k(10)",
    "Pt aflarea rez unei ec E=1+1/2*2+1/3*3...+1/n*n(11)",
    "Pt aflarea produsului nr diferite de 0 dintr-un sir(12)",
    "Pt aflarea rez unei ecuatii E=1/2*3+1/3*4+...+n/(n+1)*(n+2)(13)",
    "Pt aflarea unui nr dupa ce se dau cifrele sale(14)",
    "Pt aflarea nr cifrelor unui nr(15)",
    "Pt aflarea unei expresii=1/x+1/y+1/z(16)",
    "Pt aflarea naturii radacinilor unei ec de forma ax*x+bx+c=0(17)",
    "Pt aflarea catului si restului impartirii a doua nr date(18)",
    "Pt a afla daca un numar natural poate fi scris ca suma de patrate(19)",
    "Pt aflarea mediei aritmetice a unui sir pana la intalnirea lui 0(20)",
    "Pt aflarea sumei factorilor 1,3,5.. si produsul 2,4,6..(numarul lor)(21)",
    "Pt a sorta un sir de numere prin maxim(22)",
    "Pt a sorta un sir de numere prin minim(23)",
    "Pt a afla cel mai mare raport dintre 2numere al unui raport(24)",
};

using Routine = void (*)(Console&);

// The routine of each choice from 1 to 25, in order.
constexpr std::array<Routine, 25> kChoices = {
    triangle_sides,
    sign_of_number,
    descending_four,
    root_signs,
    circle,
    quadratic_equation,
    first_degree_equation,
    largest_from_digits,
    larger_of_two,
    remainder_count,
    reciprocal_squares_sum,
    nonzero_product,
    fraction_series_sum,
    number_from_digits,
    count_digits,
    three_reciprocals,
    quadratic_roots_nature,
    quotient_and_remainder,
    sums_of_two_squares,
    halving_mean,
    odd_sum_even_product,
    sort_by_exchange,
    sort_by_minimum,
    neighbour_ratio,
    credits,
};

// The credit line that opens the credits screen.
constexpr std::string_view kCreditText = "Exercitii de aritmetica, algebra si geometrie";

}  // namespace

void credits(Console& con) {
  con.write(kCreditText);
  con.write("  ");
  con.write("\x01\x01\x01\x01\x01\x01\x01");
  for (Int16 i = 0; i <= Int16(24); i = i + 1) {
    con.write(i);
    con.write(
        "\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01"
        "\x01\x01\x01");
    con.line_break();
  }
}

void dispatch(Console& con, Int16 n) {
  // Each choice is compared on its own, in ascending order; n never changes, so at most one runs.
  for (std::size_t choice = 1; choice <= kChoices.size(); ++choice) {
    if (n == Int16(static_cast<std::int16_t>(choice))) kChoices[choice - 1](con);
  }
}

Outcome run_session(Console& con) {
  Outcome outcome;
  try {
    try {
      for (const std::string_view line : kMenu) {
        con.write(line);
        con.line_break();
      }
      con.write("Ce doriti?=");
      // A choice whose read fails keeps the value 0, which selects nothing.
      Int16 n;
      con.read(n);
      dispatch(con, n);
      con.flush();
    } catch (const RealFault& fault) {
      outcome.ending = Ending::real_fault;
      outcome.real_fault = fault.kind();
      con.report_real_fault(fault.kind());
    } catch (const IntegerDivideFault&) {
      outcome.ending = Ending::integer_divide_fault;
      con.end_by_integer_divide_fault();
    }
  } catch (const OutputError&) {
    outcome.ending = Ending::output_error;
  } catch (const InputError&) {
    // Everything written before the read was already shown: a read flushes before it waits.
    outcome.ending = Ending::input_error;
  }
  return outcome;
}

}  // namespace exercitii

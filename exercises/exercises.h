// The exercise routines, one per menu choice. Each reads its inputs through the console, writes
// its answer and returns; an arithmetic fault ends it early by an exception. The menu's table of
// choices gives each routine its number, and each source is named by the numbers of the choices
// it holds, such as whole_numbers/02_09_18_sign_larger_quotient.cpp.
#pragma once

#include "console/console.h"

namespace exercitii {

// Equations and geometry: equations/.
void triangle_sides(Console& con);
void root_signs(Console& con);
void circle(Console& con);
void quadratic_equation(Console& con);
void first_degree_equation(Console& con);
void quadratic_roots_nature(Console& con);

// Whole numbers: whole_numbers/.
void sign_of_number(Console& con);
void descending_four(Console& con);
void largest_from_digits(Console& con);
void larger_of_two(Console& con);
void number_from_digits(Console& con);
void count_digits(Console& con);
void quotient_and_remainder(Console& con);
void sums_of_two_squares(Console& con);

// Sequences and series: series/.
void remainder_count(Console& con);
void reciprocal_squares_sum(Console& con);
void nonzero_product(Console& con);
void fraction_series_sum(Console& con);
void three_reciprocals(Console& con);
void halving_mean(Console& con);
void odd_sum_even_product(Console& con);

// Sorting: sorting/.
void sort_by_exchange(Console& con);
void sort_by_minimum(Console& con);
void neighbour_ratio(Console& con);

}  // namespace exercitii

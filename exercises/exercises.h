// The exercise routines, one per menu choice. Each reads its inputs through the console, writes
// its answer and returns; an arithmetic fault ends it early by an exception.
#pragma once

#include "console/console.h"

namespace exercitii {

// Equations and geometry.
void triangle_sides(Console& con);          // 1
void root_signs(Console& con);              // 4
void circle(Console& con);                  // 5
void quadratic_equation(Console& con);      // 6
void first_degree_equation(Console& con);   // 7
void quadratic_roots_nature(Console& con);  // 17

// Whole numbers.
void sign_of_number(Console& con);          // 2
void descending_four(Console& con);         // 3
void largest_from_digits(Console& con);     // 8
void larger_of_two(Console& con);           // 9
void number_from_digits(Console& con);      // 14
void count_digits(Console& con);            // 15
void quotient_and_remainder(Console& con);  // 18
void sums_of_two_squares(Console& con);     // 19

// Sequences and series.
void remainder_count(Console& con);         // 10
void reciprocal_squares_sum(Console& con);  // 11
void nonzero_product(Console& con);         // 12
void fraction_series_sum(Console& con);     // 13
void three_reciprocals(Console& con);       // 16
void halving_mean(Console& con);            // 20
void odd_sum_even_product(Console& con);    // 21

// Sorting.
void sort_by_exchange(Console& con);  // 22
void sort_by_minimum(Console& con);   // 23
void neighbour_ratio(Console& con);   // 24

}  // namespace exercitii

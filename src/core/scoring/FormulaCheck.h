#pragma once
// The check a score code's formula gets before it is stored: every character is one the
// formula language knows, the parentheses match, no operator is left without an
// operand, and the text fits what the scorer evaluates.

#include <string>

// "" when the formula is sound; otherwise what is wrong with it, as a sentence.
std::string FormulaProblem(const std::string& formula);

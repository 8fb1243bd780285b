/*
 * Checks a formula in one left-to-right pass. It tracks the parenthesis depth, whether an operator
 * still waits for an operand, and whether a group was just opened. It returns the first problem as
 * a sentence with its 1-based position, or an empty string when there is none.
 */
#include "scoring/FormulaCheck.h"

#include "scoring/scoreTab.h"

#include <cstring>

namespace {

bool IsOperator(char c) { return c != 0 && std::strchr("%+-=V^v", c) != nullptr; }
bool IsOperandLetter(char c) { return c != 0 && std::strchr("PpEeFfRrXx?", c) != nullptr; }
bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '.'; }

std::string At(size_t i) { return " at position " + std::to_string(i + 1) + "."; }

}  // namespace

std::string FormulaProblem(const std::string& formula)
{
    if (formula.size() > static_cast<size_t>(scoreTab::kFormulaLimit))
        return "A formula may have at most " + std::to_string(scoreTab::kFormulaLimit) + " characters.";
    int depth = 0;
    bool operandDue = false;  // an operator waits for its operand
    bool groupEmpty = false;  // a "(" was just read
    for (size_t i = 0; i < formula.size(); ++i) {
        const char c = formula[i];
        // Nothing checks what precedes an operator, so a leading operator or two operators in a
        // row pass. Only an operator before ")" or at the end is refused.
        if (IsOperator(c)) {
            operandDue = true;
            groupEmpty = false;
            continue;
        }
        if (c == '(') {
            ++depth;
            operandDue = false;
            groupEmpty = true;
            continue;
        }
        if (c == ')') {
            if (depth == 0) return "The formula has a \")\" without its \"(\"" + At(i);
            if (groupEmpty) return "The formula has an empty \"()\"" + At(i);
            if (operandDue) return "An operator has no value after it" + At(i);
            --depth;
            continue;
        }
        if (IsNumberChar(c)) {
            // Digits, a fraction and an exponent read as one number ("1.5e2").
            while (i + 1 < formula.size() && IsNumberChar(formula[i + 1])) ++i;
            // An exponent needs two characters after the number and a digit after its optional
            // sign. With "2e+", the 'e' is read next as an operand letter and the '+' as an
            // operator, so the formula ends with an operator.
            if (i + 2 < formula.size() && (formula[i + 1] == 'e' || formula[i + 1] == 'E')) {
                size_t k = i + 2;
                if (formula[k] == '+' || formula[k] == '-') ++k;
                if (k < formula.size() && formula[k] >= '0' && formula[k] <= '9') {
                    while (k + 1 < formula.size() && formula[k + 1] >= '0' && formula[k + 1] <= '9') ++k;
                    i = k;
                }
            }
        } else if (!IsOperandLetter(c)) {
            std::string shown = c == ' ' ? std::string("a space") : "\"" + std::string(1, c) + "\"";
            if (static_cast<unsigned char>(c) < ' ') shown = "a control character";
            return "The formula has " + shown + ", which no formula may hold," + At(i);
        }
        operandDue = false;
        groupEmpty = false;
    }
    if (depth > 0) return "The formula has a \"(\" without its \")\".";
    if (operandDue) return "The formula ends with an operator.";
    return {};
}

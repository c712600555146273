#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace cuesmith {

// All percentage arithmetic is done in the 80-bit extended format.
static_assert(std::numeric_limits<long double>::digits == 64, "long double must be x87 extended precision");

// A decimal text's exact value as Digits * 10^Scale; Digits has no leading or trailing zeros and is
// empty for zero. "-12.50" -> Negative, "125", -1.
struct DecimalNumber {
    bool Negative = false;
    std::string Digits;
    std::int64_t Scale = 0;
    bool Sticky = false;  // non-zero digits were dropped past the 12000th (a "1" stands for them)

    void TakeDigit(char byte, bool fraction);
    void Finish();
};

// Reads a decimal text (the grammar below) with the given separator; nothing when it is not one.
std::optional<DecimalNumber> ScanDecimalText(const std::string& text, char separator);

// Reads a decimal text with FormatSettings.DecimalSeparator, correctly rounded to extended:
//   leading byte-32 spaces, an optional sign, digits with an optional separator and fraction
//   (at least one digit or the separator), an optional exponent, trailing spaces.
//   "12.5" -> 12.5     " -3 " -> -3     "." -> 0     "5." -> 5     ".5" -> 0.5     "1E" -> 1     "1e+" -> 1
//   "" "-" "E5" "1,5" (with ".") "1 2" "\t1" -> nothing
//   Exponent digits are read until the running exponent reaches 500: "1E0400" -> 1E400, "1E5000" -> nothing.
//   Beyond the extended range -> nothing; too small for it -> zero or a denormal.
std::optional<long double> TryStrToFloat(const std::string& text);

// As TryStrToFloat; a text that is not a number throws EConvertError "'<text>' is not a valid floating point value".
long double StrToFloat(const std::string& text);

// The value correctly rounded to 15 significant digits, trailing zeros dropped, written with
// FormatSettings.DecimalSeparator; fixed notation from 0.0001 up to (not including) 1E15, otherwise
// scientific:
//   0 -> "0"     -4.096 -> "-4.096"     0.0001 -> "0.0001"     0.00001 -> "1E-5"     1.5e20 -> "1.5E20"
std::string FloatToStr(long double value);

// FloatToStr with the given separator: a file format's numbers are written with "." whatever the locale.
std::string FloatToStr(long double value, char separator);

}  // namespace cuesmith

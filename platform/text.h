// Text and number functions of the framework. Text is UTF-8 in std::string; the character
// functions count code points from 1. None of them looks at the process locale.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

using Integer = std::int64_t;

// The default text of an integer: plain decimal digits, "-" for negatives.
std::string Str(Integer value);
template <std::integral T>
    requires(!std::same_as<T, bool>)
std::string Str(T value) { return Str(static_cast<Integer>(value)); }

// The default text of a double: six significant digits in the manner of %g ("1.23457e+06",
// "0.1", "inf", "nan"); minus zero is "0".
std::string Str(double value);

// Reads the leading number of a text: blanks and tabs, sign, digits, fraction, exponent.
// Text without a leading number gives 0; never throws.
double Val(std::string_view text);

// Pattern formatting for "##.####", "####.######", "-####.######", "0", "00", "0000" and alike.
// Rounds half away from zero to the pattern's places after the point, taking the value as the
// shortest decimal that reads back as it (so 0.12345 gives "0.1235" at four places). After the
// point a "#" shows its digit unless it is a trailing zero, a "0" always shows; before the point
// every digit shows, at least one, padded with zeros to the count of "0"s. One leading "-" for a
// negative result, never "-0"; the separator is always "."; non-finite values as Str writes them.
std::string Format(double value, std::string_view pattern);

// Characters are counted from 1; a start below 1 counts as 1, and past the end gives "". A byte
// that begins no valid UTF-8 sequence counts as one character of its own.
Integer Len(std::string_view text);                                  // characters
std::string Left(std::string_view text, Integer count);              // first count characters
std::string Mid(std::string_view text, Integer start);               // from start (1-based) to the end
std::string Mid(std::string_view text, Integer start, Integer count);
// The index-th field (from 1) between separators; "" when there is no such field.
std::string NthField(std::string_view text, std::string_view separator, Integer index);
std::string Chr(Integer codePoint);   // one character as UTF-8; "" for no Unicode scalar value

// A file name as a message shows it, on one line whatever it holds: a control character is written
// as an escape, as `ls --quoting-style=escape` writes it ("\n" for a line break, "\t", "\r" and
// the like, else three octal digits such as "\033"), and so is a backslash ("\\"), the Unicode
// line and paragraph separators and the C1 controls, and a byte that is no valid UTF-8 (each
// byte in octal). Everything else is as it was.
std::string EscapedName(std::string_view name);

// The line ending: what text files are written with, and what Return and Enter arrive as.
inline const std::string EndOfLine = "\n";

double Sqrt(double x);
double Pow(double x, double y);
double Abs(double x);
double Max(double a, double b);
double Floor(double x);
double Log(double x);   // natural logarithm

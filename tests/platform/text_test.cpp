// The text and number functions, run under a German locale when the machine has one: Qt sets
// the C library's locale from the environment, and none of these functions may notice.
#include <QCoreApplication>
#include <QtTest>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "platform/text.h"

namespace {
// Expected values for the rows that read or write infinities and NaN; both are produced here, not
// parsed, so the expectations do not depend on the code under test.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Set in main after the application object exists, and read only by germanLocaleInForce, which
// skips rather than fails when the locale is missing.
bool germanLocale = false;

// Converts as UTF-8, so multi-byte results such as "µ°•π" compare against the QString columns
// character by character and print readably on failure.
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// QtTest runs these slots in declaration order, and each _data slot fills the table that its
// namesake reads row by row through QFETCH.
class TextTest : public QObject {
    Q_OBJECT
private slots:
    // Declared first so that the locale is shown to be in force before any other check runs; its
    // skip affects only itself.
    void germanLocaleInForce();
    void strDouble_data();
    void strDouble();
    void strInteger_data();
    void strInteger();
    void val_data();
    void val();
    void valOfSubnormalAndHugeTexts();
    void format_data();
    void format();
    void characters_data();
    void characters();
    void malformedUtf8CountsEveryByte();
    void nthField_data();
    void nthField();
    void chr_data();
    void chr();
    void math();
    void escapedName_data();
    void escapedName();
};

// Shows that the environment is hostile: the C library itself writes a decimal comma.
void TextTest::germanLocaleInForce() {
    if (!germanLocale)
        QSKIP("the locale de_DE.UTF-8 is not installed on this machine");
    char buf[32];
    // With a German C locale, printf-style formatting writes a decimal comma and strtod accepts
    // one. Str, Val and Format must give the same results here as under the C locale, so they
    // cannot hand their work to these calls.
    std::snprintf(buf, sizeof buf, "%.1f", 2.5);
    QCOMPARE(QString(buf), QString("2,5"));
    QCOMPARE(std::strtod("2,5", nullptr), 2.5);
}

// The rows follow %g with six significant digits: plain form while the decimal exponent lies in
// -4..5, exponent form otherwise, and trailing zeros dropped. For example, 1234567 has exponent 6
// and becomes 1.23457e+06.
void TextTest::strDouble_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1.0 << "1";
    QTest::newRow("0.1") << 0.1 << "0.1";
    QTest::newRow("1/3") << 1.0 / 3.0 << "0.333333";
    QTest::newRow("-2/3") << -2.0 / 3.0 << "-0.666667";
    QTest::newRow("1234567") << 1234567.0 << "1.23457e+06";
    QTest::newRow("123456 stays plain") << 123456.0 << "123456";
    // Rounding to six digits gives 1000000, whose exponent is 6, so the result switches to
    // exponent form even though the input's own exponent is 5.
    QTest::newRow("999999.5 rounds into exponent form") << 999999.5 << "1e+06";
    QTest::newRow("0.0001") << 0.0001 << "0.0001";
    QTest::newRow("0.00001") << 0.00001 << "1e-05";
    QTest::newRow("1.5e-05") << 1.5e-05 << "1.5e-05";
    QTest::newRow("1e100") << 1e100 << "1e+100";
    // Negative zero is written without its sign, and so is NaN in the -nan row.
    QTest::newRow("-0.0") << -0.0 << "0";
    QTest::newRow("inf") << kInf << "inf";
    QTest::newRow("-inf") << -kInf << "-inf";
    QTest::newRow("nan") << kNaN << "nan";
    QTest::newRow("-nan") << -kNaN << "nan";
    QTest::newRow("212 - 2^-44") << 212.0 - std::ldexp(1.0, -44) << "212";
    // The quotient is 2.5399986..., which rounds to 2.54000 at six digits; with the trailing zeros
    // dropped, the text is 2.54.
    QTest::newRow("one inch in cm") << 1.0 / 0.393701 << "2.54";
    QTest::newRow("kelvin offset") << -273.15 << "-273.15";
    QTest::newRow("6.02214e+23") << 6.0221409e23 << "6.02214e+23";
    // The smallest subnormal still gets six significant digits, not zero.
    QTest::newRow("smallest double") << 4.9406564584124654e-324 << "4.94066e-324";
}

void TextTest::strDouble() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(Q(Str(value)), text);
}

void TextTest::strInteger_data() {
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << qint64(0) << "0";
    QTest::newRow("1650") << qint64(1650) << "1650";
    QTest::newRow("-42") << qint64(-42) << "-42";
    // The full 64-bit range, including the minimum, whose magnitude has no positive counterpart.
    QTest::newRow("largest") << std::numeric_limits<qint64>::max() << "9223372036854775807";
    QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << "-9223372036854775808";
}

void TextTest::strInteger() {
    QFETCH(qint64, value);
    QFETCH(QString, text);
    // A double holds every integer strictly between -2^53 and 2^53 exactly, so the round trip
    // through Val is checked only there; the largest and smallest rows check only Str.
    QCOMPARE(Q(Str(static_cast<Integer>(value))), text);
    // Catalogue indexes go through Str and back through Val: they must come back exactly.
    if (value > -(qint64(1) << 53) && value < (qint64(1) << 53))
        QCOMPARE(Val(Str(static_cast<Integer>(value))), static_cast<double>(value));
}

// Val skips leading blanks and tabs, reads the longest decimal number it can, and stops at the
// first character that cannot continue it. It gives 0 when nothing is read, and plus or minus
// infinity, or 0, when the value lies outside a double's range.
void TextTest::val_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("leading blank, trailing letters") << " 12abc" << 12.0;
    QTest::newRow("tab and blanks") << " \t 7" << 7.0;
    // An exponent marker with no digits after it is dropped, not treated as an error, so "1e" and
    // "1e+" both read 1.
    QTest::newRow("e without digits") << "1e" << 1.0;
    QTest::newRow("e and sign without digits") << "1e+" << 1.0;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("capital exponent") << "2.5E-2" << 0.025;
    QTest::newRow("fraction only") << ".5" << 0.5;
    QTest::newRow("point at the end") << "5." << 5.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("plus sign") << "+8" << 8.0;
    QTest::newRow("negative fraction") << "-.25" << -0.25;
    // This must give 1 even under the German locale, where strtod would read 2,5 as 2.5 (see
    // germanLocaleInForce).
    QTest::newRow("decimal comma stops") << "1,5" << 1.0;
    QTest::newRow("second point stops") << "1.5.3" << 1.5;
    // strtod accepts these three forms; Val does not, and reads 0.
    QTest::newRow("inf is no number") << "inf" << 0.0;
    QTest::newRow("nan is no number") << "nan" << 0.0;
    QTest::newRow("hexadecimal is no number") << "0x10" << 0.0;
    QTest::newRow("beyond a double") << "1e400" << kInf;
    QTest::newRow("beyond a double, negative") << "-1e400" << -kInf;
    QTest::newRow("below a double") << "1e-400" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("exponent alone") << "e5" << 0.0;
    // Only blanks and tabs are skipped before the number.
    QTest::newRow("newline is not a blank") << "\n5" << 0.0;
    QTest::newRow("blank between digits stops") << "1 2" << 1.0;
    QTest::newRow("the entry's start text") << "1.00" << 1.0;
    QTest::newRow("a unit index") << "1649" << 1649.0;
    QTest::newRow("Kelvin as typed") << "300.15" << 300.15;
    // A 1 followed by 400 zeros is 1e400, beyond the largest double.
    QTest::newRow("400 digits") << QString("1") + QString(400, '0') << kInf;
    // The exponent's digits exceed any integer type; the result must still be infinity and must
    // not wrap to some other value.
    QTest::newRow("huge exponent") << "1e99999999999999999999" << kInf;
    QTest::newRow("huge negative exponent") << "1e-99999999999999999999" << 0.0;
    // A zero mantissa stays 0 whatever its exponent, rather than overflowing.
    QTest::newRow("zero with huge exponent") << "0e99999999999" << 0.0;
}

void TextTest::val() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(Val(text.toStdString()), value);
}

void TextTest::valOfSubnormalAndHugeTexts() {
    // Just inside the range at both ends.
    QCOMPARE(Val("1.7976931348623157e308"), std::numeric_limits<double>::max());
    // std::numeric_limits<double>::min() is the smallest normal double, not the most negative one.
    QCOMPARE(Val("2.2250738585072014e-308"), std::numeric_limits<double>::min());
    const double tiny = Val("4.9406564584124654e-324");
    // Either result is accepted for the smallest subnormal: reading it exactly or flushing it to
    // zero both pass.
    QVERIFY(tiny == 0.0 || tiny == std::numeric_limits<double>::denorm_min());
    // A digit string far longer than a double holds still reads.
    QCOMPARE(Val(std::string("0.") + std::string(500, '3')), 1.0 / 3.0);
}

// In the pattern, each 0 before the point is a required digit (it pads), # is optional, and the
// number of characters after the point sets the places. Trailing fraction zeros and a bare point
// are dropped, and the integer part grows past the pattern when it needs to.
void TextTest::format_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    // 12.7 to four places is 12.7000, which is written 12.7 once the trailing zeros are dropped.
    QTest::newRow("gauge size") << 12.7 << "##.####" << "12.7";
    QTest::newRow("below one keeps a zero") << 0.2253 << "##.####" << "0.2253";
    // Six places: .576391|609 rounds up to .576392. The leading minus in the pattern is not needed
    // for the sign, since the value supplies it.
    QTest::newRow("dBu level") << -112.57639160913723 << "-####.######" << "-112.576392";
    QTest::newRow("padded to two") << 5.0 << "00" << "05";
    QTest::newRow("four digits") << 1020.0 << "0000" << "1020";
    QTest::newRow("padded to four") << 7.0 << "0000" << "0007";
    // The sign goes before the padding: -7 with two required digits becomes -07.
    QTest::newRow("negative padded") << -7.0 << "00" << "-07";
    QTest::newRow("whole number drops the point") << 12.0 << "##.####" << "12";
    QTest::newRow("more digits than places") << 123456.75 << "##.####" << "123456.75";
    QTest::newRow("zero") << 0.0 << "##.####" << "0";
    QTest::newRow("zero, one place") << 0.0 << "0" << "0";
    QTest::newRow("noise microvolts") << 1.8203941 << "####.######" << "1.820394";
    // Large values are written out in full, with no exponent form as in Str.
    QTest::newRow("large") << 1e20 << "0" << "100000000000000000000";
    // Halves go away from zero, on the number as written.
    QTest::newRow("half up") << 0.5 << "0" << "1";
    QTest::newRow("one and a half") << 1.5 << "0" << "2";
    // Away from zero, 2.5 gives 3, where rounding half to even would give 2.
    QTest::newRow("two and a half") << 2.5 << "0" << "3";
    QTest::newRow("minus two and a half") << -2.5 << "0" << "-3";
    QTest::newRow("half at the fourth place") << 0.12345 << "##.####" << "0.1235";
    QTest::newRow("half at the fourth place, negative") << -0.12345 << "##.####" << "-0.1235";
    QTest::newRow("half at the sixth place") << 2.0000005 << "####.######" << "2.000001";
    QTest::newRow("half of the last place") << 0.00005 << "##.####" << "0.0001";
    QTest::newRow("below half") << 0.00004999 << "##.####" << "0";
    // Rounding at the fourth place gives 10.0000, and dropping the zeros and the point leaves 10.
    QTest::newRow("carry into a new digit") << 9.99995 << "##.####" << "10";
    // Rounding at the sixth place carries through every digit, to 1000.000000, which is written
    // 1000.
    QTest::newRow("carry in six places") << 999.9999996 << "####.######" << "1000";
    // No minus zero.
    QTest::newRow("negative rounds to zero") << -0.4 << "0" << "0";
    // The value rounds to zero at six places, and the result carries no sign despite the pattern's
    // minus.
    QTest::newRow("negative rounds to zero, places") << -0.0000004 << "-####.######" << "0";
    // The padding stays while the sign goes, so negative zero with "00" is written 00.
    QTest::newRow("minus zero") << -0.0 << "00" << "00";
    // Infinities and NaN are written as Str writes them, and the pattern is ignored.
    QTest::newRow("inf") << kInf << "##.####" << "inf";
    QTest::newRow("-inf") << -kInf << "-####.######" << "-inf";
    QTest::newRow("nan") << kNaN << "0" << "nan";
}

void TextTest::format() {
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QCOMPARE(Q(Format(value, pattern.toStdString())), text);
}

// Each function column is a small command parsed by characters(): a name, then arguments separated
// by commas. Positions are 1-based and counted in characters, so "Mid 2,2" takes the second and
// third.
void TextTest::characters_data() {
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("result");
    // "µ°•π": nine bytes, four characters.
    QTest::newRow("Len") << "Len" << "4";
    QTest::newRow("Left 1") << "Left 1" << "µ";
    QTest::newRow("Left 3") << "Left 3" << "µ°•";
    QTest::newRow("Left past the end") << "Left 9" << "µ°•π";
    QTest::newRow("Left 0") << "Left 0" << "";
    QTest::newRow("Mid 2,2") << "Mid 2,2" << "°•";
    QTest::newRow("Mid 4") << "Mid 4" << "π";
    // A count that runs past the end is clipped to the characters that are left.
    QTest::newRow("Mid 3,9") << "Mid 3,9" << "•π";
    // A start beyond the fourth, last character gives an empty result, with or without a count.
    QTest::newRow("Mid past the end") << "Mid 5" << "";
    QTest::newRow("Mid past the end with count") << "Mid 5,1" << "";
    QTest::newRow("Mid count 0") << "Mid 1,0" << "";
}

void TextTest::characters() {
    QFETCH(QString, function);
    QFETCH(QString, result);
    const std::string text = "µ°•π";
    // Guards the premise of the rows: the literal must be compiled as UTF-8, with the stated byte
    // count, or every count above would be off.
    QCOMPARE(text.size(), std::size_t(9));
    // For "Len", parts.value(1) is empty, so args holds one empty string, and that string is never
    // used.
    const QStringList parts = function.split(' ');
    const QStringList args = parts.value(1).split(',');
    std::string got;
    if (parts[0] == "Len")
        got = Str(Len(text));
    else if (parts[0] == "Left")
        got = Left(text, args[0].toLongLong());
    else if (args.size() == 1)
        got = Mid(text, args[0].toLongLong());
    else
        got = Mid(text, args[0].toLongLong(), args[1].toLongLong());
    QCOMPARE(Q(got), result);
}

void TextTest::malformedUtf8CountsEveryByte() {
    // Bytes that are no valid UTF-8 still count, one character each, and are kept.
    const std::string cut = "a\xE2\x80";       // a three-byte character cut short
    // The cut sequence is not merged into one character: "a" and each stray byte count as one
    // each, three in all.
    QCOMPARE(Len(cut), Integer(3));
    QCOMPARE(Mid(cut, 1) , cut);
    QCOMPARE(Len("\xFF\xFE"), Integer(2));
    // Skipping one character skips the single stray byte, so the result starts exactly at µ.
    QCOMPARE(Mid("\x80µ", 2), std::string("µ"));
    // Asking for more characters than exist returns the lone lead byte unchanged rather than
    // dropping it.
    QCOMPARE(Left("\xC3", 5), std::string("\xC3"));
}

// Fields are numbered from 1. Index 0, or an index beyond the last field, gives an empty string,
// and empty fields between separators still count.
void TextTest::nthField_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<qint64>("index");
    QTest::addColumn<QString>("field");
    QTest::newRow("second of three") << "1/2/3" << "/" << qint64(2) << "2";
    QTest::newRow("first") << "1/2/3" << "/" << qint64(1) << "1";
    QTest::newRow("last") << "1/2/3" << "/" << qint64(3) << "3";
    QTest::newRow("beyond the last") << "1/2/3" << "/" << qint64(4) << "";
    QTest::newRow("index 0") << "1/2/3" << "/" << qint64(0) << "";
    QTest::newRow("no separator, first") << "3.5" << "/" << qint64(1) << "3.5";
    QTest::newRow("no separator, second") << "3.5" << "/" << qint64(2) << "";
    QTest::newRow("first word") << "LATEST 3.3" << " " << qint64(1) << "LATEST";
    // A separator at the very start makes the first field empty.
    QTest::newRow("leading blank") << " 3.3" << " " << qint64(1) << "";
    QTest::newRow("empty fields") << "a//b" << "/" << qint64(3) << "b";
    QTest::newRow("long separator") << "a::b::c" << "::" << qint64(2) << "b";
    QTest::newRow("characters of any width") << "µ°•π" << "•" << qint64(2) << "π";
    // The separator matches case-sensitively, so "X" does not split; the fields are "aXb" and "c".
    QTest::newRow("case counts") << "aXbxc" << "x" << qint64(2) << "c";
}

void TextTest::nthField() {
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(qint64, index);
    QFETCH(QString, field);
    QCOMPARE(Q(NthField(text.toStdString(), separator.toStdString(), index)), field);
}

// Chr returns the UTF-8 encoding of a code point, and an empty string for negative codes,
// surrogates (0xD800 to 0xDFFF) and codes above 0x10FFFF.
void TextTest::chr_data() {
    QTest::addColumn<qint64>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("double quote") << qint64(34) << "\"";
    QTest::newRow("micro") << qint64(0xB5) << "µ";
    QTest::newRow("bullet") << qint64(0x2022) << "•";
    // A code point above 0xFFFF, which needs four UTF-8 bytes.
    QTest::newRow("beyond the basic plane") << qint64(0x1D70B) << "𝜋";
    QTest::newRow("negative") << qint64(-1) << "";
    QTest::newRow("surrogate") << qint64(0xD800) << "";
    QTest::newRow("beyond Unicode") << qint64(0x110000) << "";
}

void TextTest::chr() {
    QFETCH(qint64, code);
    QFETCH(QString, text);
    QCOMPARE(Q(Chr(code)), text);
}

// NaN results are checked through Str, since NaN never equals itself; Floor rounds toward minus
// infinity, so -1.5 gives -2.
void TextTest::math() {
    QCOMPARE(Sqrt(16.0), 4.0);
    QCOMPARE(Str(Sqrt(-1.0)), std::string("nan"));
    QCOMPARE(Pow(2.0, 10.0), 1024.0);
    QCOMPARE(Abs(-3.5), 3.5);
    QCOMPARE(Max(2.0, -3.0), 2.0);
    QCOMPARE(Max(-3.0, 2.0), 2.0);
    QCOMPARE(Floor(-1.5), -2.0);
    QCOMPARE(Floor(2.999), 2.0);
    QCOMPARE(Log(std::exp(2.0)), 2.0);
    QCOMPARE(Log(0.0), -kInf);
    QCOMPARE(Str(Log(-1.0)), std::string("nan"));
}

// A file name in a message stays on the message's one line, whatever bytes it holds, and reads
// back unambiguously: control characters, backslashes, the Unicode line breaks and bytes of no
// valid UTF-8 are escaped as `ls --quoting-style=escape` writes them; the rest is left alone.
void TextTest::escapedName_data() {
    // Named escapes are used for tab, line feed, return and bell, ESC becomes \033 and DEL \177,
    // and other escaped bytes become three octal digits. A backslash is doubled so that every
    // escape reads back unambiguously.
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("plain, with a space") << QByteArray("/home/a/Dimensa Preferences")
                                         << QByteArray("/home/a/Dimensa Preferences");
    QTest::newRow("line break") << QByteArray("a\nThe preferences were saved.")
                                << QByteArray("a\\nThe preferences were saved.");
    QTest::newRow("tab, return, bell") << QByteArray("a\tb\rc\a") << QByteArray("a\\tb\\rc\\a");
    QTest::newRow("escape sequence") << QByteArray("\x1b[31mred") << QByteArray("\\033[31mred");
    QTest::newRow("delete") << QByteArray("a\x7f") << QByteArray("a\\177");
    QTest::newRow("backslash") << QByteArray("a\\n") << QByteArray("a\\\\n");
    // Valid multi-byte characters outside the escaped set pass through byte for byte.
    QTest::newRow("letters beyond ASCII") << QByteArray("Gr\xc3\xbc\xc3\x9f" "e \xe2\x82\xac")
                                          << QByteArray("Gr\xc3\xbc\xc3\x9f" "e \xe2\x82\xac");
    // This sequence is valid UTF-8, yet each of its bytes is escaped in octal, because it breaks a
    // line.
    QTest::newRow("next line (C1)") << QByteArray("a\xc2\x85z") << QByteArray("a\\302\\205z");
    QTest::newRow("line separator") << QByteArray("a\xe2\x80\xa8z") << QByteArray("a\\342\\200\\250z");
    QTest::newRow("paragraph separator") << QByteArray("\xe2\x80\xa9") << QByteArray("\\342\\200\\251");
    // A lead byte followed by an ASCII letter is invalid, so it is escaped together with the lone
    // 0xFF byte.
    QTest::newRow("no valid UTF-8") << QByteArray("a\xff\xc3z") << QByteArray("a\\377\\303z");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TextTest::escapedName() {
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, shown);
    // The view takes its length from the array, so the name's bytes are passed whole, the empty
    // row included, without relying on a terminator.
    const std::string escaped = EscapedName(std::string_view(name.constData(), static_cast<std::size_t>(name.size())));
    QCOMPARE(QByteArray::fromStdString(escaped), shown);
    // Every output byte must be printable or part of a multi-byte character: none below 0x20 and
    // no DEL, so the name cannot break or recolour a message line.
    for (const char c : escaped)
        QVERIFY(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f);
}

// A hand-written main, rather than QTEST_MAIN, so that the environment is changed before the
// application object exists.
int main(int argc, char** argv) {
    // The German locale through the environment, as a user's session would set it; Qt applies it
    // to the C library when the application object is made.
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    QCoreApplication app(argc, argv);
    // setlocale returns null when de_DE.UTF-8 is not installed; the flag records this so the
    // locale check can skip, while the other tests still run under whatever locale is in force.
    germanLocale = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    TextTest test;
    // qExec runs the slots in their declaration order.
    return QTest::qExec(&test, argc, argv);
}

#include "text_test.moc"

// Every factor of the unit table against an independent definition: GNU units (Debian package
// `units`). Two mapping files, unit_expressions_1.tsv and unit_expressions_2.tsv, give each row
// of the table, in table order, a GNU units expression for one of that unit:
//
//     category <TAB> name exactly as in the table <TAB> expression [<TAB> note]
//
// (lines starting with '#' and blank lines aside). A row's multiplier must agree, within the
// precision the table shows, with (expression of the category's base row) / (row's expression)
// as `units` computes it; a row whose expression is a nonlinear unit (tempF) is checked for its
// multiplier and its offset through that unit. A note marks a row that follows another
// definition than GNU units' own unit of that name, and says which; the expression "-" (only
// with a note) lists a row whose figure nothing but the table itself gives: checking it against
// its own number would check nothing, so it is skipped with the note's reason.
//
// An expression that starts with "=" (`acre<TAB>=acre`) marks a row whose unit has an exact
// definition, which the table stores as that definition gives it, to full double precision:
// such a row must agree with the expression (the "=" set aside) within kExactTolerance,
// relative, for its multiplier and for its offset (relative to the size of the numbers the
// offset comes from), far tighter than the digits a rounded factor shows. A row without the
// mark keeps the shown-digits rule.
//
// `units` runs offline, for all rows at once, with its own definitions file only. The test
// fails, not skips, when it is missing.
#include <QtTest>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/catalogue_tables.h"
#include "tests/catalogue/table_precision.h"

namespace {

// One line of a mapping file, matched to its row of the table by position.
struct MappedRow {
    bool present = false;     // a line of the files names this row
    bool matches = false;     // ... with the row's category and name
    QString file;
    int line = 0;
    QString expression;       // without the mark
    QString note;
    bool exact = false;       // marked "=": stored exactly as its definition gives it
};

// What `units` says about one row.
struct Reference {
    bool computed = false;
    double multiplier = 0;
    double offset = 0;
    double scale = 0;         // size of the numbers the offset was computed from
    QString problem;          // why there is no reference
};

const QString kUnlisted = QStringLiteral("-");
const QChar kExactMark = QLatin1Char('=');
// How close (relative) a row marked exact lies to its definition: the few units in the last
// place that the table's expression and units' own chain of definitions each may round off.
constexpr double kExactTolerance = 16 * std::numeric_limits<double>::epsilon();
// A query whose answer marks the end of the previous query's answer in the output.
const QString kSentinel = QStringLiteral("7777777.25");

QString SourceDir() {
    const QByteArray dir = qgetenv("DIMENSA_TEST_SOURCE_DIR");
    return dir.isEmpty() ? QStringLiteral(".") : QString::fromLocal8Bit(dir);
}

// A plain number as `units` prints it, or nothing (a unit left over, an error message).
bool ParseNumber(const QString& text, double* value) {
    const QByteArray bytes = text.trimmed().toLatin1();
    if (bytes.isEmpty())
        return false;
    const char* end = bytes.constData() + bytes.size();
    const auto [ptr, ec] = std::from_chars(bytes.constData(), end, *value);
    return ec == std::errc() && ptr == end;
}

}  // namespace

class UnitExpressionsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void mappingFollowsTheTable();
    void everyRowAgreesWithItsDefinition_data();
    void everyRowAgreesWithItsDefinition();

private:
    void ReadMapping(const QString& name, Integer firstRow, Integer rows);
    void RunUnits();
    QString BaseExpression(Integer row) const;

    std::unique_ptr<Catalogue> catalogue_;
    std::vector<MappedRow> mapped_;
    std::vector<Reference> references_;
    std::map<Integer, Integer> baseRow_;   // category -> the row its base expression is from
    QStringList formatProblems_;
};

void UnitExpressionsTest::initTestCase() {
    catalogue_ = std::make_unique<Catalogue>();
    catalogue_->InitConversionStuff();
    QCOMPARE(catalogue_->numConversions, Integer(kUnitRows1 + kUnitRows2));
    mapped_.assign(static_cast<std::size_t>(catalogue_->numConversions), MappedRow{});
    references_.assign(mapped_.size(), Reference{});
    ReadMapping(QStringLiteral("unit_expressions_1.tsv"), 0, Integer(kUnitRows1));
    ReadMapping(QStringLiteral("unit_expressions_2.tsv"), Integer(kUnitRows1),
                Integer(kUnitRows2));
    // The base a category is checked against: its first row with multiplier 1 and offset 0
    // that has an expression (the others are checked against it like every row).
    for (Integer i = 0; i < catalogue_->numConversions; ++i) {
        const ConversionClass& u = catalogue_->conversions[i];
        const MappedRow& m = mapped_[static_cast<std::size_t>(i)];
        if (u.multiplier == 1 && u.offset == 0 && m.matches && m.expression != kUnlisted &&
            !baseRow_.count(u.type))
            baseRow_[u.type] = i;
    }
    if (!QTest::currentTestFailed())
        RunUnits();
}

void UnitExpressionsTest::ReadMapping(const QString& name, Integer firstRow, Integer rows) {
    QFile file(SourceDir() + QStringLiteral("/tests/catalogue/") + name);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName() + ": cannot be read"));
    const QList<QByteArray> lines = file.readAll().split('\n');
    Integer next = firstRow;
    for (int n = 0; n < lines.size(); ++n) {
        QString text = QString::fromUtf8(lines[n]);
        if (text.endsWith(QLatin1Char('\r')))   // a file saved with CR LF line ends
            text.chop(1);
        const QString where = QStringLiteral("%1:%2: ").arg(name).arg(n + 1);
        if (text.isEmpty() || text.startsWith(QLatin1Char('#')))
            continue;
        if (next >= firstRow + rows) {
            formatProblems_ << where + QStringLiteral("a line beyond the last row of the table");
            continue;
        }
        MappedRow& m = mapped_[static_cast<std::size_t>(next)];
        const ConversionClass& u = catalogue_->conversions[next];
        m.present = true;
        m.file = name;
        m.line = n + 1;
        const QStringList fields = text.split(QLatin1Char('\t'));
        const QString rowText = QStringLiteral("row %1 (%2 \"%3\")")
                                    .arg(next)
                                    .arg(u.type)
                                    .arg(QString::fromStdString(u.name));
        ++next;
        if (fields.size() < 3 || fields.size() > 4) {
            formatProblems_ << where + QStringLiteral("%1 fields, not 3 or 4").arg(fields.size());
            continue;
        }
        bool isNumber = false;
        const int type = fields[0].toInt(&isNumber);
        if (!isNumber || type != u.type || fields[1] != QString::fromStdString(u.name)) {
            formatProblems_ << where + QStringLiteral("names %1 \"%2\" where the table has %3")
                                           .arg(fields[0], fields[1], rowText);
            continue;
        }
        m.expression = fields[2].trimmed();
        if (m.expression.startsWith(kExactMark)) {
            m.exact = true;
            m.expression = m.expression.mid(1).trimmed();
            if (m.expression == kUnlisted) {
                formatProblems_ << where + QStringLiteral("\"=-\" (exact, but unchecked) for ") +
                                       rowText;
                continue;
            }
        }
        m.note = fields.size() == 4 ? fields[3].trimmed() : QString();
        if (m.expression.isEmpty() || m.expression.contains(QLatin1Char('?'))) {
            formatProblems_ << where + QStringLiteral("no expression for ") + rowText;
            continue;
        }
        if (fields.size() == 4 && m.note.isEmpty()) {
            formatProblems_ << where + QStringLiteral("an empty note for ") + rowText;
            continue;
        }
        if (m.expression == kUnlisted && m.note.isEmpty()) {
            formatProblems_ << where + QStringLiteral("\"-\" without a note saying why, for ") +
                                   rowText;
            continue;
        }
        m.matches = true;
    }
}

QString UnitExpressionsTest::BaseExpression(Integer row) const {
    const auto base = baseRow_.find(catalogue_->conversions[row].type);
    if (base == baseRow_.end())
        return {};
    return mapped_[static_cast<std::size_t>(base->second)].expression;
}

// Two `units` runs, each for every row at once: first which expressions are nonlinear units
// (functions such as tempF), then the values.
void UnitExpressionsTest::RunUnits() {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("units"));
    QVERIFY2(!program.isEmpty(),
             "GNU units is not installed (Debian package units; `make test` installs it): "
             "the unit table cannot be checked against its definitions");
    QTemporaryDir home;   // no personal units file of whoever runs the tests
    QVERIFY(home.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("UNITS_ENGLISH"), QStringLiteral("US"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.remove(QStringLiteral("UNITSFILE"));
    env.remove(QStringLiteral("MYUNITSFILE"));

    // Each query is one "You have" line with an empty "You want": a plain number comes back, or
    // a message; a sentinel query after each one keeps the answers apart however many lines a
    // message takes. One more in front takes whatever units prints before its first answer.
    const auto ask = [&](const QStringList& queries, QStringList* answers) {
        QByteArray input = (kSentinel + QStringLiteral("\n\n")).toUtf8();
        for (const QString& q : queries)
            input += (q + QStringLiteral("\n\n") + kSentinel + QStringLiteral("\n\n")).toUtf8();
        QProcess units;
        units.setProcessEnvironment(env);
        units.start(program, {QStringLiteral("-t"), QStringLiteral("-o"), QStringLiteral("%.17g")});
        QVERIFY2(units.waitForStarted(), qPrintable(program + QStringLiteral(": does not start")));
        units.write(input);
        units.closeWriteChannel();
        QVERIFY2(units.waitForFinished(300000), "units did not finish");
        QString current;
        bool preamble = true;
        for (const QString& line : QString::fromUtf8(units.readAllStandardOutput()).split('\n')) {
            if (line.trimmed() == kSentinel) {
                if (!preamble)
                    answers->append(current.trimmed());
                preamble = false;
                current.clear();
            } else {
                current += line + QLatin1Char('\n');
            }
        }
        QVERIFY2(answers->size() == queries.size(),
                 qPrintable(QStringLiteral("units answered %1 of %2 queries: %3")
                                .arg(answers->size())
                                .arg(queries.size())
                                .arg(QString::fromUtf8(units.readAllStandardError()))));
    };

    // Which expressions are functions: units prints "tempF(x) = ..." for a bare function name.
    QStringList expressions;
    QSet<QString> seen;
    for (const MappedRow& m : mapped_)
        if (m.matches && m.expression != kUnlisted && !seen.contains(m.expression)) {
            seen.insert(m.expression);
            expressions << m.expression;
        }
    QStringList definitions;
    ask(expressions, &definitions);
    if (QTest::currentTestFailed())
        return;
    QSet<QString> nonlinear;
    for (int i = 0; i < expressions.size(); ++i)
        if (definitions[i].startsWith(expressions[i] + QLatin1Char('(')))
            nonlinear.insert(expressions[i]);

    // The value of x base units in the row's unit, for x = 0 and 1 where an offset can arise.
    QStringList queries;
    std::vector<std::pair<std::size_t, int>> asked;   // row, number of queries (1 or 2)
    for (std::size_t row = 0; row < mapped_.size(); ++row) {
        const MappedRow& m = mapped_[row];
        Reference& r = references_[row];
        if (!m.matches || m.expression == kUnlisted)
            continue;
        const QString base = BaseExpression(Integer(row));
        if (base.isEmpty()) {
            r.problem = QStringLiteral("no row of the category with multiplier 1 has an expression");
            continue;
        }
        const auto inBase = [&](const QString& x) {
            return nonlinear.contains(base) ? base + QLatin1Char('(') + x + QLatin1Char(')')
                                            : x + QStringLiteral(" (") + base + QLatin1Char(')');
        };
        const auto inRow = [&](const QString& x) {
            return nonlinear.contains(m.expression)
                       ? QLatin1Char('~') + m.expression + QLatin1Char('(') + inBase(x) +
                             QLatin1Char(')')
                       : QLatin1Char('(') + inBase(x) + QStringLiteral(")/(") + m.expression +
                             QLatin1Char(')');
        };
        if (nonlinear.contains(base) || nonlinear.contains(m.expression)) {
            queries << inRow(QStringLiteral("0")) << inRow(QStringLiteral("1"));
            asked.emplace_back(row, 2);
        } else {
            queries << inRow(QStringLiteral("1"));
            asked.emplace_back(row, 1);
        }
    }
    QStringList answers;
    ask(queries, &answers);
    if (QTest::currentTestFailed())
        return;
    int next = 0;
    for (const auto& [row, count] : asked) {
        Reference& r = references_[row];
        double values[2] = {0, 0};
        bool numbers = true;
        for (int k = 0; k < count; ++k)
            if (!ParseNumber(answers[next + k], &values[k])) {
                numbers = false;
                r.problem = QStringLiteral("units says to \"%1\": %2")
                                .arg(queries[next + k], answers[next + k]);
            }
        if (numbers) {
            r.computed = true;
            if (count == 1) {
                r.multiplier = values[0];
            } else {
                r.offset = values[0];
                r.multiplier = values[1] - values[0];
                r.scale = std::max(std::abs(values[0]), std::abs(values[1]));
            }
        }
        next += count;
    }
}

void UnitExpressionsTest::mappingFollowsTheTable() {
    QVERIFY2(formatProblems_.isEmpty(), qPrintable(formatProblems_.join(QLatin1Char('\n'))));
}

void UnitExpressionsTest::everyRowAgreesWithItsDefinition_data() {
    QTest::addColumn<int>("row");
    for (Integer i = 0; i < catalogue_->numConversions; ++i) {
        const ConversionClass& u = catalogue_->conversions[i];
        QTest::addRow("%d: %d %s", int(i), int(u.type), u.name.c_str()) << int(i);
    }
}

void UnitExpressionsTest::everyRowAgreesWithItsDefinition() {
    QFETCH(int, row);
    const ConversionClass& u = catalogue_->conversions[row];
    const MappedRow& m = mapped_[static_cast<std::size_t>(row)];
    const Reference& r = references_[static_cast<std::size_t>(row)];
    if (!m.present)
        QFAIL(row < Integer(kUnitRows1) ? "not yet covered by unit_expressions_1.tsv"
                                        : "not yet covered by unit_expressions_2.tsv");
    if (!m.matches)
        QFAIL(qPrintable(QStringLiteral("%1:%2 does not name this row").arg(m.file).arg(m.line)));
    if (m.expression == kUnlisted)
        QSKIP(qPrintable(QStringLiteral("not checked: ") + m.note));
    QVERIFY2(r.computed, qPrintable(r.problem));

    const QString against = QStringLiteral("(%1:%2: \"%3\" per base \"%4\"%5)")
                                .arg(m.file)
                                .arg(m.line)
                                .arg(m.expression, BaseExpression(row),
                                     m.note.isEmpty() ? QString() : QStringLiteral("; ") + m.note);
    if (m.exact) {
        const auto close = [](double stored, double reference, double scale) {
            const double size = std::max({std::abs(stored), std::abs(reference), scale});
            return std::isfinite(stored) && std::isfinite(reference) &&
                   std::abs(stored - reference) <= kExactTolerance * size;
        };
        QVERIFY2(close(u.multiplier, r.multiplier, 0),
                 qPrintable(QStringLiteral("multiplier %1 where the exact definition gives %2 "
                                           "(relative difference %3): a row marked \"=\" must be "
                                           "stored exactly as its definition gives it %4")
                                .arg(u.multiplier, 0, 'g', 17)
                                .arg(r.multiplier, 0, 'g', 17)
                                .arg(std::abs(u.multiplier / r.multiplier - 1), 0, 'g', 3)
                                .arg(against)));
        QVERIFY2(close(u.offset, r.offset, r.scale),
                 qPrintable(QStringLiteral("offset %1 where the exact definition gives %2: a row "
                                           "marked \"=\" must be stored exactly as its "
                                           "definition gives it %3")
                                .arg(u.offset, 0, 'g', 17)
                                .arg(r.offset, 0, 'g', 17)
                                .arg(against)));
        return;
    }
    QVERIFY2(table_precision::Agrees(u.multiplier, r.multiplier),
             qPrintable(QStringLiteral("multiplier %1 where the definition gives %2, to %3 "
                                       "digits %4")
                            .arg(u.multiplier, 0, 'g', 17)
                            .arg(r.multiplier, 0, 'g', 17)
                            .arg(table_precision::ShownDigits(u.multiplier))
                            .arg(against)));
    QVERIFY2(table_precision::Agrees(u.offset, r.offset, r.scale),
             qPrintable(QStringLiteral("offset %1 where the definition gives %2 %3")
                            .arg(u.offset, 0, 'g', 17)
                            .arg(r.offset, 0, 'g', 17)
                            .arg(against)));
}

QTEST_GUILESS_MAIN(UnitExpressionsTest)
#include "unit_expressions_test.moc"

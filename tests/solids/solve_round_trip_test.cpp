// Every field of every solid, solved back through the Solids window: random sizes over several
// orders of magnitude are typed in, Calculate gives the volume, and then each size in turn is
// left blank and Calculate must give it back to the six digits the window shows. The volumes
// are checked against the textbook formulas written out here, not the solvers' own. Fields that
// no solid has (a size typed negative, a toroid over half its diameter thick) write nothing.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/text.h"
#include "solids/iterative_solvers.h"
#include "solids/solid_table.h"
#include "solids/volume_calculator.h"
#include "tests/support/gui.h"
#include "tests/support/test_app.h"

namespace {

using Sizes = std::vector<double>;
using Volume = std::function<double(const Sizes&)>;

constexpr double kPi = M_PI;

constexpr const char* kInnerGreater = "The inner radius cannot be greater than the outer radius.";

// The volume of each solid from its sizes in the window's field order, by the textbook.
Volume VolumeOf(const QString& solid) {
    if (solid == "Barrel")
        return [](const Sizes& s) { return kPi * s[2] * (2 * s[0] * s[0] + s[1] * s[1]) / 3; };
    if (solid == "Cone")
        return [](const Sizes& s) {
            return kPi * s[2] * (s[0] * s[0] + s[0] * s[1] + s[1] * s[1]) / 3;
        };
    if (solid == "Cube")
        return [](const Sizes& s) { return s[0] * s[0] * s[0]; };
    if (solid == "Cylinder")
        return [](const Sizes& s) { return kPi * s[0] * s[0] * s[1]; };
    if (solid == "Hollow Cylinder")
        return [](const Sizes& s) { return kPi * (s[1] * s[1] - s[0] * s[0]) * s[2]; };
    if (solid == "Hemispherical Ended Cylinder")
        return [](const Sizes& s) { return kPi * s[0] * s[0] * s[1] + 4 * kPi / 3 * std::pow(s[0], 3); };
    if (solid == "Single Ended Hemispherical Cylinder")
        return [](const Sizes& s) { return kPi * s[0] * s[0] * s[1] + 2 * kPi / 3 * std::pow(s[0], 3); };
    if (solid == "Ellipsoid")   // full axes
        return [](const Sizes& s) { return kPi / 6 * s[0] * s[1] * s[2]; };
    if (solid == "Elliptical Tank")   // full axes
        return [](const Sizes& s) { return kPi * s[0] * s[1] * s[2] / 4; };
    if (solid == "Pyramid")   // a frustum: top area, base area, height
        return [](const Sizes& s) { return s[2] * (s[0] + s[1] + std::sqrt(s[0] * s[1])) / 3; };
    if (solid == "Rectangular Box")
        return [](const Sizes& s) { return s[0] * s[1] * s[2]; };
    if (solid == "Sphere")
        return [](const Sizes& s) { return 4 * kPi / 3 * std::pow(s[0], 3); };
    if (solid == "Toroid")   // outer diameter, diameter of the cross-section
        return [](const Sizes& s) { return kPi * kPi * (s[0] - s[1]) * s[1] * s[1] / 4; };
    if (solid == "Trapezoid")   // parallel sides, their distance, the prism's length
        return [](const Sizes& s) { return s[3] * s[2] * (s[0] + s[1]) / 2; };
    if (solid == "Wedge")   // height, base a by b, top edge c
        return [](const Sizes& s) { return s[2] * s[0] * (2 * s[1] + s[3]) / 6; };
    return {};
}

// How much a relative error of the volume grows in size i when size i is solved from it:
// V / (s_i dV/ds_i), by a central difference of the formula.
double Amplification(const Volume& volume, Sizes sizes, std::size_t i) {
    const double s = sizes[i];
    const double step = s * 1e-6;
    sizes[i] = s + step;
    const double up = volume(sizes);
    sizes[i] = s - step;
    const double down = volume(sizes);
    sizes[i] = s;
    return std::abs(volume(sizes) / (s * (up - down) / (2 * step)));
}

// A number as a user types it: six significant digits; and the number that text stands for.
QString Typed(double v) { return QString::number(v, 'g', 6); }
double Rounded(double v) { return Val(Typed(v).toStdString()); }

// A seeded stream of uniform doubles.
class Uniform {
public:
    explicit Uniform(std::mt19937_64::result_type seed) : random_(seed) {}
    explicit Uniform(std::seed_seq& seed) : random_(seed) {}
    double operator()(double low, double high) {
        return low + (high - low) * (static_cast<double>(random_() >> 11) * 0x1p-53);
    }

private:
    std::mt19937_64 random_;
};

// A toroid's thickness as typed for the typed diameter: a ring, from a twentieth to half the
// diameter thick (drawn again when the six digits would round it over half).
double RingThickness(double diameter, Uniform& uniform) {
    double thickness = 0;
    do
        thickness = Rounded(diameter * uniform(0.05, 0.5));
    while (2 * thickness > diameter);
    return thickness;
}

using Fields = std::array<double, solids::kFieldCount>;

// The sizes of a real solid as a user types them (six digits), the Volume blank: sizes within a
// factor of 100 of each other, solids from 1e-3 to 1e3.
Fields TypedSolid(const QString& solid, int fields, Uniform& uniform) {
    const double centre = std::pow(10.0, uniform(-3, 3));
    Fields typed{};
    for (int i = 0; i < fields - 1; ++i) {
        const bool area = solid == "Pyramid" && i < 2;
        const double size = centre * std::pow(10.0, uniform(-1, 1));
        typed[static_cast<std::size_t>(i)] = Rounded(area ? size * size : size);
    }
    if (solid == "Hollow Cylinder")   // inside the outer radius
        typed[0] = Rounded(typed[1] * uniform(0.1, 0.99));
    if (solid == "Toroid")
        typed[1] = RingThickness(typed[0], uniform);
    return typed;
}

// The fields as the window shows them, the blank one empty.
QString ShownFields(const Fields& fields, int n, int blank) {
    QStringList shown;
    for (int j = 0; j < n; ++j)
        shown << (j == blank ? QString()
                             : QString::fromStdString(Str(fields[static_cast<std::size_t>(j)])));
    return "[" + shown.join(", ") + "]";
}

}  // namespace

class SolveRoundTripTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void eachSizeSolvedBack_data();
    void eachSizeSolvedBack();
    void refusedAndAcceptedInputs_data();
    void refusedAndAcceptedInputs();
    void typedSolidsAreSolved_data();
    void typedSolidsAreSolved();
    void oneNegativeFieldWritesNothing_data();
    void oneNegativeFieldWritesNothing();
    void toroidsOverHalfThickAreNoRings();

private:
    VolumeCalculator& W() const { return VolumeCalculator::instance(); }
    void Fill(const QStringList& texts);
    void Calculate() { QTest::mouseClick(W().PushButton1().Widget(), Qt::LeftButton); }
    QString Text(int field) const { return QString::fromStdString(W().EditEntry(field).Text()); }
    QStringList Messages() const {
        QStringList all;
        for (const std::string& m : app_->messages)
            all << QString::fromStdString(m);
        return all;
    }
    // One solid: the volume of the sizes, then each size blank in turn.
    void RoundTrip(const QString& solid, const Sizes& sizes, const QString& what);

    std::unique_ptr<TestApp> app_;
};

void SolveRoundTripTest::init() {
    app_ = std::make_unique<TestApp>();
    QVERIFY(TestApp::Choose("WindowsSolids"));
    QVERIFY(Window::IsOpen<VolumeCalculator>());
}

void SolveRoundTripTest::cleanup() { app_.reset(); }

void SolveRoundTripTest::Fill(const QStringList& texts) {
    for (int i = 0; i < texts.size(); ++i)
        STEP(gui_test::Type(W().EditEntry(i), texts[i]));
}

void SolveRoundTripTest::RoundTrip(const QString& solid, const Sizes& sizes, const QString& what) {
    const Volume volume = VolumeOf(solid);
    QVERIFY(volume);
    const int n = static_cast<int>(sizes.size()) + 1;
    QStringList typed;
    for (double s : sizes)
        typed << Typed(s);
    typed << QString();
    STEP(Fill(typed));
    app_->messages.clear();
    Calculate();

    // The one case the Part rules out among these sizes: a hollow cylinder's inner radius
    // greater than its outer one.
    if (solid == "Hollow Cylinder" && sizes[0] > sizes[1]) {
        QCOMPARE(Messages(), QStringList{kInnerGreater});
        QCOMPARE(Text(n - 1), QString());
        return;
    }
    QVERIFY2(app_->messages.empty(), qPrintable(what + ": " + Messages().join(" / ")));
    const QString volumeText = Text(n - 1);
    const double shownVolume = Val(volumeText.toStdString());
    const double expectedVolume = volume(sizes);
    QVERIFY2(std::abs(shownVolume - expectedVolume) <= 1e-5 * expectedVolume,
             qPrintable(what + ": volume " + Text(n - 1) + ", expected " + Typed(expectedVolume)));

    for (int i = 0; i < n - 1; ++i) {
        STEP(gui_test::Type(W().EditEntry(i), QString()));
        Calculate();
        const QString answer = Text(i);
        const QString where = what + QString(": field %1 blank gave %2").arg(i).arg(answer);
        QVERIFY2(app_->messages.empty(), qPrintable(where + ", " + Messages().join(" / ")));
        const double solved = Val(answer.toStdString());
        const auto k = static_cast<std::size_t>(i);
        if (sizes[k] == 0) {
            // A full pyramid's top area: nothing but 0 gives that volume.
            QVERIFY2(answer == "0", qPrintable(where));
        } else {
            // The shown volume carries up to half a unit of its sixth digit, which the solved
            // size feels as much as the formula amplifies it; the answer carries as much again.
            const double allowed = 1e-5 + 1e-5 * Amplification(volume, sizes, k);
            QVERIFY2(std::abs(solved - sizes[k]) <= allowed * sizes[k],
                     qPrintable(where + ", expected " + typed[i]));
        }
        for (int j = 0; j < n; ++j)
            if (j != i)
                QCOMPARE(Val(Text(j).toStdString()),
                         Val((j < n - 1 ? typed[j] : volumeText).toStdString()));
        STEP(gui_test::Type(W().EditEntry(i), typed[i]));
    }
}

// Each row draws its sizes from its own seeded stream: a scale of 10^-3 to 10^3 for the solid
// and each size 1 to 4 times the scale, so the sizes of one solid keep the problem well posed
// while the solids together cover six orders of magnitude.
void SolveRoundTripTest::eachSizeSolvedBack_data() {
    QTest::addColumn<QString>("solid");
    QTest::addColumn<QList<double>>("first");   // the sizes of the first case, or none
    const char* const solids[] = {"Barrel",          "Cone",
                                  "Cube",            "Cylinder",
                                  "Hollow Cylinder", "Hemispherical Ended Cylinder",
                                  "Single Ended Hemispherical Cylinder",
                                  "Ellipsoid",       "Elliptical Tank",
                                  "Pyramid",         "Rectangular Box",
                                  "Sphere",          "Toroid",
                                  "Trapezoid",       "Wedge"};
    for (const char* solid : solids)
        QTest::newRow(solid) << solid << QList<double>{};
    // Top area 0: a full pyramid, among them one whose top came out a hair below zero.
    QTest::newRow("full pyramid") << "Full Pyramid" << QList<double>{0, 0.1, 0.3};
    // The thickest ring, half its diameter thick; the shown volume of the first lies a hair
    // above the ring's, that of 10 and 5 a hair below.
    QTest::newRow("thickest toroid") << "Thickest Toroid" << QList<double>{8, 4};
    QTest::newRow("thickest toroid 10") << "Thickest Toroid" << QList<double>{10, 5};
}

void SolveRoundTripTest::eachSizeSolvedBack() {
    QFETCH(QString, solid);
    QFETCH(QList<double>, first);
    const bool full = solid == "Full Pyramid";
    if (full)
        solid = "Pyramid";
    const bool thickest = solid == "Thickest Toroid";
    if (thickest)
        solid = "Toroid";
    STEP(gui_test::ChooseByKeys(W().PopupSolid(), solid));
    int fields = 0;
    while (fields < 8 && W().EditEntry(fields).Visible())
        ++fields;

    std::seed_seq seed(QTest::currentDataTag(), QTest::currentDataTag() + qstrlen(QTest::currentDataTag()));
    Uniform uniform(seed);
    for (int trial = 0; trial < 6; ++trial) {
        Sizes sizes;
        if (trial == 0 && !first.isEmpty()) {
            sizes.assign(first.begin(), first.end());
        } else {
            const double scale = std::pow(10.0, std::floor(uniform(-3, 4)));
            for (int i = 0; i < fields - 1; ++i) {
                const bool area = solid == "Pyramid" && i < 2;
                sizes.push_back(Rounded((area ? scale * scale : scale) * uniform(1, 4)));
            }
            if (full)
                sizes[0] = 0;
            if (solid == "Hollow Cylinder")   // now and then an inner radius past the outer one
                sizes[0] = Rounded(sizes[1] * uniform(0.2, 1.1));
            if (solid == "Toroid")
                sizes[1] = RingThickness(sizes[0], uniform);
            if (thickest) {   // five digits of thickness, so that twice it is typed exactly
                sizes[1] = Val(QString::number(sizes[0] / 2, 'g', 5).toStdString());
                sizes[0] = 2 * sizes[1];
            }
        }
        QStringList shown;
        for (double s : sizes)
            shown << Typed(s);
        STEP(RoundTrip(solid, sizes, solid + " [" + shown.join(", ") + "]"));
    }
}

// Inputs the solvers must refuse, with the message, and their accepted neighbours.
void SolveRoundTripTest::refusedAndAcceptedInputs_data() {
    QTest::addColumn<QString>("solid");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<int>("blank");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("answer");
    // The thickest ring of diameter 10 is 5 thick and holds pi^2 10^3 / 32 = 308.425. Thicker
    // toroids hold up to pi^2 10^3 / 27 = 365.541, at thickness 20/3, but are no rings.
    QTest::newRow("toroid 1% over the largest volume")
        << "Toroid" << QStringList{"10", "", "369.196"} << 1 << "Unable to calculate the value."
        << "";
    QTest::newRow("toroid 1% under the largest volume")
        << "Toroid" << QStringList{"10", "", "361.885"} << 1 << "Unable to calculate the value."
        << "";
    QTest::newRow("toroid 1% over the thickest ring's volume")
        << "Toroid" << QStringList{"10", "", "311.509"} << 1 << "Unable to calculate the value."
        << "";
    QTest::newRow("toroid 1% under the thickest ring's volume")
        << "Toroid" << QStringList{"10", "", "305.341"} << 1 << "" << "4.95049";
    QTest::newRow("toroid of the thickest ring's volume as shown")
        << "Toroid" << QStringList{"10", "", "308.425"} << 1 << "" << "5";
    QTest::newRow("single-ended cylinder, length -1")
        << "Single Ended Hemispherical Cylinder" << QStringList{"", "-1", "10"} << 0
        << "Improper input values" << "";
    QTest::newRow("double-ended cylinder, length -1")
        << "Hemispherical Ended Cylinder" << QStringList{"", "-1", "10"} << 0
        << "Improper input values" << "";
    // Length 0 is a hemisphere: (10 / (2 pi / 3))^(1/3).
    QTest::newRow("single-ended cylinder, length 0")
        << "Single Ended Hemispherical Cylinder" << QStringList{"", "0", "10"} << 0 << ""
        << "1.68389";
    QTest::newRow("full pyramid, base 0.1, height 0.3")
        << "Pyramid" << QStringList{"", "0.1", "0.3", "0.01"} << 0 << "" << "0";
    // The volume as the window shows it, a little less than the third that the base and height
    // give: still that full pyramid, not an impossible one.
    QTest::newRow("full pyramid, base 1, height 1, volume as shown")
        << "Pyramid" << QStringList{"", "1", "1", "0.333333"} << 0 << "" << "0";
    QTest::newRow("upturned full pyramid, top 1, height 1, volume as shown")
        << "Pyramid" << QStringList{"1", "", "1", "0.333333"} << 1 << "" << "0";
}

void SolveRoundTripTest::refusedAndAcceptedInputs() {
    QFETCH(QString, solid);
    QFETCH(QStringList, typed);
    QFETCH(int, blank);
    QFETCH(QString, message);
    QFETCH(QString, answer);
    STEP(gui_test::ChooseByKeys(W().PopupSolid(), solid));
    STEP(Fill(typed));
    Calculate();
    QCOMPARE(Messages(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(Text(blank), answer);
}

// Many more solids than the window can be driven through: the fields as a user types them (six
// digits) and the Volume as the window shows it, every dimension left blank in turn. Each is a
// real solid, so each blank must be solved without a message. Besides random sizes, the solids
// with a dimension of 0 that are still solids: the value solved for that 0 comes out a hair
// either side of it from the rounding of the shown volume.
void SolveRoundTripTest::typedSolidsAreSolved_data() {
    QTest::addColumn<QString>("solid");
    QTest::addColumn<int>("zero");   // the dimension that is 0, or -1
    for (const solids::SolidKind& kind : solids::kSolids)
        QTest::newRow(kind.name) << kind.name << -1;
    // The toroid's other edge: the thickest ring, half its diameter thick.
    QTest::newRow("thickest toroid") << "Thickest Toroid" << -1;
    QTest::newRow("barrel with radius 1 of 0") << "Barrel" << 0;
    QTest::newRow("barrel with radius 2 of 0") << "Barrel" << 1;
    QTest::newRow("full cone") << "Cone" << 1;
    QTest::newRow("upturned full cone") << "Cone" << 0;
    QTest::newRow("sphere as a double-ended cylinder") << "Hemispherical Ended Cylinder" << 1;
    QTest::newRow("hemisphere as a single-ended cylinder")
        << "Single Ended Hemispherical Cylinder" << 1;
    QTest::newRow("full pyramid") << "Pyramid" << 0;
    QTest::newRow("upturned full pyramid") << "Pyramid" << 1;
    QTest::newRow("triangular prism, base 1 of 0") << "Trapezoid" << 0;
    QTest::newRow("triangular prism, base 2 of 0") << "Trapezoid" << 1;
    QTest::newRow("wedge of no base a") << "Wedge" << 1;
    QTest::newRow("wedge of no top edge") << "Wedge" << 3;
}

void SolveRoundTripTest::typedSolidsAreSolved() {
    QFETCH(QString, solid);
    QFETCH(int, zero);
    const bool thickest = solid == "Thickest Toroid";
    if (thickest)
        solid = "Toroid";
    const std::string name = solid.toStdString();
    const solids::SolidKind* kind = solids::FindSolid(name);
    QVERIFY(kind);
    const int n = kind->fields;
    Uniform uniform(20261215);
    for (int trial = 0; trial < 2000; ++trial) {
        Fields typed = TypedSolid(solid, n, uniform);
        if (zero >= 0)
            typed[static_cast<std::size_t>(zero)] = 0;
        if (thickest)   // half the typed diameter, which may take a seventh digit
            typed[1] = typed[0] / 2;
        const auto volume = static_cast<std::size_t>(n - 1);
        QCOMPARE(solids::Solve(name, n - 1, typed), std::string());
        typed[volume] = Val(Str(typed[volume]));
        for (int i = 0; i < n - 1; ++i) {
            Fields fields = typed;
            fields[static_cast<std::size_t>(i)] = 0;
            const std::string message = solids::Solve(name, i, fields);
            QVERIFY2(message.empty(), qPrintable(ShownFields(typed, n, i) + ": " +
                                                 QString::fromStdString(message)));
        }
    }
}

// A real solid with one of its fields typed negative, a size or the Volume: whichever other
// field is left blank, no value is written, only the solid's message. Negative sizes meet in
// squares and products and beside a negative Volume, where the formulas make something of them.
void SolveRoundTripTest::oneNegativeFieldWritesNothing_data() {
    QTest::addColumn<QString>("solid");
    for (const solids::SolidKind& kind : solids::kSolids)
        QTest::newRow(kind.name) << kind.name;
}

void SolveRoundTripTest::oneNegativeFieldWritesNothing() {
    QFETCH(QString, solid);
    const std::string name = solid.toStdString();
    const solids::SolidKind* kind = solids::FindSolid(name);
    QVERIFY(kind);
    const int n = kind->fields;
    Uniform uniform(20261216);
    for (int trial = 0; trial < 1000; ++trial) {
        Fields typed = TypedSolid(solid, n, uniform);
        const auto volume = static_cast<std::size_t>(n - 1);
        QCOMPARE(solids::Solve(name, n - 1, typed), std::string());
        typed[volume] = Val(Str(typed[volume]));
        const auto negative = static_cast<std::size_t>(std::min(n - 1, static_cast<int>(uniform(0, n))));
        typed[negative] = -typed[negative];
        for (int i = 0; i < n; ++i) {
            const auto blank = static_cast<std::size_t>(i);
            if (blank == negative)
                continue;
            Fields fields = typed;
            fields[blank] = 0;
            const std::string message = solids::Solve(name, i, fields);
            QVERIFY2(!message.empty() && fields[blank] == 0,
                     qPrintable(ShownFields(typed, n, i) + " gave " +
                                QString::fromStdString(Str(fields[blank]))));
        }
    }
}

// Toroids from half to all of their diameter thick (the typed thickness over half): neither the
// volume nor the diameter is written. The thickness solved back from such a volume is that of
// the ring of the same volume where there is one (beyond about 0.809 of the diameter), and
// nothing where the volume is more than the thickest ring holds.
void SolveRoundTripTest::toroidsOverHalfThickAreNoRings() {
    Uniform uniform(20261217);
    const auto ringVolume = [](double diameter, double thickness) {
        double d = diameter, t = thickness, v = 0;
        solids::CalcToroid(2, d, t, v);
        return v;
    };
    int rings = 0, none = 0;
    for (int trial = 0; trial < 4000; ++trial) {
        const double diameter = Rounded(std::pow(10.0, uniform(-3, 3)));
        const double thickness = Rounded(diameter * uniform(0.5, 1));
        if (!(2 * thickness > diameter) || !(thickness < diameter))
            continue;
        const double volume = Val(Str(ringVolume(diameter, thickness)));
        const Fields typed{diameter, thickness, volume};

        Fields fields{diameter, thickness, 0};
        QCOMPARE(solids::Solve("Toroid", 2, fields), std::string(solids::kNoValueMessage));
        QCOMPARE(fields[2], 0.0);
        fields = {0, thickness, volume};
        QVERIFY2(solids::Solve("Toroid", 0, fields) == solids::kNoValueMessage &&
                     fields[0] == 0,
                 qPrintable(ShownFields(typed, 3, 0) + " gave " + Typed(fields[0])));

        fields = {diameter, 0, volume};
        const std::string message = solids::Solve("Toroid", 1, fields);
        const double thickest = ringVolume(diameter, diameter / 2);
        const QString where = ShownFields(typed, 3, 1) + " gave " + Typed(fields[1]) + " " +
                              QString::fromStdString(message);
        if (message.empty()) {
            ++rings;
            QVERIFY2(2 * fields[1] <= diameter && volume <= thickest * (1 + 1e-5),
                     qPrintable(where));
            QVERIFY2(solids::SameAsShown(ringVolume(diameter, fields[1]), volume),
                     qPrintable(where));
        } else {
            ++none;
            QVERIFY2(message == solids::kNoValueMessage && fields[1] == 0 &&
                         volume >= thickest * (1 - 1e-5),
                     qPrintable(where));
        }
    }
    // Both kinds came up many times.
    QVERIFY2(rings > 500 && none > 500,
             qPrintable(QString("%1 rings, %2 none").arg(rings).arg(none)));
}

QTEST_MAIN(SolveRoundTripTest)
#include "solve_round_trip_test.moc"

// The solvers of the fifteen solids: the volume of given dimensions as the window shows it,
// every dimension solved back from that volume, the cases where a solver refuses or gives a
// marker value, the searches' fixed faults, and a seeded round trip over sizes from 1e-4 to 1e4.
#include <QTest>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "solids/iterative_solvers.h"
#include "solids/shape_solvers.h"
#include "solids/solid_table.h"

using solids::kFieldCount;
using Values = std::array<double, kFieldCount>;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

Values ToValues(const QList<double>& list) {
    Values v{};
    for (int i = 0; i < list.size() && i < kFieldCount; ++i)
        v[static_cast<std::size_t>(i)] = list[i];
    return v;
}

bool Close(double got, double want, double relative) {
    if (std::isnan(want))
        return std::isnan(got);
    if (std::isinf(want) || want == 0)
        return got == want;
    return std::fabs(got - want) <= relative * std::fabs(want);
}

QString Shown(const Values& v, int n) {
    QStringList texts;
    for (int i = 0; i < n; ++i)
        texts << QString::fromStdString(Str(v[static_cast<std::size_t>(i)]));
    return texts.join(", ");
}

int FieldsOf(const QString& solid) {
    const solids::SolidKind* kind = solids::FindSolid(solid.toStdString());
    return kind ? kind->fields : 0;
}

}  // namespace

class ShapeSolversTest : public QObject {
    Q_OBJECT
private slots:
    void volumeAndBack_data();
    void volumeAndBack();
    void exactVolumes();
    void cases_data();
    void cases();
    void cylinderRadius_data();
    void cylinderRadius();
    void toroidThickness_data();
    void toroidThickness();
    void searchesEndQuickly_data();
    void searchesEndQuickly();
    void roundTrip();
};

// Dimensions -> the volume as the window writes it, and each dimension back from that volume.
void ShapeSolversTest::volumeAndBack_data() {
    QTest::addColumn<QString>("solid");
    QTest::addColumn<QList<double>>("dimensions");
    QTest::addColumn<QString>("volume");
    QTest::newRow("barrel") << "Barrel" << QList<double>{2, 1, 3} << "28.2743";
    QTest::newRow("cone") << "Cone" << QList<double>{2, 1, 3} << "21.9911";
    QTest::newRow("cube") << "Cube" << QList<double>{3} << "27";
    QTest::newRow("cylinder") << "Cylinder" << QList<double>{2, 5} << "62.8319";
    QTest::newRow("hollow cylinder") << "Hollow Cylinder" << QList<double>{1, 2, 4} << "37.6991";
    QTest::newRow("hemispherical ended cylinder")
        << "Hemispherical Ended Cylinder" << QList<double>{1, 1} << "7.33038";
    QTest::newRow("single ended hemispherical cylinder")
        << "Single Ended Hemispherical Cylinder" << QList<double>{1, 1} << "5.23599";
    QTest::newRow("ellipsoid") << "Ellipsoid" << QList<double>{2, 3, 4} << "12.5664";
    QTest::newRow("elliptical tank") << "Elliptical Tank" << QList<double>{4, 2, 5} << "31.4159";
    QTest::newRow("pyramid") << "Pyramid" << QList<double>{2, 8, 3} << "14";
    QTest::newRow("full pyramid") << "Pyramid" << QList<double>{0, 3, 1} << "1";
    QTest::newRow("rectangular box") << "Rectangular Box" << QList<double>{2, 3, 4} << "24";
    QTest::newRow("sphere") << "Sphere" << QList<double>{1} << "4.18879";
    QTest::newRow("toroid") << "Toroid" << QList<double>{10, 2} << "78.9568";
    QTest::newRow("trapezoid") << "Trapezoid" << QList<double>{2, 4, 3, 5} << "45";
    QTest::newRow("wedge") << "Wedge" << QList<double>{3, 4, 2, 1} << "9";
}

void ShapeSolversTest::volumeAndBack() {
    QFETCH(QString, solid);
    QFETCH(QList<double>, dimensions);
    QFETCH(QString, volume);
    const std::string name = solid.toStdString();
    const int n = FieldsOf(solid);
    QCOMPARE(n, dimensions.size() + 1);

    Values solved = ToValues(dimensions);
    QCOMPARE(solids::Solve(name, n - 1, solved), std::string());
    QCOMPARE(QString::fromStdString(Str(solved[static_cast<std::size_t>(n - 1)])), volume);

    for (int i = 0; i < n - 1; ++i) {
        Values v = solved;
        v[static_cast<std::size_t>(i)] = 0;
        QCOMPARE(solids::Solve(name, i, v), std::string());
        // The blank field is the dimension again; no other field moved.
        for (int k = 0; k < kFieldCount; ++k) {
            const auto j = static_cast<std::size_t>(k);
            if (k == i)
                QVERIFY2(Close(v[j], solved[j], 1e-12),
                         qPrintable(QString("field %1 gave %2").arg(i).arg(v[j], 0, 'g', 17)));
            else
                QCOMPARE(v[j], solved[j]);
        }
    }
}

// Values given to the last digit: the constants and the order of the products are those the
// results have always had.
void ShapeSolversTest::exactVolumes() {
    double r = 1, v = 0;
    solids::CalcSphere(1, r, v);
    QCOMPARE(v, 4.1887902053333335);
    double s = 2;
    solids::CalcCube(1, s, v);
    QCOMPARE(v, 8.0);
    double d = 10, t = 2;
    solids::CalcToroid(2, d, t, v);
    QCOMPARE(v, 9.869604403666765 * 8 * 2 * 2 / 4);
    QCOMPARE(d, 10.0);
    double rr = 1, l = 1;
    solids::CalcHemisphereCylinder(2, rr, l, v);
    QCOMPARE(v, 3.141592654 + 4.1887902053333335);
}

// The answers that are not a plain dimension: refusals, messages, markers, infinities.
void ShapeSolversTest::cases_data() {
    QTest::addColumn<QString>("solid");
    QTest::addColumn<int>("which");
    QTest::addColumn<QList<double>>("given");
    QTest::addColumn<QList<double>>("expected");
    QTest::addColumn<QString>("message");

    const QString innerGreater = solids::kInnerGreaterMessage;
    const QString innerRadius = solids::kInnerRadiusMessage;
    const QString noValue = solids::kNoValueMessage;

    const QString improper = solids::kImproperInputMessage;

    // Fields that no solid of the kind fits: the formula's value (in brackets) would be no
    // solution, so the blank field keeps its 0 and the message says so.
    // The root of an absolute value: radius 1.23391 would hold 7.38, not 1.
    QTest::newRow("barrel radius 1 from too small a volume [1.23391]")
        << "Barrel" << 0 << QList<double>{0, 2, 1, 1} << QList<double>{0, 2, 1, 1} << noValue;
    QTest::newRow("barrel radius 2 from too small a volume [2.65431]")
        << "Barrel" << 1 << QList<double>{2, 0, 1, 1} << QList<double>{2, 0, 1, 1} << noValue;
    // Formerly left at 0 without a word, which read as the answer.
    QTest::newRow("cone radius without a root")
        << "Cone" << 0 << QList<double>{0, 1, 1, 0} << QList<double>{0, 1, 1, 0} << noValue;
    QTest::newRow("cone radius 2 of a volume below the full cone's [0]")
        << "Cone" << 1 << QList<double>{1, 0, 3, 1} << QList<double>{1, 0, 3, 1} << noValue;
    QTest::newRow("cone height of a negative volume [-0.31831]")
        << "Cone" << 2 << QList<double>{1, 1, 0, -1} << QList<double>{1, 1, 0, -1} << noValue;
    QTest::newRow("hemispherical ended cylinder length [-1.01502]")
        << "Hemispherical Ended Cylinder" << 1 << QList<double>{1, 0, 1}
        << QList<double>{1, 0, 1} << improper;
    QTest::newRow("hemispherical ended cylinder length, radius 0 [inf]")
        << "Hemispherical Ended Cylinder" << 1 << QList<double>{0, 0, 1}
        << QList<double>{0, 0, 1} << improper;
    QTest::newRow("single ended cylinder length [-0.348361]")
        << "Single Ended Hemispherical Cylinder" << 1 << QList<double>{1, 0, 1}
        << QList<double>{1, 0, 1} << improper;
    QTest::newRow("toroid thicker than its diameter [-22.2066]")
        << "Toroid" << 2 << QList<double>{2, 3, 0} << QList<double>{2, 3, 0} << noValue;
    QTest::newRow("toroid diameter of thickness 0 [inf]")
        << "Toroid" << 0 << QList<double>{0, 0, 1} << QList<double>{0, 0, 1} << noValue;
    QTest::newRow("hollow cylinder of outer radius 0 [-3.14159]")
        << "Hollow Cylinder" << 3 << QList<double>{1, 0, 1, 0} << QList<double>{1, 0, 1, 0}
        << innerGreater;
    QTest::newRow("hollow cylinder length, outer radius 0 [-1]")
        << "Hollow Cylinder" << 2 << QList<double>{1, 0, 0, 3.141592654}
        << QList<double>{1, 0, 0, 3.141592654} << innerGreater;
    QTest::newRow("hollow cylinder length, radii equal [inf]")
        << "Hollow Cylinder" << 2 << QList<double>{1, 1, 0, 1} << QList<double>{1, 1, 0, 1}
        << noValue;
    QTest::newRow("trapezoid base 1 [-2.66667]")
        << "Trapezoid" << 0 << QList<double>{0, 4, 3, 5, 10} << QList<double>{0, 4, 3, 5, 10}
        << noValue;
    QTest::newRow("trapezoid base 2 [-0.666667]")
        << "Trapezoid" << 1 << QList<double>{2, 0, 3, 5, 10} << QList<double>{2, 0, 3, 5, 10}
        << noValue;
    QTest::newRow("trapezoid height, bases 0 [inf]")
        << "Trapezoid" << 2 << QList<double>{0, 0, 0, 5, 10} << QList<double>{0, 0, 0, 5, 10}
        << noValue;
    QTest::newRow("wedge base a [-4.5]")
        << "Wedge" << 1 << QList<double>{3, 0, 2, 10, 1} << QList<double>{3, 0, 2, 10, 1}
        << noValue;
    QTest::newRow("wedge length c [-7]")
        << "Wedge" << 3 << QList<double>{3, 4, 2, 0, 1} << QList<double>{3, 4, 2, 0, 1}
        << noValue;
    QTest::newRow("wedge height, base b 0 [inf]")
        << "Wedge" << 0 << QList<double>{0, 4, 0, 1, 9} << QList<double>{0, 4, 0, 1, 9}
        << noValue;
    QTest::newRow("wedge base b, bases 0 [nan]")
        << "Wedge" << 2 << QList<double>{3, 0, 0, 0, 0} << QList<double>{3, 0, 0, 0, 0}
        << noValue;
    QTest::newRow("ellipsoid major axis, minor axis 0 [inf]")
        << "Ellipsoid" << 0 << QList<double>{0, 0, 2, 1} << QList<double>{0, 0, 2, 1} << noValue;
    QTest::newRow("ellipsoid vertical axis, all 0 [nan]")
        << "Ellipsoid" << 2 << QList<double>{0, 0, 0, 0} << QList<double>{0, 0, 0, 0} << noValue;
    QTest::newRow("elliptical tank minor axis, height 0 [inf]")
        << "Elliptical Tank" << 1 << QList<double>{2, 0, 0, 1} << QList<double>{2, 0, 0, 1}
        << noValue;
    QTest::newRow("elliptical tank height, axes 0 [nan]")
        << "Elliptical Tank" << 2 << QList<double>{0, 0, 0, 0} << QList<double>{0, 0, 0, 0}
        << noValue;
    QTest::newRow("box height, length 0 [inf]")
        << "Rectangular Box" << 2 << QList<double>{0, 3, 0, 6} << QList<double>{0, 3, 0, 6}
        << noValue;
    QTest::newRow("cylinder radius of a negative volume [nan]")
        << "Cylinder" << 0 << QList<double>{0, 1, -1} << QList<double>{0, 1, -1} << noValue;
    QTest::newRow("cube side of a negative volume [nan]")
        << "Cube" << 0 << QList<double>{0, -8} << QList<double>{0, -8} << noValue;
    QTest::newRow("sphere radius of a negative volume [nan]")
        << "Sphere" << 0 << QList<double>{0, -1} << QList<double>{0, -1} << noValue;
    QTest::newRow("pyramid height of areas 0 [inf]")
        << "Pyramid" << 2 << QList<double>{0, 0, 0, 1} << QList<double>{0, 0, 0, 1} << noValue;
    // A triangular prism whose Volume is typed as shown: its base 1 comes out a hair below 0,
    // and 0 gives the Volume back to the digits shown ("30"); one digit further off it does not.
    QTest::newRow("trapezoid base 1 of a triangular prism [-1.33e-06]")
        << "Trapezoid" << 0 << QList<double>{0, 4, 3, 5, 29.99999}
        << QList<double>{0, 4, 3, 5, 29.99999} << "";
    QTest::newRow("trapezoid base 1 just below a triangular prism [-1.33e-05]")
        << "Trapezoid" << 0 << QList<double>{0, 4, 3, 5, 29.9999}
        << QList<double>{0, 4, 3, 5, 29.9999} << noValue;
    // A typed negative size is no size of a solid, whatever the formula makes of it: the
    // squares of radii, two negative sizes in a product or a negative volume beside one give
    // values that look like answers (in brackets). The solid's message, and nothing written.
    QTest::newRow("barrel radius 2 beside a negative radius 1 [1]")
        << "Barrel" << 1 << QList<double>{-2, 0, 3, 28.2743} << QList<double>{-2, 0, 3, 28.2743}
        << noValue;
    QTest::newRow("barrel volume of a negative height and radius [-28.2743]")
        << "Barrel" << 3 << QList<double>{2, -1, -3, 0} << QList<double>{2, -1, -3, 0} << noValue;
    QTest::newRow("cone volume of a negative radius 1 [29.3215]")
        << "Cone" << 3 << QList<double>{-1, 3, 4, 0} << QList<double>{-1, 3, 4, 0} << noValue;
    QTest::newRow("cone radius 1 beside a negative radius 2 [3]")
        << "Cone" << 0 << QList<double>{0, -1, 4, 29.3215} << QList<double>{0, -1, 4, 29.3215}
        << noValue;
    QTest::newRow("cube volume of a negative side [-27]")
        << "Cube" << 1 << QList<double>{-3, 0} << QList<double>{-3, 0} << noValue;
    QTest::newRow("cylinder volume of a negative radius [56.5487]")
        << "Cylinder" << 2 << QList<double>{-3, 2, 0} << QList<double>{-3, 2, 0} << noValue;
    QTest::newRow("cylinder radius of a negative length and volume [3]")
        << "Cylinder" << 0 << QList<double>{0, -2, -56.5487} << QList<double>{0, -2, -56.5487}
        << noValue;
    QTest::newRow("hollow cylinder volume of a negative inner radius [9.42478]")
        << "Hollow Cylinder" << 3 << QList<double>{-1, 2, 1, 0} << QList<double>{-1, 2, 1, 0}
        << noValue;
    QTest::newRow("hollow cylinder outer radius beside a negative inner radius [2]")
        << "Hollow Cylinder" << 1 << QList<double>{-1, 0, 1, 9.42478}
        << QList<double>{-1, 0, 1, 9.42478} << noValue;
    QTest::newRow("hollow cylinder inner radius of a negative length and volume [1]")
        << "Hollow Cylinder" << 0 << QList<double>{0, 2, -1, -9.42478}
        << QList<double>{0, 2, -1, -9.42478} << innerRadius;
    // The solver's own comparison comes first: the blank inner radius reads 0, above -2.
    QTest::newRow("hollow cylinder inner radius beside a negative outer radius")
        << "Hollow Cylinder" << 0 << QList<double>{0, -2, 1, 9.42478}
        << QList<double>{0, -2, 1, 9.42478} << innerGreater;
    QTest::newRow("hemispherical ended cylinder length of a negative radius [1.65174]")
        << "Hemispherical Ended Cylinder" << 1 << QList<double>{-1, 0, 1}
        << QList<double>{-1, 0, 1} << improper;
    QTest::newRow("single ended cylinder volume of a negative radius [1.0472]")
        << "Single Ended Hemispherical Cylinder" << 2 << QList<double>{-1, 1, 0}
        << QList<double>{-1, 1, 0} << improper;
    QTest::newRow("ellipsoid volume of two negative axes [12.5664]")
        << "Ellipsoid" << 3 << QList<double>{-2, -3, 4, 0} << QList<double>{-2, -3, 4, 0}
        << noValue;
    QTest::newRow("ellipsoid minor axis beside a negative axis and volume [3]")
        << "Ellipsoid" << 1 << QList<double>{-2, 0, 4, -12.5664}
        << QList<double>{-2, 0, 4, -12.5664} << noValue;
    QTest::newRow("elliptical tank height of two negative axes [5]")
        << "Elliptical Tank" << 2 << QList<double>{-4, -2, 0, 31.4159}
        << QList<double>{-4, -2, 0, 31.4159} << noValue;
    QTest::newRow("pyramid volume of negative areas and height [14]")
        << "Pyramid" << 3 << QList<double>{-2, -8, -3, 0} << QList<double>{-2, -8, -3, 0}
        << noValue;
    QTest::newRow("pyramid height of negative areas and volume [7]")
        << "Pyramid" << 2 << QList<double>{-2, -8, 0, -14} << QList<double>{-2, -8, 0, -14}
        << noValue;
    QTest::newRow("box length beside a negative width and volume [2]")
        << "Rectangular Box" << 0 << QList<double>{0, -1, 1, -2} << QList<double>{0, -1, 1, -2}
        << noValue;
    QTest::newRow("box volume of two negative sizes [6]")
        << "Rectangular Box" << 3 << QList<double>{-1, -2, 3, 0} << QList<double>{-1, -2, 3, 0}
        << noValue;
    QTest::newRow("sphere volume of a negative radius [-4.18879]")
        << "Sphere" << 1 << QList<double>{-1, 0} << QList<double>{-1, 0} << noValue;
    QTest::newRow("toroid volume of a negative thickness [118.435]")
        << "Toroid" << 2 << QList<double>{10, -2, 0} << QList<double>{10, -2, 0} << noValue;
    QTest::newRow("toroid diameter beside a negative thickness [10]")
        << "Toroid" << 0 << QList<double>{0, -2, 118.435} << QList<double>{0, -2, 118.435}
        << noValue;
    QTest::newRow("trapezoid volume of a negative base 1 [22.5]")
        << "Trapezoid" << 4 << QList<double>{-1, 4, 3, 5, 0} << QList<double>{-1, 4, 3, 5, 0}
        << noValue;
    QTest::newRow("trapezoid length of a negative height and volume [5]")
        << "Trapezoid" << 3 << QList<double>{2, 4, -3, 0, -45} << QList<double>{2, 4, -3, 0, -45}
        << noValue;
    QTest::newRow("wedge volume of a negative base a [2]")
        << "Wedge" << 4 << QList<double>{3, -1, 2, 4, 0} << QList<double>{3, -1, 2, 4, 0}
        << noValue;
    QTest::newRow("wedge base b of a negative height and volume [2]")
        << "Wedge" << 2 << QList<double>{-3, 4, 0, 1, -9} << QList<double>{-3, 4, 0, 1, -9}
        << noValue;
    // A typed 0 is a size: a solid of no volume, or a full cone.
    QTest::newRow("cylinder volume of radius 0")
        << "Cylinder" << 2 << QList<double>{0, 2, 0} << QList<double>{0, 2, 0} << "";
    QTest::newRow("cylinder volume of radius -0")
        << "Cylinder" << 2 << QList<double>{-0.0, 2, 0} << QList<double>{-0.0, 2, 0} << "";
    // A toroid whose thickness is over half its diameter has a hole of negative size; its
    // formula counts the overlap of the ring with itself twice. The thickest ring is half the
    // diameter thick, and every volume up to its volume has one thickness up to that.
    QTest::newRow("toroid volume of thickness over half the diameter [315.827]")
        << "Toroid" << 2 << QList<double>{10, 8, 0} << QList<double>{10, 8, 0} << noValue;
    QTest::newRow("toroid volume of thickness a hair over half the diameter [308.425]")
        << "Toroid" << 2 << QList<double>{10, 5.000001, 0} << QList<double>{10, 5.000001, 0}
        << noValue;
    QTest::newRow("toroid volume of thickness half the diameter")
        << "Toroid" << 2 << QList<double>{10, 5, 0} << QList<double>{10, 5, 308.4251376145864}
        << "";
    QTest::newRow("toroid thickness of a volume only thicker rings hold [5.1231]")
        << "Toroid" << 1 << QList<double>{10, 0, 315.827} << QList<double>{10, 0, 315.827}
        << noValue;
    QTest::newRow("toroid diameter under twice the thickness [10]")
        << "Toroid" << 0 << QList<double>{0, 8, 315.827} << QList<double>{0, 8, 315.827}
        << noValue;
    // The volume as shown, a hair below (for diameter 10) or above (for diameter 8) the
    // thickest ring's: that ring, not none. Where the formula gives a diameter a hair over
    // twice the thickness, that is a ring too, and it stays.
    QTest::newRow("toroid diameter of the thickest ring, volume as shown")
        << "Toroid" << 0 << QList<double>{0, 5, 308.425} << QList<double>{10, 5, 308.425} << "";
    QTest::newRow("toroid diameter of the thickest ring, volume as shown above it")
        << "Toroid" << 0 << QList<double>{0, 4, 157.914}
        << QList<double>{8.0000083473794454, 4, 157.914} << "";
    QTest::newRow("toroid thickness of the thickest ring, volume as shown above it")
        << "Toroid" << 1 << QList<double>{8, 0, 157.914} << QList<double>{8, 4, 157.914} << "";
    QTest::newRow("cone height of no volume")
        << "Cone" << 2 << QList<double>{1, 1, 0, 0} << QList<double>{1, 1, 0, 0} << "";
    QTest::newRow("cone with the other radius 0 is a full cone")
        << "Cone" << 0 << QList<double>{0, 0, 3, 12.566370616}
        << QList<double>{2, 0, 3, 12.566370616} << "";
    QTest::newRow("cone radius 2 blank")
        << "Cone" << 1 << QList<double>{1, 0, 3, 21.991148578} << QList<double>{1, 2, 3, 21.991148578}
        << "";
    QTest::newRow("hollow cylinder inner > outer, volume blank")
        << "Hollow Cylinder" << 3 << QList<double>{3, 2, 1, 0} << QList<double>{3, 2, 1, 0}
        << innerGreater;
    QTest::newRow("hollow cylinder inner > outer, length blank")
        << "Hollow Cylinder" << 2 << QList<double>{3, 2, 0, 5} << QList<double>{3, 2, 0, 5}
        << innerGreater;
    QTest::newRow("hollow cylinder outer blank is not compared")
        << "Hollow Cylinder" << 1 << QList<double>{3, 0, 1, 3.141592654 * 7}
        << QList<double>{3, 4, 1, 3.141592654 * 7} << "";
    QTest::newRow("hollow cylinder inner radius from too large a volume")
        << "Hollow Cylinder" << 0 << QList<double>{0, 1, 1, 4} << QList<double>{0, 1, 1, 4}
        << innerRadius;
    QTest::newRow("box with width 0 divides by zero [inf]")
        << "Rectangular Box" << 0 << QList<double>{0, 0, 1, 1} << QList<double>{0, 0, 1, 1}
        << noValue;
    QTest::newRow("trapezoid base 1 with height 0 is not a number [nan]")
        << "Trapezoid" << 0 << QList<double>{0, 4, 0, 5, 45} << QList<double>{0, 4, 0, 5, 45}
        << noValue;
    QTest::newRow("flat trapezoid holds nothing")
        << "Trapezoid" << 4 << QList<double>{2, 4, 0, 5, 0} << QList<double>{2, 4, 0, 5, 0} << "";
    QTest::newRow("pyramid top of a full pyramid")
        << "Pyramid" << 0 << QList<double>{0, 3, 1, 1} << QList<double>{0, 3, 1, 1} << "";
    QTest::newRow("pyramid top of a full pyramid, volume a third")
        << "Pyramid" << 0 << QList<double>{0, 1, 5, 5.0 / 3} << QList<double>{0, 1, 5, 5.0 / 3}
        << "";
    QTest::newRow("pyramid base of a full pyramid")
        << "Pyramid" << 1 << QList<double>{0, 0, 0.7, 0.7} << QList<double>{0, 3, 0.7, 0.7} << "";
    // A volume that reads differently from the full pyramid's ("1.00001", not "1") has a top,
    // however small: 0 would not give that volume back.
    QTest::newRow("pyramid top of a volume a hair above the full pyramid's")
        << "Pyramid" << 0 << QList<double>{0, 3, 1, 1.000009}
        << QList<double>{2.4299562609616e-10, 3, 1, 1.000009} << "";
    QTest::newRow("pyramid volume below the full pyramid's")
        << "Pyramid" << 0 << QList<double>{0, 3, 1, 0.9} << QList<double>{0, 3, 1, 0.9} << noValue;
    QTest::newRow("pyramid negative volume")
        << "Pyramid" << 1 << QList<double>{2, 0, 3, -1} << QList<double>{2, 0, 3, -1} << noValue;
    QTest::newRow("pyramid height 0")
        << "Pyramid" << 0 << QList<double>{0, 3, 0, 1} << QList<double>{0, 3, 0, 1} << noValue;
    QTest::newRow("double-ended radius of no volume")
        << "Hemispherical Ended Cylinder" << 0 << QList<double>{0, 5, 0} << QList<double>{0, 5, 0}
        << "";
    QTest::newRow("single-ended radius of no volume and no length")
        << "Single Ended Hemispherical Cylinder" << 0 << QList<double>{0, 0, 0}
        << QList<double>{0, 0, 0} << "";
    QTest::newRow("double-ended radius, negative length")
        << "Hemispherical Ended Cylinder" << 0 << QList<double>{0, -1, 10}
        << QList<double>{0, -1, 10} << solids::kImproperInputMessage;
    // The search's -1 is no radius: the field keeps its 0.
    QTest::newRow("single-ended radius, negative volume")
        << "Single Ended Hemispherical Cylinder" << 0 << QList<double>{0, 1, -10}
        << QList<double>{0, 1, -10} << solids::kImproperInputMessage;
    QTest::newRow("single-ended radius beyond the search's range")
        << "Single Ended Hemispherical Cylinder" << 0 << QList<double>{0, 1, 1e40}
        << QList<double>{0, 1, 1e40} << solids::kImproperInputMessage;
    QTest::newRow("toroid volume larger than the diameter allows")
        << "Toroid" << 1 << QList<double>{10, 0, 1000} << QList<double>{10, 0, 1000} << noValue;
    QTest::newRow("toroid negative volume")
        << "Toroid" << 1 << QList<double>{10, 0, -1} << QList<double>{10, 0, -1} << noValue;
    QTest::newRow("toroid of no volume")
        << "Toroid" << 1 << QList<double>{10, 0, 0} << QList<double>{10, 0, 0} << "";
    QTest::newRow("field beyond the solid's does nothing")
        << "Cube" << 2 << QList<double>{3, 0, 7} << QList<double>{3, 0, 7} << "";
    QTest::newRow("no such solid does nothing")
        << "Dodecahedron" << 0 << QList<double>{0, 1} << QList<double>{0, 1} << "";
}

void ShapeSolversTest::cases() {
    QFETCH(QString, solid);
    QFETCH(int, which);
    QFETCH(QList<double>, given);
    QFETCH(QList<double>, expected);
    QFETCH(QString, message);
    Values v = ToValues(given);
    const Values want = ToValues(expected);
    QCOMPARE(QString::fromStdString(solids::Solve(solid.toStdString(), which, v)), message);
    for (std::size_t i = 0; i < v.size(); ++i)
        QVERIFY2(Close(v[i], want[i], 1e-12),
                 qPrintable(QString("field %1: got %2, want %3")
                                .arg(i).arg(v[i], 0, 'g', 17).arg(want[i], 0, 'g', 17)));
}

// Cylinders with hemispherical ends: the radius is found from the volume for solids of any
// size, and a radius that exists is never refused.
void ShapeSolversTest::cylinderRadius_data() {
    QTest::addColumn<bool>("single");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("length");
    for (bool single : {false, true}) {
        const char* kind = single ? "single" : "double";
        QTest::addRow("%s: radius 1, length 1", kind) << single << 1.0 << 1.0;
        QTest::addRow("%s: radius 250, length 300", kind) << single << 250.0 << 300.0;
        QTest::addRow("%s: radius 1000, length 1000", kind) << single << 1000.0 << 1000.0;
        QTest::addRow("%s: radius 1e-4, length 1", kind) << single << 1e-4 << 1.0;
        QTest::addRow("%s: radius 1e-4, length 0", kind) << single << 1e-4 << 0.0;
        QTest::addRow("%s: radius 5e6, length 0.5", kind) << single << 5e6 << 0.5;
        QTest::addRow("%s: radius 2e9, length 3e9", kind) << single << 2e9 << 3e9;
    }
}

void ShapeSolversTest::cylinderRadius() {
    QFETCH(bool, single);
    QFETCH(double, radius);
    QFETCH(double, length);
    const auto solve = single ? solids::CalcSingleEndhemisphereCylinder
                              : solids::CalcHemisphereCylinder;
    double r = radius, l = length, v = 0;
    solve(2, r, l, v);
    r = 0;
    QCOMPARE(solve(0, r, l, v), std::string());
    QVERIFY2(Close(r, radius, 1e-12), qPrintable(QString::number(r, 'g', 17)));
}

// The thickness of a ring of a toroid's volume: up to half the diameter, where the volume rises
// with the thickness.
void ShapeSolversTest::toroidThickness_data() {
    QTest::addColumn<double>("diameter");
    QTest::addColumn<double>("volumeOf");   // the thickness whose volume is given
    QTest::addColumn<double>("thickness");  // the thickness written
    QTest::newRow("thin ring") << 10.0 << 2.0 << 2.0;
    QTest::newRow("thickest ring") << 10.0 << 5.0 << 5.0;
    // (10 - t) t^2 = 81 has the roots 9 and 3.54138 below half the diameter: the ring.
    QTest::newRow("thicker than two thirds gives the ring of that volume")
        << 10.0 << 9.0 << 3.5413812651491092;
    // (10 - t) t^2 = 128 has the roots 8 and 5.12311, both over half the diameter: no ring
    // (not a number here), the solver's message and nothing written.
    QTest::newRow("thicker than half with no ring of that volume")
        << 10.0 << 8.0 << std::nan("");
    QTest::newRow("tiny") << 1e-3 << 1e-6 << 1e-6;
}

void ShapeSolversTest::toroidThickness() {
    QFETCH(double, diameter);
    QFETCH(double, volumeOf);
    QFETCH(double, thickness);
    double d = diameter, t = volumeOf, v = 0;
    solids::CalcToroid(2, d, t, v);
    t = 0;
    if (std::isnan(thickness)) {
        QCOMPARE(solids::CalcToroid(1, d, t, v), std::string(solids::kNoValueMessage));
        QCOMPARE(t, 0.0);
        return;
    }
    QCOMPARE(solids::CalcToroid(1, d, t, v), std::string());
    // Up to half the diameter a relative change of the volume moves the thickness by no more
    // in proportion: the thickness keeps the digits of the volume.
    QVERIFY2(Close(t, thickness, 1e-12), qPrintable(QString::number(t, 'g', 17)));
    QCOMPARE(d, diameter);
}

// Inputs that once kept a search halving for ever, or that sit at the edges of the doubles.
void ShapeSolversTest::searchesEndQuickly_data() {
    QTest::addColumn<QString>("solid");
    QTest::addColumn<int>("which");
    QTest::addColumn<QList<double>>("given");
    QTest::newRow("single-ended, length -1e9, volume 1")
        << "Single Ended Hemispherical Cylinder" << 0 << QList<double>{0, -1e9, 1};
    QTest::newRow("single-ended, volume 1e31")
        << "Single Ended Hemispherical Cylinder" << 0 << QList<double>{0, 0, 1e31};
    QTest::newRow("double-ended, volume 1e30")
        << "Hemispherical Ended Cylinder" << 0 << QList<double>{0, 0, 1e30};
    QTest::newRow("double-ended, volume 1e300, length 1e300")
        << "Hemispherical Ended Cylinder" << 0 << QList<double>{0, 1e300, 1e300};
    QTest::newRow("double-ended, tiny volume, huge length")
        << "Hemispherical Ended Cylinder" << 0 << QList<double>{0, 1e300, 1e-300};
    QTest::newRow("double-ended, largest volume")
        << "Hemispherical Ended Cylinder" << 0
        << QList<double>{0, 1, std::numeric_limits<double>::max()};
    QTest::newRow("double-ended, infinite volume")
        << "Hemispherical Ended Cylinder" << 0 << QList<double>{0, 1, kInf};
    QTest::newRow("single-ended, infinite length")
        << "Single Ended Hemispherical Cylinder" << 0 << QList<double>{0, kInf, 1};
    QTest::newRow("single-ended, smallest volume")
        << "Single Ended Hemispherical Cylinder" << 0
        << QList<double>{0, 0, std::numeric_limits<double>::denorm_min()};
    QTest::newRow("toroid, largest diameter")
        << "Toroid" << 1 << QList<double>{std::numeric_limits<double>::max(), 0, 1e300};
    QTest::newRow("toroid, smallest volume") << "Toroid" << 1
        << QList<double>{1, 0, std::numeric_limits<double>::denorm_min()};
}

void ShapeSolversTest::searchesEndQuickly() {
    QFETCH(QString, solid);
    QFETCH(int, which);
    QFETCH(QList<double>, given);
    // Halving a bracket of doubles reaches neighbouring bounds at the latest when the width has
    // gone from the largest double down to the spacing of the smallest: one halving per binary
    // place between 2^1024 and 2^-1074. A search that stops shrinking its bracket runs past it.
    constexpr std::int64_t kMostHalvings = std::numeric_limits<double>::max_exponent -
                                           std::numeric_limits<double>::min_exponent +
                                           std::numeric_limits<double>::digits + 1;
    Values v = ToValues(given);
    const std::int64_t before = solids::SearchEvaluations();
    solids::Solve(solid.toStdString(), which, v);
    const std::int64_t work = solids::SearchEvaluations() - before;
    QVERIFY2(work <= kMostHalvings, qPrintable(QString("%1 evaluations").arg(work)));
}

// Random solids of sizes from 1e-4 to 1e4: every dimension solved back from the volume. The
// sizes of one solid lie within a factor of 100 of each other, where the closed forms keep
// their digits (an inner radius 1e8 times smaller than the outer one is lost in the
// subtraction of their squares whatever the arithmetic).
void ShapeSolversTest::roundTrip() {
    std::mt19937_64 random(20261214);
    const auto uniform = [&random](double low, double high) {
        const double unit = static_cast<double>(random() >> 11) * 0x1p-53;
        return low + (high - low) * unit;
    };
    for (const solids::SolidKind& kind : solids::kSolids) {
        const std::string name = kind.name;
        for (int trial = 0; trial < 300; ++trial) {
            const double centre = std::pow(10.0, uniform(-3, 3));
            const auto size = [&] { return centre * std::pow(10.0, uniform(-1, 1)); };
            Values v{};
            for (int i = 0; i < kind.fields - 1; ++i)
                v[static_cast<std::size_t>(i)] = size();
            if (name == "Hollow Cylinder")
                v[0] = v[1] * uniform(0.1, 0.99);          // inside the outer radius
            if (name == "Toroid")   // a ring, up to half the diameter thick; every tenth half
                v[1] = trial % 10 == 0 ? v[0] / 2
                                       : v[0] * std::pow(10.0, uniform(-2, std::log10(0.5)));
            const auto n = static_cast<std::size_t>(kind.fields);
            QCOMPARE(solids::Solve(name, kind.fields - 1, v), std::string());
            QVERIFY(std::isfinite(v[n - 1]) && v[n - 1] > 0);
            for (int i = 0; i < kind.fields - 1; ++i) {
                Values w = v;
                const auto j = static_cast<std::size_t>(i);
                w[j] = 0;
                const std::string message = solids::Solve(name, i, w);
                QVERIFY2(message.empty() && Close(w[j], v[j], 1e-9),
                         qPrintable(QString("%1 field %2 of [%3]: got %4 %5")
                                        .arg(kind.name).arg(i).arg(Shown(v, kind.fields))
                                        .arg(w[j], 0, 'g', 17)
                                        .arg(QString::fromStdString(message))));
            }
        }
    }
}

QTEST_APPLESS_MAIN(ShapeSolversTest)
#include "shape_solvers_test.moc"

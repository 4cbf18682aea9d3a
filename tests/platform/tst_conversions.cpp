/*
 * Data-driven Qt tests for the convert functions that read numbers, truth values and whole numbers
 * from text, and for its rounding and division helpers. Each _data slot builds named rows, and its
 * matching slot fetches each row in turn. A row then either compares the result or expects a
 * RuntimeError, which the data marks with a sentinel: NaN, a negative truth or INT_MIN.
 * initTestCase sets the C locale first, so '.' is the decimal point in every row.
 */
#include "platform/conversions.h"
#include "platform/runtimeerror.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <limits>

using namespace quenzo;

class TestConversions : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every other slot, so rows such as "100.5" don't depend on the machine's
    // locale.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number"); // NaN: a run-time error (overflow)
        QTest::newRow("whole") << "100" << 100.0;
        QTest::newRow("words after") << "25 years" << 25.0;
        QTest::newRow("negative") << "-5" << -5.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("fraction") << "100.5" << 100.5;
        // Blanks, tabs and line feeds between digits are skipped rather than ending the number, so
        // "\t1\n2" reads as 12.
        QTest::newRow("blank inside") << "1 000" << 1000.0;
        QTest::newRow("tabs and line feeds") << "\t1\n2" << 12.0;
        QTest::newRow("leading blanks") << "   42x" << 42.0;
        QTest::newRow("exponent") << "1e2" << 100.0;
        // D marks an exponent just as E does: 2D1 is 2 × 10^1 = 20.
        QTest::newRow("D exponent") << "2D1" << 20.0;
        QTest::newRow("exponent without digits") << "7e" << 7.0;
        QTest::newRow("point only") << ".5" << 0.5;
        QTest::newRow("sign only") << "-" << 0.0;
        QTest::newRow("hexadecimal") << "&H1F" << 31.0;
        QTest::newRow("hexadecimal lower") << "&hff zz" << 255.0;
        QTest::newRow("octal") << "&O17" << 15.0;
        // Hexadecimal that fits in 16 bits is read as a signed 16-bit value: 0xFFFF is 65535, and
        // 65535 − 65536 gives −1, while &HFF stays 255.
        QTest::newRow("hexadecimal FFFF is -1") << "&HFFFF" << -1.0;
        QTest::newRow("ampersand alone") << "&" << 0.0;

        // NaN serves as the error marker because no row expects NaN as a real result.
        const double overflow = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("too large") << "1e400" << overflow;
        QTest::newRow("too large, negative") << "-1e400" << overflow;
        // Four hundred nines is about 1e400, beyond the largest double, so this row expects
        // overflow just like "1e400".
        QTest::newRow("too many digits") << QString(400, u'9') << overflow;
        // Underflow is not an error: a value too small for a double reads as 0.
        QTest::newRow("too small reads as 0") << "1e-400" << 0.0;
        QTest::newRow("largest double") << "1.7976931348623157e308" << 1.7976931348623157e308;
        QTest::newRow("hexadecimal, 32 bits") << "&HFFFFFFFF" << -1.0;
        QTest::newRow("hexadecimal, sign bit") << "&H80000000" << -2147483648.0;
        // Leading zeros don't count toward the width, so 16 digits still fit when the value needs
        // only 8 bits.
        QTest::newRow("hexadecimal, leading zeros") << "&H00000000000000FF" << 255.0;
        // One bit more than 32 overflows, unlike the 32-bit rows above, which wrap to negative
        // values.
        QTest::newRow("hexadecimal, 33 bits") << "&H100000000" << overflow;
        QTest::newRow("hexadecimal, 64 bits") << "&H8000000000000000" << overflow;
        QTest::newRow("hexadecimal, 17 digits") << "&HFFFFFFFFFFFFFFFFF" << overflow;
        QTest::newRow("octal, 32 bits") << "&O37777777777" << -1.0;
        // Octal 37777777777 is 2^32 − 1, which wraps to −1 like &HFFFFFFFF.
        QTest::newRow("octal, 33 bits") << "&O40000000000" << overflow;
    }

    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, number);
        // QCOMPARE can never match NaN, so the sentinel has to be caught with isnan before
        // comparing.
        if (std::isnan(number))
            QVERIFY_THROWS_EXCEPTION(RuntimeError, convert::leadingNumber(text));
        else
            QCOMPARE(convert::leadingNumber(text), number);
    }

    void toNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<double>("number");
        QTest::newRow("whole") << "1" << true << 1.0;
        QTest::newRow("leading zero") << "01" << true << 1.0;
        QTest::newRow("plus") << "+1" << true << 1.0;
        QTest::newRow("fraction") << "1.0" << true << 1.0;
        QTest::newRow("blanks around") << " 2 " << true << 2.0;
        QTest::newRow("negative") << "-3" << true << -3.0;
        QTest::newRow("half") << "1.5" << true << 1.5;
        // Unlike leadingNumber, toNumber must use the whole text: trailing letters raise an error
        // instead of being ignored.
        QTest::newRow("digit and letter") << "1a" << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("blanks alone") << "   " << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("two signs") << "+-1" << false << 0.0;
        // Infinity spelled out is rejected even though some number parsers accept it.
        QTest::newRow("infinite") << "inf" << false << 0.0;
    }

    void toNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(double, number);
        if (isNumber)
            QCOMPARE(convert::toNumber(text), number);
        else
            QVERIFY_THROWS_EXCEPTION(RuntimeError, convert::toNumber(text));
    }

    void toNumberFollowsTheLocale()
    {
        // The default locale is process-wide, so it is set back to C below for the slots that run
        // after this one.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(convert::toNumber(u"1,5"), 1.5);
        QLocale::setDefault(QLocale::c());
    }

    void toTruth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("truth"); // 1 true, 0 false, -1 not a truth value
        QTest::newRow("True") << "True" << 1;
        QTest::newRow("False") << "False" << 0;
        QTest::newRow("lower case") << "true" << 1;
        QTest::newRow("upper case") << "FALSE" << 0;
        QTest::newRow("one") << "1" << 1;
        QTest::newRow("zero") << "0" << 0;
        // Any nonzero number reads as true, including negatives and fractions.
        QTest::newRow("minus one") << "-1" << 1;
        QTest::newRow("fraction") << "0.5" << 1;
        QTest::newRow("yes") << "yes" << -1;
        QTest::newRow("empty") << "" << -1;
    }

    void toTruth()
    {
        QFETCH(QString, text);
        QFETCH(int, truth);
        if (truth < 0)
            QVERIFY_THROWS_EXCEPTION(RuntimeError, convert::toTruth(text));
        else
            QCOMPARE(convert::toTruth(text), truth == 1);
    }

    void wholeNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number"); // INT_MIN: a run-time error
        QTest::newRow("one") << "1" << 1;
        // Ties round to the even neighbour: 2.5 gives 2, but 3.5 gives 4.
        QTest::newRow("half rounds to even") << "2.5" << 2;
        QTest::newRow("other half rounds to even") << "3.5" << 4;
        QTest::newRow("largest") << "32767" << 32767;
        // Whole numbers stop at 32767, so 32768 is out of range and raises an error.
        QTest::newRow("overflow") << "32768" << INT_MIN;
        QTest::newRow("not a number") << "x" << INT_MIN;
    }

    void wholeNumbers()
    {
        QFETCH(QString, text);
        QFETCH(int, number);
        if (number == INT_MIN)
            QVERIFY_THROWS_EXCEPTION(RuntimeError, convert::toWholeNumber(text));
        else
            QCOMPARE(int(convert::toWholeNumber(text)), number);
    }

    void roundingAndDivision()
    {
        QCOMPARE(convert::roundHalfEven(9490.5), 9490);
        QCOMPARE(convert::roundHalfEven(9491.5), 9492);
        // −0.5 ties between −1 and 0, and 0 is the even one.
        QCOMPARE(convert::roundHalfEven(-0.5), 0);
        QCOMPARE(convert::wholeDivide(9, 2), 4);
        // Division truncates toward zero: −9/2 is −4.5, which gives −4, not −5.
        QCOMPARE(convert::wholeDivide(-9, 2), -4);
    }
};

QTEST_GUILESS_MAIN(TestConversions)
#include "tst_conversions.moc"

// Number, date and text formatting: the texts these routines make are stored and printed, so
// every case below is exact to the character.
#include "Testprogramma.h"
#include "core/Eenheid.h"

#include "core/Globalen.h"
#include "core/Klok.h"
#include "core/Opmaak.h"
#include "core/Posttabel.h"
#include "core/modKnikkaarten.h"

#include <QtTest>

using namespace modAlgemeen;
using namespace modKnikkaarten;

// Runs each formatting routine over a table of rows and compares the result character for
// character. The only state shared between tests is ParameterW1 and the clock, and every test that
// changes either puts it back.
class TstOpmaak : public QObject {
    Q_OBJECT
private slots:
    // ControleerDatum reads the date from kk::Klok, and controleerDatum fixes it for each row.
    // Resetting it after every test function keeps any later test from seeing a frozen date.
    void cleanup() { kk::Klok::Terug(); }

    // Each pair works the QtTest way: the _data slot builds named rows, and the slot of the same
    // name runs once per row and fetches its columns by name.
    void val_data();
    void val();
    void getalTekst_data();
    void getalTekst();
    void maskerTekst_data();
    void maskerTekst();
    void opmaken_data();
    void opmaken();
    void afronden_data();
    void afronden();
    void aantalWaarde_data();
    void aantalWaarde();
    void hoekTekst_data();
    void hoekTekst();
    void alleenCijfers_data();
    void alleenCijfers();
    void posNummer_data();
    void posNummer();
    void normaliseerNummer_data();
    void normaliseerNummer();
    void getal5_data();
    void getal5();
    void maasTekst_data();
    void maasTekst();
    void deelDoorEenheid_data();
    void deelDoorEenheid();
    void wisselDecimaalteken_data();
    void wisselDecimaalteken();
    void draaiDatum_data();
    void draaiDatum();
    void controleerDatum_data();
    void controleerDatum();
    void jaarWeek_data();
    void jaarWeek();
    void metSlash_data();
    void metSlash();
    void vervang_data();
    void vervang();
    void kommaWaarde_data();
    void kommaWaarde();
    void nettoOfBruto_data();
    void nettoOfBruto();
    void parameterbetekenis();
    void posttabel_data();
    void posttabel();
    void posttabelVanProject_data();
    void posttabelVanProject();
};

void TstOpmaak::val_data()
{
    // The rows require Val to skip blanks anywhere in the text. It reads one leading sign, digits,
    // one point and an exponent, and stops at the first character it cannot use. A bad read gives
    // 0 rather than an error.
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<double>("waarde");
    QTest::newRow("getal") << "12" << 12.0;
    QTest::newRow("blanks overal") << " 1 2\t3\n" << 123.0;
    QTest::newRow("eenheid erachter") << "12 st" << 12.0;
    QTest::newRow("komma stopt") << "1,5" << 1.0;
    QTest::newRow("negatief") << "-4.5" << -4.5;
    QTest::newRow("teken los") << " - 3" << -3.0;
    QTest::newRow("plus") << "+7" << 7.0;
    QTest::newRow("punt vooraan") << ".5" << 0.5;
    QTest::newRow("min punt") << "-.5" << -0.5;
    QTest::newRow("punt achteraan") << "5." << 5.0;
    QTest::newRow("tweede punt stopt") << "1.2.3" << 1.2;
    QTest::newRow("exponent E") << "1e3" << 1000.0;
    QTest::newRow("exponent D") << "1D2" << 100.0;
    QTest::newRow("exponent negatief") << "25E-2" << 0.25;
    QTest::newRow("E zonder cijfers") << "2E" << 2.0;
    QTest::newRow("E zonder cijfers, teken") << "2E+x" << 2.0;
    QTest::newRow("hex") << "&H1F" << 31.0;
    // Up to four hex digits are read as a signed 16-bit value, so FFFF gives -1. Five digits
    // switch to 32 bits, so 10000 gives 65536 while FFFFFFFF wraps to -1 again.
    QTest::newRow("hex 16 bits") << "&hFFFF" << -1.0;
    QTest::newRow("hex 32 bits") << "&H10000" << 65536.0;
    QTest::newRow("hex 32 bits negatief") << "&HFFFFFFFF" << -1.0;
    QTest::newRow("octaal") << "&O17" << 15.0;
    QTest::newRow("octaal stopt bij 8") << "&O18" << 1.0;
    QTest::newRow("tekst") << "abc" << 0.0;
    QTest::newRow("leeg") << "" << 0.0;
    QTest::newRow("alleen teken") << "-" << 0.0;
    // A second sign is not read as a double negative. "--5" gives 0, the same as plain text.
    QTest::newRow("twee tekens") << "--5" << 0.0;
    QTest::newRow("te groot") << "1e999" << 0.0;
}

void TstOpmaak::val()
{
    QFETCH(QString, tekst);
    QFETCH(double, waarde);
    // For doubles QCOMPARE compares fuzzily, so rows such as 25E-2 against 0.25 pass without exact
    // binary equality.
    QCOMPARE(Val(tekst), waarde);
}

void TstOpmaak::getalTekst_data()
{
    QTest::addColumn<double>("waarde");
    QTest::addColumn<QString>("tekst");
    // Positive values and zero get a leading blank where a negative gets '-'. That keeps both to
    // the same width, and -0.0 prints exactly like 0.
    QTest::newRow("nul") << 0.0 << " 0";
    QTest::newRow("min nul") << -0.0 << " 0";
    QTest::newRow("heel") << 12.0 << " 12";
    QTest::newRow("negatief") << -3.0 << "-3";
    QTest::newRow("half") << 0.5 << " .5";
    QTest::newRow("min half") << -0.5 << "-.5";
    QTest::newRow("decimaal") << 150.5 << " 150.5";
    // Output is cut to 15 significant digits. That is why 1/3 shows fifteen 3s, and why 0.1 + 0.2,
    // which is 0.30000000000000004 in binary, prints as .3.
    QTest::newRow("derde") << 1.0 / 3 << " .333333333333333";
    QTest::newRow("binaire rest") << 0.1 + 0.2 << " .3";
    QTest::newRow("vijftien cijfers") << 123456789012345.0 << " 123456789012345";
    // Sixteen integer digits no longer fit the 15-digit form, so 1e15 switches to exponent
    // notation. Below .0001 the same happens, with a two-digit exponent as in 1E-05.
    QTest::newRow("groot") << 1e15 << " 1E+15";
    QTest::newRow("groot decimaal") << -1.5e20 << "-1.5E+20";
    QTest::newRow("klein vast") << 0.0001 << " .0001";
    QTest::newRow("klein") << 0.00001 << " 1E-05";
}

void TstOpmaak::getalTekst()
{
    QFETCH(double, waarde);
    QFETCH(QString, tekst);
    QCOMPARE(GetalTekst(waarde), tekst);
}

void TstOpmaak::maskerTekst_data()
{
    QTest::addColumn<double>("waarde");
    QTest::addColumn<QString>("masker");
    QTest::addColumn<QString>("tekst");
    // The mask uses ',' for grouping and '.' for decimals, while the output uses '.' for thousands
    // and ',' for the decimal sign. Grouping goes on past the mask's length: 1234567 under "#,##0"
    // gives three groups.
    QTest::newRow("groepen over het masker heen") << 1234567.0 << "#,##0" << "1.234.567";
    QTest::newRow("negatief gegroepeerd") << -1234.5 << "###,##0.00" << "-1.234,50";
    QTest::newRow("geen heel cijfer") << 0.5 << "#.00" << ",50";
    // A '#' prints nothing for a zero digit, while each '0' always prints one. So "000#" gives
    // three zeros and "##0" gives one.
    QTest::newRow("hekje bij nul") << 0.0 << "000#" << "000";
    QTest::newRow("nul met nulplaats") << 0.0 << "##0" << "0";
    QTest::newRow("meer cijfers dan plaatsen") << 1234.0 << "0" << "1234";
    QTest::newRow("hekje-decimalen") << 1.5 << "0.0#" << "1,5";
    QTest::newRow("hekje-decimalen vol") << 1.25 << "0.0#" << "1,25";
    // When every decimal place is '#' and none is filled, the decimal comma still stays. 1.0 under
    // "#.##" gives "1,".
    QTest::newRow("alleen hekjes") << 1.0 << "#.##" << "1,";
    // -0.001 rounds to zero at two decimals, and the sign is dropped rather than printing "-0,00".
    QTest::newRow("afronden naar nul zonder teken") << -0.001 << "#0.00" << "0,00";
    QTest::newRow("zes decimalen") << 1.5 << "0.000000" << "1,500000";
}

void TstOpmaak::maskerTekst()
{
    QFETCH(double, waarde);
    QFETCH(QString, masker);
    QFETCH(QString, tekst);
    QCOMPARE(MaskerTekst(waarde, masker), tekst);
}

void TstOpmaak::opmaken_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("masker");
    QTest::addColumn<QString>("uit");
    // Unlike MaskerTekst, Opmaken pads on the left with blanks to the mask's length. "##0.00" is
    // six characters, so 12,50 becomes " 12,50". It also reads either a comma or a point as the
    // decimal sign.
    QTest::newRow("komma") << "12,5" << "##0.00" << " 12,50";
    QTest::newRow("nullen") << "7" << "0000" << "0007";
    QTest::newRow("leeg") << "" << "#0.00" << " 0,00";
    QTest::newRow("duizendtallen") << "1234,5" << "###,##0.00" << "  1.234,50";
    QTest::newRow("punt gelezen") << "1234.5" << "###,##0.00" << "  1.234,50";
    // A result longer than the mask keeps its last characters. 12345,68 is eight long, the mask
    // five, so "45,68" remains.
    QTest::newRow("te lang: laatste tekens") << "12345,678" << "#0.00" << "45,68";
    // The cut can also drop the sign. "-12,50" is six characters against a five-character mask, so
    // "12,50" is printed and the value looks positive.
    QTest::newRow("te lang: teken weg") << "-12,5" << "#0.00" << "12,50";
    QTest::newRow("te lang gegroepeerd") << "1234567,891" << "###,##0.00" << "234.567,89";
    QTest::newRow("negatief past") << "-0,125" << "##0.00" << " -0,13";
    QTest::newRow("half van nul af") << "0,125" << "#0.00" << " 0,13";
    // 2.675 is stored in binary just below 2.675, yet the row expects 2,68. Rounding must
    // therefore follow the typed decimal digits, half away from zero.
    QTest::newRow("decimaal getypt, niet binair") << "2,675" << "#0.00" << " 2,68";
    // 9,999 rounds up to 10,00, which is exactly five characters and fills "#0.00" with no
    // padding.
    QTest::newRow("afronden tot overloop") << "9,999" << "#0.00" << "10,00";
    QTest::newRow("kosten") << "50" << "###0.00" << "  50,00";
    QTest::newRow("eenheid erachter") << "12 st" << "####0" << "   12";
    QTest::newRow("geen getal") << "abc" << "####0.0" << "    0,0";
    QTest::newRow("tweede komma stopt") << "1,5,7" << "0.00" << "1,50";
    // An empty mask gives an empty text whatever the input.
    QTest::newRow("leeg masker") << "12" << "" << "";
}

void TstOpmaak::opmaken()
{
    QFETCH(QString, tekst);
    QFETCH(QString, masker);
    QFETCH(QString, uit);
    QCOMPARE(Opmaken(tekst, masker), uit);
}

void TstOpmaak::afronden_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("uit");
    // Halves round away from zero on both sides: 0.125 gives 0.13 and -0.125 gives -0.13. This
    // differs from AantalWaarde, which rounds halves to even.
    QTest::newRow("half omhoog") << 0.125 << 2 << 0.13;
    QTest::newRow("half omlaag negatief") << -0.125 << 2 << -0.13;
    QTest::newRow("heel") << 2.5 << 0 << 3.0;
    QTest::newRow("heel negatief") << -2.5 << 0 << -3.0;
    // A negative place count rounds to the left of the point. With -2, 1234.5678 goes to the
    // nearest hundred, which is 1200.
    QTest::newRow("honderdtallen") << 1234.5678 << -2 << 1200.0;
    QTest::newRow("gewicht") << 12.3456 << 2 << 12.35;
    QTest::newRow("onder de helft") << -1.49 << 0 << -1.0;
}

void TstOpmaak::afronden()
{
    QFETCH(double, x);
    QFETCH(int, n);
    QFETCH(double, uit);
    QCOMPARE(Afronden(x, n), uit);
}

void TstOpmaak::aantalWaarde_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<qint32>("aantal");
    QTest::newRow("getal") << "12" << 12;
    // Only the first '*' splits the text. "2*3*4" multiplies 2 by the value of "3*4", which Val
    // reads as 3, giving 6. An empty side reads as 0, so "3*" and "*4" both give 0.
    QTest::newRow("product") << "3*4" << 12;
    QTest::newRow("product met decimaal") << "2*2.5" << 5;
    QTest::newRow("alleen eerste ster") << "2*3*4" << 6;
    QTest::newRow("niets na ster") << "3*" << 0;
    QTest::newRow("niets voor ster") << "*4" << 0;
    QTest::newRow("eenheid erachter") << "12 st" << 12;
    QTest::newRow("tekst") << "abc" << 0;
    QTest::newRow("leeg") << "" << 0;
    // The product is rounded half to even: 0.5 gives 0, 2.5 gives 2, 7.5 gives 8 and -2.5 gives
    // -2.
    QTest::newRow("half naar even 0") << "0.5" << 0;
    QTest::newRow("half naar even 2") << "2.5" << 2;
    QTest::newRow("half naar even 8") << "7.5" << 8;
    QTest::newRow("anderhalf") << "1.5" << 2;
    QTest::newRow("negatief half") << "-2.5" << -2;
    QTest::newRow("boven 16 bits") << "200*200" << 40000;
    QTest::newRow("blanks") << " 3 * 4 " << 12;
    QTest::newRow("komma stopt") << "2,5" << 2;
    // Results beyond the 32-bit range are clamped, not wrapped. 1e12 gives the qint32 maximum, and
    // -1e6*1e6 = -1e12 gives the minimum.
    QTest::newRow("boven 32 bits") << "1e12" << std::numeric_limits<qint32>::max();
    QTest::newRow("onder 32 bits") << "-1e6*1e6" << std::numeric_limits<qint32>::min();
}

void TstOpmaak::aantalWaarde()
{
    QFETCH(QString, tekst);
    QFETCH(qint32, aantal);
    QCOMPARE(AantalWaarde(tekst), aantal);
}

void TstOpmaak::hoekTekst_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("hoek");
    // The rows require a sign only when '-' is the first character; otherwise '+' is written.
    // Digits and the point are kept and '°' is added once, even when the input already ends in
    // one.
    QTest::newRow("positief") << "90" << "+90°";
    QTest::newRow("negatief") << "-45" << "-45°";
    QTest::newRow("plus decimaal") << "+12.5" << "+12.5°";
    QTest::newRow("leeg") << "" << "+°";
    QTest::newRow("min niet vooraan") << "a-5" << "+5°";
    QTest::newRow("graden al erbij") << "-30°" << "-30°";
}

void TstOpmaak::hoekTekst()
{
    QFETCH(QString, tekst);
    QFETCH(QString, hoek);
    QCOMPARE(HoekTekst(tekst), hoek);
}

void TstOpmaak::alleenCijfers_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("uit");
    // Only digits and points survive. The comma, the sign, blanks, the unit and '°' are all
    // dropped, so "12,5 mm" becomes "125".
    QTest::newRow("komma en eenheid") << "12,5 mm" << "125";
    QTest::newRow("teken en graden") << "-4.5°" << "4.5";
    QTest::newRow("leeg") << "" << "";
}

void TstOpmaak::alleenCijfers()
{
    QFETCH(QString, tekst);
    QFETCH(QString, uit);
    QCOMPARE(AlleenCijfers(tekst), uit);
}

void TstOpmaak::posNummer_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("nummer");
    // Leading zeros go, and zeros later in the number stay. An all-zero or empty input gives "0",
    // and a trailing blank is dropped.
    QTest::newRow("voorloopnullen") << "0012" << "12";
    QTest::newRow("letter") << "0012A" << "12A";
    QTest::newRow("nul") << "0000" << "0";
    QTest::newRow("leeg") << "" << "0";
    // The rows pin a five-character input "00012" to "122". Any change to the length handling must
    // keep this row passing.
    QTest::newRow("vijf cijfers herhaalt laatste") << "00012" << "122";
    QTest::newRow("blank als vijfde teken") << "0012 " << "12";
    QTest::newRow("nullen achteraan blijven") << "0100" << "100";
}

void TstOpmaak::posNummer()
{
    QFETCH(QString, tekst);
    QFETCH(QString, nummer);
    QCOMPARE(PosNummer(tekst), nummer);
}

void TstOpmaak::normaliseerNummer_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("breedte");
    QTest::addColumn<QString>("nummer");
    // The result is one character shorter than breedte, the last place being kept for a letter. So
    // "12" at width 5 becomes "0012", and a trailing letter is upper-cased into that place.
    QTest::newRow("getal") << "12" << 5 << "0012";
    QTest::newRow("letter") << "12a" << 5 << "0012A";
    QTest::newRow("leeg") << "" << 5 << "0000";
    // Too many digits keep the last ones: "123456" at width 5 keeps "3456".
    QTest::newRow("te lang: laatste cijfers") << "123456" << 5 << "3456";
    // Leading letters form a prefix that counts toward the width. "ab12" at width 7 leaves four
    // places for digits, giving "AB0012".
    QTest::newRow("voorvoegsel") << "ab12" << 7 << "AB0012";
    QTest::newRow("voorvoegsel en letter") << "ab12c" << 7 << "AB0012C";
    QTest::newRow("cijfer in voorvoegsel telt mee") << "A123" << 7 << "A10123";
    QTest::newRow("voorvoegsel smal") << "ab3" << 5 << "AB03";
    QTest::newRow("nul") << "0" << 5 << "0000";
    // Padding never exceeds ten zeros. At width 14, "7" would need twelve, so the result is ten
    // zeros and the 7, eleven characters in all.
    QTest::newRow("hooguit tien nullen") << "7" << 14 << "00000000007";
    QTest::newRow("blank achteraan is geen letter") << "12 " << 5 << "0012";
    QTest::newRow("al volledig") << "0012" << 5 << "0012";
}

void TstOpmaak::normaliseerNummer()
{
    QFETCH(QString, tekst);
    QFETCH(int, breedte);
    QFETCH(QString, nummer);
    QCOMPARE(NormaliseerNummer(tekst, breedte), nummer);
}

void TstOpmaak::getal5_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("uit");
    // The result is always five characters, right-aligned. A point is shown as a comma and a value
    // below one has no leading zero. A longer text loses its front, as "1234,5" becomes "234,5".
    QTest::newRow("komma") << "12,5" << " 12,5";
    QTest::newRow("punt") << "12.5" << " 12,5";
    QTest::newRow("heel") << "7" << "    7";
    QTest::newRow("onder een") << "0,5" << "   ,5";
    QTest::newRow("negatief") << "-3" << "   -3";
    QTest::newRow("te lang: voorkant weg") << "1234,5" << "234,5";
    QTest::newRow("leeg") << "" << "    0";
}

void TstOpmaak::getal5()
{
    QFETCH(QString, tekst);
    QFETCH(QString, uit);
    QCOMPARE(Getal5(tekst), uit);
}

void TstOpmaak::maasTekst_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("uit");
    // The rows require an eight-character result. Blanks are placed around the '-' when they fit.
    // When they do not, the blank before the dash goes first, as "6,5- 150" and "10- 1000" show.
    QTest::newRow("kort") << "8-150" << "8 - 150 ";
    QTest::newRow("met blanks") << "8 - 150" << "8 - 150 ";
    QTest::newRow("komma, korte voeg") << "6,5-150" << "6,5- 150";
    QTest::newRow("punt, korte voeg") << "6.5-150" << "6,5- 150";
    QTest::newRow("past precies") << "12-100" << "12 - 100";
    QTest::newRow("korte voeg") << "10-1000" << "10- 1000";
    QTest::newRow("geen streep") << "Q188" << "Q188    ";
    // An empty input is shown as "0" and padded to eight characters. A text with no dash is padded
    // on the right.
    QTest::newRow("leeg") << "" << "0       ";
    QTest::newRow("te lang afgekapt") << "Q188A-extra" << "188 -   ";
}

void TstOpmaak::maasTekst()
{
    QFETCH(QString, tekst);
    QFETCH(QString, uit);
    QCOMPARE(MaasTekst(tekst), uit);
}

void TstOpmaak::deelDoorEenheid_data()
{
    QTest::addColumn<int>("eenheid");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("uit");
    // The value is divided by the length unit in ParameterW1[9] and written in GetalTekst style
    // with a comma. For example 1505 / 10 gives " 150,5".
    QTest::newRow("cm heel") << 10 << "1500" << " 150";
    QTest::newRow("cm decimaal") << 10 << "1505" << " 150,5";
    QTest::newRow("cm onder een") << 10 << "5" << " ,5";
    QTest::newRow("cm negatief") << 10 << "-25" << "-2,5";
    QTest::newRow("leeg") << 10 << "" << " 0";
    // A field of only blanks comes back unchanged rather than as zero, while an empty text gives "
    // 0".
    QTest::newRow("vijf blanks") << 10 << "     " << "     ";
    QTest::newRow("veld met blanks") << 10 << "  125" << " 12,5";
    QTest::newRow("mm") << 1 << "1500" << " 1500";
    // A unit of 0 divides as 1, matching Lengtedeler(0) in parameterbetekenis.
    QTest::newRow("eenheid nul als mm") << 0 << "1500" << " 1500";
}

void TstOpmaak::deelDoorEenheid()
{
    QFETCH(int, eenheid);
    QFETCH(QString, tekst);
    QFETCH(QString, uit);
    // The parameter is restored before QCOMPARE, which returns from the function on failure. A
    // failing row then cannot leave a changed unit for the tests after it.
    const qint16 oud = ParameterW1[9];
    ParameterW1[9] = qint16(eenheid);
    const QString s = DeelDoorEenheid(tekst);
    ParameterW1[9] = oud;
    QCOMPARE(s, uit);
}

void TstOpmaak::wisselDecimaalteken_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("uit");
    // Only the first '.' or ',' found is swapped. In "1.234,5" the point comes first and becomes a
    // comma, and the comma stays, giving "1,234,5". An empty text gives "0".
    QTest::newRow("punt") << "12.5" << "12,5";
    QTest::newRow("komma") << "12,5" << "12.5";
    QTest::newRow("beide: alleen de punt") << "1.234,5" << "1,234,5";
    QTest::newRow("alleen de eerste") << "1.234.5" << "1,234.5";
    QTest::newRow("geen teken") << "abc" << "abc";
    QTest::newRow("leeg") << "" << "0";
}

void TstOpmaak::wisselDecimaalteken()
{
    QFETCH(QString, tekst);
    QFETCH(QString, uit);
    QCOMPARE(WisselDecimaalteken(tekst), uit);
}

void TstOpmaak::draaiDatum_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("uit");
    // The third character chooses the direction. A '-' there means the shown dd-mm form, which is
    // turned into the stored form. Anything else is taken as the stored form and turned the other
    // way. The slash row shows that separators are not checked.
    QTest::newRow("getoond naar opgeslagen") << "31-12-2020" << "2020-12-31";
    QTest::newRow("opgeslagen naar getoond") << "2020-12-31" << "31-12-2020";
    QTest::newRow("leeg") << "" << "";
    QTest::newRow("kort jaar") << "31-12-20" << "20-12-31";
    QTest::newRow("derde teken beslist") << "31/12/2020" << "202/2031/1";
}

void TstOpmaak::draaiDatum()
{
    QFETCH(QString, tekst);
    QFETCH(QString, uit);
    QCOMPARE(DraaiDatum(tekst), uit);
}

void TstOpmaak::controleerDatum_data()
{
    QTest::addColumn<QDate>("vandaag");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<bool>("leegMag");
    QTest::addColumn<QString>("uit");
    const QDate dec(2026, 12, 13);
    const QDate nov(2026, 11, 13);
    // Any date that cannot be read, or does not exist, falls back to today. Today is the row's
    // vandaag, set on the clock. Output is always dd-mm-yyyy with two-digit day and month.
    QTest::newRow("leeg is vandaag") << dec << "" << false << "13-12-2026";
    // leegMag lets an empty or all-blank text stay empty. A day with surrounding blanks is still
    // read as a date.
    QTest::newRow("leeg toegestaan") << dec << "" << true << "";
    QTest::newRow("blanks toegestaan") << dec << "   " << true << "";
    // A day alone takes the month and year from today. "31" in November is no date, so the result
    // is today.
    QTest::newRow("dag") << dec << "5" << false << "05-12-2026";
    QTest::newRow("dag met blanks") << dec << " 5 " << true << "05-12-2026";
    QTest::newRow("dag 31") << dec << "31" << false << "31-12-2026";
    QTest::newRow("31 in november") << nov << "31" << false << "13-11-2026";
    QTest::newRow("volledig") << dec << "1-2-2021" << false << "01-02-2021";
    QTest::newRow("opgeslagen vorm") << dec << "2021-02-01" << false << "01-02-2021";
    QTest::newRow("zonder jaar") << dec << "1-2" << false << "01-02-2026";
    QTest::newRow("schuine strepen") << dec << "1/2/2021" << false << "01-02-2021";
    QTest::newRow("punten") << dec << "1.2.2021" << false << "01-02-2021";
    // Two-digit years are completed: 21 becomes 2021 and 99 becomes 1999. A three-digit year is
    // refused and gives today.
    QTest::newRow("kort jaar") << dec << "1-2-21" << false << "01-02-2021";
    QTest::newRow("kort jaar vorige eeuw") << dec << "1-2-99" << false << "01-02-1999";
    QTest::newRow("31 februari") << dec << "31-02-2021" << false << "13-12-2026";
    QTest::newRow("29 februari geen schrikkeljaar") << dec << "29-2-2025" << false << "13-12-2026";
    QTest::newRow("29 februari schrikkeljaar") << dec << "29-2-2024" << false << "29-02-2024";
    QTest::newRow("maand 13") << dec << "1-13-2021" << false << "13-12-2026";
    QTest::newRow("tekst") << dec << "abc" << false << "13-12-2026";
    QTest::newRow("twee letters") << dec << "ab" << false << "13-12-2026";
    QTest::newRow("vier delen") << dec << "1-2-3-4" << false << "13-12-2026";
    QTest::newRow("jaar van drie cijfers") << dec << "1-2-202" << false << "13-12-2026";
}

void TstOpmaak::controleerDatum()
{
    QFETCH(QDate, vandaag);
    QFETCH(QString, tekst);
    QFETCH(bool, leegMag);
    QFETCH(QString, uit);
    // The time of day is fixed at 10:00. Only the date matters here, and the fixed time keeps the
    // clock away from midnight.
    kk::Klok::Zet(QDateTime(vandaag, QTime(10, 0)));
    QCOMPARE(ControleerDatum(tekst, leegMag), uit);
}

void TstOpmaak::jaarWeek_data()
{
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<QString>("uit");
    // Week 1 holds 1 January, and a new week starts each Sunday. 2021-01-01 is a Friday in week 1,
    // and Sunday 3 January opens week 2.
    QTest::newRow("1 januari op vrijdag") << QDate(2021, 1, 1) << "202101";
    QTest::newRow("zaterdag erna") << QDate(2021, 1, 2) << "202101";
    QTest::newRow("zondag begint week 2") << QDate(2021, 1, 3) << "202102";
    QTest::newRow("week 53") << QDate(2020, 12, 31) << "202053";
    QTest::newRow("1 januari op zondag") << QDate(2023, 1, 1) << "202301";
    QTest::newRow("zaterdag week 1") << QDate(2023, 1, 7) << "202301";
    QTest::newRow("zondag week 2") << QDate(2023, 1, 8) << "202302";
    // 2000 began on a Saturday, so week 1 is that one day. Days 2 to 365 form 52 full weeks,
    // numbered 2 to 53, and Sunday 31 December opens week 54.
    QTest::newRow("schrikkeljaar vanaf zaterdag") << QDate(2000, 12, 31) << "200054";
    // Monday 4 January 2021 is week 1 by ISO but week 2 here, since the Sunday before opened week
    // 2.
    QTest::newRow("niet ISO") << QDate(2021, 1, 4) << "202102";
}

void TstOpmaak::jaarWeek()
{
    QFETCH(QDate, datum);
    QFETCH(QString, uit);
    QCOMPARE(JaarWeek(datum), uit);
}

void TstOpmaak::metSlash_data()
{
    QTest::addColumn<QString>("pad");
    QTest::addColumn<QString>("uit");
    // A backslash is added unless the path already ends in one or ends in ':' after a drive. An
    // empty path becomes a lone backslash.
    QTest::newRow("map") << "C:\\Data" << "C:\\Data\\";
    QTest::newRow("al met slash") << "C:\\Data\\" << "C:\\Data\\";
    QTest::newRow("station") << "C:" << "C:";
    QTest::newRow("leeg") << "" << "\\";
}

void TstOpmaak::metSlash()
{
    QFETCH(QString, pad);
    QFETCH(QString, uit);
    QCOMPARE(MetSlash(pad), uit);
}

void TstOpmaak::vervang_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("zoek");
    QTest::addColumn<QString>("vervanging");
    QTest::addColumn<QString>("uit");
    // Replacing repeats while new matches appear. In "aab", ab to b gives "ab" and then "b". In
    // "xaaaabby" each pass eats one 'a', ending at "xbby".
    QTest::newRow("nieuwe treffer door vervanging") << "aab" << "ab" << "b" << "b";
    QTest::newRow("ketting") << "xaaaabby" << "ab" << "b" << "xbby";
    QTest::newRow("kolomsoort") << "NAAM CHAR(50),CODE CHAR(2)" << "CHAR" << "TEXT"
                                << "NAAM TEXT(50),CODE TEXT(2)";
    QTest::newRow("hoofdlettergevoelig") << "Char(50)" << "CHAR" << "TEXT" << "Char(50)";
    QTest::newRow("langer") << "A TEXT,B TEXT," << "TEXT," << "TEXT()," << "A TEXT(),B TEXT(),";
    QTest::newRow("niet gevonden") << "abc" << "x" << "y" << "abc";
    // An empty search text leaves the input unchanged.
    QTest::newRow("lege zoektekst") << "abc" << "" << "x" << "abc";
    // A replacement that contains the search text must not loop: "aa" with a to aa ends at "aaaa".
    QTest::newRow("vervanging bevat zoektekst") << "aa" << "a" << "aa" << "aaaa";
}

void TstOpmaak::vervang()
{
    QFETCH(QString, tekst);
    QFETCH(QString, zoek);
    QFETCH(QString, vervanging);
    QFETCH(QString, uit);
    QCOMPARE(Vervang(tekst, zoek, vervanging), uit);
}

void TstOpmaak::kommaWaarde_data()
{
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<double>("uit");
    // The first comma is read as a decimal point and the rest is read as Val reads it. In
    // "1.234,5" the point already ends the number, so the value is 1.234.
    QTest::newRow("komma") << " 600,5" << 600.5;
    QTest::newRow("punt") << "12.5" << 12.5;
    QTest::newRow("alleen de eerste komma") << "1,5,5" << 1.5;
    QTest::newRow("punt voor de komma") << "1.234,5" << 1.234;
    QTest::newRow("leeg") << "" << 0.0;
}

void TstOpmaak::kommaWaarde()
{
    QFETCH(QString, tekst);
    QFETCH(double, uit);
    QCOMPARE(KommaWaarde(tekst), uit);
}

void TstOpmaak::nettoOfBruto_data()
{
    QTest::addColumn<QString>("vlag");
    QTest::addColumn<bool>("bruto");
    QTest::addColumn<bool>("netto");
    // Only the upper-case flags count. "J" means net and "N" means gross.
    QTest::newRow("J") << "J" << false << true;
    QTest::newRow("N") << "N" << true << false;
    // The two readings part here: net for the prints, gross for the editor and the stock.
    QTest::newRow("leeg") << "" << false << false;
    // A lower-case "n" matches neither, just as the empty flag does.
    QTest::newRow("kleine letter") << "n" << false << false;
}

void TstOpmaak::nettoOfBruto()
{
    QFETCH(QString, vlag);
    QFETCH(bool, bruto);
    QFETCH(bool, netto);
    QCOMPARE(Brutogewichten(vlag), bruto);
    QCOMPARE(Nettogewichten(vlag), netto);
}

void TstOpmaak::parameterbetekenis()
{
    // The whole array is copied so it can be written back at the end. fill(0) makes every slot not
    // set below read as zero.
    const auto oud = ParameterW1;
    ParameterW1.fill(0);
    ParameterW1[0] = 6;
    ParameterW1[1] = 2;
    ParameterW1[3] = 7;
    ParameterW1[4] = 4;
    ParameterW1[5] = 30;
    QCOMPARE(Parameter::Projectnummerbreedte(), 6);
    QCOMPARE(Parameter::Onderdeelnummerbreedte(), 2);
    QCOMPARE(Parameter::Knikkaartnummerbreedte(), 7);
    QCOMPARE(Parameter::Postnummerbreedte(), 4);
    QCOMPARE(Parameter::MaxPostenPerKnikkaart(), 30);

    // Nothing divides by a unit of 0, yet the masks still see the 0.
    QCOMPARE(Parameter::Lengteeenheid(), 1);
    // LengteeenheidZoalsIngesteld returns the stored value, 0, while Lengteeenheid and Lengtedeler
    // return 1 in its place.
    QCOMPARE(Parameter::LengteeenheidZoalsIngesteld(), 0);
    QCOMPARE(Lengtedeler(0), 1);
    QCOMPARE(Lengtedeler(10), 10);
    ParameterW1[9] = 10;
    QCOMPARE(Parameter::Lengteeenheid(), 10);
    QCOMPARE(Parameter::LengteeenheidZoalsIngesteld(), 10);

    // Every switch is off at 0 and on at 1.
    QVERIFY(!Parameter::DoorlopendeKnikkaartnummers() && !Parameter::MetPrelas() && !Parameter::DatumsVerplaatsen()
            && !Parameter::VoorraadAan() && !Parameter::Voorraadvelden() && !Parameter::PlanningAan()
            && !Parameter::VrachtbrievenAan());
    // These slots hold the seven switches named above. The test sets all of them to 1.
    for (int n : {6, 7, 10, 11, 13}) ParameterW1[n] = 1;
    QVERIFY(Parameter::DoorlopendeKnikkaartnummers() && Parameter::MetPrelas() && Parameter::DatumsVerplaatsen()
            && Parameter::VoorraadAan() && Parameter::Voorraadvelden() && Parameter::PlanningAan()
            && Parameter::VrachtbrievenAan());
    // Above 1 the welding and stock settings each split in two.
    ParameterW1[7] = 2;
    // The value 2 in slot 7 turns MetPrelas off but keeps DatumsVerplaatsen on. In slot 10 it
    // turns VoorraadAan off but keeps Voorraadvelden on.
    ParameterW1[10] = 2;
    QVERIFY(!Parameter::MetPrelas() && Parameter::DatumsVerplaatsen());
    QVERIFY(!Parameter::VoorraadAan() && Parameter::Voorraadvelden());
    ParameterW1 = oud;
}

// A post table's name is checked once, where it is made; only a name that passed reaches a
// statement, and a refused one is kept as offered for the message.
void TstOpmaak::posttabel_data()
{
    QTest::addColumn<QString>("naam");
    QTest::addColumn<bool>("geldig");
    // A valid name is 'P' or 'p' followed by exactly eight digits and nothing else. Any other
    // character or length is refused.
    QTest::newRow("P en acht cijfers") << "P00000738" << true;
    QTest::newRow("kleine p") << "p00000001" << true;
    QTest::newRow("zeven cijfers") << "P0000001" << false;
    QTest::newRow("negen cijfers") << "P000000001" << false;
    QTest::newRow("een opdracht erachter") << "P00000001 or 1=1" << false;
    QTest::newRow("een opdracht ervoor") << "KNIKKAART; drop table P00000001" << false;
    QTest::newRow("andere tabel") << "PROJECT" << false;
    QTest::newRow("letter tussen de cijfers") << "P0000A001" << false;
    QTest::newRow("leeg") << "" << false;
}

void TstOpmaak::posttabel()
{
    QFETCH(QString, naam);
    QFETCH(bool, geldig);
    // Naam gives the name only when it is valid and is empty otherwise, while Tekst always keeps
    // what was offered. IsPosttabel must agree with Geldig on every row.
    const kk::Posttabel t(naam);
    QCOMPARE(t.Geldig(), geldig);
    QCOMPARE(t.Naam(), geldig ? naam : QString());
    QCOMPARE(t.Tekst(), naam);
    QCOMPARE(IsPosttabel(naam), geldig);
    // A default-constructed Posttabel is never valid.
    QVERIFY(!kk::Posttabel().Geldig());
}

void TstOpmaak::posttabelVanProject_data()
{
    QTest::addColumn<double>("projectID");
    QTest::addColumn<QString>("naam");
    QTest::addColumn<bool>("geldig");
    // The ID is zero-padded to eight digits. 100000000 needs nine and -1 keeps its sign, so both
    // give text that the name check refuses.
    QTest::newRow("gewoon") << 738.0 << "P00000738" << true;
    QTest::newRow("nul") << 0.0 << "P00000000" << true;
    QTest::newRow("grootste") << 99999999.0 << "P99999999" << true;
    QTest::newRow("te groot") << 100000000.0 << "P100000000" << false;
    QTest::newRow("negatief") << -1.0 << "P-0000001" << false;
}

void TstOpmaak::posttabelVanProject()
{
    QFETCH(double, projectID);
    QFETCH(QString, naam);
    QFETCH(bool, geldig);
    const kk::Posttabel t = kk::Posttabel::VanProject(projectID);
    QCOMPARE(t.Tekst(), naam);
    QCOMPARE(t.Geldig(), geldig);
    // Building from an ID and building from the same text must compare equal, valid or not.
    QCOMPARE(t, kk::Posttabel(naam));
}

KK_TESTSUITE(tst_opmaak, TstOpmaak, Geen)
#include "tst_opmaak.moc"

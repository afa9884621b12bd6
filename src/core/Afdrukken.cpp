// Printer roles, the print job and the print primitives.
#include "core/Afdrukken.h"

#include "core/Globalen.h"
#include "core/Printervlak.h"
#include "core/modKnikkaarten.h"

#include <QDir>
#include <QPrinterInfo>
#include <QSettings>
#include <optional>

namespace {

kk::Afdrukvlak* testvlak = nullptr;
std::optional<QStringList> testprinters;
QString teststandaard;

kk::Printervlak& EchtePrinter()
{
    static kk::Printervlak p;
    return p;
}

// What a job saves of the printer when it begins and puts back when it ends. One set for the
// program: jobs never nest.
struct Printerstand {
    kk::Afdrukvlak* vlak = nullptr;
    QString apparaat;
    kk::Lettertype letter;
    bool staand = true;
    int kopieen = 1;
};
std::optional<Printerstand> bewaard;

} // namespace

namespace modAlgemeen {

QString Printerrolnaam(int rol)
{
    static const char* namen[] = {"Windows default", "Lijsten", "Vrachtbrieven", "Labels", "Facturen"};
    return rol >= 0 && rol < AantalPrinterrollen ? QString::fromLatin1(namen[rol]) : QString();
}

QString Printersleutel(int rol)
{
    return QStringLiteral("Printer") + (rol ? QString::number(rol) : QString());
}

kk::Afdrukvlak& Printer()
{
    if (testvlak) return *testvlak;
    return EchtePrinter();
}

QStringList GeinstalleerdePrinters()
{
    if (testprinters) return *testprinters;
    return QPrinterInfo::availablePrinterNames();
}

void KiesPrinter(QString& naam)
{
    kk::Afdrukvlak& p = Printer();
    const QStringList printers = GeinstalleerdePrinters();
    for (int poging = 0; poging < 2; ++poging) {
        bool gevonden = false;
        for (const QString& apparaat : printers) {
            if (apparaat == naam) {
                p.apparaat = apparaat;
                gevonden = true;
            }
        }
        if (gevonden || poging == 1) return;
        // The printer has gone: role 0's printer stands in, also for the caller.
        naam = modKnikkaarten::Printernamen[0];
    }
}

void PrintOpdracht(bool begin, qint16 rol, qint16 kopieen)
{
    using modKnikkaarten::Printernamen;
    if (begin) {
        kk::Afdrukvlak& p = Printer();
        bewaard = Printerstand{&p, p.apparaat, p.letter, p.staand, p.kopieen};
        if (rol >= 0 && rol < AantalPrinterrollen) KiesPrinter(Printernamen[rol]);
        p.letter.naam = QStringLiteral("Courier New");
        p.letter.grootte = 11;
        p.letter.cursief = false;
        p.letter.vet = modKnikkaarten::OpmaakZQW;
        p.staand = true;
        p.kopieen = std::max<int>(1, kopieen);
        return;
    }
    kk::Afdrukvlak& p = bewaard ? *bewaard->vlak : Printer();
    p.Einde();
    if (!bewaard) return;
    QString apparaat = bewaard->apparaat;
    KiesPrinter(apparaat);
    p.letter = bewaard->letter;
    p.staand = bewaard->staand;
    p.kopieen = bewaard->kopieen;
    bewaard.reset();
}

void PrintTekst(int x, int y, const QString& tekst, int grootte)
{
    kk::Afdrukvlak& p = Printer();
    if (grootte > 0) p.letter.grootte = grootte;
    p.huidigeX = x;
    p.huidigeY = y;
    p.Tekst(tekst);
}

void PrintBreed(int x, int y, const QString& tekst)
{
    for (int i = 0; i < tekst.size(); ++i) PrintTekst(x + i * 130, y, tekst.mid(i, 1), 0);
}

void PrintSmal(int x, int y, const QString& tekst)
{
    for (int i = 0; i < tekst.size(); ++i) PrintTekst(x + i * 80, y, tekst.mid(i, 1), 0);
}

void PrintLijn(int x1, int y1, int x2, int y2, int pen, int modus)
{
    kk::Afdrukvlak& p = Printer();
    if (x2 == 0) x2 = x1;
    if (y2 == 0) y2 = y1;
    if (pen == 0) pen = 2;
    int dikte = p.lijndikte;
    p.lijndikte = pen;
    if (modus == 1) {
        bool vullen = p.vullen;
        QColor vulkleur = p.vulkleur;
        p.vullen = false;
        p.Vak(x1, y1, x2, y2);
        p.vullen = vullen;
        p.vulkleur = vulkleur;
    } else {
        p.Lijn(x1, y1, x2, y2);
    }
    p.lijndikte = dikte;
}

void PrintCirkel(int x, int y, int straal, int pen)
{
    kk::Afdrukvlak& p = Printer();
    if (pen == 0) pen = 2;
    int dikte = p.lijndikte;
    p.lijndikte = pen;
    p.Cirkel(x, y, straal);
    p.lijndikte = dikte;
}

void PrintPlaatje(const QImage& plaatje, int x, int y, double schaal)
{
    if (plaatje.isNull()) return;
    // The picture's own size in hundredths of a millimetre, from its resolution.
    auto honderdsten = [](int pixels, int puntenPerMeter) {
        if (puntenPerMeter <= 0) puntenPerMeter = 3780;  // 96 dpi
        return pixels * 100000.0 / puntenPerMeter;
    };
    double breedte = honderdsten(plaatje.width(), plaatje.dotsPerMeterX()) * schaal;
    double hoogte = honderdsten(plaatje.height(), plaatje.dotsPerMeterY()) * schaal;
    Printer().Plaatje(plaatje, x, y, breedte, hoogte);
}

} // namespace modAlgemeen

namespace modKnikkaarten {

void LeesPrinternamen()
{
    QSettings s(QStringLiteral("Knikkaarten"), QStringLiteral("Knikkaarten"));
    QString huidige = modAlgemeen::Printer().apparaat;
    for (int rol = 0; rol < modAlgemeen::AantalPrinterrollen; ++rol)
        Printernamen[rol] = s.value(QStringLiteral("Printers/") + modAlgemeen::Printersleutel(rol), huidige).toString();
}

} // namespace modKnikkaarten

namespace kk::Afdrukken {

QString Afdrukmap()
{
    QString map = qEnvironmentVariable("KNIKKAARTEN_AFDRUKMAP");
    if (!map.isEmpty()) return map;
    return QDir::home().filePath(QStringLiteral("Knikkaarten-afdrukken"));
}

bool OpdrachtLoopt() { return bewaard.has_value(); }

void ZetVlak(Afdrukvlak* vlak) { testvlak = vlak; }

void ZetPrinterlijst(const QStringList& namen, const QString& standaard)
{
    testprinters = namen;
    teststandaard = standaard;
}

void WisPrinterlijst()
{
    testprinters.reset();
    teststandaard.clear();
}

QString StandaardPrinter()
{
    if (testprinters) return teststandaard;
    return QPrinterInfo::defaultPrinterName();
}

} // namespace kk::Afdrukken

// Printer roles, the print job and the print primitives.
#include "core/Afdrukken.h"

#include "core/Database.h"
#include "core/Dialogen.h"
#include "core/Globalen.h"
#include "core/Printervlak.h"
#include "core/Vertaal.h"
#include "core/modKnikkaarten.h"

#include <QCoreApplication>
#include <QDir>
#include <cmath>
#include <chrono>
#include <future>
#include <QPrinterInfo>
#include <QSettings>
#include <optional>
#include <thread>
#include <utility>

namespace {

kk::Afdrukvlak* testvlak = nullptr;
std::optional<QStringList> testprinters;
QString teststandaard;
std::optional<std::future<QString>> standaardVooruit;

// A start that ends before it asked for the answer leaves the look-up running. It may not run on
// while the application ends: the print system's plug-in it loads is among Qt's own objects, which
// are torn down after the application, and a look-up still inside them holds the end of the
// program up. It answers in a fraction of a second; one that has not answered in a few seconds
// waits on a print system that does not answer, and is let go.
void StandaardprinterAfwachten()
{
    if (standaardVooruit) standaardVooruit->wait_for(std::chrono::seconds(5));
    standaardVooruit.reset();
}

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

void PrintTekstBinnen(int x, int y, const QString& tekst, int rechts, int grootte)
{
    kk::Afdrukvlak& p = Printer();
    if (grootte > 0) p.letter.grootte = grootte;
    // Blanks at the end print nothing, so they may reach the rule.
    qsizetype eind = tekst.size();
    while (eind > 0 && tekst.at(eind - 1).isSpace()) --eind;
    const double breedte = p.TekstBreedte(tekst.left(eind));
    const double ruimte = rechts - x;
    if (breedte <= ruimte || breedte <= 0 || ruimte <= 0) return PrintTekst(x, y, tekst, 0);
    const double eigen = p.letter.grootte;
    // A quarter point at a time, so that the text keeps as much of its size as the room allows.
    p.letter.grootte = std::max(1.0, std::floor(eigen * ruimte / breedte * 4) / 4);
    PrintTekst(x, y, tekst, 0);
    p.letter.grootte = eigen;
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

namespace {

int lopendeReeksen = 0;
QStringList reeksbestanden;

// A text of the message in the user's language; in Dutch where the texts cannot be read.
QString Afdruktekst(const QString& nederlands)
{
    try {
        return modKnikkaarten::Vertaal(nederlands, QStringLiteral("txt"), nederlands);
    } catch (const kk::DbFout&) {
        return nederlands;
    }
}

void ToonBestanden(const QStringList& bestanden)
{
    if (bestanden.isEmpty()) return;
    // Two texts: a text of the texts table holds 50 characters.
    const QString tekst = Afdruktekst(QStringLiteral("Er is geen printer geïnstalleerd.")) + u' '
        + (bestanden.size() == 1 ? Afdruktekst(QStringLiteral("De afdruk is bewaard als:"))
                                 : Afdruktekst(QStringLiteral("De afdrukken zijn bewaard als:")))
        + u'\n' + bestanden.join(u'\n');
    kk::MsgBox(tekst, kk::Knoppen::OK, kk::Pictogram::Informatie);
}

} // namespace

void MeldBestand(const QString& bestand)
{
    if (lopendeReeksen > 0) reeksbestanden << bestand;
    else ToonBestanden({bestand});
}

Afdrukreeks::Afdrukreeks() { ++lopendeReeksen; }

Afdrukreeks::~Afdrukreeks()
{
    if (--lopendeReeksen > 0) return;
    ToonBestanden(std::exchange(reeksbestanden, {}));
}

namespace {

// Draws on the program's printer. Its drawing state is handed to the printer before every
// operation and read back after it, so that a print may set either.
class Opdrachtvlak : public Afdrukvlak {
public:
    Opdrachtvlak()
    {
        Terug();
    }
    ~Opdrachtvlak() override
    {
        Naar();
        modAlgemeen::PrintOpdracht(false, 0, 0);
    }

    void Tekst(const QString& t) override { Naar(); doel().Tekst(t); Terug(); }
    void Lijn(double x1, double y1, double x2, double y2) override { Naar(); doel().Lijn(x1, y1, x2, y2); Terug(); }
    void Vak(double x1, double y1, double x2, double y2) override { Naar(); doel().Vak(x1, y1, x2, y2); Terug(); }
    void Cirkel(double x, double y, double r, double b, double e, double a) override
    {
        Naar();
        doel().Cirkel(x, y, r, b, e, a);
        Terug();
    }
    void Plaatje(const QImage& p, double x, double y, double b, double h) override
    {
        Naar();
        doel().Plaatje(p, x, y, b, h);
        Terug();
    }
    void NieuwePagina() override { Naar(); doel().NieuwePagina(); Terug(); }
    // The job ends when this surface goes.
    void Einde() override {}

    double TekstBreedte(const QString& t) const override { Naar(); return doel().TekstBreedte(t); }
    double TekstHoogte(const QString& t) const override { Naar(); return doel().TekstHoogte(t); }
    double Breedte() const override { Naar(); return doel().Breedte(); }
    double Hoogte() const override { Naar(); return doel().Hoogte(); }
    double PaginaBreedte() const override { Naar(); return doel().PaginaBreedte(); }
    double PaginaHoogte() const override { Naar(); return doel().PaginaHoogte(); }

private:
    static Afdrukvlak& doel() { return modAlgemeen::Printer(); }
    void Naar() const
    {
        Afdrukvlak& d = doel();
        d.apparaat = apparaat;
        d.kopieen = kopieen;
        d.staand = staand;
        d.letter = letter;
        d.lijndikte = lijndikte;
        d.lijnstijl = lijnstijl;
        d.vullen = vullen;
        d.vulkleur = vulkleur;
        d.tekenkleur = tekenkleur;
        d.huidigeX = huidigeX;
        d.huidigeY = huidigeY;
    }
    void Terug()
    {
        const Afdrukvlak& d = doel();
        apparaat = d.apparaat;
        kopieen = d.kopieen;
        staand = d.staand;
        letter = d.letter;
        lijndikte = d.lijndikte;
        lijnstijl = d.lijnstijl;
        vullen = d.vullen;
        vulkleur = d.vulkleur;
        tekenkleur = d.tekenkleur;
        huidigeX = d.huidigeX;
        huidigeY = d.huidigeY;
        pagina = d.Pagina();
    }
};

} // namespace

std::unique_ptr<Afdrukvlak> BeginOpdracht(qint16 rol, qint16 kopieen)
{
    modAlgemeen::PrintOpdracht(true, rol, kopieen);
    return std::make_unique<Opdrachtvlak>();
}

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
    if (standaardVooruit) {
        QString naam = standaardVooruit->get();
        standaardVooruit.reset();
        qRemovePostRoutine(StandaardprinterAfwachten);
        return naam;
    }
    return QPrinterInfo::defaultPrinterName();
}

void ZoekStandaardPrinter()
{
    if (testprinters || standaardVooruit) return;
    // A thread of its own that nothing joins, so that it can be let go.
    std::promise<QString> antwoord;
    standaardVooruit = antwoord.get_future();
    std::thread([antwoord = std::move(antwoord)]() mutable { antwoord.set_value(QPrinterInfo::defaultPrinterName()); })
        .detach();
    qAddPostRoutine(StandaardprinterAfwachten);
}

} // namespace kk::Afdrukken

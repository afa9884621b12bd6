/*
 * Builds a waybill's fixed-width header record from its project and waybill rows, then reads
 * fields back out of it by character position to make the plain-text header block, the schedule
 * and total lines, and the workbook cells. Links pads and cuts by user-visible characters, and
 * Eenheid turns a character position into UTF-16 units, so Veld and Vanaf stay on the right fields
 * even when a field holds characters outside the basic plane. The positions read here follow
 * Kopregel's order, e.g. 181-190 the waybill number and 191-200 the date. Soortoverzicht gathers
 * posts per key in Vulmaarin; Regels sorts and formats them.
 */
#include "waybills/Vrachtbriefkop.h"

#include "core/Opmaak.h"
#include "core/Tekens.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace kk::vrachtbrieven {

namespace {
QString Blanco(int n) { return QString(n, QLatin1Char(' ')); }
// Six decimals with a point: the text Opmaken is given to format.
QString Getal(double waarde) { return QString::number(waarde, 'f', 6); }
}

QString Links(const QString& tekst, int n)
{
    const QString deel = kk::KnipTekens(tekst, n);
    // Pads by the count of characters kept, not UTF-16 units; e.g. "abc" with n 5 gives "abc" and
    // two blanks.
    return deel + Blanco(std::max(0, n - kk::AantalTekens(deel)));
}

namespace {
// Where the character at position van (from 1) begins in the text's UTF-16 units.
qsizetype Eenheid(const QString& kop, int van)
{
    // The UTF-16 length of the first van-1 characters; van 1 gives 0.
    return kk::KnipTekens(kop, van - 1).size();
}
}

QString Veld(const QString& kop, int van, int tm)
{
    const qsizetype begin = Eenheid(kop, van);
    // Takes tm-van+1 characters; Veld(kop, 181, 190) gives the ten characters of the waybill
    // number.
    return kk::KnipTekens(kop.mid(begin), tm - van + 1);
}

QString Vanaf(const QString& kop, int van) { return kop.mid(Eenheid(kop, van)); }

QString Kostenveld(double kosten)
{
    QString tekst = modAlgemeen::MaskerTekst(kosten, QStringLiteral("##0.00"));
    // 1000 and more would lose its leading digits in six characters; whole euros still fit
    // up to the column's largest value.
    if (tekst.size() > 6) tekst = modAlgemeen::MaskerTekst(kosten, QStringLiteral("0"));
    // When even the whole-euro text is longer than six characters, only its last six are kept.
    if (tekst.size() > 6) tekst = tekst.right(6);
    // Shorter texts are padded on the left, so the field is always six characters.
    return tekst.rightJustified(6, QLatin1Char(' '));
}

QString Kopregel(const std::optional<Projectkop>& p, const Vrachtbriefrij& v, bool metKosten)
{
    QString kop;
    // Reserves the full record length, cost included.
    kop.reserve(Koplengte);
    if (p) {
        kop += Links(p->numid, 10);
        kop += Links(p->omschry, 50);
        kop += Links(p->aanneme, 50);
        kop += Links(p->uitvoer, 50);
        kop += Links(p->teluitv, 20);
    } else {
        // Keeps the waybill part at positions 181 on when there is no project.
        kop += Blanco(180);
    }
    kop += Links(v.numid, 10);
    // An invalid (zero) date gives ten blanks.
    kop += Links(v.datum.isValid() ? v.datum.toString(QStringLiteral("dd-MM-yyyy")) : QString(), 10);
    kop += Links(v.afladr, 50);
    kop += Links(v.aflpst, 15);
    kop += Links(v.aflpl, 50);
    // The processing state takes one character, position 316: only the last digit is kept.
    kop += modAlgemeen::MaskerTekst(v.bewerking, QStringLiteral("0")).right(1);
    kop += Links(v.opm1, 40);
    kop += Links(v.opm2, 40);
    kop += Links(v.opm3, 60);
    kop += Links(v.opm4, 60);
    // Without the cost the record ends at 516 (KoplengteZonderKosten).
    if (metKosten) kop += Kostenveld(v.kosten);
    return kop;
}

QString Plaatstekst(const QString& kop)
{
    // Postcode at 251-265 and place at 266-315, as Kopregel writes them.
    const QString postcode = Veld(kop, 251, 265).trimmed();
    const QString plaats = Veld(kop, 266, 315);
    return postcode.isEmpty() ? plaats : postcode + QStringLiteral("  ") + plaats;
}

int Kopieen(const std::optional<QString>& antwoord)
{
    if (!antwoord) return 0;
    const double waarde = modAlgemeen::Val(*antwoord);
    if (!(waarde >= 0.5)) return 0;  // also a NaN
    // Anything above 10.5 is capped at five copies.
    if (waarde > 10.5) return 5;
    const int save = std::fegetround();
    // Rounds half to even, so 1.5 gives 2 and 2.5 gives 2.
    std::fesetround(FE_TONEAREST);  // a half to the even neighbour
    const double n = std::nearbyint(waarde);
    // Restores the caller's rounding mode so other arithmetic is unaffected.
    std::fesetround(save);
    // 0.5 rounds to 0 here, so it asks for no copies.
    if (n < 1) return 0;
    return n > 10 ? 5 : int(n);
}

QString Gewicht(double gewicht, const QString& masker) { return modAlgemeen::Opmaken(Getal(gewicht), masker); }

QString Paginatekst(int pagina, int paginas)
{
    return QStringLiteral("Blad %1 van %2").arg(pagina).arg(paginas);
}

// ---- plain text --------------------------------------------------------------------------

QString Verwerkingstekst(const QString& cijfer)
{
    // The digit is the one at record position 316; any other digit gives an empty text.
    if (cijfer == QLatin1String("0")) return QStringLiteral("PREFAB");
    if (cijfer == QLatin1String("1")) return QStringLiteral("PREFAB/GEPLAATST");
    if (cijfer == QLatin1String("2")) return QStringLiteral("GEKNIPT/GEBOGEN");
    if (cijfer == QLatin1String("3")) return QStringLiteral("GEKNIPT/GEBOGEN/GEVLOCHTEN");
    return QString();
}

QStringList Kopblok(const QString& kop, int vanafPagina, const QString& firmanaam, const QString& firmaadres,
                    const QString& firmaplaats)
{
    const QString drie = Blanco(3);
    const QString postcode = Veld(kop, 251, 265).trimmed();
    // Postcode and a blank, then only the first 36 characters of the place (266-301), padded to
    // 36.
    const QString plaatsregel =
        Links((postcode.isEmpty() ? QString() : postcode + QLatin1Char(' ')) + Veld(kop, 266, 301), 36);
    QStringList r;
    // Four blank lines open the block; with the lines below that makes the 22 Kopblok promises.
    r << QString() << QString() << QString() << QString();
    r << drie + Veld(kop, 191, 200);
    r << drie + QStringLiteral("Nummer: ") + Veld(kop, 181, 190);
    r << QString();
    r << drie + Veld(kop, 61, 97) + drie + firmanaam;
    r << drie + Blanco(40) + firmaadres;
    r << drie + Blanco(40) + firmaplaats;
    r << QString() << QString();
    // Only the first six characters of the project number are shown.
    r << drie + QStringLiteral("Project: ") + Veld(kop, 1, 6) + QStringLiteral("Leverdatum: ") + Veld(kop, 191, 200)
             + drie;
    r << drie + QStringLiteral("AFLEVERADRES: ") + Veld(kop, 11, 46) + Blanco(5) + QStringLiteral("OPMERKINGEN:")
             + Blanco(18) + QStringLiteral("BLAD:") + Vanaf(kop, vanafPagina);
    r << Blanco(17) + Veld(kop, 201, 236) + Blanco(5) + Veld(kop, 317, 356);
    r << Blanco(17) + plaatsregel + Blanco(5) + Veld(kop, 357, 396);
    r << drie + QStringLiteral("UITVOERDER:   ") + Veld(kop, 111, 146) + Blanco(5) + QStringLiteral("TELEFOONNR:")
             + Veld(kop, 161, 180);
    r << drie + QString(100, QLatin1Char('-'));
    r << QString();
    r << drie + QStringLiteral("LEVERING VOLGENS KNIKKAARTEN: ") + Verwerkingstekst(Veld(kop, 316, 316));
    r << QString();
    r << drie + Links(QStringLiteral("ONDERDEEL"), 40) + Links(QStringLiteral("KNIKKAART"), 40)
             + QStringLiteral("     GEWICHT");
    return r;
}

QString Kaartregeltekst(const QString& onderdeeltekst, const QString& kaarttekst, double gewicht)
{
    // 3 + 39 + 1 + 39 + 1 characters, then the twelve-character weight: 95 in all.
    return Blanco(3) + Links(onderdeeltekst, 39) + QLatin1Char(' ') + Links(kaarttekst, 39) + QLatin1Char(' ')
        + Gewicht(gewicht, QStringLiteral("########0.00"));
}

QString Totaalregeltekst(double totaal)
{
    return Blanco(3) + Links(QStringLiteral("TOTAAL LEVERING: "), 80) + Gewicht(totaal, QStringLiteral("########0.00"));
}

void Soortoverzicht::Vulmaarin(const QString& sSoort, double dAantal, double dGewicht)
{
    QString sleutel = sSoort;
    const QString letter = sSoort.left(1);
    // Fitted meshes, supports, construction items and sundries count as one line each; the
    // letters chosen for the last two put them at the end of the sorted list.
    if (letter == QLatin1String("P")) sleutel = QStringLiteral("PPASNET");
    else if (letter == QLatin1String("S")) sleutel = QStringLiteral("SSUPPORT");
    else if (letter == QLatin1String("C")) sleutel = QStringLiteral("TCONSTRUCTIE");
    else if (letter == QLatin1String("D")) sleutel = QStringLiteral("ZDIVERSEN");
    // A linear search: the first post of a key appends a row, later ones add to it.
    for (Rij& r : rijen) {
        if (r.sleutel == sleutel) {
            r.aantal += dAantal;
            r.gewicht += dGewicht;
            return;
        }
    }
    rijen.append({sleutel, dAantal, dGewicht});
}

void Soortoverzicht::Post(const QString& soort, const QString& diameter, const QString& aantal, double brutogewicht)
{
    bool getal = false;
    const double n = aantal.trimmed().toDouble(&getal);
    // A count that does not parse is dropped entirely, its weight included.
    if (!getal) return;
    Vulmaarin(soort + diameter, n, brutogewicht);
}

QStringList Soortoverzicht::Regels() const
{
    // Sorts a copy by key; as QString order, "9" (steel) comes before "N", "P", "S", "T" and "Z".
    QList<Rij> gesorteerd = rijen;
    std::stable_sort(gesorteerd.begin(), gesorteerd.end(),
                     [](const Rij& a, const Rij& b) { return a.sleutel < b.sleutel; });
    QStringList r;
    QString vorige;
    for (const Rij& rij : gesorteerd) {
        const QChar letter = rij.sleutel.isEmpty() ? QChar() : rij.sleutel.at(0);
        QString soort;
        if (letter == QLatin1Char('9')) soort = QStringLiteral("BETONSTAAL: ") + rij.sleutel.mid(1);
        else if (letter == QLatin1Char('N')) soort = QStringLiteral("NETTEN:     ") + rij.sleutel.mid(1);
        else if (letter == QLatin1Char('P')) soort = QStringLiteral("PASNETTEN:  ");
        else if (letter == QLatin1Char('S')) soort = QStringLiteral("SUPPORTEN:  ");
        else if (letter == QLatin1Char('T')) soort = QStringLiteral("CONSTRUCTIE:");
        else if (letter == QLatin1Char('Z')) soort = QStringLiteral("DIVERSEN:   ");
        // Label padded to 48, ten blanks, then the count and " st".
        QString regel = Links(Blanco(12) + soort, 48) + Blanco(10)
            + modAlgemeen::Opmaken(Getal(rij.aantal), QStringLiteral("####0")) + QStringLiteral(" st   ");
        // Padded to 80 so the weight starts in the same column as the schedule lines.
        regel = Links(regel, 80) + Gewicht(rij.gewicht, QStringLiteral("########0.00"));
        const QString samengesteld = regel;
        // A kind already named on the line above is not named again.
        const QString begin = kk::KnipTekens(regel, 22);
        // The first 22 characters are the twelve blanks and the first ten of the label; for
        // "BETONSTAAL: 12" after another steel line only ": 12" keeps showing.
        if (!vorige.isEmpty() && begin == kk::KnipTekens(vorige, 22)) regel.replace(0, begin.size(), Blanco(22));
        // Keeps the unblanked line, so a third line of the same kind is compared against the full
        // label.
        vorige = samengesteld;
        r << regel;
    }
    return r;
}

// ---- workbook ----------------------------------------------------------------------------

int Gewichtsoort(const QString& soort)
{
    // The result indexes Soortgewichten::kind; every other kind goes to 0.
    if (soort == QLatin1String("N")) return 1;
    if (soort == QLatin1String("S")) return 2;
    if (soort == QLatin1String("D")) return 3;
    return 0;
}

// A cell holds the text, not the record's padding around it.
QList<Cel> Werkbladkop(const QString& kop, const QString& firmanaam)
{
    return {
        {1, 1, firmanaam.trimmed()},
        {6, 2, Veld(kop, 191, 200).trimmed()},
        {7, 2, Veld(kop, 181, 190).trimmed()},
        {8, 2, Veld(kop, 61, 110).trimmed()},
        {9, 2, Veld(kop, 201, 250).trimmed()},
        {10, 2, Plaatstekst(kop).trimmed()},
        {11, 2, Veld(kop, 1, 6).trimmed()},
        {12, 2, Veld(kop, 11, 60).trimmed()},
    };
}

QList<Cel> Werkbladcellen(const QString& kop, const QString& firmanaam, const QList<Kaartregel>& kaarten,
                          const QList<Soortgewichten>& perKaart)
{
    QList<Cel> cellen = Werkbladkop(kop, firmanaam);
    double totaal[5] = {0, 0, 0, 0, 0};
    QString vorigDeel;
    int rij = 16;
    for (qsizetype i = 0; i < kaarten.size(); ++i) {
        const Kaartregel& k = kaarten.at(i);
        // A schedule with no entry in perKaart gets all kind weights as 0.
        const Soortgewichten s = perKaart.value(i);
        // The part is written only on its first row of a run of equal parts.
        const QString deel = k.onderdeel == vorigDeel && i > 0
            ? QString() : k.onderdeel + QLatin1Char(' ') + k.onderdeelomschrijving;
        cellen.append({rij, 1, deel.trimmed()});
        cellen.append({rij, 2, QString(k.numid + QLatin1Char(' ') + k.omschrijving).trimmed()});
        // Columns 3 to 6 are the kind weights, column 7 the schedule's own weight.
        const double waarden[5] = {s.kind[0], s.kind[1], s.kind[2], s.kind[3], k.gewicht};
        for (int soort = 0; soort < 5; ++soort) {
            cellen.append({rij, 3 + soort, waarden[soort]});
            totaal[soort] += waarden[soort];
        }
        vorigDeel = k.onderdeel;
        ++rij;
    }
    // The total row follows the last schedule; without schedules it sits on row 16 with zeros.
    cellen.append({rij, 1, QStringLiteral("Totaal levering")});
    for (int soort = 0; soort < 5; ++soort) cellen.append({rij, 3 + soort, totaal[soort]});
    return cellen;
}

} // namespace kk::vrachtbrieven

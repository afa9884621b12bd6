/*
 * Builds the UPDATE statements that save the PROJECT, ONDERDEEL, TEKENING and KNIKKAART levels and
 * a post table from the texts of their numbered boxes. Each statement function reads its boxes
 * through the Veldtekst callback. It turns every value into its column form through the value
 * helpers: quoted and escaped text, reordered dates, unquoted numbers and lengths scaled by the
 * unit. It collects the column assignments in a Toewijzingen, whose Opdracht joins them in the
 * order they were added and then appends the parent key and the ID condition. The caller passes in
 * the quote string, and it is wrapped around every text and date value.
 */
#include "editor/Opslaan.h"

#include "core/Opmaak.h"
#include "core/modKnikkaarten.h"
#include "editor/Getallen.h"

#include <QRegularExpression>
#include <QStringList>

namespace kk::editor {

namespace {

// The ID is truncated to a whole number, not rounded, so 12.9 becomes "12".
QString Id(double id) { return QString::number(qlonglong(id)); }

// Assignments joined by "," in the order they are added.
class Toewijzingen {
public:
    // The value follows '=' directly, so helpers that start with a blank, such as LengteWaarde,
    // give "LENGTE= 125".
    void Zet(const QString& kolom, const QString& waarde) { delen << kolom + '=' + waarde; }
    // Works like Zet but puts a blank before '=', giving DEEL1 ='...'; only the four shape parts
    // in Postopdracht use it.
    void ZetDeel(const QString& kolom, const QString& waarde) { delen << kolom + QStringLiteral(" =") + waarde; }
    QString Opdracht(const QString& tabel, double id, const QString& ouder, double ouderID) const
    {
        // For example, Opdracht("ONDERDEEL", 7, "KOPID", 3) after two Zet calls gives "Update
        // ONDERDEEL set NUMID='01',OMSCHRIJVING='x',KOPID=3 where ID=7".
        QString s = QStringLiteral("Update ") + tabel + QStringLiteral(" set ") + delen.join(',');
        // The parent is assigned only when ouderID is above 0; with 0 or less the row's existing
        // parent column is left out of the statement.
        if (ouderID > 0) s += ',' + ouder + '=' + Id(ouderID);
        return s + QStringLiteral(" where ID=") + Id(id);
    }
private:
    // Holds the "column=value" texts in the order the statement functions add them.
    QStringList delen;
};

} // namespace

QString Blankgetal(double waarde) { return (waarde < 0 ? QString() : QStringLiteral(" ")) + Puntgetal(waarde); }

QString TekstWaarde(const QString& tekst, int lengte, const QString& aanhaling)
{
    // The text is cut to lengte characters before Letterlijk escapes it, and then the caller's
    // quote is put on both sides.
    return aanhaling + modKnikkaarten::Letterlijk(tekst.left(lengte)) + aanhaling;
}

QString VrijeTekstWaarde(const QString& tekst, int lengte, const QString& aanhaling)
{
    // SqlTekst runs first and the cut comes afterwards, so the length limit applies to the text as
    // SqlTekst left it.
    return TekstWaarde(modKnikkaarten::SqlTekst(tekst, false), lengte, aanhaling);
}

QString DatumWaarde(const QString& datum, const QString& aanhaling)
{
    // DraaiDatum reorders the shown date before escaping; dates get no length cut.
    return aanhaling + modKnikkaarten::Letterlijk(modAlgemeen::DraaiDatum(datum)) + aanhaling;
}

QString GetalWaarde(const QString& getoond)
{
    // A plain number keeps its written form (a specific weight of 0.007850 stays so); anything
    // else is written as the number it begins with.
    static const QRegularExpression getal(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    // The decimal separator is swapped before matching, so the pattern only has to accept a point;
    // trimming keeps surrounding blanks from failing a plain number.
    const QString t = modKnikkaarten::WisselDecimaalteken(getoond).trimmed();
    // A leading '+', a bare ".5" or an exponent form fails the pattern and goes through Waarde
    // instead.
    if (getal.match(t).hasMatch()) return t;
    return Puntgetal(Waarde(t));
}

QString LengteWaarde(const QString& getoond, int eenheid)
{
    // An eenheid of 0 counts as 1; otherwise the shown value is multiplied by eenheid, so 12.5
    // shown with eenheid 10 is written as 125.
    return QStringLiteral(" ") + Puntgetal(Waarde(modKnikkaarten::WisselDecimaalteken(getoond)) * (eenheid == 0 ? 1 : eenheid));
}

QString Projectopdracht(const Veldtekst& t, double id, const QString& q)
{
    Toewijzingen z;
    // NUMID goes through TekstWaarde, so unlike the free texts below it skips the SqlTekst step.
    z.Zet(QStringLiteral("NUMID"), TekstWaarde(t(1), 10, q));
    // Column, box index and maximum length of the free texts that are written in one loop; the
    // columns after it are added one by one to the same list.
    const struct { const char* kolom; int box; int lengte; } vrij1[] = {
        {"OMSCHRY", 2, 50}, {"AANNEME", 3, 50}, {"TELAANN", 4, 20}, {"FAXAANN", 5, 20}, {"CONAANN", 6, 50},
        {"UITVOER", 7, 50}, {"TELUITV", 8, 20}, {"CONSTRU", 9, 50}, {"TELCONS", 10, 20}};
    for (const auto& v : vrij1) z.Zet(QString::fromLatin1(v.kolom), VrijeTekstWaarde(t(v.box), v.lengte, q));
    z.Zet(QStringLiteral("STARTPR"), DatumWaarde(t(11), q));
    z.Zet(QStringLiteral("EINDEPR"), DatumWaarde(t(12), q));
    z.Zet(QStringLiteral("AFLADRE"), VrijeTekstWaarde(t(13), 50, q));
    z.Zet(QStringLiteral("AFLPOST"), VrijeTekstWaarde(t(14), 15, q));
    z.Zet(QStringLiteral("AFLPLAA"), VrijeTekstWaarde(t(15), 50, q));
    // GESCHGW, SOORTGW and GELEV_GW are written unquoted through GetalWaarde.
    z.Zet(QStringLiteral("GESCHGW"), GetalWaarde(t(16)));
    z.Zet(QStringLiteral("SOORTGW"), GetalWaarde(t(17)));
    z.Zet(QStringLiteral("NETTOJN"), VrijeTekstWaarde(t(18), 1, q));
    z.Zet(QStringLiteral("MAKERID"), VrijeTekstWaarde(t(19), 2, q));
    z.Zet(QStringLiteral("REFEREN"), VrijeTekstWaarde(t(20), 9, q));
    z.Zet(QStringLiteral("VRYTXT1"), VrijeTekstWaarde(t(21), 60, q));
    z.Zet(QStringLiteral("VRYTXT2"), VrijeTekstWaarde(t(22), 60, q));
    z.Zet(QStringLiteral("GELEV_GW"), GetalWaarde(t(30)));
    // An empty parent name and a parent ID of 0 mean that only the ID condition closes the
    // statement.
    return z.Opdracht(QStringLiteral("PROJECT"), id, QString(), 0);
}

QString Onderdeelopdracht(const Veldtekst& t, double id, double projectID, const QString& q)
{
    Toewijzingen z;
    z.Zet(QStringLiteral("NUMID"), TekstWaarde(t(101), 2, q));
    z.Zet(QStringLiteral("OMSCHRIJVING"), VrijeTekstWaarde(t(102), 50, q));
    z.Zet(QStringLiteral("AANVANG"), DatumWaarde(t(103), q));
    z.Zet(QStringLiteral("LOOPTIJD"), GetalWaarde(t(104)));
    z.Zet(QStringLiteral("GESCHAT"), GetalWaarde(t(105)));
    // KOPID links the row to projectID only when that ID is above 0.
    return z.Opdracht(QStringLiteral("ONDERDEEL"), id, QStringLiteral("KOPID"), projectID);
}

QString Tekeningopdracht(const Veldtekst& t, double id, double projectID, const QString& q)
{
    Toewijzingen z;
    z.Zet(QStringLiteral("NUMID"), TekstWaarde(t(201), 12, q));
    z.Zet(QStringLiteral("REVISIE"), TekstWaarde(t(202), 1, q));
    z.Zet(QStringLiteral("OMSCHRIJVING"), VrijeTekstWaarde(t(203), 20, q));
    z.Zet(QStringLiteral("BINNEN"), DatumWaarde(t(204), q));
    z.Zet(QStringLiteral("TEKEN"), DatumWaarde(t(205), q));
    return z.Opdracht(QStringLiteral("TEKENING"), id, QStringLiteral("KOPID"), projectID);
}

QString Knikkaartopdracht(const Veldtekst& t, int fase, double id, double onderdeelID, const QString& q)
{
    Toewijzingen z;
    z.Zet(QStringLiteral("NUMID"), TekstWaarde(t(301), 5, q));
    z.Zet(QStringLiteral("OMSCHRIJVING"), VrijeTekstWaarde(t(302), 50, q));
    z.Zet(QStringLiteral("TEKENING"), VrijeTekstWaarde(t(303), 14, q));
    z.Zet(QStringLiteral("MAKER"), VrijeTekstWaarde(t(304), 2, q));
    // CDATUM and LDATUM are free texts cut to 8 characters, not DatumWaarde dates, so their text
    // is not reordered.
    z.Zet(QStringLiteral("CDATUM"), VrijeTekstWaarde(t(305), 8, q));
    z.Zet(QStringLiteral("LDATUM"), VrijeTekstWaarde(t(306), 8, q));
    z.Zet(QStringLiteral("PRELAS"), TekstWaarde(t(307), 1, q));
    z.Zet(QStringLiteral("AANTAL"), GetalWaarde(t(308)));
    // The phase is written unquoted after a blank: phase 2 gives "VOORSTEL= 2".
    z.Zet(QStringLiteral("VOORSTEL"), QStringLiteral(" ") + QString::number(fase));
    // The parent column here is ONDID, not KOPID.
    return z.Opdracht(QStringLiteral("KNIKKAART"), id, QStringLiteral("ONDID"), onderdeelID);
}

QString Postopdracht(const Veldtekst& t, const QString& vormfiguur, const QString& soort, const QString& posttabel,
                     double id, double knikkaartID, int eenheid, const QString& q)
{
    Toewijzingen z;
    z.Zet(QStringLiteral("NUMID"), TekstWaarde(t(401), 5, q));
    z.Zet(QStringLiteral("NUMMER"), TekstWaarde(t(402), 3, q));
    z.Zet(QStringLiteral("DIAMETER"), TekstWaarde(t(403), 10, q));
    z.Zet(QStringLiteral("EGEWICHT"), GetalWaarde(t(404)));
    z.Zet(QStringLiteral("AANTAL"), TekstWaarde(t(405), 8, q));
    z.Zet(QStringLiteral("KNIPBEW"), TekstWaarde(t(406), 1, q));
    z.Zet(QStringLiteral("BUIGBEW"), TekstWaarde(t(407), 1, q));
    z.Zet(QStringLiteral("BUIGD"), TekstWaarde(t(408), 3, q));
    // The three length columns are scaled by eenheid through LengteWaarde; the weight columns are
    // written as shown numbers.
    z.Zet(QStringLiteral("LENGTE"), LengteWaarde(t(409), eenheid));
    z.Zet(QStringLiteral("KLENGTE"), LengteWaarde(t(410), eenheid));
    z.Zet(QStringLiteral("KLENGTE2"), LengteWaarde(t(411), eenheid));
    z.Zet(QStringLiteral("BGEWICHT"), GetalWaarde(t(412)));
    z.Zet(QStringLiteral("NGEWICHT"), GetalWaarde(t(413)));
    z.Zet(QStringLiteral("KLEUR"), TekstWaarde(t(414), 3, q));
    z.Zet(QStringLiteral("HULPWAP"), TekstWaarde(t(415), 1, q));
    z.Zet(QStringLiteral("BESTEMMING"), VrijeTekstWaarde(t(416), 35, q));
    z.Zet(QStringLiteral("OPMERKING"), VrijeTekstWaarde(t(417), 35, q));
    z.Zet(QStringLiteral("LAS"), TekstWaarde(t(418), 1, q));
    // Padding or cutting to exactly 700 characters means the four slices 0–209, 210–419, 420–629
    // and 630–699 always exist and together cover the whole figure.
    const QString figuur = vormfiguur.leftJustified(700, ' ', true);
    z.ZetDeel(QStringLiteral("DEEL1"), TekstWaarde(figuur.mid(0, 210), 210, q));
    z.ZetDeel(QStringLiteral("DEEL2"), TekstWaarde(figuur.mid(210, 210), 210, q));
    z.ZetDeel(QStringLiteral("DEEL3"), TekstWaarde(figuur.mid(420, 210), 210, q));
    z.ZetDeel(QStringLiteral("DEEL4"), TekstWaarde(figuur.mid(630, 70), 70, q));
    // SOORT comes from the parameter, not from a box, and is cut to one character.
    z.Zet(QStringLiteral("SOORT"), TekstWaarde(soort, 1, q));
    // The caller names the table; KKID is set only when knikkaartID is above 0.
    return z.Opdracht(posttabel, id, QStringLiteral("KKID"), knikkaartID);
}

} // namespace kk::editor

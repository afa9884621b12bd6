#include "editor/Kopieren.h"

#include "core/Dialogen.h"
#include "core/Globalen.h"
#include "core/Klok.h"
#include "core/Opmaak.h"
#include "core/modKnikkaarten.h"
#include "schema/Tabeldefinitie.h"

#include <QRegularExpression>
#include <QStringList>

namespace modKopieren {

namespace {

using modKnikkaarten::Uitvoeren;
using modKnikkaarten::Verbinding;

// Only these tables are copied, and their names are put into statements.
void ControleerTabel(const QString& naam)
{
    const QString n = naam.toUpper();
    if (n == QLatin1String("PROJECT") || n == QLatin1String("ONDERDEEL") || n == QLatin1String("KNIKKAART")
        || modKnikkaarten::IsPosttabel(naam))
        return;
    throw kk::DbFout(QStringLiteral("Ongeldige tabelnaam: ") + naam, QString());
}

// Column names come from the server's own answer; still, nothing but a plain name goes into
// the statement.
QString Kolomnaam(const QString& naam)
{
    static const QRegularExpression vorm(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!vorm.match(naam).hasMatch())
        throw kk::DbFout(QStringLiteral("Ongeldige kolomnaam: ") + naam, QString());
    return '`' + naam + '`';
}

// Read whole before the copies go into the same table; a local answer, since the copy of a
// project nests three such lists.
QList<qlonglong> LeesIDs(const QString& opdracht, double ouder)
{
    kk::DbVerbinding::Antwoord a = Verbinding.Vraag(opdracht, {qlonglong(ouder)});
    QList<qlonglong> ids;
    ids.reserve(a.rijen.size());
    for (const auto& rij : a.rijen) ids << rij.value(0).toLongLong();
    return ids;
}

// Rolls back unless confirmed.
class Transactie {
public:
    Transactie() { Uitvoeren(QStringLiteral("START TRANSACTION")); }
    ~Transactie()
    {
        if (klaar) return;
        try {
            Uitvoeren(QStringLiteral("ROLLBACK"));
        } catch (...) {
            // A lost connection has rolled back already.
        }
    }
    void Bevestig()
    {
        Uitvoeren(QStringLiteral("COMMIT"));
        klaar = true;
    }
    Transactie(const Transactie&) = delete;
    Transactie& operator=(const Transactie&) = delete;
private:
    bool klaar = false;
};

// A schedule into the part nieuwOnderdeel with its delivery and progress reset, and its posts
// from bronpost into doelpost. Without a number the copy keeps the source's.
double KopieerStaat(double knikkaartID, double nieuwOnderdeel, const QString* nummer,
                    const QString& bronpost, const QString& doelpost)
{
    Vervangingen v{
        {QStringLiteral("ONDID"), qlonglong(nieuwOnderdeel)},
        {QStringLiteral("CDATUM"), kk::Klok::Vandaag().toString(QStringLiteral("dd-MM-yy"))},
        {QStringLiteral("VRNR"), QString()},
        {QStringLiteral("BONNR"), qlonglong(0)},
        {QStringLiteral("VOORSTEL"), qlonglong(0)},
        {QStringLiteral("VRACHT"), qlonglong(0)},
    };
    if (nummer) v.prepend({QStringLiteral("NUMID"), *nummer});
    const double nieuw = KopieerF(knikkaartID, QStringLiteral("KNIKKAART"), QString(), v);
    if (nieuw == 0) return 0;
    const QList<qlonglong> posten = LeesIDs("select ID from " + bronpost + " where KKID=? order by ID", knikkaartID);
    for (qlonglong p : posten)
        KopieerF(double(p), bronpost, doelpost, {{QStringLiteral("KKID"), qlonglong(nieuw)}});
    return nieuw;
}

void ControleerPosttabel(const QString& posttabel)
{
    if (!modKnikkaarten::IsPosttabel(posttabel))
        throw kk::DbFout(QStringLiteral("Ongeldige posttabel: ") + posttabel, QString());
}

} // namespace

double KopieerF(double id, const QString& brontabel, const QString& doeltabel, const Vervangingen& vervangingen)
{
    const QString bron = brontabel;
    const QString doel = doeltabel.isEmpty() ? brontabel : doeltabel;
    ControleerTabel(bron);
    ControleerTabel(doel);

    kk::DbVerbinding::Antwoord rij = Verbinding.Vraag("select * from " + bron + " where ID=?", {qlonglong(id)});
    if (rij.rijen.isEmpty()) return 0;

    // The server copies the row itself, named column by named column, so no value is written
    // out as text and the target may even order its columns otherwise.
    QStringList kolommen, waarden;
    kk::Parameters params;
    QList<bool> gebruikt(vervangingen.size(), false);
    for (const QString& naam : rij.namen) {
        kolommen << Kolomnaam(naam);
        if (naam.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0) {
            waarden << QStringLiteral("0");
            continue;
        }
        qsizetype gevonden = -1;
        for (qsizetype i = 0; i < vervangingen.size(); ++i)
            if (vervangingen[i].first.compare(naam, Qt::CaseInsensitive) == 0) gevonden = i;
        if (gevonden < 0) {
            waarden << Kolomnaam(naam);
        } else {
            waarden << QStringLiteral("?");
            params << vervangingen[gevonden].second;
            gebruikt[gevonden] = true;
        }
    }
    for (qsizetype i = 0; i < vervangingen.size(); ++i)
        if (!gebruikt[i])
            throw kk::DbFout("Kolom " + vervangingen[i].first + " ontbreekt in " + bron, QString());
    params << qlonglong(id);

    const long long ingevoegd = Uitvoeren("insert into " + doel + " (" + kolommen.join(',') + ") select "
                                              + waarden.join(',') + " from " + bron + " where ID=?",
                                          params);
    if (ingevoegd == 0) return 0;  // deleted in the meantime
    return modKnikkaarten::NieuwID(doel, false);
}

double KopieerKK(double knikkaartID, double onderdeelID, const QString& nummer, const QString& posttabel)
{
    ControleerPosttabel(posttabel);
    Transactie t;
    const double nieuw = KopieerStaat(knikkaartID, onderdeelID, &nummer, posttabel, posttabel);
    t.Bevestig();
    return nieuw;
}

double KopieerOD(double onderdeelID, const QString& nummer, const QString& posttabel)
{
    ControleerPosttabel(posttabel);
    Transactie t;
    const double nieuw = KopieerF(onderdeelID, QStringLiteral("ONDERDEEL"), QString(),
                                  {{QStringLiteral("NUMID"), nummer}, {QStringLiteral("GELEVERD"), qlonglong(0)}});
    if (nieuw != 0) {
        const QList<qlonglong> staten = LeesIDs(QStringLiteral("select ID from KNIKKAART where ONDID=? order by ID"), onderdeelID);
        for (qlonglong k : staten) KopieerStaat(double(k), nieuw, nullptr, posttabel, posttabel);
    }
    t.Bevestig();
    return nieuw;
}

double KopieerPR(double projectID, const QString& nummer)
{
    const QString bronpost = modKnikkaarten::Posttabelnaam(projectID);
    ControleerPosttabel(bronpost);
    const double nieuw = KopieerF(projectID, QStringLiteral("PROJECT"), QString(),
                                  {{QStringLiteral("NUMID"), nummer}, {QStringLiteral("GELEV_GW"), qlonglong(0)}});
    if (nieuw == 0) return 0;
    const QString doelpost = modKnikkaarten::Posttabelnaam(nieuw);
    try {
        ControleerPosttabel(doelpost);
        QString naam = doelpost;
        modKnikkaarten::MaakTabel(naam);
        Transactie t;
        const QList<qlonglong> delen = LeesIDs(QStringLiteral("select ID from ONDERDEEL where KOPID=? order by ID"), projectID);
        for (qlonglong o : delen) {
            const double nieuwDeel = KopieerF(double(o), QStringLiteral("ONDERDEEL"), QString(),
                                              {{QStringLiteral("KOPID"), qlonglong(nieuw)}});
            if (nieuwDeel == 0) continue;
            const QList<qlonglong> staten = LeesIDs(QStringLiteral("select ID from KNIKKAART where ONDID=? order by ID"), double(o));
            for (qlonglong k : staten) KopieerStaat(double(k), nieuwDeel, nullptr, bronpost, doelpost);
        }
        t.Bevestig();
    } catch (const kk::DbFout&) {
        // The children are rolled back by now; the project row and its table went in before
        // the transaction, so they are taken out by hand.
        try {
            Uitvoeren(QStringLiteral("delete from PROJECT where ID=?"), {qlonglong(nieuw)});
            if (modKnikkaarten::IsPosttabel(doelpost)) Uitvoeren("Drop TABLE IF EXISTS " + doelpost);
        } catch (...) {
        }
        throw;
    }
    return nieuw;
}

QString VolledigNummer(int niveau, const QString& getypt)
{
    switch (niveau) {
    case 0: return modKnikkaarten::NormaliseerNummer(getypt, modKnikkaarten::ParameterW1[0]);
    case 1: return modAlgemeen::Opmaken(getypt, QStringLiteral("00"));
    case 3: return modKnikkaarten::NormaliseerNummer(getypt, modKnikkaarten::ParameterW1[3]);
    default: return getypt;
    }
}

bool NummerAanwezig(int niveau, const QString& nummer, double projectID, double onderdeelID)
{
    kk::DbVerbinding::Antwoord a;
    switch (niveau) {
    case 0:
        a = Verbinding.Vraag("select ID from PROJECT where NUMID=?" + modKnikkaarten::Limiet, {nummer});
        break;
    case 1:
        a = Verbinding.Vraag("select ID from ONDERDEEL where NUMID=? and KOPID=?" + modKnikkaarten::Limiet,
                             {nummer, qlonglong(projectID)});
        break;
    case 3:
        a = Verbinding.Vraag("select ID from KNIKKAART where NUMID=? and ONDID=?" + modKnikkaarten::Limiet,
                             {nummer, qlonglong(onderdeelID)});
        break;
    default:
        return false;
    }
    return !a.rijen.isEmpty();
}

Kopieerresultaat KopieerNaar(int niveau, const QString& getypt, double projectID, double onderdeelID,
                             double knikkaartID, const QString& posttabel)
{
    Kopieerresultaat r;
    if (niveau != 0 && niveau != 1 && niveau != 3) return r;
    r.nummer = VolledigNummer(niveau, getypt);
    try {
        if (NummerAanwezig(niveau, r.nummer, projectID, onderdeelID)) {
            kk::MsgBox(QStringLiteral("Nummer reeds aanwezig"));
            r.uitkomst = Kopieeruitkomst::NummerAanwezig;
            return r;
        }
        switch (niveau) {
        case 0:
            r.id = KopieerPR(projectID, r.nummer);
            if (r.id != 0) r.posttabel = modKnikkaarten::Posttabelnaam(r.id);
            break;
        case 1: r.id = KopieerOD(onderdeelID, r.nummer, posttabel); break;
        default: r.id = KopieerKK(knikkaartID, onderdeelID, r.nummer, posttabel); break;
        }
    } catch (const kk::DbFout& f) {
        modKnikkaarten::MeldFout(f);
        r.uitkomst = Kopieeruitkomst::Fout;
        return r;
    }
    r.uitkomst = r.id != 0 ? Kopieeruitkomst::Gekopieerd : Kopieeruitkomst::BronVerdwenen;
    return r;
}

} // namespace modKopieren

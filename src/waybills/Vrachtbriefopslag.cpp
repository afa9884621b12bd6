/*
 * Reads and writes waybills for the editor: the grid of a project's schedules, navigation, the
 * save and the deletion. The save and the deletion run through kk::Bewaar, and Tweemaal retries a
 * deadlock once. Each one first reads the stored waybill under lock through LeesStand, which
 * combines the row (StandVan) with its schedules (Eigenkaarten). It goes ahead only when Zoals
 * finds that stand equal to the loaded one. An ordinary waybill owns a schedule through
 * KNIKKAART.VRNR holding its number. A subsequent delivery (state 9) lists its schedules instead
 * as VRACHTBRIEFREGEL rows whose NUMID is a blank plus the schedule ID.
 */
#include "core/Database.h"
#include "waybills/Vrachtbriefopslag.h"

#include "core/Opmaak.h"
#include "core/Opslag.h"
#include "core/Tekens.h"
#include "core/modKnikkaarten.h"
#include "editor/Getallen.h"
#include "editor/Weekgewicht.h"
#include "waybills/Vrachtbriefvelden.h"

#include <QMap>
#include <algorithm>
#include <optional>

namespace kk::vrachtbrieven {

namespace {

// Builds the text of an SQL "in (...)" list from numeric IDs. An empty list gives an empty text,
// so every caller here checks for entries first.
QString Lijst(const QList<qlonglong>& ids)
{
    QStringList s;
    for (qlonglong id : ids) s << QString::number(id);
    return s.join(',');
}

// Field veld's text as prepared by SqlTekst, cut to the width the schema gives its column.
QString Tekstwaarde(const Veldteksten& v, int veld)
{
    return kk::KnipTekens(modKnikkaarten::SqlTekst(v[veld], false), Kolomlengte(veld));
}

} // namespace

// LeesGridregels pads column 1 to exactly 100 characters and then adds a blank and the ID.
// Anything longer than 100 characters therefore ends in the ID as its last blank-separated
// section.
QString KnikkaartIDtekst(const QString& kolom1)
{
    if (kolom1.size() <= 100) return QString();
    return kolom1.section(QLatin1Char(' '), -1);
}

QList<Gridregel> LeesGridregels(kk::DbVerbinding& verbinding, double projectID, int status, double huidigID,
                                const QString& huidigNummer, int nummerbreedte, bool* gevonden)
{
    // Every schedule of the project's parts, ordered by part number and then schedule number. Only
    // states 1 and 2 are narrowed in SQL; the other states are filtered row by row below.
    QString sql = QStringLiteral(
        "select ONDERDEEL.ID as ONDID, ONDERDEEL.NUMID as ONDNUMID, ONDERDEEL.OMSCHRIJVING as ONDOMSCHRIJVING,"
        "KNIKKAART.ID, KNIKKAART.NUMID, KNIKKAART.OMSCHRIJVING, KNIKKAART.GEWICHT,KNIKKAART.VRNR "
        "from ONDERDEEL inner join KNIKKAART on ONDERDEEL.ID=KNIKKAART.ONDID where ONDERDEEL.KOPID=? ");
    kk::Parameters p{qlonglong(projectID)};
    if (status == 1 || status == 2) {
        sql += QStringLiteral("and KNIKKAART.VRNR=? ");
        p << huidigNummer;
    }
    sql += QStringLiteral("order by ONDERDEEL.NUMID,KNIKKAART.NUMID");
    const auto antwoord = verbinding.Vraag(sql, p);
    // This is set before the row filter. For states 1 and 2 the query is already limited to the
    // current number, so then it reflects only those rows.
    if (gevonden) *gevonden = !antwoord.rijen.isEmpty();

    QSet<QString> nalevering;
    // NUMID values are kept as stored, with their leading blank, because they are matched below
    // against " " + ID.
    if (status == 9 && huidigID > 0) {
        const auto regels = verbinding.Vraag(QStringLiteral("select NUMID from VRACHTBRIEFREGEL where ID=?"),
                                             {qlonglong(huidigID)});
        const int numid = regels.Kolom(QStringLiteral("NUMID"));
        for (const auto& r : regels.rijen) nalevering.insert(kk::VariantTekst(r.value(numid)));
    }

    const int deelID = antwoord.Kolom(QStringLiteral("ONDID")), deelnummer = antwoord.Kolom(QStringLiteral("ONDNUMID")),
              deelomschrijving = antwoord.Kolom(QStringLiteral("ONDOMSCHRIJVING")), id = antwoord.Kolom(QStringLiteral("ID")),
              numid = antwoord.Kolom(QStringLiteral("NUMID")), omschrijving = antwoord.Kolom(QStringLiteral("OMSCHRIJVING")),
              gewicht = antwoord.Kolom(QStringLiteral("GEWICHT")), vrnrKolom = antwoord.Kolom(QStringLiteral("VRNR"));
    QList<Gridregel> uit;
    qlonglong vorigOnderdeel = -1;
    for (const auto& r : antwoord.rijen) {
        const QString vrnr = kk::VariantTekst(r.value(vrnrKolom)).trimmed();
        bool tonen = false;
        switch (status) {
        // State 0 shows free schedules and, when a waybill is loaded (huidigID not 0), those
        // carrying its number. States 1 and 2 show only its own, 9 shows every one, and any other
        // state shows none.
        case 0: tonen = vrnr.isEmpty() || (huidigID != 0 && vrnr == huidigNummer); break;
        case 1: case 2: tonen = vrnr == huidigNummer; break;
        case 9: tonen = true; break;
        default: tonen = false; break;
        }
        if (!tonen) continue;
        Gridregel g;
        g.id = r.value(id).toLongLong();
        const qlonglong onderdeel = r.value(deelID).toLongLong();
        // The part is named only when its ID differs from that of the previous shown row.
        // vorigOnderdeel is updated after the filter, so hidden rows do not count.
        if (onderdeel != vorigOnderdeel)
            g.onderdeel = kk::VariantTekst(r.value(deelnummer)) + QLatin1Char(' ') + kk::VariantTekst(r.value(deelomschrijving));
        vorigOnderdeel = onderdeel;
        // The number is left-justified to nummerbreedte + 1 without cutting, followed by the
        // description. The result is cut to 100 characters and padded back to 100, so the ID after
        // the blank sits where KnikkaartIDtekst expects it.
        QString kaart = kk::VariantTekst(r.value(numid)).leftJustified(nummerbreedte + 1, QLatin1Char(' '), false)
                        + kk::VariantTekst(r.value(omschrijving));
        kaart = kk::KnipTekens(kaart, 100);
        kaart += QString(100 - kk::AantalTekens(kaart), QLatin1Char(' '));
        g.knikkaart = kaart + QLatin1Char(' ') + QString::number(g.id);
        g.gewicht = modAlgemeen::Opmaken(kk::VariantTekst(r.value(gewicht)), QStringLiteral("#####0.000"));
        // State 9 selects the schedules on this waybill's subsequent-delivery rows. Otherwise a
        // shown schedule starts selected when it carries a number, and among shown rows that can
        // only be the current number.
        if (status == 9)
            g.geselecteerd = nalevering.contains(QLatin1Char(' ') + QString::number(g.id));
        else
            g.geselecteerd = !vrnr.isEmpty();
        uit << g;
    }
    return uit;
}

QString Selectielabel(double geselecteerd, double totaal)
{
    // Each amount gets thousands separators and two decimals, right-justified to ten characters.
    auto vak = [](double w) {
        return modAlgemeen::MaskerTekst(w, QStringLiteral("###,##0.00")).rightJustified(10, QLatin1Char(' '));
    };
    return QStringLiteral("Geselecteerd ") + vak(geselecteerd) + QStringLiteral(" van ") + vak(totaal)
           + QStringLiteral("kg");
}

bool NietsGeselecteerd(const QString& label)
{
    // This is the start of Selectielabel's text for a zero selection: "Geselecteerd " and then
    // "0,00" right-justified in ten characters. It matches only when the mask writes a comma as
    // the decimal sign; a weight that rounds to 0,00 also counts as nothing.
    return label.startsWith(QStringLiteral("Geselecteerd       0,00"));
}

int Datumvenster(const QDate& datum, const QDate& vandaag)
{
    // Both bounds are inclusive: exactly 360 days ahead or 7 days back still gives 0.
    if (datum > vandaag.addDays(360)) return 1;
    if (datum < vandaag.addDays(-7)) return -1;
    return 0;
}

std::optional<Vrachtbriefproject> ZoekProject(kk::DbVerbinding& verbinding, const QString& projectnummer)
{
    // Only the first matching row is used; no row gives nullopt rather than an empty project.
    const auto a = verbinding.Vraag(QStringLiteral("select ID,OMSCHRY,AFLADRE,AFLPOST,AFLPLAA from PROJECT where NUMID=?"),
                                    {projectnummer});
    if (a.rijen.isEmpty()) return std::nullopt;
    const auto& r = a.rijen.first();
    Vrachtbriefproject p;
    p.id = r.value(a.Kolom(QStringLiteral("ID"))).toDouble();
    p.omschrijving = kk::VariantTekst(r.value(a.Kolom(QStringLiteral("OMSCHRY"))));
    p.afleveradres = kk::VariantTekst(r.value(a.Kolom(QStringLiteral("AFLADRE"))));
    p.postkode = kk::VariantTekst(r.value(a.Kolom(QStringLiteral("AFLPOST"))));
    p.plaats = kk::VariantTekst(r.value(a.Kolom(QStringLiteral("AFLPLAA"))));
    return p;
}

namespace {

// What the editor reads of a waybill: the columns of its fields, its ID and its state.
QString Schermkolommen()
{
    // ID first and BEWERKING last around the field columns; LeesStand and StandVan read them by
    // name.
    return QStringLiteral("ID,") + Veldkolommen().join(QLatin1Char(',')) + QStringLiteral(",BEWERKING");
}

} // namespace

std::optional<kk::Rij> ZoekVrachtbrief(kk::DbVerbinding& verbinding, kk::Richting richting, const QString& huidigNummer)
{
    kk::Bladervraag vraag;
    vraag.tabel = QStringLiteral("VRACHTBRIEF");
    vraag.kolommen = Schermkolommen();
    // With no current number there is nothing to step from, so any direction becomes a jump to the
    // last waybill.
    if (huidigNummer.isEmpty()) richting = kk::Richting::Laatste;
    return kk::Bladeren(verbinding, vraag, richting, huidigNummer);
}

namespace {

// Runs one transaction's work; one that the server rolled back whole for a deadlock runs once
// more, within the same kk::Bewaar. False when it was stopped again.
template <class Werk>
bool Tweemaal(Werk werk)
{
    // The loop ends only by returning or throwing: true on success, false after a second rollback.
    // Any other DbFout goes to the caller.
    for (int poging = 1;; ++poging) {
        try {
            werk();
            return true;
        } catch (const kk::DbFout& f) {
            // Only a try the server rolled back whole is run again, since nothing of it was
            // written.
            if (!kk::IsTeruggedraaid(f)) throw;
            if (poging == 2) return false;
        }
    }
}

bool Zoals(const Vrachtbriefstand& nu, const Vrachtbriefstand& geladen)
{
    // The schedule lists compare element by element; this works because Eigenkaarten returns them
    // in ascending order in both states.
    return nu.id == geladen.id && nu.nummer.trimmed() == geladen.nummer.trimmed() && nu.status == geladen.status
           && nu.kaarten == geladen.kaarten && nu.kop == geladen.kop;
}

QList<qlonglong> Zonder(const QList<qlonglong>& lijst, const QList<qlonglong>& weg)
{
    // Keeps lijst's order; weg is put into a set once, so each lookup is cheap.
    const QSet<qlonglong> w(weg.begin(), weg.end());
    QList<qlonglong> uit;
    for (qlonglong k : lijst)
        if (!w.contains(k)) uit << k;
    return uit;
}

// One try of the save, inside one transaction. It checks the stored waybill against the loaded
// stand and checks that newly chosen schedules are free. It then writes the row, the links or
// subsequent-delivery rows, the weight and any moved dates, and records the outcome in spoor just
// before Commit. Every early return happens before Commit.
Opslaguitslag Schrijf(kk::DbVerbinding& verbinding, const Vrachtbriefopdracht& o, const QString& nummer,
                      kk::Opslagspoor<Opslaguitslag>& spoor)
{
    // A try the server stopped wrote nothing: what it named is not this try's.
    spoor.Zet(Opslaguitslag{});
    Opslaguitslag u;
    u.nummer = nummer;
    // huidigID 0 or below means a new waybill, which has no stored stand to check.
    const bool nieuw = o.huidigID <= 0;
    kk::Transactie transactie(verbinding);
    double id = o.huidigID;
    // The waybill's row first, then its schedules: every save and delete locks in this order.
    int status = o.status;
    QList<qlonglong> eigen;
    if (!nieuw) {
        // Read under lock, so neither the row nor its schedules can change between this check and
        // the writes below.
        const auto nu = LeesStand(verbinding, id, true);
        if (!nu) {
            u.uitkomst = Vrachtbriefuitkomst::Verdwenen;
            return u;
        }
        if (!Zoals(*nu, o.geladen)) {
            u.uitkomst = Vrachtbriefuitkomst::Gewijzigd;
            return u;
        }
        // The stored state is used from here on; o.status only decides a new waybill's state.
        status = nu->status;
        eigen = nu->kaarten;
    }
    const bool nalevering = status == 9;
    // A subsequent delivery rewrites all its rows from the selection. An ordinary waybill only
    // links the selected schedules it does not own yet.
    const QList<qlonglong> erbij = nalevering ? o.geselecteerd : Zonder(o.geselecteerd, eigen);
    if (!nalevering && !erbij.isEmpty()) {
        // The schedules are locked while they are checked, so none can change owner before the
        // links below are written.
        const auto a = verbinding.Vraag(QStringLiteral("select NUMID, VRNR from KNIKKAART where ID in (")
                                            + Lijst(erbij) + QStringLiteral(") order by NUMID for update"));
        const int numid = a.Kolom(QStringLiteral("NUMID")), vrnrKolom = a.Kolom(QStringLiteral("VRNR"));
        for (const auto& r : a.rijen) {
            const QString vrnr = kk::VariantTekst(r.value(vrnrKolom)).trimmed();
            // A schedule already carrying this very number does not count as taken.
            if (!vrnr.isEmpty() && vrnr != nummer)
                u.bezet << kk::VariantTekst(r.value(numid)).trimmed() + QStringLiteral(" (") + vrnr + QLatin1Char(')');
        }
        if (!u.bezet.isEmpty()) {
            u.uitkomst = Vrachtbriefuitkomst::Bezet;
            return u;
        }
    }

    const QString datum = modAlgemeen::DraaiDatum(o.velden[3]);
    // The values follow Veldkolommen order. NUMID gets nummer rather than field 1, and KOPID gets
    // field 2's project number for the subselect. KOSTEN is parsed after its decimal sign is
    // swapped and written with a point, and the selected weight comes last for GEWICHT.
    kk::Parameters velden{nummer, o.velden[2].trimmed(), datum, Tekstwaarde(o.velden, 4), Tekstwaarde(o.velden, 5),
                          Tekstwaarde(o.velden, 6),
                          kk::editor::Puntgetal(modAlgemeen::Val(modKnikkaarten::WisselDecimaalteken(o.velden[7].trimmed()))),
                          Tekstwaarde(o.velden, 8), Tekstwaarde(o.velden, 9), Tekstwaarde(o.velden, 10),
                          Tekstwaarde(o.velden, 11), kk::editor::Puntgetal(o.geselecteerdGewicht)};
    // The fields' values above, in the order of their columns; the project box names the project
    // by its number.
    const QStringList kolommen = Veldkolommen();
    // An unknown project number stores KOPID 0 instead of failing; limit 1 keeps the subselect to
    // one row.
    const QString project = QStringLiteral("coalesce((select ID from PROJECT where NUMID=? limit 1),0)");
    if (nieuw) {
        // Only a new row gets the state, as BEWERKING after GEWICHT.
        velden << status;
        QStringList plaatsen;
        for (const QString& k : kolommen) plaatsen << (k == QLatin1String("KOPID") ? project : QStringLiteral("?"));
        verbinding.Uitvoeren(QStringLiteral("insert into VRACHTBRIEF (") + kolommen.join(',')
                                 + QStringLiteral(",GEWICHT,BEWERKING) values (") + plaatsen.join(',')
                                 + QStringLiteral(",?,?)"),
                             velden);
        // last_insert_id() gives the ID this connection's insert just made; no row yields 0.
        const auto a = verbinding.Vraag(QStringLiteral("select last_insert_id() as ID"));
        id = a.rijen.isEmpty() ? 0 : a.rijen.first().value(a.Kolom(QStringLiteral("ID"))).toDouble();
    } else {
        // The state is the state change's alone: a save never writes it.
        velden << qlonglong(id);
        // The assignments follow Veldkolommen order to match velden, then GEWICHT and the ID for
        // the where clause.
        QStringList toewijzingen;
        for (const QString& k : kolommen) toewijzingen << k + QLatin1Char('=') + (k == QLatin1String("KOPID") ? project : QStringLiteral("?"));
        verbinding.Uitvoeren(QStringLiteral("update VRACHTBRIEF set ") + toewijzingen.join(QStringLiteral(", "))
                                 + QStringLiteral(", GEWICHT=? where ID=?"),
                             velden);
    }
    u.id = id;
    QString nieuweDatum;

    if (nalevering) {
        // An existing subsequent delivery's rows are deleted and then inserted again, so they end
        // up exactly the selection.
        if (!nieuw) verbinding.Uitvoeren(QStringLiteral("delete from VRACHTBRIEFREGEL where ID=?"), {qlonglong(id)});
        if (!o.geselecteerd.isEmpty()) {
            QStringList plaatsen;
            kk::Parameters p;
            for (qlonglong k : o.geselecteerd) {
                plaatsen << QStringLiteral("(?,?)");
                // NUMID is written as a blank plus the ID, the form LeesGridregels matches and
                // Geregistreerdekaarten trims.
                p << qlonglong(id) << QLatin1Char(' ') + QString::number(k);
            }
            verbinding.Uitvoeren(QStringLiteral("insert into VRACHTBRIEFREGEL (ID, NUMID) values ") + plaatsen.join(','), p);
        }
    } else {
        // erbij was checked under lock above to be free or this number's.
        if (!erbij.isEmpty())
            verbinding.Uitvoeren(QStringLiteral("update KNIKKAART set VRNR=? where ID in (") + Lijst(erbij)
                                     + QLatin1Char(')'),
                                 {nummer});
        // Only this waybill's own schedules can be freed; a new waybill has none.
        const QList<qlonglong> vrij = Zonder(eigen, o.geselecteerd);
        if (!vrij.isEmpty())
            verbinding.Uitvoeren(QStringLiteral("update KNIKKAART set VRNR='' where VRNR=? and ID in (") + Lijst(vrij)
                                     + QLatin1Char(')'),
                                 {nummer});
        // The stored weight is recomputed from the schedules now linked. It replaces the selected
        // weight just written with the row.
        verbinding.Uitvoeren(QStringLiteral("update VRACHTBRIEF set GEWICHT=(select coalesce(sum(GEWICHT),0) from "
                                            "KNIKKAART where VRNR=?) where ID=?"),
                             {nummer, qlonglong(id)});
        if (o.datumsVerplaatsen) {
            // Field 3's first six and last two characters: "dd-mm-yyyy" becomes "dd-mm-yy".
            nieuweDatum = o.velden[3].left(6) + o.velden[3].right(2);
            // Locked: their dates and weights as stored are what the bookings move.
            const auto a = verbinding.Vraag(
                QStringLiteral("select ID,LDATUM,GEWICHT from KNIKKAART where VRNR=? and LDATUM<>? for update"),
                {nummer, nieuweDatum});
            if (!a.rijen.isEmpty()) {
                // One booking per old date, and the whole on the new one.
                const int ldatum = a.Kolom(QStringLiteral("LDATUM")), gewicht = a.Kolom(QStringLiteral("GEWICHT"));
                // Weights are summed per trimmed old date, so several schedules on one date make
                // one negative booking.
                QMap<QString, double> perDatum;
                double totaal = 0;
                for (const auto& r : a.rijen) {
                    const double g = r.value(gewicht).toDouble();
                    perDatum[kk::VariantTekst(r.value(ldatum)).trimmed()] += g;
                    totaal += g;
                }
                for (auto it = perDatum.cbegin(); it != perDatum.cend(); ++it)
                    modKnikkaarten::BoekWeekgewicht(verbinding, it.key(), -it.value());
                // The total goes onto the new date once; it equals the sum taken off the old
                // dates.
                modKnikkaarten::BoekWeekgewicht(verbinding, nieuweDatum, totaal);
                // The same condition as the locked select, so only those rows change.
                verbinding.Uitvoeren(QStringLiteral("update KNIKKAART set LDATUM=? where VRNR=? and LDATUM<>?"),
                                     {nieuweDatum, nummer, nieuweDatum});
            }
        }
    }
    // The outcome replaces the empty one set at the top, just before Commit.
    spoor.Zet(u);
    transactie.Commit();
    return u;
}

} // namespace

// States apart from 9 read KNIKKAART by the trimmed VRNR in ID order. State 9 reads the
// subsequent-delivery rows and parses their trimmed NUMID. With vergrendel each query adds "for
// update".
QList<qlonglong> Eigenkaarten(kk::DbVerbinding& verbinding, double id, const QString& nummer, int status,
                              bool vergrendel)
{
    const QString slot = vergrendel ? QStringLiteral(" for update") : QString();
    QList<qlonglong> uit;
    if (status == 9) {
        const auto a = verbinding.Vraag(QStringLiteral("select NUMID from VRACHTBRIEFREGEL where ID=?") + slot,
                                        {qlonglong(id)});
        const int numid = a.Kolom(QStringLiteral("NUMID"));
        // A NUMID that does not parse becomes 0. The query has no order, so the list is sorted
        // here.
        for (const auto& r : a.rijen) uit << kk::VariantTekst(r.value(numid)).trimmed().toLongLong();
        std::sort(uit.begin(), uit.end());
        return uit;
    }
    // An empty number is no link: the free schedules carry it.
    if (nummer.trimmed().isEmpty()) return uit;
    const auto a = verbinding.Vraag(QStringLiteral("select ID from KNIKKAART where VRNR=? order by ID") + slot,
                                    {nummer.trimmed()});
    const int kaartID = a.Kolom(QStringLiteral("ID"));
    for (const auto& r : a.rijen) uit << r.value(kaartID).toLongLong();
    return uit;
}

Vrachtbriefstand StandVan(const kk::Rij& rij, const QList<qlonglong>& kaarten)
{
    Vrachtbriefstand s;
    s.id = rij.Getal(QStringLiteral("ID"));
    s.nummer = rij.Tekst(QStringLiteral("NUMID")).trimmed();
    s.status = int(rij.Getal(QStringLiteral("BEWERKING")));
    s.kaarten = kaarten;
    // kop keeps every field column except NUMID, in Veldkolommen order; the number is compared on
    // its own, trimmed.
    for (const QString& kolom : Veldkolommen())
        if (kolom != QLatin1String("NUMID")) s.kop << rij.Tekst(kolom);
    return s;
}

std::optional<Vrachtbriefstand> LeesStand(kk::DbVerbinding& verbinding, double id, bool vergrendel)
{
    // The same columns as Schermkolommen, so StandVan can read them by name. With vergrendel the
    // row is locked before Eigenkaarten locks its schedules.
    const auto a = verbinding.Vraag(QStringLiteral("select ") + Schermkolommen()
                                        + QStringLiteral(" from VRACHTBRIEF where ID=?")
                                        + (vergrendel ? QStringLiteral(" for update") : QString()),
                                    {qlonglong(id)});
    if (a.rijen.isEmpty()) return std::nullopt;
    const kk::Rij rij(a.namen, a.rijen.first());
    const QString nummer = rij.Tekst(QStringLiteral("NUMID")).trimmed();
    const int status = int(rij.Getal(QStringLiteral("BEWERKING")));
    return StandVan(rij, Eigenkaarten(verbinding, id, nummer, status, vergrendel));
}

kk::Opslag<Opslaguitslag> BewaarVrachtbrief(kk::DbVerbinding& verbinding, const Vrachtbriefopdracht& o,
                                            std::optional<kk::Openstaand<Opslaguitslag>>& onbeslist)
{
    // What the save writes, as typed and selected: changed after a save whose outcome was unknown
    // that turns out stored, it is not written on top of it (the stand that one wrote is not
    // known here to check another workstation's change against), and the user is told.
    QStringList inhoud(o.velden.begin(), o.velden.end());
    // The selected and the unselected IDs each become one comma-joined entry after the field
    // texts.
    for (const QList<qlonglong>* lijst : {&o.geselecteerd, &o.vrij}) {
        QStringList ids;
        for (qlonglong id : *lijst) ids << QString::number(id);
        inhoud << ids.join(QLatin1Char(','));
    }
    // Then come the ID without decimals, the state and the date flag. All parts are joined with
    // QChar(0x1f) into the content handed to kk::Bewaar.
    inhoud << QString::number(o.huidigID, 'f', 0) << QString::number(o.status) << QString::number(o.datumsVerplaatsen);
    return kk::Bewaar(verbinding, onbeslist, inhoud.join(QChar(0x1f)), [&](kk::Opslagspoor<Opslaguitslag>& spoor) {
        // An outcome already in spoor is returned as it stands, after AlleenEerder, and nothing is
        // written.
        if (const Opslaguitslag* eerder = spoor.Eerder()) {
            spoor.AlleenEerder();
            return *eerder;
        }
        // The number is held for this workstation from the moment it is read until its row is
        // committed, so that two new waybills saved at once get two numbers.
        std::optional<modKnikkaarten::Nummerreservering> reservering;
        QString nummer = o.geladen.nummer.trimmed();
        // Only a new waybill reserves a number; a stored one keeps the number it was loaded with.
        // The reservation lives until this lambda returns, which is after Schrijf's commit.
        if (o.huidigID <= 0) {
            reservering.emplace(QStringLiteral("VRACHTBRIEF"), verbinding);
            nummer = reservering->Nummer();
        }
        Opslaguitslag u;
        // Both tries use the same number. After two rollbacks the answer is Vastgelopen with that
        // number and no ID.
        if (!Tweemaal([&] { u = Schrijf(verbinding, o, nummer, spoor); })) {
            u = Opslaguitslag{};
            u.uitkomst = Vrachtbriefuitkomst::Vastgelopen;
            u.nummer = nummer;
        }
        return u;
    });
}

kk::Opslag<Opslaguitslag> BewaarVrachtbrief(kk::DbVerbinding& verbinding, const Vrachtbriefopdracht& o)
{
    // No earlier save of unknown outcome to look for.
    std::optional<kk::Openstaand<Opslaguitslag>> geen;
    return BewaarVrachtbrief(verbinding, o, geen);
}

kk::Opslag<Verwijderuitkomst> VerwijderVrachtbrief(kk::DbVerbinding& verbinding, const Vrachtbriefstand& geladen,
                                                   std::optional<kk::Openstaand<Verwijderuitkomst>>& onbeslist)
{
    return kk::Bewaar(verbinding, onbeslist, [&](kk::Opslagspoor<Verwijderuitkomst>& spoor) {
        Verwijderuitkomst u = Verwijderuitkomst::Verwijderd;
        // Each try opens its own transaction; the early returns leave it without Commit.
        const bool gedaan = Tweemaal([&] {
            kk::Transactie transactie(verbinding);
            // Locked in the order of the save: the row, then its schedules.
            const auto nu = LeesStand(verbinding, geladen.id, true);
            if (!nu) {
                u = Verwijderuitkomst::Verdwenen;
                return;
            }
            if (!Zoals(*nu, geladen)) {
                u = Verwijderuitkomst::Gewijzigd;
                return;
            }
            // A subsequent delivery never set its schedules' VRNR, so only an ordinary waybill
            // frees schedules. VRNR=? again guards other numbers.
            if (nu->status != 9 && !nu->kaarten.isEmpty())
                verbinding.Uitvoeren(QStringLiteral("update KNIKKAART set VRNR='' where VRNR=? and ID in (") + Lijst(nu->kaarten)
                                         + QLatin1Char(')'),
                                     {nu->nummer});
            verbinding.Uitvoeren(QStringLiteral("delete from VRACHTBRIEF where ID=?"), {qlonglong(geladen.id)});
            // Recorded just before Commit, as in Schrijf.
            spoor.Zet(Verwijderuitkomst::Verwijderd);
            transactie.Commit();
            u = Verwijderuitkomst::Verwijderd;
        });
        // After two rollbacks the outcome is Vastgelopen, whatever u held.
        return gedaan ? u : Verwijderuitkomst::Vastgelopen;
    });
}

kk::Opslag<Verwijderuitkomst> VerwijderVrachtbrief(kk::DbVerbinding& verbinding, const Vrachtbriefstand& geladen)
{
    std::optional<kk::Openstaand<Verwijderuitkomst>> geen;
    return VerwijderVrachtbrief(verbinding, geladen, geen);
}

QString Opslagmelding(Vrachtbriefuitkomst uitkomst)
{
    // Only Gewijzigd and Vastgelopen have a message; Bewaard, Bezet and Verdwenen give an empty
    // text.
    switch (uitkomst) {
    case Vrachtbriefuitkomst::Gewijzigd:
        return QStringLiteral("Deze vrachtbrief is intussen op een andere werkplek gewijzigd; er is niets bewaard");
    case Vrachtbriefuitkomst::Vastgelopen:
        return QStringLiteral("Een andere werkplek was tegelijk met deze vrachtbrief bezig; er is niets bewaard. "
                              "Probeer het opnieuw.");
    default:
        return QString();
    }
}

QString Verwijdermelding(Verwijderuitkomst uitkomst)
{
    // Verwijderd gives an empty text; each of the other three outcomes has a message.
    switch (uitkomst) {
    case Verwijderuitkomst::Verdwenen:
        return QStringLiteral("Deze vrachtbrief is intussen op een andere werkplek verwijderd");
    case Verwijderuitkomst::Gewijzigd:
        return QStringLiteral("Deze vrachtbrief is intussen op een andere werkplek gewijzigd; er is niets verwijderd");
    case Verwijderuitkomst::Vastgelopen:
        return QStringLiteral("Een andere werkplek was tegelijk met deze vrachtbrief bezig; er is niets verwijderd. "
                              "Probeer het opnieuw.");
    default:
        return QString();
    }
}

} // namespace kk::vrachtbrieven

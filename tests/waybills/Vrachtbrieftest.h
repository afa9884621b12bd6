/*
 * Each helper runs one parameterised insert through the shared connection, setting only the
 * columns it names.
 */
#pragma once
// Rows of projects, parts, schedules, posts and waybills, inserted as the editors store them,
// for the waybill print tests.
#include "core/Database.h"
#include "core/Globalen.h"

#include <QDate>
#include <QString>

namespace vrachttest {

// Every helper writes through this one connection, so rows go to whichever database it has open.
inline kk::DbVerbinding& Db() { return modKnikkaarten::Verbinding; }

inline void Project(qlonglong id, const QString& numid, const QString& omschry, const QString& aanneme,
                    const QString& uitvoer, const QString& teluitv, int klant = 0, const QString& netto = "J")
{
    // netto is stored in NETTOJN; the weight statement tests treat "J" as net and "N" as gross.
    Db().Uitvoeren("insert into PROJECT (ID,NUMID,OMSCHRY,AANNEME,UITVOER,TELUITV,KLANT,NETTOJN) values (?,?,?,?,?,?,?,?)",
                   {id, numid, omschry, aanneme, uitvoer, teluitv, klant, netto});
}

inline void Onderdeel(qlonglong id, const QString& numid, const QString& omschrijving, qlonglong kopid)
{
    Db().Uitvoeren("insert into ONDERDEEL (ID,NUMID,OMSCHRIJVING,KOPID) values (?,?,?,?)", {id, numid, omschrijving, kopid});
}

inline void Kaart(qlonglong id, const QString& numid, const QString& omschrijving, double gewicht, const QString& vrnr,
                  qlonglong ondid, int voorstel = 2)
{
    // VRNR ties the schedule to a waybill by the waybill's number, not by its id.
    Db().Uitvoeren("insert into KNIKKAART (ID,NUMID,OMSCHRIJVING,GEWICHT,VRNR,ONDID,VOORSTEL) values (?,?,?,?,?,?,?)",
                   {id, numid, omschrijving, gewicht, vrnr, ondid, voorstel});
}

inline void Post(const QString& tabel, qlonglong kkid, const QString& numid, const QString& soort,
                 const QString& diameter, const QString& aantal, double bruto, double netto)
{
    // The table name is put into the SQL text rather than bound, because a table name cannot be a
    // parameter. Posts go in a per-project table such as P00000001.
    Db().Uitvoeren("insert into " + tabel + " (NUMID,SOORT,DIAMETER,AANTAL,BGEWICHT,NGEWICHT,KKID) values (?,?,?,?,?,?,?)",
                   {numid, soort, diameter, aantal, bruto, netto, kkid});
}

// The defaults fill every column, so a test sets only id, numid and kopid.
struct Vracht {
    qlonglong id = 0;
    QString numid;
    qlonglong kopid = 0;
    QDate datum = QDate(2024, 3, 5);
    QString afladr = "Kade 7", aflpst = "1234 AB", aflpl = "Amsterdam";
    double kosten = 50;
    QString opm1 = "Achterom lossen", opm2 = "Bellen bij aankomst", opm3 = "Kraan aanwezig", opm4 = "Sleutel bij buren";
    int bewerking = 0;
};

// The waybill row as the waybill editor's save writes it.
inline void Vrachtbrief(const Vracht& v)
{
    // The date is sent as text, so 5 March 2024 is written as "2024-03-05".
    Db().Uitvoeren("insert into VRACHTBRIEF (ID,NUMID,KOPID,DATUM,AFLADR,AFLPST,AFLPL,KOSTEN,OPM1,OPM2,OPM3,OPM4,"
                   "BEWERKING) values (?,?,?,?,?,?,?,?,?,?,?,?,?)",
                   {v.id, v.numid, v.kopid, v.datum.toString("yyyy-MM-dd"), v.afladr, v.aflpst, v.aflpl, v.kosten,
                    v.opm1, v.opm2, v.opm3, v.opm4, v.bewerking});
}

} // namespace vrachttest

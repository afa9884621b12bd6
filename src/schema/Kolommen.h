#pragma once
// The columns of every table the program keeps on the server: name, type and width, in the
// table's order. The texts that create and check the tables, the import's number checks and
// the longest text every screen and save lets into a column all come from here, so a column's
// width is written once. Plain data without Qt: any part of the program includes it cheaply.
//
// The order of each table is the order of the shops' existing databases; the table check
// compares a live table with its definition column by column.

#include <initializer_list>
#include <span>
#include <string_view>

namespace kk::schema {

enum class Kolomsoort {
    Sleutel,     // int(breedte) not null auto_increment primary key
    Logsleutel,  // INT UNSIGNED AUTO_INCREMENT NOT NULL PRIMARY KEY
    Verwijzing,  // int(breedte) not null default 0: another row's ID, not unique
    Geheel,      // int(breedte) default 0
    Tekst,       // Char(breedte) default ''
    Getal,       // Decimal(breedte,decimalen) default 0
    Datum,       // Date default '0000-00-00'
    Memo,        // text
    Tekensleutel,  // Char(breedte) not null primary key
};

struct Kolom {
    std::string_view naam;
    Kolomsoort soort = Kolomsoort::Tekst;
    int breedte = 0;    // characters of a text; digits of a number or an integer
    int decimalen = 0;  // of a number
    // Some tables were first defined with the type of a text written "char": their definition
    // texts keep reading as they always did.
    bool kleinChar = false;
};

struct Tabel {
    std::string_view naam;  // upper case; "P0" stands for every post table
    std::span<const Kolom> kolommen;
};

namespace kolom {
constexpr Kolom Sleutel(std::string_view naam = "ID") { return {naam, Kolomsoort::Sleutel, 10}; }
constexpr Kolom Logsleutel(std::string_view naam) { return {naam, Kolomsoort::Logsleutel}; }
constexpr Kolom Verwijzing(std::string_view naam) { return {naam, Kolomsoort::Verwijzing, 10}; }
constexpr Kolom Geheel(std::string_view naam) { return {naam, Kolomsoort::Geheel, 10}; }
constexpr Kolom Tekst(std::string_view naam, int breedte) { return {naam, Kolomsoort::Tekst, breedte}; }
constexpr Kolom Getal(std::string_view naam, int cijfers, int decimalen) { return {naam, Kolomsoort::Getal, cijfers, decimalen}; }
constexpr Kolom Datum(std::string_view naam) { return {naam, Kolomsoort::Datum}; }
constexpr Kolom Memo(std::string_view naam) { return {naam, Kolomsoort::Memo}; }
constexpr Kolom Tekensleutel(std::string_view naam, int breedte) { return {naam, Kolomsoort::Tekensleutel, breedte}; }
constexpr Kolom KleinChar(Kolom k)
{
    k.kleinChar = true;
    return k;
}
} // namespace kolom

namespace kolommen {
using namespace kolom;

inline constexpr Kolom Bedrijfsnaam[] = {
    Tekst("NAAM", 50), Tekst("ADRES", 50), Tekst("PLAATS", 50), Tekst("TELEF", 15), Tekst("FAX", 15),
    Tekst("NUMMER", 5),
};

inline constexpr Kolom Knikkaart[] = {
    Sleutel(),          Tekst("NUMID", 5),          Tekst("OMSCHRIJVING", 50), Tekst("TEKENING", 14),
    Tekst("MAKER", 2),  Tekst("CDATUM", 8),         Tekst("LDATUM", 8),        Tekst("PRELAS", 1),
    Getal("AANTAL", 3, 0), Getal("VOORSTEL", 1, 0), Getal("GEWICHT", 12, 2),   Getal("VRACHT", 12, 2),
    Tekst("VRNR", 10),  Getal("NOTA", 12, 2),       Geheel("ONDID"),           Geheel("BONNR"),
};

inline constexpr Kolom Diameter[] = {
    Sleutel(),
    Tekst("NUMID", 2),
    Tekst("KNIP", 1),
    Tekst("BEUGEL", 1),
    Tekst("DOORN", 3),
    Getal("KORR", 6, 2),
    Tekst("OMSCH", 10),
    Getal("MINVRD", 6, 0),
    Getal("MINVRDR", 6, 0),
    Getal("VOORRAAD", 10, 2),
    Getal("GVOORRAAD", 10, 2),
    Getal("VOORRAADR", 10, 2),
    Getal("GVOORRAADR", 10, 2),
};

inline constexpr Kolom Logboek[] = {
    Logsleutel("ID"), Tekst("tijdstip", 20), Tekst("numid", 20), Memo("aktie"),
};

inline constexpr Kolom Net[] = {
    Sleutel(),           Tekst("NUMID", 5),     Tekst("OMSCH", 20),     Tekst("HOOFD", 8),
    Tekst("VERDEEL", 8), Getal("LENGTE", 5, 0), Getal("BREED", 5, 0),   Getal("GEWICHT", 6, 2),
    Tekst("GROEP", 1),   Getal("MINVRD", 5, 0), Getal("VOORRAAD", 5, 0), Getal("GVOORRAAD", 5, 0),
};

inline constexpr Kolom Onderdeel[] = {
    Sleutel(),
    KleinChar(Tekst("NUMID", 2)),
    KleinChar(Tekst("OMSCHRIJVING", 50)),
    Datum("AANVANG"),
    Getal("LOOPTIJD", 2, 0),
    Getal("GESCHAT", 5, 0),
    Getal("KGSPR", 4, 2),
    Getal("TONPR", 8, 2),
    Getal("TOTPR", 8, 2),
    Getal("GELEVERD", 5, 0),
    Geheel("KOPID"),
};

inline constexpr Kolom Parameter[] = {
    Sleutel(), Tekst("NUMID", 10), Getal("W1", 10, 0), Getal("W2", 10, 2),
};

inline constexpr Kolom Project[] = {
    Sleutel(),
    Tekst("NUMID", 10),
    Tekst("OMSCHRY", 50),
    Tekst("AANNEME", 50),
    Tekst("TELAANN", 20),
    Tekst("FAXAANN", 20),
    Tekst("CONAANN", 50),
    Tekst("UITVOER", 50),
    Tekst("TELUITV", 20),
    Tekst("CONSTRU", 50),
    Tekst("TELCONS", 20),
    Datum("STARTPR"),
    Datum("EINDEPR"),
    Tekst("AFLADRE", 50),
    Tekst("AFLPOST", 15),
    Tekst("AFLPLAA", 50),
    Getal("GESCHGW", 5, 0),
    Tekst("SOORTGW", 8),
    Tekst("NETTOJN", 1),
    Tekst("MAKERID", 2),
    Tekst("REFEREN", 9),
    Tekst("VRYTXT1", 60),
    Tekst("VRYTXT2", 60),
    Getal("KGSPR", 4, 2),
    Getal("TONPR", 8, 2),
    Getal("TOTPR", 8, 2),
    Geheel("KLANT"),
    Tekst("BTWKODE", 1),
    Getal("BTWPERC", 5, 2),
    Getal("LOONPER", 5, 2),
    Getal("GELEV_GW", 12, 2),
};

// A shape string of 700 characters over four columns.
inline constexpr Kolom Staaf[] = {
    Sleutel(),
    KleinChar(Tekst("NUMID", 12)),
    KleinChar(Tekst("DEEL1", 210)),
    KleinChar(Tekst("DEEL2", 210)),
    KleinChar(Tekst("DEEL3", 210)),
    KleinChar(Tekst("DEEL4", 70)),
};

inline constexpr Kolom Support[] = {
    Sleutel(),
    KleinChar(Tekst("NUMID", 10)),
    Getal("LENGTE", 5, 0),
    Getal("GEWICHT", 4, 2),
    Getal("MINVRD", 5, 0),
    Getal("VOORRAAD", 5, 0),
    Getal("GVOORRAAD", 5, 0),
};

inline constexpr Kolom Talen[] = {
    Sleutel(), Tekst("BASIS", 50), Tekst("SOORT", 3), Tekst("NE", 50), Tekst("EN", 50), Tekst("DU", 50), Tekst("TR", 50),
};

inline constexpr Kolom Tekening[] = {
    Sleutel(),
    KleinChar(Tekst("NUMID", 12)),
    KleinChar(Tekst("REVISIE", 1)),
    KleinChar(Tekst("OMSCHRIJVING", 20)),
    Datum("BINNEN"),
    Datum("TEKEN"),
    Geheel("KOPID"),
};

inline constexpr Kolom Versie[] = {
    Tekst("VERSIE", 8),
};

inline constexpr Kolom Vrachtbrief[] = {
    Sleutel(),
    Tekst("NUMID", 10),
    Geheel("KOPID"),
    Datum("DATUM"),
    Tekst("AFLADR", 50),
    Tekst("AFLPST", 15),
    Tekst("AFLPL", 50),
    Getal("KOSTEN", 6, 2),
    Tekst("OPM1", 40),
    Tekst("OPM2", 40),
    Tekst("OPM3", 60),
    Tekst("OPM4", 60),
    Getal("GEWICHT", 10, 2),
    Tekst("NOTANR", 6),
    Getal("BEWERKING", 1, 0),
    Getal("VERVOER", 1, 0),
    Getal("KMS", 4, 0),
    Getal("RIT", 1, 0),
};

inline constexpr Kolom Waardes[] = {
    Sleutel(), Tekst("SCHERM", 50), Tekst("INHOUD", 50),
};

// Every project's posts, in a table of their own ("P" and eight digits).
inline constexpr Kolom Post[] = {
    Sleutel(),
    Tekst("NUMID", 5),
    Tekst("NUMMER", 3),
    Tekst("DIAMETER", 10),
    Getal("EGEWICHT", 10, 2),
    Tekst("AANTAL", 8),
    Tekst("KNIPBEW", 1),
    Tekst("BUIGBEW", 1),
    Tekst("BUIGD", 3),
    Getal("LENGTE", 6, 0),
    Getal("KLENGTE", 6, 0),
    Getal("KLENGTE2", 6, 0),
    Getal("BGEWICHT", 10, 2),
    Getal("NGEWICHT", 10, 2),
    Tekst("KLEUR", 3),
    Tekst("HULPWAP", 1),
    Tekst("BESTEMMING", 35),
    Tekst("OPMERKING", 35),
    KleinChar(Tekst("DEEL1", 210)),
    KleinChar(Tekst("DEEL2", 210)),
    KleinChar(Tekst("DEEL3", 210)),
    KleinChar(Tekst("DEEL4", 70)),
    Tekst("SOORT", 1),
    Tekst("LAS", 1),
    Tekst("LDIAMETER", 10),
    Geheel("KKID"),
};

// The tables below belong to the waybills and the stock. The shops that keep them in another
// system have their own; a missing one is made so that a new shop's database works from the
// first start.

// One row per schedule of a subsequent delivery: the waybill's ID and the schedule's ID as a
// blank and its digits.
inline constexpr Kolom Vrachtbriefregel[] = {
    Verwijzing("ID"), Tekst("NUMID", 11),
};

inline constexpr Kolom Voorraadmutatie[] = {
    Sleutel(),
    Datum("DATUM"),
    Tekst("OMSCHRIJVING", 60),
    Geheel("ARTIKELID"),
    Getal("AANTAL", 12, 2),
    Getal("GEWICHT", 12, 2),
    Tekst("OPMERKING", 60),
    Getal("MUTATIE", 1, 0),
    Tekst("SOORT", 1),
};

// A failed booking carries the ID of its journal row: no key of its own.
inline constexpr Kolom Voorraadfouten[] = {
    Verwijzing("ID"),
    Datum("DATUM"),
    Tekst("OMSCHRIJVING", 60),
    Geheel("ARTIKELID"),
    Getal("AANTAL", 12, 2),
    Getal("GEWICHT", 12, 2),
    Tekst("OPMERKING", 60),
    Getal("MUTATIE", 1, 0),
    Tekst("SOORT", 1),
};

// The planned weight per delivery date ("yyyy-mm-dd"); the week is kept for the planners.
inline constexpr Kolom Weken[] = {
    Sleutel(), Tekst("NUMID", 10), Tekst("WEEK", 6), Getal("GEWICHT", 12, 2),
};

inline constexpr Kolom Klant[] = {
    Sleutel(), Tekst("NUMID", 10), Tekst("REGEL1", 50),
};

inline constexpr Kolom Bon[] = {
    Sleutel(), Tekst("NUMID", 10),
};

// The first columns of SUPPORT: type, length, weight of one item.
inline constexpr Kolom Constructie[] = {
    Sleutel(), Tekst("NUMID", 10), Getal("LENGTE", 5, 0), Getal("GEWICHT", 4, 2),
};

// The mark of a save's commit (see kk::Bewaar): 128 random bits in hexadecimal, and the day it
// was written, so that the marks a crash left behind go with their age.
inline constexpr Kolom Opslagmerk[] = {
    Tekensleutel("TEKEN", 32), Datum("TIJD"),
};

} // namespace kolommen

// The program's own tables.
inline constexpr Tabel Standaardtabellen[] = {
    {"BEDRIJFSNAAM", kolommen::Bedrijfsnaam}, {"KNIKKAART", kolommen::Knikkaart},
    {"DIAMETER", kolommen::Diameter},         {"LOGBOEK", kolommen::Logboek},
    {"NET", kolommen::Net},                   {"ONDERDEEL", kolommen::Onderdeel},
    {"PARAMETER", kolommen::Parameter},       {"PROJECT", kolommen::Project},
    {"STAAF", kolommen::Staaf},               {"SUPPORT", kolommen::Support},
    {"TALEN", kolommen::Talen},               {"TEKENING", kolommen::Tekening},
    {"VERSIE", kolommen::Versie},             {"VRACHTBRIEF", kolommen::Vrachtbrief},
    {"WAARDES", kolommen::Waardes},           {"P0", kolommen::Post},
};

// The waybills' and the stock's tables, and the saves' marks, in the order they are made.
inline constexpr Tabel Aanvullendetabellen[] = {
    {"VRACHTBRIEFREGEL", kolommen::Vrachtbriefregel}, {"VOORRAADMUTATIE", kolommen::Voorraadmutatie},
    {"VOORRAADFOUTEN", kolommen::Voorraadfouten},     {"WEKEN", kolommen::Weken},
    {"KLANT", kolommen::Klant},                       {"BON", kolommen::Bon},
    {"CONSTRUCTIE", kolommen::Constructie},                 {"OPSLAGMERK", kolommen::Opslagmerk},
};

constexpr bool ZelfdeNaam(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char x = a[i] >= 'a' && a[i] <= 'z' ? char(a[i] - 'a' + 'A') : a[i];
        const char y = b[i] >= 'a' && b[i] <= 'z' ? char(b[i] - 'a' + 'A') : b[i];
        if (x != y) return false;
    }
    return true;
}

// A table of either list by its name in any case, "P0" for the posts; none for any other name.
constexpr const Tabel* ZoekTabel(std::string_view naam)
{
    for (const Tabel& t : Standaardtabellen)
        if (ZelfdeNaam(t.naam, naam)) return &t;
    for (const Tabel& t : Aanvullendetabellen)
        if (ZelfdeNaam(t.naam, naam)) return &t;
    return nullptr;
}

// A column of a table by their names in any case; none when either is unknown.
constexpr const Kolom* ZoekKolom(std::string_view tabel, std::string_view kolom)
{
    const Tabel* t = ZoekTabel(tabel);
    if (!t) return nullptr;
    for (const Kolom& k : t->kolommen)
        if (ZelfdeNaam(k.naam, kolom)) return &k;
    return nullptr;
}

// A column by value, for the widths below that constant expressions take: a sanitizer build
// instruments every test of a pointer against null, and such a test is then no constant
// expression. An unnamed text column of no width when either name is unknown.
constexpr Kolom KolomWaarde(std::string_view tabel, std::string_view kolom)
{
    for (std::span<const Tabel> lijst : {std::span<const Tabel>(Standaardtabellen), std::span<const Tabel>(Aanvullendetabellen)})
        for (const Tabel& t : lijst)
            if (ZelfdeNaam(t.naam, tabel)) {
                for (const Kolom& k : t.kolommen)
                    if (ZelfdeNaam(k.naam, kolom)) return k;
                return {};
            }
    return {};
}

// The characters a text column holds; 0 for a column of another type or one that is unknown.
constexpr int Tekstbreedte(std::string_view tabel, std::string_view kolom)
{
    const Kolom k = KolomWaarde(tabel, kolom);
    return k.soort == Kolomsoort::Tekst ? k.breedte : 0;
}

// The shape text stands over DEEL1 to DEEL4, alike in STAAF and in every post table: each column
// holds the next stretch of it, as wide as the column.
inline constexpr int Figuurkolombreedte[] = {Tekstbreedte("P0", "DEEL1"), Tekstbreedte("P0", "DEEL2"),
                                             Tekstbreedte("P0", "DEEL3"), Tekstbreedte("P0", "DEEL4")};
static_assert(Tekstbreedte("STAAF", "DEEL1") == Figuurkolombreedte[0]
                  && Tekstbreedte("STAAF", "DEEL2") == Figuurkolombreedte[1]
                  && Tekstbreedte("STAAF", "DEEL3") == Figuurkolombreedte[2]
                  && Tekstbreedte("STAAF", "DEEL4") == Figuurkolombreedte[3],
              "the catalogue and the posts store a shape alike");
// The whole shape text, the four columns together.
inline constexpr int Figuurtekstlengte =
    Figuurkolombreedte[0] + Figuurkolombreedte[1] + Figuurkolombreedte[2] + Figuurkolombreedte[3];

// The decimals of a number column; 0 for any other.
constexpr int Decimalen(std::string_view tabel, std::string_view kolom)
{
    const Kolom k = KolomWaarde(tabel, kolom);
    return k.soort == Kolomsoort::Getal ? k.decimalen : 0;
}

} // namespace kk::schema
